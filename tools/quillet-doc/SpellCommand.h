#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// `quillet-doc spell DOC [--lang L]`: prints "SECTION: word" for each misspelled word of each
// section of a sectioned document (each word once a section, in order), "line N: word" for a
// plain file (once a line). The language is L, else the document's own (its property, or
// what the editor remembers for a plain file), else the user's locale. Words of the personal
// list count as correct. Returns 0 when nothing is misspelled, 1 when something is, and the
// status of `usage` or `error` (2) for bad usage or a document or dictionary that cannot be
// read.
int SpellDocument(const QStringList &args, const std::function<int(const QString &)> &usage,
                  const std::function<int(const QString &)> &error);
