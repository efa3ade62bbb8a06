#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The commands a desktop's own shortcuts and menu entries can start Quillet with: a new note,
// Quick File, the URL tracker's list, and adding to or pasting into a file. They travel to a
// running instance with the files, in the same hand-over, as the words they were given.
struct StartAction {
    enum Kind { NewNote, QuickFile, UrlList, AddTo, PasteTo };
    Kind kind;
    QString file; // AddTo and PasteTo only
    bool operator==(const StartAction &o) const { return kind == o.kind && file == o.file; }
};

namespace StartActions {

// Whether a command-line word names an action ("--new", "--quick", "--urls", "--add",
// "--paste"); such words are handed over as they are, never made into paths.
bool isActionWord(const QString &word);

// Splits command-line words into actions (in order) and the files to open. False, with the
// reason in `error`, for an --add or --paste without its file.
bool parse(const QStringList &words, QList<StartAction> *actions, QStringList *files,
           QString *error);

} // namespace StartActions
