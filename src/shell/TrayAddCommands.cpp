// The tray's commands that write text into files without a window: "Add Text To File",
// "Paste To..." and "Quick File", with the submenus that list their targets.
#include "shell/TrayAddCommands.h"

#include "dialogs/TfrmDLGAddTo.h"
#include "dialogs/TfrmDLGQuick.h"
#include "documents/AddToFile.h"
#include "documents/DocumentLayout.h"
#include "editor/SectionController.h"
#include "editor/TfrmNotepad.h"
#include "platform/core/Clock.h"
#include "platform/gui/FileIcons.h"
#include "platform/gui/ModalSeam.h"
#include "shell/ShellContext.h"
#include "shell/ShellState.h"
#include "storage/AtomicFile.h"
#include "storage/FileUtils.h"
#include "storage/IoError.h"
#include "storage/QuickFileWrite.h"
#include "storage/StrUtils.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>

namespace {

const QString kQuillet = QStringLiteral("Quillet");

// Compares the lower-cased extension with each listed one, so ".INI" matches ".ini"; the listed
// extensions must be written in lower case with their leading dot, as in the calls below.
bool isOneOf(const QString &path, std::initializer_list<const char *> extensions) {
    const QString ext = ExtractFileExt(path).toLower();
    for (const char *e : extensions)
        if (ext == QLatin1String(e))
            return true;
    return false;
}

// The editor windows showing this sectioned document.
QList<TfrmNotepad *> windowsShowing(const QList<TfrmNotepad *> &windows, const QString &path) {
    QList<TfrmNotepad *> found;
    // Paths are compared after resolving links and relative parts, so a window that opened the
    // same file under another spelling is still found.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    for (TfrmNotepad *window : windows)
        if (window->isSectioned() && !window->fileName().isEmpty() &&
            QFileInfo(window->fileName()).canonicalFilePath() == canonical)
            found << window;
    return found;
}

} // namespace

// Both submenus are rebuilt from the list at every call; each item carries its path as tooltip and
// data and calls the matching click handler with that path.
void TrayAddCommands::fillAddTargets(QMenu *mnuAddTo, QMenu *mnuPasteTo, const QStringList &files) {
    mnuAddTo->clear();
    mnuPasteTo->clear();
    for (const QString &path : files) {
        const QString name = ExtractFileName(path);
        // Add To leaves out templates and settings files only; Paste To also leaves out .ctd and
        // .stxt, as pasting only appends lines, while Add To has its own path for sectioned
        // documents.
        if (!isOneOf(path, {".template", ".ini", ".cfg", ".settings"})) {
            QAction *item = mnuAddTo->addAction(FileIcons::forFile(path), name);
            item->setToolTip(path);
            item->setData(path);
            // The menu is the connection's context, so the lambda goes with the item when the menu
            // is cleared; it captures this, which must outlive the menu's items.
            QObject::connect(item, &QAction::triggered, mnuAddTo,
                             [this, path] { mnuAddToItemClick(path); });
        }
        if (!isOneOf(path, {".template", ".ctd", ".ini", ".cfg", ".settings", ".stxt"})) {
            QAction *item = mnuPasteTo->addAction(FileIcons::forFile(path), name);
            item->setToolTip(path);
            item->setData(path);
            QObject::connect(item, &QAction::triggered, mnuPasteTo,
                             [this, path] { mnuPasteToItemClick(path); });
        }
    }
    // A submenu left with no items is greyed out instead of opening empty, so an empty file list
    // disables both.
    mnuAddTo->menuAction()->setEnabled(!mnuAddTo->isEmpty());
    mnuPasteTo->menuAction()->setEnabled(!mnuPasteTo->isEmpty());
}

