/*
 * Builds the settings dialog's frame and its General and URL pages. It moves the bound options
 * between the controls and a SettingsDialogValues record, and writes the editor's font and colours
 * straight to the settings file. The constructor gives each tree entry the stack index of its
 * page, then adds the pages to the stack in that same order; tvSettingsClick and showPage depend
 * on the two orders matching the Page enum. FormCreate runs once every page exists: it selects
 * General and fills the Blackbox and Templates lists. The font and colour handlers open the
 * settings file anew to read and again to write, and turn any IoError into a warning.
 */
#include "dialogs/TfrmDLGSettings.h"

#include "platform/gui/CommandIcons.h"

#include "dialogs/ColorPicker.h"
#include "dialogs/FolderEdit.h"
#include "dialogs/OkCancelButtons.h"
#include "platform/gui/ModalSeam.h"
#include "storage/Autostart.h"
#include "storage/BigIniFile.h"
#include "storage/IoError.h"
#include "storage/QuilletConfig.h"

#include <QCheckBox>
#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QLabel *boldLabel(const QString &text) {
    auto *label = new QLabel(text);
    // buildGeneralPage finds its captions by this object name to give them one shared width.
    label->setObjectName(QStringLiteral("lblOption"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QFormLayout *newForm(QGroupBox *group) {
    auto *form = new QFormLayout(group);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Fields whose size policy is not Fixed widen with their group box, so the separator line and
    // the folder edit fill the row.
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return form;
}

} // namespace

TfrmDLGSettings::TfrmDLGSettings(const SettingsDialogContext &context, QWidget *parent)
    : QDialog(parent), m_context(context) {
    setObjectName(QStringLiteral("TfrmDLGSettings"));
    setWindowTitle(tr("Settings"));

    tvSettings = new QTreeWidget(this);
    tvSettings->setObjectName(QStringLiteral("tvSettings"));
    tvSettings->setHeaderHidden(true);
    tvSettings->setRootIsDecorated(false);
    tvSettings->setIconSize(QSize(16, 16));
    tvSettings->setUniformRowHeights(true);
    nbSettings = new QStackedWidget(this);
    nbSettings->setObjectName(QStringLiteral("nbSettings"));

    struct Entry {
        QString caption;
        CommandIcons::Command icon;
    };
    const Entry entries[] = {
        {tr("General"), CommandIcons::Command::GeneralSettings},
        {tr("URLs"), CommandIcons::Command::UrlTracker},
        {tr("Blackbox"), CommandIcons::Command::Blackbox},
        {tr("Recent Files"), CommandIcons::Command::FileRecent},
        {tr("Desktops"), CommandIcons::Command::Desktops},
        {tr("Templates"), CommandIcons::Command::Templates},
    };
    // Entries are numbered from 0 in list order, which is the order of the Page enum and of the
    // addWidget calls below.
    int index = 0;
    int widest = 0;
    for (const Entry &entry : entries) {
        auto *item = new QTreeWidgetItem(tvSettings, {entry.caption});
        item->setIcon(0, CommandIcons::icon(entry.icon));
        item->setData(0, Qt::UserRole, index++); // the page the entry shows
        // The width is measured with the tree's own font, after tr has translated the caption.
        widest = qMax(widest, tvSettings->fontMetrics().horizontalAdvance(entry.caption));
    }
    // Wide enough for the longest caption in any language: icon, spacing and frame beside it.
    tvSettings->setFixedWidth(qMax(150, widest + 16 + 40));
    // These calls must stay in entry order, because each item's stored number is used directly as
    // a stack index.
    nbSettings->addWidget(buildGeneralPage());
    nbSettings->addWidget(buildURLPage());
    nbSettings->addWidget(buildBlackboxPage());
    nbSettings->addWidget(buildRecentFilesPage());
    nbSettings->addWidget(buildDesktopsPage());
    nbSettings->addWidget(buildTemplatesPage());
    auto *unused = new QWidget; // a spare page no entry shows
    unused->setObjectName(QStringLiteral("Page1"));
    nbSettings->addWidget(unused);
    // This is connected after every page is in the stack, so the first selection change always
    // finds its page. The signal fires on keyboard moves as well as clicks.
    connect(tvSettings, &QTreeWidget::itemSelectionChanged, this,
            &TfrmDLGSettings::tvSettingsClick);

    auto *main = new QHBoxLayout;
    main->addWidget(tvSettings);
    main->addWidget(nbSettings, 1);
    QDialogButtonBox *buttons = makeOkCancelButtons(this, &btnOK, &btnCancel);
    btnOK->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(main, 1);
    layout->addWidget(buttons);

    // This must run after the page builders, because it fills lbBB and lbTemplates, which only
    // those builders create.
    FormCreate();
    // A fixed size that holds the largest page at the desktop's font.
    setFixedSize(sizeHint().expandedTo(QSize(680, 470)));
}

// Selecting the first entry already reaches tvSettingsClick through the selection signal.
// showPage(General) then sets the tree and the stack together either way.
void TfrmDLGSettings::FormCreate() {
    tvSettings->setCurrentItem(tvSettings->topLevelItem(0));
    showPage(General);
    fillBlackbox();
    fillTemplates();
}

// Returns the page and, through body, its vertical layout, so each builder appends its groups
// below the header and the rule. Zero margins leave the spacing to the surrounding layouts.
QWidget *TfrmDLGSettings::newPage(const QString &header, QVBoxLayout **body) {
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(header, page);
    QFont font = title->font();
    font.setBold(true);
    // The header is 1.4 times the page's base size; a 9-point font, for example, gives 12.6
    // points.
    font.setPointSizeF(font.pointSizeF() * 1.4);
    title->setFont(font);
    title->setObjectName(QStringLiteral("lblHeader"));
    layout->addWidget(title);
    auto *line = new QFrame(page);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    *body = layout;
    return page;
}

QWidget *TfrmDLGSettings::buildGeneralPage() {
    QVBoxLayout *body;
    QWidget *page = newPage(tr("General Settings"), &body);
    page->setObjectName(QStringLiteral("pgGeneral"));

    auto *adding = new QGroupBox(tr("When Pasting or Adding to a File..."), page);
    QFormLayout *form = newForm(adding);
    chkTimeStamp = new QCheckBox(tr("Add Date/Time Stamp?"), adding);
    chkAddSep = new QCheckBox(tr("Add Separators to Added Items"), adding);
    txtSeperator = new QLineEdit(adding);
    txtSeperator->setPlaceholderText(tr("Enter Separator to Use Here"));
    form->addRow(boldLabel(tr("Date/Time Stamp : ")), chkTimeStamp);
    form->addRow(boldLabel(tr("Add Separators : ")), chkAddSep);
    form->addRow(boldLabel(tr("Separator : ")), txtSeperator);
    body->addWidget(adding);

    auto *other = new QGroupBox(tr("Other Options"), page);
    form = newForm(other);
    chkMonitorFiles = new QCheckBox(tr("Monitor open files for changes?"), other);
    deQuickDir = new FolderEdit(other);
    chkStartAtLogin = new QCheckBox(tr("Start Quillet when I log in"), other);
    chkStartAtLogin->setObjectName(QStringLiteral("chkStartAtLogin"));
    form->addRow(boldLabel(tr("Monitor Open Files : ")), chkMonitorFiles);
    form->addRow(boldLabel(tr("Quick File Dir : ")), deQuickDir);
    chkReopenWindows = new QCheckBox(tr("Reopen my windows at start"), other);
    chkReopenWindows->setObjectName(QStringLiteral("chkReopenWindows"));
    form->addRow(boldLabel(tr("Session : ")), chkReopenWindows);
    QLabel *loginLabel = boldLabel(tr("Start at Login : "));
    // The caption is kept in loginLabel so it can be hidden together with the box below.
    form->addRow(loginLabel, chkStartAtLogin);
    // The check box shows whether the entry exists; the entry follows it at OK.
    chkStartAtLogin->setChecked(Autostart::IsEnabled());
    // Where autostart is unsupported, both the caption and the box are hidden, so the row
    // vanishes. The box still holds IsEnabled's answer.
    if (!Autostart::IsSupported()) {
        loginLabel->hide();
        chkStartAtLogin->hide();
    }
    body->addWidget(other);

    auto *editor = new QGroupBox(tr("Editor Settings"), page);
    form = newForm(editor);
    // Each button is parented to the editor group and shows its text beside its icon.
    auto button = [editor](const char *name, const QString &text, CommandIcons::Command icon) {
        auto *b = new QToolButton(editor);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setIcon(CommandIcons::icon(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        return b;
    };
    SpeedButton1 =
        button("SpeedButton1", tr("Set Editor Font Settings"), CommandIcons::Command::Font);
    SpeedButton3 =
        button("SpeedButton3", tr("Set Editor Foreground Color"), CommandIcons::Command::TextColor);
    SpeedButton2 = button("SpeedButton2", tr("Set Editor Background Color"),
                          CommandIcons::Command::BackgroundColor);
    // Rows go font, foreground, background, which is why SpeedButton3 sits above SpeedButton2.
    form->addRow(boldLabel(tr("Editor Font Settings : ")), SpeedButton1);
    form->addRow(boldLabel(tr("Editor Foreground : ")), SpeedButton3);
    form->addRow(boldLabel(tr("Editor Background : ")), SpeedButton2);
    connect(SpeedButton1, &QToolButton::clicked, this, &TfrmDLGSettings::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TfrmDLGSettings::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TfrmDLGSettings::SpeedButton3Click);
    body->addWidget(editor);
    body->addStretch(1);
    // One label column for the three groups.
    int labelWidth = 0;
    // findChildren searches the whole page, but only boldLabel's captions carry this name, so the
    // page header is left out. Each caption is widened to the widest one, lining up the field
    // columns of all three groups.
    const QList<QLabel *> labels = page->findChildren<QLabel *>(QStringLiteral("lblOption"));
    for (QLabel *label : labels)
        labelWidth = std::max(labelWidth, label->sizeHint().width());
    for (QLabel *label : labels)
        label->setMinimumWidth(labelWidth);
    return page;
}

QWidget *TfrmDLGSettings::buildURLPage() {
    QVBoxLayout *body;
    QWidget *page = newPage(tr("URL Tracker"), &body);
    page->setObjectName(QStringLiteral("nbURLTracker"));
    // This form is not in a group and is not part of the General page's width pass, so its caption
    // keeps its own width.
    auto *form = new QFormLayout;
    chkTrackURL = new QCheckBox(tr("Keep a list of URLs that enter the Clipboard?"), page);
    form->addRow(boldLabel(tr("Keep URL List : ")), chkTrackURL);
    body->addLayout(form);
    body->addStretch(1);
    return page;
}

// Reads the stack index stored in the item rather than the item's row. With no current item, the
// shown page stays as it is.
void TfrmDLGSettings::tvSettingsClick() {
    if (QTreeWidgetItem *item = tvSettings->currentItem())
        nbSettings->setCurrentIndex(item->data(0, Qt::UserRole).toInt());
}

// Selects each tree item whose stored index equals page, then shows that stack index directly.
// Unused (6), which no item stores, therefore still shows the spare page and leaves the tree's
// selection unchanged. Each setCurrentItem also reaches tvSettingsClick with the same index.
void TfrmDLGSettings::showPage(int page) {
    for (int i = 0; i < tvSettings->topLevelItemCount(); ++i)
        if (tvSettings->topLevelItem(i)->data(0, Qt::UserRole).toInt() == page)
            tvSettings->setCurrentItem(tvSettings->topLevelItem(i));
    nbSettings->setCurrentIndex(page);
}

void TfrmDLGSettings::setValues(const SettingsDialogValues &v) {
    chkAddSep->setChecked(v.AddSep);
    chkTrackURL->setChecked(v.TrackURL);
    txtSeperator->setText(v.Seperator);
    deQuickDir->setText(v.QuickDir);
    chkBlackBox->setChecked(v.BlackBox);
    seVersionBudget->setValue(v.VersionBudgetMB);
    chkMonitorFiles->setChecked(v.MonitorFiles);
    chkTimeStamp->setChecked(v.TimeStamp);
    chkReopenWindows->setChecked(v.ReopenWindows);
    // Both recent lists are cleared first, so a second call replaces their rows instead of
    // appending.
    lbMRU->clear();
    lbMRU->addItems(v.FileMRU);
    lbDesktops->clear();
    lbDesktops->addItems(v.DeskMRU);
}

SettingsDialogValues TfrmDLGSettings::values() const {
    SettingsDialogValues v;
    v.AddSep = chkAddSep->isChecked();
    v.TrackURL = chkTrackURL->isChecked();
    v.Seperator = txtSeperator->text();
    v.BlackBox = chkBlackBox->isChecked();
    // This commits a number typed but not yet confirmed in the spin box, so a value edited just
    // before OK is read rather than the previous one.
    seVersionBudget->interpretText();
    v.VersionBudgetMB = seVersionBudget->value();
    v.MonitorFiles = chkMonitorFiles->isChecked();
    v.QuickDir = deQuickDir->text();
    v.TimeStamp = chkTimeStamp->isChecked();
    v.ReopenWindows = chkReopenWindows->isChecked();
    // The lists are read back in their shown order, so any deletions or trims made on their pages
    // are in the result.
    for (int i = 0; i < lbMRU->count(); ++i)
        v.FileMRU << lbMRU->item(i)->text();
    for (int i = 0; i < lbDesktops->count(); ++i)
        v.DeskMRU << lbDesktops->item(i)->text();
    return v;
}

// The editor's font and colours are written the moment they are chosen; Cancel on the
// dialog does not take them back.
void TfrmDLGSettings::SpeedButton1Click() {
    try {
        QFont font;
        {
            // The reading config sits in its own block, so it is destroyed before the modal font
            // dialog opens. Writing uses a separate instance opened afterwards.
            const QuilletConfig config(m_context.SettingsFile);
            // The font is built from the stored family name (UTF-8) and point size.
            font = QFont(QString::fromUtf8(config.text(SettingKey::EditorFontName)),
                         config.number(SettingKey::EditorFontSize));
        }
        // Qt's font dialog has no colour: the text colour keeps its own button.
        if (!Modal().fontDialog(this, tr("Editor Font"), &font))
            return;
        QuilletConfig config(m_context.SettingsFile);
        config.setValue(SettingKey::EditorFontName, font.family().toUtf8());
        // A font sized in pixels reports pointSize -1, so the key's default size is written
        // instead of a non-positive number.
        config.setValue(SettingKey::EditorFontSize,
                        font.pointSize() > 0 ? QVariant(font.pointSize())
                                             : config.defaultValue(SettingKey::EditorFontSize));
        config.save();
    } catch (const IoError &e) {
        // Any IoError from reading, writing or saving ends the handler with one warning titled
        // after the dialog.
        Warning(windowTitle(), e.message());
    }
}

void TfrmDLGSettings::SpeedButton2Click() {
    pickEditorColor(SettingKey::EditorBackColor, tr("Pick Editor Background Color"));
}

void TfrmDLGSettings::SpeedButton3Click() {
    pickEditorColor(SettingKey::EditorForeColor, tr("Pick Editor Foreground Color"));
}

// Shared by the two colour buttons; key chooses which setting is read and written.
void TfrmDLGSettings::pickEditorColor(SettingKey key, const QString &title) {
    try {
        // Damaged colour text starts the picker at the key's default.
        const TColor start = QuilletConfig(m_context.SettingsFile).colour(key);
        // A cancelled picker returns the starting colour, which is written all the same.
        const TColor chosen = PickColor(start, title, m_context.SettingsFile, this);
        QuilletConfig config(m_context.SettingsFile);
        // The chosen colour is written to a fresh instance opened after the picker closes, and
        // saved at once.
        config.setValue(key, chosen);
        config.save();
    } catch (const IoError &e) {
        Warning(windowTitle(), e.message());
    }
}

// Adds an action to the bar and returns the QToolButton the bar made for it, so the button can be
// named and kept. The handler runs on the action's triggered signal, not on the button's clicked
// signal. Each call sets the whole bar's style again.
QToolButton *TfrmDLGSettings::addToolButton(QToolBar *bar, const char *name, const QString &tip,
                                            const QIcon &icon, void (TfrmDLGSettings::*handler)()) {
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction *action = bar->addAction(icon, tip);
    action->setToolTip(tip);
    auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action));
    button->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, handler);
    return button;
}
