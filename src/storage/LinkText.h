#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>

// Web and mail addresses in a text: what the editor underlines and opens on Ctrl+click.
//
// A link is an address of the schemes http, https, ftp or mailto written out in full
// ("https://host/...", "mailto:name@host"), not glued to a word before it. It ends at a blank,
// a control character or one of < > " ` { } | \ ^; trailing . , ; : ! ? ' * are left out, as
// is a closing bracket that opens nowhere in the link ("(see https://a.example/x)"). Only what
// QUrl reads as a well-formed address with a host (or, for mailto, a name@host) is a link, so
// the text can make nothing but one of those schemes opened: never a local file or program.
struct LinkSpan {
    qsizetype start = 0, length = 0; // bytes of the text
};

// The links in `size` bytes at `text`, in order.
QList<LinkSpan> FindLinks(const char *text, qsizetype size);
inline QList<LinkSpan> FindLinks(const QByteArray &text) {
    return FindLinks(text.constData(), text.size());
}

// The address a link's text stands for; an empty QUrl when the text is not a link.
QUrl LinkUrl(const QByteArray &linkText);
