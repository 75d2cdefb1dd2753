<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ExportChip</name>
    <message numerus="yes">
        <source>Include AI chat (%n selected)</source>
        <translation>
            <numerusform>Include AI chat (%n selected)</numerusform>
            <numerusform>Include AI chat (%n selected)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderDialogs</name>
    <message numerus="yes">
        <source>Its %n recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>Its %n recording stays in your library, without a folder.</numerusform>
            <numerusform>Its %n recordings stay in your library, without a folder.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
    <message numerus="yes">
        <source>%n message(s) copied</source>
        <translation>
            <numerusform>%n message copied</numerusform>
            <numerusform>%n messages copied</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n selected</numerusform>
            <numerusform>%n selected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reading %n recording(s): %1</source>
        <translation>
            <numerusform>Reading %n recording: %1</numerusform>
            <numerusform>Reading %n recordings: %1</numerusform>
        </translation>
    </message>
</context>
</TS>
