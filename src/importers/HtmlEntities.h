#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Decodes the character references of HTML text in one pass, as a browser shows them:
// every named reference ("&amp;", "&eacute;", "&rarr;", ...; the few legacy names also
// without the ";"), decimal ("&#233;") and hexadecimal ("&#xE9;") ones. What decoding
// yields is never read again, so "&amp;lt;" becomes "&lt;". A number that names no
// character (zero, a surrogate, past U+10FFFF) gives U+FFFD; 128-159 are read as
// Windows-1252, as browsers do. Anything else, an unknown name or a lone "&", stays as it is.
// Bytes other than references are copied unchanged, invalid UTF-8 included.
QByteArray DecodeHtmlEntities(QByteArrayView text);
