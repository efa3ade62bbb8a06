#include "encoding/TextEncoding.h"

#include "encoding/Utf8Scan.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <memory>
#include <uchardet.h>

namespace TextEncoding {
namespace {

// iconv works on pieces of this many output bytes, so a conversion never needs more memory
// than its result plus one piece.
constexpr size_t kPiece = 256 * 1024;

// A text with at least one valid multi-byte UTF-8 character is still UTF-8 (kept byte for byte,
// stray bytes included) while its stray bytes are few: no more than this many, or no more than
// its valid characters. Legacy 8-bit text almost never forms a valid UTF-8 sequence by chance,
// while a UTF-8 log with one broken line should not turn into mojibake.
constexpr qsizetype kFewStrayBytes = 16;

// The detector reads pieces of this size until it has seen this many bytes outside ASCII.
constexpr qsizetype kDetectorPiece = 16 * 1024;
constexpr qsizetype kEnoughForDetector = 1024;
// Fewer bytes outside ASCII than this make a short sample, whose rare answers are not trusted.
constexpr qsizetype kShortSample = 64;

struct Iconv {
    iconv_t cd;
    Iconv(const QByteArray &to, const QByteArray &from)
        : cd(iconv_open(to.constData(), from.constData())) {}
    ~Iconv() {
        if (valid())
            iconv_close(cd);
    }
    Iconv(const Iconv &) = delete;
    Iconv &operator=(const Iconv &) = delete;
    bool valid() const { return cd != iconv_t(-1); }
};

const QByteArray kWindows1252 = QByteArrayLiteral("WINDOWS-1252");

QByteArray canonical(const QByteArray &name) {
    const QByteArray upper = name.trimmed().toUpper();
    if (upper == "UTF8")
        return kUtf8;
    return upper;
}

QByteArray bomOf(const QByteArray &encoding) {
    if (encoding == kUtf8)
        return QByteArrayLiteral("\xEF\xBB\xBF");
    if (encoding == "UTF-16LE")
        return QByteArrayLiteral("\xFF\xFE");
    if (encoding == "UTF-16BE")
        return QByteArrayLiteral("\xFE\xFF");
    if (encoding == "UTF-32LE")
        return QByteArray("\xFF\xFE\x00\x00", 4);
    if (encoding == "UTF-32BE")
        return QByteArray("\x00\x00\xFE\xFF", 4);
    return {};
}

// An 8-bit encoding as a table built once from iconv: decoding and encoding are then a table
// look-up per byte, and a round trip is exact because the table is one-to-one.
struct ByteTable {
    char sequence[256][4] = {}; // each byte's UTF-8
    uchar length[256] = {};     // 0: the encoding leaves the byte undefined
    bool asciiSame = true;      // bytes below 0x80 read as themselves
    int longest = 1;            // the longest sequence
    QHash<char32_t, uchar> byteOf;
    quint16 bmpByte[0x10000] = {}; // the byte of a character below U+10000, plus 1 (0: none)

