#pragma once

#include <Qsci/qscilexercustom.h>

#include <QByteArray>
#include <QColor>
#include <QSet>

// A small word-list highlighter: identifiers found in one of two word lists, numbers, strings
// between double quotes (ending at the line end) and symbols each get a style. Identifier
// characters are 0-9, A-Z, _ and a-z; word lists compare without regard to letter case, and
// a listed word may join identifiers with "-" ("USESEP-TRUE"). No comments, preprocessor,
// markup, entities or dollar variables.
class WordListHighlighter : public QsciLexerCustom {
    Q_OBJECT
public:
    enum Style { Default, KeyWord, OtherWord, Number, String, Symbol, StyleCount };

    struct Look {
        QColor color; // invalid: the editor's text colour
        bool bold = false;
        bool italic = false;
    };

    WordListHighlighter(const char *name, QObject *parent = nullptr);

    void setWords(Style list, const QByteArrayList &words);
    void setLook(Style style, const Look &look);
    Look look(int style) const;
    // Follows the editor's font and colours, keeping each style's own colour and emphasis.
    void adoptEditorLook(const QFont &font, const QColor &text, const QColor &paper);

    // Styles one stretch of bytes; exposed so tests can check the tokenizer directly.
    QByteArray styleBytes(const QByteArray &text) const;

    const char *language() const override { return m_name; }
    QString description(int style) const override;
    void styleText(int start, int end) override;
    const char *wordCharacters() const override;
    QColor defaultColor(int style) const override;
    QFont defaultFont(int style) const override;

private:
    Style wordStyle(const QByteArray &word) const;

    const char *m_name;
    QSet<QByteArray> m_keyWords, m_otherWords; // upper-cased
    Look m_looks[StyleCount];
};

// The highlighters of the document modes: template text and sectioned documents.
WordListHighlighter *CreateTemplateHighlighter(QObject *parent);  // synHLTemplate
WordListHighlighter *CreateSectionedHighlighter(QObject *parent); // synHLCTD
