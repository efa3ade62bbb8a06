#include "dialogs/TemplateMenu.h"

#include "documents/DocumentLayout.h"
#include "platform/gui/ModalSeam.h"
#include "storage/AtomicFile.h"
#include "storage/FileUtils.h"
#include "storage/IoError.h"

#include <QFileInfo>
#include <QIcon>
#include <QMenu>

void FillTemplateMenu(QMenu *menu, const QString &templatesDir, const QIcon &icon,
                      const std::function<void(const QString &path)> &chosen) {
    menu->clear();
    if (templatesDir.isEmpty())
        return;
    QStringList files;
    FindFiles(templatesDir, files, QStringLiteral(" .template "), false);
    for (const QString &path : files) {
        QAction *item = menu->addAction(icon, QFileInfo(path).completeBaseName());
        item->setToolTip(path);
        item->setData(path);
        QObject::connect(item, &QAction::triggered, menu, [chosen, path] { chosen(path); });
    }
}

bool ReadTemplateLines(const QString &path, QByteArrayList *lines) {
    if (!QFileInfo(path).isFile())
        return false;
    try {
        *lines = SplitLines(AtomicFile::read(path));
    } catch (const IoError &e) {
        Warning(QStringLiteral("Quillet"), e.message());
        return false;
    }
    return true;
}
