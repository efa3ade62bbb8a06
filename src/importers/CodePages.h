#pragma once

// Single-byte code pages of RTF documents: "\ansicpg", "\cpg" and the font character sets.
// Text written in them is decoded here, so "\'92" in a Windows-1252 document becomes the
// right single quotation mark instead of a control character.

// The 128 code points of bytes 0x80 to 0xFF of a code page, or nullptr when the code page
// is not one of the supported single-byte pages (437, 850, 852, 866, 874, 1250 to 1258,
// 10000 Mac Roman). Bytes below 0x80 are ASCII in all of them.
const char16_t *CodePageTable(int codePage);

// The code page of an RTF font character set ("\fcharsetN"), or 0 when the font follows
// the document's code page: the ANSI, default and symbol sets, and the East Asian sets,
// which have no single-byte page.
int CodePageOfCharset(int charset);

// Windows-1252, the page of documents that name none.
constexpr int kDefaultCodePage = 1252;
