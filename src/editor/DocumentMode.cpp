#include "editor/DocumentMode.h"

#include <QFileInfo>

DocumentMode ModeForFileName(const QString &fileName) {
    // The extension runs from the last full stop of the name (not of the folder).
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return DocumentMode::PlainText;
    const QString ext = name.mid(dot).toLower();
    if (ext == QLatin1String(".template"))
        return DocumentMode::Template;
    if (ext == QLatin1String(".ini") || ext == QLatin1String(".cfg") ||
        ext == QLatin1String(".config") || ext == QLatin1String(".settings"))
        return DocumentMode::Configuration;
    if (ext == QLatin1String(".stxt") || ext == QLatin1String(".ctd"))
        return DocumentMode::Sectioned;
    return DocumentMode::PlainText;
}
