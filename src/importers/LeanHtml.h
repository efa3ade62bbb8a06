#pragma once

#include "importers/RtfReader.h"

#include <QByteArray>
#include <vector>

// Turns RTF into a small ("lean") HTML text: one "<P>" element per paragraph with its
// alignment, "<b>", "<i>" and "<u>" where the style changes, an empty "<BR>" line for an
// empty paragraph, and bullet paragraphs wrapped as list items. The importers reduce it to
// bracket tags afterwards.
//
// Character formatting follows RTF: "\b", "\i", "\strike" and "\ul" switch a style on and
// their "0" forms ("\b0", "\ulnone") switch it off; "\plain" switches all off; the end of a
// group brings back the formatting from before the group ("{\b bold} plain"). Tags are
// written around text only and are always properly nested: when an outer style ends before
// an inner one, the inner one is closed and opened again ("<b><i>x</i></b><i>y</i>"). Pictures
// never reach the text and nothing is written anywhere: the reader skips them.
class TLeanHTML : private TRTFParser::Handler {
public:
    QByteArray ParagraphClass = "Para";

    // Converts a whole RTF text; the state starts afresh on every call.
    QByteArray Convert(const QByteArray &rtf);

private:
    enum Style { Bold = 1, Italic = 2, Underline = 4, Strike = 8 };
    enum Alignment { Left, Right, Centre };

    void groupStart() override;
    void groupEnd() override;
    void text(char32_t codePoint) override;
    void controlWord(QByteArrayView word, bool hasParameter, int parameter) override;

    void formatting(int newStyle);
    void paragraphEnd();
    void openSpan();
    void closeTagsFrom(int index);
    void syncTags();

    const TRTFParser *m_reader = nullptr;
    QByteArray m_output;
    QByteArray m_paragraph;
    bool m_paragraphEmpty = true;
    Alignment m_alignment = Left;
    int m_firstIndent = 0, m_leftIndent = 0, m_rightIndent = 0;
    int m_style = 0;
    QByteArray m_fontName;
    int m_fontSize = 0;
    int m_colour = 0;
    bool m_spanOpen = false;
    QByteArray m_pendingSpan;
    bool m_listItem = false;
    // The tags open in the paragraph text, outermost first (at most bold, italic, underline).
    int m_openTags[3] = {};
    int m_openCount = 0;
    // The style at the start of each open group. Nested groups that start with the same
    // style share an entry, and past kMaxSavedStyles the deepest share the last, so hostile
    // nesting costs no memory.
    struct SavedStyle {
        int style;
        qint64 groups;
    };
    static constexpr size_t kMaxSavedStyles = 10000;
    std::vector<SavedStyle> m_savedStyles;
};
