// SPDX-License-Identifier: GPL-3.0-or-later
// Checks on every value read back from an archive: a damaged or hostile
// file may hold anything in any column (a negative position, a text where
// a number belongs), and nothing read is used before it passed.
#pragma once

#include <QString>
#include <QVariant>
#include <climits>
#include <cstdint>
#include <optional>

namespace ombrel::archive {

// A list's positions run from 0 below this; the device's count is far lower.
inline constexpr qint64 kListPositions = 65535;
// Generations advance by one at each erase; the last one still has a next.
inline constexpr qint64 kLastGeneration = INT_MAX - 1;
// The longest device identity and patient label the archive hands out, in bytes.
inline constexpr qsizetype kLongestIdentity = 1024;
inline constexpr qsizetype kLongestLabel = 4096;

// The whole number `value` holds, when it is one from `least` to `most`.
std::optional<qint64> WholeNumberIn(const QVariant& value, qint64 least, qint64 most);

// The text `value` holds, when it is text (not null) of at most `longest` bytes.
std::optional<QString> TextUpTo(const QVariant& value, qsizetype longest);

// The refusal's detail: `column` of the row `row` (an id, or empty) holds `value`.
QString ImpossibleValueDetail(const QString& table, const QString& row, const char* column,
                              const QVariant& value);

}  // namespace ombrel::archive
