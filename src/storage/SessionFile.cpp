/*
 * Turns the list of windows to reopen into lines and back. serialize writes a line for each window
 * whose path a line can hold, with the caret values clamped and the section encoded. parse cuts
 * the bytes at CR, LF or CR LF and keeps only the lines parseLine accepts, so a damaged line costs
 * one window, not the whole list. Read checks that the file exists and its size before parsing,
 * and Write hands serialize's bytes to AtomicFile.
 */
#include "storage/SessionFile.h"

#include "storage/AtomicFile.h"
#include "storage/IoError.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace SessionFile {

namespace {

// Lines and columns of a text: any count a document can reach, never negative.
constexpr int kMostLines = 1 << 30;

// Passing "-" as a byte to always encode makes a section that is really named "-" come out as
// "%2D", so it cannot be read back as no section. A blank in the name is encoded too, so the
// section stays one field.
QByteArray encodeSection(const QByteArray &name) {
    return name.isEmpty() ? QByteArray("-") : name.toPercentEncoding(QByteArray(), "-");
}

bool parseLine(QByteArrayView line, Window *window) {
    QByteArrayView fields[3];
    qsizetype at = 0;
    for (QByteArrayView &field : fields) {
        const qsizetype blank = line.indexOf(' ', at);
        if (blank <= at)
            return false;
        field = line.sliced(at, blank - at);
        at = blank + 1;
    }
    bool okLine = false, okIndex = false;
    const int caretLine = fields[0].toInt(&okLine), caretIndex = fields[1].toInt(&okIndex);
    if (!okLine || !okIndex || caretLine < 0 || caretIndex < 0 || caretLine > kMostLines ||
        caretIndex > kMostLines || at >= line.size())
        return false;
    window->line = caretLine;
    window->index = caretIndex;
    window->section =
        fields[2] == "-" ? QByteArray() : QByteArray::fromPercentEncoding(fields[2].toByteArray());
    window->path = QString::fromUtf8(line.sliced(at));
    return true;
}

} // namespace

QList<Window> parse(const QByteArray &bytes) {
    QList<Window> windows;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        Window window;
        if (parseLine(QByteArrayView(bytes).sliced(start, i - start), &window))
            windows << window;
        // CR LF counts as one break. A lone CR or LF also ends a line, and the empty lines between
        // breaks fail parseLine.
        if (i + 1 < n && bytes[i] == '\r' && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    return windows;
}

QByteArray serialize(const QList<Window> &windows) {
    QByteArray out;
    for (const Window &w : windows) {
        if (w.path.isEmpty() || w.path.contains(QLatin1Char('\n')) ||
            w.path.contains(QLatin1Char('\r')))
            continue; // a path a line cannot hold; the file itself is untouched
        out += QByteArray::number(qBound(0, w.line, kMostLines)) + ' ' +
               QByteArray::number(qBound(0, w.index, kMostLines)) + ' ' + encodeSection(w.section) +
               ' ' + w.path.toUtf8() + "\r\n";
    }
    return out;
}

QList<Window> Read(const QString &file) {
    const QFileInfo info(file);
    if (!info.exists())
        return {};
    if (info.size() > kMaxBytes)
        throw IoError(QCoreApplication::translate(
                          "SessionFile", "\"%1\" is too large to be a list of open windows; no "
                                         "window was reopened.")
                          .arg(file));
    return parse(AtomicFile::read(file));
}

void Write(const QString &file, const QList<Window> &windows) {
    AtomicFile::write(file, serialize(windows));
}

} // namespace SessionFile
