<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>LongWork</name>
    <message>
        <location filename="../src/app/desktop/long_work.cpp" line="124"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/app/desktop/long_work.cpp" line="125"/>
        <source>Kavrix</source>
        <translation>Kavrix</translation>
    </message>
</context>
<context>
    <name>kavrix::AboutWindow</name>
    <message>
        <location filename="../src/app/dialogs/help_window.cpp" line="108"/>
        <source>About Kavrix</source>
        <translation>Über Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/help_window.cpp" line="122"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>kavrix::AppearancePane</name>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="104"/>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="106"/>
        <source>Sans Serif (Def)</source>
        <translation>Sans Serif (Std.)</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="107"/>
        <source>Arial</source>
        <translation>Arial</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="108"/>
        <source>Courier</source>
        <translation>Courier</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="109"/>
        <source>Comic Sans</source>
        <translation>Comic Sans</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="118"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="120"/>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="121"/>
        <source>Medium (Def)</source>
        <translation>Mittel (Std.)</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="122"/>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="127"/>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="129"/>
        <source>Title Text</source>
        <translation>Titeltext</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="130"/>
        <location filename="../src/app/panes/appearance_pane.cpp" line="133"/>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="132"/>
        <source>Note Text</source>
        <translation>Notiztext</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="152"/>
        <source>View Options</source>
        <translation>Ansichtsoptionen</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="156"/>
        <source>Reset text and background to default settings (click Apply button to reset)</source>
        <translation>Text und Hintergrund auf Standard zurücksetzen (zum Zurücksetzen auf „Anwenden“ klicken)</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="159"/>
        <source>Keep Kavrix on top of other forms (stay on top)</source>
        <translation>Kavrix über anderen Fenstern halten (im Vordergrund)</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="165"/>
        <source>Defaults</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="167"/>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="168"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>kavrix::AttachmentCommands</name>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="21"/>
        <location filename="../src/app/commands/attachment_commands.cpp" line="26"/>
        <location filename="../src/app/commands/attachment_commands.cpp" line="30"/>
        <location filename="../src/app/commands/attachment_commands.cpp" line="49"/>
        <location filename="../src/app/commands/attachment_commands.cpp" line="92"/>
        <location filename="../src/app/commands/attachment_commands.cpp" line="105"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="38"/>
        <source>All files (*.*)|*.*</source>
        <extracomment>A file filter: only the description before the | is translated.</extracomment>
        <translation>Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="40"/>
        <source>Select File to Attach</source>
        <translation>Anzuhängende Datei auswählen</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="46"/>
        <source>A file named Links.log can not be attached, because the note keeps its links under that name. Rename the file and attach it again.</source>
        <translation>Eine Datei namens Links.log kann nicht angehängt werden, weil die Notiz ihre Links unter diesem Namen speichert. Benennen Sie die Datei um und hängen Sie sie erneut an.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="53"/>
        <source>There is a duplicate file in the archive. Click OK to replace or Cancel to stop.</source>
        <translation>Im Archiv gibt es bereits eine gleichnamige Datei. Klicken Sie auf OK zum Ersetzen oder auf Abbrechen zum Beenden.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="55"/>
        <source>Duplicate File</source>
        <translation>Doppelte Datei</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="67"/>
        <source>File Copy Failed</source>
        <translation>Kopieren fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="78"/>
        <source>Delete File Attachment</source>
        <translation>Dateianhang löschen</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="79"/>
        <source>Delete the attached file &quot;%1&quot; from this note?</source>
        <translation>Die angehängte Datei „%1“ aus dieser Notiz löschen?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="86"/>
        <source>The file &quot;%1&quot; can not be moved to the trash: %2

Delete it for good? This can not be undone.</source>
        <translation>Die Datei „%1“ kann nicht in den Papierkorb verschoben werden: %2

Endgültig löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="100"/>
        <source>Attachment Aborted</source>
        <translation>Anhängen abgebrochen</translation>
    </message>
</context>
<context>
    <name>kavrix::CategoryChooser</name>
    <message>
        <location filename="../src/app/panes/category_chooser.cpp" line="48"/>
        <source>Category of this note</source>
        <translation>Kategorie dieser Notiz</translation>
    </message>
</context>
<context>
    <name>kavrix::CategoryCommands</name>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="133"/>
        <source>The category list %1 was changed outside Kavrix, so nothing was removed. The list was reloaded.</source>
        <translation>Die Kategorienliste %1 wurde außerhalb von Kavrix geändert, daher wurde nichts entfernt. Die Liste wurde neu geladen.</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="141"/>
        <source>The category list %1 could not be written.</source>
        <translation>Die Kategorienliste %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="146"/>
        <source>The category %1 is no longer in the category list %2: it was renamed or deleted outside Kavrix. Nothing was changed; the list was reloaded.</source>
        <translation>Die Kategorie %1 ist nicht mehr in der Kategorienliste %2: Sie wurde außerhalb von Kavrix umbenannt oder gelöscht. Es wurde nichts geändert; die Liste wurde neu geladen.</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="160"/>
        <source>There is already a category named %1. Please choose another name.</source>
        <translation>Es gibt bereits eine Kategorie namens %1. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="201"/>
        <source>Renaming the category %1 in %2…</source>
        <translation>Kategorie %1 in %2 wird umbenannt…</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="202"/>
        <source>Deleting the category %1 in %2…</source>
        <translation>Kategorie %1 in %2 wird gelöscht…</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="220"/>
        <source>The category could not be changed in %1.</source>
        <translation>Die Kategorie konnte in %1 nicht geändert werden.</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="253"/>
        <source>Saving the categories of the notes in %1…</source>
        <translation>Kategorien der Notizen in %1 werden gespeichert…</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="259"/>
        <source>The categories could not be saved to %1.</source>
        <translation>Die Kategorien konnten nicht in %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>kavrix::CategoryManager</name>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="21"/>
        <source>Please select a category.</source>
        <translation>Bitte wählen Sie eine Kategorie.</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="23"/>
        <source>You cannot delete this default category.</source>
        <translation>Diese Standardkategorie kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="25"/>
        <source>Please select a record</source>
        <translation>Bitte wählen Sie einen Datensatz</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="27"/>
        <source>&quot;All Records&quot; lists every note: it is not a category a note can be given. Please select another category.</source>
        <translation>„All Records“ listet alle Notizen auf: Es ist keine Kategorie, die eine Notiz erhalten kann. Bitte wählen Sie eine andere Kategorie.</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="31"/>
        <source>The category %1 is not in the category list: only its notes carry it, so it can not be deleted or renamed here. Create a category of that name to add it to the list, or assign its notes to another category.</source>
        <translation>Die Kategorie %1 ist nicht in der Kategorienliste: Nur ihre Notizen tragen sie, daher kann sie hier weder gelöscht noch umbenannt werden. Legen Sie eine Kategorie dieses Namens an, um sie in die Liste aufzunehmen, oder weisen Sie ihre Notizen einer anderen Kategorie zu.</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="43"/>
        <location filename="../src/categories/ui/category_manager.cpp" line="279"/>
        <location filename="../src/categories/ui/category_manager.cpp" line="282"/>
        <source>Delete selected category</source>
        <translation>Ausgewählte Kategorie löschen</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="151"/>
        <source>Categories Control Panel</source>
        <translation>Kategorienverwaltung</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="158"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="161"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="174"/>
        <source>Rename Category</source>
        <translation>Kategorie umbenennen</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="210"/>
        <source>Use the control panel to add, delete, or rename categories and to assign records. Right-click on a selected category to rename. </source>
        <translation>Hier können Sie Kategorien hinzufügen, löschen oder umbenennen und Datensätze zuweisen. Rechtsklick auf eine ausgewählte Kategorie zum Umbenennen. </translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="224"/>
        <source>Select Category</source>
        <translation>Kategorie auswählen</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="230"/>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="231"/>
        <source>Right-click to rename a category</source>
        <translation>Rechtsklick zum Umbenennen einer Kategorie</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="249"/>
        <source>Add the new category</source>
        <translation>Neue Kategorie hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="264"/>
        <location filename="../src/categories/ui/category_manager.cpp" line="265"/>
        <source>Create new category</source>
        <translation>Neue Kategorie anlegen</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="292"/>
        <location filename="../src/categories/ui/category_manager.cpp" line="362"/>
        <location filename="../src/categories/ui/category_manager.cpp" line="387"/>
        <location filename="../src/categories/ui/category_manager.cpp" line="528"/>
        <source>Assign Record</source>
        <translation>Datensatz zuweisen</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="305"/>
        <source>Queue the selected note for the category</source>
        <translation>Ausgewählte Notiz für die Kategorie vormerken</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="310"/>
        <source>Notes to assign</source>
        <translation>Zuzuweisende Notizen</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="317"/>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="420"/>
        <source>Assign records to %1</source>
        <translation>Datensätze %1 zuweisen</translation>
    </message>
</context>
<context>
    <name>kavrix::CategoryNameBox</name>
    <message>
        <location filename="../src/categories/ui/category_name_box.cpp" line="21"/>
        <source>A category name holds at most %1 bytes: the text that did not fit was left out.</source>
        <translation>Ein Kategoriename fasst höchstens %1 Bytes: Der überzählige Text wurde weggelassen.</translation>
    </message>
</context>
<context>
    <name>kavrix::CategoryPane</name>
    <message>
        <location filename="../src/categories/ui/category_pane.cpp" line="142"/>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_pane.cpp" line="143"/>
        <source>Select category</source>
        <translation>Kategorie auswählen</translation>
    </message>
</context>
<context>
    <name>kavrix::CategoryRenameDialog</name>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="116"/>
        <source>Rename Category</source>
        <translation>Kategorie umbenennen</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="120"/>
        <source>New category name</source>
        <translation>Neuer Kategoriename</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="122"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="126"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>kavrix::CategoryTree</name>
    <message>
        <location filename="../src/categories/ui/category_pane.cpp" line="41"/>
        <source>Not in the category list</source>
        <translation>Nicht in der Kategorienliste</translation>
    </message>
</context>
<context>
    <name>kavrix::CategoryWindows</name>
    <message>
        <location filename="../src/app/commands/category_windows.cpp" line="108"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>kavrix::CommandLineTexts</name>
    <message>
        <location filename="../src/app/settings/command_line.cpp" line="19"/>
        <source>Usage: kavrix [OPTION]... [FILE.kvx]
Kavrix, a note and document database: opens the note file FILE.kvx, else the
note file that was open when Kavrix was last closed, else a new temporary note
file.

Options:
  -h, --help     show this help and exit
  -v, --version  show the version number and exit
  --             ends the options: a FILE may then begin with &apos;-&apos;

A relative FILE is taken from the current folder. A bare file name that is not
there is taken from your Documents folder.
Your notes live in ~/Documents/Kavrix Library; the settings are kept in
~/.config/kavrix/kavrix.conf. See kavrix(1) and kavrix-cli(1).
</source>
        <translation>Aufruf: kavrix [OPTION]... [FILE.kvx]
Kavrix, eine Notiz- und Dokumentdatenbank: öffnet die Notizdatei FILE.kvx, sonst
die Notizdatei, die beim letzten Beenden von Kavrix offen war, sonst eine neue
temporäre Notizdatei.

Optionen:
  -h, --help     diese Hilfe anzeigen und beenden
  -v, --version  die Versionsnummer anzeigen und beenden
  --             beendet die Optionen: FILE darf danach mit &apos;-&apos; beginnen

Ein relativer Pfad FILE gilt ab dem aktuellen Ordner. Ein bloßer Dateiname, der
dort nicht vorhanden ist, gilt im Ordner „Dokumente“.
Ihre Notizen liegen in ~/Documents/Kavrix Library; die Einstellungen stehen in
~/.config/kavrix/kavrix.conf. Siehe kavrix(1) und kavrix-cli(1).
</translation>
    </message>
    <message>
        <location filename="../src/app/settings/command_line.cpp" line="69"/>
        <source>could not write to standard output</source>
        <translation>die Standardausgabe konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../src/app/settings/command_line.cpp" line="85"/>
        <source>Try &apos;kavrix --help&apos; for more information.</source>
        <translation>Weitere Informationen mit „kavrix --help“.</translation>
    </message>
    <message>
        <location filename="../src/app/settings/command_line.cpp" line="105"/>
        <source>only one note file can be opened at a time.</source>
        <translation>es kann nur eine Notizdatei auf einmal geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>kavrix::ConflictMerge</name>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="38"/>
        <source>there is no trash: the folder %1 could not be made</source>
        <translation>es gibt keinen Papierkorb: Der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="83"/>
        <source>Read-only: </source>
        <translation>Schreibgeschützt: </translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="93"/>
        <source>A conflict copy of this file was made by a file-sync program: %1. Use File &gt; Merge Conflict Copy… to add its notes to this file.</source>
        <translation>Ein Dateisynchronisationsprogramm hat eine Konfliktkopie dieser Datei angelegt: %1. Mit Datei &gt; Konfliktkopie zusammenführen… fügen Sie ihre Notizen dieser Datei hinzu.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="108"/>
        <location filename="../src/app/commands/conflict_merge.cpp" line="126"/>
        <location filename="../src/app/commands/conflict_merge.cpp" line="184"/>
        <location filename="../src/app/commands/conflict_merge.cpp" line="220"/>
        <location filename="../src/app/commands/conflict_merge.cpp" line="237"/>
        <location filename="../src/app/commands/conflict_merge.cpp" line="247"/>
        <location filename="../src/app/commands/conflict_merge.cpp" line="255"/>
        <source>Kavrix</source>
        <translation>Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="107"/>
        <source>No conflict copy of %1 lies beside it any more.</source>
        <translation>Neben %1 liegt keine Konfliktkopie mehr.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="116"/>
        <source>Merge Conflict Copy</source>
        <translation>Konfliktkopie zusammenführen</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="122"/>
        <source>%1 is not a conflict copy of %2, so nothing was merged. To add notes from any other file, use File &gt; Add Notes From Another Kavrix File.</source>
        <translation>%1 ist keine Konfliktkopie von %2, daher wurde nichts zusammengeführt. Um Notizen aus einer beliebigen anderen Datei hinzuzufügen, verwenden Sie Datei &gt; Notizen aus anderer Kavrix-Datei hinzufügen.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="137"/>
        <source>The conflict copy %1 could not be read.

%2</source>
        <translation>Die Konfliktkopie %1 konnte nicht gelesen werden.

%2</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="138"/>
        <location filename="../src/app/commands/conflict_merge.cpp" line="192"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="161"/>
        <source>Merging the conflict copy %1 into %2…</source>
        <translation>Konfliktkopie %1 wird mit %2 zusammengeführt…</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="169"/>
        <source>The merge of the conflict copy %1 was stopped; nothing was changed.</source>
        <translation>Das Zusammenführen der Konfliktkopie %1 wurde abgebrochen; es wurde nichts geändert.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="180"/>
        <source>%1 was changed outside Kavrix while the conflict copy %2 was being merged, so nothing was merged. The file was read again: please merge the copy once more.</source>
        <translation>%1 wurde außerhalb von Kavrix geändert, während die Konfliktkopie %2 zusammengeführt wurde, daher wurde nichts zusammengeführt. Die Datei wurde neu gelesen: Bitte führen Sie die Kopie erneut zusammen.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="189"/>
        <source>The conflict copy %1 could not be merged into %2; nothing was changed.

%3</source>
        <translation>Die Konfliktkopie %1 konnte nicht mit %2 zusammengeführt werden; es wurde nichts geändert.

%3</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="204"/>
        <source>Conflict copy merged. Notes added: %1; already present: %2.</source>
        <translation>Konfliktkopie zusammengeführt. Notizen hinzugefügt: %1; bereits vorhanden: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="207"/>
        <source>The notes of the conflict copy %1 were merged into %2.

Notes added: %3
Notes already present: %4
Categories added: %5
Attachment folders copied: %6</source>
        <translation>Die Notizen der Konfliktkopie %1 wurden mit %2 zusammengeführt.

