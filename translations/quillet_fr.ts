<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AddToFile</name>
    <message>
        <source>Cannot write "%1": the file is read-only.</source>
        <translation>Impossible d’écrire « %1 » : le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>Cannot write "%1": its folder "%2" cannot be written.</source>
        <translation>Impossible d’écrire « %1 » : son dossier « %2 » n’est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>A line of the entry</source>
        <translation>Une ligne de l’entrée</translation>
    </message>
    <message>
        <source>Nothing was added to "%1": writing it would drop %2. Open it in Quillet to keep that text first.</source>
        <translation>Rien n’a été ajouté à « %1 » : l’écriture ferait perdre %2. Ouvrez d’abord le fichier dans Quillet pour conserver ce texte.</translation>
    </message>
    <message>
        <source>The section name</source>
        <translation>Le nom de la section</translation>
    </message>
    <message>
        <source>The new section of "%1" has no name: give it a title. Nothing was changed.</source>
        <translation>La nouvelle section de « %1 » n’a pas de nom : donnez-lui un titre. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Nothing was added to "%1".
%2</source>
        <translation>Rien n’a été ajouté à « %1 ».
%2</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot write "%1": %2</source>
        <translation>Impossible d’écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot read "%1": %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <source>no free name for a temporary file</source>
        <translation>aucun nom libre pour un fichier temporaire</translation>
    </message>
    <message>
        <source>the system accepted no more bytes</source>
        <translation>le système n’a plus accepté d’octets</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is read-only.</source>
        <translation>le fichier est en lecture seule.</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>The folder "%1" could not be created.</source>
        <translation>Le dossier « %1 » n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The file "%1" could not be removed.</source>
        <translation>Le fichier « %1 » n’a pas pu être supprimé.</translation>
    </message>
</context>
<context>
    <name>BigIniFile</name>
    <message>
        <source>Cannot read "%1": it is a folder</source>
        <translation>Impossible de lire « %1 » : c’est un dossier</translation>
    </message>
    <message>
        <source>Cannot store the key "%1" in section "%2" of "%3": keys hold no "=" and no line breaks, values no line breaks, and a line must not look like a section header</source>
        <translation>Impossible d’enregistrer la clé « %1 » dans la section « %2 » de « %3 » : les clés ne contiennent ni « = » ni saut de ligne, les valeurs aucun saut de ligne, et une ligne ne doit pas ressembler à un en-tête de section</translation>
    </message>
    <message>
        <source>The list "%1" in "%2" claims %3 lines but holds far fewer; the file is damaged</source>
        <translation>La liste « %1 » dans « %2 » annonce %3 lignes mais en contient bien moins ; le fichier est endommagé</translation>
    </message>
    <message>
        <source>Cannot store the list "%1" in "%2": a line holds a line break</source>
        <translation>Impossible d’enregistrer la liste « %1 » dans « %2 » : une ligne contient un saut de ligne</translation>
    </message>
</context>
<context>
    <name>BlobStore</name>
    <message>
        <source>A version could not be compressed.</source>
        <translation>Une version n’a pas pu être compressée.</translation>
    </message>
    <message>
        <source>Cannot create the version folder "%1".</source>
        <translation>Impossible de créer le dossier des versions « %1 ».</translation>
    </message>
    <message>
        <source>A stored piece (%1) is missing from the version store.</source>
        <translation>Un fragment enregistré (%1) manque dans le stock des versions.</translation>
    </message>
    <message>
        <source>A stored piece (%1) is damaged: %2.</source>
        <translation>Un fragment enregistré (%1) est endommagé : %2.</translation>
    </message>
    <message>
        <source>it is not a piece of the version store</source>
        <translation>ce n’est pas un fragment du stock des versions</translation>
    </message>
    <message>
        <source>its recorded size is impossible</source>
        <translation>sa taille enregistrée est impossible</translation>
    </message>
    <message>
        <source>it does not inflate</source>
        <translation>il ne se décompresse pas</translation>
    </message>
    <message>
        <source>its content does not match its name</source>
        <translation>son contenu ne correspond pas à son nom</translation>
    </message>
</context>
<context>
    <name>BookExport</name>
    <message>
        <source>PDF is exported from the editor window</source>
        <translation>Le PDF s’exporte depuis la fenêtre de l’éditeur</translation>
    </message>
    <message>
        <source>Cannot export to "%1": %2</source>
        <translation>Impossible d’exporter vers « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>Bookmarks</name>
    <message>
        <source>%1 items removed!</source>
        <translation>%1 éléments supprimés !</translation>
    </message>
