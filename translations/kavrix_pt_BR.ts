<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <translation>Sobre o Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/help_window.cpp" line="122"/>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>kavrix::AppearancePane</name>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="104"/>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="106"/>
        <source>Sans Serif (Def)</source>
        <translation>Sans Serif (padrão)</translation>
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
        <translation>Tamanho</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="120"/>
        <source>Small</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="121"/>
        <source>Medium (Def)</source>
        <translation>Médio (padrão)</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="122"/>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="127"/>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="129"/>
        <source>Title Text</source>
        <translation>Texto do título</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="130"/>
        <location filename="../src/app/panes/appearance_pane.cpp" line="133"/>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="132"/>
        <source>Note Text</source>
        <translation>Texto da nota</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="152"/>
        <source>View Options</source>
        <translation>Opções de exibição</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="156"/>
        <source>Reset text and background to default settings (click Apply button to reset)</source>
        <translation>Restaurar o texto e o fundo padrão (clique em Aplicar para restaurar)</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="159"/>
        <source>Keep Kavrix on top of other forms (stay on top)</source>
        <translation>Manter o Kavrix sobre as outras janelas (sempre visível)</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="165"/>
        <source>Defaults</source>
        <translation>Padrões</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="167"/>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="168"/>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Erro</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="38"/>
        <source>All files (*.*)|*.*</source>
        <extracomment>A file filter: only the description before the | is translated.</extracomment>
        <translation>Todos os arquivos (*.*)|*.*</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="40"/>
        <source>Select File to Attach</source>
        <translation>Selecionar arquivo para anexar</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="46"/>
        <source>A file named Links.log can not be attached, because the note keeps its links under that name. Rename the file and attach it again.</source>
        <translation>Não é possível anexar um arquivo chamado Links.log, porque a nota guarda os links dela com esse nome. Renomeie o arquivo e anexe-o novamente.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="53"/>
        <source>There is a duplicate file in the archive. Click OK to replace or Cancel to stop.</source>
        <translation>Já existe um arquivo com esse nome entre os anexos. Clique em OK para substituir ou em Cancelar para parar.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="55"/>
        <source>Duplicate File</source>
        <translation>Arquivo duplicado</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="67"/>
        <source>File Copy Failed</source>
        <translation>Falha ao copiar o arquivo</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="78"/>
        <source>Delete File Attachment</source>
        <translation>Excluir arquivo anexo</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="79"/>
        <source>Delete the attached file &quot;%1&quot; from this note?</source>
        <translation>Excluir desta nota o arquivo anexo &quot;%1&quot;?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="86"/>
        <source>The file &quot;%1&quot; can not be moved to the trash: %2

Delete it for good? This can not be undone.</source>
        <translation>Não é possível mover o arquivo &quot;%1&quot; para a lixeira: %2

Excluí-lo definitivamente? Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/attachment_commands.cpp" line="100"/>
        <source>Attachment Aborted</source>
        <translation>Anexo cancelado</translation>
    </message>
</context>
<context>
    <name>kavrix::CategoryChooser</name>
    <message>
        <location filename="../src/app/panes/category_chooser.cpp" line="48"/>
        <source>Category of this note</source>
        <translation>Categoria desta nota</translation>
    </message>
</context>
<context>
    <name>kavrix::CategoryCommands</name>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="133"/>
        <source>The category list %1 was changed outside Kavrix, so nothing was removed. The list was reloaded.</source>
        <translation>A lista de categorias %1 foi alterada fora do Kavrix, então nada foi removido. A lista foi recarregada.</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="141"/>
        <source>The category list %1 could not be written.</source>
        <translation>Não foi possível gravar a lista de categorias %1.</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="146"/>
        <source>The category %1 is no longer in the category list %2: it was renamed or deleted outside Kavrix. Nothing was changed; the list was reloaded.</source>
        <translation>A categoria %1 não está mais na lista de categorias %2: foi renomeada ou excluída fora do Kavrix. Nada foi alterado; a lista foi recarregada.</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="160"/>
        <source>There is already a category named %1. Please choose another name.</source>
        <translation>Já existe uma categoria chamada %1. Escolha outro nome.</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="201"/>
        <source>Renaming the category %1 in %2…</source>
        <translation>Renomeando a categoria %1 em %2…</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="202"/>
        <source>Deleting the category %1 in %2…</source>
        <translation>Excluindo a categoria %1 em %2…</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="220"/>
        <source>The category could not be changed in %1.</source>
        <translation>Não foi possível alterar a categoria em %1.</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="253"/>
        <source>Saving the categories of the notes in %1…</source>
        <translation>Salvando as categorias das notas em %1…</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="259"/>
        <source>The categories could not be saved to %1.</source>
        <translation>Não foi possível salvar as categorias em %1.</translation>
    </message>
</context>
<context>
    <name>kavrix::CategoryManager</name>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="21"/>
        <source>Please select a category.</source>
        <translation>Selecione uma categoria.</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="23"/>
        <source>You cannot delete this default category.</source>
        <translation>Não é possível excluir esta categoria padrão.</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="25"/>
        <source>Please select a record</source>
        <translation>Selecione um registro</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="27"/>
        <source>&quot;All Records&quot; lists every note: it is not a category a note can be given. Please select another category.</source>
        <translation>&quot;All Records&quot; lista todas as notas: não é uma categoria que uma nota possa receber. Selecione outra categoria.</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="31"/>
        <source>The category %1 is not in the category list: only its notes carry it, so it can not be deleted or renamed here. Create a category of that name to add it to the list, or assign its notes to another category.</source>
        <translation>A categoria %1 não está na lista de categorias: só as notas dela a usam, então ela não pode ser excluída nem renomeada aqui. Crie uma categoria com esse nome para adicioná-la à lista ou atribua as notas dela a outra categoria.</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="43"/>
        <location filename="../src/categories/ui/category_manager.cpp" line="279"/>
        <location filename="../src/categories/ui/category_manager.cpp" line="282"/>
        <source>Delete selected category</source>
        <translation>Excluir a categoria selecionada</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="151"/>
        <source>Categories Control Panel</source>
        <translation>Painel de controle de categorias</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="158"/>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="161"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="174"/>
        <source>Rename Category</source>
        <translation>Renomear categoria</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="210"/>
        <source>Use the control panel to add, delete, or rename categories and to assign records. Right-click on a selected category to rename. </source>
        <translation>Use o painel de controle para adicionar, excluir ou renomear categorias e atribuir registros. Clique com o botão direito numa categoria selecionada para renomeá-la. </translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="224"/>
        <source>Select Category</source>
        <translation>Selecionar categoria</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="230"/>
        <source>Categories</source>
        <translation>Categorias</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="231"/>
        <source>Right-click to rename a category</source>
        <translation>Botão direito para renomear uma categoria</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="249"/>
        <source>Add the new category</source>
        <translation>Adicionar a nova categoria</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="264"/>
        <location filename="../src/categories/ui/category_manager.cpp" line="265"/>
        <source>Create new category</source>
        <translation>Criar nova categoria</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="292"/>
        <location filename="../src/categories/ui/category_manager.cpp" line="362"/>
        <location filename="../src/categories/ui/category_manager.cpp" line="387"/>
        <location filename="../src/categories/ui/category_manager.cpp" line="528"/>
        <source>Assign Record</source>
        <translation>Atribuir registro</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="305"/>
        <source>Queue the selected note for the category</source>
        <translation>Pôr a nota selecionada na fila da categoria</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="310"/>
        <source>Notes to assign</source>
        <translation>Notas a atribuir</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="317"/>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="420"/>
        <source>Assign records to %1</source>
        <translation>Atribuir registros a %1</translation>
    </message>
</context>
<context>
    <name>kavrix::CategoryNameBox</name>
    <message>
        <location filename="../src/categories/ui/category_name_box.cpp" line="21"/>
        <source>A category name holds at most %1 bytes: the text that did not fit was left out.</source>
        <translation>Um nome de categoria comporta no máximo %1 bytes: o texto que não coube foi omitido.</translation>
    </message>
</context>
<context>
    <name>kavrix::CategoryPane</name>
    <message>
        <location filename="../src/categories/ui/category_pane.cpp" line="142"/>
        <source>Categories</source>
        <translation>Categorias</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_pane.cpp" line="143"/>
        <source>Select category</source>
        <translation>Selecionar categoria</translation>
    </message>
</context>
<context>
    <name>kavrix::CategoryRenameDialog</name>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="116"/>
        <source>Rename Category</source>
        <translation>Renomear categoria</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="120"/>
        <source>New category name</source>
        <translation>Novo nome da categoria</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="122"/>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Fora da lista de categorias</translation>
    </message>
</context>
<context>
    <name>kavrix::CategoryWindows</name>
    <message>
        <location filename="../src/app/commands/category_windows.cpp" line="108"/>
        <source>Error</source>
        <translation>Erro</translation>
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
        <translation>Uso: kavrix [OPÇÃO]... [FILE.kvx]
Kavrix, um banco de dados de notas e documentos: abre o arquivo de notas
FILE.kvx; senão, o arquivo de notas que estava aberto quando o Kavrix foi
fechado pela última vez; senão, um novo arquivo de notas temporário.

Opções:
  -h, --help     mostra esta ajuda e sai
  -v, --version  mostra o número da versão e sai
  --             encerra as opções: um FILE pode então começar com &apos;-&apos;

Um FILE relativo é tomado da pasta atual. Um nome de arquivo simples que não
esteja lá é tomado da sua pasta Documentos.
Suas notas ficam em ~/Documents/Kavrix Library; as configurações ficam em
~/.config/kavrix/kavrix.conf. Veja kavrix(1) e kavrix-cli(1).
</translation>
    </message>
    <message>
        <location filename="../src/app/settings/command_line.cpp" line="69"/>
        <source>could not write to standard output</source>
        <translation>não foi possível gravar na saída padrão</translation>
    </message>
    <message>
        <location filename="../src/app/settings/command_line.cpp" line="85"/>
        <source>Try &apos;kavrix --help&apos; for more information.</source>
        <translation>Tente &apos;kavrix --help&apos; para mais informações.</translation>
    </message>
    <message>
        <location filename="../src/app/settings/command_line.cpp" line="105"/>
        <source>only one note file can be opened at a time.</source>
        <translation>só é possível abrir um arquivo de notas por vez.</translation>
    </message>
</context>
<context>
    <name>kavrix::ConflictMerge</name>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="38"/>
        <source>there is no trash: the folder %1 could not be made</source>
        <translation>não há lixeira: não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="83"/>
        <source>Read-only: </source>
        <translation>Somente leitura: </translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="93"/>
        <source>A conflict copy of this file was made by a file-sync program: %1. Use File &gt; Merge Conflict Copy… to add its notes to this file.</source>
        <translation>Um programa de sincronização criou uma cópia em conflito deste arquivo: %1. Use Arquivo &gt; Mesclar cópia em conflito… para adicionar as notas dela a este arquivo.</translation>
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
        <translation>Não há mais nenhuma cópia em conflito ao lado de %1.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="116"/>
        <source>Merge Conflict Copy</source>
        <translation>Mesclar cópia em conflito</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="122"/>
        <source>%1 is not a conflict copy of %2, so nothing was merged. To add notes from any other file, use File &gt; Add Notes From Another Kavrix File.</source>
        <translation>%1 não é uma cópia em conflito de %2, então nada foi mesclado. Para adicionar notas de qualquer outro arquivo, use Arquivo &gt; Adicionar notas de outro arquivo Kavrix.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="137"/>
        <source>The conflict copy %1 could not be read.

%2</source>
        <translation>Não foi possível ler a cópia em conflito %1.

%2</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="138"/>
        <location filename="../src/app/commands/conflict_merge.cpp" line="192"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="161"/>
        <source>Merging the conflict copy %1 into %2…</source>
        <translation>Mesclando a cópia em conflito %1 em %2…</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="169"/>
        <source>The merge of the conflict copy %1 was stopped; nothing was changed.</source>
        <translation>A mesclagem da cópia em conflito %1 foi interrompida; nada foi alterado.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="180"/>
        <source>%1 was changed outside Kavrix while the conflict copy %2 was being merged, so nothing was merged. The file was read again: please merge the copy once more.</source>
        <translation>%1 foi alterado fora do Kavrix enquanto a cópia em conflito %2 era mesclada, então nada foi mesclado. O arquivo foi lido novamente: mescle a cópia mais uma vez.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="189"/>
        <source>The conflict copy %1 could not be merged into %2; nothing was changed.

%3</source>
        <translation>Não foi possível mesclar a cópia em conflito %1 em %2; nada foi alterado.

%3</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="204"/>
        <source>Conflict copy merged. Notes added: %1; already present: %2.</source>
        <translation>Cópia em conflito mesclada. Notas adicionadas: %1; já presentes: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="207"/>
        <source>The notes of the conflict copy %1 were merged into %2.

Notes added: %3
Notes already present: %4
Categories added: %5
Attachment folders copied: %6</source>
        <translation>As notas da cópia em conflito %1 foram mescladas em %2.

Notas adicionadas: %3
Notas já presentes: %4
Categorias adicionadas: %5
Pastas de anexos copiadas: %6</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="217"/>
        <source>Attachment folders found in this file&apos;s folder: %1</source>
        <translation>Pastas de anexos encontradas na pasta deste arquivo: %1</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="234"/>
        <source>Move the conflict copy %1 and its note folder %2 to the trash?</source>
        <translation>Mover para a lixeira a cópia em conflito %1 e a pasta de notas %2?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="236"/>
        <source>Move the conflict copy %1 to the trash?</source>
        <translation>Mover para a lixeira a cópia em conflito %1?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="243"/>
        <source>The conflict copy %1 could not be moved to the trash (%2), so it was left where it is. Its notes are in %3 now: you may delete it yourself.</source>
        <translation>Não foi possível mover para a lixeira a cópia em conflito %1 (%2), então ela ficou onde está. As notas dela já estão em %3: você mesmo pode excluí-la.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="252"/>
        <source>The note folder %1 of the conflict copy could not be moved to the trash (%2), so it was left where it is.</source>
        <translation>Não foi possível mover para a lixeira a pasta de notas %1 da cópia em conflito (%2), então ela ficou onde está.</translation>
    </message>
