<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AppDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ApplicationInfoModel</name>
    <message>
        <source>Display name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Display icon path</source>
        <translation>Pfad des Anzeigesymbols</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>Angezeigte Version</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Herausgeber</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>Installationsort</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>Deinstallationsbefehl</translation>
    </message>
    <message>
        <source>URL info about</source>
        <translation>Info-URL</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Help link</source>
        <translation>Hilfe-Link</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>Hilfe-Telefon</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>Anwendungspfad</translation>
    </message>
</context>
<context>
    <name>AudioDeviceModel</name>
    <message>
        <source>Device ID</source>
        <translation>Geräte-ID</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation>IST STANDARDGERÄT</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Wiederhergestellte Aufnahme</translation>
    </message>
</context>
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>Das KI-Modell konnte nicht geladen werden. Prüfen Sie den Bereich „KI-Modelle“ in den Einstellungen.</translation>
    </message>
    <message>
        <source>The AI model&apos;s chat template can&apos;t be used, so the AI can&apos;t answer. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Die Chatvorlage des KI-Modells kann nicht verwendet werden, daher kann die KI nicht antworten. Wählen Sie unter „Modell für Zusammenfassungen“ in den Einstellungen eine andere Modelldatei.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>Dieses Transkript ist für den KI-Chat auf diesem Computer zu lang. Versuchen Sie es mit einer genaueren Frage.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>Die KI konnte diesmal nicht antworten. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>ChatSidebar</name>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>F:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>A:</translation>
    </message>
    <message numerus="yes">
        <source>%Ln message(s) copied</source>
        <translation>
            <numerusform>%Ln Nachricht kopiert</numerusform>
            <numerusform>%Ln Nachrichten kopiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>Frage und Antwort kopieren</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Nachrichten auswählen</translation>
    </message>
</context>
<context>
    <name>ConsentQuestions</name>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation>Nach jeder Transkription eine Zusammenfassung schreiben?</translation>
    </message>
    <message>
        <source>Tolvan can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>Tolvan kann eine Zusammenfassung schreiben, sobald ein Transkript fertig ist. Wenn Sie nur den Text brauchen, etwa um ihn zuerst zu bearbeiten oder zu anonymisieren, können Sie die Zusammenfassung später mit einem Klick erstellen. Sie können dies in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>Ja, automatisch</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>Nein, das mache ich selbst</translation>
    </message>
    <message>
        <source>Turn on notifications?</source>
        <translation>Benachrichtigungen einschalten?</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>Auch Tipps, Neuigkeiten und Angebote senden</translation>
    </message>
    <message>
        <source>Tolvan can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>Tolvan kann Sie benachrichtigen, wenn ein Transkript oder eine Zusammenfassung fertig ist, während Sie in einer anderen App sind, und wenn ein besseres KI-Modell für diesen Computer bereitsteht. Sie können dies jederzeit in den Einstellungen ändern.</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>MMM d, yyyy</source>
        <extracomment>d = day, MMM = short month name, yyyy = year; German &quot;d. MMM yyyy&quot;</extracomment>
        <translation>d. MMM yyyy</translation>
    </message>
</context>
<context>
    <name>DesktopSettings</name>
    <message>
        <source>No sound settings program is installed. Open your desktop&apos;s sound settings or volume control and check the microphone there.</source>
        <translation>Es ist kein Programm für die Audioeinstellungen installiert. Öffnen Sie die Audioeinstellungen oder die Lautstärkeregelung Ihrer Arbeitsumgebung und prüfen Sie dort das Mikrofon.</translation>
    </message>
    <message>
        <source>No notification settings program is installed. Open your desktop&apos;s notification settings and allow notifications for Tolvan there.</source>
        <translation>Es ist kein Programm für die Benachrichtigungseinstellungen installiert. Öffnen Sie die Benachrichtigungseinstellungen Ihrer Arbeitsumgebung und erlauben Sie dort Benachrichtigungen für Tolvan.</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>Sprechermodell nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>%1 konnte für die Sprechererkennung nicht umgewandelt werden</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>Diese Aufnahme ist zu lang, um mit dem verfügbaren Arbeitsspeicher die Sprecher zu erkennen.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>Die Sprechermodelle konnten nicht initialisiert werden</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>Sprechererkennung fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>Die Audiodatei dieser Aufnahme wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The speakers could not be saved.</source>
        <translation>Die Sprecher konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Changes not saved yet. Tolvan keeps trying.</source>
        <translation>Änderungen noch nicht gespeichert. Tolvan versucht es weiter.</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>Alle Änderungen werden automatisch gespeichert</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>Auf Original zurücksetzen</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>Kein Transkript verfügbar</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>Die App wurde während „%1“ unerwartet beendet</translation>
    </message>
</context>
<context>
    <name>ExportChip</name>
    <message>
        <source>Exporting…</source>
        <translation>Wird exportiert…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation>Als TXT, PDF, MD exportieren</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%Ln selected)</source>
        <translation>
            <numerusform>KI-Chat einbeziehen (%Ln ausgewählt)</numerusform>
            <numerusform>KI-Chat einbeziehen (%Ln ausgewählt)</numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation>KI-Chat einbeziehen</translation>
    </message>
    <message>
        <source>PDF (.pdf)</source>
        <translation>PDF (.pdf)</translation>
    </message>
    <message>
        <source>Word (.docx)</source>
        <translation>Word (.docx)</translation>
    </message>
    <message>
        <source>Plain text (.txt)</source>
        <translation>Reiner Text (.txt)</translation>
    </message>
    <message>
        <source>Markdown (.md)</source>
        <translation>Markdown (.md)</translation>
    </message>
</context>
<context>
    <name>ExportSaved</name>
    <message>
        <source>Saved “%1”</source>
        <translation>Gespeichert: „%1“</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>FolderDialogs</name>
    <message numerus="yes">
        <source>Its %Ln recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>Die %Ln Aufnahme bleibt ohne Ordner in Ihrer Bibliothek.</numerusform>
            <numerusform>Die %Ln Aufnahmen bleiben ohne Ordner in Ihrer Bibliothek.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Aufnahme löschen</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>Die Aufnahme und ihre Audiodatei werden endgültig gelöscht. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Aufnahme umbenennen</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Name der Aufnahme</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>Ordnername, z. B. Vorstellungsgespräche</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Ordner umbenennen</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>Es gibt bereits einen Ordner namens „%1“.</translation>
    </message>
    <message>
        <source>The folder could not be renamed.</source>
        <translation>Der Ordner konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>Ordner nicht umbenannt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Ordner löschen</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>„%1“ löschen?</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>Der Ordner ist leer.</translation>
    </message>
    <message>
        <source>Recording Not Deleted</source>
        <translation>Aufnahme nicht gelöscht</translation>
    </message>
    <message>
        <source>The recording&apos;s files could not be set aside for deletion, so nothing was deleted. Check that the library folder can be written to, then try again.</source>
        <translation>Die Dateien der Aufnahme konnten nicht zum Löschen beiseitegelegt werden, daher wurde nichts gelöscht. Prüfen Sie, ob in den Bibliotheksordner geschrieben werden kann, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Recording Not Renamed</source>
        <translation>Aufnahme nicht umbenannt</translation>
    </message>
    <message>
        <source>The recording could not be renamed. Check that the library folder can be written to, then try again.</source>
        <translation>Die Aufnahme konnte nicht umbenannt werden. Prüfen Sie, ob in den Bibliotheksordner geschrieben werden kann, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Folder Not Created</source>
        <translation>Ordner nicht erstellt</translation>
    </message>
    <message>
        <source>The folder could not be created. Check that the library folder can be written to, then try again.</source>
        <translation>Der Ordner konnte nicht erstellt werden. Prüfen Sie, ob in den Bibliotheksordner geschrieben werden kann, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Folder Not Deleted</source>
        <translation>Ordner nicht gelöscht</translation>
    </message>
    <message>
        <source>The folder could not be deleted. Its recordings stay in it. Check that the library folder can be written to, then try again.</source>
        <translation>Der Ordner konnte nicht gelöscht werden. Seine Aufnahmen bleiben darin. Prüfen Sie, ob in den Bibliotheksordner geschrieben werden kann, und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>Alle Aufnahmen</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Kein Ordner</translation>
    </message>
    <message>
        <source>New folder…</source>
        <translation>Neuer Ordner…</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;…</source>
        <translation>„%1“ umbenennen…</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;…</source>
        <translation>„%1“ löschen…</translation>
    </message>
</context>
<context>
    <name>ImportBanner</name>
    <message>
        <source>Importing…</source>
        <translation>Wird importiert…</translation>
    </message>
