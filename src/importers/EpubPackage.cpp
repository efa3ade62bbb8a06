/*
 * Reads an ePUB's structure from its members. The container names the package; the package's
 * manifest and spine give the chapter files in reading order, titled from the navigation document
 * or else from the NCX. One linear Scanner tokenizes all of this markup. attribute() pulls decoded
 * values out of a start tag's attribute text, and resolve() turns member-relative links into
 * archive paths, which are the keys of the manifest and of the title table. ChapterHeadingTitle
 * and ChapterBody then work on one chapter's HTML, and ReadEpubSpine gets every member's bytes
 * only through the reader callback it is given.
 */
#include "importers/EpubPackage.h"

#include "importers/HtmlEntities.h"

#include <QHash>
#include <QSet>

namespace {

// Only ASCII letters are folded, so the bytes of UTF-8 sequences pass unchanged whatever the
// locale.
char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

bool sameIgnoringCase(QByteArrayView a, QByteArrayView b) {
    // Lengths are compared first, so "nav" never matches "navmap".
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    return true;
}

// The name after its namespace prefix ("opf:item" -> "item").
QByteArrayView localName(QByteArrayView name) {
    // The last colon counts, so "a:b:c" gives "c" and a name ending in ":" gives an empty view.
    const qsizetype colon = name.lastIndexOf(':');
    return colon < 0 ? name : name.sliced(colon + 1);
}

// One piece of markup or text. Element and attribute names are compared by their local
// name, letter case ignored.
struct Token {
    enum Kind { Start, End, Text } kind = Text;
    QByteArrayView name;       // Start, End: the local name
    QByteArrayView attributes; // Start: the text between the name and ">"
    QByteArrayView text;       // Text: raw, references not decoded
    bool selfClosing = false;
    // Byte offsets into the scanned input; ChapterBody cuts the body out by them.
    qsizetype begin = 0, end = 0; // where the token lies in the input
    // Text tokens have an empty name, so is() is false for them with any non-empty element name.
    bool is(const char *element) const { return sameIgnoringCase(name, element); }
};

// Walks markup in one linear pass. Comments, processing instructions and declarations are
// skipped; CDATA is text. An unclosed construct runs to the end of the input.
class Scanner {
public:
    // Only a view is kept: the input must outlive the scanner and every token, whose views point
    // into it.
    explicit Scanner(QByteArrayView input) : m_in(input) {}

