#include "editor/RecoveryWriter.h"

#include "editor/BackgroundJob.h"
#include "editor/EditorShell.h"
#include "editor/NotepadContext.h"
#include "editor/SectionController.h"
#include "editor/WindowDocument.h"
#include "storage/RecoveryStore.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <QFileInfo>
#include <QTimer>

int RecoveryWriter::DelayMs = 2000;
// Longest put-off of a copy while typing goes on, in DelayMs.
constexpr int kMaxDelays = 5;

namespace {

QByteArray modeName(DocumentMode mode) {
    switch (mode) {
    case DocumentMode::Configuration:
        return "configuration";
    case DocumentMode::Template:
        return "template";
    case DocumentMode::Sectioned:
        return "sectioned";
    case DocumentMode::PlainText:
        break;
    }
    return "plain";
}

} // namespace

RecoveryWriter::RecoveryWriter(NotepadContext &window, RecoveryStore *store)
    : QObject(window.commandWindow()), m_window(&window), m_store(store),
      tmrRecovery(new QTimer(this)), m_job(new BackgroundJob(this)) {
    tmrRecovery->setSingleShot(true);
    connect(tmrRecovery, &QTimer::timeout, this, &RecoveryWriter::startWrite);
    connect(m_job, &BackgroundJob::finished, this, &RecoveryWriter::writeFinished);
}

RecoveryWriter::~RecoveryWriter() = default;

bool RecoveryWriter::hasCopy() const {
    return !m_file.isEmpty() && QFileInfo::exists(m_file);
}

bool RecoveryWriter::isWriting() const {
    return m_job->isRunning();
}

bool RecoveryWriter::isPending() const {
    return tmrRecovery->isActive() || m_job->isRunning();
}

void RecoveryWriter::textChanged() {
    if (!m_store || !m_window->document().isModified())
        return;
    // Typing that never pauses still gets a copy: the wait is not put off beyond a limit,
    // unless taking the copy would make that typing stutter.
    const bool large =
        m_window->editor()->SendScintilla(QsciScintillaBase::SCI_GETLENGTH) >= kLargeTextBytes;
    if (!tmrRecovery->isActive())
        m_waitingSince.start();
    else if (!large && m_waitingSince.elapsed() >= qint64(DelayMs) * kMaxDelays)
        return;
    tmrRecovery->start(DelayMs);
}

void RecoveryWriter::writeNow() {
    if (tmrRecovery->isActive()) {
        tmrRecovery->stop();
        startWrite();
    }
}

void RecoveryWriter::discardCopy() {
    tmrRecovery->stop();
    m_again = false;
    if (m_dropped)
        *m_dropped = true; // a write under way removes its own result
    if (m_mayExist)
        RecoveryStore::removeCopy(m_file);
    m_mayExist = false;
}

bool RecoveryWriter::adopt(const QString &copyFile) {
    if (!m_store)
        return false;
    if (m_file.isEmpty())
        m_file = m_store->newCopyFile();
    RecoveryStore::Found found;
    found.file = copyFile;
    m_mayExist = m_store->adopt(found, m_file);
    return m_mayExist;
}

