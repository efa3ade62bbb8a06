/*
 * Drives PickerColors through a real settings file in a temporary folder. Named colours are saved
 * and loaded by name, with the list of names kept in a section of its own. The custom swatches are
 * read as a fixed set of defaults, with stored entries taking their place. init removes the file
 * before each test, so every test starts without one. Some tests check the exact text through
 * AtomicFile::read, and one writes damaged entries with TBigIniFile first.
 */
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"
#include "storage/PickerColors.h"

#include <QTemporaryDir>
#include <QtTest>

// The colour picker's keys in the settings file: named colours and the custom swatches.
class TestPickerColors : public QObject {
    Q_OBJECT
    QTemporaryDir root;
    // Path of the settings file, reset by init for each test; the QTemporaryDir above it lives for
    // the whole run.
    QString settings;

private slots:
    void init() {
        settings = root.filePath("Quillet.cfg");
        QFile::remove(settings);
    }

    void namedColourRoundTripsThroughTheFile() {
        PickerColors::NamedColor sky;
        sky.color = 0xF0CAA6;
        sky.red = 0xA6, sky.green = 0xCA, sky.blue = 0xF0;
        PickerColors::SaveNamed(settings, "sky", sky);
        PickerColors::NamedColor odd;
        odd.color = 0x123456;
        odd.red = 0x56, odd.green = 0x34, odd.blue = 0x12;
        // SaveNamed returns the stored names after the save: here Apple comes before sky, although
        // sky was saved first.
        QCOMPARE(PickerColors::SaveNamed(settings, "Apple", odd), (QByteArrayList{"Apple", "sky"}));

        const QByteArray text = AtomicFile::read(settings);
        // Names go into their own section, with a count and entries numbered from 1.
        QVERIFY(text.contains("[PickerColorsList]\r\nCount=2\r\n1=Apple\r\n2=sky\r\n"));
        // A colour that has a name is written as that name, here clSkyBlue for 0xF0CAA6. The
        // channels are decimal (0xA6 is 166), and Alpha is written as 0 although the test never
        // set it.
        QVERIFY(text.contains("[PickerColor_sky]\r\nColor=clSkyBlue\r\nRed=166\r\nGreen=202\r\n"
                              "Blue=240\r\nAlpha=0\r\n"));
        // A colour without a name is written as $00 followed by six hex digits.
        QVERIFY(text.contains("Color=$00123456"));

        const PickerColors::NamedColor back = PickerColors::LoadNamed(settings, "Apple");
        QCOMPARE(back.color, odd.color);
        QCOMPARE((QList<int>{back.red, back.green, back.blue, back.alpha}),
                 (QList<int>{0x56, 0x34, 0x12, 0}));
        QCOMPARE(PickerColors::ReadNames(settings), (QByteArrayList{"Apple", "sky"}));
    }

    void savingUnderOtherCapitalsOverwritesWithoutASecondEntry() {
        PickerColors::NamedColor first, second;
        first.color = 0x0000FF;
        second.color = 0x00FF00;
        PickerColors::SaveNamed(settings, "Leaf", first);
        // The name matches regardless of case, so LEAF replaces the colour stored under Leaf, and
        // the list keeps the first spelling.
        QCOMPARE(PickerColors::SaveNamed(settings, "LEAF", second), QByteArrayList{"Leaf"});
        QCOMPARE(PickerColors::LoadNamed(settings, "Leaf").color, TColor(0x00FF00));
    }

    void namesThatWouldBreakTheFileAreNotStored() {
        PickerColors::NamedColor c;
        QVERIFY(PickerColors::SaveNamed(settings, "a]b", c).isEmpty());
        QVERIFY(PickerColors::SaveNamed(settings, "two\r\nlines", c).isEmpty());
        // A refused name writes nothing at all, so the file is never even created.
        QVERIFY(!QFile::exists(settings));
    }

    void missingOrDamagedValuesGiveDefaults() {
        TBigIniFile ini(settings);
        ini.WriteString("PickerColor_bad", "Color", "clNoSuchColour");
        ini.WriteString("PickerColorsCustom", "01", "$00102030");
        ini.WriteString("PickerColorsCustom", "02", "rubbish");
        ini.UpdateFile();

        const PickerColors::NamedColor bad = PickerColors::LoadNamed(settings, "bad");
        // An unknown colour name loads as 0xFFFFFF, and its channels load as 0.
        QCOMPARE(bad.color, TColor(0xFFFFFF));
        QCOMPARE(bad.red, 0);

        const QList<TColor> custom = PickerColors::ReadCustom(settings);
        // Seventeen swatches come back whatever the file holds; key 01 is index 0.
        QCOMPARE(custom.size(), 17);
        QCOMPARE(custom[0], TColor(0x102030));
        QCOMPARE(custom[1], PickerColors::DefaultSwatches()[1]); // damaged: the default
        // Index 5 is key 06, which is absent from the file, so it keeps its default.
        QCOMPARE(custom[5], TColor(0x0080FF));                   // orange, untouched
    }

    void customSwatchesAreStoredAsColourTexts() {
        QList<TColor> colors = PickerColors::DefaultSwatches();
        colors[16] = 0xABCDEF;
        PickerColors::WriteCustom(settings, colors);
        const QByteArray text = AtomicFile::read(settings);
        QVERIFY(text.contains("01=clWhite\r\n"));
        QVERIFY(text.contains("06=$000080FF\r\n"));
        // The changed last swatch has no name, so it is stored as hex; 06 still shows the default
        // of index 5.
        QVERIFY(text.contains("17=$00ABCDEF\r\n"));
        QCOMPARE(PickerColors::ReadCustom(settings), colors);
    }

    void withoutASettingsFileNothingIsReadOrStored() {
        // With an empty path, WriteCustom writes nothing, SaveNamed stores nothing and ReadCustom
        // falls back to the defaults.
        PickerColors::WriteCustom(QString(), PickerColors::DefaultSwatches());
        QVERIFY(PickerColors::SaveNamed(QString(), "x", {}).isEmpty());
        QCOMPARE(PickerColors::ReadCustom(QString()), PickerColors::DefaultSwatches());
    }
};

QTEST_GUILESS_MAIN(TestPickerColors)
#include "tst_pickercolors.moc"
