#pragma once

#include <QByteArrayList>
#include <QDialog>

class QAction;
class QListWidget;
class QPushButton;
class QToolBar;
class TBigIniFile;

// The bookmarks manager: lists the document's bookmarked section names and removes them,
// the selected ones, all, or those whose section no longer exists. Removing a bookmark
// erases its data in the open document at once; the list itself is written by the command
// when the dialog is closed with OK.
class TfrmDLGBookmarks : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDLGBookmarks(QWidget *parent = nullptr);

    // The open document the removals act on, and the bookmark list to show.
    void setDocument(TBigIniFile *ini);
    void setBookmarks(const QByteArrayList &names);
    const QByteArrayList &bookmarks() const { return Bookmarks; }

    QToolBar *tbBookmarks;
    QAction *btnDelete, *btnCheck, *btnRemoveAll;
    QListWidget *lbBookmarks;
    QPushButton *btnOK, *btnCancel;

public slots:
    void btnDeleteClick();
    void btnCheckClick();
    void ToolButton1Click(); // Remove All

private:
    void removeAt(int index);

    QByteArrayList Bookmarks;
    TBigIniFile *Ini = nullptr;
};
