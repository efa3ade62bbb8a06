// Typing without a screen reader skips the editor component's accessibility events (which
// count characters from the start of the text on every key), yet every listener still hears
// of every change exactly as the component tells it; with a screen reader listening, the
// component's events are sent as before.
#include "widgets/EditorSetup.h"
#include "widgets/EditorText.h"
#include "widgets/QuietEdits.h"

#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QtTest>

#ifdef QUILLET_HAVE_QPA_ACCESSIBILITY
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#endif

namespace {

// What the platform does when a screen reader starts or stops listening. False when this
// build or platform cannot switch it.
bool setScreenReader(bool on) {
#ifdef QUILLET_HAVE_QPA_ACCESSIBILITY
    if (QPlatformAccessibility *platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        platform->setActive(on);
        return QAccessible::isActive() == on;
    }
#endif
    Q_UNUSED(on);
    return false;
}

struct Notice {
    int position, type, length, linesAdded;
    bool operator==(const Notice &o) const {
        return position == o.position && type == o.type && length == o.length &&
               linesAdded == o.linesAdded;
    }
};

QList<QAccessibleEvent *> g_events; // what reached the platform's accessibility
QList<QByteArray> g_eventTexts;

void recordEvent(QAccessibleEvent *event) {
    if (event->type() == QAccessible::TextInserted)
        g_eventTexts.append(
            "+" +
            QByteArray::number(static_cast<QAccessibleTextInsertEvent *>(event)->changePosition()) +
            ":" + static_cast<QAccessibleTextInsertEvent *>(event)->textInserted().toUtf8());
    else if (event->type() == QAccessible::TextRemoved)
        g_eventTexts.append(
            "-" +
            QByteArray::number(static_cast<QAccessibleTextRemoveEvent *>(event)->changePosition()) +
            ":" + static_cast<QAccessibleTextRemoveEvent *>(event)->textRemoved().toUtf8());
}

struct Run {
    QList<Notice> notices; // insertions and deletions, as listeners heard them
    int textChanged = 0, linesChanged = 0;
    QByteArray text;
    QList<QByteArray> accessibility;
};

// The same edits, by keys and by the window's commands: typing, Enter, typing over a
// selection, Backspace over a line end, and undoing some of it.
Run edit(bool screenReader) {
    setScreenReader(screenReader);
    g_eventTexts.clear();
    Run run;
    QsciScintilla editor;
    EditorSetup::configure(&editor);
    editor.SendScintilla(QsciScintillaBase::SCI_SETTEXT, "caf\xc3\xa9 one\r\ntwo");
    editor.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    QObject::connect(&editor, &QsciScintillaBase::SCN_MODIFIED,
                     [&](int position, int type, const char *, int length, int linesAdded) {
                         if (type & (QsciScintillaBase::SC_MOD_INSERTTEXT |
                                     QsciScintillaBase::SC_MOD_DELETETEXT))
                             run.notices.append({position,
                                                 type & (QsciScintillaBase::SC_MOD_INSERTTEXT |
                                                         QsciScintillaBase::SC_MOD_DELETETEXT |
                                                         QsciScintillaBase::SC_PERFORMED_UNDO),
                                                 length, linesAdded});
                     });
    QObject::connect(&editor, &QsciScintilla::textChanged, [&] { ++run.textChanged; });
    QObject::connect(&editor, &QsciScintilla::linesChanged, [&] { ++run.linesChanged; });

    editor.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 9UL); // after "one"
    QTest::keyClick(&editor, Qt::Key_X, Qt::NoModifier);
    QTest::keyClick(&editor, Qt::Key_Return);
    QTest::keyClicks(&editor, "ab");
    editor.SendScintilla(QsciScintillaBase::SCI_SETSEL, 0UL, 2L); // "ca"
    QTest::keyClick(&editor, Qt::Key_Z, Qt::NoModifier);
    editor.SendScintilla(QsciScintillaBase::SCI_GOTOPOS,
                         editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 1UL));
    QTest::keyClick(&editor, Qt::Key_Backspace);
    {
        const QuietEdits::Scope scope(&editor);
        editor.undo();
        editor.undo();
    }
    run.text = editor.text().toUtf8();
    run.accessibility = g_eventTexts;
    setScreenReader(false);
    return run;
}

} // namespace

class TestQuietEdits : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!setScreenReader(true))
            QSKIP("This build cannot switch the platform's accessibility on (Qt's private "
                  "headers, qt6-base-private-dev, are missing, or the platform has none).");
        setScreenReader(false);
        QAccessible::installUpdateHandler(&recordEvent);
    }
    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }

    void listenersHearTheSameWithOrWithoutAScreenReader() {
        const Run quiet = edit(false);
        const Run heard = edit(true);
        QCOMPARE(quiet.text, heard.text);
        // Enter inserts the line end new text takes on this platform.
        const QByteArray enter =
            EditorText::platformLineEnd() == EditorText::LineEnd::CrLf ? "\r\n" : "\n";
        QCOMPARE(quiet.text, QByteArray("caf\xc3\xa9 onex") + enter + "ab\r\ntwo");
        QVERIFY(heard.notices.size() >= 8);
        QCOMPARE(quiet.notices.size(), heard.notices.size());
        for (qsizetype i = 0; i < heard.notices.size(); ++i) {
            const Notice &a = quiet.notices[i], &b = heard.notices[i];
            QVERIFY2(a == b, qPrintable(QStringLiteral("notice %1: %2/%3/%4/%5 against %6/%7/%8/%9")
                                            .arg(i)
                                            .arg(a.position)
                                            .arg(a.type)
                                            .arg(a.length)
                                            .arg(a.linesAdded)
                                            .arg(b.position)
                                            .arg(b.type)
                                            .arg(b.length)
                                            .arg(b.linesAdded)));
        }
        QCOMPARE(quiet.textChanged, heard.textChanged);
        QCOMPARE(quiet.linesChanged, heard.linesChanged);
    }

    void accessibilityEventsOnlyWithAScreenReader() {
        const Run quiet = edit(false);
        QVERIFY2(quiet.accessibility.isEmpty(), quiet.accessibility.join(' ').constData());
        const Run heard = edit(true);
        // The typed "x" after "café one": at character 8, the é counting as one.
        QVERIFY2(heard.accessibility.contains("+8:x"), heard.accessibility.join(' ').constData());
        QVERIFY(heard.accessibility.contains("-0:ca"));
    }

    void theEditorsInterfaceFollowsTheScreenReader() {
        QsciScintilla editor;
        EditorSetup::configure(&editor);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&editor);
        QVERIFY(iface);
        QVERIFY(!iface->textInterface()); // no client: a stand-in, updated by nothing
        setScreenReader(true);
        iface = QAccessible::queryAccessibleInterface(&editor);
        QVERIFY(iface && iface->textInterface()); // the component's own text interface
        setScreenReader(false);
        iface = QAccessible::queryAccessibleInterface(&editor);
        QVERIFY(iface && !iface->textInterface());
    }
};

QTEST_MAIN(TestQuietEdits)
#include "tst_quiet_edits.moc"
