#include "ExportCommand.h"

#include "documents/DocumentLayout.h"
#include "export/BookExport.h"
#include "export/ExportBook.h"
#include "storage/AtomicFile.h"
#include "storage/FileUtils.h"
#include "storage/IoError.h"

#include <QFileInfo>

int ExportDocument(const QStringList &args, const std::function<int(const QString &)> &usage) {
    const QString usageText = QStringLiteral("usage: export DOC OUT [--format F]");
    QStringList files;
    QString formatName;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--format") && i + 1 < args.size())
            formatName = args[++i];
        else if (args[i].startsWith(QLatin1String("--format=")))
            formatName = args[i].mid(9);
        else if (args[i].startsWith(QLatin1String("--")) && args[i] != QLatin1String("--"))
            return usage(QStringLiteral("export: unknown option \"%1\"").arg(args[i]));
        else
            files.append(args[i]);
    }
    if (files.size() != 2)
        return usage(usageText);
    const QString &in = files[0], &out = files[1];
    const std::optional<ExportFormat> format =
        formatName.isEmpty() ? ExportFormatOf(out) : ExportFormatNamed(formatName);
    if (!format)
        return usage(formatName.isEmpty()
                         ? QStringLiteral("export: cannot tell the format from \"%1\"; name one "
                                          "with --format epub|html|md|odt|txt")
                               .arg(out)
                         : QStringLiteral("export: unknown format \"%1\"").arg(formatName));
    if (*format == ExportFormat::Pdf)
        return usage(QStringLiteral("export: PDF is exported from the editor window"));
    if (!QFileInfo::exists(in) && !QFileInfo(in).isSymLink())
        throw IoError(QStringLiteral("\"%1\" does not exist").arg(in));
    CheckRegularFile(in);
    if (IsSameFile(in, out))
        return usage(QStringLiteral("export: DOC and OUT are the same file"));

    const ExportBook book = IsSectionedDocument(in)
                                ? ReadBookFromDocument(in, SystemLanguage())
                                : BookFromPlainText(in, AtomicFile::read(in), SystemLanguage());
    WriteBookExport(book, out, *format);
    return 0;
}
