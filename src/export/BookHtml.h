#pragma once

#include <QByteArray>

// A section's text as HTML elements, shared by the EPUB chapters (XHTML) and the web page:
// paragraphs, headings <h1>-<h4> for "[H1]"-"[H4]", quotes as <blockquote>, breaks as <hr>,
// bold, italic and underline as <b>, <i>, <u>, speech and thought as styled spans,
// monospaced as <code>, title, scene and aligned lines as paragraphs of a class.
namespace BookHtml {

// One element a line, each line ended by LF. `xhtml`: empty elements closed ("<br/>").
QByteArray body(const QByteArray &text, bool xhtml);

// The style sheet for those classes.
QByteArray stylesheet();

// What a section is called in headings and tables of contents: its name, or "Section N"
// (1-based) when the name is blank.
QByteArray sectionLabel(const QByteArray &name, int index);

} // namespace BookHtml
