/*
 * Unpacks an ePUB held in memory and returns its chapters with their names. Every member is
 * checked first (count, name, encryption, Unix link, declared size), and only then is any of it
 * written into a fresh folder under the private temporary folder. Unpacking runs in fixed-size
 * chunks against a running byte total. The unpacked files are then read through one lambda, both
 * by ReadEpubSpine and by the chapter loop. When the spine is missing or empty, the HTML files
 * found by a sorted folder listing stand in for it. The QTemporaryDir removes the folder on every
 * exit, so each chapter keeps its own copy of the HTML.
 */
#include "importers/EpubReader.h"

#include "documents/DocumentLayout.h"
#include "importers/EpubPackage.h"
#include "importers/HtmlToTags.h"
#include "importers/ImportError.h"
#include "platform/core/Clock.h"
#include "platform/core/Environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <zip.h>

#include <algorithm>
#include <memory>

namespace {

// These are the file-type bits of a Unix mode. A zip member keeps that mode in the upper 16 bits
// of its external attributes, which is why the test below shifts by 16 first.
constexpr zip_uint32_t kUnixFileTypeMask = 0170000;
constexpr zip_uint32_t kUnixSymlink = 0120000;
// Each member is read in pieces of this size into one buffer that is reused for every member.
constexpr qint64 kChunk = 64 * 1024;

// Rounds up to whole megabytes, so a limit under 1 MB never prints as 0: 1 byte gives "1" and
// 1048577 bytes give "2".
QString megabytes(qint64 bytes) {
    return QString::number((bytes + 1024 * 1024 - 1) / (1024 * 1024));
}

QString zipMessage(zip_error_t *error) {
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

// zip_discard closes the archive without writing anything back, which suits an archive opened
// read-only.
struct ArchiveCloser {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct MemberCloser {
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using Member = std::unique_ptr<zip_file_t, MemberCloser>;

// The source reads straight from `bytes` and is told not to free it, so `bytes` must outlive the
// returned Archive. If zip_open_from_source fails, it has not taken the source, so the source is
// freed here; once it succeeds, the archive owns the source.
Archive openArchive(const QByteArray &bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source =
        zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source) {
        const QString why = zipMessage(&error);
        zip_error_fini(&error);
        throw ImportError(
            QCoreApplication::translate("EpubReader", "the archive cannot be read: %1").arg(why));
    }
    zip_t *archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive) {
        zip_source_free(source);
        const QString why = zipMessage(&error);
        zip_error_fini(&error);
        throw ImportError(QCoreApplication::translate(
                              "EpubReader",
                              "it is not a readable ePUB (zip) archive, or it is damaged or "
                              "truncated: %1")
                              .arg(why));
    }
    zip_error_fini(&error);
    return Archive(archive);
}

// Lowercasing first lets ".XHTML" or ".Htm" count as well.
bool isChapterName(const QString &path) {
    const QString lower = path.toLower();
    return lower.endsWith(QLatin1String(".html")) || lower.endsWith(QLatin1String(".htm")) ||
           lower.endsWith(QLatin1String(".xhtml"));
}

// Recurses depth first, so a folder's files follow one another in the list. Names compare without
// letter case, and exact byte order breaks ties, so "A.html" and "a.html" always come out in the
// same order ("A" first). Links are left out of the listing.
void listInto(const QString &base, const QString &relative, QStringList &out) {
    QDir dir(base + relative);
    QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    std::sort(entries.begin(), entries.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const int c = a.fileName().compare(b.fileName(), Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.fileName() < b.fileName();
    });
    for (const QFileInfo &entry : entries) {
        const QString name = relative + entry.fileName();
        if (entry.isDir())
            listInto(base, name + QLatin1Char('/'), out);
        else
            out.append(name);
    }
}

} // namespace

// Empty and "." parts are dropped and the rest joined with "/". For example,
// "OEBPS\text/./ch1.html" gives "OEBPS/text/ch1.html". A name made only of separators and dots,
// such as "./", has no parts left and is refused as having no name.
QString SafeMemberPath(const QString &memberName, QString *why) {
    auto refuse = [why](const char *reason) {
        if (why)
            *why = QCoreApplication::translate("EpubReader", reason);
        return QString();
    };
    if (memberName.isEmpty())
        return refuse(QT_TRANSLATE_NOOP("EpubReader", "it has no name"));
    if (memberName.startsWith(QLatin1Char('/')) || memberName.startsWith(QLatin1Char('\\')))
        return refuse(QT_TRANSLATE_NOOP("EpubReader", "its name is an absolute path"));
    // Archives made on Windows may separate folders with backslashes.
    QStringList parts;
    for (const QString &part : memberName.split(QRegularExpression(QStringLiteral("[/\\\\]")))) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String(".."))
            return refuse(
                QT_TRANSLATE_NOOP("EpubReader", "its name leads out of the folder (\"..\")"));
        // A colon in any part is refused, which covers both "C:" drive prefixes and alternate
        // streams.
        if (part.contains(QLatin1Char(':')))
            return refuse(
                QT_TRANSLATE_NOOP("EpubReader", "its name holds a drive or stream (\":\")"));
        if (part.contains(QChar(0)))
            return refuse(QT_TRANSLATE_NOOP("EpubReader", "its name holds a NUL character"));
        parts.append(part);
    }
    if (parts.isEmpty())
        return refuse(QT_TRANSLATE_NOOP("EpubReader", "it has no name"));
    return parts.join(QLatin1Char('/'));
}

