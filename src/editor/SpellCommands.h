#pragma once

#include "spelling/SpellDictionaries.h"
#include "widgets/VisibleLines.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <memory>

class NotepadContext;
class QAction;
class QActionGroup;
class QMenu;
class QTimer;
class SpellChecker;

// Spell checking in an editor window: misspelled words are underlined with a squiggle, only
// on the lines on screen, a moment after the text changes or scrolls (the window's timer),
// so typing costs nothing more in a big file than in a small one. The context menu offers
// suggestions for the word under the pointer, "Add to Dictionary" (the personal list in the
// data folder) and "Ignore" (for this window, until it closes). Each text has its language:
// a sectioned document's property, what the data folder remembers for a plain file, else
// the user's locale. Without an installed dictionary the toggle is off and disabled, and its
// tip says why.
class SpellCommands : public QObject {
    Q_OBJECT
public:
    // The editor indicator that marks misspelled words.
    static constexpr int Indicator = TextMarks::Misspelled;

    explicit SpellCommands(NotepadContext &window);
    ~SpellCommands() override;

    QAction *actToolsSpelling; // the toggle (checkable)
    QMenu *popSpelling;        // the toggle and the installed languages

    bool isActive() const;
    // The dictionary in use ("en_US"); empty when none.
    QByteArray language() const { return m_language; }
    // Switches the text to another dictionary and keeps the choice with the document.
    void setLanguage(const QByteArray &dictionary);
    bool isIgnored(const QByteArray &word) const { return m_ignored.contains(word); }

    // The context menu for a click at a byte position of the editor: for a misspelled word
    // its suggestions, "Add to Dictionary" and "Ignore", then the entries of `editorMenu`.
    // The caller owns the new menu.
    QMenu *contextMenu(int position, QMenu *editorMenu, QWidget *parent);

public slots:
    // A text was opened or saved under a name: its language is looked up again (opened) or
    // kept for the new name (saved).
    void textOpened(const QString &name);
    void textSaved(const QString &name);
    // Underlines the lines on screen now (what the timer does).
    void checkVisibleLines();
    void scheduleCheck();

signals:
    // The window's document file was written (its language); the window takes its new stamp.
    void documentWritten();

private:
    void setEnabled(bool on);
    void fillLanguageMenu();
    bool loadChecker();
    void clearMarks();
    void replaceWord(int start, int length, const QByteArray &with);

    NotepadContext *w;
    QTimer *tmrCheck;
    QActionGroup *languages;
    QList<SpellDictionaries::Dictionary> m_dictionaries;
    QByteArray m_language;
    bool m_chosen = false; // the language was picked in this window
    std::shared_ptr<SpellChecker> m_checker;
    QSet<QByteArray> m_ignored;
};