    bool next(Token &t) {
        while (m_pos < m_in.size()) {
            const qsizetype start = m_pos;
            // Reset on each pass, so a skipped comment or declaration leaves no fields from the
            // last token.
            t = Token();
            t.begin = start;
            if (m_in[m_pos] != '<') {
                // Text runs to the next "<" or to the end, with its references left encoded.
                const qsizetype lt = m_in.indexOf('<', m_pos);
                m_pos = lt < 0 ? m_in.size() : lt;
                t.kind = Token::Text;
                t.text = m_in.sliced(start, m_pos - start);
                t.end = m_pos;
                return true;
            }
            const QByteArrayView rest = m_in.sliced(m_pos);
            if (rest.startsWith("<!--")) {
                // The search starts after "<!--", so in "<!-->" the dashes of the opener do not
                // close it and the comment goes on.
                skipPast("-->", 4);
                continue;
            }
            if (rest.startsWith("<![CDATA[")) {
                // 9 is the length of "<![CDATA["; an unclosed section is text up to the end.
                const qsizetype close = m_in.indexOf("]]>", m_pos + 9);
                const qsizetype stop = close < 0 ? m_in.size() : close;
                t.kind = Token::Text;
                t.text = m_in.sliced(m_pos + 9, stop - m_pos - 9);
                m_pos = close < 0 ? m_in.size() : close + 3;
                t.end = m_pos;
                return true;
            }
            if (rest.startsWith("<?")) {
                skipPast("?>", 2);
                continue;
            }
            // Checked after the comment and CDATA openers, so only other "<!" declarations (a
            // DOCTYPE) are skipped, up to the first ">" with quotes ignored.
            if (rest.startsWith("<!")) {
                skipPast(">", 2);
                continue;
            }
            const bool closing = rest.startsWith("</");
            qsizetype i = m_pos + (closing ? 2 : 1);
            const qsizetype nameStart = i;
            // The name stops at a blank, ">" or "/", so "<br/>" gives the name "br" and the
            // attribute text "/".
            while (i < m_in.size() && !isSpace(m_in[i]) && m_in[i] != '>' && m_in[i] != '/')
                ++i;
            const QByteArrayView name = m_in.sliced(nameStart, i - nameStart);
            // The tag ends at the first ">" outside quotes.
            const qsizetype attributesStart = i;
            char quote = 0;
            // A ">" inside a quoted value does not end the tag; an unclosed quote runs the tag to
            // the end of the input.
            while (i < m_in.size() && (quote || m_in[i] != '>')) {
                if (quote && m_in[i] == quote)
                    quote = 0;
                else if (!quote && (m_in[i] == '"' || m_in[i] == '\''))
                    quote = m_in[i];
                ++i;
            }
            const qsizetype close = i;
            m_pos = i < m_in.size() ? i + 1 : m_in.size();
            // Everything up to the next ">" has been consumed with it, so in text such as "a < b"
            // the rest up to the next ">" is not returned.
            if (name.isEmpty())
                continue; // "<" and a blank, "<>": not a tag
            t.kind = closing ? Token::End : Token::Start;
            t.name = localName(name);
            t.attributes = m_in.sliced(attributesStart, close - attributesStart);
            // The guard keeps "<br>" (empty attribute text) from reading before it; end tags are
            // never self-closing.
            t.selfClosing = !closing && close > attributesStart && m_in[close - 1] == '/';
            t.end = m_pos;
            return true;
        }
        return false;
    }

private:
    void skipPast(const char *terminator, qsizetype from) {
        // Searching from `from` keeps the terminator from matching inside the opener itself.
        const qsizetype at = m_in.indexOf(terminator, m_pos + from);
        m_pos = at < 0 ? m_in.size() : at + qsizetype(qstrlen(terminator));
    }

