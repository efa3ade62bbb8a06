// quillet-doc: reads and converts sectioned documents (".stxt", ".ctd") from the shell,
// without the editor. Reading never changes a document: a CTD is inflated into a private
// temporary copy that is removed afterwards.

#include "documents/DocumentErrors.h"
#include "documents/DocumentIni.h"
#include "documents/DocumentLayout.h"
#include "documents/DocumentProperties.h"
#include "documents/DocumentSession.h"
#include "documents/SectionedDocument.h"
#include "importers/DocumentImport.h"
#include "storage/BigIniFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

namespace {

enum ExitCode { Ok = 0, Failed = 1, BadUsage = 2 };

const char kHelp[] =
    "Usage: quillet-doc COMMAND [ARGUMENTS]\n"
    "Reads and converts Quillet sectioned documents (.stxt, .ctd).\n"
    "\n"
    "Commands:\n"
    "  ls DOC                  print the section names in order, one per line\n"
    "  cat DOC [SECTION...]    print the text of the named sections (all sections in\n"
    "                          order when none is named), each line ended by LF;\n"
    "                          names match without regard to letter case\n"
    "  info DOC                print the properties, the identifier and the section count\n"
    "  convert IN OUT          convert between .stxt and .ctd (also .stxt to .stxt and\n"
    "                          .ctd to .ctd); OUT is written atomically and replaced if it\n"
    "                          exists; IN is not changed\n"
    "  import DOC FILE...      add each file as a new section (an ePUB as one section per\n"
    "                          chapter), chosen by extension: .txt, .html/.htm/.xhtml,\n"
    "                          .epub, .rtf; prints the new section names; when a file\n"
    "                          fails, nothing is imported\n"
    "\n"
    "Options:\n"
    "  -h, --help              show this help\n"
    "  --version               show the version\n"
    "\n"
    "Reading never changes a document. Errors go to standard error; the exit status is\n"
    "1 for a failed command (missing or damaged file, unknown section) and 2 for bad usage.\n";

void out(const QByteArray &bytes) {
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

int fail(const QString &message, int code = Failed) {
    std::fprintf(stderr, "quillet-doc: %s\n", message.toLocal8Bit().constData());
    if (code == BadUsage)
        std::fprintf(stderr, "Try 'quillet-doc --help'.\n");
    return code;
}

int usage(const QString &message) {
    return fail(message, BadUsage);
}

void requireDocument(const QString &path) {
    if (!QFileInfo::exists(path))
        throw IoError(QStringLiteral("\"%1\" does not exist").arg(path));
}

int listSections(const QString &path) {
    requireDocument(path);
    DocumentSession session(path, DocumentSession::ReadOnly);
    for (const QByteArray &name : ReadSectionNames(session.ini()))
        out(name + '\n');
    return Ok;
}

int printSections(const QString &path, const QStringList &wanted) {
    requireDocument(path);
    DocumentSession session(path, DocumentSession::ReadOnly);
    const QByteArrayList sections = ReadSectionNames(session.ini());
    QByteArrayList chosen;
    if (wanted.isEmpty())
        chosen = sections;
    // All names are checked before anything is printed.
    for (const QString &name : wanted) {
        const QByteArray bytes = name.toUtf8();
        int index = int(sections.indexOf(bytes));
        if (index < 0)
            index = IndexOfSectionName(sections, bytes);
        if (index < 0)
            throw IoError(QStringLiteral("no section \"%1\" in \"%2\"").arg(name, path));
        chosen.append(sections[index]);
    }
    for (const QByteArray &name : chosen)
        for (const QByteArray &line : ReadSectionText(session.ini(), name))
            out(line + '\n');
    return Ok;
}

int printInfo(const QString &path) {
    requireDocument(path);
    DocumentSession session(path, DocumentSession::ReadOnly);
    const DocumentProperties p = ReadProperties(session.ini(), QByteArray());
    const std::pair<const char *, QByteArray> rows[] = {
        {"Title", p.title},     {"Author", p.author},   {"Website", p.website},
        {"EMail", p.email},     {"Subject", p.subject}, {"Category", p.category},
        {"Tags", p.tags},       {"Rating", p.rating},   {"Genre", p.genre},
        {"Summary", p.summary}, {"Created", p.created},
    };
    for (const auto &row : rows)
        out(QByteArray(row.first) + ": " + row.second + '\n');
    out("Notes: " + QByteArray::number(p.notes.size()) + " lines\n");
    for (const QByteArray &line : p.notes)
        out("  " + line + '\n');
    out("Identifier: " + (p.identifier.isEmpty() ? QByteArray("(none)") : p.identifier) + '\n');
    out("Sections: " + QByteArray::number(ReadSectionNames(session.ini()).size()) + '\n');
    return Ok;
}

int convert(const QString &from, const QString &to) {
    if (!IsSectionedDocument(from) || !IsSectionedDocument(to))
        return usage(QStringLiteral("convert takes two document names ending in .stxt or .ctd"));
    requireDocument(from);
    if (QFileInfo(from).absoluteFilePath() == QFileInfo(to).absoluteFilePath() ||
        (QFileInfo::exists(to) &&
         QFileInfo(from).canonicalFilePath() == QFileInfo(to).canonicalFilePath()))
        return usage(QStringLiteral("IN and OUT are the same file"));
    ConvertDocument(from, to);
    return Ok;
}

int importFiles(const QString &path, const QStringList &files) {
    requireDocument(path);
    ImportRequest request;
    request.document = path;
    request.files = files;
    request.keepImportedOnFailure = false;
    const ImportResult result = ImportFiles(request);
    if (!result.failedFile.isEmpty())
        return fail(result.error);
    for (const QByteArray &name : result.added)
        out(name + '\n');
    return Ok;
}

int run(const QStringList &args) {
    if (args.isEmpty())
        return usage(QStringLiteral("no command given"));
    const QString command = args[0];
    if (command == QLatin1String("-h") || command == QLatin1String("--help")) {
        out(kHelp);
        return Ok;
    }
    if (command == QLatin1String("--version")) {
        out(QByteArray("quillet-doc ") + QUILLET_VERSION + '\n');
        return Ok;
    }
    const QStringList rest = args.mid(1);
    auto needs = [&](qsizetype min, qsizetype max) {
        return rest.size() >= min && (max < 0 || rest.size() <= max);
    };
    if (command == QLatin1String("ls"))
        return needs(1, 1) ? listSections(rest[0]) : usage(QStringLiteral("usage: ls DOC"));
    if (command == QLatin1String("cat"))
        return needs(1, -1) ? printSections(rest[0], rest.mid(1))
                            : usage(QStringLiteral("usage: cat DOC [SECTION...]"));
    if (command == QLatin1String("info"))
        return needs(1, 1) ? printInfo(rest[0]) : usage(QStringLiteral("usage: info DOC"));
    if (command == QLatin1String("convert"))
        return needs(2, 2) ? convert(rest[0], rest[1])
                           : usage(QStringLiteral("usage: convert IN OUT"));
    if (command == QLatin1String("import"))
        return needs(2, -1) ? importFiles(rest[0], rest.mid(1))
                            : usage(QStringLiteral("usage: import DOC FILE..."));
    return usage(QStringLiteral("unknown command \"%1\"").arg(command));
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    try {
        return run(app.arguments().mid(1));
    } catch (const IoError &e) {
        return fail(e.message());
    } catch (const std::exception &e) {
        return fail(QString::fromLocal8Bit(e.what()));
    }
}
