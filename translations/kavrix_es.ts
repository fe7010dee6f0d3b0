<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>LongWork</name>
    <message>
        <location filename="../src/app/desktop/long_work.cpp" line="124"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Acerca de Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/help_window.cpp" line="122"/>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>kavrix::AppearancePane</name>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="104"/>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="106"/>
        <source>Sans Serif (Def)</source>
        <translation>Sans Serif (pred.)</translation>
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
        <translation>Tamaño</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="120"/>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="121"/>
        <source>Medium (Def)</source>
        <translation>Mediano (pred.)</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="122"/>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="127"/>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="129"/>
        <source>Title Text</source>
        <translation>Texto del título</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="130"/>
        <location filename="../src/app/panes/appearance_pane.cpp" line="133"/>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="132"/>
        <source>Note Text</source>
        <translation>Texto de la nota</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="152"/>
        <source>View Options</source>
        <translation>Opciones de vista</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="156"/>
        <source>Reset text and background to default settings (click Apply button to reset)</source>
        <translation>Restablecer el texto y el fondo predeterminados (pulse Aplicar para restablecerlos)</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="159"/>
        <source>Keep Kavrix on top of other forms (stay on top)</source>
        <translation>Mantener Kavrix encima de otras ventanas (siempre encima)</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="165"/>
        <source>Defaults</source>
        <translation>Predeterminados</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="167"/>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="168"/>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="38"/>
        <source>All files (*.*)|*.*</source>
        <extracomment>A file filter: only the description before the | is translated.</extracomment>
        <translation>Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="40"/>
        <source>Select File to Attach</source>
        <translation>Seleccionar archivo para adjuntar</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="46"/>
        <source>A file named Links.log can not be attached, because the note keeps its links under that name. Rename the file and attach it again.</source>
        <translation>No se puede adjuntar un archivo llamado Links.log, porque la nota guarda sus enlaces con ese nombre. Cambie el nombre del archivo y adjúntelo de nuevo.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="53"/>
        <source>There is a duplicate file in the archive. Click OK to replace or Cancel to stop.</source>
        <translation>Ya hay un archivo con ese nombre entre los adjuntos. Pulse Aceptar para reemplazarlo o Cancelar para detenerse.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="55"/>
        <source>Duplicate File</source>
        <translation>Archivo duplicado</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="67"/>
        <source>File Copy Failed</source>
        <translation>Error al copiar el archivo</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="78"/>
        <source>Delete File Attachment</source>
        <translation>Eliminar archivo adjunto</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="79"/>
        <source>Delete the attached file &quot;%1&quot; from this note?</source>
        <translation>¿Eliminar de esta nota el archivo adjunto &quot;%1&quot;?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="86"/>
        <source>The file &quot;%1&quot; can not be moved to the trash: %2

Delete it for good? This can not be undone.</source>
        <translation>No se puede mover el archivo &quot;%1&quot; a la papelera: %2

¿Eliminarlo definitivamente? Esto no se puede deshacer.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="100"/>
        <source>Attachment Aborted</source>
        <translation>Adjunto cancelado</translation>
    </message>
</context>
<context>
    <name>kavrix::CategoryChooser</name>
    <message>
        <location filename="../src/app/panes/category_chooser.cpp" line="48"/>
        <source>Category of this note</source>
        <translation>Categoría de esta nota</translation>
    </message>
</context>
<context>
    <name>kavrix::CategoryCommands</name>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="133"/>
        <source>The category list %1 was changed outside Kavrix, so nothing was removed. The list was reloaded.</source>
        <translation>La lista de categorías %1 se modificó fuera de Kavrix, así que no se quitó nada. La lista se ha recargado.</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="141"/>
        <source>The category list %1 could not be written.</source>
        <translation>No se pudo escribir la lista de categorías %1.</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="146"/>
        <source>The category %1 is no longer in the category list %2: it was renamed or deleted outside Kavrix. Nothing was changed; the list was reloaded.</source>
        <translation>La categoría %1 ya no está en la lista de categorías %2: se renombró o eliminó fuera de Kavrix. No se cambió nada; la lista se ha recargado.</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="160"/>
        <source>There is already a category named %1. Please choose another name.</source>
        <translation>Ya existe una categoría llamada %1. Elija otro nombre.</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="201"/>
        <source>Renaming the category %1 in %2…</source>
        <translation>Renombrando la categoría %1 en %2…</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="202"/>
        <source>Deleting the category %1 in %2…</source>
        <translation>Eliminando la categoría %1 en %2…</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="220"/>
        <source>The category could not be changed in %1.</source>
        <translation>No se pudo cambiar la categoría en %1.</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="253"/>
        <source>Saving the categories of the notes in %1…</source>
        <translation>Guardando las categorías de las notas en %1…</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="259"/>
        <source>The categories could not be saved to %1.</source>
        <translation>No se pudieron guardar las categorías en %1.</translation>
    </message>
</context>
<context>
    <name>kavrix::CategoryManager</name>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="21"/>
        <source>Please select a category.</source>
        <translation>Seleccione una categoría.</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="23"/>
        <source>You cannot delete this default category.</source>
        <translation>No puede eliminar esta categoría predeterminada.</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="25"/>
        <source>Please select a record</source>
        <translation>Seleccione un registro</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="27"/>
        <source>&quot;All Records&quot; lists every note: it is not a category a note can be given. Please select another category.</source>
        <translation>«All Records» muestra todas las notas: no es una categoría que se pueda dar a una nota. Seleccione otra categoría.</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="31"/>
        <source>The category %1 is not in the category list: only its notes carry it, so it can not be deleted or renamed here. Create a category of that name to add it to the list, or assign its notes to another category.</source>
        <translation>La categoría %1 no está en la lista de categorías: solo la llevan sus notas, así que aquí no se puede eliminar ni renombrar. Cree una categoría con ese nombre para añadirla a la lista, o asigne sus notas a otra categoría.</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="43"/>
        <location filename="../src/categories/ui/category_manager.cpp" line="279"/>
        <location filename="../src/categories/ui/category_manager.cpp" line="282"/>
        <source>Delete selected category</source>
        <translation>Eliminar la categoría seleccionada</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="151"/>
        <source>Categories Control Panel</source>
        <translation>Panel de control de categorías</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="158"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="161"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="174"/>
        <source>Rename Category</source>
        <translation>Renombrar categoría</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="210"/>
        <source>Use the control panel to add, delete, or rename categories and to assign records. Right-click on a selected category to rename. </source>
        <translation>Use el panel de control para añadir, eliminar o renombrar categorías y asignar registros. Pulse con el botón derecho en una categoría seleccionada para renombrarla. </translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="224"/>
        <source>Select Category</source>
        <translation>Seleccionar categoría</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="230"/>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="231"/>
        <source>Right-click to rename a category</source>
        <translation>Botón derecho para renombrar una categoría</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="249"/>
        <source>Add the new category</source>
        <translation>Añadir la nueva categoría</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="264"/>
        <location filename="../src/categories/ui/category_manager.cpp" line="265"/>
        <source>Create new category</source>
        <translation>Crear categoría nueva</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="292"/>
        <location filename="../src/categories/ui/category_manager.cpp" line="362"/>
        <location filename="../src/categories/ui/category_manager.cpp" line="387"/>
        <location filename="../src/categories/ui/category_manager.cpp" line="528"/>
        <source>Assign Record</source>
        <translation>Asignar registro</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="305"/>
        <source>Queue the selected note for the category</source>
        <translation>Poner en cola la nota seleccionada para la categoría</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="310"/>
        <source>Notes to assign</source>
        <translation>Notas por asignar</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="317"/>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="420"/>
        <source>Assign records to %1</source>
        <translation>Asignar registros a %1</translation>
    </message>
</context>
<context>
    <name>kavrix::CategoryNameBox</name>
    <message>
        <location filename="../src/categories/ui/category_name_box.cpp" line="21"/>
        <source>A category name holds at most %1 bytes: the text that did not fit was left out.</source>
        <translation>Un nombre de categoría admite como máximo %1 bytes: se omitió el texto que no cabía.</translation>
    </message>
</context>
<context>
    <name>kavrix::CategoryPane</name>
    <message>
        <location filename="../src/categories/ui/category_pane.cpp" line="142"/>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_pane.cpp" line="143"/>
        <source>Select category</source>
        <translation>Seleccionar categoría</translation>
    </message>
</context>
<context>
    <name>kavrix::CategoryRenameDialog</name>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="116"/>
        <source>Rename Category</source>
        <translation>Renombrar categoría</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="120"/>
        <source>New category name</source>
        <translation>Nuevo nombre de la categoría</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="122"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="126"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>kavrix::CategoryTree</name>
    <message>
        <location filename="../src/categories/ui/category_pane.cpp" line="41"/>
        <source>Not in the category list</source>
        <translation>No está en la lista de categorías</translation>
    </message>
</context>
<context>
    <name>kavrix::CategoryWindows</name>
    <message>
        <location filename="../src/app/commands/category_windows.cpp" line="108"/>
        <source>Error</source>
        <translation>Error</translation>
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
        <translation>Uso: kavrix [OPCIÓN]... [FILE.kvx]
Kavrix, una base de datos de notas y documentos: abre el archivo de notas
FILE.kvx; si no, el archivo de notas que estaba abierto al cerrar Kavrix por
última vez; si no, un archivo de notas temporal nuevo.

Opciones:
  -h, --help     muestra esta ayuda y termina
  -v, --version  muestra el número de versión y termina
  --             termina las opciones: un FILE puede empezar entonces por &apos;-&apos;

Un FILE relativo se toma de la carpeta actual. Un nombre de archivo solo que no
esté allí se toma de su carpeta Documentos.
Sus notas están en ~/Documents/Kavrix Library; la configuración se guarda en
~/.config/kavrix/kavrix.conf. Vea kavrix(1) y kavrix-cli(1).
</translation>
    </message>
    <message>
        <location filename="../src/app/settings/command_line.cpp" line="69"/>
        <source>could not write to standard output</source>
        <translation>no se pudo escribir en la salida estándar</translation>
    </message>
    <message>
        <location filename="../src/app/settings/command_line.cpp" line="85"/>
        <source>Try &apos;kavrix --help&apos; for more information.</source>
        <translation>Pruebe &apos;kavrix --help&apos; para más información.</translation>
    </message>
    <message>
        <location filename="../src/app/settings/command_line.cpp" line="105"/>
        <source>only one note file can be opened at a time.</source>
        <translation>solo se puede abrir un archivo de notas a la vez.</translation>
    </message>
</context>
<context>
    <name>kavrix::ConflictMerge</name>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="38"/>
        <source>there is no trash: the folder %1 could not be made</source>
        <translation>no hay papelera: no se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="83"/>
        <source>Read-only: </source>
        <translation>Solo lectura: </translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="93"/>
        <source>A conflict copy of this file was made by a file-sync program: %1. Use File &gt; Merge Conflict Copy… to add its notes to this file.</source>
        <translation>Un programa de sincronización creó una copia en conflicto de este archivo: %1. Use Archivo &gt; Fusionar copia en conflicto… para añadir sus notas a este archivo.</translation>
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
        <translation>Ya no hay ninguna copia en conflicto junto a %1.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="116"/>
        <source>Merge Conflict Copy</source>
        <translation>Fusionar copia en conflicto</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="122"/>
        <source>%1 is not a conflict copy of %2, so nothing was merged. To add notes from any other file, use File &gt; Add Notes From Another Kavrix File.</source>
        <translation>%1 no es una copia en conflicto de %2, así que no se fusionó nada. Para añadir notas de cualquier otro archivo, use Archivo &gt; Añadir notas de otro archivo Kavrix.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="137"/>
        <source>The conflict copy %1 could not be read.

%2</source>
        <translation>No se pudo leer la copia en conflicto %1.

%2</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="138"/>
        <location filename="../src/app/commands/conflict_merge.cpp" line="192"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="161"/>
        <source>Merging the conflict copy %1 into %2…</source>
        <translation>Fusionando la copia en conflicto %1 en %2…</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="169"/>
        <source>The merge of the conflict copy %1 was stopped; nothing was changed.</source>
        <translation>Se detuvo la fusión de la copia en conflicto %1; no se cambió nada.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="180"/>
        <source>%1 was changed outside Kavrix while the conflict copy %2 was being merged, so nothing was merged. The file was read again: please merge the copy once more.</source>
        <translation>%1 se modificó fuera de Kavrix mientras se fusionaba la copia en conflicto %2, así que no se fusionó nada. El archivo se ha vuelto a leer: fusione la copia otra vez.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="189"/>
        <source>The conflict copy %1 could not be merged into %2; nothing was changed.

%3</source>
        <translation>No se pudo fusionar la copia en conflicto %1 en %2; no se cambió nada.

%3</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="204"/>
        <source>Conflict copy merged. Notes added: %1; already present: %2.</source>
        <translation>Copia en conflicto fusionada. Notas añadidas: %1; ya presentes: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="207"/>
        <source>The notes of the conflict copy %1 were merged into %2.

Notes added: %3
Notes already present: %4
Categories added: %5
Attachment folders copied: %6</source>
        <translation>Las notas de la copia en conflicto %1 se fusionaron en %2.

Notas añadidas: %3
Notas ya presentes: %4
Categorías añadidas: %5
Carpetas de adjuntos copiadas: %6</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="217"/>
        <source>Attachment folders found in this file&apos;s folder: %1</source>
        <translation>Carpetas de adjuntos encontradas en la carpeta de este archivo: %1</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="234"/>
        <source>Move the conflict copy %1 and its note folder %2 to the trash?</source>
        <translation>¿Mover a la papelera la copia en conflicto %1 y su carpeta de notas %2?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="236"/>
        <source>Move the conflict copy %1 to the trash?</source>
        <translation>¿Mover a la papelera la copia en conflicto %1?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="243"/>
        <source>The conflict copy %1 could not be moved to the trash (%2), so it was left where it is. Its notes are in %3 now: you may delete it yourself.</source>
        <translation>No se pudo mover a la papelera la copia en conflicto %1 (%2), así que se dejó donde está. Sus notas ya están en %3: puede eliminarla usted mismo.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="252"/>
        <source>The note folder %1 of the conflict copy could not be moved to the trash (%2), so it was left where it is.</source>
        <translation>No se pudo mover a la papelera la carpeta de notas %1 de la copia en conflicto (%2), así que se dejó donde está.</translation>
    </message>
