<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>LongWork</name>
    <message>
        <location filename="../src/app/desktop/long_work.cpp" line="124"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/app/desktop/long_work.cpp" line="125"/>
        <source>Kavrix</source>
        <translation>Kavrix</translation>
    </message>
</context>
<context>
    <name>kavrix::MarkupExport</name>
    <message>
        <location filename="../src/exchange/markup_export_pages.cpp" line="92"/>
        <source>Note %1</source>
        <translation>Note %1</translation>
    </message>
    <message>
        <location filename="../src/exchange/markup_export_pages.cpp" line="210"/>
        <location filename="../src/exchange/markup_export_pages.cpp" line="257"/>
        <source>Category: %1</source>
        <translation>Catégorie&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/exchange/markup_export_pages.cpp" line="214"/>
        <location filename="../src/exchange/markup_export_pages.cpp" line="263"/>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <location filename="../src/exchange/markup_export_pages.cpp" line="230"/>
        <location filename="../src/exchange/markup_export_pages.cpp" line="276"/>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <location filename="../src/exchange/markup_export_pages.cpp" line="303"/>
        <source>No category</source>
        <translation>Sans catégorie</translation>
    </message>
</context>
<context>
    <name>kavrix::AboutWindow</name>
    <message>
        <location filename="../src/app/dialogs/help_window.cpp" line="106"/>
        <source>About Kavrix</source>
        <translation>À propos de Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/help_window.cpp" line="120"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>kavrix::CalcPad</name>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="73"/>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="74"/>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="139"/>
        <source>Calculator display</source>
        <translation>Affichage de la calculatrice</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="147"/>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="148"/>
        <source>Square Root</source>
        <translation>Racine carrée</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="149"/>
        <source>Clear memory</source>
        <translation>Effacer la mémoire</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="151"/>
        <source>Add to memory</source>
        <translation>Ajouter à la mémoire</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="154"/>
        <source>Paste memory</source>
        <translation>Coller la mémoire</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="164"/>
        <source>Equal</source>
        <translation>Égal</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="165"/>
        <source>Divide</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="166"/>
        <source>Multiply</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="167"/>
        <source>Subtract</source>
        <translation>Soustraire</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="168"/>
        <source>Add</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="175"/>
        <location filename="../src/tools/ui/calc_pad.cpp" line="303"/>
        <source>Memory contents</source>
        <translation>Contenu de la mémoire</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="179"/>
        <source>Transfer selection to calculator</source>
        <translation>Transférer la sélection vers la calculatrice</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="185"/>
        <location filename="../src/tools/ui/calc_pad.cpp" line="241"/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="185"/>
        <source>Clear calculation list</source>
        <translation>Effacer la liste des calculs</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="198"/>
        <source>Calculation list</source>
        <translation>Liste des calculs</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="213"/>
        <source>Copy Selection</source>
        <translation>Copier la sélection</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="213"/>
        <source>Copy selected calculation</source>
        <translation>Copier le calcul sélectionné</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="219"/>
        <source>Print Output</source>
        <translation>Imprimer le résultat</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="219"/>
        <source>Print calculation output</source>
        <translation>Imprimer le résultat des calculs</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="225"/>
        <source>Calculation history</source>
        <translation>Historique des calculs</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="239"/>
        <source>Next Month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="240"/>
        <source>Next Year</source>
        <translation>Année suivante</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="242"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="257"/>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="259"/>
        <source>Copy &amp;Result</source>
        <translation>Copier le &amp;résultat</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="261"/>
        <source>Copy &amp;Memory</source>
        <translation>Copier la &amp;mémoire</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="263"/>
        <source>Copy &amp;List Selection</source>
        <translation>Copier la sélection de la &amp;liste</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="265"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="267"/>
        <source>&amp;Close Calculator</source>
        <translation>&amp;Fermer la calculatrice</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="302"/>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <location filename="../src/tools/ui/calc_pad.cpp" line="385"/>
        <source>Year</source>
        <translation>Année</translation>
    </message>
</context>
<context>
    <name>kavrix::CategoryChooser</name>
    <message>
        <location filename="../src/app/panes/category_chooser.cpp" line="39"/>
        <source>Category of this note</source>
        <translation>Catégorie de cette note</translation>
    </message>
</context>
<context>
    <name>kavrix::CategoryCommands</name>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="141"/>
        <source>The category list %1 was changed outside Kavrix, so nothing was removed. The list was reloaded.</source>
        <translation>La liste des catégories %1 a été modifiée hors de Kavrix, rien n&apos;a donc été supprimé. La liste a été rechargée.</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="149"/>
        <source>The category list %1 could not be written.</source>
        <translation>La liste des catégories %1 n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="154"/>
        <source>The category %1 is no longer in the category list %2: it was renamed or deleted outside Kavrix. Nothing was changed; the list was reloaded.</source>
        <translation>La catégorie %1 n&apos;est plus dans la liste des catégories %2&#xa0;: elle a été renommée ou supprimée hors de Kavrix. Rien n&apos;a été modifié&#xa0;; la liste a été rechargée.</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="168"/>
        <source>There is already a category named %1. Please choose another name.</source>
        <translation>Une catégorie nommée %1 existe déjà. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="204"/>
        <source>Renaming the category %1 in %2…</source>
        <translation>Renommage de la catégorie %1 dans %2…</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="205"/>
        <source>Deleting the category %1 in %2…</source>
        <translation>Suppression de la catégorie %1 dans %2…</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="223"/>
        <source>The category could not be changed in %1.</source>
        <translation>La catégorie n&apos;a pas pu être modifiée dans %1.</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="251"/>
        <source>Saving the categories of the notes in %1…</source>
        <translation>Enregistrement des catégories des notes dans %1…</translation>
    </message>
    <message>
        <location filename="../src/app/document/category_commands.cpp" line="256"/>
        <source>The categories could not be saved to %1.</source>
        <translation>Les catégories n&apos;ont pas pu être enregistrées dans %1.</translation>
    </message>
</context>
<context>
    <name>kavrix::CategoryMgr</name>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="21"/>
        <source>Please select a category.</source>
        <translation>Veuillez sélectionner une catégorie.</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="23"/>
        <source>You cannot delete this default category.</source>
        <translation>Vous ne pouvez pas supprimer cette catégorie par défaut.</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="25"/>
        <source>Please select a record</source>
        <translation>Veuillez sélectionner une fiche</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="27"/>
        <source>The category %1 is not in the category list: only its notes carry it, so it can not be deleted or renamed here. Create a category of that name to add it to the list, or assign its notes to another category.</source>
        <translation>La catégorie %1 n&apos;est pas dans la liste des catégories&#xa0;: seules ses notes la portent, elle ne peut donc être ni supprimée ni renommée ici. Créez une catégorie de ce nom pour l&apos;ajouter à la liste, ou attribuez ses notes à une autre catégorie.</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="39"/>
        <location filename="../src/categories/ui/category_manager.cpp" line="277"/>
        <location filename="../src/categories/ui/category_manager.cpp" line="280"/>
        <source>Delete selected category</source>
        <translation>Supprimer la catégorie sélectionnée</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="148"/>
        <source>Categories Control Panel</source>
        <translation>Gestion des catégories</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="155"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="158"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="171"/>
        <source>Rename Category</source>
        <translation>Renommer la catégorie</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="207"/>
        <source>Use the control panel to add, delete, or rename categories and to assign records. Right-click on a selected category to rename. </source>
        <translation>Ce panneau permet d&apos;ajouter, de supprimer ou de renommer des catégories et d&apos;attribuer des fiches. Clic droit sur une catégorie sélectionnée pour la renommer. </translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="221"/>
        <source>Select Category</source>
        <translation>Sélectionner une catégorie</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="227"/>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="228"/>
        <source>Right-click to rename a category</source>
        <translation>Clic droit pour renommer une catégorie</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="246"/>
        <source>Add the new category</source>
        <translation>Ajouter la nouvelle catégorie</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="262"/>
        <location filename="../src/categories/ui/category_manager.cpp" line="263"/>
        <source>Create new category</source>
        <translation>Créer une catégorie</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="290"/>
        <location filename="../src/categories/ui/category_manager.cpp" line="360"/>
        <location filename="../src/categories/ui/category_manager.cpp" line="385"/>
        <location filename="../src/categories/ui/category_manager.cpp" line="522"/>
        <source>Assign Record</source>
        <translation>Attribuer la fiche</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="303"/>
        <source>Queue the selected note for the category</source>
        <translation>Mettre la note sélectionnée en attente pour la catégorie</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="308"/>
        <source>Notes to assign</source>
        <translation>Notes à attribuer</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="315"/>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="418"/>
        <source>Assign records to %1</source>
        <translation>Attribuer des fiches à %1</translation>
    </message>
