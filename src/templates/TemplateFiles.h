#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

// Template files in the template folder: text templates (".template") and CTD templates
// (".CTDtemplate", a whole sectioned document as stored on disk).
namespace TemplateFiles {

// The extension a saved CTD template gets, in exactly this letter case.
inline constexpr char kCtdTemplateExtension[] = ".CTDtemplate";
inline constexpr char kTextTemplateExtension[] = ".template";

// The templates of the folder (not its subfolders) as full paths. Extensions are matched as
// FindFiles matches them: as pieces of " .template " / " .ctdtemplate " in any letter case,
// so a file ending in ".temp" is a text template and one ending in ".ctd" a CTD template.
// `sorted` orders them case-insensitively (the tray's submenus); otherwise they come in the
// folder's order (the editor's drop-down and the "Templates" dialog).
QStringList TextTemplates(const QString &folder, bool sorted);
QStringList CtdTemplates(const QString &folder, bool sorted);

// Captions: the file name without folder and extension (tray), or with the extension.
QString CaptionWithoutExtension(const QString &path);

// Reads a text template as lines (CR LF, CR or LF end a line), bytes as they are.
// Throws IoError when it is not a regular file or cannot be read.
QByteArrayList LoadLines(const QString &path);

// The lines as an editor's text: joined by CR LF, no line end after the last.
QByteArray EditorText(const QByteArrayList &lines);

// Saves text as a text template: folder + name + ".template", written atomically,
// replacing a template of that name. Returns the path. Throws IoError.
QString SaveTextTemplate(const QString &folder, const QByteArray &name, const QByteArray &text);

// Copies a document file as it is on disk to folder + name + ".CTDtemplate", atomically,
// replacing a template of that name. Returns the path. Throws IoError.
QString SaveCtdTemplate(const QString &folder, const QByteArray &name, const QString &documentPath);

// The plain document text (STXT) a CTD template holds. A template is normally a compressed
// CTD; one saved from an STXT document holds the text itself, recognised by having no zlib
// header (or one that does not inflate) while reading as document text. Throws
// CorruptDocument for anything else, so no garbage becomes a document.
QByteArray TemplateDocumentText(const QByteArray &templateBytes);

// Copies a CTD template to `target` (atomically, replacing a file of that name) as a valid
// CTD file: a compressed template byte for byte, a plain-text one compressed. Nothing is
// written when the template cannot be read or is damaged. Throws IoError.
void CopyCtdTemplate(const QString &templatePath, const QString &target);

// What a document made from a CTD template gets in "Properties" besides its title: the
// editor's document defaults, or nothing from the tray.
struct NewDocumentValues {
    QByteArray author, website, email, category, genre, rating;
};

// Gives a document just made from a CTD template fresh properties: "Title" the file's name
// without folder and extension, the values above, "Subject", "Tags" and "Summary" empty, and
// a new identifier ("Header"/"GUIID"). Other sections (notes, the sections) are kept. One
// atomic write; throws IoError (the file then holds the plain copy of the template).
void WriteNewDocumentProperties(const QString &documentPath, const NewDocumentValues &values);

// The name a new document made from a CTD template gets: the chosen name with the
// extension ".ctd" (added, or put in place of another one).
QString NewDocumentName(const QString &chosen);

} // namespace TemplateFiles
