/*
 * A modal colour chooser: PickColor builds TfrmDLGColorPicker, shows a start colour and returns
 * the chosen one, or the start colour on cancel. The current colour lives in shpColor, and
 * sliders, swatches, the picture and saved names all feed it through setCurrentColor or
 * tbBlueChange, with the Updating flag keeping slider signals from overwriting it mid-update.
 * Saved names and custom swatches are read from the settings file on first show, and the custom
 * swatches are written back when the dialog closes. Colours are TColor values with red in the low
 * byte, or system colours with top byte 0xFF.
 */
#include "dialogs/ColorPicker.h"

#include "platform/gui/CommandIcons.h"

#include "dialogs/ColorPickerPictures.h"
#include "dialogs/ColorShape.h"
#include "dialogs/OkCancelButtons.h"
#include "platform/gui/ModalSeam.h"
#include "storage/IniText.h"
#include "storage/IoError.h"
#include "storage/PickerColors.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QSlider>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Marker colours that resolve to the palette's base colour rather than to their bits; ColorToHTML
// gives no text for NoColor.
constexpr TColor NoColor = 0x1FFFFFFF;
constexpr TColor DefaultColor = 0x20000000;

// Red sits in the low byte: 0x0080FF gives red 255, green 128, blue 0.
QColor fromBGR(TColor value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// What the system colours (top byte 0xFF, the index below) look like here.
QColor systemColor(int index) {
    const QPalette palette = QApplication::palette();
    switch (index) {
    case 0:
        return palette.color(QPalette::Button); // scroll bar
    case 1:
        return palette.color(QPalette::Window); // background
    case 2:
    case 27:
        return palette.color(QPalette::Highlight); // active caption
    case 3:
    case 28:
        return palette.color(QPalette::Inactive, QPalette::Highlight);
    case 4:
    case 30:
        return palette.color(QPalette::Window); // menu, menu bar
    case 5:
        return palette.color(QPalette::Base); // window
    case 6:
        return palette.color(QPalette::Shadow); // window frame
    case 7:
        return palette.color(QPalette::WindowText); // menu text
    case 8:
        return palette.color(QPalette::Text); // window text
    case 9:
        return palette.color(QPalette::HighlightedText); // caption text
    case 10:
    case 11:
        return palette.color(QPalette::Mid); // borders
    case 12:
        return palette.color(QPalette::Dark); // workspace
    case 13:
    case 29:
        return palette.color(QPalette::Highlight);
    case 14:
        return palette.color(QPalette::HighlightedText);
    case 15:
        return palette.color(QPalette::Button); // button face
    case 16:
        return palette.color(QPalette::Dark); // button shadow
    case 17:
        return palette.color(QPalette::Disabled, QPalette::Text); // grey text
    case 18:
        return palette.color(QPalette::ButtonText);
    case 19:
        return palette.color(QPalette::Inactive, QPalette::HighlightedText);
    case 20:
        return palette.color(QPalette::Light); // highlight
    case 21:
        return palette.color(QPalette::Shadow); // 3D dark shadow
    case 22:
        return palette.color(QPalette::Midlight); // 3D light
    case 23:
        return palette.color(QPalette::ToolTipText);
    case 24:
        return palette.color(QPalette::ToolTipBase);
    case 26:
        return palette.color(QPalette::Link); // hot light
    // Indices with no case here, such as 25, fall back to the window colour.
    default:
        return palette.color(QPalette::Window);
    }
}

// The constructor translates each name as it fills the picture list, and the list index is cast
// straight to ColorPickerPictures::Kind, so this order must match that enum.
constexpr const char *PictureNames[] = {
    QT_TRANSLATE_NOOP("TfrmDLGColorPicker", "Circle"),
    QT_TRANSLATE_NOOP("TfrmDLGColorPicker", "Wheel"),
    QT_TRANSLATE_NOOP("TfrmDLGColorPicker", "Diamond"),
    QT_TRANSLATE_NOOP("TfrmDLGColorPicker", "Chart"),
};

} // namespace

// System colours are checked first; the low byte picks the palette entry, so 0xFF00000F gives the
// button face.
QColor ResolveColor(TColor color) {
    if ((color & 0xFF000000) == 0xFF000000)
        return systemColor(int(color & 0xFF));
    if (color == NoColor || color == DefaultColor)
        return QApplication::palette().color(QPalette::Base);
    return fromBGR(color);
}

