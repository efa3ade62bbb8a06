/*
 * Runs `quillet-doc export`: it parses the arguments, chooses a format from --format or from OUT's
 * name, checks the input, reads it as a book (sectioned, or plain text as one section), then
 * writes it through the PDF callback or WriteBookExport. ExportWantsPdf uses the same parse and
 * formatOf, so its answer matches the format ExportDocument later chooses.
 */
#include "ExportCommand.h"

#include "documents/DocumentLayout.h"
#include "export/BookExport.h"
#include "export/ExportBook.h"
#include "storage/AtomicFile.h"
#include "storage/FileUtils.h"
#include "storage/IoError.h"

#include <QFileInfo>
#include <optional>

namespace {

// files collects the positional arguments. formatName and badOption each keep the last one given.
struct ExportArguments {
    QStringList files;
    QString formatName;
    QString badOption;
};

// A "--format" given as the last argument has no value, so it lands in badOption. A lone "--" is
// treated as a file.
ExportArguments parse(const QStringList &args) {
    ExportArguments parsed;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--format") && i + 1 < args.size())
            parsed.formatName = args[++i];
        else if (args[i].startsWith(QLatin1String("--format=")))
            parsed.formatName = args[i].mid(9);
        else if (args[i].startsWith(QLatin1String("--")) && args[i] != QLatin1String("--"))
            parsed.badOption = args[i];
        else
            parsed.files.append(args[i]);
    }
    return parsed;
}

// Empty when there are not exactly two files. A --format name wins over OUT's extension. With two
// files, ExportDocument reads an empty result as an unknown or unguessable format.
std::optional<ExportFormat> formatOf(const ExportArguments &parsed) {
    if (parsed.files.size() != 2)
        return std::nullopt;
    return parsed.formatName.isEmpty() ? ExportFormatOf(parsed.files[1])
                                       : ExportFormatNamed(parsed.formatName);
}

} // namespace

bool ExportWantsPdf(const QStringList &args) {
    const ExportArguments parsed = parse(args);
    // Any unknown option makes this false, even when the format would be PDF.
    return parsed.badOption.isEmpty() && formatOf(parsed) == ExportFormat::Pdf;
}

// Usage problems are checked first, in a fixed order, and return usage's status. Problems with the
// input throw IoError, and success returns 0.
int ExportDocument(const QStringList &args, const std::function<int(const QString &)> &usage,
                   const PdfBookWrite &pdf) {
    const QString usageText = QStringLiteral("usage: export DOC OUT [--format F]");
    const ExportArguments parsed = parse(args);
    if (!parsed.badOption.isEmpty())
        return usage(QStringLiteral("export: unknown option \"%1\"").arg(parsed.badOption));
    if (parsed.files.size() != 2)
        return usage(usageText);
    const QString &in = parsed.files[0], &out = parsed.files[1];
    const std::optional<ExportFormat> format = formatOf(parsed);
    if (!format)
        return usage(parsed.formatName.isEmpty()
                         ? QStringLiteral("export: cannot tell the format from \"%1\"; name one "
                                          "with --format epub|html|md|odt|txt|pdf")
                               .arg(out)
                         : QStringLiteral("export: unknown format \"%1\"").arg(parsed.formatName));
    if (*format == ExportFormat::Pdf && !pdf)
        return usage(QStringLiteral("export: PDF needs the quillet-pdf module"));
    // A symlink whose target is missing does not count as missing here; it is passed on to
    // CheckRegularFile.
    if (!QFileInfo::exists(in) && !QFileInfo(in).isSymLink())
        throw IoError(QStringLiteral("\"%1\" does not exist").arg(in));
    CheckRegularFile(in);
    // Refuses to write the export over the document it reads.
    if (IsSameFile(in, out))
        return usage(QStringLiteral("export: DOC and OUT are the same file"));

    const ExportBook book = IsSectionedDocument(in)
                                ? ReadBookFromDocument(in, SystemLanguage())
                                : BookFromPlainText(in, AtomicFile::read(in), SystemLanguage());
    if (*format == ExportFormat::Pdf)
        pdf(book, out);
    else
        WriteBookExport(book, out, *format);
    return 0;
}
