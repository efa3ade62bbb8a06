#pragma once

#include "storage/SettingsDialogValues.h"
#include "storage/SettingsKeys.h"

#include <QDialog>
#include <functional>

class FolderEdit;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QVBoxLayout;

// What the settings dialog works on besides its own controls: the settings file (the
// editor's font and colours are written there at once), the template and backup folders it
// manages, and the shell's operations it calls.
struct SettingsDialogContext {
    QString SettingsFile, TemplatesDir, BlackboxDir;
    // Opens a template in a new editor window, independent of the dialog.
    std::function<void(const QString &path)> EditTemplate;
    std::function<void(const QString &text)> ShowBalloon;
};

// The settings dialog: a tree of six pages. The bound options and the two recent lists are
// set by the caller and read back after OK (values()); the editor font and colour buttons
// and the Templates and Blackbox pages act on their files at once, whatever the dialog's
// result.
class TfrmDLGSettings : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDLGSettings(const SettingsDialogContext &context, QWidget *parent = nullptr);

    void setValues(const SettingsDialogValues &values);
    SettingsDialogValues values() const;

    enum Page { General, URLTracker, BlackBox, RecentFiles, Desktops, Templates, Unused };
    void showPage(int page);

    QTreeWidget *tvSettings = nullptr;
    QStackedWidget *nbSettings = nullptr;
    QPushButton *btnOK = nullptr, *btnCancel = nullptr;

    // General.
    QCheckBox *chkTimeStamp = nullptr, *chkAddSep = nullptr, *chkMonitorFiles = nullptr;
    QCheckBox *chkReopenWindows = nullptr;
    QLineEdit *txtSeperator = nullptr;
    FolderEdit *deQuickDir = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr;
    QCheckBox *chkStartAtLogin = nullptr; // hidden where the system has no autostart folder
    // URL's.
    QCheckBox *chkTrackURL = nullptr;
    // Blackbox.
    QCheckBox *chkBlackBox = nullptr;
    QSpinBox *seVersionBudget = nullptr; // MB the version store may take; 0: none kept
    QListWidget *lbBB = nullptr;
    QToolButton *btnBBDel = nullptr, *btnBBClear = nullptr, *btnBBCopy = nullptr;
    // Recent Files.
    QListWidget *lbMRU = nullptr;
    QToolButton *btnAddFiles = nullptr, *btnMRUDelete = nullptr, *ToolButton5 = nullptr,
                *btnTrim = nullptr, *btnMRUCheck = nullptr;
    // Desktops.
    QListWidget *lbDesktops = nullptr;
    QToolButton *btnDeskDelete = nullptr, *btnDeskClear = nullptr, *btnDeskTrim = nullptr,
                *btnDeskCheck = nullptr;
    // Templates.
    QListWidget *lbTemplates = nullptr;
    QToolButton *btnTemplateAdd = nullptr, *btnTemplateEdit = nullptr, *btnTemplateDelete = nullptr,
                *btnTemplateClear = nullptr;

    // Handlers.
    void tvSettingsClick();
    void SpeedButton1Click(); // editor font
    void SpeedButton2Click(); // editor background
    void SpeedButton3Click(); // editor foreground
    void btnBBDelClick();
    void btnBBClearClick();
    void btnBBCopyClick();
    void btnAddFilesClick();
    void btnMRUDeleteClick();
    void ToolButton5Click(); // clear the recent files
    void btnTrimClick();
    void btnMRUCheckClick();
    void btnDeskDeleteClick();
    void btnDeskClearClick();
    void btnDeskTrimClick();
    void btnDeskCheckClick();
    void btnTemplateAddClick();
    void btnTemplateEditClick();
    void btnTemplateDeleteClick();
    void btnTemplateClearClick();

    // How the number N chosen in the trim dialog becomes the number of items removed from
    // the end of a list of `count` items: N is the number of items kept.
    static int TrimCount(int count, int chosen);

private:
    void FormCreate();
    QWidget *newPage(const QString &header, QVBoxLayout **body);
    QWidget *buildGeneralPage();
    QWidget *buildURLPage();
    QWidget *buildBlackboxPage();
    QWidget *buildRecentFilesPage();
    QWidget *buildDesktopsPage();
    QWidget *buildTemplatesPage();
    QToolButton *addToolButton(QToolBar *bar, const char *name, const QString &tip,
                               const QIcon &icon, void (TfrmDLGSettings::*handler)());
    void fillBlackbox();
    void fillTemplates();
    void pickEditorColor(SettingKey key, const QString &title);

    // The list pages' shared buttons.
    static int deleteSelected(QListWidget *list);
    static void clearList(QListWidget *list);
    void trimList(QListWidget *list, const QString &caption);
    static void checkList(QListWidget *list);
    // "Are you sure? N items will be deleted!", asked before a list page removes anything.
    static QString itemsWillBeDeleted(int count);

    SettingsDialogContext m_context;
};
