// Every document operation is one transaction: a write that fails at any point leaves the
// document (and a Save As target) byte-identical and the window's view as it was, STXT and
// CTD alike. The failure is injected at each write the operation makes in turn, until the
// operation runs through.

#include "helpers/DocFixture.h"

#include "documents/Bookmarks.h"
#include "documents/DocumentIni.h"
#include "documents/DocumentProperties.h"
#include "documents/DocumentSession.h"
#include "documents/SectionOps.h"
#include "documents/SectionedDocument.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"
#include "storage/IoError.h"

#include <QFileInfo>
#include <QtTest>

namespace {

// Runs each document operation once without failure to learn its result. It then runs it again
// with AtomicFile set to fail at the first write, then the second, and so on. Each failed attempt
// must leave the document and the Save As target exactly as reset wrote them, and the view equal
// to baseView. The first attempt that runs through must match the clean result and the clean view.
// Operation names the cases that run dispatches on; baseText and baseView give the fixed starting
// file and window state.
enum class Operation {
    Switch,
    Add,
    Rename,
    Delete,
    MoveAndSave,
    Save,
    WriteProperties,
    WriteBookmarks,
    RemoveBookmark,
    SaveAsStxt,
    SaveAsCtd,
    OpenAddingIdentifier,
};

// Opening adds this block when it is missing, so only the opening case starts without it.
const QByteArray kIdentifierLine =
    "[Header]\r\nGUIID={00000000-0000-0000-0000-000000000001}\r\n\r\n";

// Holds section texts, the Sections list, Options, Favorites with one Favorite_ section, and
// Properties, so every operation has something on disk to change.
QByteArray baseText(bool withIdentifier) {
    QByteArray text = "[Properties]\r\nCreated=14/12/2026\r\nTitle=Old\r\n\r\n"
                      "[Section_A]\r\nCount=1\r\n1=text of A\r\n\r\n"
                      "[Section_B]\r\nCount=2\r\n1=text of B\r\n2= =b\r\n\r\n"
                      "[Section_C]\r\nCount=1\r\n1=text of C\r\n\r\n"
                      "[Sections]\r\nCount=3\r\n1=A\r\n2=B\r\n3=C\r\n\r\n"
                      "[Options]\r\nLastSection=0\r\nLastPos=1\r\nPanelWidth=225\r\n\r\n"
                      "[Favorites]\r\nCount=2\r\n1=B\r\n2=C\r\n\r\n"
                      "[Favorite_B]\r\nx=1\r\n\r\n";
    if (withIdentifier)
        text += kIdentifierLine;
    return text;
}

// What the window holds: section A shown, its text edited since the last save.
SectionedView baseView() {
    SectionedView view;
    view.sections = {"A", "B", "C"};
    view.currentSection = 0;
    view.text = {"edited text of A", ""};
    view.caretPos = 5;
    return view;
}

// Compares every view field an operation may touch, so a failed run that changed any of them is
// caught.
bool sameView(const SectionedView &a, const SectionedView &b) {
    return a.sections == b.sections && a.currentSection == b.currentSection && a.text == b.text &&
           a.caretPos == b.caretPos && a.panelWidth == b.panelWidth;
}

// Return values are ignored: a failure shows only as a thrown IoError or as the bytes and view it
// leaves behind.
void run(Operation op, const QString &path, const QString &target, SectionedView &view) {
    switch (op) {
    case Operation::Switch:
        SwitchSection(path, view, 2);
        return;
    case Operation::Add:
        AddSection(path, view, "D");
        return;
    case Operation::Rename:
        RenameSection(path, view, "A2");
        return;
    case Operation::Delete:
        DeleteSections(path, view, {1});
        return;
    case Operation::MoveAndSave: {
        // The move works on a copy, assigned back only after SaveDocument returns, so a throwing
        // save leaves the caller's view unmoved.
        SectionedView moved = view;
        MoveSection(moved, +1);
        SaveDocument(path, moved);
        view = moved;
        return;
    }
    case Operation::Save:
        SaveDocument(path, view);
        return;
    case Operation::WriteProperties: {
        DocumentProperties props = ReadProperties(path, "user");
        props.title = "New";
        props.summary = "A summary";
        props.notes = {"note", "", " indented"};
        WriteProperties(path, props);
        return;
    }
    case Operation::WriteBookmarks: {
        DocumentSession session(path, DocumentSession::ReadWrite);
        WriteBookmarks(session.ini(), {"A", "C"});
        session.commit();
        return;
    }
    case Operation::RemoveBookmark: {
        DocumentSession session(path, DocumentSession::ReadWrite);
        QByteArrayList bookmarks = ReadBookmarks(session.ini());
        // Index 0 is B in the base Favorites list (B, C).
        RemoveBookmark(session.ini(), bookmarks, 0);
        WriteBookmarks(session.ini(), bookmarks);
        session.commit();
        return;
    }
    case Operation::SaveAsStxt:
    case Operation::SaveAsCtd:
        SaveDocumentAs(path, target, view);
        return;
    case Operation::OpenAddingIdentifier:
        OpenDocument(path);
        return;
    }
}

} // namespace