</context>
<context>
    <name>kavrix::CategoryTree</name>
    <message>
        <location filename="../src/categories/ui/category_pane.cpp" line="41"/>
        <source>Not in the category list</source>
        <translation>Absente de la liste des catégories</translation>
    </message>
</context>
<context>
    <name>kavrix::CategoryWindows</name>
    <message>
        <location filename="../src/app/commands/category_windows.cpp" line="100"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>kavrix::ConflictMerge</name>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="37"/>
        <source>there is no trash: the folder %1 could not be made</source>
        <translation>il n&apos;y a pas de corbeille&#xa0;: le dossier %1 n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="78"/>
        <source>Read-only: </source>
        <translation>Lecture seule&#xa0;: </translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="88"/>
        <source>A conflict copy of this file was made by a file-sync program: %1. Use File &gt; Merge Conflict Copy… to add its notes to this file.</source>
        <translation>Un programme de synchronisation a créé une copie de conflit de ce fichier&#xa0;: %1. Utilisez Fichier &gt; Fusionner la copie de conflit… pour ajouter ses notes à ce fichier.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="92"/>
        <location filename="../src/app/commands/conflict_merge.cpp" line="103"/>
        <location filename="../src/app/commands/conflict_merge.cpp" line="121"/>
        <location filename="../src/app/commands/conflict_merge.cpp" line="179"/>
        <location filename="../src/app/commands/conflict_merge.cpp" line="215"/>
        <location filename="../src/app/commands/conflict_merge.cpp" line="232"/>
        <location filename="../src/app/commands/conflict_merge.cpp" line="242"/>
        <location filename="../src/app/commands/conflict_merge.cpp" line="250"/>
        <source>Kavrix</source>
        <translation>Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="102"/>
        <source>No conflict copy of %1 lies beside it any more.</source>
        <translation>Il n&apos;y a plus de copie de conflit à côté de %1.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="111"/>
        <source>Merge Conflict Copy</source>
        <translation>Fusionner la copie de conflit</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="117"/>
        <source>%1 is not a conflict copy of %2, so nothing was merged. To add notes from any other file, use File &gt; Add Notes From Another Kavrix File.</source>
        <translation>%1 n&apos;est pas une copie de conflit de %2, rien n&apos;a donc été fusionné. Pour ajouter des notes d&apos;un autre fichier, utilisez Fichier &gt; Ajouter les notes d&apos;un autre fichier Kavrix.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="132"/>
        <source>The conflict copy %1 could not be read.

%2</source>
        <translation>La copie de conflit %1 n&apos;a pas pu être lue.

%2</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="133"/>
        <location filename="../src/app/commands/conflict_merge.cpp" line="187"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="156"/>
        <source>Merging the conflict copy %1 into %2…</source>
        <translation>Fusion de la copie de conflit %1 dans %2…</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="164"/>
        <source>The merge of the conflict copy %1 was stopped; nothing was changed.</source>
        <translation>La fusion de la copie de conflit %1 a été interrompue&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="175"/>
        <source>%1 was changed outside Kavrix while the conflict copy %2 was being merged, so nothing was merged. The file was read again: please merge the copy once more.</source>
        <translation>%1 a été modifié hors de Kavrix pendant la fusion de la copie de conflit %2, rien n&apos;a donc été fusionné. Le fichier a été relu&#xa0;: veuillez fusionner la copie à nouveau.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="184"/>
        <source>The conflict copy %1 could not be merged into %2; nothing was changed.

%3</source>
        <translation>La copie de conflit %1 n&apos;a pas pu être fusionnée dans %2&#xa0;; rien n&apos;a été modifié.

%3</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="199"/>
        <source>Conflict copy merged. Notes added: %1; already present: %2.</source>
        <translation>Copie de conflit fusionnée. Notes ajoutées&#xa0;: %1&#xa0;; déjà présentes&#xa0;: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="202"/>
        <source>The notes of the conflict copy %1 were merged into %2.

Notes added: %3
Notes already present: %4
Categories added: %5
Attachment folders copied: %6</source>
        <translation>Les notes de la copie de conflit %1 ont été fusionnées dans %2.

Notes ajoutées&#xa0;: %3
Notes déjà présentes&#xa0;: %4
Catégories ajoutées&#xa0;: %5
Dossiers de pièces jointes copiés&#xa0;: %6</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="212"/>
        <source>Attachment folders found in this file&apos;s folder: %1</source>
        <translation>Dossiers de pièces jointes trouvés dans le dossier de ce fichier&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="229"/>
        <source>Move the conflict copy %1 and its note folder %2 to the trash?</source>
        <translation>Mettre la copie de conflit %1 et son dossier de notes %2 à la corbeille&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="231"/>
        <source>Move the conflict copy %1 to the trash?</source>
        <translation>Mettre la copie de conflit %1 à la corbeille&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="238"/>
        <source>The conflict copy %1 could not be moved to the trash (%2), so it was left where it is. Its notes are in %3 now: you may delete it yourself.</source>
        <translation>La copie de conflit %1 n&apos;a pas pu être mise à la corbeille (%2)&#xa0;; elle a donc été laissée en place. Ses notes sont maintenant dans %3&#xa0;: vous pouvez la supprimer vous-même.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/conflict_merge.cpp" line="247"/>
        <source>The note folder %1 of the conflict copy could not be moved to the trash (%2), so it was left where it is.</source>
        <translation>Le dossier de notes %1 de la copie de conflit n&apos;a pas pu être mis à la corbeille (%2)&#xa0;; il a donc été laissé en place.</translation>
    </message>
</context>
<context>
    <name>kavrix::F1</name>
    <message>
        <location filename="../src/app/panes/panes.cpp" line="89"/>
        <source>Notes found</source>
        <translation>Notes trouvées</translation>
    </message>
</context>
<context>
    <name>kavrix::F2</name>
    <message>
        <location filename="../src/categories/ui/category_pane.cpp" line="142"/>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_pane.cpp" line="143"/>
        <source>Select category</source>
        <translation>Sélectionner une catégorie</translation>
    </message>
</context>
<context>
    <name>kavrix::F3</name>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="39"/>
        <source>Add notes from another Kavrix file</source>
        <translation>Ajouter les notes d&apos;un autre fichier Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="46"/>
        <source>Open Kavrix File</source>
        <translation>Ouvrir un fichier Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="49"/>
        <source>Open source file</source>
        <translation>Ouvrir le fichier source</translation>
    </message>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="55"/>
        <location filename="../src/app/panes/merge_pane.cpp" line="63"/>
        <source>Add selected note</source>
        <translation>Ajouter la note sélectionnée</translation>
    </message>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="59"/>
        <source>Add Note</source>
        <translation>Ajouter la note</translation>
    </message>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="74"/>
        <source>Click to select item</source>
        <translation>Cliquer pour sélectionner</translation>
    </message>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="79"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/app/panes/merge_pane.cpp" line="82"/>
        <source>Close source file</source>
        <translation>Fermer le fichier source</translation>
    </message>