</context>
<context>
    <name>kavrix::ExchangeCommands</name>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="27"/>
        <source>Tab delimited text files (*.txt)|*.txt</source>
        <extracomment>A file filter: only the descriptions before each | are translated.</extracomment>
        <translation>Arquivos de texto delimitado por tabulações (*.txt)|*.txt</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="30"/>
        <source>Text files (*.txt)|*.txt|Tab files (*.tab)|*.tab|All files (*.*)|*.*</source>
        <extracomment>A file filter: only the descriptions before each | are translated.</extracomment>
        <translation>Arquivos de texto (*.txt)|*.txt|Arquivos de tabulações (*.tab)|*.tab|Todos os arquivos (*.*)|*.*</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="41"/>
        <source>No data found.</source>
        <translation>Nenhum dado encontrado.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="42"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="125"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="153"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="169"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="194"/>
        <source>Error!</source>
        <translation>Erro!</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="51"/>
        <source>A note file holds at most %1 notes: the last %2 lines of the text were not imported.</source>
        <translation>Um arquivo de notas comporta no máximo %1 notas: as últimas %2 linhas do texto não foram importadas.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/commands/exchange_commands.cpp" line="57"/>
        <source>Notes with a title longer than a note holds (%1 bytes): %n. The text that did not fit was left out.</source>
        <translation>
            <numerusform>Nota com título maior do que uma nota comporta (%1 bytes): %n. O texto que não coube foi omitido.</numerusform>
            <numerusform>Notas com título maior do que uma nota comporta (%1 bytes): %n. O texto que não coube foi omitido.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/commands/exchange_commands.cpp" line="63"/>
        <source>Notes with a body longer than a note holds (%1 bytes): %n. The text that did not fit was left out.</source>
        <translation>
            <numerusform>Nota com texto maior do que uma nota comporta (%1 bytes): %n. O texto que não coube foi omitido.</numerusform>
            <numerusform>Notas com texto maior do que uma nota comporta (%1 bytes): %n. O texto que não coube foi omitido.</numerusform>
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
        <translation>%1 é o arquivo de notas aberto. A exportação nunca grava seu texto sobre um arquivo de notas: escolha outro nome.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="87"/>
        <source>%1 is a note file. The export never writes its text over a note file: please choose another name.</source>
        <translation>%1 é um arquivo de notas. A exportação nunca grava seu texto sobre um arquivo de notas: escolha outro nome.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="93"/>
        <source>%1 is a symbolic link. The export neither replaces a link nor writes through it to a file: please choose the file itself or another name.</source>
        <translation>%1 é um link simbólico. A exportação não substitui um link nem grava através dele num arquivo: escolha o próprio arquivo ou outro nome.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="99"/>
        <source>%1 is a folder: please choose a file name.</source>
        <translation>%1 é uma pasta: escolha um nome de arquivo.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="118"/>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="132"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="133"/>
        <source>Confirm Save As</source>
        <translation>Confirmar Salvar como</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="138"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="179"/>
        <source>Exporting the notes to %1…</source>
        <translation>Exportando as notas para %1…</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="151"/>
        <source>The file %1 could not be written: nothing was exported.

%2</source>
        <translation>Não foi possível gravar o arquivo %1: nada foi exportado.

%2</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="159"/>
        <source>Export to a New Markdown Folder</source>
        <translation>Exportar para uma nova pasta Markdown</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="160"/>
        <source>Export to a New HTML Folder</source>
        <translation>Exportar para uma nova pasta HTML</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="166"/>
        <source>%1 exists: the export makes a new folder of its own. Please choose a new name.</source>
        <translation>%1 já existe: a exportação cria uma pasta própria. Escolha um novo nome.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="192"/>
        <source>The folder %1 could not be written: nothing was exported.

%2</source>
        <translation>Não foi possível gravar a pasta %1: nada foi exportado.

%2</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/commands/exchange_commands.cpp" line="199"/>
        <source>Notes exported: %n. They are in the new folder %1.</source>
        <translation>
            <numerusform>Nota exportada: %n. Ela está na nova pasta %1.</numerusform>
            <numerusform>Notas exportadas: %n. Elas estão na nova pasta %1.</numerusform>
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
        <translation>antes de abrir outro arquivo</translation>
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
        <translation>é uma pasta</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="246"/>
        <source>it does not exist</source>
        <translation>não existe</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="247"/>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="251"/>
        <source>The file %1 could not be read: %2.</source>
        <translation>Não foi possível ler o arquivo %1: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="252"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="271"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="280"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="287"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="352"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="269"/>
        <source>The note file %1 could not be made: nothing was imported.

%2</source>
        <translation>Não foi possível criar o arquivo de notas %1: nada foi importado.

%2</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="276"/>
        <source>The folder %1 exists: an imported note file gets a new folder of its own. Please use a different name.</source>
        <translation>A pasta %1 já existe: um arquivo de notas importado recebe uma pasta nova própria. Use outro nome.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="284"/>
        <source>The note file %1 exists already: nothing was imported. Please use a different name.</source>
        <translation>O arquivo de notas %1 já existe: nada foi importado. Use outro nome.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="307"/>
        <source>The file %1 holds %2 notes: copied text only fills a file that holds one note. Please create a new Kavrix file before continuing.</source>
        <translation>O arquivo %1 contém %2 notas: o texto copiado só preenche um arquivo que contém uma nota. Crie um novo arquivo Kavrix antes de continuar.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="311"/>
        <source>Error...</source>
        <translation>Erro...</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="315"/>
        <source>This operation replaces (fills) the current file with a new Kavrix file from copied text. Do you wish to continue?</source>
        <translation>Esta operação substitui (preenche) o arquivo atual por um novo arquivo Kavrix feito a partir do texto copiado. Deseja continuar?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="318"/>
        <source>Please Note!</source>
        <translation>Atenção!</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="321"/>
        <source>before the copied text replaces the note</source>
        <translation>antes que o texto copiado substitua a nota</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="331"/>
        <source>Importing the copied text into %1…</source>
        <translation>Importando o texto copiado para %1…</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="350"/>
        <source>The copied text could not be written to %1.

%2</source>
        <translation>Não foi possível gravar o texto copiado em %1.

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
        <translation>Salvar como</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="69"/>
        <source>before another file is opened</source>
        <translation>antes de abrir outro arquivo</translation>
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
        <translation>Erro</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="44"/>
        <source>The folder %1 could not be made.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="49"/>
        <source>The folder %1 could not be written.</source>
        <translation>Não foi possível gravar na pasta %1.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="58"/>
        <source>%1 could not be written.</source>
        <translation>Não foi possível gravar %1.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="104"/>
        <source>%1

Do you want to open it read-only?</source>
        <translation>%1

Deseja abri-lo somente para leitura?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="105"/>
        <source>File In Use</source>
        <translation>Arquivo em uso</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="112"/>
        <source>before Kavrix closes</source>
        <translation>antes de fechar o Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="126"/>
        <source>The temporary file holds notes that are not saved under a name. Do you want to save them?</source>
        <translation>O arquivo temporário contém notas que não foram salvas com um nome. Deseja salvá-las?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="177"/>
        <source>The note file %1 is damaged: %2.

It is opened read-only, so that nothing in it is changed.</source>
        <translation>O arquivo de notas %1 está danificado: %2.

Ele é aberto somente para leitura, para que nada nele seja alterado.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="181"/>
        <source>The file is damaged: %1.</source>
        <translation>O arquivo está danificado: %1.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="184"/>
        <source>The note file %1 can not be opened: %2.</source>
        <translation>Não é possível abrir o arquivo de notas %1: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="198"/>
        <source>it could not be completed or undone.</source>
        <translation>ela não pôde ser concluída nem desfeita.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="201"/>
        <source>another window or program has a file it belongs with open.</source>
        <translation>outra janela ou outro programa está com um arquivo ao qual ela pertence aberto.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="203"/>
        <source>A change of the note file %1 was cut short (the program stopped in the middle of it). It is completed or undone when the file is opened for changes, which can not be done now: %2

The file was not opened, so that it is never shown half changed.</source>
        <translation>Uma alteração do arquivo de notas %1 foi interrompida (o programa parou no meio dela). Ela é concluída ou desfeita quando o arquivo é aberto para alterações, o que não é possível agora: %2

O arquivo não foi aberto, para que nunca seja mostrado pela metade.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="261"/>
        <source>The Temp file will not be saved. Do you want to save this file?</source>
        <translation>O arquivo Temp não será salvo. Deseja salvar este arquivo?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="262"/>
        <source>Warning!</source>
        <translation>Aviso!</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="293"/>
        <source>The file %1 could not be read.</source>
        <translation>Não foi possível ler o arquivo %1.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="300"/>
        <source>before the file is saved under another name</source>
        <translation>antes de salvar o arquivo com outro nome</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="310"/>
        <source>There is a duplicate file. Please save as a different name.</source>
        <translation>Já existe um arquivo com esse nome. Salve com outro nome.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="311"/>
        <location filename="../src/app/commands/file_commands.cpp" line="324"/>
        <source>Duplicate File</source>
        <translation>Arquivo duplicado</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="321"/>
        <source>There is already a note folder named %1. Please save as a different name.</source>
        <translation>Já existe uma pasta de notas chamada %1. Salve com outro nome.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="333"/>
        <source>Saving %1 as %2…</source>
        <translation>Salvando %1 como %2…</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="341"/>
        <source>The file could not be saved as %1. %2 Kavrix goes on with %3.</source>
        <translation>Não foi possível salvar o arquivo como %1. %2 O Kavrix continua com %3.</translation>
    </message>
