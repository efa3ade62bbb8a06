#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Builds small zip archives (ePUBs) for tests with libzip.
struct ZipMember {
    QByteArray name;
    QByteArray data;
    bool deflate = true;
    bool symlink = false;   // stored as a Unix link whose target is `data`
    bool encrypted = false; // AES-256 with a password
};

// Writes the archive to `path`; false (with a reason in `error`) when libzip refuses.
bool WriteZip(const QString &path, const QList<ZipMember> &members, QString *error = nullptr);
