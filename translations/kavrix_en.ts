<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>kavrix::ExchangeCommands</name>
    <message numerus="yes">
        <location filename="../src/app/commands/exchange_commands.cpp" line="57"/>
        <source>Notes with a title longer than a note holds (%1 bytes): %n. The text that did not fit was left out.</source>
        <translation>
            <numerusform>Notes with a title longer than a note holds (%1 bytes): %n. The text that did not fit was left out.</numerusform>
            <numerusform>Notes with a title longer than a note holds (%1 bytes): %n. The text that did not fit was left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/commands/exchange_commands.cpp" line="63"/>
        <source>Notes with a body longer than a note holds (%1 bytes): %n. The text that did not fit was left out.</source>
        <translation>
            <numerusform>Notes with a body longer than a note holds (%1 bytes): %n. The text that did not fit was left out.</numerusform>
            <numerusform>Notes with a body longer than a note holds (%1 bytes): %n. The text that did not fit was left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/commands/exchange_commands.cpp" line="199"/>
        <source>Notes exported: %n. They are in the new folder %1.</source>
        <translation>
            <numerusform>Notes exported: %n. They are in the new folder %1.</numerusform>
            <numerusform>Notes exported: %n. They are in the new folder %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavrix::FileMessages</name>
    <message numerus="yes">
        <location filename="../src/store/note_file.cpp" line="183"/>
        <source>%n notes would no longer fit their fields in UTF-8.</source>
        <translation>
            <numerusform>%n note would no longer fit its fields in UTF-8.</numerusform>
            <numerusform>%n notes would no longer fit their fields in UTF-8.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavrix::MainWindow</name>
    <message numerus="yes">
        <location filename="../src/app/window/main_window_commands.cpp" line="276"/>
        <source> %n Records</source>
        <translation>
            <numerusform> %n Record</numerusform>
            <numerusform> %n Records</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavrix::NoteDocument</name>
    <message numerus="yes">
        <location filename="../src/app/document/note_document.cpp" line="511"/>
        <source>The search found %n matching records.</source>
        <translation>
            <numerusform>The search found %n matching record.</numerusform>
            <numerusform>The search found %n matching records.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/document/note_document.cpp" line="536"/>
        <source>There are %n records in the %1 category</source>
        <translation>
            <numerusform>There is %n record in the %1 category</numerusform>
            <numerusform>There are %n records in the %1 category</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavrix::cli::Texts</name>
    <message numerus="yes">
        <location filename="../src/cli/exchange_commands.cpp" line="22"/>
        <location filename="../src/cli/merge_command.cpp" line="159"/>
        <source>%n notes</source>
        <translation>
            <numerusform>%n note</numerusform>
            <numerusform>%n notes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/merge_command.cpp" line="167"/>
        <source>%n categories</source>
        <translation>
            <numerusform>%n category</numerusform>
            <numerusform>%n categories</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/merge_command.cpp" line="171"/>
        <location filename="../src/cli/merge_command.cpp" line="175"/>
        <source>%n attachment folders</source>
        <translation>
            <numerusform>%n attachment folder</numerusform>
            <numerusform>%n attachment folders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/note_file_check.cpp" line="34"/>
        <source>%n records</source>
        <translation>
            <numerusform>%n record</numerusform>
            <numerusform>%n records</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/note_file_change.cpp" line="64"/>
        <source>%1 is being changed by another kavrix-cli command, which did not finish within %n seconds, so %2. Please run the command again.</source>
        <translation>
            <numerusform>%1 is being changed by another kavrix-cli command, which did not finish within %n second, so %2. Please run the command again.</numerusform>
            <numerusform>%1 is being changed by another kavrix-cli command, which did not finish within %n seconds, so %2. Please run the command again.</numerusform>
        </translation>
    </message>
</context>
</TS>
