<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ChatSidebar</name>
    <message numerus="yes">
        <source>%Ln message(s) copied</source>
        <translation>
            <numerusform>%Ln message copied</numerusform>
            <numerusform>%Ln messages copied</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportChip</name>
    <message numerus="yes">
        <source>Include AI chat (%Ln selected)</source>
        <translation>
            <numerusform>Include AI chat (%Ln selected)</numerusform>
            <numerusform>Include AI chat (%Ln selected)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderDialogs</name>
    <message numerus="yes">
        <source>Its %Ln recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>Its %Ln recording stays in your library, without a folder.</numerusform>
            <numerusform>Its %Ln recordings stay in your library, without a folder.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportFlow</name>
    <message numerus="yes">
        <source>Failed to copy %Ln file(s)</source>
        <translation>
            <numerusform>Failed to copy %Ln file</numerusform>
            <numerusform>Failed to copy %Ln files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>What are these %Ln recordings?</source>
        <translation>
            <numerusform>What are these %Ln recordings?</numerusform>
            <numerusform>What are these %Ln recordings?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln item</numerusform>
            <numerusform>%Ln items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln item</numerusform>
            <numerusform>%Ln items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>Your library is now in %1, but %Ln file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>Your library is now in %1, but %Ln file could not be deleted from %2. You can delete it yourself.</numerusform>
            <numerusform>Your library is now in %1, but %Ln files could not be deleted from %2. You can delete them yourself.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln selected</numerusform>
            <numerusform>%Ln selected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reading %Ln recording(s): %1</source>
        <translation>
            <numerusform>Reading %Ln recording: %1</numerusform>
            <numerusform>Reading %Ln recordings: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln segment(s) · %1</source>
        <translation>
            <numerusform>%Ln segment · %1</numerusform>
            <numerusform>%Ln segments · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Speaker identification finished: %Ln speaker(s) found.</source>
        <translation>
            <numerusform>Speaker identification finished: %Ln speaker found.</numerusform>
            <numerusform>Speaker identification finished: %Ln speakers found.</numerusform>
        </translation>
    </message>
</context>
</TS>
