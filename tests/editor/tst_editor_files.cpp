/*
 * Tests the editor window's file handling: bytes survive load and save, the document mode and
 * highlighter follow the file name, a failed open or save changes nothing, Save As names and
 * filters files, backup copies follow the setting, and the status bar and recent-file list are
 * updated. Each test builds its own EditorFixture, which gives a work folder, the window, a shell
 * with settings, and a scripted modal that answers file dialogs in queue order and counts
 * warnings. Save faults are injected through AtomicFile, and cleanup switches that injection off
 * after every test.
 */
#include "helpers/EditorFixture.h"

#include "documents/CtdCodec.h"
#include "editor/NotepadFileCommands.h"
#include "editor/SectionController.h"
#include "editor/TfrmNotepad.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"
#include "support/WindowParts.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <Qsci/qscilexer.h>

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QtTest>

#include <sys/stat.h>

// Registers DocumentMode with the meta-type system so it can be a QTest data column and a QFETCH
// target.
Q_DECLARE_METATYPE(DocumentMode)

class TestEditorFiles : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function; -1 turns the injected write fault off, so a test that stops
    // early cannot leave later saves failing.
    void cleanup() { AtomicFile::setFailAfterBytesForTests(-1); }

    // Bytes reach the editor unchanged and come back as they were (line-end styles:
    // tst_line_ends).
    void roundTrip_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("saved");
        const QByteArray crlf("alpha\r\nbeta\r\n");
        QTest::newRow("CR LF text") << crlf << crlf;
        // Bytes that are not valid UTF-8 must come back byte for byte, with no replacement
        // characters.
        const QByteArray invalid("caf\xc3\xa9 \xff\xfe \xc0\xaf \x80 \xc3\x28 \xed\xa0\x80\r\n");
        QTest::newRow("invalid UTF-8") << invalid << invalid;
        // The explicit length 8 keeps the embedded NULs; without it the const char* constructor
        // would stop at the first NUL and hold only "a".
        const QByteArray nul("a\0b\r\n\0\r\n", 8);
        QTest::newRow("NUL bytes") << nul << nul;
        // Here only saving changes the bytes: "a\r\nlast" (7 bytes) is saved as "a\r\nlast\r\n" (9
        // bytes).
        QTest::newRow("last line unended")
            << QByteArray("a\r\nlast") << QByteArray("a\r\nlast\r\n");
        // An empty file saves as an empty file, with no line end added.
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void roundTrip() {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, saved);
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString source = fx.workPath("in.txt"), target = fx.workPath("out.txt");
        writeBytes(source, content);
        // After loading, the editor holds exactly the file's bytes, and neither the window nor the
        // editor counts as modified.
        QVERIFY(fx.window->LoadFile(source));
        QCOMPARE(EditorText::bytes(fx.window->editor()), content);
        QVERIFY(!fx.window->isModified());
        QVERIFY(!fx.window->editor()->isModified());
        // Loading must not be an undoable step, or Undo could empty a freshly opened file.
        QCOMPARE(fx.window->editor()->isUndoAvailable(), false);

        QVERIFY(fx.window->SaveFile(target));
        QCOMPARE(readBytes(target), saved);
        // Saving under a new path also renames the window.
        QCOMPARE(fx.window->fileName(), target);
        // Saving what was loaded changes nothing more: the saved file loads and saves alike.
        QVERIFY(fx.window->LoadFile(target));
        QVERIFY(fx.window->SaveFile(target));
        QCOMPARE(readBytes(target), saved);
        // No row may raise a warning at any step.
        QVERIFY(fx.modal.warnings().isEmpty());
    }

    void modeByExtension_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<DocumentMode>("mode");
        QTest::addColumn<QString>("highlighter");
        QTest::newRow("txt") << "notes.txt" << DocumentMode::PlainText << "";
        QTest::newRow("no extension") << "README" << DocumentMode::PlainText << "";
        QTest::newRow("other") << "page.html" << DocumentMode::PlainText << "";
        // Extension matching ignores case, as the CFG, Settings and Template rows show.
        QTest::newRow("ini") << "app.ini" << DocumentMode::Configuration << "synHLINIFile";
        QTest::newRow("CFG upper") << "notes.CFG" << DocumentMode::Configuration << "synHLINIFile";
        QTest::newRow("config") << "web.config" << DocumentMode::Configuration << "synHLINIFile";
        QTest::newRow("settings") << "x.Settings" << DocumentMode::Configuration << "synHLINIFile";
        QTest::newRow("template") << "letter.Template" << DocumentMode::Template << "synHLTemplate";
        // Only the text after the last dot counts, so ".ini" inside "a.ini.txt" is ignored.
        QTest::newRow("last dot counts") << "a.ini.txt" << DocumentMode::PlainText << "";
        // A dot in the folder name is not an extension, so "plain" stays plain text.
        QTest::newRow("dot only in folder") << "dir.ini/plain" << DocumentMode::PlainText << "";
    }
    void modeByExtension() {
        QFETCH(QString, name);
        QFETCH(DocumentMode, mode);
        QFETCH(QString, highlighter);
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString file = fx.workPath(name);
        // Only the "dir.ini/plain" row needs the folder created before the file is written.
        QDir().mkpath(QFileInfo(file).absolutePath());
        // Every row holds INI-like text, so the mode can come only from the name.
        writeBytes(file, "[Section]\r\nkey=value\r\n");
        QVERIFY(fx.window->LoadFile(file));
        QCOMPARE(fx.window->document().mode(), mode);
        // No row here uses a sectioned extension, so the window never enters sectioned mode.
        QVERIFY(!fx.window->isSectioned());
        // A missing highlighter maps to an empty string, which matches the "" rows.
        QCOMPARE(fx.window->highlighter() ? fx.window->highlighter()->objectName() : QString(),
                 highlighter);
        // The editor's lexer is the window's highlighter object, and null for plain text.
        QCOMPARE(fx.window->editor()->lexer(), fx.window->highlighter());
        // The name-only lookup must agree with the mode LoadFile chose.
        QCOMPARE(ModeForFileName(name), mode);
    }

    void sectionedNamesAreSectioned() {
        // These names are checked by lookup only; case and a leading path make no difference.
        QCOMPARE(ModeForFileName("notes.Stxt"), DocumentMode::Sectioned);
        QCOMPARE(ModeForFileName("/a/b/book.CTD"), DocumentMode::Sectioned);
    }

    // What cannot be opened is reported and leaves the window, and the file, as they were.
    void unopenableFileLeavesWindowAlone_data() {
        QTest::addColumn<QString>("name");
        // A null QByteArray means nothing is written; the row's file is then made below as a
        // folder, a pipe or a sparse file, or left missing.
        QTest::addColumn<QByteArray>("content"); // null: no file is written
        QTest::newRow("missing") << "gone.txt" << QByteArray();
        QTest::newRow("folder") << "folder.txt" << QByteArray();
        // A pipe would block the window forever if it were opened for reading.
        QTest::newRow("pipe") << "pipe.txt" << QByteArray();
        QTest::newRow("pipe stxt") << "pipe.stxt" << QByteArray();
        QTest::newRow("missing stxt") << "gone.stxt" << QByteArray();
        // Over what the editor component can count (a sparse file: no disk taken).
        QTest::newRow("over 2 GB") << "huge.txt" << QByteArray();
        QTest::newRow("ctd not compressed")
            << "book.CTD" << QByteArray("[Sections]\r\nCount=0\r\n");
        // Half of a valid compressed document, so the data ends before the stream is complete.
        const QByteArray ctd = CtdCodec::deflateDocument("[Sections]\r\nCount=1\r\n1=A\r\n");
        QTest::newRow("ctd cut short") << "book.ctd" << ctd.left(ctd.size() / 2);
        QByteArray flipped = ctd;
        flipped[flipped.size() - 1] = char(flipped.back() ^ 0x55); // Adler-32 no longer fits
        QTest::newRow("ctd bad checksum") << "book.ctd" << flipped;
    }
    void unopenableFileLeavesWindowAlone() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        // Only the three CTD rows carry content and so get a real file on disk.
        const bool create = !content.isNull();
        EditorFixture fx;
        QVERIFY(fx.isValid());
        // The window starts with an edited configuration file, so the test can show that its name,
        // mode, text and modified flag all survive the failed open.
        const QString current = fx.workPath("current.ini");
        writeBytes(current, "[a]\r\n");
        QVERIFY(fx.window->LoadFile(current));
        fx.window->editor()->append("edited");
        fx.window->setHostIsModified(true);
        const QByteArray text = EditorText::bytes(fx.window->editor());
        if (name == "folder.txt")
            QDir().mkpath(fx.workPath(name));
        if (name.startsWith("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(fx.workPath(name)).constData(), 0600), 0);
        if (create)
            writeBytes(fx.workPath(name), content);
        if (name == "huge.txt") {
            QFile huge(fx.workPath(name));
            // qint64(3) << 30 is 3,221,225,472 bytes, more than 2,147,483,647, the largest 32-bit
            // signed count.
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(3) << 30));
        }

        QVERIFY(!fx.window->LoadFile(fx.workPath(name)));
        // Exactly one warning per failed open, neither silent nor repeated.
        QCOMPARE(fx.modal.count(ScriptedModal::Kind::Warning), 1);
        QCOMPARE(fx.window->fileName(), current);
        QCOMPARE(fx.window->document().mode(), DocumentMode::Configuration);
        QVERIFY(!fx.window->isSectioned());
        QVERIFY(fx.window->isModified());
        QCOMPARE(EditorText::bytes(fx.window->editor()), text);
        // No sections and a hidden CTD panel mean no half-loaded sectioned state was left behind.
        QVERIFY(fx.window->sections()->sections().isEmpty());
        QVERIFY(partOf<QWidget>(fx.window, "pnlCTD")->isHidden());
        if (create) // the document on disk is untouched, and no working copy is left
            QCOMPARE(readBytes(fx.workPath(name)), content);
        // The fixture's tmp folder must hold no working copy, hidden or not.
        QCOMPARE(QDir(fx.path("tmp")).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void saveAsNaming_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<DocumentMode>("mode");
        // A name with no extension gets ".txt" appended.
        QTest::newRow("no extension") << "notes"
                                      << "notes.txt" << DocumentMode::PlainText;
        QTest::newRow("own extension") << "notes.md"
                                       << "notes.md" << DocumentMode::PlainText;
        QTest::newRow("configuration") << "app.CFG"
                                       << "app.CFG" << DocumentMode::Configuration;
        // The dot in "v1.2" belongs to the folder, so ".txt" is still added, giving
        // "v1.2/notes.txt".
        QTest::newRow("dotted folder") << "v1.2/notes"
                                       << "v1.2/notes.txt" << DocumentMode::PlainText;
    }
    void saveAsNaming() {
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        QFETCH(DocumentMode, mode);
        EditorFixture fx;
        QVERIFY(fx.isValid());
        QDir().mkpath(fx.workPath("v1.2"));
        fx.window->editor()->append("hello");
        // Queues the answer to the Save As dialog that the action opens next.
        fx.modal.queueFileName(fx.workPath(chosen));
        partOf<NotepadFileCommands>(fx.window)->actFileSaveAsExecute();
        QCOMPARE(fx.window->fileName(), fx.workPath(saved));
        // A new text: the platform's line end (LF here).
        QCOMPARE(readBytes(fx.workPath(saved)), QByteArray("hello\n"));
        QCOMPARE(fx.window->document().mode(), mode);
        // The filter is read from the last dialog request the scripted modal recorded.
        QCOMPARE(fx.modal.last().filter,
                 QString("Quillet Files (*.txt *.ini *.config *.settings *.cfg *.stxt *.template "
                         "*.ctd);;All Files (*)"));
        // Every queued answer must have been used, so no dialog was skipped.
        QVERIFY(fx.modal.allAnswered());
    }

    // Save with no name runs Save As; cancelling it saves nothing and keeps the text.
    void saveUntitledCancelled() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        fx.window->editor()->append("draft");
        QVERIFY(fx.window->isModified());
        // An empty name stands for a cancelled dialog.
        fx.modal.queueFileName(QString());
        // An empty name makes SaveFile ask for one; the cancel makes it return false.
        QVERIFY(!fx.window->SaveFile(QString()));
        QVERIFY(fx.window->fileName().isEmpty());
        QVERIFY(fx.window->isModified());
        // Exactly one Save As dialog was shown.
        QCOMPARE(fx.modal.count(ScriptedModal::Kind::SaveFileName), 1);
    }

    // A save that fails says so and loses nothing: the file on disk, the window's text,
    // name and modified state stay; no "File Saved", no recent-file entry.
    void failedSaveLosesNothing_data() {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::addColumn<bool>("newName");
        QTest::newRow("write fault, same file") << false << false;
        QTest::newRow("write fault, new name") << false << true;
        QTest::newRow("read-only folder, same file") << true << false;
        QTest::newRow("read-only folder, new name") << true << true;
        // This row sets the same flags as "write fault, new name"; the data tag alone tells them
        // apart below.
        QTest::newRow("missing folder, new name") << false << true;
    }
    void failedSaveLosesNothing() {
        QFETCH(bool, readOnlyFolder);
        QFETCH(bool, newName);
        EditorFixture fx;
        QVERIFY(fx.isValid());
        fx.shell.BlackBox = false;
        const QString file = fx.workPath("keep.txt");
        const QByteArray old("old content\r\n");
        writeBytes(file, old);
        QVERIFY(fx.window->LoadFile(file));
        fx.window->editor()->append("new words");
        QVERIFY(fx.window->isModified());
        const QByteArray text = EditorText::bytes(fx.window->editor());
        // Clears the status text left by the load, so the final check sees only what the save
        // wrote.
        fx.window->tmrClearTimer();

        // An empty name gives the work folder itself.
        const QString folder = fx.workPath(QString());
        if (readOnlyFolder) {
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            // If the folder is still writable, permissions are ignored here; write access is
            // restored before skipping.
            if (QFileInfo(folder).isWritable()) {
                QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
                QSKIP("running with rights that ignore folder permissions");
            }
        } else if (QTest::currentDataTag() != QByteArray("missing folder, new name")) {
            // The save fails once 4 bytes have been written, so the failure comes mid-write rather
            // than at open.
            AtomicFile::setFailAfterBytesForTests(4);
        }
        const QString target = QTest::currentDataTag() == QByteArray("missing folder, new name")
                                   ? fx.workPath("no/such/folder/other.txt")
                               : newName ? fx.workPath("other.txt")
                                         : file;
        const bool saved = fx.window->SaveFile(target);
        // The fault and the permissions are reset before any check, since a failing QVERIFY
        // returns at once and would leave them in force.
        AtomicFile::setFailAfterBytesForTests(-1);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);

        QVERIFY(!saved);
        QCOMPARE(fx.modal.count(ScriptedModal::Kind::Warning), 1);
        QCOMPARE(readBytes(file), old);
        QVERIFY(!QFile::exists(fx.workPath("other.txt")));
        // Only the original file remains, with no temporary or partial copy beside it.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"keep.txt"});
        QCOMPARE(fx.window->fileName(), file);
        QVERIFY(fx.window->isModified());
        QCOMPARE(EditorText::bytes(fx.window->editor()), text);
        QVERIFY(!fx.window->statusText(3).contains("File Saved"));
        TBigIniFile ini(fx.shell.SettingsFile);
        QByteArrayList mru;
        ini.ReadStringList("FileMRU", mru, QByteArray());
        // The load already put the original file on the list, so only a new name must be absent.
        QVERIFY(!mru.contains(target.toUtf8()) || !newName);
    }

    // The window makes a backup copy only while the setting is on; off, the backup folder
    // is left exactly as it was.
    void backupCopyFollowsSetting_data() {
        QTest::addColumn<bool>("blackBox");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void backupCopyFollowsSetting() {
        QFETCH(bool, blackBox);
        EditorFixture fx;
        QVERIFY(fx.isValid());
        fx.shell.BlackBox = blackBox;
        const QString box = fx.shell.BlackboxDir;
        // Seeds the backup folder with an unrelated "fresh.txt" to show what each setting does to
        // it.
        writeBytes(box + "fresh.txt", "older copy of another fresh.txt");
        const QString file = fx.workPath("notes.txt");
        writeBytes(file, "before\r\n");
        QVERIFY(fx.window->LoadFile(file));
        fx.window->editor()->append("after");
        // Saving over an existing file is what may make a backup of its old contents.
        QVERIFY(fx.window->SaveFile(file));
        QVERIFY(fx.window->SaveFile(fx.workPath("fresh.txt")));
        if (blackBox) {
            QCOMPARE(readBytes(box + "notes.txt"), QByteArray("before\r\n"));
            // With the setting on, even the seeded older copy is gone after the new file is saved.
            QVERIFY(!QFile::exists(box + "fresh.txt")); // a new file keeps no copy
        } else {
            // With the setting off, the seeded file is the only entry and its content is
            // unchanged.
            QCOMPARE(QDir(box).entryList(QDir::Files | QDir::Hidden), QStringList{"fresh.txt"});
            QCOMPARE(readBytes(box + "fresh.txt"), QByteArray("older copy of another fresh.txt"));
        }
        // The appended line takes the file's CR LF line end.
        QCOMPARE(readBytes(file), QByteArray("before\r\nafter\r\n"));
    }

    // Opening and saving report in the status bar and put the file on the recent list.
    void statusAndRecentFiles() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString file = fx.workPath("r.txt");
        writeBytes(file, "x\r\n");
        QVERIFY(fx.window->LoadFile(file));
        QVERIFY(fx.window->statusText(3).endsWith(" - File Opened (r.txt)"));
        // Opening a file makes its folder the shell's current folder.
        QCOMPARE(QDir(fx.shell.CurrentDir).absolutePath(), QDir(fx.workPath(".")).absolutePath());
        QVERIFY(fx.window->SaveFile(fx.workPath("s.txt")));
        QVERIFY(fx.window->statusText(3).endsWith(" - File Saved (s.txt)"));
        // The settings list keeps files oldest first.
        QCOMPARE(fx.shell.RecentFiles, (QStringList{file, fx.workPath("s.txt")}));
        // The menu is rebuilt only when it is about to show, so the signal is emitted by hand.
        emit partOf<QMenu>(fx.window, "popMRU")->aboutToShow(); // as the drop-down opens
        QStringList captions;
        for (QAction *a : partOf<QMenu>(fx.window, "popMRU")->actions())
            captions << a->text();
        // The menu shows bare file names, newest first.
        QCOMPARE(captions, (QStringList{"s.txt", "r.txt"}));
    }
};

QTEST_MAIN(TestEditorFiles)
#include "tst_editor_files.moc"
