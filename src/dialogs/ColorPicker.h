#pragma once

#include "storage/BigIniFile.h"

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QList>

class ColorImage;
class ColorShape;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSlider;
class QToolButton;
class QWidget;

// Shows the picker with `title` as caption, starting at `start`; returns the colour chosen
// with OK, `start` otherwise. The picker keeps its named colours and custom swatches in
// `settingsFile` (nothing is read or stored when it is empty).
TColor PickColor(TColor start, const QString &title, const QString &settingsFile,
                 QWidget *parent = nullptr);

// "#RRGGBB" of a colour (a system colour as it looks now); "" for the no-colour value.
QString ColorToHTML(TColor color);
// The plain colour of a colour value: system colours resolved through the palette.
QColor ResolveColor(TColor color);
// 00BBGGRR of red, green and blue.
inline TColor ColorFromRGB(int red, int green, int blue) {
    return TColor(red) + TColor(green) * 256 + TColor(blue) * 65536;
}

class TfrmDLGColorPicker : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDLGColorPicker(QWidget *parent = nullptr);

    // The dialog's state.
    QString SettingsFile;
    bool Updating = false;

    // Controls.
    QComboBox *cboPickerPicker = nullptr;
    ColorImage *imgHSV = nullptr;
    ColorShape *shpOver = nullptr, *shpColor = nullptr;
    QSlider *tbRED = nullptr, *tbGreen = nullptr, *tbBlue = nullptr, *tbAlpha = nullptr;
    QWidget *pnlAlpha = nullptr;
    QLineEdit *txtColor = nullptr, *txtHTML = nullptr;
    QList<ColorShape *> shpCust;   // the 17 custom swatches, from the left
    QList<ColorShape *> shpCommon; // the 17 common swatches
    QToolButton *btnNew = nullptr, *btnSave = nullptr, *btnSaveAs = nullptr, *btnDelete = nullptr;
    QComboBox *cboSavedColors = nullptr;
    QPushButton *btnOK = nullptr, *btnCancel = nullptr;

    // The picture in imgHSV (the pixels a click reads).
    QImage picture() const { return m_picture; }
    // Sets the current colour from outside the sliders: the sliders, the shape and the two
    // texts follow.
    void setCurrentColor(TColor color);
    TColor currentColor() const;

    // Handlers.
    void FormShow();  // reads the stored colours on the first show only
    void FormClose(); // stores the custom swatches
    void imgHSVMouseDown(const QPoint &at);
    void imgHSVMouseMove(const QPoint &at);
    void cboPickerPickerClick();
    void tbBlueChange();
    void shpCommonMouseUp(ColorShape *swatch, Qt::MouseButton button);
    void shpCust01MouseUp(ColorShape *swatch, Qt::MouseButton button);
    void btnNewClick();
    void btnSaveClick();
    void btnSaveAsClick();
    void btnDeleteClick();
    void cboSavedColorsClick();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showColorTexts(TColor color);
    void setSliders(int red, int green, int blue, int alpha);
    void saveNamedColor(const QByteArray &name);
    void loadNamedColor(const QByteArray &name);
    void fillSavedColors(const QByteArrayList &names, const QByteArray &selected);

    bool m_firstShow = true;
    QImage m_picture;
};
