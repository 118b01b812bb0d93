// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/guards/stored_values.h"

#include <cmath>
#include "archive/texts/archive_texts.h"

namespace ombrel::archive {
namespace {

// What the message quotes of a value: short enough to read.
constexpr qsizetype kQuotedLength = 40;

}  // namespace

// Integer and boolean types convert directly; a boolean gives 0 or 1.
std::optional<qint64> WholeNumberIn(const QVariant& value, qint64 least, qint64 most) {
  if (value.isNull()) return std::nullopt;
  qint64 number = 0;
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool: {
      bool ok = false;
      number = value.toLongLong(&ok);
      if (!ok) return std::nullopt;
      break;
    }
    // A real is accepted only when finite, whole and inside the range before the cast, so the cast
    // cannot overflow. For example 3.0 gives 3, while 3.5, NaN or infinity give none.
    case QMetaType::Double: {
      const double real = value.toDouble();
      if (!std::isfinite(real) || std::floor(real) != real || real < static_cast<double>(least) ||
          real > static_cast<double>(most)) {
        return std::nullopt;
      }
      number = static_cast<qint64>(real);
      break;
    }
    default: {
      // A server's driver may hand numbers as text; SQLite keeps text as given.
      bool ok = false;
      // Text must parse as a whole number in full: "12.5" or "12a" is refused.
      number = value.toString().toLongLong(&ok);
      if (!ok) return std::nullopt;
    }
  }
  // The integer and text paths are bounded here. For example, WholeNumberIn of 300 with most 255
  // gives none.
  if (number < least || number > most) return std::nullopt;
  return number;
}

std::optional<QString> TextUpTo(const QVariant& value, qsizetype longest) {
  if (value.isNull()) return std::nullopt;
  const QString text = value.toString();
  // The length is measured in UTF-8 bytes, not characters, so non-ASCII text fits fewer characters
  // under the same limit.
  if (text.toUtf8().size() > longest) return std::nullopt;
  return text;
}

QString ImpossibleValueDetail(const QString& table, const QString& row, const char* column,
                              const QVariant& value) {
  // A null is shown as the word NULL, so the message tells it apart from an empty text.
  QString shown = value.isNull() ? QStringLiteral("NULL") : value.toString();
  // A value longer than 40 characters is cut to 40 and followed by an ellipsis.
  if (shown.size() > kQuotedLength) shown = shown.left(kQuotedLength) + QStringLiteral("…");
  // An empty row means the table as a whole, as for the single version row of archive_schema.
  if (row.isEmpty()) {
    return Tr("Its table %1 holds %2 = %3, which this program never writes.")
        .arg(table, QString::fromLatin1(column), shown);
  }
  return Tr("Its row %1 of %2 holds %3 = %4, which this program never writes.")
      .arg(row, table, QString::fromLatin1(column), shown);
}

}  // namespace ombrel::archive