Hinzugefügte Notizen: %3
Bereits vorhandene Notizen: %4
Hinzugefügte Kategorien: %5
Kopierte Anhangsordner: %6</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="217"/>
        <source>Attachment folders found in this file&apos;s folder: %1</source>
        <translation>Im Ordner dieser Datei gefundene Anhangsordner: %1</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="234"/>
        <source>Move the conflict copy %1 and its note folder %2 to the trash?</source>
        <translation>Die Konfliktkopie %1 und ihren Notizordner %2 in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="236"/>
        <source>Move the conflict copy %1 to the trash?</source>
        <translation>Die Konfliktkopie %1 in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="243"/>
        <source>The conflict copy %1 could not be moved to the trash (%2), so it was left where it is. Its notes are in %3 now: you may delete it yourself.</source>
        <translation>Die Konfliktkopie %1 konnte nicht in den Papierkorb verschoben werden (%2) und bleibt, wo sie ist. Ihre Notizen sind jetzt in %3: Sie können sie selbst löschen.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="252"/>
        <source>The note folder %1 of the conflict copy could not be moved to the trash (%2), so it was left where it is.</source>
        <translation>Der Notizordner %1 der Konfliktkopie konnte nicht in den Papierkorb verschoben werden (%2) und bleibt, wo er ist.</translation>
    </message>
</context>
<context>
    <name>kavrix::ExchangeCommands</name>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="27"/>
        <source>Tab delimited text files (*.txt)|*.txt</source>
        <extracomment>A file filter: only the descriptions before each | are translated.</extracomment>
        <translation>Tabulatorgetrennte Textdateien (*.txt)|*.txt</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="30"/>
        <source>Text files (*.txt)|*.txt|Tab files (*.tab)|*.tab|All files (*.*)|*.*</source>
        <extracomment>A file filter: only the descriptions before each | are translated.</extracomment>
        <translation>Textdateien (*.txt)|*.txt|Tab-Dateien (*.tab)|*.tab|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="41"/>
        <source>No data found.</source>
        <translation>Keine Daten gefunden.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="42"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="125"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="153"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="169"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="194"/>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="51"/>
        <source>A note file holds at most %1 notes: the last %2 lines of the text were not imported.</source>
        <translation>Eine Notizdatei fasst höchstens %1 Notizen: Die letzten %2 Zeilen des Textes wurden nicht importiert.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/commands/exchange_commands.cpp" line="57"/>
        <source>Notes with a title longer than a note holds (%1 bytes): %n. The text that did not fit was left out.</source>
        <translation>
            <numerusform>Notiz mit einem Titel über der Höchstlänge (%1 Bytes): %n. Der überzählige Text wurde weggelassen.</numerusform>
            <numerusform>Notizen mit einem Titel über der Höchstlänge (%1 Bytes): %n. Der überzählige Text wurde weggelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/commands/exchange_commands.cpp" line="63"/>
        <source>Notes with a body longer than a note holds (%1 bytes): %n. The text that did not fit was left out.</source>
        <translation>
            <numerusform>Notiz mit einem Text über der Höchstlänge (%1 Bytes): %n. Der überzählige Text wurde weggelassen.</numerusform>
            <numerusform>Notizen mit einem Text über der Höchstlänge (%1 Bytes): %n. Der überzählige Text wurde weggelassen.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="70"/>
        <source>Kavrix</source>
        <translation>Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="81"/>
        <source>%1 is the note file that is open. The export never writes its text over a note file: please choose another name.</source>
        <translation>%1 ist die geöffnete Notizdatei. Der Export überschreibt nie eine Notizdatei: Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="87"/>
        <source>%1 is a note file. The export never writes its text over a note file: please choose another name.</source>
        <translation>%1 ist eine Notizdatei. Der Export überschreibt nie eine Notizdatei: Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="93"/>
        <source>%1 is a symbolic link. The export neither replaces a link nor writes through it to a file: please choose the file itself or another name.</source>
        <translation>%1 ist eine symbolische Verknüpfung. Der Export ersetzt keine Verknüpfung und schreibt auch nicht über sie in eine Datei: Bitte wählen Sie die Datei selbst oder einen anderen Namen.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="99"/>
        <source>%1 is a folder: please choose a file name.</source>
        <translation>%1 ist ein Ordner: Bitte wählen Sie einen Dateinamen.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="118"/>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="132"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="133"/>
        <source>Confirm Save As</source>
        <translation>Speichern unter bestätigen</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="138"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="179"/>
        <source>Exporting the notes to %1…</source>
        <translation>Notizen werden nach %1 exportiert…</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="151"/>
        <source>The file %1 could not be written: nothing was exported.

%2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: Es wurde nichts exportiert.

%2</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="159"/>
        <source>Export to a New Markdown Folder</source>
        <translation>In einen neuen Markdown-Ordner exportieren</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="160"/>
        <source>Export to a New HTML Folder</source>
        <translation>In einen neuen HTML-Ordner exportieren</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="166"/>
        <source>%1 exists: the export makes a new folder of its own. Please choose a new name.</source>
        <translation>%1 ist bereits vorhanden: Der Export legt einen eigenen, neuen Ordner an. Bitte wählen Sie einen neuen Namen.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="192"/>
        <source>The folder %1 could not be written: nothing was exported.

%2</source>
        <translation>Der Ordner %1 konnte nicht geschrieben werden: Es wurde nichts exportiert.

%2</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/commands/exchange_commands.cpp" line="199"/>
        <source>Notes exported: %n. They are in the new folder %1.</source>
        <translation>
            <numerusform>Notiz exportiert: %n. Sie liegt im neuen Ordner %1.</numerusform>
            <numerusform>Notizen exportiert: %n. Sie liegen im neuen Ordner %1.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="201"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="209"/>
        <source>before another file is opened</source>
        <translation>bevor eine andere Datei geöffnet wird</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="215"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="228"/>
        <source>Importing %1…</source>
        <translation>%1 wird importiert…</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="245"/>
        <source>it is a folder</source>
        <translation>sie ist ein Ordner</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="246"/>
        <source>it does not exist</source>
        <translation>sie existiert nicht</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="247"/>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="251"/>
        <source>The file %1 could not be read: %2.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="252"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="271"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="280"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="287"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="352"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="269"/>
        <source>The note file %1 could not be made: nothing was imported.

%2</source>
        <translation>Die Notizdatei %1 konnte nicht angelegt werden: Es wurde nichts importiert.

%2</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="276"/>
        <source>The folder %1 exists: an imported note file gets a new folder of its own. Please use a different name.</source>
        <translation>Der Ordner %1 existiert: Eine importierte Notizdatei erhält einen eigenen neuen Ordner. Bitte verwenden Sie einen anderen Namen.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="284"/>
        <source>The note file %1 exists already: nothing was imported. Please use a different name.</source>
        <translation>Die Notizdatei %1 existiert bereits: Es wurde nichts importiert. Bitte verwenden Sie einen anderen Namen.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="307"/>
        <source>The file %1 holds %2 notes: copied text only fills a file that holds one note. Please create a new Kavrix file before continuing.</source>
        <translation>Die Datei %1 enthält %2 Notizen: Kopierter Text füllt nur eine Datei mit einer einzigen Notiz. Bitte legen Sie zuerst eine neue Kavrix-Datei an.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="311"/>
        <source>Error...</source>
        <translation>Fehler...</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="315"/>
        <source>This operation replaces (fills) the current file with a new Kavrix file from copied text. Do you wish to continue?</source>
        <translation>Dieser Vorgang ersetzt (füllt) die aktuelle Datei durch eine neue Kavrix-Datei aus kopiertem Text. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="318"/>
        <source>Please Note!</source>
        <translation>Bitte beachten!</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="321"/>
        <source>before the copied text replaces the note</source>
        <translation>bevor der kopierte Text die Notiz ersetzt</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="331"/>
        <source>Importing the copied text into %1…</source>
        <translation>Kopierter Text wird in %1 importiert…</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="350"/>
        <source>The copied text could not be written to %1.

%2</source>
        <translation>Der kopierte Text konnte nicht in %1 geschrieben werden.

%2</translation>
    </message>
</context>
<context>
    <name>kavrix::FileCommands</name>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="128"/>
        <source>Kavrix</source>
        <translation>Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="305"/>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="69"/>
        <source>before another file is opened</source>
        <translation>bevor eine andere Datei geöffnet wird</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="275"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="180"/>
        <location filename="../src/app/commands/file_commands.cpp" line="185"/>
        <location filename="../src/app/commands/file_commands.cpp" line="208"/>
        <location filename="../src/app/commands/file_commands.cpp" line="293"/>
        <location filename="../src/app/commands/file_commands.cpp" line="343"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="44"/>
        <source>The folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="49"/>
        <source>The folder %1 could not be written.</source>
        <translation>Der Ordner %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="58"/>
        <source>%1 could not be written.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="104"/>
        <source>%1

Do you want to open it read-only?</source>
        <translation>%1

Möchten Sie die Datei schreibgeschützt öffnen?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="105"/>
        <source>File In Use</source>
        <translation>Datei in Verwendung</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="112"/>
        <source>before Kavrix closes</source>
        <translation>bevor Kavrix beendet wird</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="126"/>
        <source>The temporary file holds notes that are not saved under a name. Do you want to save them?</source>
        <translation>Die temporäre Datei enthält Notizen, die nicht unter einem Namen gespeichert sind. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="177"/>
        <source>The note file %1 is damaged: %2.

It is opened read-only, so that nothing in it is changed.</source>
        <translation>Die Notizdatei %1 ist beschädigt: %2.

Sie wird schreibgeschützt geöffnet, damit nichts darin verändert wird.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="181"/>
        <source>The file is damaged: %1.</source>
        <translation>Die Datei ist beschädigt: %1.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="184"/>
        <source>The note file %1 can not be opened: %2.</source>
        <translation>Die Notizdatei %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="198"/>
        <source>it could not be completed or undone.</source>
        <translation>sie konnte weder abgeschlossen noch rückgängig gemacht werden.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="201"/>
        <source>another window or program has a file it belongs with open.</source>
        <translation>ein anderes Fenster oder Programm hat eine Datei geöffnet, zu der sie gehört.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="203"/>
        <source>A change of the note file %1 was cut short (the program stopped in the middle of it). It is completed or undone when the file is opened for changes, which can not be done now: %2

The file was not opened, so that it is never shown half changed.</source>
        <translation>Eine Änderung der Notizdatei %1 wurde unterbrochen (das Programm endete mitten darin). Sie wird abgeschlossen oder rückgängig gemacht, wenn die Datei zum Ändern geöffnet wird, was jetzt nicht möglich ist: %2

Die Datei wurde nicht geöffnet, damit sie nie halb geändert gezeigt wird.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="261"/>
        <source>The Temp file will not be saved. Do you want to save this file?</source>
        <translation>Die temporäre Datei wird nicht gespeichert. Möchten Sie diese Datei speichern?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="262"/>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="293"/>
        <source>The file %1 could not be read.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="300"/>
        <source>before the file is saved under another name</source>
        <translation>bevor die Datei unter einem anderen Namen gespeichert wird</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="310"/>
        <source>There is a duplicate file. Please save as a different name.</source>
        <translation>Es gibt bereits eine gleichnamige Datei. Bitte speichern Sie unter einem anderen Namen.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="311"/>
        <location filename="../src/app/commands/file_commands.cpp" line="324"/>
        <source>Duplicate File</source>
        <translation>Doppelte Datei</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="321"/>
        <source>There is already a note folder named %1. Please save as a different name.</source>
        <translation>Es gibt bereits einen Notizordner namens %1. Bitte speichern Sie unter einem anderen Namen.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="333"/>
        <source>Saving %1 as %2…</source>
        <translation>%1 wird als %2 gespeichert…</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="341"/>
        <source>The file could not be saved as %1. %2 Kavrix goes on with %3.</source>
        <translation>Die Datei konnte nicht als %1 gespeichert werden. %2 Kavrix arbeitet mit %3 weiter.</translation>
    </message>
