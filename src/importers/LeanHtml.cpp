#include "importers/LeanHtml.h"

#include <QString>

namespace {

const QByteArray kEmptySpan = "<SPAN style=\"\">";
constexpr char32_t kBullet = 0x00B7; // "·", the bullet of list items

// Character formatting words that change nothing shown but still end a span.
bool isOtherCharacterFormatting(QByteArrayView word) {
    static const char *const words[] = {
        "plain", "caps", "scaps", "v",     "super",   "sub",     "nosupersub", "highlight",
        "cb",    "outl", "shad",  "expnd", "expndtw", "kerning", "lang",       "cs"};
    for (const char *w : words)
        if (word == QByteArrayView(w))
            return true;
    return false;
}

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
    m_depth = 0;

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

void TLeanHTML::formatting(int newStyle) {
    const int previous = m_style;
    m_style = newStyle;
    const int changed = previous ^ newStyle;
    if (changed & Bold)
        m_paragraph += (newStyle & Bold) ? "<b>" : "</b>";
    if (changed & Italic)
        m_paragraph += (newStyle & Italic) ? "<i>" : "</i>";
    if (changed & Underline)
        m_paragraph += (newStyle & Underline) ? "<u>" : "</u>";
    m_pendingSpan = kEmptySpan;
}

void TLeanHTML::paragraphEnd() {
    if (m_style & Bold)
        m_paragraph += "</b>";
    if (m_style & Italic)
        m_paragraph += "</i>";
    if (m_style & Underline)
        m_paragraph += "</u>";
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
    m_paragraph.clear();
    if (m_style & Bold)
        m_paragraph += "<b>";
    if (m_style & Italic)
        m_paragraph += "<i>";
    if (m_style & Underline)
        m_paragraph += "<u>";
    m_paragraph += kEmptySpan;
    m_pendingSpan.clear();
    m_paragraphEmpty = true;
}

void TLeanHTML::controlWord(QByteArrayView word, bool hasParameter, int parameter) {
    Q_UNUSED(hasParameter);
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
    } else if (word == "b") {
        formatting(m_style ^ Bold);
    } else if (word == "i") {
        formatting(m_style ^ Italic);
    } else if (word == "strike") {
        formatting(m_style ^ Strike);
    } else if (word == "ul") {
        formatting(m_style | Underline);
    } else if (word == "ulnone") {
        formatting(m_style & ~Underline);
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
