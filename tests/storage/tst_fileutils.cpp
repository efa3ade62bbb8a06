/*
 * Tests the path helpers, the file search, tree deletion, the regular-file check, whole and
 * piecewise reading and writing through AtomicFile, and folder syncing. initTestCase fills m_flat
 * once, and the search tests all read it, so no test may change it. touch writes the single byte
 * "x" into every file it makes. regularFilesOnly therefore expects exactly that content back.
 * m_tmp lives for the whole test case, so folders made by one test or data row are still there for
 * later ones.
 */
#include "platform/core/FolderSync.h"
#include "storage/AtomicFile.h"
#include "storage/FileUtils.h"
#include "storage/IoError.h"

#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Creates the missing parent folders first, so nested names such as "sub/inner.template" can be
// touched directly.
void touch(const QString &path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write("x");
}

QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

// The files below `folder` in enumeration order, a subfolder's files where it was met.
void enumerationOrder(const QString &folder, QStringList &out) {
    // Unsorted keeps the file system's own order, which FindFiles is expected to follow. Without
    // QDir::Hidden, hidden entries such as ".hidden" are left out. Linked folders are not entered,
    // so a link back up the tree is not followed.
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &e : entries) {
        if (e.isDir()) {
            if (!e.isSymLink())
                enumerationOrder(folder + '/' + e.fileName(), out);
        } else {
            out << folder + '/' + e.fileName();
        }
    }
}

} // namespace

class TestFileUtils : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void addTrailingBackslash_data();
    void addTrailingBackslash();
    void pathParts_data();
    void pathParts();
    void findByExtension_data();
    void findByExtension();
    void findAppendsAndSkipsSubfolders();
    void findRecursesInEnumerationOrder();
    void findMissingFolder();
    void findUnreadableFolderClearsList();
    void deleteFolderTree();
    void deleteFolderTreeLeavesLinkTargets();
    void deleteFolderTreeEmptyPath();
    void regularFilesOnly_data();
    void regularFilesOnly();
    void readInPiecesKeepsEveryByte();
    void partialWriteNamesTheCause();
    void syncFolder();

private:
    QTemporaryDir m_tmp;
    QString m_flat; // a folder of assorted file names
};

void TestFileUtils::initTestCase() {
    QVERIFY(m_tmp.isValid());
    m_flat = m_tmp.path() + "/flat";
    // ".hidden.template" and "sub/inner.template" appear in no expected search result, which
    // checks that hidden files and subfolders are left out.
    for (const char *name :
         {"notes.ctd", "a.template", "b.ctdtemplate", "c.temp", "x.c", "noext", "page.HTM",
          "spaced.html ", "d.txt", ".hidden.template", "sub/inner.template"})
        touch(m_flat + '/' + QString::fromLatin1(name));
}

void TestFileUtils::addTrailingBackslash_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("result");
    // An empty path stays empty rather than becoming "/", and a path that already ends in a
    // separator gets no second one.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("has one") << "/a/b/"
                             << "/a/b/";
    QTest::newRow("appended") << "/a/b"
                              << "/a/b/";
    QTest::newRow("root") << "/"
                          << "/";
}

void TestFileUtils::addTrailingBackslash() {
    QFETCH(QString, path);
    QFETCH(QString, result);
    QCOMPARE(AddTrailingBackslash(path), result);
}

void TestFileUtils::pathParts_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("changed"); // extension changed to ".~ctd"
    QTest::newRow("plain") << "/d/Saga.ctd"
                           << "Saga.ctd"
                           << ".ctd"
                           << "/d/"
                           << "/d/Saga.~ctd";
    QTest::newRow("two dots") << "/d/a.b.txt"
                              << "a.b.txt"
                              << ".txt"
                              << "/d/"
                              << "/d/a.b.~ctd";
    // The extension is taken from the last dot of the name only, so a dot in a folder name gives
    // no extension. ChangeFileExt then appends the new one.
    QTest::newRow("dot in folder only") << "/d.x/file"
                                        << "file"
                                        << ""
                                        << "/d.x/"
                                        << "/d.x/file.~ctd";
    QTest::newRow("no folder") << "n.stxt"
                               << "n.stxt"
                               << ".stxt"
                               << ""
                               << "n.~ctd";
    // With no name, the new extension becomes the whole name: "/d/" gives "/d/.~ctd".
    QTest::newRow("folder only") << "/d/"
                                 << ""
                                 << ""
                                 << "/d/"
                                 << "/d/.~ctd";
}

