#include "importers/LeanHtml.h"

#include <QString>

#include <algorithm>
#include <cstring>

namespace {

const QByteArray kEmptySpan = "<SPAN style=\"\">";
constexpr char32_t kBullet = 0x00B7; // "·", the bullet of list items

// Character formatting words that change nothing shown but still end a span.
bool isOtherCharacterFormatting(QByteArrayView word) {
    static const char *const words[] = {"caps",       "scaps",     "v",       "super", "sub",
                                        "nosupersub", "highlight", "cb",      "outl",  "shad",
                                        "expnd",      "expndtw",   "kerning", "lang",  "cs"};
    for (const char *w : words)
        if (word == QByteArrayView(w))
            return true;
    return false;
}

// The underline words other than "\ul" and "\ulnone": dotted, double, thick, wave, ...
bool isUnderlineVariant(QByteArrayView word) {
    static const char *const words[] = {"uld",       "uldash",     "uldashd",   "uldashdd",
                                        "uldb",      "ulhwave",    "ulldash",   "ulth",
                                        "ulthd",     "ulthdash",   "ulthdashd", "ulthdashdd",
                                        "ulthldash", "ululdbwave", "ulw",       "ulwave"};
    for (const char *w : words)
        if (word == QByteArrayView(w))
            return true;
    return false;
}

const char *const kOpenTag[] = {"", "<b>", "<i>", "", "<u>"};
const char *const kCloseTag[] = {"", "</b>", "</i>", "", "</u>"};

void appendUtf8(QByteArray &out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else {
        out += QString::fromUcs4(&cp, 1).toUtf8();
    }
}

} // namespace

QByteArray TLeanHTML::Convert(const QByteArray &rtf) {
    m_output.clear();
    m_paragraph.clear();
    m_paragraphEmpty = true;
    m_alignment = Left;
    m_firstIndent = m_leftIndent = m_rightIndent = 0;
    m_style = 0;
    m_fontName.clear();
    m_fontSize = 0;
    m_colour = 0;
    m_spanOpen = false;
    m_pendingSpan.clear();
    m_listItem = false;
    m_openCount = 0;
    m_savedStyles.clear();

    TRTFParser reader(rtf);
    m_reader = &reader;
    reader.read(*this);
    // A last paragraph without its paragraph mark is the user's text all the same.
    if (!m_paragraphEmpty)
        paragraphEnd();
    m_reader = nullptr;
    return m_output;
}

void TLeanHTML::openSpan() {
    if (m_spanOpen)
        m_paragraph += "</SPAN>";
    m_paragraph += m_pendingSpan;
    m_spanOpen = true;
    m_pendingSpan.clear();
}

void TLeanHTML::text(char32_t cp) {
    if (cp == kBullet) {
        m_listItem = true;
        m_pendingSpan = kEmptySpan;
        return;
    }
    if (cp == 0)
        return;
    syncTags();
    if (!m_pendingSpan.isEmpty())
        openSpan();
    // Angle brackets of the text itself were escaped by the pre-cleaning; these came from
    // an escape ("\'3c", "\u60") and must not turn into tags either.
    if (cp == '<')
        m_paragraph += "&lt;";
    else if (cp == '>')
        m_paragraph += "&gt;";
    else
        appendUtf8(m_paragraph, cp);
    m_paragraphEmpty = false;
}

void TLeanHTML::groupStart() {
    if (!m_savedStyles.empty() &&
        (m_savedStyles.back().style == m_style || m_savedStyles.size() >= kMaxSavedStyles))
        ++m_savedStyles.back().groups;
    else
        m_savedStyles.push_back({m_style, 1});
}

void TLeanHTML::groupEnd() {
    if (m_savedStyles.empty())
        return; // a closing brace too many
    const int style = m_savedStyles.back().style;
    if (--m_savedStyles.back().groups == 0)
        m_savedStyles.pop_back();
    if (style != m_style)
        formatting(style);
}

// Closes the open tags from `index` outwards, innermost first.
void TLeanHTML::closeTagsFrom(int index) {
    while (m_openCount > index)
        m_paragraph += kCloseTag[m_openTags[--m_openCount]];
}

// Brings the open tags in line with the style, just before text: the outermost open tag
// whose style has ended is closed with every tag inside it, then the styles that are on and
// not open are opened (bold, italic, underline). Tags are written only around text, so no
// empty pair is left, and a style that goes on across groups ("{\b a}{\b b}") stays one run.
void TLeanHTML::syncTags() {
    int firstEnded = m_openCount;
    for (int k = 0; k < m_openCount; ++k) {
        if (!(m_style & m_openTags[k])) {
            firstEnded = k;
            break;
        }
    }
    closeTagsFrom(firstEnded);
    for (const int tag : {Bold, Italic, Underline}) {
        if (!(m_style & tag) ||
            std::find(m_openTags, m_openTags + m_openCount, tag) != m_openTags + m_openCount)
            continue;
        m_openTags[m_openCount++] = tag;
        m_paragraph += kOpenTag[tag];
    }
}

void TLeanHTML::formatting(int newStyle) {
    m_style = newStyle;
    m_pendingSpan = kEmptySpan;
}

void TLeanHTML::paragraphEnd() {
    closeTagsFrom(0);
    if (m_paragraphEmpty) {
        m_output += "<BR>\n";
    } else {
        if (m_listItem) {
            m_paragraph = "<ul><li>" + m_paragraph + "</li></ul>";
            m_listItem = false;
        }
        static const char *const alignments[] = {
            "style=\"text-align:left", "style=\"text-align:right", "style=\"text-align:center"};
        m_output += "<P class=\"" + ParagraphClass + "\" " + alignments[m_alignment] + "\">" +
                    m_paragraph + "</P>\n";
    }
    m_paragraph = kEmptySpan;
    m_pendingSpan.clear();
    m_paragraphEmpty = true;
}

void TLeanHTML::controlWord(QByteArrayView word, bool hasParameter, int parameter) {
    if (word == "par") {
        paragraphEnd();
    } else if (word == "tab") {
        m_paragraph += "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;";
    } else if (word == "pard") {
        m_alignment = Left;
        m_firstIndent = m_leftIndent = m_rightIndent = 0;
    } else if (word == "ql" || word == "qj") {
        m_alignment = Left;
    } else if (word == "qr") {
        m_alignment = Right;
    } else if (word == "qc") {
        m_alignment = Centre;
    } else if (word == "fi") {
        m_firstIndent = parameter;
    } else if (word == "li") {
        m_leftIndent = parameter;
    } else if (word == "ri") {
        m_rightIndent = parameter;
    } else if (word == "b" || word == "i" || word == "strike" || word == "ul" ||
               isUnderlineVariant(word)) {
        // "\b" and "\b1" switch on, "\b0" switches off.
        const int style = word == "b"        ? Bold
                          : word == "i"      ? Italic
                          : word == "strike" ? Strike
                                             : Underline;
        const bool on = !hasParameter || parameter != 0;
        formatting(on ? (m_style | style) : (m_style & ~style));
    } else if (word == "ulnone") {
        formatting(m_style & ~Underline);
    } else if (word == "plain") {
        formatting(0);
    } else if (word == "f") {
        const QByteArray name = m_reader->fontName(parameter);
        m_fontName = name.isEmpty() ? QByteArray("Sans") : name;
        formatting(m_style);
    } else if (word == "fs") {
        m_fontSize = parameter / 2;
        formatting(m_style);
    } else if (word == "cf") {
        m_colour = parameter;
        formatting(m_style);
    } else if (isOtherCharacterFormatting(word)) {
        formatting(m_style);
    }
}