</context>
<context>
    <name>kavrix::F4</name>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="104"/>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="106"/>
        <source>Sans Serif (Def)</source>
        <translation>Sans Serif (déf.)</translation>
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
        <location filename="../src/app/panes/appearance_pane.cpp" line="117"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="119"/>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="120"/>
        <source>Medium (Def)</source>
        <translation>Moyenne (déf.)</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="121"/>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="126"/>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="128"/>
        <source>Title Text</source>
        <translation>Texte du titre</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="129"/>
        <location filename="../src/app/panes/appearance_pane.cpp" line="132"/>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="131"/>
        <source>Note Text</source>
        <translation>Texte de la note</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="151"/>
        <source>View Options</source>
        <translation>Options d&apos;affichage</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="155"/>
        <source>Reset text and background to default settings (click Apply button to reset)</source>
        <translation>Rétablir le texte et l&apos;arrière-plan par défaut (cliquez sur Appliquer pour rétablir)</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="158"/>
        <source>Keep Kavrix on top of other forms (stay on top)</source>
        <translation>Garder Kavrix au-dessus des autres fenêtres (premier plan)</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="164"/>
        <source>Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="166"/>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <location filename="../src/app/panes/appearance_pane.cpp" line="167"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>kavrix::FileCommands</name>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="30"/>
        <source>Tab delimited text files (*.txt)|*.txt</source>
        <extracomment>A file filter: only the descriptions before each | are translated.</extracomment>
        <translation>Fichiers texte délimités par tabulations (*.txt)|*.txt</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="33"/>
        <source>Text files (*.txt)|*.txt|Tab files (*.tab)|*.tab|All files (*.*)|*.*</source>
        <extracomment>A file filter: only the descriptions before each | are translated.</extracomment>
        <translation>Fichiers texte (*.txt)|*.txt|Fichiers tab (*.tab)|*.tab|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="43"/>
        <source>No data found.</source>
        <translation>Aucune donnée trouvée.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="44"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="122"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="150"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="166"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="191"/>
        <source>Error!</source>
        <translation>Erreur&#xa0;!</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="53"/>
        <source>A note file holds at most %1 notes: the last %2 lines of the text were not imported.</source>
        <translation>Un fichier de notes contient au plus %1 notes&#xa0;: les %2 dernières lignes du texte n&apos;ont pas été importées.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/commands/exchange_commands.cpp" line="59"/>
        <source>Notes with a title longer than a note holds (%1 characters): %n. The text that did not fit was left out.</source>
        <translation>
            <numerusform>Note dont le titre dépasse la longueur maximale (%1 caractères)&#xa0;: %n. Le texte en trop a été omis.</numerusform>
            <numerusform>Notes dont le titre dépasse la longueur maximale (%1 caractères)&#xa0;: %n. Le texte en trop a été omis.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/commands/exchange_commands.cpp" line="66"/>
        <source>Notes with a body longer than a note holds (%1 characters): %n. The text that did not fit was left out.</source>
        <translation>
            <numerusform>Note dont le texte dépasse la longueur maximale (%1 caractères)&#xa0;: %n. Le texte en trop a été omis.</numerusform>
            <numerusform>Notes dont le texte dépasse la longueur maximale (%1 caractères)&#xa0;: %n. Le texte en trop a été omis.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="74"/>
        <location filename="../src/app/commands/file_commands.cpp" line="127"/>
        <source>Kavrix</source>
        <translation>Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="85"/>
        <source>%1 is the note file that is open. The export never writes its text over a note file: please choose another name.</source>
        <translation>%1 est le fichier de notes ouvert. L&apos;export n&apos;écrase jamais un fichier de notes&#xa0;: veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="91"/>
        <source>%1 is a note file. The export never writes its text over a note file: please choose another name.</source>
        <translation>%1 est un fichier de notes. L&apos;export n&apos;écrase jamais un fichier de notes&#xa0;: veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="97"/>
        <source>%1 is a symbolic link. The export neither replaces a link nor writes through it to a file: please choose the file itself or another name.</source>
        <translation>%1 est un lien symbolique. L&apos;export ne remplace pas un lien et n&apos;écrit pas à travers lui dans un fichier&#xa0;: veuillez choisir le fichier lui-même ou un autre nom.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="103"/>
        <source>%1 is a folder: please choose a file name.</source>
        <translation>%1 est un dossier&#xa0;: veuillez choisir un nom de fichier.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="115"/>
        <location filename="../src/app/commands/file_commands.cpp" line="279"/>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="129"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="130"/>
        <source>Confirm Save As</source>
        <translation>Confirmer l&apos;enregistrement</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="135"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="176"/>
        <source>Exporting the notes to %1…</source>
        <translation>Export des notes vers %1…</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="148"/>
        <source>The file %1 could not be written: nothing was exported.

%2</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit&#xa0;: rien n&apos;a été exporté.

%2</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="156"/>
        <source>Export to a New Markdown Folder</source>
        <translation>Exporter vers un nouveau dossier Markdown</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="157"/>
        <source>Export to a New HTML Folder</source>
        <translation>Exporter vers un nouveau dossier HTML</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="163"/>
        <source>%1 exists: the export makes a new folder of its own. Please choose a new name.</source>
        <translation>%1 existe déjà&#xa0;: l’export crée son propre dossier. Veuillez choisir un nouveau nom.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="189"/>
        <source>The folder %1 could not be written: nothing was exported.

%2</source>
        <translation>Le dossier %1 n’a pas pu être écrit&#xa0;: rien n’a été exporté.

%2</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/commands/exchange_commands.cpp" line="196"/>
        <source>Notes exported: %n. They are in the new folder %1.</source>
        <translation>
            <numerusform>Note exportée&#xa0;: %n. Elle se trouve dans le nouveau dossier %1.</numerusform>
            <numerusform>Notes exportées&#xa0;: %n. Elles se trouvent dans le nouveau dossier %1.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="198"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="206"/>
        <location filename="../src/app/commands/file_commands.cpp" line="68"/>
        <source>before another file is opened</source>
        <translation>avant l&apos;ouverture d&apos;un autre fichier</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="212"/>
        <location filename="../src/app/commands/file_commands.cpp" line="249"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="225"/>
        <source>Importing %1…</source>
        <translation>Import de %1…</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="242"/>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="243"/>
        <source>it does not exist</source>
        <translation>il n&apos;existe pas</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="244"/>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="248"/>
        <source>The file %1 could not be read: %2.</source>
        <translation>Le fichier %1 n&apos;a pas pu être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="249"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="268"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="277"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="284"/>
        <location filename="../src/app/commands/exchange_commands.cpp" line="347"/>
        <location filename="../src/app/commands/file_commands.cpp" line="178"/>
        <location filename="../src/app/commands/file_commands.cpp" line="183"/>
        <location filename="../src/app/commands/file_commands.cpp" line="267"/>
        <location filename="../src/app/commands/file_commands.cpp" line="317"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="266"/>
        <source>The note file %1 could not be made: nothing was imported.

%2</source>
        <translation>Le fichier de notes %1 n&apos;a pas pu être créé&#xa0;: rien n&apos;a été importé.

