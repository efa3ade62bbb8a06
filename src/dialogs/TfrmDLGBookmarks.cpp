/*
 * Builds the bookmarks manager: a toolbar with delete, check and remove-all actions above a list
 * of bookmark names that allows multiple selection. The caller passes the document with
 * setDocument and the names with setBookmarks. Bookmarks and the list box are kept row for row, so
 * a list row index is also an index into Bookmarks. With a document set, removals go through the
 * document's bookmark functions; without one, only the list in memory changes.
 */
#include "dialogs/TfrmDLGBookmarks.h"

#include "platform/gui/CommandIcons.h"

#include "dialogs/OkCancelButtons.h"

#include "documents/Bookmarks.h"
#include "platform/gui/ModalSeam.h"
#include "storage/BigIniFile.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

TfrmDLGBookmarks::TfrmDLGBookmarks(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDLGBookmarks"));
    setWindowTitle(tr("Bookmarks Manager"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    // Fixed size, with the hint asking Windows for a frame that cannot be resized.
    setFixedSize(427, 349);

    tbBookmarks = new QToolBar(this);
    tbBookmarks->setIconSize(QSize(22, 22));
    tbBookmarks->setToolButtonStyle(Qt::ToolButtonIconOnly);
    btnDelete =
        tbBookmarks->addAction(CommandIcons::icon(CommandIcons::Command::ListRemove), tr("Delete"));
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    tbBookmarks->addSeparator();
    btnCheck =
        tbBookmarks->addAction(CommandIcons::icon(CommandIcons::Command::CheckList), tr("Check"));
    btnCheck->setObjectName(QStringLiteral("btnCheck"));
    btnRemoveAll =
        tbBookmarks->addAction(CommandIcons::icon(CommandIcons::Command::Clear), tr("Remove All"));
    btnRemoveAll->setObjectName(QStringLiteral("ToolButton1"));
    tbBookmarks->addSeparator();
    connect(btnDelete, &QAction::triggered, this, &TfrmDLGBookmarks::btnDeleteClick);
    connect(btnCheck, &QAction::triggered, this, &TfrmDLGBookmarks::btnCheckClick);
    connect(btnRemoveAll, &QAction::triggered, this, &TfrmDLGBookmarks::ToolButton1Click);

    lbBookmarks = new QListWidget(this);
    lbBookmarks->setObjectName(QStringLiteral("lbBookmarks"));
    lbBookmarks->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lbBookmarks->setFrameShape(QFrame::NoFrame);

    QDialogButtonBox *buttons = makeOkCancelButtons(this, &btnOK, &btnCancel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->setSpacing(0);
    layout->addWidget(tbBookmarks);
    layout->addWidget(lbBookmarks, 1);
    layout->addWidget(buttons);
}

void TfrmDLGBookmarks::setDocument(TBigIniFile *ini) {
    Ini = ini;
}

void TfrmDLGBookmarks::setBookmarks(const QByteArrayList &names) {
    Bookmarks = names;
    lbBookmarks->clear();
    for (const QByteArray &name : names)
        lbBookmarks->addItem(QString::fromUtf8(name));
}

void TfrmDLGBookmarks::removeAt(int index) {
    // The list row goes first, then the same index is removed from Bookmarks, either through the
    // document or directly.
    delete lbBookmarks->takeItem(index);
    if (Ini)
        RemoveBookmark(*Ini, Bookmarks, index);
    else
        Bookmarks.removeAt(index);
}

void TfrmDLGBookmarks::btnDeleteClick() {
    // Nothing happens when there is no current row or the answer is anything but Yes.
    if (lbBookmarks->currentRow() < 0 || AskDefaultNo(tr("Are you sure?")) != ModalSeam::Yes)
        return;
    // Runs backwards so a removal never shifts rows still to be visited: with rows 1 and 3
    // selected, 3 goes before 1.
    for (int i = lbBookmarks->count() - 1; i >= 0; --i) {
        if (lbBookmarks->item(i)->isSelected())
            removeAt(i);
    }
}

void TfrmDLGBookmarks::ToolButton1Click() {
    if (AskDefaultNo(tr("Are you sure?")) != ModalSeam::Yes)
        return;
    // Also backwards down to row 0, which empties both the list and Bookmarks.
    for (int i = lbBookmarks->count() - 1; i >= 0; --i)
        removeAt(i);
}

void TfrmDLGBookmarks::btnCheckClick() {
    // Only an explicit No stops the check; closing the question goes on.
    if (AskDefaultNo(tr("Are you sure?")) == ModalSeam::No)
        return;
    // The check needs a document; without one it stops after the question.
    if (!Ini)
        return;
    // removed counts the bookmarks dropped, and the message below appears only when at least one
    // was.
    const int removed = CheckBookmarks(*Ini, Bookmarks);
    setBookmarks(Bookmarks); // the list box follows the remaining bookmarks
    if (removed > 0)
        Modal().message(BookmarksRemovedMessage(removed));
}
