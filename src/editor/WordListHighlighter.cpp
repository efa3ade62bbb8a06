/*
 * A QScintilla custom lexer that styles text with its own tokenizer. `styleText` fetches the text
 * from the start of the line holding `start` up to `end`. `styleBytes` gives one style byte per
 * input byte, and runs of equal styles are passed to `setStyling`. Word lists are stored
 * upper-cased and looked up upper-cased. The per-style Look entries feed `defaultColor`,
 * `defaultFont` and `adoptEditorLook`. Two factory functions build the template and sectioned
 * highlighters.
 */
#include "editor/WordListHighlighter.h"

#include <Qsci/qsciscintilla.h>

namespace {

// This covers ASCII only, so bytes of 0x80 and above, such as parts of UTF-8 characters, are
// neither identifier nor symbol and stay Default.
bool isIdentChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '_' || (c >= 'a' && c <= 'z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isSymbol(char c) {
    const auto u = static_cast<unsigned char>(c);
    // A symbol is any printable ASCII byte other than space, an identifier character or the double
    // quote, which opens a string instead. A "-" outside a listed word is therefore a Symbol.
    return u > 0x20 && u < 0x7f && !isIdentChar(c) && c != '"';
}

const QColor kNavy(0x00, 0x00, 0x80);
const QColor kRed(0xff, 0x00, 0x00);
const QColor kBlue(0x00, 0x00, 0xff);
const QColor kGreen(0x00, 0x80, 0x00);

} // namespace

WordListHighlighter::WordListHighlighter(const char *name, QObject *parent)
    : QsciLexerCustom(parent), m_name(name) {}

void WordListHighlighter::setWords(Style list, const QByteArrayList &words) {
    // Any Style other than KeyWord selects the other-word list.
    QSet<QByteArray> &set = list == KeyWord ? m_keyWords : m_otherWords;
    set.clear();
    for (const QByteArray &w : words)
        set.insert(w.toUpper());
}

void WordListHighlighter::setLook(Style style, const Look &look) {
    m_looks[style] = look;
    // Pushing the colour and font through the overrides makes the new look take effect at once. An
    // invalid colour falls back to the base lexer's default.
    setColor(defaultColor(style), style);
    setFont(defaultFont(style), style);
}

WordListHighlighter::Look WordListHighlighter::look(int style) const {
    // An out-of-range style gets a Look with an invalid colour and no emphasis.
    return style >= 0 && style < StyleCount ? m_looks[style] : Look();
}

void WordListHighlighter::adoptEditorLook(const QFont &font, const QColor &text,
                                          const QColor &paper) {
    setDefaultFont(font);
    setDefaultColor(text);
    setDefaultPaper(paper);
    for (int s = 0; s < StyleCount; ++s) {
        QFont f = font;
        f.setBold(m_looks[s].bold);
        f.setItalic(m_looks[s].italic);
        setFont(f, s);
        // A style without its own colour takes the editor's text colour, and every style shares
        // the editor's paper.
        setColor(m_looks[s].color.isValid() ? m_looks[s].color : text, s);
        setPaper(paper, s);
    }
}

QString WordListHighlighter::description(int style) const {
    switch (style) {
    case Default:
        return tr("Default");
    case KeyWord:
        return tr("Key word");
    case OtherWord:
        return tr("Other word");
    case Number:
        return tr("Number");
    case String:
        return tr("String");
    case Symbol:
        return tr("Symbol");
    default:
        return QString();
    }
}

const char *WordListHighlighter::wordCharacters() const {
    // These are the same bytes `isIdentChar` accepts. "-" is not among them, so a word such as
    // "USESEP-TRUE" is not one word for the editor's word selection.
    return "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
}

QColor WordListHighlighter::defaultColor(int style) const {
    const Look l = look(style);
    return l.color.isValid() ? l.color : QsciLexerCustom::defaultColor(style);
}

QFont WordListHighlighter::defaultFont(int style) const {
    QFont f = QsciLexerCustom::defaultFont(style);
    const Look l = look(style);
    f.setBold(l.bold);
    f.setItalic(l.italic);
    return f;
}

WordListHighlighter::Style WordListHighlighter::wordStyle(const QByteArray &word) const {
    const QByteArray upper = word.toUpper();
    if (m_keyWords.contains(upper))
        return KeyWord;
    if (m_otherWords.contains(upper))
        return OtherWord;
    return Default;
}

