<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddToFile</name>
    <message>
        <source>Cannot write "%1": the file is read-only.</source>
        <translation>„%1“ kann nicht geschrieben werden: Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Cannot write "%1": its folder "%2" cannot be written.</source>
        <translation>„%1“ kann nicht geschrieben werden: In den Ordner „%2“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>A line of the entry</source>
        <translation>Eine Zeile des Eintrags</translation>
    </message>
    <message>
        <source>Nothing was added to "%1": writing it would drop %2. Open it in Quillet to keep that text first.</source>
        <translation>Zu „%1“ wurde nichts hinzugefügt: Beim Schreiben ginge Folgendes verloren: %2. Öffnen Sie die Datei zuerst in Quillet, um diesen Text zu behalten.</translation>
    </message>
    <message>
        <source>The section name</source>
        <translation>Der Abschnittsname</translation>
    </message>
    <message>
        <source>The new section of "%1" has no name: give it a title. Nothing was changed.</source>
        <translation>Der neue Abschnitt von „%1“ hat keinen Namen: Geben Sie ihm einen Titel. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Nothing was added to "%1".
%2</source>
        <translation>Zu „%1“ wurde nichts hinzugefügt.
%2</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot write "%1": %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot read "%1": %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>no free name for a temporary file</source>
        <translation>kein freier Name für eine temporäre Datei</translation>
    </message>
    <message>
        <source>the system accepted no more bytes</source>
        <translation>das System hat keine weiteren Bytes angenommen</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>the file is read-only.</source>
        <translation>die Datei ist schreibgeschützt.</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>The folder "%1" could not be created.</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The file "%1" could not be removed.</source>
        <translation>Die Datei „%1“ konnte nicht entfernt werden.</translation>
    </message>
</context>
<context>
    <name>BigIniFile</name>
    <message>
        <source>Cannot read "%1": it is a folder</source>
        <translation>„%1“ kann nicht gelesen werden: Es ist ein Ordner</translation>
    </message>
    <message>
        <source>Cannot store the key "%1" in section "%2" of "%3": keys hold no "=" and no line breaks, values no line breaks, and a line must not look like a section header</source>
        <translation>Der Schlüssel „%1“ im Abschnitt „%2“ von „%3“ kann nicht gespeichert werden: Schlüssel dürfen weder „=“ noch Zeilenumbrüche enthalten, Werte keine Zeilenumbrüche, und eine Zeile darf nicht wie eine Abschnittsüberschrift aussehen</translation>
    </message>
    <message>
        <source>The list "%1" in "%2" claims %3 lines but holds far fewer; the file is damaged</source>
        <translation>Die Liste „%1“ in „%2“ gibt %3 Zeilen an, enthält aber weit weniger; die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>Cannot store the list "%1" in "%2": a line holds a line break</source>
        <translation>Die Liste „%1“ in „%2“ kann nicht gespeichert werden: Eine Zeile enthält einen Zeilenumbruch</translation>
    </message>
</context>
<context>
    <name>BlobStore</name>
    <message>
        <source>A version could not be compressed.</source>
        <translation>Eine Version konnte nicht komprimiert werden.</translation>
    </message>
    <message>
        <source>Cannot create the version folder "%1".</source>
        <translation>Der Versionsordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>A stored piece (%1) is missing from the version store.</source>
        <translation>Ein gespeichertes Teil (%1) fehlt im Versionsspeicher.</translation>
    </message>
    <message>
        <source>A stored piece (%1) is damaged: %2.</source>
        <translation>Ein gespeichertes Teil (%1) ist beschädigt: %2.</translation>
    </message>
    <message>
        <source>it is not a piece of the version store</source>
        <translation>es ist kein Teil des Versionsspeichers</translation>
    </message>
    <message>
        <source>its recorded size is impossible</source>
        <translation>seine gespeicherte Größe ist unmöglich</translation>
    </message>
    <message>
        <source>it does not inflate</source>
        <translation>es lässt sich nicht entpacken</translation>
    </message>
    <message>
        <source>its content does not match its name</source>
        <translation>sein Inhalt passt nicht zu seinem Namen</translation>
    </message>
</context>
<context>
    <name>BookExport</name>
    <message>
        <source>PDF is exported from the editor window</source>
        <translation>PDF wird aus dem Editorfenster exportiert</translation>
    </message>
    <message>
        <source>Cannot export to "%1": %2</source>
        <translation>Export nach „%1“ nicht möglich: %2</translation>
    </message>
</context>
<context>
    <name>Bookmarks</name>
    <message>
        <source>%1 items removed!</source>
        <translation>%1 Einträge entfernt!</translation>
    </message>
