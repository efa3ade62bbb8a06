// The tray's template submenus and their items: new texts and new CTD documents from
// templates.
#include "shell/TrayTemplates.h"

#include "editor/NotepadTemplateCommands.h"
#include "editor/SectionController.h"
#include "editor/TfrmNotepad.h"
#include "platform/gui/FileIcons.h"
#include "platform/gui/ModalSeam.h"
#include "shell/ShellContext.h"
#include "shell/ShellState.h"
#include "storage/BlackboxCopy.h"
#include "storage/FileUtils.h"
#include "storage/IoError.h"
#include "templates/TemplateFiles.h"

#include <QFileInfo>
#include <QMenu>

// Rebuilds both template submenus at every call; a submenu with no templates is hidden as well as
// disabled.
void TrayTemplates::fillTemplates(QMenu *mnuTemplates, QMenu *mnuNewCTDTemplates) {
    // The member-function pointer lets one loop serve both menus, each item calling its own
    // handler with its path; the window the handler returns is dropped.
    const auto fill = [this](QMenu *menu, const QStringList &paths,
                             TfrmNotepad *(TrayTemplates::*click)(const QString &)) {
        menu->clear();
        for (const QString &path : paths) {
            QAction *item = menu->addAction(FileIcons::icon(FileIcons::Template),
                                            TemplateFiles::CaptionWithoutExtension(path));
            item->setToolTip(path);
            item->setData(path);
            QObject::connect(item, &QAction::triggered, menu,
                             [this, click, path] { (this->*click)(path); });
        }
        menu->menuAction()->setVisible(!paths.isEmpty());
        menu->menuAction()->setEnabled(!paths.isEmpty());
    };
    fill(mnuTemplates, TemplateFiles::TextTemplates(m_shell.state().TemplatesDir, true),
         &TrayTemplates::mnuTemplateItemClick);
    fill(mnuNewCTDTemplates, TemplateFiles::CtdTemplates(m_shell.state().TemplatesDir, true),
         &TrayTemplates::mnuNewCTDTemplateItemClick);
}

TfrmNotepad *TrayTemplates::mnuTemplateItemClick(const QString &path) {
    if (!QFileInfo(path).isFile())
        return nullptr; // gone since the menu opened: nothing to do
    QByteArrayList lines;
    // A template that cannot be read is reported in a warning balloon and no window is made.
    try {
        lines = TemplateFiles::LoadLines(path);
    } catch (const IoError &e) {
        m_shell.ShowWarningBalloon(e.message());
        return nullptr;
    }
    // The lines are expanded in place before the window is created, so the window only ever shows
    // the expanded text.
    m_shell.ExpandTemplate(lines);
    TfrmNotepad *window = m_shell.createEditorWindow();
    window->showTemplateText(lines);
    m_shell.showEditorWindow(window);
    window->raise();
    window->activateWindow();
    return window;
}

// Unlike a text template, a CTD template gone since the menu opened is reported in a balloon.
TfrmNotepad *TrayTemplates::mnuNewCTDTemplateItemClick(const QString &path) {
    if (!QFileInfo(path).isFile()) {
        m_shell.ShowBalloon(tr("Error! The Template filename is corrupt!"));
        return nullptr;
    }
    QString name = Modal().saveFileName(
        nullptr, tr("Create new CTD file from template, enter filename to create"),
        m_shell.state().CurrentDir, tr("CTD Files (*.ctd)"));
    // A cancelled file dialog gives an empty name and ends the command with a balloon.
    if (name.isEmpty()) {
        m_shell.ShowBalloon(tr("Error: Must supply a new filename to create!"));
        return nullptr;
    }
    // The name is settled before any check, so the black-box copy and the template copy both use
    // the final name.
    name = TemplateFiles::NewDocumentName(name);
    // Only with BlackBox on is an existing file copied to the black-box folder before the template
    // replaces it.
    if (m_shell.state().BlackBox && QFileInfo(name).isFile())
        MakeBlackboxCopy(name, m_shell.state().BlackboxDir); // the file being replaced
    try {
        TemplateFiles::CopyCtdTemplate(path, name);
    } catch (const IoError &e) {
        m_shell.ShowBalloon(tr("Error! Unable to create output filename!") +
                            QStringLiteral("\n\r") + name + QStringLiteral("\n\r") + e.message());
        return nullptr;
    }
    try {
        // A failure here keeps the new document; only a failed template copy stops the command.
        TemplateFiles::WriteNewDocumentProperties(name, {});
    } catch (const IoError &e) {
        m_shell.ShowWarningBalloon(
            e.message()); // the document is there, with the template's values
    }
    // The file is listed as recent even when the window then fails to load it.
    m_shell.AddRecentFile(name);
    TfrmNotepad *window = m_shell.createEditorWindow();
    if (!window->LoadFile(name)) {
        delete window;
        return nullptr;
    }
    m_shell.showEditorWindow(window);
    window->raise();
    window->activateWindow();
    // A document without sections asks the user for a first one; otherwise the first section is
    // selected.
    if (window->sectionNames().isEmpty())
        window->addSection(); // the user names a first section
    else
        window->selectSection(0);
    return window;
}
