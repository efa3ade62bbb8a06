// Document properties with the window's defaults, and the bookmark list.

#include "helpers/DocFixture.h"

#include "documents/Bookmarks.h"
#include "documents/DocumentIni.h"
#include "documents/DocumentProperties.h"
#include "documents/DocumentSession.h"
#include "documents/SectionedDocument.h"
#include "storage/BigIniFile.h"
#include "storage/IoError.h"

#include <QFileInfo>
#include <QtTest>

// init gives each test a fresh DocFixture and cleanup drops it, so files from one row never reach
// the next.
class TestProperties : public QObject {
    Q_OBJECT
private slots:
    void init() { m_env = std::make_unique<DocFixture>(); }
    void cleanup() { m_env.reset(); }
    void defaults_data();
    void defaults();
    void readWrite();
    void refusedValueChangesNothing_data();
    void refusedValueChangesNothing();
    void bytesThatAreNotUtf8StayApart_data();
    void bytesThatAreNotUtf8StayApart();
    void checkBookmarks_data();
    void checkBookmarks();

private:
    std::unique_ptr<DocFixture> m_env;
};

// Rows cover when author, website and genre take the defaults and when stored values win.
void TestProperties::defaults_data() {
    QTest::addColumn<QByteArray>("author");
    QTest::addColumn<QByteArray>("website");
    QTest::addColumn<QByteArray>("genre");
    QTest::addColumn<QByteArray>("expectAuthor");
    QTest::addColumn<QByteArray>("expectWebsite");
    QTest::addColumn<QByteArray>("expectGenre");
    QTest::newRow("all empty") << QByteArray() << QByteArray() << QByteArray() << QByteArray("Dflt")
                               << QByteArray("https://d.example") << QByteArray("Other");
    // An author equal to the user name with letters folded, and a website that is only a scheme,
    // both count as unset and take the defaults. A real genre is kept.
    QTest::newRow("user name, other case")
        << QByteArray("JDOE") << QByteArray("HTTP://") << QByteArray("Romance")
        << QByteArray("Dflt") << QByteArray("https://d.example") << QByteArray("Romance");
    // Any real value is kept, even a genre of one space, which is not trimmed to empty.
    QTest::newRow("stored values kept")
        << QByteArray("Ann") << QByteArray("http://a.example") << QByteArray(" ")
        << QByteArray("Ann") << QByteArray("http://a.example") << QByteArray(" ");
}

void TestProperties::defaults() {
    QFETCH(QByteArray, author);
    QFETCH(QByteArray, website);
    QFETCH(QByteArray, genre);
    DocumentProperties stored;
    stored.author = author;
    stored.website = website;
    stored.genre = genre;
    stored.title = "T";
    // In order, the values land in author, website, email, category, genre, rating and user name,
    // as the comparisons below show. Email, category and rating are empty in stored, so they
    // always take these.
    const PropertyDefaults defaults{"Dflt", "https://d.example", "d@example", "Cat", "Other", "K+",
                                    "jdoe"};
    const DocumentProperties shown = ApplyPropertyDefaults(stored, defaults);
    QTEST(shown.author, "expectAuthor");
    QTEST(shown.website, "expectWebsite");
    QTEST(shown.genre, "expectGenre");
    QCOMPARE(shown.email, QByteArray("d@example"));
    QCOMPARE(shown.category, QByteArray("Cat"));
    QCOMPARE(shown.rating, QByteArray("K+"));
    QCOMPARE(shown.title, QByteArray("T"));
    // Fields that have no default stay empty.
    QVERIFY(shown.subject.isEmpty() && shown.summary.isEmpty() && shown.tags.isEmpty());
    // An empty identifier is generated; only its length of 38 is fixed here.
    QCOMPARE(shown.identifier.size(), 38);
}