QByteArray WordListHighlighter::styleBytes(const QByteArray &text) const {
    // Whitespace, control bytes and non-ASCII bytes are never overwritten and stay Default.
    QByteArray styles(text.size(), char(Default));
    const char *t = text.constData();
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto fill = [&](qsizetype from, qsizetype to, Style s) {
        for (qsizetype k = from; k < to; ++k)
            styles[k] = char(s);
    };
    while (i < n) {
        const char c = t[i];
        if (isDigit(c)) {
            qsizetype j = i + 1;
            // A "." joins the number only before a digit. "3.14" is one Number, "3." is Number "3"
            // then Symbol ".", and "2abc" is Number "2" followed by the identifier "abc".
            while (j < n && (isDigit(t[j]) || (t[j] == '.' && j + 1 < n && isDigit(t[j + 1]))))
                ++j;
            fill(i, j, Number);
            i = j;
        } else if (isIdentChar(c)) {
            qsizetype j = i + 1;
            while (j < n && isIdentChar(t[j]))
                ++j;
            // The longest listed word wins, so "USESEP-TRUE" is one word, not two.
            Style best = wordStyle(QByteArray::fromRawData(t + i, j - i));
            qsizetype bestEnd = j;
            qsizetype k = j;
            // Each "-"-joined extension is tried, and `best` moves only to a listed one. Take
            // "usesep-true-x": "USESEP" is Default, "USESEP-TRUE" is OtherWord, so bestEnd becomes
            // 11, and "USESEP-TRUE-X" is unlisted. That gives 11 OtherWord bytes, then "-" as
            // Symbol and "x" as Default.
            while (k + 1 < n && t[k] == '-' && isIdentChar(t[k + 1])) {
                k += 2;
                while (k < n && isIdentChar(t[k]))
                    ++k;
                const Style s = wordStyle(QByteArray::fromRawData(t + i, k - i));
                if (s != Default) {
                    best = s;
                    bestEnd = k;
                }
            }
            fill(i, bestEnd, best);
            i = bestEnd;
        } else if (c == '"') {
            qsizetype j = i + 1;
            while (j < n && t[j] != '"' && t[j] != '\n' && t[j] != '\r')
                ++j;
            // The closing quote is included when present. An unclosed string stops before the line
            // end, so it never colours the next line.
            if (j < n && t[j] == '"')
                ++j;
            fill(i, j, String);
            i = j;
        } else if (isSymbol(c)) {
            styles[i] = char(Symbol);
            ++i;
        } else {
            // This branch handles spaces, control bytes and bytes of 0x80 and above.
            ++i;
        }
    }
    return styles;
}

void WordListHighlighter::styleText(int start, int end) {
    QsciScintilla *ed = editor();
    if (!ed || end <= start)
        return;
    // Tokens never cross a line end, so restyling from the line start is always sound.
    const long line = ed->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, start);
    start = int(ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line));
    // SCI_GETTEXTRANGE also writes a terminating NUL, so the buffer is one byte larger and that
    // byte is chopped off afterwards.
    QByteArray text(end - start + 1, Qt::Uninitialized);
    ed->SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, long(start), long(end), text.data());
    text.chop(1);
    const QByteArray styles = styleBytes(text);
    startStyling(start);
    qsizetype run = 0;
    // Equal neighbours are merged into one `setStyling` call. For example, styles K,K,K,S,S give
    // setStyling(3, KeyWord) then setStyling(2, Symbol).
    for (qsizetype k = 1; k <= styles.size(); ++k) {
        if (k == styles.size() || styles[k] != styles[run]) {
            setStyling(int(k - run), int(styles[run]));
            run = k;
        }
    }
}

WordListHighlighter *CreateTemplateHighlighter(QObject *parent) {
    auto *hl = new WordListHighlighter("Template", parent);
    hl->setObjectName(QStringLiteral("synHLTemplate"));
    // Matching ignores letter case, so "Date" and "date" are styled as key words too.
    hl->setWords(WordListHighlighter::KeyWord,
                 {"OPTION", "COMPUTERNAME", "DATE", "DATETIME", "PROMPT", "TIME", "USERNAME"});
    hl->setWords(WordListHighlighter::OtherWord,
                 {"USESEP-FALSE", "USESEP-TRUE", "USETIMESTAMP-FALSE", "USETIMESTAMP-TRUE",
                  "USETITLE-FALSE", "USETITLE-TRUE"});
    // Styles given no Look here (Default, Number, Symbol) keep an invalid colour and so use the
    // editor's text colour.
    hl->setLook(WordListHighlighter::KeyWord, {kNavy, true, true});
    hl->setLook(WordListHighlighter::OtherWord, {kRed, false, true});
    hl->setLook(WordListHighlighter::String, {kBlue, false, false});
    return hl;
}

WordListHighlighter *CreateSectionedHighlighter(QObject *parent) {
    auto *hl = new WordListHighlighter("Sectioned", parent);
    hl->setObjectName(QStringLiteral("synHLCTD"));
    // No word lists are set here, so an identifier gets KeyWord only after `setWords` fills that
    // list.
    hl->setLook(WordListHighlighter::KeyWord, {kRed, true, true});
    hl->setLook(WordListHighlighter::Number, {kGreen, false, false});
    hl->setLook(WordListHighlighter::String, {kBlue, false, true});
    hl->setLook(WordListHighlighter::Symbol, {kRed, false, false});
    return hl;
}
