// The tray's commands that write text into files without a window: "Add Text To File",
// "Paste To..." and "Quick File", with the submenus that list their targets.
#include "dialogs/TfrmDLGAddTo.h"
#include "dialogs/TfrmDLGQuick.h"
#include "documents/AddToFile.h"
#include "documents/DocumentLayout.h"
#include "editor/SectionController.h"
#include "editor/TfrmNotepad.h"
#include "platform/core/Clock.h"
#include "platform/gui/FileIcons.h"
#include "platform/gui/ModalSeam.h"
#include "shell/TfrmMain.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"
#include "storage/FileUtils.h"
#include "storage/IoError.h"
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

bool isOneOf(const QString &path, std::initializer_list<const char *> extensions) {
    const QString ext = ExtractFileExt(path).toLower();
    for (const char *e : extensions)
        if (ext == QLatin1String(e))
            return true;
    return false;
}

// The editor windows showing this sectioned document.
QList<TfrmNotepad *> windowsShowing(const QString &path) {
    QList<TfrmNotepad *> found;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    for (TfrmNotepad *window : TfrmMain::editorWindows())
        if (window->isSectioned() && !window->fileName().isEmpty() &&
            QFileInfo(window->fileName()).canonicalFilePath() == canonical)
            found << window;
    return found;
}

} // namespace

void TfrmMain::fillAddTargets(const QStringList &files) {
    mnuAddTo->clear();
    mnuPasteTo->clear();
    for (const QString &path : files) {
        const QString name = ExtractFileName(path);
        if (!isOneOf(path, {".template", ".ini", ".cfg", ".settings"})) {
            QAction *item = mnuAddTo->addAction(FileIcons::forFile(path), name);
            item->setToolTip(path);
            item->setData(path);
            connect(item, &QAction::triggered, this, [this, path] { mnuAddToItemClick(path); });
        }
        if (!isOneOf(path, {".template", ".ctd", ".ini", ".cfg", ".settings", ".stxt"})) {
            QAction *item = mnuPasteTo->addAction(FileIcons::forFile(path), name);
            item->setToolTip(path);
            item->setData(path);
            connect(item, &QAction::triggered, this, [this, path] { mnuPasteToItemClick(path); });
        }
    }
    mnuAddTo->menuAction()->setEnabled(!mnuAddTo->isEmpty());
    mnuPasteTo->menuAction()->setEnabled(!mnuPasteTo->isEmpty());
}

QString TfrmMain::backupFolderForWrites() const {
    return BlackBox ? BlackboxDir : QString();
}

void TfrmMain::writeAddChoices() {
    try {
        TBigIniFile ini(SettingsFile);
        ini.WriteBool("Settings", "AddSep", AddSep);
        ini.WriteBool("Settings", "TimeStamp", TimeStamp);
        ini.UpdateFile();
    } catch (const IoError &e) {
        ShowWarningBalloon(e.message());
    }
}

bool TfrmMain::addEntryTo(const QString &path, TfrmDLGAddTo *dialog) {
    AddToEntry entry;
    entry.addSeparator = dialog->chkAddSep->isChecked();
    entry.separator = Seperator.toUtf8();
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
            const QList<TfrmNotepad *> windows = windowsShowing(path);
            for (TfrmNotepad *window : windows)
                if (!window->writePendingSectionOrder())
                    return false;
            const AddedSection added =
                AddEntryToDocument(path, entry, false, backupFolderForWrites(), Clock::tickCount);
            for (TfrmNotepad *window : windows)
                window->appendSection(added.name);
        } else {
            AppendLinesToTextFile(path, AddToEntryLines(entry), backupFolderForWrites());
        }
    } catch (const IoError &e) {
        Warning(QStringLiteral("Add to File"),
                e.message() + QStringLiteral("\n\rYour entry is still in the dialog."));
        return false;
    }
    AddSep = entry.addSeparator;
    TimeStamp = entry.addStamp;
    AddRecentFile(path);
    return true;
}

