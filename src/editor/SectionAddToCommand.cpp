#include "editor/SectionAddToCommand.h"

#include "dialogs/TemplateExpansion.h"
#include "dialogs/TfrmDLGAddTo.h"
#include "documents/AddToFile.h"
#include "editor/EditorShell.h"
#include "editor/NotepadContext.h"
#include "editor/SectionController.h"
#include "editor/WindowDocument.h"
#include "platform/core/Clock.h"
#include "platform/gui/CommandIcons.h"
#include "platform/gui/ModalSeam.h"
#include "storage/IoError.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>

SectionAddToCommand::SectionAddToCommand(NotepadContext &window)
    : QObject(window.commandWindow()), window(&window) {
    actCTDAddTo = new QAction(CommandIcons::icon(CommandIcons::Command::AddToFile),
                              tr("Add To Using Dialog"), this);
    actCTDAddTo->setObjectName(QStringLiteral("actCTDAddTo"));
    // Ctrl+Shift+A belongs to Select None, which comes first; two commands on one key would
    // leave the key doing nothing.
    connect(actCTDAddTo, &QAction::triggered, this, &SectionAddToCommand::actCTDAddToExecute);
}

void SectionAddToCommand::actCTDAddToExecute() {
    if (!window->document().isSectioned() || window->document().isUntitled())
        return;
    const QString path = window->document().fileName();
    const QString name = QFileInfo(path).fileName();
    if (window->document().isModified()) {
        // No goes on without saving: the unsaved text stays in the editor, unsaved.
        switch (AskYesNoCancel(name + QStringLiteral("\n\r") +
                               tr("File is modified, would you like to save first?"))) {
        case ModalSeam::Yes:
            if (!window->saveFile(path))
                return;
            break;
        case ModalSeam::No:
            break;
        default:
            return;
        }
    }
    // A section order waiting to be written is written first, so the list read below is
    // the one the window shows.
    if (!window->sections()->flushDelayedWrite())
        return;

    EditorShell &shell = window->shell();
    const bool addSep = shell.shellAddSep();
    const bool timeStamp = shell.shellTimeStamp();
    TfrmDLGAddTo dialog(window->commandWindow());
    dialog.setWindowTitle(tr("Add Section to (%1)").arg(name));
    // The rows show the run-time choices; their check boxes start unchecked.
    dialog.pnlAddSep->setVisible(addSep);
    dialog.pnlAddSep->setEnabled(addSep);
    dialog.pnlTimeStamp->setVisible(timeStamp);
    dialog.pnlTimeStamp->setEnabled(timeStamp);
    dialog.pnlTitle->setVisible(true);
    dialog.pnlTitle->setEnabled(true);
    dialog.setSectionedTarget(true);
    dialog.txtTitle->setText(Clock::dateTimeText());
    // The options of the last expansion are not applied here; a template chosen in the
    // dialog applies its own.
    dialog.TemplatesDir = shell.shellTemplatesFolder();
    dialog.expandTemplate = [this, &shell](QByteArrayList &lines) -> const TemplateOptionState & {
        ExpandTemplateWithFields(lines, shell.shellTemplateOptions(), window->commandWindow());
        return shell.shellTemplateOptions();
    };

    QByteArray added;
    dialog.onOK = [&] {
        AddToEntry entry;
        entry.addSeparator = dialog.chkAddSep->isChecked();
        entry.separator = shell.shellSeperator().toUtf8();
        entry.addStamp = dialog.chkTimeStamp->isChecked();
        entry.stamp = Clock::dateTimeText().toUtf8();
        entry.addTitle = dialog.chkTitle->isChecked();
        entry.title = dialog.txtTitle->text().toUtf8();
        entry.text = dialog.entryLines();
        const QString backup = shell.shellBackupEnabled() ? shell.shellBackupFolder() : QString();
        try {
            added = AddEntryToDocument(path, entry, true, backup, Clock::tickCount).name;
        } catch (const IoError &e) {
            Warning(QStringLiteral("Quillet"), e.message() + QStringLiteral("\n\r") +
                                                   tr("Your entry is still in the dialog."));
            return false;
        }
        return true;
    };
    if (Modal().execDialog(&dialog) != QDialog::Accepted)
        return;
    // Kept for the rest of the run; stored only by the tray's Add Text To File.
    shell.setShellAddChoices(dialog.chkAddSep->isChecked(), dialog.chkTimeStamp->isChecked());
    window->sections()->appendSection(added);
}
