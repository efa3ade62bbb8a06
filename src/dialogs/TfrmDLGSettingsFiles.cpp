// The Templates and Blackbox pages: they work on the files of the program's template and
// backup folders at once (Cancel on the dialog does not undo them), and only ever on files
// directly inside those folders.
#include "dialogs/TfrmDLGSettings.h"

#include "platform/gui/CommandIcons.h"

#include "platform/gui/ModalSeam.h"
#include "storage/AtomicFile.h"
#include "storage/FileUtils.h"
#include "storage/FolderFiles.h"
#include "storage/IoError.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QListWidget *newList(QWidget *page, const char *name) {
    auto *list = new QListWidget(page);
    list->setObjectName(QLatin1String(name));
    // Extended selection allows Ctrl- and Shift-clicks, so Delete can act on several rows at once
    // through selectedRows.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

// An empty folder gives an empty list without searching. Otherwise only the file names are kept,
// and the handlers resolve them against the same folder with FolderFiles.
QStringList namesIn(const QString &folder, const QString &extensions) {
    QStringList paths, names;
    if (folder.isEmpty())
        return names;
    FindFiles(folder, paths, extensions, false);
    for (const QString &path : paths)
        names << ExtractFileName(path);
    return names;
}

// Deletes the files of the given rows (from the last to the first) and drops each row
// whose file is gone; the rows of files that stay remain listed.
void deleteRows(QListWidget *list, const QString &folder, QList<int> rows) {
    // selectedItems gives no set order, so the rows are sorted and then walked from the highest
    // down. Removing a row then never shifts a row still to visit: with rows {1, 3}, row 3 goes
    // first and row 1 is still row 1.
    std::sort(rows.begin(), rows.end());
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
        if (FolderFiles::DeleteIn(folder, list->item(*row)->text()))
            delete list->takeItem(*row);
}

QList<int> selectedRows(QListWidget *list) {
    QList<int> rows;
    // The rows follow selectedItems' order, not the list's; deleteRows sorts them.
    for (QListWidgetItem *item : list->selectedItems())
        rows << list->row(item);
    return rows;
}

QList<int> allRows(QListWidget *list) {
    QList<int> rows;
    for (int i = 0; i < list->count(); ++i)
        rows << i;
    return rows;
}

} // namespace

QWidget *TfrmDLGSettings::buildBlackboxPage() {
    QVBoxLayout *body;
    QWidget *page = newPage(tr("Blackbox"), &body);
    page->setObjectName(QStringLiteral("pgBlackBox"));
    auto *form = new QFormLayout;
    chkBlackBox = new QCheckBox(tr("Enable Black Box Functionality?"), page);
    auto *label = new QLabel(tr("Blackbox : "), page);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    form->addRow(label, chkBlackBox);
    // The version store (History...) sits beside the one-copy folder below: every version a
    // save replaces, up to this size, the oldest dropped first.
    seVersionBudget = new QSpinBox(page);
    seVersionBudget->setObjectName(QStringLiteral("seVersionBudget"));
    // The range runs from 0 to 1,048,576 MB in steps of 256. The special text replaces the number
    // at the minimum, 0.
    seVersionBudget->setRange(0, 1024 * 1024);
    seVersionBudget->setSingleStep(256);
    seVersionBudget->setSuffix(tr(" MB"));
    seVersionBudget->setSpecialValueText(tr("None kept"));
    seVersionBudget->setToolTip(tr("How much room the versions of saved files (File > History) "
                                   "may take; the oldest go first. 0 keeps none. Takes effect "
                                   "at the next start."));
    // This row's caption is plain text, unlike the bold Blackbox caption above it.
    form->addRow(tr("Versions : "), seVersionBudget);
    body->addLayout(form);
    auto *bar = new QToolBar(page);
    bar->setIconSize(QSize(22, 22));
    btnBBDel = addToolButton(bar, "btnBBDel", tr("Delete"),
                             CommandIcons::icon(CommandIcons::Command::Delete),
                             &TfrmDLGSettings::btnBBDelClick);
    bar->addSeparator();
    btnBBClear = addToolButton(bar, "btnBBClear", tr("Clear"),
                               CommandIcons::icon(CommandIcons::Command::Clear),
                               &TfrmDLGSettings::btnBBClearClick);
    bar->addSeparator();
    btnBBCopy = addToolButton(bar, "btnBBCopy", tr("Copy out"),
                              CommandIcons::icon(CommandIcons::Command::CopyOut),
                              &TfrmDLGSettings::btnBBCopyClick);
    body->addWidget(bar);
    lbBB = newList(page, "lbBB");
    body->addWidget(lbBB, 1);
    return page;
}

QWidget *TfrmDLGSettings::buildTemplatesPage() {
    QVBoxLayout *body;
    QWidget *page = newPage(tr("Templates"), &body);
    page->setObjectName(QStringLiteral("pgTemplates"));
    auto *bar = new QToolBar(page);
    bar->setIconSize(QSize(22, 22));
    btnTemplateAdd = addToolButton(bar, "btnTemplateAdd", tr("Add"),
                                   CommandIcons::icon(CommandIcons::Command::ListAdd),
                                   &TfrmDLGSettings::btnTemplateAddClick);
    bar->addSeparator();
    btnTemplateEdit = addToolButton(bar, "btnTemplateEdit", tr("Edit"),
                                    CommandIcons::icon(CommandIcons::Command::EditEntry),
                                    &TfrmDLGSettings::btnTemplateEditClick);
    bar->addSeparator();
    bar->addSeparator();
    btnTemplateDelete = addToolButton(bar, "btnTemplateDelete", tr("Delete"),
                                      CommandIcons::icon(CommandIcons::Command::Delete),
                                      &TfrmDLGSettings::btnTemplateDeleteClick);
    bar->addSeparator();
    btnTemplateClear = addToolButton(bar, "btnTemplateClear", tr("Clear"),
                                     CommandIcons::icon(CommandIcons::Command::Clear),
                                     &TfrmDLGSettings::btnTemplateClearClick);
    body->addWidget(bar);
    lbTemplates = newList(page, "lbTemplates");
    body->addWidget(lbTemplates, 1);
    return page;
}

