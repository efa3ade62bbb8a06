#pragma once

#include "importers/RtfReader.h"

#include <QByteArray>

// Turns RTF into a small ("lean") HTML text: one "<P>" element per paragraph with its
// alignment, "<b>", "<i>" and "<u>" where the style changes, an empty "<BR>" line for an
// empty paragraph, and bullet paragraphs wrapped as list items. The importers reduce it to
// bracket tags afterwards.
//
// Character formatting is a running state, as the RTF words set it, not undone at the end
// of a group: "{\b bold} plain" keeps bold on, and "\b" switches bold over whatever its
// parameter. Pictures never reach the text and nothing is written anywhere: the reader
// skips them.
class TLeanHTML : private TRTFParser::Handler {
public:
    QByteArray ParagraphClass = "Para";

    // Converts a whole RTF text; the state starts afresh on every call.
    QByteArray Convert(const QByteArray &rtf);

private:
    enum Style { Bold = 1, Italic = 2, Underline = 4, Strike = 8 };
    enum Alignment { Left, Right, Centre };

    void groupStart() override { ++m_depth; }
    void groupEnd() override { --m_depth; }
    void text(char32_t codePoint) override;
    void controlWord(QByteArrayView word, bool hasParameter, int parameter) override;

    void formatting(int newStyle);
    void paragraphEnd();
    void openSpan();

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
    int m_depth = 0;
};
