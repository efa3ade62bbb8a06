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
    bool inHeader = false;
    qsizetype pos = 0;
    const qsizetype size = text.size();
    while (pos < size) {
        qsizetype end = pos;
        while (end < size && text[end] != '\n' && text[end] != '\r')
            ++end;
        const QByteArray line = text.mid(pos, end - pos).trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            inHeader = line.mid(1, line.size() - 2)
                           .trimmed()
                           .compare(DocumentLayout::kHeader, Qt::CaseInsensitive) == 0;
        } else if (inHeader) {
            const qsizetype eq = line.indexOf('=');
            if (eq > 0 && line.left(eq).trimmed().compare(DocumentLayout::kIdentifier,
                                                          Qt::CaseInsensitive) == 0)
                return line.mid(eq + 1).trimmed();
        }
        pos = end + 1;
    }
    return {};
}
