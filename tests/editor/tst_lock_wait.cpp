// A window whose document another program holds locked: its writes wait on the window's own
// timer, the window keeps running meanwhile, and the writes happen when the lock comes or
// are given up with a message, the text kept in the window either way.
#include "helpers/EditorFixture.h"

#include "editor/DocumentLockWait.h"
#include "editor/SectionController.h"
#include "editor/SectionPanel.h"
#include "editor/TfrmNotepad.h"
#include "storage/DocumentLock.h"
#include "support/WindowParts.h"
#include "widgets/EditorText.h"

#include <QFile>
#include <QListWidget>
#include <QTimer>
#include <Qsci/qsciscintilla.h>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Another program's lock on a file: a descriptor of its own holding flock, as another
// process's writer would (flock locks of two descriptors conflict in one process too).
class OtherWriter {
public:
    explicit OtherWriter(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)) {
        m_locked = m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    }
    ~OtherWriter() { release(); }
    bool locked() const { return m_locked; }
    void release() {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        m_locked = false;
    }

private:
    int m_fd = -1;
    bool m_locked = false;
};

// The window's event loop runs: a zero timer started now fires.
bool eventLoopRuns() {
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    QTest::qWait(0); // hands the loop one turn; no timer of the window's is waited for
    for (int turn = 0; turn < 10 && !ran; ++turn)
        QCoreApplication::processEvents();
    return ran;
}

} // namespace

class TestLockWait : public QObject {
    Q_OBJECT

    std::unique_ptr<EditorFixture> fx;
    TfrmNotepad *w = nullptr;

    DocumentLockWait *lockWait() const { return partOf<DocumentLockWait>(w); }
    void type(const QByteArray &text) {
        w->editor()->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
        EditorText::replaceSelection(w->editor(), text);
    }
    QByteArray text() const { return EditorText::bytes(w->editor()); }
    // What the file holds of the window's text: the plain file, or the document's section A.
    static QByteArray stored(const QString &path) {
        return path.endsWith(QLatin1String(".txt")) ? readBytes(path)
                                                    : sectionTextOf(path, "A").join("\r\n");
    }
    // Opens a plain file or a two-section document ("A", "B") in the window.
    QString open(const QString &name) {
        const QString path = fx->workPath(name);
        if (name.endsWith(QLatin1String(".txt"))) {
            writeBytes(path, "first line\r\n");
        } else {
            EditorFixture::writeDocument(path, {{"A", {"a1"}}, {"B", {"b1"}}});
        }
        if (!w->LoadFile(path))
            return QString();
        return path;
    }

private slots:
    void init() {
        fx = std::make_unique<EditorFixture>();
        QVERIFY(fx->isValid());
        w = fx->window;
    }
    void cleanup() {
        DocumentLock::setTimeoutForTests(0);
        fx.reset();
    }

    void files_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "notes.txt";
        QTest::newRow("stxt") << "book.stxt";
        QTest::newRow("ctd") << "book.ctd";
    }

    // Save while another program writes: the call returns at once, the window runs on, text
    // typed meanwhile is written too once the lock comes.
    void aSaveWaitsOnTheWindowsTimer_data() { files_data(); }
    void aSaveWaitsOnTheWindowsTimer() {
        QFETCH(QString, name);
        const QString path = open(name);
        QVERIFY(!path.isEmpty());
        const QByteArray before = readBytes(path);
        type("typed");
        OtherWriter other(path);
        QVERIFY(other.locked());

        QVERIFY(!w->SaveFile(path));
        QVERIFY(lockWait()->isWaiting());
        QVERIFY(eventLoopRuns());
        type(" and more");
        QVERIFY(eventLoopRuns());
        QCOMPARE(readBytes(path), before);
        QVERIFY(w->isModified());

        other.release();
        QTRY_VERIFY(!lockWait()->isWaiting());
        QVERIFY(!w->isModified());
        QVERIFY2(stored(path).contains("typed and more"), stored(path).constData());
        QVERIFY(fx->modal.warnings().isEmpty());
    }

    // The switch shows the entering section only once the section being left is written;
    // meanwhile the editor keeps that section, and a later click replaces the waiting one.
    void aSectionSwitchWaitsUntilTheLeftSectionIsWritten() {
        const QString path = open("book.stxt");
        auto *sections = w->sections();
        QListWidget *list = sections->panel()->lbCTD;
        type(" typed");
        OtherWriter other(path);
        QVERIFY(other.locked());

        list->setCurrentRow(1); // as the keyboard moves the focus
        QCOMPARE(sections->CurrentSection(), 0);
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(lockWait()->isWaiting());
        QVERIFY(eventLoopRuns());
        type(" more");
        list->setCurrentRow(1); // asked again: one switch waits
        QCOMPARE(sectionTextOf(path, "A"), QByteArrayList{"a1"});

        other.release();
        QTRY_COMPARE(sections->CurrentSection(), 1);
        QCOMPARE(text(), QByteArray("b1"));
        QCOMPARE(sectionTextOf(path, "A"), QByteArrayList{"a1 typed more"});
        QVERIFY(!lockWait()->isWaiting());
    }

    // A lock kept past the limit: one message naming the file, nothing written, the text
    // and its unsaved state kept; a later save succeeds.
    void aWaitGivesUpWithAMessage_data() { files_data(); }
    void aWaitGivesUpWithAMessage() {
        QFETCH(QString, name);
        DocumentLock::setTimeoutForTests(200);
        const QString path = open(name);
        const QByteArray before = readBytes(path);
        type("kept");
        const QByteArray typed = text();
        OtherWriter other(path);
        QVERIFY(!w->SaveFile(path));
        QTRY_VERIFY(!lockWait()->isWaiting());
        QCOMPARE(fx->modal.warnings().size(), 1);
        QVERIFY2(fx->modal.warnings().first().contains(path),
                 qPrintable(fx->modal.warnings().first()));
        QCOMPARE(readBytes(path), before);
        QCOMPARE(text(), typed);
        QVERIFY(w->isModified());

        other.release();
        QVERIFY(w->SaveFile(path));
        QVERIFY(!w->isModified());
    }

    // Closing while the lock is held still asks. Yes: the window stays open (its text is not
    // on disk yet) and saves when the lock comes. No: the window closes and writes nothing
    // after.
    void closingWhileTheLockIsHeld_data() {
        QTest::addColumn<bool>("save");
        QTest::newRow("yes, save") << true;
        QTest::newRow("no, discard") << false;
    }
    void closingWhileTheLockIsHeld() {
        QFETCH(bool, save);
        const QString path = open("notes.txt");
        const QByteArray before = readBytes(path);
        type("typed");
        OtherWriter other(path);
        w->show();
        if (save)
            fx->modal.queueYes();
        else
            fx->modal.queueNo();
        w->close();
        QCOMPARE(fx->modal.count(ScriptedModal::Kind::Ask), 1);
        if (save) {
            QVERIFY(w->isVisible());
            other.release();
            QTRY_VERIFY(!lockWait()->isWaiting());
            QVERIFY(readBytes(path).contains("typed"));
            QVERIFY(w->close()); // saved: nothing more to ask
            QCOMPARE(fx->modal.count(ScriptedModal::Kind::Ask), 1);
        } else {
            QVERIFY(!w->isVisible());
            QVERIFY(!lockWait()->isWaiting()); // the waiting save went with the text
            other.release();
            QVERIFY(eventLoopRuns());
            QCOMPARE(readBytes(path), before);
        }
    }
};

QTEST_MAIN(TestLockWait)
#include "tst_lock_wait.moc"
