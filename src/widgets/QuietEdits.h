#pragma once

#include <QObject>
#include <QPointer>

class QsciScintillaBase;

// Edits reach the editor's listeners without the component's accessibility events while no
// accessibility client listens (AccessibilityGate).
//
// The component turns every insertion and deletion into an accessibility event and, to place
// it, counts the characters from the start of the text: on a big file that is most of the
// time a key takes, paid whether or not anyone listens. Inside a Scope the component's
// after-change notices are off; each change is announced by its before-change notice
// instead, and relayed as the component would have sent it (same type, position, length and
// lines added, no text) as soon as it is done: at the next change, or when the scope ends.
// Typed keys and input-method text run in a scope of their own. With a client listening a
// scope does nothing and the component's events flow as ever.
class QuietEdits : public QObject {
    Q_OBJECT
public:
    // Attaches to an editor once (later calls do nothing).
    static void attach(QsciScintillaBase *editor);

    class Scope {
    public:
        explicit Scope(QsciScintillaBase *editor);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        QPointer<QuietEdits> m_edits; // null: nothing to do
    };

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit QuietEdits(QsciScintillaBase *editor);
    void begin();
    void end();
    void relayPending();
    void onModified(int position, int type, const char *text, int length, int linesAdded, int line,
                    int foldNow, int foldPrev, int token, int annotationLinesAdded);

    QsciScintillaBase *m_editor;
    int m_depth = 0;
    bool m_quiet = false;
    long m_savedMask = 0;
    // The change announced and not yet relayed.
    bool m_pending = false;
    int m_pendingType = 0;
    int m_pendingPosition = 0;
    int m_pendingLength = 0;
    long m_linesBefore = 0;
};
