/*
 * Builds the template menu from the folder's text templates and reads a chosen template's lines,
 * turning read failures into a warning box rather than an error for the caller.
 */
#include "dialogs/TemplateMenu.h"

#include "platform/gui/ModalSeam.h"
#include "storage/IoError.h"
#include "templates/TemplateFiles.h"

#include <QFileInfo>
#include <QIcon>
#include <QMenu>

void FillTemplateMenu(QMenu *menu, const QString &templatesDir, const QIcon &icon,
                      const std::function<void(const QString &path)> &chosen) {
    // Clearing first drops the previous opening's items, so an empty folder setting leaves an
    // empty menu.
    menu->clear();
    if (templatesDir.isEmpty())
        return;
    for (const QString &path : TemplateFiles::TextTemplates(templatesDir, false)) {
        QAction *item = menu->addAction(icon, TemplateFiles::CaptionWithoutExtension(path));
        item->setToolTip(path);
        item->setData(path);
        QObject::connect(item, &QAction::triggered, menu, [chosen, path] { chosen(path); });
    }
}

bool ReadTemplateLines(const QString &path, QByteArrayList *lines) {
    if (!QFileInfo(path).isFile())
        return false;
    // Callers only check the result; the user has already seen the message.
    try {
        *lines = TemplateFiles::LoadLines(path);
    } catch (const IoError &e) {
        Warning(QStringLiteral("Quillet"), e.message());
        return false;
    }
    return true;
}