</context>
<context>
    <name>kavrix::ExchangeCommands</name>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="27"/>
        <source>Tab delimited text files (*.txt)|*.txt</source>
        <extracomment>A file filter: only the descriptions before each | are translated.</extracomment>
        <translation>Archivos de texto delimitado por tabulaciones (*.txt)|*.txt</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="30"/>
        <source>Text files (*.txt)|*.txt|Tab files (*.tab)|*.tab|All files (*.*)|*.*</source>
        <extracomment>A file filter: only the descriptions before each | are translated.</extracomment>
        <translation>Archivos de texto (*.txt)|*.txt|Archivos de tabulaciones (*.tab)|*.tab|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="41"/>
        <source>No data found.</source>
        <translation>No se encontraron datos.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="42"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="125"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="153"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="169"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="194"/>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="51"/>
        <source>A note file holds at most %1 notes: the last %2 lines of the text were not imported.</source>
        <translation>Un archivo de notas admite como máximo %1 notas: las últimas %2 líneas del texto no se importaron.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/commands/exchange_commands.cpp" line="57"/>
        <source>Notes with a title longer than a note holds (%1 bytes): %n. The text that did not fit was left out.</source>
        <translation>
            <numerusform>Nota con un título más largo de lo que admite una nota (%1 bytes): %n. Se omitió el texto que no cabía.</numerusform>
            <numerusform>Notas con un título más largo de lo que admite una nota (%1 bytes): %n. Se omitió el texto que no cabía.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/commands/exchange_commands.cpp" line="63"/>
        <source>Notes with a body longer than a note holds (%1 bytes): %n. The text that did not fit was left out.</source>
        <translation>
            <numerusform>Nota con un texto más largo de lo que admite una nota (%1 bytes): %n. Se omitió el texto que no cabía.</numerusform>
            <numerusform>Notas con un texto más largo de lo que admite una nota (%1 bytes): %n. Se omitió el texto que no cabía.</numerusform>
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
        <translation>%1 es el archivo de notas abierto. La exportación nunca escribe su texto sobre un archivo de notas: elija otro nombre.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="87"/>
        <source>%1 is a note file. The export never writes its text over a note file: please choose another name.</source>
        <translation>%1 es un archivo de notas. La exportación nunca escribe su texto sobre un archivo de notas: elija otro nombre.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="93"/>
        <source>%1 is a symbolic link. The export neither replaces a link nor writes through it to a file: please choose the file itself or another name.</source>
        <translation>%1 es un enlace simbólico. La exportación no reemplaza un enlace ni escribe a través de él en un archivo: elija el propio archivo u otro nombre.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="99"/>
        <source>%1 is a folder: please choose a file name.</source>
        <translation>%1 es una carpeta: elija un nombre de archivo.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="118"/>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="132"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="133"/>
        <source>Confirm Save As</source>
        <translation>Confirmar Guardar como</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="138"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="179"/>
        <source>Exporting the notes to %1…</source>
        <translation>Exportando las notas a %1…</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="151"/>
        <source>The file %1 could not be written: nothing was exported.

%2</source>
        <translation>No se pudo escribir el archivo %1: no se exportó nada.

%2</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="159"/>
        <source>Export to a New Markdown Folder</source>
        <translation>Exportar a una carpeta Markdown nueva</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="160"/>
        <source>Export to a New HTML Folder</source>
        <translation>Exportar a una carpeta HTML nueva</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="166"/>
        <source>%1 exists: the export makes a new folder of its own. Please choose a new name.</source>
        <translation>%1 ya existe: la exportación crea una carpeta propia. Elija un nombre nuevo.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="192"/>
        <source>The folder %1 could not be written: nothing was exported.

%2</source>
        <translation>No se pudo escribir la carpeta %1: no se exportó nada.

%2</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/commands/exchange_commands.cpp" line="199"/>
        <source>Notes exported: %n. They are in the new folder %1.</source>
        <translation>
            <numerusform>Nota exportada: %n. Está en la carpeta nueva %1.</numerusform>
            <numerusform>Notas exportadas: %n. Están en la carpeta nueva %1.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="201"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="209"/>
        <source>before another file is opened</source>
        <translation>antes de abrir otro archivo</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="215"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="228"/>
        <source>Importing %1…</source>
        <translation>Importando %1…</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="245"/>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="246"/>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="247"/>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="251"/>
        <source>The file %1 could not be read: %2.</source>
        <translation>No se pudo leer el archivo %1: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="252"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="271"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="280"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="287"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="352"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="269"/>
        <source>The note file %1 could not be made: nothing was imported.

%2</source>
        <translation>No se pudo crear el archivo de notas %1: no se importó nada.

%2</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="276"/>
        <source>The folder %1 exists: an imported note file gets a new folder of its own. Please use a different name.</source>
        <translation>La carpeta %1 ya existe: un archivo de notas importado recibe una carpeta nueva propia. Use otro nombre.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="284"/>
        <source>The note file %1 exists already: nothing was imported. Please use a different name.</source>
        <translation>El archivo de notas %1 ya existe: no se importó nada. Use otro nombre.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="307"/>
        <source>The file %1 holds %2 notes: copied text only fills a file that holds one note. Please create a new Kavrix file before continuing.</source>
        <translation>El archivo %1 contiene %2 notas: el texto copiado solo rellena un archivo que contiene una nota. Cree un archivo Kavrix nuevo antes de continuar.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="311"/>
        <source>Error...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="315"/>
        <source>This operation replaces (fills) the current file with a new Kavrix file from copied text. Do you wish to continue?</source>
        <translation>Esta operación reemplaza (rellena) el archivo actual con un archivo Kavrix nuevo hecho con el texto copiado. ¿Desea continuar?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="318"/>
        <source>Please Note!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="321"/>
        <source>before the copied text replaces the note</source>
        <translation>antes de que el texto copiado reemplace la nota</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="331"/>
        <source>Importing the copied text into %1…</source>
        <translation>Importando el texto copiado en %1…</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="350"/>
        <source>The copied text could not be written to %1.

%2</source>
        <translation>No se pudo escribir el texto copiado en %1.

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
        <translation>Guardar como</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="69"/>
        <source>before another file is opened</source>
        <translation>antes de abrir otro archivo</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="275"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="180"/>
        <location filename="../src/app/commands/file_commands.cpp" line="185"/>
        <location filename="../src/app/commands/file_commands.cpp" line="208"/>
        <location filename="../src/app/commands/file_commands.cpp" line="293"/>
        <location filename="../src/app/commands/file_commands.cpp" line="343"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="44"/>
        <source>The folder %1 could not be made.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="49"/>
        <source>The folder %1 could not be written.</source>
        <translation>No se pudo escribir en la carpeta %1.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="58"/>
        <source>%1 could not be written.</source>
        <translation>No se pudo escribir %1.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="104"/>
        <source>%1

Do you want to open it read-only?</source>
        <translation>%1

¿Desea abrirlo en solo lectura?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="105"/>
        <source>File In Use</source>
        <translation>Archivo en uso</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="112"/>
        <source>before Kavrix closes</source>
        <translation>antes de cerrar Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="126"/>
        <source>The temporary file holds notes that are not saved under a name. Do you want to save them?</source>
        <translation>El archivo temporal contiene notas que no se han guardado con un nombre. ¿Desea guardarlas?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="177"/>
        <source>The note file %1 is damaged: %2.

It is opened read-only, so that nothing in it is changed.</source>
        <translation>El archivo de notas %1 está dañado: %2.

Se abre en solo lectura, para que no se cambie nada en él.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="181"/>
        <source>The file is damaged: %1.</source>
        <translation>El archivo está dañado: %1.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="184"/>
        <source>The note file %1 can not be opened: %2.</source>
        <translation>No se puede abrir el archivo de notas %1: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="198"/>
        <source>it could not be completed or undone.</source>
        <translation>no se pudo completar ni deshacer.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="201"/>
        <source>another window or program has a file it belongs with open.</source>
        <translation>otra ventana u otro programa tiene abierto un archivo al que pertenece.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="203"/>
        <source>A change of the note file %1 was cut short (the program stopped in the middle of it). It is completed or undone when the file is opened for changes, which can not be done now: %2

The file was not opened, so that it is never shown half changed.</source>
        <translation>Un cambio del archivo de notas %1 quedó a medias (el programa se detuvo en medio de él). Se completa o se deshace cuando el archivo se abre para hacer cambios, lo que ahora no es posible: %2

El archivo no se abrió, para que nunca se muestre a medio cambiar.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="261"/>
        <source>The Temp file will not be saved. Do you want to save this file?</source>
        <translation>El archivo Temp no se guardará. ¿Desea guardar este archivo?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="262"/>
        <source>Warning!</source>
        <translation>¡Advertencia!</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="293"/>
        <source>The file %1 could not be read.</source>
        <translation>No se pudo leer el archivo %1.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="300"/>
        <source>before the file is saved under another name</source>
        <translation>antes de guardar el archivo con otro nombre</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="310"/>
        <source>There is a duplicate file. Please save as a different name.</source>
        <translation>Ya existe un archivo con ese nombre. Guárdelo con otro nombre.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="311"/>
        <location filename="../src/app/commands/file_commands.cpp" line="324"/>
        <source>Duplicate File</source>
        <translation>Archivo duplicado</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="321"/>
        <source>There is already a note folder named %1. Please save as a different name.</source>
        <translation>Ya existe una carpeta de notas llamada %1. Guárdelo con otro nombre.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="333"/>
        <source>Saving %1 as %2…</source>
        <translation>Guardando %1 como %2…</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="341"/>
        <source>The file could not be saved as %1. %2 Kavrix goes on with %3.</source>
        <translation>No se pudo guardar el archivo como %1. %2 Kavrix sigue con %3.</translation>
    </message>
