#include "platform/gui/CommandIcons.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QPixmapCache>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using CommandIcons::Command;

namespace {

// Pixels a picture actually covers (alpha above a faint edge).
int coveredPixels(const QImage &image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int covered = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            covered += qAlpha(argb.pixel(x, y)) > 64;
    return covered;
}

// The mean lightness of the covered pixels.
int meanLightness(const QImage &image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    qint64 sum = 0, count = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) > 200) {
                sum += QColor::fromRgba(argb.pixel(x, y)).lightness();
                ++count;
            }
    return count ? int(sum / count) : -1;
}

QImage render(const QIcon &icon, int size = 24) {
    return icon.pixmap(size, size).toImage();
}

} // namespace

class TestCommandIcons : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QIcon::setThemeSearchPaths(m_defaultSearchPaths);
        QIcon::setThemeName(m_defaultTheme);
        QIcon::setFallbackThemeName(m_defaultFallback);
        QApplication::setPalette(m_defaultPalette);
        QPixmapCache::clear();
    }
    void initTestCase() {
        m_defaultSearchPaths = QIcon::themeSearchPaths();
        m_defaultTheme = QIcon::themeName();
        m_defaultFallback = QIcon::fallbackThemeName();
        m_defaultPalette = QApplication::palette();
    }
    void everyCommand_data();
    void everyCommand();
    void noThemeShowsTheBundledPictures_data() { everyCommand_data(); }
    void noThemeShowsTheBundledPictures();
    void themeNamesComeFromTheTheme_data();
    void themeNamesComeFromTheTheme();
    void unrelatedCommandsLookDifferent();
    void everyBundledFileBelongsToACommand();
    void darkPaletteDrawsLightOutlines();

private:
    QStringList m_defaultSearchPaths;
    QString m_defaultTheme, m_defaultFallback;
    QPalette m_defaultPalette;
};

void TestCommandIcons::everyCommand_data() {
    QTest::addColumn<int>("command");
    for (int i = 0; i < CommandIcons::CommandCount; ++i)
        QTest::newRow(qPrintable(CommandIcons::themeName(Command(i)))) << i;
}

// Every command has a name, a picture in the resources, and that picture draws something at
// the ribbon's small size; the icon the windows use is never null.
void TestCommandIcons::everyCommand() {
    QFETCH(int, command);
    const Command c = Command(command);
    QVERIFY(!CommandIcons::themeName(c).isEmpty());
    QVERIFY2(QFile::exists(CommandIcons::bundledPath(c)), qPrintable(CommandIcons::bundledPath(c)));
    const QIcon bundled = CommandIcons::bundled(c);
    QVERIFY(!bundled.isNull());
    const QImage image = render(bundled);
    QCOMPARE(image.size(), QSize(24, 24));
    QVERIFY2(coveredPixels(image) >= 24, "the picture is (nearly) empty at 24 px");
    QVERIFY(coveredPixels(render(bundled, 16)) >= 12);
    QVERIFY(!CommandIcons::icon(c).isNull());
    QVERIFY(coveredPixels(render(CommandIcons::icon(c))) >= 24);
}

// A theme name that names no installed theme (as under a bare window manager with a stale
// setting) must still give pictures: ours, not blanks.
void TestCommandIcons::noThemeShowsTheBundledPictures() {
    QFETCH(int, command);
    QTemporaryDir empty;
    QIcon::setThemeSearchPaths({empty.path()});
    QIcon::setThemeName(QStringLiteral("quillet-no-such-theme"));
    QIcon::setFallbackThemeName(QStringLiteral("quillet-no-such-fallback"));
    const Command c = Command(command);
    const QImage shown = render(CommandIcons::icon(c));
    QVERIFY(coveredPixels(shown) >= 24);
    QCOMPARE(shown, render(CommandIcons::bundled(c)));
}

