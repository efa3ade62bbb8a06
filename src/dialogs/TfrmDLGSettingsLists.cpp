// The Recent Files and Desktops pages: their lists are the dialog's own copies of the
// stored recent lists and are stored only when the dialog closes with OK.
#include "dialogs/TfrmDLGSettings.h"

#include "platform/gui/CommandIcons.h"

#include "dialogs/TfrmDLGGoto.h"
#include "dialogs/WholeNumberBox.h"
#include "platform/gui/ModalSeam.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Extended selection lets the user pick several rows, and the Delete button removes every selected
// row in one go.
QListWidget *newList(QWidget *page, const char *name) {
    auto *list = new QListWidget(page);
    list->setObjectName(QLatin1String(name));
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

QToolBar *newToolBar(QWidget *page) {
    auto *bar = new QToolBar(page);
    bar->setIconSize(QSize(22, 22));
    return bar;
}

// A thicker mark than a separator between groups of buttons.
void addDivider(QToolBar *bar) {
    bar->addSeparator();
    bar->addSeparator();
}

} // namespace

// Builds the confirmation text: "Are you sure?", a line break, then the singular or plural
// sentence with count filled in for %n. For example, count 3 gives the "%n items will be deleted!"
// line with 3 in it.
QString TfrmDLGSettings::itemsWillBeDeleted(int count) {
    return QCoreApplication::translate("TfrmDLGSettings", "Are you sure?") +
           QStringLiteral("\n\r") +
           (count == 1 ? QCoreApplication::translate("TfrmDLGSettings", "%n item will be deleted!",
                                                     nullptr, count)
                       : QCoreApplication::translate("TfrmDLGSettings", "%n items will be deleted!",
                                                     nullptr, count));
}

// Builds the page top to bottom: a toolbar whose buttons call this file's click slots, then the
// list. The list gets stretch factor 1, so it takes all the height the toolbar leaves.
QWidget *TfrmDLGSettings::buildRecentFilesPage() {
    QVBoxLayout *body;
    QWidget *page = newPage(tr("Recent Files"), &body);
    page->setObjectName(QStringLiteral("pgRecentFiles"));
    QToolBar *bar = newToolBar(page);
    btnAddFiles = addToolButton(bar, "btnAddFiles", tr("Add files"),
                                CommandIcons::icon(CommandIcons::Command::ListAdd),
                                &TfrmDLGSettings::btnAddFilesClick);
    bar->addSeparator();
    btnMRUDelete = addToolButton(bar, "btnMRUDelete", tr("Delete"),
                                 CommandIcons::icon(CommandIcons::Command::ListRemove),
                                 &TfrmDLGSettings::btnMRUDeleteClick);
    bar->addSeparator();
    ToolButton5 = addToolButton(bar, "ToolButton5", tr("Clear"),
                                CommandIcons::icon(CommandIcons::Command::Clear),
                                &TfrmDLGSettings::ToolButton5Click);
    addDivider(bar);
    btnTrim = addToolButton(bar, "btnTrim", tr("Trim"),
                            CommandIcons::icon(CommandIcons::Command::TrimList),
                            &TfrmDLGSettings::btnTrimClick);
    addDivider(bar);
    btnMRUCheck = addToolButton(bar, "btnMRUCheck", tr("Check"),
                                CommandIcons::icon(CommandIcons::Command::CheckList),
                                &TfrmDLGSettings::btnMRUCheckClick);
    body->addWidget(bar);
    lbMRU = newList(page, "lbMRU");
    body->addWidget(lbMRU, 1);
    return page;
}

QWidget *TfrmDLGSettings::buildDesktopsPage() {
    QVBoxLayout *body;
    QWidget *page = newPage(tr("Desktops"), &body);
    page->setObjectName(QStringLiteral("pgDesktops"));
    QToolBar *bar = newToolBar(page);
    btnDeskDelete = addToolButton(bar, "btnDeskDelete", tr("Delete"),
                                  CommandIcons::icon(CommandIcons::Command::ListRemove),
                                  &TfrmDLGSettings::btnDeskDeleteClick);
    bar->addSeparator();
    btnDeskClear = addToolButton(bar, "btnDeskClear", tr("Clear"),
                                 CommandIcons::icon(CommandIcons::Command::Clear),
                                 &TfrmDLGSettings::btnDeskClearClick);
    addDivider(bar);
    btnDeskTrim = addToolButton(bar, "btnDeskTrim", tr("Trim"),
                                CommandIcons::icon(CommandIcons::Command::TrimList),
                                &TfrmDLGSettings::btnDeskTrimClick);
    addDivider(bar);
    btnDeskCheck = addToolButton(bar, "btnDeskCheck", tr("Check"),
                                 CommandIcons::icon(CommandIcons::Command::CheckList),
                                 &TfrmDLGSettings::btnDeskCheckClick);
    body->addWidget(bar);
    lbDesktops = newList(page, "lbDesktops");
    body->addWidget(lbDesktops, 1);
    return page;
}