</context>
<context>
    <name>kavrix::FileMessages</name>
    <message>
        <location filename="../src/attachments/attachment_files.cpp" line="86"/>
        <source>the note has no attachment folder</source>
        <translation>a nota não tem pasta de anexos</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_files.cpp" line="88"/>
        <source>the attachment folder %1 is missing</source>
        <translation>a pasta de anexos %1 não existe</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_files.cpp" line="90"/>
        <source>%1 is not a plain file name</source>
        <translation>%1 não é um nome de arquivo simples</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_files.cpp" line="94"/>
        <location filename="../src/store/note_file_health.cpp" line="36"/>
        <source>it does not exist</source>
        <translation>não existe</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_files.cpp" line="95"/>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_files.cpp" line="96"/>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_files.cpp" line="100"/>
        <source>%1: can not replace the link</source>
        <translation>%1: não é possível substituir o link</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_folder.cpp" line="102"/>
        <location filename="../src/attachments/attachment_folder.cpp" line="118"/>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_folder.cpp" line="126"/>
        <source>the note file has no note folder</source>
        <translation>o arquivo de notas não tem pasta de notas</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_folder.cpp" line="147"/>
        <source>every name for a new folder in %1 is taken</source>
        <translation>todos os nomes para uma nova pasta em %1 já estão em uso</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_folder.cpp" line="158"/>
        <source>no such note record</source>
        <translation>esse registro de nota não existe</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_folder.cpp" line="167"/>
        <source>record %1 of %2 holds another note</source>
        <translation>o registro %1 de %2 contém outra nota</translation>
    </message>
    <message>
        <location filename="../src/attachments/link_list.cpp" line="113"/>
        <source>%1: not a file</source>
        <translation>%1: não é um arquivo</translation>
    </message>
    <message>
        <location filename="../src/attachments/link_list.cpp" line="121"/>
        <location filename="../src/exchange/list_conflicts.cpp" line="102"/>
        <source>the link list is full</source>
        <translation>a lista de links está cheia</translation>
    </message>
    <message>
        <location filename="../src/attachments/link_list.cpp" line="128"/>
        <source>The link list stores single-byte text, which can not hold: %1</source>
        <translation>A lista de links guarda texto de um único byte, que não comporta: %1</translation>
    </message>
    <message>
        <location filename="../src/attachments/link_list.cpp" line="147"/>
        <source>%1: no link list</source>
        <translation>%1: não há lista de links</translation>
    </message>
    <message>
        <location filename="../src/attachments/link_list.cpp" line="154"/>
        <source>no link %1</source>
        <translation>o link %1 não existe</translation>
    </message>
    <message>
        <location filename="../src/categories/category_file.cpp" line="63"/>
        <source>The category list stores single-byte text, which can not hold: %1</source>
        <translation>A lista de categorias guarda texto de um único byte, que não comporta: %1</translation>
    </message>
    <message>
        <location filename="../src/categories/category_file.cpp" line="196"/>
        <location filename="../src/exchange/list_conflicts.cpp" line="58"/>
        <source>The category list is full.</source>
        <translation>A lista de categorias está cheia.</translation>
    </message>
    <message>
        <location filename="../src/categories/category_file.cpp" line="250"/>
        <source>The category list is damaged.</source>
        <translation>A lista de categorias está danificada.</translation>
    </message>
    <message>
        <location filename="../src/categories/category_file.cpp" line="251"/>
        <source>No such category.</source>
        <translation>Essa categoria não existe.</translation>
    </message>
    <message>
        <location filename="../src/categories/category_file.cpp" line="264"/>
        <location filename="../src/categories/category_file.cpp" line="281"/>
        <source>The category list has changed.</source>
        <translation>A lista de categorias foi alterada.</translation>
    </message>
    <message>
        <location filename="../src/categories/category_file.cpp" line="297"/>
        <location filename="../src/categories/category_file.cpp" line="315"/>
        <location filename="../src/categories/note_categories.cpp" line="183"/>
        <source>There is no category list.</source>
        <translation>Não há lista de categorias.</translation>
    </message>
    <message>
        <location filename="../src/categories/note_categories.cpp" line="39"/>
        <location filename="../src/exchange/merge_source.cpp" line="154"/>
        <location filename="../src/exchange/tab_import.cpp" line="57"/>
        <location filename="../src/store/note_file.cpp" line="30"/>
        <source>The note file stores single-byte text, which can not hold: %1</source>
        <translation>O arquivo de notas guarda texto de um único byte, que não comporta: %1</translation>
    </message>
    <message>
        <location filename="../src/categories/note_categories.cpp" line="74"/>
        <location filename="../src/categories/note_categories.cpp" line="159"/>
        <location filename="../src/categories/note_categories.cpp" line="185"/>
        <source>%1 does not exist</source>
        <translation>%1 não existe</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="221"/>
        <location filename="../src/exchange/file_merge.cpp" line="224"/>
        <source>The file %1 does not exist.</source>
        <translation>O arquivo %1 não existe.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="228"/>
        <source>%1 and %2 are the same file.</source>
        <translation>%1 e %2 são o mesmo arquivo.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="231"/>
        <source>Another window or program has %1 open for changes.</source>
        <translation>Outra janela ou programa tem %1 aberto para alterações.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="236"/>
        <source>%1 has a change that was not finished. Open it in Kavrix first, so that the change is finished or undone.</source>
        <translation>%1 tem uma alteração que não foi concluída. Abra-o antes no Kavrix, para que a alteração seja concluída ou desfeita.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="249"/>
        <location filename="../src/exchange/file_merge.cpp" line="274"/>
        <location filename="../src/exchange/file_merge.cpp" line="277"/>
        <location filename="../src/exchange/file_merge.cpp" line="320"/>
        <location filename="../src/exchange/file_merge.cpp" line="329"/>
        <source>The file %1 could not be read: %2</source>
        <translation>Não foi possível ler o arquivo %1: %2</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="254"/>
        <source>%1 has a password, which was not given.</source>
        <translation>%1 tem senha, e ela não foi informada.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="258"/>
        <source>%1 is on a read-only file system, so nothing can be merged into it.</source>
        <translation>%1 está em um sistema de arquivos somente leitura, por isso nada pode ser mesclado nele.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="261"/>
        <source>%1 may not be written (its permissions do not allow it), so nothing can be merged into it.</source>
        <translation>%1 não pode ser gravado (suas permissões não permitem), por isso nada pode ser mesclado nele.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="283"/>
        <source>%1 was changed outside this window.</source>
        <translation>%1 foi alterado fora desta janela.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="290"/>
        <source>The file %1 is damaged: its header counts %2 records.</source>
        <translation>O arquivo %1 está danificado: o cabeçalho dele conta %2 registros.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="297"/>
        <source>%1 holds as many notes as a note file can (%2), so no note was added. Please merge into a new file.</source>
        <translation>%1 já contém o máximo de notas que um arquivo de notas comporta (%2), então nenhuma nota foi adicionada. Mescle num arquivo novo.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="378"/>
        <source>The attachment folder &quot;%1&quot; of the note &quot;%2&quot; is not a plain folder name, so its attachments were not copied.</source>
        <translation>A pasta de anexos &quot;%1&quot; da nota &quot;%2&quot; não é um nome de pasta simples, então os anexos dela não foram copiados.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="388"/>
        <source>The attachment folder &quot;%1&quot; of the note &quot;%2&quot; is missing (or is not a real folder), so its attachments were not copied.</source>
        <translation>A pasta de anexos &quot;%1&quot; da nota &quot;%2&quot; não existe (ou não é uma pasta de verdade), então os anexos dela não foram copiados.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="358"/>
        <location filename="../src/exchange/file_merge.cpp" line="526"/>
        <source>The merge was cancelled.</source>
        <translation>A mesclagem foi cancelada.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="423"/>
        <source>%1 stores its text in the single-byte Windows-1252 encoding, which can not hold %2 of the notes of %3, so no note was added. Convert %1 to UTF-8 first (saving such a note in Kavrix offers it).</source>
        <translation>%1 guarda seu texto na codificação de um único byte Windows-1252, que não comporta %2 das notas de %3, então nenhuma nota foi adicionada. Converta %1 para UTF-8 primeiro (o Kavrix oferece isso ao salvar uma nota assim).</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="434"/>
        <source>%1 holds %2 notes and has room for %3 more, but %4 notes of %5 are not in it, so none was added (a note file holds at most %6). Please merge into a new file.</source>
        <translation>%1 contém %2 notas e tem espaço para mais %3, mas %4 notas de %5 não estão nele, então nenhuma foi adicionada (um arquivo de notas comporta no máximo %6). Mescle num arquivo novo.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="452"/>
        <location filename="../src/exchange/merge_source.cpp" line="59"/>
        <source>The folder %1 could not be made.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="459"/>
        <source>The category list %1 could not be read: %2</source>
        <translation>Não foi possível ler a lista de categorias %1: %2</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="471"/>
        <source>The category list %1 stores single-byte text, which can not hold: %2</source>
        <translation>A lista de categorias %1 guarda texto de um único byte, que não comporta: %2</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="478"/>
        <source>The category list %1 is full.</source>
        <translation>A lista de categorias %1 está cheia.</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="507"/>
        <location filename="../src/exchange/file_merge.cpp" line="532"/>
        <source>The attachment folders could not be copied into %1: %2</source>
        <translation>Não foi possível copiar as pastas de anexos para %1: %2</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="515"/>
        <source>The folder %1 could not be copied: %2</source>
        <translation>Não foi possível copiar a pasta %1: %2</translation>
    </message>
    <message>
        <location filename="../src/exchange/file_merge.cpp" line="549"/>
        <source>The notes could not be added to %1: %2</source>
        <translation>Não foi possível adicionar as notas a %1: %2</translation>
    </message>
    <message>
        <location filename="../src/attachments/attachment_files.cpp" line="113"/>
        <location filename="../src/exchange/markup_export.cpp" line="43"/>
        <location filename="../src/exchange/merge_staging.cpp" line="49"/>
        <location filename="../src/exchange/tab_import.cpp" line="118"/>
        <location filename="../src/store/durable_copy.cpp" line="53"/>
        <source>Could not create %1</source>
        <translation>Não foi possível criar %1</translation>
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
        <translation>Não foi possível gravar %1</translation>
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
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <location filename="../src/exchange/markup_export.cpp" line="136"/>
        <source>The folder %1 does not exist.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <location filename="../src/exchange/markup_export.cpp" line="147"/>
        <location filename="../src/exchange/tab_import.cpp" line="231"/>
        <source>Could not write in %1</source>
        <translation>Não foi possível gravar em %1</translation>
    </message>
    <message>
        <location filename="../src/exchange/merge_source.cpp" line="69"/>
        <source>The folder %1 could not be written.</source>
        <translation>Não foi possível gravar na pasta %1.</translation>
    </message>
    <message>
        <location filename="../src/exchange/merge_source.cpp" line="85"/>
        <source>The attachment folder name &quot;%1&quot; of the note is not a plain folder name, so its attachments were not copied.</source>
        <translation>O nome da pasta de anexos &quot;%1&quot; da nota não é um nome de pasta simples, então os anexos dela não foram copiados.</translation>
    </message>
    <message>
        <location filename="../src/exchange/merge_source.cpp" line="92"/>
        <source>The attachment folder %1 of the note is missing (or is not a real folder), so its attachments were not copied.</source>
        <translation>A pasta de anexos %1 da nota não existe (ou não é uma pasta de verdade), então os anexos dela não foram copiados.</translation>
    </message>
    <message>
        <location filename="../src/exchange/merge_source.cpp" line="100"/>
        <source>No attachment folder could be made in %1, so the note&apos;s attachments were not copied.</source>
        <translation>Não foi possível criar uma pasta de anexos em %1, então os anexos da nota não foram copiados.</translation>
    </message>
    <message>
        <location filename="../src/exchange/merge_source.cpp" line="112"/>
        <source>The note&apos;s attachments could not be copied: %1</source>
        <translation>Não foi possível copiar os anexos da nota: %1</translation>
    </message>
    <message>
        <location filename="../src/exchange/merge_source.cpp" line="162"/>
        <source>This file holds as many notes as a note file can (%1). Please start a new file for further notes.</source>
        <translation>Este arquivo já contém o máximo de notas que um arquivo de notas comporta (%1). Crie um novo arquivo para mais notas.</translation>
    </message>
    <message>
        <location filename="../src/exchange/merge_staging.cpp" line="129"/>
        <source>Could not make a folder in %1</source>
        <translation>Não foi possível criar uma pasta em %1</translation>
    </message>
    <message>
        <location filename="../src/exchange/merge_staging.cpp" line="160"/>
        <source>Could not move the copied folder into %1</source>
        <translation>Não foi possível mover a pasta copiada para %1</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="170"/>
        <source>%1 is the note file itself</source>
        <translation>%1 é o próprio arquivo de notas</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="172"/>
        <source>%1 is a note file</source>
        <translation>%1 é um arquivo de notas</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="174"/>
        <source>%1 is a symbolic link, which is neither replaced nor written through to a file</source>
        <translation>%1 é um link simbólico, que não é substituído nem usado para gravar no arquivo para o qual aponta</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="179"/>
        <source>%1 is a folder</source>
        <translation>%1 é uma pasta</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="213"/>
        <source>%1: nothing was written.</source>
        <translation>%1: nada foi gravado.</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="235"/>
        <location filename="../src/store/journal_recovery.cpp" line="357"/>
        <location filename="../src/store/record_file.cpp" line="71"/>
        <location filename="../src/store/record_file.cpp" line="93"/>
        <source>Could not open %1</source>
        <translation>Não foi possível abrir %1</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="241"/>
        <source>%1 changed while it was being opened: nothing was written.</source>
        <translation>%1 mudou enquanto era aberto: nada foi gravado.</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="271"/>
        <source>Could not write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="288"/>
        <location filename="../src/exchange/output_file.cpp" line="314"/>
        <source>%1 is not open.</source>
        <translation>%1 não está aberto.</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="339"/>
        <source>%1 changed while it was being written: nothing was written.</source>
        <translation>%1 mudou enquanto era gravado: nada foi gravado.</translation>
    </message>
    <message>
        <location filename="../src/exchange/output_file.cpp" line="348"/>
        <source>%1 was made by another program while the output was written: nothing was written.</source>
        <translation>%1 foi criado por outro programa enquanto a saída era gravada: nada foi gravado.</translation>
    </message>
    <message>
        <location filename="../src/exchange/tab_export.cpp" line="17"/>
        <source>The export was stopped.</source>
        <translation>A exportação foi interrompida.</translation>
    </message>
    <message>
        <location filename="../src/store/durable_copy.cpp" line="43"/>
        <location filename="../src/store/durable_copy.cpp" line="71"/>
        <location filename="../src/store/record_batch.cpp" line="315"/>
        <location filename="../src/store/record_batch.cpp" line="451"/>
        <location filename="../src/store/record_batch_group.cpp" line="72"/>
        <source>Could not read %1</source>
        <translation>Não foi possível ler %1</translation>
    </message>
    <message>
        <location filename="../src/store/durable_copy.cpp" line="47"/>
        <source>%1 is not a regular file.</source>
        <translation>%1 não é um arquivo comum.</translation>
    </message>
    <message>
        <location filename="../src/store/durable_copy.cpp" line="66"/>
        <source>Stopped writing %1</source>
        <translation>A gravação de %1 foi interrompida</translation>
    </message>
    <message>
        <location filename="../src/store/group_journal.cpp" line="125"/>
        <location filename="../src/store/journal_recovery.cpp" line="178"/>
        <location filename="../src/store/journal_recovery.cpp" line="240"/>
        <location filename="../src/store/journal_recovery.cpp" line="251"/>
        <location filename="../src/store/journal_recovery.cpp" line="272"/>
        <location filename="../src/store/journal_recovery.cpp" line="299"/>
        <source>Could not read the journal %1</source>
        <translation>Não foi possível ler o diário %1</translation>
    </message>
    <message>
        <location filename="../src/store/group_journal.cpp" line="143"/>
        <source>Could not undo an unfinished change of %1</source>
        <translation>Não foi possível desfazer uma alteração inacabada de %1</translation>
    </message>
    <message>
        <location filename="../src/store/group_journal.cpp" line="168"/>
        <location filename="../src/store/group_journal.cpp" line="241"/>
        <location filename="../src/store/record_file.cpp" line="65"/>
        <location filename="../src/store/record_journal.cpp" line="511"/>
        <source>Could not sync the folder of %1</source>
        <translation>Não foi possível sincronizar com o disco a pasta de %1</translation>
    </message>
    <message>
        <location filename="../src/store/group_journal.cpp" line="211"/>
        <location filename="../src/store/group_journal.cpp" line="223"/>
        <location filename="../src/store/group_journal.cpp" line="237"/>
        <location filename="../src/store/record_journal.cpp" line="407"/>
        <location filename="../src/store/record_journal.cpp" line="416"/>
        <source>Could not create the journal %1</source>
        <translation>Não foi possível criar o diário %1</translation>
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
        <translation>Não foi possível gravar o diário %1</translation>
    </message>
    <message>
        <location filename="../src/store/group_journal.cpp" line="249"/>
        <location filename="../src/store/record_journal.cpp" line="537"/>
        <source>Could not remove the journal %1</source>
        <translation>Não foi possível remover o diário %1</translation>
    </message>
    <message>
        <location filename="../src/store/group_journal.cpp" line="260"/>
        <source>Could not retire the journal %1</source>
        <translation>Não foi possível encerrar o diário %1</translation>
    </message>
    <message>
        <location filename="../src/store/journal_recovery.cpp" line="151"/>
        <source>Could not set aside the unfinished change %1 of %2</source>
        <translation>Não foi possível guardar à parte a alteração inacabada %1 de %2</translation>
    </message>
    <message>
        <location filename="../src/store/journal_recovery.cpp" line="186"/>
        <source>it was written by an earlier version, which did not record the file&apos;s state</source>
        <translation>foi gravado por uma versão anterior, que não registrava o estado do arquivo</translation>
    </message>
    <message>
        <location filename="../src/store/journal_recovery.cpp" line="212"/>
        <source>the file it was written for is gone</source>
        <translation>o arquivo para o qual foi gravado não existe mais</translation>
    </message>
    <message>
        <location filename="../src/store/journal_recovery.cpp" line="218"/>
        <source>it was written for %1</source>
        <translation>foi gravado para %1</translation>
    </message>
    <message>
        <location filename="../src/store/journal_recovery.cpp" line="282"/>
        <source>Could not undo the unfinished change of %1</source>
        <translation>Não foi possível desfazer a alteração inacabada de %1</translation>
    </message>
    <message>
        <location filename="../src/store/journal_recovery.cpp" line="340"/>
        <source>An unfinished change of %1 was found that does not belong to the file as it is now; it was set aside as %2. The file was left as it is.</source>
        <translation>Foi encontrada uma alteração inacabada de %1 que não corresponde ao arquivo como ele está agora; ela foi guardada à parte como %2. O arquivo ficou como está.</translation>
    </message>
    <message>
        <location filename="../src/store/journal_recovery.cpp" line="365"/>
        <source>%1 holds an unfinished change that can not be undone</source>
        <translation>%1 contém uma alteração inacabada que não pode ser desfeita</translation>
    </message>
    <message>
        <location filename="../src/store/note_file.cpp" line="119"/>
        <location filename="../src/store/note_file.cpp" line="142"/>
        <location filename="../src/store/note_file.cpp" line="212"/>
        <source>Not a note record: %1</source>
        <translation>Não é um registro de nota: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/store/note_file.cpp" line="183"/>
        <source>%n notes would no longer fit their fields in UTF-8.</source>
        <translation>
            <numerusform>%n nota não caberia mais em seus campos em UTF-8.</numerusform>
            <numerusform>%n notas não caberiam mais em seus campos em UTF-8.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/store/note_file.cpp" line="194"/>
        <source>Can not delete record %1 of a file whose last record is %2</source>
        <translation>Não é possível excluir o registro %1 de um arquivo cujo último registro é o %2</translation>
    </message>
    <message>
        <location filename="../src/store/note_file.cpp" line="223"/>
        <source>No room for another note after record %1</source>
        <translation>Não há espaço para outra nota após o registro %1</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_health.cpp" line="35"/>
        <source>it is a link to a file that is not there</source>
        <translation>é um link para um arquivo que não existe</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_health.cpp" line="41"/>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_health.cpp" line="46"/>
        <source>it is a pipe (FIFO), not a file</source>
        <translation>é um pipe (FIFO), não um arquivo</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_health.cpp" line="47"/>
        <source>it is a device or other special file, not a file</source>
        <translation>é um dispositivo ou outro arquivo especial, não um arquivo comum</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_health.cpp" line="54"/>
        <source>its size (%1 bytes) is not a whole number of %2-byte records</source>
        <translation>o tamanho dele (%1 bytes) não é um número inteiro de registros de %2 bytes</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_health.cpp" line="68"/>
        <source>its header says the last record is %1, but it holds %2 records</source>
        <translation>o cabeçalho dele indica que o último registro é o %1, mas ele contém %2 registros</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_lock.cpp" line="144"/>
        <source>%1 is open for changes in another window or program.</source>
        <translation>%1 está aberto para alterações em outra janela ou programa.</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_lock.cpp" line="154"/>
        <location filename="../src/store/note_file_lock.cpp" line="168"/>
        <source>Could not make the lock file %1</source>
        <translation>Não foi possível criar o arquivo de bloqueio %1</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_lock.cpp" line="177"/>
        <location filename="../src/store/note_file_lock.cpp" line="186"/>
        <location filename="../src/store/note_file_lock.cpp" line="207"/>
        <source>Could not lock %1</source>
        <translation>Não foi possível bloquear %1</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_lock.cpp" line="194"/>
        <source>Could not lock %1: its lock file keeps changing</source>
        <translation>Não foi possível bloquear %1: o arquivo de bloqueio dele não para de mudar</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_lock.cpp" line="229"/>
        <source>Could not lock %1: the file keeps changing</source>
        <translation>Não foi possível bloquear %1: o arquivo não para de mudar</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_lock.cpp" line="369"/>
        <source> Nothing was written.</source>
        <translation> Nada foi gravado.</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_lock.cpp" line="387"/>
        <location filename="../src/store/record_journal.cpp" line="291"/>
        <source>Could not read the file</source>
        <translation>Não foi possível ler o arquivo</translation>
    </message>
    <message>
        <location filename="../src/store/note_file_lock.cpp" line="402"/>
        <source>The new copy is locked by another window or program.</source>
        <translation>A nova cópia está bloqueada por outra janela ou programa.</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="64"/>
        <source>Could not read back a pending record</source>
        <translation>Não foi possível ler de volta um registro pendente</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="76"/>
        <source>Could not keep a pending record in a scratch file beside %1</source>
        <translation>Não foi possível guardar um registro pendente num arquivo temporário ao lado de %1</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="164"/>
        <location filename="../src/store/record_file.cpp" line="120"/>
        <location filename="../src/store/record_file.cpp" line="144"/>
        <source>Could not read record %1 of %2</source>
        <translation>Não foi possível ler o registro %1 de %2</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="166"/>
        <location filename="../src/store/record_batch.cpp" line="168"/>
        <location filename="../src/store/record_batch.cpp" line="173"/>
        <location filename="../src/store/record_batch.cpp" line="204"/>
        <location filename="../src/store/record_batch.cpp" line="216"/>
        <location filename="../src/store/record_file.cpp" line="175"/>
        <source>Could not write record %1 of %2</source>
        <translation>Não foi possível gravar o registro %1 de %2</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="177"/>
        <location filename="../src/store/record_batch.cpp" line="357"/>
        <location filename="../src/store/record_file.cpp" line="181"/>
        <source>Could not save %1</source>
        <translation>Não foi possível salvar %1</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="179"/>
        <location filename="../src/store/record_file.cpp" line="184"/>
        <source>Could not save %1: the file was removed</source>
        <translation>Não foi possível salvar %1: o arquivo foi removido</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="228"/>
        <source>%1 is not open for writing</source>
        <translation>%1 não está aberto para gravação</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="232"/>
        <source>Record numbers start at 1</source>
        <translation>Os números de registro começam em 1</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="252"/>
        <location filename="../src/store/record_batch_group.cpp" line="89"/>
        <source>Could not read the size of %1</source>
        <translation>Não foi possível ler o tamanho de %1</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="258"/>
        <source>%1 was replaced or removed meanwhile</source>
        <translation>%1 foi substituído ou removido nesse meio-tempo</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="284"/>
        <location filename="../src/store/record_batch.cpp" line="294"/>
        <source> The file was left as it was.</source>
        <translation> O arquivo ficou como estava.</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="286"/>
        <location filename="../src/store/record_batch.cpp" line="296"/>
        <source> The change will be undone when the file is next opened.</source>
        <translation> A alteração será desfeita na próxima vez que o arquivo for aberto.</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="325"/>
        <source>Could not make the new copy %1</source>
        <translation>Não foi possível criar a nova cópia %1</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="344"/>
        <source>Could not set the mode of %1</source>
        <translation>Não foi possível definir as permissões de %1</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch.cpp" line="368"/>
        <source>Could not put %1 in place</source>
        <translation>Não foi possível colocar %1 no lugar</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch_group.cpp" line="76"/>
        <source>%1 is in the group twice</source>
        <translation>%1 está duas vezes no grupo</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch_group.cpp" line="126"/>
        <source> The files were left as they were.</source>
        <translation> Os arquivos ficaram como estavam.</translation>
    </message>
    <message>
        <location filename="../src/store/record_batch_group.cpp" line="128"/>
        <location filename="../src/store/record_batch_group.cpp" line="135"/>
        <source> The change will be undone when one of the files is next opened.</source>
        <translation> A alteração será desfeita na próxima vez que um dos arquivos for aberto.</translation>
    </message>
    <message>
        <location filename="../src/store/record_file.cpp" line="113"/>
        <location filename="../src/store/record_file.cpp" line="134"/>
        <source>Could not read record %1 of %2: not open</source>
        <translation>Não foi possível ler o registro %1 de %2: não está aberto</translation>
    </message>
    <message>
        <location filename="../src/store/record_file.cpp" line="121"/>
        <source>Could not read records %1 to %2 of %3</source>
        <translation>Não foi possível ler os registros %1 a %2 de %3</translation>
    </message>
    <message>
        <location filename="../src/store/record_file.cpp" line="159"/>
        <source>Could not write record %1 of %2: not open for writing</source>
        <translation>Não foi possível gravar o registro %1 de %2: não está aberto para gravação</translation>
    </message>
    <message>
        <location filename="../src/store/record_file.cpp" line="223"/>
        <location filename="../src/store/record_guard.cpp" line="22"/>
        <source>%1 was changed outside Kavrix. Nothing was written.</source>
        <translation>%1 foi alterado fora do Kavrix. Nada foi gravado.</translation>
    </message>
    <message>
        <location filename="../src/store/record_io.cpp" line="131"/>
        <source>%1: not a regular file</source>
        <translation>%1: não é um arquivo comum</translation>
    </message>
    <message>
        <location filename="../src/store/record_io.cpp" line="153"/>
        <source>Could not lock the file</source>
        <translation>Não foi possível bloquear o arquivo</translation>
    </message>
    <message>
        <location filename="../src/store/record_io.cpp" line="157"/>
        <source>The file is being changed by another program.</source>
        <translation>O arquivo está sendo alterado por outro programa.</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="285"/>
        <source>the journal keeps bytes it does not check</source>
        <translation>o diário guarda bytes que ele não verifica</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="288"/>
        <source>the journal does not check what the change added</source>
        <translation>o diário não verifica o que a alteração acrescentou</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="293"/>
        <source>it was written for another file (inode %1; the file now has inode %2)</source>
        <translation>foi gravado para outro arquivo (inode %1; o arquivo agora tem o inode %2)</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="298"/>
        <source>the file is %1 bytes long; the change could have left it %2 to %3 bytes long</source>
        <translation>o arquivo tem %1 bytes; a alteração poderia tê-lo deixado com %2 a %3 bytes</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="339"/>
        <source>bytes %1 to %2 of the file are neither as before the change nor as after it</source>
        <translation>os bytes %1 a %2 do arquivo não estão nem como antes da alteração nem como depois dela</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="351"/>
        <source>Could not read the file&apos;s size</source>
        <translation>Não foi possível ler o tamanho do arquivo</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="364"/>
        <source>Could not read the journal</source>
        <translation>Não foi possível ler o diário</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="368"/>
        <source>Could not restore the file</source>
        <translation>Não foi possível restaurar o arquivo</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="376"/>
        <source>Could not restore the file&apos;s length</source>
        <translation>Não foi possível restaurar o tamanho do arquivo</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="381"/>
        <source>Could not sync the restored file</source>
        <translation>Não foi possível sincronizar com o disco o arquivo restaurado</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="423"/>
        <source>Could not read the file of the journal %1</source>
        <translation>Não foi possível ler o arquivo do diário %1</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="460"/>
        <source>Could not read the records to keep in %1</source>
        <translation>Não foi possível ler em %1 os registros a preservar</translation>
    </message>
    <message>
        <location filename="../src/store/record_journal.cpp" line="485"/>
        <source>Could not read the records to check in %1</source>
        <translation>Não foi possível ler em %1 os registros a verificar</translation>
    </message>
    <message>
        <location filename="../src/exchange/list_conflicts.cpp" line="146"/>
        <location filename="../src/exchange/list_conflicts.cpp" line="170"/>
        <source>the list kept changing while it was merged</source>
        <translation>a lista não parou de mudar enquanto era mesclada</translation>
    </message>
    <message>
        <location filename="../src/exchange/list_conflicts.cpp" line="183"/>
        <source>there is no trash: the folder %1 could not be made</source>
        <translation>não há lixeira: não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <location filename="../src/exchange/list_conflicts.cpp" line="188"/>
        <source>The conflict copy %1 was merged, but could not be moved to the trash (%2): you may delete it yourself.</source>
        <translation>A cópia em conflito %1 foi mesclada, mas não pôde ser movida para a lixeira (%2): você pode excluí-la.</translation>
    </message>
    <message>
        <location filename="../src/exchange/list_conflicts.cpp" line="195"/>
        <source>The conflict copy %1 could not be merged: %2</source>
        <translation>Não foi possível mesclar a cópia em conflito %1: %2</translation>
    </message>
