/*
 * Checks that core messages are translated when they are built, using a translator that prefixes
 * every looked-up text with its context. The messages cover read errors, the delete-sections
 * question, encoding labels, status-bar names and version-change text. Each data row gives a
 * factory lambda plus the expected plain and marked strings. The test calls the factory before,
 * during and after the translator is installed.
 */
#include "documents/SectionOps.h"
#include "encoding/TextEncoding.h"
#include "history/VersionChanges.h"
#include "storage/FileUtils.h"
#include "storage/IoError.h"

#include <QtTest>

namespace {

// Marks every text it is asked for with its context, so a test sees which texts went through
// the translation and in which piece of the message they ended up.
class MarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char * = nullptr,
                      int = -1) const override {
        // For context "FileUtils" and source "it does not exist." this returns "[FileUtils] it
        // does not exist.", so a message built from several looked-up pieces carries one marker
        // per piece.
        return QStringLiteral("[%1] %2").arg(QLatin1String(context), QString::fromUtf8(sourceText));
    }
};

// Returns the message of the IoError thrown by CheckRegularFile, or an empty string when nothing
// is thrown.
QString readError(const QString &path) {
    try {
        CheckRegularFile(path);
    } catch (const IoError &e) {
        return e.message();
    }
    return QString();
}

} // namespace

// The core's messages reach the windows in the language the program runs in: they are looked
// up when they are made (never kept from an earlier call), and line breaks stay outside them.
class TstCoreTranslation : public QObject {
    Q_OBJECT

private slots:
    void messagesFollowTheInstalledTranslation_data() {
        QTest::addColumn<std::function<QString()>>("make");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("marked");

        const QString missing = QDir::tempPath() + QStringLiteral("/quillet-no-such-file");
        QTest::newRow("error with its reason")
            << std::function<QString()>([missing] { return readError(missing); })
            << QStringLiteral("Cannot read \"%1\": it does not exist.").arg(missing)
            << QStringLiteral("[FileUtils] Cannot read \"%1\": [FileUtils] it does not exist.")
                   .arg(missing);
        // The markers fall on each side of "\n\r", which shows the line break is never part of a
        // looked-up text.
        QTest::newRow("question with a line break")
            << std::function<QString()>([] { return DeleteSectionsQuestion(3); })
            << QStringLiteral("Are you sure?\n\r3 sections will be deleted!")
            << QStringLiteral("[SectionOps] Are you sure?\n\r[SectionOps] 3 [SectionOps] sections "
                              "will be deleted!");
        QTest::newRow("encoding menu")
            << std::function<QString()>([] { return TextEncoding::commonEncodings()[5].label; })
            << QStringLiteral("Western (Windows-1252)")
            << QStringLiteral("[TextEncoding] Western (Windows-1252)");
        QTest::newRow("status bar")
            << std::function<QString()>([] { return TextEncoding::displayName("UTF-8", true); })
            << QStringLiteral("UTF-8 with BOM") << QStringLiteral("[TextEncoding] UTF-8 with BOM");
        QTest::newRow("version changes")
            << std::function<QString()>([] {
                   return QString::fromUtf8(DescribeChanges(QStringLiteral("a.txt"), "x", "x"));
               })
            << QStringLiteral("No differences: this version holds the current text.\n")
            << QStringLiteral(
                   "[VersionChanges] No differences: this version holds the current text.\n");
    }

    void messagesFollowTheInstalledTranslation() {
        QFETCH(std::function<QString()>, make);
        QFETCH(QString, english);
        QFETCH(QString, marked);

        QCOMPARE(make(), english);
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        const QString translated = make();
        // The translator is removed before comparing because a failing QCOMPARE returns at once
        // and would leave this local object installed after it is destroyed.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(translated, marked);
        // Calling again after removal catches any translated text kept from the previous call.
        QCOMPARE(make(), english);
    }
};

QTEST_GUILESS_MAIN(TstCoreTranslation)
#include "tst_coretranslation.moc"
