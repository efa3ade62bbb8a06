#include "documents/AddToFile.h"

#include "documents/DocumentIni.h"
#include "documents/DocumentLayout.h"
#include "documents/DocumentSession.h"
#include "documents/SectionedDocument.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"
#include "storage/BlackboxCopy.h"
#include "storage/DocumentLock.h"
#include "storage/FileIdentity.h"
#include "storage/FileUtils.h"
#include "storage/IoError.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstring>

namespace {

QByteArray trimmedBelow33(const QByteArray &text) {
    qsizetype start = 0, end = text.size();
    while (start < end && quint8(text[start]) < 33)
        ++start;
    while (end > start && quint8(text[end - 1]) < 33)
        --end;
    return text.mid(start, end - start);
}

const QByteArray kPasteRule = QByteArrayLiteral("------------");

} // namespace

QByteArrayList AddToEntryLines(const AddToEntry &entry) {
    QByteArrayList lines;
    lines.reserve(entry.text.size() + 6);
    if (entry.addSeparator)
        lines.append(entry.separator);
    if (entry.addStamp && !entry.stamp.isEmpty()) {
        lines.append(entry.stamp);
        lines.append(QByteArray(entry.stamp.size() + 1, '-'));
    }
    if (entry.addTitle && !entry.title.isEmpty()) {
        const QByteArray rule(entry.title.size() + 1, '=');
        lines.append(rule);
        lines.append(entry.title);
        lines.append(rule);
    }
    lines.append(entry.text);
    return lines;
}

QByteArrayList PasteEntryLines(const QByteArray &clipboard, bool addSeparator,
                               const QByteArray &separator, bool addStamp,
                               const QByteArray &stamp) {
    QByteArrayList lines;
    if (addSeparator)
        lines.append(separator);
    if (addStamp) {
        lines.append(kPasteRule);
        lines.append(stamp);
        lines.append(kPasteRule);
    }
    // One entry, whose own line breaks become line ends of the file like every other.
    const QByteArray text = trimmedBelow33(clipboard);
    const QByteArrayList textLines = SplitLines(text);
    if (textLines.isEmpty())
        lines.append(QByteArray());
    else
        lines.append(textLines);
    return lines;
}

QByteArray NewEntrySectionName(const QByteArrayList &sections, const QByteArray &title,
                               const QByteArray &stamp, bool trimTitle,
                               const std::function<qint64()> &tickCount) {
    QByteArray name = trimTitle ? trimmedBelow33(title) : title;
    if (name.isEmpty())
        name = stamp;
    // Two sections of one name would share one text: the count is appended until it is new.
    while (IndexOfSectionName(sections, name) >= 0)
        name += QByteArray::number(tickCount());
    return name;
}

void RequireWritableTarget(const QString &path) {
    CheckRegularFile(path);
    const QFileInfo info(path);
    // The mode is asked as well as the rights: a file the user marked read-only stays so,
    // also for an account whose rights would let it through.
    if (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner))
        throw IoError(
            QCoreApplication::translate("AddToFile", "Cannot write \"%1\": the file is read-only.")
                .arg(path));
    const QFileInfo folder(info.absolutePath());
    if (!folder.isWritable())
        throw IoError(QCoreApplication::translate(
                          "AddToFile", "Cannot write \"%1\": its folder \"%2\" cannot be written.")
                          .arg(path, folder.absoluteFilePath()));
}

namespace {

// Copies a text to the output with every line ended by CR LF (as WithCrLfLineEnds does),
// piece by piece: the file is never held in memory, whatever its size.
class CrLfCopier {
public:
    explicit CrLfCopier(AtomicFile::Output &out) : m_out(out) { m_buffer.reserve(kFlushAt + 4); }
    void take(const char *p, qsizetype n) {
        qsizetype start = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const char c = p[i];
            if (m_afterCr) {
                m_afterCr = false;
                if (c == '\n') { // its CR LF was written at the CR
                    start = i + 1;
                    continue;
                }
            }
            if (c != '\r' && c != '\n')
                continue;
            if (c == '\r' && i + 1 < n && p[i + 1] == '\n') {
                ++i; // an intact CR LF stays in the run
                continue;
            }
            put(p + start, i - start);
            put("\r\n", 2);
            m_afterCr = c == '\r';
            start = i + 1;
        }
        put(p + start, n - start);
        if (n > 0)
            m_lineOpen = p[n - 1] != '\n' && p[n - 1] != '\r';
    }
    // A last line without its end gets one.
    void finish() {
        if (m_lineOpen)
            put("\r\n", 2);
        m_out.write(m_buffer);
        m_buffer.clear();
    }

private:
    static constexpr qsizetype kFlushAt = qsizetype(1) << 20;
    void put(const char *p, qsizetype n) {
        if (m_buffer.size() + n > kFlushAt && !m_buffer.isEmpty()) {
            m_out.write(m_buffer);
            m_buffer.resize(0);
        }
        if (n >= kFlushAt)
            m_out.write(p, n);
        else
            m_buffer.append(p, n);
    }

    AtomicFile::Output &m_out;
    QByteArray m_buffer;
    bool m_afterCr = false;
    bool m_lineOpen = false;
};

