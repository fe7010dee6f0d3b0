<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en">
<context>
    <name>kavrix::AboutWindow</name>
    <message>
        <location filename="../src/app/help_window.cpp" line="88"/>
        <source>About Kavrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/help_window.cpp" line="102"/>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavrix::F1</name>
    <message>
        <location filename="../src/app/panes.cpp" line="90"/>
        <source>Notes found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavrix::HelpWindow</name>
    <message>
        <location filename="../src/app/help_window.cpp" line="41"/>
        <source>Kavrix Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/help_window.cpp" line="74"/>
        <source>The help pages could not be found in %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavrix::MDIForm1</name>
    <message>
        <location filename="../src/app/main_commands.cpp" line="45"/>
        <source>The shown note has changes that are not saved. Do you want to save them %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_commands.cpp" line="63"/>
        <source>before Kavrix closes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_commands.cpp" line="159"/>
        <location filename="../src/app/main_commands.cpp" line="313"/>
        <source>All records are displayed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_commands.cpp" line="174"/>
        <source>Click OK to delete this record. Cancel to abort.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_commands.cpp" line="175"/>
        <source>Warning! Confirm Delete...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_commands.cpp" line="288"/>
        <location filename="../src/app/main_commands.cpp" line="293"/>
        <location filename="../src/app/main_commands.cpp" line="347"/>
        <location filename="../src/app/main_window.cpp" line="200"/>
        <location filename="../src/app/main_window.cpp" line="204"/>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="121"/>
        <source>Read-only: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="188"/>
        <source> (read-only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="231"/>
        <source>%1 characters used (%2 remaining)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="48"/>
        <source>Open Kavrix file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="50"/>
        <source>Add new note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="51"/>
        <source>Save current note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="52"/>
        <source>Delete current note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="54"/>
        <source>Open category manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="56"/>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="57"/>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="60"/>
        <source>Search all notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="61"/>
        <source>Reset to original list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="63"/>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="65"/>
        <source>Attach files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="66"/>
        <source>Attach links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="67"/>
        <source>Kavrix Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="101"/>
        <source>Main toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="116"/>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="147"/>
        <source>&amp;Visit </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="150"/>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="151"/>
        <source>&amp;New File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="152"/>
        <source>&amp;Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="153"/>
        <source>&amp;Save File As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="156"/>
        <source>&amp;Add Notes From Another Kavrix File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="158"/>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="159"/>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="161"/>
        <source>&amp;Print Current Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="163"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="165"/>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="166"/>
        <source>&amp;Category Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="168"/>
        <source>&amp;Add Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="169"/>
        <source>&amp;Save Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="170"/>
        <source>&amp;Delete Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="171"/>
        <source>&amp;Undo Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="173"/>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="174"/>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="176"/>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="177"/>
        <source>&amp;Reset Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="179"/>
        <source>&amp;Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="180"/>
        <source>&amp;Set Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="182"/>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="183"/>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="185"/>
        <source>&amp;Default Startup Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="186"/>
        <source>&amp;Change Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="188"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="189"/>
        <source>&amp;Help With Kavrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="190"/>
        <source>&amp;Open Example File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="192"/>
        <source>&amp;Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="194"/>
        <source>&amp;Uninstall Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="195"/>
        <source>&amp;View License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="198"/>
        <source>&amp;About Kavrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="216"/>
        <source>&amp;Paste Copied Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="219"/>
        <source>&amp;Import Tab Delimited File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="222"/>
        <source>&amp;Export Tab Delimited File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="241"/>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="251"/>
        <source>Delete Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="287"/>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_bars.cpp" line="362"/>
        <source> %1 Records</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavrix::NoteDocument</name>
    <message>
        <location filename="../src/app/note_document.cpp" line="52"/>
        <source>You may read the file %1 but not change it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/note_document.cpp" line="82"/>
        <source>%1 is open read-only, so nothing in it can be changed here. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/note_document.cpp" line="144"/>
        <location filename="../src/app/note_document.cpp" line="153"/>
        <source>The note file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/note_document.cpp" line="233"/>
        <location filename="../src/app/note_document.cpp" line="314"/>
        <source>This file holds as many notes as a note file can (%1). Please start a new file for further notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/note_document.cpp" line="240"/>
        <source>The new note could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/note_document.cpp" line="267"/>
        <source>The note could not be saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/note_document.cpp" line="286"/>
        <source>Please select a record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/note_document.cpp" line="294"/>
        <source>The note could not be deleted from %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/note_document.cpp" line="306"/>
        <source>Note deleted. Edit &gt; Undo Delete brings it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/note_document.cpp" line="321"/>
        <source>The deleted note could not be put back into %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/note_document.cpp" line="339"/>
        <source>The deleted note is back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/note_document.cpp" line="348"/>
        <source>Please type a search key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/note_document.cpp" line="363"/>
        <source>Sorry! Search key not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/note_document.cpp" line="366"/>
        <source>The search found %1 matching records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/note_document.cpp" line="388"/>
        <source>There are %1 records in the %2 category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavrix::Orvanes</name>
    <message>
        <location filename="../src/app/orvanes.cpp" line="24"/>
        <source>There is no note to type into. Add a note first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/orvanes.cpp" line="25"/>
        <source>The title holds at most 60 characters: the text that did not fit was left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/orvanes.cpp" line="28"/>
        <source>The body holds at most 12000 characters: the text that did not fit was left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/orvanes.cpp" line="64"/>
        <source>Double-click on a word to copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/orvanes.cpp" line="75"/>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/orvanes.cpp" line="76"/>
        <source>Note text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/orvanes.cpp" line="77"/>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/orvanes.cpp" line="78"/>
        <source>Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/orvanes.cpp" line="158"/>
        <source>Double-click to open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavrix::SimpleCombo</name>
    <message>
        <location filename="../src/app/panes.cpp" line="51"/>
        <source>Chosen note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/panes.cpp" line="54"/>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
