#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>

#include <functional>

// The character encodings of plain files. Inside the program text is UTF-8 bytes; a file in
// another encoding is decoded when read and encoded again when saved, so that an untouched
// text is written back byte for byte. Encodings are named as iconv names them ("UTF-8",
// "UTF-16LE", "WINDOWS-1252", "SHIFT_JIS", ...).
//
// UTF-8 is never converted: decoding strips a byte-order mark and keeps every other byte, the
// invalid ones included, and encoding puts the mark back. A file whose encoding cannot be told
// is opened that way, so its bytes survive whatever it is.
namespace TextEncoding {

inline const QByteArray kUtf8 = QByteArrayLiteral("UTF-8");

// Detection looks at no more than this many bytes from the start of a file: enough for the
// detector to be sure of a language, small enough to cost nothing beside the reading.
constexpr qsizetype kDetectLimit = 256 * 1024;

struct Detected {
    QByteArray encoding = kUtf8;
    bool bom = false; // the file starts with the encoding's byte-order mark
};

// A byte-order mark decides UTF-8, UTF-16LE/BE or UTF-32LE/BE. Otherwise the first
// kDetectLimit bytes decide: valid UTF-8 is UTF-8, and so is text with at least one valid
// multi-byte character and few stray bytes (at most 16, or at most as many as its valid
// characters), kept byte for byte; binary bytes (NULs) are UTF-8 too. Other text goes to the
// detector, whose answer counts only when it decodes those bytes; text without a single valid
// multi-byte character that the detector cannot place is Windows-1252.
Detected detect(const QByteArray &bytes);

struct Decoded {
    bool ok = false;
    QByteArray text; // UTF-8, without the byte-order mark
    bool bom = false;
    QString error; // when !ok: which bytes could not be read, and where
};

// Reads file bytes in `encoding` (a byte-order mark of that encoding is dropped and reported).
// Fails, rather than guessing, on bytes the encoding does not define or on bytes that would
// not be written back the same; the caller then opens the file as UTF-8, which never fails.
Decoded decode(const QByteArray &bytes, const QByteArray &encoding);

// The same for an open file from its current position: detection peeks at the first
// kDetectLimit bytes, and decodeFile reads an 8-bit file a piece at a time, so opening it
// holds the text only, never a second copy of the file's bytes. A read error fails with the
// device's message.
Detected detect(QIODevice &file);
Decoded decodeFile(QIODevice &file, const QByteArray &encoding);

// Whether the encoding is one byte a character, decoded by a table (Windows-125x, ISO-8859-x,
// KOI8-x, ...): such a file can be decoded a piece at a time.
bool isSingleByte(const QByteArray &encoding);
// The size in UTF-8 of bytes of an 8-bit encoding (the bytes' size for any other).
qsizetype decodedSize(const QByteArray &bytes, const QByteArray &encoding);
// Decodes an 8-bit file from its current position a piece at a time, handing each piece's
// UTF-8 to `sink` at once, so the text is never held whole here. Fails on a byte the encoding
// leaves undefined, or a read error, after the pieces before it were handed over. The result
// holds no text.
using PieceSink = std::function<void(const char *data, qsizetype size)>;
Decoded decodeFileInPieces(QIODevice &file, const QByteArray &encoding, const PieceSink &sink);

struct Encoded {
    bool ok = false;
    QByteArray bytes; // the file's bytes, with the byte-order mark when asked for
    // When !ok: the first character the encoding cannot hold (or a byte that is not UTF-8).
    qsizetype offset = -1; // its byte offset in the UTF-8 text
    int line = 0;          // its line, from 1 (LF, CR LF and CR end a line)
    int codePoint = -1;    // its Unicode code point, -1 for a byte that is not text
    QByteArray character;  // its UTF-8 bytes (the byte itself when it is not text)
    QString error; // e.g. `The character "€" (U+20AC) on line 3 cannot be saved in KOI8-R.`
};

// Writes UTF-8 text in `encoding`; `bom` puts the byte-order mark first (UTF-8/16/32 only).
// A character the encoding cannot hold is refused, never replaced.
Encoded encode(const QByteArray &utf8, const QByteArray &encoding, bool bom);

// Whether iconv knows the encoding (and it is one this module can read and write).
bool isKnown(const QByteArray &encoding);
bool isUnicode(const QByteArray &encoding); // UTF-8, UTF-16LE/BE or UTF-32LE/BE

// The encodings offered by "Reopen with Encoding", in the order shown.
struct Choice {
    QString label;       // shown to the user: "Western (Windows-1252)"
    QByteArray encoding; // the iconv name
};
QList<Choice> commonEncodings();

// The name shown in the status bar: "UTF-8", "UTF-8 with BOM", "Windows-1252", "Shift_JIS".
QString displayName(const QByteArray &encoding, bool bom);

} // namespace TextEncoding