%2</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="273"/>
        <source>The folder %1 exists: an imported note file gets a new folder of its own. Please use a different name.</source>
        <translation>Le dossier %1 existe&#xa0;: un fichier de notes importé reçoit son propre nouveau dossier. Veuillez utiliser un autre nom.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="281"/>
        <source>The note file %1 exists already: nothing was imported. Please use a different name.</source>
        <translation>Le fichier de notes %1 existe déjà&#xa0;: rien n&apos;a été importé. Veuillez utiliser un autre nom.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="304"/>
        <source>The file %1 holds %2 notes: copied text only fills a file that holds one note. Please create a new Kavrix file before continuing.</source>
        <translation>Le fichier %1 contient %2 notes&#xa0;: le texte copié ne remplit qu&apos;un fichier contenant une seule note. Veuillez créer un nouveau fichier Kavrix avant de continuer.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="312"/>
        <source>This operation replaces (fills) the current file with a new Kavrix file from copied text. Do you wish to continue?</source>
        <translation>Cette opération remplace (remplit) le fichier courant par un nouveau fichier Kavrix issu du texte copié. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="308"/>
        <source>Error...</source>
        <translation>Erreur...</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="315"/>
        <source>Please Note!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="318"/>
        <source>before the copied text replaces the note</source>
        <translation>avant que le texte copié ne remplace la note</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="327"/>
        <source>Importing the copied text into %1…</source>
        <translation>Import du texte copié dans %1…</translation>
    </message>
    <message>
        <location filename="../src/app/commands/exchange_commands.cpp" line="345"/>
        <source>The copied text could not be written to %1.

%2</source>
        <translation>Le texte copié n&apos;a pas pu être écrit dans %1.

%2</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="43"/>
        <source>The folder %1 could not be made.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="48"/>
        <source>The folder %1 could not be written.</source>
        <translation>Le dossier %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="57"/>
        <source>%1 could not be written.</source>
        <translation>%1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="103"/>
        <source>%1

Do you want to open it read-only?</source>
        <translation>%1

Voulez-vous l&apos;ouvrir en lecture seule&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="104"/>
        <source>File In Use</source>
        <translation>Fichier en cours d&apos;utilisation</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="111"/>
        <source>before Kavrix closes</source>
        <translation>avant la fermeture de Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="125"/>
        <source>The temporary file holds notes that are not saved under a name. Do you want to save them?</source>
        <translation>Le fichier temporaire contient des notes qui ne sont pas enregistrées sous un nom. Voulez-vous les enregistrer&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="175"/>
        <source>The note file %1 is damaged: %2.

It is opened read-only, so that nothing in it is changed.</source>
        <translation>Le fichier de notes %1 est endommagé&#xa0;: %2.

Il est ouvert en lecture seule, afin que rien n&apos;y soit modifié.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="179"/>
        <source>The file is damaged: %1.</source>
        <translation>Le fichier est endommagé&#xa0;: %1.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="182"/>
        <source>The note file %1 can not be opened: %2.</source>
        <translation>Le fichier de notes %1 ne peut pas être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="235"/>
        <source>The Temp file will not be saved. Do you want to save this file?</source>
        <translation>Le fichier temporaire ne sera pas enregistré. Voulez-vous enregistrer ce fichier&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="236"/>
        <source>Warning!</source>
        <translation>Avertissement&#xa0;!</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="267"/>
        <source>The file %1 could not be read.</source>
        <translation>Le fichier %1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="274"/>
        <source>before the file is saved under another name</source>
        <translation>avant l&apos;enregistrement du fichier sous un autre nom</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="284"/>
        <source>There is a duplicate file. Please save as a different name.</source>
        <translation>Un fichier du même nom existe déjà. Veuillez enregistrer sous un autre nom.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="285"/>
        <location filename="../src/app/commands/file_commands.cpp" line="298"/>
        <source>Duplicate File</source>
        <translation>Fichier en double</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="295"/>
        <source>There is already a note folder named %1. Please save as a different name.</source>
        <translation>Un dossier de notes nommé %1 existe déjà. Veuillez enregistrer sous un autre nom.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="307"/>
        <source>Saving %1 as %2…</source>
        <translation>Enregistrement de %1 sous %2…</translation>
    </message>
    <message>
        <location filename="../src/app/commands/file_commands.cpp" line="315"/>
        <source>The file could not be saved as %1. %2 Kavrix goes on with %3.</source>
        <translation>Le fichier n&apos;a pas pu être enregistré sous %1. %2 Kavrix continue avec %3.</translation>
    </message>
</context>
<context>
    <name>kavrix::HelpWindow</name>
    <message>
        <location filename="../src/app/dialogs/help_window.cpp" line="41"/>
        <source>Kavrix Help</source>
        <translation>Aide de Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/help_window.cpp" line="92"/>
        <source>The help pages could not be found in %1.</source>
        <translation>Les pages d&apos;aide sont introuvables dans %1.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/help_window.cpp" line="166"/>
        <source>This is Kavrix %1. Kavrix is installed from its .deb package or from source, not from a package repository, so nothing fetches updates by itself. To update, install the newer .deb with your package manager (sudo apt install ./kavrix_VERSION_amd64.deb), or build the newer source and install it as before.</source>
        <translation>Ceci est Kavrix %1. Kavrix s&apos;installe depuis son paquet .deb ou depuis les sources, et non depuis un dépôt de paquets&#xa0;: rien ne télécharge donc les mises à jour automatiquement. Pour mettre à jour, installez le .deb plus récent avec votre gestionnaire de paquets (sudo apt install ./kavrix_VERSION_amd64.deb), ou compilez les sources plus récentes et installez-les comme auparavant.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/help_window.cpp" line="174"/>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
</context>
<context>
    <name>kavrix::Libname</name>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="22"/>
        <source>A library name is a file name: it can not contain / or \ or .., nor begin with a dot. Please use a different name.</source>
        <translation>Un nom de bibliothèque est un nom de fichier&#xa0;: il ne peut contenir ni / ni \ ni .., ni commencer par un point. Veuillez utiliser un autre nom.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="28"/>
        <source>A library name can not contain control characters. Please use a different name.</source>
        <translation>Un nom de bibliothèque ne peut pas contenir de caractères de contrôle. Veuillez utiliser un autre nom.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="33"/>
        <source>The library name is too long. Please use a shorter name.</source>
        <translation>Le nom de bibliothèque est trop long. Veuillez utiliser un nom plus court.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="40"/>
        <source>Enter Library Name</source>
        <translation>Saisir le nom de la bibliothèque</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="46"/>
        <source>Create a new Kavrix file and folder library.</source>
        <translation>Créer un nouveau fichier Kavrix et sa bibliothèque de dossiers.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="60"/>
        <source>Library Name</source>
        <translation>Nom de la bibliothèque</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="69"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="72"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="89"/>
        <source>Please enter a library name.</source>
        <translation>Veuillez saisir un nom de bibliothèque.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="89"/>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="94"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="99"/>
        <source>There is a duplicate file. Please use a different name.</source>
        <translation>Un fichier du même nom existe déjà. Veuillez utiliser un autre nom.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="100"/>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="110"/>
        <source>Duplicate File</source>
        <translation>Fichier en double</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/libname_dialog.cpp" line="107"/>
        <source>There is already a note folder named %1. Please use a different name.</source>
        <translation>Un dossier de notes nommé %1 existe déjà. Veuillez utiliser un autre nom.</translation>
    </message>
</context>
<context>
    <name>kavrix::Links</name>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="30"/>
        <location filename="../src/attachments/ui/links_window.cpp" line="105"/>
        <source>Internet Hyperlink</source>
        <translation>Lien Internet</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="40"/>
        <source>Attach links</source>
        <translation>Joindre des liens</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="63"/>
        <source>Assign an unlimited number of internet links and e-mail addresses to the current record.</source>
        <translation>Attribuer à la fiche courante un nombre illimité de liens Internet et d&apos;adresses e-mail.</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="106"/>
        <source>Paste hyperlink</source>
        <translation>Coller le lien</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="108"/>
        <location filename="../src/attachments/ui/links_window.cpp" line="113"/>
        <source>Attach</source>
        <translation>Joindre</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="108"/>
        <source>Add hyperlink to list</source>
        <translation>Ajouter le lien à la liste</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="110"/>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="111"/>
        <source>Paste e-mail address</source>
        <translation>Coller l&apos;adresse e-mail</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="113"/>
        <source>Add e-mail to list</source>
        <translation>Ajouter l&apos;e-mail à la liste</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="115"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/attachments/ui/links_window.cpp" line="115"/>
        <source>Close Link module</source>
        <translation>Fermer le module de liens</translation>
    </message>