</context>
<context>
    <name>ConflictCopyCommand</name>
    <message>
        <source>Merge Changes from Another Copy</source>
        <translation>Änderungen aus einer anderen Kopie zusammenführen</translation>
    </message>
    <message>
        <source>Merge Changes from Another Copy...</source>
        <translation>Änderungen aus einer anderen Kopie zusammenführen …</translation>
    </message>
    <message>
        <source>Merge a copy of this file that changed elsewhere (a sync engine's conflict copy) into it</source>
        <translation>Eine anderswo geänderte Kopie dieser Datei (die Konfliktkopie eines Synchronisierungsdienstes) in sie einarbeiten</translation>
    </message>
    <message>
        <source>An untitled text has no other copies: save it first.</source>
        <translation>Ein unbenannter Text hat keine anderen Kopien: Speichern Sie ihn zuerst.</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>A sync engine left a copy of "%1"%2 beside it:
%3

Merge changes from that copy into this file? Nothing is lost: the copy and the file as it is now are both kept in its History.</source>
        <translation>Ein Synchronisierungsdienst hat eine Kopie von „%1“%2 daneben abgelegt:
%3

Änderungen aus dieser Kopie in diese Datei einarbeiten? Nichts geht verloren: Die Kopie und die Datei in ihrem jetzigen Zustand werden beide in ihrem Verlauf aufbewahrt.</translation>
    </message>
    <message>
        <source> from %1</source>
        <translation> von %1</translation>
    </message>
    <message>
        <source>The other copy was left alone: File &gt; Save As &gt; Merge Changes from Another Copy merges it later.</source>
        <translation>Die andere Kopie bleibt unverändert: Datei &gt; Speichern unter &gt; Änderungen aus einer anderen Kopie zusammenführen arbeitet sie später ein.</translation>
    </message>
    <message>
        <source>A merge is running: wait for it to end.</source>
        <translation>Eine Zusammenführung läuft: Bitte warten Sie, bis sie beendet ist.</translation>
    </message>
    <message>
        <source>Merging the changes from %1 ...</source>
        <translation>Die Änderungen aus %1 werden zusammengeführt …</translation>
    </message>
    <message>
        <source>The changes from %1 are merged into "%2".</source>
        <translation>Die Änderungen aus %1 wurden in „%2“ eingearbeitet.</translation>
    </message>
    <message>
        <source>The copy from %1 holds nothing that "%2" lacks.</source>
        <translation>Die Kopie von %1 enthält nichts, was „%2“ fehlt.</translation>
    </message>
    <message>
        <source>No common version was kept, so both texts are kept wherever they differ.</source>
        <translation>Es wurde keine gemeinsame Fassung aufbewahrt, daher bleiben beide Texte überall dort erhalten, wo sie sich unterscheiden.</translation>
    </message>
    <message>
        <source>The copy was left in place: %1.</source>
        <translation>Die Kopie wurde an ihrem Ort belassen: %1.</translation>
    </message>
</context>
<context>
    <name>ConflictMerge</name>
    <message>
        <source>The copy "%1" cannot be merged: %2</source>
        <translation>Die Kopie „%1“ kann nicht zusammengeführt werden: %2</translation>
    </message>
    <message>
        <source>Nothing was merged: %1 could not be kept as a version.
%2</source>
        <translation>Es wurde nichts zusammengeführt: %1 konnte nicht als Version aufbewahrt werden.
%2</translation>
    </message>
    <message>
        <source>"%1" is the file itself, not a copy of it.</source>
        <translation>„%1“ ist die Datei selbst, keine Kopie davon.</translation>
    </message>
    <message>
        <source>"%1" and "%2" are not files of one kind: nothing was merged.</source>
        <translation>„%1“ und „%2“ sind keine Dateien derselben Art: Es wurde nichts zusammengeführt.</translation>
    </message>
    <message>
        <source>Nothing was merged: the copy "%1" holds %2, which the merge would drop. Open it in Quillet and save it first.</source>
        <translation>Es wurde nichts zusammengeführt: Die Kopie „%1“ enthält Folgendes, das beim Zusammenführen verloren ginge: %2. Öffnen Sie sie zuerst in Quillet und speichern Sie sie.</translation>
    </message>
    <message>
        <source>the copy "%1"</source>
        <translation>die Kopie „%1“</translation>
    </message>
    <message>
        <source>Nothing was merged: writing "%1" would drop %2. Open it in Quillet to keep that text first.</source>
        <translation>Es wurde nichts zusammengeführt: Beim Schreiben von „%1“ ginge Folgendes verloren: %2. Öffnen Sie die Datei zuerst in Quillet, um diesen Text zu behalten.</translation>
    </message>
    <message>
        <source>versions are switched off, so the copy is kept where it is</source>
        <translation>Versionen sind ausgeschaltet, daher bleibt die Kopie, wo sie ist</translation>
    </message>
    <message>
        <source>the copy changed while it was merged</source>
        <translation>die Kopie wurde während des Zusammenführens geändert</translation>
    </message>
    <message>
        <source>the copy could not be removed</source>
        <translation>die Kopie konnte nicht entfernt werden</translation>
    </message>
</context>
<context>
    <name>CtdCodec</name>
    <message>
        <source>zlib error %1</source>
        <translation>zlib-Fehler %1</translation>
    </message>
    <message>
        <source>The document is too large for a .ctd file: its text is %1 MB, and a .ctd holds at most %2 MB. Keep it as .stxt.</source>
        <translation>Das Dokument ist zu groß für eine .ctd-Datei: Sein Text umfasst %1 MB, eine .ctd-Datei fasst höchstens %2 MB. Behalten Sie es als .stxt.</translation>
    </message>
    <message>
        <source>Cannot start the compressor</source>
        <translation>Die Komprimierung kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>Cannot compress the document: %1</source>
        <translation>Das Dokument kann nicht komprimiert werden: %1</translation>
    </message>
    <message>
        <source>not a zlib stream (the file is not a compressed document, or it is damaged at its start)</source>
        <translation>kein zlib-Datenstrom (die Datei ist kein komprimiertes Dokument oder an ihrem Anfang beschädigt)</translation>
    </message>
    <message>
        <source>Cannot start the decompressor</source>
        <translation>Die Dekomprimierung kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>it inflates to more than %1 MB, larger than any document</source>
        <translation>entpackt ergibt es mehr als %1 MB, mehr als jedes Dokument haben kann</translation>
    </message>
    <message>
        <source>the compressed stream is truncated</source>
        <translation>der komprimierte Datenstrom ist abgeschnitten</translation>
    </message>
    <message>
        <source>Not enough memory to decompress the document</source>
        <translation>Nicht genug Speicher, um das Dokument zu dekomprimieren</translation>
    </message>
    <message>
        <source>the compressed stream is damaged (%1)</source>
        <translation>der komprimierte Datenstrom ist beschädigt (%1)</translation>
    </message>
</context>
<context>
    <name>CtdPieces</name>
    <message>
        <source>Cannot compress the document (out of memory?)</source>
        <translation>Das Dokument kann nicht komprimiert werden (Speicher voll?)</translation>
    </message>
</context>
<context>
    <name>DesktopCommands</name>
    <message>
        <source>Quillet Desktop (*.qlTop)</source>
        <translation>Quillet-Arbeitsfläche (*.qlTop)</translation>
    </message>
    <message>
        <source>Load Desktop</source>
        <translation>Arbeitsfläche laden</translation>
    </message>
    <message>
        <source>Save Desktop</source>
        <translation>Arbeitsfläche speichern</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Alle schließen</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Recent Desktops</source>
        <translation>Zuletzt verwendete Arbeitsflächen</translation>
    </message>
    <message>
        <source>Save desktop as...</source>
        <translation>Arbeitsfläche speichern unter …</translation>
    </message>
    <message>
        <source>Desktop Saved</source>
        <translation>Arbeitsfläche gespeichert</translation>
    </message>
    <message>
        <source>%1 of the desktop's files were not found and are skipped:</source>
        <translation>%1 Dateien der Arbeitsfläche wurden nicht gefunden und werden übersprungen:</translation>
    </message>
    <message>
        <source>The desktop "%1" lists %2 files.</source>
        <translation>Die Arbeitsfläche „%1“ enthält %2 Dateien.</translation>
    </message>
    <message>
        <source>Open a window for each?</source>
        <translation>Für jede ein Fenster öffnen?</translation>
    </message>
    <message>
        <source>Desktop Loaded</source>
        <translation>Arbeitsfläche geladen</translation>
    </message>
    <message>
        <source>Load existing desktop</source>
        <translation>Vorhandene Arbeitsfläche laden</translation>
    </message>
    <message>
        <source>Are you sure you wish to close all windows?</source>
        <translation>Möchten Sie wirklich alle Fenster schließen?</translation>
    </message>
    <message>
        <source>Are you sure you wish to save all windows?</source>
        <translation>Möchten Sie wirklich alle Fenster speichern?</translation>
    </message>
</context>
<context>
    <name>DesktopFile</name>
    <message>
        <source>"%1" is %2 MB: too large to be a desktop, which lists a few files. Nothing was opened.</source>
        <translation>„%1“ ist %2 MB groß: zu groß für eine Arbeitsfläche, die nur wenige Dateien auflistet. Es wurde nichts geöffnet.</translation>
    </message>
</context>
<context>
    <name>DocumentErrors</name>
    <message>
        <source>%1
The document "%2" does not exist.</source>
        <translation>%1
Das Dokument „%2“ existiert nicht.</translation>
    </message>
</context>
<context>
    <name>DocumentImport</name>
    <message>
        <source>Cannot import "%1": %2</source>
        <translation>„%1“ kann nicht importiert werden: %2</translation>
    </message>
    <message>
        <source>the document would grow past %1 MB, more than it can be opened with</source>
        <translation>das Dokument würde größer als %1 MB, mehr als sich öffnen lässt</translation>
    </message>
    <message>
        <source>only .txt, .html, .htm, .xhtml, .epub and .rtf files can be imported</source>
        <translation>nur .txt-, .html-, .htm-, .xhtml-, .epub- und .rtf-Dateien können importiert werden</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>die Datei ist größer als %1 MB</translation>
    </message>
    <message>
        <source>an ePUB cannot be imported into one section</source>
        <translation>ein ePUB kann nicht in einen einzelnen Abschnitt importiert werden</translation>
    </message>
    <message>
        <source>To import into a section, a section must be selected!</source>
        <translation>Um in einen Abschnitt zu importieren, muss ein Abschnitt ausgewählt sein!</translation>
    </message>
    <message>
        <source>There is no section "%1" in "%2"</source>
        <translation>In „%2“ gibt es keinen Abschnitt „%1“</translation>
    </message>
</context>
<context>
    <name>DocumentIni</name>
    <message>
        <source>%1 holds a line break, but it is stored as a single line. Nothing was changed.</source>
        <translation>%1 enthält einen Zeilenumbruch, wird aber als einzelne Zeile gespeichert. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>A section name</source>
        <translation>Ein Abschnittsname</translation>
    </message>
    <message>
        <source>A line of the text</source>
        <translation>Eine Zeile des Textes</translation>
    </message>
</context>
<context>
    <name>DocumentLock</name>
    <message>
        <source>Cannot write "%1": another program has been writing it for more than %2 seconds. Nothing was changed; try again in a moment.</source>
        <translation>„%1“ kann nicht geschrieben werden: Ein anderes Programm schreibt seit mehr als %2 Sekunden in die Datei. Es wurde nichts geändert; versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Cannot write "%1": another program is writing it just now. Nothing was changed; try again in a moment.</source>
        <translation>„%1“ kann nicht geschrieben werden: Ein anderes Programm schreibt gerade in diese Datei. Es wurde nichts geändert; bitte versuchen Sie es gleich noch einmal.</translation>
    </message>
</context>
<context>
    <name>DocumentLockWait</name>
    <message>
        <source>Your text is still in the window.</source>
        <translation>Ihr Text ist weiterhin im Fenster.</translation>
    </message>
</context>
<context>
    <name>DocumentMerge</name>
    <message>
        <source>The notes were changed in both copies: this one's are kept; those from %1 are in the version history.</source>
        <translation>Die Notizen wurden in beiden Kopien geändert: Die dieser Kopie bleiben erhalten, die aus %1 stehen im Versionsverlauf.</translation>
    </message>
    <message>
        <source>The property "%1" was changed in both copies: this one's is kept (from %2: "%3").</source>
        <translation>Die Eigenschaft „%1“ wurde in beiden Kopien geändert: Der Wert dieser Kopie bleibt erhalten (aus %2: „%3“).</translation>
    </message>
    <message>
        <source>"%1" was deleted in this copy but changed in the one from %2: it is kept with that text.</source>
        <translation>„%1“ wurde in dieser Kopie gelöscht, aber in der aus %2 geändert: Der Abschnitt bleibt mit diesem Text erhalten.</translation>
    </message>
    <message>
        <source>"%1" was deleted in the copy from %2 but changed in this one: it is kept.</source>
        <translation>„%1“ wurde in der Kopie aus %2 gelöscht, aber in dieser geändert: Der Abschnitt bleibt erhalten.</translation>
    </message>
    <message>
        <source>"%1" was changed in both copies: the text from %2 is kept as "%3".</source>
        <translation>„%1“ wurde in beiden Kopien geändert: Der Text aus %2 bleibt als „%3“ erhalten.</translation>
    </message>
    <message>
        <source>%1 changed in both copies: marked in the text between "&lt;&lt;&lt;&lt;&lt;&lt;&lt; this copy" and "&gt;&gt;&gt;&gt;&gt;&gt;&gt; from %2".</source>
        <translation>%1 in beiden Kopien geändert: im Text markiert zwischen „&lt;&lt;&lt;&lt;&lt;&lt;&lt; this copy“ und „&gt;&gt;&gt;&gt;&gt;&gt;&gt; from %2“.</translation>
    </message>
    <message>
        <source>One place was</source>
        <translation>Eine Stelle wurde</translation>
    </message>
    <message>
        <source>%1 places were</source>
        <translation>%1 Stellen wurden</translation>
    </message>
</context>
<context>
    <name>DocumentProperties</name>
    <message>
        <source>The property "%1"</source>
        <translation>Die Eigenschaft „%1“</translation>
    </message>
    <message>
        <source>The identifier</source>
        <translation>Die Kennung</translation>
    </message>
    <message>
        <source>A line of the notes</source>
        <translation>Eine Zeile der Notizen</translation>
    </message>
</context>
<context>
    <name>DocumentSearchCommands</name>
    <message>
        <source>CTD: Search Entire File</source>
        <translation>CTD: Gesamte Datei durchsuchen</translation>
    </message>
    <message>
        <source>CTD: Search and Replace in Entire File</source>
        <translation>CTD: In gesamter Datei suchen und ersetzen</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Begriff</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>%n result found</source>
        <translation><numerusform>%n Treffer gefunden</numerusform><numerusform>%n Treffer gefunden</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n results found</source>
        <translation><numerusform>%n Treffer gefunden</numerusform><numerusform>%n Treffer gefunden</numerusform></translation>
    </message>
    <message>
        <source>File is modified, save first?</source>
        <translation>Die Datei wurde geändert. Zuerst speichern?</translation>
    </message>
    <message>
        <source>Nothing was replaced: the replace works on the saved document, and this window holds changes that are not saved.</source>
        <translation>Es wurde nichts ersetzt: Das Ersetzen wirkt auf das gespeicherte Dokument, und dieses Fenster enthält ungespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>Are you sure, there is no undo for this action?</source>
        <translation>Sind Sie sicher? Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message numerus="yes">
        <source>%1 was found and replaced with (%2) in %n section.</source>
        <translation><numerusform>%1 wurde gefunden und in %n Abschnitt durch (%2) ersetzt.</numerusform><numerusform>%1 wurde gefunden und in %n Abschnitten durch (%2) ersetzt.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%1 was found and replaced with (%2) in %n sections.</source>
        <translation><numerusform>%1 wurde gefunden und in %n Abschnitt durch (%2) ersetzt.</numerusform><numerusform>%1 wurde gefunden und in %n Abschnitten durch (%2) ersetzt.</numerusform></translation>
    </message>
</context>
<context>
    <name>DocumentSession</name>
    <message>
        <source>Cannot create a temporary copy in "%1": %2</source>
        <translation>In „%1“ kann keine temporäre Kopie angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write a temporary copy in "%1": %2</source>
        <translation>In „%1“ kann keine temporäre Kopie geschrieben werden: %2</translation>
    </message>
    <message>
        <source>"%1" is not a sectioned document (.stxt or .ctd)</source>
        <translation>„%1“ ist kein Dokument mit Abschnitten (.stxt oder .ctd)</translation>
    </message>
    <message>
        <source>Cannot open "%1": it is %2 MB, more than the %3 MB a document may have.</source>
        <translation>„%1“ kann nicht geöffnet werden: Die Datei ist %2 MB groß, mehr als die %3 MB, die ein Dokument haben darf.</translation>
    </message>
    <message>
        <source>Cannot open "%1": %2.</source>
        <translation>„%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>%1
"%2" was not changed.</source>
        <translation>%1
„%2“ wurde nicht geändert.</translation>
    </message>
    <message>
        <source>%1
The document was not changed; the unsaved content is kept in "%2".</source>
        <translation>%1
Das Dokument wurde nicht geändert; der ungespeicherte Inhalt wurde in „%2“ aufbewahrt.</translation>
    </message>
    <message>
        <source>Cannot write "%1": another program changed it while it was being written. Nothing was changed; try again.</source>
        <translation>„%1“ kann nicht geschrieben werden: Ein anderes Programm hat die Datei während des Schreibens geändert. Es wurde nichts geändert; versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>EditorDocument</name>
    <message>
        <source>The text is too large for the editor: it holds at most 2 GB, this text has %1 bytes.</source>
        <translation>Der Text ist zu groß für den Editor: Er fasst höchstens 2 GB, dieser Text hat %1 Bytes.</translation>
    </message>
    <message>
        <source>Not enough memory for a text of %1 bytes.</source>
        <translation>Nicht genügend Speicher für einen Text mit %1 Bytes.</translation>
    </message>
    <message>
        <source>Not enough memory for the text.</source>
        <translation>Nicht genügend Speicher für den Text.</translation>
    </message>
</context>
<context>
    <name>EditorText</name>
    <message>
        <source>Cannot open "%1": %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>EpubReader</name>
    <message>
        <source>the archive cannot be read: %1</source>
        <translation>das Archiv kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>it is not a readable ePUB (zip) archive, or it is damaged or truncated: %1</source>
        <translation>es ist kein lesbares ePUB-Archiv (ZIP) oder es ist beschädigt oder abgeschnitten: %1</translation>
    </message>
    <message>
        <source>it has no name</source>
        <translation>es hat keinen Namen</translation>
    </message>
    <message>
        <source>its name is an absolute path</source>
        <translation>sein Name ist ein absoluter Pfad</translation>
    </message>
    <message>
        <source>its name leads out of the folder ("..")</source>
        <translation>sein Name führt aus dem Ordner hinaus („..“)</translation>
    </message>
    <message>
        <source>its name holds a drive or stream (":")</source>
        <translation>sein Name enthält ein Laufwerk oder einen Datenstrom („:“)</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>sein Name enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>the archive has more than %1 members</source>
        <translation>das Archiv hat mehr als %1 Einträge</translation>
    </message>
    <message>
        <source>member %1 of the archive cannot be read: %2</source>
        <translation>Eintrag %1 des Archivs kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the archive is encrypted (member "%1")</source>
        <translation>das Archiv ist verschlüsselt (Eintrag „%1“)</translation>
    </message>
    <message>
        <source>the archive member "%1" was refused: %2</source>
        <translation>der Archiveintrag „%1“ wurde abgelehnt: %2</translation>
    </message>
    <message>
        <source>the archive member "%1" was refused: it is a link</source>
        <translation>der Archiveintrag „%1“ wurde abgelehnt: Er ist eine Verknüpfung</translation>
    </message>
    <message>
        <source>the archive unpacks to more than %1 MB</source>
        <translation>das Archiv ergibt entpackt mehr als %1 MB</translation>
    </message>
    <message>
        <source>there is no private temporary folder to unpack it in</source>
        <translation>es gibt keinen privaten temporären Ordner zum Entpacken</translation>
    </message>
    <message>
        <source>cannot make a folder to unpack it in: %1</source>
        <translation>zum Entpacken kann kein Ordner angelegt werden: %1</translation>
    </message>
    <message>
        <source>cannot make the folder "%1"</source>
        <translation>der Ordner „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot make the folder for "%1"</source>
        <translation>der Ordner für „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the archive member "%1" cannot be read: %2</source>
        <translation>der Archiveintrag „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot unpack "%1": %2</source>
        <translation>„%1“ kann nicht entpackt werden: %2</translation>
    </message>
    <message>
        <source>the archive member "%1" is damaged: %2</source>
        <translation>der Archiveintrag „%1“ ist beschädigt: %2</translation>
    </message>
    <message>
        <source>cannot read the unpacked "%1": %2</source>
        <translation>das entpackte „%1“ kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Quillet cannot tell the format of "%1".</source>
        <translation>Quillet kann das Format von „%1“ nicht erkennen.</translation>
    </message>
    <message>
        <source>Choose a name ending in .epub, .html, .md, .odt, .txt or .pdf.</source>
        <translation>Wählen Sie einen Namen, der auf .epub, .html, .md, .odt, .txt oder .pdf endet.</translation>
    </message>
    <message>
        <source>"%1" is the file being exported.</source>
        <translation>„%1“ ist die Datei, die exportiert wird.</translation>
    </message>
    <message>
        <source>Choose another name.</source>
        <translation>Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Exporting to %1 ...</source>
        <translation>Export nach %1 …</translation>
    </message>
    <message>
        <source>Cannot export to "%1": %2</source>
        <translation>Export nach „%1“ nicht möglich: %2</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Nach %1 exportiert</translation>
    </message>
</context>
<context>
    <name>ExportFormat</name>
    <message>
        <source>EPUB Book (*.epub);;Web Page (*.html *.htm);;Markdown (*.md);;OpenDocument Text (*.odt);;Plain Text (*.txt);;PDF (*.pdf)</source>
        <translation>EPUB-Buch (*.epub);;Webseite (*.html *.htm);;Markdown (*.md);;OpenDocument-Text (*.odt);;Einfacher Text (*.txt);;PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>Quillet Files</source>
        <translation>Quillet-Dateien</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>it is a link to nothing</source>
        <translation>es ist eine Verknüpfung ins Leere</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>es existiert nicht</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe, a device or a socket)</source>
        <translation>es ist keine normale Datei (eine Pipe, ein Gerät oder ein Socket)</translation>
    </message>
    <message>
        <source>Cannot read "%1": %2.</source>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message>
        <source>Previous (Shift+Enter)</source>
        <translation>Vorheriger Treffer (Umschalt+Eingabe)</translation>
    </message>
    <message>
        <source>Next (Enter)</source>
        <translation>Nächster Treffer (Eingabe)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Ganzes Wort</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>\1 to \9 in the replacement stand for the groups</source>
        <translation>\1 bis \9 in der Ersetzung stehen für die Gruppen</translation>
    </message>
    <message>
        <source>In selection</source>
        <translation>In der Auswahl</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Bad expression: %1</source>
        <translation>Fehlerhafter Ausdruck: %1</translation>
    </message>
    <message>
        <source>Continued from the top</source>
        <translation>Vom Anfang an fortgesetzt</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Continued from the bottom</source>
        <translation>Vom Ende an fortgesetzt</translation>
    </message>
    <message>
        <source>No replacements made</source>
        <translation>Es wurde nichts ersetzt</translation>
    </message>
    <message numerus="yes">
        <source>%n replacement made</source>
        <translation><numerusform>%n Ersetzung vorgenommen</numerusform><numerusform>%n Ersetzungen vorgenommen</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n replacements made</source>
        <translation><numerusform>%n Ersetzung vorgenommen</numerusform><numerusform>%n Ersetzungen vorgenommen</numerusform></translation>
    </message>
    <message>
        <source>Select the text to search in first</source>
        <translation>Wählen Sie zuerst den zu durchsuchenden Text aus</translation>
    </message>
    <message>
        <source>counting...</source>
        <translation>wird gezählt …</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>%n match</source>
        <translation><numerusform>%n Treffer</numerusform><numerusform>%n Treffer</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation><numerusform>%n Treffer</numerusform><numerusform>%n Treffer</numerusform></translation>
    </message>
