#include "dialogs/VersionInfo.h"

#ifndef QUILLET_VERSION
#define QUILLET_VERSION "0.0.0"
#define QUILLET_VERSION_MAJOR 0
#define QUILLET_VERSION_MINOR 0
#define QUILLET_VERSION_PATCH 0
#endif

#include "platform/core/Environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace VersionInfo {

QString fileVersion() {
    const int build = 0;
    return QStringLiteral("%1.%2.%3.%4")
        .arg(QUILLET_VERSION_MAJOR)
        .arg(QUILLET_VERSION_MINOR)
        .arg(QUILLET_VERSION_PATCH)
        .arg(build);
}

QString productVersion() {
    return QStringLiteral(QUILLET_VERSION);
}

QString fileDescription() {
    return QCoreApplication::translate("VersionInfo", "Quillet tray notepad");
}

QString comments() {
    return QCoreApplication::translate(
        "VersionInfo", "Notes, sectioned documents and templates from the notification area");
}

QString legalCopyright() {
    return QCoreApplication::translate("VersionInfo", "Copyright (C) The Quillet developers");
}

QString homePage() {
#ifdef QUILLET_HOMEPAGE
    return QStringLiteral(QUILLET_HOMEPAGE);
#else
    // Until the product has a public page, the link leads to the help page we ship.
    return helpPage();
#endif
}

QString helpFile() {
    const QString name = QStringLiteral("quillet-help.html");
    const QString beside = Environment::ExecutableFolder() + name;
    if (QFileInfo::exists(beside))
        return beside;
#ifdef QUILLET_INSTALLED_HELP_DIR
    // Installed, the page lies in the program's share folder, found from the executable's
    // folder so that a moved installation still finds it.
    const QString installed = QDir::cleanPath(
        Environment::ExecutableFolder() + QStringLiteral(QUILLET_INSTALLED_HELP_DIR "/") + name);
    if (QFileInfo::exists(installed))
        return installed;
#endif
    return beside;
}

QString helpPage() {
    return QUrl::fromLocalFile(helpFile()).toString();
}

} // namespace VersionInfo