void TestFileUtils::pathParts() {
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(QString, ext);
    QFETCH(QString, folder);
    QFETCH(QString, changed);
    QCOMPARE(ExtractFileName(path), name);
    QCOMPARE(ExtractFileExt(path), ext);
    QCOMPARE(ExtractFilePath(path), folder);
    QCOMPARE(ChangeFileExt(path, ".~ctd"), changed);
}

void TestFileUtils::findByExtension_data() {
    QTest::addColumn<QString>("extensions");
    QTest::addColumn<QStringList>("names");
    // The test is a substring test: pieces of an entry match too.
    QTest::newRow("ctd templates")
        << " .ctdtemplate " << QStringList{"b.ctdtemplate", "notes.ctd", "x.c"};
    // Case is ignored, and ".temp" is a substring of ".TEMPLATE", so "c.temp" is found as well.
    QTest::newRow("upper-case list") << " .TEMPLATE " << QStringList{"a.template", "c.temp"};
    QTest::newRow("html, case and blanks ignored")
        << " .html .htm .xhtml " << QStringList{"page.HTM", "spaced.html "};
    // Only the exact string "*.*" takes every entry, including "noext", whose empty extension
    // matches no other list.
    QTest::newRow("everything") << "*.*" << QStringList{"a.template", "b.ctdtemplate", "c.temp",
                                                        "d.txt",      "noext",         "notes.ctd",
                                                        "page.HTM",   "spaced.html ",  "x.c"};
    QTest::newRow("star star with blanks is no wildcard") << " *.* " << QStringList();
}

void TestFileUtils::findByExtension() {
    QFETCH(QString, extensions);
    QFETCH(QStringList, names);
    QStringList expected;
    for (const QString &n : names)
        expected << m_flat + '/' + n;
    QStringList list;
    QVERIFY(FindFiles(m_flat, list, extensions, false));
    QCOMPARE(sorted(list), sorted(expected));
}

void TestFileUtils::findAppendsAndSkipsSubfolders() {
    QStringList list{"earlier"};
    // The trailing separator on the folder does not double in the results. Entries already in the
    // list stay in front of the new ones.
    QVERIFY(FindFiles(m_flat + '/', list, " .template ", false));
    QCOMPARE(list.first(), QString("earlier"));
    QCOMPARE(sorted(list.mid(1)), sorted({m_flat + "/a.template", m_flat + "/c.temp"}));
}

void TestFileUtils::findRecursesInEnumerationOrder() {
    const QString root = m_tmp.path() + "/tree";
    for (const char *name : {"a.txt", "b.txt", "c.txt", "one/x.txt", "one/deep/y.txt", "one/z.txt",
                             "two/w.txt", "two/skip.bin", ".hidden/h.txt"})
        touch(root + '/' + QString::fromLatin1(name));
    // A link back to the top must not make the walk go round forever.
    QVERIFY(QFile::link(root, root + "/one/loop"));

    QStringList expected;
    enumerationOrder(root, expected);
    // The expected order is computed on the same folder, then cut to ".txt" files. The seven are
    // a, b, c, one/x, one/deep/y, one/z and two/w; the file under ".hidden" is excluded because
    // the folder is hidden.
    expected.removeIf([](const QString &p) { return !p.endsWith(".txt"); });
    QStringList list;
    QVERIFY(FindFiles(root, list, " .txt ", true));
    QCOMPARE(list, expected);
    QCOMPARE(list.size(), 7);
}

void TestFileUtils::findMissingFolder() {
    QStringList list{"kept"};
    // A missing folder is not an error: the call succeeds and leaves the list as it was.
    QVERIFY(FindFiles(m_tmp.path() + "/missing", list, "*.*", true));
    QCOMPARE(list, QStringList{"kept"});
}