// Tells, piece by piece, whether a text already ends every line with CR LF, so that
// CrLfCopier would copy it unchanged (a last line without its end only gains one). One pass:
// each line is searched for a CR while it is still in the cache from the search for its LF.
class CrLfCheck {
public:
    void take(const char *p, qsizetype n) {
        if (n <= 0 || !m_clean)
            return;
        if (m_last == '\r' && p[0] != '\n')
            m_clean = false; // the CR ending the last piece was a line end of its own
        const char *end = p + n;
        for (const char *at = p; m_clean && at < end;) {
            const auto *lf = static_cast<const char *>(memchr(at, '\n', size_t(end - at)));
            const char *stop = lf ? lf : end;
            // The one CR a line may hold is the one before its LF (or, with the LF in the next
            // piece, the last byte of this one).
            const char *allowed = lf ? lf - 1 : end - 1;
            const auto *cr = static_cast<const char *>(memchr(at, '\r', size_t(stop - at)));
            if (cr && cr != allowed)
                m_clean = false;
            if (lf && !(lf > p ? lf[-1] == '\r' : m_last == '\r'))
                m_clean = false;
            at = stop + 1;
        }
        m_last = p[n - 1];
    }
    // Known once a line end that needs changing is found: the rest need not be looked at.
    bool changes() const { return !m_clean; }
    bool unchanged() const { return m_clean && m_last != '\r'; }
    bool lastLineOpen() const { return m_last != 0 && m_last != '\n' && m_last != '\r'; }

private:
    bool m_clean = true;
    char m_last = 0;
};

// Thrown by the look at the file to end it early.
struct EnoughSeen {};

} // namespace

void AppendLinesToTextFile(const QString &path, const QByteArrayList &lines,
                           const QString &backupFolder) {
    RequireWritableTarget(path);
    QByteArray entry;
    for (const QByteArray &line : lines)
        entry.append(line).append("\r\n", 2);
    bool backedUp = backupFolder.isEmpty();
    // The lock queues the program's own writers; the compare before the replace catches
    // any other, and the entry is then appended to what the file holds by then.
    constexpr int kRounds = 8;
    for (int round = 1;; ++round) {
        DocumentLock lock(path);
        if (!backedUp)
            backedUp = MakeBlackboxCopy(path, backupFolder) || true;
        // A file whose lines end as the add writes them is copied by the system (its blocks
        // shared where the file system can), the usual case: only the entry is new. Any
        // change between this look and the copy is caught by the compare before the replace.
        FileIdentity read;
        CrLfCheck check;
        try {
            AtomicFile::readInPieces(
                path, [](qint64) {},
                [&](const char *data, qsizetype size) {
                    check.take(data, size);
                    if (check.changes())
                        throw EnoughSeen();
                },
                &read);
        } catch (const EnoughSeen &) {
        }
        const AtomicFile::Replaced done = AtomicFile::replace(
            path,
            [&](AtomicFile::Output &out) {
                if (check.unchanged()) {
                    out.copyFile(path);
                    if (check.lastLineOpen())
                        out.write("\r\n", 2);
                } else {
                    CrLfCopier copier(out);
                    AtomicFile::readInPieces(
                        path, [](qint64) {},
                        [&](const char *data, qsizetype size) { copier.take(data, size); });
                    copier.finish();
                }
                out.write(entry);
            },
            &read);
        if (done == AtomicFile::Replaced::Yes)
            return;
        if (round >= kRounds)
            throw ChangedMeanwhile(path);
    }
}

namespace {

AddedSection addSection(const QString &path, const AddToEntry &entry, bool trimName,
                        const QString &backupFolder, const std::function<qint64()> &tickCount) {
    using namespace DocumentLayout;
    RequireWritableTarget(path);
    AddToEntry framed = entry;
    framed.addTitle = true; // a sectioned entry is always titled when it has a title
    const QByteArrayList lines = AddToEntryLines(framed);
    RequireSingleLines(lines, QCoreApplication::translate("AddToFile", "A line of the entry"));

    QByteArray name;
    bool backedUp = backupFolder.isEmpty();
    UpdateDocument(path, [&](DocumentSession &session) {
        TBigIniFile &ini = session.ini();
        // Writing the document back would drop what the engine cannot keep: the entry is
        // refused instead, with the document as it is.
        const QString losses = DescribeLoadLosses(ini.LoadLosses());
        if (!losses.isEmpty())
            throw IoError(QCoreApplication::translate(
                              "AddToFile", "Nothing was added to \"%1\": writing it would drop %2. "
                                           "Open it in Quillet to keep that text first.")
                              .arg(path, losses));
        QByteArrayList sections = ReadSectionNames(ini);
        name = NewEntrySectionName(sections, entry.title, entry.stamp, trimName, tickCount);
        RequireSingleLine(name, QCoreApplication::translate("AddToFile", "The section name"));
        if (name.isEmpty())
            throw IoError(QCoreApplication::translate(
                              "AddToFile", "The new section of \"%1\" has no name: give it a "
                                           "title. Nothing was changed.")
                              .arg(path));
        sections.append(name);
        ini.WriteStringList(kSections, sections);
        WriteSectionText(ini, name, lines);
        if (!backedUp)
            backedUp = MakeBlackboxCopy(path, backupFolder) || true;
        return true;
    });
    return {name};
}

} // namespace

AddedSection AddEntryToDocument(const QString &path, const AddToEntry &entry, bool trimName,
                                const QString &backupFolder,
                                const std::function<qint64()> &tickCount) {
    try {
        return addSection(path, entry, trimName, backupFolder, tickCount);
    } catch (const IoError &e) {
        // A failure of the working copy names the temporary file: the user must learn
        // which of their files was not changed.
        if (e.message().contains(path))
            throw;
        throw IoError(QCoreApplication::translate("AddToFile", "Nothing was added to \"%1\".\n%2")
                          .arg(path, e.message()));
    }
}
