#pragma once

#include <QIcon>
#include <QString>

// The pictures of the program's commands. Each command has the icon name the desktop's icon
// theme knows it by (the freedesktop name where one exists, ours otherwise) and a picture of
// our own, drawn in one style and shipped in the resources, that stands in wherever the theme
// has none: under a bare window manager no theme is set and every command shows ours.
namespace CommandIcons {

enum class Command {
    // files and the application
    FileNew,
    FileOpen,
    FileSave,
    FileSaveAs,
    FileExport,
    FilePrint,
    FilePrintPreview,
    FileRecent,
    FileNewSectioned,
    FileNewCompressed,
    FileNewFromTemplate,
    FileSaveAsTemplate,
    FileProperties,
    AppExit,
    WindowClose,
    Settings,
    About,
    HelpContents,
    // editing
    Cut,
    Copy,
    Paste,
    Undo,
    Redo,
    SelectAll,
    Delete,
    Clear,
    // searching
    Find,
    FindAgain,
    Replace,
    GotoLine,
    SearchDocument,
    SearchResult,
    // the ribbon's drop-downs and tools
    Selection,
    Text,
    Templates,
    Import,
    MarkupTags,
    FieldTags,
    UrlTracker,
    SpellCheck,
    // sections and bookmarks
    SectionAdd,
    SectionEdit,
    SectionDelete,
    MoveUp,
    MoveDown,
    Bookmarks,
    BookmarkToggle,
    // the tray's commands
    QuickFile,
    AddToFile,
    PasteToFile,
    Recovery,
    Desktops,
    DesktopLoad,
    DesktopSave,
    CloseAll,
    SaveAll,
    // markup tags
    TagBold,
    TagItalic,
    TagUnderline,
    TagAlignLeft,
    TagAlignCenter,
    TagAlignRight,
    TagSpeech,
    TagThought,
    TagHeading1,
    TagHeading2,
    TagHeading3,
    TagHeading4,
    TagMono,
    TagTitle,
    TagScene,
    TagQuote,
    TagBreak,
    // the dialogs' list tools and pages
    ListAdd,
    ListRemove,
    EditEntry,
    TrimList,
    CheckList,
    CopyOut,
    OpenLink,
    BrowseFolder,
    Blackbox,
    Font,
    TextColor,
    BackgroundColor,
    GeneralSettings,
    Notes,
    AppDetails,
    Thanks,
    Links,
    NewColor,
    // the editor window's View choices
    WordWrap,
    Whitespace,
    RightEdge,
    ZoomIn,
    ZoomOut,
    ZoomReset,
    HideRibbon,
};
constexpr int CommandCount = int(Command::HideRibbon) + 1;

// The name the icon theme is asked for.
QString themeName(Command command);
// The resource holding our own picture (":/icons/actions/<name>.svg").
QString bundledPath(Command command);
// Our own picture alone, whatever the theme.
QIcon bundled(Command command);
// The theme's picture where the theme has one for a freedesktop name, ours otherwise (and
// always ours for our own names).
QIcon icon(Command command);

} // namespace CommandIcons