</context>
<context>
    <name>ConflictCopyCommand</name>
    <message>
        <source>Merge Changes from Another Copy</source>
        <translation>Fusionner les modifications d’une autre copie</translation>
    </message>
    <message>
        <source>Merge Changes from Another Copy...</source>
        <translation>Fusionner les modifications d’une autre copie…</translation>
    </message>
    <message>
        <source>Merge a copy of this file that changed elsewhere (a sync engine's conflict copy) into it</source>
        <translation>Fusionner dans ce fichier une copie modifiée ailleurs (la copie de conflit d’un outil de synchronisation)</translation>
    </message>
    <message>
        <source>An untitled text has no other copies: save it first.</source>
        <translation>Un texte sans titre n’a pas d’autres copies : enregistrez-le d’abord.</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>A sync engine left a copy of "%1"%2 beside it:
%3

Merge changes from that copy into this file? Nothing is lost: the copy and the file as it is now are both kept in its History.</source>
        <translation>Un outil de synchronisation a laissé une copie de « %1 »%2 à côté :
%3

Fusionner les modifications de cette copie dans ce fichier ? Rien n’est perdu : la copie et le fichier dans son état actuel sont tous deux conservés dans son historique.</translation>
    </message>
    <message>
        <source> from %1</source>
        <translation> de %1</translation>
    </message>
    <message>
        <source>The other copy was left alone: File &gt; Save As &gt; Merge Changes from Another Copy merges it later.</source>
        <translation>L’autre copie n’a pas été touchée : Fichier &gt; Enregistrer sous &gt; Fusionner les modifications d’une autre copie la fusionnera plus tard.</translation>
    </message>
    <message>
        <source>A merge is running: wait for it to end.</source>
        <translation>Une fusion est en cours : attendez qu’elle se termine.</translation>
    </message>
    <message>
        <source>Merging the changes from %1 ...</source>
        <translation>Fusion des modifications de %1…</translation>
    </message>
    <message>
        <source>The changes from %1 are merged into "%2".</source>
        <translation>Les modifications de %1 ont été fusionnées dans « %2 ».</translation>
    </message>
    <message>
        <source>The copy from %1 holds nothing that "%2" lacks.</source>
        <translation>La copie de %1 ne contient rien qui manque à « %2 ».</translation>
    </message>
    <message>
        <source>No common version was kept, so both texts are kept wherever they differ.</source>
        <translation>Aucune version commune n’a été conservée : les deux textes sont donc gardés partout où ils diffèrent.</translation>
    </message>
    <message>
        <source>The copy was left in place: %1.</source>
        <translation>La copie a été laissée en place : %1.</translation>
    </message>
</context>
<context>
    <name>ConflictMerge</name>
    <message>
        <source>The copy "%1" cannot be merged: %2</source>
        <translation>Impossible de fusionner la copie « %1 » : %2</translation>
    </message>
    <message>
        <source>Nothing was merged: %1 could not be kept as a version.
%2</source>
        <translation>Rien n’a été fusionné : %1 n’a pas pu être conservé comme version.
%2</translation>
    </message>
    <message>
        <source>"%1" is the file itself, not a copy of it.</source>
        <translation>« %1 » est le fichier lui-même, pas une copie.</translation>
    </message>
    <message>
        <source>"%1" and "%2" are not files of one kind: nothing was merged.</source>
        <translation>« %1 » et « %2 » ne sont pas des fichiers du même type : rien n’a été fusionné.</translation>
    </message>
    <message>
        <source>Nothing was merged: the copy "%1" holds %2, which the merge would drop. Open it in Quillet and save it first.</source>
        <translation>Rien n’a été fusionné : la copie « %1 » contient %2, que la fusion ferait perdre. Ouvrez-la d’abord dans Quillet et enregistrez-la.</translation>
    </message>
    <message>
        <source>the copy "%1"</source>
        <translation>la copie « %1 »</translation>
    </message>
    <message>
        <source>Nothing was merged: writing "%1" would drop %2. Open it in Quillet to keep that text first.</source>
        <translation>Rien n’a été fusionné : l’écriture de « %1 » ferait perdre %2. Ouvrez d’abord le fichier dans Quillet pour conserver ce texte.</translation>
    </message>
    <message>
        <source>versions are switched off, so the copy is kept where it is</source>
        <translation>les versions sont désactivées, la copie reste donc à sa place</translation>
    </message>
    <message>
        <source>the copy changed while it was merged</source>
        <translation>la copie a changé pendant la fusion</translation>
    </message>
    <message>
        <source>the copy could not be removed</source>
        <translation>la copie n’a pas pu être supprimée</translation>
    </message>
</context>
<context>
    <name>CtdCodec</name>
    <message>
        <source>zlib error %1</source>
        <translation>erreur zlib %1</translation>
    </message>
    <message>
        <source>The document is too large for a .ctd file: its text is %1 MB, and a .ctd holds at most %2 MB. Keep it as .stxt.</source>
        <translation>Le document est trop volumineux pour un fichier .ctd : son texte fait %1 Mo, et un .ctd contient au plus %2 Mo. Conservez-le au format .stxt.</translation>
    </message>
    <message>
        <source>Cannot start the compressor</source>
        <translation>Impossible de démarrer la compression</translation>
    </message>
    <message>
        <source>Cannot compress the document: %1</source>
        <translation>Impossible de compresser le document : %1</translation>
    </message>
    <message>
        <source>not a zlib stream (the file is not a compressed document, or it is damaged at its start)</source>
        <translation>ce n’est pas un flux zlib (le fichier n’est pas un document compressé, ou son début est endommagé)</translation>
    </message>
    <message>
        <source>Cannot start the decompressor</source>
        <translation>Impossible de démarrer la décompression</translation>
    </message>
    <message>
        <source>it inflates to more than %1 MB, larger than any document</source>
        <translation>décompressé, il dépasse %1 Mo, plus que tout document</translation>
    </message>
    <message>
        <source>the compressed stream is truncated</source>
        <translation>le flux compressé est tronqué</translation>
    </message>
    <message>
        <source>Not enough memory to decompress the document</source>
        <translation>Mémoire insuffisante pour décompresser le document</translation>
    </message>
    <message>
        <source>the compressed stream is damaged (%1)</source>
        <translation>le flux compressé est endommagé (%1)</translation>
    </message>
</context>
<context>
    <name>CtdPieces</name>
    <message>
        <source>Cannot compress the document (out of memory?)</source>
        <translation>Impossible de compresser le document (mémoire insuffisante ?)</translation>
    </message>
</context>
<context>
    <name>DesktopCommands</name>
    <message>
        <source>Quillet Desktop (*.qlTop)</source>
        <translation>Bureau Quillet (*.qlTop)</translation>
    </message>
    <message>
        <source>Load Desktop</source>
        <translation>Charger un bureau</translation>
    </message>
    <message>
        <source>Save Desktop</source>
        <translation>Enregistrer le bureau</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Tout fermer</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Recent Desktops</source>
        <translation>Bureaux récents</translation>
    </message>
    <message>
        <source>Save desktop as...</source>
        <translation>Enregistrer le bureau sous…</translation>
    </message>
    <message>
        <source>Desktop Saved</source>
        <translation>Bureau enregistré</translation>
    </message>
    <message>
        <source>%1 of the desktop's files were not found and are skipped:</source>
        <translation>%1 fichiers du bureau sont introuvables et sont ignorés :</translation>
    </message>
    <message>
        <source>The desktop "%1" lists %2 files.</source>
        <translation>Le bureau « %1 » contient %2 fichiers.</translation>
    </message>
    <message>
        <source>Open a window for each?</source>
        <translation>Ouvrir une fenêtre pour chacun ?</translation>
    </message>
    <message>
        <source>Desktop Loaded</source>
        <translation>Bureau chargé</translation>
    </message>
    <message>
        <source>Load existing desktop</source>
        <translation>Charger un bureau existant</translation>
    </message>
    <message>
        <source>Are you sure you wish to close all windows?</source>
        <translation>Voulez-vous vraiment fermer toutes les fenêtres ?</translation>
    </message>
    <message>
        <source>Are you sure you wish to save all windows?</source>
        <translation>Voulez-vous vraiment enregistrer toutes les fenêtres ?</translation>
    </message>
</context>
<context>
    <name>DesktopFile</name>
    <message>
        <source>"%1" is %2 MB: too large to be a desktop, which lists a few files. Nothing was opened.</source>
        <translation>« %1 » fait %2 Mo : trop volumineux pour un bureau, qui ne liste que quelques fichiers. Rien n’a été ouvert.</translation>
    </message>
</context>
<context>
    <name>DocumentErrors</name>
    <message>
        <source>%1
The document "%2" does not exist.</source>
        <translation>%1
Le document « %2 » n’existe pas.</translation>
    </message>
</context>
<context>
    <name>DocumentImport</name>
    <message>
        <source>Cannot import "%1": %2</source>
        <translation>Impossible d’importer « %1 » : %2</translation>
    </message>
    <message>
        <source>the document would grow past %1 MB, more than it can be opened with</source>
        <translation>le document dépasserait %1 Mo, plus qu’il n’est possible d’ouvrir</translation>
    </message>
    <message>
        <source>only .txt, .html, .htm, .xhtml, .epub and .rtf files can be imported</source>
        <translation>seuls les fichiers .txt, .html, .htm, .xhtml, .epub et .rtf peuvent être importés</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n’existe pas</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>il dépasse %1 Mo</translation>
    </message>
    <message>
        <source>an ePUB cannot be imported into one section</source>
        <translation>un ePUB ne peut pas être importé dans une seule section</translation>
    </message>
    <message>
        <source>To import into a section, a section must be selected!</source>
        <translation>Pour importer dans une section, une section doit être sélectionnée !</translation>
    </message>
    <message>
        <source>There is no section "%1" in "%2"</source>
        <translation>Il n’y a pas de section « %1 » dans « %2 »</translation>
    </message>
</context>
<context>
    <name>DocumentIni</name>
    <message>
        <source>%1 holds a line break, but it is stored as a single line. Nothing was changed.</source>
        <translation>%1 contient un saut de ligne, alors que la valeur est enregistrée sur une seule ligne. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>A section name</source>
        <translation>Un nom de section</translation>
    </message>
    <message>
        <source>A line of the text</source>
        <translation>Une ligne du texte</translation>
    </message>
</context>
<context>
    <name>DocumentLock</name>
    <message>
        <source>Cannot write "%1": another program has been writing it for more than %2 seconds. Nothing was changed; try again in a moment.</source>
        <translation>Impossible d’écrire « %1 » : un autre programme l’écrit depuis plus de %2 secondes. Rien n’a été modifié ; réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Cannot write "%1": another program is writing it just now. Nothing was changed; try again in a moment.</source>
        <translation>Impossible d’écrire « %1 » : un autre programme est en train de l’écrire. Rien n’a été modifié ; réessayez dans un instant.</translation>
    </message>
</context>
<context>
    <name>DocumentLockWait</name>
    <message>
        <source>Your text is still in the window.</source>
        <translation>Votre texte est toujours dans la fenêtre.</translation>
    </message>
</context>
<context>
    <name>DocumentMerge</name>
    <message>
        <source>The notes were changed in both copies: this one's are kept; those from %1 are in the version history.</source>
        <translation>Les notes ont été modifiées dans les deux copies : celles de cette copie sont conservées ; celles de %1 sont dans l’historique des versions.</translation>
    </message>
    <message>
        <source>The property "%1" was changed in both copies: this one's is kept (from %2: "%3").</source>
        <translation>La propriété « %1 » a été modifiée dans les deux copies : la valeur de cette copie est conservée (de %2 : « %3 »).</translation>
    </message>
    <message>
        <source>"%1" was deleted in this copy but changed in the one from %2: it is kept with that text.</source>
        <translation>« %1 » a été supprimée dans cette copie mais modifiée dans celle de %2 : elle est conservée avec ce texte.</translation>
    </message>
    <message>
        <source>"%1" was deleted in the copy from %2 but changed in this one: it is kept.</source>
        <translation>« %1 » a été supprimée dans la copie de %2 mais modifiée dans celle-ci : elle est conservée.</translation>
    </message>
    <message>
        <source>"%1" was changed in both copies: the text from %2 is kept as "%3".</source>
        <translation>« %1 » a été modifiée dans les deux copies : le texte de %2 est conservé sous « %3 ».</translation>
    </message>
    <message>
        <source>%1 changed in both copies: marked in the text between "&lt;&lt;&lt;&lt;&lt;&lt;&lt; this copy" and "&gt;&gt;&gt;&gt;&gt;&gt;&gt; from %2".</source>
        <translation>%1 l’objet de modifications dans les deux copies : voir le texte entre « &lt;&lt;&lt;&lt;&lt;&lt;&lt; this copy » et « &gt;&gt;&gt;&gt;&gt;&gt;&gt; from %2 ».</translation>
    </message>
    <message>
        <source>One place was</source>
        <translation>Un endroit a fait</translation>
    </message>
    <message>
        <source>%1 places were</source>
        <translation>%1 endroits ont fait</translation>
    </message>
</context>
<context>
    <name>DocumentProperties</name>
    <message>
        <source>The property "%1"</source>
        <translation>La propriété « %1 »</translation>
    </message>
    <message>
        <source>The identifier</source>
        <translation>L’identifiant</translation>
    </message>
    <message>
        <source>A line of the notes</source>
        <translation>Une ligne des notes</translation>
    </message>
</context>
<context>
    <name>DocumentSearchCommands</name>
    <message>
        <source>CTD: Search Entire File</source>
        <translation>CTD : rechercher dans tout le fichier</translation>
    </message>
    <message>
        <source>CTD: Search and Replace in Entire File</source>
        <translation>CTD : rechercher et remplacer dans tout le fichier</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Terme</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 est introuvable.</translation>
    </message>
    <message numerus="yes">
        <source>%n result found</source>
        <translation><numerusform>%n résultat trouvé</numerusform><numerusform>%n résultats trouvés</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n results found</source>
        <translation><numerusform>%n résultat trouvé</numerusform><numerusform>%n résultats trouvés</numerusform></translation>
    </message>
    <message>
        <source>File is modified, save first?</source>
        <translation>Le fichier a été modifié. L’enregistrer d’abord ?</translation>
    </message>
    <message>
        <source>Nothing was replaced: the replace works on the saved document, and this window holds changes that are not saved.</source>
        <translation>Rien n’a été remplacé : le remplacement porte sur le document enregistré, et cette fenêtre contient des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>Are you sure, there is no undo for this action?</source>
        <translation>Êtes-vous sûr ? Cette action ne peut pas être annulée.</translation>
    </message>
    <message numerus="yes">
        <source>%1 was found and replaced with (%2) in %n section.</source>
        <translation><numerusform>%1 a été trouvé et remplacé par (%2) dans %n section.</numerusform><numerusform>%1 a été trouvé et remplacé par (%2) dans %n sections.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%1 was found and replaced with (%2) in %n sections.</source>
        <translation><numerusform>%1 a été trouvé et remplacé par (%2) dans %n section.</numerusform><numerusform>%1 a été trouvé et remplacé par (%2) dans %n sections.</numerusform></translation>
    </message>
</context>
<context>
    <name>DocumentSession</name>
    <message>
        <source>Cannot create a temporary copy in "%1": %2</source>
        <translation>Impossible de créer une copie temporaire dans « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot write a temporary copy in "%1": %2</source>
        <translation>Impossible d’écrire une copie temporaire dans « %1 » : %2</translation>
    </message>
    <message>
        <source>"%1" is not a sectioned document (.stxt or .ctd)</source>
        <translation>« %1 » n’est pas un document à sections (.stxt ou .ctd)</translation>
    </message>
    <message>
        <source>Cannot open "%1": it is %2 MB, more than the %3 MB a document may have.</source>
        <translation>Impossible d’ouvrir « %1 » : il fait %2 Mo, plus que les %3 Mo autorisés pour un document.</translation>
    </message>
    <message>
        <source>Cannot open "%1": %2.</source>
        <translation>Impossible d’ouvrir « %1 » : %2.</translation>
    </message>
    <message>
        <source>%1
"%2" was not changed.</source>
        <translation>%1
« %2 » n’a pas été modifié.</translation>
    </message>
    <message>
        <source>%1
The document was not changed; the unsaved content is kept in "%2".</source>
        <translation>%1
Le document n’a pas été modifié ; le contenu non enregistré est conservé dans « %2 ».</translation>
    </message>
    <message>
        <source>Cannot write "%1": another program changed it while it was being written. Nothing was changed; try again.</source>
        <translation>Impossible d’écrire « %1 » : un autre programme l’a modifié pendant l’écriture. Rien n’a été modifié ; réessayez.</translation>
    </message>
</context>
<context>
    <name>EditorDocument</name>
    <message>
        <source>The text is too large for the editor: it holds at most 2 GB, this text has %1 bytes.</source>
        <translation>Le texte est trop volumineux pour l’éditeur : il contient au plus 2 Go, ce texte fait %1 octets.</translation>
    </message>
    <message>
        <source>Not enough memory for a text of %1 bytes.</source>
        <translation>Mémoire insuffisante pour un texte de %1 octets.</translation>
    </message>
    <message>
        <source>Not enough memory for the text.</source>
        <translation>Mémoire insuffisante pour le texte.</translation>
    </message>
</context>
<context>
    <name>EditorText</name>
    <message>
        <source>Cannot open "%1": %2</source>
        <translation>Impossible d’ouvrir « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>EpubReader</name>
    <message>
        <source>the archive cannot be read: %1</source>
        <translation>l’archive ne peut pas être lue : %1</translation>
    </message>
    <message>
        <source>it is not a readable ePUB (zip) archive, or it is damaged or truncated: %1</source>
        <translation>ce n’est pas une archive ePUB (zip) lisible, ou elle est endommagée ou tronquée : %1</translation>
    </message>
    <message>
        <source>it has no name</source>
        <translation>il n’a pas de nom</translation>
    </message>
    <message>
        <source>its name is an absolute path</source>
        <translation>son nom est un chemin absolu</translation>
    </message>
    <message>
        <source>its name leads out of the folder ("..")</source>
        <translation>son nom sort du dossier (« .. »)</translation>
    </message>
    <message>
        <source>its name holds a drive or stream (":")</source>
        <translation>son nom contient un lecteur ou un flux (« : »)</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>son nom contient un caractère NUL</translation>
    </message>
    <message>
        <source>the archive has more than %1 members</source>
        <translation>l’archive contient plus de %1 membres</translation>
    </message>
    <message>
        <source>member %1 of the archive cannot be read: %2</source>
        <translation>le membre %1 de l’archive ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>the archive is encrypted (member "%1")</source>
        <translation>l’archive est chiffrée (membre « %1 »)</translation>
    </message>
    <message>
        <source>the archive member "%1" was refused: %2</source>
        <translation>le membre « %1 » de l’archive a été refusé : %2</translation>
    </message>
    <message>
        <source>the archive member "%1" was refused: it is a link</source>
        <translation>le membre « %1 » de l’archive a été refusé : c’est un lien</translation>
    </message>
    <message>
        <source>the archive unpacks to more than %1 MB</source>
        <translation>l’archive décompressée dépasse %1 Mo</translation>
    </message>
    <message>
        <source>there is no private temporary folder to unpack it in</source>
        <translation>il n’y a pas de dossier temporaire privé où la décompresser</translation>
    </message>
    <message>
        <source>cannot make a folder to unpack it in: %1</source>
        <translation>impossible de créer un dossier où la décompresser : %1</translation>
    </message>
    <message>
        <source>cannot make the folder "%1"</source>
        <translation>impossible de créer le dossier « %1 »</translation>
    </message>
    <message>
        <source>cannot make the folder for "%1"</source>
        <translation>impossible de créer le dossier de « %1 »</translation>
    </message>
    <message>
        <source>the archive member "%1" cannot be read: %2</source>
        <translation>le membre « %1 » de l’archive ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>cannot unpack "%1": %2</source>
        <translation>impossible de décompresser « %1 » : %2</translation>
    </message>
    <message>
        <source>the archive member "%1" is damaged: %2</source>
        <translation>le membre « %1 » de l’archive est endommagé : %2</translation>
    </message>
    <message>
        <source>cannot read the unpacked "%1": %2</source>
        <translation>impossible de lire « %1 » une fois décompressé : %2</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Quillet cannot tell the format of "%1".</source>
        <translation>Quillet ne peut pas déterminer le format de « %1 ».</translation>
    </message>
    <message>
        <source>Choose a name ending in .epub, .html, .md, .odt, .txt or .pdf.</source>
        <translation>Choisissez un nom se terminant par .epub, .html, .md, .odt, .txt ou .pdf.</translation>
    </message>
    <message>
        <source>"%1" is the file being exported.</source>
        <translation>« %1 » est le fichier en cours d’exportation.</translation>
    </message>
    <message>
        <source>Choose another name.</source>
        <translation>Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Exporting to %1 ...</source>
        <translation>Exportation vers %1…</translation>
    </message>
    <message>
        <source>Cannot export to "%1": %2</source>
        <translation>Impossible d’exporter vers « %1 » : %2</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exporté vers %1</translation>
    </message>
</context>
<context>
    <name>ExportFormat</name>
    <message>
        <source>EPUB Book (*.epub);;Web Page (*.html *.htm);;Markdown (*.md);;OpenDocument Text (*.odt);;Plain Text (*.txt);;PDF (*.pdf)</source>
        <translation>Livre EPUB (*.epub);;Page web (*.html *.htm);;Markdown (*.md);;Texte OpenDocument (*.odt);;Texte brut (*.txt);;PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>Quillet Files</source>
        <translation>Fichiers Quillet</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>it is a link to nothing</source>
        <translation>c’est un lien vers rien</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>il n’existe pas</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe, a device or a socket)</source>
        <translation>ce n’est pas un fichier ordinaire (un tube, un périphérique ou un socket)</translation>
    </message>
    <message>
        <source>Cannot read "%1": %2.</source>
        <translation>Impossible de lire « %1 » : %2.</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Remplacer par</translation>
    </message>
    <message>
        <source>Previous (Shift+Enter)</source>
        <translation>Précédent (Maj+Entrée)</translation>
    </message>
    <message>
        <source>Next (Enter)</source>
        <translation>Suivant (Entrée)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Mot entier</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Expression régulière</translation>
    </message>
    <message>
        <source>\1 to \9 in the replacement stand for the groups</source>
        <translation>\1 à \9 dans le remplacement désignent les groupes</translation>
    </message>
    <message>
        <source>In selection</source>
        <translation>Dans la sélection</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>Bad expression: %1</source>
        <translation>Expression incorrecte : %1</translation>
    </message>
    <message>
        <source>Continued from the top</source>
        <translation>Poursuivi depuis le début</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Continued from the bottom</source>
        <translation>Poursuivi depuis la fin</translation>
    </message>
    <message>
        <source>No replacements made</source>
        <translation>Aucun remplacement effectué</translation>
    </message>
    <message numerus="yes">
        <source>%n replacement made</source>
        <translation><numerusform>%n remplacement effectué</numerusform><numerusform>%n remplacements effectués</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n replacements made</source>
        <translation><numerusform>%n remplacement effectué</numerusform><numerusform>%n remplacements effectués</numerusform></translation>
    </message>
    <message>
        <source>Select the text to search in first</source>
        <translation>Sélectionnez d’abord le texte où chercher</translation>
    </message>
    <message>
        <source>counting...</source>
        <translation>décompte…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>%n match</source>
        <translation><numerusform>%n résultat</numerusform><numerusform>%n résultats</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation><numerusform>%n résultat</numerusform><numerusform>%n résultats</numerusform></translation>
    </message>