// Resolves system and marker colours first, then writes uppercase hex: 0x0080FF becomes "#FF8000".
QString ColorToHTML(TColor color) {
    if (color == NoColor)
        return QString();
    const QColor c = ResolveColor(color);
    return QStringLiteral("#%1%2%3")
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

// Returns the start colour unchanged on cancel, so a caller cannot tell cancelling from choosing
// the same colour.
TColor PickColor(TColor start, const QString &title, const QString &settingsFile, QWidget *parent) {
    TfrmDLGColorPicker dialog(parent);
    {
        // Alpha is reset to zero and kept hidden; SettingsFile must be set before FormShow runs,
        // since that is where saved names and custom swatches are read from it.
        dialog.Updating = true;
        dialog.pnlAlpha->hide();
        dialog.pnlAlpha->setEnabled(false);
        dialog.tbAlpha->setValue(0);
        dialog.SettingsFile = settingsFile;
        dialog.setWindowTitle(title);
        dialog.Updating = false;
    }
    // The colour is shown at once: sliders, the swatch and both texts.
    dialog.setCurrentColor(start);
    // Called here so the settings are loaded before the dialog shows; the call from showEvent then
    // does nothing, as m_firstShow is already cleared.
    dialog.FormShow();
    if (Modal().execDialog(&dialog) == QDialog::Accepted)
        return dialog.currentColor();
    return start;
}

TfrmDLGColorPicker::TfrmDLGColorPicker(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmDLGColorPicker"));

    // Toolbar: the named colours.
    auto *bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Adds an action with its icon and handler, and hands back the tool button the toolbar made
    // for it.
    auto addButton = [&](const QString &text, CommandIcons::Command icon,
                         void (TfrmDLGColorPicker::*handler)()) {
        QAction *action = bar->addAction(CommandIcons::icon(icon), text);
        connect(action, &QAction::triggered, this, handler);
        return qobject_cast<QToolButton *>(bar->widgetForAction(action));
    };
    btnNew =
        addButton(tr("New"), CommandIcons::Command::NewColor, &TfrmDLGColorPicker::btnNewClick);
    bar->addSeparator();
    bar->addSeparator();
    btnSave =
        addButton(tr("Save"), CommandIcons::Command::FileSave, &TfrmDLGColorPicker::btnSaveClick);
    btnSaveAs = addButton(tr("Save as"), CommandIcons::Command::FileSaveAs,
                          &TfrmDLGColorPicker::btnSaveAsClick);
    bar->addSeparator();
    btnDelete =
        addButton(tr("Delete"), CommandIcons::Command::Delete, &TfrmDLGColorPicker::btnDeleteClick);
    bar->addSeparator();
    cboSavedColors = new QComboBox(this);
    cboSavedColors->setObjectName(QStringLiteral("cboSavedColors"));
    cboSavedColors->setMinimumContentsLength(18);
    bar->addWidget(cboSavedColors);
    // activated fires only on a user's choice, so refilling the list from code does not load a
    // colour.
    connect(cboSavedColors, &QComboBox::activated, this, &TfrmDLGColorPicker::cboSavedColorsClick);

    // Left column: the picture and the colour under the mouse.
    cboPickerPicker = new QComboBox(this);
    cboPickerPicker->setObjectName(QStringLiteral("cboPickerPicker"));
    for (const char *name : PictureNames)
        cboPickerPicker->addItem(tr(name));
    connect(cboPickerPicker, &QComboBox::currentIndexChanged, this,
            &TfrmDLGColorPicker::cboPickerPickerClick);
    // Presses choose the current colour; moves only update the preview in shpOver.
    imgHSV = new ColorImage(this);
    imgHSV->setFixedSize(ColorPickerPictures::Size, ColorPickerPictures::Size);
    connect(imgHSV, &ColorImage::pressed, this, &TfrmDLGColorPicker::imgHSVMouseDown);
    connect(imgHSV, &ColorImage::moved, this, &TfrmDLGColorPicker::imgHSVMouseMove);
    shpOver = new ColorShape(this);
    shpOver->setFixedHeight(28);
    auto *left = new QVBoxLayout;
    left->addWidget(cboPickerPicker);
    left->addWidget(imgHSV);
    left->addWidget(shpOver);
    left->addStretch(1);

    // Right column.
    auto slider = [this](const char *name) {
        auto *sl = new QSlider(Qt::Horizontal, this);
        sl->setObjectName(QLatin1String(name));
        sl->setRange(0, 255);
        // All three sliders share this handler, which rebuilds the colour from all three values
        // whichever slider moved.
        connect(sl, &QSlider::valueChanged, this, &TfrmDLGColorPicker::tbBlueChange);
        return sl;
    };
    tbRED = slider("tbRED");
    tbGreen = slider("tbGreen");
    tbBlue = slider("tbBlue");
    auto *sliders = new QFormLayout;
    auto sliderRow = [this, sliders](const QString &label, QSlider *sl) {
        auto *row = new QHBoxLayout;
        // Sized for the widest value, 255, before the real value is shown, so the row keeps its
        // width as the number changes.
        auto *number = new QLabel(QStringLiteral("255"), this);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        number->setMinimumWidth(number->sizeHint().width());
        number->setText(QString::number(sl->value()));
        connect(sl, &QSlider::valueChanged, number,
                [number](int value) { number->setText(QString::number(value)); });
        row->addWidget(sl, 1);
        row->addWidget(number);
        sliders->addRow(label, row);
    };
    sliderRow(tr("Red : "), tbRED);
    sliderRow(tr("Green : "), tbGreen);
    sliderRow(tr("Blue : "), tbBlue);
    // The alpha slider is kept and stored but never offered.
    pnlAlpha = new QWidget(this);
    auto *alphaRow = new QFormLayout(pnlAlpha);
    alphaRow->setContentsMargins(0, 0, 0, 0);
    tbAlpha = new QSlider(Qt::Horizontal, pnlAlpha);
    tbAlpha->setObjectName(QStringLiteral("tbAlpha"));
    tbAlpha->setRange(0, 255);
    alphaRow->addRow(tr("Alpha : "), tbAlpha);
    pnlAlpha->hide();
    pnlAlpha->setEnabled(false);

    // Builds one row of SwatchCount swatches for either group, each starting on the default
    // colours and calling handler with itself and the released button; custom swatches get their
    // saved colours later, in FormShow.
    auto swatchRow = [this](QGroupBox *group, QList<ColorShape *> &row, auto handler) {
        auto *grid = new QHBoxLayout;
        grid->setSpacing(3);
        for (int i = 0; i < PickerColors::SwatchCount; ++i) {
            auto *swatch = new ColorShape(group, PickerColors::DefaultSwatches()[i]);
            swatch->setFixedSize(20, 20);
            swatch->setToolTip(ColorToHTML(swatch->color()));
            connect(swatch, &ColorShape::released, this,
                    [this, swatch, handler](Qt::MouseButton b) { (this->*handler)(swatch, b); });
            row << swatch;
            grid->addWidget(swatch);
        }
        grid->addStretch(1);
        return grid;
    };
    auto *custom = new QGroupBox(
        tr("Custom Colors, Left Click to read, Right Click to Set to Current Color"), this);
    auto *customLayout = new QVBoxLayout(custom);
    customLayout->addLayout(swatchRow(custom, shpCust, &TfrmDLGColorPicker::shpCust01MouseUp));
    auto *common = new QGroupBox(tr("Common Colors, Left Click to Set Current to Selection"), this);
    auto *commonLayout = new QVBoxLayout(common);
    commonLayout->addLayout(swatchRow(common, shpCommon, &TfrmDLGColorPicker::shpCommonMouseUp));

    shpColor = new ColorShape(this);
    shpColor->setObjectName(QStringLiteral("shpColor"));
    shpColor->setFixedHeight(40);
    txtColor = new QLineEdit(this);
    txtColor->setReadOnly(true);
    txtHTML = new QLineEdit(this);
    txtHTML->setReadOnly(true);
    auto *current = new QFormLayout;
    current->addRow(tr("Current Color : "), shpColor);
    current->addRow(tr("Color : "), txtColor);
    current->addRow(tr("HTML : "), txtHTML);

    auto *right = new QVBoxLayout;
    right->addLayout(sliders);
    right->addWidget(pnlAlpha);
    right->addWidget(custom);
    right->addWidget(common);
    right->addLayout(current);
    right->addStretch(1);

    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addSpacing(8);
    columns->addLayout(right, 1);

    // makeOkCancelButtons fills btnOK and btnCancel.
    QDialogButtonBox *buttons = makeOkCancelButtons(this, &btnOK, &btnCancel);
    btnOK->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(columns, 1);
    layout->addWidget(buttons);

    // The items were added before the signal was connected, so the first picture is loaded by hand
    // here.
    cboPickerPickerClick(); // the Circle picture
    setFixedSize(sizeHint());
}

// May be a system or marker colour, not only the RGB the sliders show.
TColor TfrmDLGColorPicker::currentColor() const {
    return shpColor->color();
}

void TfrmDLGColorPicker::setSliders(int red, int green, int blue, int alpha) {
    // Updating makes tbBlueChange ignore each setValue; without it, setting red would rebuild the
    // colour from the new red and the old green and blue, and would turn a system colour in
    // shpColor into plain RGB.
    Updating = true;
    tbRED->setValue(red);
    tbGreen->setValue(green);
    tbBlue->setValue(blue);
    tbAlpha->setValue(alpha);
    Updating = false;
}

void TfrmDLGColorPicker::showColorTexts(TColor color) {
    // Both read as the user writes colours; the settings file keeps its own form.
    const QString html = ColorToHTML(color);
    txtColor->setText(html);
    txtHTML->setText(html);
}

// The sliders show the resolved RGB while shpColor keeps the given value, so a system colour stays
// a system colour; alpha keeps its current slider value.
void TfrmDLGColorPicker::setCurrentColor(TColor color) {
    const QColor rgb = ResolveColor(color);
    setSliders(rgb.red(), rgb.green(), rgb.blue(), tbAlpha->value());
    shpColor->setColor(color);
    showColorTexts(color);
}

void TfrmDLGColorPicker::showEvent(QShowEvent *event) {
    FormShow();
    QDialog::showEvent(event);
}

// Runs once per dialog, and with no settings file there is nothing to read. A read failure is
// shown as a warning, leaving whatever was loaded before it.
void TfrmDLGColorPicker::FormShow() {
    if (!m_firstShow)
        return;
    m_firstShow = false;
    if (SettingsFile.isEmpty())
        return;
    try {
        fillSavedColors(PickerColors::ReadNames(SettingsFile), QByteArray());
        const QList<TColor> colors = PickerColors::ReadCustom(SettingsFile);
        // Fills as many swatches as both lists allow; extra stored colours are ignored and missing
        // ones keep their defaults.
        for (int i = 0; i < shpCust.size() && i < colors.size(); ++i)
            shpCust[i]->setColor(colors[i]);
    } catch (const IoError &e) {
        Warning(windowTitle(), e.message());
    }
}

// Runs on OK and Cancel alike, so changes to the custom swatches are stored either way.
void TfrmDLGColorPicker::done(int result) {
    FormClose();
    QDialog::done(result);
}

// Writes every custom swatch in row order, which FormShow reads back into the same positions.
void TfrmDLGColorPicker::FormClose() {
    if (SettingsFile.isEmpty())
        return;
    QList<TColor> colors;
    for (ColorShape *swatch : std::as_const(shpCust))
        colors << swatch->color();
    try {
        PickerColors::WriteCustom(SettingsFile, colors);
    } catch (const IoError &e) {
        Warning(windowTitle(), e.message());
    }
}

void TfrmDLGColorPicker::imgHSVMouseDown(const QPoint &at) {
    // Points outside the picture's pixels are ignored.
    if (!m_picture.valid(at))
        return;
    const QRgb pixel = m_picture.pixel(at);
    setCurrentColor(ColorFromRGB(qRed(pixel), qGreen(pixel), qBlue(pixel)));
}

void TfrmDLGColorPicker::imgHSVMouseMove(const QPoint &at) {
    if (!m_picture.valid(at))
        return;
    const QRgb pixel = m_picture.pixel(at);
    shpOver->setColor(ColorFromRGB(qRed(pixel), qGreen(pixel), qBlue(pixel)));
}

void TfrmDLGColorPicker::cboPickerPickerClick() {
    // currentIndex is -1 when nothing is selected; the first picture is used then.
    const int index = std::max(0, cboPickerPicker->currentIndex());
    m_picture = ColorPickerPictures::picture(ColorPickerPictures::Kind(index));
    imgHSV->setPixmap(QPixmap::fromImage(m_picture));
}

// Always yields plain RGB, so a system colour becomes its resolved value once a slider moves.
void TfrmDLGColorPicker::tbBlueChange() {
    if (Updating)
        return;
    const TColor color = ColorFromRGB(tbRED->value(), tbGreen->value(), tbBlue->value());
    shpColor->setColor(color);
    showColorTexts(color);
}

// Any mouse button takes the common colour.
void TfrmDLGColorPicker::shpCommonMouseUp(ColorShape *swatch, Qt::MouseButton) {
    setCurrentColor(swatch->color());
}

// Left reads the swatch into the current colour and right writes the current colour into the
// swatch; other buttons do nothing.
void TfrmDLGColorPicker::shpCust01MouseUp(ColorShape *swatch, Qt::MouseButton button) {
    if (button == Qt::LeftButton)
        setCurrentColor(swatch->color());
    else if (button == Qt::RightButton)
        swatch->setColor(currentColor()); // stored when the dialog closes
}

// Resets to white with alpha zero and clears the name selection, so a following Save asks for a
// name.
void TfrmDLGColorPicker::btnNewClick() {
    setSliders(255, 255, 255, 0);
    shpColor->setColor(0xFFFFFF);
    showColorTexts(0xFFFFFF);
    cboSavedColors->setCurrentIndex(-1);
}

void TfrmDLGColorPicker::btnSaveAsClick() {
    // A cancelled prompt or an empty name saves nothing.
    QString name;
    if (!Modal().inputText(windowTitle(), tr("Enter name for color:"), QString(), &name) ||
        name.isEmpty())
        return;
    saveNamedColor(name.toUtf8());
}

// With no name selected, Save behaves as Save as.
void TfrmDLGColorPicker::btnSaveClick() {
    if (cboSavedColors->currentIndex() < 0)
        btnSaveAsClick();
    else
        saveNamedColor(cboSavedColors->currentText().toUtf8());
}

// Without a settings file nothing is saved and no message appears.
void TfrmDLGColorPicker::saveNamedColor(const QByteArray &name) {
    if (SettingsFile.isEmpty())
        return;
    if (!PickerColors::IsValidName(name)) {
        Warning(windowTitle(), tr("A colour name cannot hold brackets or line breaks."));
        return;
    }
    // Stores both the current colour, which may be a system colour, and the slider values that
    // loadNamedColor restores.
    PickerColors::NamedColor value;
    value.color = currentColor();
    value.red = tbRED->value();
    value.green = tbGreen->value();
    value.blue = tbBlue->value();
    value.alpha = tbAlpha->value();
    try {
        const QByteArrayList names = PickerColors::SaveNamed(SettingsFile, name, value);
        // The stored list is sorted; the names already offered keep theirs (a deleted
        // name stays away until the picker opens again).
        QByteArrayList offered;
        for (int i = 0; i < cboSavedColors->count(); ++i)
            offered << cboSavedColors->itemText(i).toUtf8();
        // Takes the name's spelling as stored, from the last stored name that sameText matches,
        // and falls back to the typed name.
        QByteArray stored = name;
        for (const QByteArray &n : names)
            if (IniText::sameText(n, name))
                stored = n;
        bool listed = false;
        for (const QByteArray &n : std::as_const(offered))
            listed = listed || IniText::sameText(n, stored);
        if (!listed)
            offered << stored;
        // Sorts by lowercase bytes, stable so that names differing only in case keep their order:
        // offered "blue" and "Red" plus "green" give "blue", "green", "Red".
        std::stable_sort(
            offered.begin(), offered.end(),
            [](const QByteArray &a, const QByteArray &b) { return a.toLower() < b.toLower(); });
        fillSavedColors(offered, stored);
    } catch (const IoError &e) {
        Warning(windowTitle(), e.message());
    }
}

void TfrmDLGColorPicker::fillSavedColors(const QByteArrayList &names, const QByteArray &selected) {
    // Signals are blocked while the list is cleared and refilled, so the index changes reach no
    // handler.
    const QSignalBlocker quiet(cboSavedColors);
    cboSavedColors->clear();
    for (const QByteArray &n : names)
        cboSavedColors->addItem(QString::fromUtf8(n));
    // No selection when selected is empty or not found, since findText then gives -1.
    cboSavedColors->setCurrentIndex(
        selected.isEmpty() ? -1 : cboSavedColors->findText(QString::fromUtf8(selected)));
}

void TfrmDLGColorPicker::btnDeleteClick() {
    // Only the offer goes: the stored colour stays, and is offered again next time.
    const int index = cboSavedColors->currentIndex();
    if (index >= 0)
        cboSavedColors->removeItem(index);
    // Leaves no name selected, so the next Save asks for one.
    cboSavedColors->setCurrentIndex(-1);
}

void TfrmDLGColorPicker::cboSavedColorsClick() {
    loadNamedColor(cboSavedColors->currentText().toUtf8());
}

void TfrmDLGColorPicker::loadNamedColor(const QByteArray &name) {
    // Nothing happens for an empty name or without a settings file.
    if (name.isEmpty() || SettingsFile.isEmpty())
        return;
    try {
        const PickerColors::NamedColor value = PickerColors::LoadNamed(SettingsFile, name);
        // shpColor is set before setSliders, whose Updating guard keeps the stored colour from
        // being replaced by one rebuilt from the sliders.
        shpColor->setColor(value.color);
        setSliders(value.red, value.green, value.blue, value.alpha);
        showColorTexts(value.color);
    } catch (const IoError &e) {
        Warning(windowTitle(), e.message());
    }
}
