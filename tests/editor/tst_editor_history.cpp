// "History..." in the editor window and its dialog, through the scripted modal seam.

#include "dialogs/TfrmDLGHistory.h"
#include "editor/HistoryCommand.h"
#include "editor/TfrmNotepad.h"
#include "helpers/EditorFixture.h"
#include "history/BlobStore.h"
#include "history/VersionKeeping.h"
#include "history/VersionStore.h"
#include "support/WindowParts.h"
#include "widgets/EditorText.h"

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>
#include <Qsci/qsciscintilla.h>

#include <QtTest>

class TestEditorHistory : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void restoreWholeFileFromWindow();
    void dialogShowsSectionChangesAndRestoresOne();
    void damagedVersionCannotBeRestored();
    void untitledTextHasNoHistory();

private:
    std::unique_ptr<EditorFixture> fx;
    std::unique_ptr<VersionStore> store;
};

void TestEditorHistory::init() {
    fx = std::make_unique<EditorFixture>();
    QVERIFY(fx->isValid());
    store = std::make_unique<VersionStore>(VersionStore::folderIn(fx->path("data")));
    VersionKeeping::install(store.get(), fx->path("data"));
}

void TestEditorHistory::cleanup() {
    VersionKeeping::install(nullptr, QString());
    fx.reset();
    store.reset();
}

void TestEditorHistory::restoreWholeFileFromWindow() {
    const QString file = fx->workPath("notes.txt");
    writeBytes(file, "one\ntwo\n");
    QVERIFY(fx->window->LoadFile(file));
    EditorText::load(fx->window->editor(), "one\nTWO\n");
    fx->window->setHostIsModified(true); // unsaved text is saved first, keeping what it replaces

    QString shown;
    fx->modal.queueDialog<TfrmDLGHistory>([&shown](TfrmDLGHistory *d) {
        if (d->lvVersions->topLevelItemCount() != 1)
            return int(QDialog::Rejected);
        d->selectVersion(0);
        shown = d->changesText();
        d->btnRestoreFile->click();
        return d->result();
    });
    partOf<HistoryCommand>(fx->window)->actFileHistory->trigger();
    QVERIFY(fx->modal.allAnswered());
    QCOMPARE(shown, QStringLiteral("@@ line 1\n  one\n- two\n+ TWO\n"));
    QCOMPARE(readBytes(file), QByteArray("one\ntwo\n"));
    QCOMPARE(EditorText::bytes(fx->window->editor()), QByteArray("one\ntwo\n")); // reloaded
    QVERIFY(!fx->window->isModified());
    QCOMPARE(store->history(file).size(), 2); // the saved text is kept too
}

void TestEditorHistory::dialogShowsSectionChangesAndRestoresOne() {
    const QString file = fx->workPath("book.stxt");
    EditorFixture::writeDocument(file, {{"One", {"old one"}}, {"Two", {"old two"}}});
    store->keep(file, readBytes(file));
    EditorFixture::writeDocument(file, {{"One", {"new one"}}, {"Three", {"three"}}});

    TfrmDLGHistory dialog(*store, file);
    QCOMPARE(dialog.versions().size(), 1);
    const QString changes = dialog.changesText();
    QVERIFY2(changes.contains("Section added since: Three") &&
                 changes.contains("Section removed since: Two") &&
                 changes.contains("Section changed: One\n@@ line 1\n- old one\n+ new one"),
             qPrintable(changes));
    QCOMPARE(dialog.cbSection->count(), 2);
    dialog.cbSection->setCurrentIndex(1); // "Two", gone from the document: added back
    dialog.btnRestoreSection->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(sectionNamesOf(file), (QByteArrayList{"One", "Three", "Two"}));
    QCOMPARE(sectionTextOf(file, "Two"), QByteArrayList{"old two"});
    QCOMPARE(sectionTextOf(file, "One"), QByteArrayList{"new one"});
}

void TestEditorHistory::damagedVersionCannotBeRestored() {
    const QString file = fx->workPath("notes.txt");
    writeBytes(file, "now\n");
    store->keep(file, "kept\n");
    const VersionEntry v = store->history(file).first();
    QVERIFY(QFile::remove(
        BlobStore(store->folder() + "/blobs").pathOf(QByteArray::fromHex(v.manifest))));
    TfrmDLGHistory dialog(*store, file);
    QVERIFY(dialog.changesText().contains("damaged"));
    QVERIFY(!dialog.btnRestoreFile->isEnabled());
    dialog.btnRestoreFileClick();
    QCOMPARE(readBytes(file), QByteArray("now\n"));
}

void TestEditorHistory::untitledTextHasNoHistory() {
    partOf<HistoryCommand>(fx->window)->actFileHistory->trigger();
    QCOMPARE(fx->modal.count(ScriptedModal::Kind::ExecDialog), 0);
    QVERIFY(fx->window->statusText(0).contains("save it first") ||
            fx->window->statusText(1).contains("save it first") ||
            fx->window->statusText(2).contains("save it first") ||
            fx->window->statusText(3).contains("save it first"));
}

QTEST_MAIN(TestEditorHistory)
#include "tst_editor_history.moc"
