#pragma once

#include <QByteArrayList>
#include <QDialog>
#include <QString>

#include <functional>

class QAction;
class QListWidget;
class QPushButton;
class QToolBar;
class QUrl;

// "URL Tracker List": the tracked URLs, to add, edit, delete, clear, open in the browser,
// copy and save elsewhere. The dialog works on its own copy of the list; the caller writes
// lines() back after OK. Items keep their bytes as read (invalid UTF-8 included) until
// edited.
class TfrmDLGURLTracker : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDLGURLTracker(QWidget *parent = nullptr);

    void setLines(const QByteArrayList &lines);
    QByteArrayList lines() const;

    // How the dialog reaches the program: the desktop's URL handler, a notice without icon,
    // and the folder "Save list as" starts in.
    std::function<void(const QUrl &)> openUrl;
    std::function<void(const QString &)> showNotice;
    QString currentDir;

    QToolBar *tbURL;
    QAction *btnAdd, *btnEdit, *btnDelete, *btnURLClear, *btnLaunch, *btnCopyToClipboard,
        *btnSaveListAs;
    QListWidget *lbURLs;
    QPushButton *btnOK = nullptr, *btnCancel = nullptr;

public slots:
    void btnAddClick();
    void btnEditClick();
    void btnDeleteClick();
    void btnURLClearClick();
    void btnLaunchClick();
    void btnCopyToClipboardClick();
    void btnSaveListAsClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void addItem(const QByteArray &line);
};