</context>
<context>
    <name>kavrix::FileMessages</name>
    <message>
        <location filename="../src/attachments/attachment_files.cpp" line="86"/>
        <source>the note has no attachment folder</source>
        <translation>die Notiz hat keinen Anhangsordner</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_files.cpp" line="88"/>
        <source>the attachment folder %1 is missing</source>
        <translation>der Anhangsordner %1 fehlt</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_files.cpp" line="90"/>
        <source>%1 is not a plain file name</source>
        <translation>%1 ist kein einfacher Dateiname</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_files.cpp" line="94"/>
        <location filename="../src/store/note_file_health.cpp" line="36"/>
        <source>it does not exist</source>
        <translation>sie existiert nicht</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_files.cpp" line="95"/>
        <source>it is a folder, not a file</source>
        <translation>sie ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_files.cpp" line="96"/>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_files.cpp" line="100"/>
        <source>%1: can not replace the link</source>
        <translation>%1: Die Verknüpfung kann nicht ersetzt werden</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_folder.cpp" line="102"/>
        <location filename="../src/attachments/attachment_folder.cpp" line="118"/>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_folder.cpp" line="126"/>
        <source>the note file has no note folder</source>
        <translation>die Notizdatei hat keinen Notizordner</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_folder.cpp" line="147"/>
        <source>every name for a new folder in %1 is taken</source>
        <translation>in %1 ist jeder Name für einen neuen Ordner vergeben</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_folder.cpp" line="158"/>
        <source>no such note record</source>
        <translation>diesen Notizdatensatz gibt es nicht</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_folder.cpp" line="167"/>
        <source>record %1 of %2 holds another note</source>
        <translation>der Datensatz %1 von %2 enthält eine andere Notiz</translation>
    </message>
    <message>
        <location filename="../src/attachments/link_list.cpp" line="113"/>
        <source>%1: not a file</source>
        <translation>%1: keine Datei</translation>
    </message>
    <message>
        <location filename="../src/attachments/link_list.cpp" line="121"/>
        <location filename="../src/exchange/list_conflicts.cpp" line="102"/>
        <source>the link list is full</source>
        <translation>die Linkliste ist voll</translation>
    </message>
    <message>
        <location filename="../src/attachments/link_list.cpp" line="128"/>
        <source>The link list stores single-byte text, which can not hold: %1</source>
        <translation>Die Linkliste speichert Einzelbyte-Text, der diese Zeichen nicht aufnehmen kann: %1</translation>
    </message>
    <message>
        <location filename="../src/attachments/link_list.cpp" line="147"/>
        <source>%1: no link list</source>
        <translation>%1: keine Linkliste</translation>
    </message>
    <message>
        <location filename="../src/attachments/link_list.cpp" line="154"/>
        <source>no link %1</source>
        <translation>es gibt keinen Link %1</translation>
    </message>
    <message>
        <location filename="../src/categories/category_file.cpp" line="63"/>
        <source>The category list stores single-byte text, which can not hold: %1</source>
        <translation>Die Kategorienliste speichert Einzelbyte-Text, der diese Zeichen nicht aufnehmen kann: %1</translation>
    </message>
    <message>
        <location filename="../src/categories/category_file.cpp" line="196"/>
        <location filename="../src/exchange/list_conflicts.cpp" line="58"/>
        <source>The category list is full.</source>
        <translation>Die Kategorienliste ist voll.</translation>
    </message>
    <message>
        <location filename="../src/categories/category_file.cpp" line="250"/>
        <source>The category list is damaged.</source>
        <translation>Die Kategorienliste ist beschädigt.</translation>
    </message>
    <message>
        <location filename="../src/categories/category_file.cpp" line="251"/>
        <source>No such category.</source>
        <translation>Diese Kategorie gibt es nicht.</translation>
    </message>
    <message>
        <location filename="../src/categories/category_file.cpp" line="264"/>
        <location filename="../src/categories/category_file.cpp" line="281"/>
        <source>The category list has changed.</source>
        <translation>Die Kategorienliste hat sich geändert.</translation>
    </message>
    <message>
        <location filename="../src/categories/category_file.cpp" line="297"/>
        <location filename="../src/categories/category_file.cpp" line="315"/>
        <location filename="../src/categories/note_categories.cpp" line="183"/>
        <source>There is no category list.</source>
        <translation>Es gibt keine Kategorienliste.</translation>
    </message>
    <message>
        <location filename="../src/categories/note_categories.cpp" line="39"/>
        <location filename="../src/exchange/merge_source.cpp" line="154"/>
        <location filename="../src/exchange/tab_import.cpp" line="57"/>
        <location filename="../src/store/note_file.cpp" line="30"/>
        <source>The note file stores single-byte text, which can not hold: %1</source>
        <translation>Die Notizdatei speichert Einzelbyte-Text, der diese Zeichen nicht aufnehmen kann: %1</translation>
    </message>
    <message>
        <location filename="../src/categories/note_categories.cpp" line="74"/>
        <location filename="../src/categories/note_categories.cpp" line="159"/>
        <location filename="../src/categories/note_categories.cpp" line="185"/>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="221"/>
        <location filename="../src/exchange/file_merge.cpp" line="224"/>
        <source>The file %1 does not exist.</source>
        <translation>Die Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="228"/>
        <source>%1 and %2 are the same file.</source>
        <translation>%1 und %2 sind dieselbe Datei.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="231"/>
        <source>Another window or program has %1 open for changes.</source>
        <translation>Ein anderes Fenster oder Programm hat %1 zum Ändern geöffnet.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="236"/>
        <source>%1 has a change that was not finished. Open it in Kavrix first, so that the change is finished or undone.</source>
        <translation>%1 hat eine unvollendete Änderung. Öffnen Sie die Datei zuerst in Kavrix, damit die Änderung abgeschlossen oder rückgängig gemacht wird.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="249"/>
        <location filename="../src/exchange/file_merge.cpp" line="274"/>
        <location filename="../src/exchange/file_merge.cpp" line="277"/>
        <location filename="../src/exchange/file_merge.cpp" line="320"/>
        <location filename="../src/exchange/file_merge.cpp" line="329"/>
        <source>The file %1 could not be read: %2</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="254"/>
        <source>%1 has a password, which was not given.</source>
        <translation>%1 hat ein Passwort, das nicht angegeben wurde.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="258"/>
        <source>%1 is on a read-only file system, so nothing can be merged into it.</source>
        <translation>%1 liegt auf einem schreibgeschützten Dateisystem, daher kann nichts damit zusammengeführt werden.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="261"/>
        <source>%1 may not be written (its permissions do not allow it), so nothing can be merged into it.</source>
        <translation>%1 darf nicht geschrieben werden (seine Berechtigungen erlauben es nicht), daher kann nichts damit zusammengeführt werden.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="283"/>
        <source>%1 was changed outside this window.</source>
        <translation>%1 wurde außerhalb dieses Fensters geändert.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="290"/>
        <source>The file %1 is damaged: its header counts %2 records.</source>
        <translation>Die Datei %1 ist beschädigt: Ihr Dateikopf zählt %2 Datensätze.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="297"/>
        <source>%1 holds as many notes as a note file can (%2), so no note was added. Please merge into a new file.</source>
        <translation>%1 enthält so viele Notizen, wie eine Notizdatei fassen kann (%2), daher wurde keine Notiz hinzugefügt. Bitte führen Sie die Notizen in einer neuen Datei zusammen.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="378"/>
        <source>The attachment folder &quot;%1&quot; of the note &quot;%2&quot; is not a plain folder name, so its attachments were not copied.</source>
        <translation>Der Anhangsordner „%1“ der Notiz „%2“ ist kein einfacher Ordnername, daher wurden ihre Anhänge nicht kopiert.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="388"/>
        <source>The attachment folder &quot;%1&quot; of the note &quot;%2&quot; is missing (or is not a real folder), so its attachments were not copied.</source>
        <translation>Der Anhangsordner „%1“ der Notiz „%2“ fehlt (oder ist kein echter Ordner), daher wurden ihre Anhänge nicht kopiert.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="358"/>
        <location filename="../src/exchange/file_merge.cpp" line="526"/>
        <source>The merge was cancelled.</source>
        <translation>Das Zusammenführen wurde abgebrochen.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="423"/>
        <source>%1 stores its text in the single-byte Windows-1252 encoding, which can not hold %2 of the notes of %3, so no note was added. Convert %1 to UTF-8 first (saving such a note in Kavrix offers it).</source>
        <translation>%1 speichert seinen Text in der Einzelbyte-Kodierung Windows-1252, die %2 aus den Notizen von %3 nicht aufnehmen kann; daher wurde keine Notiz hinzugefügt. Wandeln Sie %1 zuerst in UTF-8 um (Kavrix bietet das beim Speichern einer solchen Notiz an).</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="434"/>
        <source>%1 holds %2 notes and has room for %3 more, but %4 notes of %5 are not in it, so none was added (a note file holds at most %6). Please merge into a new file.</source>
        <translation>%1 enthält %2 Notizen und hat Platz für %3 weitere, aber %4 Notizen aus %5 sind nicht darin enthalten, daher wurde keine hinzugefügt (eine Notizdatei fasst höchstens %6). Bitte führen Sie die Notizen in einer neuen Datei zusammen.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="452"/>
        <location filename="../src/exchange/merge_source.cpp" line="59"/>
        <source>The folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="459"/>
        <source>The category list %1 could not be read: %2</source>
        <translation>Die Kategorienliste %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="471"/>
        <source>The category list %1 stores single-byte text, which can not hold: %2</source>
        <translation>Die Kategorienliste %1 speichert Einzelbyte-Text, der diese Zeichen nicht aufnehmen kann: %2</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="478"/>
        <source>The category list %1 is full.</source>
        <translation>Die Kategorienliste %1 ist voll.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="507"/>
        <location filename="../src/exchange/file_merge.cpp" line="532"/>
        <source>The attachment folders could not be copied into %1: %2</source>
        <translation>Die Anhangsordner konnten nicht nach %1 kopiert werden: %2</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="515"/>
        <source>The folder %1 could not be copied: %2</source>
        <translation>Der Ordner %1 konnte nicht kopiert werden: %2</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="549"/>
        <source>The notes could not be added to %1: %2</source>
        <translation>Die Notizen konnten nicht zu %1 hinzugefügt werden: %2</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_files.cpp" line="113"/>
        <location filename="../src/exchange/markup_export.cpp" line="43"/>
        <location filename="../src/exchange/merge_staging.cpp" line="49"/>
        <location filename="../src/exchange/tab_import.cpp" line="118"/>
        <location filename="../src/store/durable_copy.cpp" line="53"/>
        <source>Could not create %1</source>
        <translation>%1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_files.cpp" line="133"/>
        <location filename="../src/attachments/attachment_files.cpp" line="138"/>
        <location filename="../src/exchange/markup_export.cpp" line="52"/>
        <location filename="../src/exchange/markup_export.cpp" line="118"/>
        <location filename="../src/exchange/markup_export.cpp" line="189"/>
        <location filename="../src/exchange/markup_export.cpp" line="194"/>
        <location filename="../src/exchange/merge_staging.cpp" line="53"/>
        <location filename="../src/exchange/merge_staging.cpp" line="137"/>
        <location filename="../src/exchange/merge_staging.cpp" line="168"/>
        <location filename="../src/exchange/output_file.cpp" line="304"/>
        <location filename="../src/exchange/output_file.cpp" line="320"/>
        <location filename="../src/exchange/output_file.cpp" line="322"/>
        <location filename="../src/exchange/output_file.cpp" line="332"/>
        <location filename="../src/exchange/output_file.cpp" line="354"/>
        <location filename="../src/exchange/tab_import.cpp" line="127"/>
        <location filename="../src/exchange/tab_import.cpp" line="152"/>
        <location filename="../src/exchange/tab_import.cpp" line="255"/>
        <location filename="../src/exchange/tab_import.cpp" line="269"/>
        <location filename="../src/store/durable_copy.cpp" line="35"/>
        <location filename="../src/store/durable_copy.cpp" line="79"/>
        <location filename="../src/store/durable_copy.cpp" line="84"/>
        <location filename="../src/store/record_batch.cpp" line="354"/>
        <source>Could not write %1</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../src/app/document/recovery_copy.cpp" line="42"/>
        <location filename="../src/exchange/markup_export.cpp" line="111"/>
        <location filename="../src/exchange/tab_import.cpp" line="213"/>
        <location filename="../src/exchange/tab_import.cpp" line="243"/>
        <location filename="../src/exchange/tab_import.cpp" line="282"/>
        <location filename="../src/store/store_paths.cpp" line="87"/>
        <location filename="../src/store/store_paths.cpp" line="92"/>
        <source>Could not make the folder %1</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location filename="../src/exchange/markup_export.cpp" line="136"/>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <location filename="../src/exchange/markup_export.cpp" line="147"/>
        <location filename="../src/exchange/tab_import.cpp" line="231"/>
        <source>Could not write in %1</source>
        <translation>In %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../src/exchange/merge_source.cpp" line="69"/>
        <source>The folder %1 could not be written.</source>
        <translation>Der Ordner %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../src/exchange/merge_source.cpp" line="85"/>
        <source>The attachment folder name &quot;%1&quot; of the note is not a plain folder name, so its attachments were not copied.</source>
        <translation>Der Name „%1“ des Anhangsordners der Notiz ist kein einfacher Ordnername, daher wurden ihre Anhänge nicht kopiert.</translation>
    </message>
    <message>
        <location filename="../src/exchange/merge_source.cpp" line="92"/>
        <source>The attachment folder %1 of the note is missing (or is not a real folder), so its attachments were not copied.</source>
        <translation>Der Anhangsordner %1 der Notiz fehlt (oder ist kein echter Ordner), daher wurden ihre Anhänge nicht kopiert.</translation>
    </message>
    <message>
        <location filename="../src/exchange/merge_source.cpp" line="100"/>
        <source>No attachment folder could be made in %1, so the note&apos;s attachments were not copied.</source>
        <translation>In %1 konnte kein Anhangsordner angelegt werden, daher wurden die Anhänge der Notiz nicht kopiert.</translation>
    </message>
    <message>
        <location filename="../src/exchange/merge_source.cpp" line="112"/>
        <source>The note&apos;s attachments could not be copied: %1</source>
        <translation>Die Anhänge der Notiz konnten nicht kopiert werden: %1</translation>
    </message>
    <message>
        <location filename="../src/exchange/merge_source.cpp" line="162"/>
        <source>This file holds as many notes as a note file can (%1). Please start a new file for further notes.</source>
        <translation>Diese Datei enthält so viele Notizen, wie eine Notizdatei fassen kann (%1). Bitte beginnen Sie für weitere Notizen eine neue Datei.</translation>
    </message>
    <message>
        <location filename="../src/exchange/merge_staging.cpp" line="129"/>
        <source>Could not make a folder in %1</source>
        <translation>In %1 konnte kein Ordner angelegt werden</translation>
    </message>
    <message>
        <location filename="../src/exchange/merge_staging.cpp" line="160"/>
        <source>Could not move the copied folder into %1</source>
        <translation>Der kopierte Ordner konnte nicht nach %1 verschoben werden</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="170"/>
        <source>%1 is the note file itself</source>
        <translation>%1 ist die Notizdatei selbst</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="172"/>
        <source>%1 is a note file</source>
        <translation>%1 ist eine Notizdatei</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="174"/>
        <source>%1 is a symbolic link, which is neither replaced nor written through to a file</source>
        <translation>%1 ist eine symbolische Verknüpfung; sie wird weder ersetzt, noch wird über sie in eine Datei geschrieben</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="179"/>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="213"/>
        <source>%1: nothing was written.</source>
        <translation>%1: Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="235"/>
        <location filename="../src/store/journal_recovery.cpp" line="357"/>
        <location filename="../src/store/record_file.cpp" line="71"/>
        <location filename="../src/store/record_file.cpp" line="93"/>
        <source>Could not open %1</source>
        <translation>%1 konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="241"/>
        <source>%1 changed while it was being opened: nothing was written.</source>
        <translation>%1 hat sich beim Öffnen geändert: Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="271"/>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="288"/>
        <location filename="../src/exchange/output_file.cpp" line="314"/>
        <source>%1 is not open.</source>
        <translation>%1 ist nicht geöffnet.</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="339"/>
        <source>%1 changed while it was being written: nothing was written.</source>
        <translation>%1 hat sich beim Schreiben geändert: Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="348"/>
        <source>%1 was made by another program while the output was written: nothing was written.</source>
        <translation>%1 wurde von einem anderen Programm angelegt, während die Ausgabe geschrieben wurde: Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <location filename="../src/exchange/tab_export.cpp" line="17"/>
        <source>The export was stopped.</source>
        <translation>Der Export wurde abgebrochen.</translation>
    </message>
    <message>
        <location filename="../src/store/durable_copy.cpp" line="43"/>
        <location filename="../src/store/durable_copy.cpp" line="71"/>
        <location filename="../src/store/record_batch.cpp" line="315"/>
        <location filename="../src/store/record_batch.cpp" line="451"/>
        <location filename="../src/store/record_batch_group.cpp" line="72"/>
        <source>Could not read %1</source>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../src/store/durable_copy.cpp" line="47"/>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <location filename="../src/store/durable_copy.cpp" line="66"/>
        <source>Stopped writing %1</source>
        <translation>Schreiben von %1 abgebrochen</translation>
    </message>
    <message>
        <location filename="../src/store/group_journal.cpp" line="125"/>
        <location filename="../src/store/journal_recovery.cpp" line="178"/>
        <location filename="../src/store/journal_recovery.cpp" line="240"/>
        <location filename="../src/store/journal_recovery.cpp" line="251"/>
        <location filename="../src/store/journal_recovery.cpp" line="272"/>
        <location filename="../src/store/journal_recovery.cpp" line="299"/>
        <source>Could not read the journal %1</source>
        <translation>Das Journal %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../src/store/group_journal.cpp" line="143"/>
        <source>Could not undo an unfinished change of %1</source>
        <translation>Eine unvollendete Änderung von %1 konnte nicht rückgängig gemacht werden</translation>
    </message>
    <message>
        <location filename="../src/store/group_journal.cpp" line="168"/>
        <location filename="../src/store/group_journal.cpp" line="241"/>
        <location filename="../src/store/record_file.cpp" line="65"/>
        <location filename="../src/store/record_journal.cpp" line="511"/>
        <source>Could not sync the folder of %1</source>
        <translation>Der Ordner von %1 konnte nicht synchronisiert werden</translation>
    </message>
    <message>
        <location filename="../src/store/group_journal.cpp" line="211"/>
        <location filename="../src/store/group_journal.cpp" line="223"/>
        <location filename="../src/store/group_journal.cpp" line="237"/>
        <location filename="../src/store/record_journal.cpp" line="407"/>
        <location filename="../src/store/record_journal.cpp" line="416"/>
        <source>Could not create the journal %1</source>
        <translation>Das Journal %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location filename="../src/store/group_journal.cpp" line="230"/>
        <location filename="../src/store/record_journal.cpp" line="426"/>
        <location filename="../src/store/record_journal.cpp" line="448"/>
        <location filename="../src/store/record_journal.cpp" line="456"/>
        <location filename="../src/store/record_journal.cpp" line="462"/>
        <location filename="../src/store/record_journal.cpp" line="470"/>
        <location filename="../src/store/record_journal.cpp" line="486"/>
        <location filename="../src/store/record_journal.cpp" line="488"/>
        <location filename="../src/store/record_journal.cpp" line="508"/>
        <source>Could not write the journal %1</source>
        <translation>Das Journal %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../src/store/group_journal.cpp" line="249"/>
        <location filename="../src/store/record_journal.cpp" line="537"/>
        <source>Could not remove the journal %1</source>
        <translation>Das Journal %1 konnte nicht entfernt werden</translation>
    </message>
    <message>
        <location filename="../src/store/group_journal.cpp" line="260"/>
        <source>Could not retire the journal %1</source>
        <translation>Das Journal %1 konnte nicht als erledigt markiert werden</translation>
    </message>
    <message>
        <location filename="../src/store/journal_recovery.cpp" line="151"/>
        <source>Could not set aside the unfinished change %1 of %2</source>
        <translation>Die unvollendete Änderung %1 von %2 konnte nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <location filename="../src/store/journal_recovery.cpp" line="186"/>
        <source>it was written by an earlier version, which did not record the file&apos;s state</source>
        <translation>es wurde von einer früheren Version geschrieben, die den Zustand der Datei nicht festhielt</translation>
    </message>
    <message>
        <location filename="../src/store/journal_recovery.cpp" line="212"/>
        <source>the file it was written for is gone</source>
        <translation>die Datei, für die es geschrieben wurde, ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <location filename="../src/store/journal_recovery.cpp" line="218"/>
        <source>it was written for %1</source>
        <translation>es wurde für %1 geschrieben</translation>
    </message>
    <message>
        <location filename="../src/store/journal_recovery.cpp" line="282"/>
        <source>Could not undo the unfinished change of %1</source>
        <translation>Die unvollendete Änderung von %1 konnte nicht rückgängig gemacht werden</translation>
    </message>
    <message>
        <location filename="../src/store/journal_recovery.cpp" line="340"/>
        <source>An unfinished change of %1 was found that does not belong to the file as it is now; it was set aside as %2. The file was left as it is.</source>
        <translation>Eine unvollendete Änderung von %1 wurde gefunden, die nicht zur Datei in ihrem jetzigen Zustand gehört; sie wurde als %2 beiseitegelegt. Die Datei blieb unverändert.</translation>
    </message>
    <message>
        <location filename="../src/store/journal_recovery.cpp" line="365"/>
        <source>%1 holds an unfinished change that can not be undone</source>
        <translation>%1 enthält eine unvollendete Änderung, die nicht rückgängig gemacht werden kann</translation>
    </message>
    <message>
        <location filename="../src/store/note_file.cpp" line="119"/>
        <location filename="../src/store/note_file.cpp" line="142"/>
        <location filename="../src/store/note_file.cpp" line="212"/>
        <source>Not a note record: %1</source>
        <translation>Kein Notizdatensatz: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/store/note_file.cpp" line="183"/>
        <source>%n notes would no longer fit their fields in UTF-8.</source>
        <translation>
            <numerusform>%n Notiz passt in UTF-8 nicht mehr in ihre Felder.</numerusform>
            <numerusform>%n Notizen passen in UTF-8 nicht mehr in ihre Felder.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/store/note_file.cpp" line="194"/>
        <source>Can not delete record %1 of a file whose last record is %2</source>
        <translation>Datensatz %1 kann nicht gelöscht werden, denn der letzte Datensatz der Datei ist %2</translation>
    </message>
    <message>
        <location filename="../src/store/note_file.cpp" line="223"/>
        <source>No room for another note after record %1</source>
        <translation>Kein Platz für eine weitere Notiz nach Datensatz %1</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_health.cpp" line="35"/>
        <source>it is a link to a file that is not there</source>
        <translation>sie ist eine Verknüpfung auf eine Datei, die nicht vorhanden ist</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_health.cpp" line="41"/>
        <source>it is a folder</source>
        <translation>sie ist ein Ordner</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_health.cpp" line="46"/>
        <source>it is a pipe (FIFO), not a file</source>
        <translation>sie ist eine Pipe (FIFO), keine Datei</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_health.cpp" line="47"/>
        <source>it is a device or other special file, not a file</source>
        <translation>sie ist ein Gerät oder eine andere Spezialdatei, keine Datei</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_health.cpp" line="54"/>
        <source>its size (%1 bytes) is not a whole number of %2-byte records</source>
        <translation>ihre Größe (%1 Bytes) ist kein Vielfaches der Datensatzlänge von %2 Bytes</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_health.cpp" line="68"/>
        <source>its header says the last record is %1, but it holds %2 records</source>
        <translation>laut ihrem Dateikopf ist %1 der letzte Datensatz, sie enthält aber %2 Datensätze</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_lock.cpp" line="144"/>
        <source>%1 is open for changes in another window or program.</source>
        <translation>%1 ist in einem anderen Fenster oder Programm zum Ändern geöffnet.</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_lock.cpp" line="154"/>
        <location filename="../src/store/note_file_lock.cpp" line="168"/>
        <source>Could not make the lock file %1</source>
        <translation>Die Sperrdatei %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_lock.cpp" line="177"/>
        <location filename="../src/store/note_file_lock.cpp" line="186"/>
        <location filename="../src/store/note_file_lock.cpp" line="207"/>
        <source>Could not lock %1</source>
        <translation>%1 konnte nicht gesperrt werden</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_lock.cpp" line="194"/>
        <source>Could not lock %1: its lock file keeps changing</source>
        <translation>%1 konnte nicht gesperrt werden: Die Sperrdatei ändert sich ständig</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_lock.cpp" line="229"/>
        <source>Could not lock %1: the file keeps changing</source>
        <translation>%1 konnte nicht gesperrt werden: Die Datei ändert sich ständig</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_lock.cpp" line="369"/>
        <source> Nothing was written.</source>
        <translation> Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_lock.cpp" line="387"/>
        <location filename="../src/store/record_journal.cpp" line="291"/>
        <source>Could not read the file</source>
        <translation>Die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_lock.cpp" line="402"/>
        <source>The new copy is locked by another window or program.</source>
        <translation>Die neue Kopie ist von einem anderen Fenster oder Programm gesperrt.</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="64"/>
        <source>Could not read back a pending record</source>
        <translation>Ein ausstehender Datensatz konnte nicht zurückgelesen werden</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="76"/>
        <source>Could not keep a pending record in a scratch file beside %1</source>
        <translation>Ein ausstehender Datensatz konnte nicht in einer Hilfsdatei neben %1 abgelegt werden</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="164"/>
        <location filename="../src/store/record_file.cpp" line="120"/>
        <location filename="../src/store/record_file.cpp" line="144"/>
        <source>Could not read record %1 of %2</source>
        <translation>Datensatz %1 von %2 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="166"/>
        <location filename="../src/store/record_batch.cpp" line="168"/>
        <location filename="../src/store/record_batch.cpp" line="173"/>
        <location filename="../src/store/record_batch.cpp" line="204"/>
        <location filename="../src/store/record_batch.cpp" line="216"/>
        <location filename="../src/store/record_file.cpp" line="175"/>
        <source>Could not write record %1 of %2</source>
        <translation>Datensatz %1 von %2 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="177"/>
        <location filename="../src/store/record_batch.cpp" line="357"/>
        <location filename="../src/store/record_file.cpp" line="181"/>
        <source>Could not save %1</source>
        <translation>%1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="179"/>
        <location filename="../src/store/record_file.cpp" line="184"/>
        <source>Could not save %1: the file was removed</source>
        <translation>%1 konnte nicht gespeichert werden: Die Datei wurde entfernt</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="228"/>
        <source>%1 is not open for writing</source>
        <translation>%1 ist nicht zum Schreiben geöffnet</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="232"/>
        <source>Record numbers start at 1</source>
        <translation>Datensatznummern beginnen bei 1</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="252"/>
        <location filename="../src/store/record_batch_group.cpp" line="89"/>
        <source>Could not read the size of %1</source>
        <translation>Die Größe von %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="258"/>
        <source>%1 was replaced or removed meanwhile</source>
        <translation>%1 wurde inzwischen ersetzt oder entfernt</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="284"/>
        <location filename="../src/store/record_batch.cpp" line="294"/>
        <source> The file was left as it was.</source>
        <translation> Die Datei blieb unverändert.</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="286"/>
        <location filename="../src/store/record_batch.cpp" line="296"/>
        <source> The change will be undone when the file is next opened.</source>
        <translation> Die Änderung wird beim nächsten Öffnen der Datei rückgängig gemacht.</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="325"/>
        <source>Could not make the new copy %1</source>
        <translation>Die neue Kopie %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="344"/>
        <source>Could not set the mode of %1</source>
        <translation>Die Zugriffsrechte von %1 konnten nicht gesetzt werden</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="368"/>
        <source>Could not put %1 in place</source>
        <translation>%1 konnte nicht an die Stelle der alten Datei gesetzt werden</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch_group.cpp" line="76"/>
        <source>%1 is in the group twice</source>
        <translation>%1 ist zweimal in der Gruppe</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch_group.cpp" line="126"/>
        <source> The files were left as they were.</source>
        <translation> Die Dateien blieben unverändert.</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch_group.cpp" line="128"/>
        <location filename="../src/store/record_batch_group.cpp" line="135"/>
        <source> The change will be undone when one of the files is next opened.</source>
        <translation> Die Änderung wird rückgängig gemacht, wenn eine der Dateien das nächste Mal geöffnet wird.</translation>
    </message>
    <message>
        <location filename="../src/store/record_file.cpp" line="113"/>
        <location filename="../src/store/record_file.cpp" line="134"/>
        <source>Could not read record %1 of %2: not open</source>
        <translation>Datensatz %1 von %2 konnte nicht gelesen werden: Die Datei ist nicht geöffnet</translation>
    </message>
    <message>
        <location filename="../src/store/record_file.cpp" line="121"/>
        <source>Could not read records %1 to %2 of %3</source>
        <translation>Die Datensätze %1 bis %2 von %3 konnten nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../src/store/record_file.cpp" line="159"/>
        <source>Could not write record %1 of %2: not open for writing</source>
        <translation>Datensatz %1 von %2 konnte nicht geschrieben werden: Die Datei ist nicht zum Schreiben geöffnet</translation>
    </message>
    <message>
        <location filename="../src/store/record_file.cpp" line="223"/>
        <location filename="../src/store/record_guard.cpp" line="22"/>
        <source>%1 was changed outside Kavrix. Nothing was written.</source>
        <translation>%1 wurde außerhalb von Kavrix geändert. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <location filename="../src/store/record_io.cpp" line="131"/>
        <source>%1: not a regular file</source>
        <translation>%1: keine reguläre Datei</translation>
    </message>
    <message>
        <location filename="../src/store/record_io.cpp" line="153"/>
        <source>Could not lock the file</source>
        <translation>Die Datei konnte nicht gesperrt werden</translation>
    </message>
    <message>
        <location filename="../src/store/record_io.cpp" line="157"/>
        <source>The file is being changed by another program.</source>
        <translation>Die Datei wird gerade von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="285"/>
        <source>the journal keeps bytes it does not check</source>
        <translation>das Journal enthält Bytes, die es nicht prüft</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="288"/>
        <source>the journal does not check what the change added</source>
        <translation>das Journal prüft nicht, was die Änderung hinzugefügt hat</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="293"/>
        <source>it was written for another file (inode %1; the file now has inode %2)</source>
        <translation>es wurde für eine andere Datei geschrieben (inode %1; die Datei hat jetzt inode %2)</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="298"/>
        <source>the file is %1 bytes long; the change could have left it %2 to %3 bytes long</source>
        <translation>die Datei ist %1 Bytes lang; nach der Änderung könnte sie %2 bis %3 Bytes lang sein</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="339"/>
        <source>bytes %1 to %2 of the file are neither as before the change nor as after it</source>
        <translation>die Bytes %1 bis %2 der Datei sind weder wie vor der Änderung noch wie danach</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="351"/>
        <source>Could not read the file&apos;s size</source>
        <translation>Die Größe der Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="364"/>
        <source>Could not read the journal</source>
        <translation>Das Journal konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="368"/>
        <source>Could not restore the file</source>
        <translation>Die Datei konnte nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="376"/>
        <source>Could not restore the file&apos;s length</source>
        <translation>Die Länge der Datei konnte nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="381"/>
        <source>Could not sync the restored file</source>
        <translation>Die wiederhergestellte Datei konnte nicht synchronisiert werden</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="423"/>
        <source>Could not read the file of the journal %1</source>
        <translation>Die Datei zum Journal %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="460"/>
        <source>Could not read the records to keep in %1</source>
        <translation>Die in %1 zu sichernden Datensätze konnten nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="485"/>
        <source>Could not read the records to check in %1</source>
        <translation>Die in %1 zu prüfenden Datensätze konnten nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../src/exchange/list_conflicts.cpp" line="146"/>
        <location filename="../src/exchange/list_conflicts.cpp" line="170"/>
        <source>the list kept changing while it was merged</source>
        <translation>die Liste änderte sich ständig, während sie zusammengeführt wurde</translation>
    </message>
    <message>
        <location filename="../src/exchange/list_conflicts.cpp" line="183"/>
        <source>there is no trash: the folder %1 could not be made</source>
        <translation>es gibt keinen Papierkorb: Der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location filename="../src/exchange/list_conflicts.cpp" line="188"/>
        <source>The conflict copy %1 was merged, but could not be moved to the trash (%2): you may delete it yourself.</source>
        <translation>Die Konfliktkopie %1 wurde zusammengeführt, konnte aber nicht in den Papierkorb verschoben werden (%2): Sie können sie selbst löschen.</translation>
    </message>
    <message>
        <location filename="../src/exchange/list_conflicts.cpp" line="195"/>
        <source>The conflict copy %1 could not be merged: %2</source>
        <translation>Die Konfliktkopie %1 konnte nicht zusammengeführt werden: %2</translation>
    </message>
