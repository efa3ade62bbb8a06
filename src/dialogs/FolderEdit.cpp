/*
 * A line edit with a browse button beside it. The button opens the folder dialog through Modal(),
 * starting at the typed path, and a chosen folder replaces the text with a trailing backslash
 * added.
 */
#include "dialogs/FolderEdit.h"

#include "platform/gui/CommandIcons.h"

#include "platform/gui/ModalSeam.h"
#include "storage/FileUtils.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

FolderEdit::FolderEdit(QWidget *parent) : QWidget(parent) {
    edit = new QLineEdit(this);
    btnBrowse = new QToolButton(this);
    btnBrowse->setIcon(CommandIcons::icon(CommandIcons::Command::BrowseFolder));
    btnBrowse->setToolTip(tr("Browse for a folder"));
    connect(btnBrowse, &QToolButton::clicked, this, &FolderEdit::browse);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(edit, 1);
    row->addWidget(btnBrowse);
    // Focus given to the widget goes straight to the line edit.
    setFocusProxy(edit);
}

QString FolderEdit::text() const {
    return edit->text();
}

void FolderEdit::setText(const QString &text) {
    edit->setText(text);
    edit->setCursorPosition(0); // a long path shows its beginning
}

void FolderEdit::browse() {
    // The dialog receives this widget as its parent.
    const QString folder = Modal().folderName(this, tr("Select a Folder"), edit->text());
    // Cancelling returns an empty name, which leaves the typed text as it was.
    if (!folder.isEmpty())
        edit->setText(AddTrailingBackslash(folder));
}