void TestCommandIcons::themeNamesComeFromTheTheme_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("fromTheme");
    QTest::newRow("freedesktop name") << int(Command::FileNew) << true;
    QTest::newRow("our name, copy installed in hicolor") << int(Command::SectionAdd) << false;
}

// A theme that has a freedesktop name supplies that command's picture, so the program looks
// like the rest of the desktop; our own names keep ours even where hicolor holds an installed
// copy, so they still follow the palette.
void TestCommandIcons::themeNamesComeFromTheTheme() {
    QFETCH(int, command);
    QFETCH(bool, fromTheme);
    const Command c = Command(command);
    QTemporaryDir root;
    QImage red(24, 24, QImage::Format_ARGB32);
    red.fill(Qt::red);
    for (const QString &theme : {QStringLiteral("quillet-test-theme"), QStringLiteral("hicolor")}) {
        QVERIFY(QDir(root.path()).mkpath(theme + QStringLiteral("/24x24/actions")));
        QFile index(root.filePath(theme + QStringLiteral("/index.theme")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=" + theme.toUtf8() +
                    "\nDirectories=24x24/actions\n\n[24x24/actions]\nSize=24\nType=Fixed\n");
        index.close();
        QVERIFY(red.save(root.filePath(theme + QStringLiteral("/24x24/actions/") +
                                       CommandIcons::themeName(c) + QStringLiteral(".png"))));
    }
    QIcon::setThemeSearchPaths({root.path()});
    QIcon::setThemeName(QStringLiteral("quillet-test-theme"));
    QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
    QVERIFY(QIcon::hasThemeIcon(CommandIcons::themeName(c)));
    const QImage shown = render(CommandIcons::icon(c)).convertToFormat(QImage::Format_ARGB32);
    const bool isRed = shown.pixel(12, 12) == QColor(Qt::red).rgba();
    QCOMPARE(isRed, fromTheme);
    if (!fromTheme)
        QCOMPARE(shown, render(CommandIcons::bundled(c)).convertToFormat(QImage::Format_ARGB32));
}

// Two commands with the same picture would tell the user they do the same thing.
void TestCommandIcons::unrelatedCommandsLookDifferent() {
    QHash<QByteArray, QString> seen;
    QSet<QString> names;
    for (int i = 0; i < CommandIcons::CommandCount; ++i) {
        const QString name = CommandIcons::themeName(Command(i));
        QVERIFY2(!names.contains(name), qPrintable(name + " serves two commands"));
        names.insert(name);
        const QImage image = render(CommandIcons::bundled(Command(i)), 32);
        const QByteArray pixels(reinterpret_cast<const char *>(image.constBits()),
                                image.sizeInBytes());
        QVERIFY2(!seen.contains(pixels),
                 qPrintable(name + " looks the same as " + seen.value(pixels)));
        seen.insert(pixels, name);
    }
}

// A picture in the resources that no command uses is a stale copy or a misspelt name.
void TestCommandIcons::everyBundledFileBelongsToACommand() {
    QSet<QString> used;
    for (int i = 0; i < CommandIcons::CommandCount; ++i)
        used.insert(CommandIcons::bundledPath(Command(i)));
    const QDir dir(QStringLiteral(":/icons/actions"));
    const QStringList files = dir.entryList(QDir::Files);
    QVERIFY(!files.isEmpty());
    for (const QString &file : files)
        QVERIFY2(used.contains(dir.filePath(file)), qPrintable(file));
}

// On a dark palette the outlines are drawn light, or they would vanish into the background.
void TestCommandIcons::darkPaletteDrawsLightOutlines() {
    const QImage onLight = render(CommandIcons::bundled(Command::SectionAdd), 32);
    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    QApplication::setPalette(dark);
    const QImage onDark = render(CommandIcons::bundled(Command::SectionAdd), 32);
    QVERIFY(meanLightness(onLight) < 110);
    QVERIFY2(meanLightness(onDark) > 150, qPrintable(QString::number(meanLightness(onDark))));
}

QTEST_MAIN(TestCommandIcons)
#include "tst_commandicons.moc"