</context>
<context>
    <name>FolderEdit</name>
    <message>
        <source>Browse for a folder</source>
        <translation>Parcourir pour choisir un dossier</translation>
    </message>
    <message>
        <source>Select a Folder</source>
        <translation>Sélectionner un dossier</translation>
    </message>
</context>
<context>
    <name>GuiMain</name>
    <message>
        <source>Quillet found no private folder to meet later starts in, so each start runs on its own. </source>
        <translation>Quillet n’a trouvé aucun dossier privé où retrouver les démarrages suivants ; chaque démarrage s’exécute donc séparément. </translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>History...</source>
        <translation>Historique…</translation>
    </message>
    <message>
        <source>An untitled text has no history yet: save it first.</source>
        <translation>Un texte sans titre n’a pas encore d’historique : enregistrez-le d’abord.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>No versions are kept in this session.</source>
        <translation>Aucune version n’est conservée dans cette session.</translation>
    </message>
</context>
<context>
    <name>LineChanges</name>
    <message>
        <source>@@ line %1</source>
        <translation>@@ ligne %1</translation>
    </message>
</context>
<context>
    <name>NoteEditor</name>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;Any File (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save text to file</source>
        <translation>Enregistrer le texte dans un fichier</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>NotepadDiskMerge</name>
    <message>
        <source>%1 - File Missing (%2)</source>
        <translation>%1 - Fichier manquant (%2)</translation>
    </message>
    <message>
        <source>File has changed, reload?</source>
        <translation>Le fichier a été modifié. Le recharger ?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>%1 - Merged a change made outside Quillet (%2)</source>
        <translation>%1 - Modification faite hors de Quillet fusionnée (%2)</translation>
    </message>
    <message>
        <source>The file was changed outside Quillet on the same lines as your unsaved changes.</source>
        <translation>Le fichier a été modifié hors de Quillet sur les mêmes lignes que vos modifications non enregistrées.</translation>
    </message>
    <message>
        <source>The file was changed outside Quillet, and it is too big to merge with your unsaved changes.</source>
        <translation>Le fichier a été modifié hors de Quillet et il est trop volumineux pour être fusionné avec vos modifications non enregistrées.</translation>
    </message>
    <message>
        <source>The file was changed outside Quillet, and it no longer reads as %1, so it cannot be merged with your unsaved changes.</source>
        <translation>Le fichier a été modifié hors de Quillet et ne se lit plus en %1 : il ne peut donc pas être fusionné avec vos modifications non enregistrées.</translation>
    </message>
    <message>
        <source>Yes: save your text; the other version opens in a new window.</source>
        <translation>Oui : enregistrer votre texte ; l’autre version s’ouvre dans une nouvelle fenêtre.</translation>
    </message>
    <message>
        <source>Yes: keep your text here; the other version opens in a new window.</source>
        <translation>Oui : garder votre texte ici ; l’autre version s’ouvre dans une nouvelle fenêtre.</translation>
    </message>
    <message>
        <source>No: show the other version here; your text moves to a new window.</source>
        <translation>Non : afficher l’autre version ici ; votre texte passe dans une nouvelle fenêtre.</translation>
    </message>
    <message>
        <source>Cancel: save nothing.</source>
        <translation>Annuler : ne rien enregistrer.</translation>
    </message>
    <message>
        <source>Cancel: change nothing.</source>
        <translation>Annuler : ne rien modifier.</translation>
    </message>
    <message>
        <source>The version of %1 changed outside Quillet</source>
        <translation>La version de %1 modifiée hors de Quillet</translation>
    </message>
    <message>
        <source>%1 - Kept both versions of %2: the other one is in a new window</source>
        <translation>%1 - Les deux versions de %2 sont conservées : l’autre est dans une nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Your unsaved text of %1</source>
        <translation>Votre texte non enregistré de %1</translation>
    </message>
</context>
<context>
    <name>NotepadFileCommands</name>
    <message>
        <source>Switching from CTD/STXT mode, so editor is being cleared!</source>
        <translation>Sortie du mode CTD/STXT : l’éditeur va être vidé !</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>%1 - File Opened (%2)</source>
        <translation>%1 - Fichier ouvert (%2)</translation>
    </message>
    <message>
        <source>Quillet [%1] - opening</source>
        <translation>Quillet [%1] - ouverture</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Ouverture de %1…</translation>
    </message>
    <message>
        <source>Yes: save the file as UTF-8 instead.</source>
        <translation>Oui : enregistrer plutôt le fichier en UTF-8.</translation>
    </message>
    <message>
        <source>No or Cancel: save nothing; the caret goes to the character.</source>
        <translation>Non ou Annuler : ne rien enregistrer ; le curseur se place sur le caractère.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Please wait for the import to end.</source>
        <translation>Veuillez attendre la fin de l’importation.</translation>
    </message>
    <message>
        <source>%1 - File Saved (%2), with a change made outside Quillet merged in</source>
        <translation>%1 - Fichier enregistré (%2), avec une modification faite hors de Quillet fusionnée</translation>
    </message>
    <message>
        <source>%1 - File Saved (%2)</source>
        <translation>%1 - Fichier enregistré (%2)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>File is modified, save first?</source>
        <translation>Le fichier a été modifié. L’enregistrer d’abord ?</translation>
    </message>
    <message>
        <source>Quillet - Untitled</source>
        <translation>Quillet - Sans titre</translation>
    </message>
    <message>
        <source>%1 - File Created</source>
        <translation>%1 - Fichier créé</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Sectioned TXT Document</source>
        <translation>Document TXT à sections</translation>
    </message>
    <message>
        <source>Compressed TXT Document</source>
        <translation>Document TXT compressé</translation>
    </message>
    <message>
        <source>Unicode (UTF-8 with BOM)</source>
        <translation>Unicode (UTF-8 avec BOM)</translation>
    </message>
    <message>
        <source>Reopening it with another encoding discards your unsaved changes. Save first?</source>
        <translation>La réouverture avec un autre encodage abandonne vos modifications non enregistrées. Enregistrer d’abord ?</translation>
    </message>
    <message>
        <source>Save current file first?</source>
        <translation>Enregistrer d’abord le fichier actuel ?</translation>
    </message>
    <message>
        <source>Save file first?</source>
        <translation>Enregistrer d’abord le fichier ?</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>The help file is missing:</source>
        <translation>Le fichier d’aide est manquant :</translation>
    </message>
</context>
<context>
    <name>NotepadMarkupCommands</name>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Thought</source>
        <translation>Pensée</translation>
    </message>
    <message>
        <source>Header 01</source>
        <translation>Titre 01</translation>
    </message>
    <message>
        <source>Header 02</source>
        <translation>Titre 02</translation>
    </message>
    <message>
        <source>Header 03</source>
        <translation>Titre 03</translation>
    </message>
    <message>
        <source>Header 04</source>
        <translation>Titre 04</translation>
    </message>
    <message>
        <source>Monospaced</source>
        <translation>Chasse fixe</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citation</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Saut</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Titres</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Other Tags</source>
        <translation>Autres balises</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Library Related</source>
        <translation>Bibliothèque</translation>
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
        <translation>Fins de ligne</translation>
    </message>
    <message>
        <source>Convert to &amp;LF (Linux, macOS)</source>
        <translation>Convertir en &amp;LF (Linux, macOS)</translation>
    </message>
    <message>
        <source>Convert to C&amp;R LF (Windows)</source>
        <translation>Convertir en C&amp;R LF (Windows)</translation>
    </message>
    <message>
        <source>Convert to &amp;CR (classic Mac OS)</source>
        <translation>Convertir en &amp;CR (Mac OS classique)</translation>
    </message>
    <message>
        <source>How lines end: click to convert the text</source>
        <translation>Fin des lignes : cliquer pour convertir le texte</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Encodage</translation>
    </message>
    <message>
        <source>&amp;Reopen with Encoding</source>
        <translation>&amp;Rouvrir avec l’encodage</translation>
    </message>
    <message>
        <source>&amp;Save with Encoding</source>
        <translation>&amp;Enregistrer avec l’encodage</translation>
    </message>
    <message>
        <source>The file's encoding: click to reopen or save it in another</source>
        <translation>L’encodage du fichier : cliquer pour le rouvrir ou l’enregistrer dans un autre</translation>
    </message>
    <message>
        <source>Ln 1, Col 1</source>
        <translation>Ln 1, Col 1</translation>
    </message>
    <message>
        <source>Ln %1, Col %2</source>
        <translation>Ln %1, Col %2</translation>
    </message>
    <message>
        <source>Sel %1</source>
        <translation>Sél. %1</translation>
    </message>
    <message>
        <source>Sel %1 bytes</source>
        <translation>Sél. %1 octets</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Sectioned</source>
        <translation>À sections</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Texte brut</translation>
    </message>
</context>
<context>
    <name>NotepadTemplateCommands</name>
    <message>
        <source>File has changed do you wish to save first?</source>
        <translation>Le fichier a été modifié. Voulez-vous l’enregistrer d’abord ?</translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation>Nouveau à partir d’un modèle</translation>
    </message>
    <message>
        <source>New CTD From Template</source>
        <translation>Nouveau CTD à partir d’un modèle</translation>
    </message>
    <message>
        <source>Save As Template</source>
        <translation>Enregistrer comme modèle</translation>
    </message>
    <message>
        <source>Save CTD File as Template</source>
        <translation>Enregistrer le fichier CTD comme modèle</translation>
    </message>
    <message>
        <source>Add Prompt</source>
        <translation>Ajouter une invite</translation>
    </message>
    <message>
        <source>Use Separators : True</source>
        <translation>Utiliser des séparateurs : oui</translation>
    </message>
    <message>
        <source>Use Separators : False</source>
        <translation>Utiliser des séparateurs : non</translation>
    </message>
    <message>
        <source>Use Time Stamp : True</source>
        <translation>Utiliser l’horodatage : oui</translation>
    </message>
    <message>
        <source>Use Time Stamp : False</source>
        <translation>Utiliser l’horodatage : non</translation>
    </message>
    <message>
        <source>Use Title : True</source>
        <translation>Utiliser le titre : oui</translation>
    </message>
    <message>
        <source>Use Title : False</source>
        <translation>Utiliser le titre : non</translation>
    </message>
    <message>
        <source>Insert Variable</source>
        <translation>Insérer une variable</translation>
    </message>
    <message>
        <source>Error loading template!</source>
        <translation>Erreur lors du chargement du modèle !</translation>
    </message>
    <message>
        <source>%1 - File Created from (%2)</source>
        <translation>%1 - Fichier créé à partir de (%2)</translation>
    </message>
    <message>
        <source>Create new CTD File</source>
        <translation>Créer un nouveau fichier CTD</translation>
    </message>
    <message>
        <source>CTD Files</source>
        <translation>Fichiers CTD</translation>
    </message>
    <message>
        <source>Must supply new filename to create CTD File from template!</source>
        <translation>Un nouveau nom de fichier est nécessaire pour créer un fichier CTD à partir d’un modèle !</translation>
    </message>
    <message>
        <source>Error! Unable to create output filename!</source>
        <translation>Erreur ! Impossible de créer le fichier de sortie !</translation>
    </message>
    <message>
        <source>%1 - New file created from template!</source>
        <translation>%1 - Nouveau fichier créé à partir d’un modèle !</translation>
    </message>
    <message>
        <source>"%1" holds no character a file name can keep.</source>
        <translation>« %1 » ne contient aucun caractère utilisable dans un nom de fichier.</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>Saisir un nom</translation>
    </message>
    <message>
        <source>Template Saved to (%1)</source>
        <translation>Modèle enregistré sous (%1)</translation>
    </message>
    <message>
        <source>Enter Template Name (No extension)</source>
        <translation>Saisir le nom du modèle (sans extension)</translation>
    </message>
    <message>
        <source>Error! Unable to create template!</source>
        <translation>Erreur ! Impossible de créer le modèle !</translation>
    </message>
    <message>
        <source>Enter prompt:</source>
        <translation>Saisir l’invite :</translation>
    </message>
</context>
<context>
    <name>NotepadTextCommands</name>
    <message>
        <source>Select None</source>
        <translation>Ne rien sélectionner</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Effacer la sélection</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Supprimer les espaces</translation>
    </message>
    <message>
        <source>Trim Left</source>
        <translation>Supprimer les espaces à gauche</translation>
    </message>
    <message>
        <source>Trim Right</source>
        <translation>Supprimer les espaces à droite</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Sort (Reverse)</source>
        <translation>Trier (ordre inverse)</translation>
    </message>
    <message>
        <source>Remove Blank Lines</source>
        <translation>Supprimer les lignes vides</translation>
    </message>
    <message>
        <source>Wrap to Gutter</source>
        <translation>Couper à la marge</translation>
    </message>
    <message>
        <source>Count Words</source>
        <translation>Compter les mots</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Nom de l’ordinateur</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Directory Name</source>
        <translation>Nom du dossier</translation>
    </message>
    <message>
        <source>From File</source>
        <translation>Depuis un fichier</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Majuscules</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>Minuscules</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Majuscule à chaque mot</translation>
    </message>
    <message>
        <source>Sentence Case</source>
        <translation>Majuscule en début de phrase</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>Encoder en URL</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>Décoder l’URL</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Chiffrer</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Déchiffrer</translation>
    </message>
    <message>
        <source>A reversible scramble of the selected text, not encryption: anyone can undo it with Decrypt.</source>
        <translation>Un brouillage réversible du texte sélectionné, pas un chiffrement : n’importe qui peut l’annuler avec « Déchiffrer ».</translation>
    </message>
    <message>
        <source>Search Google for Selection</source>
        <translation>Rechercher la sélection sur Google</translation>
    </message>
    <message>
        <source>Search Google Image Search with Selection</source>
        <translation>Rechercher la sélection dans Google Images</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find Bar</source>
        <translation>Barre de recherche</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>Rechercher et remplacer</translation>
    </message>
    <message>
        <source>Find Again</source>
        <translation>Rechercher à nouveau</translation>
    </message>
    <message>
        <source>Goto Line</source>
        <translation>Aller à la ligne</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Change Case</source>
        <translation>Changer la casse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Wrap to character count?</source>
        <translation>Couper après combien de caractères ?</translation>
    </message>
    <message>
        <source>Whole Editor : %1</source>
        <translation>Tout l’éditeur : %1</translation>
    </message>
    <message>
        <source>Selection : %1</source>
        <translation>Sélection : %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Any File</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Select a folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Fichier texte</translation>
    </message>
    <message>
        <source>Text was not found.</source>
        <translation>Le texte est introuvable.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>No replacements made.</source>
        <translation>Aucun remplacement effectué.</translation>
    </message>
    <message numerus="yes">
        <source>%n replacement made.</source>
        <translation><numerusform>%n remplacement effectué.</numerusform><numerusform>%n remplacements effectués.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n replacements made.</source>
        <translation><numerusform>%n remplacement effectué.</numerusform><numerusform>%n remplacements effectués.</numerusform></translation>
    </message>
</context>
<context>
    <name>NotepadViewCommands</name>
    <message>
        <source>Word Wrap</source>
        <translation>Retour à la ligne</translation>
    </message>
    <message>
        <source>Whitespace</source>
        <translation>Espaces</translation>
    </message>
    <message>
        <source>Show blanks and tabs as marks</source>
        <translation>Afficher les espaces et les tabulations par des marques</translation>
    </message>
    <message>
        <source>Right Edge</source>
        <translation>Marge droite</translation>
    </message>
    <message>
        <source>Show the line at column 120</source>
        <translation>Afficher la ligne à la colonne 120</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Réinitialiser le zoom</translation>
    </message>
    <message>
        <source>Hide Ribbon</source>
        <translation>Masquer le ruban</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Ruban</translation>
    </message>
    <message>
        <source>Wrapped because a line is longer than %1 KB; untick to unwrap this text</source>
        <translation>Lignes coupées car une ligne dépasse %1 Ko ; décochez pour ne plus couper ce texte</translation>
    </message>
    <message>
        <source>Lines wrapped: a line is too long to show unwrapped</source>
        <translation>Lignes coupées : une ligne est trop longue pour être affichée sans retour à la ligne</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>The text could not be printed.</source>
        <translation>Le texte n’a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Imprimé</translation>
    </message>
</context>
<context>
    <name>PrintOptions</name>
    <message>
        <source>Line &amp;numbers</source>
        <translation>&amp;Numéros de ligne</translation>
    </message>
    <message>
        <source>&amp;Whole document</source>
        <translation>Document &amp;entier</translation>
    </message>
    <message>
        <source>&amp;Current section</source>
        <translation>Section &amp;actuelle</translation>
    </message>
</context>
<context>
    <name>PrivateFolder</name>
    <message>
        <source>No folder was named.</source>
        <translation>Aucun dossier n’a été indiqué.</translation>
    </message>
    <message>
        <source>The folder "%1" cannot be created.</source>
        <translation>Le dossier « %1 » ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The folder "%1" cannot be created: %2.</source>
        <translation>Le dossier « %1 » ne peut pas être créé : %2.</translation>
    </message>
    <message>
        <source>"%1" is a link, not a private folder.</source>
        <translation>« %1 » est un lien, pas un dossier privé.</translation>
    </message>
    <message>
        <source>"%1" is not a folder.</source>
        <translation>« %1 » n’est pas un dossier.</translation>
    </message>
    <message>
        <source>The folder "%1" belongs to another user.</source>
        <translation>Le dossier « %1 » appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>The folder "%1" is open to other users and cannot be made private: %2.</source>
        <translation>Le dossier « %1 » est accessible à d’autres utilisateurs et ne peut pas être rendu privé : %2.</translation>
    </message>
</context>
<context>
    <name>QuickFileWrite</name>
    <message>
        <source>Cannot write "%1": another program keeps changing it. Nothing was changed; try again.</source>
        <translation>Impossible d’écrire « %1 » : un autre programme ne cesse de le modifier. Rien n’a été modifié ; réessayez.</translation>
    </message>
</context>
<context>
    <name>RecoveryAtStart</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Recover Unsaved Text</source>
        <translation>Récupérer le texte non enregistré</translation>
    </message>
    <message>
        <source>The file no longer exists. Its recovered text opens as a new, untitled text.</source>
        <translation>Le fichier n’existe plus. Son texte récupéré s’ouvre comme un nouveau texte sans titre.</translation>
    </message>
    <message>
        <source>The file has changed on disk since this text was kept.</source>
        <translation>Le fichier a été modifié sur le disque depuis que ce texte a été conservé.</translation>
    </message>
    <message>
        <source>Yes restores the recovered text (saving it replaces the file), No keeps the file as it is and deletes the recovered text, Cancel decides at the next start.</source>
        <translation>« Oui » restaure le texte récupéré (l’enregistrer remplace le fichier), « Non » garde le fichier tel quel et supprime le texte récupéré, « Annuler » décide au prochain démarrage.</translation>
    </message>
    <message>
        <source>The section "%1" is no longer in the document. Its recovered text opens as a new, untitled text.</source>
        <translation>La section « %1 » n’est plus dans le document. Son texte récupéré s’ouvre comme un nouveau texte sans titre.</translation>
    </message>
    <message>
        <source>Delete the recovered text for good?</source>
        <translation>Supprimer définitivement le texte récupéré ?</translation>
    </message>
    <message numerus="yes">
        <source>%n item will be deleted.</source>
        <translation><numerusform>%n élément sera supprimé.</numerusform><numerusform>%n éléments seront supprimés.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n items will be deleted.</source>
        <translation><numerusform>%n élément sera supprimé.</numerusform><numerusform>%n éléments seront supprimés.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n damaged copy cannot be restored. Damaged copies are kept and offered again at the next start.</source>
        <translation><numerusform>%n copie endommagée ne peut pas être restaurée. Les copies endommagées sont conservées et proposées de nouveau au prochain démarrage.</numerusform><numerusform>%n copies endommagées ne peuvent pas être restaurées. Les copies endommagées sont conservées et proposées de nouveau au prochain démarrage.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n damaged copies cannot be restored. Damaged copies are kept and offered again at the next start.</source>
        <translation><numerusform>%n copie endommagée ne peut pas être restaurée. Les copies endommagées sont conservées et proposées de nouveau au prochain démarrage.</numerusform><numerusform>%n copies endommagées ne peuvent pas être restaurées. Les copies endommagées sont conservées et proposées de nouveau au prochain démarrage.</numerusform></translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>it is not a recovery copy</source>
        <translation>ce n’est pas une copie de récupération</translation>
    </message>
    <message>
        <source>its header is incomplete</source>
        <translation>son en-tête est incomplet</translation>
    </message>
    <message>
        <source>its header line "%1" is damaged</source>
        <translation>sa ligne d’en-tête « %1 » est endommagée</translation>
    </message>
    <message>
        <source>it was cut short</source>
        <translation>elle a été tronquée</translation>
    </message>
    <message>
        <source>it holds more than its header says</source>
        <translation>elle contient plus que ce qu’annonce son en-tête</translation>
    </message>
    <message>
        <source>its end is damaged</source>
        <translation>sa fin est endommagée</translation>
    </message>
    <message>
        <source>its checksum line is damaged</source>
        <translation>sa ligne de somme de contrôle est endommagée</translation>
    </message>
    <message>
        <source>its checksum does not match (the copy is damaged)</source>
        <translation>sa somme de contrôle ne correspond pas (la copie est endommagée)</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>The recovery folder "%1" cannot be locked.</source>
        <translation>Le dossier de récupération « %1 » ne peut pas être verrouillé.</translation>
    </message>
    <message>
        <source>it is not a file of yours</source>
        <translation>ce n’est pas un de vos fichiers</translation>
    </message>
    <message>
        <source>it is too large to be a recovery copy</source>
        <translation>il est trop volumineux pour être une copie de récupération</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>la mémoire est insuffisante pour la lire</translation>
    </message>
</context>
<context>
    <name>RecoveryWriter</name>
    <message>
        <source>the copy could not be written</source>
        <translation>la copie n’a pas pu être écrite</translation>
    </message>
    <message>
        <source>Quillet cannot keep a recovery copy of %1:</source>
        <translation>Quillet ne peut pas conserver de copie de récupération de %1 :</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>Ribbon</name>
    <message>
        <source>Show the ribbon</source>
        <translation>Afficher le ruban</translation>
    </message>
    <message>
        <source>Hide the ribbon</source>
        <translation>Masquer le ruban</translation>
    </message>
</context>
<context>
    <name>RtfImport</name>
    <message>
        <source>it is not an RTF document (it does not begin with "{\rtf")</source>
        <translation>ce n’est pas un document RTF (il ne commence pas par « {\rtf »)</translation>
    </message>
</context>
<context>
    <name>SectionAddToCommand</name>
    <message>
        <source>Add To Using Dialog</source>
        <translation>Ajouter via une boîte de dialogue</translation>
    </message>
    <message>
        <source>File is modified, would you like to save first?</source>
        <translation>Le fichier a été modifié. Voulez-vous l’enregistrer d’abord ?</translation>
    </message>
    <message>
        <source>Add Section to (%1)</source>
        <translation>Ajouter une section à (%1)</translation>
    </message>
    <message>
        <source>Your entry is still in the dialog.</source>
        <translation>Votre saisie est toujours dans la boîte de dialogue.</translation>
    </message>
</context>
<context>
    <name>SectionController</name>
    <message>
        <source>Another program changed the section "%1" too.</source>
        <translation>Un autre programme a également modifié la section « %1 ».</translation>
    </message>
    <message>
        <source>Its text is kept in the new section "%1".</source>
        <translation>Son texte est conservé dans la nouvelle section « %1 ».</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Bookmarks Manager</source>
        <translation>Gestionnaire de signets</translation>
    </message>
    <message>
        <source>Sections added by another program were taken in</source>
        <translation>Les sections ajoutées par un autre programme ont été reprises</translation>
    </message>
    <message>
        <source>"%1" has text that Quillet cannot keep: %2.</source>
        <translation>« %1 » contient du texte que Quillet ne peut pas conserver : %2.</translation>
    </message>
    <message>
        <source>It will be left out when the document is next written.</source>
        <translation>Il sera omis lors de la prochaine écriture du document.</translation>
    </message>
    <message>
        <source>The document file had been removed by another program and was written anew from this window.</source>
        <translation>Le fichier du document avait été supprimé par un autre programme et a été réécrit depuis cette fenêtre.</translation>
    </message>
    <message>
        <source>The texts of these sections were lost with it:</source>
        <translation>Les textes de ces sections ont été perdus avec lui :</translation>
    </message>
    <message>
        <source>Bookmark This Section</source>
        <translation>Marquer cette section d’un signet</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Signets</translation>
    </message>
    <message>
        <source>(No bookmarks)</source>
        <translation>(Aucun signet)</translation>
    </message>
    <message>
        <source>Enter Section Title</source>
        <translation>Saisir le titre de la section</translation>
    </message>
    <message>
        <source>Please enter a new name for section:</source>
        <translation>Veuillez saisir un nouveau nom pour la section :</translation>
    </message>
    <message>
        <source>File is modified, would you like to save first?</source>
        <translation>Le fichier a été modifié. Voulez-vous l’enregistrer d’abord ?</translation>
    </message>
</context>
<context>
    <name>SectionImportCommands</name>
    <message>
        <source>Please beware the ePUB import is HIGHLY experimental</source>
        <translation>Attention : l’importation ePUB est TRÈS expérimentale</translation>
    </message>
    <message>
        <source>It also doesn't read meta data at this time!</source>
        <translation>De plus, elle ne lit pas encore les métadonnées !</translation>
    </message>
    <message>
        <source>Please beware the HTML import is HIGHLY experimental</source>
        <translation>Attention : l’importation HTML est TRÈS expérimentale</translation>
    </message>
    <message>
        <source>and may not produce the results you were hoping for!</source>
        <translation>et pourrait ne pas donner les résultats espérés !</translation>
    </message>
    <message>
        <source>Import .RTF Document</source>
        <translation>Importer un document .RTF</translation>
    </message>
    <message>
        <source>Import .TXT Documents</source>
        <translation>Importer des documents .TXT</translation>
    </message>
    <message>
        <source>Import .HTML Documents</source>
        <translation>Importer des documents .HTML</translation>
    </message>
    <message>
        <source>Import ePUB</source>
        <translation>Importer un ePUB</translation>
    </message>
    <message>
        <source>Import RTF Document (Current Section)</source>
        <translation>Importer un document RTF (section actuelle)</translation>
    </message>
    <message>
        <source>Import TXT Document (Current Section)</source>
        <translation>Importer un document TXT (section actuelle)</translation>
    </message>
    <message>
        <source>Import HTML Document (Current Section)</source>
        <translation>Importer un document HTML (section actuelle)</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Fichiers texte</translation>
    </message>
    <message>
        <source>HTML Documents</source>
        <translation>Documents HTML</translation>
    </message>
    <message>
        <source>ePUB Documents</source>
        <translation>Documents ePUB</translation>
    </message>
    <message>
        <source>Rich Text Documents</source>
        <translation>Documents RTF</translation>
    </message>
    <message>
        <source>Import .TXT File(s)</source>
        <translation>Importer des fichiers .TXT</translation>
    </message>
    <message>
        <source>Import .HTML File(s)</source>
        <translation>Importer des fichiers .HTML</translation>
    </message>
    <message>
        <source>Import .RTF File(s)</source>
        <translation>Importer des fichiers .RTF</translation>
    </message>
    <message>
        <source>Import ePUB File</source>
        <translation>Importer un fichier ePUB</translation>
    </message>
    <message>
        <source>To import into a section, a section must be selected!</source>
        <translation>Pour importer dans une section, une section doit être sélectionnée !</translation>
    </message>
    <message>
        <source>There is not enough memory to import the file.</source>
        <translation>La mémoire est insuffisante pour importer le fichier.</translation>
    </message>
    <message>
        <source>Writing the document...</source>
        <translation>Écriture du document…</translation>
    </message>
    <message>
        <source>The files before it were imported.</source>
        <translation>Les fichiers précédents ont été importés.</translation>
    </message>
</context>
<context>
    <name>SectionOps</name>
    <message>
        <source>Cannot have two section names with the same name!</source>
        <translation>Deux sections ne peuvent pas porter le même nom !</translation>
    </message>
    <message>
        <source>Section names cannot contain line breaks!</source>
        <translation>Les noms de section ne peuvent pas contenir de saut de ligne !</translation>
    </message>
    <message>
        <source>Please select a section first!</source>
        <translation>Veuillez d’abord sélectionner une section !</translation>
    </message>
    <message>
        <source>Section name is either not changed or blank, cannot be either!</source>
        <translation>Le nom de la section est inchangé ou vide, ce qui n’est pas permis !</translation>
    </message>
    <message>
        <source>Section names must be unique!</source>
        <translation>Les noms de section doivent être uniques !</translation>
    </message>
    <message>
        <source>There is no section number %1 in "%2"</source>
        <translation>Il n’y a pas de section numéro %1 dans « %2 »</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>%1 will be deleted!</source>
        <translation>Cela supprimera %1 !</translation>
    </message>
    <message>
        <source>section</source>
        <translation>section</translation>
    </message>
    <message>
        <source>sections</source>
        <translation>sections</translation>
    </message>
    <message>
        <source>A section name</source>
        <translation>Un nom de section</translation>
    </message>
</context>
<context>
    <name>SectionPanel</name>
    <message>
        <source>Sections</source>
        <translation>Sections</translation>
    </message>
</context>
<context>
    <name>SectionedDocument</name>
    <message>
        <source>"%1" is not a sectioned document name (.stxt or .ctd)</source>
        <translation>« %1 » n’est pas un nom de document à sections (.stxt ou .ctd)</translation>
    </message>
    <message>
        <source>Cannot create a scratch file in "%1": %2</source>
        <translation>Impossible de créer un fichier de travail dans « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot write a scratch file in "%1": %2</source>
        <translation>Impossible d’écrire un fichier de travail dans « %1 » : %2</translation>
    </message>
    <message>
        <source>1 line before the first section</source>
        <translation>1 ligne avant la première section</translation>
    </message>
    <message>
        <source>%1 lines before the first section</source>
        <translation>%1 lignes avant la première section</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 ligne</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>a repeated section %1 (%2)</source>
        <translation>une section répétée %1 (%2)</translation>
    </message>
    <message>
        <source>%1 repeated sections (%2; %3)</source>
        <translation>%1 sections répétées (%2 ; %3)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Only .stxt and .ctd documents convert into each other.</source>
        <translation>Seuls les documents .stxt et .ctd se convertissent l’un en l’autre.</translation>
    </message>
    <message>
        <source>"%1" does not exist.</source>
        <translation>« %1 » n’existe pas.</translation>
    </message>
    <message>
        <source>Cannot open "%1": %2.</source>
        <translation>Impossible d’ouvrir « %1 » : %2.</translation>
    </message>
    <message>
        <source>There was a problem saving that file</source>
        <translation>Un problème est survenu lors de l’enregistrement de ce fichier</translation>
    </message>
</context>
<context>
    <name>SessionFile</name>
    <message>
        <source>"%1" is too large to be a list of open windows; no window was reopened.</source>
        <translation>« %1 » est trop volumineux pour être une liste de fenêtres ouvertes ; aucune fenêtre n’a été rouverte.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The command line is too long to hand over.</source>
        <translation>La ligne de commande est trop longue pour être transmise.</translation>
    </message>
    <message>
        <source>The running instance did not confirm the hand-over.</source>
        <translation>L’instance en cours n’a pas confirmé la transmission.</translation>
    </message>
    <message>
        <source>The running instance gave an unexpected answer.</source>
        <translation>L’instance en cours a donné une réponse inattendue.</translation>
    </message>
</context>
<context>
    <name>SpellChecker</name>
    <message>
        <source>The dictionary "%1" cannot be read.</source>
        <translation>Le dictionnaire « %1 » ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The dictionary "%1" is in an encoding Quillet cannot read (%2).</source>
        <translation>Le dictionnaire « %1 » utilise un codage que Quillet ne sait pas lire (%2).</translation>
    </message>
</context>
<context>
    <name>SpellCommands</name>
    <message>
        <source>Spelling</source>
        <translation>Orthographe</translation>
    </message>
    <message>
        <source>Check Spelling</source>
        <translation>Vérifier l’orthographe</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed (looked in %1). Install one, such as the package hunspell-en-us.</source>
        <translation>Aucun dictionnaire orthographique n’est installé (recherché dans %1). Installez-en un, par exemple le paquet hunspell-fr.</translation>
    </message>
    <message>
        <source>Underline misspelled words</source>
        <translation>Souligner les mots mal orthographiés</translation>
    </message>
    <message>
        <source>No dictionary for %1 is installed</source>
        <translation>Aucun dictionnaire n’est installé pour %1</translation>
    </message>
    <message>
        <source>(No suggestions)</source>
        <translation>(Aucune suggestion)</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Ajouter au dictionnaire</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>StaleCopies</name>
    <message>
        <source>There is no private temporary folder for working copies</source>
        <translation>Il n’y a pas de dossier temporaire privé pour les copies de travail</translation>
    </message>
</context>
<context>
    <name>StartActionCommands</name>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>Le fichier « %1 » n’existe pas.</translation>
    </message>
</context>
<context>
    <name>TemplateFiles</name>
    <message>
        <source>neither a compressed document nor document text</source>
        <translation>ni un document compressé ni du texte de document</translation>
    </message>
    <message>
        <source>The template is damaged: %1.</source>
        <translation>Le modèle est endommagé : %1.</translation>
    </message>
</context>
<context>
    <name>TextEncoding</name>
    <message>
        <source>The byte %1 at offset %2 is not defined in %3.</source>
        <translation>L’octet %1 à la position %2 n’est pas défini dans %3.</translation>
    </message>
    <message>
        <source>The encoding %1 is not known.</source>
        <translation>Le codage %1 est inconnu.</translation>
    </message>
    <message>
        <source>%1 at offset %2 in %3.</source>
        <translation>%1 (à la position %2 dans %3).</translation>
    </message>
    <message>
        <source>The bytes would not be written back the same</source>
        <translation>Les octets ne seraient pas réécrits à l’identique</translation>
    </message>
    <message>
        <source>The text ends inside a character</source>
        <translation>Le texte se termine au milieu d’un caractère</translation>
    </message>
    <message>
        <source>The bytes cannot be read</source>
        <translation>Les octets ne peuvent pas être lus</translation>
    </message>
    <message>
        <source>The character “%1” (U+%2) on line %3 cannot be saved in %4.</source>
        <translation>Le caractère « %1 » (U+%2) à la ligne %3 ne peut pas être enregistré en %4.</translation>
    </message>
    <message>
        <source>The byte %1 on line %2 is not text and cannot be saved in %3.</source>
        <translation>L’octet %1 à la ligne %2 n’est pas du texte et ne peut pas être enregistré en %3.</translation>
    </message>
    <message>
        <source>The text cannot be saved in %1.</source>
        <translation>Le texte ne peut pas être enregistré en %1.</translation>
    </message>
    <message>
        <source>%1 is not an 8-bit encoding.</source>
        <translation>%1 n’est pas un codage sur 8 bits.</translation>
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
        <translation>Occidental (Windows-1252)</translation>
    </message>
    <message>
        <source>Western (ISO-8859-1)</source>
        <translation>Occidental (ISO-8859-1)</translation>
    </message>
    <message>
        <source>Western (ISO-8859-15)</source>
        <translation>Occidental (ISO-8859-15)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Europe centrale (Windows-1250)</translation>
    </message>
    <message>
        <source>Central European (ISO-8859-2)</source>
        <translation>Europe centrale (ISO-8859-2)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cyrillique (Windows-1251)</translation>
    </message>
    <message>
        <source>Cyrillic (KOI8-R)</source>
        <translation>Cyrillique (KOI8-R)</translation>
    </message>
    <message>
        <source>Cyrillic (KOI8-U)</source>
        <translation>Cyrillique (KOI8-U)</translation>
    </message>
    <message>
        <source>Cyrillic (ISO-8859-5)</source>
        <translation>Cyrillique (ISO-8859-5)</translation>
    </message>
    <message>
        <source>Cyrillic (DOS 866)</source>
        <translation>Cyrillique (DOS 866)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Grec (Windows-1253)</translation>
    </message>
    <message>
        <source>Greek (ISO-8859-7)</source>
        <translation>Grec (ISO-8859-7)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Turc (Windows-1254)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Hébreu (Windows-1255)</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Arabe (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Balte (Windows-1257)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>Vietnamien (Windows-1258)</translation>
    </message>
    <message>
        <source>Thai (TIS-620)</source>
        <translation>Thaï (TIS-620)</translation>
    </message>
    <message>
        <source>Japanese (Shift_JIS)</source>
        <translation>Japonais (Shift_JIS)</translation>
    </message>
    <message>
        <source>Japanese (EUC-JP)</source>
        <translation>Japonais (EUC-JP)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GB18030)</source>
        <translation>Chinois simplifié (GB18030)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Big5)</source>
        <translation>Chinois traditionnel (Big5)</translation>
    </message>
    <message>
        <source>Korean (EUC-KR)</source>
        <translation>Coréen (EUC-KR)</translation>
    </message>
    <message>
        <source>DOS (CP437)</source>
        <translation>DOS (CP437)</translation>
    </message>
    <message>
        <source>%1 with BOM</source>
        <translation>%1 avec BOM</translation>
    </message>
</context>
<context>
    <name>TextLanguages</name>
    <message>
        <source>"%1" is not a language.</source>
        <translation>« %1 » n’est pas une langue.</translation>
    </message>
</context>
<context>
    <name>TfrmAsk</name>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>TfrmDLGAbout</name>
    <message>
        <source>The application framework: windows, dialogs and the tray.</source>
        <translation>Le cadriciel de l’application : fenêtres, boîtes de dialogue et zone de notification.</translation>
    </message>
    <message>
        <source>The text editor component with its colouring, folding and margins.</source>
        <translation>Le composant d’édition de texte, avec sa coloration, son repliage et ses marges.</translation>
    </message>
    <message>
        <source>The compression inside CTD documents and EPUB books.</source>
        <translation>La compression à l’intérieur des documents CTD et des livres EPUB.</translation>
    </message>
    <message>
        <source>Reading the archives EPUB books are stored in.</source>
        <translation>La lecture des archives dans lesquelles les livres EPUB sont stockés.</translation>
    </message>
    <message>
        <source>About Quillet Version </source>
        <translation>À propos de Quillet version </translation>
    </message>
    <message>
        <source>About Quillet</source>
        <translation>À propos de Quillet</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Application Details</source>
        <translation>Détails de l’application</translation>
    </message>
    <message>
        <source>With Thanks</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Quillet is a notepad that lives in the notification area.

From the tray menu it opens new and existing files in editor windows, lists the recently used files and switches between the open windows. A desktop file (".qltop") named on the command line opens the files it lists.

Editor windows edit plain text, configuration files (with INI colouring) and template files byte for byte, keeping each file's line ends, with line numbers, change marks, bookmarks and folding. A window watches its file and says when another program changed or deleted it.

Sectioned documents (STXT, and CTD, their compressed form) are edited section by section, with a section list, document properties and bookmarks.

Before a save replaces a file, the old content is kept in the backup folder, and every file is written whole or not at all.</source>
        <translation>Quillet est un bloc-notes qui réside dans la zone de notification.

Depuis le menu de la zone de notification, il ouvre des fichiers nouveaux ou existants dans des fenêtres d’édition, liste les fichiers récemment utilisés et passe d’une fenêtre ouverte à l’autre. Un fichier de bureau (« .qltop ») indiqué sur la ligne de commande ouvre les fichiers qu’il liste.

Les fenêtres d’édition modifient le texte brut, les fichiers de configuration (avec coloration INI) et les fichiers modèles octet par octet, en conservant les fins de ligne de chaque fichier, avec numéros de ligne, marques de modification, signets et repliage. Une fenêtre surveille son fichier et signale quand un autre programme l’a modifié ou supprimé.

Les documents à sections (STXT, et CTD, leur forme compressée) sont modifiés section par section, avec une liste des sections, les propriétés du document et des signets.

Avant qu’un enregistrement ne remplace un fichier, l’ancien contenu est conservé dans le dossier de sauvegarde, et chaque fichier est écrit en entier ou pas du tout.</translation>
    </message>
    <message>
        <source>   About Quillet</source>
        <translation>   À propos de Quillet</translation>
    </message>
    <message>
        <source>   Application Details</source>
        <translation>   Détails de l’application</translation>
    </message>
    <message>
        <source>   With Thanks To...</source>
        <translation>   Avec nos remerciements à…</translation>
    </message>
    <message>
        <source>Quillet Help</source>
        <translation>Aide de Quillet</translation>
    </message>
    <message>
        <source>Quillet on the web</source>
        <translation>Quillet sur le Web</translation>
    </message>
    <message>
        <source>   Links</source>
        <translation>   Liens</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Product Version</source>
        <translation>Version du produit</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Current Username</source>
        <translation>Nom d’utilisateur actuel</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Nom de l’ordinateur</translation>
    </message>
</context>
<context>
    <name>TfrmDLGAddTo</name>
    <message>
        <source>Add to File</source>
        <translation>Ajouter au fichier</translation>
    </message>
    <message>
        <source>Add Separators to Added Items</source>
        <translation>Ajouter des séparateurs entre les éléments ajoutés</translation>
    </message>
    <message>
        <source>Add Separators : </source>
        <translation>Ajouter des séparateurs : </translation>
    </message>
    <message>
        <source>Add Date/Time Stamp?</source>
        <translation>Ajouter l’horodatage ?</translation>
    </message>
    <message>
        <source>Date/Time Stamp : </source>
        <translation>Horodatage : </translation>
    </message>
    <message>
        <source>Add Title?     </source>
        <translation>Ajouter un titre ?     </translation>
    </message>
    <message>
        <source>Enter a title for the entry here...</source>
        <translation>Saisissez ici un titre pour l’entrée…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>TfrmDLGBookmarks</name>
    <message>
        <source>Bookmarks Manager</source>
        <translation>Gestionnaire de signets</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
</context>
<context>
    <name>TfrmDLGCTDProperties</name>
    <message>
        <source>CTD/STXT File Properties</source>
        <translation>Propriétés du fichier CTD/STXT</translation>
    </message>
    <message>
        <source>The document's identifier</source>
        <translation>L’identifiant du document</translation>
    </message>
    <message>
        <source>Title : </source>
        <translation>Titre : </translation>
    </message>
    <message>
        <source>Author : </source>
        <translation>Auteur : </translation>
    </message>
    <message>
        <source>Website : </source>
        <translation>Site Web : </translation>
    </message>
    <message>
        <source>E-Mail : </source>
        <translation>Courriel : </translation>
    </message>
    <message>
        <source>Subject : </source>
        <translation>Sujet : </translation>
    </message>
    <message>
        <source>Genre : </source>
        <translation>Genre : </translation>
    </message>
    <message>
        <source>Category : </source>
        <translation>Catégorie : </translation>
    </message>
    <message>
        <source>Summary : </source>
        <translation>Résumé : </translation>
    </message>
    <message>
        <source>Rating : </source>
        <translation>Évaluation : </translation>
    </message>
    <message>
        <source>Tags : </source>
        <translation>Étiquettes : </translation>
    </message>
    <message>
        <source>ID : </source>
        <translation>Identifiant : </translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Notes : </source>
        <translation>Notes : </translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>TfrmDLGColorPicker</name>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Roue</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Nuancier</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Red : </source>
        <translation>Rouge : </translation>
    </message>
    <message>
        <source>Green : </source>
        <translation>Vert : </translation>
    </message>
    <message>
        <source>Blue : </source>
        <translation>Bleu : </translation>
    </message>
    <message>
        <source>Alpha : </source>
        <translation>Alpha : </translation>
    </message>
    <message>
        <source>Custom Colors, Left Click to read, Right Click to Set to Current Color</source>
        <translation>Couleurs personnalisées : clic gauche pour lire, clic droit pour définir sur la couleur actuelle</translation>
    </message>
    <message>
        <source>Common Colors, Left Click to Set Current to Selection</source>
        <translation>Couleurs courantes : clic gauche pour faire de la sélection la couleur actuelle</translation>
    </message>
    <message>
        <source>Current Color : </source>
        <translation>Couleur actuelle : </translation>
    </message>
    <message>
        <source>Color : </source>
        <translation>Couleur : </translation>
    </message>
    <message>
        <source>HTML : </source>
        <translation>HTML : </translation>
    </message>
    <message>
        <source>Enter name for color:</source>
        <translation>Saisissez un nom pour la couleur :</translation>
    </message>
    <message>
        <source>A colour name cannot hold brackets or line breaks.</source>
        <translation>Un nom de couleur ne peut contenir ni crochets ni sauts de ligne.</translation>
    </message>
</context>
<context>
    <name>TfrmDLGFieldEditor</name>
    <message>
        <source>Template Fields</source>
        <translation>Champs du modèle</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>TfrmDLGGoto</name>
    <message>
        <source>Goto Line...</source>
        <translation>Aller à la ligne…</translation>
    </message>
    <message>
        <source>Line : </source>
        <translation>Ligne : </translation>
    </message>
</context>
<context>
    <name>TfrmDLGHistory</name>
    <message>
        <source>History - %1</source>
        <translation>Historique – %1</translation>
    </message>
    <message>
        <source>No earlier versions of this file are kept yet.</source>
        <translation>Aucune version antérieure de ce fichier n’est encore conservée.</translation>
    </message>
    <message>
        <source>Earlier versions of %1, newest first. Restoring keeps the current text as a version too.</source>
        <translation>Versions antérieures de %1, la plus récente en premier. La restauration conserve aussi le texte actuel comme version.</translation>
    </message>
    <message>
        <source>Kept at</source>
        <translation>Conservé le</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Restore Section</source>
        <translation>Restaurer la section</translation>
    </message>
    <message>
        <source>Restore File</source>
        <translation>Restaurer le fichier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
</context>
<context>
    <name>TfrmDLGQuick</name>
    <message>
        <source>Quick File</source>
        <translation>Note rapide</translation>
    </message>
    <message>
        <source>Enter a title, used as part of the filename, do not include .txt</source>
        <translation>Saisissez un titre, utilisé dans le nom du fichier, sans .txt</translation>
    </message>
    <message>
        <source>There should be an output directory for your quick files here, saved between sessions</source>
        <translation>Indiquez ici le dossier de destination de vos notes rapides ; il est conservé d’une session à l’autre</translation>
    </message>
    <message>
        <source>Title (Filename, .txt is added automatically)</source>
        <translation>Titre (nom du fichier, .txt est ajouté automatiquement)</translation>
    </message>
    <message>
        <source>Quick File Directory : </source>
        <translation>Dossier des notes rapides : </translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Quick File Directory</source>
        <translation>Dossier des notes rapides</translation>
    </message>
</context>
<context>
    <name>TfrmDLGRecovery</name>
    <message>
        <source>Recover Unsaved Text</source>
        <translation>Récupérer le texte non enregistré</translation>
    </message>
    <message>
        <source>Quillet did not close properly last time. These texts were not saved:</source>
        <translation>Quillet ne s’est pas fermé correctement la dernière fois. Ces textes n’ont pas été enregistrés :</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Kept at</source>
        <translation>Conservé le</translation>
    </message>
    <message>
        <source>First line</source>
        <translation>Première ligne</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(endommagé : %1)</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>TfrmDLGSearchEntireFile</name>
    <message>
        <source>Search Entire CTD / STXT File</source>
        <translation>Rechercher dans tout le fichier CTD / STXT</translation>
    </message>
    <message>
        <source>Match the case ?</source>
        <translation>Respecter la casse ?</translation>
    </message>
    <message>
        <source>Search Term : </source>
        <translation>Terme recherché : </translation>
    </message>
    <message>
        <source>Match Case : </source>
        <translation>Respecter la casse : </translation>
    </message>
</context>
<context>
    <name>TfrmDLGSearchReplaceEntireFile</name>
    <message>
        <source>CTD/STXT Search and Replace in Entire File</source>
        <translation>CTD/STXT : rechercher et remplacer dans tout le fichier</translation>
    </message>
    <message>
        <source>Match the case ?</source>
        <translation>Respecter la casse ?</translation>
    </message>
    <message>
        <source>Search Text : </source>
        <translation>Texte recherché : </translation>
    </message>
    <message>
        <source>Replace Text : </source>
        <translation>Remplacer par : </translation>
    </message>
    <message>
        <source>Match Case : </source>
        <translation>Respecter la casse : </translation>
    </message>
</context>
<context>
    <name>TfrmDLGSettings</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>URLs</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Blackbox</source>
        <translation>Boîte noire</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>Desktops</source>
        <translation>Bureaux</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>When Pasting or Adding to a File...</source>
        <translation>Lors du collage ou de l’ajout dans un fichier…</translation>
    </message>
    <message>
        <source>Add Date/Time Stamp?</source>
        <translation>Ajouter l’horodatage ?</translation>
    </message>
    <message>
        <source>Add Separators to Added Items</source>
        <translation>Ajouter des séparateurs entre les éléments ajoutés</translation>
    </message>
    <message>
        <source>Enter Separator to Use Here</source>
        <translation>Saisissez ici le séparateur à utiliser</translation>
    </message>
    <message>
        <source>Date/Time Stamp : </source>
        <translation>Horodatage : </translation>
    </message>
    <message>
        <source>Add Separators : </source>
        <translation>Ajouter des séparateurs : </translation>
    </message>
    <message>
        <source>Separator : </source>
        <translation>Séparateur : </translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation>Autres options</translation>
    </message>
    <message>
        <source>Monitor open files for changes?</source>
        <translation>Surveiller les modifications des fichiers ouverts ?</translation>
    </message>
    <message>
        <source>Start Quillet when I log in</source>
        <translation>Lancer Quillet à l’ouverture de session</translation>
    </message>
    <message>
        <source>Monitor Open Files : </source>
        <translation>Surveiller les fichiers ouverts : </translation>
    </message>
    <message>
        <source>Quick File Dir : </source>
        <translation>Dossier des notes rapides : </translation>
    </message>
    <message>
        <source>Reopen my windows at start</source>
        <translation>Rouvrir mes fenêtres au démarrage</translation>
    </message>
    <message>
        <source>Session : </source>
        <translation>Session : </translation>
    </message>
    <message>
        <source>Start at Login : </source>
        <translation>Lancer à la connexion : </translation>
    </message>
    <message>
        <source>Editor Settings</source>
        <translation>Paramètres de l’éditeur</translation>
    </message>
    <message>
        <source>Set Editor Font Settings</source>
        <translation>Définir la police de l’éditeur</translation>
    </message>
    <message>
        <source>Set Editor Foreground Color</source>
        <translation>Définir la couleur du texte de l’éditeur</translation>
    </message>
    <message>
        <source>Set Editor Background Color</source>
        <translation>Définir la couleur de fond de l’éditeur</translation>
    </message>
    <message>
        <source>Editor Font Settings : </source>
        <translation>Police de l’éditeur : </translation>
    </message>
    <message>
        <source>Editor Foreground : </source>
        <translation>Couleur du texte : </translation>
    </message>
    <message>
        <source>Editor Background : </source>
        <translation>Fond de l’éditeur : </translation>
    </message>
    <message>
        <source>URL Tracker</source>
        <translation>Suivi des URL</translation>
    </message>
    <message>
        <source>Keep a list of URLs that enter the Clipboard?</source>
        <translation>Conserver une liste des URL copiées dans le presse-papiers ?</translation>
    </message>
    <message>
        <source>Keep URL List : </source>
        <translation>Conserver la liste des URL : </translation>
    </message>
    <message>
        <source>Editor Font</source>
        <translation>Police de l’éditeur</translation>
    </message>
    <message>
        <source>Pick Editor Background Color</source>
        <translation>Choisir la couleur de fond de l’éditeur</translation>
    </message>
    <message>
        <source>Pick Editor Foreground Color</source>
        <translation>Choisir la couleur du texte de l’éditeur</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message numerus="yes">
        <source>%n item will be deleted!</source>
        <translation><numerusform>%n élément sera supprimé !</numerusform><numerusform>%n éléments seront supprimés !</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n items will be deleted!</source>
        <translation><numerusform>%n élément sera supprimé !</numerusform><numerusform>%n éléments seront supprimés !</numerusform></translation>
    </message>
    <message>
        <source>Enable Black Box Functionality?</source>
        <translation>Activer la fonction boîte noire ?</translation>
    </message>
    <message>
        <source>Blackbox : </source>
        <translation>Boîte noire : </translation>
    </message>
    <message>
        <source> MB</source>
        <translation> Mo</translation>
    </message>
    <message>
        <source>None kept</source>
        <translation>Aucune conservée</translation>
    </message>
    <message>
        <source>How much room the versions of saved files (File &gt; History) may take; the oldest go first. 0 keeps none. Takes effect at the next start.</source>
        <translation>Espace que peuvent occuper les versions des fichiers enregistrés (Fichier &gt; Historique) ; les plus anciennes partent en premier. 0 n’en conserve aucune. Prend effet au prochain démarrage.</translation>
    </message>
    <message>
        <source>Versions : </source>
        <translation>Versions : </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Copy out</source>
        <translation>Extraire une copie</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source> - Extracted from Blackbox</source>
        <translation> – extrait de la boîte noire</translation>
    </message>
    <message>
        <source>Add Templates</source>
        <translation>Ajouter des modèles</translation>
    </message>
    <message>
        <source>Are you sure you want to do that?</source>
        <translation>Voulez-vous vraiment faire cela ?</translation>
    </message>
    <message>
        <source>This will totally remove ALL templates</source>
        <translation>Cela supprimera entièrement TOUS les modèles</translation>
    </message>
    <message>
        <source>Are you really sure you wish to do that?</source>
        <translation>Voulez-vous vraiment faire cela ?</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Raccourcir</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message numerus="yes">
        <source>%n items added!</source>
        <translation><numerusform>%n élément ajouté !</numerusform><numerusform>%n éléments ajoutés !</numerusform></translation>
    </message>
    <message>
        <source>Trim to lines?</source>
        <translation>Raccourcir à combien de lignes ?</translation>
    </message>
    <message>
        <source>Trim to count?</source>
        <translation>Raccourcir à combien d’éléments ?</translation>
    </message>
</context>
<context>
    <name>TfrmDLGTemplates</name>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
</context>
<context>
    <name>TfrmDLGURLTracker</name>
    <message>
        <source>URL Tracker List</source>
        <translation>Liste du suivi des URL</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Save list as</source>
        <translation>Enregistrer la liste sous</translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation>Ajouter une URL</translation>
    </message>
    <message>
        <source>Edit URL</source>
        <translation>Modifier l’URL</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message numerus="yes">
        <source>%n item will be deleted!</source>
        <translation><numerusform>%n élément sera supprimé !</numerusform><numerusform>%n éléments seront supprimés !</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n items will be deleted!</source>
        <translation><numerusform>%n élément sera supprimé !</numerusform><numerusform>%n éléments seront supprimés !</numerusform></translation>
    </message>
    <message>
        <source>This will delete the entire list!</source>
        <translation>Cela supprimera toute la liste !</translation>
    </message>
    <message>
        <source>Copied to clipboard.</source>
        <translation>Copié dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Save URL List as Text File</source>
        <translation>Enregistrer la liste des URL comme fichier texte</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
</context>
<context>
    <name>TfrmDLGWarning</name>
    <message>
        <source>Warning / Message</source>
        <translation>Avertissement / Message</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>TfrmFind</name>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Rechercher le &amp;suivant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Quillet cannot keep recovery copies of unsaved text:</source>
        <translation>Quillet ne peut pas conserver de copies de récupération du texte non enregistré :</translation>
    </message>
    <message>
        <source>The desktop "%1" does not exist.</source>
        <translation>Le bureau « %1 » n’existe pas.</translation>
    </message>
    <message>
        <source>"%1" is not a file.</source>
        <translation>« %1 » n’est pas un fichier.</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>Le fichier « %1 » n’existe pas.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>The file "%1" could not be opened.</source>
        <translation>Le fichier « %1 » n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>No program could open </source>
        <translation>Aucun programme n’a pu ouvrir </translation>
    </message>
</context>
<context>
    <name>TfrmNotepad</name>
    <message>
        <source>&amp;Section: %1</source>
        <translation>&amp;Section : %1</translation>
    </message>
    <message>
        <source>Text of section %1</source>
        <translation>Texte de la section %1</translation>
    </message>
    <message>
        <source>Text of an untitled note</source>
        <translation>Texte d’une note sans titre</translation>
    </message>
    <message>
        <source>Text of %1</source>
        <translation>Texte de %1</translation>
    </message>
    <message>
        <source>DELETED ON DISK</source>
        <translation>SUPPRIMÉ DU DISQUE</translation>
    </message>
    <message>
        <source>MODIFIED</source>
        <translation>MODIFIÉ</translation>
    </message>
    <message>
        <source> (recovered)</source>
        <translation> (récupéré)</translation>
    </message>
    <message>
        <source> - MODIFIED</source>
        <translation> - MODIFIÉ</translation>
    </message>
    <message>
        <source>Quillet - Untitled</source>
        <translation>Quillet - Sans titre</translation>
    </message>
    <message>
        <source>Quillet [%1]</source>
        <translation>Quillet [%1]</translation>
    </message>
    <message>
        <source> (deleted on disk)</source>
        <translation> (supprimé du disque)</translation>
    </message>
    <message>
        <source>Stopping the import...</source>
        <translation>Arrêt de l’importation…</translation>
    </message>
    <message>
        <source>Save first?</source>
        <translation>Enregistrer d’abord ?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>New Blank Sectioned Text Document</source>
        <translation>Nouveau document texte à sections vide</translation>
    </message>
    <message>
        <source>New Blank Compressed Text Document File</source>
        <translation>Nouveau fichier de document texte compressé vide</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>CTD Files</source>
        <translation>Fichiers CTD</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>Insert Template Optional</source>
        <translation>Insérer une option de modèle</translation>
    </message>
    <message>
        <source>Insert Template Option</source>
        <translation>Insérer une option de modèle</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Tray Menu</source>
        <translation>Menu de la zone de notification</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>CTD</source>
        <translation>CTD</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>URL Tracker</source>
        <translation>Suivi des URL</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Orthographe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Signets</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Pane</source>
        <translation>Panneau</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Balises</translation>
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
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Remplacer &amp;par :</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Rechercher le &amp;suivant</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Tout remplacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TrayAddCommands</name>
    <message>
        <source>Add to File</source>
        <translation>Ajouter au fichier</translation>
    </message>
    <message>
        <source>Your entry is still in the dialog.</source>
        <translation>Votre entrée est toujours dans la boîte de dialogue.</translation>
    </message>
    <message>
        <source>Add to file (%1)</source>
        <translation>Ajouter au fichier (%1)</translation>
    </message>
    <message>
        <source>Paste To</source>
        <translation>Coller dans</translation>
    </message>
    <message>
        <source>The text is still on the clipboard.</source>
        <translation>Le texte est toujours dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Clipboard pasted to...</source>
        <translation>Presse-papiers collé dans…</translation>
    </message>
    <message>
        <source>Untitled - </source>
        <translation>Sans titre - </translation>
    </message>
    <message>
        <source>Quick File</source>
        <translation>Note rapide</translation>
    </message>
    <message>
        <source>The title gives no file name: every character of it is one a file name cannot hold.</source>
        <translation>Le titre ne donne aucun nom de fichier : aucun de ses caractères ne peut figurer dans un nom de fichier.</translation>
    </message>
    <message>
        <source>Please enter another title.</source>
        <translation>Veuillez saisir un autre titre.</translation>
    </message>
    <message>
        <source>The folder "%1" does not exist.</source>
        <translation>Le dossier « %1 » n’existe pas.</translation>
    </message>
    <message>
        <source>Please choose another.</source>
        <translation>Veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>"%1" already exists in "%2".</source>
        <translation>« %1 » existe déjà dans « %2 ».</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>Le remplacer ?</translation>
    </message>
    <message>
        <source>Your note is still in the dialog.</source>
        <translation>Votre note est toujours dans la boîte de dialogue.</translation>
    </message>
    <message>
        <source>Output to (%1)</source>
        <translation>Enregistré dans (%1)</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation>Nouveau à partir d’un modèle</translation>
    </message>
    <message>
        <source>New CTD from Template</source>
        <translation>Nouveau CTD à partir d’un modèle</translation>
    </message>
    <message>
        <source>Quick File</source>
        <translation>Note rapide</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>Recover Unsaved Text...</source>
        <translation>Récupérer le texte non enregistré…</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>URL Tracker</source>
        <translation>Suivi des URL</translation>
    </message>
    <message>
        <source>Add Text To File</source>
        <translation>Ajouter du texte à un fichier</translation>
    </message>
    <message>
        <source>Paste To...</source>
        <translation>Coller dans…</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Right click for menu</source>
        <translation>Clic droit pour le menu</translation>
    </message>
</context>
<context>
    <name>TraySettings</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>TrayTemplates</name>
    <message>
        <source>Error! The Template filename is corrupt!</source>
        <translation>Erreur ! Le nom de fichier du modèle est corrompu !</translation>
    </message>
    <message>
        <source>Create new CTD file from template, enter filename to create</source>
        <translation>Créer un fichier CTD à partir d’un modèle : saisissez le nom du fichier à créer</translation>
    </message>
    <message>
        <source>CTD Files (*.ctd)</source>
        <translation>Fichiers CTD (*.ctd)</translation>
    </message>
    <message>
        <source>Error: Must supply a new filename to create!</source>
        <translation>Erreur : un nouveau nom de fichier est nécessaire pour la création !</translation>
    </message>
    <message>
        <source>Error! Unable to create output filename!</source>
        <translation>Erreur ! Impossible de créer le fichier de sortie !</translation>
    </message>
</context>
<context>
    <name>UrlTracker</name>
    <message>
        <source>Added to URL List</source>
        <translation>Ajoutée à la liste des URL</translation>
    </message>
</context>
<context>
    <name>UrlTrackerCommand</name>
    <message>
        <source>The URL list is empty: no URL has been copied since tracking began.</source>
        <translation>La liste des URL est vide : aucune URL n’a été copiée depuis le début du suivi.</translation>
    </message>
    <message>
        <source>The URL list is empty: turn on "Keep URL List" in Settings to keep the URLs you copy.</source>
        <translation>La liste des URL est vide : activez « Conserver la liste des URL » dans les paramètres pour conserver les URL que vous copiez.</translation>
    </message>
</context>
<context>
    <name>VersionChanges</name>
    <message>
        <source>No differences: this version holds the current text.
</source>
        <translation>Aucune différence : cette version contient le texte actuel.
</translation>
    </message>
    <message>
        <source>Section added since: </source>
        <translation>Section ajoutée depuis : </translation>
    </message>
    <message>
        <source>Section removed since: </source>
        <translation>Section supprimée depuis : </translation>
    </message>
    <message>
        <source>
Section changed: </source>
        <translation>
Section modifiée : </translation>
    </message>
    <message>
        <source>The order of the sections changed.
</source>
        <translation>L’ordre des sections a changé.
</translation>
    </message>
    <message>
        <source>The sections' texts are the same; only the document's properties or options differ.
</source>
        <translation>Les textes des sections sont identiques ; seules les propriétés ou les options du document diffèrent.
</translation>
    </message>
</context>
<context>
    <name>VersionInfo</name>
    <message>
        <source>Quillet tray notepad</source>
        <translation>Quillet, bloc-notes de la zone de notification</translation>
    </message>
    <message>
        <source>Notes, sectioned documents and templates from the notification area</source>
        <translation>Notes, documents à sections et modèles depuis la zone de notification</translation>
    </message>
    <message>
        <source>Copyright (C) The Quillet developers</source>
        <translation>Copyright (C) Les développeurs de Quillet</translation>
    </message>
</context>
<context>
    <name>VersionRestore</name>
    <message>
        <source>"%1" is not a sectioned document: only the whole file can be restored.</source>
        <translation>« %1 » n’est pas un document à sections : seul le fichier entier peut être restauré.</translation>
    </message>
    <message>
        <source>Version %1 of "%2" has no section "%3"; nothing was changed.</source>
        <translation>La version %1 de « %2 » n’a pas de section « %3 » ; rien n’a été modifié.</translation>
    </message>
    <message>
        <source>"%1" does not exist: restore the whole file instead.</source>
        <translation>« %1 » n’existe pas : restaurez plutôt le fichier entier.</translation>
    </message>
</context>
<context>
    <name>VersionStore</name>
    <message>
        <source>The list of pieces of %1 is damaged.</source>
        <translation>La liste des fragments de %1 est endommagée.</translation>
    </message>
    <message>
        <source>Cannot create the version folder "%1/%2".</source>
        <translation>Impossible de créer le dossier des versions « %1/%2 ».</translation>
    </message>
    <message>
        <source>%1 damaged line(s) in the version index "%2" were skipped.</source>
        <translation>%1 ligne(s) endommagée(s) de l’index des versions « %2 » ignorée(s).</translation>
    </message>
    <message>
        <source>"%1" is not a version id (at least 4 hex digits, as "history" lists them).</source>
        <translation>« %1 » n’est pas un identifiant de version (au moins 4 chiffres hexadécimaux, tels que « history » les affiche).</translation>
    </message>
    <message>
        <source>No version %1 of "%2" is kept.</source>
        <translation>Aucune version %1 de « %2 » n’est conservée.</translation>
    </message>
    <message>
        <source>Several versions of "%1" begin with %2: give more of the id.</source>
        <translation>Plusieurs versions de « %1 » commencent par %2 : indiquez une plus grande partie de l’identifiant.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>la version %1</translation>
    </message>
    <message>
        <source>Its id does not match its pieces.</source>
        <translation>Son identifiant ne correspond pas à ses fragments.</translation>
    </message>
    <message>
        <source>Version %1 of "%2" is damaged and cannot be used; nothing was changed.
%3</source>
        <translation>La version %1 de « %2 » est endommagée et ne peut pas être utilisée ; rien n’a été modifié.
%3</translation>
    </message>
    <message>
        <source>Cannot lock the version store "%1": %2</source>
        <translation>Impossible de verrouiller le stock des versions « %1 » : %2</translation>
    </message>
    <message>
        <source>The version store "%1" is busy (another Quillet program has been writing it for %2 seconds).</source>
        <translation>Le stock des versions « %1 » est occupé (un autre programme Quillet y écrit depuis %2 secondes).</translation>
    </message>
</context>
<context>
    <name>WordListHighlighter</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Key word</source>
        <translation>Mot-clé</translation>
    </message>
    <message>
        <source>Other word</source>
        <translation>Autre mot</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
</context>
<context>
    <name>WorkingCopy</name>
    <message>
        <source>There is no private temporary folder for working copies</source>
        <translation>Il n’y a pas de dossier temporaire privé pour les copies de travail</translation>
    </message>
    <message>
        <source>Cannot open "%1": %2.</source>
        <translation>Impossible d’ouvrir « %1 » : %2.</translation>
    </message>
    <message>
        <source>Unable to find file! - Save</source>
        <translation>Fichier introuvable ! – Enregistrer</translation>
    </message>
    <message>
        <source>Unable to find file! - Compress</source>
        <translation>Fichier introuvable ! – Compresser</translation>
    </message>
</context>
<context>
    <name>ZipWriter</name>
    <message>
        <source>Cannot build the archive: %1</source>
        <translation>Impossible de créer l’archive : %1</translation>
    </message>
    <message>
        <source>Cannot build the archive</source>
        <translation>Impossible de créer l’archive</translation>
    </message>
</context>
</TS>