    QByteArrayView m_in;
    qsizetype m_pos = 0;
};

// The value of an attribute of a start tag, references decoded; nothing when absent.
std::optional<QByteArray> attribute(QByteArrayView attributes, const char *wanted) {
    // Pairs are read as name, optional "=", then a value quoted by either quote or running to the
    // next blank. The first pair whose local name matches wins, so "xml:lang" answers "lang". A
    // name with no "=" gives an empty value that still counts as present.
    qsizetype i = 0;
    const qsizetype n = attributes.size();
    while (i < n) {
        while (i < n && (isSpace(attributes[i]) || attributes[i] == '/'))
            ++i;
        const qsizetype nameStart = i;
        while (i < n && !isSpace(attributes[i]) && attributes[i] != '=' && attributes[i] != '/')
            ++i;
        const QByteArrayView name = attributes.sliced(nameStart, i - nameStart);
        while (i < n && isSpace(attributes[i]))
            ++i;
        QByteArrayView value;
        if (i < n && attributes[i] == '=') {
            ++i;
            while (i < n && isSpace(attributes[i]))
                ++i;
            if (i < n && (attributes[i] == '"' || attributes[i] == '\'')) {
                const char quote = attributes[i++];
                const qsizetype close = attributes.indexOf(quote, i);
                const qsizetype stop = close < 0 ? n : close;
                value = attributes.sliced(i, stop - i);
                i = close < 0 ? n : close + 1;
            } else {
                const qsizetype valueStart = i;
                while (i < n && !isSpace(attributes[i]))
                    ++i;
                value = attributes.sliced(valueStart, i - valueStart);
            }
        }
        if (name.isEmpty()) {
            // Reached at "=" or another character that cannot start a name; skipping one keeps the
            // loop moving.
            ++i; // a stray character
            continue;
        }
        if (sameIgnoringCase(localName(name), wanted))
            return DecodeHtmlEntities(value);
    }
    return std::nullopt;
}

bool hasToken(const QByteArray &list, const char *token) {
    // Tokens are blank-separated after simplified(), so "nav  scripted" holds "nav"; an empty list
    // yields one empty token.
    for (const QByteArray &t : list.simplified().split(' '))
        if (sameIgnoringCase(t, token))
            return true;
    return false;
}

// Text as one line: references decoded, runs of blanks and line ends made one blank.
QByteArray oneLine(const QByteArray &raw) {
    return DecodeHtmlEntities(raw).simplified();
}

QString folderOf(const QString &path) {
    // "OEBPS/content.opf" gives "OEBPS/"; a path with no slash gives an empty folder.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash + 1);
}

// A link of a member (`folder` is the member's folder, "/"-terminated or empty) resolved to
// an archive path: fragment dropped, percent escapes decoded, "." and ".." applied. Empty
// for a link that leaves the archive or points elsewhere (another scheme, an absolute path).
QString resolve(const QString &folder, const QByteArray &href) {
    // For example folder "OEBPS/text/" and href "../img/a.xhtml#p3": the fragment is dropped,
    // giving "OEBPS/text/../img/a.xhtml", and ".." then removes "text", giving
    // "OEBPS/img/a.xhtml".
    QByteArray link = href.trimmed();
    const qsizetype hash = link.indexOf('#');
    if (hash >= 0)
        link.truncate(hash);
    if (link.isEmpty() || link.startsWith('/') || link.contains(':'))
        return QString();
    const QString joined = folder + QString::fromUtf8(QByteArray::fromPercentEncoding(link));
    QStringList parts;
    for (const QString &part : joined.split(QLatin1Char('/'))) {
        // Empty parts are dropped, so doubled slashes collapse.
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            // A ".." with nothing left to remove leaves the archive.
            if (parts.isEmpty())
                return QString();
            parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    return parts.join(QLatin1Char('/'));
}

bool isChapterType(const QByteArray &mediaType) {
    const QByteArray type = mediaType.trimmed().toLower();
    return type == "application/xhtml+xml" || type == "text/html";
}

// The navigation document's "toc" list: each link's text by the file it points into.
void readNavTitles(const QByteArray &nav, const QString &folder,
                   QHash<QString, QByteArray> &titles) {
    Scanner scanner(nav);
    Token t;
    // Nested navs are counted so that only the toc nav's own end tag ends it.
    int navDepth = 0;   // inside <nav>, counted for nested ones
    bool inToc = false; // inside the <nav> whose type is "toc"
    int tocDepth = 0;   // the navDepth of that nav
    QString linkTarget; // inside <a>: where it points
    bool inLink = false;
    QByteArray linkText;
    while (scanner.next(t)) {
        if (t.kind == Token::Start && t.is("nav") && !t.selfClosing) {
            ++navDepth;
            // Only the first nav typed "toc" is read; the type is a blank-separated list.
            if (!inToc && hasToken(attribute(t.attributes, "type").value_or(QByteArray()), "toc")) {
                inToc = true;
                tocDepth = navDepth;
            }
        } else if (t.kind == Token::End && t.is("nav")) {
            if (inToc && navDepth == tocDepth)
                inToc = false;
            // qMax keeps a stray end tag from making the depth negative.
            navDepth = qMax(0, navDepth - 1);
        } else if (inToc && t.kind == Token::Start && t.is("a") && !t.selfClosing) {
            inLink = true;
            linkText.clear();
            // An <a> inside the toc starts a new link, dropping any text gathered for an unclosed
            // earlier one.
            linkTarget = resolve(folder, attribute(t.attributes, "href").value_or(QByteArray()));
        } else if (inLink && t.kind == Token::End && t.is("a")) {
            inLink = false;
            const QByteArray title = oneLine(linkText);
            // The first title per file wins, and since fragments are dropped, "ch1.xhtml#s2"
            // counts as ch1.xhtml: a chapter keeps the earliest toc entry pointing into it.
            if (!linkTarget.isEmpty() && !title.isEmpty() && !titles.contains(linkTarget))
                titles.insert(linkTarget, title);
        } else if (inLink && t.kind == Token::Text) {
            linkText += t.text;
        }
    }
}

// The NCX file's navigation points: each label by the file its content points into.
void readNcxTitles(const QByteArray &ncx, const QString &folder,
                   QHash<QString, QByteArray> &titles) {
    Scanner scanner(ncx);
    Token t;
    bool inNavMap = false, inLabel = false, inText = false;
    QByteArray label;
    while (scanner.next(t)) {
        // The start tag opens the navMap; its end tag or a self-closing one closes it, and nothing
        // outside it is read.
        if (t.is("navmap")) {
            inNavMap = t.kind == Token::Start && !t.selfClosing;
        } else if (!inNavMap) {
            continue;
        } else if (t.is("navlabel")) {
            inLabel = t.kind == Token::Start && !t.selfClosing;
            if (inLabel)
                label.clear();
        } else if (inLabel && t.is("text")) {
            // Text is gathered only inside <text> of a navLabel; other children of the label add
            // nothing.
            inText = t.kind == Token::Start && !t.selfClosing;
        } else if (inText && t.kind == Token::Text) {
            label += t.text;
        } else if (t.kind == Token::Start && t.is("content")) {
            const QString target =
                resolve(folder, attribute(t.attributes, "src").value_or(QByteArray()));
            const QByteArray title = oneLine(label);
            if (!target.isEmpty() && !title.isEmpty() && !titles.contains(target))
                titles.insert(target, title);
            label.clear();
        }
    }
}

// A rootfile of the OPF media type is preferred; otherwise the first one with a usable full-path,
// or empty when there is none.
QString packagePath(const QByteArray &container) {
    Scanner scanner(container);
    Token t;
    QString first;
    while (scanner.next(t)) {
        if (t.kind != Token::Start || !t.is("rootfile"))
            continue;
        const QString path =
            resolve(QString(), attribute(t.attributes, "full-path").value_or(QByteArray()));
        if (path.isEmpty())
            continue;
        const QByteArray type = attribute(t.attributes, "media-type").value_or(QByteArray());
        if (type.trimmed().toLower() == "application/oebps-package+xml")
            return path;
        if (first.isEmpty())
            first = path;
    }
    return first;
}

} // namespace

// Nothing is returned when the container, the package it names or the package's spine element is
// missing. An empty list is possible when no spine entry leads to a chapter.
std::optional<QList<EpubSpineItem>> ReadEpubSpine(const EpubMemberReader &readMember) {
    const std::optional<QByteArray> container =
        readMember(QStringLiteral("META-INF/container.xml"));
    if (!container)
        return std::nullopt;
    const QString opfPath = packagePath(*container);
    // An empty path is not passed to the reader.
    const std::optional<QByteArray> opf = opfPath.isEmpty() ? std::nullopt : readMember(opfPath);
    if (!opf)
        return std::nullopt;
    const QString opfFolder = folderOf(opfPath);

    struct Item {
        QString path;
        QByteArray mediaType;
        QByteArray properties;
    };
    QHash<QByteArray, Item> manifest;
    QString navPath, ncxPath;
    QByteArray spineToc;
    QList<QByteArray> spine; // the linear idrefs, in order
    bool sawSpine = false;
    Scanner scanner(*opf);
    Token t;
    while (scanner.next(t)) {
        if (t.kind != Token::Start)
            continue;
        if (t.is("item")) {
            // Items whose href cannot be resolved are dropped entirely; for a repeated id the
            // first item is kept.
            const QByteArray id = attribute(t.attributes, "id").value_or(QByteArray());
            Item item{resolve(opfFolder, attribute(t.attributes, "href").value_or(QByteArray())),
                      attribute(t.attributes, "media-type").value_or(QByteArray()),
                      attribute(t.attributes, "properties").value_or(QByteArray())};
            if (item.path.isEmpty())
                continue;
            // The first item with the "nav" property and the first NCX-typed item are remembered,
            // whatever their ids.
            if (navPath.isEmpty() && hasToken(item.properties, "nav"))
                navPath = item.path;
            if (ncxPath.isEmpty() &&
                item.mediaType.trimmed().toLower() == "application/x-dtbncx+xml")
                ncxPath = item.path;
            if (!id.isEmpty() && !manifest.contains(id))
                manifest.insert(id, item);
        } else if (t.is("spine")) {
            sawSpine = true;
            spineToc = attribute(t.attributes, "toc").value_or(QByteArray());
        } else if (t.is("itemref")) {
            // A missing "linear" counts as "yes"; only "no" leaves an item out. A missing idref
            // adds an empty id, which never matches, since empty ids are never stored.
            const QByteArray linear = attribute(t.attributes, "linear").value_or("yes");
            if (linear.trimmed().toLower() != "no")
                spine.append(attribute(t.attributes, "idref").value_or(QByteArray()));
        }
    }
    if (!sawSpine)
        return std::nullopt;
    // The spine's toc attribute overrides the NCX found by media type.
    if (!spineToc.isEmpty() && manifest.contains(spineToc))
        ncxPath = manifest.value(spineToc).path;

    QHash<QString, QByteArray> titles;
    if (!navPath.isEmpty())
        if (const auto nav = readMember(navPath))
            readNavTitles(*nav, folderOf(navPath), titles);
    // The NCX is read only when the navigation document gave no titles at all.
    if (titles.isEmpty() && !ncxPath.isEmpty())
        if (const auto ncx = readMember(ncxPath))
            readNcxTitles(*ncx, folderOf(ncxPath), titles);

    QList<EpubSpineItem> items;
    QSet<QString> seen;
    for (const QByteArray &idref : spine) {
        const auto it = manifest.constFind(idref);
        // The navigation document, non-HTML members and a file already listed are skipped; an
        // untitled chapter gets an empty title from value().
        if (it == manifest.constEnd() || it->path == navPath || !isChapterType(it->mediaType) ||
            seen.contains(it->path))
            continue;
        seen.insert(it->path);
        items.append({it->path, titles.value(it->path)});
    }
    return items;
}

QByteArray ChapterHeadingTitle(const QByteArray &html, const QString &fileName) {
    Scanner scanner(html);
    Token t;
    QByteArray title, heading;
    enum { None, InTitle, InHeading } where = None;
    QByteArrayView headingName;
    while (scanner.next(t)) {
        // True for h1 to h6 in either case; text tokens have no name, so they never count.
        const bool isHeading = t.name.size() == 2 && asciiLower(t.name[0]) == 'h' &&
                               t.name[1] >= '1' && t.name[1] <= '6';
        // Tags inside a heading or title are ignored, but their text still gathers.
        if (t.kind == Token::Start && !t.selfClosing && where == None && isHeading) {
            where = InHeading;
            headingName = t.name;
            heading.clear();
        } else if (t.kind == Token::Start && !t.selfClosing && where == None && t.is("title") &&
                   title.isEmpty()) {
            where = InTitle;
        } else if (t.kind == Token::End && where == InHeading &&
                   sameIgnoringCase(t.name, headingName)) {
            where = None;
            // An empty heading, "<h2></h2>" or only blanks, is passed over and scanning goes on to
            // the next one.
            const QByteArray line = oneLine(heading);
            if (!line.isEmpty())
                return line;
        } else if (t.kind == Token::End && where == InTitle && t.is("title")) {
            where = None;
            title = oneLine(title);
        } else if (t.kind == Token::Text && where == InHeading) {
            heading += t.text;
        } else if (t.kind == Token::Text && where == InTitle) {
            title += t.text;
        }
    }
    // Some writers title every chapter with its file's name; that names nothing.
    if (title == fileName.toUtf8())
        return QByteArray();
    // A title still open at the end of the input has not been made one line yet.
    return where == InTitle ? oneLine(title) : title;
}

// The body is the bytes from the end of the first <body> start tag to the start of the next
// </body>. A missing end tag runs it to the end; a self-closing <body/> gives nothing, and a
// document with no body tag is returned whole.
QByteArray ChapterBody(const QByteArray &html) {
    Scanner scanner(html);
    Token t;
    qsizetype from = -1;
    qsizetype to = html.size();
    while (scanner.next(t)) {
        if (from < 0 && t.kind == Token::Start && t.is("body")) {
            from = t.end;
            if (t.selfClosing)
                return QByteArray();
        } else if (from >= 0 && t.kind == Token::End && t.is("body")) {
            to = t.begin;
            break;
        }
    }
    return from < 0 ? html : html.mid(from, to - from);
}
