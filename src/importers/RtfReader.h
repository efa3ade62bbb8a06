#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <vector>

// Reads RTF and reports what the converter needs, in document order: group starts and ends,
// control words with their numeric parameter, and each character of text as a Unicode code
// point.
//
// Characters are decoded here: "\'XX" by the code page of the current font's character set,
// else the document's "\ansicpg" (Windows-1252 when it names none); "\uN" as the code point
// N (negative N counted from 65536, surrogate pairs joined), skipping the "\ucN" fallback
// characters that follow it; "\\", "\{" and "\}" as themselves. Line ends of the source are
// not text.
//
// The reader keeps to itself what is not running text: the font table (whose names and
// character sets it remembers), the colour table, the style sheet, the information group,
// optional destinations ("\*"), pictures and "\bin" data. Their content reaches the handler
// as neither text nor control words; their group starts and ends still do.
//
// Any input ends with a result: unbalanced braces, endless control words or parameters, a
// truncated escape and deep nesting are read without recursion in one linear pass.
class TRTFParser {
public:
    class Handler {
    public:
        virtual ~Handler() = default;
        virtual void groupStart() {}
        virtual void groupEnd() {}
        virtual void text(char32_t codePoint) = 0;
        // `word` is the lower-case letters of the word; hasParameter tells "\b" from "\b0".
        virtual void controlWord(QByteArrayView word, bool hasParameter, int parameter) = 0;
    };

    explicit TRTFParser(const QByteArray &rtf) : m_rtf(rtf) {}

    void read(Handler &handler);

    // After reading: the name of font number n (empty when the table has none), and the
    // code page the document named.
    QByteArray fontName(int font) const { return m_fonts.value(font).name; }
    int codePage() const { return m_codePage; }

    // Longest control word kept; longer ones are read to their end and reported cut.
    static constexpr int kMaxWordLength = 32;

private:
    enum class Destination : quint8 { Text, FontTable, Skipped };
    struct Group {
        Destination destination = Destination::Text;
        int fallbackChars = 1; // "\ucN"
        int font = -1;         // "\fN"; -1 the default font
        qint64 repeat = 1;     // nested groups that share this state (none changed it)
    };
    // Groups that change nothing share one entry, and past this many entries the deepest
    // ones share the last: hostile nesting costs no memory.
    static constexpr size_t kMaxGroupStates = 10000;
    struct Font {
        QByteArray name;
        int codePage = 0; // 0: the document's
    };

    void controlWord(Handler &handler, QByteArrayView word, bool hasParameter, int parameter);
    void character(Handler &handler, char32_t codePoint);
    void unicode(Handler &handler, int parameter);
    char32_t decodeByte(quint8 byte) const;
    const Group &top() const { return m_groups.back(); }
    Group &group(); // the current group's own state, for changing it

    QByteArray m_rtf;
    qsizetype m_pos = 0;
    std::vector<Group> m_groups;
    QHash<int, Font> m_fonts;
    int m_tableFont = -1; // the font table entry being read
    int m_defaultFont = -1;
    int m_codePage = 0;
    int m_skip = 0; // fallback characters of a "\uN" still to skip
    char32_t m_highSurrogate = 0;
};
