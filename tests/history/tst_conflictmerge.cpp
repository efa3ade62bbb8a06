// A sync engine's conflict copy merged into its file: the names engines give such copies,
// and the three-way merge against the kept version both copies came from, for STXT, CTD and
// plain text, compared byte for byte.

#include "documents/CtdCodec.h"
#include "documents/DocumentSession.h"
#include "history/ConflictCopy.h"
#include "history/ConflictCopyWatch.h"
#include "history/ConflictMerge.h"
#include "history/VersionStore.h"
#include "storage/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QtTest>

namespace {

// One section as the ini stores it: its name and its lines in order.
struct Section {
    QByteArray name;
    QByteArrayList lines;
};
using Book = QList<Section>;

// For example, C gives "[Section_C]\r\nCount=2\r\n1=c one\r\n2=c two\r\n\r\n": CRLF line ends,
// keys from 1 and a closing blank line.
QByteArray iniSection(const Section &s) {
    QByteArray t =
        "[Section_" + s.name + "]\r\nCount=" + QByteArray::number(s.lines.size()) + "\r\n";
    for (int i = 0; i < s.lines.size(); ++i)
        t += QByteArray::number(i + 1) + '=' + s.lines[i] + "\r\n";
    return t + "\r\n";
}

// A document as a window writes one: properties, header, the sections' texts, then the list.
// `listed` (default: the sections' names) is the list; `after` are sections the engine added
// after the list.
QByteArray stxt(const Book &book, QByteArrayList listed = {}, const Book &after = {}) {
    // Fixed properties and header, so generated documents differ only in their sections and list.
    QByteArray t = "[Properties]\r\nCreated=15/12/2026\r\n\r\n"
                   "[Header]\r\nGUIID={00000000-0000-0000-0000-0000000000AB}\r\n\r\n";
    for (const Section &s : book)
        t += iniSection(s);
    // An empty `listed` means the book's order, so this helper cannot produce an empty list for a
    // non-empty book.
    if (listed.isEmpty())
        for (const Section &s : book)
            listed << s.name;
    t += "[Sections]\r\nCount=" + QByteArray::number(listed.size()) + "\r\n";
    for (int i = 0; i < listed.size(); ++i)
        t += QByteArray::number(i + 1) + '=' + listed[i] + "\r\n";
    t += "\r\n";
    // Sections in `after` follow the list, where the merge writes sections it adds.
    for (const Section &s : after)
        t += iniSection(s);
    return t;
}

// The same book as a plain text: each section's name as a heading line, its lines, a blank.
QByteArray plain(const Book &book) {
    // For example, A gives "A\na one\na two\na three\n\n".
    QByteArray t;
    for (const Section &s : book)
        t += s.name + '\n' + s.lines.join('\n') + "\n\n";
    return t;
}

// A, B and C form the base version that both copies started from; every row changes it.
const Section A{"A", {"a one", "a two", "a three"}};
const Section B{"B", {"b one", "b two", "b three"}};
const Section C{"C", {"c one", "c two"}};
const Book kBase{A, B, C};
// The label the merge is given; it shows up in "(from ABCDEFG)" section names and in the
// plain-text conflict markers.
const QByteArray kLabel = "ABCDEFG";

// Returns an empty array when the file cannot be opened.
QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestConflictMerge : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test and clears the before-replace hook that anotherWriterMeanwhile
    // installs, so it cannot fire in later tests.
    void cleanup() { AtomicFile::setBeforeReplaceHookForTests({}); }