</context>
<context>
    <name>kavrix::MDIForm1</name>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="53"/>
        <source>before Kavrix closes</source>
        <translation>avant la fermeture de Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="145"/>
        <location filename="../src/app/window/main_window_commands.cpp" line="391"/>
        <source>All records are displayed.</source>
        <translation>Toutes les fiches sont affichées.</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="163"/>
        <source>There is no search result to go through.</source>
        <translation>Il n’y a aucun résultat de recherche à parcourir.</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="178"/>
        <source>Passed the last note found: went on from the first.</source>
        <translation>Dernière note trouvée dépassée&#xa0;: reprise à la première.</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="179"/>
        <source>Passed the first note found: went on from the last.</source>
        <translation>Première note trouvée dépassée&#xa0;: reprise à la dernière.</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="205"/>
        <source>Click OK to delete this record. Cancel to abort.</source>
        <translation>Cliquez sur OK pour supprimer cette fiche, ou sur Annuler pour abandonner.</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="206"/>
        <source>Warning! Confirm Delete...</source>
        <translation>Attention&#xa0;! Confirmer la suppression...</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/window/main_window_commands.cpp" line="323"/>
        <source> %n Records</source>
        <translation>
            <numerusform> %n fiche</numerusform>
            <numerusform> %n fiches</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="373"/>
        <source>The note changed outside this window; its category was not set.</source>
        <translation>La note a été modifiée hors de cette fenêtre&#xa0;; sa catégorie n&apos;a pas été définie.</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_merge.cpp" line="34"/>
        <source>Kavrix</source>
        <translation>Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_merge.cpp" line="53"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window.cpp" line="209"/>
        <location filename="../src/app/window/main_window.cpp" line="213"/>
        <location filename="../src/app/window/main_window_commands.cpp" line="348"/>
        <location filename="../src/app/window/main_window_commands.cpp" line="352"/>
        <location filename="../src/app/window/main_window_merge.cpp" line="31"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_merge.cpp" line="57"/>
        <source>before another file&apos;s notes are listed</source>
        <translation>avant l&apos;affichage des notes d&apos;un autre fichier</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window.cpp" line="116"/>
        <source>&amp;Undo Delete &quot;%1&quot;</source>
        <translation>A&amp;nnuler la suppression de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window.cpp" line="126"/>
        <source>Read-only: </source>
        <translation>Lecture seule&#xa0;: </translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window.cpp" line="146"/>
        <source> (read-only)</source>
        <translation> (lecture seule)</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window.cpp" line="346"/>
        <source>%1 characters used (%2 remaining)</source>
        <translation>%1 caractères utilisés (%2 restants)</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window.cpp" line="117"/>
        <source>&amp;Undo Delete</source>
        <translation>A&amp;nnuler la suppression</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_window_commands.cpp" line="253"/>
        <source>Delete Note</source>
        <translation>Supprimer la note</translation>
    </message>
</context>
<context>
    <name>kavrix::MainActions</name>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="30"/>
        <source>Open Kavrix file</source>
        <translation>Ouvrir un fichier Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="32"/>
        <source>Add new note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="33"/>
        <source>Save current note</source>
        <translation>Enregistrer la note courante</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="34"/>
        <source>Delete current note</source>
        <translation>Supprimer la note courante</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="36"/>
        <source>Open category manager</source>
        <translation>Ouvrir le gestionnaire de catégories</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="38"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="39"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="42"/>
        <source>Search all notes</source>
        <translation>Rechercher dans toutes les notes</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="43"/>
        <source>Reset to original list</source>
        <translation>Revenir à la liste d&apos;origine</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="45"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="47"/>
        <source>Attach files</source>
        <translation>Joindre des fichiers</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="48"/>
        <source>Attach links</source>
        <translation>Joindre des liens</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="49"/>
        <source>Kavrix Tools</source>
        <translation>Outils Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="157"/>
        <source>Category &amp;Manager</source>
        <translation>&amp;Gestionnaire de catégories</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="167"/>
        <source>&amp;Find</source>
        <translation>&amp;Trouver</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="168"/>
        <source>S&amp;earch</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="189"/>
        <source>View &amp;License Agreement</source>
        <translation>Afficher le &amp;contrat de licence</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="137"/>
        <source>&amp;Visit </source>
        <translation>&amp;Visiter </translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="140"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="141"/>
        <source>&amp;New File</source>
        <translation>&amp;Nouveau fichier</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="142"/>
        <source>&amp;Open File</source>
        <translation>&amp;Ouvrir un fichier</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="143"/>
        <source>&amp;Save File As</source>
        <translation>&amp;Enregistrer sous</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="146"/>
        <source>&amp;Add Notes From Another Kavrix File</source>
        <translation>&amp;Ajouter les notes d&apos;un autre fichier Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="147"/>
        <source>Merge &amp;Conflict Copy…</source>
        <translation>Fusionner la &amp;copie de conflit…</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="149"/>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="150"/>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="152"/>
        <source>&amp;Print Current Record</source>
        <translation>Im&amp;primer la fiche courante</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="154"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="156"/>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="159"/>
        <source>&amp;Add Note</source>
        <translation>&amp;Ajouter une note</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="160"/>
        <source>&amp;Save Note</source>
        <translation>&amp;Enregistrer la note</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="161"/>
        <source>&amp;Delete Note</source>
        <translation>&amp;Supprimer la note</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="162"/>
        <source>&amp;Undo Delete</source>
        <translation>A&amp;nnuler la suppression</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="164"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="165"/>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="169"/>
        <source>&amp;Reset Search</source>
        <translation>Réin&amp;itialiser la recherche</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="170"/>
        <source>Find &amp;Next</source>
        <translation>Rechercher le s&amp;uivant</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="171"/>
        <source>Find Pre&amp;vious</source>
        <translation>Rechercher le &amp;précédent</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="173"/>
        <source>&amp;Security</source>
        <translation>&amp;Sécurité</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="174"/>
        <source>&amp;Set Password</source>
        <translation>&amp;Définir le mot de passe</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="176"/>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="177"/>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="179"/>
        <source>&amp;Default Startup Size</source>
        <translation>Taille de &amp;démarrage par défaut</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="180"/>
        <source>&amp;Change Appearance</source>
        <translation>&amp;Modifier l&apos;apparence</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="182"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="183"/>
        <source>&amp;Help With Kavrix</source>
        <translation>&amp;Aide de Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="184"/>
        <source>&amp;Open Example File</source>
        <translation>&amp;Ouvrir le fichier d&apos;exemple</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="186"/>
        <source>&amp;Check for Updates</source>
        <translation>&amp;Rechercher des mises à jour</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="188"/>
        <source>&amp;Uninstall Instructions</source>
        <translation>Instructions de &amp;désinstallation</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="192"/>
        <source>&amp;About Kavrix</source>
        <translation>À &amp;propos de Kavrix</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="210"/>
        <source>&amp;Paste Copied Text</source>
        <translation>&amp;Coller le texte copié</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="213"/>
        <source>&amp;Import Tab Delimited File</source>
        <translation>&amp;Importer un fichier délimité par tabulations</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="216"/>
        <source>&amp;Export Tab Delimited File</source>
        <translation>&amp;Exporter un fichier délimité par tabulations</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="219"/>
        <source>&amp;Markdown folder…</source>
        <translation>Dossier &amp;Markdown…</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="221"/>
        <source>&amp;HTML folder…</source>
        <translation>Dossier &amp;HTML…</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="233"/>
        <source>Delete Note</source>
        <translation>Supprimer la note</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="239"/>
        <source>Main toolbar</source>
        <translation>Barre d&apos;outils principale</translation>
    </message>
    <message>
        <location filename="../src/app/window/main_actions.cpp" line="254"/>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>kavrix::ManagerListModel</name>
    <message>
        <location filename="../src/categories/ui/manager_list_model.cpp" line="35"/>
        <source>Subject</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/manager_list_model.cpp" line="37"/>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/manager_list_model.cpp" line="39"/>
        <source>Index</source>
        <translation>Index</translation>
    </message>
