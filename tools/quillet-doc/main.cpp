// quillet-doc: reads and converts sectioned documents (".stxt", ".ctd") from the shell,
// without the editor, and appends entries to any file as the tray's "Add Text To File"
// does. Reading never changes a document: a CTD is inflated into a private temporary copy
// that is removed afterwards.

#include "ExportCommand.h"
#include "Failure.h"
#include "HistoryCommands.h"
#include "PdfModule.h"
#include "SpellCommand.h"
#include "documents/AddToFile.h"
#include "documents/DocumentErrors.h"
#include "documents/DocumentIni.h"
#include "documents/DocumentLayout.h"
#include "documents/DocumentProperties.h"
#include "documents/DocumentSearch.h"
#include "documents/DocumentSession.h"
#include "documents/SectionedDocument.h"
#include "importers/DocumentImport.h"
#include "platform/core/Clock.h"
#include "storage/DataFolder.h"
#include "storage/FileUtils.h"
#include "storage/QuilletConfig.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

namespace {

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
    "%HISTORY%"
    "  grep [-i] TERM DOC...   print \"DOC: SECTION\" for each section whose text holds\n"
    "                          TERM (-i: letters in any case); status 0 when a\n"
    "                          section matched, 1 when none did, 2 on an error\n"
    "  import DOC FILE...      add each file as a new section (an ePUB as one section per\n"
    "                          chapter), chosen by extension: .txt, .html/.htm/.xhtml,\n"
    "                          .epub, .rtf; prints the new section names; when a file\n"
    "                          fails, nothing is imported; a missing DOC is created\n"
    "  add FILE [--title T] [--sep|--no-sep] [--stamp|--no-stamp]\n"
    "                          append standard input as an entry, as the tray's \"Add\n"
    "                          Text To File\" does: a new last section of a document\n"
    "                          (prints its name), appended lines of any other file;\n"
    "                          optional separator line, date/time stamp and title;\n"
    "                          the choices default to Quillet's settings\n"
    "  export DOC OUT [--format F]\n"
    "                          write DOC as a book: F is epub, html, md, odt, txt or\n"
    "                          pdf, taken from OUT's extension when not given; a plain\n"
    "                          text file becomes a book of one section; OUT is written\n"
    "                          atomically and replaced if it exists\n"
    "  spell DOC [--lang L]    print \"SECTION: word\" for each misspelled word of each\n"
    "                          section (\"line N: word\" for a plain text file); L is a\n"
    "                          language (en-US, fr), by default the document's own or\n"
    "                          the locale's; status 0 when nothing is misspelled, 1 when\n"
    "                          something is, 2 on an error\n"
    "\n"
    "Options:\n"
    "  -h, --help              show this help\n"
    "  --version               show the version\n"
    "\n"
    "Reading never changes a document; every write is atomic. Errors go to standard error; the "
    "exit status is\n"
    "1 for a failed command (missing or damaged file, unknown section) and 2 for bad usage.\n";

void out(const QByteArray &bytes) {
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

int fail(const QString &message, int code = Failed) {
    return ReportFailure(message, code);
}

int usage(const QString &message) {
    return fail(message, BadUsage);
}

void requireDocument(const QString &path) {
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        throw IoError(QStringLiteral("\"%1\" does not exist").arg(path));
    CheckRegularFile(path); // a pipe named like a document would never end the read
}

// Names given on the command line match a section by their exact bytes first, then ignoring
// letter case; a name that is not valid UTF-8 only ever matches its own bytes.
int findSection(const QByteArrayList &sections, const QByteArray &name) {
    const int exact = int(sections.indexOf(name));
    if (exact >= 0)
        return exact;
    if (!name.isValidUtf8())
        return -1;
    for (int i = 0; i < sections.size(); ++i)
        if (sections[i].isValidUtf8() && SameSectionName(sections[i], name))
            return i;
    return -1;
}

int listSections(const QString &path) {
    requireDocument(path);
    DocumentSession session(path, DocumentSession::ReadOnly);
    for (const QByteArray &name : ReadSectionNames(session.ini()))
        out(name + '\n');
    return Ok;
}

int printSections(const QString &path, const QByteArrayList &wanted) {
    requireDocument(path);
    DocumentSession session(path, DocumentSession::ReadOnly);
    const QByteArrayList sections = ReadSectionNames(session.ini());
    QByteArrayList chosen;
    if (wanted.isEmpty())
        chosen = sections;
    for (const QByteArray &name : wanted) {
        const int index = findSection(sections, name);
        if (index < 0)
            throw IoError(QStringLiteral("no section \"%1\" in \"%2\"")
                              .arg(QString::fromLocal8Bit(name), path));
        chosen.append(sections[index]);
    }
    // Everything is read before anything is printed: a damaged list fails the command with
    // nothing half-printed.
    QByteArray text;
    for (const QByteArray &name : chosen)
        for (const QByteArray &line : ReadSectionText(session.ini(), name))
            text += line + '\n';
    out(text);
    return Ok;
}

int printInfo(const QString &path) {
    requireDocument(path);
    DocumentSession session(path, DocumentSession::ReadOnly);
    const DocumentProperties p = ReadProperties(session.ini(), QByteArray());
    const qsizetype sectionCount = ReadSectionNames(session.ini()).size();
    // Everything is read before anything is printed.
    QByteArray text;
    const std::pair<const char *, QByteArray> rows[] = {
        {"Title", p.title},     {"Author", p.author},   {"Website", p.website},
        {"EMail", p.email},     {"Subject", p.subject}, {"Category", p.category},
        {"Tags", p.tags},       {"Rating", p.rating},   {"Genre", p.genre},
        {"Summary", p.summary}, {"Created", p.created},
    };
    for (const auto &row : rows)
        text += QByteArray(row.first) + ": " + row.second + '\n';
    text += "Notes: " + QByteArray::number(p.notes.size()) + " lines\n";
    for (const QByteArray &line : p.notes)
        text += "  " + line + '\n';
    text += "Identifier: " + (p.identifier.isEmpty() ? QByteArray("(none)") : p.identifier) + '\n';
    text += "Sections: " + QByteArray::number(sectionCount) + '\n';
    out(text);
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

// As grep: 0 when a section matched, 1 when none did, 2 when a document could not be read
// (the other documents are still searched).
int grepDocuments(const QByteArray &term, bool ignoreCase, const QStringList &documents) {
    bool matched = false, failed = false;
    for (const QString &path : documents) {
        try {
            requireDocument(path);
            QByteArray text;
            for (const QByteArray &name : SearchDocument(path, term, !ignoreCase))
                text += QFile::encodeName(path) + ": " + name + '\n';
            out(text);
            matched = matched || !text.isEmpty();
        } catch (const IoError &e) {
            fail(e.message());
            failed = true;
        }
    }
    return failed ? BadUsage : matched ? Ok : Failed;
}

int importFiles(const QString &path, const QStringList &files) {
    // A missing document is made as the window's New Blank makes one (the import gives it
    // its identifier); should the import fail, it is removed again.
    const bool create =
        IsSectionedDocument(path) && !QFileInfo::exists(path) && !QFileInfo(path).isSymLink();
    if (create)
        CreateDocument(path);
    requireDocument(path);
    // Writing the document back would drop what the engine cannot keep: refused, unchanged.
    const QString losses = DescribeSaveLosses(path);
    if (!losses.isEmpty())
        return fail(QStringLiteral("nothing was imported into \"%1\": writing it would drop %2; "
                                   "open it in Quillet to keep that text first")
                        .arg(path, losses));
    ImportRequest request;
    request.document = path;
    request.files = files;
    request.keepImportedOnFailure = false;
    ImportResult result;
    try {
        result = ImportFiles(request);
    } catch (const IoError &) {
        if (create)
            QFile::remove(path);
        throw;
    }
    if (!result.failedFile.isEmpty()) {
        if (create)
            QFile::remove(path);
        return fail(result.error);
    }
    for (const QByteArray &name : result.added)
        out(name + '\n');
    return Ok;
}

// The entry's choices default to the program's settings (adding a separator and a time
// stamp, the separator line), read from the same data folder; the settings file is never
// written here. The backup copy follows the backup setting as the program's saves do.
int addEntry(const QString &path, const QByteArrayList &options) {
    const QString settingsFile = DataFolder::SettingsFile();
    const QuilletConfig settings(QFileInfo(settingsFile).isFile() ? settingsFile : QString());
    AddToEntry entry;
    entry.addSeparator = settings.flag(SettingKey::AddSeparator);
    entry.addStamp = settings.flag(SettingKey::AddTimeStamp);
    entry.separator = settings.text(SettingKey::Separator);
    const bool backup = settings.flag(SettingKey::BackupCopies);
    for (qsizetype i = 0; i < options.size(); ++i) {
        const QByteArray &option = options[i];
        if (option == "--sep" || option == "--no-sep")
            entry.addSeparator = option == "--sep";
        else if (option == "--stamp" || option == "--no-stamp")
            entry.addStamp = option == "--stamp";
        else if (option == "--title" && i + 1 < options.size())
            entry.title = options[++i];
        else if (option.startsWith("--title="))
            entry.title = option.mid(8);
        else
            return usage(
                QStringLiteral("add: unknown option \"%1\"").arg(QString::fromLocal8Bit(option)));
    }
    if (entry.title.contains('\n') || entry.title.contains('\r'))
        return usage(QStringLiteral("add: the title must be a single line"));
    entry.addTitle = !entry.title.isEmpty();
    requireDocument(path);
    entry.stamp = Clock::dateTimeText().toUtf8();

    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        throw IoError(QStringLiteral("cannot read standard input"));
    entry.text = SplitLines(input.readAll());

    const QString blackbox = DataFolder::Location() + QStringLiteral("Blackbox");
    const QString backupFolder = backup && QFileInfo(blackbox).isDir() ? blackbox : QString();
    if (IsSectionedDocument(path)) {
        const AddedSection added =
            AddEntryToDocument(path, entry, false, backupFolder, Clock::tickCount);
        out(added.name + '\n');
    } else {
        AppendLinesToTextFile(path, AddToEntryLines(entry), backupFolder);
    }
    return Ok;
}

// Arguments come as the bytes the shell gave: paths are decoded as file names, section names
// stay bytes, so a name that is not valid UTF-8 still selects exactly its section.
int run(const QByteArrayList &raw) {
    if (raw.isEmpty())
        return usage(QStringLiteral("no command given"));
    QStringList args;
    for (const QByteArray &arg : raw)
        args.append(QFile::decodeName(arg));
    const QString command = args[0];
    if (command == QLatin1String("-h") || command == QLatin1String("--help")) {
        out(QByteArray(kHelp).replace(QByteArrayLiteral("%HISTORY%"), QByteArray(kHistoryHelp)));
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
        return needs(1, -1) ? printSections(rest[0], raw.mid(2))
                            : usage(QStringLiteral("usage: cat DOC [SECTION...]"));
    if (command == QLatin1String("info"))
        return needs(1, 1) ? printInfo(rest[0]) : usage(QStringLiteral("usage: info DOC"));
    if (command == QLatin1String("convert"))
        return needs(2, 2) ? convert(rest[0], rest[1])
                           : usage(QStringLiteral("usage: convert IN OUT"));
    if (command == QLatin1String("grep")) {
        const bool ignoreCase = !rest.isEmpty() && rest[0] == QLatin1String("-i");
        const qsizetype first = ignoreCase ? 1 : 0;
        if (rest.size() < first + 2)
            return usage(QStringLiteral("usage: grep [-i] TERM DOC..."));
        return grepDocuments(raw[1 + first], ignoreCase, rest.mid(first + 1));
    }
    if (command == QLatin1String("import"))
        return needs(2, -1) ? importFiles(rest[0], rest.mid(1))
                            : usage(QStringLiteral("usage: import DOC FILE..."));
    if (command == QLatin1String("add"))
        return needs(1, -1)
                   ? addEntry(rest[0], raw.mid(2))
                   : usage(QStringLiteral(
                         "usage: add FILE [--title T] [--sep|--no-sep] [--stamp|--no-stamp]"));
    if (const int code = RunHistoryCommand(command, rest, raw.mid(1)); code >= 0)
        return code;
    if (command == QLatin1String("export"))
        return ExportDocument(rest, usage);
    if (command == QLatin1String("spell"))
        return SpellDocument(rest, usage, [](const QString &m) { return fail(m, BadUsage); });
    return usage(QStringLiteral("unknown command \"%1\"").arg(command));
}

} // namespace

int main(int argc, char **argv) {
    // A PDF is laid out by Qt's GUI library, which only the quillet-pdf module loads; it
    // makes its own application object, so the choice comes before one exists here.
    if (argc > 2 && qstrcmp(argv[1], "export") == 0) {
        QStringList args;
        for (int i = 2; i < argc; ++i)
            args.append(QString::fromLocal8Bit(argv[i]));
        if (ExportWantsPdf(args))
            return PdfModule::run(argc, argv);
    }
    QCoreApplication app(argc, argv);
    try {
        InstallVersionStore(); // writes keep the versions they replace
        QByteArrayList raw;
        for (int i = 1; i < argc; ++i)
            raw.append(QByteArray(argv[i]));
        const int code = run(raw);
        FinishVersionKeeping(); // the versions handed over are stored before the end
        return code;
    } catch (const IoError &e) {
        FinishVersionKeeping();
        return fail(e.message());
    } catch (const std::exception &e) {
        FinishVersionKeeping();
        return fail(QString::fromLocal8Bit(e.what()));
    }
}