</context>
<context>
    <name>kavrix::FileMessages</name>
    <message>
        <location filename="../src/attachments/attachment_files.cpp" line="86"/>
        <source>the note has no attachment folder</source>
        <translation>la nota no tiene carpeta de adjuntos</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_files.cpp" line="88"/>
        <source>the attachment folder %1 is missing</source>
        <translation>falta la carpeta de adjuntos %1</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_files.cpp" line="90"/>
        <source>%1 is not a plain file name</source>
        <translation>%1 no es un nombre de archivo simple</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_files.cpp" line="94"/>
        <location filename="../src/store/note_file_health.cpp" line="36"/>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_files.cpp" line="95"/>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_files.cpp" line="96"/>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_files.cpp" line="100"/>
        <source>%1: can not replace the link</source>
        <translation>%1: no se puede reemplazar el enlace</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_folder.cpp" line="102"/>
        <location filename="../src/attachments/attachment_folder.cpp" line="118"/>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_folder.cpp" line="126"/>
        <source>the note file has no note folder</source>
        <translation>el archivo de notas no tiene carpeta de notas</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_folder.cpp" line="147"/>
        <source>every name for a new folder in %1 is taken</source>
        <translation>todos los nombres para una carpeta nueva en %1 están ocupados</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_folder.cpp" line="158"/>
        <source>no such note record</source>
        <translation>no existe ese registro de nota</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_folder.cpp" line="167"/>
        <source>record %1 of %2 holds another note</source>
        <translation>el registro %1 de %2 contiene otra nota</translation>
    </message>
    <message>
        <location filename="../src/attachments/link_list.cpp" line="113"/>
        <source>%1: not a file</source>
        <translation>%1: no es un archivo</translation>
    </message>
    <message>
        <location filename="../src/attachments/link_list.cpp" line="121"/>
        <location filename="../src/exchange/list_conflicts.cpp" line="102"/>
        <source>the link list is full</source>
        <translation>la lista de enlaces está llena</translation>
    </message>
    <message>
        <location filename="../src/attachments/link_list.cpp" line="128"/>
        <source>The link list stores single-byte text, which can not hold: %1</source>
        <translation>La lista de enlaces guarda texto de un solo byte, que no puede contener: %1</translation>
    </message>
    <message>
        <location filename="../src/attachments/link_list.cpp" line="147"/>
        <source>%1: no link list</source>
        <translation>%1: no hay lista de enlaces</translation>
    </message>
    <message>
        <location filename="../src/attachments/link_list.cpp" line="154"/>
        <source>no link %1</source>
        <translation>no existe el enlace %1</translation>
    </message>
    <message>
        <location filename="../src/categories/category_file.cpp" line="63"/>
        <source>The category list stores single-byte text, which can not hold: %1</source>
        <translation>La lista de categorías guarda texto de un solo byte, que no puede contener: %1</translation>
    </message>
    <message>
        <location filename="../src/categories/category_file.cpp" line="196"/>
        <location filename="../src/exchange/list_conflicts.cpp" line="58"/>
        <source>The category list is full.</source>
        <translation>La lista de categorías está llena.</translation>
    </message>
    <message>
        <location filename="../src/categories/category_file.cpp" line="250"/>
        <source>The category list is damaged.</source>
        <translation>La lista de categorías está dañada.</translation>
    </message>
    <message>
        <location filename="../src/categories/category_file.cpp" line="251"/>
        <source>No such category.</source>
        <translation>No existe esa categoría.</translation>
    </message>
    <message>
        <location filename="../src/categories/category_file.cpp" line="264"/>
        <location filename="../src/categories/category_file.cpp" line="281"/>
        <source>The category list has changed.</source>
        <translation>La lista de categorías ha cambiado.</translation>
    </message>
    <message>
        <location filename="../src/categories/category_file.cpp" line="297"/>
        <location filename="../src/categories/category_file.cpp" line="315"/>
        <location filename="../src/categories/note_categories.cpp" line="183"/>
        <source>There is no category list.</source>
        <translation>No hay lista de categorías.</translation>
    </message>
    <message>
        <location filename="../src/categories/note_categories.cpp" line="39"/>
        <location filename="../src/exchange/merge_source.cpp" line="154"/>
        <location filename="../src/exchange/tab_import.cpp" line="57"/>
        <location filename="../src/store/note_file.cpp" line="30"/>
        <source>The note file stores single-byte text, which can not hold: %1</source>
        <translation>El archivo de notas guarda texto de un solo byte, que no puede contener: %1</translation>
    </message>
    <message>
        <location filename="../src/categories/note_categories.cpp" line="74"/>
        <location filename="../src/categories/note_categories.cpp" line="159"/>
        <location filename="../src/categories/note_categories.cpp" line="185"/>
        <source>%1 does not exist</source>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="221"/>
        <location filename="../src/exchange/file_merge.cpp" line="224"/>
        <source>The file %1 does not exist.</source>
        <translation>El archivo %1 no existe.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="228"/>
        <source>%1 and %2 are the same file.</source>
        <translation>%1 y %2 son el mismo archivo.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="231"/>
        <source>Another window or program has %1 open for changes.</source>
        <translation>Otra ventana u otro programa tiene %1 abierto para cambios.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="236"/>
        <source>%1 has a change that was not finished. Open it in Kavrix first, so that the change is finished or undone.</source>
        <translation>%1 tiene un cambio sin terminar. Ábralo antes en Kavrix, para que el cambio se complete o se deshaga.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="249"/>
        <location filename="../src/exchange/file_merge.cpp" line="274"/>
        <location filename="../src/exchange/file_merge.cpp" line="277"/>
        <location filename="../src/exchange/file_merge.cpp" line="320"/>
        <location filename="../src/exchange/file_merge.cpp" line="329"/>
        <source>The file %1 could not be read: %2</source>
        <translation>No se pudo leer el archivo %1: %2</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="254"/>
        <source>%1 has a password, which was not given.</source>
        <translation>%1 tiene contraseña y no se ha indicado.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="258"/>
        <source>%1 is on a read-only file system, so nothing can be merged into it.</source>
        <translation>%1 está en un sistema de archivos de solo lectura, así que no se puede combinar nada en él.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="261"/>
        <source>%1 may not be written (its permissions do not allow it), so nothing can be merged into it.</source>
        <translation>%1 no se puede escribir (sus permisos no lo permiten), así que no se puede combinar nada en él.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="283"/>
        <source>%1 was changed outside this window.</source>
        <translation>%1 se modificó fuera de esta ventana.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="290"/>
        <source>The file %1 is damaged: its header counts %2 records.</source>
        <translation>El archivo %1 está dañado: su cabecera indica %2 registros.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="297"/>
        <source>%1 holds as many notes as a note file can (%2), so no note was added. Please merge into a new file.</source>
        <translation>%1 contiene tantas notas como admite un archivo de notas (%2), así que no se añadió ninguna nota. Fusione en un archivo nuevo.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="378"/>
        <source>The attachment folder &quot;%1&quot; of the note &quot;%2&quot; is not a plain folder name, so its attachments were not copied.</source>
        <translation>La carpeta de adjuntos &quot;%1&quot; de la nota &quot;%2&quot; no es un nombre de carpeta simple, así que sus adjuntos no se copiaron.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="388"/>
        <source>The attachment folder &quot;%1&quot; of the note &quot;%2&quot; is missing (or is not a real folder), so its attachments were not copied.</source>
        <translation>Falta la carpeta de adjuntos &quot;%1&quot; de la nota &quot;%2&quot; (o no es una carpeta real), así que sus adjuntos no se copiaron.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="358"/>
        <location filename="../src/exchange/file_merge.cpp" line="526"/>
        <source>The merge was cancelled.</source>
        <translation>Se canceló la fusión.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="423"/>
        <source>%1 stores its text in the single-byte Windows-1252 encoding, which can not hold %2 of the notes of %3, so no note was added. Convert %1 to UTF-8 first (saving such a note in Kavrix offers it).</source>
        <translation>%1 guarda su texto en la codificación de un solo byte Windows-1252, que no puede contener %2 de las notas de %3, así que no se añadió ninguna nota. Convierta primero %1 a UTF-8 (Kavrix lo ofrece al guardar una nota así).</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="434"/>
        <source>%1 holds %2 notes and has room for %3 more, but %4 notes of %5 are not in it, so none was added (a note file holds at most %6). Please merge into a new file.</source>
        <translation>%1 contiene %2 notas y tiene espacio para %3 más, pero le faltan %4 notas de %5, así que no se añadió ninguna (un archivo de notas admite como máximo %6). Fusione en un archivo nuevo.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="452"/>
        <location filename="../src/exchange/merge_source.cpp" line="59"/>
        <source>The folder %1 could not be made.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="459"/>
        <source>The category list %1 could not be read: %2</source>
        <translation>No se pudo leer la lista de categorías %1: %2</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="471"/>
        <source>The category list %1 stores single-byte text, which can not hold: %2</source>
        <translation>La lista de categorías %1 guarda texto de un solo byte, que no puede contener: %2</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="478"/>
        <source>The category list %1 is full.</source>
        <translation>La lista de categorías %1 está llena.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="507"/>
        <location filename="../src/exchange/file_merge.cpp" line="532"/>
        <source>The attachment folders could not be copied into %1: %2</source>
        <translation>No se pudieron copiar las carpetas de adjuntos en %1: %2</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="515"/>
        <source>The folder %1 could not be copied: %2</source>
        <translation>No se pudo copiar la carpeta %1: %2</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="549"/>
        <source>The notes could not be added to %1: %2</source>
        <translation>No se pudieron añadir las notas a %1: %2</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_files.cpp" line="113"/>
        <location filename="../src/exchange/markup_export.cpp" line="43"/>
        <location filename="../src/exchange/merge_staging.cpp" line="49"/>
        <location filename="../src/exchange/tab_import.cpp" line="118"/>
        <location filename="../src/store/durable_copy.cpp" line="53"/>
        <source>Could not create %1</source>
        <translation>No se pudo crear %1</translation>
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
        <translation>No se pudo escribir %1</translation>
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
        <translation>No se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <location filename="../src/exchange/markup_export.cpp" line="136"/>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <location filename="../src/exchange/markup_export.cpp" line="147"/>
        <location filename="../src/exchange/tab_import.cpp" line="231"/>
        <source>Could not write in %1</source>
        <translation>No se pudo escribir en %1</translation>
    </message>
    <message>
        <location filename="../src/exchange/merge_source.cpp" line="69"/>
        <source>The folder %1 could not be written.</source>
        <translation>No se pudo escribir en la carpeta %1.</translation>
    </message>
    <message>
        <location filename="../src/exchange/merge_source.cpp" line="85"/>
        <source>The attachment folder name &quot;%1&quot; of the note is not a plain folder name, so its attachments were not copied.</source>
        <translation>El nombre de carpeta de adjuntos &quot;%1&quot; de la nota no es un nombre de carpeta simple, así que sus adjuntos no se copiaron.</translation>
    </message>
    <message>
        <location filename="../src/exchange/merge_source.cpp" line="92"/>
        <source>The attachment folder %1 of the note is missing (or is not a real folder), so its attachments were not copied.</source>
        <translation>Falta la carpeta de adjuntos %1 de la nota (o no es una carpeta real), así que sus adjuntos no se copiaron.</translation>
    </message>
    <message>
        <location filename="../src/exchange/merge_source.cpp" line="100"/>
        <source>No attachment folder could be made in %1, so the note&apos;s attachments were not copied.</source>
        <translation>No se pudo crear ninguna carpeta de adjuntos en %1, así que los adjuntos de la nota no se copiaron.</translation>
    </message>
    <message>
        <location filename="../src/exchange/merge_source.cpp" line="112"/>
        <source>The note&apos;s attachments could not be copied: %1</source>
        <translation>No se pudieron copiar los adjuntos de la nota: %1</translation>
    </message>
    <message>
        <location filename="../src/exchange/merge_source.cpp" line="162"/>
        <source>This file holds as many notes as a note file can (%1). Please start a new file for further notes.</source>
        <translation>Este archivo contiene tantas notas como admite un archivo de notas (%1). Cree un archivo nuevo para más notas.</translation>
    </message>
    <message>
        <location filename="../src/exchange/merge_staging.cpp" line="129"/>
        <source>Could not make a folder in %1</source>
        <translation>No se pudo crear una carpeta en %1</translation>
    </message>
    <message>
        <location filename="../src/exchange/merge_staging.cpp" line="160"/>
        <source>Could not move the copied folder into %1</source>
        <translation>No se pudo mover la carpeta copiada a %1</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="170"/>
        <source>%1 is the note file itself</source>
        <translation>%1 es el propio archivo de notas</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="172"/>
        <source>%1 is a note file</source>
        <translation>%1 es un archivo de notas</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="174"/>
        <source>%1 is a symbolic link, which is neither replaced nor written through to a file</source>
        <translation>%1 es un enlace simbólico, que ni se reemplaza ni se sigue para escribir en un archivo</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="179"/>
        <source>%1 is a folder</source>
        <translation>%1 es una carpeta</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="213"/>
        <source>%1: nothing was written.</source>
        <translation>%1: no se escribió nada.</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="235"/>
        <location filename="../src/store/journal_recovery.cpp" line="357"/>
        <location filename="../src/store/record_file.cpp" line="71"/>
        <location filename="../src/store/record_file.cpp" line="93"/>
        <source>Could not open %1</source>
        <translation>No se pudo abrir %1</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="241"/>
        <source>%1 changed while it was being opened: nothing was written.</source>
        <translation>%1 cambió mientras se abría: no se escribió nada.</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="271"/>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="288"/>
        <location filename="../src/exchange/output_file.cpp" line="314"/>
        <source>%1 is not open.</source>
        <translation>%1 no está abierto.</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="339"/>
        <source>%1 changed while it was being written: nothing was written.</source>
        <translation>%1 cambió mientras se escribía: no se escribió nada.</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="348"/>
        <source>%1 was made by another program while the output was written: nothing was written.</source>
        <translation>Otro programa creó %1 mientras se escribía la salida: no se escribió nada.</translation>
    </message>
    <message>
        <location filename="../src/exchange/tab_export.cpp" line="17"/>
        <source>The export was stopped.</source>
        <translation>Se detuvo la exportación.</translation>
    </message>
    <message>
        <location filename="../src/store/durable_copy.cpp" line="43"/>
        <location filename="../src/store/durable_copy.cpp" line="71"/>
        <location filename="../src/store/record_batch.cpp" line="315"/>
        <location filename="../src/store/record_batch.cpp" line="451"/>
        <location filename="../src/store/record_batch_group.cpp" line="72"/>
        <source>Could not read %1</source>
        <translation>No se pudo leer %1</translation>
    </message>
    <message>
        <location filename="../src/store/durable_copy.cpp" line="47"/>
        <source>%1 is not a regular file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <location filename="../src/store/durable_copy.cpp" line="66"/>
        <source>Stopped writing %1</source>
        <translation>Se detuvo la escritura de %1</translation>
    </message>
    <message>
        <location filename="../src/store/group_journal.cpp" line="125"/>
        <location filename="../src/store/journal_recovery.cpp" line="178"/>
        <location filename="../src/store/journal_recovery.cpp" line="240"/>
        <location filename="../src/store/journal_recovery.cpp" line="251"/>
        <location filename="../src/store/journal_recovery.cpp" line="272"/>
        <location filename="../src/store/journal_recovery.cpp" line="299"/>
        <source>Could not read the journal %1</source>
        <translation>No se pudo leer el diario de cambios %1</translation>
    </message>
    <message>
        <location filename="../src/store/group_journal.cpp" line="143"/>
        <source>Could not undo an unfinished change of %1</source>
        <translation>No se pudo deshacer un cambio sin terminar de %1</translation>
    </message>
    <message>
        <location filename="../src/store/group_journal.cpp" line="168"/>
        <location filename="../src/store/group_journal.cpp" line="241"/>
        <location filename="../src/store/record_file.cpp" line="65"/>
        <location filename="../src/store/record_journal.cpp" line="511"/>
        <source>Could not sync the folder of %1</source>
        <translation>No se pudo guardar en disco la carpeta de %1</translation>
    </message>
    <message>
        <location filename="../src/store/group_journal.cpp" line="211"/>
        <location filename="../src/store/group_journal.cpp" line="223"/>
        <location filename="../src/store/group_journal.cpp" line="237"/>
        <location filename="../src/store/record_journal.cpp" line="407"/>
        <location filename="../src/store/record_journal.cpp" line="416"/>
        <source>Could not create the journal %1</source>
        <translation>No se pudo crear el diario de cambios %1</translation>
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
        <translation>No se pudo escribir el diario de cambios %1</translation>
    </message>
    <message>
        <location filename="../src/store/group_journal.cpp" line="249"/>
        <location filename="../src/store/record_journal.cpp" line="537"/>
        <source>Could not remove the journal %1</source>
        <translation>No se pudo eliminar el diario de cambios %1</translation>
    </message>
    <message>
        <location filename="../src/store/group_journal.cpp" line="260"/>
        <source>Could not retire the journal %1</source>
        <translation>No se pudo retirar el diario de cambios %1</translation>
    </message>
    <message>
        <location filename="../src/store/journal_recovery.cpp" line="151"/>
        <source>Could not set aside the unfinished change %1 of %2</source>
        <translation>No se pudo apartar el cambio sin terminar %1 de %2</translation>
    </message>
    <message>
        <location filename="../src/store/journal_recovery.cpp" line="186"/>
        <source>it was written by an earlier version, which did not record the file&apos;s state</source>
        <translation>lo escribió una versión anterior, que no guardaba el estado del archivo</translation>
    </message>
    <message>
        <location filename="../src/store/journal_recovery.cpp" line="212"/>
        <source>the file it was written for is gone</source>
        <translation>el archivo para el que se escribió ya no existe</translation>
    </message>
    <message>
        <location filename="../src/store/journal_recovery.cpp" line="218"/>
        <source>it was written for %1</source>
        <translation>se escribió para %1</translation>
    </message>
    <message>
        <location filename="../src/store/journal_recovery.cpp" line="282"/>
        <source>Could not undo the unfinished change of %1</source>
        <translation>No se pudo deshacer el cambio sin terminar de %1</translation>
    </message>
    <message>
        <location filename="../src/store/journal_recovery.cpp" line="340"/>
        <source>An unfinished change of %1 was found that does not belong to the file as it is now; it was set aside as %2. The file was left as it is.</source>
        <translation>Se encontró un cambio sin terminar de %1 que no corresponde al archivo tal como está ahora; se apartó como %2. El archivo se dejó como está.</translation>
    </message>
    <message>
        <location filename="../src/store/journal_recovery.cpp" line="365"/>
        <source>%1 holds an unfinished change that can not be undone</source>
        <translation>%1 contiene un cambio sin terminar que no se puede deshacer</translation>
    </message>
    <message>
        <location filename="../src/store/note_file.cpp" line="119"/>
        <location filename="../src/store/note_file.cpp" line="142"/>
        <location filename="../src/store/note_file.cpp" line="212"/>
        <source>Not a note record: %1</source>
        <translation>No es un registro de nota: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/store/note_file.cpp" line="183"/>
        <source>%n notes would no longer fit their fields in UTF-8.</source>
        <translation>
            <numerusform>%n nota ya no cabría en sus campos en UTF-8.</numerusform>
            <numerusform>%n notas ya no cabrían en sus campos en UTF-8.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/store/note_file.cpp" line="194"/>
        <source>Can not delete record %1 of a file whose last record is %2</source>
        <translation>No se puede eliminar el registro %1 de un archivo cuyo último registro es el %2</translation>
    </message>
    <message>
        <location filename="../src/store/note_file.cpp" line="223"/>
        <source>No room for another note after record %1</source>
        <translation>No hay espacio para otra nota tras el registro %1</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_health.cpp" line="35"/>
        <source>it is a link to a file that is not there</source>
        <translation>es un enlace a un archivo que no existe</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_health.cpp" line="41"/>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_health.cpp" line="46"/>
        <source>it is a pipe (FIFO), not a file</source>
        <translation>es una tubería (FIFO), no un archivo</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_health.cpp" line="47"/>
        <source>it is a device or other special file, not a file</source>
        <translation>es un dispositivo u otro archivo especial, no un archivo</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_health.cpp" line="54"/>
        <source>its size (%1 bytes) is not a whole number of %2-byte records</source>
        <translation>su tamaño (%1 bytes) no es un número entero de registros de %2 bytes</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_health.cpp" line="68"/>
        <source>its header says the last record is %1, but it holds %2 records</source>
        <translation>su cabecera indica que el último registro es el %1, pero contiene %2 registros</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_lock.cpp" line="144"/>
        <source>%1 is open for changes in another window or program.</source>
        <translation>%1 está abierto para cambios en otra ventana u otro programa.</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_lock.cpp" line="154"/>
        <location filename="../src/store/note_file_lock.cpp" line="168"/>
        <source>Could not make the lock file %1</source>
        <translation>No se pudo crear el archivo de bloqueo %1</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_lock.cpp" line="177"/>
        <location filename="../src/store/note_file_lock.cpp" line="186"/>
        <location filename="../src/store/note_file_lock.cpp" line="207"/>
        <source>Could not lock %1</source>
        <translation>No se pudo bloquear %1</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_lock.cpp" line="194"/>
        <source>Could not lock %1: its lock file keeps changing</source>
        <translation>No se pudo bloquear %1: su archivo de bloqueo no deja de cambiar</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_lock.cpp" line="229"/>
        <source>Could not lock %1: the file keeps changing</source>
        <translation>No se pudo bloquear %1: el archivo no deja de cambiar</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_lock.cpp" line="369"/>
        <source> Nothing was written.</source>
        <translation> No se escribió nada.</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_lock.cpp" line="387"/>
        <location filename="../src/store/record_journal.cpp" line="291"/>
        <source>Could not read the file</source>
        <translation>No se pudo leer el archivo</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_lock.cpp" line="402"/>
        <source>The new copy is locked by another window or program.</source>
        <translation>Otra ventana u otro programa tiene bloqueada la copia nueva.</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="64"/>
        <source>Could not read back a pending record</source>
        <translation>No se pudo volver a leer un registro pendiente</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="76"/>
        <source>Could not keep a pending record in a scratch file beside %1</source>
        <translation>No se pudo guardar un registro pendiente en un archivo temporal junto a %1</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="164"/>
        <location filename="../src/store/record_file.cpp" line="120"/>
        <location filename="../src/store/record_file.cpp" line="144"/>
        <source>Could not read record %1 of %2</source>
        <translation>No se pudo leer el registro %1 de %2</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="166"/>
        <location filename="../src/store/record_batch.cpp" line="168"/>
        <location filename="../src/store/record_batch.cpp" line="173"/>
        <location filename="../src/store/record_batch.cpp" line="204"/>
        <location filename="../src/store/record_batch.cpp" line="216"/>
        <location filename="../src/store/record_file.cpp" line="175"/>
        <source>Could not write record %1 of %2</source>
        <translation>No se pudo escribir el registro %1 de %2</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="177"/>
        <location filename="../src/store/record_batch.cpp" line="357"/>
        <location filename="../src/store/record_file.cpp" line="181"/>
        <source>Could not save %1</source>
        <translation>No se pudo guardar %1</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="179"/>
        <location filename="../src/store/record_file.cpp" line="184"/>
        <source>Could not save %1: the file was removed</source>
        <translation>No se pudo guardar %1: el archivo se eliminó</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="228"/>
        <source>%1 is not open for writing</source>
        <translation>%1 no está abierto para escritura</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="232"/>
        <source>Record numbers start at 1</source>
        <translation>Los números de registro empiezan en 1</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="252"/>
        <location filename="../src/store/record_batch_group.cpp" line="89"/>
        <source>Could not read the size of %1</source>
        <translation>No se pudo leer el tamaño de %1</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="258"/>
        <source>%1 was replaced or removed meanwhile</source>
        <translation>%1 se reemplazó o se eliminó mientras tanto</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="284"/>
        <location filename="../src/store/record_batch.cpp" line="294"/>
        <source> The file was left as it was.</source>
        <translation> El archivo se dejó como estaba.</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="286"/>
        <location filename="../src/store/record_batch.cpp" line="296"/>
        <source> The change will be undone when the file is next opened.</source>
        <translation> El cambio se deshará la próxima vez que se abra el archivo.</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="325"/>
        <source>Could not make the new copy %1</source>
        <translation>No se pudo crear la copia nueva %1</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="344"/>
        <source>Could not set the mode of %1</source>
        <translation>No se pudieron establecer los permisos de %1</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="368"/>
        <source>Could not put %1 in place</source>
        <translation>No se pudo poner %1 en su sitio</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch_group.cpp" line="76"/>
        <source>%1 is in the group twice</source>
        <translation>%1 está dos veces en el grupo</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch_group.cpp" line="126"/>
        <source> The files were left as they were.</source>
        <translation> Los archivos se dejaron como estaban.</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch_group.cpp" line="128"/>
        <location filename="../src/store/record_batch_group.cpp" line="135"/>
        <source> The change will be undone when one of the files is next opened.</source>
        <translation> El cambio se deshará la próxima vez que se abra uno de los archivos.</translation>
    </message>
    <message>
        <location filename="../src/store/record_file.cpp" line="113"/>
        <location filename="../src/store/record_file.cpp" line="134"/>
        <source>Could not read record %1 of %2: not open</source>
        <translation>No se pudo leer el registro %1 de %2: no está abierto</translation>
    </message>
    <message>
        <location filename="../src/store/record_file.cpp" line="121"/>
        <source>Could not read records %1 to %2 of %3</source>
        <translation>No se pudieron leer los registros del %1 al %2 de %3</translation>
    </message>
    <message>
        <location filename="../src/store/record_file.cpp" line="159"/>
        <source>Could not write record %1 of %2: not open for writing</source>
        <translation>No se pudo escribir el registro %1 de %2: no está abierto para escritura</translation>
    </message>
    <message>
        <location filename="../src/store/record_file.cpp" line="223"/>
        <location filename="../src/store/record_guard.cpp" line="22"/>
        <source>%1 was changed outside Kavrix. Nothing was written.</source>
        <translation>%1 se modificó fuera de Kavrix. No se escribió nada.</translation>
    </message>
    <message>
        <location filename="../src/store/record_io.cpp" line="131"/>
        <source>%1: not a regular file</source>
        <translation>%1: no es un archivo normal</translation>
    </message>
    <message>
        <location filename="../src/store/record_io.cpp" line="153"/>
        <source>Could not lock the file</source>
        <translation>No se pudo bloquear el archivo</translation>
    </message>
    <message>
        <location filename="../src/store/record_io.cpp" line="157"/>
        <source>The file is being changed by another program.</source>
        <translation>Otro programa está modificando el archivo.</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="285"/>
        <source>the journal keeps bytes it does not check</source>
        <translation>el diario de cambios guarda bytes que no comprueba</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="288"/>
        <source>the journal does not check what the change added</source>
        <translation>el diario de cambios no comprueba lo que añadió el cambio</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="293"/>
        <source>it was written for another file (inode %1; the file now has inode %2)</source>
        <translation>se escribió para otro archivo (inode %1; el archivo tiene ahora el inode %2)</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="298"/>
        <source>the file is %1 bytes long; the change could have left it %2 to %3 bytes long</source>
        <translation>el archivo mide %1 bytes; el cambio podría haberlo dejado con entre %2 y %3 bytes</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="339"/>
        <source>bytes %1 to %2 of the file are neither as before the change nor as after it</source>
        <translation>los bytes del %1 al %2 del archivo no están ni como antes del cambio ni como después</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="351"/>
        <source>Could not read the file&apos;s size</source>
        <translation>No se pudo leer el tamaño del archivo</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="364"/>
        <source>Could not read the journal</source>
        <translation>No se pudo leer el diario de cambios</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="368"/>
        <source>Could not restore the file</source>
        <translation>No se pudo restaurar el archivo</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="376"/>
        <source>Could not restore the file&apos;s length</source>
        <translation>No se pudo restaurar la longitud del archivo</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="381"/>
        <source>Could not sync the restored file</source>
        <translation>No se pudo guardar en disco el archivo restaurado</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="423"/>
        <source>Could not read the file of the journal %1</source>
        <translation>No se pudo leer el archivo del diario de cambios %1</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="460"/>
        <source>Could not read the records to keep in %1</source>
        <translation>No se pudieron leer los registros que se guardarán en %1</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="485"/>
        <source>Could not read the records to check in %1</source>
        <translation>No se pudieron leer los registros que se comprobarán en %1</translation>
    </message>
    <message>
        <location filename="../src/exchange/list_conflicts.cpp" line="146"/>
        <location filename="../src/exchange/list_conflicts.cpp" line="170"/>
        <source>the list kept changing while it was merged</source>
        <translation>la lista no dejó de cambiar mientras se fusionaba</translation>
    </message>
    <message>
        <location filename="../src/exchange/list_conflicts.cpp" line="183"/>
        <source>there is no trash: the folder %1 could not be made</source>
        <translation>no hay papelera: no se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <location filename="../src/exchange/list_conflicts.cpp" line="188"/>
        <source>The conflict copy %1 was merged, but could not be moved to the trash (%2): you may delete it yourself.</source>
        <translation>La copia en conflicto %1 se fusionó, pero no se pudo mover a la papelera (%2): puede eliminarla usted mismo.</translation>
    </message>
    <message>
        <location filename="../src/exchange/list_conflicts.cpp" line="195"/>
        <source>The conflict copy %1 could not be merged: %2</source>
        <translation>No se pudo fusionar la copia en conflicto %1: %2</translation>
    </message>
