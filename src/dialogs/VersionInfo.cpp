#include "dialogs/VersionInfo.h"

#ifndef QUILLET_VERSION
#define QUILLET_VERSION "0.0.0"
#define QUILLET_VERSION_MAJOR 0
#define QUILLET_VERSION_MINOR 0
#define QUILLET_VERSION_PATCH 0
#endif

// No public page exists yet; a reserved example address stands in until one does, and a
// build can set the real one.
#ifndef QUILLET_HOMEPAGE
#define QUILLET_HOMEPAGE "https://example.org/quillet/"
#endif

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
    return QStringLiteral(QUILLET_HOMEPAGE);
}

} // namespace VersionInfo