void TestFileUtils::findUnreadableFolderClearsList() {
    const QString root = m_tmp.path() + "/locked";
    touch(root + "/a.txt");
    touch(root + "/inner/b.txt");
    // Only write permission is left, so listing "inner" fails for an ordinary user.
    QFile::setPermissions(root + "/inner", QFileDevice::WriteOwner);
    // Root can read the folder anyway. In that case nothing fails, and the test is skipped after
    // the search.
    const bool bites = !QFileInfo(root + "/inner").isReadable();
    QStringList list{"earlier"};
    const bool ok = FindFiles(root, list, "*.*", true);
    // Permissions are restored before any check can stop the test, so the temporary folder can
    // still be removed.
    QFile::setPermissions(root + "/inner",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!bites)
        QSKIP("permissions do not restrict this user");
    QVERIFY(!ok);
    // A failure empties the whole list, including "earlier", the entry from before the call.
    QVERIFY(list.isEmpty());
}

void TestFileUtils::deleteFolderTree() {
    const QString root = m_tmp.path() + "/doomed";
    touch(root + "/a.txt");
    touch(root + "/.hidden");
    touch(root + "/sub/.deep/b.txt");
    touch(root + "/ro.txt");
    // A read-only file, hidden files and a hidden subfolder must all go with the tree.
    QFile::setPermissions(root + "/ro.txt", QFileDevice::ReadOwner);
    DeleteFolderTree(root);
    QVERIFY(!QFileInfo::exists(root));
    DeleteFolderTree(root); // already gone: nothing happens
}

void TestFileUtils::deleteFolderTreeLeavesLinkTargets() {
    const QString outside = m_tmp.path() + "/outside";
    touch(outside + "/keep.txt");
    const QString root = m_tmp.path() + "/withlink";
    touch(root + "/a.txt");
    QVERIFY(QFile::link(outside, root + "/link"));
    QVERIFY(QFile::link(outside, m_tmp.path() + "/toplink"));

    DeleteFolderTree(root);
    // Called on the link itself, DeleteFolderTree removes the link, while the folder it points to
    // and its files survive.
    DeleteFolderTree(m_tmp.path() + "/toplink");
    QVERIFY(!QFileInfo::exists(root));
    QVERIFY(!QFileInfo(m_tmp.path() + "/toplink").isSymLink());
    QVERIFY(QFileInfo::exists(outside + "/keep.txt"));
}

void TestFileUtils::deleteFolderTreeEmptyPath() {
    const QString work = m_tmp.path() + "/cwd";
    touch(work + "/stay.txt");
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work));
    // An empty path must not be taken as the current folder: "stay.txt" must still exist
    // afterwards.
    DeleteFolderTree(QString());
    QDir::setCurrent(before);
    QVERIFY(QFileInfo::exists(work + "/stay.txt"));
}

void TestFileUtils::regularFilesOnly_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason"); // empty: readable
    QTest::newRow("file") << "plain.txt"
                          << "";
    QTest::newRow("link to a file") << "link.txt"
                                    << "";
    QTest::newRow("missing") << "nope.txt"
                             << "does not exist";
    QTest::newRow("link to nothing") << "dangling.txt"
                                     << "link to nothing";
    QTest::newRow("folder") << "dir.stxt"
                            << "folder";
    QTest::newRow("fifo") << "pipe.stxt"
                          << "not a regular file";
    QTest::newRow("link to a fifo") << "pipelink.ctd"
                                    << "not a regular file";
    QTest::newRow("device") << "/dev/zero"
                            << "not a regular file";
}