    void add(char32_t cp, uchar b) {
        byteOf.insert(cp, b);
        if (cp < 0x10000)
            bmpByte[cp] = quint16(b + 1);
    }
    // The byte of `cp`, or -1.
    int byteFor(char32_t cp) const {
        if (cp < 0x10000)
            return int(bmpByte[cp]) - 1;
        const auto found = byteOf.constFind(cp);
        return found == byteOf.constEnd() ? -1 : int(*found);
    }
};

// Null when the encoding is not a one-to-one 8-bit one (multi-byte, stateful, or mapping two
// bytes to one character): those go through iconv with a check of the round trip.
std::shared_ptr<const ByteTable> buildTable(const QByteArray &encoding) {
    Iconv cd(kUtf8, encoding);
    if (!cd.valid())
        return {};
    auto table = std::make_shared<ByteTable>();
    for (int b = 0; b < 256; ++b) {
        iconv(cd.cd, nullptr, nullptr, nullptr, nullptr);
        char in = char(b);
        char out[16];
        char *ip = &in, *op = out;
        size_t inLeft = 1, outLeft = sizeof out;
        if (iconv(cd.cd, &ip, &inLeft, &op, &outLeft) == size_t(-1)) {
            if (errno == EILSEQ)
                continue; // undefined byte
            return {};    // a lead byte of a longer character
        }
        if (iconv(cd.cd, nullptr, nullptr, &op, &outLeft) == size_t(-1))
            return {};
        const qsizetype produced = op - out;
        const int len = produced > 0 ? Utf8Scan::sequenceLength(out, produced) : 0;
        if (len <= 0 || len != produced)
            return {}; // a shift byte, or several characters
        const char32_t cp = Utf8Scan::codePoint(out, len);
        if (table->byteOf.contains(cp))
            return {};
        table->add(cp, uchar(b));
        table->longest = qMax(table->longest, len);
        std::memcpy(table->sequence[b], out, size_t(len));
        table->length[b] = uchar(len);
        if (b < 0x80 && (len != 1 || out[0] != char(b)))
            table->asciiSame = false;
    }
    // As browsers read Windows code pages: a byte 0x80-0x9F left undefined is the C1 control of
    // the same number, so every byte of such a file maps and survives.
    for (int b = 0x80; b < 0xA0; ++b) {
        if (table->length[b] || table->byteOf.contains(char32_t(b)))
            continue;
        table->add(char32_t(b), uchar(b));
        table->longest = qMax(table->longest, 2);
        table->sequence[b][0] = char(0xC0 | (b >> 6));
        table->sequence[b][1] = char(0x80 | (b & 0x3F));
        table->length[b] = 2;
    }
    return table;
}

std::shared_ptr<const ByteTable> tableOf(const QByteArray &encoding) {
    static QMutex mutex;
    static QHash<QByteArray, std::shared_ptr<const ByteTable>> tables;
    QMutexLocker lock(&mutex);
    const auto found = tables.constFind(encoding);
    if (found != tables.constEnd())
        return *found;
    auto table = buildTable(encoding);
    tables.insert(encoding, table);
    return table;
}

QString hexByte(uchar b) {
    return QStringLiteral("0x%1").arg(b, 2, 16, QLatin1Char('0')).toUpper().replace("0X", "0x");
}

constexpr quint64 kHigh = 0x8080808080808080ULL;

// The high bits of eight bytes, the first byte's in the lowest place.
quint64 highBits(const char *p) {
    quint64 word;
    std::memcpy(&word, p, 8);
    return qFromLittleEndian(word) & kHigh;
}

// Decodes `size` bytes to `op` (room for size * longest + 8 bytes); false at an undefined
// byte. Each byte's sequence is copied without a branch; an undefined byte (length 0) is
// looked for only once the piece is done.
bool decodePiece(const ByteTable &table, const char *data, qsizetype size, char *&opRef) {
    // Locals only: a char store through a pointer held in memory would make the compiler reload
    // that pointer after every byte.
    char *op = opRef;
    const uchar *p = reinterpret_cast<const uchar *>(data);
    const uchar *end = p + size;
    unsigned undefined = 0;
    const bool asciiSame = table.asciiSame;
    while (end - p >= 8) {
        if (asciiSame && !highBits(reinterpret_cast<const char *>(p))) {
            std::memcpy(op, p, 8);
            op += 8;
        } else {
            for (int j = 0; j < 8; ++j) {
                const uchar b = p[j];
                const unsigned len = table.length[b];
                std::memcpy(op, table.sequence[b], 4);
                op += len;
                undefined |= unsigned(len == 0);
            }
        }
        p += 8;
    }
    for (; p < end; ++p) {
        const unsigned len = table.length[*p];
        std::memcpy(op, table.sequence[*p], 4);
        op += len;
        undefined |= unsigned(len == 0);
    }
    opRef = op;
    return !undefined;
}

QString undefinedByte(const ByteTable &table, const char *data, qsizetype base,
                      const QByteArray &encoding) {
    qsizetype at = 0;
    while (table.length[uchar(data[at])])
        ++at;
    return QCoreApplication::translate("TextEncoding",
                                       "The byte %1 at offset %2 is not defined in %3.")
        .arg(hexByte(uchar(data[at])))
        .arg(base + at)
        .arg(QString::fromLatin1(encoding));
}

// Bytes with the high bit set: the ones that may grow when decoded.
qsizetype highCount(const char *data, qsizetype size) {
    qsizetype high = 0;
    qsizetype i = 0;
    for (; size - i >= 8; i += 8)
        high += qsizetype(((highBits(data + i) >> 7) * 0x0101010101010101ULL) >> 56);
    for (; i < size; ++i)
        high += uchar(data[i]) >> 7;
    return high;
}

Decoded decodeWithTable(const ByteTable &table, const char *data, qsizetype size,
                        const QByteArray &encoding) {
    Decoded result;
    // Allocated once, at the size it will have.
    const qsizetype grown = table.asciiSame ? highCount(data, size) : size;
    QByteArray out(size + grown * (table.longest - 1) + 8, Qt::Uninitialized);
    char *op = out.data();
    if (!decodePiece(table, data, size, op)) {
        result.error = undefinedByte(table, data, 0, encoding);
        return result;
    }
    out.truncate(op - out.constData());
    result.ok = true;
    result.text = std::move(out);
    return result;
}

// Converts with iconv piece by piece. With `verify`, every piece is converted back and compared
// with the bytes it came from, so a text that would not be written back the same is refused.
// With `allowCut`, a character cut by the end of the bytes is not an error (a sample).
Decoded decodeWithIconv(const char *data, qsizetype size, const QByteArray &encoding, bool verify,
                        bool allowCut) {
    Decoded result;
    Iconv dec(kUtf8, encoding);
    Iconv back(encoding, kUtf8);
    if (!dec.valid() || (verify && !back.valid())) {
        result.error = QCoreApplication::translate("TextEncoding", "The encoding %1 is not known.")
                           .arg(QString::fromLatin1(encoding));
        return result;
    }
    const auto fail = [&](const QString &why, qsizetype offset) {
        result.error = QCoreApplication::translate("TextEncoding", "%1 at offset %2 in %3.")
                           .arg(why)
                           .arg(offset)
                           .arg(QString::fromLatin1(encoding));
        result.text.clear();
        return result;
    };

    qsizetype checked = 0; // bytes of the input that converting back gave again
    bool same = true;
    // Converts `len` bytes of UTF-8 (or, with p null, the final shift state) back and compares.
    const auto checkBack = [&](const char *p, size_t len, bool flush) {
        char buf[8192];
        char *ip = const_cast<char *>(p);
        size_t inLeft = len;
        for (;;) {
            char *op = buf;
            size_t outLeft = sizeof buf;
            const size_t r = flush ? iconv(back.cd, nullptr, nullptr, &op, &outLeft)
                                   : iconv(back.cd, &ip, &inLeft, &op, &outLeft);
            const int err = errno;
            const qsizetype produced = op - buf;
            if (checked + produced > size ||
                std::memcmp(buf, data + checked, size_t(produced)) != 0) {
                same = false;
                return;
            }
            checked += produced;
            if (r == size_t(-1) && err != E2BIG) {
                same = false;
                return;
            }
            if (r != size_t(-1) && (flush || inLeft == 0))
                return;
        }
    };

    QByteArray out;
    out.reserve(size + size / 2 + qsizetype(kPiece));
    char *ip = const_cast<char *>(data);
    size_t inLeft = size_t(size);
    bool flushed = false;
    while (!flushed) {
        const qsizetype start = out.size();
        out.resize(start + qsizetype(kPiece));
        char *op = out.data() + start;
        size_t outLeft = kPiece;
        const bool flushing = inLeft == 0;
        const size_t r = flushing ? iconv(dec.cd, nullptr, nullptr, &op, &outLeft)
                                  : iconv(dec.cd, &ip, &inLeft, &op, &outLeft);
        const int err = errno;
        out.truncate(op - out.constData());
        if (verify) {
            checkBack(out.constData() + start, size_t(out.size() - start), false);
            if (!same)
                return fail(QCoreApplication::translate(
                                "TextEncoding", "The bytes would not be written back the same"),
                            checked);
        }
        if (r == size_t(-1)) {
            if (err == E2BIG)
                continue;
            if (err == EINVAL && allowCut)
                break;
            return fail(err == EINVAL ? QCoreApplication::translate(
                                            "TextEncoding", "The text ends inside a character")
                                      : QCoreApplication::translate("TextEncoding",
                                                                    "The bytes cannot be read"),
                        ip - data);
        }
        flushed = flushing;
    }
    if (verify) {
        checkBack(nullptr, 0, true);
        if (!same || checked != qsizetype(ip - data))
            return fail(QCoreApplication::translate("TextEncoding",
                                                    "The bytes would not be written back the same"),
                        checked);
    }
    result.ok = true;
    result.text = std::move(out);
    return result;
}

int lineAt(const QByteArray &text, qsizetype offset) {
    int line = 1;
    for (qsizetype i = 0; i < offset; ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            ++line;
    }
    return line;
}

Encoded refuse(const QByteArray &utf8, qsizetype offset, const QByteArray &encoding) {
    Encoded e;
    e.offset = offset;
    e.line = lineAt(utf8, offset);
    const int len = Utf8Scan::sequenceLength(utf8.constData() + offset, utf8.size() - offset);
    const QString name = QString::fromLatin1(encoding);
    if (len > 0) {
        e.character = utf8.mid(offset, len);
        e.codePoint = int(Utf8Scan::codePoint(e.character.constData(), len));
        e.error =
            QCoreApplication::translate(
                "TextEncoding",
                "The character \u201C%1\u201D (U+%2) on line %3 cannot be saved in %4.")
                .arg(QString::fromUtf8(e.character),
                     QString::number(e.codePoint, 16).toUpper().rightJustified(4, QLatin1Char('0')))
                .arg(e.line)
                .arg(name);
    } else {
        e.character = utf8.mid(offset, 1);
        e.error =
            QCoreApplication::translate(
                "TextEncoding", "The byte %1 on line %2 is not text and cannot be saved in %3.")
                .arg(hexByte(uchar(utf8[offset])))
                .arg(e.line)
                .arg(name);
    }
    return e;
}

Encoded encodeWithTable(const ByteTable &table, const QByteArray &utf8, const QByteArray &mark,
                        const QByteArray &encoding) {
    // Every character takes at least one byte of UTF-8 and gives one byte.
    QByteArray out(mark.size() + utf8.size() + 8, Qt::Uninitialized);
    std::memcpy(out.data(), mark.constData(), size_t(mark.size()));
    char *op = out.data() + mark.size();
    const char *data = utf8.constData();
    const qsizetype size = utf8.size();
    qsizetype i = 0;
    while (i < size) {
        if (table.asciiSame && size - i >= 8) {
            const quint64 bits = highBits(data + i);
            const int ascii = bits ? int(qCountTrailingZeroBits(bits) / 8) : 8;
            std::memcpy(op, data + i, 8);
            op += ascii;
            i += ascii;
            if (ascii == 8)
                continue;
        }
        const int len = Utf8Scan::sequenceLength(data + i, size - i);
        const int b = len > 0 ? table.byteFor(Utf8Scan::codePoint(data + i, len)) : -1;
        if (b < 0)
            return refuse(utf8, i, encoding);
        *op++ = char(b);
        i += len;
    }
    out.truncate(op - out.constData());
    Encoded e;
    e.ok = true;
    e.bytes = std::move(out);
    return e;
}

// Through iconv, piece by piece. Every piece is read back and compared with the text, so a
// character that would come back as another is refused too (Shift_JIS writes "¥" as the byte
// of the backslash and iconv does not call that an error).
Encoded encodeWithIconv(const QByteArray &utf8, const QByteArray &mark,
                        const QByteArray &encoding) {
    Iconv cd(encoding, kUtf8);
    Iconv back(kUtf8, encoding);
    if (!cd.valid() || !back.valid()) {
        Encoded e;
        e.error = QCoreApplication::translate("TextEncoding", "The encoding %1 is not known.")
                      .arg(QString::fromLatin1(encoding));
        return e;
    }
    const qsizetype bad = Utf8Scan::firstInvalid(utf8.constData(), utf8.size());
    if (bad >= 0)
        return refuse(utf8, bad, encoding);

    const char *data = utf8.constData();
    qsizetype matched = 0; // bytes of the text that reading back gave again
    // The character holding the first byte that did not come back.
    const auto culprit = [&] {
        if (utf8.isEmpty()) {
            Encoded e;
            e.error = QCoreApplication::translate("TextEncoding", "The text cannot be saved in %1.")
                          .arg(QString::fromLatin1(encoding));
            return e;
        }
        qsizetype at = qMin(matched, utf8.size() - 1);
        while (at > 0 && (uchar(data[at]) & 0xC0) == 0x80)
            --at;
        return refuse(utf8, at, encoding);
    };
    // Reads the file bytes in `pending` back (with `flush`, what the reader still holds) and
    // compares them with the text; the bytes of a character cut at the end stay pending.
    QByteArray pending;
    const auto readBack = [&](bool flush) {
        char buf[8192];
        char *ip = pending.data();
        size_t inLeft = size_t(pending.size());
        for (;;) {
            char *op = buf;
            size_t outLeft = sizeof buf;
            const size_t r = flush ? iconv(back.cd, nullptr, nullptr, &op, &outLeft)
                                   : iconv(back.cd, &ip, &inLeft, &op, &outLeft);
            const int err = errno;
            const qsizetype produced = op - buf;
            qsizetype same = 0;
            while (same < produced && matched + same < utf8.size() &&
                   buf[same] == data[matched + same])
                ++same;
            matched += same;
            if (same < produced)
                return false;
            if (r == size_t(-1) && err == E2BIG)
                continue;
            if (r == size_t(-1) && !(err == EINVAL && !flush))
                return false;
            break;
        }
        if (!flush)
            pending = pending.right(qsizetype(inLeft));
        return true;
    };

    QByteArray out = mark;
    out.reserve(mark.size() + utf8.size() * 2 + qsizetype(kPiece));
    char *ip = const_cast<char *>(data);
    size_t inLeft = size_t(utf8.size());
    bool flushed = false;
    while (!flushed) {
        const bool flushing = inLeft == 0;
        const qsizetype start = out.size();
        out.resize(start + qsizetype(kPiece));
        char *op = out.data() + start;
        size_t outLeft = kPiece;
        const size_t r = flushing ? iconv(cd.cd, nullptr, nullptr, &op, &outLeft)
                                  : iconv(cd.cd, &ip, &inLeft, &op, &outLeft);
        const int err = errno;
        out.truncate(op - out.constData());
        pending.append(out.constData() + start, out.size() - start);
        if (!readBack(false))
            return culprit();
        if (r == size_t(-1)) {
            if (err == E2BIG)
                continue;
            return refuse(utf8, ip - data, encoding);
        }
        flushed = flushing;
    }
    if (!pending.isEmpty() || !readBack(true) || matched != utf8.size())
        return culprit();
    Encoded e;
    e.ok = true;
    e.bytes = std::move(out);
    return e;
}

// What the detector's names are read as.
QByteArray fromDetector(const QByteArray &name) {
    if (name == "ASCII" || name == kUtf8)
        return kUtf8;
    // Browsers read Latin-1 as its superset Windows-1252, which can also hold "€" and quotes.
    if (name == "ISO-8859-1")
        return "WINDOWS-1252";
    // Japanese files are mostly written by Windows' Shift_JIS, which has the circled numbers
    // and reads 0x5C as the backslash (iconv's plain SHIFT_JIS makes it "¥").
    if (name == "SHIFT_JIS")
        return "CP932";
    if (name.startsWith("X-ISO-10646") || name.startsWith("UTF-16") || name.startsWith("UTF-32"))
        return {}; // Unicode without a byte-order mark is not guessed
    return name;
}

} // namespace

bool isUnicode(const QByteArray &encoding) {
    return !bomOf(canonical(encoding)).isEmpty();
}

bool isKnown(const QByteArray &encoding) {
    const QByteArray name = canonical(encoding);
    if (name.isEmpty())
        return false;
    Iconv to(kUtf8, name), from(name, kUtf8);
    return to.valid() && from.valid();
}

} // namespace TextEncoding