</context>
<context>
    <name>FolderEdit</name>
    <message>
        <source>Browse for a folder</source>
        <translation>Einen Ordner auswählen</translation>
    </message>
    <message>
        <source>Select a Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
</context>
<context>
    <name>GuiMain</name>
    <message>
        <source>Quillet found no private folder to meet later starts in, so each start runs on its own. </source>
        <translation>Quillet hat keinen privaten Ordner gefunden, über den spätere Starts es erreichen können; daher läuft jeder Start für sich. </translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>History...</source>
        <translation>Verlauf …</translation>
    </message>
    <message>
        <source>An untitled text has no history yet: save it first.</source>
        <translation>Ein unbenannter Text hat noch keinen Verlauf: Speichern Sie ihn zuerst.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>No versions are kept in this session.</source>
        <translation>In dieser Sitzung werden keine Fassungen aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>LineChanges</name>
    <message>
        <source>@@ line %1</source>
        <translation>@@ Zeile %1</translation>
    </message>
</context>
<context>
    <name>NoteEditor</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;Any File (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save text to file</source>
        <translation>Text in Datei speichern</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>NotepadDiskMerge</name>
    <message>
        <source>%1 - File Missing (%2)</source>
        <translation>%1 - Datei fehlt (%2)</translation>
    </message>
    <message>
        <source>File has changed, reload?</source>
        <translation>Die Datei wurde geändert. Neu laden?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>%1 - Merged a change made outside Quillet (%2)</source>
        <translation>%1 - Eine außerhalb von Quillet vorgenommene Änderung wurde eingearbeitet (%2)</translation>
    </message>
    <message>
        <source>The file was changed outside Quillet on the same lines as your unsaved changes.</source>
        <translation>Die Datei wurde außerhalb von Quillet in denselben Zeilen geändert wie Ihre ungespeicherten Änderungen.</translation>
    </message>
    <message>
        <source>The file was changed outside Quillet, and it is too big to merge with your unsaved changes.</source>
        <translation>Die Datei wurde außerhalb von Quillet geändert und ist zu groß, um sie mit Ihren ungespeicherten Änderungen zusammenzuführen.</translation>
    </message>
    <message>
        <source>The file was changed outside Quillet, and it no longer reads as %1, so it cannot be merged with your unsaved changes.</source>
        <translation>Die Datei wurde außerhalb von Quillet geändert und lässt sich nicht mehr als %1 lesen, daher kann sie nicht mit Ihren ungespeicherten Änderungen zusammengeführt werden.</translation>
    </message>
    <message>
        <source>Yes: save your text; the other version opens in a new window.</source>
        <translation>Ja: Ihren Text speichern; die andere Fassung wird in einem neuen Fenster geöffnet.</translation>
    </message>
    <message>
        <source>Yes: keep your text here; the other version opens in a new window.</source>
        <translation>Ja: Ihren Text hier behalten; die andere Fassung wird in einem neuen Fenster geöffnet.</translation>
    </message>
    <message>
        <source>No: show the other version here; your text moves to a new window.</source>
        <translation>Nein: Die andere Fassung hier anzeigen; Ihr Text wird in ein neues Fenster verschoben.</translation>
    </message>
    <message>
        <source>Cancel: save nothing.</source>
        <translation>Abbrechen: Nichts speichern.</translation>
    </message>
    <message>
        <source>Cancel: change nothing.</source>
        <translation>Abbrechen: Nichts ändern.</translation>
    </message>
    <message>
        <source>The version of %1 changed outside Quillet</source>
        <translation>Die außerhalb von Quillet geänderte Fassung von %1</translation>
    </message>
    <message>
        <source>%1 - Kept both versions of %2: the other one is in a new window</source>
        <translation>%1 - Beide Fassungen von %2 behalten: Die andere befindet sich in einem neuen Fenster</translation>
    </message>
    <message>
        <source>Your unsaved text of %1</source>
        <translation>Ihr ungespeicherter Text von %1</translation>
    </message>
</context>
<context>
    <name>NotepadFileCommands</name>
    <message>
        <source>Switching from CTD/STXT mode, so editor is being cleared!</source>
        <translation>Der CTD/STXT-Modus wird verlassen, daher wird der Editor geleert!</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>%1 - File Opened (%2)</source>
        <translation>%1 - Datei geöffnet (%2)</translation>
    </message>
    <message>
        <source>Quillet [%1] - opening</source>
        <translation>Quillet [%1] - wird geöffnet</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>%1 wird geöffnet …</translation>
    </message>
    <message>
        <source>Yes: save the file as UTF-8 instead.</source>
        <translation>Ja: Die Datei stattdessen als UTF-8 speichern.</translation>
    </message>
    <message>
        <source>No or Cancel: save nothing; the caret goes to the character.</source>
        <translation>Nein oder Abbrechen: Nichts speichern; die Schreibmarke springt zu dem Zeichen.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Please wait for the import to end.</source>
        <translation>Bitte warten Sie, bis der Import beendet ist.</translation>
    </message>
    <message>
        <source>%1 - File Saved (%2), with a change made outside Quillet merged in</source>
        <translation>%1 - Datei gespeichert (%2), eine außerhalb von Quillet vorgenommene Änderung wurde eingearbeitet</translation>
    </message>
    <message>
        <source>%1 - File Saved (%2)</source>
        <translation>%1 - Datei gespeichert (%2)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>File is modified, save first?</source>
        <translation>Die Datei wurde geändert. Zuerst speichern?</translation>
    </message>
    <message>
        <source>Quillet - Untitled</source>
        <translation>Quillet - Unbenannt</translation>
    </message>
    <message>
        <source>%1 - File Created</source>
        <translation>%1 - Datei erstellt</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Sectioned TXT Document</source>
        <translation>TXT-Dokument mit Abschnitten</translation>
    </message>
    <message>
        <source>Compressed TXT Document</source>
        <translation>Komprimiertes TXT-Dokument</translation>
    </message>
    <message>
        <source>Unicode (UTF-8 with BOM)</source>
        <translation>Unicode (UTF-8 mit BOM)</translation>
    </message>
    <message>
        <source>Reopening it with another encoding discards your unsaved changes. Save first?</source>
        <translation>Beim erneuten Öffnen mit einer anderen Kodierung gehen Ihre ungespeicherten Änderungen verloren. Zuerst speichern?</translation>
    </message>
    <message>
        <source>Save current file first?</source>
        <translation>Aktuelle Datei zuerst speichern?</translation>
    </message>
    <message>
        <source>Save file first?</source>
        <translation>Datei zuerst speichern?</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The help file is missing:</source>
        <translation>Die Hilfedatei fehlt:</translation>
    </message>
</context>
<context>
    <name>NotepadMarkupCommands</name>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Thought</source>
        <translation>Gedanke</translation>
    </message>
    <message>
        <source>Header 01</source>
        <translation>Überschrift 01</translation>
    </message>
    <message>
        <source>Header 02</source>
        <translation>Überschrift 02</translation>
    </message>
    <message>
        <source>Header 03</source>
        <translation>Überschrift 03</translation>
    </message>
    <message>
        <source>Header 04</source>
        <translation>Überschrift 04</translation>
    </message>
    <message>
        <source>Monospaced</source>
        <translation>Festbreitenschrift</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Zitat</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Umbruch</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Überschriften</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Other Tags</source>
        <translation>Weitere Tags</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Library Related</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>NotepadStatusBar</name>
    <message>
        <source>Line Ends</source>
        <translation>Zeilenenden</translation>
    </message>
    <message>
        <source>Convert to &amp;LF (Linux, macOS)</source>
        <translation>In &amp;LF umwandeln (Linux, macOS)</translation>
    </message>
    <message>
        <source>Convert to C&amp;R LF (Windows)</source>
        <translation>In C&amp;R LF umwandeln (Windows)</translation>
    </message>
    <message>
        <source>Convert to &amp;CR (classic Mac OS)</source>
        <translation>In &amp;CR umwandeln (klassisches Mac OS)</translation>
    </message>
    <message>
        <source>How lines end: click to convert the text</source>
        <translation>Wie die Zeilen enden: Klicken, um den Text umzuwandeln</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodierung</translation>
    </message>
    <message>
        <source>&amp;Reopen with Encoding</source>
        <translation>Mit Kodierung &amp;erneut öffnen</translation>
    </message>
    <message>
        <source>&amp;Save with Encoding</source>
        <translation>Mit Kodierung &amp;speichern</translation>
    </message>
    <message>
        <source>The file's encoding: click to reopen or save it in another</source>
        <translation>Die Kodierung der Datei: Klicken, um sie in einer anderen erneut zu öffnen oder zu speichern</translation>
    </message>
    <message>
        <source>Ln 1, Col 1</source>
        <translation>Z. 1, Sp. 1</translation>
    </message>
    <message>
        <source>Ln %1, Col %2</source>
        <translation>Z. %1, Sp. %2</translation>
    </message>
    <message>
        <source>Sel %1</source>
        <translation>Ausw. %1</translation>
    </message>
    <message>
        <source>Sel %1 bytes</source>
        <translation>Ausw. %1 Bytes</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Sectioned</source>
        <translation>Mit Abschnitten</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Einfacher Text</translation>
    </message>
</context>
<context>
    <name>NotepadTemplateCommands</name>
    <message>
        <source>File has changed do you wish to save first?</source>
        <translation>Die Datei wurde geändert. Möchten Sie sie zuerst speichern?</translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation>Neu aus Vorlage</translation>
    </message>
    <message>
        <source>New CTD From Template</source>
        <translation>Neue CTD-Datei aus Vorlage</translation>
    </message>
    <message>
        <source>Save As Template</source>
        <translation>Als Vorlage speichern</translation>
    </message>
    <message>
        <source>Save CTD File as Template</source>
        <translation>CTD-Datei als Vorlage speichern</translation>
    </message>
    <message>
        <source>Add Prompt</source>
        <translation>Eingabeaufforderung hinzufügen</translation>
    </message>
    <message>
        <source>Use Separators : True</source>
        <translation>Trennlinien verwenden: Ja</translation>
    </message>
    <message>
        <source>Use Separators : False</source>
        <translation>Trennlinien verwenden: Nein</translation>
    </message>
    <message>
        <source>Use Time Stamp : True</source>
        <translation>Zeitstempel verwenden: Ja</translation>
    </message>
    <message>
        <source>Use Time Stamp : False</source>
        <translation>Zeitstempel verwenden: Nein</translation>
    </message>
    <message>
        <source>Use Title : True</source>
        <translation>Titel verwenden: Ja</translation>
    </message>
    <message>
        <source>Use Title : False</source>
        <translation>Titel verwenden: Nein</translation>
    </message>
    <message>
        <source>Insert Variable</source>
        <translation>Variable einfügen</translation>
    </message>
    <message>
        <source>Error loading template!</source>
        <translation>Fehler beim Laden der Vorlage!</translation>
    </message>
    <message>
        <source>%1 - File Created from (%2)</source>
        <translation>%1 - Datei erstellt aus (%2)</translation>
    </message>
    <message>
        <source>Create new CTD File</source>
        <translation>Neue CTD-Datei erstellen</translation>
    </message>
    <message>
        <source>CTD Files</source>
        <translation>CTD-Dateien</translation>
    </message>
    <message>
        <source>Must supply new filename to create CTD File from template!</source>
        <translation>Um eine CTD-Datei aus einer Vorlage zu erstellen, muss ein neuer Dateiname angegeben werden!</translation>
    </message>
    <message>
        <source>Error! Unable to create output filename!</source>
        <translation>Fehler! Die Ausgabedatei kann nicht erstellt werden!</translation>
    </message>
    <message>
        <source>%1 - New file created from template!</source>
        <translation>%1 - Neue Datei aus Vorlage erstellt!</translation>
    </message>
    <message>
        <source>"%1" holds no character a file name can keep.</source>
        <translation>„%1“ enthält kein Zeichen, das in einem Dateinamen stehen kann.</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>Namen eingeben</translation>
    </message>
    <message>
        <source>Template Saved to (%1)</source>
        <translation>Vorlage gespeichert unter (%1)</translation>
    </message>
    <message>
        <source>Enter Template Name (No extension)</source>
        <translation>Namen der Vorlage eingeben (ohne Dateiendung)</translation>
    </message>
    <message>
        <source>Error! Unable to create template!</source>
        <translation>Fehler! Die Vorlage kann nicht erstellt werden!</translation>
    </message>
    <message>
        <source>Enter prompt:</source>
        <translation>Eingabeaufforderung eingeben:</translation>
    </message>
</context>
<context>
    <name>NotepadTextCommands</name>
    <message>
        <source>Select None</source>
        <translation>Nichts auswählen</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Leerraum entfernen</translation>
    </message>
    <message>
        <source>Trim Left</source>
        <translation>Leerraum links entfernen</translation>
    </message>
    <message>
        <source>Trim Right</source>
        <translation>Leerraum rechts entfernen</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Sort (Reverse)</source>
        <translation>Sortieren (umgekehrt)</translation>
    </message>
    <message>
        <source>Remove Blank Lines</source>
        <translation>Leerzeilen entfernen</translation>
    </message>
    <message>
        <source>Wrap to Gutter</source>
        <translation>Am Rand umbrechen</translation>
    </message>
    <message>
        <source>Count Words</source>
        <translation>Wörter zählen</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Rechnername</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Directory Name</source>
        <translation>Ordnername</translation>
    </message>
    <message>
        <source>From File</source>
        <translation>Aus Datei</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Wortanfänge groß</translation>
    </message>
    <message>
        <source>Sentence Case</source>
        <translation>Satzanfang groß</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>URL-kodieren</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>URL-dekodieren</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Entschlüsseln</translation>
    </message>
    <message>
        <source>A reversible scramble of the selected text, not encryption: anyone can undo it with Decrypt.</source>
        <translation>Eine umkehrbare Verwürfelung des ausgewählten Texts, keine Verschlüsselung: Jeder kann sie mit „Entschlüsseln“ rückgängig machen.</translation>
    </message>
    <message>
        <source>Search Google for Selection</source>
        <translation>Auswahl mit Google suchen</translation>
    </message>
    <message>
        <source>Search Google Image Search with Selection</source>
        <translation>Auswahl mit der Google-Bildersuche suchen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find Bar</source>
        <translation>Suchleiste</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>Suchen und ersetzen</translation>
    </message>
    <message>
        <source>Find Again</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Goto Line</source>
        <translation>Gehe zu Zeile</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Change Case</source>
        <translation>Groß-/Kleinschreibung ändern</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Wrap to character count?</source>
        <translation>Nach wie vielen Zeichen umbrechen?</translation>
    </message>
    <message>
        <source>Whole Editor : %1</source>
        <translation>Gesamter Editor: %1</translation>
    </message>
    <message>
        <source>Selection : %1</source>
        <translation>Auswahl: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Any File</source>
        <translation>Beliebige Datei</translation>
    </message>
    <message>
        <source>Select a folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>Text was not found.</source>
        <translation>Der Text wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>No replacements made.</source>
        <translation>Es wurde nichts ersetzt.</translation>
    </message>
    <message numerus="yes">
        <source>%n replacement made.</source>
        <translation><numerusform>%n Ersetzung vorgenommen.</numerusform><numerusform>%n Ersetzungen vorgenommen.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n replacements made.</source>
        <translation><numerusform>%n Ersetzung vorgenommen.</numerusform><numerusform>%n Ersetzungen vorgenommen.</numerusform></translation>
    </message>
</context>
<context>
    <name>NotepadViewCommands</name>
    <message>
        <source>Word Wrap</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <source>Whitespace</source>
        <translation>Leerraum</translation>
    </message>
    <message>
        <source>Show blanks and tabs as marks</source>
        <translation>Leerzeichen und Tabulatoren als Zeichen anzeigen</translation>
    </message>
    <message>
        <source>Right Edge</source>
        <translation>Rechter Rand</translation>
    </message>
    <message>
        <source>Show the line at column 120</source>
        <translation>Die Linie bei Spalte 120 anzeigen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Hide Ribbon</source>
        <translation>Menüband ausblenden</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Menüband</translation>
    </message>
    <message>
        <source>Wrapped because a line is longer than %1 KB; untick to unwrap this text</source>
        <translation>Umgebrochen, weil eine Zeile länger als %1 KB ist; abwählen, um diesen Text nicht umzubrechen</translation>
    </message>
    <message>
        <source>Lines wrapped: a line is too long to show unwrapped</source>
        <translation>Zeilen umgebrochen: Eine Zeile ist zu lang, um sie ohne Umbruch anzuzeigen</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken …</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>The text could not be printed.</source>
        <translation>Der Text konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Gedruckt</translation>
    </message>
</context>
<context>
    <name>PrintOptions</name>
    <message>
        <source>Line &amp;numbers</source>
        <translation>Zeilen&amp;nummern</translation>
    </message>
    <message>
        <source>&amp;Whole document</source>
        <translation>&amp;Gesamtes Dokument</translation>
    </message>
    <message>
        <source>&amp;Current section</source>
        <translation>&amp;Aktueller Abschnitt</translation>
    </message>
</context>
<context>
    <name>PrivateFolder</name>
    <message>
        <source>No folder was named.</source>
        <translation>Es wurde kein Ordner angegeben.</translation>
    </message>
    <message>
        <source>The folder "%1" cannot be created.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The folder "%1" cannot be created: %2.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>"%1" is a link, not a private folder.</source>
        <translation>„%1“ ist eine Verknüpfung, kein privater Ordner.</translation>
    </message>
    <message>
        <source>"%1" is not a folder.</source>
        <translation>„%1“ ist kein Ordner.</translation>
    </message>
    <message>
        <source>The folder "%1" belongs to another user.</source>
        <translation>Der Ordner „%1“ gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>The folder "%1" is open to other users and cannot be made private: %2.</source>
        <translation>Der Ordner „%1“ ist für andere Benutzer zugänglich und kann nicht privat gemacht werden: %2.</translation>
    </message>
</context>
<context>
    <name>QuickFileWrite</name>
    <message>
        <source>Cannot write "%1": another program keeps changing it. Nothing was changed; try again.</source>
        <translation>„%1“ kann nicht geschrieben werden: Ein anderes Programm ändert die Datei ständig. Es wurde nichts geändert; versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>RecoveryAtStart</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Recover Unsaved Text</source>
        <translation>Ungespeicherten Text wiederherstellen</translation>
    </message>
    <message>
        <source>The file no longer exists. Its recovered text opens as a new, untitled text.</source>
        <translation>Die Datei existiert nicht mehr. Ihr wiederhergestellter Text wird als neuer, unbenannter Text geöffnet.</translation>
    </message>
    <message>
        <source>The file has changed on disk since this text was kept.</source>
        <translation>Die Datei wurde auf dem Datenträger geändert, seit dieser Text aufbewahrt wurde.</translation>
    </message>
    <message>
        <source>Yes restores the recovered text (saving it replaces the file), No keeps the file as it is and deletes the recovered text, Cancel decides at the next start.</source>
        <translation>„Ja“ stellt den wiederhergestellten Text wieder her (Speichern ersetzt die Datei), „Nein“ lässt die Datei, wie sie ist, und löscht den wiederhergestellten Text, „Abbrechen“ entscheidet beim nächsten Start.</translation>
    </message>
    <message>
        <source>The section "%1" is no longer in the document. Its recovered text opens as a new, untitled text.</source>
        <translation>Der Abschnitt „%1“ ist nicht mehr im Dokument. Sein wiederhergestellter Text wird als neuer, unbenannter Text geöffnet.</translation>
    </message>
    <message>
        <source>Delete the recovered text for good?</source>
        <translation>Den wiederhergestellten Text endgültig löschen?</translation>
    </message>
    <message numerus="yes">
        <source>%n item will be deleted.</source>
        <translation><numerusform>%n Eintrag wird gelöscht.</numerusform><numerusform>%n Einträge werden gelöscht.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n items will be deleted.</source>
        <translation><numerusform>%n Eintrag wird gelöscht.</numerusform><numerusform>%n Einträge werden gelöscht.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n damaged copy cannot be restored. Damaged copies are kept and offered again at the next start.</source>
        <translation><numerusform>%n beschädigte Kopie kann nicht wiederhergestellt werden. Beschädigte Kopien werden aufbewahrt und beim nächsten Start erneut angeboten.</numerusform><numerusform>%n beschädigte Kopien können nicht wiederhergestellt werden. Beschädigte Kopien werden aufbewahrt und beim nächsten Start erneut angeboten.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n damaged copies cannot be restored. Damaged copies are kept and offered again at the next start.</source>
        <translation><numerusform>%n beschädigte Kopie kann nicht wiederhergestellt werden. Beschädigte Kopien werden aufbewahrt und beim nächsten Start erneut angeboten.</numerusform><numerusform>%n beschädigte Kopien können nicht wiederhergestellt werden. Beschädigte Kopien werden aufbewahrt und beim nächsten Start erneut angeboten.</numerusform></translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>it is not a recovery copy</source>
        <translation>es ist keine Wiederherstellungskopie</translation>
    </message>
    <message>
        <source>its header is incomplete</source>
        <translation>ihr Kopfteil ist unvollständig</translation>
    </message>
    <message>
        <source>its header line "%1" is damaged</source>
        <translation>ihre Kopfzeile „%1“ ist beschädigt</translation>
    </message>
    <message>
        <source>it was cut short</source>
        <translation>sie wurde abgeschnitten</translation>
    </message>
    <message>
        <source>it holds more than its header says</source>
        <translation>sie enthält mehr, als ihr Kopfteil angibt</translation>
    </message>
    <message>
        <source>its end is damaged</source>
        <translation>ihr Ende ist beschädigt</translation>
    </message>
    <message>
        <source>its checksum line is damaged</source>
        <translation>ihre Prüfsummenzeile ist beschädigt</translation>
    </message>
    <message>
        <source>its checksum does not match (the copy is damaged)</source>
        <translation>ihre Prüfsumme stimmt nicht (die Kopie ist beschädigt)</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>The recovery folder "%1" cannot be locked.</source>
        <translation>Der Wiederherstellungsordner „%1“ kann nicht gesperrt werden.</translation>
    </message>
    <message>
        <source>it is not a file of yours</source>
        <translation>die Datei gehört nicht Ihnen</translation>
    </message>
    <message>
        <source>it is too large to be a recovery copy</source>
        <translation>die Datei ist zu groß für eine Wiederherstellungskopie</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>zum Lesen der Datei ist nicht genug Speicher vorhanden</translation>
    </message>
</context>
<context>
    <name>RecoveryWriter</name>
    <message>
        <source>the copy could not be written</source>
        <translation>die Kopie konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Quillet cannot keep a recovery copy of %1:</source>
        <translation>Quillet kann keine Wiederherstellungskopie von %1 anlegen:</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>Ribbon</name>
    <message>
        <source>Show the ribbon</source>
        <translation>Menüband anzeigen</translation>
    </message>
    <message>
        <source>Hide the ribbon</source>
        <translation>Menüband ausblenden</translation>
    </message>
</context>
<context>
    <name>RtfImport</name>
    <message>
        <source>it is not an RTF document (it does not begin with "{\rtf")</source>
        <translation>es ist kein RTF-Dokument (es beginnt nicht mit „{\rtf“)</translation>
    </message>
</context>
<context>
    <name>SectionAddToCommand</name>
    <message>
        <source>Add To Using Dialog</source>
        <translation>Über Dialog hinzufügen</translation>
    </message>
    <message>
        <source>File is modified, would you like to save first?</source>
        <translation>Die Datei wurde geändert. Möchten Sie sie zuerst speichern?</translation>
    </message>
    <message>
        <source>Add Section to (%1)</source>
        <translation>Abschnitt hinzufügen zu (%1)</translation>
    </message>
    <message>
        <source>Your entry is still in the dialog.</source>
        <translation>Ihr Eintrag befindet sich noch im Dialog.</translation>
    </message>
</context>
<context>
    <name>SectionController</name>
    <message>
        <source>Another program changed the section "%1" too.</source>
        <translation>Ein anderes Programm hat den Abschnitt „%1“ ebenfalls geändert.</translation>
    </message>
    <message>
        <source>Its text is kept in the new section "%1".</source>
        <translation>Sein Text wird im neuen Abschnitt „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Bookmarks Manager</source>
        <translation>Lesezeichenverwaltung</translation>
    </message>
    <message>
        <source>Sections added by another program were taken in</source>
        <translation>Von einem anderen Programm hinzugefügte Abschnitte wurden übernommen</translation>
    </message>
    <message>
        <source>"%1" has text that Quillet cannot keep: %2.</source>
        <translation>„%1“ enthält Text, den Quillet nicht behalten kann: %2.</translation>
    </message>
    <message>
        <source>It will be left out when the document is next written.</source>
        <translation>Er wird beim nächsten Schreiben des Dokuments weggelassen.</translation>
    </message>
    <message>
        <source>The document file had been removed by another program and was written anew from this window.</source>
        <translation>Die Dokumentdatei wurde von einem anderen Programm entfernt und aus diesem Fenster neu geschrieben.</translation>
    </message>
    <message>
        <source>The texts of these sections were lost with it:</source>
        <translation>Die Texte dieser Abschnitte gingen dabei verloren:</translation>
    </message>
    <message>
        <source>Bookmark This Section</source>
        <translation>Lesezeichen für diesen Abschnitt</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>(No bookmarks)</source>
        <translation>(Keine Lesezeichen)</translation>
    </message>
    <message>
        <source>Enter Section Title</source>
        <translation>Titel des Abschnitts eingeben</translation>
    </message>
    <message>
        <source>Please enter a new name for section:</source>
        <translation>Bitte geben Sie einen neuen Namen für den Abschnitt ein:</translation>
    </message>
    <message>
        <source>File is modified, would you like to save first?</source>
        <translation>Die Datei wurde geändert. Möchten Sie sie zuerst speichern?</translation>
    </message>
</context>
<context>
    <name>SectionImportCommands</name>
    <message>
        <source>Please beware the ePUB import is HIGHLY experimental</source>
        <translation>Bitte beachten Sie: Der ePUB-Import ist HÖCHST experimentell</translation>
    </message>
    <message>
        <source>It also doesn't read meta data at this time!</source>
        <translation>Außerdem liest er derzeit keine Metadaten!</translation>
    </message>
    <message>
        <source>Please beware the HTML import is HIGHLY experimental</source>
        <translation>Bitte beachten Sie: Der HTML-Import ist HÖCHST experimentell</translation>
    </message>
    <message>
        <source>and may not produce the results you were hoping for!</source>
        <translation>und liefert möglicherweise nicht die erhofften Ergebnisse!</translation>
    </message>
    <message>
        <source>Import .RTF Document</source>
        <translation>.RTF-Dokument importieren</translation>
    </message>
    <message>
        <source>Import .TXT Documents</source>
        <translation>.TXT-Dokumente importieren</translation>
    </message>
    <message>
        <source>Import .HTML Documents</source>
        <translation>.HTML-Dokumente importieren</translation>
    </message>
    <message>
        <source>Import ePUB</source>
        <translation>ePUB importieren</translation>
    </message>
    <message>
        <source>Import RTF Document (Current Section)</source>
        <translation>RTF-Dokument importieren (aktueller Abschnitt)</translation>
    </message>
    <message>
        <source>Import TXT Document (Current Section)</source>
        <translation>TXT-Dokument importieren (aktueller Abschnitt)</translation>
    </message>
    <message>
        <source>Import HTML Document (Current Section)</source>
        <translation>HTML-Dokument importieren (aktueller Abschnitt)</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Textdateien</translation>
    </message>
    <message>
        <source>HTML Documents</source>
        <translation>HTML-Dokumente</translation>
    </message>
    <message>
        <source>ePUB Documents</source>
        <translation>ePUB-Dokumente</translation>
    </message>
    <message>
        <source>Rich Text Documents</source>
        <translation>RTF-Dokumente</translation>
    </message>
    <message>
        <source>Import .TXT File(s)</source>
        <translation>.TXT-Datei(en) importieren</translation>
    </message>
    <message>
        <source>Import .HTML File(s)</source>
        <translation>.HTML-Datei(en) importieren</translation>
    </message>
    <message>
        <source>Import .RTF File(s)</source>
        <translation>.RTF-Datei(en) importieren</translation>
    </message>
    <message>
        <source>Import ePUB File</source>
        <translation>ePUB-Datei importieren</translation>
    </message>
    <message>
        <source>To import into a section, a section must be selected!</source>
        <translation>Um in einen Abschnitt zu importieren, muss ein Abschnitt ausgewählt sein!</translation>
    </message>
    <message>
        <source>There is not enough memory to import the file.</source>
        <translation>Zum Importieren der Datei ist nicht genügend Speicher vorhanden.</translation>
    </message>
    <message>
        <source>Writing the document...</source>
        <translation>Das Dokument wird geschrieben …</translation>
    </message>
    <message>
        <source>The files before it were imported.</source>
        <translation>Die Dateien davor wurden importiert.</translation>
    </message>
</context>
<context>
    <name>SectionOps</name>
    <message>
        <source>Cannot have two section names with the same name!</source>
        <translation>Zwei Abschnitte können nicht denselben Namen haben!</translation>
    </message>
    <message>
        <source>Section names cannot contain line breaks!</source>
        <translation>Abschnittsnamen dürfen keine Zeilenumbrüche enthalten!</translation>
    </message>
    <message>
        <source>Please select a section first!</source>
        <translation>Bitte wählen Sie zuerst einen Abschnitt aus!</translation>
    </message>
    <message>
        <source>Section name is either not changed or blank, cannot be either!</source>
        <translation>Der Abschnittsname ist unverändert oder leer; beides ist nicht möglich!</translation>
    </message>
    <message>
        <source>Section names must be unique!</source>
        <translation>Abschnittsnamen müssen eindeutig sein!</translation>
    </message>
    <message>
        <source>There is no section number %1 in "%2"</source>
        <translation>In „%2“ gibt es keinen Abschnitt Nummer %1</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>%1 will be deleted!</source>
        <translation>Dies löscht %1!</translation>
    </message>
    <message>
        <source>section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>sections</source>
        <translation>Abschnitte</translation>
    </message>
    <message>
        <source>A section name</source>
        <translation>Ein Abschnittsname</translation>
    </message>
</context>
<context>
    <name>SectionPanel</name>
    <message>
        <source>Sections</source>
        <translation>Abschnitte</translation>
    </message>
</context>
<context>
    <name>SectionedDocument</name>
    <message>
        <source>"%1" is not a sectioned document name (.stxt or .ctd)</source>
        <translation>„%1“ ist kein Name eines Dokuments mit Abschnitten (.stxt oder .ctd)</translation>
    </message>
    <message>
        <source>Cannot create a scratch file in "%1": %2</source>
        <translation>In „%1“ kann keine Arbeitsdatei angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write a scratch file in "%1": %2</source>
        <translation>In „%1“ kann keine Arbeitsdatei geschrieben werden: %2</translation>
    </message>
    <message>
        <source>1 line before the first section</source>
        <translation>1 Zeile vor dem ersten Abschnitt</translation>
    </message>
    <message>
        <source>%1 lines before the first section</source>
        <translation>%1 Zeilen vor dem ersten Abschnitt</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>a repeated section %1 (%2)</source>
        <translation>ein wiederholter Abschnitt %1 (%2)</translation>
    </message>
    <message>
        <source>%1 repeated sections (%2; %3)</source>
        <translation>%1 wiederholte Abschnitte (%2; %3)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Only .stxt and .ctd documents convert into each other.</source>
        <translation>Nur .stxt- und .ctd-Dokumente lassen sich ineinander umwandeln.</translation>
    </message>
    <message>
        <source>"%1" does not exist.</source>
        <translation>„%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>Cannot open "%1": %2.</source>
        <translation>„%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>There was a problem saving that file</source>
        <translation>Beim Speichern dieser Datei ist ein Problem aufgetreten</translation>
    </message>
</context>
<context>
    <name>SessionFile</name>
    <message>
        <source>"%1" is too large to be a list of open windows; no window was reopened.</source>
        <translation>„%1“ ist zu groß für eine Liste offener Fenster; es wurde kein Fenster wieder geöffnet.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The command line is too long to hand over.</source>
        <translation>Die Befehlszeile ist zu lang für die Übergabe.</translation>
    </message>
    <message>
        <source>The running instance did not confirm the hand-over.</source>
        <translation>Die laufende Instanz hat die Übergabe nicht bestätigt.</translation>
    </message>
    <message>
        <source>The running instance gave an unexpected answer.</source>
        <translation>Die laufende Instanz hat unerwartet geantwortet.</translation>
    </message>
</context>
<context>
    <name>SpellChecker</name>
    <message>
        <source>The dictionary "%1" cannot be read.</source>
        <translation>Das Wörterbuch „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The dictionary "%1" is in an encoding Quillet cannot read (%2).</source>
        <translation>Das Wörterbuch „%1“ hat eine Zeichenkodierung, die Quillet nicht lesen kann (%2).</translation>
    </message>
</context>
<context>
    <name>SpellCommands</name>
    <message>
        <source>Spelling</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>Check Spelling</source>
        <translation>Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed (looked in %1). Install one, such as the package hunspell-en-us.</source>
        <translation>Es ist kein Wörterbuch für die Rechtschreibprüfung installiert (gesucht in %1). Installieren Sie eines, zum Beispiel das Paket hunspell-de-de.</translation>
    </message>
    <message>
        <source>Underline misspelled words</source>
        <translation>Falsch geschriebene Wörter unterstreichen</translation>
    </message>
    <message>
        <source>No dictionary for %1 is installed</source>
        <translation>Für %1 ist kein Wörterbuch installiert</translation>
    </message>
    <message>
        <source>(No suggestions)</source>
        <translation>(Keine Vorschläge)</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Zum Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
</context>
<context>
    <name>StaleCopies</name>
    <message>
        <source>There is no private temporary folder for working copies</source>
        <translation>Es gibt keinen privaten temporären Ordner für Arbeitskopien</translation>
    </message>
</context>
<context>
    <name>StartActionCommands</name>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>Die Datei „%1“ existiert nicht.</translation>
    </message>
</context>
<context>
    <name>TemplateFiles</name>
    <message>
        <source>neither a compressed document nor document text</source>
        <translation>weder ein komprimiertes Dokument noch Dokumenttext</translation>
    </message>
    <message>
        <source>The template is damaged: %1.</source>
        <translation>Die Vorlage ist beschädigt: %1.</translation>
    </message>
</context>
<context>
    <name>TextEncoding</name>
    <message>
        <source>The byte %1 at offset %2 is not defined in %3.</source>
        <translation>Das Byte %1 an Position %2 ist in %3 nicht definiert.</translation>
    </message>
    <message>
        <source>The encoding %1 is not known.</source>
        <translation>Die Zeichenkodierung %1 ist unbekannt.</translation>
    </message>
    <message>
        <source>%1 at offset %2 in %3.</source>
        <translation>%1 (an Position %2 in %3).</translation>
    </message>
    <message>
        <source>The bytes would not be written back the same</source>
        <translation>Die Bytes würden nicht unverändert zurückgeschrieben</translation>
    </message>
    <message>
        <source>The text ends inside a character</source>
        <translation>Der Text endet mitten in einem Zeichen</translation>
    </message>
    <message>
        <source>The bytes cannot be read</source>
        <translation>Die Bytes können nicht gelesen werden</translation>
    </message>
    <message>
        <source>The character “%1” (U+%2) on line %3 cannot be saved in %4.</source>
        <translation>Das Zeichen „%1“ (U+%2) in Zeile %3 kann nicht in %4 gespeichert werden.</translation>
    </message>
    <message>
        <source>The byte %1 on line %2 is not text and cannot be saved in %3.</source>
        <translation>Das Byte %1 in Zeile %2 ist kein Text und kann nicht in %3 gespeichert werden.</translation>
    </message>
    <message>
        <source>The text cannot be saved in %1.</source>
        <translation>Der Text kann nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 is not an 8-bit encoding.</source>
        <translation>%1 ist keine 8-Bit-Zeichenkodierung.</translation>
    </message>
    <message>
        <source>Unicode (UTF-8)</source>
        <translation>Unicode (UTF-8)</translation>
    </message>
    <message>
        <source>Unicode (UTF-16LE)</source>
        <translation>Unicode (UTF-16LE)</translation>
    </message>
    <message>
        <source>Unicode (UTF-16BE)</source>
        <translation>Unicode (UTF-16BE)</translation>
    </message>
    <message>
        <source>Unicode (UTF-32LE)</source>
        <translation>Unicode (UTF-32LE)</translation>
    </message>
    <message>
        <source>Unicode (UTF-32BE)</source>
        <translation>Unicode (UTF-32BE)</translation>
    </message>
    <message>
        <source>Western (Windows-1252)</source>
        <translation>Westlich (Windows-1252)</translation>
    </message>
    <message>
        <source>Western (ISO-8859-1)</source>
        <translation>Westlich (ISO-8859-1)</translation>
    </message>
    <message>
        <source>Western (ISO-8859-15)</source>
        <translation>Westlich (ISO-8859-15)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Mitteleuropäisch (Windows-1250)</translation>
    </message>
    <message>
        <source>Central European (ISO-8859-2)</source>
        <translation>Mitteleuropäisch (ISO-8859-2)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Kyrillisch (Windows-1251)</translation>
    </message>
    <message>
        <source>Cyrillic (KOI8-R)</source>
        <translation>Kyrillisch (KOI8-R)</translation>
    </message>
    <message>
        <source>Cyrillic (KOI8-U)</source>
        <translation>Kyrillisch (KOI8-U)</translation>
    </message>
    <message>
        <source>Cyrillic (ISO-8859-5)</source>
        <translation>Kyrillisch (ISO-8859-5)</translation>
    </message>
    <message>
        <source>Cyrillic (DOS 866)</source>
        <translation>Kyrillisch (DOS 866)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Griechisch (Windows-1253)</translation>
    </message>
    <message>
        <source>Greek (ISO-8859-7)</source>
        <translation>Griechisch (ISO-8859-7)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Türkisch (Windows-1254)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Hebräisch (Windows-1255)</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Arabisch (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Baltisch (Windows-1257)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>Vietnamesisch (Windows-1258)</translation>
    </message>
    <message>
        <source>Thai (TIS-620)</source>
        <translation>Thailändisch (TIS-620)</translation>
    </message>
    <message>
        <source>Japanese (Shift_JIS)</source>
        <translation>Japanisch (Shift_JIS)</translation>
    </message>
    <message>
        <source>Japanese (EUC-JP)</source>
        <translation>Japanisch (EUC-JP)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GB18030)</source>
        <translation>Chinesisch (vereinfacht, GB18030)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Big5)</source>
        <translation>Chinesisch (traditionell, Big5)</translation>
    </message>
    <message>
        <source>Korean (EUC-KR)</source>
        <translation>Koreanisch (EUC-KR)</translation>
    </message>
    <message>
        <source>DOS (CP437)</source>
        <translation>DOS (CP437)</translation>
    </message>
    <message>
        <source>%1 with BOM</source>
        <translation>%1 mit BOM</translation>
    </message>
</context>
<context>
    <name>TextLanguages</name>
    <message>
        <source>"%1" is not a language.</source>
        <translation>„%1“ ist keine Sprache.</translation>
    </message>
</context>
<context>
    <name>TfrmAsk</name>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TfrmDLGAbout</name>
    <message>
        <source>The application framework: windows, dialogs and the tray.</source>
        <translation>Das Anwendungsgerüst: Fenster, Dialoge und der Systembereich der Kontrollleiste.</translation>
    </message>
    <message>
        <source>The text editor component with its colouring, folding and margins.</source>
        <translation>Die Texteditor-Komponente mit Einfärbung, Ausblenden von Blöcken und Rändern.</translation>
    </message>
    <message>
        <source>The compression inside CTD documents and EPUB books.</source>
        <translation>Die Kompression in CTD-Dokumenten und EPUB-Büchern.</translation>
    </message>
    <message>
        <source>Reading the archives EPUB books are stored in.</source>
        <translation>Das Lesen der Archive, in denen EPUB-Bücher gespeichert sind.</translation>
    </message>
    <message>
        <source>About Quillet Version </source>
        <translation>Über Quillet Version </translation>
    </message>
    <message>
        <source>About Quillet</source>
        <translation>Über Quillet</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Application Details</source>
        <translation>Anwendungsdetails</translation>
    </message>
    <message>
        <source>With Thanks</source>
        <translation>Danksagung</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Quillet is a notepad that lives in the notification area.

From the tray menu it opens new and existing files in editor windows, lists the recently used files and switches between the open windows. A desktop file (".qltop") named on the command line opens the files it lists.

Editor windows edit plain text, configuration files (with INI colouring) and template files byte for byte, keeping each file's line ends, with line numbers, change marks, bookmarks and folding. A window watches its file and says when another program changed or deleted it.

Sectioned documents (STXT, and CTD, their compressed form) are edited section by section, with a section list, document properties and bookmarks.

Before a save replaces a file, the old content is kept in the backup folder, and every file is written whole or not at all.</source>
        <translation>Quillet ist ein Notizblock, der im Benachrichtigungsbereich wohnt.

Über das Menü im Systembereich öffnet es neue und vorhandene Dateien in Editorfenstern, listet die zuletzt verwendeten Dateien auf und wechselt zwischen den offenen Fenstern. Eine auf der Befehlszeile angegebene Arbeitsflächendatei („.qltop“) öffnet die darin aufgeführten Dateien.

Editorfenster bearbeiten einfachen Text, Konfigurationsdateien (mit INI-Einfärbung) und Vorlagendateien Byte für Byte, behalten die Zeilenenden jeder Datei bei und bieten Zeilennummern, Änderungsmarkierungen, Lesezeichen und das Ausblenden von Blöcken. Ein Fenster überwacht seine Datei und meldet, wenn ein anderes Programm sie geändert oder gelöscht hat.

Dokumente mit Abschnitten (STXT und CTD, ihre komprimierte Form) werden Abschnitt für Abschnitt bearbeitet, mit einer Abschnittsliste, Dokumenteigenschaften und Lesezeichen.

Bevor beim Speichern eine Datei ersetzt wird, wird der alte Inhalt im Sicherungsordner aufbewahrt, und jede Datei wird vollständig oder gar nicht geschrieben.</translation>
    </message>
    <message>
        <source>   About Quillet</source>
        <translation>   Über Quillet</translation>
    </message>
    <message>
        <source>   Application Details</source>
        <translation>   Anwendungsdetails</translation>
    </message>
    <message>
        <source>   With Thanks To...</source>
        <translation>   Mit Dank an …</translation>
    </message>
    <message>
        <source>Quillet Help</source>
        <translation>Quillet-Hilfe</translation>
    </message>
    <message>
        <source>Quillet on the web</source>
        <translation>Quillet im Internet</translation>
    </message>
    <message>
        <source>   Links</source>
        <translation>   Links</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Product Version</source>
        <translation>Produktversion</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Current Username</source>
        <translation>Aktueller Benutzername</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Rechnername</translation>
    </message>
</context>
<context>
    <name>TfrmDLGAddTo</name>
    <message>
        <source>Add to File</source>
        <translation>Zu Datei hinzufügen</translation>
    </message>
    <message>
        <source>Add Separators to Added Items</source>
        <translation>Trennlinien zwischen hinzugefügten Einträgen einfügen</translation>
    </message>
    <message>
        <source>Add Separators : </source>
        <translation>Trennlinien einfügen: </translation>
    </message>
    <message>
        <source>Add Date/Time Stamp?</source>
        <translation>Datums-/Zeitstempel hinzufügen?</translation>
    </message>
    <message>
        <source>Date/Time Stamp : </source>
        <translation>Datums-/Zeitstempel: </translation>
    </message>
    <message>
        <source>Add Title?     </source>
        <translation>Titel hinzufügen?     </translation>
    </message>
    <message>
        <source>Enter a title for the entry here...</source>
        <translation>Geben Sie hier einen Titel für den Eintrag ein …</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>TfrmDLGBookmarks</name>
    <message>
        <source>Bookmarks Manager</source>
        <translation>Lesezeichenverwaltung</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
</context>
<context>
    <name>TfrmDLGCTDProperties</name>
    <message>
        <source>CTD/STXT File Properties</source>
        <translation>Eigenschaften der CTD/STXT-Datei</translation>
    </message>
    <message>
        <source>The document's identifier</source>
        <translation>Die Kennung des Dokuments</translation>
    </message>
    <message>
        <source>Title : </source>
        <translation>Titel: </translation>
    </message>
    <message>
        <source>Author : </source>
        <translation>Autor: </translation>
    </message>
    <message>
        <source>Website : </source>
        <translation>Website: </translation>
    </message>
    <message>
        <source>E-Mail : </source>
        <translation>E-Mail: </translation>
    </message>
    <message>
        <source>Subject : </source>
        <translation>Betreff: </translation>
    </message>
    <message>
        <source>Genre : </source>
        <translation>Genre: </translation>
    </message>
    <message>
        <source>Category : </source>
        <translation>Kategorie: </translation>
    </message>
    <message>
        <source>Summary : </source>
        <translation>Zusammenfassung: </translation>
    </message>
    <message>
        <source>Rating : </source>
        <translation>Bewertung: </translation>
    </message>
    <message>
        <source>Tags : </source>
        <translation>Schlagwörter: </translation>
    </message>
    <message>
        <source>ID : </source>
        <translation>Kennung: </translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Notes : </source>
        <translation>Notizen: </translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>TfrmDLGColorPicker</name>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Red : </source>
        <translation>Rot: </translation>
    </message>
    <message>
        <source>Green : </source>
        <translation>Grün: </translation>
    </message>
    <message>
        <source>Blue : </source>
        <translation>Blau: </translation>
    </message>
    <message>
        <source>Alpha : </source>
        <translation>Alpha: </translation>
    </message>
    <message>
        <source>Custom Colors, Left Click to read, Right Click to Set to Current Color</source>
        <translation>Eigene Farben: Linksklick liest die Farbe, Rechtsklick setzt sie auf die aktuelle Farbe</translation>
    </message>
    <message>
        <source>Common Colors, Left Click to Set Current to Selection</source>
        <translation>Gängige Farben: Linksklick macht die Auswahl zur aktuellen Farbe</translation>
    </message>
    <message>
        <source>Current Color : </source>
        <translation>Aktuelle Farbe: </translation>
    </message>
    <message>
        <source>Color : </source>
        <translation>Farbe: </translation>
    </message>
    <message>
        <source>HTML : </source>
        <translation>HTML: </translation>
    </message>
    <message>
        <source>Enter name for color:</source>
        <translation>Namen für die Farbe eingeben:</translation>
    </message>
    <message>
        <source>A colour name cannot hold brackets or line breaks.</source>
        <translation>Ein Farbname darf keine eckigen Klammern und keine Zeilenumbrüche enthalten.</translation>
    </message>
</context>
<context>
    <name>TfrmDLGFieldEditor</name>
    <message>
        <source>Template Fields</source>
        <translation>Vorlagenfelder</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>TfrmDLGGoto</name>
    <message>
        <source>Goto Line...</source>
        <translation>Gehe zu Zeile …</translation>
    </message>
    <message>
        <source>Line : </source>
        <translation>Zeile: </translation>
    </message>
</context>
<context>
    <name>TfrmDLGHistory</name>
    <message>
        <source>History - %1</source>
        <translation>Verlauf – %1</translation>
    </message>
    <message>
        <source>No earlier versions of this file are kept yet.</source>
        <translation>Von dieser Datei werden noch keine früheren Versionen aufbewahrt.</translation>
    </message>
    <message>
        <source>Earlier versions of %1, newest first. Restoring keeps the current text as a version too.</source>
        <translation>Frühere Versionen von %1, die neueste zuerst. Beim Wiederherstellen wird auch der aktuelle Text als Version aufbewahrt.</translation>
    </message>
    <message>
        <source>Kept at</source>
        <translation>Aufbewahrt am</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Restore Section</source>
        <translation>Abschnitt wiederherstellen</translation>
    </message>
    <message>
        <source>Restore File</source>
        <translation>Datei wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
</context>
<context>
    <name>TfrmDLGQuick</name>
    <message>
        <source>Quick File</source>
        <translation>Schnellnotiz</translation>
    </message>
    <message>
        <source>Enter a title, used as part of the filename, do not include .txt</source>
        <translation>Geben Sie einen Titel ein; er wird Teil des Dateinamens, ohne .txt</translation>
    </message>
    <message>
        <source>There should be an output directory for your quick files here, saved between sessions</source>
        <translation>Hier steht der Zielordner für Ihre Schnellnotizen; er bleibt zwischen Sitzungen erhalten</translation>
    </message>
    <message>
        <source>Title (Filename, .txt is added automatically)</source>
        <translation>Titel (Dateiname, .txt wird automatisch angehängt)</translation>
    </message>
    <message>
        <source>Quick File Directory : </source>
        <translation>Ordner für Schnellnotizen: </translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Quick File Directory</source>
        <translation>Ordner für Schnellnotizen</translation>
    </message>
</context>
<context>
    <name>TfrmDLGRecovery</name>
    <message>
        <source>Recover Unsaved Text</source>
        <translation>Ungespeicherten Text wiederherstellen</translation>
    </message>
    <message>
        <source>Quillet did not close properly last time. These texts were not saved:</source>
        <translation>Quillet wurde beim letzten Mal nicht ordnungsgemäß beendet. Diese Texte wurden nicht gespeichert:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Kept at</source>
        <translation>Aufbewahrt am</translation>
    </message>
    <message>
        <source>First line</source>
        <translation>Erste Zeile</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(beschädigt: %1)</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
</context>
<context>
    <name>TfrmDLGSearchEntireFile</name>
    <message>
        <source>Search Entire CTD / STXT File</source>
        <translation>Gesamte CTD/STXT-Datei durchsuchen</translation>
    </message>
    <message>
        <source>Match the case ?</source>
        <translation>Groß-/Kleinschreibung beachten?</translation>
    </message>
    <message>
        <source>Search Term : </source>
        <translation>Suchbegriff: </translation>
    </message>
    <message>
        <source>Match Case : </source>
        <translation>Groß-/Kleinschreibung: </translation>
    </message>
</context>
<context>
    <name>TfrmDLGSearchReplaceEntireFile</name>
    <message>
        <source>CTD/STXT Search and Replace in Entire File</source>
        <translation>CTD/STXT: In der gesamten Datei suchen und ersetzen</translation>
    </message>
    <message>
        <source>Match the case ?</source>
        <translation>Groß-/Kleinschreibung beachten?</translation>
    </message>
    <message>
        <source>Search Text : </source>
        <translation>Suchtext: </translation>
    </message>
    <message>
        <source>Replace Text : </source>
        <translation>Ersetzen durch: </translation>
    </message>
    <message>
        <source>Match Case : </source>
        <translation>Groß-/Kleinschreibung: </translation>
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
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>URLs</source>
        <translation>URLs</translation>
    </message>
    <message>
        <source>Blackbox</source>
        <translation>Blackbox</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Zuletzt verwendete Dateien</translation>
    </message>
    <message>
        <source>Desktops</source>
        <translation>Arbeitsflächen</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>When Pasting or Adding to a File...</source>
        <translation>Beim Einfügen oder Hinzufügen in eine Datei …</translation>
    </message>
    <message>
        <source>Add Date/Time Stamp?</source>
        <translation>Datums-/Zeitstempel hinzufügen?</translation>
    </message>
    <message>
        <source>Add Separators to Added Items</source>
        <translation>Trennlinien zwischen hinzugefügten Einträgen einfügen</translation>
    </message>
    <message>
        <source>Enter Separator to Use Here</source>
        <translation>Geben Sie hier die zu verwendende Trennlinie ein</translation>
    </message>
    <message>
        <source>Date/Time Stamp : </source>
        <translation>Datums-/Zeitstempel: </translation>
    </message>
    <message>
        <source>Add Separators : </source>
        <translation>Trennlinien einfügen: </translation>
    </message>
    <message>
        <source>Separator : </source>
        <translation>Trennlinie: </translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Monitor open files for changes?</source>
        <translation>Geöffnete Dateien auf Änderungen überwachen?</translation>
    </message>
    <message>
        <source>Start Quillet when I log in</source>
        <translation>Quillet bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Monitor Open Files : </source>
        <translation>Geöffnete Dateien überwachen: </translation>
    </message>
    <message>
        <source>Quick File Dir : </source>
        <translation>Ordner für Schnellnotizen: </translation>
    </message>
    <message>
        <source>Reopen my windows at start</source>
        <translation>Meine Fenster beim Start wieder öffnen</translation>
    </message>
    <message>
        <source>Session : </source>
        <translation>Sitzung: </translation>
    </message>
    <message>
        <source>Start at Login : </source>
        <translation>Bei Anmeldung starten: </translation>
    </message>
    <message>
        <source>Editor Settings</source>
        <translation>Editor-Einstellungen</translation>
    </message>
    <message>
        <source>Set Editor Font Settings</source>
        <translation>Schrift des Editors festlegen</translation>
    </message>
    <message>
        <source>Set Editor Foreground Color</source>
        <translation>Textfarbe des Editors festlegen</translation>
    </message>
    <message>
        <source>Set Editor Background Color</source>
        <translation>Hintergrundfarbe des Editors festlegen</translation>
    </message>
    <message>
        <source>Editor Font Settings : </source>
        <translation>Editor-Schrift: </translation>
    </message>
    <message>
        <source>Editor Foreground : </source>
        <translation>Editor-Textfarbe: </translation>
    </message>
    <message>
        <source>Editor Background : </source>
        <translation>Editor-Hintergrund: </translation>
    </message>
    <message>
        <source>URL Tracker</source>
        <translation>URL-Sammlung</translation>
    </message>
    <message>
        <source>Keep a list of URLs that enter the Clipboard?</source>
        <translation>Eine Liste der URLs führen, die in die Zwischenablage gelangen?</translation>
    </message>
    <message>
        <source>Keep URL List : </source>
        <translation>URL-Liste führen: </translation>
    </message>
    <message>
        <source>Editor Font</source>
        <translation>Editor-Schrift</translation>
    </message>
    <message>
        <source>Pick Editor Background Color</source>
        <translation>Hintergrundfarbe des Editors wählen</translation>
    </message>
    <message>
        <source>Pick Editor Foreground Color</source>
        <translation>Textfarbe des Editors wählen</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message numerus="yes">
        <source>%n item will be deleted!</source>
        <translation><numerusform>%n Eintrag wird gelöscht!</numerusform><numerusform>%n Einträge werden gelöscht!</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n items will be deleted!</source>
        <translation><numerusform>%n Eintrag wird gelöscht!</numerusform><numerusform>%n Einträge werden gelöscht!</numerusform></translation>
    </message>
    <message>
        <source>Enable Black Box Functionality?</source>
        <translation>Blackbox-Funktion aktivieren?</translation>
    </message>
    <message>
        <source>Blackbox : </source>
        <translation>Blackbox: </translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>None kept</source>
        <translation>Keine aufbewahrt</translation>
    </message>
    <message>
        <source>How much room the versions of saved files (File &gt; History) may take; the oldest go first. 0 keeps none. Takes effect at the next start.</source>
        <translation>Wie viel Platz die Versionen gespeicherter Dateien (Datei &gt; Verlauf) belegen dürfen; die ältesten werden zuerst entfernt. 0 bewahrt keine auf. Wirkt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Versions : </source>
        <translation>Versionen: </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Copy out</source>
        <translation>Herauskopieren</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source> - Extracted from Blackbox</source>
        <translation> – aus der Blackbox geholt</translation>
    </message>
    <message>
        <source>Add Templates</source>
        <translation>Vorlagen hinzufügen</translation>
    </message>
    <message>
        <source>Are you sure you want to do that?</source>
        <translation>Möchten Sie das wirklich tun?</translation>
    </message>
    <message>
        <source>This will totally remove ALL templates</source>
        <translation>Dies entfernt ALLE Vorlagen vollständig</translation>
    </message>
    <message>
        <source>Are you really sure you wish to do that?</source>
        <translation>Möchten Sie das wirklich tun?</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Kürzen</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message numerus="yes">
        <source>%n items added!</source>
        <translation><numerusform>%n Eintrag hinzugefügt!</numerusform><numerusform>%n Einträge hinzugefügt!</numerusform></translation>
    </message>
    <message>
        <source>Trim to lines?</source>
        <translation>Auf wie viele Zeilen kürzen?</translation>
    </message>
    <message>
        <source>Trim to count?</source>
        <translation>Auf wie viele Einträge kürzen?</translation>
    </message>
</context>
<context>
    <name>TfrmDLGTemplates</name>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
</context>
<context>
    <name>TfrmDLGURLTracker</name>
    <message>
        <source>URL Tracker List</source>
        <translation>URL-Sammlung</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Save list as</source>
        <translation>Liste speichern unter</translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation>URL hinzufügen</translation>
    </message>
    <message>
        <source>Edit URL</source>
        <translation>URL bearbeiten</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message numerus="yes">
        <source>%n item will be deleted!</source>
        <translation><numerusform>%n Eintrag wird gelöscht!</numerusform><numerusform>%n Einträge werden gelöscht!</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n items will be deleted!</source>
        <translation><numerusform>%n Eintrag wird gelöscht!</numerusform><numerusform>%n Einträge werden gelöscht!</numerusform></translation>
    </message>
    <message>
        <source>This will delete the entire list!</source>
        <translation>Dies löscht die gesamte Liste!</translation>
    </message>
    <message>
        <source>Copied to clipboard.</source>
        <translation>In die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>Save URL List as Text File</source>
        <translation>URL-Liste als Textdatei speichern</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
</context>
<context>
    <name>TfrmDLGWarning</name>
    <message>
        <source>Warning / Message</source>
        <translation>Warnung / Meldung</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>TfrmFind</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Quillet cannot keep recovery copies of unsaved text:</source>
        <translation>Quillet kann keine Wiederherstellungskopien von ungespeichertem Text anlegen:</translation>
    </message>
    <message>
        <source>The desktop "%1" does not exist.</source>
        <translation>Die Arbeitsfläche „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>"%1" is not a file.</source>
        <translation>„%1“ ist keine Datei.</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>Die Datei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>The file "%1" could not be opened.</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>No program could open </source>
        <translation>Kein Programm konnte Folgendes öffnen: </translation>
    </message>
</context>
<context>
    <name>TfrmNotepad</name>
    <message>
        <source>&amp;Section: %1</source>
        <translation>&amp;Abschnitt: %1</translation>
    </message>
    <message>
        <source>Text of section %1</source>
        <translation>Text des Abschnitts %1</translation>
    </message>
    <message>
        <source>Text of an untitled note</source>
        <translation>Text einer unbenannten Notiz</translation>
    </message>
    <message>
        <source>Text of %1</source>
        <translation>Text von %1</translation>
    </message>
    <message>
        <source>DELETED ON DISK</source>
        <translation>AUF DER FESTPLATTE GELÖSCHT</translation>
    </message>
    <message>
        <source>MODIFIED</source>
        <translation>GEÄNDERT</translation>
    </message>
    <message>
        <source> (recovered)</source>
        <translation> (wiederhergestellt)</translation>
    </message>
    <message>
        <source> - MODIFIED</source>
        <translation> - GEÄNDERT</translation>
    </message>
    <message>
        <source>Quillet - Untitled</source>
        <translation>Quillet - Unbenannt</translation>
    </message>
    <message>
        <source>Quillet [%1]</source>
        <translation>Quillet [%1]</translation>
    </message>
    <message>
        <source> (deleted on disk)</source>
        <translation> (auf der Festplatte gelöscht)</translation>
    </message>
    <message>
        <source>Stopping the import...</source>
        <translation>Der Import wird angehalten …</translation>
    </message>
    <message>
        <source>Save first?</source>
        <translation>Zuerst speichern?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter …</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>New Blank Sectioned Text Document</source>
        <translation>Neues leeres Textdokument mit Abschnitten</translation>
    </message>
    <message>
        <source>New Blank Compressed Text Document File</source>
        <translation>Neue leere komprimierte Textdokumentdatei</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>CTD Files</source>
        <translation>CTD-Dateien</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Zuletzt verwendete Dateien</translation>
    </message>
    <message>
        <source>Insert Template Optional</source>
        <translation>Vorlagenoption einfügen</translation>
    </message>
    <message>
        <source>Insert Template Option</source>
        <translation>Vorlagenoption einfügen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Tray Menu</source>
        <translation>Menü des Benachrichtigungsfelds</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>CTD</source>
        <translation>CTD</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>URL Tracker</source>
        <translation>URL-Sammlung</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Pane</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>ZestTags</source>
        <translation>ZestTags</translation>
    </message>
</context>
<context>
    <name>TfrmReplace</name>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Ersetzen &amp;durch:</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TrayAddCommands</name>
    <message>
        <source>Add to File</source>
        <translation>Zu Datei hinzufügen</translation>
    </message>
    <message>
        <source>Your entry is still in the dialog.</source>
        <translation>Ihr Eintrag ist noch im Dialog.</translation>
    </message>
    <message>
        <source>Add to file (%1)</source>
        <translation>Zu Datei hinzufügen (%1)</translation>
    </message>
    <message>
        <source>Paste To</source>
        <translation>Einfügen in</translation>
    </message>
    <message>
        <source>The text is still on the clipboard.</source>
        <translation>Der Text ist noch in der Zwischenablage.</translation>
    </message>
    <message>
        <source>Clipboard pasted to...</source>
        <translation>Zwischenablage eingefügt in …</translation>
    </message>
    <message>
        <source>Untitled - </source>
        <translation>Unbenannt - </translation>
    </message>
    <message>
        <source>Quick File</source>
        <translation>Schnellnotiz</translation>
    </message>
    <message>
        <source>The title gives no file name: every character of it is one a file name cannot hold.</source>
        <translation>Aus dem Titel ergibt sich kein Dateiname: Keines seiner Zeichen darf in einem Dateinamen vorkommen.</translation>
    </message>
    <message>
        <source>Please enter another title.</source>
        <translation>Bitte geben Sie einen anderen Titel ein.</translation>
    </message>
    <message>
        <source>The folder "%1" does not exist.</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>Please choose another.</source>
        <translation>Bitte wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>"%1" already exists in "%2".</source>
        <translation>„%1“ existiert bereits in „%2“.</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>Ersetzen?</translation>
    </message>
    <message>
        <source>Your note is still in the dialog.</source>
        <translation>Ihre Notiz ist noch im Dialog.</translation>
    </message>
    <message>
        <source>Output to (%1)</source>
        <translation>Gespeichert in (%1)</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation>Neu aus Vorlage</translation>
    </message>
    <message>
        <source>New CTD from Template</source>
        <translation>Neue CTD-Datei aus Vorlage</translation>
    </message>
    <message>
        <source>Quick File</source>
        <translation>Schnellnotiz</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Zuletzt verwendete Dateien</translation>
    </message>
    <message>
        <source>Recover Unsaved Text...</source>
        <translation>Ungespeicherten Text wiederherstellen …</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Arbeitsfläche</translation>
    </message>
    <message>
        <source>URL Tracker</source>
        <translation>URL-Sammlung</translation>
    </message>
    <message>
        <source>Add Text To File</source>
        <translation>Text zu Datei hinzufügen</translation>
    </message>
    <message>
        <source>Paste To...</source>
        <translation>Einfügen in …</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Right click for menu</source>
        <translation>Rechtsklick öffnet das Menü</translation>
    </message>
</context>
<context>
    <name>TraySettings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>TrayTemplates</name>
    <message>
        <source>Error! The Template filename is corrupt!</source>
        <translation>Fehler! Der Dateiname der Vorlage ist ungültig!</translation>
    </message>
    <message>
        <source>Create new CTD file from template, enter filename to create</source>
        <translation>Neue CTD-Datei aus Vorlage erstellen – Namen der neuen Datei eingeben</translation>
    </message>
    <message>
        <source>CTD Files (*.ctd)</source>
        <translation>CTD-Dateien (*.ctd)</translation>
    </message>
    <message>
        <source>Error: Must supply a new filename to create!</source>
        <translation>Fehler: Zum Erstellen muss ein neuer Dateiname angegeben werden!</translation>
    </message>
    <message>
        <source>Error! Unable to create output filename!</source>
        <translation>Fehler! Die Zieldatei kann nicht erstellt werden!</translation>
    </message>
</context>
<context>
    <name>UrlTracker</name>
    <message>
        <source>Added to URL List</source>
        <translation>Zur URL-Liste hinzugefügt</translation>
    </message>
</context>
<context>
    <name>UrlTrackerCommand</name>
    <message>
        <source>The URL list is empty: no URL has been copied since tracking began.</source>
        <translation>Die URL-Liste ist leer: Seit Beginn der Sammlung wurde keine URL kopiert.</translation>
    </message>
    <message>
        <source>The URL list is empty: turn on "Keep URL List" in Settings to keep the URLs you copy.</source>
        <translation>Die URL-Liste ist leer: Schalten Sie in den Einstellungen „URL-Liste führen“ ein, um die kopierten URLs zu sammeln.</translation>
    </message>
</context>
<context>
    <name>VersionChanges</name>
    <message>
        <source>No differences: this version holds the current text.
</source>
        <translation>Keine Unterschiede: Diese Version enthält den aktuellen Text.
</translation>
    </message>
    <message>
        <source>Section added since: </source>
        <translation>Seitdem hinzugefügter Abschnitt: </translation>
    </message>
    <message>
        <source>Section removed since: </source>
        <translation>Seitdem entfernter Abschnitt: </translation>
    </message>
    <message>
        <source>
Section changed: </source>
        <translation>
Geänderter Abschnitt: </translation>
    </message>
    <message>
        <source>The order of the sections changed.
</source>
        <translation>Die Reihenfolge der Abschnitte hat sich geändert.
</translation>
    </message>
    <message>
        <source>The sections' texts are the same; only the document's properties or options differ.
</source>
        <translation>Die Texte der Abschnitte sind gleich; nur die Eigenschaften oder Optionen des Dokuments unterscheiden sich.
</translation>
    </message>
</context>
<context>
    <name>VersionInfo</name>
    <message>
        <source>Quillet tray notepad</source>
        <translation>Quillet – Notizblock im Systembereich</translation>
    </message>
    <message>
        <source>Notes, sectioned documents and templates from the notification area</source>
        <translation>Notizen, Dokumente mit Abschnitten und Vorlagen aus dem Benachrichtigungsbereich</translation>
    </message>
    <message>
        <source>Copyright (C) The Quillet developers</source>
        <translation>Copyright (C) Die Quillet-Entwickler</translation>
    </message>
</context>
<context>
    <name>VersionRestore</name>
    <message>
        <source>"%1" is not a sectioned document: only the whole file can be restored.</source>
        <translation>„%1“ ist kein Dokument mit Abschnitten: Nur die ganze Datei kann wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Version %1 of "%2" has no section "%3"; nothing was changed.</source>
        <translation>Version %1 von „%2“ hat keinen Abschnitt „%3“; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>"%1" does not exist: restore the whole file instead.</source>
        <translation>„%1“ existiert nicht: Stellen Sie stattdessen die ganze Datei wieder her.</translation>
    </message>
</context>
<context>
    <name>VersionStore</name>
    <message>
        <source>The list of pieces of %1 is damaged.</source>
        <translation>Die Liste der Teile von %1 ist beschädigt.</translation>
    </message>
    <message>
        <source>Cannot create the version folder "%1/%2".</source>
        <translation>Der Versionsordner „%1/%2“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 damaged line(s) in the version index "%2" were skipped.</source>
        <translation>%1 beschädigte Zeile(n) im Versionsverzeichnis „%2“ wurde(n) übersprungen.</translation>
    </message>
    <message>
        <source>"%1" is not a version id (at least 4 hex digits, as "history" lists them).</source>
        <translation>„%1“ ist keine Versionskennung (mindestens 4 Hexadezimalziffern, wie „history“ sie auflistet).</translation>
    </message>
    <message>
        <source>No version %1 of "%2" is kept.</source>
        <translation>Von „%2“ ist keine Version %1 vorhanden.</translation>
    </message>
    <message>
        <source>Several versions of "%1" begin with %2: give more of the id.</source>
        <translation>Mehrere Versionen von „%1“ beginnen mit %2: Geben Sie mehr von der Kennung an.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Its id does not match its pieces.</source>
        <translation>Ihre Kennung passt nicht zu ihren Teilen.</translation>
    </message>
    <message>
        <source>Version %1 of "%2" is damaged and cannot be used; nothing was changed.
%3</source>
        <translation>Version %1 von „%2“ ist beschädigt und kann nicht verwendet werden; es wurde nichts geändert.
%3</translation>
    </message>
    <message>
        <source>Cannot lock the version store "%1": %2</source>
        <translation>Der Versionsspeicher „%1“ kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>The version store "%1" is busy (another Quillet program has been writing it for %2 seconds).</source>
        <translation>Der Versionsspeicher „%1“ ist belegt (ein anderes Quillet-Programm schreibt seit %2 Sekunden hinein).</translation>
    </message>
</context>
<context>
    <name>WordListHighlighter</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Key word</source>
        <translation>Schlüsselwort</translation>
    </message>
    <message>
        <source>Other word</source>
        <translation>Anderes Wort</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Zeichenkette</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
</context>
<context>
    <name>WorkingCopy</name>
    <message>
        <source>There is no private temporary folder for working copies</source>
        <translation>Es gibt keinen privaten temporären Ordner für Arbeitskopien</translation>
    </message>
    <message>
        <source>Cannot open "%1": %2.</source>
        <translation>„%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Unable to find file! - Save</source>
        <translation>Datei nicht gefunden! – Speichern</translation>
    </message>
    <message>
        <source>Unable to find file! - Compress</source>
        <translation>Datei nicht gefunden! – Komprimieren</translation>
    </message>
</context>
<context>
    <name>ZipWriter</name>
    <message>
        <source>Cannot build the archive: %1</source>
        <translation>Das Archiv kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Cannot build the archive</source>
        <translation>Das Archiv kann nicht erstellt werden</translation>
    </message>
</context>
</TS>