</context>
<context>
    <name>kavrix::HelpWindow</name>
    <message>
        <location filename="../src/app/dialogs/help_window.cpp" line="41"/>
        <source>Kavrix Help</source>
        <translation>Ayuda de Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/help_window.cpp" line="92"/>
        <source>The help pages could not be found in %1.</source>
        <translation>No se encontraron las páginas de ayuda en %1.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/help_window.cpp" line="168"/>
        <source>This is Kavrix %1. Kavrix is installed from its .deb package or from source, not from a package repository, so nothing fetches updates by itself. To update, install the newer .deb with your package manager (sudo apt install ./kavrix_VERSION_amd64.deb), or build the newer source and install it as before.</source>
        <translation>Este es Kavrix %1. Kavrix se instala desde su paquete .deb o desde el código fuente, no desde un repositorio de paquetes, así que nada descarga actualizaciones por sí solo. Para actualizar, instale el .deb más reciente con su gestor de paquetes (sudo apt install ./kavrix_VERSION_amd64.deb), o compile el código fuente más reciente e instálelo como antes.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/help_window.cpp" line="176"/>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
</context>
<context>
    <name>kavrix::LibraryNameDialog</name>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="22"/>
        <source>A library name is a file name: it can not contain / or \ or .., nor begin with a dot. Please use a different name.</source>
        <translation>Un nombre de biblioteca es un nombre de archivo: no puede contener / ni \ ni .., ni empezar por un punto. Use otro nombre.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="28"/>
        <source>A library name can not contain control characters. Please use a different name.</source>
        <translation>Un nombre de biblioteca no puede contener caracteres de control. Use otro nombre.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="33"/>
        <source>The library name is too long. Please use a shorter name.</source>
        <translation>El nombre de la biblioteca es demasiado largo. Use un nombre más corto.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="41"/>
        <source>Enter Library Name</source>
        <translation>Introduzca el nombre de la biblioteca</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="47"/>
        <source>Create a new Kavrix file and folder library.</source>
        <translation>Crear un archivo Kavrix nuevo y su carpeta de biblioteca.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="61"/>
        <source>Library Name</source>
        <translation>Nombre de la biblioteca</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="70"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="73"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="90"/>
        <source>Please enter a library name.</source>
        <translation>Introduzca un nombre de biblioteca.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="90"/>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="95"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="100"/>
        <source>There is a duplicate file. Please use a different name.</source>
        <translation>Ya existe un archivo con ese nombre. Use otro nombre.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="101"/>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="111"/>
        <source>Duplicate File</source>
        <translation>Archivo duplicado</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="108"/>
        <source>There is already a note folder named %1. Please use a different name.</source>
        <translation>Ya existe una carpeta de notas llamada %1. Use otro nombre.</translation>
    </message>
</context>
<context>
    <name>kavrix::LinksWindow</name>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="29"/>
        <location filename="../src/attachments/ui/links_window.cpp" line="105"/>
        <source>Internet Hyperlink</source>
        <translation>Hiperenlace de Internet</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="40"/>
        <source>Attach links</source>
        <translation>Adjuntar enlaces</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="63"/>
        <source>Assign an unlimited number of internet links and e-mail addresses to the current record.</source>
        <translation>Asigne cualquier número de enlaces de Internet y direcciones de correo electrónico al registro actual.</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="106"/>
        <source>Paste hyperlink</source>
        <translation>Pegar hiperenlace</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="109"/>
        <location filename="../src/attachments/ui/links_window.cpp" line="115"/>
        <source>Attach</source>
        <translation>Adjuntar</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="109"/>
        <source>Add hyperlink to list</source>
        <translation>Añadir el hiperenlace a la lista</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="111"/>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="112"/>
        <source>Paste e-mail address</source>
        <translation>Pegar dirección de correo</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="115"/>
        <source>Add e-mail to list</source>
        <translation>Añadir el correo a la lista</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="117"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="117"/>
        <source>Close Link module</source>
        <translation>Cerrar el módulo de enlaces</translation>
    </message>
