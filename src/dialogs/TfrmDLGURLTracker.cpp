/*
 * A dialog that edits a copy of the tracked URL list. setLines fills the list, keeping each line's
 * raw bytes beside its decoded text, and lines() returns those bytes in row order. Editing
 * replaces both the text and the bytes. Toolbar actions add, edit, delete, clear, launch, copy and
 * save rows. Launch and copy report through the openUrl and showNotice callbacks, and each does
 * nothing when its callback is empty. Saving writes lines() through UrlList::Write, and an IoError
 * is shown as a warning.
 */
#include "dialogs/TfrmDLGURLTracker.h"

#include "platform/gui/CommandIcons.h"

#include "dialogs/OkCancelButtons.h"
#include "platform/gui/ModalSeam.h"
#include "storage/IoError.h"
#include "storage/UrlList.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QListWidget>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// This role holds the line's original bytes. The shown text is a UTF-8 decoding that may not
// round-trip, so lines() reads this role instead of the text.
constexpr int kBytesRole = Qt::UserRole;

} // namespace

TfrmDLGURLTracker::TfrmDLGURLTracker(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDLGURLTracker"));
    setWindowTitle(tr("URL Tracker List"));

    tbURL = new QToolBar(this);
    tbURL->setObjectName(QStringLiteral("tbURL"));
    tbURL->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The toolbar shows icons only, so the caption doubles as the tooltip that names the action.
    auto button = [this](const char *name, const QIcon &icon, const QString &caption,
                         void (TfrmDLGURLTracker::*handler)()) {
        QAction *action = tbURL->addAction(icon, caption);
        action->setObjectName(QLatin1String(name));
        action->setToolTip(caption);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    btnAdd = button("btnAdd", CommandIcons::icon(CommandIcons::Command::ListAdd), tr("Add"),
                    &TfrmDLGURLTracker::btnAddClick);
    btnEdit = button("btnEdit", CommandIcons::icon(CommandIcons::Command::EditEntry), tr("Edit"),
                     &TfrmDLGURLTracker::btnEditClick);
    tbURL->addSeparator();
    btnDelete = button("btnDelete", CommandIcons::icon(CommandIcons::Command::ListRemove),
                       tr("Delete"), &TfrmDLGURLTracker::btnDeleteClick);
    tbURL->addSeparator();
    btnURLClear = button("btnURLClear", CommandIcons::icon(CommandIcons::Command::Clear),
                         tr("Clear"), &TfrmDLGURLTracker::btnURLClearClick);
    tbURL->addSeparator();
    btnLaunch = button("btnLaunch", CommandIcons::icon(CommandIcons::Command::OpenLink),
                       tr("Launch"), &TfrmDLGURLTracker::btnLaunchClick);
    btnCopyToClipboard =
        button("btnCopyToClipboard", CommandIcons::icon(CommandIcons::Command::Copy),
               tr("Copy to clipboard"), &TfrmDLGURLTracker::btnCopyToClipboardClick);
    tbURL->addSeparator();
    btnSaveListAs = button("btnSaveListAs", CommandIcons::icon(CommandIcons::Command::FileSaveAs),
                           tr("Save list as"), &TfrmDLGURLTracker::btnSaveListAsClick);

    lbURLs = new QListWidget(this);
    lbURLs->setObjectName(QStringLiteral("lbURLs"));
    lbURLs->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lbURLs->setUniformItemSizes(true); // a list of years stays quick to fill

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tbURL);
    layout->addWidget(lbURLs, 1);
    layout->addWidget(makeOkCancelButtons(this, &btnOK, &btnCancel));
    btnOK->setDefault(true);
    setFixedSize(520, 380);
}

