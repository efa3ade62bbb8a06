#pragma once

#include <QByteArray>

// Text routines behind the text tools, templates, importers and replace. They work byte by
// byte on UTF-8 text; only the ASCII letters count as letters unless a routine says so.

enum ReplaceFlag { ReplaceAll = 1, IgnoreCase = 2 };
using ReplaceFlags = int;

int CountWords(const QByteArray &text);
QByteArray FormatThousands(qint64 value);
// The letter-case commands, by the rule in CaseRule.h.
QByteArray ToTitleCase(const QByteArray &text);
QByteArray ToSentenceCase(const QByteArray &text);
QByteArray ShiftBytesUp(const QByteArray &text, quint8 offset);
QByteArray ShiftBytesDown(const QByteArray &text, quint8 offset);
QByteArray ReplaceText(const QByteArray &source, const QByteArray &find,
                       const QByteArray &replacement, ReplaceFlags flags);
QByteArray ReplaceAllText(const QByteArray &source, const QByteArray &find,
                          const QByteArray &replacement);
QByteArray CleanFileName(const QByteArray &text);
QByteArray ReverseText(const QByteArray &text);
QByteArray URLEncode(const QByteArray &text);
QByteArray URLDecode(const QByteArray &text);
int HexToInt(const QByteArray &text);
QByteArray StripTags(const QByteArray &text);
// Without the bytes 0 to 32 at either end.
QByteArray TrimBlanks(const QByteArray &text);
// ASCII letters raised or lowered; every other byte (UTF-8 included) as it is.
QByteArray UpperAscii(const QByteArray &text);
QByteArray LowerAscii(const QByteArray &text);

// The offset the editor's Encrypt and Decrypt commands pass to ShiftBytesUp/Down.
constexpr quint8 kScrambleOffset = 7;

// Words as the delimiters of CountWords cut them.
QByteArray TrimCharsLeft(const QByteArray &text, const QByteArray &chars);
QByteArray TrimCharsRight(const QByteArray &text, const QByteArray &chars);
QByteArray SplitFirstWord(const QByteArray &text, QByteArray *rest);
extern const QByteArray WordDelimiters;