void RecoveryWriter::startWrite() {
    if (!m_store || !m_window->document().isModified())
        return;
    if (m_job->isRunning()) {
        m_again = true;
        return;
    }
    if (m_file.isEmpty())
        m_file = m_store->newCopyFile();
    if (m_file.isEmpty())
        return;
    // The snapshot is taken here, on the window's thread; the worker only encodes and writes.
    RecoveryCopy copy;
    copy.path = m_window->document().fileName();
    copy.mode = modeName(m_window->document().mode());
    if (m_window->document().isSectioned()) {
        const int current = m_window->sections()->CurrentSection();
        const QByteArrayList names = m_window->sections()->sections();
        if (current >= 0 && current < names.size())
            copy.section = names[current];
    }
    copy.fileStamp = m_window->document().stamp();
    copy.written = QDateTime::currentDateTimeUtc();
    copy.text = snapshot();
    // A restored window writes its file in the same encoding as this one would have.
    copy.encoding = m_window->document().encoding();
    copy.bom = m_window->document().hasBom();
    // The file as the text last matched it, so that a restore merges a change made to the
    // file after the crash instead of writing over it.
    const WindowDocument::DiskBase &base = m_window->document().base();
    QByteArrayList sectionBase;
    if (base.tracked && !m_window->document().isSectioned()) {
        copy.hasBase = true;
        copy.baseStamp = base.stamp;
        copy.baseSize = base.size;
        copy.hasBaseText = base.hasText;
        copy.baseText = base.text; // shared, not copied: the worker only reads it
    } else if (m_window->document().isSectioned() && !copy.section.isEmpty() &&
               m_window->sections()->loadedSectionText(&sectionBase)) {
        // The section's lines, each ended by CR LF (so no lines and one empty line differ).
        copy.hasBase = copy.hasBaseText = true;
        copy.baseStamp = m_window->document().stamp();
        for (const QByteArray &line : sectionBase)
            copy.baseText += line + "\r\n";
    }

    auto dropped = std::make_shared<std::atomic<bool>>(false);
    auto error = std::make_shared<QString>();
    m_dropped = dropped;
    m_error = error;
    m_mayExist = true;
    const QString file = m_file;
    m_job->start([file, copy = std::move(copy), dropped, error](const std::atomic<bool> &,
                                                                const BackgroundJob::Progress &) {
        if (!RecoveryStore::writeCopy(file, copy, error.get()) && error->isEmpty())
            *error = tr("the copy could not be written");
        // Discarded while this ran: what was just written must not outlive the discard.
        if (*dropped)
            RecoveryStore::removeCopy(file);
    });
}

QByteArray RecoveryWriter::snapshot() {
    QsciScintilla *editor = m_window->editor();
    const qsizetype length = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    // The text is read on both sides of the editor's gap, rather than through the character
    // pointer, which would first move every byte after the caret.
    // (Where the component's result cannot hold a pointer, the character pointer it is.)
    constexpr bool pointerFits = sizeof(long) >= sizeof(void *);
    const qsizetype gap =
        pointerFits ? editor->SendScintilla(QsciScintillaBase::SCI_GETGAPPOSITION) : length;
    auto range = [editor](qsizetype from, qsizetype size) -> const char * {
        if constexpr (pointerFits)
            return reinterpret_cast<const char *>(editor->SendScintilla(
                QsciScintillaBase::SCI_GETRANGEPOINTER, (unsigned long)from, long(size)));
        return static_cast<const char *>(
                   editor->SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER)) +
               from;
    };
    // The buffer of the last copy is reused once its write is over: copying into memory
    // already in use costs a large text less than fresh memory would.
    if (!m_snapshot.isDetached() || m_snapshot.capacity() < length)
        m_snapshot = QByteArray(length, Qt::Uninitialized);
    m_snapshot.resize(length);
    if (gap > 0)
        memcpy(m_snapshot.data(), range(0, gap), size_t(gap));
    if (length > gap)
        memcpy(m_snapshot.data() + gap, range(gap, length - gap), size_t(length - gap));
    // Small texts do not hold on to memory between copies.
    if (length < (1 << 20)) {
        QByteArray small = m_snapshot;
        m_snapshot.clear();
        return small;
    }
    return m_snapshot;
}

void RecoveryWriter::writeFinished() {
    const bool dropped = m_dropped && *m_dropped;
    const bool ok = m_error && m_error->isEmpty();
    m_dropped.reset();
    if (!ok && !dropped && !m_warned) {
        // Once, not at every pause in typing; the window carries on without a copy.
        m_warned = true;
        m_window->shell().shellShowWarningBalloon(
            tr("Quillet cannot keep a recovery copy of %1:")
                .arg(m_window->document().isUntitled()
                         ? tr("Untitled")
                         : QFileInfo(m_window->document().fileName()).fileName()) +
            QStringLiteral("\n\r") + *m_error);
    } else if (ok) {
        m_warned = false;
    }
    if (m_again) {
        m_again = false;
        startWrite();
    }
    emit copyWritten(ok);
}
