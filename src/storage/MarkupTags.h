#pragma once

#include <QByteArray>

// The bracket tags of sectioned documents ("[B]...[/B]", "[BREAK]") as the editor's markup
// commands build them. Tags are text: nothing renders them.
namespace MarkupTags {

// Every markup tag removed, in any letter case, each tag in one pass of its own in a fixed
// order (so a tag that only comes into being through an earlier removal stays).
QByteArray strip(const QByteArray &text);

// Opening tag + the selection without bytes 0 to 32 at either end + closing tag.
QByteArray wrap(const QByteArray &selection, const QByteArray &tag);
// As wrap, with the markup tags inside removed first (headers, monospaced).
QByteArray strippedWrap(const QByteArray &selection, const QByteArray &tag);
// A block over several lines (title, scene, quote): the opening tag in front, "[BR]" at the
// end of every line but the last that is not blank, the closing tag after the last line.
QByteArray block(const QByteArray &selection, const QByteArray &tag);

} // namespace MarkupTags
