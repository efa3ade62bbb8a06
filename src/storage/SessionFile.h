#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The windows open at the last Exit, to reopen at the next start ("Session.lst" in the data
// folder): one line per window in the order of the window list, "line index section path",
// CR LF after every line. line and index are the caret's (0-based, in the current section
// where the document has sections), section the current section's name percent-encoded, or
// "-" for none. Untitled windows have no file to reopen and are not listed.
namespace SessionFile {

struct Window {
    QString path;
    int line = 0, index = 0;
    QByteArray section; // empty: no section (a plain file)
    bool operator==(const Window &o) const {
        return path == o.path && line == o.line && index == o.index && section == o.section;
    }
};

// A session lists the open windows; one above this size is not ours and is not read.
inline constexpr qint64 kMaxBytes = qint64(4) * 1024 * 1024;

// The windows of the file's bytes, in order; lines that do not parse are left out.
QList<Window> parse(const QByteArray &bytes);
QByteArray serialize(const QList<Window> &windows);

// An absent file gives no windows. Throws IoError when the file cannot be read or is larger
// than kMaxBytes.
QList<Window> Read(const QString &file);
// Writes the windows atomically; throws IoError (the old file left as it was) on failure.
void Write(const QString &file, const QList<Window> &windows);

} // namespace SessionFile
