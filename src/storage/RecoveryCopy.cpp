/*
 * Turns a RecoveryCopy into bytes and back. encode writes a magic line, percent-encoded header
 * lines, a crc32 line, a blank line, the text, the optional base text and a trailer. decode
 * accepts data only after checking, in order, the magic, the header's end, every known header
 * line, the required keys, the body size, the trailer, the checksum line's form and the CRC-32.
 * firstLine gives a short preview of a text for a list.
 */
#include "storage/RecoveryCopy.h"

#include <QCoreApplication>
#include <QList>
#include <zlib.h>

namespace {

// The version number is part of the magic. decode requires this exact prefix.
const QByteArray kMagic = "QuilletRecovery 1\n";
const QByteArray kTrailer = "end\n";
// A header is a handful of short lines; a bigger one is damage, not a copy.
constexpr qsizetype kMaxHeader = 256 * 1024;

// The CRC is computed with zlib. A text of 3 GiB is fed as three pieces of 1 GiB each.
quint32 crcOf(const char *data, qsizetype size) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes sizes as uInt: feed a large text in pieces.
    while (size > 0) {
        const uInt n = uInt(qMin<qsizetype>(size, 1 << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef *>(data), n);
        data += n;
        size -= n;
    }
    return quint32(crc);
}

// Returns false so that callers can write `return fail(...)`. The message is stored only when a
// pointer is given.
bool fail(QString *error, const QString &why) {
    if (error)
        *error = why;
    return false;
}

} // namespace

