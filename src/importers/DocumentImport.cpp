#include "importers/DocumentImport.h"

#include "documents/CtdCodec.h"
#include "documents/DocumentIni.h"
#include "documents/DocumentLayout.h"
#include "documents/DocumentSession.h"
#include "importers/EpubReader.h"
#include "importers/ImportError.h"
#include "importers/RtfImport.h"
#include "importers/TextImport.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"
#include "storage/FileUtils.h"

#include <QFileInfo>

using namespace DocumentLayout;

namespace {

QString failureText(const QString &file, const QString &why) {
    return QStringLiteral("Cannot import \"%1\": %2").arg(file, why);
}

// Roughly what the lines add to the document: the text, a key and CR LF per line.
qint64 storedSize(const QByteArrayList &lines) {
    qint64 size = 0;
    for (const QByteArray &line : lines)
        size += line.size() + 10;
    return size;
}

// A CTD is read back only up to the inflating cap: never write one that would not open.
class SizeGuard {
public:
    SizeGuard(const QString &document, qint64 textSize)
        : m_limited(DocumentKindOf(document) == DocumentKind::Ctd), m_size(textSize) {}
    void add(const QByteArrayList &lines) {
        m_size += storedSize(lines);
        if (m_limited && m_size > CtdCodec::kDefaultMaxInflatedBytes)
            throw ImportError(
                QStringLiteral("the document would grow past %1 MB, more than it can be opened "
                               "with")
                    .arg(CtdCodec::kDefaultMaxInflatedBytes / (1024 * 1024)));
    }

private:
    bool m_limited;
    qint64 m_size;
};

ImportFormat formatFor(const std::optional<ImportFormat> &given, const QString &file) {
    if (given)
        return *given;
    if (const auto format = ImportFormatOf(file))
        return *format;
    throw ImportError(QStringLiteral("only .txt, .html, .htm, .xhtml, .epub and .rtf files can "
                                     "be imported"));
}

bool cancelled(const ImportRequest &request) {
    return request.cancel && request.cancel->load();
}

} // namespace

std::optional<ImportFormat> ImportFormatOf(const QString &path) {
    const QString ext = ExtractFileExt(ExtractFileName(path)).toLower();
    if (ext == QLatin1String(".txt"))
        return ImportFormat::Txt;
    if (ext == QLatin1String(".html") || ext == QLatin1String(".htm") ||
        ext == QLatin1String(".xhtml"))
        return ImportFormat::Html;
    if (ext == QLatin1String(".epub"))
        return ImportFormat::Epub;
    if (ext == QLatin1String(".rtf"))
        return ImportFormat::Rtf;
    return std::nullopt;
}

QByteArray SectionNameForFile(const QString &path) {
    const QString file = ExtractFileName(path);
    QString name = ChangeFileExt(file, QString());
    if (name.isEmpty())
        name = file;
    QByteArray bytes = name.toUtf8();
    bytes.replace('\r', ' ').replace('\n', ' ');
    return bytes;
}

QByteArray UniqueImportName(const QByteArrayList &sections, const QByteArray &base) {
    if (IndexOfSectionName(sections, base) < 0)
        return base;
    for (qsizetype n = sections.size();; ++n) {
        const QByteArray name = base + " - " + QByteArray::number(n);
        if (IndexOfSectionName(sections, name) < 0)
            return name;
    }
}

QByteArray ReadImportFile(const QString &path, const ImportLimits &limits) {
    const QFileInfo info(path);
    if (!info.exists())
        throw ImportError(QStringLiteral("the file does not exist"));
    if (!info.isFile())
        throw ImportError(QStringLiteral("it is not a regular file"));
    if (info.size() > limits.maxFileBytes)
        throw ImportError(
            QStringLiteral("it is larger than %1 MB").arg(limits.maxFileBytes / (1024 * 1024)));
    try {
        const QByteArray content = AtomicFile::read(path);
        if (content.size() > limits.maxFileBytes) // it grew meanwhile
            throw ImportError(
                QStringLiteral("it is larger than %1 MB").arg(limits.maxFileBytes / (1024 * 1024)));
        return content;
    } catch (const ImportError &) {
        throw;
    } catch (const IoError &e) {
        throw ImportError(e.message());
    }
}

QByteArray ConvertForSection(ImportFormat format, const QByteArray &content,
                             const QByteArray &sectionName, HtmlVariant variant) {
    switch (format) {
    case ImportFormat::Txt:
        return TxtToSectionText(content, sectionName);
    case ImportFormat::Html:
        return HtmlToTags(WithCrLfLineEnds(content), variant);
    case ImportFormat::Rtf:
        return RtfToSectionText(content, sectionName);
    case ImportFormat::Epub:
        break;
    }
    throw ImportError(QStringLiteral("an ePUB cannot be imported into one section"));
}

