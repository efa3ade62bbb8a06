#pragma once

#include "platform/gui/ModalSeam.h"

// The seam that really shows things: the program's own question and warning dialogs, Qt's
// input box and the desktop's file dialogs. main() installs it; its dialogs are created for
// one use and released when they close.
class DialogModalSeam final : public ModalSeam {
public:
    int ask(const QString &question) override;
    int askYesNoCancel(const QString &question) override;
    int askDefaultNo(const QString &question) override;
    void warning(const QString &caption, const QString &message) override;
    void message(const QString &text) override;
    void information(const QString &caption, const QString &text) override;
    bool inputText(const QString &caption, const QString &prompt, const QString &def,
                   QString *answer) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter) override;
    QStringList openFileNames(QWidget *parent, const QString &caption, const QString &dir,
                              const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter) override;
    QString folderName(QWidget *parent, const QString &caption, const QString &dir) override;
    bool fontDialog(QWidget *parent, const QString &caption, QFont *font) override;
    int execDialog(QDialog *dialog) override;
};
