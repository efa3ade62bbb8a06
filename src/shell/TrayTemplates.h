#pragma once

#include <QCoreApplication>
#include <QString>

class QMenu;
class ShellContext;
class TfrmNotepad;

// The tray's template submenus and their items: new texts and new CTD documents from
// templates.
class TrayTemplates {
    Q_DECLARE_TR_FUNCTIONS(TrayTemplates)

public:
    explicit TrayTemplates(ShellContext &shell) : m_shell(shell) {}

    // Fills the two submenus from the template folder; an empty one is hidden.
    void fillTemplates(QMenu *mnuTemplates, QMenu *mnuNewCTDTemplates);
    // A new untitled window holding the expanded template, and a new CTD document made from
    // a CTD template (in a new window). nullptr when nothing opened.
    TfrmNotepad *mnuTemplateItemClick(const QString &path);
    TfrmNotepad *mnuNewCTDTemplateItemClick(const QString &path);

private:
    ShellContext &m_shell;
};
