#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// What the version store keeps of a file's bytes: a CTD's text inflated (so its pieces are
// shared between versions; it is deflated again when written back), everything else as it
// is, a CTD that does not inflate included. For sectioned documents the identifier
// ("Header"/"GUIID") is read from the text, so a moved or renamed book keeps its history.
struct StoredText {
    QByteArray text;
    bool deflated = false;
    QByteArray identifier;

    static StoredText of(const QString &path, const QByteArray &fileBytes);
    // The file's bytes for this text (a CTD deflated again).
    QByteArray fileBytes() const;
};

// The value of "GUIID" in the section "Header" of an INI text (names in any letter case);
// empty when there is none. One pass over the text.
QByteArray FindDocumentIdentifier(const QByteArray &text);

// The same for a text that arrives in blocks: only the line being read is held.
class DocumentIdentifierFinder {
public:
    void feed(QByteArrayView block);
    QByteArray finish(); // the identifier, once the whole text was fed

private:
    void line(QByteArrayView raw);
    QByteArray m_partial; // the start of a line that continues in the next block
    QByteArray m_found;
    bool m_inHeader = false;
    bool m_done = false;
};