</context>
<context>
    <name>kavrix::ListConflictMerge</name>
    <message>
        <location filename="../src/app/commands/list_conflict_merge.cpp" line="57"/>
        <source>A file-sync program had left conflict copies of this file&apos;s category list or link lists; they were merged, so nothing added on either side is lost, and moved to the trash. Categories added: %1; links added: %2.</source>
        <translation>Un programa de sincronización había dejado copias en conflicto de la lista de categorías o de las listas de enlaces de este archivo; se fusionaron, para que no se pierda nada de lo añadido en ninguno de los dos lados, y se movieron a la papelera. Categorías añadidas: %1; enlaces añadidos: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/list_conflict_merge.cpp" line="65"/>
        <source>New categories: %1.</source>
        <translation>Categorías nuevas: %1.</translation>
    </message>
</context>
<context>
    <name>kavrix::MainActions</name>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="48"/>
        <source>Open Kavrix file</source>
        <translation>Abrir archivo Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="113"/>
        <source>Add new note</source>
        <translation>Añadir nota nueva</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="120"/>
        <source>Save current note</source>
        <translation>Guardar la nota actual</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="131"/>
        <source>Delete current note</source>
        <translation>Eliminar la nota actual</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="105"/>
        <source>Open category manager</source>
        <translation>Abrir el gestor de categorías</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="144"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="153"/>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="165"/>
        <source>Search all notes</source>
        <translation>Buscar en todas las notas</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="171"/>
        <source>Reset to original list</source>
        <translation>Volver a la lista original</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="91"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="185"/>
        <source>Attach files</source>
        <translation>Adjuntar archivos</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="188"/>
        <source>Attach links</source>
        <translation>Adjuntar enlaces</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="205"/>
        <source>Kavrix Tools</source>
        <translation>Herramientas de Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="103"/>
        <source>Category &amp;Manager</source>
        <translation>&amp;Gestor de categorías</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="159"/>
        <source>&amp;Find</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="164"/>
        <source>S&amp;earch</source>
        <translation>Realizar bú&amp;squeda</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="243"/>
        <source>View &amp;License Agreement</source>
        <translation>Ver acuerdo de &amp;licencia</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="248"/>
        <source>&amp;Visit </source>
        <translation>&amp;Visitar </translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="27"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="41"/>
        <source>&amp;New File</source>
        <translation>&amp;Nuevo archivo</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="46"/>
        <source>&amp;Open File</source>
        <translation>&amp;Abrir archivo</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="52"/>
        <source>&amp;Save File As</source>
        <translation>&amp;Guardar archivo como</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="57"/>
        <source>&amp;Add Notes From Another Kavrix File</source>
        <translation>Aña&amp;dir notas de otro archivo Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="63"/>
        <source>Merge &amp;Conflict Copy…</source>
        <translation>&amp;Fusionar copia en conflicto…</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="28"/>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="30"/>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="89"/>
        <source>&amp;Print Current Record</source>
        <translation>Im&amp;primir registro actual</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="96"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="31"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="111"/>
        <source>&amp;Add Note</source>
        <translation>&amp;Añadir nota</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="118"/>
        <source>&amp;Save Note</source>
        <translation>G&amp;uardar nota</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="126"/>
        <source>&amp;Delete Note</source>
        <translation>&amp;Eliminar nota</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="136"/>
        <source>&amp;Undo Delete</source>
        <translation>&amp;Deshacer eliminación</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="143"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="152"/>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="169"/>
        <source>&amp;Reset Search</source>
        <translation>&amp;Restablecer búsqueda</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="175"/>
        <source>Find &amp;Next</source>
        <translation>Buscar sigu&amp;iente</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="180"/>
        <source>Find Pre&amp;vious</source>
        <translation>Buscar a&amp;nterior</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="32"/>
        <source>&amp;Security</source>
        <translation>&amp;Seguridad</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="194"/>
        <source>&amp;Set Password</source>
        <translation>&amp;Establecer contraseña</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="33"/>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="204"/>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="214"/>
        <source>&amp;Default Startup Size</source>
        <translation>&amp;Tamaño de inicio predeterminado</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="218"/>
        <source>&amp;Change Appearance</source>
        <translation>&amp;Cambiar apariencia</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="34"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="224"/>
        <source>&amp;Help With Kavrix</source>
        <translation>Ayuda de &amp;Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="229"/>
        <source>&amp;Open Example File</source>
        <translation>Abrir archivo de &amp;ejemplo</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="234"/>
        <source>&amp;Check for Updates</source>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="239"/>
        <source>&amp;Uninstall Instructions</source>
        <translation>Instrucciones de &amp;desinstalación</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="253"/>
        <source>&amp;About Kavrix</source>
        <translation>&amp;Acerca de Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="67"/>
        <source>&amp;Paste Copied Text</source>
        <translation>&amp;Pegar texto copiado</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="72"/>
        <source>&amp;Import Tab Delimited File</source>
        <translation>&amp;Importar archivo delimitado por tabulaciones</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="76"/>
        <source>&amp;Export Tab Delimited File</source>
        <translation>&amp;Exportar archivo delimitado por tabulaciones</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="80"/>
        <source>&amp;Markdown folder…</source>
        <translation>Carpeta &amp;Markdown…</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="84"/>
        <source>&amp;HTML folder…</source>
        <translation>Carpeta &amp;HTML…</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="130"/>
        <source>Delete Note</source>
        <translation>Eliminar nota</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="91"/>
        <source>Main toolbar</source>
        <translation>Barra de herramientas principal</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="123"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>kavrix::MainWindow</name>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="53"/>
        <source>before Kavrix closes</source>
        <translation>antes de cerrar Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="144"/>
        <location filename="../src/app/window/main_window_commands.cpp" line="345"/>
        <source>All records are displayed.</source>
        <translation>Se muestran todos los registros.</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="162"/>
        <source>There is no search result to go through.</source>
        <translation>No hay ningún resultado de búsqueda que recorrer.</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="177"/>
        <source>Passed the last note found: went on from the first.</source>
        <translation>Se pasó la última nota encontrada: se sigue desde la primera.</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="178"/>
        <source>Passed the first note found: went on from the last.</source>
        <translation>Se pasó la primera nota encontrada: se sigue desde la última.</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="227"/>
        <source>Click OK to delete this record. Cancel to abort.</source>
        <translation>Pulse Aceptar para eliminar este registro, o Cancelar para anular.</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="228"/>
        <source>Warning! Confirm Delete...</source>
        <translation>¡Atención! Confirmar eliminación...</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/window/main_window_commands.cpp" line="276"/>
        <source> %n Records</source>
        <translation>
            <numerusform> %n registro</numerusform>
            <numerusform> %n registros</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="327"/>
        <source>The note changed outside this window; its category was not set.</source>
        <translation>La nota cambió fuera de esta ventana; no se estableció su categoría.</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window.cpp" line="223"/>
        <location filename="../src/app/window/main_window.cpp" line="227"/>
        <location filename="../src/app/window/main_window_commands.cpp" line="301"/>
        <location filename="../src/app/window/main_window_commands.cpp" line="305"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window.cpp" line="120"/>
        <source>&amp;Undo Delete &quot;%1&quot;</source>
        <translation>&amp;Deshacer eliminación de &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window.cpp" line="130"/>
        <source>Read-only: </source>
        <translation>Solo lectura: </translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window.cpp" line="155"/>
        <source> (read-only)</source>
        <translation> (solo lectura)</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window.cpp" line="366"/>
        <source>%1 characters used (%2 remaining)</source>
        <translation>%1 caracteres usados (quedan %2)</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window.cpp" line="121"/>
        <source>&amp;Undo Delete</source>
        <translation>&amp;Deshacer eliminación</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="191"/>
        <source>Delete Note</source>
        <translation>Eliminar nota</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_outside.cpp" line="57"/>
        <source>Merge Conflict Copy…</source>
        <translation>Fusionar copia en conflicto…</translation>
    </message>
</context>
<context>
    <name>kavrix::ManagerListModel</name>
    <message>
        <location filename="../src/categories/ui/manager_list_model.cpp" line="35"/>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/manager_list_model.cpp" line="37"/>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/manager_list_model.cpp" line="39"/>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
</context>
<context>
    <name>kavrix::MarkupExport</name>
    <message>
        <location filename="../src/exchange/markup_export_pages.cpp" line="103"/>
        <source>Note %1</source>
        <translation>Nota %1</translation>
    </message>
    <message>
        <location filename="../src/exchange/markup_export_pages.cpp" line="221"/>
        <location filename="../src/exchange/markup_export_pages.cpp" line="271"/>
        <source>Category: %1</source>
        <translation>Categoría: %1</translation>
    </message>
    <message>
        <location filename="../src/exchange/markup_export_pages.cpp" line="226"/>
        <location filename="../src/exchange/markup_export_pages.cpp" line="278"/>
        <source>Links</source>
        <translation>Enlaces</translation>
    </message>
    <message>
        <location filename="../src/exchange/markup_export_pages.cpp" line="243"/>
        <location filename="../src/exchange/markup_export_pages.cpp" line="292"/>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <location filename="../src/exchange/markup_export_pages.cpp" line="319"/>
        <source>No category</source>
        <translation>Sin categoría</translation>
    </message>
</context>
<context>
    <name>kavrix::MergePane</name>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="39"/>
        <source>Add notes from another Kavrix file</source>
        <translation>Añadir notas de otro archivo Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="46"/>
        <source>Open Kavrix File</source>
        <translation>Abrir archivo Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="49"/>
        <source>Open source file</source>
        <translation>Abrir el archivo de origen</translation>
    </message>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="55"/>
        <location filename="../src/app/panes/merge_pane.cpp" line="63"/>
        <source>Add selected note</source>
        <translation>Añadir la nota seleccionada</translation>
    </message>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="59"/>
        <source>Add Note</source>
        <translation>Añadir nota</translation>
    </message>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="74"/>
        <source>Click to select item</source>
        <translation>Pulse para seleccionar un elemento</translation>
    </message>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="79"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="82"/>
        <source>Close source file</source>
        <translation>Cerrar el archivo de origen</translation>
    </message>
</context>
<context>
    <name>kavrix::NoteAttachments</name>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="108"/>
        <source>The attachment folder of the note &quot;%1&quot; could not be made again: %2.</source>
        <translation>No se pudo volver a crear la carpeta de adjuntos de la nota &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="124"/>
        <source>No attachment folder could be made for the note &quot;%1&quot;: %2.</source>
        <translation>No se pudo crear una carpeta de adjuntos para la nota &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="144"/>
        <source>The attachment folder of the note &quot;%1&quot; could not be recorded in %2: %3. Nothing was changed.</source>
        <translation>No se pudo registrar la carpeta de adjuntos de la nota &quot;%1&quot; en %2: %3. No se cambió nada.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="191"/>
        <source>An error occurred when copying the file %1: %2. The note&apos;s files are as they were.</source>
        <translation>Se produjo un error al copiar el archivo %1: %2. Los archivos de la nota quedan como estaban.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="218"/>
        <source>The file &quot;%1&quot; was moved to the trash.</source>
        <translation>El archivo &quot;%1&quot; se movió a la papelera.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="221"/>
        <source>there is no trash folder, and %1 can not be made</source>
        <translation>no hay carpeta de papelera y no se puede crear %1</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="233"/>
        <source>The file &quot;%1&quot; could not be deleted: %2</source>
        <translation>No se pudo eliminar el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="234"/>
        <source>The file &quot;%1&quot; was deleted.</source>
        <translation>Se eliminó el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="246"/>
        <source>File Folder Name: %1</source>
        <translation>Carpeta de archivos: %1</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="287"/>
        <source>The attempt to add a link failed. Try creating a new note and then attach the link.</source>
        <translation>No se pudo añadir el enlace. Pruebe a crear una nota nueva y adjuntar después el enlace.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="291"/>
        <source>The link list %1 was changed outside Kavrix; it was reloaded and the link added after its links.</source>
        <translation>La lista de enlaces %1 se modificó fuera de Kavrix; se recargó y el enlace se añadió tras sus enlaces.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="328"/>
        <source>The link %1 is no longer in the link list %2: it was changed outside Kavrix. Nothing was deleted; the links were reloaded.</source>
        <translation>El enlace %1 ya no está en la lista de enlaces %2: se modificó fuera de Kavrix. No se eliminó nada; los enlaces se recargaron.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="331"/>
        <source>The link %1 could not be deleted from %2: %3 Nothing was deleted; the links were reloaded.</source>
        <translation>No se pudo eliminar el enlace %1 de %2: %3 No se eliminó nada; los enlaces se recargaron.</translation>
    </message>
