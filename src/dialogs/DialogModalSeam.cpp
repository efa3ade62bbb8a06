/*
 * Implements each ModalSeam call by running a modal dialog and handing back its result. The three
 * ask variants differ only in the TfrmAsk option set before the question, and each returns what
 * exec returns. warning shows TfrmDLGWarning and discards its result. Messages and text input
 * attach to the application's active window, while the file, folder and font dialogs use the
 * parent passed in.
 */
#include "dialogs/DialogModalSeam.h"

#include "dialogs/MessageText.h"
#include "dialogs/TfrmAsk.h"
#include "dialogs/TfrmDLGWarning.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>

int DialogModalSeam::ask(const QString &question) {
    TfrmAsk dialog;
    dialog.setQuestion(question);
    // The question dialog lives on the stack, so it is released as soon as exec returns.
    return dialog.exec();
}

int DialogModalSeam::askDefaultNo(const QString &question) {
    TfrmAsk dialog;
    dialog.setDefaultNo(true);
    dialog.setQuestion(question);
    return dialog.exec();
}

int DialogModalSeam::askYesNoCancel(const QString &question) {
    TfrmAsk dialog;
    dialog.setOffersCancel(true);
    dialog.setQuestion(question);
    return dialog.exec();
}

void DialogModalSeam::warning(const QString &caption, const QString &message) {
    TfrmDLGWarning dialog;
    dialog.setCaption(caption);
    dialog.setMessage(message);
    dialog.exec();
}

void DialogModalSeam::message(const QString &text) {
    // A plain message takes the application's display name as its caption.
    information(QApplication::applicationDisplayName(), text);
}

void DialogModalSeam::information(const QString &caption, const QString &text) {
    // The text passes through messageForDisplay before Qt's box shows it.
    QMessageBox::information(QApplication::activeWindow(), caption, messageForDisplay(text));
}

bool DialogModalSeam::inputText(const QString &caption, const QString &prompt, const QString &def,
                                QString *answer) {
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), caption, prompt,
                                               QLineEdit::Normal, def, &ok);
    // On cancel, or with a null answer pointer, *answer is left untouched; the return value alone
    // tells whether OK was pressed.
    if (ok && answer)
        *answer = text;
    return ok;
}

QString DialogModalSeam::openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                      const QString &filter) {
    // Qt's file dialogs return an empty string, or an empty list, on cancel.
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QStringList DialogModalSeam::openFileNames(QWidget *parent, const QString &caption,
                                           const QString &dir, const QString &filter) {
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

QString DialogModalSeam::saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                      const QString &filter) {
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString DialogModalSeam::folderName(QWidget *parent, const QString &caption, const QString &dir) {
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

bool DialogModalSeam::fontDialog(QWidget *parent, const QString &caption, QFont *font) {
    bool ok = false;
    // The dialog starts at *font, so font must not be null; *font changes only when OK was
    // pressed.
    const QFont chosen = QFontDialog::getFont(&ok, *font, parent, caption);
    if (ok)
        *font = chosen;
    return ok;
}

int DialogModalSeam::execDialog(QDialog *dialog) {
    // Runs a dialog built elsewhere; nothing here deletes it.
    return dialog->exec();
}