QStringList ListFolderInOrder(const QString &folder) {
    QStringList out;
    QString base = folder;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    listInto(base, QString(), out);
    return out;
}

QList<EpubChapter> ReadEpubChapters(const QByteArray &bytes, const ImportLimits &limits,
                                    const std::atomic<bool> *cancel) {
    Archive archive = openArchive(bytes);
    // A negative count is libzip's error signal; it is refused under the same message as too many
    // members.
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || count > limits.maxArchiveMembers)
        throw ImportError(
            QCoreApplication::translate("EpubReader", "the archive has more than %1 members")
                .arg(limits.maxArchiveMembers));

    // Every member is checked before anything is unpacked.
    struct Entry {
        zip_uint64_t index;
        QString path;
        // True for a directory entry, which libzip names with a trailing "/".
        bool folder;
    };
    QList<Entry> entries;
    // This sums the sizes the archive declares. Each size is capped at the limit before it is
    // added, so one member that declares an enormous size cannot overflow the sum. It still pushes
    // the total to the limit, and any further bytes go past it.
    qint64 declared = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // A member without a name cannot be given a place in the folder, so it is refused like an
        // unreadable one.
        if (zip_stat_index(archive.get(), zip_uint64_t(i), 0, &st) != 0 || !st.name)
            throw ImportError(QCoreApplication::translate(
                                  "EpubReader", "member %1 of the archive cannot be read: %2")
                                  .arg(i + 1)
                                  .arg(QString::fromLocal8Bit(zip_strerror(archive.get()))));
        const QString name = QString::fromUtf8(st.name);
        // The encryption method is trusted only when libzip marks that field valid.
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
            throw ImportError(QCoreApplication::translate(
                                  "EpubReader", "the archive is encrypted (member \"%1\")")
                                  .arg(name));
        QString why;
        const QString path = SafeMemberPath(name, &why);
        if (path.isEmpty())
            throw ImportError(QCoreApplication::translate(
                                  "EpubReader", "the archive member \"%1\" was refused: %2")
                                  .arg(name, why));
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        // Only entries made on Unix carry a mode, so entries from other systems pass this test.
        if (zip_file_get_external_attributes(archive.get(), zip_uint64_t(i), 0, &system,
                                             &attributes) == 0 &&
            system == ZIP_OPSYS_UNIX && ((attributes >> 16) & kUnixFileTypeMask) == kUnixSymlink)
            throw ImportError(
                QCoreApplication::translate("EpubReader",
                                            "the archive member \"%1\" was refused: it is a link")
                    .arg(name));
        if (st.valid & ZIP_STAT_SIZE)
            declared += qint64(qMin<zip_uint64_t>(st.size, zip_uint64_t(limits.maxArchiveBytes)));
        // Declared sizes can be false, so the bytes actually written are counted again while
        // unpacking.
        if (declared > limits.maxArchiveBytes)
            throw ImportError(
                QCoreApplication::translate("EpubReader", "the archive unpacks to more than %1 MB")
                    .arg(megabytes(limits.maxArchiveBytes)));
        // The index is kept so that unpacking opens each member by position. When two members
        // share a path, the later one truncates and overwrites the earlier file.
        entries.append({zip_uint64_t(i), path, name.endsWith(QLatin1Char('/'))});
    }

    const QString temp = Environment::TempFolder();
    if (temp.isEmpty())
        throw ImportError(QCoreApplication::translate(
            "EpubReader", "there is no private temporary folder to unpack it in"));
    // Removed when this function ends, by return or by exception.
    QTemporaryDir folder(temp + QStringLiteral("epub") + QString::number(Clock::tickCount()) +
                         QStringLiteral("-XXXXXX"));
    // QTemporaryDir replaces the trailing X's with random characters, so two imports started on
    // the same tick still get separate folders.
    if (!folder.isValid())
        throw ImportError(
            QCoreApplication::translate("EpubReader", "cannot make a folder to unpack it in: %1")
                .arg(folder.errorString()));
    // The trailing "/" lets `base + path` join without a check.
    const QString base = folder.path() + QLatin1Char('/');

    qint64 written = 0;
    // Left uninitialized, since only the first `got` bytes of each read are ever written out.
    QByteArray buffer(kChunk, Qt::Uninitialized);
    // Cancelling is checked once per member, so a large member finishes before the stop. The empty
    // result still removes the folder.
    for (const Entry &entry : entries) {
        if (cancel && cancel->load())
            return {};
        const QString target = base + entry.path;
        if (entry.folder) {
            if (!QDir().mkpath(target))
                throw ImportError(
                    QCoreApplication::translate("EpubReader", "cannot make the folder \"%1\"")
                        .arg(entry.path));
            continue;
        }
        // The parent folders are made for each file, because archives may leave out their folder
        // entries.
        if (!QDir().mkpath(QFileInfo(target).path()))
            throw ImportError(
                QCoreApplication::translate("EpubReader", "cannot make the folder for \"%1\"")
                    .arg(entry.path));
        Member member(zip_fopen_index(archive.get(), entry.index, 0));
        if (!member)
            throw ImportError(
                QCoreApplication::translate("EpubReader",
                                            "the archive member \"%1\" cannot be read: %2")
                    .arg(entry.path, QString::fromLocal8Bit(zip_strerror(archive.get()))));
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw ImportError(QCoreApplication::translate("EpubReader", "cannot unpack \"%1\": %2")
                                  .arg(entry.path, out.errorString()));
        for (;;) {
            // zip_fread returns 0 at the member's end and a negative value on damage; both are
            // handled below.
            const zip_int64_t got = zip_fread(member.get(), buffer.data(), zip_uint64_t(kChunk));
            if (got < 0)
                throw ImportError(
                    QCoreApplication::translate("EpubReader",
                                                "the archive member \"%1\" is damaged: %2")
                        .arg(entry.path, QString::fromLocal8Bit(zip_file_strerror(member.get()))));
            if (got == 0)
                break;
            written += got;
            // The total is checked before writing, so the chunk that crosses the limit never
            // reaches the disk.
            if (written > limits.maxArchiveBytes)
                throw ImportError(QCoreApplication::translate(
                                      "EpubReader", "the archive unpacks to more than %1 MB")
                                      .arg(megabytes(limits.maxArchiveBytes)));
            if (out.write(buffer.constData(), got) != got)
                throw ImportError(
                    QCoreApplication::translate("EpubReader", "cannot unpack \"%1\": %2")
                        .arg(entry.path, out.errorString()));
        }
        if (!out.flush())
            throw ImportError(QCoreApplication::translate("EpubReader", "cannot unpack \"%1\": %2")
                                  .arg(entry.path, out.errorString()));
    }

    // Returns nothing for a path that is absent or not a regular file, and throws when the file
    // exists but cannot be opened. It captures `base` by reference and is used only while `folder`
    // exists.
    auto readMember = [&base](const QString &path) -> std::optional<QByteArray> {
        // Members were unpacked as regular files (links are refused), all inside the folder.
        if (!QFileInfo(base + path).isFile())
            return std::nullopt;
        QFile file(base + path);
        if (!file.open(QIODevice::ReadOnly))
            throw ImportError(
                QCoreApplication::translate("EpubReader", "cannot read the unpacked \"%1\": %2")
                    .arg(path, file.errorString()));
        return file.readAll();
    };
    std::optional<QList<EpubSpineItem>> spine = ReadEpubSpine(readMember);
    // The fallback uses ListFolderInOrder's relative paths and skips files whose name begins with
    // ".", such as "._ch1.html".
    if (!spine || spine->isEmpty()) {
        spine.emplace();
        for (const QString &path : ListFolderInOrder(base))
            if (isChapterName(path) && !QFileInfo(path).fileName().startsWith(QLatin1Char('.')))
                spine->append({path, QByteArray()});
    }

    QList<EpubChapter> chapters;
    for (const EpubSpineItem &item : *spine) {
        if (cancel && cancel->load())
            return {};
        const std::optional<QByteArray> html = readMember(item.path);
        if (!html)
            continue; // the package names a page the archive lacks
        // The table of contents' name wins; the chapter's own heading or title is looked up only
        // when it gives none.
        QByteArray title = item.title;
        if (title.isEmpty())
            title = ChapterHeadingTitle(*html, QFileInfo(item.path).fileName());
        // The HTML is copied into the chapter, so chapters stay readable after the folder is
        // removed.
        chapters.append({item.path, *html, title});
    }
    return chapters;
}

// The body is cut out first, so the head's title and styles never reach HtmlToTags. Trimming comes
// last, after the tags are replaced.
QByteArray EpubChapterText(const QByteArray &html) {
    return HtmlToTags(WithCrLfLineEnds(ChapterBody(html))).trimmed();
}