class TestTransactions : public QObject {
    Q_OBJECT
private slots:
    // Turns off the injected failure even when a test function stops midway, so later tests write
    // normally.
    void cleanup() { AtomicFile::setFailAfterBytesForTests(-1); }

    void failedWriteChangesNothing_data() {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<int>("op");
        const QList<QPair<const char *, Operation>> ops = {
            {"switch", Operation::Switch},
            {"add", Operation::Add},
            {"rename", Operation::Rename},
            {"delete", Operation::Delete},
            {"move and save", Operation::MoveAndSave},
            {"save", Operation::Save},
            {"properties", Operation::WriteProperties},
            {"bookmarks write", Operation::WriteBookmarks},
            {"bookmark remove", Operation::RemoveBookmark},
            {"save as stxt", Operation::SaveAsStxt},
            {"save as ctd", Operation::SaveAsCtd},
            {"open adding the identifier", Operation::OpenAddingIdentifier},
        };
        for (const QString ext : {"stxt", "ctd"})
            for (const auto &[name, op] : ops)
                QTest::newRow(qPrintable(ext + ": " + name)) << ext << int(op);
    }

    void failedWriteChangesNothing() {
        QFETCH(QString, ext);
        QFETCH(int, op);
        const Operation operation = Operation(op);
        DocFixture env;
        const QString path = env.path("Doc." + ext);
        // The target's extension picks the Save As format; for every other operation the target is
        // a file that must stay unchanged.
        const QString target =
            env.path(operation == Operation::SaveAsCtd ? "Copy.ctd" : "Copy.stxt");
        const bool opening = operation == Operation::OpenAddingIdentifier;
        const QByteArray original = baseText(!opening);
        const QByteArray otherDocument = "[Properties]\r\nTitle=Another\r\n\r\n" + kIdentifierLine;

        auto reset = [&] {
            writeDocument(path, original);
            writeDocument(target, otherDocument); // Save As replaces an existing file
        };
        // Joining both files with "|" lets one comparison cover the document and the target.
        auto documentBytes = [&] { return readBytes(path) + "|" + readBytes(target); };

        // The result of the operation when nothing fails.
        reset();
        const QByteArray before = documentBytes();
        SectionedView cleanView = baseView();
        run(operation, path, target, cleanView);
        const QByteArray cleanResult =
            withoutIdentifier(documentText(path)) + "|" + withoutIdentifier(documentText(target));
        // An operation that wrote nothing would leave no write to fail.
        QVERIFY2(documentBytes() != before, "the operation wrote nothing");

        int failures = 0;
        bool ranThrough = false;
        // write=0 fails the first write, write=1 the second, and so on up to eight. The loop stops
        // at the first attempt the injection no longer reaches.
        for (int write = 0; write < 8 && !ranThrough; ++write) {
            reset();
            SectionedView view = baseView();
            AtomicFile::setFailAfterBytesForTests(0, write);
            bool threw = false;
            try {
                run(operation, path, target, view);
            } catch (const IoError &) {
                threw = true;
            }
            AtomicFile::setFailAfterBytesForTests(-1);
            const QString where = QStringLiteral("failure at write %1").arg(write + 1);
            // Unchanged bytes mean the failure struck before anything was replaced. Changed bytes
            // mean the operation ran through and must equal the clean run.
            if (documentBytes() == before) {
                ++failures;
                // Opening goes on without its write (the identifier comes with a later save);
                // every other operation reports the failure.
                QVERIFY2(threw != opening,
                         qPrintable(where + (opening ? ": opening failed"
                                                     : ": failure reported as success")));
                QVERIFY2(sameView(view, baseView()), qPrintable(where + ": the view changed"));
                // Entries holding ".recovered-" are the only ones a failed attempt may leave in
                // the temporary folder.
                for (const QString &entry : env.tempEntries())
                    QVERIFY2(entry.contains(".recovered-"),
                             qPrintable(where + ": left behind " + entry));
                continue;
            }
            QVERIFY2(!threw, qPrintable(where + ": the document changed, yet it failed"));
            QCOMPARE(withoutIdentifier(documentText(path)) + "|" +
                         withoutIdentifier(documentText(target)),
                     cleanResult);
            QVERIFY2(sameView(view, cleanView), qPrintable(where));
            ranThrough = true;
        }
        // At least one write must have been failed, and some attempt within eight must have got
        // past every injected failure.
        QVERIFY(failures > 0);
        QVERIFY(ranThrough);
    }
};

QTEST_GUILESS_MAIN(TestTransactions)
#include "tst_transactions.moc"
