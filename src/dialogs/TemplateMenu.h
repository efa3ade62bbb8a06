#pragma once

#include <QByteArrayList>
#include <QString>
#include <functional>

class QIcon;
class QMenu;

// The template menu of the add-text and quick-file dialogs: rebuilt at each opening with one
// item per ".template" file of the template folder (no subfolders), in the order the folder
// lists them, captioned with the file's name without extension; the item keeps the path.
void FillTemplateMenu(QMenu *menu, const QString &templatesDir, const QIcon &icon,
                      const std::function<void(const QString &path)> &chosen);

// A template's lines, read byte for byte. False when the file is not there (nothing to do)
// or cannot be read (the user has been told).
bool ReadTemplateLines(const QString &path, QByteArrayList *lines);
