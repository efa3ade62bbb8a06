// The tray's template submenus and their items: new texts and new CTD documents from
// templates.
#include "editor/NotepadTemplateCommands.h"
#include "editor/SectionController.h"
#include "editor/TfrmNotepad.h"
#include "history/VersionKeeping.h"
#include "platform/gui/FileIcons.h"
#include "platform/gui/ModalSeam.h"
#include "shell/TfrmMain.h"
#include "storage/BlackboxCopy.h"
#include "storage/FileUtils.h"
#include "storage/IoError.h"
#include "templates/TemplateFiles.h"

#include <QFileInfo>
#include <QMenu>

void TfrmMain::fillTemplates() {
    const auto fill = [this](QMenu *menu, const QStringList &paths,
                             TfrmNotepad *(TfrmMain::*click)(const QString &)) {
        menu->clear();
        for (const QString &path : paths) {
            QAction *item = menu->addAction(FileIcons::icon(FileIcons::Template),
                                            TemplateFiles::CaptionWithoutExtension(path));
            item->setToolTip(path);
            item->setData(path);
            connect(item, &QAction::triggered, this, [this, click, path] { (this->*click)(path); });
        }
        menu->menuAction()->setVisible(!paths.isEmpty());
        menu->menuAction()->setEnabled(!paths.isEmpty());
    };
    fill(mnuTemplates, TemplateFiles::TextTemplates(TemplatesDir, true),
         &TfrmMain::mnuTemplateItemClick);
    fill(mnuNewCTDTemplates, TemplateFiles::CtdTemplates(TemplatesDir, true),
         &TfrmMain::mnuNewCTDTemplateItemClick);
}

TfrmNotepad *TfrmMain::mnuTemplateItemClick(const QString &path) {
    if (!QFileInfo(path).isFile())
        return nullptr; // gone since the menu opened: nothing to do
    QByteArrayList lines;
    try {
        lines = TemplateFiles::LoadLines(path);
    } catch (const IoError &e) {
        ShowWarningBalloon(e.message());
        return nullptr;
    }
    ExpandTemplate(lines);
    TfrmNotepad *window = createEditorWindow();
    window->showTemplateText(lines);
    showEditorWindow(window);
    window->raise();
    window->activateWindow();
    return window;
}

TfrmNotepad *TfrmMain::mnuNewCTDTemplateItemClick(const QString &path) {
    if (!QFileInfo(path).isFile()) {
        ShowBalloon(QStringLiteral("Error! The Template filename is corrupt!"));
        return nullptr;
    }
    QString name = Modal().saveFileName(
        nullptr, QStringLiteral("Create new CTD file from template, enter filename to create"),
        CurrentDir, QStringLiteral("CTD Files (*.ctd)"));
    if (name.isEmpty()) {
        ShowBalloon(QStringLiteral("Error: Must supply a new filename to create!"));
        return nullptr;
    }
    name = TemplateFiles::NewDocumentName(name);
    if (BlackBox && QFileInfo(name).isFile())
        MakeBlackboxCopy(name, BlackboxDir); // the file being replaced
    VersionKeeping::keepFile(name);
    try {
        TemplateFiles::CopyCtdTemplate(path, name);
    } catch (const IoError &e) {
        ShowBalloon(QStringLiteral("Error! Unable to create output filename!\n\r") + name +
                    QStringLiteral("\n\r") + e.message());
        return nullptr;
    }
    try {
        TemplateFiles::WriteNewDocumentProperties(name, {});
    } catch (const IoError &e) {
        ShowWarningBalloon(e.message()); // the document is there, with the template's values
    }
    AddRecentFile(name);
    TfrmNotepad *window = createEditorWindow();
    if (!window->LoadFile(name)) {
        delete window;
        return nullptr;
    }
    showEditorWindow(window);
    window->raise();
    window->activateWindow();
    if (window->sectionNames().isEmpty())
        window->addSection(); // the user names a first section
    else
        window->selectSection(0);
    return window;
}