    // Only the copies of the file itself, whatever else in the folder starts with its name.
    void copiesBesideAFile() {
        // Creates empty files. Only the two copies of book.ctd with the same suffix are expected.
        // The copy of "booklet", the .stxt copy, the .bak file and the undated copy are all left
        // out.
        QTemporaryDir dir;
        for (const char *name : {"book.ctd", "book.sync-conflict-20261215-101010-ABCDEFG.ctd",
                                 "book (conflicted copy 2026-12-15).ctd",
                                 "booklet.sync-conflict-20261215-101010-ABCDEFG.ctd",
                                 "book.sync-conflict-20261215-101010-ABCDEFG.stxt", "book.ctd.bak",
                                 "book (conflicted copy).ctd"}) {
            QFile f(dir.filePath(QString::fromUtf8(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(ConflictCopyWatch::copiesOf(dir.filePath("book.ctd")),
                 (QStringList{dir.filePath("book (conflicted copy 2026-12-15).ctd"),
                              dir.filePath("book.sync-conflict-20261215-101010-ABCDEFG.ctd")}));
    }

    void namesOfCopies_data() {
        QTest::addColumn<QString>("copy");
        // A label is the part of the name that tells the other side apart: a device id, a date, or
        // a name before "'s".
        QTest::addColumn<QString>("original"); // empty: not a conflict copy
        QTest::addColumn<QString>("label");
        QTest::newRow("syncthing") << "/b/book.sync-conflict-20261215-101010-ABCDEFG.ctd"
                                   << "/b/book.ctd"
                                   << "ABCDEFG";
        // Without a suffix, the original has none either.
        QTest::newRow("syncthing, no extension") << "/b/notes.sync-conflict-20261215-101010-7QXYZ23"
                                                 << "/b/notes"
                                                 << "7QXYZ23";
        QTest::newRow("dated") << "/b/book (conflicted copy 2026-12-15).ctd"
                               << "/b/book.ctd"
                               << "2026-12-15";
        // When a time follows the date, only the date becomes the label.
        QTest::newRow("dated with time") << "/b/my book (conflicted copy 2026-12-15 101010).stxt"
                                         << "/b/my book.stxt"
                                         << "2026-12-15";
        QTest::newRow("named") << "/b/book (Anna's conflicted copy 2026-12-15).ctd"
                               << "/b/book.ctd"
                               << "Anna";
        // The label keeps the earlier possessive and drops only the one before "conflicted copy".
        // The trailing "(1)" counter is not part of the original's name.
        QTest::newRow("named, typographic apostrophe, numbered")
            << QString::fromUtf8("/b/book (Anna\u2019s Laptop\u2019s conflicted copy 2026-12-15 "
                                 "(1)).txt")
            << "/b/book.txt" << QString::fromUtf8("Anna\u2019s Laptop");
        // A relative path gives a relative original.
        QTest::newRow("relative") << "book.sync-conflict-20261215-101010-ABCDEFG.txt"
                                  << "book.txt"
                                  << "ABCDEFG";
        QTest::newRow("plain file") << "/b/book.ctd" << QString() << QString();
        // The same pattern with a three-character id is not taken as a copy.
        QTest::newRow("short device id")
            << "/b/book.sync-conflict-20261215-101010-ABC.ctd" << QString() << QString();
        QTest::newRow("no date") << "/b/book (conflicted copy).ctd" << QString() << QString();
    }
    void namesOfCopies() {
        QFETCH(QString, copy);
        QFETCH(QString, original);
        QFETCH(QString, label);
        const std::optional<ConflictCopyName> found = RecogniseConflictCopy(copy);
        // An empty original in the row means no match is expected.
        QCOMPARE(found.has_value(), !original.isEmpty());
        if (found) {
            QCOMPARE(found->original, original);
            QCOMPARE(found->label, label);
        }
    }

    // Each row gives our file, the conflict copy, the expected sectioned and plain results, and
    // whether the merge is clean. kBase is always the kept ancestor.
    void mergeTable_data() {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<Book>("ours");
        QTest::addColumn<Book>("theirs");
        QTest::addColumn<QByteArray>("sectioned"); // the expected STXT text (a CTD's inflated)
        QTest::addColumn<QByteArray>("text");      // the expected plain text
        QTest::addColumn<bool>("clean");

        // Theirs changes B's middle line in "one side changed".
        const Section bTwo{"B", {"b one", "b TWO", "b three"}};
        // The "same section apart" result: our first-line change and their last-line change
        // combined.
        const Section bApart{"B", {"b ONE", "b two", "b THREE"}};
        // bMine and bTheirs change the same line of B differently, which makes "overlapping" a
        // conflict.
        const Section bMine{"B", {"b one", "b mine", "b three"}};
        const Section bTheirs{"B", {"b one", "b theirs", "b three"}};
        // Ours changes B's first line while theirs renames B to Bee; the merged Bee carries these
        // lines.
        const Section bFirst{"B", {"b ONE", "b two", "b three"}};
        // Their C in the row where ours deleted C.
        const Section cChanged{"C", {"c one", "c changed"}};
        struct Row {
            const char *name;
            Book ours, theirs;
            QByteArray sectioned, text;
            bool clean;
        };
        // In sectioned results, sections that stay in place keep their spot. A section the merge
        // adds or brings back (a copy's overlapping version, their new D, the deleted C, the
        // renamed Bee) is written after the list, and the list shows its position. The plain-text
        // results of "overlapping" and "deleted on one, changed on the other" use markers, with an
        // empty "this copy" side for the deletion.
        const QList<Row> rows = {
            {"one side changed",
             kBase,
             {A, bTwo, C},
             stxt({A, bTwo, C}),
             plain({A, bTwo, C}),
             true},
            {"different sections",
             {{"A", {"a one", "a TWO", "a three"}}, B, C},
             {A, B, {"C", {"c one", "c TWO"}}},
             stxt({{"A", {"a one", "a TWO", "a three"}}, B, {"C", {"c one", "c TWO"}}}),
             plain({{"A", {"a one", "a TWO", "a three"}}, B, {"C", {"c one", "c TWO"}}}),
             true},
            {"same section apart",
             {A, {"B", {"b ONE", "b two", "b three"}}, C},
             {A, {"B", {"b one", "b two", "b THREE"}}, C},
             stxt({A, bApart, C}),
             plain({A, bApart, C}),
             true},
            {"overlapping",
             {A, bMine, C},
             {A, bTheirs, C},
             stxt({A, bMine, C}, {"A", "B", "B (from ABCDEFG)", "C"},
                  {{"B (from ABCDEFG)", bTheirs.lines}}),
             "A\na one\na two\na three\n\nB\nb one\n<<<<<<< this copy\nb mine\n=======\n"
             "b theirs\n>>>>>>> from ABCDEFG\nb three\n\nC\nc one\nc two\n\n",
             false},
            {"section added on one side",
             kBase,
             {A, B, {"D", {"d one"}}, C},
             stxt(kBase, {"A", "B", "D", "C"}, {{"D", {"d one"}}}),
             plain({A, B, {"D", {"d one"}}, C}),
             true},
            {"deleted on one, changed on the other",
             {A, B},
             {A, B, cChanged},
             stxt({A, B}, {"A", "B", "C"}, {cChanged}),
             "A\na one\na two\na three\n\nB\nb one\nb two\nb three\n\n<<<<<<< this copy\n"
             "=======\nC\nc one\nc changed\n\n>>>>>>> from ABCDEFG\n",
             false},
            {"renamed on one, changed on the other",
             {A, bFirst, C},
             {A, {"Bee", B.lines}, C},
             stxt({A, C}, {"A", "Bee", "C"}, {{"Bee", bFirst.lines}}),
             plain({A, {"Bee", bFirst.lines}, C}),
             true},
        };
        // Each row runs once per suffix, tagged "<name> <suffix>", for example "overlapping .ctd",
        // which mergeTable matches against.
        for (const char *ext : {".stxt", ".ctd", ".txt"})
            for (const Row &row : rows)
                QTest::addRow("%s %s", row.name, ext) << QString(ext) << row.ours << row.theirs
                                                      << row.sectioned << row.text << row.clean;
    }

    void mergeTable() {
        QFETCH(QString, ext);
        QFETCH(Book, ours);
        QFETCH(Book, theirs);
        QFETCH(QByteArray, sectioned);
        QFETCH(QByteArray, text);
        QFETCH(bool, clean);
        const bool isPlain = ext == QLatin1String(".txt");
        const bool isCtd = ext == QLatin1String(".ctd");
        // The same book as plain text, as a deflated CTD, or as STXT.
        auto bytesOf = [&](const Book &book) {
            if (isPlain)
                return plain(book);
            return isCtd ? CtdCodec::deflateDocument(stxt(book)) : stxt(book);
        };

        QTemporaryDir dir;
        VersionStore store(dir.filePath("Versions"));
        QDateTime now(QDate(2026, 12, 15), QTime(9, 0), Qt::UTC);
        // `now` is captured by reference, so advancing it moves the store's clock and orders the
        // kept versions.
        store.setClock([&now] { return now; });
        const QString path = dir.filePath("book" + ext);
        const QString copy = dir.filePath("book.sync-conflict-20261215-101010-ABCDEFG" + ext);
        // An older version, then the one both machines had, replaced by our save.
        store.keep(path, bytesOf({{"A", {"a zero"}}, B, C}));
        now = now.addSecs(3600);
        store.keep(path, bytesOf(kBase));
        AtomicFile::write(path, bytesOf(ours));
        AtomicFile::write(copy, bytesOf(theirs));
        // Our bytes before the merge; the merge should keep them as the newest version.
        const QByteArray oursBytes = readAll(path);
        now = now.addSecs(3600);

        const ConflictMergeReport report = MergeConflictCopy(&store, path, copy, kLabel);
        QVERIFY(report.ancestor);
        // For a CTD, the store's text is the inflated STXT; for the other two suffixes it equals
        // the bytes kept.
        QCOMPARE(store.text(*report.ancestor), isCtd ? stxt(kBase) : bytesOf(kBase));
        const QByteArray file = readAll(path);
        // A CTD is inflated before comparing, so the expectations can stay STXT.
        QCOMPARE(isCtd ? CtdCodec::inflateDocument(file) : file, isPlain ? text : sectioned);
        QCOMPARE(report.outcome.clean(), clean);
        // Notices appear exactly when the merge is not clean.
        QCOMPARE(report.outcome.notices.isEmpty(), clean);
        // keptBoth lists only the "(from label)" sections. In the deleted-and-changed row it stays
        // empty, because C comes back under its own name.
        if (!isPlain)
            QCOMPARE(report.outcome.keptBoth,
                     QTest::currentDataTag() == QByteArray("overlapping " + ext.toLatin1())
                         ? QByteArrayList{"B (from ABCDEFG)"}
                         : QByteArrayList{});

        // The copy left the folder for the version store; what the merge replaced is the
        // newest version, so putting it back undoes the merge.
        QVERIFY(!QFileInfo::exists(copy));
        // At least three versions: the older one, the base, and what the merge replaced.
        const QList<VersionEntry> versions = store.history(path);
        QVERIFY(versions.size() >= 3);
        // Index 0 is the newest. When the merge wrote the file, that is our file as it was before;
        // otherwise it holds the copy's bytes.
        QCOMPARE(store.fileBytes(versions[0]), report.written ? oursBytes : bytesOf(theirs));
        bool copyKept = false;
        // The copy's bytes must be kept somewhere in the history.
        for (const VersionEntry &v : versions)
            copyKept = copyKept || store.fileBytes(v) == bytesOf(theirs);
        QVERIFY(copyKept);
        // Only the merged file is left. Versions is a directory, so QDir::Files does not list it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"book" + ext});
    }

    // The ancestor is the kept version the copy differs from least: not an older one, and not
    // a later save of ours. With nothing kept, both texts stay wherever they differ.
    void ancestorChoice_data() {
        QTest::addColumn<bool>("versionsKept");
        QTest::newRow("versions kept") << true;
        QTest::newRow("no versions") << false;
    }
    void ancestorChoice() {
        QFETCH(bool, versionsKept);
        QTemporaryDir dir;
        VersionStore store(dir.filePath("Versions"));
        const QString path = dir.filePath("book.stxt");
        const Section bMid{"B", {"b one", "b two", "b three", "b four"}};
        const Section bNow{"B", {"b one", "b two", "b three", "b four", "b five"}};
        const Section cTheirs{"C", {"c one", "c two", "c three"}};
        // Three versions are kept: one before C existed, the base both sides had, and our first
        // later save. The copy differs least from the base, so the base must be chosen.
        if (versionsKept) {
            store.keep(path, stxt({A, B}));       // before C was added
            store.keep(path, stxt(kBase));        // synced to both machines
            store.keep(path, stxt({A, bMid, C})); // our first save after that
        }
        AtomicFile::write(path, stxt({A, bNow, C}));
        const QString copy = dir.filePath("book (conflicted copy 2026-12-15).stxt");
        AtomicFile::write(copy, stxt({A, B, cTheirs}));
        const ConflictMergeReport report =
            MergeConflictCopy(versionsKept ? &store : nullptr, path, copy, "2026-12-15");
        if (versionsKept) {
            QVERIFY(report.ancestor);
            QCOMPARE(store.text(*report.ancestor), stxt(kBase));
            QVERIFY(report.outcome.clean());
            // Against the base, our B and their C each changed on one side only, so the merge is
            // clean.
            QCOMPARE(readAll(path), stxt({A, bNow, cTheirs}));
            QVERIFY(!QFileInfo::exists(copy));
        } else {
            // Without an ancestor, B and C differ between the two files, so each gets a "(from
            // label)" section with the copy's text, while ours keeps the name. A is the same in
            // both and is not doubled.
            QVERIFY(!report.ancestor);
            QCOMPARE(report.outcome.keptBoth,
                     (QByteArrayList{"B (from 2026-12-15)", "C (from 2026-12-15)"}));
            QCOMPARE(
                readAll(path),
                stxt({A, bNow, C}, {"A", "B", "B (from 2026-12-15)", "C", "C (from 2026-12-15)"},
                     {{"B (from 2026-12-15)", B.lines}, {"C (from 2026-12-15)", cTheirs.lines}}));
            QVERIFY(QFileInfo::exists(copy)); // no store to keep it in
            // copyLeftBecause gives the reason the copy stayed in the folder.
            QVERIFY(!report.copyLeftBecause.isEmpty());
        }
    }

    // Another writer changes the file between the merge's read and its replace: the merge
    // is made again on what the file holds then.
    void anotherWriterMeanwhile_data() {
        QTest::addColumn<QString>("ext");
        QTest::newRow("stxt") << ".stxt";
        QTest::newRow("ctd") << ".ctd";
        QTest::newRow("txt") << ".txt";
    }
    // The copy changes C's last line. Just before the replace, the hook writes `other`, where A
    // gains a line. The result must hold both A's new line and the copy's C.
    void anotherWriterMeanwhile() {
        QFETCH(QString, ext);
        const bool isPlain = ext == QLatin1String(".txt");
        const bool isCtd = ext == QLatin1String(".ctd");
        auto bytesOf = [&](const Book &book) {
            if (isPlain)
                return plain(book);
            return isCtd ? CtdCodec::deflateDocument(stxt(book)) : stxt(book);
        };
        QTemporaryDir dir;
        VersionStore store(dir.filePath("Versions"));
        const QString path = dir.filePath("book" + ext);
        const QString copy = dir.filePath("book (Anna's conflicted copy 2026-12-15)" + ext);
        store.keep(path, bytesOf(kBase));
        AtomicFile::write(path, bytesOf(kBase));
        AtomicFile::write(copy, bytesOf({A, B, {"C", {"c one", "c TWO"}}}));
        const Book other{{"A", {"a one", "a two", "a three", "a four"}}, B, C};
        bool injected = false;
        // The hook receives the target path and runs before the merge replaces the file.
        AtomicFile::setBeforeReplaceHookForTests([&](const QString &target) {
            injected = true;
            AtomicFile::write(target, bytesOf(other));
        });
        const ConflictMergeReport report = MergeConflictCopy(&store, path, copy, "Anna");
        QVERIFY(injected);
        // written reports that the merge result reached the file.
        QVERIFY(report.written);
        const Book merged{other[0], B, {"C", {"c one", "c TWO"}}};
        const QByteArray file = readAll(path);
        QCOMPARE(isCtd ? CtdCodec::inflateDocument(file) : file,
                 isPlain ? plain(merged) : stxt(merged));
    }

    // `why` is text the IoError message must contain.
    void refused_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("why");
        QTest::newRow("missing copy") << "book.ctd"
                                      << "gone.ctd"
                                      << "gone.ctd";
        // A .stxt copy of a .ctd file is refused.
        QTest::newRow("other kind") << "book.ctd"
                                    << "copy.stxt"
                                    << "one kind";
        QTest::newRow("itself") << "book.ctd"
                                << "book.ctd"
                                << "the file itself";
        QTest::newRow("damaged copy") << "book.ctd"
                                      << "damaged.ctd"
                                      << "damaged.ctd";
        QTest::newRow("copy with a repeated section") << "book.ctd"
                                                      << "repeated.ctd"
                                                      << "a repeated section";
        // The file, not the copy, has a loose line; the message counts the lines before the first
        // section.
        QTest::newRow("file with a line before the first section")
            << "loose.stxt"
            << "loose copy.stxt"
            << "1 line before the first section";
    }
    void refused() {
        QFETCH(QString, file);
        QFETCH(QString, copy);
        QFETCH(QString, why);
        QTemporaryDir dir;
        VersionStore store(dir.filePath("Versions"));
        // The book file holds the deflated base.
        const QByteArray book = CtdCodec::deflateDocument(stxt(kBase));
        const QByteArray loose = "loose line\r\n" + stxt(kBase);
        AtomicFile::write(dir.filePath("book.ctd"), book);
        AtomicFile::write(dir.filePath("copy.stxt"), stxt(kBase));
        AtomicFile::write(dir.filePath("damaged.ctd"), "not a compressed book");
        // The repeated section is an A appended after the list.
        AtomicFile::write(dir.filePath("repeated.ctd"),
                          CtdCodec::deflateDocument(stxt(kBase) + iniSection({"A", {"again"}})));
        AtomicFile::write(dir.filePath("loose.stxt"), loose);
        AtomicFile::write(dir.filePath("loose copy.stxt"), stxt({A, B}));
        try {
            MergeConflictCopy(&store, dir.filePath(file), dir.filePath(copy), kLabel);
            // Reached only if the merge returned instead of throwing.
            QFAIL("the merge was not refused");
        } catch (const IoError &e) {
            QVERIFY2(e.message().contains(why), qPrintable(e.message()));
        }
        // A refusal leaves both possible target files byte for byte unchanged.
        QCOMPARE(readAll(dir.filePath("book.ctd")), book);
        QCOMPARE(readAll(dir.filePath("loose.stxt")), loose);
        // The copy stays in place whenever it existed.
        QCOMPARE(QFileInfo::exists(dir.filePath(copy)), copy != QLatin1String("gone.ctd"));
        // A refused merge keeps no version of the file.
        QVERIFY(store.history(dir.filePath(file)).isEmpty());
    }
};

// Runs the tests without creating a GUI application.
QTEST_GUILESS_MAIN(TestConflictMerge)
#include "tst_conflictmerge.moc"
