#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// What a window's recovery copy holds: enough to put unsaved text back after a crash.
struct RecoveryCopy {
    QString path;          // the window's file; empty for an untitled window
    QByteArray mode;       // "plain", "configuration", "template" or "sectioned"
    QByteArray section;    // sectioned documents: the section the text belongs to
    qint64 fileStamp = -1; // the file's modification time (ms) as the window last saw it
    QDateTime written;     // when the copy was made (UTC)
    QByteArray text;       // the editor's text, bytes exactly as they were
    // The encoding the window writes its file in (an iconv name) and whether with a
    // byte-order mark. Empty in copies made before files had encodings: their text is the
    // file's bytes as they are.
    QByteArray encoding;
    bool bom = false;
    // A plain file as the window's text last matched it (loaded or saved): its time and size,
    // and its text (the editor's, up to the window's merge size). After a restore, a change
    // made to the file since then is merged into the restored text against this, not taken
    // as part of it. Copies made before files had a base have none (hasBase false).
    bool hasBase = false;
    qint64 baseStamp = -1, baseSize = -1;
    bool hasBaseText = false;
    QByteArray baseText;
};

// The file form of a copy: a short header of "key value" lines (values percent-encoded, so
// any name fits on one line), an empty line, the text's bytes and a closing "end" line. The
// header names the text's size and a CRC-32 of everything before the trailer, so a copy cut
// short, grown or damaged anywhere is recognised and never taken for good text. A copy with a
// base names the base's size too ("base-text"), and the base's bytes follow the text's.
namespace RecoveryFormat {

QByteArray encode(const RecoveryCopy &copy);
// False, with `error` saying what is wrong, for anything that is not a whole, intact copy.
bool decode(const QByteArray &data, RecoveryCopy *copy, QString *error = nullptr);
// The first non-blank line of a text, shortened to about `maxChars` characters for a list.
QString firstLine(const QByteArray &text, int maxChars = 60);

} // namespace RecoveryFormat
