/*
 * Implements the state changes of a window's document: file name and stamp, encoding and
 * byte-order mark, the flags that make the text count as unsaved, and the disk base kept for
 * merging. `named` and `becomeUntitled` set the name and stamp together, and `stampOf` gives -1
 * for an empty path or a missing file. `changeEncoding` runs the kept base through `TextEncoding`
 * so that it still matches the file's bytes read in the new encoding. `m_modified` is recomputed
 * only by `updateModified`, so it lags the flags until that is called.
 */
#include "editor/WindowDocument.h"

#include "encoding/TextEncoding.h"

#include <QDateTime>
#include <QFileInfo>

qint64 WindowDocument::stampOf(const QString &path) {
    if (path.isEmpty())
        return -1;
    const QFileInfo info(path);
    if (!info.exists())
        return -1;
    return info.lastModified().toMSecsSinceEpoch();
}

bool WindowDocument::changedOnDiskSinceRead() const {
    if (!m_base.tracked || m_fileName.isEmpty())
        return false;
    const QFileInfo info(m_fileName);
    if (!info.exists())
        return false; // gone: the save writes it anew
    // Both values are compared: a rewrite that keeps the file's time but changes its length still
    // counts as a change.
    return stampOf(m_fileName) != m_base.stamp || info.size() != m_base.size;
}

void WindowDocument::becomeUntitled() {
    m_fileName.clear();
    m_stamp = -1;
    // Only the name, stamp and encoding are reset here, while the base and the unsaved flags stay
    // as they were.
    setEncoding(TextEncoding::kUtf8, false);
}

bool WindowDocument::isUtf8AsIs() const {
    return !m_bom && m_encoding == TextEncoding::kUtf8;
}

void WindowDocument::setEncoding(const QByteArray &encoding, bool bom) {
    m_encoding = encoding;
    m_bom = bom;
}

void WindowDocument::changeEncoding(const QByteArray &encodingName, bool bom) {
    const QByteArray encoding = encodingName.isEmpty() ? TextEncoding::kUtf8 : encodingName;
    // An empty name stands for UTF-8, so changing an unmarked UTF-8 document to "" does nothing.
    if (encoding == m_encoding && bom == m_bom)
        return;
    if (m_base.hasText) {
        // The base is held as the editor's UTF-8, so it is first turned back into the file's bytes
        // in the old encoding and then read in the new one. `hasText` follows whether that read
        // succeeded, while `tracked`, `stamp` and `size` stay.
        const TextEncoding::Encoded file = TextEncoding::encode(m_base.text, m_encoding, m_bom);
        TextEncoding::Decoded read;
        if (file.ok)
            read = TextEncoding::decode(file.bytes, encoding);
        m_base.hasText = read.ok;
        m_base.text = read.ok ? std::move(read.text) : QByteArray();
    }
    setEncoding(encoding, bom);
}

void WindowDocument::named(const QString &name) {
    m_fileName = name;
    m_stamp = stampOf(name);
}

void WindowDocument::deletedOnDisk() {
    m_deletedOnDisk = true;
    m_changedOutsideEditor = true;
}

void WindowDocument::contentReplaced() {
    m_changedOutsideEditor = false;
    m_deletedOnDisk = false;
    forgetBase();
}

void WindowDocument::matchesFile() {
    m_recovered = false;
    m_changedOutsideEditor = false;
    m_deletedOnDisk = false;
}

bool WindowDocument::updateModified(bool editorModified) {
    m_modified = m_changedOutsideEditor || m_deletedOnDisk || editorModified;
    return m_modified;
}

void WindowDocument::rememberBase(const QByteArray &text, qint64 stamp, qint64 size) {
    // The text is kept only when it is the file byte for byte and no larger than kMergeBytes. For
    // example, a 20 MB file keeps only its stamp and size.
    rememberBase(text, stamp, size, size <= kMergeBytes && text.size() == size);
}

void WindowDocument::rememberBase(const QByteArray &text, qint64 stamp, qint64 size,
                                  bool keepText) {
    // This is set even when no text is kept, so `changedOnDiskSinceRead` still compares time and
    // size.
    m_base.tracked = true;
    m_base.stamp = stamp;
    m_base.size = size;
    m_base.hasText = keepText;
    // A copy of its own: the saved text may lie in the editor's buffer, which the next edit
    // changes.
    m_base.text = m_base.hasText ? QByteArray(text.constData(), text.size()) : QByteArray();
}
