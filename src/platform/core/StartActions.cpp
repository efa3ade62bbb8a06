/*
 * Maps command-line words onto start actions through a fixed table. Every word not in the table is
 * kept as a file name, and --add and --paste each take the word after them as their file.
 */
#include "platform/core/StartActions.h"

namespace StartActions {

namespace {
struct Word {
    const char *text;
    StartAction::Kind kind;
    bool takesFile;
};
constexpr Word kWords[] = {
    {"--new", StartAction::NewNote, false},  {"--quick", StartAction::QuickFile, false},
    {"--urls", StartAction::UrlList, false}, {"--add", StartAction::AddTo, true},
    {"--paste", StartAction::PasteTo, true},
};

const Word *find(const QString &word) {
    for (const Word &w : kWords)
        if (word == QLatin1String(w.text))
            return &w;
    return nullptr;
}
} // namespace

bool isActionWord(const QString &word) {
    return find(word) != nullptr;
}

bool parse(const QStringList &words, QList<StartAction> *actions, QStringList *files,
           QString *error) {
    actions->clear();
    files->clear();
    for (qsizetype i = 0; i < words.size(); ++i) {
        const Word *w = find(words[i]);
        if (!w) {
            files->append(words[i]);
            continue;
        }
        StartAction action{w->kind, QString()};
        if (w->takesFile) {
            // Example: {"a.txt", "--add", "b.txt", "--new"} gives files {a.txt} and the actions
            // AddTo b.txt then NewNote; "--add --new" fails, as does --add as the last word or
            // before an empty word.
            if (i + 1 >= words.size() || words[i + 1].isEmpty() || isActionWord(words[i + 1])) {
                if (error)
                    *error = QStringLiteral("%1 needs the file it is for").arg(words[i]);
                return false;
            }
            action.file = words[++i];
        }
        actions->append(action);
    }
    return true;
}

} // namespace StartActions