</context>
<context>
    <name>kavrix::NoteAttachments</name>
    <message>
        <location filename="../src/app/document/attachment_commands.cpp" line="183"/>
        <source>All files (*.*)|*.*</source>
        <extracomment>A file filter: only the description before the | is translated.</extracomment>
        <translation>Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <location filename="../src/app/document/attachment_commands.cpp" line="185"/>
        <source>Select File to Attach</source>
        <translation>Sélectionner le fichier à joindre</translation>
    </message>
    <message>
        <location filename="../src/app/document/attachment_commands.cpp" line="192"/>
        <source>A file named Links.log can not be attached, because the note keeps its links under that name. Rename the file and attach it again.</source>
        <translation>Un fichier nommé Links.log ne peut pas être joint, car la note conserve ses liens sous ce nom. Renommez le fichier et joignez-le à nouveau.</translation>
    </message>
    <message>
        <location filename="../src/app/document/attachment_commands.cpp" line="102"/>
        <location filename="../src/app/document/attachment_commands.cpp" line="195"/>
        <location filename="../src/app/document/attachment_commands.cpp" line="260"/>
        <location filename="../src/app/document/attachment_commands.cpp" line="368"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../src/app/document/attachment_commands.cpp" line="115"/>
        <source>The attachment folder of the note &quot;%1&quot; could not be made again: %2.</source>
        <translation>Le dossier des pièces jointes de la note «&#xa0;%1&#xa0;» n&apos;a pas pu être recréé&#xa0;: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/document/attachment_commands.cpp" line="131"/>
        <source>No attachment folder could be made for the note &quot;%1&quot;: %2.</source>
        <translation>Aucun dossier de pièces jointes n&apos;a pu être créé pour la note «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/document/attachment_commands.cpp" line="152"/>
        <source>The attachment folder of the note &quot;%1&quot; could not be recorded in %2: %3. Nothing was changed.</source>
        <translation>Le dossier des pièces jointes de la note «&#xa0;%1&#xa0;» n&apos;a pas pu être inscrit dans %2&#xa0;: %3. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <location filename="../src/app/document/attachment_commands.cpp" line="201"/>
        <source>There is a duplicate file in the archive. Click OK to replace or Cancel to stop.</source>
        <translation>Un fichier du même nom existe déjà dans l&apos;archive. Cliquez sur OK pour le remplacer ou sur Annuler pour arrêter.</translation>
    </message>
    <message>
        <location filename="../src/app/document/attachment_commands.cpp" line="203"/>
        <source>Duplicate File</source>
        <translation>Fichier en double</translation>
    </message>
    <message>
        <location filename="../src/app/document/attachment_commands.cpp" line="213"/>
        <source>An error occurred when copying the file %1: %2. The note&apos;s files are as they were.</source>
        <translation>Une erreur s&apos;est produite lors de la copie du fichier %1&#xa0;: %2. Les fichiers de la note sont inchangés.</translation>
    </message>
    <message>
        <location filename="../src/app/document/attachment_commands.cpp" line="216"/>
        <source>File Copy Failed</source>
        <translation>Échec de la copie</translation>
    </message>
    <message>
        <location filename="../src/app/document/attachment_commands.cpp" line="233"/>
        <source>Delete File Attachment</source>
        <translation>Supprimer la pièce jointe</translation>
    </message>
    <message>
        <location filename="../src/app/document/attachment_commands.cpp" line="234"/>
        <source>Delete the attached file &quot;%1&quot; from this note?</source>
        <translation>Supprimer le fichier joint «&#xa0;%1&#xa0;» de cette note&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/app/document/attachment_commands.cpp" line="241"/>
        <source>The file &quot;%1&quot; was moved to the trash.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» a été mis à la corbeille.</translation>
    </message>
    <message>
        <location filename="../src/app/document/attachment_commands.cpp" line="244"/>
        <source>there is no trash folder, and %1 can not be made</source>
        <translation>il n&apos;y a pas de dossier corbeille, et %1 ne peut pas être créé</translation>
    </message>
    <message>
        <location filename="../src/app/document/attachment_commands.cpp" line="251"/>
        <source>The file &quot;%1&quot; can not be moved to the trash: %2

Delete it for good? This can not be undone.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être mis à la corbeille&#xa0;: %2

Le supprimer définitivement&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <location filename="../src/app/document/attachment_commands.cpp" line="259"/>
        <source>The file &quot;%1&quot; could not be deleted: %2</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas pu être supprimé&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/app/document/attachment_commands.cpp" line="263"/>
        <source>The file &quot;%1&quot; was deleted.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» a été supprimé.</translation>
    </message>
    <message>
        <location filename="../src/app/document/attachment_commands.cpp" line="275"/>
        <source>File Folder Name: %1</source>
        <translation>Dossier des fichiers&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/app/document/attachment_commands.cpp" line="318"/>
        <source>The attempt to add a link failed. Try creating a new note and then attach the link.</source>
        <translation>L&apos;ajout du lien a échoué. Créez une nouvelle note, puis joignez-y le lien.</translation>
    </message>
    <message>
        <location filename="../src/app/document/attachment_commands.cpp" line="320"/>
        <source>Attachment Aborted</source>
        <translation>Pièce jointe abandonnée</translation>
    </message>
    <message>
        <location filename="../src/app/document/attachment_commands.cpp" line="325"/>
        <source>The link list %1 was changed outside Kavrix; it was reloaded and the link added after its links.</source>
        <translation>La liste de liens %1 a été modifiée hors de Kavrix&#xa0;; elle a été rechargée et le lien ajouté après ses liens.</translation>
    </message>
    <message>
        <location filename="../src/app/document/attachment_commands.cpp" line="362"/>
        <source>The link %1 is no longer in the link list %2: it was changed outside Kavrix. Nothing was deleted; the links were reloaded.</source>
        <translation>Le lien %1 n&apos;est plus dans la liste de liens %2&#xa0;: elle a été modifiée hors de Kavrix. Rien n&apos;a été supprimé&#xa0;; les liens ont été rechargés.</translation>
    </message>
    <message>
        <location filename="../src/app/document/attachment_commands.cpp" line="365"/>
        <source>The link %1 could not be deleted from %2: %3 Nothing was deleted; the links were reloaded.</source>
        <translation>Le lien %1 n&apos;a pas pu être supprimé de %2&#xa0;: %3 Rien n&apos;a été supprimé&#xa0;; les liens ont été rechargés.</translation>
    </message>