</context>
<context>
    <name>kavrix::HelpWindow</name>
    <message>
        <location filename="../src/app/dialogs/help_window.cpp" line="41"/>
        <source>Kavrix Help</source>
        <translation>Ajuda do Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/help_window.cpp" line="92"/>
        <source>The help pages could not be found in %1.</source>
        <translation>As páginas de ajuda não foram encontradas em %1.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/help_window.cpp" line="168"/>
        <source>This is Kavrix %1. Kavrix is installed from its .deb package or from source, not from a package repository, so nothing fetches updates by itself. To update, install the newer .deb with your package manager (sudo apt install ./kavrix_VERSION_amd64.deb), or build the newer source and install it as before.</source>
        <translation>Este é o Kavrix %1. O Kavrix é instalado a partir do seu pacote .deb ou do código-fonte, não de um repositório de pacotes, então nada busca atualizações sozinho. Para atualizar, instale o .deb mais recente com o seu gerenciador de pacotes (sudo apt install ./kavrix_VERSION_amd64.deb), ou compile o código-fonte mais recente e instale-o como antes.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/help_window.cpp" line="176"/>
        <source>Check for Updates</source>
        <translation>Buscar atualizações</translation>
    </message>
</context>
<context>
    <name>kavrix::LibraryNameDialog</name>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="22"/>
        <source>A library name is a file name: it can not contain / or \ or .., nor begin with a dot. Please use a different name.</source>
        <translation>Um nome de biblioteca é um nome de arquivo: não pode conter / nem \ nem .., nem começar com um ponto. Use outro nome.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="28"/>
        <source>A library name can not contain control characters. Please use a different name.</source>
        <translation>Um nome de biblioteca não pode conter caracteres de controle. Use outro nome.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="33"/>
        <source>The library name is too long. Please use a shorter name.</source>
        <translation>O nome da biblioteca é longo demais. Use um nome mais curto.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="41"/>
        <source>Enter Library Name</source>
        <translation>Digite o nome da biblioteca</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="47"/>
        <source>Create a new Kavrix file and folder library.</source>
        <translation>Criar um novo arquivo Kavrix e a pasta da biblioteca.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="61"/>
        <source>Library Name</source>
        <translation>Nome da biblioteca</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="70"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="73"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="90"/>
        <source>Please enter a library name.</source>
        <translation>Digite um nome de biblioteca.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="90"/>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="95"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="100"/>
        <source>There is a duplicate file. Please use a different name.</source>
        <translation>Já existe um arquivo com esse nome. Use outro nome.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="101"/>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="111"/>
        <source>Duplicate File</source>
        <translation>Arquivo duplicado</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="108"/>
        <source>There is already a note folder named %1. Please use a different name.</source>
        <translation>Já existe uma pasta de notas chamada %1. Use outro nome.</translation>
    </message>