// The dialog is centred on the available area of its own screen each time it opens. When screen()
// is null it stays where it is.
void TfrmDLGURLTracker::showEvent(QShowEvent *event) {
    if (QScreen *shown = screen())
        move(shown->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TfrmDLGURLTracker::addItem(const QByteArray &line) {
    auto *item = new QListWidgetItem(QString::fromUtf8(line));
    item->setData(kBytesRole, line);
    lbURLs->addItem(item);
}

// Clearing first means a second call replaces the rows instead of appending to them. Repaints are
// held off until the whole list is in.
void TfrmDLGURLTracker::setLines(const QByteArrayList &lines) {
    lbURLs->clear();
    lbURLs->setUpdatesEnabled(false);
    for (const QByteArray &line : lines)
        addItem(line);
    lbURLs->setUpdatesEnabled(true);
}

QByteArrayList TfrmDLGURLTracker::lines() const {
    QByteArrayList result;
    result.reserve(lbURLs->count());
    for (int row = 0; row < lbURLs->count(); ++row)
        result << lbURLs->item(row)->data(kBytesRole).toByteArray();
    return result;
}

// A cancelled prompt or an empty answer adds nothing. The new row becomes current, so Edit, Launch
// and Copy act on it next.
void TfrmDLGURLTracker::btnAddClick() {
    QString answer;
    if (!Modal().inputText(QStringLiteral("Quillet"), tr("Add URL"), QString(), &answer) ||
        answer.isEmpty())
        return;
    addItem(answer.toUtf8()); // as typed: no trimming, no test for duplicates
    lbURLs->setCurrentRow(lbURLs->count() - 1);
}

// Edit acts on the current row, not the selection. An empty or unchanged answer returns early, so
// the row keeps its original bytes.
void TfrmDLGURLTracker::btnEditClick() {
    QListWidgetItem *item = lbURLs->currentItem();
    if (!item)
        return;
    QString answer;
    if (!Modal().inputText(QStringLiteral("Quillet"), tr("Edit URL"), item->text(), &answer) ||
        answer.isEmpty() || answer == item->text())
        return;
    item->setText(answer);
    // The bytes are replaced as well as the text, so lines() returns the edited URL.
    item->setData(kBytesRole, answer.toUtf8());
}

// A current row must exist, but every selected row is deleted, and the question names their count.
void TfrmDLGURLTracker::btnDeleteClick() {
    if (!lbURLs->currentItem())
        return;
    const QList<QListWidgetItem *> selected = lbURLs->selectedItems();
    const int count = int(selected.size());
    if (AskDefaultNo(tr("Are you sure?") + QStringLiteral("\n\r") +
                     (count == 1 ? tr("%n item will be deleted!", nullptr, count)
                                 : tr("%n items will be deleted!", nullptr, count))) !=
        ModalSeam::Yes)
        return;
    // Deleting each item also removes it from the list widget.
    for (QListWidgetItem *item : selected)
        delete item;
}

void TfrmDLGURLTracker::btnURLClearClick() {
    if (AskDefaultNo(tr("Are you sure?") + QStringLiteral("\n\r") +
                     tr("This will delete the entire list!")) != ModalSeam::Yes)
        return;
    lbURLs->clear();
}

// TolerantMode accepts text as typed, such as an address without a scheme or with spaces.
void TfrmDLGURLTracker::btnLaunchClick() {
    const QListWidgetItem *item = lbURLs->currentItem();
    if (!item || !openUrl)
        return;
    // Handed to the desktop's URL handler; the outcome is not ours to report.
    openUrl(QUrl(item->text(), QUrl::TolerantMode));
}

// The clipboard gets the decoded text shown in the row, not the stored bytes.
void TfrmDLGURLTracker::btnCopyToClipboardClick() {
    const QListWidgetItem *item = lbURLs->currentItem();
    if (!item)
        return;
    QApplication::clipboard()->setText(item->text());
    if (showNotice)
        showNotice(item->text() + QStringLiteral("\n\r") + tr("Copied to clipboard."));
}

// An empty name means the save dialog was cancelled.
void TfrmDLGURLTracker::btnSaveListAsClick() {
    QString name = Modal().saveFileName(this, tr("Save URL List as Text File"), currentDir,
                                        tr("Text Files (*.txt)"));
    if (name.isEmpty())
        return;
    // ".txt" is added only when the name has no extension and does not end in a dot. So "urls"
    // becomes "urls.txt", while "urls.log" and "urls." are kept as given.
    if (QFileInfo(name).suffix().isEmpty() && !QFileInfo(name).fileName().endsWith('.'))
        name += QStringLiteral(".txt");
    try {
        UrlList::Write(name, lines());
    } catch (const IoError &e) {
        // A list that was not written is not passed off as saved.
        Warning(QStringLiteral("Quillet"), e.message());
    }
}