</context>
<context>
    <name>kavrix::NoteDocument</name>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="54"/>
        <source>You may read the file %1 but not change it.</source>
        <translation>Vous pouvez lire le fichier %1, mais pas le modifier.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="106"/>
        <source>%1 is open read-only, so nothing in it can be changed here. %2</source>
        <translation>%1 est ouvert en lecture seule&#xa0;: rien ne peut donc y être modifié ici. %2</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="120"/>
        <source>The note file %1 is no longer there: it was moved or deleted outside Kavrix. Nothing was changed.</source>
        <translation>Le fichier de notes %1 n&apos;existe plus&#xa0;: il a été déplacé ou supprimé hors de Kavrix. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="133"/>
        <source>The file %1 was changed outside Kavrix, so nothing was changed. The list was reloaded; please try again.</source>
        <translation>Le fichier %1 a été modifié hors de Kavrix, rien n&apos;a donc été modifié. La liste a été rechargée&#xa0;; veuillez réessayer.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="266"/>
        <location filename="../src/app/document/note_document.cpp" line="278"/>
        <source>The note file %1 could not be written.</source>
        <translation>Le fichier de notes %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="371"/>
        <location filename="../src/app/document/note_document_delete.cpp" line="13"/>
        <location filename="../src/app/document/note_document_sync.cpp" line="305"/>
        <source>This file holds as many notes as a note file can (%1). Please start a new file for further notes.</source>
        <translation>Ce fichier contient autant de notes qu&apos;un fichier de notes peut en contenir (%1). Veuillez créer un nouveau fichier pour les notes suivantes.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="385"/>
        <source>The new note could not be written to %1.</source>
        <translation>La nouvelle note n&apos;a pas pu être écrite dans %1.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="428"/>
        <location filename="../src/app/document/note_document_sync.cpp" line="303"/>
        <source>The note could not be saved to %1.</source>
        <translation>La note n&apos;a pas pu être enregistrée dans %1.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/document/note_document.cpp" line="482"/>
        <source>The search found %n matching records.</source>
        <translation>
            <numerusform>La recherche a trouvé %n fiche correspondante.</numerusform>
            <numerusform>La recherche a trouvé %n fiches correspondantes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/document/note_document.cpp" line="507"/>
        <source>There are %n records in the %1 category</source>
        <translation>
            <numerusform>La catégorie %1 contient %n fiche</numerusform>
            <numerusform>La catégorie %1 contient %n fiches</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="55"/>
        <source>Please select a record</source>
        <translation>Veuillez sélectionner une fiche</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="61"/>
        <source>The new note was removed.</source>
        <translation>La nouvelle note a été retirée.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="70"/>
        <source>The note could not be deleted from %1.</source>
        <translation>La note n&apos;a pas pu être supprimée de %1.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="79"/>
        <source>The note &quot;%1&quot; was changed or deleted outside Kavrix, so it was not deleted from %2. The list was reloaded.</source>
        <translation>La note «&#xa0;%1&#xa0;» a été modifiée ou supprimée hors de Kavrix&#xa0;; elle n&apos;a donc pas été supprimée de %2. La liste a été rechargée.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="106"/>
        <source>Note deleted. Edit &gt; Undo Delete brings it back.</source>
        <translation>Note supprimée. Édition &gt; Annuler la suppression la restaure.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="117"/>
        <source>The deleted note could not be put back into %1.</source>
        <translation>La note supprimée n&apos;a pas pu être remise dans %1.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_delete.cpp" line="131"/>
        <location filename="../src/app/document/note_document_delete.cpp" line="132"/>
        <source>The deleted note is back.</source>
        <translation>La note supprimée est restaurée.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="462"/>
        <source>Please type a search key.</source>
        <translation>Veuillez saisir un terme de recherche.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document.cpp" line="479"/>
        <source>Sorry! Search key not found.</source>
        <translation>Désolé&#xa0;! Terme de recherche introuvable.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="76"/>
        <source>The file %1 was changed outside Kavrix; the list was reloaded.</source>
        <translation>Le fichier %1 a été modifié hors de Kavrix&#xa0;; la liste a été rechargée.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="82"/>
        <source>The file is no longer there: it was moved or deleted outside Kavrix. Nothing was written.</source>
        <translation>Le fichier n&apos;existe plus&#xa0;: il a été déplacé ou supprimé hors de Kavrix. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="89"/>
        <source>The file kept changing outside Kavrix while it was written. Nothing was written; please try again.</source>
        <translation>Le fichier n&apos;a cessé de changer hors de Kavrix pendant son écriture. Rien n&apos;a été écrit&#xa0;; veuillez réessayer.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="96"/>
        <source>%1 (conflict %2)</source>
        <translation>%1 (conflit %2)</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="147"/>
        <source>it kept changing while it was read</source>
        <translation>il n&apos;a cessé de changer pendant sa lecture</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="150"/>
        <source>The file %1 was changed outside Kavrix but could not be read again (%2). Nothing was written.</source>
        <translation>Le fichier %1 a été modifié hors de Kavrix mais n&apos;a pas pu être relu (%2). Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="240"/>
        <source>The note file %1 is no longer there: it was moved or deleted outside Kavrix.</source>
        <translation>Le fichier de notes %1 n&apos;existe plus&#xa0;: il a été déplacé ou supprimé hors de Kavrix.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="252"/>
        <source>The note you are editing was changed or deleted there; saving keeps your edit as a new note.</source>
        <translation>La note que vous modifiez y a été modifiée ou supprimée&#xa0;; l&apos;enregistrement conservera votre modification comme nouvelle note.</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="319"/>
        <source>The file %1 was changed outside Kavrix; your edit was kept as the new note &quot;%2&quot;.</source>
        <translation>Le fichier %1 a été modifié hors de Kavrix&#xa0;; votre modification a été conservée comme nouvelle note «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <location filename="../src/app/document/note_document_sync.cpp" line="323"/>
        <source>Your new note was added after the notes it holds now.</source>
        <translation>Votre nouvelle note a été ajoutée après les notes qu&apos;il contient maintenant.</translation>
    </message>
</context>
<context>
    <name>kavrix::NoteEdits</name>
    <message>
        <location filename="../src/app/commands/note_edits.cpp" line="29"/>
        <source>The shown note has changes that are not saved. Do you want to save them %1?</source>
        <translation>La note affichée contient des modifications non enregistrées. Voulez-vous les enregistrer %1&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/note_edits.cpp" line="92"/>
        <source>untitled note</source>
        <translation>note sans titre</translation>
    </message>
    <message>
        <location filename="../src/app/commands/note_edits.cpp" line="107"/>
        <source>Kavrix was closed before your changes to &quot;%1&quot; were saved. Restore them?</source>
        <translation>Kavrix a été fermé avant l&apos;enregistrement de vos modifications de «&#xa0;%1&#xa0;». Les restaurer&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/app/commands/note_edits.cpp" line="141"/>
        <source>Your unsaved changes are back in the editor. Save the note to keep them.</source>
        <translation>Vos modifications non enregistrées sont de retour dans l&apos;éditeur. Enregistrez la note pour les conserver.</translation>
    </message>
</context>
<context>
    <name>kavrix::NoteMerge</name>
    <message>
        <location filename="../src/app/document/merge_commands.cpp" line="15"/>
        <source>The file %1 could not be read.</source>
        <translation>Le fichier %1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <location filename="../src/app/document/merge_commands.cpp" line="30"/>
        <source>The notes of %1 could not be read.</source>
        <translation>Les notes de %1 n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <location filename="../src/app/document/merge_commands.cpp" line="57"/>
        <source>The note could not be added to %1.</source>
        <translation>La note n&apos;a pas pu être ajoutée à %1.</translation>
    </message>
