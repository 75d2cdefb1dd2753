<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>AppDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ApplicationInfoModel</name>
    <message>
        <source>Display name</source>
        <translation>Visningsnamn</translation>
    </message>
    <message>
        <source>Display icon path</source>
        <translation>Sökväg till visningsikon</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>Visningsversion</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Utgivare</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>Installationsplats</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>Avinstallationssträng</translation>
    </message>
    <message>
        <source>URL info about</source>
        <translation>Informations-URL</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentarer</translation>
    </message>
    <message>
        <source>Help link</source>
        <translation>Hjälplänk</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>Hjälptelefon</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>Programsökväg</translation>
    </message>
</context>
<context>
    <name>AudioDeviceModel</name>
    <message>
        <source>Device ID</source>
        <translation>Enhets-ID</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Enhetsnamn</translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation>ÄR STANDARDENHET</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Återställd inspelning</translation>
    </message>
</context>
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>AI-modellen kunde inte läsas in. Kontrollera AI-modeller under Inställningar.</translation>
    </message>
    <message>
        <source>The AI model&apos;s chat template can&apos;t be used, so the AI can&apos;t answer. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>AI-modellens chattmall kan inte användas, så AI:n kan inte svara. Välj en annan modellfil för ”Sammanfattningsmodell” under Inställningar.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>Den här transkriptionen är för lång för AI-chatten på den här datorn. Prova en mer specifik fråga.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>AI:n kunde inte svara den här gången. Försök igen.</translation>
    </message>
</context>
<context>
    <name>ChatSidebar</name>
    <message>
        <source>Summary</source>
        <translation>Sammanfattning</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>F:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>S:</translation>
    </message>
    <message numerus="yes">
        <source>%Ln message(s) copied</source>
        <translation>
            <numerusform>%Ln meddelande kopierat</numerusform>
            <numerusform>%Ln meddelanden kopierade</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>Kopiera fråga och svar</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Välj meddelanden</translation>
    </message>
</context>
<context>
    <name>ConsentQuestions</name>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation>Skriva en sammanfattning efter varje transkribering?</translation>
    </message>
    <message>
        <source>Tolvan can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>Tolvan kan skriva en sammanfattning så snart en transkription är klar. Om du bara behöver texten, till exempel för att redigera eller anonymisera den först, kan du skapa en sammanfattning senare med ett klick. Du kan ändra detta i Inställningar.</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>Ja, automatiskt</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>Nej, jag gör det själv</translation>
    </message>
    <message>
        <source>Turn on notifications?</source>
        <translation>Slå på aviseringar?</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Slå på</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>Skicka mig även tips, nyheter och erbjudanden</translation>
    </message>
    <message>
        <source>Tolvan can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>Tolvan kan meddela dig när en transkription eller sammanfattning är klar medan du är i ett annat program, och när det finns en bättre AI-modell för den här datorn. Du kan ändra detta när som helst i Inställningar.</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>MMM d, yyyy</source>
        <extracomment>d = day, MMM = short month name, yyyy = year; German &quot;d. MMM yyyy&quot;</extracomment>
        <translation>d MMM yyyy</translation>
    </message>
</context>
<context>
    <name>DesktopSettings</name>
    <message>
        <source>No sound settings program is installed. Open your desktop&apos;s sound settings or volume control and check the microphone there.</source>
        <translation>Inget program för ljudinställningar är installerat. Öppna skrivbordsmiljöns ljudinställningar eller volymkontroll och kontrollera mikrofonen där.</translation>
    </message>
    <message>
        <source>No notification settings program is installed. Open your desktop&apos;s notification settings and allow notifications for Tolvan there.</source>
        <translation>Inget program för aviseringsinställningar är installerat. Öppna skrivbordsmiljöns aviseringsinställningar och tillåt aviseringar för Tolvan där.</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>Talarmodellen hittades inte: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>Kunde inte konvertera %1 för talaridentifiering</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>Den här inspelningen är för lång för att identifiera talare med tillgängligt minne.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>Kunde inte initiera talarmodellerna</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>Talaridentifieringen misslyckades</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>Ljudfilen för den här inspelningen hittades inte.</translation>
    </message>
    <message>
        <source>The speakers could not be saved.</source>
        <translation>Talarna kunde inte sparas.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Changes not saved yet. Tolvan keeps trying.</source>
        <translation>Ändringarna är inte sparade än. Tolvan fortsätter att försöka.</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>Alla ändringar sparas automatiskt</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>Återställ originalet</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>Ingen transkription tillgänglig</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>Programmet avslutades oväntat under ”%1”</translation>
    </message>
</context>
<context>
    <name>ExportChip</name>
    <message>
        <source>Exporting…</source>
        <translation>Exporterar&#xa0;…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation>Exportera till TXT, PDF, MD</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%Ln selected)</source>
        <translation>
            <numerusform>Ta med AI-chatt (%Ln vald)</numerusform>
            <numerusform>Ta med AI-chatt (%Ln valda)</numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation>Ta med AI-chatt</translation>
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
        <translation>Oformaterad text (.txt)</translation>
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
        <translation>Sparad: ”%1”</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Visa i mapp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>FolderDialogs</name>
    <message numerus="yes">
        <source>Its %Ln recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>Mappens %Ln inspelning finns kvar i ditt bibliotek, utan mapp.</numerusform>
            <numerusform>Mappens %Ln inspelningar finns kvar i ditt bibliotek, utan mapp.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Ta bort inspelning</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>Inspelningen och dess ljudfil tas bort permanent. Det går inte att ångra.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Byt namn på inspelning</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Inspelningens namn</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>Mappnamn, t.ex. Anställningsintervjuer</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Skapa</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Byt namn på mapp</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>Det finns redan en mapp som heter ”%1”.</translation>
    </message>
    <message>
        <source>The folder could not be renamed.</source>
        <translation>Det gick inte att byta namn på mappen.</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>Mappen har inte bytt namn</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Ta bort mapp</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Ta bort ”%1”?</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>Mappen är tom.</translation>
    </message>
    <message>
        <source>Recording Not Deleted</source>
        <translation>Inspelningen har inte tagits bort</translation>
    </message>
    <message>
        <source>The recording&apos;s files could not be set aside for deletion, so nothing was deleted. Check that the library folder can be written to, then try again.</source>
        <translation>Inspelningens filer kunde inte läggas åt sidan för borttagning, så ingenting har tagits bort. Kontrollera att det går att skriva i biblioteksmappen och försök sedan igen.</translation>
    </message>
    <message>
        <source>Recording Not Renamed</source>
        <translation>Inspelningen har inte bytt namn</translation>
    </message>
    <message>
        <source>The recording could not be renamed. Check that the library folder can be written to, then try again.</source>
        <translation>Det gick inte att byta namn på inspelningen. Kontrollera att det går att skriva i biblioteksmappen och försök sedan igen.</translation>
    </message>
    <message>
        <source>Folder Not Created</source>
        <translation>Mappen har inte skapats</translation>
    </message>
    <message>
        <source>The folder could not be created. Check that the library folder can be written to, then try again.</source>
        <translation>Det gick inte att skapa mappen. Kontrollera att det går att skriva i biblioteksmappen och försök sedan igen.</translation>
    </message>
    <message>
        <source>Folder Not Deleted</source>
        <translation>Mappen har inte tagits bort</translation>
    </message>
    <message>
        <source>The folder could not be deleted. Its recordings stay in it. Check that the library folder can be written to, then try again.</source>
        <translation>Det gick inte att ta bort mappen. Inspelningarna i den ligger kvar. Kontrollera att det går att skriva i biblioteksmappen och försök sedan igen.</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>Alla inspelningar</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Ingen mapp</translation>
    </message>
    <message>
        <source>New folder…</source>
        <translation>Ny mapp&#xa0;…</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;…</source>
        <translation>Byt namn på ”%1”&#xa0;…</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;…</source>
        <translation>Ta bort ”%1”&#xa0;…</translation>
    </message>
</context>
<context>
    <name>ImportBanner</name>
    <message>
        <source>Importing…</source>
        <translation>Importerar&#xa0;…</translation>
    </message>
