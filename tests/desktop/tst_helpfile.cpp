// Help finds its page in the build folder and portable layout (beside the executable) and in
// an installed tree (bin/ beside share/quillet/), wherever that tree was moved.

#include "dialogs/VersionInfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

class TestHelpFile : public QObject {
    Q_OBJECT

private slots:
    // Each row says which of the two candidate files exists and which path helpFile must then
    // return, relative to the temporary root.
    void helpFileLocation_data() {
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("beside the executable") << true << false << "bin/quillet-help.html";
        QTest::newRow("installed share folder")
            << false << true << "share/quillet/quillet-help.html";
        QTest::newRow("both: the one beside wins") << true << true << "bin/quillet-help.html";
        // With no file in either place, the path beside the executable is still returned.
        QTest::newRow("neither: named beside") << false << false << "bin/quillet-help.html";
    }

    void helpFileLocation() {
        QFETCH(bool, beside);
        QFETCH(bool, installed);
        QFETCH(QString, expected);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // Both folders exist in every row, so only the presence of the files decides the result.
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("share/quillet")));
        auto place = [&](const QString &relative) {
            QFile file(root.filePath(relative));
            return file.open(QIODevice::WriteOnly) && file.write("<html></html>") > 0;
        };
        if (beside)
            QVERIFY(place(QStringLiteral("bin/quillet-help.html")));
        if (installed)
            QVERIFY(place(QStringLiteral("share/quillet/quillet-help.html")));
        // The executable folder is taken from QUILLET_EXE_DIR, pointing at root/bin, so
        // share/quillet is found in the same tree.
        qputenv("QUILLET_EXE_DIR", root.filePath(QStringLiteral("bin")).toLocal8Bit());
        QCOMPARE(VersionInfo::helpFile(), root.filePath(expected));
        // helpPage is the file URL of the same path.
        QCOMPARE(VersionInfo::helpPage(), QUrl::fromLocalFile(root.filePath(expected)).toString());
        // Unset so the variable does not reach later rows.
        qunsetenv("QUILLET_EXE_DIR");
    }
};

QTEST_GUILESS_MAIN(TestHelpFile)
#include "tst_helpfile.moc"