</context>
<context>
    <name>kavrix::Orvanes</name>
    <message>
        <location filename="../src/app/panes/orvanes.cpp" line="26"/>
        <source>There is no note to type into. Add a note first.</source>
        <translation>Il n&apos;y a aucune note où écrire. Ajoutez d&apos;abord une note.</translation>
    </message>
    <message>
        <location filename="../src/app/panes/orvanes.cpp" line="27"/>
        <source>The title holds at most 60 characters: the text that did not fit was left out.</source>
        <translation>Le titre contient au plus 60 caractères&#xa0;: le texte en trop a été omis.</translation>
    </message>
    <message>
        <location filename="../src/app/panes/orvanes.cpp" line="30"/>
        <source>The body holds at most 12000 characters: the text that did not fit was left out.</source>
        <translation>Le corps de la note contient au plus 12000 caractères&#xa0;: le texte en trop a été omis.</translation>
    </message>
    <message>
        <location filename="../src/app/panes/orvanes.cpp" line="72"/>
        <source>Double-click on a word to copy</source>
        <translation>Double-cliquez sur un mot pour le copier</translation>
    </message>
    <message>
        <location filename="../src/app/panes/orvanes.cpp" line="83"/>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location filename="../src/app/panes/orvanes.cpp" line="84"/>
        <source>Note text</source>
        <translation>Texte de la note</translation>
    </message>
    <message>
        <location filename="../src/app/panes/orvanes.cpp" line="85"/>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <location filename="../src/app/panes/orvanes.cpp" line="86"/>
        <location filename="../src/app/panes/orvanes.cpp" line="93"/>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <location filename="../src/app/panes/orvanes.cpp" line="87"/>
        <location filename="../src/app/panes/orvanes.cpp" line="95"/>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <location filename="../src/app/panes/orvanes.cpp" line="164"/>
        <source>Attach file</source>
        <translation>Joindre un fichier</translation>
    </message>
    <message>
        <location filename="../src/app/panes/orvanes.cpp" line="165"/>
        <source>Delete file attachment</source>
        <translation>Supprimer la pièce jointe</translation>
    </message>
    <message>
        <location filename="../src/app/panes/orvanes.cpp" line="166"/>
        <source>Attach web or e-mail link</source>
        <translation>Joindre un lien web ou e-mail</translation>
    </message>
    <message>
        <location filename="../src/app/panes/orvanes.cpp" line="167"/>
        <source>Delete link</source>
        <translation>Supprimer le lien</translation>
    </message>
    <message>
        <location filename="../src/app/panes/orvanes.cpp" line="168"/>
        <source>Copy selected link</source>
        <translation>Copier le lien sélectionné</translation>
    </message>
    <message>
        <location filename="../src/app/panes/orvanes.cpp" line="173"/>
        <source>Double-click to open</source>
        <translation>Double-cliquez pour ouvrir</translation>
    </message>
</context>
<context>
    <name>kavrix::OutsideWatch</name>
    <message>
        <location filename="../src/app/commands/outside_watch.cpp" line="75"/>
        <source>An unfinished change of %1 was found that does not belong to the file as it is now; it was set aside as %2. The file was left as it is.</source>
        <translation>Une modification inachevée de %1 a été trouvée qui ne correspond pas au fichier dans son état actuel&#xa0;; elle a été mise de côté sous %2. Le fichier a été laissé tel quel.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/outside_watch.cpp" line="79"/>
        <source>Kavrix</source>
        <translation>Kavrix</translation>
    </message>
</context>
<context>
    <name>kavrix::Password</name>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="52"/>
        <location filename="../src/app/dialogs/password_gate.cpp" line="73"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="60"/>
        <source>Filename</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="82"/>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="84"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="132"/>
        <source>The file %1 could not be read.

%2</source>
        <translation>Le fichier %1 n&apos;a pas pu être lu.

%2</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="133"/>
        <location filename="../src/app/dialogs/password_gate.cpp" line="143"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="140"/>
        <source>Password Reminder</source>
        <translation>Indice du mot de passe</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_gate.cpp" line="143"/>
        <source>Incorrect password. Please try again</source>
        <translation>Mot de passe incorrect. Veuillez réessayer</translation>
    </message>
</context>
<context>
    <name>kavrix::Printing</name>
    <message>
        <location filename="../src/app/commands/print_commands.cpp" line="15"/>
        <source>The printer is not accepting the print request.  Your printer software may be corrupted.  If the problem continues, you may want to reinstall the printer software.</source>
        <translation>L&apos;imprimante n&apos;accepte pas la demande d&apos;impression.  Le logiciel de votre imprimante est peut-être endommagé.  Si le problème persiste, réinstallez le logiciel de l&apos;imprimante.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/print_commands.cpp" line="24"/>
        <source>Printer Error</source>
        <translation>Erreur d&apos;imprimante</translation>
    </message>
    <message>
        <location filename="../src/app/commands/print_commands.cpp" line="48"/>
        <source>Printing of notes with images is limited to 2000 characters.</source>
        <translation>L&apos;impression des notes avec images est limitée à 2000 caractères.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/print_commands.cpp" line="51"/>
        <source>Image Printing</source>
        <translation>Impression d&apos;image</translation>
    </message>
    <message>
        <location filename="../src/app/commands/print_commands.cpp" line="91"/>
        <source>There is no note to print.</source>
        <translation>Il n&apos;y a aucune note à imprimer.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/print_commands.cpp" line="92"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>kavrix::Prompt</name>
    <message>
        <location filename="../src/app/desktop/prompt.cpp" line="148"/>
        <source>Kavrix files (*.kvx)|*.kvx</source>
        <extracomment>A file filter: only the descriptions before each | are translated.</extracomment>
        <translation>Fichiers Kavrix (*.kvx)|*.kvx</translation>
    </message>
</context>
<context>
    <name>kavrix::RecoveryKeeper</name>
    <message>
        <location filename="../src/app/document/recovery_keeper.cpp" line="36"/>
        <source>Your unsaved changes could not be kept in a recovery copy: %1</source>
        <translation>Vos modifications non enregistrées n&apos;ont pas pu être conservées dans une copie de récupération&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>kavrix::Rename</name>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="112"/>
        <source>Rename Category</source>
        <translation>Renommer la catégorie</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="116"/>
        <source>New category name</source>
        <translation>Nouveau nom de catégorie</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="119"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/categories/ui/category_manager.cpp" line="123"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>kavrix::Security</name>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="30"/>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="144"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="38"/>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="55"/>
        <source>Enter Password</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="59"/>
        <source>Repeat Password</source>
        <translation>Répéter le mot de passe</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="63"/>
        <source>Reminder</source>
        <translation>Indice</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="73"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="75"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="78"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="94"/>
        <source>The password only guards opening this file in Kavrix; the notes in it are not encrypted.</source>
        <translation>Le mot de passe protège seulement l&apos;ouverture de ce fichier dans Kavrix&#xa0;; les notes qu&apos;il contient ne sont pas chiffrées.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="144"/>
        <source>Passwords don&apos;t match. Please re-enter.</source>
        <translation>Les mots de passe ne correspondent pas. Veuillez les saisir à nouveau.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="164"/>
        <source>The password could not be stored.</source>
        <translation>Le mot de passe n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="164"/>
        <source>Hashing the password failed.</source>
        <translation>Le hachage du mot de passe a échoué.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="167"/>
        <source>The password could not be written to %1.</source>
        <translation>Le mot de passe n&apos;a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/password_dialogs.cpp" line="187"/>
        <source>The file %1 could not be read.</source>
        <translation>Le fichier %1 n&apos;a pas pu être lu.</translation>
    </message>
</context>
<context>
    <name>kavrix::SimpleCombo</name>
    <message>
        <location filename="../src/app/panes/panes.cpp" line="50"/>
        <source>Chosen note</source>
        <translation>Note choisie</translation>
    </message>
    <message>
        <location filename="../src/app/panes/panes.cpp" line="53"/>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>kavrix::StatusPanels</name>
    <message>
        <location filename="../src/app/window/status_panels.cpp" line="44"/>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
</context>
<context>
    <name>kavrix::ToolsPad</name>
    <message>
        <location filename="../src/app/commands/tools_commands.cpp" line="27"/>
        <source>Printer Error</source>
        <translation>Erreur d&apos;imprimante</translation>
    </message>
    <message>
        <location filename="../src/app/commands/tools_commands.cpp" line="35"/>
        <source>Calculation History</source>
        <translation>Historique des calculs</translation>
    </message>
    <message>
        <location filename="../src/app/commands/tools_commands.cpp" line="52"/>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
</context>
</TS>
