<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DesktopCommands</name>
    <message>
        <source>Quillet Desktop (*.qlTop)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Desktops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save desktop as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the desktop&apos;s files were not found and are skipped:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop &quot;%1&quot; lists %2 files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a window for each?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop Loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load existing desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to close all windows?</source>
        <translation>Möchten Sie wirklich alle Fenster schließen?</translation>
    </message>
    <message>
        <source>Are you sure you wish to save all windows?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorDocument</name>
    <message>
        <source>The text is too large for the editor: it holds at most 2 GB, this text has %1 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory for a text of %1 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory for the text.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorText</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderEdit</name>
    <message>
        <source>Browse for a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuiMain</name>
    <message>
        <source>Quillet found no private folder to meet later starts in, so each start runs on its own. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteEditor</name>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files (*.txt);;Any File (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save text to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotepadViewCommands</name>
    <message>
        <source>Word Wrap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whitespace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show blanks and tabs as marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the line at column 120</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Ribbon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveryAtStart</name>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover Unsaved Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file no longer exists. Its recovered text opens as a new, untitled text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has changed on disk since this text was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes restores the recovered text (saving it replaces the file), No keeps the file as it is and deletes the recovered text, Cancel decides at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The section &quot;%1&quot; is no longer in the document. Its recovered text opens as a new, untitled text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the recovered text for good?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n item will be deleted.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items will be deleted.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged copy cannot be restored. Damaged copies are kept and offered again at the next start.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged copies cannot be restored. Damaged copies are kept and offered again at the next start.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ribbon</name>
    <message>
        <source>Show the ribbon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the ribbon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The command line is too long to hand over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The running instance did not confirm the hand-over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The running instance gave an unexpected answer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartActionCommands</name>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmAsk</name>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmDLGAbout</name>
    <message>
        <source>The application framework: windows, dialogs and the tray.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text editor component with its colouring, folding and margins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The compression inside CTD documents and EPUB books.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the archives EPUB books are stored in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quillet Version </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quillet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With Thanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillet is a notepad that lives in the notification area.

From the tray menu it opens new and existing files in editor windows, lists the recently used files and switches between the open windows. A desktop file (&quot;.qltop&quot;) named on the command line opens the files it lists.

Editor windows edit plain text, configuration files (with INI colouring) and template files byte for byte, keeping each file&apos;s line ends, with line numbers, change marks, bookmarks and folding. A window watches its file and says when another program changed or deleted it.

Sectioned documents (STXT, and CTD, their compressed form) are edited section by section, with a section list, document properties and bookmarks.

Before a save replaces a file, the old content is kept in the backup folder, and every file is written whole or not at all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   About Quillet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Application Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   With Thanks To...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillet Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillet on the web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmDLGAddTo</name>
    <message>
        <source>Add to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Separators to Added Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Separators : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Date/Time Stamp?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time Stamp : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Title?     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a title for the entry here...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmDLGBookmarks</name>
    <message>
        <source>Bookmarks Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmDLGCTDProperties</name>
    <message>
        <source>CTD/STXT File Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document&apos;s identifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmDLGColorPicker</name>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Colors, Left Click to read, Right Click to Set to Current Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Colors, Left Click to Set Current to Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Color : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter name for color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A colour name cannot hold brackets or line breaks.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmDLGFieldEditor</name>
    <message>
        <source>Template Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmDLGGoto</name>
    <message>
        <source>Goto Line...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line : </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmDLGHistory</name>
    <message>
        <source>History - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No earlier versions of this file are kept yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier versions of %1, newest first. Restoring keeps the current text as a version too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmDLGQuick</name>
    <message>
        <source>Quick File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a title, used as part of the filename, do not include .txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There should be an output directory for your quick files here, saved between sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title (Filename, .txt is added automatically)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick File Directory : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick File Directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmDLGRecovery</name>
    <message>
        <source>Recover Unsaved Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillet did not close properly last time. These texts were not saved:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmDLGSearchEntireFile</name>
    <message>
        <source>Search Entire CTD / STXT File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match the case ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Term : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Case : </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmDLGSearchReplaceEntireFile</name>
    <message>
        <source>CTD/STXT Search and Replace in Entire File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match the case ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Text : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Text : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Case : </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmDLGSettings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URLs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blackbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Pasting or Adding to a File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Date/Time Stamp?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Separators to Added Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Separator to Use Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time Stamp : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Separators : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor open files for changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Quillet when I log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor Open Files : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick File Dir : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen my windows at start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at Login : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Editor Font Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Editor Foreground Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Editor Background Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor Font Settings : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor Foreground : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor Background : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL Tracker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep a list of URLs that enter the Clipboard?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep URL List : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Editor Background Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Editor Foreground Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n item will be deleted!</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items will be deleted!</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Enable Black Box Functionality?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blackbox : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much room the versions of saved files (File &gt; History) may take; the oldest go first. 0 keeps none. Takes effect at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versions : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Extracted from Blackbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to do that?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will totally remove ALL templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you really sure you wish to do that?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n items added!</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Trim to lines?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim to count?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmDLGTemplates</name>
    <message>
        <source>Templates</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmDLGURLTracker</name>
    <message>
        <source>URL Tracker List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save list as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n item will be deleted!</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items will be deleted!</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>This will delete the entire list!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied to clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save URL List as Text File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmDLGWarning</name>
    <message>
        <source>Warning / Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmFind</name>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Quillet cannot keep recovery copies of unsaved text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program could open </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmReplace</name>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayAddCommands</name>
    <message>
        <source>Add to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your entry is still in the dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to file (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text is still on the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard pasted to...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The title gives no file name: every character of it is one a file name cannot hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter another title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists in &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your note is still in the dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output to (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New CTD from Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover Unsaved Text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL Tracker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Text To File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste To...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished">Einstellungen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right click for menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TraySettings</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished">Einstellungen</translation>
    </message>
</context>
<context>
    <name>TrayTemplates</name>
    <message>
        <source>Error! The Template filename is corrupt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new CTD file from template, enter filename to create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTD Files (*.ctd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Must supply a new filename to create!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error! Unable to create output filename!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UrlTracker</name>
    <message>
        <source>Added to URL List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UrlTrackerCommand</name>
    <message>
        <source>The URL list is empty: no URL has been copied since tracking began.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The URL list is empty: turn on &quot;Keep URL List&quot; in Settings to keep the URLs you copy.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VersionInfo</name>
    <message>
        <source>Quillet tray notepad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes, sectioned documents and templates from the notification area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (C) The Quillet developers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
