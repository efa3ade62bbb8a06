/*
 * Builds the two whole-document commands and the results list under the editor, and runs them
 * against the sectioned document's file, not the editor's text. Search fills the list with one row
 * per section that holds the term, keeping the section name's raw bytes on the row; a double-click
 * looks that name up in the current section list, switches to it and finds the term there. Replace
 * saves unsaved text first, rewrites the file, reloads the window from it and reports how many
 * sections changed. Both commands and the double-click do nothing unless isSectioned holds, and an
 * IoError from the document calls ends a command with a warning.
 */
#include "editor/DocumentSearchCommands.h"

#include "dialogs/TfrmDLGSearchEntireFile.h"
#include "documents/DocumentLayout.h"
#include "documents/DocumentSearch.h"
#include "documents/SectionedDocument.h"
#include "editor/NotepadContext.h"
#include "editor/NotepadTextCommands.h"
#include "editor/SectionController.h"
#include "editor/WindowDocument.h"
#include "platform/gui/CommandIcons.h"
#include "platform/gui/ModalSeam.h"
#include "storage/IoError.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <Qsci/qsciscintilla.h>

namespace {

const QString kCaption = QStringLiteral("Quillet");

} // namespace

DocumentSearchCommands::DocumentSearchCommands(NotepadContext &window, NotepadTextCommands &text,
                                               QWidget *resultsPanel, QSplitter *resultsSplitter)
    : QObject(window.commandWindow()), w(&window), m_text(text), m_resultsPanel(resultsPanel),
      m_resultsSplitter(resultsSplitter) {
    actSearchCTDSearchEntireFile =
        new QAction(CommandIcons::icon(CommandIcons::Command::SearchDocument),
                    tr("CTD: Search Entire File"), w->commandWindow());
    actSearchCTDSearchEntireFile->setObjectName(QStringLiteral("actSearchCTDSearchEntireFile"));
    actSearchCTDSearchEntireFile->setShortcut(
        QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::ALT | Qt::Key_F));
    actSearchCTDSearchandReplaceEntireFile =
        new QAction(CommandIcons::icon(CommandIcons::Command::Replace),
                    tr("CTD: Search and Replace in Entire File"), w->commandWindow());
    actSearchCTDSearchandReplaceEntireFile->setObjectName(
        QStringLiteral("actSearchCTDSearchandReplaceEntireFile"));
    actSearchCTDSearchandReplaceEntireFile->setShortcut(
        QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::ALT | Qt::Key_H));
    // Adding the actions to the command window makes their shortcuts work in it even where no menu
    // or toolbar holds them.
    for (QAction *a : {actSearchCTDSearchEntireFile, actSearchCTDSearchandReplaceEntireFile})
        w->commandWindow()->addAction(a);
    connect(actSearchCTDSearchEntireFile, &QAction::triggered, this,
            &DocumentSearchCommands::actSearchCTDSearchEntireFileExecute);
    connect(actSearchCTDSearchandReplaceEntireFile, &QAction::triggered, this,
            &DocumentSearchCommands::actSearchCTDSearchandReplaceEntireFileExecute);

    // Sorting is on from the start, so rows show in the order of the clicked column, not in the
    // order SearchDocument returned them.
    lvSearchResults = new QTreeWidget(m_resultsPanel);
    lvSearchResults->setObjectName(QStringLiteral("lvSearchResults"));
    lvSearchResults->setColumnCount(2);
    lvSearchResults->setHeaderLabels({tr("Term"), tr("Section")});
    lvSearchResults->setColumnWidth(0, 250);
    lvSearchResults->setColumnWidth(1, 250);
    lvSearchResults->setRootIsDecorated(false);
    lvSearchResults->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvSearchResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvSearchResults->setAlternatingRowColors(true);
    lvSearchResults->setSortingEnabled(true);
    lvSearchResults->sortByColumn(0, Qt::AscendingOrder);
    auto *layout = new QVBoxLayout(m_resultsPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lvSearchResults);
    connect(lvSearchResults, &QTreeWidget::itemDoubleClicked, this,
            &DocumentSearchCommands::lvSearchResultsDblClick);
}

// All three must hold: the window treats its document as sectioned, it has a file, and that file's
// name is itself a sectioned one; an untitled window gets no whole-file search or replace.
bool DocumentSearchCommands::isSectioned() const {
    return w->document().isSectioned() && !w->document().isUntitled() &&
           IsSectionedDocument(w->document().fileName());
}

void DocumentSearchCommands::hideResults() {
    m_resultsPanel->hide();
}