</context>
<context>
    <name>kavrix::LinksWindow</name>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="29"/>
        <location filename="../src/attachments/ui/links_window.cpp" line="105"/>
        <source>Internet Hyperlink</source>
        <translation>Hiperlink da Internet</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="40"/>
        <source>Attach links</source>
        <translation>Anexar links</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="63"/>
        <source>Assign an unlimited number of internet links and e-mail addresses to the current record.</source>
        <translation>Atribua quantos links da Internet e endereços de e-mail quiser ao registro atual.</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="106"/>
        <source>Paste hyperlink</source>
        <translation>Colar hiperlink</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="109"/>
        <location filename="../src/attachments/ui/links_window.cpp" line="115"/>
        <source>Attach</source>
        <translation>Anexar</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="109"/>
        <source>Add hyperlink to list</source>
        <translation>Adicionar o hiperlink à lista</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="111"/>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="112"/>
        <source>Paste e-mail address</source>
        <translation>Colar endereço de e-mail</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="115"/>
        <source>Add e-mail to list</source>
        <translation>Adicionar o e-mail à lista</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="117"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="117"/>
        <source>Close Link module</source>
        <translation>Fechar o módulo de links</translation>
    </message>
</context>
<context>
    <name>kavrix::ListConflictMerge</name>
    <message>
        <location filename="../src/app/commands/list_conflict_merge.cpp" line="57"/>
        <source>A file-sync program had left conflict copies of this file&apos;s category list or link lists; they were merged, so nothing added on either side is lost, and moved to the trash. Categories added: %1; links added: %2.</source>
        <translation>Um programa de sincronização havia deixado cópias em conflito da lista de categorias ou das listas de links deste arquivo; elas foram mescladas, para que nada do que foi adicionado em qualquer um dos lados se perca, e movidas para a lixeira. Categorias adicionadas: %1; links adicionados: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/list_conflict_merge.cpp" line="65"/>
        <source>New categories: %1.</source>
        <translation>Novas categorias: %1.</translation>
    </message>
</context>
<context>
    <name>kavrix::MainActions</name>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="48"/>
        <source>Open Kavrix file</source>
        <translation>Abrir arquivo Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="113"/>
        <source>Add new note</source>
        <translation>Adicionar nova nota</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="120"/>
        <source>Save current note</source>
        <translation>Salvar a nota atual</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="131"/>
        <source>Delete current note</source>
        <translation>Excluir a nota atual</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="105"/>
        <source>Open category manager</source>
        <translation>Abrir o gerenciador de categorias</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="144"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="153"/>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="165"/>
        <source>Search all notes</source>
        <translation>Pesquisar em todas as notas</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="171"/>
        <source>Reset to original list</source>
        <translation>Voltar à lista original</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="91"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="185"/>
        <source>Attach files</source>
        <translation>Anexar arquivos</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="188"/>
        <source>Attach links</source>
        <translation>Anexar links</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="205"/>
        <source>Kavrix Tools</source>
        <translation>Ferramentas do Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="103"/>
        <source>Category &amp;Manager</source>
        <translation>&amp;Gerenciador de categorias</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="159"/>
        <source>&amp;Find</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="164"/>
        <source>S&amp;earch</source>
        <translation>&amp;Pesquisar</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="243"/>
        <source>View &amp;License Agreement</source>
        <translation>Ver contrato de &amp;licença</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="248"/>
        <source>&amp;Visit </source>
        <translation>&amp;Visitar </translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="27"/>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="41"/>
        <source>&amp;New File</source>
        <translation>&amp;Novo arquivo</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="46"/>
        <source>&amp;Open File</source>
        <translation>&amp;Abrir arquivo</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="52"/>
        <source>&amp;Save File As</source>
        <translation>&amp;Salvar arquivo como</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="57"/>
        <source>&amp;Add Notes From Another Kavrix File</source>
        <translation>A&amp;dicionar notas de outro arquivo Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="63"/>
        <source>Merge &amp;Conflict Copy…</source>
        <translation>&amp;Mesclar cópia em conflito…</translation>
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
        <translation>Im&amp;primir registro atual</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="96"/>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="31"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="111"/>
        <source>&amp;Add Note</source>
        <translation>&amp;Adicionar nota</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="118"/>
        <source>&amp;Save Note</source>
        <translation>&amp;Salvar nota</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="126"/>
        <source>&amp;Delete Note</source>
        <translation>&amp;Excluir nota</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="136"/>
        <source>&amp;Undo Delete</source>
        <translation>&amp;Desfazer exclusão</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="143"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="152"/>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="169"/>
        <source>&amp;Reset Search</source>
        <translation>&amp;Redefinir pesquisa</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="175"/>
        <source>Find &amp;Next</source>
        <translation>Localizar pró&amp;xima</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="180"/>
        <source>Find Pre&amp;vious</source>
        <translation>Localizar an&amp;terior</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="32"/>
        <source>&amp;Security</source>
        <translation>&amp;Segurança</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="194"/>
        <source>&amp;Set Password</source>
        <translation>&amp;Definir senha</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="33"/>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="204"/>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="214"/>
        <source>&amp;Default Startup Size</source>
        <translation>&amp;Tamanho inicial padrão</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="218"/>
        <source>&amp;Change Appearance</source>
        <translation>&amp;Alterar aparência</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="34"/>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="224"/>
        <source>&amp;Help With Kavrix</source>
        <translation>&amp;Ajuda do Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="229"/>
        <source>&amp;Open Example File</source>
        <translation>Abrir arquivo de &amp;exemplo</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="234"/>
        <source>&amp;Check for Updates</source>
        <translation>&amp;Buscar atualizações</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="239"/>
        <source>&amp;Uninstall Instructions</source>
        <translation>Instruções de &amp;desinstalação</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="253"/>
        <source>&amp;About Kavrix</source>
        <translation>&amp;Sobre o Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="67"/>
        <source>&amp;Paste Copied Text</source>
        <translation>&amp;Colar texto copiado</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="72"/>
        <source>&amp;Import Tab Delimited File</source>
        <translation>&amp;Importar arquivo delimitado por tabulações</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="76"/>
        <source>&amp;Export Tab Delimited File</source>
        <translation>&amp;Exportar arquivo delimitado por tabulações</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="80"/>
        <source>&amp;Markdown folder…</source>
        <translation>Pasta &amp;Markdown…</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="84"/>
        <source>&amp;HTML folder…</source>
        <translation>Pasta &amp;HTML…</translation>
    </message>
    <message>
        <location filename="../src/app/window/command_table.cpp" line="130"/>
        <source>Delete Note</source>
        <translation>Excluir nota</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="91"/>
        <source>Main toolbar</source>
        <translation>Barra de ferramentas principal</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="123"/>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
</context>
<context>
    <name>kavrix::MainWindow</name>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="53"/>
        <source>before Kavrix closes</source>
        <translation>antes de fechar o Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="144"/>
        <location filename="../src/app/window/main_window_commands.cpp" line="345"/>
        <source>All records are displayed.</source>
        <translation>Todos os registros estão sendo exibidos.</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="162"/>
        <source>There is no search result to go through.</source>
        <translation>Não há resultado de pesquisa para percorrer.</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="177"/>
        <source>Passed the last note found: went on from the first.</source>
        <translation>A última nota encontrada foi ultrapassada: continua da primeira.</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="178"/>
        <source>Passed the first note found: went on from the last.</source>
        <translation>A primeira nota encontrada foi ultrapassada: continua da última.</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="227"/>
        <source>Click OK to delete this record. Cancel to abort.</source>
        <translation>Clique em OK para excluir este registro, ou em Cancelar para desistir.</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="228"/>
        <source>Warning! Confirm Delete...</source>
        <translation>Aviso! Confirmar exclusão...</translation>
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
        <translation>A nota foi alterada fora desta janela; a categoria dela não foi definida.</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window.cpp" line="223"/>
        <location filename="../src/app/window/main_window.cpp" line="227"/>
        <location filename="../src/app/window/main_window_commands.cpp" line="301"/>
        <location filename="../src/app/window/main_window_commands.cpp" line="305"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window.cpp" line="120"/>
        <source>&amp;Undo Delete &quot;%1&quot;</source>
        <translation>&amp;Desfazer exclusão de &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window.cpp" line="130"/>
        <source>Read-only: </source>
        <translation>Somente leitura: </translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window.cpp" line="155"/>
        <source> (read-only)</source>
        <translation> (somente leitura)</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window.cpp" line="366"/>
        <source>%1 characters used (%2 remaining)</source>
        <translation>%1 caracteres usados (restam %2)</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window.cpp" line="121"/>
        <source>&amp;Undo Delete</source>
        <translation>&amp;Desfazer exclusão</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="191"/>
        <source>Delete Note</source>
        <translation>Excluir nota</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_outside.cpp" line="57"/>
        <source>Merge Conflict Copy…</source>
        <translation>Mesclar cópia em conflito…</translation>
    </message>
</context>
<context>
    <name>kavrix::ManagerListModel</name>
    <message>
        <location filename="../src/categories/ui/manager_list_model.cpp" line="35"/>
        <source>Subject</source>
        <translation>Assunto</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/manager_list_model.cpp" line="37"/>
        <source>Category</source>
        <translation>Categoria</translation>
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
        <translation>Categoria: %1</translation>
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
        <translation>Arquivos</translation>
    </message>
    <message>
        <location filename="../src/exchange/markup_export_pages.cpp" line="319"/>
        <source>No category</source>
        <translation>Sem categoria</translation>
    </message>
</context>
<context>
    <name>kavrix::MergePane</name>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="39"/>
        <source>Add notes from another Kavrix file</source>
        <translation>Adicionar notas de outro arquivo Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="46"/>
        <source>Open Kavrix File</source>
        <translation>Abrir arquivo Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="49"/>
        <source>Open source file</source>
        <translation>Abrir o arquivo de origem</translation>
    </message>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="55"/>
        <location filename="../src/app/panes/merge_pane.cpp" line="63"/>
        <source>Add selected note</source>
        <translation>Adicionar a nota selecionada</translation>
    </message>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="59"/>
        <source>Add Note</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="74"/>
        <source>Click to select item</source>
        <translation>Clique para selecionar um item</translation>
    </message>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="79"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="82"/>
        <source>Close source file</source>
        <translation>Fechar o arquivo de origem</translation>
    </message>
</context>
<context>
    <name>kavrix::NoteAttachments</name>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="108"/>
        <source>The attachment folder of the note &quot;%1&quot; could not be made again: %2.</source>
        <translation>Não foi possível recriar a pasta de anexos da nota &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="124"/>
        <source>No attachment folder could be made for the note &quot;%1&quot;: %2.</source>
        <translation>Não foi possível criar uma pasta de anexos para a nota &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="144"/>
        <source>The attachment folder of the note &quot;%1&quot; could not be recorded in %2: %3. Nothing was changed.</source>
        <translation>Não foi possível registrar a pasta de anexos da nota &quot;%1&quot; em %2: %3. Nada foi alterado.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="191"/>
        <source>An error occurred when copying the file %1: %2. The note&apos;s files are as they were.</source>
        <translation>Ocorreu um erro ao copiar o arquivo %1: %2. Os arquivos da nota continuam como estavam.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="218"/>
        <source>The file &quot;%1&quot; was moved to the trash.</source>
        <translation>O arquivo &quot;%1&quot; foi movido para a lixeira.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="221"/>
        <source>there is no trash folder, and %1 can not be made</source>
        <translation>não há pasta de lixeira e não é possível criar %1</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="233"/>
        <source>The file &quot;%1&quot; could not be deleted: %2</source>
        <translation>Não foi possível excluir o arquivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="234"/>
        <source>The file &quot;%1&quot; was deleted.</source>
        <translation>O arquivo &quot;%1&quot; foi excluído.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="246"/>
        <source>File Folder Name: %1</source>
        <translation>Pasta de arquivos: %1</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="287"/>
        <source>The attempt to add a link failed. Try creating a new note and then attach the link.</source>
        <translation>Não foi possível adicionar o link. Tente criar uma nova nota e depois anexar o link.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="291"/>
        <source>The link list %1 was changed outside Kavrix; it was reloaded and the link added after its links.</source>
        <translation>A lista de links %1 foi alterada fora do Kavrix; ela foi recarregada e o link foi adicionado após os links dela.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="328"/>
        <source>The link %1 is no longer in the link list %2: it was changed outside Kavrix. Nothing was deleted; the links were reloaded.</source>
        <translation>O link %1 não está mais na lista de links %2: ela foi alterada fora do Kavrix. Nada foi excluído; os links foram recarregados.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_attachments.cpp" line="331"/>
        <source>The link %1 could not be deleted from %2: %3 Nothing was deleted; the links were reloaded.</source>
        <translation>Não foi possível excluir o link %1 de %2: %3 Nada foi excluído; os links foram recarregados.</translation>
    </message>
