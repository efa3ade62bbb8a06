#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>

// The sample book the real-program fixtures were made from (tests/data/importers/book.md),
// and what imported text is compared with.

// The book's words: the title's first, then one list per chapter (from its "# " heading to
// the next), markdown's markers ("#", "*", "_") left out.
QList<QByteArrayList> BookWords();

// The words of imported text: bracket tags removed, split at blanks and line ends.
QByteArrayList WordsOf(const QByteArray &text);

// Where the [B], [I] and [U] tags of the text do not nest ("[B][I][/B]"), or a tag is left
// open at its end; empty when they all nest.
QString CrossedTags(const QByteArray &text);

// Reads a fixture of tests/data/importers/.
QByteArray ImporterFixture(const char *name);