namespace TextEncoding {

Detected detect(const QByteArray &bytes) {
    Detected result;
    const auto starts = [&](const QByteArray &mark) { return bytes.startsWith(mark); };
    // The UTF-32LE mark begins like the UTF-16LE one; only a length fitting UTF-32 makes it so.
    for (const char *name : {"UTF-8", "UTF-32BE", "UTF-32LE", "UTF-16BE", "UTF-16LE"}) {
        const QByteArray mark = bomOf(name);
        if (starts(mark) && (qstrcmp(name, "UTF-32LE") != 0 || bytes.size() % 4 == 0)) {
            result.encoding = name;
            result.bom = true;
            return result;
        }
    }

    const qsizetype size = qMin(bytes.size(), kDetectLimit);
    const bool cut = bytes.size() > kDetectLimit;
    const Utf8Scan::Counts counts = Utf8Scan::count(bytes.constData(), size, cut);
    if (counts.invalid == 0 || counts.nul > 0 ||
        (counts.valid > 0 && (counts.invalid <= kFewStrayBytes || counts.invalid <= counts.valid)))
        return result;

    // The detector is slow (some MB/s): it gets pieces until it has seen enough bytes outside
    // ASCII to be sure, and never more than the sample.
    uchardet_t detector = uchardet_new();
    qsizetype fed = 0, seen = 0;
    bool fine = true;
    while (fine && fed < size && seen < kEnoughForDetector) {
        const qsizetype piece = qMin(kDetectorPiece, size - fed);
        fine = uchardet_handle_data(detector, bytes.constData() + fed, size_t(piece)) == 0;
        for (qsizetype i = fed; i < fed + piece; ++i)
            seen += uchar(bytes[i]) >> 7;
        fed += piece;
    }
    QByteArray answer;
    if (fine) {
        uchardet_data_end(detector);
        answer = canonical(uchardet_get_charset(detector));
    }
    uchardet_delete(detector);

    // Text with no valid UTF-8 character is legacy 8-bit text whatever the detector says:
    // when it has no answer that reads the bytes, Windows-1252, which reads every byte and
    // writes it back the same, is the most common such encoding.
    const QByteArray fallback = counts.valid == 0 ? kWindows1252 : kUtf8;
    const QByteArray encoding = fromDetector(answer);
    if (encoding.isEmpty() || encoding == kUtf8 || !isKnown(encoding)) {
        result.encoding = fallback;
        return result;
    }
    // The answer counts only when it reads the bytes it was given, and they would be written
    // back the same.
    const auto table = tableOf(encoding);
    const Decoded read = table ? decodeWithTable(*table, bytes.constData(), size, encoding)
                               : decodeWithIconv(bytes.constData(), size, encoding, true, cut);
    if (!read.ok) {
        result.encoding = fallback;
        return result;
    }
    result.encoding = encoding;
    // A short text gives the detector little to go on ("café" may come back as ISO-8859-2,
    // "café noël" as a Mac code page): an 8-bit answer that reads the sample as Windows-1252
    // does is taken as Windows-1252, and so is a rare one (a Mac or DOS code page) for a
    // sample with few bytes outside ASCII.
    const bool common = encoding.startsWith("WINDOWS-") || encoding.startsWith("ISO-8859-") ||
                        encoding.startsWith("KOI8-");
    if (table && !common && seen < kShortSample) {
        result.encoding = kWindows1252;
    } else if (table && encoding != kWindows1252) {
        const auto western = tableOf(kWindows1252);
        if (western &&
            decodeWithTable(*western, bytes.constData(), size, kWindows1252).text == read.text)
            result.encoding = kWindows1252;
    }
    return result;
}

Decoded decode(const QByteArray &bytes, const QByteArray &encodingName) {
    const QByteArray encoding = canonical(encodingName);
    const QByteArray mark = bomOf(encoding);
    const bool bom = !mark.isEmpty() && bytes.startsWith(mark);
    const qsizetype skip = bom ? mark.size() : 0;
    Decoded result;
    if (encoding == kUtf8) {
        result.ok = true;
        result.text = bom ? bytes.mid(skip) : bytes;
    } else if (const auto table = tableOf(encoding)) {
        result = decodeWithTable(*table, bytes.constData(), bytes.size(), encoding);
    } else {
        result =
            decodeWithIconv(bytes.constData() + skip, bytes.size() - skip, encoding, true, false);
    }
    result.bom = bom;
    return result;
}

Detected detect(QIODevice &file) {
    return detect(file.peek(kDetectLimit + 1));
}

Decoded decodeFile(QIODevice &file, const QByteArray &encodingName) {
    const QByteArray encoding = canonical(encodingName);
    const auto table = encoding == kUtf8 ? nullptr : tableOf(encoding);
    if (!table || file.isSequential()) {
        const QByteArray bytes = file.readAll();
        if (const auto *f = qobject_cast<QFileDevice *>(&file);
            f && f->error() != QFileDevice::NoError) {
            Decoded failed;
            failed.error = f->errorString();
            return failed;
        }
        return decode(bytes, encoding);
    }
    // An 8-bit file is read a piece at a time into one buffer and decoded from there, so only
    // the text is held, never a second copy of the file. The text's room is what the longest
    // sequences would need; pages never written cost nothing and are handed back at the end.
    constexpr qsizetype kReadPiece = 1024 * 1024;
    Decoded result;
    QByteArray piece(kReadPiece, Qt::Uninitialized);
    QByteArray out;
    out.resize((file.size() - file.pos()) * table->longest + 8);
    char *op = out.data();
    qsizetype offset = 0;
    for (;;) {
        const qsizetype n = file.read(piece.data(), kReadPiece);
        if (n < 0) {
            result.error = file.errorString();
            return result;
        }
        if (n == 0)
            break;
        const qsizetype used = op - out.constData();
        if (used + n * table->longest + 8 > out.size()) { // the file grew while it was read
            out.resize(qMax(out.size() * 2, used + n * table->longest + 8));
            op = out.data() + used;
        }
        if (!decodePiece(*table, piece.constData(), n, op)) {
            result.error = undefinedByte(*table, piece.constData(), offset, encoding);
            return result;
        }
        offset += n;
    }
    out.truncate(op - out.constData());
    out.squeeze();
    result.ok = true;
    result.text = std::move(out);
    return result;
}

bool isSingleByte(const QByteArray &encodingName) {
    const QByteArray encoding = canonical(encodingName);
    return encoding != kUtf8 && tableOf(encoding) != nullptr;
}

qsizetype decodedSize(const QByteArray &bytes, const QByteArray &encodingName) {
    const QByteArray encoding = canonical(encodingName);
    const auto table = encoding == kUtf8 ? nullptr : tableOf(encoding);
    if (!table)
        return bytes.size();
    qsizetype size = 0;
    for (const char c : bytes)
        size += table->length[uchar(c)];
    return size;
}

Decoded decodeFileInPieces(QIODevice &file, const QByteArray &encodingName, const PieceSink &sink) {
    const QByteArray encoding = canonical(encodingName);
    const auto table = encoding == kUtf8 ? nullptr : tableOf(encoding);
    Decoded result;
    if (!table) {
        result.error = QCoreApplication::translate("TextEncoding", "%1 is not an 8-bit encoding.")
                           .arg(QString::fromLatin1(encoding));
        return result;
    }
    // One piece read and its text, both small enough to stay in the processor's cache.
    constexpr qsizetype kReadPiece = 256 * 1024;
    QByteArray piece(kReadPiece, Qt::Uninitialized);
    QByteArray out(kReadPiece * table->longest + 8, Qt::Uninitialized);
    qsizetype offset = 0;
    for (;;) {
        const qsizetype n = file.read(piece.data(), kReadPiece);
        if (n < 0) {
            result.error = file.errorString();
            return result;
        }
        if (n == 0)
            break;
        char *op = out.data();
        if (!decodePiece(*table, piece.constData(), n, op)) {
            result.error = undefinedByte(*table, piece.constData(), offset, encoding);
            return result;
        }
        sink(out.constData(), op - out.constData());
        offset += n;
    }
    result.ok = true;
    return result;
}

Encoded encode(const QByteArray &utf8, const QByteArray &encodingName, bool bom) {
    const QByteArray encoding = canonical(encodingName);
    const QByteArray mark = bom ? bomOf(encoding) : QByteArray();
    if (encoding == kUtf8) {
        Encoded e;
        e.ok = true;
        e.bytes = mark + utf8;
        return e;
    }
    if (const auto table = tableOf(encoding))
        return encodeWithTable(*table, utf8, mark, encoding);
    return encodeWithIconv(utf8, mark, encoding);
}

// Translated on every call, so the labels follow the language the program runs in.
QList<Choice> commonEncodings() {
    static const struct {
        const char *label;
        const char *encoding;
    } table[] = {
        {QT_TRANSLATE_NOOP("TextEncoding", "Unicode (UTF-8)"), "UTF-8"},
        {QT_TRANSLATE_NOOP("TextEncoding", "Unicode (UTF-16LE)"), "UTF-16LE"},
        {QT_TRANSLATE_NOOP("TextEncoding", "Unicode (UTF-16BE)"), "UTF-16BE"},
        {QT_TRANSLATE_NOOP("TextEncoding", "Unicode (UTF-32LE)"), "UTF-32LE"},
        {QT_TRANSLATE_NOOP("TextEncoding", "Unicode (UTF-32BE)"), "UTF-32BE"},
        {QT_TRANSLATE_NOOP("TextEncoding", "Western (Windows-1252)"), "WINDOWS-1252"},
        {QT_TRANSLATE_NOOP("TextEncoding", "Western (ISO-8859-1)"), "ISO-8859-1"},
        {QT_TRANSLATE_NOOP("TextEncoding", "Western (ISO-8859-15)"), "ISO-8859-15"},
        {QT_TRANSLATE_NOOP("TextEncoding", "Central European (Windows-1250)"), "WINDOWS-1250"},
        {QT_TRANSLATE_NOOP("TextEncoding", "Central European (ISO-8859-2)"), "ISO-8859-2"},
        {QT_TRANSLATE_NOOP("TextEncoding", "Cyrillic (Windows-1251)"), "WINDOWS-1251"},
        {QT_TRANSLATE_NOOP("TextEncoding", "Cyrillic (KOI8-R)"), "KOI8-R"},
        {QT_TRANSLATE_NOOP("TextEncoding", "Cyrillic (KOI8-U)"), "KOI8-U"},
        {QT_TRANSLATE_NOOP("TextEncoding", "Cyrillic (ISO-8859-5)"), "ISO-8859-5"},
        {QT_TRANSLATE_NOOP("TextEncoding", "Cyrillic (DOS 866)"), "IBM866"},
        {QT_TRANSLATE_NOOP("TextEncoding", "Greek (Windows-1253)"), "WINDOWS-1253"},
        {QT_TRANSLATE_NOOP("TextEncoding", "Greek (ISO-8859-7)"), "ISO-8859-7"},
        {QT_TRANSLATE_NOOP("TextEncoding", "Turkish (Windows-1254)"), "WINDOWS-1254"},
        {QT_TRANSLATE_NOOP("TextEncoding", "Hebrew (Windows-1255)"), "WINDOWS-1255"},
        {QT_TRANSLATE_NOOP("TextEncoding", "Arabic (Windows-1256)"), "WINDOWS-1256"},
        {QT_TRANSLATE_NOOP("TextEncoding", "Baltic (Windows-1257)"), "WINDOWS-1257"},
        {QT_TRANSLATE_NOOP("TextEncoding", "Vietnamese (Windows-1258)"), "WINDOWS-1258"},
        {QT_TRANSLATE_NOOP("TextEncoding", "Thai (TIS-620)"), "TIS-620"},
        {QT_TRANSLATE_NOOP("TextEncoding", "Japanese (Shift_JIS)"), "CP932"},
        {QT_TRANSLATE_NOOP("TextEncoding", "Japanese (EUC-JP)"), "EUC-JP"},
        {QT_TRANSLATE_NOOP("TextEncoding", "Chinese Simplified (GB18030)"), "GB18030"},
        {QT_TRANSLATE_NOOP("TextEncoding", "Chinese Traditional (Big5)"), "BIG5"},
        {QT_TRANSLATE_NOOP("TextEncoding", "Korean (EUC-KR)"), "EUC-KR"},
        {QT_TRANSLATE_NOOP("TextEncoding", "DOS (CP437)"), "IBM437"},
    };
    QList<Choice> choices;
    for (const auto &row : table)
        choices.append({QCoreApplication::translate("TextEncoding", row.label), row.encoding});
    return choices;
}

QString displayName(const QByteArray &encodingName, bool bom) {
    const QByteArray encoding = canonical(encodingName);
    QString name = QString::fromLatin1(encoding);
    if (encoding.startsWith("WINDOWS-"))
        name = QStringLiteral("Windows-") + name.mid(8);
    else if (encoding == "CP932" || encoding == "SHIFT_JIS")
        name = QStringLiteral("Shift_JIS");
    else if (encoding == "IBM866" || encoding == "IBM437")
        name = QStringLiteral("DOS ") + name.mid(3);
    if (bom && isUnicode(encoding))
        name = QCoreApplication::translate("TextEncoding", "%1 with BOM").arg(name);
    return name;
}

} // namespace TextEncoding