</context>
<context>
    <name>kavrix::NoteDocument</name>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="58"/>
        <source>You may read the file %1 but not change it.</source>
        <translation>Puede leer el archivo %1, pero no modificarlo.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="113"/>
        <source>%1 is open read-only, so nothing in it can be changed here. %2</source>
        <translation>%1 está abierto en solo lectura, así que aquí no se puede cambiar nada en él. %2</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="127"/>
        <source>The note file %1 is no longer there: it was moved or deleted outside Kavrix. Nothing was changed.</source>
        <translation>El archivo de notas %1 ya no está: se movió o eliminó fuera de Kavrix. No se cambió nada.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="140"/>
        <source>The file %1 was changed outside Kavrix, so nothing was changed. The list was reloaded; please try again.</source>
        <translation>El archivo %1 se modificó fuera de Kavrix, así que no se cambió nada. La lista se recargó; inténtelo de nuevo.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="278"/>
        <location filename="../src/app/document/note_document.cpp" line="290"/>
        <source>The note file %1 could not be written.</source>
        <translation>No se pudo escribir el archivo de notas %1.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="384"/>
        <location filename="../src/app/document/note_document_delete.cpp" line="13"/>
        <location filename="../src/app/document/note_document_sync.cpp" line="317"/>
        <source>This file holds as many notes as a note file can (%1). Please start a new file for further notes.</source>
        <translation>Este archivo contiene tantas notas como admite un archivo de notas (%1). Cree un archivo nuevo para más notas.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="402"/>
        <source>The new note could not be written to %1.</source>
        <translation>No se pudo escribir la nota nueva en %1.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="454"/>
        <location filename="../src/app/document/note_document_sync.cpp" line="315"/>
        <source>The note could not be saved to %1.</source>
        <translation>No se pudo guardar la nota en %1.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/document/note_document.cpp" line="511"/>
        <source>The search found %n matching records.</source>
        <translation>
            <numerusform>La búsqueda encontró %n registro coincidente.</numerusform>
            <numerusform>La búsqueda encontró %n registros coincidentes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/document/note_document.cpp" line="536"/>
        <source>There are %n records in the %1 category</source>
        <translation>
            <numerusform>Hay %n registro en la categoría %1</numerusform>
            <numerusform>Hay %n registros en la categoría %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="55"/>
        <source>Please select a record</source>
        <translation>Seleccione un registro</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="61"/>
        <source>The new note was removed.</source>
        <translation>Se quitó la nota nueva.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="70"/>
        <source>The note could not be deleted from %1.</source>
        <translation>No se pudo eliminar la nota de %1.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="79"/>
        <source>The note &quot;%1&quot; was changed or deleted outside Kavrix, so it was not deleted from %2. The list was reloaded.</source>
        <translation>La nota &quot;%1&quot; se modificó o eliminó fuera de Kavrix, así que no se eliminó de %2. La lista se recargó.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="106"/>
        <source>Note deleted. Edit &gt; Undo Delete brings it back.</source>
        <translation>Nota eliminada. Editar &gt; Deshacer eliminación la recupera.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="114"/>
        <source>The note file %1 could not be converted to UTF-8.</source>
        <translation>No se pudo convertir el archivo de notas %1 a UTF-8.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="130"/>
        <source>The note file %1 now stores its text as UTF-8.</source>
        <translation>El archivo de notas %1 ahora guarda su texto como UTF-8.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="141"/>
        <source>The deleted note could not be put back into %1.</source>
        <translation>No se pudo restaurar la nota eliminada en %1.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="155"/>
        <location filename="../src/app/document/note_document_delete.cpp" line="156"/>
        <source>The deleted note is back.</source>
        <translation>Se ha recuperado la nota eliminada.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="491"/>
        <source>Please type a search key.</source>
        <translation>Escriba un término de búsqueda.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="508"/>
        <source>Sorry! Search key not found.</source>
        <translation>No se encontró el término de búsqueda.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="76"/>
        <source>The file %1 was changed outside Kavrix; the list was reloaded.</source>
        <translation>El archivo %1 se modificó fuera de Kavrix; la lista se recargó.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="82"/>
        <source>The file is no longer there: it was moved or deleted outside Kavrix. Nothing was written.</source>
        <translation>El archivo ya no está: se movió o eliminó fuera de Kavrix. No se escribió nada.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="89"/>
        <source>The file kept changing outside Kavrix while it was written. Nothing was written; please try again.</source>
        <translation>El archivo siguió cambiando fuera de Kavrix mientras se escribía. No se escribió nada; inténtelo de nuevo.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="96"/>
        <source>%1 (conflict %2)</source>
        <translation>%1 (conflicto %2)</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="147"/>
        <source>it kept changing while it was read</source>
        <translation>siguió cambiando mientras se leía</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="150"/>
        <source>The file %1 was changed outside Kavrix but could not be read again (%2). Nothing was written.</source>
        <translation>El archivo %1 se modificó fuera de Kavrix, pero no se pudo volver a leer (%2). No se escribió nada.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="241"/>
        <source>The note file %1 is no longer there: it was moved or deleted outside Kavrix.</source>
        <translation>El archivo de notas %1 ya no está: se movió o eliminó fuera de Kavrix.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="256"/>
        <source>The note you are editing was changed or deleted there; saving keeps your edit as a new note.</source>
        <translation>La nota que edita se modificó o eliminó allí; al guardar, su edición se conserva como nota nueva.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="331"/>
        <source>The file %1 was changed outside Kavrix; your edit was kept as the new note &quot;%2&quot;.</source>
        <translation>El archivo %1 se modificó fuera de Kavrix; su edición se conservó como la nota nueva &quot;%2&quot;.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="335"/>
        <source>Your new note was added after the notes it holds now.</source>
        <translation>Su nota nueva se añadió después de las notas que el archivo contiene ahora.</translation>
    </message>
</context>
<context>
    <name>kavrix::NoteEditorPane</name>
    <message>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="27"/>
        <source>There is no note to type into. Add a note first.</source>
        <translation>No hay ninguna nota en la que escribir. Añada una nota primero.</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="29"/>
        <source>The title holds at most 60 bytes: the text that did not fit was left out.</source>
        <translation>El título admite como máximo 60 bytes: se omitió el texto que no cabía.</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="31"/>
        <source>The body holds at most 12000 bytes (a line break takes two): the text that did not fit was left out.</source>
        <translation>El texto admite como máximo 12000 bytes (un salto de línea cuenta dos): se omitió el texto que no cabía.</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="68"/>
        <source>Double-click on a word to copy</source>
        <translation>Doble clic en una palabra para copiarla</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="79"/>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="80"/>
        <source>Note text</source>
        <translation>Texto de la nota</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="81"/>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="82"/>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="89"/>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="83"/>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="91"/>
        <source>Links</source>
        <translation>Enlaces</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_trees.cpp" line="55"/>
        <source>Attach file</source>
        <translation>Adjuntar archivo</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_trees.cpp" line="56"/>
        <source>Delete file attachment</source>
        <translation>Eliminar archivo adjunto</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_trees.cpp" line="57"/>
        <source>Attach web or e-mail link</source>
        <translation>Adjuntar enlace web o de correo</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_trees.cpp" line="58"/>
        <source>Delete link</source>
        <translation>Eliminar enlace</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_trees.cpp" line="59"/>
        <source>Copy selected link</source>
        <translation>Copiar el enlace seleccionado</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_trees.cpp" line="64"/>
        <source>Double-click to open</source>
        <translation>Doble clic para abrir</translation>
    </message>
</context>
<context>
    <name>kavrix::NoteEdits</name>
    <message>
        <location filename="../src/app/commands/note_edits.cpp" line="35"/>
        <source>This note file stores its text in the single-byte Windows-1252 encoding, which can not hold these characters: %1

Convert the file to UTF-8 and save? Programs that read only Windows-1252 will then show its accented letters wrongly. Choose No to go back to editing.</source>
        <translation>Este archivo de notas guarda su texto en la codificación de un solo byte Windows-1252, que no puede contener estos caracteres: %1

¿Convertir el archivo a UTF-8 y guardar? Los programas que solo leen Windows-1252 mostrarán entonces mal sus letras acentuadas. Elija No para volver a editar.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/note_edits.cpp" line="47"/>
        <source>The shown note has changes that are not saved. Do you want to save them %1?</source>
        <translation>La nota mostrada tiene cambios sin guardar. ¿Desea guardarlos %1?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/note_edits.cpp" line="112"/>
        <source>untitled note</source>
        <translation>nota sin título</translation>
    </message>
    <message>
        <location filename="../src/app/commands/note_edits.cpp" line="127"/>
        <source>Kavrix was closed before your changes to &quot;%1&quot; were saved. Restore them?</source>
        <translation>Kavrix se cerró antes de guardar sus cambios en &quot;%1&quot;. ¿Restaurarlos?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/note_edits.cpp" line="161"/>
        <source>Your unsaved changes are back in the editor. Save the note to keep them.</source>
        <translation>Sus cambios sin guardar están de nuevo en el editor. Guarde la nota para conservarlos.</translation>
    </message>
</context>
<context>
    <name>kavrix::NoteListPane</name>
    <message>
        <location filename="../src/app/panes/note_list_pane.cpp" line="90"/>
        <source>Notes found</source>
        <translation>Notas encontradas</translation>
    </message>
</context>
<context>
    <name>kavrix::NoteMerge</name>
    <message>
        <location filename="../src/app/document/merge_commands.cpp" line="13"/>
        <source>The file %1 could not be read.</source>
        <translation>No se pudo leer el archivo %1.</translation>
    </message>
    <message>
        <location filename="../src/app/document/merge_commands.cpp" line="28"/>
        <source>The notes of %1 could not be read.</source>
        <translation>No se pudieron leer las notas de %1.</translation>
    </message>
    <message>
        <location filename="../src/app/document/merge_commands.cpp" line="53"/>
        <source>The note could not be added to %1.</source>
        <translation>No se pudo añadir la nota a %1.</translation>
    </message>
</context>
<context>
    <name>kavrix::NoteMergeCommands</name>
    <message>
        <location filename="../src/app/commands/note_merge_commands.cpp" line="16"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/app/commands/note_merge_commands.cpp" line="19"/>
        <source>Kavrix</source>
        <translation>Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/commands/note_merge_commands.cpp" line="27"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location filename="../src/app/commands/note_merge_commands.cpp" line="31"/>
        <source>before another file&apos;s notes are listed</source>
        <translation>antes de mostrar las notas de otro archivo</translation>
    </message>
</context>
<context>
    <name>kavrix::NoticeBar</name>
    <message>
        <location filename="../src/app/window/notice_bar.cpp" line="15"/>
        <source>Notices</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <location filename="../src/app/window/notice_bar.cpp" line="59"/>
        <source>Close this notice</source>
        <translation>Cerrar este aviso</translation>
    </message>
</context>
<context>
    <name>kavrix::OutsideWatch</name>
    <message>
        <location filename="../src/app/commands/outside_watch.cpp" line="74"/>
        <source>An unfinished change of %1 was found that does not belong to the file as it is now; it was set aside as %2. The file was left as it is.</source>
        <translation>Se encontró un cambio sin terminar de %1 que no corresponde al archivo tal como está ahora; se apartó como %2. El archivo se dejó como está.</translation>
    </message>
</context>
<context>
    <name>kavrix::PasswordPrompt</name>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="53"/>
        <location filename="../src/app/dialogs/password_gate.cpp" line="74"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="61"/>
        <source>Filename</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="83"/>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="85"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="133"/>
        <source>The file %1 could not be read.

%2</source>
        <translation>No se pudo leer el archivo %1.

%2</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="134"/>
        <location filename="../src/app/dialogs/password_gate.cpp" line="144"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="141"/>
        <source>Password Reminder</source>
        <translation>Recordatorio de contraseña</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="144"/>
        <source>Incorrect password. Please try again</source>
        <translation>Contraseña incorrecta. Inténtelo de nuevo</translation>
    </message>
</context>
<context>
    <name>kavrix::PasswordSetupDialog</name>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="30"/>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="146"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="38"/>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="55"/>
        <source>Enter Password</source>
        <translation>Introducir contraseña</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="59"/>
        <source>Repeat Password</source>
        <translation>Repetir contraseña</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="63"/>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="73"/>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="75"/>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="78"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="94"/>
        <source>The password only guards opening this file in Kavrix; the notes in it are not encrypted.</source>
        <translation>La contraseña solo protege la apertura de este archivo en Kavrix; sus notas no están cifradas.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="146"/>
        <source>Passwords don&apos;t match. Please re-enter.</source>
        <translation>Las contraseñas no coinciden. Vuelva a introducirlas.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="166"/>
        <source>The password could not be stored.</source>
        <translation>No se pudo guardar la contraseña.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="166"/>
        <source>Hashing the password failed.</source>
        <translation>Falló el cálculo del hash de la contraseña.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="169"/>
        <source>The password could not be written to %1.</source>
        <translation>No se pudo escribir la contraseña en %1.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="189"/>
        <source>The file %1 could not be read.</source>
        <translation>No se pudo leer el archivo %1.</translation>
    </message>
</context>
<context>
    <name>kavrix::Printing</name>
    <message>
        <location filename="../src/app/commands/print_commands.cpp" line="15"/>
        <source>The printer is not accepting the print request.  Your printer software may be corrupted.  If the problem continues, you may want to reinstall the printer software.</source>
        <translation>La impresora no acepta la solicitud de impresión.  Puede que el software de la impresora esté dañado.  Si el problema continúa, reinstale el software de la impresora.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/print_commands.cpp" line="24"/>
        <source>Printer Error</source>
        <translation>Error de impresora</translation>
    </message>
    <message>
        <location filename="../src/app/commands/print_commands.cpp" line="48"/>
        <source>Printing of notes with images is limited to 2000 characters.</source>
        <translation>La impresión de notas con imágenes se limita a 2000 caracteres.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/print_commands.cpp" line="51"/>
        <source>Image Printing</source>
        <translation>Impresión de imágenes</translation>
    </message>
    <message>
        <location filename="../src/app/commands/print_commands.cpp" line="91"/>
        <source>There is no note to print.</source>
        <translation>No hay ninguna nota que imprimir.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/print_commands.cpp" line="92"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location filename="../src/print/note_page.cpp" line="36"/>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>kavrix::Prompt</name>
    <message>
        <location filename="../src/app/desktop/prompt.cpp" line="148"/>
        <source>Kavrix files (*.kvx)|*.kvx</source>
        <extracomment>A file filter: only the descriptions before each | are translated.</extracomment>
        <translation>Archivos Kavrix (*.kvx)|*.kvx</translation>
    </message>
</context>
<context>
    <name>kavrix::RecoveryKeeper</name>
    <message>
        <location filename="../src/app/document/recovery_keeper.cpp" line="36"/>
        <source>Your unsaved changes could not be kept in a recovery copy: %1</source>
        <translation>No se pudieron conservar sus cambios sin guardar en una copia de recuperación: %1</translation>
    </message>
</context>
<context>
    <name>kavrix::SimpleCombo</name>
    <message>
        <location filename="../src/app/panes/note_list_pane.cpp" line="50"/>
        <source>Chosen note</source>
        <translation>Nota elegida</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_list_pane.cpp" line="53"/>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>kavrix::StatusPanels</name>
    <message>
        <location filename="../src/app/window/status_panels.cpp" line="55"/>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
</context>
<context>
    <name>kavrix::ToolsCommands</name>
    <message>
        <location filename="../src/app/commands/tools_commands.cpp" line="27"/>
        <source>Printer Error</source>
        <translation>Error de impresora</translation>
    </message>
    <message>
        <location filename="../src/app/commands/tools_commands.cpp" line="35"/>
        <source>Calculation History</source>
        <translation>Historial de cálculos</translation>
    </message>
    <message>
        <location filename="../src/app/commands/tools_commands.cpp" line="52"/>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