</context>
<context>
    <name>kavrix::NoteDocument</name>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="58"/>
        <source>You may read the file %1 but not change it.</source>
        <translation>Você pode ler o arquivo %1, mas não alterá-lo.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="113"/>
        <source>%1 is open read-only, so nothing in it can be changed here. %2</source>
        <translation>%1 está aberto somente para leitura, então nada nele pode ser alterado aqui. %2</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="127"/>
        <source>The note file %1 is no longer there: it was moved or deleted outside Kavrix. Nothing was changed.</source>
        <translation>O arquivo de notas %1 não está mais lá: foi movido ou excluído fora do Kavrix. Nada foi alterado.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="140"/>
        <source>The file %1 was changed outside Kavrix, so nothing was changed. The list was reloaded; please try again.</source>
        <translation>O arquivo %1 foi alterado fora do Kavrix, então nada foi alterado. A lista foi recarregada; tente novamente.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="278"/>
        <location filename="../src/app/document/note_document.cpp" line="290"/>
        <source>The note file %1 could not be written.</source>
        <translation>Não foi possível gravar o arquivo de notas %1.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="384"/>
        <location filename="../src/app/document/note_document_delete.cpp" line="13"/>
        <location filename="../src/app/document/note_document_sync.cpp" line="317"/>
        <source>This file holds as many notes as a note file can (%1). Please start a new file for further notes.</source>
        <translation>Este arquivo já contém o máximo de notas que um arquivo de notas comporta (%1). Crie um novo arquivo para mais notas.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="402"/>
        <source>The new note could not be written to %1.</source>
        <translation>Não foi possível gravar a nova nota em %1.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="454"/>
        <location filename="../src/app/document/note_document_sync.cpp" line="315"/>
        <source>The note could not be saved to %1.</source>
        <translation>Não foi possível salvar a nota em %1.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/document/note_document.cpp" line="511"/>
        <source>The search found %n matching records.</source>
        <translation>
            <numerusform>A pesquisa encontrou %n registro correspondente.</numerusform>
            <numerusform>A pesquisa encontrou %n registros correspondentes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/document/note_document.cpp" line="536"/>
        <source>There are %n records in the %1 category</source>
        <translation>
            <numerusform>Há %n registro na categoria %1</numerusform>
            <numerusform>Há %n registros na categoria %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="55"/>
        <source>Please select a record</source>
        <translation>Selecione um registro</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="61"/>
        <source>The new note was removed.</source>
        <translation>A nova nota foi removida.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="70"/>
        <source>The note could not be deleted from %1.</source>
        <translation>Não foi possível excluir a nota de %1.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="79"/>
        <source>The note &quot;%1&quot; was changed or deleted outside Kavrix, so it was not deleted from %2. The list was reloaded.</source>
        <translation>A nota &quot;%1&quot; foi alterada ou excluída fora do Kavrix, então não foi excluída de %2. A lista foi recarregada.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="106"/>
        <source>Note deleted. Edit &gt; Undo Delete brings it back.</source>
        <translation>Nota excluída. Editar &gt; Desfazer exclusão a traz de volta.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="114"/>
        <source>The note file %1 could not be converted to UTF-8.</source>
        <translation>Não foi possível converter o arquivo de notas %1 para UTF-8.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="130"/>
        <source>The note file %1 now stores its text as UTF-8.</source>
        <translation>O arquivo de notas %1 agora guarda seu texto como UTF-8.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="141"/>
        <source>The deleted note could not be put back into %1.</source>
        <translation>Não foi possível restaurar a nota excluída em %1.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="155"/>
        <location filename="../src/app/document/note_document_delete.cpp" line="156"/>
        <source>The deleted note is back.</source>
        <translation>A nota excluída foi restaurada.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="491"/>
        <source>Please type a search key.</source>
        <translation>Digite um termo de pesquisa.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="508"/>
        <source>Sorry! Search key not found.</source>
        <translation>Termo de pesquisa não encontrado.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="76"/>
        <source>The file %1 was changed outside Kavrix; the list was reloaded.</source>
        <translation>O arquivo %1 foi alterado fora do Kavrix; a lista foi recarregada.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="82"/>
        <source>The file is no longer there: it was moved or deleted outside Kavrix. Nothing was written.</source>
        <translation>O arquivo não está mais lá: foi movido ou excluído fora do Kavrix. Nada foi gravado.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="89"/>
        <source>The file kept changing outside Kavrix while it was written. Nothing was written; please try again.</source>
        <translation>O arquivo continuou mudando fora do Kavrix enquanto era gravado. Nada foi gravado; tente novamente.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="96"/>
        <source>%1 (conflict %2)</source>
        <translation>%1 (conflito %2)</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="147"/>
        <source>it kept changing while it was read</source>
        <translation>continuou mudando enquanto era lido</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="150"/>
        <source>The file %1 was changed outside Kavrix but could not be read again (%2). Nothing was written.</source>
        <translation>O arquivo %1 foi alterado fora do Kavrix, mas não foi possível lê-lo novamente (%2). Nada foi gravado.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="241"/>
        <source>The note file %1 is no longer there: it was moved or deleted outside Kavrix.</source>
        <translation>O arquivo de notas %1 não está mais lá: foi movido ou excluído fora do Kavrix.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="256"/>
        <source>The note you are editing was changed or deleted there; saving keeps your edit as a new note.</source>
        <translation>A nota que você está editando foi alterada ou excluída lá; ao salvar, sua edição é mantida como uma nova nota.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="331"/>
        <source>The file %1 was changed outside Kavrix; your edit was kept as the new note &quot;%2&quot;.</source>
        <translation>O arquivo %1 foi alterado fora do Kavrix; sua edição foi mantida como a nova nota &quot;%2&quot;.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="335"/>
        <source>Your new note was added after the notes it holds now.</source>
        <translation>Sua nova nota foi adicionada após as notas que o arquivo contém agora.</translation>
    </message>
</context>
<context>
    <name>kavrix::NoteEditorPane</name>
    <message>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="27"/>
        <source>There is no note to type into. Add a note first.</source>
        <translation>Não há nenhuma nota onde digitar. Adicione uma nota primeiro.</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="29"/>
        <source>The title holds at most 60 bytes: the text that did not fit was left out.</source>
        <translation>O título comporta no máximo 60 bytes: o texto que não coube foi omitido.</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="31"/>
        <source>The body holds at most 12000 bytes (a line break takes two): the text that did not fit was left out.</source>
        <translation>O texto comporta no máximo 12000 bytes (uma quebra de linha conta duas): o texto que não coube foi omitido.</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="68"/>
        <source>Double-click on a word to copy</source>
        <translation>Clique duas vezes numa palavra para copiá-la</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="79"/>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="80"/>
        <source>Note text</source>
        <translation>Texto da nota</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="81"/>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="82"/>
        <location filename="../src/app/panes/note_editor_pane.cpp" line="89"/>
        <source>Files</source>
        <translation>Arquivos</translation>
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
        <translation>Anexar arquivo</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_trees.cpp" line="56"/>
        <source>Delete file attachment</source>
        <translation>Excluir arquivo anexo</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_trees.cpp" line="57"/>
        <source>Attach web or e-mail link</source>
        <translation>Anexar link da web ou de e-mail</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_trees.cpp" line="58"/>
        <source>Delete link</source>
        <translation>Excluir link</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_trees.cpp" line="59"/>
        <source>Copy selected link</source>
        <translation>Copiar o link selecionado</translation>
    </message>
    <message>
        <location filename="../src/app/panes/note_editor_trees.cpp" line="64"/>
        <source>Double-click to open</source>
        <translation>Clique duas vezes para abrir</translation>
    </message>
</context>
<context>
    <name>kavrix::NoteEdits</name>
    <message>
        <location filename="../src/app/commands/note_edits.cpp" line="35"/>
        <source>This note file stores its text in the single-byte Windows-1252 encoding, which can not hold these characters: %1

Convert the file to UTF-8 and save? Programs that read only Windows-1252 will then show its accented letters wrongly. Choose No to go back to editing.</source>
        <translation>Este arquivo de notas guarda seu texto na codificação de um único byte Windows-1252, que não comporta estes caracteres: %1

Converter o arquivo para UTF-8 e salvar? Programas que leem apenas Windows-1252 mostrarão então suas letras acentuadas de forma errada. Escolha Não para voltar a editar.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/note_edits.cpp" line="47"/>
        <source>The shown note has changes that are not saved. Do you want to save them %1?</source>
        <translation>A nota exibida tem alterações não salvas. Deseja salvá-las %1?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/note_edits.cpp" line="112"/>
        <source>untitled note</source>
        <translation>nota sem título</translation>
    </message>
    <message>
        <location filename="../src/app/commands/note_edits.cpp" line="127"/>
        <source>Kavrix was closed before your changes to &quot;%1&quot; were saved. Restore them?</source>
        <translation>O Kavrix foi fechado antes de salvar suas alterações em &quot;%1&quot;. Restaurá-las?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/note_edits.cpp" line="161"/>
        <source>Your unsaved changes are back in the editor. Save the note to keep them.</source>
        <translation>Suas alterações não salvas estão de volta no editor. Salve a nota para mantê-las.</translation>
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
        <translation>Não foi possível ler o arquivo %1.</translation>
    </message>
    <message>
        <location filename="../src/app/document/merge_commands.cpp" line="28"/>
        <source>The notes of %1 could not be read.</source>
        <translation>Não foi possível ler as notas de %1.</translation>
    </message>
    <message>
        <location filename="../src/app/document/merge_commands.cpp" line="53"/>
        <source>The note could not be added to %1.</source>
        <translation>Não foi possível adicionar a nota a %1.</translation>
    </message>
</context>
<context>
    <name>kavrix::NoteMergeCommands</name>
    <message>
        <location filename="../src/app/commands/note_merge_commands.cpp" line="16"/>
        <source>Error</source>
        <translation>Erro</translation>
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
        <translation>antes de listar as notas de outro arquivo</translation>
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
        <translation>Fechar este aviso</translation>
    </message>
</context>
<context>
    <name>kavrix::OutsideWatch</name>
    <message>
        <location filename="../src/app/commands/outside_watch.cpp" line="74"/>
        <source>An unfinished change of %1 was found that does not belong to the file as it is now; it was set aside as %2. The file was left as it is.</source>
        <translation>Foi encontrada uma alteração inacabada de %1 que não corresponde ao arquivo como ele está agora; ela foi guardada à parte como %2. O arquivo ficou como está.</translation>
    </message>
</context>
<context>
    <name>kavrix::PasswordPrompt</name>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="53"/>
        <location filename="../src/app/dialogs/password_gate.cpp" line="74"/>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="61"/>
        <source>Filename</source>
        <translation>Nome do arquivo</translation>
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
        <translation>Não foi possível ler o arquivo %1.

%2</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="134"/>
        <location filename="../src/app/dialogs/password_gate.cpp" line="144"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="141"/>
        <source>Password Reminder</source>
        <translation>Lembrete de senha</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="144"/>
        <source>Incorrect password. Please try again</source>
        <translation>Senha incorreta. Tente novamente</translation>
    </message>
</context>
<context>
    <name>kavrix::PasswordSetupDialog</name>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="30"/>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="146"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="38"/>
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="55"/>
        <source>Enter Password</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="59"/>
        <source>Repeat Password</source>
        <translation>Repita a senha</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="63"/>
        <source>Reminder</source>
        <translation>Lembrete</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="73"/>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="75"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="78"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="94"/>
        <source>The password only guards opening this file in Kavrix; the notes in it are not encrypted.</source>
        <translation>A senha só protege a abertura deste arquivo no Kavrix; as notas nele não são criptografadas.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="146"/>
        <source>Passwords don&apos;t match. Please re-enter.</source>
        <translation>As senhas não coincidem. Digite-as novamente.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="166"/>
        <source>The password could not be stored.</source>
        <translation>Não foi possível guardar a senha.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="166"/>
        <source>Hashing the password failed.</source>
        <translation>Falha ao calcular o hash da senha.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="169"/>
        <source>The password could not be written to %1.</source>
        <translation>Não foi possível gravar a senha em %1.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="189"/>
        <source>The file %1 could not be read.</source>
        <translation>Não foi possível ler o arquivo %1.</translation>
    </message>
</context>
<context>
    <name>kavrix::Printing</name>
    <message>
        <location filename="../src/app/commands/print_commands.cpp" line="15"/>
        <source>The printer is not accepting the print request.  Your printer software may be corrupted.  If the problem continues, you may want to reinstall the printer software.</source>
        <translation>A impressora não está aceitando o pedido de impressão.  O software da impressora pode estar corrompido.  Se o problema continuar, reinstale o software da impressora.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/print_commands.cpp" line="24"/>
        <source>Printer Error</source>
        <translation>Erro de impressora</translation>
    </message>
    <message>
        <location filename="../src/app/commands/print_commands.cpp" line="48"/>
        <source>Printing of notes with images is limited to 2000 characters.</source>
        <translation>A impressão de notas com imagens é limitada a 2000 caracteres.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/print_commands.cpp" line="51"/>
        <source>Image Printing</source>
        <translation>Impressão de imagens</translation>
    </message>
    <message>
        <location filename="../src/app/commands/print_commands.cpp" line="91"/>
        <source>There is no note to print.</source>
        <translation>Não há nenhuma nota para imprimir.</translation>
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
        <translation>Arquivos Kavrix (*.kvx)|*.kvx</translation>
    </message>
</context>
<context>
    <name>kavrix::RecoveryKeeper</name>
    <message>
        <location filename="../src/app/document/recovery_keeper.cpp" line="36"/>
        <source>Your unsaved changes could not be kept in a recovery copy: %1</source>
        <translation>Não foi possível guardar suas alterações não salvas numa cópia de recuperação: %1</translation>
    </message>
</context>
<context>
    <name>kavrix::SimpleCombo</name>
    <message>
        <location filename="../src/app/panes/note_list_pane.cpp" line="50"/>
        <source>Chosen note</source>
        <translation>Nota escolhida</translation>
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
        <translation>Categoria</translation>
    </message>