void TestProperties::readWrite() {
    const QString path = m_env->path("p.ctd");
    CreateDocument(path);
    const QByteArray before = readBytes(path);
    const QDateTime stamp = QFileInfo(path).lastModified();
    // The user name passed here stands in for an absent author.
    DocumentProperties props = ReadProperties(path, "me");
    QCOMPARE(props.author, QByteArray("me")); // a missing author reads as the user
    // Reading creates no identifier, which is why the file stays byte-identical and keeps its
    // timestamp.
    QVERIFY(props.identifier.isEmpty());
    QCOMPARE(readBytes(path), before); // reading changes nothing
    QCOMPARE(QFileInfo(path).lastModified(), stamp);

    // Applying defaults fills the identifier, which the round trip must then preserve.
    props = ApplyPropertyDefaults(props, {"Writer", "", "", "", "", "", "me"});
    // Padding spaces and an '=' inside the value must survive the write and read unchanged.
    props.summary = "  untrimmed = value  ";
    // The notes include an empty line, tabs and a line shaped like a section header, and all of
    // them must round trip.
    props.notes = {"line one", "", "\tindented\t", "[x]"};
    WriteProperties(path, props);
    const DocumentProperties back = ReadProperties(path, "me");
    QCOMPARE(back.author, QByteArray("Writer"));
    QCOMPARE(back.summary, props.summary);
    QCOMPARE(back.notes, props.notes);
    QCOMPARE(back.identifier, props.identifier);
    QCOMPARE(back.created, props.created);
    QVERIFY(!back.created.isEmpty());
    QVERIFY(m_env->tempEntries().isEmpty());
}

void TestProperties::refusedValueChangesNothing_data() {
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QByteArray>("summary");
    QTest::addColumn<QByteArrayList>("notes");
    // Each extension gets two rows: a CR LF inside Summary, and a bare LF inside one note.
    for (const QString ext : {"stxt", "ctd"}) {
        QTest::newRow(qPrintable(ext + ": Summary, after nine fields"))
            << ext << QByteArray("pasted\r\nline") << QByteArrayList{"n"};
        QTest::newRow(qPrintable(ext + ": a note"))
            << ext << QByteArray("fine") << QByteArrayList{"ok", "bad\nnote"};
    }
}

// A value the file cannot hold is refused before anything is written: the document stays
// byte-identical, whichever field holds it.
void TestProperties::refusedValueChangesNothing() {
    QFETCH(QString, ext);
    QFETCH(QByteArray, summary);
    QFETCH(QByteArrayList, notes);
    const QString path = m_env->path("p." + ext);
    CreateDocument(path);
    const QByteArray before = readBytes(path);
    DocumentProperties props = ApplyPropertyDefaults(ReadProperties(path, "me"), {});
    // All nine single-line fields first get valid new values. If any field were written before the
    // refusal, the byte comparison below would catch it.
    for (QByteArray *field :
         {&props.title, &props.author, &props.website, &props.email, &props.subject,
          &props.category, &props.tags, &props.rating, &props.genre})
        *field = "new value";
    props.summary = summary;
    props.notes = notes;
    QVERIFY_THROWS_EXCEPTION(IoError, WriteProperties(path, props));
    QCOMPARE(readBytes(path), before);
    QVERIFY(m_env->tempEntries().isEmpty());
}

// Two names that are invalid in different ways must not compare equal. ASCII folding still
// applies, including next to identical invalid bytes, as with "\xFFx" against "\xFFX".
void TestProperties::bytesThatAreNotUtf8StayApart_data() {
    QTest::addColumn<QByteArray>("author");
    QTest::addColumn<QByteArray>("userName");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("two different invalid names")
        << QByteArray("\xFF(") << QByteArray("\xC3(") << QByteArray("\xFF(");
    QTest::newRow("ASCII letters fold")
        << QByteArray("JDoe") << QByteArray("jdoe") << QByteArray("Dflt");
    QTest::newRow("same bytes") << QByteArray("\xFFx") << QByteArray("\xFFX") << QByteArray("Dflt");
}