// Returns how many rows were deleted, or 0 when the user declines. The question names the number
// of selected rows, and that is 0 when nothing is selected.
int TfrmDLGSettings::deleteSelected(QListWidget *list) {
    const QList<QListWidgetItem *> selected = list->selectedItems();
    if (AskDefaultNo(itemsWillBeDeleted(int(selected.size()))) != ModalSeam::Yes)
        return 0;
    // Deleting a QListWidgetItem also takes it out of its list, so no separate takeItem call is
    // needed.
    qDeleteAll(selected);
    return int(selected.size());
}

// The question names every row in the list, because Clear removes them all.
void TfrmDLGSettings::clearList(QListWidget *list) {
    if (AskDefaultNo(itemsWillBeDeleted(list->count())) == ModalSeam::Yes)
        list->clear();
}

// Returns how many rows to remove so that `chosen` rows stay. With count 10: chosen 7 gives 3,
// chosen 12 gives 0, and chosen -2 gives 10.
int TfrmDLGSettings::TrimCount(int count, int chosen) {
    // The box limits nothing when the list holds one item; a number outside 0 .. count
    // still never removes more than the list holds, nor a negative number of items.
    return count - std::clamp(chosen, 0, count);
}

// An empty list returns before any dialog opens. The Goto dialog serves here only as a number box,
// seeded with the current count. A second question asks before anything goes, and nothing is
// removed when it is declined or when the number removes nothing.
void TfrmDLGSettings::trimList(QListWidget *list, const QString &caption) {
    const int count = list->count();
    if (count == 0)
        return;
    TfrmDLGGoto dialog(this);
    dialog.setWindowTitle(caption);
    dialog.seLine->setMaxValue(count - 1);
    dialog.seLine->setValue(count);
    if (Modal().execDialog(&dialog) != QDialog::Accepted)
        return;
    const int removed = TrimCount(count, dialog.seLine->value());
    if (removed <= 0 || AskDefaultNo(itemsWillBeDeleted(removed)) != ModalSeam::Yes)
        return;
    // Rows go from the bottom, so the first `chosen` rows remain. takeItem hands the item to the
    // caller, so it is deleted here.
    for (int i = 0; i < removed; ++i)
        delete list->takeItem(list->count() - 1);
}

// A row is dropped when no file or folder exists at the path its text names.
void TfrmDLGSettings::checkList(QListWidget *list) {
    if (AskDefaultNo(tr("Are you sure?")) != ModalSeam::Yes)
        return;
    // The loop runs from the last row to the first, so removing row i never shifts a row that is
    // still to be visited.
    for (int i = list->count() - 1; i >= 0; --i)
        if (!QFileInfo::exists(list->item(i)->text()))
            delete list->takeItem(i);
}

// Adds each picked path not already in the list. Paths are compared without regard to case,
// against the rows already there and the rows added earlier in the same pass. For example, picking
// "C:\A.txt" while "c:\a.txt" is listed adds nothing for that path.
void TfrmDLGSettings::btnAddFilesClick() {
    const QStringList paths =
        Modal().openFileNames(this, tr("Add files"), QString(), QStringLiteral("Any Files (*)"));
    if (paths.isEmpty())
        return;
    int added = 0;
    for (const QString &path : paths) {
        bool listed = false;
        for (int i = 0; i < lbMRU->count() && !listed; ++i)
            listed = lbMRU->item(i)->text().compare(path, Qt::CaseInsensitive) == 0;
        if (!listed) {
            lbMRU->addItem(path);
            ++added;
        }
    }
    // The count is shown even when it is 0, that is, when every picked path was already listed.
    Modal().message(tr("%n items added!", nullptr, added));
}

void TfrmDLGSettings::btnMRUDeleteClick() {
    deleteSelected(lbMRU);
}

void TfrmDLGSettings::ToolButton5Click() {
    clearList(lbMRU);
}

// The Trim dialog opened here keeps the given number of rows counted from the top.
void TfrmDLGSettings::btnTrimClick() {
    trimList(lbMRU, tr("Trim to lines?"));
}

void TfrmDLGSettings::btnMRUCheckClick() {
    checkList(lbMRU);
}

void TfrmDLGSettings::btnDeskDeleteClick() {
    deleteSelected(lbDesktops);
}

void TfrmDLGSettings::btnDeskClearClick() {
    clearList(lbDesktops);
}

void TfrmDLGSettings::btnDeskTrimClick() {
    trimList(lbDesktops, tr("Trim to count?"));
}

void TfrmDLGSettings::btnDeskCheckClick() {
    checkList(lbDesktops);
}