// Runs as the dialog's OK handler: true lets the dialog close, false keeps it open with the entry
// still in it.
bool TrayAddCommands::addEntryTo(const QString &path, TfrmDLGAddTo *dialog) {
    AddToEntry entry;
    entry.addSeparator = dialog->chkAddSep->isChecked();
    entry.separator = m_shell.state().Seperator.toUtf8();
    entry.addStamp = dialog->chkTimeStamp->isChecked();
    entry.stamp = Clock::dateTimeText().toUtf8();
    entry.addTitle = dialog->chkTitle->isChecked();
    entry.title = dialog->txtTitle->text().toUtf8();
    entry.text = dialog->entryLines();
    try {
        if (dialog->sectionedTarget()) {
            // A window showing the document keeps its unsaved text: the new section only
            // joins its list, so its next save writes the list with the new section. A
            // section order it still has to write goes first.
            const QList<TfrmNotepad *> windows = windowsShowing(m_shell.editorWindows(), path);
            // If any window cannot write its pending section order, nothing is added and the
            // dialog stays open.
            for (TfrmNotepad *window : windows)
                if (!window->writePendingSectionOrder())
                    return false;
            // The section is written to the file first and the windows are told only after that
            // succeeded, so an IoError leaves their section lists unchanged.
            const AddedSection added = AddEntryToDocument(
                path, entry, false, m_shell.state().backupFolderForWrites(), Clock::tickCount);
            for (TfrmNotepad *window : windows)
                window->appendSection(added.name);
        } else {
            // A plain text file gets the lines built from the same entry fields appended, with
            // separator, stamp and title as ticked.
            AppendLinesToTextFile(path, AddToEntryLines(entry),
                                  m_shell.state().backupFolderForWrites());
        }
    } catch (const IoError &e) {
        Warning(tr("Add to File"),
                e.message() + QStringLiteral("\n\r") + tr("Your entry is still in the dialog."));
        return false;
    }
    // The ticked choices reach the run-time state only after a successful write; the caller stores
    // them in the settings once the dialog is accepted.
    m_shell.state().AddSep = entry.addSeparator;
    m_shell.state().TimeStamp = entry.addStamp;
    m_shell.AddRecentFile(path);
    return true;
}

// A target removed since the menu opened is passed over with no message.
void TrayAddCommands::mnuAddToItemClick(const QString &path) {
    if (!QFileInfo::exists(path))
        return;
    TfrmDLGAddTo dialog;
    dialog.setWindowTitle(tr("Add to file (%1)").arg(ExtractFileName(path)));
    dialog.chkAddSep->setChecked(m_shell.state().AddSep);
    dialog.chkTimeStamp->setChecked(m_shell.state().TimeStamp);
    // AddTarget names the file for the dialog's whole run and is cleared right after it, whatever
    // the result.
    AddTarget = path;
    const bool sectioned = IsSectionedDocument(path);
    dialog.applyTemplateOptions(m_shell.templateOptions(), false);
    if (sectioned) {
        dialog.setSectionedTarget(true);
        // A sectioned target gets the current date/time text as its proposed section title.
        dialog.txtTitle->setText(Clock::dateTimeText());
    }
    dialog.TemplatesDir = m_shell.state().TemplatesDir;
    // Expands the lines in place and hands back a reference to the shell's template options as
    // they stand after the expansion.
    dialog.expandTemplate = [this](QByteArrayList &lines) -> const TemplateOptionState & {
        m_shell.ExpandTemplate(lines);
        return m_shell.templateOptions();
    };
    // The dialog is captured by reference, which holds because onOK can only run while execDialog
    // below has it open.
    dialog.onOK = [this, path, &dialog] { return addEntryTo(path, &dialog); };
    m_shell.ApplyEditorSettings(dialog.synEdit);
    const int result = Modal().execDialog(&dialog);
    AddTarget.clear();
    if (result == QDialog::Accepted) // the dialog's choices become the defaults
        m_shell.storeSettings({{SettingKey::AddSeparator, m_shell.state().AddSep},
                               {SettingKey::AddTimeStamp, m_shell.state().TimeStamp}});
}

// The clipboard is read as text; an empty clipboard or a missing target does nothing and shows
// nothing.
void TrayAddCommands::mnuPasteToItemClick(const QString &path) {
    const QByteArray clipboard = QGuiApplication::clipboard()->text().toUtf8();
    if (clipboard.isEmpty() || !QFileInfo::exists(path))
        return;
    // With no dialog to ask, separator and time stamp follow the last Add To choices kept in the
    // state.
    const QByteArrayList lines =
        PasteEntryLines(clipboard, m_shell.state().AddSep, m_shell.state().Seperator.toUtf8(),
                        m_shell.state().TimeStamp, Clock::dateTimeText().toUtf8());
    try {
        AppendLinesToTextFile(path, lines, m_shell.state().backupFolderForWrites());
    } catch (const IoError &e) {
        // Nothing was taken from the clipboard: the text can be pasted elsewhere.
        Warning(tr("Paste To"),
                e.message() + QStringLiteral("\n\r") + tr("The text is still on the clipboard."));
        return;
    }
    // The file joins the recent files and a balloon names it only after the append succeeded.
    m_shell.AddRecentFile(path);
    m_shell.ShowBalloon(tr("Clipboard pasted to...") + QStringLiteral("\n\r") +
                        ExtractFileName(path));
}

