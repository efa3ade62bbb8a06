#include "widgets/LinkMarks.h"

#include "storage/LinkText.h"
#include "widgets/EditorText.h"
#include "widgets/VisibleLines.h"

#include <Qsci/qsciscintilla.h>

#include <QTimer>

#include <utility>

namespace {

using Sci = QsciScintillaBase;

long send(QsciScintilla *e, unsigned int message, qsizetype w = 0, qsizetype l = 0) {
    return e->SendScintilla(message, static_cast<unsigned long>(w), long(l));
}

} // namespace

LinkMarks::LinkMarks(QsciScintilla *editor, Opener open)
    : QObject(editor), m_editor(editor), m_open(std::move(open)), m_refresh(new QTimer(this)) {
    send(editor, Sci::SCI_INDICSETSTYLE, TextMarks::Link, Sci::INDIC_PLAIN);
    send(editor, Sci::SCI_INDICSETFORE, TextMarks::Link, 0xCC6600); // BGR: a link's blue
    send(editor, Sci::SCI_INDICSETHOVERSTYLE, TextMarks::Link, Sci::INDIC_COMPOSITIONTHICK);
    send(editor, Sci::SCI_INDICSETUNDER, TextMarks::Link, 1);
    // Coalesced: a burst of scrolls or keys marks the screen once, after it.
    m_refresh->setSingleShot(true);
    m_refresh->setInterval(0);
    connect(m_refresh, &QTimer::timeout, this, &LinkMarks::refresh);
    connect(editor, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & (Sci::SC_UPDATE_CONTENT | Sci::SC_UPDATE_V_SCROLL | Sci::SC_UPDATE_H_SCROLL))
            m_refresh->start();
    });
    // The press says whether Ctrl was held; the link opens when the button is released on it.
    connect(editor, &QsciScintillaBase::SCN_INDICATORCLICK, this, &LinkMarks::pressed);
    connect(editor, &QsciScintillaBase::SCN_INDICATORRELEASE, this,
            [this](int position, int) { released(position); });
}

void LinkMarks::refresh() {
    m_refresh->stop();
    const VisibleLines lines = visibleLines(m_editor);
    send(m_editor, Sci::SCI_SETINDICATORCURRENT, TextMarks::Link);
    send(m_editor, Sci::SCI_INDICATORCLEARRANGE, 0, send(m_editor, Sci::SCI_GETLENGTH));
    const QByteArrayView text = EditorText::view(m_editor);
    for (const LinkSpan &link : FindLinks(text.data() + lines.begin, lines.end - lines.begin))
        send(m_editor, Sci::SCI_INDICATORFILLRANGE, lines.begin + link.start, link.length);
}

QUrl LinkMarks::linkAt(qsizetype position) const {
    if (position < 0 || !send(m_editor, Sci::SCI_INDICATORVALUEAT, TextMarks::Link, position))
        return {};
    const long start = send(m_editor, Sci::SCI_INDICATORSTART, TextMarks::Link, position);
    const long end = send(m_editor, Sci::SCI_INDICATOREND, TextMarks::Link, position);
    const QByteArrayView text = EditorText::view(m_editor);
    if (start < 0 || end <= start || end > text.size())
        return {};
    // Read again from the text: only what is a link now is opened.
    return LinkUrl(QByteArray(text.data() + start, end - start));
}

void LinkMarks::pressed(int position, int modifiers) {
    m_ctrlPressedAt = (modifiers & Sci::SCMOD_CTRL) && !linkAt(position).isEmpty() ? position : -1;
}

void LinkMarks::released(int position) {
    const qsizetype pressedAt = std::exchange(m_ctrlPressedAt, -1);
    if (pressedAt < 0)
        return;
    // Released on the link it was pressed on (not dragged off to select text).
    const QUrl url = linkAt(position);
    if (!url.isEmpty() && url == linkAt(pressedAt) && m_open)
        m_open(url);
}