</context>
<context>
    <name>kavrix::HelpWindow</name>
    <message>
        <location filename="../src/app/dialogs/help_window.cpp" line="41"/>
        <source>Kavrix Help</source>
        <translation>Kavrix-Hilfe</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/help_window.cpp" line="92"/>
        <source>The help pages could not be found in %1.</source>
        <translation>Die Hilfeseiten wurden in %1 nicht gefunden.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/help_window.cpp" line="168"/>
        <source>This is Kavrix %1. Kavrix is installed from its .deb package or from source, not from a package repository, so nothing fetches updates by itself. To update, install the newer .deb with your package manager (sudo apt install ./kavrix_VERSION_amd64.deb), or build the newer source and install it as before.</source>
        <translation>Dies ist Kavrix %1. Kavrix wird aus seinem .deb-Paket oder aus dem Quelltext installiert, nicht aus einer Paketquelle, daher werden Aktualisierungen nicht automatisch geladen. Zum Aktualisieren installieren Sie das neuere .deb mit Ihrer Paketverwaltung (sudo apt install ./kavrix_VERSION_amd64.deb) oder bauen den neueren Quelltext und installieren ihn wie zuvor.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/help_window.cpp" line="176"/>
        <source>Check for Updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
</context>
<context>
    <name>kavrix::LibraryNameDialog</name>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="22"/>
        <source>A library name is a file name: it can not contain / or \ or .., nor begin with a dot. Please use a different name.</source>
        <translation>Ein Bibliotheksname ist ein Dateiname: Er darf weder / noch \ noch .. enthalten und nicht mit einem Punkt beginnen. Bitte verwenden Sie einen anderen Namen.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="28"/>
        <source>A library name can not contain control characters. Please use a different name.</source>
        <translation>Ein Bibliotheksname darf keine Steuerzeichen enthalten. Bitte verwenden Sie einen anderen Namen.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="33"/>
        <source>The library name is too long. Please use a shorter name.</source>
        <translation>Der Bibliotheksname ist zu lang. Bitte verwenden Sie einen kürzeren Namen.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="41"/>
        <source>Enter Library Name</source>
        <translation>Bibliotheksnamen eingeben</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="47"/>
        <source>Create a new Kavrix file and folder library.</source>
        <translation>Eine neue Kavrix-Datei mit Ordnerbibliothek anlegen.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="61"/>
        <source>Library Name</source>
        <translation>Bibliotheksname</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="70"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="73"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="90"/>
        <source>Please enter a library name.</source>
        <translation>Bitte geben Sie einen Bibliotheksnamen ein.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="90"/>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="95"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="100"/>
        <source>There is a duplicate file. Please use a different name.</source>
        <translation>Es gibt bereits eine gleichnamige Datei. Bitte verwenden Sie einen anderen Namen.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="101"/>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="111"/>
        <source>Duplicate File</source>
        <translation>Doppelte Datei</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="108"/>
        <source>There is already a note folder named %1. Please use a different name.</source>
        <translation>Es gibt bereits einen Notizordner namens %1. Bitte verwenden Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>kavrix::LinksWindow</name>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="29"/>
        <location filename="../src/attachments/ui/links_window.cpp" line="105"/>
        <source>Internet Hyperlink</source>
        <translation>Internet-Link</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="40"/>
        <source>Attach links</source>
        <translation>Links anhängen</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="63"/>
        <source>Assign an unlimited number of internet links and e-mail addresses to the current record.</source>
        <translation>Dem aktuellen Datensatz beliebig viele Internet-Links und E-Mail-Adressen zuordnen.</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="106"/>
        <source>Paste hyperlink</source>
        <translation>Link einfügen</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="109"/>
        <location filename="../src/attachments/ui/links_window.cpp" line="115"/>
        <source>Attach</source>
        <translation>Anhängen</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="109"/>
        <source>Add hyperlink to list</source>
        <translation>Link zur Liste hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="111"/>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="112"/>
        <source>Paste e-mail address</source>
        <translation>E-Mail-Adresse einfügen</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="115"/>
        <source>Add e-mail to list</source>
        <translation>E-Mail zur Liste hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="117"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="117"/>
        <source>Close Link module</source>
        <translation>Link-Modul schließen</translation>
    </message>
