/*
 * Tests PickColor's dialog by queueing, before each call, a lambda that ScriptedModal runs on the
 * shown TfrmDLGColorPicker. The lambda drives the dialog's widgets, records what it sees into
 * captured locals and returns the modal result; the test compares those values after PickColor
 * returns. init gives each test a new temporary folder and settings path, so every test starts
 * without saved colours, while two picks in one test share the file. TColor holds red in the low
 * byte: 0x0080FF is #FF8000.
 */
#include "dialogs/ColorPicker.h"
#include "dialogs/ColorPickerPictures.h"
#include "dialogs/ColorShape.h"
#include "storage/BigIniFile.h"
#include "storage/PickerColors.h"
#include "support/ScriptedModal.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <functional>

// The colour picker: its pictures, sliders and swatches, and what it keeps in the settings
// file, driven through PickColor with the modal seam answering.
class TestColorPicker : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> root;
    QString settings;
    ScriptedModal modal;
    std::unique_ptr<ModalSeamGuard> guard;

    // Queues act for the next picker dialog, then opens one with the caption "Pick", which the
    // name prompts also carry.
    TColor pick(TColor start, std::function<int(TfrmDLGColorPicker *)> act) {
        modal.queueDialog<TfrmDLGColorPicker>(act);
        return PickColor(start, QStringLiteral("Pick"), settings);
    }

