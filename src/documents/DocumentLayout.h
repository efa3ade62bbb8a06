#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

// The INI sections and keys of a sectioned document, and small helpers shared by the
// document operations. A document is INI text; lists (section texts, the section list,
// notes, bookmarks) are stored as "Count" plus the keys "1" to "N".
namespace DocumentLayout {

inline constexpr char kProperties[] = "Properties"; // Created, Title, Author, ...
inline constexpr char kCreated[] = "Created";
inline constexpr char kNotes[] = "Properties_Notes"; // list
inline constexpr char kHeader[] = "Header";
inline constexpr char kIdentifier[] = "GUIID";
inline constexpr char kSections[] = "Sections";        // list of section names, display order
inline constexpr char kSectionPrefix[] = "Section_";   // + name: list, the section's text
inline constexpr char kEditorCopy[] = "Section_Empty"; // list, the editor's text at the last save
inline constexpr char kEditorCopyName[] = "Empty";     // a user section of this name owns it
inline constexpr char kOptions[] = "Options";
inline constexpr char kLastSection[] = "LastSection";
inline constexpr char kLastPos[] = "LastPos";
inline constexpr char kPanelWidth[] = "PanelWidth";
inline constexpr char kFavorites[] = "Favorites";      // list of bookmarked section names
inline constexpr char kFavoritePrefix[] = "Favorite_"; // + name: bookmark data, only erased

constexpr int kDefaultPanelWidth = 225;

inline QByteArray sectionKey(const QByteArray &name) {
    return kSectionPrefix + name;
}

} // namespace DocumentLayout

enum class DocumentKind { Plain, Stxt, Ctd };

// The kind a file name stands for, by its extension in any letter case: ".stxt", ".ctd",
// anything else plain.
DocumentKind DocumentKindOf(const QString &path);
inline bool IsSectionedDocument(const QString &path) {
    return DocumentKindOf(path) != DocumentKind::Plain;
}

// A new document identifier: a random GUID as 38 upper-case characters in braces.
QByteArray NewGUIID();

// Section (and bookmark) names are compared as the INI engine compares section names:
// bytes as they are, with only the ASCII letters folded. So the names the engine would take
// for one section are never both accepted, and two different names (invalid UTF-8
// included) never compare equal.
bool SameSectionName(const QByteArray &a, const QByteArray &b);
int IndexOfSectionName(const QByteArrayList &names, const QByteArray &name); // -1 if absent

// Splits text into lines at CR LF, LF or a lone CR; a last line without an end counts,
// an end at the very end starts no further line.
QByteArrayList SplitLines(const QByteArray &text);
// The same lines, each ended by CR LF (returns the text itself when it already is so).
QByteArray WithCrLfLineEnds(const QByteArray &text);