</context>
<context>
    <name>kavrix::ListConflictMerge</name>
    <message>
        <location filename="../src/app/commands/list_conflict_merge.cpp" line="57"/>
        <source>A file-sync program had left conflict copies of this file&apos;s category list or link lists; they were merged, so nothing added on either side is lost, and moved to the trash. Categories added: %1; links added: %2.</source>
        <translation>Ein Synchronisierungsprogramm hatte Konfliktkopien der Kategorienliste oder der Linklisten dieser Datei hinterlassen; sie wurden zusammengeführt, damit nichts verloren geht, was auf einer der beiden Seiten hinzugefügt wurde, und in den Papierkorb verschoben. Hinzugefügte Kategorien: %1; hinzugefügte Links: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/list_conflict_merge.cpp" line="65"/>
        <source>New categories: %1.</source>
        <translation>Neue Kategorien: %1.</translation>
    </message>
</context>
<context>
    <name>kavrix::MainActions</name>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="48"/>
        <source>Open Kavrix file</source>
        <translation>Kavrix-Datei öffnen</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="113"/>
        <source>Add new note</source>
        <translation>Neue Notiz hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="120"/>
        <source>Save current note</source>
        <translation>Aktuelle Notiz speichern</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="131"/>
        <source>Delete current note</source>
        <translation>Aktuelle Notiz löschen</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="105"/>
        <source>Open category manager</source>
        <translation>Kategorienverwaltung öffnen</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="144"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="153"/>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="165"/>
        <source>Search all notes</source>
        <translation>Alle Notizen durchsuchen</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="171"/>
        <source>Reset to original list</source>
        <translation>Ursprüngliche Liste wiederherstellen</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="91"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="185"/>
        <source>Attach files</source>
        <translation>Dateien anhängen</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="188"/>
        <source>Attach links</source>
        <translation>Links anhängen</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="205"/>
        <source>Kavrix Tools</source>
        <translation>Kavrix-Werkzeuge</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="103"/>
        <source>Category &amp;Manager</source>
        <translation>Kategorien&amp;verwaltung</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="159"/>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="164"/>
        <source>S&amp;earch</source>
        <translation>Suche &amp;ausführen</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="243"/>
        <source>View &amp;License Agreement</source>
        <translation>&amp;Lizenzvereinbarung anzeigen</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="248"/>
        <source>&amp;Visit </source>
        <translation>&amp;Gehe zu </translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="27"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="41"/>
        <source>&amp;New File</source>
        <translation>&amp;Neue Datei</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="46"/>
        <source>&amp;Open File</source>
        <translation>Datei &amp;öffnen</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="52"/>
        <source>&amp;Save File As</source>
        <translation>Datei speichern &amp;unter</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="57"/>
        <source>&amp;Add Notes From Another Kavrix File</source>
        <translation>Notizen aus anderer Kavrix-Datei &amp;hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="63"/>
        <source>Merge &amp;Conflict Copy…</source>
        <translation>&amp;Konfliktkopie zusammenführen…</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="28"/>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="30"/>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="89"/>
        <source>&amp;Print Current Record</source>
        <translation>Aktuellen Datensatz &amp;drucken</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="96"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="31"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="111"/>
        <source>&amp;Add Note</source>
        <translation>Notiz &amp;hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="118"/>
        <source>&amp;Save Note</source>
        <translation>Notiz s&amp;peichern</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="126"/>
        <source>&amp;Delete Note</source>
        <translation>Notiz &amp;löschen</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="136"/>
        <source>&amp;Undo Delete</source>
        <translation>Löschen &amp;rückgängig</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="143"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="152"/>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="169"/>
        <source>&amp;Reset Search</source>
        <translation>Suche &amp;zurücksetzen</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="175"/>
        <source>Find &amp;Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="180"/>
        <source>Find Pre&amp;vious</source>
        <translation>Rückwärts su&amp;chen</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="32"/>
        <source>&amp;Security</source>
        <translation>&amp;Sicherheit</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="194"/>
        <source>&amp;Set Password</source>
        <translation>&amp;Passwort festlegen</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="33"/>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="204"/>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="214"/>
        <source>&amp;Default Startup Size</source>
        <translation>&amp;Standard-Startgröße</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="218"/>
        <source>&amp;Change Appearance</source>
        <translation>&amp;Aussehen ändern</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="34"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="224"/>
        <source>&amp;Help With Kavrix</source>
        <translation>&amp;Hilfe zu Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="229"/>
        <source>&amp;Open Example File</source>
        <translation>&amp;Beispieldatei öffnen</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="234"/>
        <source>&amp;Check for Updates</source>
        <translation>Nach &amp;Aktualisierungen suchen</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="239"/>
        <source>&amp;Uninstall Instructions</source>
        <translation>&amp;Deinstallationsanleitung</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="253"/>
        <source>&amp;About Kavrix</source>
        <translation>&amp;Über Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="67"/>
        <source>&amp;Paste Copied Text</source>
        <translation>&amp;Kopierten Text einfügen</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="72"/>
        <source>&amp;Import Tab Delimited File</source>
        <translation>&amp;Tabulatorgetrennte Datei importieren</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="76"/>
        <source>&amp;Export Tab Delimited File</source>
        <translation>&amp;Tabulatorgetrennte Datei exportieren</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="80"/>
        <source>&amp;Markdown folder…</source>
        <translation>&amp;Markdown-Ordner…</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="84"/>
        <source>&amp;HTML folder…</source>
        <translation>&amp;HTML-Ordner…</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="130"/>
        <source>Delete Note</source>
        <translation>Notiz löschen</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="91"/>
        <source>Main toolbar</source>
        <translation>Hauptwerkzeugleiste</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="123"/>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
</context>
<context>
    <name>kavrix::MainWindow</name>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="53"/>
        <source>before Kavrix closes</source>
        <translation>bevor Kavrix beendet wird</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="144"/>
        <location filename="../src/app/window/main_window_commands.cpp" line="345"/>
        <source>All records are displayed.</source>
        <translation>Alle Datensätze werden angezeigt.</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="162"/>
        <source>There is no search result to go through.</source>
        <translation>Es gibt kein Suchergebnis, das durchlaufen werden kann.</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="177"/>
        <source>Passed the last note found: went on from the first.</source>
        <translation>Letzte gefundene Notiz erreicht: weiter bei der ersten.</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="178"/>
        <source>Passed the first note found: went on from the last.</source>
        <translation>Erste gefundene Notiz erreicht: weiter bei der letzten.</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="227"/>
        <source>Click OK to delete this record. Cancel to abort.</source>
        <translation>Klicken Sie auf OK, um diesen Datensatz zu löschen, oder auf Abbrechen.</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="228"/>
        <source>Warning! Confirm Delete...</source>
        <translation>Warnung! Löschen bestätigen...</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/window/main_window_commands.cpp" line="276"/>
        <source> %n Records</source>
        <translation>
            <numerusform> %n Datensatz</numerusform>
            <numerusform> %n Datensätze</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="327"/>
        <source>The note changed outside this window; its category was not set.</source>
        <translation>Die Notiz wurde außerhalb dieses Fensters geändert; ihre Kategorie wurde nicht gesetzt.</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window.cpp" line="223"/>
        <location filename="../src/app/window/main_window.cpp" line="227"/>
        <location filename="../src/app/window/main_window_commands.cpp" line="301"/>
        <location filename="../src/app/window/main_window_commands.cpp" line="305"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window.cpp" line="120"/>
        <source>&amp;Undo Delete &quot;%1&quot;</source>
        <translation>Löschen von „%1“ &amp;rückgängig</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window.cpp" line="130"/>
        <source>Read-only: </source>
        <translation>Schreibgeschützt: </translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window.cpp" line="155"/>
        <source> (read-only)</source>
        <translation> (schreibgeschützt)</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window.cpp" line="366"/>
        <source>%1 characters used (%2 remaining)</source>
        <translation>%1 Zeichen belegt (%2 frei)</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window.cpp" line="121"/>
        <source>&amp;Undo Delete</source>
        <translation>Löschen &amp;rückgängig</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="191"/>
        <source>Delete Note</source>
        <translation>Notiz löschen</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_outside.cpp" line="57"/>
        <source>Merge Conflict Copy…</source>
        <translation>Konfliktkopie zusammenführen…</translation>
    </message>
</context>
<context>
    <name>kavrix::ManagerListModel</name>
    <message>
        <location filename="../src/categories/ui/manager_list_model.cpp" line="35"/>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/manager_list_model.cpp" line="37"/>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/manager_list_model.cpp" line="39"/>
        <source>Index</source>
        <translation>Index</translation>
    </message>
</context>
<context>
    <name>kavrix::MarkupExport</name>
    <message>
        <location filename="../src/exchange/markup_export_pages.cpp" line="103"/>
        <source>Note %1</source>
        <translation>Notiz %1</translation>
    </message>
    <message>
        <location filename="../src/exchange/markup_export_pages.cpp" line="221"/>
        <location filename="../src/exchange/markup_export_pages.cpp" line="271"/>
        <source>Category: %1</source>
        <translation>Kategorie: %1</translation>
    </message>
    <message>
        <location filename="../src/exchange/markup_export_pages.cpp" line="226"/>
        <location filename="../src/exchange/markup_export_pages.cpp" line="278"/>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <location filename="../src/exchange/markup_export_pages.cpp" line="243"/>
        <location filename="../src/exchange/markup_export_pages.cpp" line="292"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location filename="../src/exchange/markup_export_pages.cpp" line="319"/>
        <source>No category</source>
        <translation>Ohne Kategorie</translation>
    </message>
</context>
<context>
    <name>kavrix::MergePane</name>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="39"/>
        <source>Add notes from another Kavrix file</source>
        <translation>Notizen aus anderer Kavrix-Datei hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="46"/>
        <source>Open Kavrix File</source>
        <translation>Kavrix-Datei öffnen</translation>
    </message>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="49"/>
        <source>Open source file</source>
        <translation>Quelldatei öffnen</translation>
    </message>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="55"/>
        <location filename="../src/app/panes/merge_pane.cpp" line="63"/>
        <source>Add selected note</source>
        <translation>Ausgewählte Notiz hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="59"/>
        <source>Add Note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="74"/>
        <source>Click to select item</source>
        <translation>Zum Auswählen klicken</translation>
    </message>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="79"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="82"/>
        <source>Close source file</source>
        <translation>Quelldatei schließen</translation>
    </message>
</context>
<context>
    <name>kavrix::NoteAttachments</name>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="108"/>
        <source>The attachment folder of the note &quot;%1&quot; could not be made again: %2.</source>
        <translation>Der Anhangsordner der Notiz „%1“ konnte nicht erneut angelegt werden: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="124"/>
        <source>No attachment folder could be made for the note &quot;%1&quot;: %2.</source>
        <translation>Für die Notiz „%1“ konnte kein Anhangsordner angelegt werden: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="144"/>
        <source>The attachment folder of the note &quot;%1&quot; could not be recorded in %2: %3. Nothing was changed.</source>
        <translation>Der Anhangsordner der Notiz „%1“ konnte nicht in %2 eingetragen werden: %3. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="191"/>
        <source>An error occurred when copying the file %1: %2. The note&apos;s files are as they were.</source>
        <translation>Beim Kopieren der Datei %1 ist ein Fehler aufgetreten: %2. Die Dateien der Notiz sind unverändert.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="218"/>
        <source>The file &quot;%1&quot; was moved to the trash.</source>
        <translation>Die Datei „%1“ wurde in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="221"/>
        <source>there is no trash folder, and %1 can not be made</source>
        <translation>es gibt keinen Papierkorb-Ordner, und %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="233"/>
        <source>The file &quot;%1&quot; could not be deleted: %2</source>
        <translation>Die Datei „%1“ konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="234"/>
        <source>The file &quot;%1&quot; was deleted.</source>
        <translation>Die Datei „%1“ wurde gelöscht.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="246"/>
        <source>File Folder Name: %1</source>
        <translation>Dateiordner: %1</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="287"/>
        <source>The attempt to add a link failed. Try creating a new note and then attach the link.</source>
        <translation>Der Link konnte nicht hinzugefügt werden. Legen Sie eine neue Notiz an und hängen Sie den Link dann an.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="291"/>
        <source>The link list %1 was changed outside Kavrix; it was reloaded and the link added after its links.</source>
        <translation>Die Linkliste %1 wurde außerhalb von Kavrix geändert; sie wurde neu geladen und der Link hinter ihren Links angefügt.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="328"/>
        <source>The link %1 is no longer in the link list %2: it was changed outside Kavrix. Nothing was deleted; the links were reloaded.</source>
        <translation>Der Link %1 ist nicht mehr in der Linkliste %2: Sie wurde außerhalb von Kavrix geändert. Es wurde nichts gelöscht; die Links wurden neu geladen.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="331"/>
        <source>The link %1 could not be deleted from %2: %3 Nothing was deleted; the links were reloaded.</source>
        <translation>Der Link %1 konnte nicht aus %2 gelöscht werden: %3 Es wurde nichts gelöscht; die Links wurden neu geladen.</translation>
    </message>