void TfrmDLGSettings::fillBlackbox() {
    lbBB->clear();
    // The pattern matches every name, so all files directly in the backup folder are listed.
    lbBB->addItems(namesIn(m_context.BlackboxDir, QStringLiteral("*.*")));
}

void TfrmDLGSettings::fillTemplates() {
    lbTemplates->clear();
    lbTemplates->addItems(namesIn(m_context.TemplatesDir, QStringLiteral(" .TEMPLATE ")));
}

void TfrmDLGSettings::btnBBDelClick() {
    const QList<int> rows = selectedRows(lbBB);
    // The count in the question is the number of selected rows. With nothing selected it reads 0,
    // and a Yes deletes nothing.
    if (AskDefaultNo(itemsWillBeDeleted(int(rows.size()))) == ModalSeam::Yes)
        deleteRows(lbBB, m_context.BlackboxDir, rows);
}

void TfrmDLGSettings::btnBBClearClick() {
    // Clear asks with the full row count and passes every row to deleteRows, so rows whose files
    // could not be deleted remain listed.
    if (AskDefaultNo(itemsWillBeDeleted(lbBB->count())) == ModalSeam::Yes)
        deleteRows(lbBB, m_context.BlackboxDir, allRows(lbBB));
}

void TfrmDLGSettings::btnBBCopyClick() {
    // Copy acts on the current item only, even when several rows are selected.
    QListWidgetItem *item = lbBB->currentItem();
    if (!item)
        return;
    const QString name = item->text();
    const QString source = FolderFiles::PathIn(m_context.BlackboxDir, name);
    // An empty path means the name did not resolve inside the backup folder, so nothing is
    // offered.
    if (source.isEmpty())
        return;
    const QString target =
        Modal().saveFileName(this, tr("Copy out"), name, QStringLiteral("Any File (*)"));
    if (target.isEmpty())
        return;
    // Written whole by rename, so a failed copy leaves what was at the target.
    try {
        // The source must be a regular file; this check, the read and the write can each raise
        // IoError, and any of them ends the copy.
        CheckRegularFile(source);
        AtomicFile::write(target, AtomicFile::read(source));
    } catch (const IoError &) {
        return; // a failed copy shows nothing
    }
    // The balloon appears only after a successful copy, and only when the shell supplied one.
    if (m_context.ShowBalloon)
        m_context.ShowBalloon(name + tr(" - Extracted from Blackbox"));
}

void TfrmDLGSettings::btnTemplateAddClick() {
    // Cancelling the picker returns no paths, and the loop does nothing.
    const QStringList paths = Modal().openFileNames(
        this, tr("Add Templates"), QString(), QStringLiteral("Quillet Template (*.template)"));
    for (const QString &path : paths) {
        const QString name = ExtractFileName(path);
        // Each file is copied into the templates folder under its own name.
        FolderFiles::CopyInto(path, m_context.TemplatesDir, name); // a failure is ignored
        lbTemplates->addItem(name);
    }
}

void TfrmDLGSettings::btnTemplateEditClick() {
    QListWidgetItem *item = lbTemplates->currentItem();
    // Edit needs both a current row and the shell's callback. The template opens in its own
    // window, and the list is not refreshed.
    if (!item || !m_context.EditTemplate)
        return;
    const QString path = FolderFiles::PathIn(m_context.TemplatesDir, item->text());
    // An empty path means the name did not resolve inside the templates folder.
    if (!path.isEmpty())
        m_context.EditTemplate(path);
}

void TfrmDLGSettings::btnTemplateDeleteClick() {
    // Unlike the Blackbox buttons, this question gives no count. Rows whose files remain are kept
    // by deleteRows.
    if (AskDefaultNo(tr("Are you sure you want to do that?")) == ModalSeam::Yes)
        deleteRows(lbTemplates, m_context.TemplatesDir, selectedRows(lbTemplates));
}

void TfrmDLGSettings::btnTemplateClearClick() {
    const int count = lbTemplates->count();
    // The line breaks here are "\n\r". tr with %n picks the plural form, so a count of 1 reads "1
    // item will be deleted!".
    const QString question = tr("This will totally remove ALL templates") + QStringLiteral("\n\r") +
                             tr("Are you really sure you wish to do that?") +
                             QStringLiteral("\n\r") +
                             (count == 1 ? tr("%n item will be deleted!", nullptr, count)
                                         : tr("%n items will be deleted!", nullptr, count));
    if (AskDefaultNo(question) != ModalSeam::Yes)
        return;
    // Each row's name is deleted from the templates folder, then every row is removed at once.
    for (int i = 0; i < lbTemplates->count(); ++i)
        FolderFiles::DeleteIn(m_context.TemplatesDir, lbTemplates->item(i)->text());
    lbTemplates->clear();
}