private slots:
    // A new folder per test means Quillet.cfg does not exist yet at the first pick.
    void init() {
        root.reset(new QTemporaryDir);
        settings = root->filePath("Quillet.cfg");
        modal.clear();
        guard.reset(new ModalSeamGuard(&modal));
    }
    // Dropping the guard after every test leaves init to install a fresh one around the cleared
    // script.
    void cleanup() { guard.reset(); }

    void colorToHTML_data() {
        QTest::addColumn<quint32>("color");
        QTest::addColumn<QString>("html");
        // 0x0080FF has red FF, green 80 and blue 00, hence #FF8000.
        QTest::newRow("orange") << quint32(0x0080FF) << "#FF8000";
        QTest::newRow("red") << quint32(0x0000FF) << "#FF0000";
        QTest::newRow("blue") << quint32(0xFF0000) << "#0000FF";
        QTest::newRow("black") << quint32(0) << "#000000";
        // This value gives an empty string rather than a hex text.
        QTest::newRow("no colour") << quint32(0x1FFFFFFF) << "";
        // With FF in the top byte, the low byte picks a system colour: 8 resolves to the palette's
        // Text colour and 5 to Base, compared in upper case.
        QTest::newRow("window text (system)")
            << quint32(0xFF000008)
            << QApplication::palette().color(QPalette::Text).name().toUpper();
        QTest::newRow("window (system)")
            << quint32(0xFF000005)
            << QApplication::palette().color(QPalette::Base).name().toUpper();
    }
    void colorToHTML() {
        QFETCH(quint32, color);
        QFETCH(QString, html);
        QCOMPARE(ColorToHTML(color), html);
    }

    void picturesHoldTheirColoursAtKnownPlaces() {
        using namespace ColorPickerPictures;
        // Positions use the pictures' Centre and Radius constants; the circle is white in the
        // middle, full red at its right-hand rim and transparent outside.
        const QImage circle = picture(Circle);
        QCOMPARE(circle.size(), QSize(256, 256));
        QCOMPARE(circle.pixel(Centre, Centre), qRgb(255, 255, 255));      // white centre
        QCOMPARE(circle.pixel(Centre + Radius, Centre), qRgb(255, 0, 0)); // red rim at 0°
        QCOMPARE(qAlpha(circle.pixel(0, 0)), 0);                          // transparent corner

        const QImage wheel = picture(Wheel);
        // At radius 100 on the ring, 0° is to the right and 90° is straight up, where y is
        // smaller; 90° of hue is (128, 255, 0) and 180° is cyan.
        QCOMPARE(wheel.pixel(Centre + 100, Centre), qRgb(255, 0, 0));   // 0°: red
        QCOMPARE(wheel.pixel(Centre, Centre - 100), qRgb(128, 255, 0)); // 90°
        QCOMPARE(wheel.pixel(Centre - 100, Centre), qRgb(0, 255, 255)); // 180°: cyan
        QCOMPARE(qAlpha(wheel.pixel(Centre, Centre)), 0);               // the hole in the ring

        const QImage diamond = picture(Diamond);
        // Rows 1 and 254 sit just inside the diamond's tips, so near white and near black are
        // accepted rather than exact values.
        const QRgb top = diamond.pixel(128, 1), bottom = diamond.pixel(128, 254);
        QVERIFY(qRed(top) > 245 && qGreen(top) > 245 && qBlue(top) > 245);
        QVERIFY(qRed(bottom) < 10 && qGreen(bottom) < 10 && qBlue(bottom) < 10);
        QCOMPARE(qAlpha(diamond.pixel(0, 0)), 0);
        const QRgb left = diamond.pixel(1, 128); // the middle row: full hues, red first
        QVERIFY(qRed(left) > 250 && qGreen(left) < 10 && qBlue(left) < 5);

        // Across the chart, x runs through the hues, with cyan at the middle column; going down a
        // column fades to grey at row 255.
        const QImage chart = picture(Chart);
        QCOMPARE(chart.pixel(0, 0), qRgb(255, 0, 0));
        QCOMPARE(chart.pixel(0, 255), qRgb(128, 128, 128)); // grey at the bottom
        QCOMPARE(chart.pixel(128, 0), qRgb(0, 255, 255));
    }

    // The picker opens showing its start colour, both texts as "#RRGGBB".
    void opensShowingTheStartColour_data() {
        QTest::addColumn<quint32>("start");
        QTest::addColumn<QString>("html");
        QTest::newRow("light yellow") << quint32(0xA8FCFF) << "#FFFCA8";
        QTest::newRow("window text (system)")
            << quint32(0xFF000008)
            << QApplication::palette().color(QPalette::Text).name().toUpper();
    }
    void opensShowingTheStartColour() {
        QFETCH(quint32, start);
        QFETCH(QString, html);
        QString text, htmlShown, afterNew;
        QList<int> sliders;
        // Reads the texts and sliders before any change and checks that New shows white. It then
        // sets the start colour again, so the accepted result can be compared with start.
        const TColor result = pick(start, [&](TfrmDLGColorPicker *d) {
            text = d->txtColor->text();
            htmlShown = d->txtHTML->text();
            sliders = {d->tbRED->value(), d->tbGreen->value(), d->tbBlue->value()};
            d->btnNewClick();
            afterNew = d->txtHTML->text();
            d->setCurrentColor(start);
            return int(QDialog::Accepted);
        });
        QCOMPARE(text, html);
        QCOMPARE(htmlShown, html);
        // QColor parses the expected text, giving the slider values each row should open with.
        const QColor rgb(html);
        QCOMPARE(sliders, (QList<int>{rgb.red(), rgb.green(), rgb.blue()}));
        QCOMPARE(afterNew, QStringLiteral("#FFFFFF"));
        QCOMPARE(result, TColor(start)); // a system colour stays one
    }

    void slidersMakeTheColourUnlessTheCodeMovesThem() {
        TColor seen = 0;
        QString text, html;
        pick(0, [&](TfrmDLGColorPicker *d) {
            d->tbRED->setValue(1);
            d->tbGreen->setValue(2);
            d->tbBlue->setValue(3);
            seen = d->currentColor();
            text = d->txtColor->text();
            html = d->txtHTML->text();
            d->Updating = true; // the code moving a slider changes nothing
            d->tbBlue->setValue(200);
            d->Updating = false;
            return int(QDialog::Rejected);
        });
        // 1 + 2*256 + 3*65536 is 0x030201: red 1, green 2 and blue 3, the values the three sliders
        // set.
        QCOMPARE(seen, TColor(1 + 2 * 256 + 3 * 65536));
        QCOMPARE(text, QStringLiteral("#010203"));
        QCOMPARE(html, QStringLiteral("#010203"));
    }

    void pictureClicksAndSwatchesSetTheColour() {
        TColor afterClick = 0, afterMove = 0, over = 0, afterCommon = 0;
        QList<int> sliders;
        const TColor chosen = pick(0x123456, [&](TfrmDLGColorPicker *d) {
            // A click at the circle's centre picks white; moving to the rim only previews red in
            // shpOver, while the current colour stays white.
            d->imgHSVMouseDown(QPoint(128, 128));
            afterClick = d->currentColor();
            d->imgHSVMouseMove(QPoint(128 + 127, 128)); // the disc's rim at 0°
            afterMove = d->currentColor();
            over = d->shpOver->color();
            d->cboPickerPicker->setCurrentIndex(1); // Wheel
            // On the wheel, 100 pixels right of the centre is hue 0°, so the sliders become pure
            // red.
            d->imgHSVMouseDown(QPoint(128 + 100, 128));
            sliders = {d->tbRED->value(), d->tbGreen->value(), d->tbBlue->value()};
            emit d->shpCommon[5]->released(Qt::RightButton); // any button
            afterCommon = d->currentColor();
            return int(QDialog::Accepted);
        });
        QCOMPARE(afterClick, TColor(0xFFFFFF));
        QCOMPARE(afterMove, TColor(0xFFFFFF));
        QCOMPARE(over, TColor(0x0000FF));
        QCOMPARE(sliders, (QList<int>{255, 0, 0}));
        QCOMPARE(afterCommon, TColor(0x0080FF)); // orange
        QCOMPARE(chosen, TColor(0x0080FF));
    }

    void cancelReturnsTheStartButKeepsTheCustomSwatches() {
        // 0x0000FF is red; setting green to 99 (0x63) makes 0x0063FF, which the right click stores
        // in custom swatch 16.
        const TColor result = pick(0x0000FF, [](TfrmDLGColorPicker *d) {
            d->tbGreen->setValue(99);
            emit d->shpCust[16]->released(Qt::RightButton); // takes the current colour
            emit d->shpCust[0]->released(Qt::MiddleButton); // does nothing
            return int(QDialog::Rejected);
        });
        // Cancel returns the start colour, yet the settings file already holds swatch 16, and
        // swatch 0 is still white because the middle click did nothing.
        QCOMPARE(result, TColor(0x0000FF));
        const QList<TColor> custom = PickerColors::ReadCustom(settings);
        QCOMPARE(custom[16], TColor(0x0063FF));
        QCOMPARE(custom[0], TColor(0xFFFFFF));

        // The next picker shows them, and a left click reads one.
        TColor read = 0;
        pick(0, [&](TfrmDLGColorPicker *d) {
            emit d->shpCust[16]->released(Qt::LeftButton);
            read = d->currentColor();
            return int(QDialog::Rejected);
        });
        QCOMPARE(read, TColor(0x0063FF));
    }

    void namedColoursAreSavedLoadedAndDeletedFromTheOfferOnly() {
        // The two queued names answer the two name prompts in order: Save As gets Sea, then Save,
        // with no name selected after New, asks and gets apple.
        modal.queueInput(QStringLiteral("Sea"));
        modal.queueInput(QStringLiteral("apple"));
        QStringList offered, afterDelete;
        pick(0, [&](TfrmDLGColorPicker *d) {
            d->tbRED->setValue(10);
            d->tbGreen->setValue(20);
            d->tbBlue->setValue(30);
            d->btnSaveAs->click();
            d->btnNewClick(); // no name selected: Save asks for one
            d->btnSave->click();
            for (int i = 0; i < d->cboSavedColors->count(); ++i)
                offered << d->cboSavedColors->itemText(i);
            d->cboSavedColors->setCurrentIndex(d->cboSavedColors->findText("Sea"));
            d->btnDelete->click();
            for (int i = 0; i < d->cboSavedColors->count(); ++i)
                afterDelete << d->cboSavedColors->itemText(i);
            return int(QDialog::Rejected);
        });
        // apple is listed before Sea, the reverse of the order they were saved in.
        QCOMPARE(offered, (QStringList{"apple", "Sea"}));
        QCOMPARE(afterDelete, QStringList{"apple"});
        QCOMPARE(modal.interactions(ScriptedModal::Kind::InputText)[0].text,
                 QStringLiteral("Enter name for color:"));
        QCOMPARE(modal.interactions(ScriptedModal::Kind::InputText)[0].caption,
                 QStringLiteral("Pick"));

        // Offered again next time, and it reloads with its exact slider values.
        QList<int> sliders;
        TColor loaded = 0;
        QStringList names;
        pick(0, [&](TfrmDLGColorPicker *d) {
            for (int i = 0; i < d->cboSavedColors->count(); ++i)
                names << d->cboSavedColors->itemText(i);
            d->cboSavedColors->setCurrentIndex(d->cboSavedColors->findText("Sea"));
            // Choosing Sea and calling cboSavedColorsClick loads its stored values into the
            // sliders.
            d->cboSavedColorsClick();
            sliders = {d->tbRED->value(), d->tbGreen->value(), d->tbBlue->value()};
            loaded = d->currentColor();
            return int(QDialog::Rejected);
        });
        // Sea is offered again, so Delete changed only the list in the open dialog, not what was
        // stored.
        QCOMPARE(names, (QStringList{"apple", "Sea"}));
        QCOMPARE(sliders, (QList<int>{10, 20, 30}));
        QCOMPARE(loaded, TColor(10 + 20 * 256 + 30 * 65536));
    }

    void damagedStoredSwatchFallsBackToItsDefault() {
        TBigIniFile ini(settings);
        // Keys are written straight to the settings file; key 03 feeds swatch index 2 and key 04
        // feeds index 3.
        ini.WriteString("PickerColorsCustom", "03", "not a colour");
        ini.WriteString("PickerColorsCustom", "04", "clNavy");
        ini.UpdateFile();
        QList<TColor> shown;
        pick(0, [&](TfrmDLGColorPicker *d) {
            for (ColorShape *s : d->shpCust)
                shown << s->color();
            return int(QDialog::Rejected);
        });
        // The unreadable entry is replaced silently, with no warning shown.
        QCOMPARE(modal.warnings(), QStringList());
        QCOMPARE(shown[2], TColor(0x0000FF)); // clRed, the default
        QCOMPARE(shown[3], TColor(0x800000)); // clNavy as stored
    }
};

QTEST_MAIN(TestColorPicker)
#include "tst_colorpicker.moc"