// For a date/time text "1/2 3:4" the result is "Untitled - 12 3-4".
QString TrayAddCommands::ProposedQuickTitle() {
    QByteArray title = ReplaceAllText(Clock::dateTimeText().toUtf8(), "/", QByteArray());
    title = tr("Untitled - ").toUtf8() + title;
    // Colons are replaced after the prefix is joined, so a ':' in a translated prefix becomes '-'
    // as well.
    title.replace(':', '-');
    return QString::fromUtf8(title);
}

// OK handler of the quick-file dialog: false keeps the dialog open for another title, another
// folder or a retry.
bool TrayAddCommands::writeQuickFile(TfrmDLGQuick *dialog) {
    // The trailing separator lets the file name be appended straight to the folder below.
    const QString folder = AddTrailingBackslash(dialog->deOutput->text());
    // The blanks around a dropped character ("Untitled - 15 Dec") run together: one is kept,
    // and none at either end.
    const QByteArray cleaned = CleanFileName(dialog->txtTitle->text().toUtf8()).simplified();
    if (cleaned.isEmpty()) {
        // Only ".txt" would be left: a hidden file the user would never find.
        Warning(tr("Quick File"),
                tr("The title gives no file name: every character of it is one a file name "
                   "cannot hold.") +
                    QStringLiteral("\n\r") + tr("Please enter another title."));
        return false;
    }
    // Checked after the title, so a bad title is reported first; a missing folder is not created.
    if (!QFileInfo(folder).isDir()) {
        Warning(tr("Quick File"),
                tr("The folder \"%1\" does not exist.").arg(dialog->deOutput->text()) +
                    QStringLiteral("\n\r") + tr("Please choose another."));
        return false;
    }
    // A cleaned title "Untitled - 12 3-4" in folder "/notes/" gives "/notes/Untitled - 12
    // 3-4.txt".
    const QString path = folder + QString::fromUtf8(cleaned) + QStringLiteral(".txt");
    const QString name = ExtractFileName(path);
    // A file of that name, there now or made by another program while the user answers, is
    // replaced only when the user said so; the text it held is kept as a version (as by every
    // write).
    const QString question = tr("\"%1\" already exists in \"%2\".").arg(name, folder) +
                             QStringLiteral("\n\r") + tr("Replace it?");
    try {
        bool replace = false;
        // The first write refuses to overwrite; each Exists asks the user, and anything but Yes
        // returns false with the note left in the dialog, while Yes writes again with replace set.
        while (WriteQuickFile(path, dialog->noteBytes(), replace) == QuickFileWrite::Exists) {
            if (AskDefaultNo(question) != ModalSeam::Yes)
                return false;
            replace = true;
        }
    } catch (const IoError &error) {
        Warning(tr("Quick File"),
                error.message() + QStringLiteral("\n\r") + tr("Your note is still in the dialog."));
        return false;
    }
    // The balloon shows the folder as typed in the dialog, not the form with the trailing
    // separator.
    m_shell.ShowWarningBalloon(name + QStringLiteral("\n\r") +
                               tr("Output to (%1)").arg(dialog->deOutput->text()));
    m_shell.AddRecentFile(path);
    return true;
}

void TrayAddCommands::actFileQuickFileExecute() {
    TfrmDLGQuick dialog;
    // The proposed title is made fresh at every opening; the folder starts from the remembered
    // quick folder.
    dialog.txtTitle->setText(ProposedQuickTitle());
    dialog.deOutput->setText(AddTrailingBackslash(m_shell.state().QuickDir));
    dialog.TemplatesDir = m_shell.state().TemplatesDir;
    dialog.expandTemplate = [this](QByteArrayList &lines) { m_shell.ExpandTemplate(lines); };
    dialog.onOK = [this, &dialog] { return writeQuickFile(&dialog); };
    m_shell.ApplyEditorSettings(dialog.synEdit);
    // The result is not checked: on OK, writeQuickFile has already written the file.
    Modal().execDialog(&dialog);
    // The folder shown is remembered, also when the dialog was cancelled.
    m_shell.state().QuickDir = AddTrailingBackslash(dialog.deOutput->text());
    m_shell.storeSettings({{SettingKey::QuickFolder, m_shell.state().QuickDir}});
}