</context>
<context>
    <name>kavrix::ToolsPane</name>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="73"/>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="74"/>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="144"/>
        <source>Calculator display</source>
        <translation>Pantalla de la calculadora</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="152"/>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="153"/>
        <source>Square Root</source>
        <translation>Raíz cuadrada</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="154"/>
        <source>Clear memory</source>
        <translation>Borrar memoria</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="156"/>
        <source>Add to memory</source>
        <translation>Sumar a la memoria</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="159"/>
        <source>Paste memory</source>
        <translation>Pegar memoria</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="170"/>
        <source>Equal</source>
        <translation>Igual</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="171"/>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="172"/>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="173"/>
        <source>Subtract</source>
        <translation>Restar</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="174"/>
        <source>Add</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="181"/>
        <location filename="../src/tools/ui/tools_pane.cpp" line="325"/>
        <source>Memory contents</source>
        <translation>Contenido de la memoria</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="185"/>
        <source>Transfer selection to calculator</source>
        <translation>Pasar la selección a la calculadora</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="191"/>
        <location filename="../src/tools/ui/tools_pane.cpp" line="248"/>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="191"/>
        <source>Clear calculation list</source>
        <translation>Borrar la lista de cálculos</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="204"/>
        <source>Calculation list</source>
        <translation>Lista de cálculos</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="220"/>
        <source>Copy Selection</source>
        <translation>Copiar selección</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="220"/>
        <source>Copy selected calculation</source>
        <translation>Copiar el cálculo seleccionado</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="226"/>
        <source>Print Output</source>
        <translation>Imprimir resultado</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="226"/>
        <source>Print calculation output</source>
        <translation>Imprimir los cálculos</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="232"/>
        <source>Calculation history</source>
        <translation>Historial de cálculos</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="246"/>
        <source>Next Month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="247"/>
        <source>Next Year</source>
        <translation>Año siguiente</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="249"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="265"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="267"/>
        <source>Copy &amp;Result</source>
        <translation>Copiar &amp;resultado</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="269"/>
        <source>Copy &amp;Memory</source>
        <translation>Copiar &amp;memoria</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="271"/>
        <source>Copy &amp;List Selection</source>
        <translation>Copiar selección de la &amp;lista</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="273"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="275"/>
        <source>&amp;Close Calculator</source>
        <translation>&amp;Cerrar calculadora</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="308"/>
        <source>Calculation History</source>
        <translation>Historial de cálculos</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="315"/>
        <source>System limit exceeded</source>
        <translation>Límite superado</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="324"/>
        <source>Empty</source>
        <translation>Vacía</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="428"/>
        <source>Year</source>
        <translation>Año</translation>
    </message>
</context>
<context>
    <name>kavrix::cli::Texts</name>
    <message>
        <location filename="../src/cli/commands.cpp" line="33"/>
        <source>Password for %1: </source>
        <translation>Contraseña de %1: </translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="48"/>
        <location filename="../src/cli/merge_command.cpp" line="41"/>
        <source>%1 has a password, and the password file %2 could not be read: %3.</source>
        <translation>%1 tiene contraseña, y no se pudo leer el archivo de contraseña %2: %3.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="57"/>
        <location filename="../src/cli/merge_command.cpp" line="44"/>
        <source>%1 has a password: run kavrix-cli from a terminal to enter it, or give it with --password-file PWFILE.</source>
        <translation>%1 tiene contraseña: ejecute kavrix-cli desde un terminal para introducirla, o indíquela con --password-file PWFILE.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="63"/>
        <location filename="../src/cli/merge_command.cpp" line="83"/>
        <location filename="../src/cli/merge_command.cpp" line="130"/>
        <source>wrong password for %1.</source>
        <translation>contraseña incorrecta para %1.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="77"/>
        <source>%1 is damaged: %2.</source>
        <translation>%1 está dañado: %2.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="142"/>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="155"/>
        <source>add, set: the note&apos;s title</source>
        <translation>add, set: el título de la nota</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="156"/>
        <source>add, set: the note&apos;s body is the text of BODYFILE
(- reads it from standard input)</source>
        <translation>add, set: el texto de la nota es el de BODYFILE (con -
se lee de la entrada estándar)</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="160"/>
        <source>show this help and exit</source>
        <translation>muestra esta ayuda y termina</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="161"/>
        <source>show the version number and exit</source>
        <translation>muestra el número de versión y termina</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="166"/>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="199"/>
        <source>pdf   prints the note at record number RECORD to the PDF file OUT.pdf as the
      program prints it: &quot;Subject:&quot; and the title, a rule, and the whole body
      over as many pages as needed. OUT.pdf is replaced whole, or left as it was
      when it could not be written; - is standard output.
</source>
        <translation>pdf   imprime la nota del número de registro RECORD en el archivo PDF OUT.pdf
      tal como la imprime el programa: &quot;Subject:&quot; y el título, una línea
      horizontal y todo el texto en tantas páginas como haga falta. OUT.pdf se
      reemplaza entero, o se deja como estaba si no se pudo escribir; - es la
      salida estándar.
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
        <translation>add   añade una nota tras la última nota de FILE, con el título TITLE, el texto
      leído de BODYFILE y la categoría CAT (cada uno vacío si no se indica), y
      muestra su número de registro.
set   cambia la nota del número de registro RECORD: su título, texto o
      categoría, lo que se indique; lo demás queda como está. Muestra RECORD.
delete elimina la nota del número de registro RECORD; las notas que la siguen
      bajan un número de registro. Su carpeta de adjuntos se queda en la carpeta
      de notas.
      merge, add, set y delete modifican FILE cada uno en una sola escritura
      atómica, y se rechazan mientras una ventana de Kavrix tiene FILE abierto
      para cambios.
      Un título es una sola línea de 60 bytes de UTF-8 como máximo; un texto, de
      12000 como máximo (un fin de línea cuenta por dos); se quitan los espacios
      de alrededor, así como el fin de línea con que termina BODYFILE. Un texto
      más largo se rechaza, nunca se recorta. BODYFILE es texto UTF-8. Con
      --format, add y set escriben la nota como lo hace show.
</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="226"/>
        <source>FILE is only read, never created; merge, add, set and delete change it, no other
command does.
It is damaged when its size is not a whole number of 12400-byte records or its
header names records it does not hold.
</source>
        <translation>FILE solo se lee, nunca se crea; merge, add, set y delete lo modifican, ningún
otro comando lo hace.
Está dañado cuando su tamaño no es un número entero de registros de 12400 bytes
o su cabecera nombra registros que no contiene.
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
        <translation>--format tsv escribe una línea de cabecera y después una línea por nota: número
      de registro, título, categoría y carpeta de adjuntos (y, con show, el
      texto), separados por tabuladores; una barra invertida, un tabulador, un
      avance de línea o un retorno de carro en un campo se escribe como \\, \t,
      \n o \r.
--format json escribe una matriz de objetos con las claves &quot;record&quot;, &quot;title&quot;,
      &quot;category&quot; y &quot;attachment_folder&quot;; show escribe un solo objeto que además
      tiene &quot;body&quot;. Los textos son UTF-8; los bytes que no lo son se convierten
      en U+FFFD.
</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="150"/>
        <source>the password of a guarded FILE is the first line of
PWFILE (- reads it from standard input)</source>
        <translation>la contraseña de un FILE protegido es la primera línea
de PWFILE (con - se lee de la entrada estándar)</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="88"/>
        <source>%1: an unfinished change is pending, so the file is not read now; it will be completed or undone when the file is next opened in Kavrix.</source>
        <translation>%1: hay un cambio sin terminar pendiente, así que el archivo no se lee ahora; se completará o se deshará la próxima vez que el archivo se abra en Kavrix.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="152"/>
        <source>list, search, show, add and set write text (the
default), tsv or json; export: tab (the default),
markdown or html</source>
        <translation>list, search, show, add y set escriben text
(predeterminado), tsv o json; export: tab
(predeterminado), markdown o html</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="158"/>
        <source>add, set: the note&apos;s category, one of FILE&apos;s
category list (an empty CAT: none)</source>
        <translation>add, set: la categoría de la nota, una de la lista de
categorías de FILE (CAT vacío: ninguna)</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="162"/>
        <source>ends the options: a FILE or KEY may then begin
with &apos;-&apos;</source>
        <translation>termina las opciones: después, FILE o KEY pueden
empezar por &apos;-&apos;</translation>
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
        <translation>list  muestra una línea por cada nota del archivo de notas FILE, por orden de
      título: el número de registro de la nota, un tabulador y su título.
show  muestra la nota del número de registro RECORD: su título, categoría y
      carpeta de adjuntos, una línea vacía y su texto.
search muestra, como list, las notas que contienen KEY en su número de registro,
      título, texto o categoría, o en los nombres de sus archivos adjuntos o de
      sus enlaces; no distingue mayúsculas de minúsculas y basta con cualquier
      parte de una palabra.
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
        <translation>export escribe todas las notas de FILE, por orden de título, en el archivo de
      texto OUT.txt: una línea por nota, con el título, un tabulador y el texto
      (sus saltos de línea como dos espacios), terminada en CR LF; UTF-8.
      OUT.txt se reemplaza cuando el texto está escrito entero; - es la salida
      estándar, y en una tubería o un dispositivo se escribe directamente. Nunca
      se escribe encima de un archivo de notas ni de un enlace simbólico a un
      archivo. pdf escribe OUT.pdf de la misma manera. Con --format markdown o
      html, export crea la carpeta nueva DIR (se rechaza si DIR existe): una
      página por nota con su título, texto, categoría, enlaces y archivos
      adjuntos (copiados a su lado), y un index.md o index.html que lista las
      notas por categoría; DIR aparece completa o no aparece.
</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="195"/>
        <source>import makes the new note file NEWFILE.kvx, its folder &quot;NEWFILE Library&quot; and
      its category list beside it, from such a text (UTF-8, or Windows-1252;
      any line ends; an RTF file gives its plain text); TEXT - is standard
      input. It never overwrites a note file or takes over a note folder.
</source>
        <translation>import crea el archivo de notas nuevo NEWFILE.kvx y, a su lado, su carpeta
      &quot;NEWFILE Library&quot; y su lista de categorías, a partir de un texto así
      (UTF-8 o Windows-1252; cualquier fin de línea; de un archivo RTF se toma
      su texto sin formato); TEXT - es la entrada estándar. Nunca sobrescribe un
      archivo de notas ni se apropia de una carpeta de notas.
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
        <translation>merge añade a FILE cada nota del archivo de notas OTHER.kvx que FILE no contiene
      (con el mismo título y texto), con su categoría (que se añade a la lista
      de categorías de FILE si falta allí), una copia de su carpeta de adjuntos
      y sus enlaces, todo en una sola escritura atómica, y muestra
      &quot;Añadido: N notas (ya presentes: M).&quot; Se rechaza mientras una ventana de
      Kavrix tiene FILE abierto para cambios. OTHER.kvx solo se lee; así se
      fusiona de nuevo en FILE la copia en conflicto de FILE que hizo un
      programa de sincronización.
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
        <translation>Un archivo con contraseña no muestra nada hasta que se da la contraseña: se lee
de PWFILE o, si no, se pide en el terminal. Con merge, la primera línea de
PWFILE sirve para ambos archivos. Con --password-file -, la primera línea de la
entrada estándar es la contraseña (si se escribe en un terminal, no se muestra);
la entrada estándar no da entonces ningún otro texto.
Al escribir en un terminal, los caracteres de control de las notas se muestran
como U+FFFD; al escribir en una tubería o un archivo, los bytes de las notas se
mantienen tal cual.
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
        <translation>Estado de salida: 0 correcto, 1 argumentos incorrectos, 2 archivo inexistente o
ilegible, 3 archivo dañado, 4 ninguna nota en ese número de registro, 5 ninguna
nota contiene el término de búsqueda,
6 contraseña incorrecta, 7 el archivo tiene contraseña y no se pudo pedirla,
8 el archivo de notas nuevo, su carpeta de notas o la carpeta DIR de la
   exportación ya existe,
9 el texto no contiene ninguna nota,
10 no se pudo escribir la salida (estándar, texto, archivo de notas o PDF),
11 merge, add, set, delete: una ventana de Kavrix u otro programa tiene FILE
   abierto para cambios, o hay un cambio sin terminar en FILE (ábralo antes en
   Kavrix),
12 merge, add: FILE no puede contener las notas que se añadirían (máximo 32766),
13 add, set: el título o el texto es más largo de lo que admite una nota, el
   título no es una sola línea, BODYFILE no es UTF-8, o CAT no está en la lista
   de categorías de FILE.