// The user's name and the defaults are bytes: an author is replaced by the default only when
// it is the user's name (ASCII letters folded), never because both fail to decode.
void TestProperties::bytesThatAreNotUtf8StayApart() {
    QFETCH(QByteArray, author);
    QFETCH(QByteArray, userName);
    DocumentProperties props;
    props.author = author;
    PropertyDefaults defaults;
    defaults.author = "Dflt";
    // A website default that is not valid UTF-8 must pass through unchanged, both in memory and
    // after a write and read.
    defaults.website = "\xFE\xFF web";
    defaults.userName = userName;
    const DocumentProperties shown = ApplyPropertyDefaults(props, defaults);
    QTEST(shown.author, "shown");
    QCOMPARE(shown.website, defaults.website); // kept byte for byte

    const QString path = m_env->path("bytes.stxt");
    CreateDocument(path);
    WriteProperties(path, shown);
    QCOMPARE(ReadProperties(path, userName).website, defaults.website);
}

// The document has sections "a" and "B". A bookmark survives only if it names one of them ignoring
// case, so "Z", "x" and "y" are removed.
void TestProperties::checkBookmarks_data() {
    QTest::addColumn<QByteArrayList>("bookmarks");
    QTest::addColumn<QByteArrayList>("kept");
    QTest::newRow("case-insensitive") << QByteArrayList{"A", "b", "Z"} << QByteArrayList{"A", "b"};
    QTest::newRow("nothing to remove") << QByteArrayList{"a"} << QByteArrayList{"a"};
    QTest::newRow("all gone") << QByteArrayList{"x", "y"} << QByteArrayList{};
    QTest::newRow("no bookmarks") << QByteArrayList{} << QByteArrayList{};
}

void TestProperties::checkBookmarks() {
    QFETCH(QByteArrayList, bookmarks);
    QFETCH(QByteArrayList, kept);
    // Builds a Sections list, a Favorites list with its Count and numbered entries, and one
    // Favorite_ section per bookmark.
    QByteArrayList lines{"[Sections]", "Count=2", "1=a", "2=B", "[Favorites]"};
    lines << "Count=" + QByteArray::number(bookmarks.size());
    for (int i = 0; i < bookmarks.size(); ++i)
        lines << QByteArray::number(i + 1) + "=" + bookmarks[i];
    for (const QByteArray &b : bookmarks)
        lines << "[Favorite_" + b + "]"
              << "Pos=1";
    const QString path = m_env->path("b.stxt");
    writeBytes(path, crlfText(lines));

    DocumentSession session(path, DocumentSession::ReadWrite);
    QByteArrayList list = ReadBookmarks(session.ini());
    QCOMPARE(list, bookmarks);
    // CheckBookmarks trims the list in place and returns how many it removed; for A, b, Z that is
    // 1.
    const int removed = CheckBookmarks(session.ini(), list);
    QCOMPARE(list, kept);
    QCOMPARE(removed, bookmarks.size() - kept.size());
    QByteArrayList sections;
    session.ini().ReadSections(sections);
    // Each removed bookmark's Favorite_ section is dropped too, while kept ones stay.
    for (const QByteArray &b : bookmarks)
        QCOMPARE(sections.contains("Favorite_" + b), kept.contains(b));
    // The trimmed list is written back and committed, so a read-only reopen must see only the kept
    // entries and a matching Count.
    WriteBookmarks(session.ini(), list);
    session.commit();
    QCOMPARE(BookmarksRemovedMessage(1), QString("1 items removed!"));

    DocumentSession reread(path, DocumentSession::ReadOnly);
    QCOMPARE(ReadBookmarks(reread.ini()), kept);
    QCOMPARE(reread.ini().ReadString("Favorites", "Count", ""), QByteArray::number(kept.size()));
}

QTEST_GUILESS_MAIN(TestProperties)
#include "tst_properties.moc"
