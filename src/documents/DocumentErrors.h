#pragma once

#include "storage/IoError.h"

#include <QCoreApplication>

// Errors of sectioned documents. Both are IoErrors, so a command that catches IoError shows
// their message and leaves its state as it was.

// A CTD file whose content is not a complete zlib stream (or inflates beyond the size cap).
// Nothing was opened and the file was not touched.
class CorruptDocument : public IoError {
public:
    using IoError::IoError;
};

// The document file does not exist (deleted or moved by another program). notice() is the
// short text the window shows as a tray notice.
class DocumentMissing : public IoError {
public:
    DocumentMissing(const QString &path, const QString &notice)
        : IoError(QCoreApplication::translate("DocumentErrors",
                                              "%1\nThe document \"%2\" does not exist.")
                      .arg(notice, path)),
          m_path(path), m_notice(notice) {}
    QString path() const { return m_path; }
    QString notice() const { return m_notice; }

private:
    QString m_path;
    QString m_notice;
};