void TfrmMain::mnuAddToItemClick(const QString &path) {
    if (!QFileInfo::exists(path))
        return;
    TfrmDLGAddTo dialog;
    dialog.setWindowTitle(QStringLiteral("Add to file (") + ExtractFileName(path) +
                          QLatin1Char(')'));
    dialog.chkAddSep->setChecked(AddSep);
    dialog.chkTimeStamp->setChecked(TimeStamp);
    AddTarget = path;
    const bool sectioned = IsSectionedDocument(path);
    dialog.applyTemplateOptions(TemplateOptions, false);
    if (sectioned) {
        dialog.setSectionedTarget(true);
        dialog.txtTitle->setText(Clock::dateTimeText());
    }
    dialog.TemplatesDir = TemplatesDir;
    dialog.expandTemplate = [this](QByteArrayList &lines) -> const TemplateOptionState & {
        ExpandTemplate(lines);
        return TemplateOptions;
    };
    dialog.onOK = [this, path, &dialog] { return addEntryTo(path, &dialog); };
    ApplyEditorSettings(dialog.synEdit);
    const int result = Modal().execDialog(&dialog);
    AddTarget.clear();
    if (result == QDialog::Accepted)
        writeAddChoices(); // the dialog's choices become the defaults
}

void TfrmMain::mnuPasteToItemClick(const QString &path) {
    const QByteArray clipboard = QGuiApplication::clipboard()->text().toUtf8();
    if (clipboard.isEmpty() || !QFileInfo::exists(path))
        return;
    const QByteArrayList lines = PasteEntryLines(clipboard, AddSep, Seperator.toUtf8(), TimeStamp,
                                                 Clock::dateTimeText().toUtf8());
    try {
        AppendLinesToTextFile(path, lines, backupFolderForWrites());
    } catch (const IoError &e) {
        // Nothing was taken from the clipboard: the text can be pasted elsewhere.
        Warning(QStringLiteral("Paste To"),
                e.message() + QStringLiteral("\n\rThe text is still on the clipboard."));
        return;
    }
    AddRecentFile(path);
    ShowBalloon(QStringLiteral("Clipboard pasted to...\n\r") + ExtractFileName(path));
}

QString TfrmMain::ProposedQuickTitle() {
    QByteArray title = ReplaceAllText(Clock::dateTimeText().toUtf8(), "/", QByteArray());
    title = "Untitled - " + title;
    title.replace(':', '-');
    return QString::fromUtf8(title);
}

bool TfrmMain::writeQuickFile(TfrmDLGQuick *dialog) {
    const QString folder = AddTrailingBackslash(dialog->deOutput->text());
    // The blanks around a dropped character ("Untitled - 15 Dec") run together: one is kept,
    // and none at either end.
    const QByteArray cleaned = CleanFileName(dialog->txtTitle->text().toUtf8()).simplified();
    if (cleaned.isEmpty()) {
        // Only ".txt" would be left: a hidden file the user would never find.
        Warning(QStringLiteral("Quick File"),
                QStringLiteral("The title gives no file name: every character of it is one a "
                               "file name cannot hold.\n\rPlease enter another title."));
        return false;
    }
    if (!QFileInfo(folder).isDir()) {
        Warning(QStringLiteral("Quick File"),
                QStringLiteral("The folder \"%1\" does not exist.\n\rPlease choose another.")
                    .arg(dialog->deOutput->text()));
        return false;
    }
    const QString path = folder + QString::fromUtf8(cleaned) + QStringLiteral(".txt");
    const QString name = ExtractFileName(path);
    if (QFileInfo::exists(path) &&
        Ask(QStringLiteral("\"%1\" already exists in \"%2\".\n\rReplace it?").arg(name, folder)) !=
            ModalSeam::Yes)
        return false;
    QString error;
    if (!AtomicFile::tryWrite(path, dialog->noteBytes(), &error)) {
        Warning(QStringLiteral("Quick File"),
                error + QStringLiteral("\n\rYour note is still in the dialog."));
        return false;
    }
    ShowWarningBalloon(name + QStringLiteral("\n\r") + QStringLiteral("Output to (") +
                       dialog->deOutput->text() + QLatin1Char(')'));
    AddRecentFile(path);
    return true;
}

void TfrmMain::actFileQuickFileExecute() {
    TfrmDLGQuick dialog;
    dialog.txtTitle->setText(ProposedQuickTitle());
    dialog.deOutput->setText(AddTrailingBackslash(QuickDir));
    dialog.TemplatesDir = TemplatesDir;
    dialog.expandTemplate = [this](QByteArrayList &lines) { ExpandTemplate(lines); };
    dialog.onOK = [this, &dialog] { return writeQuickFile(&dialog); };
    ApplyEditorSettings(dialog.synEdit);
    Modal().execDialog(&dialog);
    // The folder shown is remembered, also when the dialog was cancelled.
    QuickDir = AddTrailingBackslash(dialog.deOutput->text());
    try {
        TBigIniFile ini(SettingsFile);
        ini.WriteString("Settings", "QuickDir", QuickDir.toUtf8());
        ini.UpdateFile();
    } catch (const IoError &e) {
        ShowWarningBalloon(e.message());
    }
}