namespace {

// One round of ImportFiles on an open session; false when there is nothing to write.
bool importInto(DocumentSession &session, const ImportRequest &request, ImportResult &result) {
    TBigIniFile &ini = session.ini();
    result = ImportResult();
    // The window's list, with what another program added since the window read it: new
    // names are chosen against both.
    result.sections =
        request.sections ? MergedSectionList(ini, *request.sections) : ReadSectionNames(ini);
    SizeGuard guard(request.document, session.loadedTextSize());

    // The new sections are kept here and written all at once at the end, so that nothing
    // reaches the engine unless the document is going to be written.
    struct NewSection {
        QByteArray name;
        QByteArrayList lines;
    };
    QList<NewSection> imported;
    int total = int(request.files.size());
    for (const QString &file : request.files) {
        if (cancelled(request)) {
            result.cancelled = true;
            break;
        }
        // A file's sections (an ePUB's chapters) are added all together or not at all.
        QByteArrayList names = result.sections;
        QList<NewSection> sections;
        auto add = [&](const QByteArray &name, const QByteArray &text) {
            names.append(name);
            sections.append({name, SplitLines(text)});
            guard.add(sections.back().lines);
            if (request.progress)
                request.progress(int(imported.size() + sections.size()), total);
        };
        try {
            const ImportFormat format = formatFor(request.format, file);
            const QByteArray content = ReadImportFile(file, request.limits);
            if (format == ImportFormat::Epub) {
                const QList<EpubChapter> chapters =
                    ReadEpubChapters(content, request.limits, request.cancel);
                if (cancelled(request)) {
                    result.cancelled = true;
                    break;
                }
                total += int(chapters.size()) - 1;
                for (qsizetype i = 0; i < chapters.size(); ++i) {
                    const QByteArray title = chapters[i].title.isEmpty()
                                                 ? "Chapter " + QByteArray::number(i + 1)
                                                 : chapters[i].title;
                    add(UniqueImportName(names, title), EpubChapterText(chapters[i].html));
                }
            } else {
                const QByteArray name = UniqueImportName(names, SectionNameForFile(file));
                add(name, ConvertForSection(format, content, name));
            }
        } catch (const IoError &e) {
            result.failedFile = file;
            result.error = failureText(file, e.message());
            break;
        }
        result.sections = names;
        imported += sections;
    }

    if (!result.failedFile.isEmpty() && !request.keepImportedOnFailure)
        imported.clear();
    if (imported.isEmpty()) { // nothing to write: the document stays as it was
        result.sections = request.sections ? *request.sections : ReadSectionNames(ini);
        return false;
    }
    if (request.currentSection)
        WriteSectionText(ini, request.currentSection->name, request.currentSection->text);
    for (const NewSection &section : imported) {
        WriteSectionText(ini, section.name, section.lines);
        result.added.append(section.name);
    }
    ini.WriteStringList(kSections, result.sections);
    EnsureIdentifier(ini);
    return true;
}

} // namespace

ImportResult ImportFiles(const ImportRequest &request) {
    // Run again, on the document as it is then, should another program change it before
    // the write.
    ImportResult result;
    const bool written = UpdateDocument(request.document, [&](DocumentSession &session) {
        return importInto(session, request, result);
    });
    result.written = written;
    return result;
}

QByteArrayList ImportIntoSection(const SectionImportRequest &request) {
    if (request.section.isEmpty())
        throw ImportError(QStringLiteral("To import into a section, a section must be selected!"));
    ImportFormat format;
    QByteArray text;
    try {
        format = formatFor(request.format, request.file);
        const QByteArray content = ReadImportFile(request.file, request.limits);
        text = ConvertForSection(format, content, request.section, HtmlVariant::Short);
    } catch (const IoError &e) {
        throw ImportError(failureText(request.file, e.message()));
    }
    const QByteArrayList lines = SplitLines(text);
    DocumentSession session(request.document, DocumentSession::ReadWrite);
    if (IndexOfSectionName(ReadSectionNames(session.ini()), request.section) < 0)
        throw ImportError(QStringLiteral("There is no section \"%1\" in \"%2\"")
                              .arg(QString::fromUtf8(request.section), request.document));
    if (request.currentSection)
        WriteSectionText(session.ini(), request.currentSection->name, request.currentSection->text);
    SizeGuard(request.document, session.loadedTextSize()).add(lines);
    WriteSectionText(session.ini(), request.section, lines);
    session.commit();
    return lines;
}
