#include "platform/gui/CommandIcons.h"

#include "platform/gui/SvgIconEngine.h"

#include <array>

// The pictures live in the GUI library's resources; a static library's resources are
// registered by hand, and every program that links it may show a command.
static void registerBundledPictures() {
    Q_INIT_RESOURCE(resources);
}

namespace CommandIcons {

namespace {

struct Entry {
    Command command;
    const char *name; // a freedesktop icon name, or ours ("quillet-…") where there is none
};

// Listed in the enum's order; the test checks that every command has its row.
constexpr std::array<Entry, CommandCount> kEntries{{
    {Command::FileNew, "document-new"},
    {Command::FileOpen, "document-open"},
    {Command::FileSave, "document-save"},
    {Command::FileSaveAs, "document-save-as"},
    {Command::FileExport, "quillet-export"},
    {Command::FilePrint, "document-print"},
    {Command::FilePrintPreview, "document-print-preview"},
    {Command::FileRecent, "document-open-recent"},
    {Command::FileNewSectioned, "quillet-new-sectioned"},
    {Command::FileNewCompressed, "quillet-new-compressed"},
    {Command::FileNewFromTemplate, "quillet-new-from-template"},
    {Command::FileSaveAsTemplate, "quillet-save-as-template"},
    {Command::FileProperties, "document-properties"},
    {Command::AppExit, "application-exit"},
    {Command::WindowClose, "window-close"},
    {Command::Settings, "preferences-system"},
    {Command::About, "help-about"},
    {Command::HelpContents, "help-contents"},
    {Command::Cut, "edit-cut"},
    {Command::Copy, "edit-copy"},
    {Command::Paste, "edit-paste"},
    {Command::Undo, "edit-undo"},
    {Command::Redo, "edit-redo"},
    {Command::SelectAll, "edit-select-all"},
    {Command::Delete, "edit-delete"},
    {Command::Clear, "edit-clear"},
    {Command::Find, "edit-find"},
    {Command::FindAgain, "quillet-find-again"},
    {Command::Replace, "edit-find-replace"},
    {Command::GotoLine, "go-jump"},
    {Command::SearchDocument, "quillet-search-document"},
    {Command::SearchResult, "quillet-search-result"},
    {Command::Selection, "quillet-selection"},
    {Command::Text, "quillet-text"},
    {Command::Templates, "quillet-templates"},
    {Command::Import, "quillet-import"},
    {Command::MarkupTags, "quillet-tags"},
    {Command::FieldTags, "quillet-field-tags"},
    {Command::UrlTracker, "quillet-url-tracker"},
    {Command::SpellCheck, "tools-check-spelling"},
    {Command::SectionAdd, "quillet-section-add"},
    {Command::SectionEdit, "quillet-section-edit"},
    {Command::SectionDelete, "quillet-section-delete"},
    {Command::MoveUp, "go-up"},
    {Command::MoveDown, "go-down"},
    {Command::Bookmarks, "quillet-bookmarks"},
    {Command::BookmarkToggle, "bookmark-new"},
    {Command::QuickFile, "quillet-quick-file"},
    {Command::AddToFile, "quillet-add-to-file"},
    {Command::PasteToFile, "quillet-paste-to-file"},
    {Command::Recovery, "quillet-recovery"},
    {Command::Desktops, "quillet-desktops"},
    {Command::DesktopLoad, "quillet-desktop-load"},
    {Command::DesktopSave, "quillet-desktop-save"},
    {Command::CloseAll, "quillet-close-all"},
    {Command::SaveAll, "quillet-save-all"},
    {Command::TagBold, "format-text-bold"},
    {Command::TagItalic, "format-text-italic"},
    {Command::TagUnderline, "format-text-underline"},
    {Command::TagAlignLeft, "format-justify-left"},
    {Command::TagAlignCenter, "format-justify-center"},
    {Command::TagAlignRight, "format-justify-right"},
    {Command::TagSpeech, "quillet-tag-speech"},
    {Command::TagThought, "quillet-tag-thought"},
    {Command::TagHeading1, "quillet-tag-h1"},
    {Command::TagHeading2, "quillet-tag-h2"},
    {Command::TagHeading3, "quillet-tag-h3"},
    {Command::TagHeading4, "quillet-tag-h4"},
    {Command::TagMono, "quillet-tag-mono"},
    {Command::TagTitle, "quillet-tag-title"},
    {Command::TagScene, "quillet-tag-scene"},
    {Command::TagQuote, "quillet-tag-quote"},
    {Command::TagBreak, "quillet-tag-break"},
    {Command::ListAdd, "list-add"},
    {Command::ListRemove, "list-remove"},
    {Command::EditEntry, "quillet-edit-entry"},
    {Command::TrimList, "quillet-trim-list"},
    {Command::CheckList, "quillet-check-list"},
    {Command::CopyOut, "quillet-copy-out"},
    {Command::OpenLink, "quillet-open-link"},
    {Command::BrowseFolder, "folder-open"},
    {Command::Blackbox, "quillet-blackbox"},
    {Command::Font, "preferences-desktop-font"},
    {Command::TextColor, "quillet-text-color"},
    {Command::BackgroundColor, "quillet-background-color"},
    {Command::GeneralSettings, "preferences-other"},
    {Command::Notes, "quillet-notes"},
    {Command::AppDetails, "quillet-app-details"},
    {Command::Thanks, "quillet-thanks"},
    {Command::Links, "quillet-links"},
    {Command::NewColor, "quillet-new-color"},
    {Command::WordWrap, "quillet-word-wrap"},
    {Command::Whitespace, "quillet-whitespace"},
    {Command::RightEdge, "quillet-right-edge"},
    {Command::ZoomIn, "zoom-in"},
    {Command::ZoomOut, "zoom-out"},
    {Command::ZoomReset, "zoom-original"},
    {Command::HideRibbon, "quillet-hide-ribbon"},
}};

constexpr bool inEnumOrder() {
    for (int i = 0; i < CommandCount; ++i)
        if (int(kEntries[i].command) != i)
            return false;
    return true;
}
static_assert(inEnumOrder(), "every command has one row, in the enum's order");

} // namespace

QString themeName(Command command) {
    return QLatin1String(kEntries[int(command)].name);
}

QString bundledPath(Command command) {
    static const bool registered = (registerBundledPictures(), true);
    Q_UNUSED(registered);
    return QStringLiteral(":/icons/actions/") + themeName(command) + QStringLiteral(".svg");
}

QIcon bundled(Command command) {
    return QIcon(new SvgIconEngine(bundledPath(command)));
}

QIcon icon(Command command) {
    const QString name = themeName(command);
    // Our own names are found by no theme but hicolor, where the installed copies of these
    // same pictures lie (for the menu entry's actions and other programs); drawn from the
    // resources they follow the palette, which the installed files cannot.
    if (name.startsWith(QLatin1String("quillet-")))
        return bundled(command);
    // Without a theme (a bare window manager sets none; Qt then looks in hicolor only) or
    // where the theme lacks the name, fromTheme gives ours, so a command never shows a blank.
    return QIcon::fromTheme(name, bundled(command));
}

} // namespace CommandIcons