</context>
<context>
    <name>kavrix::NoteDocument</name>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="58"/>
        <source>You may read the file %1 but not change it.</source>
        <translation>Sie dürfen die Datei %1 lesen, aber nicht ändern.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="113"/>
        <source>%1 is open read-only, so nothing in it can be changed here. %2</source>
        <translation>%1 ist schreibgeschützt geöffnet, daher kann hier nichts darin geändert werden. %2</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="127"/>
        <source>The note file %1 is no longer there: it was moved or deleted outside Kavrix. Nothing was changed.</source>
        <translation>Die Notizdatei %1 ist nicht mehr vorhanden: Sie wurde außerhalb von Kavrix verschoben oder gelöscht. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="140"/>
        <source>The file %1 was changed outside Kavrix, so nothing was changed. The list was reloaded; please try again.</source>
        <translation>Die Datei %1 wurde außerhalb von Kavrix geändert, daher wurde nichts geändert. Die Liste wurde neu geladen; bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="278"/>
        <location filename="../src/app/document/note_document.cpp" line="290"/>
        <source>The note file %1 could not be written.</source>
        <translation>Die Notizdatei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="384"/>
        <location filename="../src/app/document/note_document_delete.cpp" line="13"/>
        <location filename="../src/app/document/note_document_sync.cpp" line="317"/>
        <source>This file holds as many notes as a note file can (%1). Please start a new file for further notes.</source>
        <translation>Diese Datei enthält so viele Notizen, wie eine Notizdatei fassen kann (%1). Bitte beginnen Sie für weitere Notizen eine neue Datei.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="402"/>
        <source>The new note could not be written to %1.</source>
        <translation>Die neue Notiz konnte nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="454"/>
        <location filename="../src/app/document/note_document_sync.cpp" line="315"/>
        <source>The note could not be saved to %1.</source>
        <translation>Die Notiz konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/document/note_document.cpp" line="511"/>
        <source>The search found %n matching records.</source>
        <translation>
            <numerusform>Die Suche hat %n passenden Datensatz gefunden.</numerusform>
            <numerusform>Die Suche hat %n passende Datensätze gefunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/document/note_document.cpp" line="536"/>
        <source>There are %n records in the %1 category</source>
        <translation>
            <numerusform>Die Kategorie %1 enthält %n Datensatz</numerusform>
            <numerusform>Die Kategorie %1 enthält %n Datensätze</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="55"/>
        <source>Please select a record</source>
        <translation>Bitte wählen Sie einen Datensatz</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="61"/>
        <source>The new note was removed.</source>
        <translation>Die neue Notiz wurde entfernt.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="70"/>
        <source>The note could not be deleted from %1.</source>
        <translation>Die Notiz konnte nicht aus %1 gelöscht werden.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="79"/>
        <source>The note &quot;%1&quot; was changed or deleted outside Kavrix, so it was not deleted from %2. The list was reloaded.</source>
        <translation>Die Notiz „%1“ wurde außerhalb von Kavrix geändert oder gelöscht, daher wurde sie nicht aus %2 gelöscht. Die Liste wurde neu geladen.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="106"/>
        <source>Note deleted. Edit &gt; Undo Delete brings it back.</source>
        <translation>Notiz gelöscht. Bearbeiten &gt; Löschen rückgängig holt sie zurück.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="114"/>
        <source>The note file %1 could not be converted to UTF-8.</source>
        <translation>Die Notizdatei %1 konnte nicht in UTF-8 umgewandelt werden.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="130"/>
        <source>The note file %1 now stores its text as UTF-8.</source>
        <translation>Die Notizdatei %1 speichert ihren Text jetzt als UTF-8.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="141"/>
        <source>The deleted note could not be put back into %1.</source>
        <translation>Die gelöschte Notiz konnte nicht wieder in %1 eingefügt werden.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="155"/>
        <location filename="../src/app/document/note_document_delete.cpp" line="156"/>
        <source>The deleted note is back.</source>
        <translation>Die gelöschte Notiz ist wieder da.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="491"/>
        <source>Please type a search key.</source>
        <translation>Bitte geben Sie einen Suchbegriff ein.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="508"/>
        <source>Sorry! Search key not found.</source>
        <translation>Suchbegriff leider nicht gefunden.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="76"/>
        <source>The file %1 was changed outside Kavrix; the list was reloaded.</source>
        <translation>Die Datei %1 wurde außerhalb von Kavrix geändert; die Liste wurde neu geladen.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="82"/>
        <source>The file is no longer there: it was moved or deleted outside Kavrix. Nothing was written.</source>
        <translation>Die Datei ist nicht mehr vorhanden: Sie wurde außerhalb von Kavrix verschoben oder gelöscht. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="89"/>
        <source>The file kept changing outside Kavrix while it was written. Nothing was written; please try again.</source>
        <translation>Die Datei wurde während des Schreibens außerhalb von Kavrix ständig geändert. Es wurde nichts geschrieben; bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="96"/>
        <source>%1 (conflict %2)</source>
        <translation>%1 (Konflikt %2)</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="147"/>
        <source>it kept changing while it was read</source>
        <translation>sie änderte sich ständig, während sie gelesen wurde</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="150"/>
        <source>The file %1 was changed outside Kavrix but could not be read again (%2). Nothing was written.</source>
        <translation>Die Datei %1 wurde außerhalb von Kavrix geändert, konnte aber nicht neu gelesen werden (%2). Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="241"/>
        <source>The note file %1 is no longer there: it was moved or deleted outside Kavrix.</source>
        <translation>Die Notizdatei %1 ist nicht mehr vorhanden: Sie wurde außerhalb von Kavrix verschoben oder gelöscht.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="256"/>
        <source>The note you are editing was changed or deleted there; saving keeps your edit as a new note.</source>
        <translation>Die Notiz, die Sie bearbeiten, wurde dort geändert oder gelöscht; beim Speichern wird Ihre Bearbeitung als neue Notiz behalten.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="331"/>
        <source>The file %1 was changed outside Kavrix; your edit was kept as the new note &quot;%2&quot;.</source>
        <translation>Die Datei %1 wurde außerhalb von Kavrix geändert; Ihre Bearbeitung wurde als neue Notiz „%2“ behalten.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="335"/>
        <source>Your new note was added after the notes it holds now.</source>
        <translation>Ihre neue Notiz wurde hinter den jetzt enthaltenen Notizen angefügt.</translation>
    </message>
</context>
<context>
    <name>kavrix::NoteEditorPane</name>
    <message>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="27"/>
        <source>There is no note to type into. Add a note first.</source>
        <translation>Es gibt keine Notiz zum Schreiben. Fügen Sie zuerst eine Notiz hinzu.</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="29"/>
        <source>The title holds at most 60 bytes: the text that did not fit was left out.</source>
        <translation>Der Titel fasst höchstens 60 Bytes: Der überzählige Text wurde weggelassen.</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="31"/>
        <source>The body holds at most 12000 bytes (a line break takes two): the text that did not fit was left out.</source>
        <translation>Der Notiztext fasst höchstens 12000 Bytes (ein Zeilenumbruch zählt zwei): Der überzählige Text wurde weggelassen.</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="68"/>
        <source>Double-click on a word to copy</source>
        <translation>Doppelklick auf ein Wort zum Kopieren</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="79"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="80"/>
        <source>Note text</source>
        <translation>Notiztext</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="81"/>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="82"/>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="89"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="83"/>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="91"/>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_trees.cpp" line="55"/>
        <source>Attach file</source>
        <translation>Datei anhängen</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_trees.cpp" line="56"/>
        <source>Delete file attachment</source>
        <translation>Dateianhang löschen</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_trees.cpp" line="57"/>
        <source>Attach web or e-mail link</source>
        <translation>Web- oder E-Mail-Link anhängen</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_trees.cpp" line="58"/>
        <source>Delete link</source>
        <translation>Link löschen</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_trees.cpp" line="59"/>
        <source>Copy selected link</source>
        <translation>Ausgewählten Link kopieren</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_trees.cpp" line="64"/>
        <source>Double-click to open</source>
        <translation>Doppelklick zum Öffnen</translation>
    </message>
</context>
<context>
    <name>kavrix::NoteEdits</name>
    <message>
        <location filename="../src/app/commands/note_edits.cpp" line="35"/>
        <source>This note file stores its text in the single-byte Windows-1252 encoding, which can not hold these characters: %1

Convert the file to UTF-8 and save? Programs that read only Windows-1252 will then show its accented letters wrongly. Choose No to go back to editing.</source>
        <translation>Diese Notizdatei speichert ihren Text in der Einzelbyte-Kodierung Windows-1252, die diese Zeichen nicht aufnehmen kann: %1

Die Datei in UTF-8 umwandeln und speichern? Programme, die nur Windows-1252 lesen, zeigen ihre Umlaute und Akzente dann falsch an. Wählen Sie Nein, um weiter zu bearbeiten.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/note_edits.cpp" line="47"/>
        <source>The shown note has changes that are not saved. Do you want to save them %1?</source>
        <translation>Die angezeigte Notiz hat ungespeicherte Änderungen. Möchten Sie sie speichern, %1?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/note_edits.cpp" line="112"/>
        <source>untitled note</source>
        <translation>unbenannte Notiz</translation>
    </message>
    <message>
        <location filename="../src/app/commands/note_edits.cpp" line="127"/>
        <source>Kavrix was closed before your changes to &quot;%1&quot; were saved. Restore them?</source>
        <translation>Kavrix wurde beendet, bevor Ihre Änderungen an „%1“ gespeichert wurden. Wiederherstellen?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/note_edits.cpp" line="161"/>
        <source>Your unsaved changes are back in the editor. Save the note to keep them.</source>
        <translation>Ihre ungespeicherten Änderungen sind wieder im Editor. Speichern Sie die Notiz, um sie zu behalten.</translation>
    </message>
</context>
<context>
    <name>kavrix::NoteListPane</name>
    <message>
        <location filename="../src/app/panes/note_list_pane.cpp" line="90"/>
        <source>Notes found</source>
        <translation>Gefundene Notizen</translation>
    </message>
</context>
<context>
    <name>kavrix::NoteMerge</name>
    <message>
        <location filename="../src/app/document/merge_commands.cpp" line="13"/>
        <source>The file %1 could not be read.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../src/app/document/merge_commands.cpp" line="28"/>
        <source>The notes of %1 could not be read.</source>
        <translation>Die Notizen von %1 konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../src/app/document/merge_commands.cpp" line="53"/>
        <source>The note could not be added to %1.</source>
        <translation>Die Notiz konnte nicht zu %1 hinzugefügt werden.</translation>
    </message>
</context>
<context>
    <name>kavrix::NoteMergeCommands</name>
    <message>
        <location filename="../src/app/commands/note_merge_commands.cpp" line="16"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../src/app/commands/note_merge_commands.cpp" line="19"/>
        <source>Kavrix</source>
        <translation>Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/commands/note_merge_commands.cpp" line="27"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location filename="../src/app/commands/note_merge_commands.cpp" line="31"/>
        <source>before another file&apos;s notes are listed</source>
        <translation>bevor die Notizen einer anderen Datei angezeigt werden</translation>
    </message>
</context>
<context>
    <name>kavrix::NoticeBar</name>
    <message>
        <location filename="../src/app/window/notice_bar.cpp" line="15"/>
        <source>Notices</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <location filename="../src/app/window/notice_bar.cpp" line="59"/>
        <source>Close this notice</source>
        <translation>Diesen Hinweis schließen</translation>
    </message>
</context>
<context>
    <name>kavrix::OutsideWatch</name>
    <message>
        <location filename="../src/app/commands/outside_watch.cpp" line="74"/>
        <source>An unfinished change of %1 was found that does not belong to the file as it is now; it was set aside as %2. The file was left as it is.</source>
        <translation>Eine unvollendete Änderung von %1 wurde gefunden, die nicht zur Datei in ihrem jetzigen Zustand gehört; sie wurde als %2 beiseitegelegt. Die Datei blieb unverändert.</translation>
    </message>
</context>
<context>
    <name>kavrix::PasswordPrompt</name>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="53"/>
        <location filename="../src/app/dialogs/password_gate.cpp" line="74"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="61"/>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="83"/>
        <source>Submit</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="85"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="133"/>
        <source>The file %1 could not be read.

%2</source>
        <translation>Die Datei %1 konnte nicht gelesen werden.

%2</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="134"/>
        <location filename="../src/app/dialogs/password_gate.cpp" line="144"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="141"/>
        <source>Password Reminder</source>
        <translation>Passworthinweis</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="144"/>
        <source>Incorrect password. Please try again</source>
        <translation>Falsches Passwort. Bitte versuchen Sie es erneut</translation>
    </message>
</context>
<context>
    <name>kavrix::PasswordSetupDialog</name>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="30"/>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="146"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="38"/>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="55"/>
        <source>Enter Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="59"/>
        <source>Repeat Password</source>
        <translation>Passwort wiederholen</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="63"/>
        <source>Reminder</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="73"/>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="75"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="78"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="94"/>
        <source>The password only guards opening this file in Kavrix; the notes in it are not encrypted.</source>
        <translation>Das Passwort schützt nur das Öffnen dieser Datei in Kavrix; die Notizen darin sind nicht verschlüsselt.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="146"/>
        <source>Passwords don&apos;t match. Please re-enter.</source>
        <translation>Die Passwörter stimmen nicht überein. Bitte erneut eingeben.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="166"/>
        <source>The password could not be stored.</source>
        <translation>Das Passwort konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="166"/>
        <source>Hashing the password failed.</source>
        <translation>Das Hashen des Passworts ist fehlgeschlagen.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="169"/>
        <source>The password could not be written to %1.</source>
        <translation>Das Passwort konnte nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="189"/>
        <source>The file %1 could not be read.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>kavrix::Printing</name>
    <message>
        <location filename="../src/app/commands/print_commands.cpp" line="15"/>
        <source>The printer is not accepting the print request.  Your printer software may be corrupted.  If the problem continues, you may want to reinstall the printer software.</source>
        <translation>Der Drucker nimmt den Druckauftrag nicht an.  Ihre Druckersoftware ist möglicherweise beschädigt.  Wenn das Problem weiterhin besteht, installieren Sie die Druckersoftware neu.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/print_commands.cpp" line="24"/>
        <source>Printer Error</source>
        <translation>Druckerfehler</translation>
    </message>
    <message>
        <location filename="../src/app/commands/print_commands.cpp" line="48"/>
        <source>Printing of notes with images is limited to 2000 characters.</source>
        <translation>Der Druck von Notizen mit Bildern ist auf 2000 Zeichen begrenzt.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/print_commands.cpp" line="51"/>
        <source>Image Printing</source>
        <translation>Bilddruck</translation>
    </message>
    <message>
        <location filename="../src/app/commands/print_commands.cpp" line="91"/>
        <source>There is no note to print.</source>
        <translation>Es gibt keine Notiz zum Drucken.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/print_commands.cpp" line="92"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location filename="../src/print/note_page.cpp" line="36"/>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>kavrix::Prompt</name>
    <message>
        <location filename="../src/app/desktop/prompt.cpp" line="148"/>
        <source>Kavrix files (*.kvx)|*.kvx</source>
        <extracomment>A file filter: only the descriptions before each | are translated.</extracomment>
        <translation>Kavrix-Dateien (*.kvx)|*.kvx</translation>
    </message>
</context>
<context>
    <name>kavrix::RecoveryKeeper</name>
    <message>
        <location filename="../src/app/document/recovery_keeper.cpp" line="36"/>
        <source>Your unsaved changes could not be kept in a recovery copy: %1</source>
        <translation>Ihre ungespeicherten Änderungen konnten nicht in einer Wiederherstellungskopie gesichert werden: %1</translation>
    </message>
</context>
<context>
    <name>kavrix::SimpleCombo</name>
    <message>
        <location filename="../src/app/panes/note_list_pane.cpp" line="50"/>
        <source>Chosen note</source>
        <translation>Gewählte Notiz</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_list_pane.cpp" line="53"/>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>kavrix::StatusPanels</name>
    <message>
        <location filename="../src/app/window/status_panels.cpp" line="55"/>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
</context>
<context>
    <name>kavrix::ToolsCommands</name>
    <message>
        <location filename="../src/app/commands/tools_commands.cpp" line="27"/>
        <source>Printer Error</source>
        <translation>Druckerfehler</translation>
    </message>
    <message>
        <location filename="../src/app/commands/tools_commands.cpp" line="35"/>
        <source>Calculation History</source>
        <translation>Rechenverlauf</translation>
    </message>
    <message>
        <location filename="../src/app/commands/tools_commands.cpp" line="52"/>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
</context>
<context>
    <name>kavrix::ToolsPane</name>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="73"/>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="74"/>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="144"/>
        <source>Calculator display</source>
        <translation>Rechneranzeige</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="152"/>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="153"/>
        <source>Square Root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="154"/>
        <source>Clear memory</source>
        <translation>Speicher löschen</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="156"/>
        <source>Add to memory</source>
        <translation>Zum Speicher addieren</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="159"/>
        <source>Paste memory</source>
        <translation>Speicher einfügen</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="170"/>
        <source>Equal</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="171"/>
        <source>Divide</source>
        <translation>Dividieren</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="172"/>
        <source>Multiply</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="173"/>
        <source>Subtract</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="174"/>
        <source>Add</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="181"/>
        <location filename="../src/tools/ui/tools_pane.cpp" line="325"/>
        <source>Memory contents</source>
        <translation>Speicherinhalt</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="185"/>
        <source>Transfer selection to calculator</source>
        <translation>Auswahl in den Rechner übernehmen</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="191"/>
        <location filename="../src/tools/ui/tools_pane.cpp" line="248"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="191"/>
        <source>Clear calculation list</source>
        <translation>Rechenliste leeren</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="204"/>
        <source>Calculation list</source>
        <translation>Rechenliste</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="220"/>
        <source>Copy Selection</source>
        <translation>Auswahl kopieren</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="220"/>
        <source>Copy selected calculation</source>
        <translation>Ausgewählte Rechnung kopieren</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="226"/>
        <source>Print Output</source>
        <translation>Ausgabe drucken</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="226"/>
        <source>Print calculation output</source>
        <translation>Rechenausgabe drucken</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="232"/>
        <source>Calculation history</source>
        <translation>Rechenverlauf</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="246"/>
        <source>Next Month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="247"/>
        <source>Next Year</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="249"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="265"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="267"/>
        <source>Copy &amp;Result</source>
        <translation>&amp;Ergebnis kopieren</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="269"/>
        <source>Copy &amp;Memory</source>
        <translation>&amp;Speicher kopieren</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="271"/>
        <source>Copy &amp;List Selection</source>
        <translation>&amp;Listenauswahl kopieren</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="273"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="275"/>
        <source>&amp;Close Calculator</source>
        <translation>Rechner &amp;schließen</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="308"/>
        <source>Calculation History</source>
        <translation>Rechenverlauf</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="315"/>
        <source>System limit exceeded</source>
        <translation>Limit überschritten</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="324"/>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="428"/>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