</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="291"/>
        <source>it has no notes</source>
        <translation>no tiene notas</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="292"/>
        <source>its notes are records 2 to %1</source>
        <translation>sus notas son los registros del 2 al %1</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="293"/>
        <source>%1 has no note at record %2: %3.</source>
        <translation>%1 no tiene ninguna nota en el registro %2: %3.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="350"/>
        <source>Try &apos;kavrix-cli --help&apos; for more information.</source>
        <translation>Pruebe &apos;kavrix-cli --help&apos; para más información.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="386"/>
        <source>unknown export format &apos;%1&apos;: use tab, markdown or html.</source>
        <translation>formato de exportación desconocido &apos;%1&apos;: use tab, markdown o html.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="393"/>
        <source>unknown format &apos;%1&apos;: use text, tsv or json.</source>
        <translation>formato desconocido &apos;%1&apos;: use text, tsv o json.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="397"/>
        <source>--format applies to list, search, show, add, set and export only.</source>
        <translation>--format solo se aplica a list, search, show, add, set y export.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="408"/>
        <source>--title, --body-file and --category apply to add and set only.</source>
        <translation>--title, --body-file y --category solo se aplican a add y set.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="410"/>
        <source>add needs the new note&apos;s title: --title TITLE.</source>
        <translation>add necesita el título de la nota nueva: --title TITLE.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="413"/>
        <source>set needs what to change: --title, --body-file or --category.</source>
        <translation>set necesita saber qué cambiar: --title, --body-file o --category.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="418"/>
        <source>standard input (-) can give the password or the text, not both.</source>
        <translation>la entrada estándar (-) puede dar la contraseña o el texto, no ambos.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="427"/>
        <source>RECORD must be a record number, not &apos;%1&apos;.</source>
        <translation>RECORD debe ser un número de registro, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="47"/>
        <location filename="../src/cli/exchange_commands.cpp" line="95"/>
        <source>%1 could not be read: %2.</source>
        <translation>no se pudo leer %1: %2.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="33"/>
        <source>the body in %1 is longer than a note holds (%2 bytes of UTF-8, a line end counting two), so nothing was stored.</source>
        <translation>el texto de %1 es más largo de lo que admite una nota (%2 bytes de UTF-8, un fin de línea cuenta por dos), así que no se guardó nada.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="27"/>
        <source>the body in %1 is longer than a note of this file holds (%2 characters of Windows-1252, a line end counting two), so nothing was stored.</source>
        <translation>el texto de %1 es más largo de lo que cabe en una nota de este archivo (%2 caracteres de Windows-1252, un fin de línea cuenta dos), así que no se guardó nada.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="53"/>
        <source>%1 is not UTF-8 text, so nothing was stored.</source>
        <translation>%1 no es texto UTF-8, así que no se guardó nada.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="70"/>
        <source>the category list of %1 (%2) could not be read, so the category %3 can not be given; nothing was stored.</source>
        <translation>no se pudo leer la lista de categorías de %1 (%2), así que no se puede asignar la categoría %3; no se guardó nada.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="77"/>
        <source>%1 is not a category of %2, so nothing was stored. Its categories are: %3.</source>
        <translation>%1 no es una categoría de %2, así que no se guardó nada. Sus categorías son: %3.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="93"/>
        <source>record %1 was written, but could not be read back: %2</source>
        <translation>el registro %1 se escribió, pero no se pudo volver a leer: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="112"/>
        <source>%1 could not be written, so %2: %3</source>
        <translation>no se pudo escribir %1, así que %2: %3</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="123"/>
        <source>a title is one line: it may hold no line break, so nothing was stored.</source>
        <translation>un título es una sola línea: no puede contener saltos de línea, así que no se guardó nada.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="137"/>
        <source>the category is longer than the category list holds (%1 bytes of UTF-8), so nothing was stored.</source>
        <translation>la categoría es más larga de lo que admite la lista de categorías (%1 bytes de UTF-8), así que no se guardó nada.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="142"/>
        <source>&quot;%1&quot; lists every note: it is not a category a note can be given, so nothing was stored.</source>
        <translation>«%1» muestra todas las notas: no es una categoría que se pueda dar a una nota, así que no se guardó nada.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="156"/>
        <source>the title is longer than a note of this file holds (%1 characters of Windows-1252), so nothing was stored.</source>
        <translation>el título es más largo de lo que cabe en una nota de este archivo (%1 caracteres de Windows-1252), así que no se guardó nada.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="160"/>
        <source>the title is longer than a note holds (%1 bytes of UTF-8), so nothing was stored.</source>
        <translation>el título es más largo de lo que admite una nota (%1 bytes de UTF-8), así que no se guardó nada.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="167"/>
        <source>the category is longer than a note of this file holds (%1 characters of Windows-1252), so nothing was stored.</source>
        <translation>la categoría es más larga de lo que cabe en una nota de este archivo (%1 caracteres de Windows-1252), así que no se guardó nada.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="171"/>
        <source>the category is longer than a note holds (%1 bytes of UTF-8), so nothing was stored.</source>
        <translation>la categoría es más larga de lo que admite una nota (%1 bytes de UTF-8), así que no se guardó nada.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="181"/>
        <source>%1 stores its text in the single-byte Windows-1252 encoding, which can not hold %2, so nothing was stored. Saving such a note in Kavrix offers to convert the file to UTF-8.</source>
        <translation>%1 guarda su texto en la codificación de un solo byte Windows-1252, que no puede contener %2, así que no se guardó nada. Al guardar una nota así en Kavrix se ofrece convertir el archivo a UTF-8.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="192"/>
        <source>nothing was added</source>
        <translation>no se añadió nada</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="204"/>
        <source>%1 holds as many notes as a note file can (%2), so %3.</source>
        <translation>%1 contiene tantas notas como admite un archivo de notas (%2), así que %3.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="224"/>
        <source>nothing was changed</source>
        <translation>no se cambió nada</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="248"/>
        <source>nothing was deleted</source>
        <translation>no se eliminó nada</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="22"/>
        <location filename="../src/cli/merge_command.cpp" line="159"/>
        <source>1 note</source>
        <translation>1 nota</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/exchange_commands.cpp" line="22"/>
        <location filename="../src/cli/merge_command.cpp" line="159"/>
        <source>%n notes</source>
        <translation>
            <numerusform>%n nota</numerusform>
            <numerusform>%n notas</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="27"/>
        <source>Exported %1 to %2.</source>
        <translation>Exportado a %2: %1.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="38"/>
        <source>%1 exists: the export makes a new folder and never writes into one. Please give another name.</source>
        <translation>%1 ya existe: la exportación crea una carpeta nueva y nunca escribe en una existente. Indique otro nombre.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="46"/>
        <source>the notes could not be exported to %1: %2 Nothing was written.</source>
        <translation>no se pudieron exportar las notas a %1: %2 No se escribió nada.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="63"/>
        <source>%1: the export never writes there. Please give the name of a text file (or - for standard output).</source>
        <translation>%1: la exportación nunca escribe ahí. Indique el nombre de un archivo de texto (o - para la salida estándar).</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="70"/>
        <source>the notes could not be exported to %1: %2</source>
        <translation>no se pudieron exportar las notas a %1: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="84"/>
        <source>%1 is not a note file name: give NAME.kvx.</source>
        <translation>%1 no es un nombre de archivo de notas: indique NAME.kvx.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="89"/>
        <source>the folder %1 does not exist.</source>
        <translation>la carpeta %1 no existe.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="105"/>
        <source>No data found in %1: nothing was made.</source>
        <translation>No se encontraron datos en %1: no se creó nada.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="108"/>
        <source>%1 exists: kavrix-cli import makes a new note file and never overwrites one. Please give another name.</source>
        <translation>%1 ya existe: kavrix-cli import crea un archivo de notas nuevo y nunca sobrescribe uno existente. Indique otro nombre.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="113"/>
        <source>the note folder %1 exists: kavrix-cli import makes a new note file and never takes over another file&apos;s folder. Please give another name.</source>
        <translation>la carpeta de notas %1 ya existe: kavrix-cli import crea un archivo de notas nuevo y nunca se apropia de la carpeta de otro archivo. Indique otro nombre.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="120"/>
        <source>%1 could not be made: %2</source>
        <translation>no se pudo crear %1: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="123"/>
        <source>Imported %1 into %2.</source>
        <translation>Importado en %2: %1.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="128"/>
        <source>%1 lines past the first %2 were left out: a note file holds at most %2 notes.</source>
        <translation>líneas omitidas tras las primeras %2: %1; un archivo de notas admite como máximo %2 notas.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="133"/>
        <source>%1 had a title longer than a note holds (%2 bytes of UTF-8): the text that did not fit was left out.</source>
        <translation>%1 con un título más largo de lo que admite una nota (%2 bytes de UTF-8): se omitió el texto que no cabía.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="138"/>
        <source>%1 had a body longer than a note holds (%2 bytes of UTF-8): the text that did not fit was left out.</source>
        <translation>%1 con un texto más largo de lo que admite una nota (%2 bytes de UTF-8): se omitió el texto que no cabía.</translation>
    </message>
    <message>
        <location filename="../src/cli/input_file.cpp" line="15"/>
        <source>standard input</source>
        <translation>la entrada estándar</translation>
    </message>
    <message>
        <location filename="../src/cli/input_file.cpp" line="27"/>
        <source>%1 is a folder</source>
        <translation>%1 es una carpeta</translation>
    </message>
    <message>
        <location filename="../src/cli/main.cpp" line="58"/>
        <source>write error</source>
        <translation>error de escritura</translation>
    </message>
    <message>
        <location filename="../src/cli/main.cpp" line="59"/>
        <source>could not write the output: %1.</source>
        <translation>no se pudo escribir la salida: %1.</translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="63"/>
        <source>nothing was merged</source>
        <translation>no se fusionó nada</translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="68"/>
        <source>%1 and %2 are the same file: there is nothing to merge.</source>
        <translation>%1 y %2 son el mismo archivo: no hay nada que fusionar.</translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="96"/>
        <source>Close it there (or use File &gt; Merge Conflict Copy… in that window) and run the merge again.</source>
        <translation>Ciérrelo allí (o use Archivo &gt; Fusionar copia en conflicto… en esa ventana) y vuelva a ejecutar la fusión.</translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="147"/>
        <location filename="../src/cli/merge_command.cpp" line="155"/>
        <source> Nothing was merged.</source>
        <translation> No se fusionó nada.</translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="158"/>
        <source>Added %1 (%2 already present).</source>
        <translation>Añadido: %1 (ya presentes: %2).</translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="165"/>
        <source>%1 added to the category list</source>
        <translation>añadido a la lista de categorías: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="166"/>
        <source>1 category</source>
        <translation>1 categoría</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/merge_command.cpp" line="167"/>
        <source>%n categories</source>
        <translation>
            <numerusform>%n categoría</numerusform>
            <numerusform>%n categorías</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="169"/>
        <source>%1 copied</source>
        <translation>copiado: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="170"/>
        <location filename="../src/cli/merge_command.cpp" line="174"/>
        <source>1 attachment folder</source>
        <translation>1 carpeta de adjuntos</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/merge_command.cpp" line="171"/>
        <location filename="../src/cli/merge_command.cpp" line="175"/>
        <source>%n attachment folders</source>
        <translation>
            <numerusform>%n carpeta de adjuntos</numerusform>
            <numerusform>%n carpetas de adjuntos</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="173"/>
        <source>%1 of the file&apos;s own note folder named again</source>
        <translation>reutilizado de la carpeta de notas del propio archivo: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="177"/>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="189"/>
        <source>Conflict copies of the category list or link lists merged: categories added: %1; links added: %2.</source>
        <translation>Copias en conflicto de la lista de categorías o de las listas de enlaces fusionadas: categorías añadidas: %1; enlaces añadidos: %2.</translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_change.cpp" line="26"/>
        <source>%1: an unfinished change is pending; open the file in Kavrix first, which completes or undoes it. %2.</source>
        <translation>%1: hay un cambio sin terminar pendiente; abra antes el archivo en Kavrix, que lo completará o lo deshará. %2.</translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_change.cpp" line="72"/>
        <source>%1 is open for changes in a Kavrix window or another program, so %2. %3</source>
        <translation>%1 está abierto para cambios en una ventana de Kavrix o en otro programa, así que %2. %3</translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_change.cpp" line="44"/>
        <source>%1 can not be changed, so %2: %3</source>
        <translation>%1 no se puede cambiar, así que %2: %3</translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_change.cpp" line="60"/>
        <source>%1 is open for changes in a Kavrix window, so %2. %3</source>
        <translation>%1 está abierto para cambios en una ventana de Kavrix, así que %2. %3</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/note_file_change.cpp" line="64"/>
        <source>%1 is being changed by another kavrix-cli command, which did not finish within %n seconds, so %2. Please run the command again.</source>
        <translation>
            <numerusform>%1 está siendo modificado por otro comando de kavrix-cli, que no terminó en %n segundo, así que %2. Vuelva a ejecutar el comando.</numerusform>
            <numerusform>%1 está siendo modificado por otro comando de kavrix-cli, que no terminó en %n segundos, así que %2. Vuelva a ejecutar el comando.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_change.cpp" line="84"/>
        <source>%1 was changed by another program meanwhile, so %2. Please run the command again.</source>
        <translation>otro programa modificó %1 mientras tanto, así que %2. Vuelva a ejecutar el comando.</translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_change.cpp" line="102"/>
        <source>Close it there and run the command again.</source>
        <translation>Ciérrelo allí y vuelva a ejecutar el comando.</translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_change.cpp" line="109"/>
        <location filename="../src/cli/note_file_change.cpp" line="124"/>
        <source>%1 could not be read: %2</source>
        <translation>no se pudo leer %1: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_check.cpp" line="24"/>
        <source>its size (%1 bytes) is not a whole number of %2-byte records</source>
        <translation>su tamaño (%1 bytes) no es un número entero de registros de %2 bytes</translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_check.cpp" line="31"/>
        <source>its header says the last record is %1, but it holds %2</source>
        <translation>su cabecera indica que el último registro es el %1, pero contiene %2</translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_check.cpp" line="33"/>
        <source>1 record</source>
        <translation>1 registro</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/note_file_check.cpp" line="34"/>
        <source>%n records</source>
        <translation>
            <numerusform>%n registro</numerusform>
            <numerusform>%n registros</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/password_entry.cpp" line="96"/>
        <source>Password: </source>
        <translation>Contraseña: </translation>
    </message>
    <message>
        <location filename="../src/cli/password_entry.cpp" line="97"/>
        <source>standard input is a terminal that can not be read</source>
        <translation>la entrada estándar es un terminal que no se puede leer</translation>
    </message>
    <message>
        <location filename="../src/cli/password_entry.cpp" line="101"/>
        <source>standard input holds no line</source>
        <translation>la entrada estándar no contiene ninguna línea</translation>
    </message>
    <message>
        <location filename="../src/cli/pdf_command.cpp" line="46"/>
        <source>printing needs the Qt GUI library to be started.</source>
        <translation>para imprimir hace falta iniciar la biblioteca Qt GUI.</translation>
    </message>
    <message>
        <location filename="../src/cli/pdf_command.cpp" line="54"/>
        <source>%1; choose another name for the PDF file.</source>
        <translation>%1; elija otro nombre para el archivo PDF.</translation>
    </message>
    <message>
        <location filename="../src/cli/pdf_command.cpp" line="72"/>
        <source>%1 could not be written.</source>
        <translation>no se pudo escribir %1.</translation>
    </message>
    <message>
        <location filename="../src/cli/pdf_command.cpp" line="78"/>
        <source>%1 could not be written: %2</source>
        <translation>no se pudo escribir %1: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/search_command.cpp" line="29"/>
        <source>the search key is empty.</source>
        <translation>el término de búsqueda está vacío.</translation>
    </message>
</context>
</TS>