namespace RecoveryFormat {

QByteArray encode(const RecoveryCopy &copy) {
    QByteArray header = kMagic;
    // Percent-encoding keeps spaces and line breaks out of the values, so each value ends at its
    // line's newline.
    header += "path " + copy.path.toUtf8().toPercentEncoding() + '\n';
    header += "mode " + copy.mode.toPercentEncoding() + '\n';
    header += "section " + copy.section.toPercentEncoding() + '\n';
    header += "stamp " + QByteArray::number(copy.fileStamp) + '\n';
    header += "written " + copy.written.toUTC().toString(Qt::ISODateWithMs).toLatin1() + '\n';
    // The bom line is written only together with an encoding. Without one, decode leaves bom
    // false.
    if (!copy.encoding.isEmpty()) {
        header += "encoding " + copy.encoding.toPercentEncoding() + '\n';
        header += QByteArray("bom ") + (copy.bom ? '1' : '0') + '\n';
    }
    // When there is no base text, it is empty and adds nothing to the body or to the CRC.
    const QByteArray baseText = copy.hasBase && copy.hasBaseText ? copy.baseText : QByteArray();
    if (copy.hasBase) {
        header += "base-stamp " + QByteArray::number(copy.baseStamp) + '\n';
        header += "base-size " + QByteArray::number(copy.baseSize) + '\n';
        if (copy.hasBaseText)
            header += "base-text " + QByteArray::number(baseText.size()) + '\n';
    }
    header += "size " + QByteArray::number(copy.text.size()) + '\n';
    QByteArray out;
    out.reserve(header.size() + copy.text.size() + baseText.size() + 32);
    out += header;
    // The checksum line covers the header above it and the text (and base) below it.
    const quint32 headCrc = crcOf(header.constData(), header.size());
    quint32 crc = quint32(crc32_combine(headCrc, crcOf(copy.text.constData(), copy.text.size()),
                                        z_off_t(copy.text.size())));
    crc = quint32(
        crc32_combine(crc, crcOf(baseText.constData(), baseText.size()), z_off_t(baseText.size())));
    // Eight lowercase hex digits, padded with zeros, followed by the blank line that ends the
    // header.
    out += "crc32 " + QByteArray::number(crc, 16).rightJustified(8, '0') + "\n\n";
    out += copy.text;
    out += baseText;
    out += kTrailer;
    return out;
}

bool decode(const QByteArray &data, RecoveryCopy *copy, QString *error) {
    if (!data.startsWith(kMagic))
        return fail(error,
                    QCoreApplication::translate("RecoveryCopy", "it is not a recovery copy"));
    const qsizetype headerEnd = data.indexOf("\n\n", kMagic.size() - 1);
    // A missing blank line, or one beyond kMaxHeader, counts as an incomplete header.
    if (headerEnd < 0 || headerEnd > kMaxHeader)
        return fail(error, QCoreApplication::translate("RecoveryCopy", "its header is incomplete"));
    RecoveryCopy c;
    qint64 size = -1;
    // With no base-text line the base size stays 0, so the body must then be exactly the text's
    // size.
    qint64 baseSize = 0; // the base's text after the text's
    QByteArray crcText;
    bool haveMode = false, haveWritten = false;
    const QList<QByteArray> lines = data.mid(kMagic.size(), headerEnd - kMagic.size()).split('\n');
    for (const QByteArray &line : lines) {
        // The key runs up to the first space. A line with no space is a key with an empty value. A
        // repeated key overwrites the earlier one.
        const qsizetype space = line.indexOf(' ');
        const QByteArray key = space < 0 ? line : line.left(space);
        const QByteArray value = space < 0 ? QByteArray() : line.mid(space + 1);
        bool ok = true;
        if (key == "path") {
            c.path = QString::fromUtf8(QByteArray::fromPercentEncoding(value));
        } else if (key == "mode") {
            c.mode = QByteArray::fromPercentEncoding(value);
            haveMode = true;
        } else if (key == "section") {
            c.section = QByteArray::fromPercentEncoding(value);
        } else if (key == "stamp") {
            c.fileStamp = value.toLongLong(&ok);
        } else if (key == "written") {
            c.written = QDateTime::fromString(QString::fromLatin1(value), Qt::ISODateWithMs);
            haveWritten = c.written.isValid();
            ok = haveWritten;
        } else if (key == "encoding") {
            c.encoding = QByteArray::fromPercentEncoding(value);
        } else if (key == "bom") {
            ok = value == "0" || value == "1";
            c.bom = value == "1";
        } else if (key == "base-stamp") {
            c.baseStamp = value.toLongLong(&ok);
            // hasBase depends only on the base-stamp line parsing. base-size is optional.
            c.hasBase = ok;
        } else if (key == "base-size") {
            c.baseSize = value.toLongLong(&ok);
        } else if (key == "base-text") {
            baseSize = value.toLongLong(&ok);
            ok = ok && baseSize >= 0;
            c.hasBaseText = ok;
        } else if (key == "size") {
            size = value.toLongLong(&ok);
            ok = ok && size >= 0;
        } else if (key == "crc32") {
            crcText = value;
        }
        // Other keys belong to a later version and are skipped.
        if (!ok)
            return fail(error, QCoreApplication::translate("RecoveryCopy",
                                                           "its header line \"%1\" is damaged")
                                   .arg(QString::fromUtf8(key.left(40))));
    }
    // mode, written, size and an 8-character crc32 are required. path, section and stamp may be
    // absent and keep their defaults.
    if (!haveMode || !haveWritten || size < 0 || crcText.size() != 8)
        return fail(error, QCoreApplication::translate("RecoveryCopy", "its header is incomplete"));
    const qsizetype bodyStart = headerEnd + 2;
    // Compared without adding the sizes, which a damaged header may make huge.
    const qint64 body = data.size() - bodyStart - kTrailer.size();
    if (body < size || body - size != baseSize)
        return fail(error, body < size || body - size < baseSize
                               ? QCoreApplication::translate("RecoveryCopy", "it was cut short")
                               : QCoreApplication::translate("RecoveryCopy",
                                                             "it holds more than its header says"));
    if (!data.endsWith(kTrailer))
        return fail(error, QCoreApplication::translate("RecoveryCopy", "its end is damaged"));
    bool ok = false;
    const quint32 expected = crcText.toUInt(&ok, 16);
    // Searching backward from headerEnd finds the crc32 line, and the +1 steps past its newline.
    // When no such line exists, -1 + 1 gives 0, which the check below rejects.
    const qsizetype crcLine = data.lastIndexOf("\ncrc32 ", headerEnd) + 1;
    // Written in one exact form, so a changed letter case is damage too.
    if (!ok || crcLine <= 0 || QByteArray::number(expected, 16).rightJustified(8, '0') != crcText)
        return fail(error,
                    QCoreApplication::translate("RecoveryCopy", "its checksum line is damaged"));
    // The header part of the CRC covers every byte from the magic up to the crc32 line.
    const quint32 headCrc = crcOf(data.constData(), crcLine);
    const quint32 crc = quint32(crc32_combine(
        headCrc, crcOf(data.constData() + bodyStart, size + baseSize), z_off_t(size + baseSize)));
    if (crc != expected)
        return fail(error,
                    QCoreApplication::translate(
                        "RecoveryCopy", "its checksum does not match (the copy is damaged)"));
    c.text = data.mid(bodyStart, size);
    if (c.hasBase && c.hasBaseText)
        c.baseText = data.mid(bodyStart + size, baseSize);
    // The output is written only on success. A null copy just validates the data.
    if (copy)
        *copy = std::move(c);
    return true;
}

// Lines end at '\n' or '\r', so the empty piece inside "\r\n" is skipped like any blank line. Each
// line converts at most 4 * maxChars bytes, since a UTF-8 character takes up to four. With
// maxChars 60, a 100-character line comes back as 60 characters plus "...". When every line is
// blank, the result is an empty string.
QString firstLine(const QByteArray &text, int maxChars) {
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        const QString line =
            QString::fromUtf8(text.mid(start, qMin<qsizetype>(end - start, 4 * maxChars)))
                .trimmed();
        if (!line.isEmpty())
            return line.size() > maxChars ? line.left(maxChars) + QStringLiteral("...") : line;
        start = end + 1;
    }
    return QString();
}

} // namespace RecoveryFormat
