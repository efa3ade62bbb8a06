// The file types Quillet installs: a file manager must tell our documents apart by name,
// and a ".ctd" of another program (the name is not ours alone) by its content. The menu
// entry must offer Quillet for every type the package defines.

#include <QFile>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <zlib.h>

namespace {

const QString kResources = QStringLiteral(QUILLET_TEST_DATA "/../../resources/desktop/");

// A CTD is one zlib stream at maximum compression: it starts with 78 DA.
QByteArray ctdBytes() {
    const QByteArray text = "[Sections]\r\nCount=1\r\n[Section1]\r\nName=First\r\n";
    QByteArray out(int(compressBound(uLong(text.size()))), '\0');
    uLongf size = uLongf(out.size());
    compress2(reinterpret_cast<Bytef *>(out.data()), &size,
              reinterpret_cast<const Bytef *>(text.constData()), uLong(text.size()), 9);
    out.truncate(int(size));
    return out;
}

// Another program's document that also ends in ".ctd", an XML text.
const char kOtherCtdPackage[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-other-ctd">
    <sub-class-of type="application/xml"/>
    <glob pattern="*.ctd"/>
  </mime-type>
</mime-info>
)";

QSet<QString> typesDefinedByPackage() {
    QFile file(kResources + QStringLiteral("quillet-mime.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> types;
    static const QRegularExpression re(QStringLiteral("<mime-type type=\"([^\"]+)\""));
    auto it = re.globalMatch(QString::fromUtf8(file.readAll()));
    while (it.hasNext())
        types.insert(it.next().captured(1));
    return types;
}

// The keys of a desktop entry file's main group (one group, no localised keys here).
// The keys of one group of a desktop entry ("Desktop Entry" by default).
QHash<QString, QString> desktopEntry(const QString &path,
                                     const QString &group = QStringLiteral("Desktop Entry")) {
    QFile file(path);
    QHash<QString, QString> keys;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    QString current;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            current = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (current == group && eq > 0 && !line.startsWith(QLatin1Char('#')))
            keys.insert(line.left(eq), line.mid(eq + 1));
    }
    return keys;
}

} // namespace

class TestFileTypes : public QObject {
    Q_OBJECT

    QTemporaryDir m_data;
    QTemporaryDir m_files;

    QString write(const QString &name, const QByteArray &bytes) {
        const QString path = m_files.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

private slots:
    void initTestCase() {
        // Only the system's types and ours (plus a rival .ctd) are seen: no user overrides.
        QVERIFY(m_data.isValid() && m_files.isValid());
        QVERIFY(QDir().mkpath(m_data.filePath(QStringLiteral("dirs/mime/packages"))));
        QVERIFY(QDir().mkpath(m_data.filePath(QStringLiteral("home"))));
        QVERIFY(QFile::copy(kResources + QStringLiteral("quillet-mime.xml"),
                            m_data.filePath(QStringLiteral("dirs/mime/packages/quillet.xml"))));
        QFile other(m_data.filePath(QStringLiteral("dirs/mime/packages/other.xml")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write(kOtherCtdPackage);
        other.close();
        qputenv("XDG_DATA_HOME", m_data.filePath(QStringLiteral("home")).toLocal8Bit());
        qputenv("XDG_DATA_DIRS",
                (m_data.filePath(QStringLiteral("dirs")) + QStringLiteral(":/usr/share"))
                    .toLocal8Bit());
    }

    void typeOfFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("type");
        const QByteArray stxt = "[Sections]\r\nCount=0\r\n";
        QTest::newRow("stxt") << "notes.stxt" << stxt << "application/x-quillet-stxt";
        QTest::newRow("STXT upper case") << "NOTES.STXT" << stxt << "application/x-quillet-stxt";
        QTest::newRow("ctd") << "book.ctd" << ctdBytes() << "application/x-quillet-ctd";
        QTest::newRow("CTD upper case") << "BOOK.CTD" << ctdBytes() << "application/x-quillet-ctd";
        QTest::newRow("other program's ctd")
            << "outline.ctd" << QByteArray("<?xml version=\"1.0\"?>\n<outline/>\n")
            << "application/x-other-ctd";
        QTest::newRow("desktop") << "work.qlTop" << QByteArray("/home/a/notes.txt\r\n")
                                 << "application/x-quillet-desktop";
        QTest::newRow("desktop lower case")
            << "work.qltop" << QByteArray("/home/a/x.txt\r\n") << "application/x-quillet-desktop";
    }

    void typeOfFile() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, type);
        const QString path = write(name, content);
        QVERIFY(!path.isEmpty());
        QCOMPARE(QMimeDatabase().mimeTypeForFile(path).name(), type);
    }

    void textDocumentsAreText() {
        // Text editors and file managers' "open with" offer what handles text/plain.
        QMimeDatabase db;
        QVERIFY(db.mimeTypeForName(QStringLiteral("application/x-quillet-stxt"))
                    .inherits(QStringLiteral("text/plain")));
        QVERIFY(db.mimeTypeForName(QStringLiteral("application/x-quillet-desktop"))
                    .inherits(QStringLiteral("text/plain")));
        QVERIFY(!db.mimeTypeForName(QStringLiteral("application/x-quillet-ctd"))
                     .inherits(QStringLiteral("text/plain")));
    }

    void menuEntryOpensEveryType() {
        const QSet<QString> defined = typesDefinedByPackage();
        QCOMPARE(defined.size(), 3);
        const QHash<QString, QString> entry =
            desktopEntry(kResources + QStringLiteral("io.github.quillet.Quillet.desktop"));
        const QStringList offered =
            entry.value(QStringLiteral("MimeType")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString &type : defined)
            QVERIFY2(offered.contains(type), qPrintable(type));
        QVERIFY(offered.contains(QStringLiteral("text/plain")));
        QCOMPARE(entry.value(QStringLiteral("Exec")), QStringLiteral("quillet %F"));
        // The entry's actions start the command-line actions of the same names.
        QCOMPARE(entry.value(QStringLiteral("Actions")),
                 QStringLiteral("new-note;quick-file;url-list;"));
        const QString file = kResources + QStringLiteral("io.github.quillet.Quillet.desktop");
        QCOMPARE(desktopEntry(file, "Desktop Action new-note").value("Exec"), "quillet --new");
        QCOMPARE(desktopEntry(file, "Desktop Action quick-file").value("Exec"), "quillet --quick");
        QCOMPARE(desktopEntry(file, "Desktop Action url-list").value("Exec"), "quillet --urls");
    }
};

QTEST_GUILESS_MAIN(TestFileTypes)
#include "tst_filetypes.moc"
