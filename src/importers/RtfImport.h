#pragma once

#include <QByteArray>

// RTF import in three stages: plain replacements on the raw RTF (CleanRtfText), the
// conversion to lean HTML (TLeanHTML), and the reduction of that HTML to bracket tags.

// Replaces, ignoring letter case and in this order: the quote words (with and then
// without their delimiting blank) by ASCII quotes, the ellipsis codes by "...", "\endash"
// by "-" (with blank) or " - ", and "<", ">" by "&lt;", "&gt;" so that literal angle
// brackets of the text survive the tag stripping.
QByteArray CleanRtfText(const QByteArray &rtf);

// The lean HTML reduced to bracket tags: bold, italic and underline become "[B]", "[I]",
// "[U]" (and their closings), "<BR>" and every other tag disappear, "* * *" becomes
// "[BREAK]", "&gt;" and "&lt;" are decoded and "&nbsp;" removed.
QByteArray ReduceLeanHtml(const QByteArray &html);

// The whole conversion of an RTF file's content into a section's text, with the title line
// in front. Throws ImportError when the content is not RTF at all.
QByteArray RtfToSectionText(const QByteArray &fileContent, const QByteArray &sectionName);
// The same without the title line, for a caller that names the section later.
QByteArray RtfToSectionBody(const QByteArray &fileContent);
