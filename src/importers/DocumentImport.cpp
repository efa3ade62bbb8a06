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

#include <QCoreApplication>
#include <QFileInfo>

using namespace DocumentLayout;

namespace {

QString failureText(const QString &file, const QString &why) {
    return QCoreApplication::translate("DocumentImport", "Cannot import \"%1\": %2").arg(file, why);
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
            throw ImportError(QCoreApplication::translate(
                                  "DocumentImport",
                                  "the document would grow past %1 MB, more than it can be opened "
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
    throw ImportError(QCoreApplication::translate(
        "DocumentImport", "only .txt, .html, .htm, .xhtml, .epub and .rtf files can "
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
        throw ImportError(QCoreApplication::translate("DocumentImport", "the file does not exist"));
    if (!info.isFile())
        throw ImportError(
            QCoreApplication::translate("DocumentImport", "it is not a regular file"));
    if (info.size() > limits.maxFileBytes)
        throw ImportError(QCoreApplication::translate("DocumentImport", "it is larger than %1 MB")
                              .arg(limits.maxFileBytes / (1024 * 1024)));
    try {
        const QByteArray content = AtomicFile::read(path);
        if (content.size() > limits.maxFileBytes) // it grew meanwhile
            throw ImportError(
                QCoreApplication::translate("DocumentImport", "it is larger than %1 MB")
                    .arg(limits.maxFileBytes / (1024 * 1024)));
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
    throw ImportError(QCoreApplication::translate("DocumentImport",
                                                  "an ePUB cannot be imported into one section"));
}

namespace {

// A new section converted from its file, before it has its name: the name is chosen against
// the document's list as it is when the document is written, and a TXT or RTF section's
// title line names it.
struct ConvertedSection {
    QByteArray baseName;
    QByteArray body;
    bool titled = false;
    QByteArrayList linesNamed(const QByteArray &name) const {
        return SplitLines(titled ? TitleLine(name) + body : body);
    }
};

struct ConvertedFile {
    QString file;
    QList<ConvertedSection> sections;
};

// What the files became, read and converted without the document: a long batch must not keep
// other writers of the document waiting.
struct ConvertedBatch {
    QList<ConvertedFile> files;
    QString failedFile, error;
    bool cancelled = false;
};

ConvertedSection convertOne(ImportFormat format, const QByteArray &content, const QString &file) {
    switch (format) {
    case ImportFormat::Txt:
        return {SectionNameForFile(file), TxtToSectionBody(content), true};
    case ImportFormat::Rtf:
        return {SectionNameForFile(file), RtfToSectionBody(content), true};
    case ImportFormat::Html:
        return {SectionNameForFile(file), HtmlToTags(WithCrLfLineEnds(content)), false};
    case ImportFormat::Epub:
        break;
    }
    throw ImportError(QCoreApplication::translate("DocumentImport",
                                                  "an ePUB cannot be imported into one section"));
}

ConvertedBatch convertFiles(const ImportRequest &request) {
    ConvertedBatch batch;
    // The new text alone already past the cap ends the batch here; the document's own size
    // is added when it is written.
    SizeGuard guard(request.document, 0);
    int done = 0;
    int total = int(request.files.size());
    for (const QString &file : request.files) {
        if (cancelled(request)) {
            batch.cancelled = true;
            break;
        }
        // A file's sections (an ePUB's chapters) are added all together or not at all.
        ConvertedFile converted{file, {}};
        auto add = [&](ConvertedSection section) {
            guard.add({section.body});
            converted.sections.append(std::move(section));
            if (request.progress)
                request.progress(done + int(converted.sections.size()), total);
        };
        try {
            const ImportFormat format = formatFor(request.format, file);
            const QByteArray content = ReadImportFile(file, request.limits);
            if (format == ImportFormat::Epub) {
                const QList<EpubChapter> chapters =
                    ReadEpubChapters(content, request.limits, request.cancel);
                if (cancelled(request)) {
                    batch.cancelled = true;
                    break;
                }
                total += int(chapters.size()) - 1;
                for (qsizetype i = 0; i < chapters.size(); ++i) {
                    const QByteArray title = chapters[i].title.isEmpty()
                                                 ? "Chapter " + QByteArray::number(i + 1)
                                                 : chapters[i].title;
                    add({title, EpubChapterText(chapters[i].html), false});
                }
            } else {
                add(convertOne(format, content, file));
            }
        } catch (const IoError &e) {
            batch.failedFile = file;
            batch.error = failureText(file, e.message());
            break;
        }
        done += int(converted.sections.size());
        batch.files.append(std::move(converted));
    }
    return batch;
}

// One round of ImportFiles on an open session; false when there is nothing to write.
bool importInto(DocumentSession &session, const ImportRequest &request, const ConvertedBatch &batch,
                ImportResult &result) {
    TBigIniFile &ini = session.ini();
    result = ImportResult();
    result.failedFile = batch.failedFile;
    result.error = batch.error;
    result.cancelled = batch.cancelled;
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
    for (const ConvertedFile &file : batch.files) {
        QByteArrayList names = result.sections;
        QList<NewSection> sections;
        try {
            for (const ConvertedSection &section : file.sections) {
                const QByteArray name = UniqueImportName(names, section.baseName);
                names.append(name);
                sections.append({name, section.linesNamed(name)});
                guard.add(sections.back().lines);
            }
        } catch (const IoError &e) { // the document would grow too big: the batch ends here
            result.failedFile = file.file;
            result.error = failureText(file.file, e.message());
            result.cancelled = false;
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
    // The files are converted first, with the document unlocked; then the new sections are
    // written in one document operation, run again on the document as it is then should
    // another program change it before the write.
    const ConvertedBatch batch = convertFiles(request);
    ImportResult result;
    const bool written = UpdateDocument(request.document, [&](DocumentSession &session) {
        return importInto(session, request, batch, result);
    });
    result.written = written;
    return result;
}

QByteArrayList ImportIntoSection(const SectionImportRequest &request) {
    if (request.section.isEmpty())
        throw ImportError(QCoreApplication::translate(
            "DocumentImport", "To import into a section, a section must be selected!"));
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
    UpdateDocument(request.document, [&](DocumentSession &session) {
        if (IndexOfSectionName(ReadSectionNames(session.ini()), request.section) < 0)
            throw ImportError(QCoreApplication::translate("DocumentImport",
                                                          "There is no section \"%1\" in \"%2\"")
                                  .arg(QString::fromUtf8(request.section), request.document));
        if (request.currentSection)
            WriteSectionText(session.ini(), request.currentSection->name,
                             request.currentSection->text);
        SizeGuard(request.document, session.loadedTextSize()).add(lines);
        WriteSectionText(session.ini(), request.section, lines);
        return true;
    });
    return lines;
}