void DocumentSearchCommands::actSearchCTDSearchEntireFileExecute() {
    if (!isSectioned())
        return;
    TfrmDLGSearchEntireFile dialog(w->commandWindow());
    if (Modal().execDialog(&dialog) != QDialog::Accepted)
        return;
    const QString term = dialog.txtSearchTerm->text();
    // The old results go before the search, so a failed or empty search leaves the list empty.
    lvSearchResults->clear();
    // The document as its file holds it: what the editor has not written is not searched.
    QByteArrayList found;
    try {
        found = SearchDocument(w->document().fileName(), term.toUtf8(),
                               dialog.chkMatchCase->isChecked());
    } catch (const IoError &error) {
        Warning(kCaption, error.message());
        return;
    }
    if (found.isEmpty()) {
        Modal().information(kCaption, tr("%1 was not found.").arg(term));
        return;
    }
    const QIcon icon = CommandIcons::icon(CommandIcons::Command::SearchResult);
    // Each row keeps the name's bytes as found; lvSearchResultsDblClick compares those bytes, so a
    // name that is not valid UTF-8 still finds its section even though the shown text is decoded.
    for (const QByteArray &name : found) {
        auto *row = new QTreeWidgetItem(lvSearchResults, {term, QString::fromUtf8(name)});
        row->setData(1, Qt::UserRole, name); // the stored bytes of the name
        row->setIcon(0, icon);
    }
    // A result is information, not a warning.
    Modal().information(kCaption, found.size() == 1
                                      ? tr("%n result found", nullptr, 1)
                                      : tr("%n results found", nullptr, int(found.size())));
    // Sizes are set only when the panel first appears: a 600-pixel splitter gives the editor 469
    // and the list 131, and one under 131 pixels gives the editor 0.
    if (m_resultsPanel->isHidden()) {
        m_resultsPanel->show();
        // The list opens 131 pixels high; the user may drag the splitter from there.
        const int total = m_resultsSplitter->height();
        m_resultsSplitter->setSizes({qMax(total - 131, 0), 131});
    }
}

void DocumentSearchCommands::actSearchCTDSearchandReplaceEntireFileExecute() {
    if (!isSectioned())
        return;
    if (w->document().isModified()) {
        // The replace works on the document's file and the window then shows it again:
        // unsaved text is saved first, or the replace does not happen.
        switch (AskYesNoCancel(tr("File is modified, save first?"))) {
        case ModalSeam::Yes:
            // Saves under the document's own name; if the save fails, nothing is replaced and the
            // command ends.
            if (!w->saveFile(w->document().fileName()))
                return;
            break;
        case ModalSeam::No:
            Warning(kCaption, tr("Nothing was replaced: the replace works on the "
                                 "saved document, and this window holds changes "
                                 "that are not saved."));
            return;
        default:
            return;
        }
    }
    hideResults();
    TfrmDLGSearchReplaceEntireFile dialog(w->commandWindow());
    if (Modal().execDialog(&dialog) != QDialog::Accepted)
        return;
    // A second question, answered No by default: the file is rewritten in place and the editor's
    // undo cannot reach it.
    if (AskDefaultNo(tr("Are you sure, there is no undo for this action?")) != ModalSeam::Yes)
        return;
    const QString term = dialog.txtSearchTerm->text();
    const QString replacement = dialog.txtReplaceTerm->text();
    DocumentReplaceResult result;
    try {
        result = ReplaceInDocument(w->document().fileName(), term.toUtf8(), replacement.toUtf8(),
                                   dialog.chkMatchCase->isChecked());
    } catch (const IoError &error) {
        Warning(kCaption, error.message());
        return;
    }
    // The window shows the document as it now is, at the section it showed.
    if (result.written)
        w->loadFile(w->document().fileName());
    // The message follows the count of changed sections whether or not the file was reloaded: zero
    // says not found, one and more pick the singular or plural translation.
    if (result.sections == 0)
        Modal().information(kCaption, tr("%1 was not found.").arg(term));
    else
        Modal().information(
            kCaption, (result.sections == 1
                           ? tr("%1 was found and replaced with (%2) in %n section.", nullptr, 1)
                           : tr("%1 was found and replaced with (%2) in %n sections.", nullptr,
                                result.sections))
                          .arg(term, replacement));
}

void DocumentSearchCommands::lvSearchResultsDblClick(QTreeWidgetItem *item) {
    if (!item || !isSectioned())
        return;
    // Any open Find or Replace dialogs close before the section changes under them.
    m_text.closeSearchDialogs();
    // The name, not the row, finds the section, so the lookup holds even if sections were added or
    // reordered since the search.
    const int index =
        IndexOfSectionName(w->sections()->sections(), item->data(1, Qt::UserRole).toByteArray());
    if (index < 0)
        return; // renamed or deleted since the search
    // Whether the switch took is read back from CurrentSection rather than assumed, since the
    // controller can decline it.
    w->sections()->selectSection(index);
    if (w->sections()->CurrentSection() != index)
        return; // the switch failed and the user was told
    // The term's first place in the section, whatever was searched before.
    m_text.findFromTop(item->text(0).toUtf8());
    // Focus returns to the editor so typing goes to the found term.
    w->editor()->setFocus();
}
