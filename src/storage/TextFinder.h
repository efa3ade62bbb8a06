#pragma once

#include "storage/TextSearch.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QRegularExpression>
#include <QString>

#include <memory>

// How a find bar's term is matched.
struct FindOptions {
    bool matchCase = false;
    bool wholeWord = false;
    bool regex = false; // the term is a regular expression over the text's characters
};

// Finding a term, a whole word or a regular expression in the editor's UTF-8 text. Offsets are
// byte offsets of the text and a match covers whole characters; a match is never empty.
//
// A plain term is searched where the text lies (TextSearch). A regular expression runs over
// the text decoded to characters, each byte that is not valid UTF-8 standing for itself as one
// U+FFFD, so offsets map back exactly and such bytes survive a replace; the decoded text is
// kept until forgetText(). Without Match Case both sides compare by the program's case rule
// (CaseRule): the decoded text is folded character by character as it is decoded.
//
// `scope` limits a search to [begin, end) of the text (a selection): a match lies wholly in it
// and a regular expression sees nothing outside it (its ^ and $ hold at the scope's ends).
class TextFinder {
public:
    struct Scope {
        qsizetype begin = 0, end = 0;
    };

    TextFinder();
    TextFinder(const QByteArray &term, FindOptions options);
    ~TextFinder();
    TextFinder(TextFinder &&) noexcept;
    TextFinder &operator=(TextFinder &&) noexcept;

    const QByteArray &term() const { return m_term; }
    const FindOptions &options() const { return m_options; }
    // False for an empty term or a regular expression that does not compile (errorText()).
    bool canSearch() const;
    QString errorText() const;

    // The first match starting in [from, startLimit) (startLimit < 0: the scope's end).
    TextMatch next(QByteArrayView text, Scope scope, qsizetype from,
                   qsizetype startLimit = -1) const;
    // The last match starting before `before` (each search after the previous match, from
    // the scope's start, so it is one of the matches next() would find).
    TextMatch previous(QByteArrayView text, Scope scope, qsizetype before) const;
    // Every match in the scope in turn, at most `cap` of them (< 0: all).
    QList<TextMatch> all(QByteArrayView text, Scope scope, qsizetype cap = -1) const;
    // The matches in a small stretch (the lines on screen): a regular expression sees only
    // the stretch, and nothing of it is kept.
    QList<TextMatch> allInStretch(QByteArrayView text, Scope stretch, qsizetype cap) const;

    // What replaces a match: the replacement as written; for a regular expression \0 to \9
    // stand for the match and its groups (their bytes as the text holds them), \n, \t and
    // \\ for a line feed, a tab and a backslash.
    QByteArray replacementFor(QByteArrayView text, Scope scope, const TextMatch &match,
                              const QByteArray &replacement) const;

    // The text changed: what was decoded of it is dropped.
    void forgetText() const;
    // Takes over what `other` (a finder for an earlier term) decoded of the same text, so a
    // term typed character by character decodes a long text once.
    void takeDecodedText(const TextFinder &other);

private:
    struct Subject;
    TextMatch rawNext(QByteArrayView text, Scope scope, qsizetype from, qsizetype startLimit) const;
    TextMatch regexNext(const Subject &subject, qsizetype from) const;
    const Subject &subjectFor(QByteArrayView text, Scope scope) const;

    QByteArray m_term;
    FindOptions m_options;
    QRegularExpression m_regex;
    mutable std::unique_ptr<Subject> m_subject;
    // The last regular-expression search: a later one from a point up to its match gives the
    // same match, so stepping on through a text never scans a stretch twice.
    mutable qsizetype m_lastFrom = -1;
    mutable TextMatch m_lastMatch;
};
