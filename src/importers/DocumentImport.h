#pragma once

#include "importers/HtmlToTags.h"
#include "importers/ImportLimits.h"

#include <QByteArrayList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>

// Importing files into a sectioned document: each TXT, HTML or RTF file becomes one new
// section, each chapter of an ePUB one more. The whole batch is one document operation:
// one working copy, one write, and a CTD compressed once at the end, however many files.
//
// The functions run without widgets and may run on a worker thread: they touch nothing but
// the files named in the request, report progress through a callback and stop between
// files when the cancel flag is set. The window hands in what it holds (its section list,
// the current section's unsaved text) as values.

enum class ImportFormat { Txt, Html, Epub, Rtf };

// By extension, letter case ignored: ".txt"; ".html", ".htm", ".xhtml"; ".epub"; ".rtf".
std::optional<ImportFormat> ImportFormatOf(const QString &path);

// The section name for a file: its name without folder and extension (the whole file name
// when that leaves nothing; line breaks become blanks).
QByteArray SectionNameForFile(const QString &path);

// `base`, or when the list already holds it (letter case ignored) `base` + " - " + the
// number of sections in the list. Should that name be taken too, the number goes up until
// the name is free: two sections of one name would share one text.
QByteArray UniqueImportName(const QByteArrayList &sections, const QByteArray &base);

// The text of the section to be written before the import: the editor's edits of the
// section it shows, so they reach the document in the same write as the new sections. It
// is written only when the document is written (something was imported).
struct PendingSection {
    QByteArray name;
    QByteArrayList text;
};

struct ImportRequest {
    QString document;                       // ".stxt" or ".ctd"
    QStringList files;                      // imported in this order
    std::optional<ImportFormat> format;     // none: each file by its extension
    std::optional<QByteArrayList> sections; // the window's list; none: the document's
    std::optional<PendingSection> currentSection;
    // A file that fails ends the batch. True: the files imported before it stay in the
    // document (the window's commands). False: the document is left unchanged.
    bool keepImportedOnFailure = true;
    ImportLimits limits;
    // Called after each new section: (sections done, sections expected so far). For an ePUB
    // the expected count grows by its chapters once it is unpacked.
    std::function<void(int done, int total)> progress;
    const std::atomic<bool> *cancel = nullptr; // checked between files and chapters
};

struct ImportResult {
    QByteArrayList sections; // the document's section list afterwards
    QByteArrayList added;    // the new sections, in order
    QString failedFile;      // the file that ended the batch; empty when none did
    QString error;           // why it failed, naming the file
    bool cancelled = false;  // stopped by the cancel flag; `added` were kept
    bool written = false;    // the document file was rewritten
};

// Imports the files. Throws IoError when the document itself cannot be opened or written:
// it is then unchanged. A file that cannot be read or converted is reported in the result.
ImportResult ImportFiles(const ImportRequest &request);

// The "(Current Section)" importers: the file's converted text replaces the text of the
// section `section` (HTML by the short variant, the title line naming that section). Returns
// the section's new lines. Throws ImportError for the file and IoError for the document;
// either way the document is unchanged.
struct SectionImportRequest {
    QString document;
    QString file;
    QByteArray section;
    std::optional<ImportFormat> format; // ePUB is refused
    std::optional<PendingSection> currentSection;
    ImportLimits limits;
};
QByteArrayList ImportIntoSection(const SectionImportRequest &request);

// The conversion of one TXT, HTML or RTF file's content into a section's text.
QByteArray ConvertForSection(ImportFormat format, const QByteArray &content,
                             const QByteArray &sectionName,
                             HtmlVariant variant = HtmlVariant::Full);

// Reads a file for import: it must be a regular file within the size limit. Throws
// ImportError.
QByteArray ReadImportFile(const QString &path, const ImportLimits &limits);