</context>
<context>
    <name>kavrix::ToolsCommands</name>
    <message>
        <location filename="../src/app/commands/tools_commands.cpp" line="27"/>
        <source>Printer Error</source>
        <translation>Erro de impressora</translation>
    </message>
    <message>
        <location filename="../src/app/commands/tools_commands.cpp" line="35"/>
        <source>Calculation History</source>
        <translation>Histórico de cálculos</translation>
    </message>
    <message>
        <location filename="../src/app/commands/tools_commands.cpp" line="52"/>
        <source>Calendar</source>
        <translation>Calendário</translation>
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
        <translation>Calendário</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="144"/>
        <source>Calculator display</source>
        <translation>Visor da calculadora</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="152"/>
        <source>Square</source>
        <translation>Quadrado</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="153"/>
        <source>Square Root</source>
        <translation>Raiz quadrada</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="154"/>
        <source>Clear memory</source>
        <translation>Limpar memória</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="156"/>
        <source>Add to memory</source>
        <translation>Somar à memória</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="159"/>
        <source>Paste memory</source>
        <translation>Colar memória</translation>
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
        <translation>Subtrair</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="174"/>
        <source>Add</source>
        <translation>Somar</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="181"/>
        <location filename="../src/tools/ui/tools_pane.cpp" line="325"/>
        <source>Memory contents</source>
        <translation>Conteúdo da memória</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="185"/>
        <source>Transfer selection to calculator</source>
        <translation>Passar a seleção para a calculadora</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="191"/>
        <location filename="../src/tools/ui/tools_pane.cpp" line="248"/>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="191"/>
        <source>Clear calculation list</source>
        <translation>Limpar a lista de cálculos</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="204"/>
        <source>Calculation list</source>
        <translation>Lista de cálculos</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="220"/>
        <source>Copy Selection</source>
        <translation>Copiar seleção</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="220"/>
        <source>Copy selected calculation</source>
        <translation>Copiar o cálculo selecionado</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="226"/>
        <source>Print Output</source>
        <translation>Imprimir resultado</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="226"/>
        <source>Print calculation output</source>
        <translation>Imprimir os cálculos</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="232"/>
        <source>Calculation history</source>
        <translation>Histórico de cálculos</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="246"/>
        <source>Next Month</source>
        <translation>Próximo mês</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="247"/>
        <source>Next Year</source>
        <translation>Próximo ano</translation>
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
        <translation>Copiar &amp;memória</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="271"/>
        <source>Copy &amp;List Selection</source>
        <translation>Copiar seleção da &amp;lista</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="273"/>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="275"/>
        <source>&amp;Close Calculator</source>
        <translation>&amp;Fechar calculadora</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="308"/>
        <source>Calculation History</source>
        <translation>Histórico de cálculos</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="315"/>
        <source>System limit exceeded</source>
        <translation>Limite excedido</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="324"/>
        <source>Empty</source>
        <translation>Vazia</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/tools_pane.cpp" line="428"/>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
</context>
<context>
    <name>kavrix::cli::Texts</name>
    <message>
        <location filename="../src/cli/commands.cpp" line="33"/>
        <source>Password for %1: </source>
        <translation>Senha de %1: </translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="48"/>
        <location filename="../src/cli/merge_command.cpp" line="41"/>
        <source>%1 has a password, and the password file %2 could not be read: %3.</source>
        <translation>%1 tem senha, e não foi possível ler o arquivo de senha %2: %3.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="57"/>
        <location filename="../src/cli/merge_command.cpp" line="44"/>
        <source>%1 has a password: run kavrix-cli from a terminal to enter it, or give it with --password-file PWFILE.</source>
        <translation>%1 tem senha: execute o kavrix-cli num terminal para digitá-la, ou informe-a com --password-file PWFILE.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="63"/>
        <location filename="../src/cli/merge_command.cpp" line="83"/>
        <location filename="../src/cli/merge_command.cpp" line="130"/>
        <source>wrong password for %1.</source>
        <translation>senha incorreta para %1.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="77"/>
        <source>%1 is damaged: %2.</source>
        <translation>%1 está danificado: %2.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="142"/>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="155"/>
        <source>add, set: the note&apos;s title</source>
        <translation>add, set: o título da nota</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="156"/>
        <source>add, set: the note&apos;s body is the text of BODYFILE
(- reads it from standard input)</source>
        <translation>add, set: o texto da nota é o de BODYFILE (com - ele é
lido da entrada padrão)</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="160"/>
        <source>show this help and exit</source>
        <translation>mostra esta ajuda e sai</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="161"/>
        <source>show the version number and exit</source>
        <translation>mostra o número da versão e sai</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="166"/>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="199"/>
        <source>pdf   prints the note at record number RECORD to the PDF file OUT.pdf as the
      program prints it: &quot;Subject:&quot; and the title, a rule, and the whole body
      over as many pages as needed. OUT.pdf is replaced whole, or left as it was
      when it could not be written; - is standard output.
</source>
        <translation>pdf   imprime a nota no número de registro RECORD no arquivo PDF OUT.pdf como o
      programa a imprime: &quot;Subject:&quot; e o título, uma linha horizontal e o texto
      inteiro em quantas páginas forem necessárias. OUT.pdf é substituído por
      inteiro, ou fica como estava se não pôde ser gravado; - é a saída padrão.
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
        <translation>add   adiciona uma nota após a última nota de FILE, com o título TITLE, o texto
      lido de BODYFILE e a categoria CAT (cada um vazio se não for informado), e
      mostra o número de registro dela.
set   altera a nota no número de registro RECORD: o título, o texto ou a
      categoria, o que for informado; o resto fica como está. Mostra RECORD.
delete exclui a nota no número de registro RECORD; as notas seguintes descem um
      número de registro. A pasta de anexos dela fica na pasta de notas.
      merge, add, set e delete alteram FILE, cada um numa única gravação
      atômica, e são recusados enquanto uma janela do Kavrix tiver FILE aberto
      para alterações.
      Um título é uma só linha de no máximo 60 bytes de UTF-8; um texto, de no
      máximo 12000 (cada fim de linha conta dois); os espaços em volta são
      descartados, assim como o fim de linha que encerra BODYFILE. Um texto mais
      longo é recusado, nunca cortado. BODYFILE é texto UTF-8. Com --format, add
      e set escrevem a nota como show faz.
</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="226"/>
        <source>FILE is only read, never created; merge, add, set and delete change it, no other
command does.
It is damaged when its size is not a whole number of 12400-byte records or its
header names records it does not hold.
</source>
        <translation>FILE só é lido, nunca criado; merge, add, set e delete o alteram, nenhum outro
comando o faz.
Ele está danificado quando o tamanho dele não é um número inteiro de registros
de 12400 bytes ou o cabeçalho dele indica registros que ele não contém.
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
        <translation>--format tsv escreve uma linha de cabeçalho e depois uma linha por nota: número
      de registro, título, categoria e pasta de anexos (e, com show, o texto),
      separados por tabulação; uma barra invertida, tabulação, avanço de linha
      ou retorno de carro num campo é escrito como \\, \t, \n ou \r.
--format json escreve um array de objetos com as chaves &quot;record&quot;, &quot;title&quot;,
      &quot;category&quot; e &quot;attachment_folder&quot;; show escreve um único objeto que também
      tem &quot;body&quot;. Os textos são UTF-8; os bytes que não o são viram U+FFFD.
</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="150"/>
        <source>the password of a guarded FILE is the first line of
PWFILE (- reads it from standard input)</source>
        <translation>a senha de um FILE protegido é a primeira linha de
PWFILE (com - ela é lida da entrada padrão)</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="88"/>
        <source>%1: an unfinished change is pending, so the file is not read now; it will be completed or undone when the file is next opened in Kavrix.</source>
        <translation>%1: há uma alteração inacabada pendente, por isso o arquivo não é lido agora; ela será concluída ou desfeita na próxima vez que o arquivo for aberto no Kavrix.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="152"/>
        <source>list, search, show, add and set write text (the
default), tsv or json; export: tab (the default),
markdown or html</source>
        <translation>list, search, show, add e set escrevem text (o
padrão), tsv ou json; export: tab (o padrão), markdown
ou html</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="158"/>
        <source>add, set: the note&apos;s category, one of FILE&apos;s
category list (an empty CAT: none)</source>
        <translation>add, set: a categoria da nota, uma da lista de
categorias de FILE (CAT vazio: nenhuma)</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="162"/>
        <source>ends the options: a FILE or KEY may then begin
with &apos;-&apos;</source>
        <translation>encerra as opções: depois, FILE ou KEY podem começar
com &apos;-&apos;</translation>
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
        <translation>list  mostra uma linha por nota do arquivo de notas FILE, em ordem de título: o
      número de registro da nota, uma tabulação e o título dela.
show  mostra a nota no número de registro RECORD: o título, a categoria e a
      pasta de anexos dela, uma linha vazia e o texto.
search mostra, como list, as notas que contêm KEY no número de registro, título,
      texto ou categoria, ou nos nomes dos arquivos anexos ou dos links delas;
      maiúsculas e minúsculas não são diferenciadas e qualquer parte de uma
      palavra corresponde.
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
        <translation>export grava todas as notas de FILE, em ordem de título, no arquivo de texto
      OUT.txt: uma linha por nota, com o título, uma tabulação e o texto (as
      quebras de linha como dois espaços), terminando em CR LF; UTF-8. OUT.txt é
      substituído quando o texto estiver gravado por inteiro; - é a saída
      padrão, e num pipe ou dispositivo a gravação é direta. Um arquivo de notas
      ou um link simbólico para um arquivo nunca é sobrescrito. pdf grava
      OUT.pdf da mesma forma. Com --format markdown ou html, export cria a nova
      pasta DIR (recusado se DIR existir): uma página por nota com título,
      texto, categoria, links e arquivos anexos (copiados ao lado dela), e um
      index.md ou index.html que lista as notas por categoria; DIR aparece
      inteira ou não aparece.
</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="195"/>
        <source>import makes the new note file NEWFILE.kvx, its folder &quot;NEWFILE Library&quot; and
      its category list beside it, from such a text (UTF-8, or Windows-1252;
      any line ends; an RTF file gives its plain text); TEXT - is standard
      input. It never overwrites a note file or takes over a note folder.
</source>
        <translation>import cria o novo arquivo de notas NEWFILE.kvx e, ao lado dele, a pasta
      &quot;NEWFILE Library&quot; e a lista de categorias, a partir de um texto assim
      (UTF-8 ou Windows-1252; qualquer fim de linha; de um arquivo RTF vale o
      texto simples); TEXT - é a entrada padrão. Nunca sobrescreve um arquivo de
      notas nem se apropria de uma pasta de notas.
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
        <translation>merge adiciona a FILE cada nota do arquivo de notas OTHER.kvx que FILE não
      contém (com o mesmo título e texto), com a categoria dela (adicionada à
      lista de categorias de FILE se faltar lá), uma cópia da pasta de anexos e
      os links dela, tudo numa única gravação atômica, e mostra
      &quot;Adicionado: N notas (já presentes: M).&quot; É recusado enquanto uma janela do
      Kavrix tiver FILE aberto para alterações. OTHER.kvx só é lido; assim se
      mescla de volta em FILE a cópia em conflito de FILE feita por um programa
      de sincronização.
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
        <translation>Um arquivo com senha não mostra nada até que a senha seja informada: ela é lida
de PWFILE ou, caso contrário, pedida no terminal. Com merge, a primeira linha de
PWFILE serve para os dois arquivos. Com --password-file -, a primeira linha da
entrada padrão é a senha (digitada num terminal, ela não é exibida); a entrada
padrão então não fornece nenhum outro texto.
Na saída para um terminal, os caracteres de controle das notas aparecem como
U+FFFD; na saída para um pipe ou arquivo, os bytes das notas são mantidos como
estão.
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
        <translation>Status de saída: 0 sucesso, 1 argumentos errados, 2 arquivo ausente ou
ilegível, 3 arquivo danificado, 4 nenhuma nota nesse número de
registro, 5 nenhuma nota contém o termo de pesquisa,
6 senha incorreta, 7 o arquivo tem senha e não foi possível pedi-la,
8 o novo arquivo de notas, a pasta de notas dele ou a pasta DIR da exportação já
   existe,
9 o texto não contém nenhuma nota,
10 não foi possível gravar a saída (padrão, texto, arquivo de notas ou PDF),
11 merge, add, set, delete: uma janela do Kavrix ou outro programa tem FILE
   aberto para alterações, ou uma alteração em FILE está inacabada (abra-o antes
   no Kavrix),
12 merge, add: FILE não comporta as notas que seriam adicionadas (máximo 32766),
13 add, set: o título ou o texto é mais longo do que uma nota comporta, o título
   não é uma só linha, BODYFILE não é UTF-8, ou CAT não está na lista de
   categorias de FILE.
