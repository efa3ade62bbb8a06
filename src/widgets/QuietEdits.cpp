#include "widgets/QuietEdits.h"

#include "widgets/AccessibilityGate.h"

#include <Qsci/qsciscintillabase.h>

#include <QEvent>

namespace {

using Base = QsciScintillaBase;

constexpr long kAfterChange = Base::SC_MOD_INSERTTEXT | Base::SC_MOD_DELETETEXT;
constexpr long kBeforeChange = Base::SC_MOD_BEFOREINSERT | Base::SC_MOD_BEFOREDELETE;
// What else an insertion's or deletion's notice carries: it would let the notice through a
// mask holding any of these.
constexpr long kHowChanged = Base::SC_PERFORMED_USER | Base::SC_PERFORMED_UNDO |
                             Base::SC_PERFORMED_REDO | Base::SC_MULTISTEPUNDOREDO |
                             Base::SC_LASTSTEPINUNDOREDO | Base::SC_MULTILINEUNDOREDO |
                             Base::SC_STARTACTION;

} // namespace

QuietEdits::QuietEdits(QsciScintillaBase *editor) : QObject(editor), m_editor(editor) {
    setObjectName(QStringLiteral("quietEdits"));
    connect(editor, &QsciScintillaBase::SCN_MODIFIED, this, &QuietEdits::onModified);
    editor->installEventFilter(this);
}

void QuietEdits::attach(QsciScintillaBase *editor) {
    AccessibilityGate::watch(editor);
    if (!editor->findChild<QuietEdits *>(QString(), Qt::FindDirectChildrenOnly))
        new QuietEdits(editor);
}

QuietEdits::Scope::Scope(QsciScintillaBase *editor)
    : m_edits(editor ? editor->findChild<QuietEdits *>(QString(), Qt::FindDirectChildrenOnly)
                     : nullptr) {
    if (m_edits)
        m_edits->begin();
}

QuietEdits::Scope::~Scope() {
    if (m_edits) // gone with its editor, or the scope was never opened
        m_edits->end();
}

void QuietEdits::begin() {
    if (m_depth++ > 0 || AccessibilityGate::clientActive())
        return;
    const long mask = m_editor->SendScintilla(Base::SCI_GETMODEVENTMASK);
    if (!(mask & kAfterChange))
        return; // nobody hears of changes now anyway (a whole text is being loaded)
    m_savedMask = mask;
    m_quiet = true;
    m_editor->SendScintilla(
        Base::SCI_SETMODEVENTMASK,
        static_cast<unsigned long>((mask & ~(kAfterChange | kHowChanged)) | kBeforeChange));
}

void QuietEdits::end() {
    if (--m_depth > 0 || !m_quiet)
        return;
    // A listener may change the text again while hearing of a change.
    while (m_pending)
        relayPending();
    m_editor->SendScintilla(Base::SCI_SETMODEVENTMASK, static_cast<unsigned long>(m_savedMask));
    m_quiet = false;
}

void QuietEdits::relayPending() {
    if (!m_pending)
        return;
    m_pending = false;
    const int type = ((m_pendingType & Base::SC_MOD_BEFOREINSERT) ? Base::SC_MOD_INSERTTEXT
                                                                  : Base::SC_MOD_DELETETEXT) |
                     int(m_pendingType & kHowChanged);
    const long linesAdded = m_editor->SendScintilla(Base::SCI_GETLINECOUNT) - m_linesBefore;
    emit m_editor->SCN_MODIFIED(m_pendingPosition, type, nullptr, m_pendingLength, int(linesAdded),
                                0, 0, 0, 0, 0);
}

void QuietEdits::onModified(int position, int type, const char *, int length, int, int, int, int,
                            int, int) {
    if (!m_quiet || !(type & kBeforeChange))
        return;
    // The change announced before this one is done by now.
    relayPending();
    m_pending = true;
    m_pendingType = type;
    m_pendingPosition = position;
    m_pendingLength = length;
    m_linesBefore = m_editor->SendScintilla(Base::SCI_GETLINECOUNT);
}

bool QuietEdits::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_editor ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::InputMethod) ||
        AccessibilityGate::clientActive())
        return false;
    // The editor handles the key inside a scope; the event is then done with (accepted or
    // ignored as the editor left it, so an ignored key still goes on to the parent).
    Scope scope(m_editor);
    static_cast<QObject *>(m_editor)->event(event);
    return true;
}