</context>
<context>
    <name>kavrix::cli::Texts</name>
    <message>
        <location filename="../src/cli/commands.cpp" line="33"/>
        <source>Password for %1: </source>
        <translation>Passwort für %1: </translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="48"/>
        <location filename="../src/cli/merge_command.cpp" line="41"/>
        <source>%1 has a password, and the password file %2 could not be read: %3.</source>
        <translation>%1 hat ein Passwort, und die Passwortdatei %2 konnte nicht gelesen werden: %3.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="57"/>
        <location filename="../src/cli/merge_command.cpp" line="44"/>
        <source>%1 has a password: run kavrix-cli from a terminal to enter it, or give it with --password-file PWFILE.</source>
        <translation>%1 hat ein Passwort: Starten Sie kavrix-cli in einem Terminal, um es einzugeben, oder geben Sie es mit --password-file PWFILE an.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="63"/>
        <location filename="../src/cli/merge_command.cpp" line="83"/>
        <location filename="../src/cli/merge_command.cpp" line="130"/>
        <source>wrong password for %1.</source>
        <translation>falsches Passwort für %1.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="77"/>
        <source>%1 is damaged: %2.</source>
        <translation>%1 ist beschädigt: %2.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="142"/>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="155"/>
        <source>add, set: the note&apos;s title</source>
        <translation>add, set: der Titel der Notiz</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="156"/>
        <source>add, set: the note&apos;s body is the text of BODYFILE
(- reads it from standard input)</source>
        <translation>add, set: der Notiztext ist der Text von BODYFILE
(- liest ihn von der Standardeingabe)</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="160"/>
        <source>show this help and exit</source>
        <translation>diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="161"/>
        <source>show the version number and exit</source>
        <translation>die Versionsnummer anzeigen und beenden</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="166"/>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="199"/>
        <source>pdf   prints the note at record number RECORD to the PDF file OUT.pdf as the
      program prints it: &quot;Subject:&quot; and the title, a rule, and the whole body
      over as many pages as needed. OUT.pdf is replaced whole, or left as it was
      when it could not be written; - is standard output.
</source>
        <translation>pdf   druckt die Notiz mit der Datensatznummer RECORD in die PDF-Datei OUT.pdf,
      wie das Programm sie druckt: „Subject:“ und den Titel, eine Linie und den
      ganzen Notiztext auf so vielen Seiten wie nötig. OUT.pdf wird ganz ersetzt
      oder bleibt, wie es war, wenn es nicht geschrieben werden konnte; - ist
      die Standardausgabe.
</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="212"/>
        <source>add   adds a note after the last note of FILE, with the title TITLE, the body
      read from BODYFILE and the category CAT (each empty when not given), and
      prints its record number.
set   changes the note at record number RECORD: its title, body or category,
      whichever is given; the others stay as they are. Prints RECORD.
delete deletes the note at record number RECORD; the notes after it move down
      one record number. Its attachment folder stays in the note folder.
      merge, add, set and delete each change FILE in one atomic write, and are
      refused while a Kavrix window has FILE open for changes.
      A title is one line of at most 60 bytes of UTF-8, a body at most 12000 (a
      line end counting two); blanks around them are left out, and so is the one
      line end that ends BODYFILE. A longer text is refused, never cut. BODYFILE
      is UTF-8 text. With --format, add and set write the note as show does.
</source>
        <translation>add   fügt nach der letzten Notiz von FILE eine Notiz hinzu, mit dem Titel
      TITLE, dem aus BODYFILE gelesenen Notiztext und der Kategorie CAT (jeweils
      leer, wenn nicht angegeben), und gibt ihre Datensatznummer aus.
set   ändert die Notiz mit der Datensatznummer RECORD: ihren Titel, Notiztext
      oder ihre Kategorie, je nachdem, was angegeben ist; das Übrige bleibt, wie
      es ist. Gibt RECORD aus.
delete löscht die Notiz mit der Datensatznummer RECORD; die Notizen danach
      erhalten eine um eins kleinere Datensatznummer. Ihr Anhangsordner bleibt
      im Notizordner.
      merge, add, set und delete ändern FILE jeweils in einem atomaren
      Schreibvorgang und werden abgelehnt, solange ein Kavrix-Fenster FILE zum
      Ändern geöffnet hat.
      Ein Titel ist eine Zeile aus höchstens 60 Bytes UTF-8, ein Notiztext aus
      höchstens 12000 (ein Zeilenende zählt doppelt); Leerraum am Anfang und
      Ende wird weggelassen, ebenso das eine Zeilenende, mit dem BODYFILE endet.
      Ein längerer Text wird abgelehnt, nie gekürzt. BODYFILE ist UTF-8-Text.
      Mit --format geben add und set die Notiz so aus wie show.
</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="226"/>
        <source>FILE is only read, never created; merge, add, set and delete change it, no other
command does.
It is damaged when its size is not a whole number of 12400-byte records or its
header names records it does not hold.
</source>
        <translation>FILE wird nur gelesen, nie angelegt; merge, add, set und delete ändern die
Datei, kein anderer Befehl tut das.
Sie ist beschädigt, wenn ihre Größe kein Vielfaches von 12400-Byte-Datensätzen
ist oder ihr Kopf Datensätze nennt, die sie nicht enthält.
</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="231"/>
        <source>--format tsv writes a header line, then one line per note: record number, title,
      category and attachment folder (and, for show, the body), tab-separated;
      a backslash, tab, line feed or carriage return in a field is written as
      \\, \t, \n or \r.
--format json writes an array of objects with the keys &quot;record&quot;, &quot;title&quot;,
      &quot;category&quot; and &quot;attachment_folder&quot;; show writes one object that also has
      &quot;body&quot;. Texts are UTF-8; bytes that are not become U+FFFD.
</source>
        <translation>--format tsv schreibt eine Kopfzeile, dann eine Zeile je Notiz: Datensatznummer,
      Titel, Kategorie und Anhangsordner (und bei show den Notiztext), durch
      Tabulatoren getrennt; ein Backslash, Tabulator, Zeilenvorschub oder
      Wagenrücklauf in einem Feld wird als \\, \t, \n oder \r geschrieben.
--format json schreibt ein Array von Objekten mit den Schlüsseln &quot;record&quot;,
      &quot;title&quot;, &quot;category&quot; und &quot;attachment_folder&quot;; show schreibt ein Objekt, das
      zusätzlich &quot;body&quot; hat. Texte sind UTF-8; Bytes, die es nicht sind, werden
      zu U+FFFD.
</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="150"/>
        <source>the password of a guarded FILE is the first line of
PWFILE (- reads it from standard input)</source>
        <translation>das Passwort einer geschützten Datei FILE steht in der
ersten Zeile von PWFILE (- liest es von der
Standardeingabe)</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="88"/>
        <source>%1: an unfinished change is pending, so the file is not read now; it will be completed or undone when the file is next opened in Kavrix.</source>
        <translation>%1: eine unvollendete Änderung steht aus, daher wird die Datei jetzt nicht gelesen; sie wird abgeschlossen oder rückgängig gemacht, wenn die Datei das nächste Mal in Kavrix geöffnet wird.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="152"/>
        <source>list, search, show, add and set write text (the
default), tsv or json; export: tab (the default),
markdown or html</source>
        <translation>list, search, show, add und set schreiben text
(Standard), tsv oder json; export: tab (Standard),
markdown oder html</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="158"/>
        <source>add, set: the note&apos;s category, one of FILE&apos;s
category list (an empty CAT: none)</source>
        <translation>add, set: die Kategorie der Notiz, eine aus der
Kategorienliste von FILE (leere CAT: keine)</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="162"/>
        <source>ends the options: a FILE or KEY may then begin
with &apos;-&apos;</source>
        <translation>beendet die Optionen: FILE oder KEY darf danach mit
&apos;-&apos; beginnen</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="177"/>
        <source>list  prints one line per note of the note file FILE, in title order: the note&apos;s
      record number, a tab, and its title.
show  prints the note at record number RECORD: its title, category and
      attachment folder, an empty line, and its body.
search prints, as list does, the notes that hold KEY in their record number,
      title, body or category, or in the names of their attached files or their
      links; letter case is ignored and any part of a word matches.
</source>
        <translation>list  gibt je Notiz der Notizdatei FILE eine Zeile aus, nach Titel sortiert: die
      Datensatznummer der Notiz, einen Tabulator und ihren Titel.
show  gibt die Notiz mit der Datensatznummer RECORD aus: ihren Titel, ihre
      Kategorie und ihren Anhangsordner, eine Leerzeile und ihren Notiztext.
search gibt wie list die Notizen aus, die KEY in ihrer Datensatznummer, ihrem
      Titel, Notiztext oder ihrer Kategorie enthalten oder in den Namen ihrer
      angehängten Dateien oder ihrer Links; Groß- und Kleinschreibung zählt
      nicht, und jeder Teil eines Wortes passt.
</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="185"/>
        <source>export writes every note of FILE, in title order, into the text file OUT.txt:
      one line per note, the title, a tab and the body (its line breaks as two
      blanks), ending with CR LF; UTF-8. OUT.txt is replaced once the text is
      written whole; - is standard output, and a pipe or device is written
      through. A note file or a symbolic link to a file is never written over.
      pdf writes OUT.pdf the same way. With --format markdown or html, export
      makes the new folder DIR (refused when DIR exists): one page per note
      with its title, body, category, links and attached files (copied beside
      it), and index.md or index.html listing the notes by category; DIR
      appears whole or not at all.
</source>
        <translation>export schreibt jede Notiz von FILE, nach Titel sortiert, in die Textdatei
      OUT.txt: eine Zeile je Notiz, der Titel, ein Tabulator und der Notiztext
      (seine Zeilenumbrüche als zwei Leerzeichen), mit CR LF am Ende; UTF-8.
      OUT.txt wird ersetzt, sobald der Text ganz geschrieben ist; - ist die
      Standardausgabe, und in eine Pipe oder ein Gerät wird direkt geschrieben.
      Eine Notizdatei oder eine symbolische Verknüpfung auf eine Datei wird nie
      überschrieben. pdf schreibt OUT.pdf auf dieselbe Weise. Mit
      --format markdown oder html legt export den neuen Ordner DIR an
      (abgelehnt, wenn DIR existiert): eine Seite je Notiz mit Titel, Notiztext,
      Kategorie, Links und angehängten Dateien (daneben kopiert) sowie index.md
      oder index.html, das die Notizen nach Kategorie auflistet; DIR entsteht
      ganz oder gar nicht.
</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="195"/>
        <source>import makes the new note file NEWFILE.kvx, its folder &quot;NEWFILE Library&quot; and
      its category list beside it, from such a text (UTF-8, or Windows-1252;
      any line ends; an RTF file gives its plain text); TEXT - is standard
      input. It never overwrites a note file or takes over a note folder.
</source>
        <translation>import legt die neue Notizdatei NEWFILE.kvx, ihren Ordner „NEWFILE Library“ und
      ihre Kategorienliste daneben aus einem solchen Text an (UTF-8 oder
      Windows-1252; beliebige Zeilenenden; aus einer RTF-Datei wird ihr reiner
      Text genommen); TEXT - ist die Standardeingabe. Dabei wird nie eine
      Notizdatei überschrieben oder ein Notizordner übernommen.
</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="204"/>
        <source>merge adds to FILE every note of the note file OTHER.kvx that FILE does not
      hold (the same title and body), with its category (added to FILE&apos;s
      category list when missing there), a copy of its attachment folder and
      its links, all in one atomic write, and prints &quot;Added N notes (M already
      present).&quot; It is refused while a Kavrix window has FILE open for changes.
      OTHER.kvx is only read; a sync program&apos;s conflict copy of FILE is merged
      back this way.
</source>
        <translation>merge fügt FILE jede Notiz der Notizdatei OTHER.kvx hinzu, die FILE nicht
      enthält (gleicher Titel und Notiztext), mit ihrer Kategorie (in die
      Kategorienliste von FILE aufgenommen, wenn sie dort fehlt), einer Kopie
      ihres Anhangsordners und ihren Links, alles in einem atomaren
      Schreibvorgang, und gibt „N Notizen hinzugefügt (M bereits vorhanden).“
      aus. merge wird abgelehnt, solange ein Kavrix-Fenster FILE zum Ändern
      geöffnet hat. OTHER.kvx wird nur gelesen; so wird die Konfliktkopie von
      FILE, die ein Synchronisationsprogramm angelegt hat, zurückgeführt.
</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="239"/>
        <source>A file with a password shows nothing until the password is given: it is read
from PWFILE, or else asked for on the terminal. For merge, the first line of
PWFILE serves both files. With --password-file -, the first line of standard
input is the password (typed at a terminal, it is not shown); standard input
then gives no other text.
Written to a terminal, control characters in the notes show as U+FFFD; written
to a pipe or file, the notes&apos; bytes are kept as they are.
</source>
        <translation>Eine Datei mit Passwort zeigt nichts, bevor das Passwort angegeben ist: Es wird
aus PWFILE gelesen oder sonst am Terminal abgefragt. Bei merge gilt die erste
Zeile von PWFILE für beide Dateien. Mit --password-file - ist die erste Zeile
der Standardeingabe das Passwort (an einem Terminal eingetippt, wird es nicht
angezeigt); die Standardeingabe liefert dann keinen anderen Text.
In ein Terminal geschrieben, erscheinen Steuerzeichen in den Notizen als U+FFFD;
in eine Pipe oder Datei geschrieben, bleiben die Bytes der Notizen, wie sie
sind.
</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="246"/>
        <source>Exit status: 0 done, 1 wrong arguments, 2 file missing or unreadable, 3 file
damaged, 4 no note at that record number, 5 no note holds the search key,
6 wrong password, 7 the file has a password and none could be asked for,
8 the new note file, its note folder or the export&apos;s DIR exists,
9 the text holds no note,
10 the output (standard output, text, note file or PDF) could not be written,
11 merge, add, set, delete: a Kavrix window or another program has FILE open for
   changes, or a change to FILE is unfinished (open it in Kavrix first),
12 merge, add: FILE can not hold the notes that would be added (at most 32766),
13 add, set: the title or body is longer than a note holds, the title is not one
   line, BODYFILE is not UTF-8, or CAT is not in FILE&apos;s category list.
</source>
        <translation>Exit-Status: 0 erledigt, 1 falsche Argumente,
2 Datei fehlt oder ist nicht lesbar, 3 Datei beschädigt,
4 keine Notiz unter dieser Datensatznummer,
5 keine Notiz enthält den Suchbegriff, 6 falsches Passwort,
7 die Datei hat ein Passwort, und keines konnte abgefragt werden,
8 die neue Notizdatei, ihr Notizordner oder das DIR des Exports existiert,
9 der Text enthält keine Notiz,
10 die Ausgabe (Standardausgabe, Text, Notizdatei oder PDF) konnte nicht
   geschrieben werden,
11 merge, add, set, delete: Ein Kavrix-Fenster oder ein anderes Programm hat
   FILE zum Ändern geöffnet, oder eine Änderung an FILE ist unvollendet (zuerst
   in Kavrix öffnen),
12 merge, add: FILE kann die hinzuzufügenden Notizen nicht fassen (höchstens
   32766),
13 add, set: Der Titel oder Notiztext ist länger, als eine Notiz fasst, der
   Titel ist nicht einzeilig, BODYFILE ist nicht UTF-8, oder CAT steht nicht in
   der Kategorienliste von FILE.
