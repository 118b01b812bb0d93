// SPDX-License-Identifier: GPL-3.0-or-later
// The archive opens only a database whose objects are its own: a foreign
// trigger would run on every insert, a view named like one of its tables
// would answer its reads (a recursive one for ever). Tables and indexes of
// the archive's versions, and the engine's own, are ours; anything else,
// and any trigger, view or rule, is a stranger.
#pragma once

#include <QString>

namespace ombrel::archive {

// One object of the database, as the dialect's schemaObjects query lists
// it: its kind ("table", "index", "sequence", "view", "trigger", "rule",
// or another word for anything else) and its name.
struct SchemaObject {
  QString kind;
  QString name;
};

// Whether `object` belongs to the archive (or to the engine itself).
bool IsArchiveObject(const SchemaObject& object);

// The sentence naming a stranger, for the refusal.
QString StrangerDetail(const SchemaObject& object);

}  // namespace ombrel::archive
