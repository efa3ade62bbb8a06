#pragma once

#include <QtGlobal>

class QsciScintilla;

// The editor component's documents, built off screen and put in place whole. A document
// can be made without style bytes: it cannot be coloured, but a big plain file then takes
// its own size in memory once instead of twice.
//
// An editor whose document was replaced here must not share documents through
// QsciScintilla::document()/setDocument(): the Qt port's wrapper still names the first one.
namespace EditorDocument {

class ComponentLoader;

// Whether the editor's document keeps style bytes (can be coloured).
bool hasStyles(QsciScintilla *editor);

// A new document filled piece by piece. Until installed it is nobody's: dropping the
// builder (a failed read) frees it and leaves the editor as it was.
class Builder {
public:
    // Throws IoError when the component cannot make a document of `capacity` bytes, or
    // would not hold that many (over 2 GB).
    Builder(QsciScintilla *editor, qint64 capacity, bool styled);
    ~Builder();
    Builder(const Builder &) = delete;
    Builder &operator=(const Builder &) = delete;

    // Throws IoError when memory runs out or the text grows over 2 GB.
    void add(const char *data, qsizetype size);
    // Puts the document in the editor in place of its own, with the old one's settings
    // (code page, tabs and indents, read-only, line ends, lexer, folding); the old one is
    // freed. Undo collection is on, the undo history empty, the document at its save point.
    void installInto(QsciScintilla *editor);

private:
    ComponentLoader *m_loader = nullptr;
    qint64 m_size = 0;
};

// Gives an editor whose document has no style bytes a styled one holding the same text,
// markers, caret, selection and scroll position. Its undo history starts afresh and it
// stands at its save point. Does nothing when the document has styles.
void restyle(QsciScintilla *editor);

} // namespace EditorDocument