</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="291"/>
        <source>it has no notes</source>
        <translation>die Datei enthält keine Notizen</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="292"/>
        <source>its notes are records 2 to %1</source>
        <translation>ihre Notizen sind die Datensätze 2 bis %1</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="293"/>
        <source>%1 has no note at record %2: %3.</source>
        <translation>%1 hat keine Notiz bei Datensatz %2: %3.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="350"/>
        <source>Try &apos;kavrix-cli --help&apos; for more information.</source>
        <translation>Weitere Informationen mit „kavrix-cli --help“.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="386"/>
        <source>unknown export format &apos;%1&apos;: use tab, markdown or html.</source>
        <translation>unbekanntes Exportformat „%1“: Verwenden Sie tab, markdown oder html.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="393"/>
        <source>unknown format &apos;%1&apos;: use text, tsv or json.</source>
        <translation>unbekanntes Format „%1“: Verwenden Sie text, tsv oder json.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="397"/>
        <source>--format applies to list, search, show, add, set and export only.</source>
        <translation>--format gilt nur für list, search, show, add, set und export.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="408"/>
        <source>--title, --body-file and --category apply to add and set only.</source>
        <translation>--title, --body-file und --category gelten nur für add und set.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="410"/>
        <source>add needs the new note&apos;s title: --title TITLE.</source>
        <translation>add braucht den Titel der neuen Notiz: --title TITLE.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="413"/>
        <source>set needs what to change: --title, --body-file or --category.</source>
        <translation>set braucht, was geändert werden soll: --title, --body-file oder --category.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="418"/>
        <source>standard input (-) can give the password or the text, not both.</source>
        <translation>die Standardeingabe (-) kann das Passwort oder den Text liefern, nicht beides.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="427"/>
        <source>RECORD must be a record number, not &apos;%1&apos;.</source>
        <translation>RECORD muss eine Datensatznummer sein, nicht „%1“.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="47"/>
        <location filename="../src/cli/exchange_commands.cpp" line="95"/>
        <source>%1 could not be read: %2.</source>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="33"/>
        <source>the body in %1 is longer than a note holds (%2 bytes of UTF-8, a line end counting two), so nothing was stored.</source>
        <translation>%1 enthält einen Notiztext, der länger ist, als eine Notiz fasst (%2 Bytes UTF-8, ein Zeilenende zählt doppelt), daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="27"/>
        <source>the body in %1 is longer than a note of this file holds (%2 characters of Windows-1252, a line end counting two), so nothing was stored.</source>
        <translation>der Text in %1 ist länger, als eine Notiz dieser Datei aufnimmt (%2 Zeichen Windows-1252, ein Zeilenende zählt zwei), daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="53"/>
        <source>%1 is not UTF-8 text, so nothing was stored.</source>
        <translation>%1 ist kein UTF-8-Text, daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="70"/>
        <source>the category list of %1 (%2) could not be read, so the category %3 can not be given; nothing was stored.</source>
        <translation>die Kategorienliste von %1 (%2) konnte nicht gelesen werden, daher kann die Kategorie %3 nicht vergeben werden; es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="77"/>
        <source>%1 is not a category of %2, so nothing was stored. Its categories are: %3.</source>
        <translation>%1 ist keine Kategorie von %2, daher wurde nichts gespeichert. Die Kategorien der Datei sind: %3.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="93"/>
        <source>record %1 was written, but could not be read back: %2</source>
        <translation>der Datensatz %1 wurde geschrieben, konnte aber nicht zurückgelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="112"/>
        <source>%1 could not be written, so %2: %3</source>
        <translation>%1 konnte nicht geschrieben werden; %2: %3</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="123"/>
        <source>a title is one line: it may hold no line break, so nothing was stored.</source>
        <translation>ein Titel ist eine einzige Zeile: Er darf keinen Zeilenumbruch enthalten, daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="137"/>
        <source>the category is longer than the category list holds (%1 bytes of UTF-8), so nothing was stored.</source>
        <translation>die Kategorie ist länger, als die Kategorienliste fasst (%1 Bytes UTF-8), daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="142"/>
        <source>&quot;%1&quot; lists every note: it is not a category a note can be given, so nothing was stored.</source>
        <translation>„%1“ listet alle Notizen auf: Es ist keine Kategorie, die eine Notiz erhalten kann, daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="156"/>
        <source>the title is longer than a note of this file holds (%1 characters of Windows-1252), so nothing was stored.</source>
        <translation>der Titel ist länger, als eine Notiz dieser Datei aufnimmt (%1 Zeichen Windows-1252), daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="160"/>
        <source>the title is longer than a note holds (%1 bytes of UTF-8), so nothing was stored.</source>
        <translation>der Titel ist länger, als eine Notiz fasst (%1 Bytes UTF-8), daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="167"/>
        <source>the category is longer than a note of this file holds (%1 characters of Windows-1252), so nothing was stored.</source>
        <translation>die Kategorie ist länger, als eine Notiz dieser Datei aufnimmt (%1 Zeichen Windows-1252), daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="171"/>
        <source>the category is longer than a note holds (%1 bytes of UTF-8), so nothing was stored.</source>
        <translation>die Kategorie ist länger, als eine Notiz fasst (%1 Bytes UTF-8), daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="181"/>
        <source>%1 stores its text in the single-byte Windows-1252 encoding, which can not hold %2, so nothing was stored. Saving such a note in Kavrix offers to convert the file to UTF-8.</source>
        <translation>%1 speichert seinen Text in der Einzelbyte-Kodierung Windows-1252, die %2 nicht aufnehmen kann, daher wurde nichts gespeichert. Beim Speichern einer solchen Notiz in Kavrix wird angeboten, die Datei in UTF-8 umzuwandeln.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="192"/>
        <source>nothing was added</source>
        <translation>es wurde nichts hinzugefügt</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="204"/>
        <source>%1 holds as many notes as a note file can (%2), so %3.</source>
        <translation>%1 enthält so viele Notizen, wie eine Notizdatei fassen kann (%2); %3.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="224"/>
        <source>nothing was changed</source>
        <translation>es wurde nichts geändert</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="248"/>
        <source>nothing was deleted</source>
        <translation>es wurde nichts gelöscht</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="22"/>
        <location filename="../src/cli/merge_command.cpp" line="159"/>
        <source>1 note</source>
        <translation>1 Notiz</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/exchange_commands.cpp" line="22"/>
        <location filename="../src/cli/merge_command.cpp" line="159"/>
        <source>%n notes</source>
        <translation>
            <numerusform>%n Notiz</numerusform>
            <numerusform>%n Notizen</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="27"/>
        <source>Exported %1 to %2.</source>
        <translation>%1 nach %2 exportiert.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="38"/>
        <source>%1 exists: the export makes a new folder and never writes into one. Please give another name.</source>
        <translation>%1 existiert bereits: Der Export legt einen neuen Ordner an und schreibt nie in einen vorhandenen. Bitte geben Sie einen anderen Namen an.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="46"/>
        <source>the notes could not be exported to %1: %2 Nothing was written.</source>
        <translation>die Notizen konnten nicht nach %1 exportiert werden: %2 Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="63"/>
        <source>%1: the export never writes there. Please give the name of a text file (or - for standard output).</source>
        <translation>%1: Dorthin schreibt der Export nie. Bitte geben Sie den Namen einer Textdatei an (oder - für die Standardausgabe).</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="70"/>
        <source>the notes could not be exported to %1: %2</source>
        <translation>die Notizen konnten nicht nach %1 exportiert werden: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="84"/>
        <source>%1 is not a note file name: give NAME.kvx.</source>
        <translation>%1 ist kein Notizdateiname: Geben Sie NAME.kvx an.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="89"/>
        <source>the folder %1 does not exist.</source>
        <translation>der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="105"/>
        <source>No data found in %1: nothing was made.</source>
        <translation>%1 enthält keine Daten: Es wurde nichts angelegt.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="108"/>
        <source>%1 exists: kavrix-cli import makes a new note file and never overwrites one. Please give another name.</source>
        <translation>%1 existiert bereits: kavrix-cli import legt eine neue Notizdatei an und überschreibt nie eine vorhandene. Bitte geben Sie einen anderen Namen an.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="113"/>
        <source>the note folder %1 exists: kavrix-cli import makes a new note file and never takes over another file&apos;s folder. Please give another name.</source>
        <translation>der Notizordner %1 existiert bereits: kavrix-cli import legt eine neue Notizdatei an und übernimmt nie den Ordner einer anderen Datei. Bitte geben Sie einen anderen Namen an.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="120"/>
        <source>%1 could not be made: %2</source>
        <translation>%1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="123"/>
        <source>Imported %1 into %2.</source>
        <translation>%1 in %2 importiert.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="128"/>
        <source>%1 lines past the first %2 were left out: a note file holds at most %2 notes.</source>
        <translation>die Zeilen nach den ersten %2 wurden weggelassen (Anzahl: %1), denn eine Notizdatei fasst höchstens %2 Notizen.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="133"/>
        <source>%1 had a title longer than a note holds (%2 bytes of UTF-8): the text that did not fit was left out.</source>
        <translation>bei %1 war der Titel länger, als eine Notiz fasst (%2 Bytes UTF-8): Der überzählige Text wurde weggelassen.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="138"/>
        <source>%1 had a body longer than a note holds (%2 bytes of UTF-8): the text that did not fit was left out.</source>
        <translation>bei %1 war der Notiztext länger, als eine Notiz fasst (%2 Bytes UTF-8): Der überzählige Text wurde weggelassen.</translation>
    </message>
    <message>
        <location filename="../src/cli/input_file.cpp" line="15"/>
        <source>standard input</source>
        <translation>die Standardeingabe</translation>
    </message>
    <message>
        <location filename="../src/cli/input_file.cpp" line="27"/>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <location filename="../src/cli/main.cpp" line="58"/>
        <source>write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <location filename="../src/cli/main.cpp" line="59"/>
        <source>could not write the output: %1.</source>
        <translation>die Ausgabe konnte nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="63"/>
        <source>nothing was merged</source>
        <translation>es wurde nichts zusammengeführt</translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="68"/>
        <source>%1 and %2 are the same file: there is nothing to merge.</source>
        <translation>%1 und %2 sind dieselbe Datei: Es gibt nichts zusammenzuführen.</translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="96"/>
        <source>Close it there (or use File &gt; Merge Conflict Copy… in that window) and run the merge again.</source>
        <translation>Schließen Sie die Datei dort (oder verwenden Sie in diesem Fenster Datei &gt; Konfliktkopie zusammenführen…), und führen Sie die Zusammenführung erneut aus.</translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="147"/>
        <location filename="../src/cli/merge_command.cpp" line="155"/>
        <source> Nothing was merged.</source>
        <translation> Es wurde nichts zusammengeführt.</translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="158"/>
        <source>Added %1 (%2 already present).</source>
        <translation>%1 hinzugefügt (%2 bereits vorhanden).</translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="165"/>
        <source>%1 added to the category list</source>
        <translation>%1 zur Kategorienliste hinzugefügt</translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="166"/>
        <source>1 category</source>
        <translation>1 Kategorie</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/merge_command.cpp" line="167"/>
        <source>%n categories</source>
        <translation>
            <numerusform>%n Kategorie</numerusform>
            <numerusform>%n Kategorien</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="169"/>
        <source>%1 copied</source>
        <translation>%1 kopiert</translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="170"/>
        <location filename="../src/cli/merge_command.cpp" line="174"/>
        <source>1 attachment folder</source>
        <translation>1 Anhangsordner</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/merge_command.cpp" line="171"/>
        <location filename="../src/cli/merge_command.cpp" line="175"/>
        <source>%n attachment folders</source>
        <translation>
            <numerusform>%n Anhangsordner</numerusform>
            <numerusform>%n Anhangsordner</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="173"/>
        <source>%1 of the file&apos;s own note folder named again</source>
        <translation>%1 aus dem eigenen Notizordner der Datei erneut zugeordnet</translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="177"/>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="189"/>
        <source>Conflict copies of the category list or link lists merged: categories added: %1; links added: %2.</source>
        <translation>Konfliktkopien der Kategorienliste oder der Linklisten zusammengeführt: hinzugefügte Kategorien: %1; hinzugefügte Links: %2.</translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_change.cpp" line="26"/>
        <source>%1: an unfinished change is pending; open the file in Kavrix first, which completes or undoes it. %2.</source>
        <translation>%1: Eine unvollendete Änderung steht aus; öffnen Sie die Datei zuerst in Kavrix, das sie abschließt oder rückgängig macht. %2.</translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_change.cpp" line="72"/>
        <source>%1 is open for changes in a Kavrix window or another program, so %2. %3</source>
        <translation>%1 ist in einem Kavrix-Fenster oder einem anderen Programm zum Ändern geöffnet; %2. %3</translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_change.cpp" line="44"/>
        <source>%1 can not be changed, so %2: %3</source>
        <translation>%1 kann nicht geändert werden; %2: %3</translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_change.cpp" line="60"/>
        <source>%1 is open for changes in a Kavrix window, so %2. %3</source>
        <translation>%1 ist in einem Kavrix-Fenster zum Ändern geöffnet; %2. %3</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/note_file_change.cpp" line="64"/>
        <source>%1 is being changed by another kavrix-cli command, which did not finish within %n seconds, so %2. Please run the command again.</source>
        <translation>
            <numerusform>%1 wird gerade von einem anderen kavrix-cli-Befehl geändert, der nicht innerhalb von %n Sekunde fertig wurde; %2. Bitte führen Sie den Befehl erneut aus.</numerusform>
            <numerusform>%1 wird gerade von einem anderen kavrix-cli-Befehl geändert, der nicht innerhalb von %n Sekunden fertig wurde; %2. Bitte führen Sie den Befehl erneut aus.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_change.cpp" line="84"/>
        <source>%1 was changed by another program meanwhile, so %2. Please run the command again.</source>
        <translation>%1 wurde inzwischen von einem anderen Programm geändert; %2. Bitte führen Sie den Befehl erneut aus.</translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_change.cpp" line="102"/>
        <source>Close it there and run the command again.</source>
        <translation>Schließen Sie die Datei dort, und führen Sie den Befehl erneut aus.</translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_change.cpp" line="109"/>
        <location filename="../src/cli/note_file_change.cpp" line="124"/>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_check.cpp" line="24"/>
        <source>its size (%1 bytes) is not a whole number of %2-byte records</source>
        <translation>ihre Größe (%1 Bytes) ist kein Vielfaches der Datensatzlänge von %2 Bytes</translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_check.cpp" line="31"/>
        <source>its header says the last record is %1, but it holds %2</source>
        <translation>laut ihrem Dateikopf ist %1 der letzte Datensatz, sie enthält aber %2</translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_check.cpp" line="33"/>
        <source>1 record</source>
        <translation>1 Datensatz</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/note_file_check.cpp" line="34"/>
        <source>%n records</source>
        <translation>
            <numerusform>%n Datensatz</numerusform>
            <numerusform>%n Datensätze</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/password_entry.cpp" line="96"/>
        <source>Password: </source>
        <translation>Passwort: </translation>
    </message>
    <message>
        <location filename="../src/cli/password_entry.cpp" line="97"/>
        <source>standard input is a terminal that can not be read</source>
        <translation>die Standardeingabe ist ein Terminal, das nicht gelesen werden kann</translation>
    </message>
    <message>
        <location filename="../src/cli/password_entry.cpp" line="101"/>
        <source>standard input holds no line</source>
        <translation>die Standardeingabe enthält keine Zeile</translation>
    </message>
    <message>
        <location filename="../src/cli/pdf_command.cpp" line="46"/>
        <source>printing needs the Qt GUI library to be started.</source>
        <translation>zum Drucken muss die Qt-GUI-Bibliothek gestartet sein.</translation>
    </message>
    <message>
        <location filename="../src/cli/pdf_command.cpp" line="54"/>
        <source>%1; choose another name for the PDF file.</source>
        <translation>%1; wählen Sie einen anderen Namen für die PDF-Datei.</translation>
    </message>
    <message>
        <location filename="../src/cli/pdf_command.cpp" line="72"/>
        <source>%1 could not be written.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../src/cli/pdf_command.cpp" line="78"/>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/search_command.cpp" line="29"/>
        <source>the search key is empty.</source>
        <translation>der Suchbegriff ist leer.</translation>
    </message>
</context>
</TS>
