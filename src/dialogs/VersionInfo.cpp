#include "dialogs/VersionInfo.h"

#ifndef QUILLET_VERSION
#define QUILLET_VERSION "0.0.0"
#define QUILLET_VERSION_MAJOR 0
#define QUILLET_VERSION_MINOR 0
#define QUILLET_VERSION_PATCH 0
#endif

#include "platform/core/Environment.h"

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
    return QStringLiteral("Quillet tray notepad");
}

QString comments() {
    return QStringLiteral("Notes, sectioned documents and templates from the notification area");
}

QString legalCopyright() {
    return QStringLiteral("Copyright (C) The Quillet developers");
}

QString homePage() {
#ifdef QUILLET_HOMEPAGE
    return QStringLiteral(QUILLET_HOMEPAGE);
#else
    // Until the product has a public page, the link leads to the help page we ship.
    return helpPage();
#endif
}

QString helpPage() {
    return QUrl::fromLocalFile(Environment::ExecutableFolder() +
                               QStringLiteral("quillet-help.html"))
        .toString();
}

} // namespace VersionInfo