</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="291"/>
        <source>it has no notes</source>
        <translation>ele não tem notas</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="292"/>
        <source>its notes are records 2 to %1</source>
        <translation>as notas dele são os registros de 2 a %1</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="293"/>
        <source>%1 has no note at record %2: %3.</source>
        <translation>%1 não tem nenhuma nota no registro %2: %3.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="350"/>
        <source>Try &apos;kavrix-cli --help&apos; for more information.</source>
        <translation>Tente &apos;kavrix-cli --help&apos; para mais informações.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="386"/>
        <source>unknown export format &apos;%1&apos;: use tab, markdown or html.</source>
        <translation>formato de exportação desconhecido &apos;%1&apos;: use tab, markdown ou html.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="393"/>
        <source>unknown format &apos;%1&apos;: use text, tsv or json.</source>
        <translation>formato desconhecido &apos;%1&apos;: use text, tsv ou json.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="397"/>
        <source>--format applies to list, search, show, add, set and export only.</source>
        <translation>--format só se aplica a list, search, show, add, set e export.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="408"/>
        <source>--title, --body-file and --category apply to add and set only.</source>
        <translation>--title, --body-file e --category só se aplicam a add e set.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="410"/>
        <source>add needs the new note&apos;s title: --title TITLE.</source>
        <translation>add precisa do título da nova nota: --title TITLE.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="413"/>
        <source>set needs what to change: --title, --body-file or --category.</source>
        <translation>set precisa saber o que alterar: --title, --body-file ou --category.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="418"/>
        <source>standard input (-) can give the password or the text, not both.</source>
        <translation>a entrada padrão (-) pode fornecer a senha ou o texto, não ambos.</translation>
    </message>
    <message>
        <location filename="../src/cli/commands.cpp" line="427"/>
        <source>RECORD must be a record number, not &apos;%1&apos;.</source>
        <translation>RECORD deve ser um número de registro, não &apos;%1&apos;.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="47"/>
        <location filename="../src/cli/exchange_commands.cpp" line="95"/>
        <source>%1 could not be read: %2.</source>
        <translation>não foi possível ler %1: %2.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="33"/>
        <source>the body in %1 is longer than a note holds (%2 bytes of UTF-8, a line end counting two), so nothing was stored.</source>
        <translation>%1: o texto é mais longo do que uma nota comporta (%2 bytes de UTF-8, cada fim de linha contando dois), então nada foi guardado.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="27"/>
        <source>the body in %1 is longer than a note of this file holds (%2 characters of Windows-1252, a line end counting two), so nothing was stored.</source>
        <translation>o texto em %1 é mais longo do que cabe em uma nota deste arquivo (%2 caracteres de Windows-1252, um fim de linha contando dois), então nada foi gravado.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="53"/>
        <source>%1 is not UTF-8 text, so nothing was stored.</source>
        <translation>%1 não é texto UTF-8, então nada foi guardado.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="70"/>
        <source>the category list of %1 (%2) could not be read, so the category %3 can not be given; nothing was stored.</source>
        <translation>não foi possível ler a lista de categorias de %1 (%2), então a categoria %3 não pode ser atribuída; nada foi guardado.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="77"/>
        <source>%1 is not a category of %2, so nothing was stored. Its categories are: %3.</source>
        <translation>%1 não é uma categoria de %2, então nada foi guardado. As categorias são: %3.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="93"/>
        <source>record %1 was written, but could not be read back: %2</source>
        <translation>o registro %1 foi gravado, mas não foi possível lê-lo de volta: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="112"/>
        <source>%1 could not be written, so %2: %3</source>
        <translation>não foi possível gravar %1, então %2: %3</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="123"/>
        <source>a title is one line: it may hold no line break, so nothing was stored.</source>
        <translation>um título é uma só linha: não pode conter quebras de linha, então nada foi guardado.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="137"/>
        <source>the category is longer than the category list holds (%1 bytes of UTF-8), so nothing was stored.</source>
        <translation>a categoria é mais longa do que a lista de categorias comporta (%1 bytes de UTF-8), então nada foi guardado.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="142"/>
        <source>&quot;%1&quot; lists every note: it is not a category a note can be given, so nothing was stored.</source>
        <translation>&quot;%1&quot; lista todas as notas: não é uma categoria que uma nota possa receber, então nada foi guardado.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="156"/>
        <source>the title is longer than a note of this file holds (%1 characters of Windows-1252), so nothing was stored.</source>
        <translation>o título é mais longo do que cabe em uma nota deste arquivo (%1 caracteres de Windows-1252), então nada foi gravado.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="160"/>
        <source>the title is longer than a note holds (%1 bytes of UTF-8), so nothing was stored.</source>
        <translation>o título é mais longo do que uma nota comporta (%1 bytes de UTF-8), então nada foi guardado.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="167"/>
        <source>the category is longer than a note of this file holds (%1 characters of Windows-1252), so nothing was stored.</source>
        <translation>a categoria é mais longa do que cabe em uma nota deste arquivo (%1 caracteres de Windows-1252), então nada foi gravado.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="171"/>
        <source>the category is longer than a note holds (%1 bytes of UTF-8), so nothing was stored.</source>
        <translation>a categoria é mais longa do que uma nota comporta (%1 bytes de UTF-8), então nada foi guardado.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="181"/>
        <source>%1 stores its text in the single-byte Windows-1252 encoding, which can not hold %2, so nothing was stored. Saving such a note in Kavrix offers to convert the file to UTF-8.</source>
        <translation>%1 guarda seu texto na codificação de um único byte Windows-1252, que não comporta %2, então nada foi gravado. Ao salvar uma nota assim no Kavrix, ele oferece converter o arquivo para UTF-8.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="192"/>
        <source>nothing was added</source>
        <translation>nada foi adicionado</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="204"/>
        <source>%1 holds as many notes as a note file can (%2), so %3.</source>
        <translation>%1 já contém o máximo de notas que um arquivo de notas comporta (%2), então %3.</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="224"/>
        <source>nothing was changed</source>
        <translation>nada foi alterado</translation>
    </message>
    <message>
        <location filename="../src/cli/edit_commands.cpp" line="248"/>
        <source>nothing was deleted</source>
        <translation>nada foi excluído</translation>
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
        <translation>Exportado para %2: %1.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="38"/>
        <source>%1 exists: the export makes a new folder and never writes into one. Please give another name.</source>
        <translation>%1 já existe: a exportação cria uma pasta nova e nunca grava numa existente. Informe outro nome.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="46"/>
        <source>the notes could not be exported to %1: %2 Nothing was written.</source>
        <translation>não foi possível exportar as notas para %1: %2 Nada foi gravado.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="63"/>
        <source>%1: the export never writes there. Please give the name of a text file (or - for standard output).</source>
        <translation>%1: a exportação nunca grava ali. Informe o nome de um arquivo de texto (ou - para a saída padrão).</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="70"/>
        <source>the notes could not be exported to %1: %2</source>
        <translation>não foi possível exportar as notas para %1: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="84"/>
        <source>%1 is not a note file name: give NAME.kvx.</source>
        <translation>%1 não é um nome de arquivo de notas: informe NAME.kvx.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="89"/>
        <source>the folder %1 does not exist.</source>
        <translation>a pasta %1 não existe.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="105"/>
        <source>No data found in %1: nothing was made.</source>
        <translation>Nenhum dado encontrado (%1): nada foi criado.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="108"/>
        <source>%1 exists: kavrix-cli import makes a new note file and never overwrites one. Please give another name.</source>
        <translation>%1 já existe: kavrix-cli import cria um arquivo de notas novo e nunca sobrescreve um existente. Informe outro nome.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="113"/>
        <source>the note folder %1 exists: kavrix-cli import makes a new note file and never takes over another file&apos;s folder. Please give another name.</source>
        <translation>a pasta de notas %1 já existe: kavrix-cli import cria um arquivo de notas novo e nunca se apropria da pasta de outro arquivo. Informe outro nome.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="120"/>
        <source>%1 could not be made: %2</source>
        <translation>não foi possível criar %1: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="123"/>
        <source>Imported %1 into %2.</source>
        <translation>Importado para %2: %1.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="128"/>
        <source>%1 lines past the first %2 were left out: a note file holds at most %2 notes.</source>
        <translation>linhas omitidas após as primeiras %2: %1; um arquivo de notas comporta no máximo %2 notas.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="133"/>
        <source>%1 had a title longer than a note holds (%2 bytes of UTF-8): the text that did not fit was left out.</source>
        <translation>%1 com título mais longo do que uma nota comporta (%2 bytes de UTF-8): o texto que não coube foi omitido.</translation>
    </message>
    <message>
        <location filename="../src/cli/exchange_commands.cpp" line="138"/>
        <source>%1 had a body longer than a note holds (%2 bytes of UTF-8): the text that did not fit was left out.</source>
        <translation>%1 com texto mais longo do que uma nota comporta (%2 bytes de UTF-8): o texto que não coube foi omitido.</translation>
    </message>
    <message>
        <location filename="../src/cli/input_file.cpp" line="15"/>
        <source>standard input</source>
        <translation>a entrada padrão</translation>
    </message>
    <message>
        <location filename="../src/cli/input_file.cpp" line="27"/>
        <source>%1 is a folder</source>
        <translation>%1 é uma pasta</translation>
    </message>
    <message>
        <location filename="../src/cli/main.cpp" line="58"/>
        <source>write error</source>
        <translation>erro de gravação</translation>
    </message>
    <message>
        <location filename="../src/cli/main.cpp" line="59"/>
        <source>could not write the output: %1.</source>
        <translation>não foi possível escrever a saída: %1.</translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="63"/>
        <source>nothing was merged</source>
        <translation>nada foi mesclado</translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="68"/>
        <source>%1 and %2 are the same file: there is nothing to merge.</source>
        <translation>%1 e %2 são o mesmo arquivo: não há nada para mesclar.</translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="96"/>
        <source>Close it there (or use File &gt; Merge Conflict Copy… in that window) and run the merge again.</source>
        <translation>Feche-o lá (ou use Arquivo &gt; Mesclar cópia em conflito… naquela janela) e execute a mesclagem novamente.</translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="147"/>
        <location filename="../src/cli/merge_command.cpp" line="155"/>
        <source> Nothing was merged.</source>
        <translation> Nada foi mesclado.</translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="158"/>
        <source>Added %1 (%2 already present).</source>
        <translation>Adicionado: %1 (já presentes: %2).</translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="165"/>
        <source>%1 added to the category list</source>
        <translation>adicionado à lista de categorias: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="166"/>
        <source>1 category</source>
        <translation>1 categoria</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/merge_command.cpp" line="167"/>
        <source>%n categories</source>
        <translation>
            <numerusform>%n categoria</numerusform>
            <numerusform>%n categorias</numerusform>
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
        <translation>1 pasta de anexos</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/merge_command.cpp" line="171"/>
        <location filename="../src/cli/merge_command.cpp" line="175"/>
        <source>%n attachment folders</source>
        <translation>
            <numerusform>%n pasta de anexos</numerusform>
            <numerusform>%n pastas de anexos</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="173"/>
        <source>%1 of the file&apos;s own note folder named again</source>
        <translation>reutilizado da pasta de notas do próprio arquivo: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="177"/>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <location filename="../src/cli/merge_command.cpp" line="189"/>
        <source>Conflict copies of the category list or link lists merged: categories added: %1; links added: %2.</source>
        <translation>Cópias em conflito da lista de categorias ou das listas de links mescladas: categorias adicionadas: %1; links adicionados: %2.</translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_change.cpp" line="26"/>
        <source>%1: an unfinished change is pending; open the file in Kavrix first, which completes or undoes it. %2.</source>
        <translation>%1: há uma alteração inacabada pendente; abra antes o arquivo no Kavrix, que a concluirá ou desfará. %2.</translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_change.cpp" line="72"/>
        <source>%1 is open for changes in a Kavrix window or another program, so %2. %3</source>
        <translation>%1 está aberto para alterações numa janela do Kavrix ou em outro programa, então %2. %3</translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_change.cpp" line="44"/>
        <source>%1 can not be changed, so %2: %3</source>
        <translation>%1 não pode ser alterado, então %2: %3</translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_change.cpp" line="60"/>
        <source>%1 is open for changes in a Kavrix window, so %2. %3</source>
        <translation>%1 está aberto para alterações numa janela do Kavrix, então %2. %3</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/note_file_change.cpp" line="64"/>
        <source>%1 is being changed by another kavrix-cli command, which did not finish within %n seconds, so %2. Please run the command again.</source>
        <translation>
            <numerusform>%1 está sendo alterado por outro comando do kavrix-cli, que não terminou em %n segundo, então %2. Execute o comando novamente.</numerusform>
            <numerusform>%1 está sendo alterado por outro comando do kavrix-cli, que não terminou em %n segundos, então %2. Execute o comando novamente.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_change.cpp" line="84"/>
        <source>%1 was changed by another program meanwhile, so %2. Please run the command again.</source>
        <translation>%1 foi alterado por outro programa nesse meio-tempo, então %2. Execute o comando novamente.</translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_change.cpp" line="102"/>
        <source>Close it there and run the command again.</source>
        <translation>Feche-o lá e execute o comando novamente.</translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_change.cpp" line="109"/>
        <location filename="../src/cli/note_file_change.cpp" line="124"/>
        <source>%1 could not be read: %2</source>
        <translation>não foi possível ler %1: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_check.cpp" line="24"/>
        <source>its size (%1 bytes) is not a whole number of %2-byte records</source>
        <translation>o tamanho dele (%1 bytes) não é um número inteiro de registros de %2 bytes</translation>
    </message>
    <message>
        <location filename="../src/cli/note_file_check.cpp" line="31"/>
        <source>its header says the last record is %1, but it holds %2</source>
        <translation>o cabeçalho dele indica que o último registro é o %1, mas ele contém %2</translation>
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
        <translation>Senha: </translation>
    </message>
    <message>
        <location filename="../src/cli/password_entry.cpp" line="97"/>
        <source>standard input is a terminal that can not be read</source>
        <translation>a entrada padrão é um terminal que não pode ser lido</translation>
    </message>
    <message>
        <location filename="../src/cli/password_entry.cpp" line="101"/>
        <source>standard input holds no line</source>
        <translation>a entrada padrão não contém nenhuma linha</translation>
    </message>
    <message>
        <location filename="../src/cli/pdf_command.cpp" line="46"/>
        <source>printing needs the Qt GUI library to be started.</source>
        <translation>a impressão precisa que a biblioteca Qt GUI seja iniciada.</translation>
    </message>
    <message>
        <location filename="../src/cli/pdf_command.cpp" line="54"/>
        <source>%1; choose another name for the PDF file.</source>
        <translation>%1; escolha outro nome para o arquivo PDF.</translation>
    </message>
    <message>
        <location filename="../src/cli/pdf_command.cpp" line="72"/>
        <source>%1 could not be written.</source>
        <translation>não foi possível gravar %1.</translation>
    </message>
    <message>
        <location filename="../src/cli/pdf_command.cpp" line="78"/>
        <source>%1 could not be written: %2</source>
        <translation>não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/search_command.cpp" line="29"/>
        <source>the search key is empty.</source>
        <translation>o termo de pesquisa está vazio.</translation>
    </message>
</context>
</TS>