</context>
<context>
    <name>ImportFlow</name>
    <message>
        <source>Interview</source>
        <translation>Intervju</translation>
    </message>
    <message>
        <source>Questions and answers, usually two people</source>
        <translation>Frågor och svar, oftast två personer</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Föreläsning</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>Ett föredrag eller en lektion, mest en talare</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Röstmemo</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>Dina egna anteckningar, en talare</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Möte</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>Flera personer som diskuterar</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Något annat</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>Använder din standardtyp av sammanfattning</translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation>Det går inte att importera filerna</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>De här filerna kan inte importeras. Stöds: %1</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>den har inget ljudspår</translation>
    </message>
    <message>
        <source>its sound is in a format Tolvan can&apos;t decode (%1)</source>
        <translation>ljudet är i ett format som Tolvan inte kan avkoda (%1)</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>filen finns inte längre</translation>
    </message>
    <message>
        <source>it has %1 sound channels; Tolvan reads at most %2</source>
        <translation>den har %1 ljudkanaler; Tolvan läser högst %2</translation>
    </message>
    <message>
        <source>its sound is sampled at %1 Hz; Tolvan reads %2 to %3 Hz</source>
        <translation>ljudet är samplat med %1 Hz; Tolvan läser %2 till %3 Hz</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Tolvan can read, or it is damaged</source>
        <translation>det är ingen ljud- eller videofil som Tolvan kan läsa, eller så är den skadad</translation>
    </message>
    <message>
        <source>Files Not Imported</source>
        <translation>Filerna importerades inte</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %Ln file(s)</source>
        <translation>
            <numerusform>Det gick inte att kopiera %Ln fil</numerusform>
            <numerusform>Det gick inte att kopiera %Ln filer</numerusform>
        </translation>
    </message>
    <message>
        <source>Select audio files to add</source>
        <translation>Välj ljudfiler att lägga till</translation>
    </message>
    <message>
        <source>Audio &amp; video files (%1)</source>
        <translation>Ljud- &amp; videofiler (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation>Släpp ljud- eller videofiler här för att transkribera dem</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>Det går inte att importera filen</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>… och %1 till</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>Importera de andra</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>Vad är det här för inspelning?</translation>
    </message>
    <message numerus="yes">
        <source>What are these %Ln recordings?</source>
        <translation>
            <numerusform>Vad är de här %Ln inspelningarna?</numerusform>
            <numerusform>Vad är de här %Ln inspelningarna?</numerusform>
        </translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Tolvan looks for. You can change both later.</source>
        <translation>Detta avgör vilken typ av sammanfattning och hur många talare Tolvan letar efter. Du kan ändra båda senare.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Inspelning</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Antal talare</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Ingen mapp</translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation>Filerna har kopierats</translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message>
        <source>Transcriptions</source>
        <translation>Transkriptioner</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln objekt</numerusform>
            <numerusform>%Ln objekt</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Söker&#xa0;…</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries…</source>
        <translation>Sök i titlar, transkriptioner och sammanfattningar&#xa0;…</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Listvy</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rutnätsvy</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>Efter titel</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Äldsta först</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Nyaste först</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Lägg till filer</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>Börja med en privat inspelning</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Tolvan saves it locally and starts the transcript and summary automatically.</source>
        <translation>Spela in ett röstmemo eller importera ljud. Tolvan sparar det lokalt och startar transkriptionen och sammanfattningen automatiskt.</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>Starta röstmemo</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>Importera ljud</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>Inte transkriberad än</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;…&quot; menu.</source>
        <translation>Inga inspelningar i den här mappen än. Nya inspelningar och importer hamnar här medan den är vald, och du kan flytta hit en inspelning från dess ”…”-meny.</translation>
    </message>
    <message>
        <source>No recordings match your search.</source>
        <translation>Inga inspelningar matchar din sökning.</translation>
    </message>
    <message>
        <source>No recordings match this filter.</source>
        <translation>Inga inspelningar matchar det här filtret.</translation>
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
        <translation>Längd</translation>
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
        <translation>Tolvan – lokal transkribering</translation>
    </message>
    <message>
        <source>In queue…</source>
        <translation>I kö&#xa0;…</translation>
    </message>
    <message>
        <source>Waiting for the speech model, whose download failed</source>
        <translation>Väntar på talmodellen, som inte kunde hämtas</translation>
    </message>
    <message>
        <source>Waiting for the speech model, whose file can&apos;t be used</source>
        <translation>Väntar på talmodellen, vars fil inte kan användas</translation>
    </message>
    <message>
        <source>Waiting for the summary model, whose download failed</source>
        <translation>Väntar på sammanfattningsmodellen, som inte kunde hämtas</translation>
    </message>
    <message>
        <source>Waiting for the summary model, whose file can&apos;t be used</source>
        <translation>Väntar på sammanfattningsmodellen, vars fil inte kan användas</translation>
    </message>
    <message>
        <source>Waiting for models (%1%)</source>
        <translation>Väntar på modeller (%1&#xa0;%)</translation>
    </message>
    <message>
        <source>Waiting for models</source>
        <translation>Väntar på modeller</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transkriberar&#xa0;…</translation>
    </message>
    <message>
        <source>Summarizing…</source>
        <translation>Sammanfattar&#xa0;…</translation>
    </message>
    <message>
        <source>Identifying speakers…</source>
        <translation>Identifierar talare&#xa0;…</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>Sammanfattningen misslyckades</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>Transkriberingen misslyckades</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>Kontrollera transkriptionen</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>Sammanfattning efter hämtning</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>Inte transkriberad</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>Utan transkription</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>Utan sammanfattning</translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation>Inte bearbetade</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Bearbetade</translation>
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
        <translation>Ingen mapp</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Alla inspelningar</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Inspelning</translation>
    </message>
</context>
<context>
    <name>ModelDownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation>Transkriptionerna är klara. AI-hämtningen slutförs (%1&#xa0;%); sammanfattningar läggs till när den är klar.</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>Hämtar talmodellen (%1&#xa0;%). Du kan spela in nu; transkriberingen startar automatiskt.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added and speakers identified when it&apos;s done.</source>
        <translation>Transkriptionerna är klara. AI-hämtningen slutförs (%1&#xa0;%); sammanfattningar läggs till och talare identifieras när den är klar.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); speakers are identified when it&apos;s done.</source>
        <translation>Transkriptionerna är klara. AI-hämtningen slutförs (%1&#xa0;%); talare identifieras när den är klar.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%).</source>
        <translation>Transkriptionerna är klara. AI-hämtningen slutförs (%1&#xa0;%).</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>AI-modellerna är inte installerade än. Du kan spela in nu, men transkriberingen startar inte förrän de är det.</translation>
    </message>
    <message>
        <source>%1 could not be downloaded: %2. Recordings wait for it. Try again, or choose a model file you already have.</source>
        <translation>%1 kunde inte hämtas: %2. Inspelningarna väntar på den. Försök igen, eller välj en modellfil du redan har.</translation>
    </message>
    <message>
        <source>%1 could not be downloaded. Recordings wait for it. Try again, or choose a model file you already have.</source>
        <translation>%1 kunde inte hämtas. Inspelningarna väntar på den. Försök igen, eller välj en modellfil du redan har.</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>Hämtningen av AI-modellen avbröts. Kontrollera internetanslutningen och försök igen.</translation>
    </message>
    <message>
        <source>Waiting to retry… (%1)</source>
        <translation>Väntar på att försöka igen&#xa0;… (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Välj en fil</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Slutför konfigurationen</translation>
    </message>
</context>
<context>
    <name>ModelDownloadDialog</name>
    <message>
        <source>%1 can&apos;t be used</source>
        <translation>%1 kan inte användas</translation>
    </message>
    <message>
        <source>%1%  ·  %2 of %3 MB</source>
        <translation>%1&#xa0;%  ·  %2 av %3 MB</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Could not download %1</source>
        <translation>Kunde inte hämta %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Hämtar %1</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>Väntar på att %1 ska hämtas klart. Sedan följer %2, och därefter startar transkriberingen.</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>Transkriberingen startar automatiskt när modellen är klar. Du kan dölja det här fönstret och fortsätta använda programmet under tiden.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Avbryt hämtning</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Dölj</translation>
    </message>
</context>
<context>
    <name>ModelSetupManager</name>
    <message>
        <source>GitHub API: %1</source>
        <translation>GitHub API: %1</translation>
    </message>
    <message>
        <source>No release asset matches &apos;%1&apos;</source>
        <translation>Ingen versionsfil matchar ”%1”</translation>
    </message>
    <message>
        <source>Binary &apos;%1&apos; not found in archive</source>
        <translation>Programfilen ”%1” hittades inte i arkivet</translation>
    </message>
    <message>
        <source>Failed to copy binary to %1</source>
        <translation>Kunde inte kopiera programfilen till %1</translation>
    </message>
    <message>
        <source>Extraction failed (exit %1)</source>
        <translation>Uppackningen misslyckades (slutkod %1)</translation>
    </message>
    <message>
        <source>Extraction failed: %1 could not be started</source>
        <translation>Uppackningen misslyckades: %1 kunde inte startas</translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation>Inte tillräckligt med ledigt diskutrymme: %1 MB behövs, %2 MB ledigt.</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>Kan inte skriva temporär fil: %1</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Hämtningen misslyckades: %1</translation>
    </message>
    <message>
        <source>The server sent something other than the file</source>
        <translation>Servern skickade något annat än filen</translation>
    </message>
    <message>
        <source>The server resumed at another position</source>
        <translation>Servern återupptog överföringen från en annan position</translation>
    </message>
    <message>
        <source>The server stopped sending</source>
        <translation>Servern slutade skicka</translation>
    </message>
    <message>
        <source>The connection closed after %1 of %2 MB</source>
        <translation>Anslutningen stängdes efter %1 av %2 MB</translation>
    </message>
    <message>
        <source>The server redirected to an unusable address</source>
        <translation>Servern omdirigerade till en adress som inte kan användas</translation>
    </message>
    <message>
        <source>A redirect from https to http was refused</source>
        <translation>En omdirigering från https till http avvisades</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>För många omdirigeringar</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>Kunde inte spara modellfilen. Kontrollera att disken har tillräckligt med ledigt utrymme.</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>Hämtningen misslyckades: HTTP %1</translation>
    </message>
    <message>
        <source>The downloaded program has no checksum to verify it against</source>
        <translation>Det hämtade programmet har ingen kontrollsumma att verifiera det mot</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>Den hämtade filen klarade inte integritetskontrollen</translation>
    </message>
    <message>
        <source>Whisper Small</source>
        <translation>Whisper Small</translation>
    </message>
    <message>
        <source>Fastest. Works well on any machine.</source>
        <translation>Snabbast. Fungerar bra på alla datorer.</translation>
    </message>
    <message>
        <source>Whisper Medium</source>
        <translation>Whisper Medium</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>Noggrannare. Märkbart långsammare utan GPU.</translation>
    </message>
    <message>
        <source>Whisper Large v3 Turbo</source>
        <translation>Whisper Large v3 Turbo</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>Noggrannast, och snabbare än Medium på en GPU.</translation>
    </message>
    <message>
        <source>Qwen 3.5 2B</source>
        <translation>Qwen 3.5 2B</translation>
    </message>
    <message>
        <source>AI summarization model</source>
        <translation>AI-modell för sammanfattning</translation>
    </message>
    <message>
        <source>Speaker turn detection model</source>
        <translation>Modell för att upptäcka talarbyten</translation>
    </message>
    <message>
        <source>Speaker voice embedding model</source>
        <translation>Modell för talarröster</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call</source>
        <translation>Röstmodell för andra sidan av ett samtal</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>Talarsegmentering</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>Talarröster</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>Talarröster i samtal</translation>
    </message>
    <message>
        <source>The model file&apos;s chat template can&apos;t be used. Choose another model file.</source>
        <translation>Modellfilens chattmall kan inte användas. Välj en annan modellfil.</translation>
    </message>
    <message>
        <source>The model file is damaged. Download it again.</source>
        <translation>Modellfilen är skadad. Hämta den igen.</translation>
    </message>
    <message>
        <source>The model file is damaged. Choose another model file.</source>
        <translation>Modellfilen är skadad. Välj en annan modellfil.</translation>
    </message>
    <message>
        <source>The download keeps breaking off.</source>
        <translation>Nedladdningen avbryts hela tiden.</translation>
    </message>
    <message>
        <source>%1. What was downloaded so far is kept, and the next try continues from there.</source>
        <translation>%1. Det som redan har laddats ned sparas, och nästa försök fortsätter därifrån.</translation>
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
        <translation>Transkribering pågår&#xa0;…</translation>
    </message>
    <message>
        <source>This recording waits for the speech model, whose file can&apos;t be used. The notice in the library says what to do.</source>
        <translation>Den här inspelningen väntar på talmodellen, vars fil inte kan användas. Rutan överst i biblioteket berättar vad du kan göra.</translation>
    </message>
    <message>
        <source>This recording waits for the speech model, whose download failed. Try the download again in the library, or choose a model file you already have.</source>
        <translation>Den här inspelningen väntar på talmodellen, som inte kunde hämtas. Försök hämta den igen i biblioteket, eller välj en modellfil du redan har.</translation>
    </message>
    <message>
        <source>This recording waits for the speech model to finish downloading.</source>
        <translation>Den här inspelningen väntar på att talmodellen har hämtats klart.</translation>
    </message>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>Den här inspelningen har inte transkriberats än.</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>Inget tal hittades i den här filen. Den kanske bara innehåller musik, brus eller tystnad: spela upp den för att kontrollera.</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and is the input chosen in the sound settings.</source>
        <translation>Inget tal hittades i den här inspelningen. Om någon talade fångade mikrofonen inte upp det: kontrollera att den inte är avstängd och att den är vald som ingång i ljudinställningarna.</translation>
    </message>
    <message>
        <source>Tolvan couldn&apos;t read the audio in this file. It may be damaged, or in a format Tolvan can&apos;t decode.</source>
        <translation>Tolvan kunde inte läsa ljudet i den här filen. Den kan vara skadad eller i ett format som Tolvan inte kan avkoda.</translation>
    </message>
    <message>
        <source>There wasn&apos;t enough memory to load the speech model. Close other programs or choose a smaller model, then transcribe again.</source>
        <translation>Det fanns inte tillräckligt med minne för att läsa in talmodellen. Stäng andra program eller välj en mindre modell och transkribera sedan igen.</translation>
    </message>
    <message>
        <source>The transcript could not be saved to your library. Free some disk space or check that the library folder can be written to, then transcribe again.</source>
        <translation>Transkriptionen kunde inte sparas i biblioteket. Frigör diskutrymme eller kontrollera att det går att skriva i biblioteksmappen och transkribera sedan igen.</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>Transkriberingen misslyckades. Du kan försöka igen, till exempel med en annan modell eller på processorn.</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>Mikrofoninställningar</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkribera</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>Sammanfattningen är klar</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>Transkriptionen är klar</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Klicka för att öppna inspelningen.</translation>
    </message>
</context>
<context>
    <name>NotificationsBell</name>
    <message>
        <source>Notifications</source>
        <translation>Aviseringar</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>Snabbare</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>Noggrannare</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>Allt körs på den här datorn</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>Spela in, eller släpp in en fil</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>En transkription med talare, och en sammanfattning</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>Fråga, sök, exportera</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>Inspelningar, transkriptioner och sammanfattningar skapas och sparas här.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. An AI model file can&apos;t be used; you can record now and replace it later.</source>
        <translation>Inspelningar, transkriptioner och sammanfattningar skapas och sparas här. En AI-modellfil kan inte användas; du kan spela in nu och byta ut den senare.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded; you can record now, and later try again or choose a model file you already have.</source>
        <translation>Inspelningar, transkriptioner och sammanfattningar skapas och sparas här. Några AI-modeller kunde inte hämtas; du kan spela in nu och senare försöka igen eller välja en modellfil som du redan har.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>Inspelningar, transkriptioner och sammanfattningar skapas och sparas här. AI-modellerna hämtas nu; du kan spela in under tiden.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>Inspelningar, transkriptioner och sammanfattningar skapas och sparas här. AI-modellerna hämtas när du startar konfigurationen.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window.</source>
        <translation>Spela in din mikrofon, eller ett samtal med ”Spela in från program”. Ljud- och videofiler kan dras till fönstret.</translation>
    </message>
    <message>
        <source>Tolvan tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>Tolvan skiljer talarna åt, och du kan ge dem namn. En sammanfattning är valfri: möte, intervju, föreläsning eller röstmemo.</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>Ställ frågor om alla dina inspelningar, sök i transkriptioner och exportera till Word eller PDF.</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>AI-modellerna är klara</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>Hämtar AI-modeller, %1&#xa0;%</translation>
    </message>
    <message>
        <source>Tolvan gets useful in one recording</source>
        <translation>Tolvan blir användbart redan efter en inspelning</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hoppa över</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Steg %1 av %2</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1 (rekommenderas för den här datorn)</translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation>%1, installerad</translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation>%1, %2 MB</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
</context>
<context>
    <name>PlayerStrip</name>
    <message>
        <source>Playback is paused while recording.</source>
        <translation>Uppspelningen är pausad under inspelning.</translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation>Tidigare transkriptioner</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>Sparad när inspelningen kördes om med en annan modell, så att du kan jämföra dem.</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation> (inklusive dina ändringar)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Dölj</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Väntar</translation>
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
        <translation>Slutförd</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bearbetar</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Whisper-transkribering</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>AI-sammanfattning</translation>
    </message>
    <message>
        <source>Processing Queue</source>
        <translation>Bearbetningskö</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln objekt</numerusform>
            <numerusform>%Ln objekt</numerusform>
        </translation>
    </message>
    <message>
        <source>Search by title or date…</source>
        <translation>Sök efter titel eller datum&#xa0;…</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Äldsta först</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Nyaste först</translation>
    </message>
    <message>
        <source>No recordings are waiting to be processed.</source>
        <translation>Inga inspelningar väntar på att bearbetas.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Summary</source>
        <translation>Sammanfattning</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>AI-chatt</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkribering</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>Krypteringsnyckeln hittades inte</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keyring.</source>
        <translation>Databasens krypteringsnyckel kunde inte läsas från nyckelringen.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>Fortsätt utan kryptering</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>Fel vid initiering av databasen</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>Kunde inte initiera databasen.</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>Databasmappen kan vara skrivskyddad eller otillgänglig.

Aktuell sökväg: %1

Vill du välja en annan lagringsplats?</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>Biblioteket hittades inte</translation>
    </message>
    <message>
        <source>Tolvan cannot find your library in %1.</source>
        <translation>Tolvan hittar inte ditt bibliotek i %1.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>Om det finns på en extern enhet ansluter du enheten och klickar på ”Försök igen”. Om enheten nu har ett annat namn eller en annan bokstav väljer du mappen där biblioteket finns nu.</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Välj mapp&#xa0;…</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>Starta ett nytt bibliotek</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>Flyttar biblioteket</translation>
    </message>
    <message>
        <source>There is already a Tolvan library in %1.</source>
        <translation>Det finns redan ett Tolvan-bibliotek i %1.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>Öppna det biblioteket i stället? Ditt nuvarande bibliotek finns kvar i %1.</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>Öppna det biblioteket</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>Behåll det nuvarande biblioteket</translation>
    </message>
    <message>
        <source>Moving your library to %1…</source>
        <translation>Flyttar ditt bibliotek till %1&#xa0;…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Library in Use</source>
        <translation>Biblioteket används</translation>
    </message>
    <message>
        <source>The library in %1 is in use by another Tolvan program.</source>
        <translation>Biblioteket i %1 används av ett annat Tolvan-program.</translation>
    </message>
    <message>
        <source>Quit the other Tolvan program, or give this one another storage folder, then start Tolvan again.</source>
        <translation>Avsluta det andra Tolvan-programmet, eller ge det här en annan lagringsmapp, och starta sedan Tolvan igen.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keyring prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Klicka på ”Försök igen” om du stängde systemets fråga om nyckelringen av misstag. ”Fortsätt utan kryptering” öppnar biblioteket okrypterat och stänger av kryptering i Inställningar.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keyring prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Klicka på ”Försök igen” om du stängde systemets fråga om nyckelringen av misstag, eller på ”Avsluta” för att avsluta.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Din databas är krypterad och kan inte öppnas utan nyckeln.</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>Dekrypteringen misslyckades</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>Kunde inte dekryptera databasen. Krypteringen förblir på.</translation>
    </message>
    <message>
        <source>Keyring access may have been revoked or the key deleted.</source>
        <translation>Åtkomsten till nyckelringen kan ha återkallats eller nyckeln tagits bort.</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>Välj lagringsmapp</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>Starta ett nytt, tomt bibliotek i %1?

Ditt befintliga bibliotek tas inte bort. Om du vill använda det igen senare väljer du dess mapp i Inställningar.</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>Välj mappen för ditt bibliotek</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>Inget bibliotek här</translation>
    </message>
    <message>
        <source>There is no Tolvan library in %1. Start a new, empty library there?</source>
        <translation>Det finns inget Tolvan-bibliotek i %1. Starta ett nytt, tomt bibliotek där?</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>Biblioteket har flyttats</translation>
    </message>
    <message numerus="yes">
        <source>Your library is now in %1, but %Ln file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>Ditt bibliotek finns nu i %1, men %Ln fil kunde inte tas bort från %2. Du kan ta bort den själv.</numerusform>
            <numerusform>Ditt bibliotek finns nu i %1, men %Ln filer kunde inte tas bort från %2. Du kan ta bort dem själv.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1 ligger i bibliotekets egen mapp. Ditt bibliotek finns kvar i %2.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>Det finns inte tillräckligt med ledigt utrymme i %1: biblioteket behöver %2. Ditt bibliotek finns kvar i %3.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>Flytten avbröts. Ditt bibliotek finns kvar i %1.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>Ditt bibliotek kunde inte flyttas till %1. Det finns kvar i %2.

%3</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Möte</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Inspelning</translation>
    </message>
    <message>
        <source>Settings Cannot Be Saved</source>
        <translation>Inställningarna kan inte sparas</translation>
    </message>
    <message>
        <source>Tolvan&apos;s settings file holds values it cannot use, and the file cannot be changed. Tolvan starts without those values, and changes to the settings kept in that file last only until it quits.</source>
        <translation>Tolvans inställningsfil innehåller värden som Tolvan inte kan använda, och filen kan inte ändras. Tolvan startar utan de värdena, och ändringar av inställningarna i den filen gäller bara tills Tolvan avslutas.</translation>
    </message>
    <message>
        <source>Check that %1 can be written to and that the disk has free space, then start Tolvan again.</source>
        <translation>Kontrollera att det går att skriva till %1 och att det finns ledigt utrymme på disken, och starta sedan Tolvan igen.</translation>
    </message>
</context>
<context>
    <name>QSQLCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>Fel vid öppning av databasen</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>Fel vid stängning av databasen</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>Kan inte påbörja transaktion</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Kan inte genomföra transaktion</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>Kan inte återställa transaktion</translation>
    </message>
</context>
<context>
    <name>QSQLCipherResult</name>
    <message>
        <source>Unable to fetch row</source>
        <translation>Kan inte hämta rad</translation>
    </message>
    <message>
        <source>No query</source>
        <translation>Ingen fråga</translation>
    </message>
    <message>
        <source>Unable to execute statement</source>
        <translation>Kan inte köra sats</translation>
    </message>
    <message>
        <source>Unable to execute multiple statements at a time</source>
        <translation>Kan inte köra flera satser samtidigt</translation>
    </message>
    <message>
        <source>Unable to reset statement</source>
        <translation>Kan inte återställa sats</translation>
    </message>
    <message>
        <source>Parameter count mismatch</source>
        <translation>Antalet parametrar stämmer inte</translation>
    </message>
    <message>
        <source>Unable to bind parameters</source>
        <translation>Kan inte binda parametrar</translation>
    </message>
</context>
<context>
    <name>RecordStart</name>
    <message>
        <source>Tolvan needs access to your microphone to record audio. When you click Allow, you will be asked for your permission.</source>
        <translation>Tolvan behöver åtkomst till mikrofonen för att spela in ljud. När du klickar på Tillåt blir du ombedd att ge din tillåtelse.</translation>
    </message>
    <message>
        <source>Tolvan needs a microphone to record audio. Connect or switch on an input in the sound settings, then return here and start again.</source>
        <translation>Tolvan behöver en mikrofon för att spela in ljud. Anslut eller slå på en ingång i ljudinställningarna, gå sedan tillbaka hit och börja om.</translation>
    </message>
    <message>
        <source>Tolvan needs access to the sound of other apps. Allow it in the sound settings, then return here and start again.</source>
        <translation>Tolvan behöver åtkomst till ljudet från andra program. Tillåt det i ljudinställningarna, gå sedan tillbaka hit och börja om.</translation>
    </message>
    <message>
        <source>Permission Required</source>
        <translation>Behörighet krävs</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Tillåt</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Öppna ljudinställningar</translation>
    </message>
    <message>
        <source>Record the other side of your calls?</source>
        <translation>Spela in andra sidan av dina samtal?</translation>
    </message>
    <message>
        <source>Tolvan records the sound of other apps to hear the other side of your calls - it never captures your screen.</source>
        <translation>Tolvan spelar in ljudet från andra program för att höra andra sidan av dina samtal – skärmen spelas aldrig in.</translation>
    </message>
    <message>
        <source>Without it, Tolvan records your microphone only, which is all you need for in-person meetings.</source>
        <translation>Utan detta spelar Tolvan bara in din mikrofon, vilket är allt du behöver för fysiska möten.</translation>
    </message>
    <message>
        <source>Enable system audio</source>
        <translation>Slå på systemljud</translation>
    </message>
    <message>
        <source>Record my microphone only</source>
        <translation>Spela bara in min mikrofon</translation>
    </message>
    <message>
        <source>Restart Tolvan</source>
        <translation>Starta om Tolvan</translation>
    </message>
    <message>
        <source>Allow Tolvan to record the sound of other apps. Tolvan then needs to restart before it can hear other apps.%1</source>
        <translation>Tillåt Tolvan att spela in ljudet från andra program. Tolvan måste sedan startas om innan det kan höra andra program.%1</translation>
    </message>
    <message>
        <source>Recordings being processed continue after the restart.</source>
        <translation>Inspelningar som bearbetas fortsätter efter omstarten.</translation>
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
        <translation>Transkriberad</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Sammanfattad</translation>
    </message>
</context>
<context>
    <name>RecordingFailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Tolvan could not start the recording: the recordings folder %1 cannot be created. Check that the disk is connected and the folder can be written to, or choose another folder in Settings.</source>
        <translation>Tolvan kunde inte starta inspelningen: inspelningsmappen %1 kan inte skapas. Kontrollera att disken är ansluten och att det går att skriva i mappen, eller välj en annan mapp i Inställningar.</translation>
    </message>
    <message>
        <source>Tolvan could not start the recording: it cannot write to %1. Free some disk space or check that the folder can be written to, then try again.</source>
        <translation>Tolvan kunde inte starta inspelningen: det går inte att skriva till %1. Frigör diskutrymme eller kontrollera att det går att skriva i mappen och försök sedan igen.</translation>
    </message>
    <message>
        <source>The recording could not be saved as an audio file. What was recorded is kept in %1, and Tolvan tries to save it again the next time it starts. Free some disk space or check that the folder can be written to.</source>
        <translation>Inspelningen kunde inte sparas som ljudfil. Det som spelats in finns kvar i %1, och Tolvan försöker spara det igen nästa gång programmet startar. Frigör diskutrymme eller kontrollera att det går att skriva i mappen.</translation>
    </message>
    <message>
        <source>Recording stopped: Tolvan could not write to the disk (%1). What was recorded until then is kept in %2 and saved to your library. Free some disk space, then record again.</source>
        <translation>Inspelningen stoppades: Tolvan kunde inte skriva till disken (%1). Det som spelats in fram till dess finns kvar i %2 och sparas i ditt bibliotek. Frigör diskutrymme och spela sedan in igen.</translation>
    </message>
    <message>
        <source>Recording stopped: the computer&apos;s sound could no longer be recorded. What was recorded until then is saved to your library. Check that a sound output is available, then record again.</source>
        <translation>Inspelningen stoppades: datorns ljud kunde inte längre spelas in. Det som spelats in fram till dess sparas i ditt bibliotek. Kontrollera att en ljudutgång är tillgänglig och spela sedan in igen.</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>Jag</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Andra</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Talare %1</translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
    <message>
        <source>Loading the speech model…</source>
        <translation>Läser in talmodellen&#xa0;…</translation>
    </message>
    <message>
        <source>Detecting the language…</source>
        <translation>Känner av språket&#xa0;…</translation>
    </message>
    <message>
        <source>Transcribing again… %1%</source>
        <translation>Transkriberar igen&#xa0;… %1&#xa0;%</translation>
    </message>
    <message>
        <source>Transcribing… %1%</source>
        <translation>Transkriberar&#xa0;… %1&#xa0;%</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transkriberar&#xa0;…</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>Förbereder ljudet&#xa0;…</translation>
    </message>
    <message>
        <source>Another recording&apos;s speakers are being identified. Try again when that is done.</source>
        <translation>Talarna i en annan inspelning identifieras just nu. Försök igen när det är klart.</translation>
    </message>
    <message>
        <source>The speaker models are not installed.</source>
        <translation>Talarmodellerna är inte installerade.</translation>
    </message>
    <message>
        <source>It could not be started.</source>
        <translation>Den kunde inte startas.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sammanfattning</translation>
    </message>
    <message>
        <source>Writing the summary failed.</source>
        <translation>Sammanfattningen kunde inte skrivas.</translation>
    </message>
    <message>
        <source>Writing the summary failed: the AI model&apos;s file is damaged.</source>
        <translation>Sammanfattningen kunde inte skrivas: AI-modellens fil är skadad.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model&apos;s file is damaged.</source>
        <translation>Ingen sammanfattning än: AI-modellens fil är skadad.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model could not be downloaded.</source>
        <translation>Ingen sammanfattning än: AI-modellen kunde inte hämtas.</translation>
    </message>
    <message>
        <source>The AI model&apos;s file is damaged, so the AI can&apos;t answer. Download it again, or choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>AI-modellens fil är skadad, så AI:n kan inte svara. Hämta den igen, eller välj en annan modellfil för ”Sammanfattningsmodell” under Inställningar.</translation>
    </message>
    <message>
        <source>The AI model&apos;s file is damaged, so the AI can&apos;t answer. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>AI-modellens fil är skadad, så AI:n kan inte svara. Välj en annan modellfil för ”Sammanfattningsmodell” under Inställningar.</translation>
    </message>
    <message>
        <source>The AI model could not be downloaded, so the AI can&apos;t answer. Try the download again, or choose a model file you already have for &quot;Summarization Model&quot; in Settings.</source>
        <translation>AI-modellen kunde inte hämtas, så AI:n kan inte svara. Försök hämta den igen, eller välj en modellfil du redan har för ”Sammanfattningsmodell” under Inställningar.</translation>
    </message>
    <message>
        <source>The AI model has not been downloaded yet, so the AI can&apos;t answer. Its download is shown under &quot;Summarization Model&quot; in Settings.</source>
        <translation>AI-modellen är inte hämtad än, så AI:n kan inte svara. Hämtningen visas vid ”Sammanfattningsmodell” under Inställningar.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model&apos;s file is damaged.</source>
        <translation>Sammanfattningen skrevs utan talarnamn. Den kan inte skrivas om just nu: AI-modellens fil är skadad.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model could not be downloaded.</source>
        <translation>Sammanfattningen skrevs utan talarnamn. Den kan inte skrivas om just nu: AI-modellen kunde inte hämtas.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Sammanfattningen skrevs utan talarnamn. Den kan inte skrivas om just nu: AI-modellens chattmall kan inte användas. Välj en annan modellfil för ”Sammanfattningsmodell” under Inställningar.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Senaste</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for the speaker models.</source>
        <translation>Talarna i den här inspelningen väntar på talarmodellerna.</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for a speaker model whose file can&apos;t be used. The notice in the library says what to do.</source>
        <translation>Talarna i den här inspelningen väntar på en talarmodell vars fil inte kan användas. Rutan överst i biblioteket berättar vad du kan göra.</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for a speaker model whose download failed. Try the download again in the library, or choose a model file you already have.</source>
        <translation>Talarna i den här inspelningen väntar på en talarmodell som inte kunde hämtas. Försök hämta den igen i biblioteket, eller välj en modellfil du redan har.</translation>
    </message>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>Identifierar talare %1&#xa0;%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>Den här inspelningen transkriberades utan talaridentifiering. Du kan köra den nu; det tar några minuter och sker i bakgrunden.</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>Talare identifieras automatiskt medan en inspelning transkriberas. Klicka på en talare för att ge den ett namn.</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Antal talare</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>Identifiera talare</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>Identifiera igen</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>Upptagen med en annan inspelning</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>Talaridentifieringen misslyckades: %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>Sammanfattningen skrevs utan talarnamn.</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>Skapa ny sammanfattning</translation>
    </message>
    <message numerus="yes">
        <source>%Ln segment(s) · %1</source>
        <translation>
            <numerusform>%Ln segment · %1</numerusform>
            <numerusform>%Ln segment · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the summary failed: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Sammanfattningen kunde inte skrivas: AI-modellens chattmall kan inte användas. Välj en annan modellfil för ”Sammanfattningsmodell” under Inställningar.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Ingen sammanfattning än: AI-modellens chattmall kan inte användas. Välj en annan modellfil för ”Sammanfattningsmodell” under Inställningar.</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>Ingen sammanfattning än. Den skrivs utifrån din redigerade transkription.</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>Ingen sammanfattning än.</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>Skapa sammanfattning</translation>
    </message>
    <message>
        <source>A summary follows once the transcript is ready.</source>
        <translation>En sammanfattning följer när transkriptionen är klar.</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>Skriver sammanfattningen</translation>
    </message>
    <message>
        <source>A new summary follows once the transcript is ready.</source>
        <translation>En ny sammanfattning följer när transkriptionen är klar.</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>Skriver en ny sammanfattning</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>Sammanfatta igen som</translation>
    </message>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Fråga om det här mötet&#xa0;…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>Du kan fråga när transkriptionen är klar&#xa0;…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>Transkribera inspelningen för att fråga om den</translation>
    </message>
    <message>
        <source>Summary &amp; chat</source>
        <translation>Sammanfattning &amp; chatt</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>Sammanfatta de viktigaste besluten</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>Vilka åtgärdspunkter fanns det?</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>Vilka frågor lämnades öppna?</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>Vad åtog sig varje deltagare?</translation>
    </message>
    <message>
        <source>This recording</source>
        <translation>Den här inspelningen</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Den här mappen</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Alla inspelningar</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>Svara utifrån inspelningarna i ”%1”</translation>
    </message>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>Lång inspelning: svaren bygger på sammanfattningen och de avsnitt som är mest relevanta för varje fråga.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>Rensa frågor</translation>
    </message>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>Klicka på de frågor och svar du behöver</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln vald</numerusform>
            <numerusform>%Ln valda</numerusform>
        </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Välj alla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>Fråga vad som helst om alla dina inspelningar</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>Fråga vad som helst om inspelningarna i ”%1”</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>Fråga vad som helst om det här mötet</translation>
    </message>
    <message>
        <source>Tolvan finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>Tolvan hittar de inspelningar som matchar din fråga och hänvisar till dem. Allt stannar på den här datorn.</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>Svaren kommer bara från inspelningarna i den här mappen, med källhänvisning till dem som används. Allt stannar på den här datorn.</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>Svaren kommer från transkriptionen och stannar på den här datorn.</translation>
    </message>
    <message numerus="yes">
        <source>Reading %Ln recording(s): %1</source>
        <translation>
            <numerusform>Läser %Ln inspelning: %1</numerusform>
            <numerusform>Läser %Ln inspelningar: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>Söker i dina inspelningar</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>Läser transkriptionen</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Tänker</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fel: %1</translation>
    </message>
    <message numerus="yes">
        <source>Speaker identification finished: %Ln speaker(s) found.</source>
        <translation>
            <numerusform>Talaridentifieringen är klar: %Ln talare hittades.</numerusform>
            <numerusform>Talaridentifieringen är klar: %Ln talare hittades.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribed</source>
        <translation>Transkriberad</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Sammanfattad</translation>
    </message>
    <message>
        <source>Transcribe again…</source>
        <translation>Transkribera igen&#xa0;…</translation>
    </message>
    <message>
        <source>Transcribe…</source>
        <translation>Transkribera&#xa0;…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Flytta till mapp</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Inspelningen är pausad</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Spelar in</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>Sparar inspelningen&#xa0;…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>Redo att spela in</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>Inget ljud från mikrofonen.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>Kontrollera mikrofoninställningarna</translation>
    </message>
    <message>
        <source>Check your sound settings.</source>
        <translation>Kontrollera dina ljudinställningar.</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Spela in från program</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>Mikrofoninspelning</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stoppa</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>fortsätt</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pausa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ReviewDialogs</name>
    <message>
        <source>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</source>
        <translation>%1 har inte hämtats än. Cirka %2 MB hämtas innan transkriberingen startar.</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. It will be downloaded before transcription starts.</source>
        <translation>%1 har inte hämtats än. Den hämtas innan transkriberingen startar.</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>Talarna identifieras igen. Namn du har gett dem behålls där rösterna stämmer.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Exporten misslyckades</translation>
    </message>
    <message>
        <source>Tolvan could not write the file. Check that the folder exists and has free space, then export again.</source>
        <translation>Tolvan kunde inte skriva filen. Kontrollera att mappen finns och har ledigt utrymme, och exportera sedan igen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Spara som PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Spara som Word-dokument</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Word-dokument (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>Spara som oformaterad text</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textfiler (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Spara som Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown-filer (*.md)</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>Byt namn på talare</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>Talarens namn</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>Kör transkriberingen igen?</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>Kör igen</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Den här inspelningen transkriberas igen med %1, och en ny sammanfattning skrivs utifrån resultatet. Den nuvarande transkriptionen sparas och kan läsas under Tidigare transkriptioner, så att du kan jämföra de två modellerna.</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Den här inspelningen transkriberas igen med %1. Den nuvarande transkriptionen sparas och kan läsas under Tidigare transkriptioner, så att du kan jämföra de två modellerna.</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>Ersätta din redigerade transkription?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>Kör igen och ersätt</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>Du har redigerat den här transkriptionen för hand. Om du kör igen med %1 ersätts det som visas med en ny transkription. Din redigerade version tas inte bort. Den sparas, tillsammans med modellen som skapade den, under Tidigare transkriptioner, men den är inte längre den version som visas eller exporteras.</translation>
    </message>
</context>
<context>
    <name>ReviewHeader</name>
    <message>
        <source>Add to folder</source>
        <translation>Lägg till i mapp</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>AI-chatt</translation>
    </message>
    <message>
        <source>Hide summary &amp; chat</source>
        <translation>Dölj sammanfattning &amp; chatt</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>Visa sammanfattning &amp; chatt</translation>
    </message>
</context>
<context>
    <name>SearchIndexBanner</name>
    <message>
        <source>The disk is full.</source>
        <translation>Disken är full.</translation>
    </message>
    <message>
        <source>The library folder cannot be written to.</source>
        <translation>Det går inte att skriva till biblioteksmappen.</translation>
    </message>
    <message>
        <source>The library file could not be read or written.</source>
        <translation>Biblioteksfilen kunde inte läsas eller skrivas.</translation>
    </message>
    <message>
        <source>Another program kept the library busy.</source>
        <translation>Ett annat program höll biblioteket upptaget.</translation>
    </message>
    <message>
        <source>An unexpected error stopped it.</source>
        <translation>Ett oväntat fel avbröt reparationen.</translation>
    </message>
    <message>
        <source>The search index could not be repaired.</source>
        <translation>Sökindexet kunde inte repareras.</translation>
    </message>
    <message>
        <source>Repairing the search index… %1%</source>
        <translation>Reparerar sökindexet&#xa0;… %1&#xa0;%</translation>
    </message>
    <message>
        <source>Search still finds every recording, only more slowly. Tolvan tries again at its next start.</source>
        <translation>Sökningen hittar fortfarande alla inspelningar, bara långsammare. Tolvan försöker igen vid nästa start.</translation>
    </message>
    <message>
        <source>Search still finds every recording meanwhile, only more slowly.</source>
        <translation>Sökningen hittar fortfarande alla inspelningar under tiden, bara långsammare.</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>Jag</translation>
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
        <translation>Automatiskt (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) – stoppad efter en krasch</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>GPU:n används inte eftersom programmet avslutades oväntat när det använde den. Processorn används i stället.</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>GPU (%1) används inte eftersom programmet avslutades oväntat när det använde den. De andra alternativen fungerar fortfarande.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ljudinställningar</translation>
    </message>
    <message>
        <source>Recordings include a microphone, and none is available.</source>
        <translation>Inspelningar omfattar en mikrofon, och ingen är tillgänglig.</translation>
    </message>
    <message>
        <source>Capturing the sound of other apps is not possible. Check the sound settings.</source>
        <translation>Det går inte att spela in ljudet från andra program. Kontrollera ljudinställningarna.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>Ingångsenhet för inspelning</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>Ingen mikrofon hittades</translation>
    </message>
    <message>
        <source>Microphone Gain</source>
        <translation>Mikrofonförstärkning</translation>
    </message>
    <message>
        <source>Adjust microphone level before mixing</source>
        <translation>Justera mikrofonnivån före mixning</translation>
    </message>
    <message>
        <source>System Audio Gain</source>
        <translation>Förstärkning av systemljud</translation>
    </message>
    <message>
        <source>Adjust system audio level before mixing</source>
        <translation>Justera systemljudets nivå före mixning</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Kontroll</translation>
    </message>
    <message>
        <source>Setup Status</source>
        <translation>Konfigurationsstatus</translation>
    </message>
    <message>
        <source>Required for system audio capture</source>
        <translation>Krävs för inspelning av systemljud</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>inte kontrollerat än</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>ingen hittades</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>inte tillgängligt</translation>
    </message>
    <message>
        <source>System audio (%1)</source>
        <translation>Systemljud (%1)</translation>
    </message>
    <message>
        <source>System audio</source>
        <translation>Systemljud</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>Kontrollera igen</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Öppna ljudinställningar</translation>
    </message>
    <message>
        <source>No mic captured</source>
        <translation>Inget mikrofonljud fångat</translation>
    </message>
    <message>
        <source>Connect a microphone or switch one on in the sound settings, then click Re-check.</source>
        <translation>Anslut en mikrofon eller slå på en i ljudinställningarna och klicka sedan på Kontrollera igen.</translation>
    </message>
    <message>
        <source>No system audio captured</source>
        <translation>Inget systemljud fångat</translation>
    </message>
    <message>
        <source>Check that an output device is active in the sound settings, then click Re-check.</source>
        <translation>Kontrollera att en utgångsenhet är aktiv i ljudinställningarna och klicka sedan på Kontrollera igen.</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>Sökvägar</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>Inspelningsmapp</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>Var ljudfilerna sparas</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bläddra</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Tolvan starts again.</source>
        <translation>Ditt bibliotek flyttas till %1 när Tolvan startar igen.</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>Avbryt flytt</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>Välj inspelningsmapp</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>Flytta biblioteket</translation>
    </message>
    <message>
        <source>Tolvan moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>Tolvan flyttar dina inspelningar, transkriptioner och sammanfattningar till %1 när det startar igen och tar sedan bort dem från den nuvarande mappen.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flytta</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>Av medan offlineläget är på.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>Kunde inte nå servern. Kontrollera anslutningen och försök igen.</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>Ingen uppdateringsinformation är tillgänglig just nu.</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Programmets språk</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>Välj visningsspråk för programmet</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Uppdateringar</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Kontrollerar&#xa0;…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostik</translation>
    </message>
    <message>
        <source>Export logs, crash records, a description of this computer and your settings to a folder you can send to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.</source>
        <translation>Exportera loggar, kraschrapporter, en beskrivning av den här datorn och dina inställningar till en mapp som du kan skicka till supporten. Inspelningar, transkriptioner, sammanfattningar, dina egna instruktioner och din egen ordlista tas aldrig med.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Exportera diagnostik</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>Skicka kraschrapporter automatiskt</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>När programmet har avslutats oväntat skickas en kort rapport vid nästa start: vad programmet gjorde, typen av krasch och stackspårningen. Aldrig inspelningar, transkriptioner, sammanfattningar eller chatt.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Skicka anonym användningsstatistik</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>Hjälp oss att ta reda på var användare kör fast: vilka skärmar och knappar du använder, programversion, system och språk samt klassen på datorns minne, processor och grafikkort. Skickas med ett slumpmässigt enhets-ID, aldrig med inspelningar, transkriptioner, sammanfattningar eller chatt.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>Identifiera enskilda talare automatiskt</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>Dela upp de andra deltagarna i Talare 1, 2, … medan varje inspelning transkriberas. Körs på den här datorn; stäng av för att spara processortid på långa inspelningar.</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>AI-modeller</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installerad</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 MB att hämta</translation>
    </message>
    <message>
        <source>No model service is configured.</source>
        <translation>Ingen modelltjänst är konfigurerad.</translation>
    </message>
    <message>
        <source>The model service answered, but without a list of models. Your models stay as they are; try again later.</source>
        <translation>Modelltjänsten svarade, men utan en lista över modeller. Dina modeller förblir som de är; försök igen senare.</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>Uppdateringar finns – se modellerna ovan.</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>Dina modeller är uppdaterade.</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Tal-till-text-modell</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>Större modeller transkriberar noggrannare men tar längre tid och behöver mer minne.</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1 (äldre)</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>Sammanfattningsmodell</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>Modell för talarsegmentering</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>Modell för talarröster</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>Modell för talarröster i samtal</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 MB)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Inte installerad</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Välj fil&#xa0;…</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Hämta igen</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>Uppdatering finns: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>Update available: %1</source>
        <translation>Uppdatering finns: %1</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Uppdaterar&#xa0;…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Installera uppdatering</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Bearbetningsenhet</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>Var transkribering och sammanfattningar körs. En ändring gäller från nästa inspelning.</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Modellista</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>Sök efter nyare versioner av AI-modellerna på servern.</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>Uppdatera modellistan</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Uppdateringen är installerad</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>Ta bort den tidigare modellen? Det frigör cirka %1 MB.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behåll</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Aviseringar</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>Transkription och sammanfattning klara</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>När en inspelning har bearbetats klart medan du är i ett annat program. Klicka för att öppna den.</translation>
    </message>
    <message>
        <source>App and AI model notices</source>
        <translation>Meddelanden om programmet och AI-modeller</translation>
    </message>
    <message>
        <source>Notices about Tolvan, such as new AI models for this computer.</source>
        <translation>Meddelanden om Tolvan, till exempel nya AI-modeller för den här datorn.</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>Nyheter och erbjudanden</translation>
    </message>
    <message>
        <source>Occasional product news and discounts. Off unless you turn it on.</source>
        <translation>Produktnyheter och rabatter ibland. Av om du inte slår på det.</translation>
    </message>
    <message>
        <source>Tolvan can&apos;t show notifications yet</source>
        <translation>Tolvan kan inte visa aviseringar än</translation>
    </message>
    <message>
        <source>No notification service answered. Until one runs, nothing appears on screen.</source>
        <translation>Ingen aviseringstjänst svarade. Tills en körs visas ingenting på skärmen.</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>Tillåt aviseringar</translation>
    </message>
    <message>
        <source>Notifications are turned off for Tolvan in the system settings</source>
        <translation>Aviseringar är avstängda för Tolvan i systeminställningarna</translation>
    </message>
    <message>
        <source>Only the system settings can turn them back on. Until then, notices still wait under the bell in the top bar.</source>
        <translation>Bara systeminställningarna kan slå på dem igen. Tills dess väntar meddelandena fortfarande under klockan i det övre fältet.</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Öppna systeminställningar</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>Anslut aldrig till internet</translation>
    </message>
    <message>
        <source>Tolvan then makes no connection on its own: no update checks, usage statistics, crash reports or notifications. Models download only when you start them, from the public model hub.</source>
        <translation>Tolvan ansluter då inte på egen hand: inga uppdateringskontroller, ingen användningsstatistik, inga kraschrapporter eller aviseringar. Modeller hämtas bara när du själv startar hämtningen, från den offentliga modellsamlingen.</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>Du kan starta om när den pågående inspelningen eller transkriberingen är klar.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Starta om nu</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Säkerhet</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>Fullständig databaskryptering</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and stored securely in your system keyring. You may see a system prompt asking for keyring access — this is expected. Changes take effect after restarting Tolvan.</source>
        <translation>Krypterar din inspelningsdatabas med AES-256. En unik nyckel skapas och lagras säkert i systemets nyckelring. Du kan få en systemfråga om åtkomst till nyckelringen – det är väntat. Ändringarna börjar gälla när Tolvan har startats om.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Restart Tolvan to apply the encryption change.</source>
        <translation>Starta om Tolvan för att tillämpa krypteringsändringen.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sammanfattning</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>Skriv en sammanfattning automatiskt</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>Skriv en sammanfattning efter varje transkribering. Stäng av för att bara få transkriptionen; du kan skapa en sammanfattning senare, till exempel när du har redigerat transkriptionen.</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>Standardtyp av sammanfattning</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>Hur nya sammanfattningar skrivs. Varje inspelning kan sammanfattas igen med en annan typ från dess sammanfattningspanel.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Egna instruktioner</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>Berätta för modellen vilken sorts anteckningar den ska skriva, till exempel: ”Lista varje kundönskemål och vem som bad om det.” Sammanfattningen skrivs på inspelningens språk.</translation>
    </message>
    <message>
        <source>Describe the notes you want…</source>
        <translation>Beskriv anteckningarna du vill ha&#xa0;…</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>Namnge inspelningar automatiskt</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>Ersätt titlar som ”Inspelning - 2026-10-02 14:30” med en kort titel baserad på sammanfattningen. Titlar som du har skrivit själv ändras aldrig.</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkribering</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>Transkribera nya inspelningar automatiskt</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>Starta transkriberingen så snart en inspelning har sparats eller en fil har lagts till. Stäng av för att först välja modell och bearbetningsenhet för varje inspelning.</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Talat språk</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>Identifieras från talet som standard. Välj ett språk om dina inspelningar alltid är på det, eller om identifieringen valde fel.</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>Egen ordlista</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>Namn, produkttermer och förkortningar som transkriberingen ska stava på ditt sätt, åtskilda med kommatecken eller en per rad. Gäller nya transkriberingar och omkörningar.</translation>
    </message>
    <message>
        <source>e.g. Tolvan, Sigma, OKR</source>
        <translation>t.ex. Tolvan, Sigma, OKR</translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Extracting…</source>
        <translation>Packar upp&#xa0;…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>Förbered lokal AI</translation>
    </message>
    <message>
        <source>Tolvan needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>Tolvan behöver lokala modeller för att transkribera och sammanfatta på den här datorn. Konfigurationen görs en gång, och dina inspelningar stannar lokalt.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>eller välj en lokal fil</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Totalt förlopp</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Some model files can&apos;t be used. Their rows say why and what to do.</source>
        <translation>Vissa modellfiler kan inte användas. Deras rader visar varför och vad du kan göra.</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. The others go on downloading; then you can try again, or choose a file you already have for a failed one now.</source>
        <translation>Vissa modeller kunde inte hämtas. De andra fortsätter att hämtas; sedan kan du försöka igen, eller redan nu välja en fil du har för en modell som misslyckades.</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>Vissa modeller kunde inte hämtas. Inspelningarna väntar och transkriberas när modellerna finns. Försök igen, eller välj en fil du redan har.</translation>
    </message>
    <message>
        <source>All downloads complete - Tolvan is fully ready!</source>
        <translation>Alla hämtningar är klara – Tolvan är helt redo!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Starta konfigurationen</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Hämtar&#xa0;…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Välj Whisper-modellfil</translation>
    </message>
    <message>
        <source>Select speaker model file: %1</source>
        <translation>Välj talarmodellfil: %1</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Välj Llama/Qwen-modellfil</translation>
    </message>
    <message>
        <source>Whisper models (*.bin)</source>
        <translation>Whisper-modeller (*.bin)</translation>
    </message>
    <message>
        <source>Speaker models (*.onnx)</source>
        <translation>Talarmodeller (*.onnx)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>Llama/Qwen models (*.gguf)</source>
        <translation>Llama/Qwen-modeller (*.gguf)</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senare</translation>
    </message>
</context>
<context>
    <name>SummaryPresets</name>
    <message>
        <source>Interview</source>
        <translation>Intervju</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Föreläsning</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Möte</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Röstmemo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
</context>
<context>
    <name>SystemAudioBanner</name>
    <message>
        <source>Computer audio isn&apos;t being recorded: recording other apps is off for Tolvan. Your microphone is being recorded.</source>
        <translation>Datorns ljud spelas inte in: inspelning av andra program är avstängd för Tolvan. Din mikrofon spelas in.</translation>
    </message>
    <message>
        <source>Computer audio stopped. Recording continues with your microphone.</source>
        <translation>Datorns ljud slutade. Inspelningen fortsätter med din mikrofon.</translation>
    </message>
    <message>
        <source>Enable for next time</source>
        <translation>Slå på till nästa gång</translation>
    </message>
</context>
<context>
    <name>SystemNotifier</name>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
</context>
<context>
    <name>TextEditMenu</name>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
</context>
<context>
    <name>TimestampsView</name>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Senaste</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Jag</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>Ny talare</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>Byt namn på ”%1”&#xa0;…</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Saving recording…</source>
        <translation>Sparar inspelningen&#xa0;…</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>Redo att spela in</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>Ny inspelning</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>Spela in mikrofon</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>Spela in från din mikrofon</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Spela in från program</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>Spela in ljud från valfritt program</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>Importera filer</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>Lägg till ljud- eller videofiler</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>Ett GPU-alternativ stoppades efter att programmet avslutades oväntat när det använde det. Du kan prova det igen i Inställningar.</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>Ingen sammanfattning skrivs. Du kan skapa en efteråt.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatiskt (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) – stoppad efter en krasch</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transkribera igen</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkribera</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Tal-till-text-modell</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installerad</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 MB att hämta</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Bearbetningsenhet</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Talat språk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>TranscriptPane</name>
    <message>
        <source>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</source>
        <translation>Den här transkriptionen liknar inte talet i inspelningen, så ingen sammanfattning skrevs. Språket identifierades troligen fel. Transkribera igen och välj det talade språket.</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transkribera igen</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>Den nya transkriberingen misslyckades, så den tidigare transkriptionen behölls.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>Texten visas medan den känns igen. Du kan redigera den när transkriptionen är klar.</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript…</source>
        <translation>Sök i transkriptionen&#xa0;…</translation>
    </message>
</context>
<context>
    <name>TranscriptTabRow</name>
    <message>
        <source>Transcribed with %1</source>
        <translation>Transkriberad med %1</translation>
    </message>
    <message>
        <source>Re-transcribing…</source>
        <translation>Transkriberar igen&#xa0;…</translation>
    </message>
    <message>
        <source>Identifying speakers…</source>
        <translation>Identifierar talare&#xa0;…</translation>
    </message>
    <message>
        <source>Writing summary…</source>
        <translation>Skriver sammanfattning&#xa0;…</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Bearbetar&#xa0;…</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>Tidsstämplar</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Talare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>Transkriberad med %1. Klicka för att köra igen med en annan modell.</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>Tidigare transkriptioner (%1)</translation>
    </message>
    <message>
        <source>Transcribe again…</source>
        <translation>Transkribera igen&#xa0;…</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Identifiera automatiskt</translation>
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
        <translation>Spela in röstmemo</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>Spela in möte</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stoppa inspelning</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
</context>
<context>
    <name>UpdateKit</name>
    <message>
        <source>Version %1 of %2 is available (you have %3). Open its download page?</source>
        <translation>Version %1 av %2 finns (du har %3). Öppna dess hämtningssida?</translation>
    </message>
    <message>
        <source>This update is required.</source>
        <translation>Den här uppdateringen krävs.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Öppna hämtningssidan</translation>
    </message>
    <message>
        <source>You are running the latest version (%1).</source>
        <translation>Du kör den senaste versionen (%1).</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Programuppdatering</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Uppdateringsinformationen kunde inte läsas.</translation>
    </message>
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Tolvan did not close properly</source>
        <translation>Tolvan avslutades inte korrekt</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs, crash records, a description of this computer and your settings to a folder and send it to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.</source>
        <translation>Den senaste sessionen avslutades oväntat. Du kan exportera programmets loggar och kraschrapporter, en beskrivning av den här datorn och dina inställningar till en mapp och skicka den till supporten. Inspelningar, transkriptioner, sammanfattningar, dina egna instruktioner och din egen ordlista tas aldrig med.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Exportera diagnostik</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Identifierar talare</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>Bearbetning pågår</translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>Tolvan identifierar talarna i en inspelning. Transkriptionen är sparad. Om du avslutar nu stoppas detta, och du kan starta det igen från inspelningen.</translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Tolvan.</source>
        <translation>Tolvan identifierar talarna i en inspelning. Transkriptionen är sparad. Om du avslutar nu identifieras talarna igen nästa gång du öppnar Tolvan.</translation>
    </message>
    <message>
        <source>Tolvan is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Tolvan.</source>
        <translation>Tolvan transkriberar eller sammanfattar fortfarande en inspelning. Om du avslutar nu stoppas det och startar igen nästa gång du öppnar Tolvan.</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Avsluta ändå</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>Transkriptioner väntar</translation>
    </message>
    <message>
        <source>AI models are downloading</source>
        <translation>AI-modellerna hämtas</translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation>Tolvan hämtar fortfarande sina AI-modeller. Inspelningar som väntar på dem transkriberas så snart hämtningen är klar. Om du avslutar nu pausas hämtningen och fortsätter nästa gång du öppnar Tolvan.</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Tolvan.</source>
        <translation>Några inspelningar väntar på AI-modellerna. De transkriberas när modellerna är installerade, nästa gång du öppnar Tolvan.</translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation>Tolvan hämtar fortfarande sina AI-modeller. Om du avslutar nu pausas hämtningen och fortsätter nästa gång du öppnar Tolvan.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Keep Tolvan open</source>
        <translation>Låt Tolvan vara öppet</translation>
    </message>
    <message>
        <source>Recording in progress</source>
        <translation>Inspelning pågår</translation>
    </message>
    <message>
        <source>Tolvan is recording. If you quit now, the recording stops and is finished the next time you open Tolvan.</source>
        <translation>Tolvan spelar in. Om du avslutar nu stoppas inspelningen och slutförs nästa gång du öppnar Tolvan.</translation>
    </message>
</context>
</TS>