// A FIFO named like a document used to block its reader until some writer came along; a
// device like /dev/zero would be read without end.
void TestFileUtils::regularFilesOnly() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const QString dir = m_tmp.path() + "/kinds/";
    // The fixtures are made during the first row only; later rows find the folder already there.
    // "dangling.txt" points to "gone.txt", which is never created.
    if (!QFileInfo::exists(dir)) {
        touch(dir + "plain.txt");
        QVERIFY(QFile::link(dir + "plain.txt", dir + "link.txt"));
        QVERIFY(QFile::link(dir + "gone.txt", dir + "dangling.txt"));
        QVERIFY(QDir().mkpath(dir + "dir.stxt"));
        QCOMPARE(mkfifo(QFile::encodeName(dir + "pipe.stxt").constData(), 0600), 0);
        QVERIFY(QFile::link(dir + "pipe.stxt", dir + "pipelink.ctd"));
    }
    // Absolute names such as "/dev/zero" are used as given; all other names are resolved inside
    // the fixture folder.
    const QString path = name.startsWith('/') ? name : dir + name;
    if (reason.isEmpty()) {
        CheckRegularFile(path);
        QCOMPARE(AtomicFile::read(path), QByteArray("x"));
        return;
    }
    // Every refused path is tried three ways: the check alone, a whole read and a piecewise read.
    // Each must throw an IoError whose message names both the reason and the path.
    for (int way = 0; way < 3; ++way) {
        try {
            if (way == 0)
                CheckRegularFile(path);
            else if (way == 1)
                AtomicFile::read(path); // every core reader goes through here
            else
                AtomicFile::readInPieces(
                    path, [](qint64) { QFAIL("expected a size"); },
                    [](const char *, qsizetype) { QFAIL("took a piece"); });
            QFAIL("accepted");
        } catch (const IoError &e) {
            QVERIFY2(e.message().contains(reason) && e.message().contains(path),
                     qPrintable(e.message()));
        }
    }
}

// A file read in pieces arrives whole and in order, its size told first; an empty one
// gives no piece.
void TestFileUtils::readInPiecesKeepsEveryByte() {
    const QString path = m_tmp.path() + "/pieces.bin";
    QByteArray bytes;
    // The content is built from numbers, NUL bytes, 0xff and CRLF, and grows until it is at least
    // 9 MiB plus 7 bytes, so the reader must hand it over in more than one piece.
    for (int i = 0; bytes.size() < 9 * 1024 * 1024 + 7; ++i)
        bytes += QByteArray::number(i) + '\0' + "\xff\r\n";
    for (const QByteArray &content : {bytes, QByteArray()}) {
        AtomicFile::write(path, content);
        qint64 told = -1;
        QByteArray got;
        int pieces = 0;
        AtomicFile::readInPieces(
            path, [&](qint64 size) { told = size; },
            [&](const char *data, qsizetype size) {
                // The size callback must come before any piece, and no piece may be empty.
                QVERIFY(told >= 0 && size > 0);
                got.append(data, size);
                ++pieces;
            });
        QCOMPARE(told, content.size());
        QCOMPARE(got, content);
        // The large file must come in several pieces and the empty one in none.
        QCOMPARE(pieces > 1, !content.isEmpty());
    }
}

// A disk that fills up part-way accepts fewer bytes without an error first; the message
// used to say "Unknown error". A file-size limit makes the same short write here.
void TestFileUtils::partialWriteNamesTheCause() {
    const QString path = m_tmp.path() + "/limited.txt";
    AtomicFile::write(path, "old");
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // When the size limit is exceeded, Unix sends SIGXFSZ, which would end the process. Ignoring
    // it turns the excess into a short write with EFBIG.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // The limit is 64 KiB, against 3 MiB of data, so the write stops part-way.
    limited.rlim_cur = 64 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    QString error;
    const bool written = AtomicFile::tryWrite(path, QByteArray(3 * 1024 * 1024, 'n'), &error);
    // The limit and the handler are restored before any check, so a failing check cannot leave
    // them in force for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!written);
    QVERIFY2(error.contains(path) && error.contains(qt_error_string(EFBIG)), qPrintable(error));
    QVERIFY(!error.contains("Unknown error"));
    QCOMPARE(AtomicFile::read(path), QByteArray("old"));
    // No temporary file is left beside the target, and the old content "old" is intact.
    QCOMPARE(QDir(m_tmp.path()).entryList({"limited.txt*"}, QDir::Files | QDir::Hidden),
             QStringList{"limited.txt"});
}

void TestFileUtils::syncFolder() {
    // An existing folder syncs; a missing one gives false.
    QVERIFY(Platform::SyncFolder(m_tmp.path()));
    QVERIFY(!Platform::SyncFolder(m_tmp.path() + "/no such folder"));
}

QTEST_GUILESS_MAIN(TestFileUtils)
#include "tst_fileutils.moc"
