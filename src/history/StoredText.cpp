/*
 * Turns a file's bytes into the form the version store keeps and back, and reads a document's
 * identifier from an INI-style text. `of` inflates a CTD whose bytes start with a zlib header. It
 * keeps the raw bytes when inflating throws CorruptDocument, and reads the identifier only from
 * Stxt texts and from CTDs that did inflate. `fileBytes` undoes this by the `deflated` flag. The
 * finder reads lines: `feed` splits blocks, carries an unfinished line in `m_partial`, and stops
 * at the first identifier key inside the header section.
 */
#include "history/StoredText.h"

#include "documents/CtdCodec.h"
#include "documents/DocumentErrors.h"
#include "documents/DocumentLayout.h"

StoredText StoredText::of(const QString &path, const QByteArray &fileBytes) {
    StoredText stored;
    const DocumentKind kind = DocumentKindOf(path);
    stored.text = fileBytes;
    if (kind == DocumentKind::Ctd && CtdCodec::hasZlibHeader(fileBytes)) {
        try {
            stored.text = CtdCodec::inflateDocument(fileBytes);
            stored.deflated = true;
        } catch (const CorruptDocument &) {
            stored.text = fileBytes; // kept as the bytes it was
        }
    }
    if (kind == DocumentKind::Stxt || stored.deflated)
        stored.identifier = FindDocumentIdentifier(stored.text);
    return stored;
}

QByteArray StoredText::fileBytes() const {
    return deflated ? CtdCodec::deflateDocument(text) : text;
}

QByteArray FindDocumentIdentifier(const QByteArray &text) {
    DocumentIdentifierFinder finder;
    finder.feed(text);
    return finder.finish();
}

void DocumentIdentifierFinder::line(QByteArrayView raw) {
    const QByteArrayView line = raw.trimmed();
    // A bracketed line such as "[ Header ]" turns m_inHeader on; any other bracketed line turns it
    // off.
    if (line.startsWith('[') && line.endsWith(']')) {
        m_inHeader = line.sliced(1, line.size() - 2)
                         .trimmed()
                         .compare(DocumentLayout::kHeader, Qt::CaseInsensitive) == 0;
    } else if (m_inHeader) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0 && line.first(eq).trimmed().compare(DocumentLayout::kIdentifier,
                                                       Qt::CaseInsensitive) == 0) {
            m_found = line.sliced(eq + 1).trimmed().toByteArray();
            m_done = true;
        }
    }
}

void DocumentIdentifierFinder::feed(QByteArrayView block) {
    qsizetype pos = 0;
    const qsizetype size = block.size();
    while (!m_done && pos < size) {
        qsizetype end = pos;
        while (end < size && block[end] != '\n' && block[end] != '\r')
            ++end;
        if (end == size) { // the line goes on in the next block
            m_partial.append(block.sliced(pos));
            return;
        }
        if (m_partial.isEmpty()) {
            line(block.sliced(pos, end - pos));
        } else {
            m_partial.append(block.sliced(pos, end - pos));
            line(m_partial);
            m_partial.clear();
        }
        // A CR LF line end gives an empty line between its two bytes, which `line` passes over
        // without effect.
        pos = end + 1;
    }
}

QByteArray DocumentIdentifierFinder::finish() {
    if (!m_done && !m_partial.isEmpty())
        line(m_partial);
    m_partial.clear();
    m_done = true;
    return m_found;
}