</context>
<context>
    <name>ImportFlow</name>
    <message>
        <source>Interview</source>
        <translation>Interview</translation>
    </message>
    <message>
        <source>Questions and answers, usually two people</source>
        <translation>Fragen und Antworten, meist zwei Personen</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Vortrag</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>Ein Vortrag oder eine Lehrveranstaltung, meist eine Person spricht</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Sprachnotiz</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>Ihre eigenen Notizen, eine Person spricht</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>Mehrere Personen im Gespräch</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Etwas anderes</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>Verwendet Ihre Standard-Zusammenfassungsart</translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation>Diese Dateien können nicht importiert werden</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>Diese Dateien können nicht importiert werden. Unterstützt: %1</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>sie hat keine Tonspur</translation>
    </message>
    <message>
        <source>its sound is in a format Tolvan can&apos;t decode (%1)</source>
        <translation>ihr Ton liegt in einem Format vor, das Tolvan nicht dekodieren kann (%1)</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>die Datei ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>it has %1 sound channels; Tolvan reads at most %2</source>
        <translation>sie hat %1 Tonkanäle; Tolvan liest höchstens %2</translation>
    </message>
    <message>
        <source>its sound is sampled at %1 Hz; Tolvan reads %2 to %3 Hz</source>
        <translation>ihr Ton ist mit %1 Hz abgetastet; Tolvan liest %2 bis %3 Hz</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Tolvan can read, or it is damaged</source>
        <translation>sie ist keine Audio- oder Videodatei, die Tolvan lesen kann, oder sie ist beschädigt</translation>
    </message>
    <message>
        <source>Files Not Imported</source>
        <translation>Dateien nicht importiert</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %Ln file(s)</source>
        <translation>
            <numerusform>%Ln Datei konnte nicht kopiert werden</numerusform>
            <numerusform>%Ln Dateien konnten nicht kopiert werden</numerusform>
        </translation>
    </message>
    <message>
        <source>Select audio files to add</source>
        <translation>Audiodateien zum Hinzufügen auswählen</translation>
    </message>
    <message>
        <source>Audio &amp; video files (%1)</source>
        <translation>Audio- &amp; Videodateien (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation>Audio- oder Videodateien hier ablegen, um sie zu transkribieren</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>Diese Datei kann nicht importiert werden</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…und %1 weitere</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>Die anderen importieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>Was ist das für eine Aufnahme?</translation>
    </message>
    <message numerus="yes">
        <source>What are these %Ln recordings?</source>
        <translation>
            <numerusform>Was sind diese %Ln Aufnahmen?</numerusform>
            <numerusform>Was sind diese %Ln Aufnahmen?</numerusform>
        </translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Tolvan looks for. You can change both later.</source>
        <translation>Davon hängen die Art der Zusammenfassung und die Zahl der Sprecher ab, nach denen Tolvan sucht. Beides können Sie später ändern.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Anzahl der Sprecher</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Kein Ordner</translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation>Dateien kopiert</translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message>
        <source>Transcriptions</source>
        <translation>Transkriptionen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln Element</numerusform>
            <numerusform>%Ln Elemente</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Wird gesucht…</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries…</source>
        <translation>Titel, Transkripte und Zusammenfassungen durchsuchen…</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rasteransicht</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>Nach Titel</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Älteste zuerst</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Neueste zuerst</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>Beginnen Sie mit einer privaten Aufnahme</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Tolvan saves it locally and starts the transcript and summary automatically.</source>
        <translation>Nehmen Sie eine Sprachnotiz auf oder importieren Sie Audio. Tolvan speichert sie lokal und startet Transkript und Zusammenfassung automatisch.</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>Sprachnotiz starten</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>Audio importieren</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>Noch nicht transkribiert</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;…&quot; menu.</source>
        <translation>Noch keine Aufnahmen in diesem Ordner. Neue Aufnahmen und Importe landen hier, solange er ausgewählt ist, und Sie können eine Aufnahme über ihr „…“-Menü hierher verschieben.</translation>
    </message>
    <message>
        <source>No recordings match your search.</source>
        <translation>Keine Aufnahmen entsprechen Ihrer Suche.</translation>
    </message>
    <message>
        <source>No recordings match this filter.</source>
        <translation>Keine Aufnahmen entsprechen diesem Filter.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Tolvan - Local Transcription</source>
        <translation>Tolvan – Lokale Transkription</translation>
    </message>
    <message>
        <source>In queue…</source>
        <translation>In der Warteschlange…</translation>
    </message>
    <message>
        <source>Waiting for the speech model, whose download failed</source>
        <translation>Wartet auf das Sprachmodell, dessen Download fehlgeschlagen ist</translation>
    </message>
    <message>
        <source>Waiting for the speech model, whose file can&apos;t be used</source>
        <translation>Wartet auf das Sprachmodell, dessen Datei unbrauchbar ist</translation>
    </message>
    <message>
        <source>Waiting for the summary model, whose download failed</source>
        <translation>Zusammenfassung wartet auf das Modell (Download fehlgeschlagen)</translation>
    </message>
    <message>
        <source>Waiting for the summary model, whose file can&apos;t be used</source>
        <translation>Zusammenfassung wartet auf das Modell (Datei unbrauchbar)</translation>
    </message>
    <message>
        <source>Waiting for models (%1%)</source>
        <translation>Warten auf Modelle (%1&#xa0;%)</translation>
    </message>
    <message>
        <source>Waiting for models</source>
        <translation>Warten auf Modelle</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Wird transkribiert…</translation>
    </message>
    <message>
        <source>Summarizing…</source>
        <translation>Wird zusammengefasst…</translation>
    </message>
    <message>
        <source>Identifying speakers…</source>
        <translation>Sprecher werden erkannt…</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>Zusammenfassung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>Transkription fehlgeschlagen</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>Transkript prüfen</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>Zusammenfassung nach Download</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>Nicht transkribiert</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>Keine Transkription</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>Keine Zusammenfassung</translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation>Nicht verarbeitet</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Verarbeitet</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Kein Ordner</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Alle Aufnahmen</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
</context>
<context>
    <name>ModelDownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation>Transkripte sind bereit. Der KI-Download wird abgeschlossen (%1&#xa0;%); Zusammenfassungen folgen, sobald er fertig ist.</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>Das Sprachmodell wird heruntergeladen (%1&#xa0;%). Sie können schon aufnehmen; Transkripte starten automatisch.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added and speakers identified when it&apos;s done.</source>
        <translation>Transkripte sind bereit. Der KI-Download wird abgeschlossen (%1&#xa0;%); Zusammenfassungen folgen und Sprecher werden erkannt, sobald er fertig ist.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); speakers are identified when it&apos;s done.</source>
        <translation>Transkripte sind bereit. Der KI-Download wird abgeschlossen (%1&#xa0;%); Sprecher werden erkannt, sobald er fertig ist.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%).</source>
        <translation>Transkripte sind bereit. Der KI-Download wird abgeschlossen (%1&#xa0;%).</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>Die KI-Modelle sind noch nicht installiert. Sie können schon aufnehmen, aber Transkripte starten erst danach.</translation>
    </message>
    <message>
        <source>%1 could not be downloaded: %2. Recordings wait for it. Try again, or choose a model file you already have.</source>
        <translation>%1 konnte nicht heruntergeladen werden: %2. Aufnahmen warten darauf. Versuchen Sie es erneut oder wählen Sie eine Modelldatei, die Sie bereits haben.</translation>
    </message>
    <message>
        <source>%1 could not be downloaded. Recordings wait for it. Try again, or choose a model file you already have.</source>
        <translation>%1 konnte nicht heruntergeladen werden. Aufnahmen warten darauf. Versuchen Sie es erneut oder wählen Sie eine Modelldatei, die Sie bereits haben.</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>Der Download der KI-Modelle wurde unterbrochen. Prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Waiting to retry… (%1)</source>
        <translation>Warten auf erneuten Versuch… (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Einrichtung abschließen</translation>
    </message>
</context>
<context>
    <name>ModelDownloadDialog</name>
    <message>
        <source>%1 can&apos;t be used</source>
        <translation>%1 kann nicht verwendet werden</translation>
    </message>
    <message>
        <source>%1%  ·  %2 of %3 MB</source>
        <translation>%1&#xa0;%  ·  %2 von %3 MB</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Could not download %1</source>
        <translation>%1 konnte nicht heruntergeladen werden</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 wird heruntergeladen</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>Warten, bis %1 heruntergeladen ist. Danach folgt %2, dann beginnt die Transkription.</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>Die Transkription beginnt automatisch, sobald das Modell bereit ist. Sie können dieses Fenster ausblenden und die App währenddessen weiter nutzen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Download abbrechen</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
</context>
<context>
    <name>ModelSetupManager</name>
    <message>
        <source>GitHub API: %1</source>
        <translation>GitHub-API: %1</translation>
    </message>
    <message>
        <source>No release asset matches &apos;%1&apos;</source>
        <translation>Kein Release-Asset passt zu „%1“</translation>
    </message>
    <message>
        <source>Binary &apos;%1&apos; not found in archive</source>
        <translation>Programmdatei „%1“ nicht im Archiv gefunden</translation>
    </message>
    <message>
        <source>Failed to copy binary to %1</source>
        <translation>Programmdatei konnte nicht nach %1 kopiert werden</translation>
    </message>
    <message>
        <source>Extraction failed (exit %1)</source>
        <translation>Entpacken fehlgeschlagen (Exit-Code %1)</translation>
    </message>
    <message>
        <source>Extraction failed: %1 could not be started</source>
        <translation>Entpacken fehlgeschlagen: %1 konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation>Nicht genügend freier Speicherplatz: %1 MB benötigt, %2 MB frei.</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>Temporäre Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The server sent something other than the file</source>
        <translation>Der Server hat etwas anderes als die Datei gesendet</translation>
    </message>
    <message>
        <source>The server resumed at another position</source>
        <translation>Der Server setzte die Übertragung an einer anderen Stelle fort</translation>
    </message>
    <message>
        <source>The server stopped sending</source>
        <translation>Der Server sendet nicht mehr</translation>
    </message>
    <message>
        <source>The connection closed after %1 of %2 MB</source>
        <translation>Die Verbindung wurde nach %1 von %2 MB geschlossen</translation>
    </message>
    <message>
        <source>The server redirected to an unusable address</source>
        <translation>Der Server leitete an eine unbrauchbare Adresse weiter</translation>
    </message>
    <message>
        <source>A redirect from https to http was refused</source>
        <translation>Eine Weiterleitung von https zu http wurde abgelehnt</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Zu viele Weiterleitungen</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>Die Modelldatei konnte nicht gespeichert werden. Prüfen Sie, ob auf dem Datenträger genügend Platz frei ist.</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>Download fehlgeschlagen: HTTP %1</translation>
    </message>
    <message>
        <source>The downloaded program has no checksum to verify it against</source>
        <translation>Für das heruntergeladene Programm gibt es keine Prüfsumme, mit der es überprüft werden kann</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>Die heruntergeladene Datei hat die Integritätsprüfung nicht bestanden</translation>
    </message>
    <message>
        <source>Whisper Small</source>
        <translation>Whisper Small</translation>
    </message>
    <message>
        <source>Fastest. Works well on any machine.</source>
        <translation>Am schnellsten. Läuft auf jedem Rechner gut.</translation>
    </message>
    <message>
        <source>Whisper Medium</source>
        <translation>Whisper Medium</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>Genauer. Ohne GPU merklich langsamer.</translation>
    </message>
    <message>
        <source>Whisper Large v3 Turbo</source>
        <translation>Whisper Large v3 Turbo</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>Am genauesten und mit GPU schneller als Medium.</translation>
    </message>
    <message>
        <source>Qwen 3.5 2B</source>
        <translation>Qwen 3.5 2B</translation>
    </message>
    <message>
        <source>AI summarization model</source>
        <translation>KI-Modell für Zusammenfassungen</translation>
    </message>
    <message>
        <source>Speaker turn detection model</source>
        <translation>Modell zur Erkennung von Sprecherwechseln</translation>
    </message>
    <message>
        <source>Speaker voice embedding model</source>
        <translation>Modell für Stimmmerkmale der Sprecher</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call</source>
        <translation>Stimmmodell für die andere Seite eines Anrufs</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>Sprechersegmentierung</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>Sprecherstimmen</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>Sprecherstimmen in Anrufen</translation>
    </message>
    <message>
        <source>The model file&apos;s chat template can&apos;t be used. Choose another model file.</source>
        <translation>Die Chatvorlage der Modelldatei kann nicht verwendet werden. Wählen Sie eine andere Modelldatei.</translation>
    </message>
    <message>
        <source>The model file is damaged. Download it again.</source>
        <translation>Die Modelldatei ist beschädigt. Laden Sie sie erneut herunter.</translation>
    </message>
    <message>
        <source>The model file is damaged. Choose another model file.</source>
        <translation>Die Modelldatei ist beschädigt. Wählen Sie eine andere Modelldatei.</translation>
    </message>
    <message>
        <source>The download keeps breaking off.</source>
        <translation>Der Download bricht immer wieder ab.</translation>
    </message>
    <message>
        <source>%1. What was downloaded so far is kept, and the next try continues from there.</source>
        <translation>%1. Was bisher heruntergeladen wurde, bleibt erhalten; der nächste Versuch macht dort weiter.</translation>
    </message>
</context>
<context>
    <name>NetworkFailure</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A failure, and its reason after it</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>NoTranscriptNotice</name>
    <message>
        <source>Transcribing is in progress…</source>
        <translation>Transkription läuft…</translation>
    </message>
    <message>
        <source>This recording waits for the speech model, whose file can&apos;t be used. The notice in the library says what to do.</source>
        <translation>Diese Aufnahme wartet auf das Sprachmodell, dessen Datei nicht verwendet werden kann. Die Meldung oben in der Bibliothek sagt, was zu tun ist.</translation>
    </message>
    <message>
        <source>This recording waits for the speech model, whose download failed. Try the download again in the library, or choose a model file you already have.</source>
        <translation>Diese Aufnahme wartet auf das Sprachmodell, dessen Download fehlgeschlagen ist. Versuchen Sie den Download in der Bibliothek erneut oder wählen Sie eine Modelldatei, die Sie bereits haben.</translation>
    </message>
    <message>
        <source>This recording waits for the speech model to finish downloading.</source>
        <translation>Diese Aufnahme wartet, bis das Sprachmodell heruntergeladen ist.</translation>
    </message>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>Diese Aufnahme wurde noch nicht transkribiert.</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>In dieser Datei wurde keine Sprache gefunden. Sie enthält möglicherweise nur Musik, Geräusche oder Stille: Spielen Sie sie zur Kontrolle ab.</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and is the input chosen in the sound settings.</source>
        <translation>In dieser Aufnahme wurde keine Sprache gefunden. Falls jemand gesprochen hat, hat das Mikrofon es nicht aufgenommen: Prüfen Sie, ob es nicht stummgeschaltet und in den Audioeinstellungen als Eingang gewählt ist.</translation>
    </message>
    <message>
        <source>Tolvan couldn&apos;t read the audio in this file. It may be damaged, or in a format Tolvan can&apos;t decode.</source>
        <translation>Tolvan konnte das Audio dieser Datei nicht lesen. Sie ist möglicherweise beschädigt oder in einem Format, das Tolvan nicht dekodieren kann.</translation>
    </message>
    <message>
        <source>There wasn&apos;t enough memory to load the speech model. Close other programs or choose a smaller model, then transcribe again.</source>
        <translation>Der Arbeitsspeicher reichte nicht aus, um das Sprachmodell zu laden. Schließen Sie andere Programme oder wählen Sie ein kleineres Modell, und transkribieren Sie dann erneut.</translation>
    </message>
    <message>
        <source>The transcript could not be saved to your library. Free some disk space or check that the library folder can be written to, then transcribe again.</source>
        <translation>Das Transkript konnte nicht in Ihrer Bibliothek gespeichert werden. Schaffen Sie Speicherplatz frei oder prüfen Sie, ob in den Bibliotheksordner geschrieben werden kann, und transkribieren Sie dann erneut.</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>Die Transkription ist fehlgeschlagen. Sie können es erneut versuchen, zum Beispiel mit einem anderen Modell oder auf der CPU.</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>Mikrofoneinstellungen</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkribieren</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>Zusammenfassung ist fertig</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>Transkript ist fertig</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Klicken, um die Aufnahme zu öffnen.</translation>
    </message>
</context>
<context>
    <name>NotificationsBell</name>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>Genauer</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>Alles läuft auf diesem Computer</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>Aufnehmen oder eine Datei ablegen</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>Ein Transkript mit Sprechern und eine Zusammenfassung</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>Fragen, suchen, exportieren</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>Aufnahmen, Transkripte und Zusammenfassungen werden hier erstellt und gespeichert.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. An AI model file can&apos;t be used; you can record now and replace it later.</source>
        <translation>Aufnahmen, Transkripte und Zusammenfassungen entstehen und bleiben hier. Eine KI-Modelldatei kann nicht verwendet werden; Sie können schon aufnehmen und sie später ersetzen.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded; you can record now, and later try again or choose a model file you already have.</source>
        <translation>Aufnahmen, Transkripte und Zusammenfassungen entstehen und bleiben hier. Einige KI-Modelle konnten nicht heruntergeladen werden; Sie können schon aufnehmen und es später erneut versuchen oder eine Modelldatei wählen, die Sie bereits haben.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>Aufnahmen, Transkripte und Zusammenfassungen werden hier erstellt und gespeichert. Die KI-Modelle werden gerade heruntergeladen; Sie können währenddessen schon aufnehmen.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>Aufnahmen, Transkripte und Zusammenfassungen werden hier erstellt und gespeichert. Die KI-Modelle werden heruntergeladen, wenn Sie die Einrichtung starten.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window.</source>
        <translation>Nehmen Sie Ihr Mikrofon auf oder einen Anruf mit „Aus App aufnehmen“. Audio- und Videodateien können Sie in das Fenster ziehen.</translation>
    </message>
    <message>
        <source>Tolvan tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>Tolvan unterscheidet die Sprecher, und Sie können ihnen Namen geben. Eine Zusammenfassung ist optional: Besprechung, Interview, Vortrag oder Sprachnotiz.</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>Stellen Sie Fragen zu Ihren Aufnahmen, durchsuchen Sie Transkripte und exportieren Sie nach Word oder PDF.</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>KI-Modelle sind bereit</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>KI-Modelle werden heruntergeladen, %1&#xa0;%</translation>
    </message>
    <message>
        <source>Tolvan gets useful in one recording</source>
        <translation>Tolvan ist schon nach einer Aufnahme nützlich</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1 (für diesen Computer empfohlen)</translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation>%1, installiert</translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation>%1, %2 MB</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>PlayerStrip</name>
    <message>
        <source>Playback is paused while recording.</source>
        <translation>Die Wiedergabe ist während der Aufnahme pausiert.</translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation>Frühere Transkripte</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>Aufbewahrt, als diese Aufnahme mit einem anderen Modell erneut transkribiert wurde, damit Sie sie vergleichen können.</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation> (enthält Ihre Änderungen)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Whisper-Transkription</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>KI-Zusammenfassung</translation>
    </message>
    <message>
        <source>Processing Queue</source>
        <translation>Verarbeitungswarteschlange</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln Element</numerusform>
            <numerusform>%Ln Elemente</numerusform>
        </translation>
    </message>
    <message>
        <source>Search by title or date…</source>
        <translation>Nach Titel oder Datum suchen…</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Älteste zuerst</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Neueste zuerst</translation>
    </message>
    <message>
        <source>No recordings are waiting to be processed.</source>
        <translation>Keine Aufnahmen warten auf die Verarbeitung.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>KI-Chat</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkript</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>Verschlüsselungsschlüssel nicht gefunden</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keyring.</source>
        <translation>Der Schlüssel für die Datenbankverschlüsselung konnte nicht aus Ihrem Schlüsselbund gelesen werden.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>Ohne Verschlüsselung fortfahren</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>Fehler bei der Datenbankinitialisierung</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>Die Datenbank konnte nicht initialisiert werden.</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>Das Datenbankverzeichnis ist möglicherweise schreibgeschützt oder nicht verfügbar.

Aktueller Pfad: %1

Möchten Sie einen anderen Speicherort wählen?</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>Bibliothek nicht gefunden</translation>
    </message>
    <message>
        <source>Tolvan cannot find your library in %1.</source>
        <translation>Tolvan findet Ihre Bibliothek in %1 nicht.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>Wenn sie auf einem externen Laufwerk liegt, schließen Sie das Laufwerk an und klicken Sie auf „Erneut versuchen“. Hat das Laufwerk jetzt einen anderen Namen oder Buchstaben, wählen Sie den Ordner, in dem die Bibliothek jetzt liegt.</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Ordner wählen…</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>Neue Bibliothek anlegen</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>Bibliothek wird verschoben</translation>
    </message>
    <message>
        <source>There is already a Tolvan library in %1.</source>
        <translation>In %1 gibt es bereits eine Tolvan-Bibliothek.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>Stattdessen diese Bibliothek öffnen? Ihre aktuelle Bibliothek bleibt in %1.</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>Diese Bibliothek öffnen</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>Aktuelle Bibliothek behalten</translation>
    </message>
    <message>
        <source>Moving your library to %1…</source>
        <translation>Ihre Bibliothek wird nach %1 verschoben…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Library in Use</source>
        <translation>Bibliothek wird verwendet</translation>
    </message>
    <message>
        <source>The library in %1 is in use by another Tolvan program.</source>
        <translation>Die Bibliothek in %1 wird von einem anderen Tolvan-Programm verwendet.</translation>
    </message>
    <message>
        <source>Quit the other Tolvan program, or give this one another storage folder, then start Tolvan again.</source>
        <translation>Beenden Sie das andere Tolvan-Programm oder geben Sie diesem einen anderen Speicherordner, und starten Sie Tolvan dann erneut.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keyring prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Klicken Sie auf „Erneut versuchen“, wenn Sie die Schlüsselbund-Abfrage des Systems versehentlich geschlossen haben. „Ohne Verschlüsselung fortfahren“ öffnet Ihre Bibliothek unverschlüsselt und schaltet die Verschlüsselung in den Einstellungen aus.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keyring prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Klicken Sie auf „Erneut versuchen“, wenn Sie die Schlüsselbund-Abfrage des Systems versehentlich geschlossen haben, oder auf „Beenden“, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Ihre Datenbank ist verschlüsselt und kann ohne den Schlüssel nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>Entschlüsselung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>Die Datenbank konnte nicht entschlüsselt werden. Die Verschlüsselung bleibt aktiviert.</translation>
    </message>
    <message>
        <source>Keyring access may have been revoked or the key deleted.</source>
        <translation>Möglicherweise wurde der Zugriff auf den Schlüsselbund entzogen oder der Schlüssel gelöscht.</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>Speicherverzeichnis wählen</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>Eine neue, leere Bibliothek in %1 anlegen?

Ihre bisherige Bibliothek wird nicht gelöscht. Um sie später wieder zu verwenden, wählen Sie ihren Ordner in den Einstellungen.</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>Ordner Ihrer Bibliothek wählen</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>Hier ist keine Bibliothek</translation>
    </message>
    <message>
        <source>There is no Tolvan library in %1. Start a new, empty library there?</source>
        <translation>In %1 gibt es keine Tolvan-Bibliothek. Dort eine neue, leere Bibliothek anlegen?</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>Bibliothek verschoben</translation>
    </message>
    <message numerus="yes">
        <source>Your library is now in %1, but %Ln file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>Ihre Bibliothek liegt jetzt in %1, aber %Ln Datei konnte nicht aus %2 gelöscht werden. Sie können sie selbst löschen.</numerusform>
            <numerusform>Ihre Bibliothek liegt jetzt in %1, aber %Ln Dateien konnten nicht aus %2 gelöscht werden. Sie können sie selbst löschen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1 liegt im eigenen Ordner der Bibliothek. Ihre Bibliothek bleibt in %2.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>In %1 ist nicht genügend Speicherplatz frei: Die Bibliothek benötigt %2. Ihre Bibliothek bleibt in %3.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>Das Verschieben wurde abgebrochen. Ihre Bibliothek bleibt in %1.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>Ihre Bibliothek konnte nicht nach %1 verschoben werden. Sie bleibt in %2.

%3</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Settings Cannot Be Saved</source>
        <translation>Einstellungen können nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Tolvan&apos;s settings file holds values it cannot use, and the file cannot be changed. Tolvan starts without those values, and changes to the settings kept in that file last only until it quits.</source>
        <translation>Die Einstellungsdatei von Tolvan enthält Werte, die Tolvan nicht verwenden kann, und die Datei lässt sich nicht ändern. Tolvan startet ohne diese Werte, und Änderungen an den Einstellungen in dieser Datei gelten nur, bis Tolvan beendet wird.</translation>
    </message>
    <message>
        <source>Check that %1 can be written to and that the disk has free space, then start Tolvan again.</source>
        <translation>Prüfen Sie, ob in %1 geschrieben werden kann und ob auf dem Datenträger Speicherplatz frei ist, und starten Sie Tolvan dann erneut.</translation>
    </message>
</context>
<context>
    <name>QSQLCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>Fehler beim Öffnen der Datenbank</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>Fehler beim Schließen der Datenbank</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>Transaktion kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Transaktion kann nicht festgeschrieben werden</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>Transaktion kann nicht zurückgesetzt werden</translation>
    </message>
</context>
<context>
    <name>QSQLCipherResult</name>
    <message>
        <source>Unable to fetch row</source>
        <translation>Zeile kann nicht abgerufen werden</translation>
    </message>
    <message>
        <source>No query</source>
        <translation>Keine Abfrage</translation>
    </message>
    <message>
        <source>Unable to execute statement</source>
        <translation>Anweisung kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>Unable to execute multiple statements at a time</source>
        <translation>Mehrere Anweisungen können nicht gleichzeitig ausgeführt werden</translation>
    </message>
    <message>
        <source>Unable to reset statement</source>
        <translation>Anweisung kann nicht zurückgesetzt werden</translation>
    </message>
    <message>
        <source>Parameter count mismatch</source>
        <translation>Anzahl der Parameter stimmt nicht überein</translation>
    </message>
    <message>
        <source>Unable to bind parameters</source>
        <translation>Parameter können nicht gebunden werden</translation>
    </message>
</context>
<context>
    <name>RecordStart</name>
    <message>
        <source>Tolvan needs access to your microphone to record audio. When you click Allow, you will be asked for your permission.</source>
        <translation>Tolvan benötigt Zugriff auf Ihr Mikrofon, um Audio aufzunehmen. Wenn Sie auf „Erlauben“ klicken, werden Sie um Ihre Zustimmung gebeten.</translation>
    </message>
    <message>
        <source>Tolvan needs a microphone to record audio. Connect or switch on an input in the sound settings, then return here and start again.</source>
        <translation>Tolvan benötigt ein Mikrofon, um Audio aufzunehmen. Schließen Sie einen Eingang an oder schalten Sie ihn in den Audioeinstellungen ein, kehren Sie dann hierher zurück und starten Sie erneut.</translation>
    </message>
    <message>
        <source>Tolvan needs access to the sound of other apps. Allow it in the sound settings, then return here and start again.</source>
        <translation>Tolvan benötigt Zugriff auf den Ton anderer Apps. Erlauben Sie dies in den Audioeinstellungen, kehren Sie dann hierher zurück und starten Sie erneut.</translation>
    </message>
    <message>
        <source>Permission Required</source>
        <translation>Berechtigung erforderlich</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Audioeinstellungen öffnen</translation>
    </message>
    <message>
        <source>Record the other side of your calls?</source>
        <translation>Auch die andere Seite Ihrer Anrufe aufnehmen?</translation>
    </message>
    <message>
        <source>Tolvan records the sound of other apps to hear the other side of your calls - it never captures your screen.</source>
        <translation>Tolvan nimmt den Ton anderer Apps auf, um die andere Seite Ihrer Anrufe zu hören – Ihr Bildschirm wird nie aufgezeichnet.</translation>
    </message>
    <message>
        <source>Without it, Tolvan records your microphone only, which is all you need for in-person meetings.</source>
        <translation>Ohne dies nimmt Tolvan nur Ihr Mikrofon auf, was für Besprechungen vor Ort völlig ausreicht.</translation>
    </message>
    <message>
        <source>Enable system audio</source>
        <translation>Systemaudio aktivieren</translation>
    </message>
    <message>
        <source>Record my microphone only</source>
        <translation>Nur mein Mikrofon aufnehmen</translation>
    </message>
    <message>
        <source>Restart Tolvan</source>
        <translation>Tolvan neu starten</translation>
    </message>
    <message>
        <source>Allow Tolvan to record the sound of other apps. Tolvan then needs to restart before it can hear other apps.%1</source>
        <translation>Erlauben Sie Tolvan, den Ton anderer Apps aufzunehmen. Danach muss Tolvan neu starten, bevor es andere Apps hören kann.%1</translation>
    </message>
    <message>
        <source>Recordings being processed continue after the restart.</source>
        <translation>Aufnahmen, die gerade verarbeitet werden, laufen nach dem Neustart weiter.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RecordingCard</name>
    <message>
        <source>Transcribed</source>
        <translation>Transkribiert</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Zusammengefasst</translation>
    </message>
</context>
<context>
    <name>RecordingFailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Tolvan could not start the recording: the recordings folder %1 cannot be created. Check that the disk is connected and the folder can be written to, or choose another folder in Settings.</source>
        <translation>Tolvan konnte die Aufnahme nicht starten: Der Aufnahmeordner %1 kann nicht angelegt werden. Prüfen Sie, ob der Datenträger verbunden ist und in den Ordner geschrieben werden kann, oder wählen Sie in den Einstellungen einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Tolvan could not start the recording: it cannot write to %1. Free some disk space or check that the folder can be written to, then try again.</source>
        <translation>Tolvan konnte die Aufnahme nicht starten: In %1 kann nicht geschrieben werden. Schaffen Sie Speicherplatz frei oder prüfen Sie, ob in den Ordner geschrieben werden kann, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The recording could not be saved as an audio file. What was recorded is kept in %1, and Tolvan tries to save it again the next time it starts. Free some disk space or check that the folder can be written to.</source>
        <translation>Die Aufnahme konnte nicht als Audiodatei gespeichert werden. Das Aufgenommene bleibt in %1 erhalten, und Tolvan versucht beim nächsten Start erneut, es zu speichern. Schaffen Sie Speicherplatz frei oder prüfen Sie, ob in den Ordner geschrieben werden kann.</translation>
    </message>
    <message>
        <source>Recording stopped: Tolvan could not write to the disk (%1). What was recorded until then is kept in %2 and saved to your library. Free some disk space, then record again.</source>
        <translation>Aufnahme beendet: Tolvan konnte nicht auf den Datenträger schreiben (%1). Das bis dahin Aufgenommene bleibt in %2 erhalten und wird in Ihrer Bibliothek gespeichert. Schaffen Sie Speicherplatz frei und nehmen Sie dann erneut auf.</translation>
    </message>
    <message>
        <source>Recording stopped: the computer&apos;s sound could no longer be recorded. What was recorded until then is saved to your library. Check that a sound output is available, then record again.</source>
        <translation>Aufnahme beendet: Der Ton des Computers konnte nicht mehr aufgenommen werden. Das bis dahin Aufgenommene wird in Ihrer Bibliothek gespeichert. Prüfen Sie, ob ein Ausgabegerät verfügbar ist, und nehmen Sie dann erneut auf.</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>Ich</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Sprecher %1</translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
    <message>
        <source>Loading the speech model…</source>
        <translation>Sprachmodell wird geladen…</translation>
    </message>
    <message>
        <source>Detecting the language…</source>
        <translation>Sprache wird erkannt…</translation>
    </message>
    <message>
        <source>Transcribing again… %1%</source>
        <translation>Erneute Transkription… %1&#xa0;%</translation>
    </message>
    <message>
        <source>Transcribing… %1%</source>
        <translation>Wird transkribiert… %1&#xa0;%</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transkription läuft…</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>Audio wird vorbereitet…</translation>
    </message>
    <message>
        <source>Another recording&apos;s speakers are being identified. Try again when that is done.</source>
        <translation>Die Sprecher einer anderen Aufnahme werden gerade erkannt. Versuchen Sie es erneut, wenn das abgeschlossen ist.</translation>
    </message>
    <message>
        <source>The speaker models are not installed.</source>
        <translation>Die Sprechermodelle sind nicht installiert.</translation>
    </message>
    <message>
        <source>It could not be started.</source>
        <translation>Sie konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Writing the summary failed.</source>
        <translation>Die Zusammenfassung konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Writing the summary failed: the AI model&apos;s file is damaged.</source>
        <translation>Die Zusammenfassung konnte nicht geschrieben werden: Die Datei des KI-Modells ist beschädigt.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model&apos;s file is damaged.</source>
        <translation>Noch keine Zusammenfassung: Die Datei des KI-Modells ist beschädigt.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model could not be downloaded.</source>
        <translation>Noch keine Zusammenfassung: Das KI-Modell konnte nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <source>The AI model&apos;s file is damaged, so the AI can&apos;t answer. Download it again, or choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Die Datei des KI-Modells ist beschädigt, daher kann die KI nicht antworten. Laden Sie sie erneut herunter oder wählen Sie unter „Modell für Zusammenfassungen“ in den Einstellungen eine andere Modelldatei.</translation>
    </message>
    <message>
        <source>The AI model&apos;s file is damaged, so the AI can&apos;t answer. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Die Datei des KI-Modells ist beschädigt, daher kann die KI nicht antworten. Wählen Sie unter „Modell für Zusammenfassungen“ in den Einstellungen eine andere Modelldatei.</translation>
    </message>
    <message>
        <source>The AI model could not be downloaded, so the AI can&apos;t answer. Try the download again, or choose a model file you already have for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Das KI-Modell konnte nicht heruntergeladen werden, daher kann die KI nicht antworten. Versuchen Sie den Download erneut oder wählen Sie unter „Modell für Zusammenfassungen“ in den Einstellungen eine Modelldatei, die Sie bereits haben.</translation>
    </message>
    <message>
        <source>The AI model has not been downloaded yet, so the AI can&apos;t answer. Its download is shown under &quot;Summarization Model&quot; in Settings.</source>
        <translation>Das KI-Modell ist noch nicht heruntergeladen, daher kann die KI nicht antworten. Den Download sehen Sie unter „Modell für Zusammenfassungen“ in den Einstellungen.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model&apos;s file is damaged.</source>
        <translation>Die Zusammenfassung wurde ohne Sprechernamen geschrieben. Sie kann derzeit nicht neu geschrieben werden: Die Datei des KI-Modells ist beschädigt.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model could not be downloaded.</source>
        <translation>Die Zusammenfassung wurde ohne Sprechernamen geschrieben. Sie kann derzeit nicht neu geschrieben werden: Das KI-Modell konnte nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Die Zusammenfassung wurde ohne Sprechernamen geschrieben. Sie kann derzeit nicht neu geschrieben werden: Die Chatvorlage des KI-Modells kann nicht verwendet werden. Wählen Sie unter „Modell für Zusammenfassungen“ in den Einstellungen eine andere Modelldatei.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Neueste</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for the speaker models.</source>
        <translation>Die Sprecher dieser Aufnahme warten auf die Sprechermodelle.</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for a speaker model whose file can&apos;t be used. The notice in the library says what to do.</source>
        <translation>Die Sprecher dieser Aufnahme warten auf ein Sprechermodell, dessen Datei nicht verwendet werden kann. Die Meldung oben in der Bibliothek sagt, was zu tun ist.</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for a speaker model whose download failed. Try the download again in the library, or choose a model file you already have.</source>
        <translation>Die Sprecher dieser Aufnahme warten auf ein Sprechermodell, dessen Download fehlgeschlagen ist. Versuchen Sie den Download in der Bibliothek erneut oder wählen Sie eine Modelldatei, die Sie bereits haben.</translation>
    </message>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>Sprecher werden erkannt %1&#xa0;%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>Diese Aufnahme wurde ohne Sprechererkennung transkribiert. Sie können sie jetzt ausführen; das dauert einige Minuten und läuft im Hintergrund.</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>Sprecher werden beim Transkribieren einer Aufnahme automatisch erkannt. Klicken Sie auf einen Sprecher, um ihm einen Namen zu geben.</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Anzahl der Sprecher</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>Sprecher erkennen</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>Erneut erkennen</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>Mit einer anderen Aufnahme beschäftigt</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>Sprechererkennung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>Die Zusammenfassung wurde ohne Sprechernamen geschrieben.</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>Zusammenfassung neu erstellen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln segment(s) · %1</source>
        <translation>
            <numerusform>%Ln Abschnitt · %1</numerusform>
            <numerusform>%Ln Abschnitte · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the summary failed: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Die Zusammenfassung konnte nicht geschrieben werden: Die Chatvorlage des KI-Modells kann nicht verwendet werden. Wählen Sie unter „Modell für Zusammenfassungen“ in den Einstellungen eine andere Modelldatei.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Noch keine Zusammenfassung: Die Chatvorlage des KI-Modells kann nicht verwendet werden. Wählen Sie unter „Modell für Zusammenfassungen“ in den Einstellungen eine andere Modelldatei.</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>Noch keine Zusammenfassung. Sie wird aus Ihrem bearbeiteten Transkript geschrieben.</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>Noch keine Zusammenfassung.</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>Zusammenfassung erstellen</translation>
    </message>
    <message>
        <source>A summary follows once the transcript is ready.</source>
        <translation>Eine Zusammenfassung folgt, sobald das Transkript fertig ist.</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>Zusammenfassung wird geschrieben</translation>
    </message>
    <message>
        <source>A new summary follows once the transcript is ready.</source>
        <translation>Eine neue Zusammenfassung folgt, sobald das Transkript fertig ist.</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>Neue Zusammenfassung wird geschrieben</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>Erneut zusammenfassen als</translation>
    </message>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Fragen Sie etwas zu dieser Besprechung…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>Sie können fragen, sobald das Transkript fertig ist…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>Transkribieren Sie diese Aufnahme, um Fragen dazu zu stellen</translation>
    </message>
    <message>
        <source>Summary &amp; chat</source>
        <translation>Zusammenfassung &amp; Chat</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>Die wichtigsten Entscheidungen zusammenfassen</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>Welche Aufgaben wurden vereinbart?</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>Welche Fragen sind offen geblieben?</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>Wozu hat sich jede teilnehmende Person verpflichtet?</translation>
    </message>
    <message>
        <source>This recording</source>
        <translation>Diese Aufnahme</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Dieser Ordner</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Alle Aufnahmen</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>Antworten aus den Aufnahmen in „%1“</translation>
    </message>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>Lange Aufnahme: Antworten nutzen die Zusammenfassung und die für jede Frage wichtigsten Passagen.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>Fragen löschen</translation>
    </message>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>Klicken Sie auf die Fragen und Antworten, die Sie brauchen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln ausgewählt</numerusform>
            <numerusform>%Ln ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>Fragen Sie etwas zu all Ihren Aufnahmen</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>Fragen Sie etwas zu den Aufnahmen in „%1“</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>Fragen Sie etwas zu dieser Besprechung</translation>
    </message>
    <message>
        <source>Tolvan finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>Tolvan findet die Aufnahmen, die zu Ihrer Frage passen, und gibt sie als Quellen an. Alles bleibt auf diesem Computer.</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>Antworten stammen nur aus den Aufnahmen dieses Ordners, die verwendeten werden als Quellen angegeben. Alles bleibt auf diesem Computer.</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>Antworten stammen aus dem Transkript und bleiben auf diesem Computer.</translation>
    </message>
    <message numerus="yes">
        <source>Reading %Ln recording(s): %1</source>
        <translation>
            <numerusform>%Ln Aufnahme wird gelesen: %1</numerusform>
            <numerusform>%Ln Aufnahmen werden gelesen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>Ihre Aufnahmen werden durchsucht</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>Das Transkript wird gelesen</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Denkt nach</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message numerus="yes">
        <source>Speaker identification finished: %Ln speaker(s) found.</source>
        <translation>
            <numerusform>Sprechererkennung abgeschlossen: %Ln Sprecher gefunden.</numerusform>
            <numerusform>Sprechererkennung abgeschlossen: %Ln Sprecher gefunden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribed</source>
        <translation>Transkribiert</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Zusammengefasst</translation>
    </message>
    <message>
        <source>Transcribe again…</source>
        <translation>Erneut transkribieren…</translation>
    </message>
    <message>
        <source>Transcribe…</source>
        <translation>Transkribieren…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>In Ordner verschieben</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Aufnahme pausiert</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme läuft</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>Aufnahme wird gespeichert…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>Bereit zur Aufnahme</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>Kein Ton vom Mikrofon.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>Mikrofoneinstellungen prüfen</translation>
    </message>
    <message>
        <source>Check your sound settings.</source>
        <translation>Prüfen Sie Ihre Audioeinstellungen.</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Aus App aufnehmen</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>Mikrofonaufnahme</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stopp</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>fortsetzen</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pausieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ReviewDialogs</name>
    <message>
        <source>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</source>
        <translation>%1 wurde noch nicht heruntergeladen. Vor Beginn der Transkription werden etwa %2 MB geladen.</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. It will be downloaded before transcription starts.</source>
        <translation>%1 wurde noch nicht heruntergeladen. Das Modell wird vor Beginn der Transkription heruntergeladen.</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>Die Sprecher werden erneut erkannt. Namen, die Sie vergeben haben, bleiben erhalten, wo die Stimmen übereinstimmen.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Tolvan could not write the file. Check that the folder exists and has free space, then export again.</source>
        <translation>Tolvan konnte die Datei nicht schreiben. Prüfen Sie, ob der Ordner existiert und genügend Platz frei ist, und exportieren Sie dann erneut.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Als Word-Dokument speichern</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Word-Dokumente (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>Als reinen Text speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Als Markdown speichern</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown-Dateien (*.md)</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>Sprecher umbenennen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>Name des Sprechers</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>Erneut transkribieren?</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>Erneut ausführen</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Diese Aufnahme wird mit %1 erneut transkribiert, und aus dem Ergebnis wird eine neue Zusammenfassung geschrieben. Das aktuelle Transkript bleibt erhalten und ist unter „Frühere Transkripte“ weiter lesbar, sodass Sie die beiden Modelle vergleichen können.</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Diese Aufnahme wird mit %1 erneut transkribiert. Das aktuelle Transkript bleibt erhalten und ist unter „Frühere Transkripte“ weiter lesbar, sodass Sie die beiden Modelle vergleichen können.</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>Ihr bearbeitetes Transkript ersetzen?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>Erneut ausführen und ersetzen</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>Sie haben dieses Transkript von Hand bearbeitet. Eine erneute Ausführung mit %1 ersetzt den angezeigten Text durch eine neue Transkription. Ihre bearbeitete Fassung wird nicht gelöscht. Sie bleibt zusammen mit dem Modell, das sie erzeugt hat, unter „Frühere Transkripte“ erhalten, wird aber nicht mehr angezeigt oder exportiert.</translation>
    </message>
</context>
<context>
    <name>ReviewHeader</name>
    <message>
        <source>Add to folder</source>
        <translation>Zu Ordner hinzufügen</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>KI-Chat</translation>
    </message>
    <message>
        <source>Hide summary &amp; chat</source>
        <translation>Zusammenfassung &amp; Chat ausblenden</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>Zusammenfassung &amp; Chat anzeigen</translation>
    </message>
</context>
<context>
    <name>SearchIndexBanner</name>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The library folder cannot be written to.</source>
        <translation>In den Bibliotheksordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The library file could not be read or written.</source>
        <translation>Die Bibliotheksdatei konnte nicht gelesen oder geschrieben werden.</translation>
    </message>
    <message>
        <source>Another program kept the library busy.</source>
        <translation>Ein anderes Programm hat die Bibliothek blockiert.</translation>
    </message>
    <message>
        <source>An unexpected error stopped it.</source>
        <translation>Ein unerwarteter Fehler hat die Reparatur abgebrochen.</translation>
    </message>
    <message>
        <source>The search index could not be repaired.</source>
        <translation>Der Suchindex konnte nicht repariert werden.</translation>
    </message>
    <message>
        <source>Repairing the search index… %1%</source>
        <translation>Suchindex wird repariert… %1&#xa0;%</translation>
    </message>
    <message>
        <source>Search still finds every recording, only more slowly. Tolvan tries again at its next start.</source>
        <translation>Die Suche findet weiterhin alle Aufnahmen, nur langsamer. Tolvan versucht es beim nächsten Start erneut.</translation>
    </message>
    <message>
        <source>Search still finds every recording meanwhile, only more slowly.</source>
        <translation>Die Suche findet in der Zwischenzeit weiterhin alle Aufnahmen, nur langsamer.</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>Ich</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatisch (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) – nach einem Absturz gestoppt</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>Die GPU wird nicht verwendet, weil die App bei ihrer Nutzung unerwartet beendet wurde. Stattdessen wird die CPU verwendet.</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>GPU (%1) wird nicht verwendet, weil die App bei ihrer Nutzung unerwartet beendet wurde. Die anderen Optionen funktionieren weiterhin.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Audioeinstellungen</translation>
    </message>
    <message>
        <source>Recordings include a microphone, and none is available.</source>
        <translation>Aufnahmen verwenden ein Mikrofon, aber es ist keines verfügbar.</translation>
    </message>
    <message>
        <source>Capturing the sound of other apps is not possible. Check the sound settings.</source>
        <translation>Der Ton anderer Apps kann nicht aufgenommen werden. Prüfen Sie die Audioeinstellungen.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>Eingabegerät für die Aufnahme</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>Kein Mikrofon gefunden</translation>
    </message>
    <message>
        <source>Microphone Gain</source>
        <translation>Mikrofonverstärkung</translation>
    </message>
    <message>
        <source>Adjust microphone level before mixing</source>
        <translation>Mikrofonpegel vor dem Mischen anpassen</translation>
    </message>
    <message>
        <source>System Audio Gain</source>
        <translation>Systemaudio-Verstärkung</translation>
    </message>
    <message>
        <source>Adjust system audio level before mixing</source>
        <translation>Systemaudio-Pegel vor dem Mischen anpassen</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Überprüfung</translation>
    </message>
    <message>
        <source>Setup Status</source>
        <translation>Einrichtungsstatus</translation>
    </message>
    <message>
        <source>Required for system audio capture</source>
        <translation>Für die Aufnahme von Systemaudio erforderlich</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>noch nicht geprüft</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>keines gefunden</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>nicht verfügbar</translation>
    </message>
    <message>
        <source>System audio (%1)</source>
        <translation>Systemaudio (%1)</translation>
    </message>
    <message>
        <source>System audio</source>
        <translation>Systemaudio</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Audioeinstellungen öffnen</translation>
    </message>
    <message>
        <source>No mic captured</source>
        <translation>Kein Mikrofon erfasst</translation>
    </message>
    <message>
        <source>Connect a microphone or switch one on in the sound settings, then click Re-check.</source>
        <translation>Schließen Sie ein Mikrofon an oder schalten Sie eines in den Audioeinstellungen ein, und klicken Sie dann auf „Erneut prüfen“.</translation>
    </message>
    <message>
        <source>No system audio captured</source>
        <translation>Kein Systemaudio erfasst</translation>
    </message>
    <message>
        <source>Check that an output device is active in the sound settings, then click Re-check.</source>
        <translation>Prüfen Sie, ob in den Audioeinstellungen ein Ausgabegerät aktiv ist, und klicken Sie dann auf „Erneut prüfen“.</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>Dateipfade</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>Aufnahmeverzeichnis</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>Wo Audiodateien gespeichert werden</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Tolvan starts again.</source>
        <translation>Ihre Bibliothek wird beim nächsten Start von Tolvan nach %1 verschoben.</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>Verschieben abbrechen</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>Aufnahmeverzeichnis wählen</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>Bibliothek verschieben</translation>
    </message>
    <message>
        <source>Tolvan moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>Tolvan verschiebt Ihre Aufnahmen, Transkripte und Zusammenfassungen beim nächsten Start nach %1 und löscht sie dann aus dem aktuellen Ordner.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>Aus, solange der Offline-Modus eingeschaltet ist.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>Der Server ist nicht erreichbar. Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>Derzeit sind keine Update-Informationen verfügbar.</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Sprache der Anwendung</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>Anzeigesprache der App wählen</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Export logs, crash records, a description of this computer and your settings to a folder you can send to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.</source>
        <translation>Protokolle, Absturzberichte, eine Beschreibung dieses Computers und Ihre Einstellungen in einen Ordner exportieren, den Sie an den Support senden können. Aufnahmen, Transkripte, Zusammenfassungen, Ihre eigenen Anweisungen und Ihr eigenes Vokabular sind nie enthalten.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Diagnosedaten exportieren</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>Absturzberichte automatisch senden</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>Wenn die App unerwartet beendet wurde, beim nächsten Start einen kurzen Bericht senden: was die App gerade tat, die Art des Absturzes und den Stacktrace. Nie Aufnahmen, Transkripte, Zusammenfassungen oder Chats.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Anonyme Nutzungsstatistiken senden</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>Helfen Sie herauszufinden, wo Nutzer nicht weiterkommen: welche Bildschirme und Schaltflächen Sie verwenden, Ihre App-Version, System und Sprache sowie die Klasse von Arbeitsspeicher, Prozessor und Grafikkarte Ihres Computers. Gesendet mit einer zufälligen Geräte-ID, nie mit Aufnahmen, Transkripten, Zusammenfassungen oder Chats.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>Einzelne Sprecher automatisch erkennen</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>Die anderen Teilnehmenden beim Transkribieren jeder Aufnahme in Sprecher 1, 2, … aufteilen. Läuft auf diesem Computer; ausschalten, um bei langen Aufnahmen CPU-Zeit zu sparen.</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>KI-Modelle</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 MB Download</translation>
    </message>
    <message>
        <source>No model service is configured.</source>
        <translation>Es ist kein Modelldienst eingerichtet.</translation>
    </message>
    <message>
        <source>The model service answered, but without a list of models. Your models stay as they are; try again later.</source>
        <translation>Der Modelldienst hat geantwortet, aber ohne Liste von Modellen. Ihre Modelle bleiben, wie sie sind; versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>Updates sind verfügbar – siehe die Modelle oben.</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>Ihre Modelle sind auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Spracherkennungsmodell</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>Größere Modelle transkribieren genauer, brauchen aber länger und mehr Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1 (veraltet)</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>Modell für Zusammenfassungen</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>Modell für Sprechersegmentierung</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>Modell für Sprecherstimmen</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>Modell für Sprecherstimmen in Anrufen</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 MB)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Nicht installiert</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Datei wählen…</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Erneut herunterladen</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>Update verfügbar: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>Update available: %1</source>
        <translation>Update verfügbar: %1</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Wird aktualisiert…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Update anwenden</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Verarbeitungsgerät</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>Wo Transkription und Zusammenfassungen laufen. Eine Änderung gilt ab der nächsten Aufnahme.</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Modellliste</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>Auf dem Server nach neueren Versionen der KI-Modelle suchen.</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>Modellliste aktualisieren</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Update installiert</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>Das vorherige Modell löschen? Dadurch werden etwa %1 MB frei.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>Transkript und Zusammenfassung fertig</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>Wenn eine Aufnahme fertig verarbeitet ist, während Sie in einer anderen App sind. Klicken Sie darauf, um sie zu öffnen.</translation>
    </message>
    <message>
        <source>App and AI model notices</source>
        <translation>Hinweise zur App und zu KI-Modellen</translation>
    </message>
    <message>
        <source>Notices about Tolvan, such as new AI models for this computer.</source>
        <translation>Hinweise zu Tolvan, etwa neue KI-Modelle für diesen Computer.</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>Neuigkeiten und Angebote</translation>
    </message>
    <message>
        <source>Occasional product news and discounts. Off unless you turn it on.</source>
        <translation>Gelegentliche Produktneuigkeiten und Rabatte. Aus, solange Sie es nicht einschalten.</translation>
    </message>
    <message>
        <source>Tolvan can&apos;t show notifications yet</source>
        <translation>Tolvan kann noch keine Benachrichtigungen anzeigen</translation>
    </message>
    <message>
        <source>No notification service answered. Until one runs, nothing appears on screen.</source>
        <translation>Kein Benachrichtigungsdienst hat geantwortet. Bis einer läuft, erscheint nichts auf dem Bildschirm.</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>Benachrichtigungen erlauben</translation>
    </message>
    <message>
        <source>Notifications are turned off for Tolvan in the system settings</source>
        <translation>Benachrichtigungen sind für Tolvan in den Systemeinstellungen ausgeschaltet</translation>
    </message>
    <message>
        <source>Only the system settings can turn them back on. Until then, notices still wait under the bell in the top bar.</source>
        <translation>Nur die Systemeinstellungen können sie wieder einschalten. Bis dahin warten Hinweise weiterhin unter der Glocke in der oberen Leiste.</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Systemeinstellungen öffnen</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>Nie mit dem Internet verbinden</translation>
    </message>
    <message>
        <source>Tolvan then makes no connection on its own: no update checks, usage statistics, crash reports or notifications. Models download only when you start them, from the public model hub.</source>
        <translation>Tolvan stellt dann von sich aus keine Verbindung her: keine Update-Prüfungen, Nutzungsstatistiken, Absturzberichte oder Benachrichtigungen. Modelle werden nur heruntergeladen, wenn Sie den Download starten, vom öffentlichen Modell-Hub.</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>Sie können neu starten, sobald die aktuelle Aufnahme oder Transkription abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>Vollständige Datenbankverschlüsselung</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and stored securely in your system keyring. You may see a system prompt asking for keyring access — this is expected. Changes take effect after restarting Tolvan.</source>
        <translation>Verschlüsselt Ihre Aufnahmedatenbank mit AES-256. Ein eindeutiger Schlüssel wird erzeugt und sicher im Schlüsselbund Ihres Systems gespeichert. Möglicherweise fragt das System nach Zugriff auf den Schlüsselbund – das ist so vorgesehen. Änderungen werden nach einem Neustart von Tolvan wirksam.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Restart Tolvan to apply the encryption change.</source>
        <translation>Starten Sie Tolvan neu, um die Änderung der Verschlüsselung anzuwenden.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>Automatisch eine Zusammenfassung schreiben</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>Nach jeder Transkription eine Zusammenfassung schreiben. Ausschalten, um nur das Transkript zu erhalten; Sie können später eine Zusammenfassung erstellen, zum Beispiel nach dem Bearbeiten des Transkripts.</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>Standard-Zusammenfassungsart</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>Wie neue Zusammenfassungen geschrieben werden. Jede Aufnahme kann in ihrem Zusammenfassungsbereich mit einer anderen Art erneut zusammengefasst werden.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Eigene Anweisungen</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>Sagen Sie dem Modell, welche Art von Notizen es schreiben soll, zum Beispiel: „Liste jede Kundenanfrage mit der Person auf, die sie gestellt hat.“ Die Zusammenfassung wird in der Sprache der Aufnahme geschrieben.</translation>
    </message>
    <message>
        <source>Describe the notes you want…</source>
        <translation>Beschreiben Sie die gewünschten Notizen…</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>Aufnahmen automatisch benennen</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>Titel wie „Aufnahme - 2026-10-02 14:30“ durch einen kurzen Titel auf Basis der Zusammenfassung ersetzen. Selbst eingegebene Titel werden nie geändert.</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkription</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>Neue Aufnahmen automatisch transkribieren</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>Die Transkription starten, sobald eine Aufnahme gespeichert oder eine Datei hinzugefügt wird. Ausschalten, um vorher für jede Aufnahme Modell und Verarbeitungsgerät zu wählen.</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Gesprochene Sprache</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>Standardmäßig aus der Sprache erkannt. Wählen Sie eine Sprache, wenn Ihre Aufnahmen immer in dieser Sprache sind oder die Erkennung die falsche gewählt hat.</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>Eigenes Vokabular</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>Namen, Produktbegriffe und Abkürzungen, die die Transkription in Ihrer Schreibweise verwenden soll, durch Kommas getrennt oder eines pro Zeile. Gilt für neue und erneute Transkriptionen.</translation>
    </message>
    <message>
        <source>e.g. Tolvan, Sigma, OKR</source>
        <translation>z. B. Tolvan, Sigma, OKR</translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Extracting…</source>
        <translation>Wird entpackt…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>Lokale KI vorbereiten</translation>
    </message>
    <message>
        <source>Tolvan needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>Tolvan benötigt lokale Modelle, um auf diesem Computer zu transkribieren und zusammenzufassen. Die Einrichtung läuft einmal, und Ihre Aufnahmen bleiben lokal.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>oder lokale Datei wählen</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Gesamtfortschritt</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Some model files can&apos;t be used. Their rows say why and what to do.</source>
        <translation>Einige Modelldateien können nicht verwendet werden. In der jeweiligen Zeile steht, warum und was zu tun ist.</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. The others go on downloading; then you can try again, or choose a file you already have for a failed one now.</source>
        <translation>Einige Modelle konnten nicht heruntergeladen werden. Die anderen werden weiter heruntergeladen; danach können Sie es erneut versuchen, oder Sie wählen schon jetzt für ein fehlgeschlagenes Modell eine Datei, die Sie bereits haben.</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>Einige Modelle konnten nicht heruntergeladen werden. Aufnahmen warten und werden transkribiert, sobald die Modelle da sind. Versuchen Sie es erneut oder wählen Sie eine Datei, die Sie bereits haben.</translation>
    </message>
    <message>
        <source>All downloads complete - Tolvan is fully ready!</source>
        <translation>Alle Downloads abgeschlossen – Tolvan ist vollständig bereit!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Einrichtung starten</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Wird heruntergeladen…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Whisper-Modelldatei wählen</translation>
    </message>
    <message>
        <source>Select speaker model file: %1</source>
        <translation>Sprechermodelldatei wählen: %1</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Llama/Qwen-Modelldatei wählen</translation>
    </message>
    <message>
        <source>Whisper models (*.bin)</source>
        <translation>Whisper-Modelle (*.bin)</translation>
    </message>
    <message>
        <source>Speaker models (*.onnx)</source>
        <translation>Sprechermodelle (*.onnx)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Llama/Qwen models (*.gguf)</source>
        <translation>Llama/Qwen-Modelle (*.gguf)</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
</context>
<context>
    <name>SummaryPresets</name>
    <message>
        <source>Interview</source>
        <translation>Interview</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Vortrag</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Sprachnotiz</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>SystemAudioBanner</name>
    <message>
        <source>Computer audio isn&apos;t being recorded: recording other apps is off for Tolvan. Your microphone is being recorded.</source>
        <translation>Computer-Audio wird nicht aufgenommen: Die Aufnahme anderer Apps ist für Tolvan ausgeschaltet. Ihr Mikrofon wird aufgenommen.</translation>
    </message>
    <message>
        <source>Computer audio stopped. Recording continues with your microphone.</source>
        <translation>Computer-Audio wurde unterbrochen. Die Aufnahme läuft mit Ihrem Mikrofon weiter.</translation>
    </message>
    <message>
        <source>Enable for next time</source>
        <translation>Für das nächste Mal aktivieren</translation>
    </message>
</context>
<context>
    <name>SystemNotifier</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>TextEditMenu</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>TimestampsView</name>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Neueste</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Ich</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>Neuer Sprecher</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>„%1“ umbenennen…</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Saving recording…</source>
        <translation>Aufnahme wird gespeichert…</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>Bereit zur Aufnahme</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>Neue Aufnahme</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>Mikrofon aufnehmen</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>Von Ihrem Mikrofon aufnehmen</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Aus App aufnehmen</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>Audio aus einer beliebigen App aufnehmen</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>Dateien importieren</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>Audio- oder Videodateien hinzufügen</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>Eine GPU-Option wurde gestoppt, nachdem die App bei ihrer Nutzung unerwartet beendet wurde. Sie können sie in den Einstellungen erneut versuchen.</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>Es wird keine Zusammenfassung geschrieben. Sie können später eine erstellen.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatisch (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) – nach einem Absturz gestoppt</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Erneut transkribieren</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkribieren</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Spracherkennungsmodell</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 MB Download</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Verarbeitungsgerät</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Gesprochene Sprache</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TranscriptPane</name>
    <message>
        <source>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</source>
        <translation>Dieses Transkript passt nicht zur Sprache in der Aufnahme, daher wurde keine Zusammenfassung geschrieben. Vermutlich wurde die Sprache falsch erkannt. Transkribieren Sie erneut und wählen Sie die gesprochene Sprache.</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Erneut transkribieren</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>Die erneute Transkription ist fehlgeschlagen, daher wurde das bisherige Transkript beibehalten.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>Der Text erscheint, während er erkannt wird. Sie können ihn bearbeiten, sobald das Transkript fertig ist.</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript…</source>
        <translation>Transkript durchsuchen…</translation>
    </message>
</context>
<context>
    <name>TranscriptTabRow</name>
    <message>
        <source>Transcribed with %1</source>
        <translation>Transkribiert mit %1</translation>
    </message>
    <message>
        <source>Re-transcribing…</source>
        <translation>Wird erneut transkribiert…</translation>
    </message>
    <message>
        <source>Identifying speakers…</source>
        <translation>Sprecher werden erkannt…</translation>
    </message>
    <message>
        <source>Writing summary…</source>
        <translation>Zusammenfassung wird geschrieben…</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Wird verarbeitet…</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Sprecher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>Transkribiert mit %1. Klicken, um mit einem anderen Modell erneut auszuführen.</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>Frühere Transkripte (%1)</translation>
    </message>
    <message>
        <source>Transcribe again…</source>
        <translation>Erneut transkribieren…</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Automatisch erkennen</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Tolvan</source>
        <translation>Tolvan</translation>
    </message>
    <message>
        <source>Record Voice Note</source>
        <translation>Sprachnotiz aufnehmen</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>Besprechung aufnehmen</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>UpdateKit</name>
    <message>
        <source>Version %1 of %2 is available (you have %3). Open its download page?</source>
        <translation>Version %1 von %2 ist verfügbar (Sie haben %3). Downloadseite öffnen?</translation>
    </message>
    <message>
        <source>This update is required.</source>
        <translation>Dieses Update ist erforderlich.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Downloadseite öffnen</translation>
    </message>
    <message>
        <source>You are running the latest version (%1).</source>
        <translation>Sie verwenden die neueste Version (%1).</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Die Update-Informationen konnten nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Tolvan did not close properly</source>
        <translation>Tolvan wurde nicht ordnungsgemäß beendet</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs, crash records, a description of this computer and your settings to a folder and send it to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.</source>
        <translation>Die letzte Sitzung wurde unerwartet beendet. Sie können die Protokolle und Absturzberichte der App, eine Beschreibung dieses Computers und Ihre Einstellungen in einen Ordner exportieren und ihn an den Support senden. Aufnahmen, Transkripte, Zusammenfassungen, Ihre eigenen Anweisungen und Ihr eigenes Vokabular sind nie enthalten.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Diagnosedaten exportieren</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Sprecher werden erkannt</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>Verarbeitung läuft</translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>Tolvan erkennt gerade die Sprecher einer Aufnahme. Ihr Transkript ist gespeichert. Wenn Sie jetzt beenden, wird dies abgebrochen, und Sie können es in der Aufnahme erneut starten.</translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Tolvan.</source>
        <translation>Tolvan erkennt gerade die Sprecher einer Aufnahme. Ihr Transkript ist gespeichert. Wenn Sie jetzt beenden, werden die Sprecher beim nächsten Öffnen von Tolvan erneut erkannt.</translation>
    </message>
    <message>
        <source>Tolvan is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Tolvan.</source>
        <translation>Tolvan transkribiert oder fasst noch eine Aufnahme zusammen. Wenn Sie jetzt beenden, wird dies abgebrochen und beim nächsten Öffnen von Tolvan neu gestartet.</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>Transkripte stehen aus</translation>
    </message>
    <message>
        <source>AI models are downloading</source>
        <translation>KI-Modelle werden heruntergeladen</translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation>Tolvan lädt noch seine KI-Modelle herunter. Aufnahmen, die darauf warten, werden transkribiert, sobald der Download abgeschlossen ist. Wenn Sie jetzt beenden, wird der Download pausiert und beim nächsten Öffnen von Tolvan fortgesetzt.</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Tolvan.</source>
        <translation>Einige Aufnahmen warten auf die KI-Modelle. Sie werden transkribiert, sobald die Modelle installiert sind, beim nächsten Öffnen von Tolvan.</translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation>Tolvan lädt noch seine KI-Modelle herunter. Wenn Sie jetzt beenden, wird der Download pausiert und beim nächsten Öffnen von Tolvan fortgesetzt.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Keep Tolvan open</source>
        <translation>Tolvan geöffnet lassen</translation>
    </message>
    <message>
        <source>Recording in progress</source>
        <translation>Aufnahme läuft</translation>
    </message>
    <message>
        <source>Tolvan is recording. If you quit now, the recording stops and is finished the next time you open Tolvan.</source>
        <translation>Tolvan nimmt gerade auf. Wenn Sie jetzt beenden, wird die Aufnahme gestoppt und beim nächsten Öffnen von Tolvan fertiggestellt.</translation>
    </message>
</context>
</TS>
