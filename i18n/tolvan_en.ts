<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ChatSidebar</name>
    <message numerus="yes">
        <source>%n message(s) copied</source>
        <translation>
            <numerusform>%n message copied</numerusform>
            <numerusform>%n messages copied</numerusform>
        </translation>
    </message>
</context>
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
    <name>ImportFlow</name>
    <message numerus="yes">
        <source>Failed to copy %n file(s)</source>
        <translation>
            <numerusform>Failed to copy %n file</numerusform>
            <numerusform>Failed to copy %n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>What are these %n recordings?</source>
        <translation>
            <numerusform>What are these %n recordings?</numerusform>
            <numerusform>What are these %n recordings?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>Your library is now in %1, but %n file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>Your library is now in %1, but %n file could not be deleted from %2. You can delete it yourself.</numerusform>
            <numerusform>Your library is now in %1, but %n files could not be deleted from %2. You can delete them yourself.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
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
    <message numerus="yes">
        <source>%n segment(s) · %1</source>
        <translation>
            <numerusform>%n segment · %1</numerusform>
            <numerusform>%n segments · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Speaker identification finished: %n speaker(s) found.</source>
        <translation>
            <numerusform>Speaker identification finished: %n speaker found.</numerusform>
            <numerusform>Speaker identification finished: %n speakers found.</numerusform>
        </translation>
    </message>
</context>
</TS>
