<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>AppDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Bekreft</translation>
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
        <translation>Visningsnavn</translation>
    </message>
    <message>
        <source>Display icon path</source>
        <translation>Bane til visningsikon</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>Visningsversjon</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Utgiver</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>Installasjonsplassering</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>Avinstalleringsstreng</translation>
    </message>
    <message>
        <source>URL info about</source>
        <translation>Informasjons-URL</translation>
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
        <translation>Hjelpelenke</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>Hjelpetelefon</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>Programbane</translation>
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
        <translation>Enhetsnavn</translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation>ER STANDARDENHET</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Gjenopprettet opptak</translation>
    </message>
</context>
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>AI-modellen kunne ikke lastes inn. Sjekk AI-modeller under Innstillinger.</translation>
    </message>
    <message>
        <source>The AI model&apos;s chat template can&apos;t be used, so the AI can&apos;t answer. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>AI-modellens chattemal kan ikke brukes, så AI-en kan ikke svare. Velg en annen modellfil for «Sammendragsmodell» under Innstillinger.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>Denne transkripsjonen er for lang for AI-chatten på denne datamaskinen. Prøv et mer konkret spørsmål.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>AI-en kunne ikke svare denne gangen. Prøv igjen.</translation>
    </message>
</context>
<context>
    <name>ChatSidebar</name>
    <message>
        <source>Summary</source>
        <translation>Sammendrag</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>S:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>Sv:</translation>
    </message>
    <message numerus="yes">
        <source>%Ln message(s) copied</source>
        <translation>
            <numerusform>%Ln melding kopiert</numerusform>
            <numerusform>%Ln meldinger kopiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>Kopier spørsmål og svar</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Velg meldinger</translation>
    </message>
</context>
<context>
    <name>ConsentQuestions</name>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation>Skrive et sammendrag etter hver transkribering?</translation>
    </message>
    <message>
        <source>Tolvan can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>Tolvan kan skrive et sammendrag så snart en transkripsjon er klar. Hvis du bare trenger teksten, for eksempel for å redigere eller anonymisere den først, kan du lage et sammendrag senere med ett klikk. Du kan endre dette i Innstillinger.</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>Ja, automatisk</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>Nei, jeg gjør det selv</translation>
    </message>
    <message>
        <source>Turn on notifications?</source>
        <translation>Slå på varsler?</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Slå på</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ikke nå</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>Send meg også tips, nyheter og tilbud</translation>
    </message>
    <message>
        <source>Tolvan can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>Tolvan kan gi deg beskjed når en transkripsjon eller et sammendrag er klart mens du er i et annet program, og når en bedre AI-modell er klar for denne datamaskinen. Du kan endre dette når som helst i Innstillinger.</translation>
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
        <translation>Ingen program for lydinnstillinger er installert. Åpne lydinnstillingene eller volumkontrollen i skrivebordsmiljøet ditt og sjekk mikrofonen der.</translation>
    </message>
    <message>
        <source>No notification settings program is installed. Open your desktop&apos;s notification settings and allow notifications for Tolvan there.</source>
        <translation>Ingen program for varslingsinnstillinger er installert. Åpne varslingsinnstillingene i skrivebordsmiljøet ditt og tillat varsler for Tolvan der.</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>Fant ikke talermodellen: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>Kunne ikke konvertere %1 for talergjenkjenning</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>Dette opptaket er for langt til å gjenkjenne talere med tilgjengelig minne.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>Kunne ikke initialisere talermodellene</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>Talergjenkjenning mislyktes</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>Fant ikke lydfilen til dette opptaket.</translation>
    </message>
    <message>
        <source>The speakers could not be saved.</source>
        <translation>Talerne kunne ikke lagres.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Changes not saved yet. Tolvan keeps trying.</source>
        <translation>Endringene er ikke lagret ennå. Tolvan fortsetter å prøve.</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>Alle endringer lagres automatisk</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>Tilbakestill til originalen</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>Ingen transkripsjon tilgjengelig</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>Programmet stoppet uventet under «%1»</translation>
    </message>
</context>
<context>
    <name>ExportChip</name>
    <message>
        <source>Exporting…</source>
        <translation>Eksporterer&#xa0;…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation>Eksporter til TXT, PDF, MD</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%Ln selected)</source>
        <translation>
            <numerusform>Ta med AI-chat (%Ln valgt)</numerusform>
            <numerusform>Ta med AI-chat (%Ln valgt)</numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation>Ta med AI-chat</translation>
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
        <translation>Ren tekst (.txt)</translation>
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
        <translation>Lagret: «%1»</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Vis i mappe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>FolderDialogs</name>
    <message numerus="yes">
        <source>Its %Ln recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>%Ln opptak i mappen blir værende i biblioteket ditt, uten mappe.</numerusform>
            <numerusform>%Ln opptak i mappen blir værende i biblioteket ditt, uten mappe.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Slett opptak</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>Dette sletter opptaket og lydfilen for godt. Handlingen kan ikke angres.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Gi opptaket nytt navn</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Navn på opptak</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>Mappenavn, f.eks. Jobbintervjuer</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opprett</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ny mappe</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Gi mappen nytt navn</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>Det finnes allerede en mappe som heter «%1».</translation>
    </message>
    <message>
        <source>The folder could not be renamed.</source>
        <translation>Mappen kunne ikke få nytt navn.</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>Mappen fikk ikke nytt navn</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Slett mappe</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Slette «%1»?</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>Mappen er tom.</translation>
    </message>
    <message>
        <source>Recording Not Deleted</source>
        <translation>Opptaket ble ikke slettet</translation>
    </message>
    <message>
        <source>The recording&apos;s files could not be set aside for deletion, so nothing was deleted. Check that the library folder can be written to, then try again.</source>
        <translation>Filene til opptaket kunne ikke legges til side for sletting, så ingenting ble slettet. Sjekk at det kan skrives til biblioteksmappen, og prøv igjen.</translation>
    </message>
    <message>
        <source>Recording Not Renamed</source>
        <translation>Opptaket fikk ikke nytt navn</translation>
    </message>
    <message>
        <source>The recording could not be renamed. Check that the library folder can be written to, then try again.</source>
        <translation>Opptaket kunne ikke få nytt navn. Sjekk at det kan skrives til biblioteksmappen, og prøv igjen.</translation>
    </message>
    <message>
        <source>Folder Not Created</source>
        <translation>Mappen ble ikke opprettet</translation>
    </message>
    <message>
        <source>The folder could not be created. Check that the library folder can be written to, then try again.</source>
        <translation>Mappen kunne ikke opprettes. Sjekk at det kan skrives til biblioteksmappen, og prøv igjen.</translation>
    </message>
    <message>
        <source>Folder Not Deleted</source>
        <translation>Mappen ble ikke slettet</translation>
    </message>
    <message>
        <source>The folder could not be deleted. Its recordings stay in it. Check that the library folder can be written to, then try again.</source>
        <translation>Mappen kunne ikke slettes. Opptakene i den blir liggende der. Sjekk at det kan skrives til biblioteksmappen, og prøv igjen.</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>Alle opptak</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Ingen mappe</translation>
    </message>
    <message>
        <source>New folder…</source>
        <translation>Ny mappe&#xa0;…</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;…</source>
        <translation>Gi «%1» nytt navn&#xa0;…</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;…</source>
        <translation>Slett «%1»&#xa0;…</translation>
    </message>
</context>
<context>
    <name>ImportBanner</name>
    <message>
        <source>Importing…</source>
        <translation>Importerer&#xa0;…</translation>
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
        <translation>Spørsmål og svar, vanligvis to personer</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Forelesning</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>Et foredrag eller en time, stort sett én taler</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Talenotat</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>Dine egne notater, én taler</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Møte</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>Flere personer i samtale</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Noe annet</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>Bruker standard sammendragstype</translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation>Kan ikke importere disse filene</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>Disse filene kan ikke importeres. Støttet: %1</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>den har ikke noe lydspor</translation>
    </message>
    <message>
        <source>its sound is in a format Tolvan can&apos;t decode (%1)</source>
        <translation>lyden er i et format Tolvan ikke kan dekode (%1)</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>filen finnes ikke lenger</translation>
    </message>
    <message>
        <source>it has %1 sound channels; Tolvan reads at most %2</source>
        <translation>den har %1 lydkanaler; Tolvan leser høyst %2</translation>
    </message>
    <message>
        <source>its sound is sampled at %1 Hz; Tolvan reads %2 to %3 Hz</source>
        <translation>lyden er samplet med %1 Hz; Tolvan leser %2 til %3 Hz</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Tolvan can read, or it is damaged</source>
        <translation>det er ikke en lyd- eller videofil Tolvan kan lese, eller den er skadet</translation>
    </message>
    <message>
        <source>Files Not Imported</source>
        <translation>Filene ble ikke importert</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %Ln file(s)</source>
        <translation>
            <numerusform>Kunne ikke kopiere %Ln fil</numerusform>
            <numerusform>Kunne ikke kopiere %Ln filer</numerusform>
        </translation>
    </message>
    <message>
        <source>Select audio files to add</source>
        <translation>Velg lydfiler å legge til</translation>
    </message>
    <message>
        <source>Audio &amp; video files (%1)</source>
        <translation>Lyd- &amp; videofiler (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation>Slipp lyd- eller videofiler her for å transkribere dem</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>Kan ikke importere denne filen</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>… og %1 til</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>Importer de andre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>Hva er dette opptaket?</translation>
    </message>
    <message numerus="yes">
        <source>What are these %Ln recordings?</source>
        <translation>
            <numerusform>Hva er disse %Ln opptakene?</numerusform>
            <numerusform>Hva er disse %Ln opptakene?</numerusform>
        </translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Tolvan looks for. You can change both later.</source>
        <translation>Dette bestemmer typen sammendrag og hvor mange talere Tolvan ser etter. Du kan endre begge senere.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opptak</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Antall talere</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Ingen mappe</translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation>Filene ble kopiert</translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message>
        <source>Transcriptions</source>
        <translation>Transkripsjoner</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln element</numerusform>
            <numerusform>%Ln elementer</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Søker&#xa0;…</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries…</source>
        <translation>Søk i titler, transkripsjoner og sammendrag&#xa0;…</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Listevisning</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rutenettvisning</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>Etter tittel</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Eldste først</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Nyeste først</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Legg til filer</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>Start med ett privat opptak</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Tolvan saves it locally and starts the transcript and summary automatically.</source>
        <translation>Ta opp et talenotat eller importer lyd. Tolvan lagrer det lokalt og starter transkripsjonen og sammendraget automatisk.</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>Start talenotat</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>Importer lyd</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>Ikke transkribert ennå</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;…&quot; menu.</source>
        <translation>Ingen opptak i denne mappen ennå. Nye opptak og importer havner her mens den er valgt, og du kan flytte et opptak hit fra «…»-menyen.</translation>
    </message>
    <message>
        <source>No recordings match your search.</source>
        <translation>Ingen opptak samsvarer med søket.</translation>
    </message>
    <message>
        <source>No recordings match this filter.</source>
        <translation>Ingen opptak samsvarer med dette filteret.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tittel</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Varighet</translation>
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
        <translation>I kø&#xa0;…</translation>
    </message>
    <message>
        <source>Waiting for the speech model, whose download failed</source>
        <translation>Venter på talemodellen, som ikke kunne lastes ned</translation>
    </message>
    <message>
        <source>Waiting for the speech model, whose file can&apos;t be used</source>
        <translation>Venter på talemodellen, som har en fil som ikke kan brukes</translation>
    </message>
    <message>
        <source>Waiting for the summary model, whose download failed</source>
        <translation>Venter på sammendragsmodellen, som ikke kunne lastes ned</translation>
    </message>
    <message>
        <source>Waiting for the summary model, whose file can&apos;t be used</source>
        <translation>Venter på sammendragsmodellen, som har en fil som ikke kan brukes</translation>
    </message>
    <message>
        <source>Waiting for models (%1%)</source>
        <translation>Venter på modeller (%1&#xa0;%)</translation>
    </message>
    <message>
        <source>Waiting for models</source>
        <translation>Venter på modeller</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transkriberer&#xa0;…</translation>
    </message>
    <message>
        <source>Summarizing…</source>
        <translation>Oppsummerer&#xa0;…</translation>
    </message>
    <message>
        <source>Identifying speakers…</source>
        <translation>Gjenkjenner talere&#xa0;…</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>Sammendrag mislyktes</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>Transkribering mislyktes</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>Sjekk transkripsjonen</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>Sammendrag etter nedlasting</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>Ikke transkribert</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>Ingen transkripsjon</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>Uten sammendrag</translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation>Ikke behandlet</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Behandlet</translation>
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
        <translation>%1 t %2 min</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Ingen mappe</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Alle opptak</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opptak</translation>
    </message>
</context>
<context>
    <name>ModelDownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation>Transkripsjonene er klare. AI-nedlastingen fullføres (%1&#xa0;%); sammendrag legges til når den er ferdig.</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>Laster ned talemodellen (%1&#xa0;%). Du kan ta opp nå; transkripsjonen starter automatisk.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added and speakers identified when it&apos;s done.</source>
        <translation>Transkripsjonene er klare. AI-nedlastingen fullføres (%1&#xa0;%); sammendrag legges til og talere gjenkjennes når den er ferdig.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); speakers are identified when it&apos;s done.</source>
        <translation>Transkripsjonene er klare. AI-nedlastingen fullføres (%1&#xa0;%); talere gjenkjennes når den er ferdig.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%).</source>
        <translation>Transkripsjonene er klare. AI-nedlastingen fullføres (%1&#xa0;%).</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>AI-modellene er ikke installert ennå. Du kan ta opp nå, men transkripsjonen starter ikke før de er det.</translation>
    </message>
    <message>
        <source>%1 could not be downloaded: %2. Recordings wait for it. Try again, or choose a model file you already have.</source>
        <translation>%1 kunne ikke lastes ned: %2. Opptakene venter på den. Prøv igjen, eller velg en modellfil du allerede har.</translation>
    </message>
    <message>
        <source>%1 could not be downloaded. Recordings wait for it. Try again, or choose a model file you already have.</source>
        <translation>%1 kunne ikke lastes ned. Opptakene venter på den. Prøv igjen, eller velg en modellfil du allerede har.</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>Nedlastingen av AI-modellen stoppet. Sjekk internettforbindelsen og prøv igjen.</translation>
    </message>
    <message>
        <source>Waiting to retry… (%1)</source>
        <translation>Venter på å prøve igjen&#xa0;… (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Velg en fil</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Fullfør oppsettet</translation>
    </message>
</context>
<context>
    <name>ModelDownloadDialog</name>
    <message>
        <source>%1 can&apos;t be used</source>
        <translation>%1 kan ikke brukes</translation>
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
        <translation>Kunne ikke laste ned %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Laster ned %1</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>Venter på at %1 skal bli ferdig nedlastet. Deretter %2, og så starter transkriberingen.</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>Transkriberingen starter automatisk når modellen er klar. Du kan skjule dette vinduet og fortsette å bruke programmet så lenge.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Avbryt nedlasting</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skjul</translation>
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
        <translation>Ingen utgivelsesfil samsvarer med «%1»</translation>
    </message>
    <message>
        <source>Binary &apos;%1&apos; not found in archive</source>
        <translation>Fant ikke programfilen «%1» i arkivet</translation>
    </message>
    <message>
        <source>Failed to copy binary to %1</source>
        <translation>Kunne ikke kopiere programfilen til %1</translation>
    </message>
    <message>
        <source>Extraction failed (exit %1)</source>
        <translation>Utpakking mislyktes (avslutningskode %1)</translation>
    </message>
    <message>
        <source>Extraction failed: %1 could not be started</source>
        <translation>Utpakking mislyktes: %1 kunne ikke startes</translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation>Ikke nok ledig diskplass: %1 MB trengs, %2 MB ledig.</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>Kan ikke skrive midlertidig fil: %1</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Nedlasting mislyktes: %1</translation>
    </message>
    <message>
        <source>The server sent something other than the file</source>
        <translation>Serveren sendte noe annet enn filen</translation>
    </message>
    <message>
        <source>The server resumed at another position</source>
        <translation>Serveren fortsatte overføringen fra en annen posisjon</translation>
    </message>
    <message>
        <source>The server stopped sending</source>
        <translation>Serveren sluttet å sende</translation>
    </message>
    <message>
        <source>The connection closed after %1 of %2 MB</source>
        <translation>Tilkoblingen ble lukket etter %1 av %2 MB</translation>
    </message>
    <message>
        <source>The server redirected to an unusable address</source>
        <translation>Serveren omdirigerte til en adresse som ikke kan brukes</translation>
    </message>
    <message>
        <source>A redirect from https to http was refused</source>
        <translation>En omdirigering fra https til http ble avvist</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>For mange omdirigeringer</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>Kunne ikke lagre modellfilen. Sjekk at disken har nok ledig plass.</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>Nedlasting mislyktes: HTTP %1</translation>
    </message>
    <message>
        <source>The downloaded program has no checksum to verify it against</source>
        <translation>Det nedlastede programmet har ingen kontrollsum å bekrefte det mot</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>Den nedlastede filen besto ikke integritetskontrollen</translation>
    </message>
    <message>
        <source>Whisper Small</source>
        <translation>Whisper Small</translation>
    </message>
    <message>
        <source>Fastest. Works well on any machine.</source>
        <translation>Raskest. Fungerer godt på alle maskiner.</translation>
    </message>
    <message>
        <source>Whisper Medium</source>
        <translation>Whisper Medium</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>Mer nøyaktig. Merkbart tregere uten GPU.</translation>
    </message>
    <message>
        <source>Whisper Large v3 Turbo</source>
        <translation>Whisper Large v3 Turbo</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>Mest nøyaktig, og raskere enn Medium på en GPU.</translation>
    </message>
    <message>
        <source>Qwen 3.5 2B</source>
        <translation>Qwen 3.5 2B</translation>
    </message>
    <message>
        <source>AI summarization model</source>
        <translation>AI-modell for sammendrag</translation>
    </message>
    <message>
        <source>Speaker turn detection model</source>
        <translation>Modell for å oppdage talerbytter</translation>
    </message>
    <message>
        <source>Speaker voice embedding model</source>
        <translation>Modell for talerstemmer</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call</source>
        <translation>Stemmemodell for den andre siden av en samtale</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>Talersegmentering</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>Talerstemmer</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>Talerstemmer i samtaler</translation>
    </message>
    <message>
        <source>The model file&apos;s chat template can&apos;t be used. Choose another model file.</source>
        <translation>Modellfilens chattemal kan ikke brukes. Velg en annen modellfil.</translation>
    </message>
    <message>
        <source>The model file is damaged. Download it again.</source>
        <translation>Modellfilen er skadet. Last den ned på nytt.</translation>
    </message>
    <message>
        <source>The model file is damaged. Choose another model file.</source>
        <translation>Modellfilen er skadet. Velg en annen modellfil.</translation>
    </message>
    <message>
        <source>The download keeps breaking off.</source>
        <translation>Nedlastingen blir stadig avbrutt.</translation>
    </message>
    <message>
        <source>%1. What was downloaded so far is kept, and the next try continues from there.</source>
        <translation>%1. Det som allerede er lastet ned, beholdes, og neste forsøk fortsetter derfra.</translation>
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
        <translation>Dette opptaket venter på talemodellen, som har en fil som ikke kan brukes. Meldingen øverst i biblioteket forteller hva du kan gjøre.</translation>
    </message>
    <message>
        <source>This recording waits for the speech model, whose download failed. Try the download again in the library, or choose a model file you already have.</source>
        <translation>Dette opptaket venter på talemodellen, som ikke kunne lastes ned. Prøv nedlastingen igjen i biblioteket, eller velg en modellfil du allerede har.</translation>
    </message>
    <message>
        <source>This recording waits for the speech model to finish downloading.</source>
        <translation>Dette opptaket venter på at talemodellen er ferdig nedlastet.</translation>
    </message>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>Dette opptaket er ikke transkribert ennå.</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>Fant ingen tale i denne filen. Den inneholder kanskje bare musikk, støy eller stillhet: spill den av for å sjekke.</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and is the input chosen in the sound settings.</source>
        <translation>Fant ingen tale i dette opptaket. Hvis noen snakket, fanget ikke mikrofonen det opp: sjekk at den ikke er dempet, og at den er valgt som inngang i lydinnstillingene.</translation>
    </message>
    <message>
        <source>Tolvan couldn&apos;t read the audio in this file. It may be damaged, or in a format Tolvan can&apos;t decode.</source>
        <translation>Tolvan kunne ikke lese lyden i denne filen. Den kan være skadet eller i et format Tolvan ikke kan dekode.</translation>
    </message>
    <message>
        <source>There wasn&apos;t enough memory to load the speech model. Close other programs or choose a smaller model, then transcribe again.</source>
        <translation>Det var ikke nok minne til å laste inn talemodellen. Lukk andre programmer eller velg en mindre modell, og transkriber på nytt.</translation>
    </message>
    <message>
        <source>The transcript could not be saved to your library. Free some disk space or check that the library folder can be written to, then transcribe again.</source>
        <translation>Transkripsjonen kunne ikke lagres i biblioteket. Frigjør diskplass eller sjekk at det kan skrives til biblioteksmappen, og transkriber på nytt.</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>Transkriberingen mislyktes. Du kan prøve igjen, for eksempel med en annen modell eller på CPU-en.</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>Mikrofoninnstillinger</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkriber</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>Sammendraget er klart</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>Transkripsjonen er klar</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Klikk for å åpne opptaket.</translation>
    </message>
</context>
<context>
    <name>NotificationsBell</name>
    <message>
        <source>Notifications</source>
        <translation>Varsler</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>Raskere</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>Mer nøyaktig</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>Alt kjører på denne datamaskinen</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>Ta opp, eller slipp inn en fil</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>En transkripsjon med talere, og et sammendrag</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>Spør, søk, eksporter</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>Opptak, transkripsjoner og sammendrag lages og lagres her.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. An AI model file can&apos;t be used; you can record now and replace it later.</source>
        <translation>Opptak, transkripsjoner og sammendrag lages og lagres her. En AI-modellfil kan ikke brukes; du kan ta opp nå og bytte den ut senere.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded; you can record now, and later try again or choose a model file you already have.</source>
        <translation>Opptak, transkripsjoner og sammendrag lages og lagres her. Noen AI-modeller kunne ikke lastes ned; du kan ta opp nå, og senere prøve igjen eller velge en modellfil du allerede har.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>Opptak, transkripsjoner og sammendrag lages og lagres her. AI-modellene lastes ned nå; du kan ta opp i mellomtiden.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>Opptak, transkripsjoner og sammendrag lages og lagres her. AI-modellene lastes ned når du starter oppsettet.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window.</source>
        <translation>Ta opp mikrofonen, eller en samtale med «Ta opp fra program». Lyd- og videofiler kan dras inn i vinduet.</translation>
    </message>
    <message>
        <source>Tolvan tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>Tolvan skiller talerne fra hverandre, og du kan gi dem navn. Sammendrag er valgfritt: møte, intervju, forelesning eller talenotat.</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>Still spørsmål på tvers av opptakene dine, søk i transkripsjoner og eksporter til Word eller PDF.</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>AI-modellene er klare</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>Laster ned AI-modeller, %1&#xa0;%</translation>
    </message>
    <message>
        <source>Tolvan gets useful in one recording</source>
        <translation>Tolvan blir nyttig med ett opptak</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hopp over</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Trinn %1 av %2</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1 (anbefalt for denne datamaskinen)</translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation>%1, installert</translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation>%1, %2 MB</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsett</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>PlayerStrip</name>
    <message>
        <source>Playback is paused while recording.</source>
        <translation>Avspillingen er satt på pause under opptak.</translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation>Tidligere transkripsjoner</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>Beholdt da opptaket ble kjørt på nytt med en annen modell, slik at du kan sammenligne dem.</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation> (inkludert endringene dine)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skjul</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Done</source>
        <translation>Ferdig</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Venter</translation>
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
        <translation>Fullført</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Behandler</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Whisper-transkribering</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>AI-sammendrag</translation>
    </message>
    <message>
        <source>Processing Queue</source>
        <translation>Behandlingskø</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln element</numerusform>
            <numerusform>%Ln elementer</numerusform>
        </translation>
    </message>
    <message>
        <source>Search by title or date…</source>
        <translation>Søk etter tittel eller dato&#xa0;…</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Eldste først</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Nyeste først</translation>
    </message>
    <message>
        <source>No recordings are waiting to be processed.</source>
        <translation>Ingen opptak venter på å bli behandlet.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Summary</source>
        <translation>Sammendrag</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>AI-chat</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkribering</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>Fant ikke krypteringsnøkkelen</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keyring.</source>
        <translation>Krypteringsnøkkelen til databasen kunne ikke leses fra nøkkelringen.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>Fortsett uten kryptering</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>Feil ved initialisering av databasen</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>Kunne ikke initialisere databasen.</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>Databasemappen kan være skrivebeskyttet eller utilgjengelig.

Gjeldende bane: %1

Vil du velge et annet lagringssted?</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>Fant ikke biblioteket</translation>
    </message>
    <message>
        <source>Tolvan cannot find your library in %1.</source>
        <translation>Tolvan finner ikke biblioteket ditt i %1.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>Hvis det ligger på en ekstern disk, kobler du til disken og klikker «Prøv igjen». Hvis disken nå har et annet navn eller en annen bokstav, velger du mappen der biblioteket ligger nå.</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Velg mappe&#xa0;…</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>Start et nytt bibliotek</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>Flytter biblioteket</translation>
    </message>
    <message>
        <source>There is already a Tolvan library in %1.</source>
        <translation>Det finnes allerede et Tolvan-bibliotek i %1.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>Åpne det biblioteket i stedet? Det nåværende biblioteket ditt blir værende i %1.</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>Åpne det biblioteket</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>Behold det nåværende biblioteket</translation>
    </message>
    <message>
        <source>Moving your library to %1…</source>
        <translation>Flytter biblioteket ditt til %1&#xa0;…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Library in Use</source>
        <translation>Biblioteket er i bruk</translation>
    </message>
    <message>
        <source>The library in %1 is in use by another Tolvan program.</source>
        <translation>Biblioteket i %1 er i bruk av et annet Tolvan-program.</translation>
    </message>
    <message>
        <source>Quit the other Tolvan program, or give this one another storage folder, then start Tolvan again.</source>
        <translation>Avslutt det andre Tolvan-programmet, eller gi dette en annen lagringsmappe, og start så Tolvan på nytt.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keyring prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Klikk «Prøv igjen» hvis du lukket systemets nøkkelringforespørsel ved et uhell. «Fortsett uten kryptering» åpner biblioteket ukryptert og slår av kryptering i Innstillinger.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keyring prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Klikk «Prøv igjen» hvis du lukket systemets nøkkelringforespørsel ved et uhell, eller «Avslutt» for å avslutte.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Databasen din er kryptert og kan ikke åpnes uten nøkkelen.</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>Dekryptering mislyktes</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>Kunne ikke dekryptere databasen. Krypteringen forblir slått på.</translation>
    </message>
    <message>
        <source>Keyring access may have been revoked or the key deleted.</source>
        <translation>Tilgangen til nøkkelringen kan være trukket tilbake, eller nøkkelen kan være slettet.</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>Velg lagringsmappe</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>Starte et nytt, tomt bibliotek i %1?

Det eksisterende biblioteket ditt slettes ikke. For å bruke det igjen senere velger du mappen i Innstillinger.</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>Velg mappen til biblioteket ditt</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>Ikke noe bibliotek her</translation>
    </message>
    <message>
        <source>There is no Tolvan library in %1. Start a new, empty library there?</source>
        <translation>Det finnes ikke noe Tolvan-bibliotek i %1. Starte et nytt, tomt bibliotek der?</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>Biblioteket er flyttet</translation>
    </message>
    <message numerus="yes">
        <source>Your library is now in %1, but %Ln file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>Biblioteket ditt ligger nå i %1, men %Ln fil kunne ikke slettes fra %2. Du kan slette den selv.</numerusform>
            <numerusform>Biblioteket ditt ligger nå i %1, men %Ln filer kunne ikke slettes fra %2. Du kan slette dem selv.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1 ligger inne i bibliotekets egen mappe. Biblioteket ditt blir værende i %2.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>Det er ikke nok ledig plass i %1: biblioteket trenger %2. Biblioteket ditt blir værende i %3.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>Flyttingen ble avbrutt. Biblioteket ditt blir værende i %1.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>Biblioteket ditt kunne ikke flyttes til %1. Det blir værende i %2.

%3</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Møte</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opptak</translation>
    </message>
    <message>
        <source>Settings Cannot Be Saved</source>
        <translation>Innstillingene kan ikke lagres</translation>
    </message>
    <message>
        <source>Tolvan&apos;s settings file holds values it cannot use, and the file cannot be changed. Tolvan starts without those values, and changes to the settings kept in that file last only until it quits.</source>
        <translation>Innstillingsfilen til Tolvan inneholder verdier Tolvan ikke kan bruke, og filen kan ikke endres. Tolvan starter uten disse verdiene, og endringer i innstillingene i den filen gjelder bare til Tolvan avsluttes.</translation>
    </message>
    <message>
        <source>Check that %1 can be written to and that the disk has free space, then start Tolvan again.</source>
        <translation>Sjekk at det kan skrives til %1 og at det er ledig plass på disken, og start deretter Tolvan på nytt.</translation>
    </message>
</context>
<context>
    <name>QSQLCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>Feil ved åpning av databasen</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>Feil ved lukking av databasen</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>Kan ikke starte transaksjon</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Kan ikke fullføre transaksjon</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>Kan ikke rulle tilbake transaksjon</translation>
    </message>
</context>
<context>
    <name>QSQLCipherResult</name>
    <message>
        <source>Unable to fetch row</source>
        <translation>Kan ikke hente rad</translation>
    </message>
    <message>
        <source>No query</source>
        <translation>Ingen spørring</translation>
    </message>
    <message>
        <source>Unable to execute statement</source>
        <translation>Kan ikke utføre setning</translation>
    </message>
    <message>
        <source>Unable to execute multiple statements at a time</source>
        <translation>Kan ikke utføre flere setninger samtidig</translation>
    </message>
    <message>
        <source>Unable to reset statement</source>
        <translation>Kan ikke tilbakestille setning</translation>
    </message>
    <message>
        <source>Parameter count mismatch</source>
        <translation>Antall parametere samsvarer ikke</translation>
    </message>
    <message>
        <source>Unable to bind parameters</source>
        <translation>Kan ikke binde parametere</translation>
    </message>
</context>
<context>
    <name>RecordStart</name>
    <message>
        <source>Tolvan needs access to your microphone to record audio. When you click Allow, you will be asked for your permission.</source>
        <translation>Tolvan trenger tilgang til mikrofonen for å ta opp lyd. Når du klikker Tillat, blir du bedt om tillatelse.</translation>
    </message>
    <message>
        <source>Tolvan needs a microphone to record audio. Connect or switch on an input in the sound settings, then return here and start again.</source>
        <translation>Tolvan trenger en mikrofon for å ta opp lyd. Koble til eller slå på en inngang i lydinnstillingene, kom så tilbake hit og start på nytt.</translation>
    </message>
    <message>
        <source>Tolvan needs access to the sound of other apps. Allow it in the sound settings, then return here and start again.</source>
        <translation>Tolvan trenger tilgang til lyden fra andre programmer. Tillat det i lydinnstillingene, kom så tilbake hit og start på nytt.</translation>
    </message>
    <message>
        <source>Permission Required</source>
        <translation>Tillatelse kreves</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Tillat</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ikke nå</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Åpne lydinnstillinger</translation>
    </message>
    <message>
        <source>Record the other side of your calls?</source>
        <translation>Ta opp den andre siden av samtalene dine?</translation>
    </message>
    <message>
        <source>Tolvan records the sound of other apps to hear the other side of your calls - it never captures your screen.</source>
        <translation>Tolvan tar opp lyden fra andre programmer for å høre den andre siden av samtalene dine – skjermen din blir aldri tatt opp.</translation>
    </message>
    <message>
        <source>Without it, Tolvan records your microphone only, which is all you need for in-person meetings.</source>
        <translation>Uten dette tar Tolvan bare opp mikrofonen din, som er alt du trenger til fysiske møter.</translation>
    </message>
    <message>
        <source>Enable system audio</source>
        <translation>Slå på systemlyd</translation>
    </message>
    <message>
        <source>Record my microphone only</source>
        <translation>Ta bare opp mikrofonen</translation>
    </message>
    <message>
        <source>Restart Tolvan</source>
        <translation>Start Tolvan på nytt</translation>
    </message>
    <message>
        <source>Allow Tolvan to record the sound of other apps. Tolvan then needs to restart before it can hear other apps.%1</source>
        <translation>Tillat Tolvan å ta opp lyden fra andre programmer. Tolvan må deretter starte på nytt før det kan høre andre programmer.%1</translation>
    </message>
    <message>
        <source>Recordings being processed continue after the restart.</source>
        <translation>Opptak som behandles, fortsetter etter omstarten.</translation>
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
        <translation>Transkribert</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Oppsummert</translation>
    </message>
</context>
<context>
    <name>RecordingFailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Tolvan could not start the recording: the recordings folder %1 cannot be created. Check that the disk is connected and the folder can be written to, or choose another folder in Settings.</source>
        <translation>Tolvan kunne ikke starte opptaket: opptaksmappen %1 kan ikke opprettes. Sjekk at disken er tilkoblet og at det kan skrives til mappen, eller velg en annen mappe i Innstillinger.</translation>
    </message>
    <message>
        <source>Tolvan could not start the recording: it cannot write to %1. Free some disk space or check that the folder can be written to, then try again.</source>
        <translation>Tolvan kunne ikke starte opptaket: kan ikke skrive til %1. Frigjør diskplass eller sjekk at det kan skrives til mappen, og prøv igjen.</translation>
    </message>
    <message>
        <source>The recording could not be saved as an audio file. What was recorded is kept in %1, and Tolvan tries to save it again the next time it starts. Free some disk space or check that the folder can be written to.</source>
        <translation>Opptaket kunne ikke lagres som lydfil. Det som ble tatt opp, er tatt vare på i %1, og Tolvan prøver å lagre det igjen neste gang programmet starter. Frigjør diskplass eller sjekk at det kan skrives til mappen.</translation>
    </message>
    <message>
        <source>Recording stopped: Tolvan could not write to the disk (%1). What was recorded until then is kept in %2 and saved to your library. Free some disk space, then record again.</source>
        <translation>Opptaket stoppet: Tolvan kunne ikke skrive til disken (%1). Det som var tatt opp til da, er tatt vare på i %2 og lagres i biblioteket ditt. Frigjør diskplass, og ta opp på nytt.</translation>
    </message>
    <message>
        <source>Recording stopped: the computer&apos;s sound could no longer be recorded. What was recorded until then is saved to your library. Check that a sound output is available, then record again.</source>
        <translation>Opptaket stoppet: lyden fra datamaskinen kunne ikke lenger tas opp. Det som var tatt opp til da, lagres i biblioteket ditt. Sjekk at en lydutgang er tilgjengelig, og ta opp på nytt.</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>Meg</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Andre</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Taler %1</translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
    <message>
        <source>Loading the speech model…</source>
        <translation>Laster inn talemodellen&#xa0;…</translation>
    </message>
    <message>
        <source>Detecting the language…</source>
        <translation>Finner språket&#xa0;…</translation>
    </message>
    <message>
        <source>Transcribing again… %1%</source>
        <translation>Transkriberer på nytt&#xa0;… %1&#xa0;%</translation>
    </message>
    <message>
        <source>Transcribing… %1%</source>
        <translation>Transkriberer&#xa0;… %1&#xa0;%</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transkriberer&#xa0;…</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>Klargjør lyden&#xa0;…</translation>
    </message>
    <message>
        <source>Another recording&apos;s speakers are being identified. Try again when that is done.</source>
        <translation>Talerne i et annet opptak gjenkjennes nå. Prøv igjen når det er ferdig.</translation>
    </message>
    <message>
        <source>The speaker models are not installed.</source>
        <translation>Talermodellene er ikke installert.</translation>
    </message>
    <message>
        <source>It could not be started.</source>
        <translation>Den kunne ikke startes.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sammendrag</translation>
    </message>
    <message>
        <source>Writing the summary failed.</source>
        <translation>Sammendraget kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Writing the summary failed: the AI model&apos;s file is damaged.</source>
        <translation>Sammendraget kunne ikke skrives: AI-modellens fil er skadet.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model&apos;s file is damaged.</source>
        <translation>Ikke noe sammendrag ennå: AI-modellens fil er skadet.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model could not be downloaded.</source>
        <translation>Ikke noe sammendrag ennå: AI-modellen kunne ikke lastes ned.</translation>
    </message>
    <message>
        <source>The AI model&apos;s file is damaged, so the AI can&apos;t answer. Download it again, or choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>AI-modellens fil er skadet, så AI-en kan ikke svare. Last den ned på nytt, eller velg en annen modellfil for «Sammendragsmodell» under Innstillinger.</translation>
    </message>
    <message>
        <source>The AI model&apos;s file is damaged, so the AI can&apos;t answer. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>AI-modellens fil er skadet, så AI-en kan ikke svare. Velg en annen modellfil for «Sammendragsmodell» under Innstillinger.</translation>
    </message>
    <message>
        <source>The AI model could not be downloaded, so the AI can&apos;t answer. Try the download again, or choose a model file you already have for &quot;Summarization Model&quot; in Settings.</source>
        <translation>AI-modellen kunne ikke lastes ned, så AI-en kan ikke svare. Prøv nedlastingen igjen, eller velg en modellfil du allerede har, for «Sammendragsmodell» under Innstillinger.</translation>
    </message>
    <message>
        <source>The AI model has not been downloaded yet, so the AI can&apos;t answer. Its download is shown under &quot;Summarization Model&quot; in Settings.</source>
        <translation>AI-modellen er ikke lastet ned ennå, så AI-en kan ikke svare. Nedlastingen vises ved «Sammendragsmodell» under Innstillinger.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model&apos;s file is damaged.</source>
        <translation>Sammendraget ble skrevet uten talernavn. Det kan ikke skrives på nytt nå: AI-modellens fil er skadet.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model could not be downloaded.</source>
        <translation>Sammendraget ble skrevet uten talernavn. Det kan ikke skrives på nytt nå: AI-modellen kunne ikke lastes ned.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Sammendraget ble skrevet uten talernavn. Det kan ikke skrives på nytt nå: AI-modellens chattemal kan ikke brukes. Velg en annen modellfil for «Sammendragsmodell» under Innstillinger.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Nyeste</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for the speaker models.</source>
        <translation>Talerne i dette opptaket venter på talermodellene.</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for a speaker model whose file can&apos;t be used. The notice in the library says what to do.</source>
        <translation>Talerne i dette opptaket venter på en talermodell som har en fil som ikke kan brukes. Meldingen øverst i biblioteket forteller hva du kan gjøre.</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for a speaker model whose download failed. Try the download again in the library, or choose a model file you already have.</source>
        <translation>Talerne i dette opptaket venter på en talermodell som ikke kunne lastes ned. Prøv nedlastingen igjen i biblioteket, eller velg en modellfil du allerede har.</translation>
    </message>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>Gjenkjenner talere %1&#xa0;%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>Dette opptaket ble transkribert uten talergjenkjenning. Du kan kjøre den nå; det tar noen minutter og skjer i bakgrunnen.</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>Talere gjenkjennes automatisk mens et opptak transkriberes. Klikk på en taler for å gi vedkommende et navn.</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Antall talere</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>Gjenkjenn talere</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>Gjenkjenn på nytt</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>Opptatt med et annet opptak</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>Talergjenkjenning mislyktes: %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>Sammendraget ble skrevet uten talernavn.</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>Lag nytt sammendrag</translation>
    </message>
    <message numerus="yes">
        <source>%Ln segment(s) · %1</source>
        <translation>
            <numerusform>%Ln segment · %1</numerusform>
            <numerusform>%Ln segmenter · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the summary failed: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Sammendraget kunne ikke skrives: AI-modellens chattemal kan ikke brukes. Velg en annen modellfil for «Sammendragsmodell» under Innstillinger.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Ikke noe sammendrag ennå: AI-modellens chattemal kan ikke brukes. Velg en annen modellfil for «Sammendragsmodell» under Innstillinger.</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>Ikke noe sammendrag ennå. Det skrives ut fra den redigerte transkripsjonen din.</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>Ikke noe sammendrag ennå.</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>Lag sammendrag</translation>
    </message>
    <message>
        <source>A summary follows once the transcript is ready.</source>
        <translation>Et sammendrag følger når transkripsjonen er klar.</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>Skriver sammendraget</translation>
    </message>
    <message>
        <source>A new summary follows once the transcript is ready.</source>
        <translation>Et nytt sammendrag følger når transkripsjonen er klar.</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>Skriver et nytt sammendrag</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>Oppsummer på nytt som</translation>
    </message>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Spør om dette møtet&#xa0;…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>Du kan spørre når transkripsjonen er klar&#xa0;…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>Transkriber dette opptaket for å spørre om det</translation>
    </message>
    <message>
        <source>Summary &amp; chat</source>
        <translation>Sammendrag &amp; chat</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>Oppsummer de viktigste beslutningene</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>Hva var aksjonspunktene?</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>Hvilke spørsmål ble stående åpne?</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>Hva forpliktet hver deltaker seg til?</translation>
    </message>
    <message>
        <source>This recording</source>
        <translation>Dette opptaket</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Denne mappen</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Alle opptak</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>Svar ut fra opptakene i «%1»</translation>
    </message>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>Langt opptak: svarene bruker sammendraget og de avsnittene som er mest relevante for hvert spørsmål.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Velg</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>Fjern spørsmål</translation>
    </message>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>Klikk på spørsmålene og svarene du trenger</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln valgt</numerusform>
            <numerusform>%Ln valgt</numerusform>
        </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Velg alle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>Spør om hva som helst i alle opptakene dine</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>Spør om hva som helst i opptakene i «%1»</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>Spør om hva som helst i dette møtet</translation>
    </message>
    <message>
        <source>Tolvan finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>Tolvan finner opptakene som passer til spørsmålet ditt, og viser til dem. Alt blir værende på denne datamaskinen.</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>Svarene kommer bare fra opptakene i denne mappen, og de som er brukt, vises som kilder. Alt blir værende på denne datamaskinen.</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>Svarene kommer fra transkripsjonen og blir værende på denne datamaskinen.</translation>
    </message>
    <message numerus="yes">
        <source>Reading %Ln recording(s): %1</source>
        <translation>
            <numerusform>Leser %Ln opptak: %1</numerusform>
            <numerusform>Leser %Ln opptak: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>Søker i opptakene dine</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>Leser transkripsjonen</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Tenker</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Feil: %1</translation>
    </message>
    <message numerus="yes">
        <source>Speaker identification finished: %Ln speaker(s) found.</source>
        <translation>
            <numerusform>Talergjenkjenning fullført: %Ln taler funnet.</numerusform>
            <numerusform>Talergjenkjenning fullført: %Ln talere funnet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribed</source>
        <translation>Transkribert</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Oppsummert</translation>
    </message>
    <message>
        <source>Transcribe again…</source>
        <translation>Transkriber på nytt&#xa0;…</translation>
    </message>
    <message>
        <source>Transcribe…</source>
        <translation>Transkriber&#xa0;…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Flytt til mappe</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Opptaket er satt på pause</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Tar opp</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>Lagrer opptaket&#xa0;…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>Klar til opptak</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>Ingen lyd fra mikrofonen.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>Sjekk mikrofoninnstillingene</translation>
    </message>
    <message>
        <source>Check your sound settings.</source>
        <translation>Sjekk lydinnstillingene dine.</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Ta opp fra program</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>Mikrofonopptak</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stopp</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>fortsett</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pause</translation>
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
        <translation>%1 er ikke lastet ned ennå. Omtrent %2 MB hentes før transkriberingen starter.</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. It will be downloaded before transcription starts.</source>
        <translation>%1 er ikke lastet ned ennå. Den lastes ned før transkriberingen starter.</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>Talerne gjenkjennes på nytt. Navn du har gitt dem, beholdes der stemmene samsvarer.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Eksporten mislyktes</translation>
    </message>
    <message>
        <source>Tolvan could not write the file. Check that the folder exists and has free space, then export again.</source>
        <translation>Tolvan kunne ikke skrive filen. Sjekk at mappen finnes og har ledig plass, og eksporter så på nytt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Lagre som PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Lagre som Word-dokument</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Word-dokumenter (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>Lagre som ren tekst</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstfiler (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Lagre som Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown-filer (*.md)</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>Gi taleren nytt navn</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>Navn på taler</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>Kjøre transkriberingen på nytt?</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>Kjør på nytt</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Dette opptaket transkriberes på nytt med %1, og et nytt sammendrag skrives ut fra resultatet. Den nåværende transkripsjonen beholdes og kan leses under Tidligere transkripsjoner, slik at du kan sammenligne de to modellene.</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Dette opptaket transkriberes på nytt med %1. Den nåværende transkripsjonen beholdes og kan leses under Tidligere transkripsjoner, slik at du kan sammenligne de to modellene.</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>Erstatte den redigerte transkripsjonen?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>Kjør på nytt og erstatt</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>Du har redigert denne transkripsjonen for hånd. Hvis du kjører på nytt med %1, erstattes det som vises, med en ny transkripsjon. Den redigerte versjonen slettes ikke. Den beholdes, sammen med modellen som laget den, under Tidligere transkripsjoner, men den blir ikke lenger vist eller eksportert.</translation>
    </message>
</context>
<context>
    <name>ReviewHeader</name>
    <message>
        <source>Add to folder</source>
        <translation>Legg til i mappe</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>AI-chat</translation>
    </message>
    <message>
        <source>Hide summary &amp; chat</source>
        <translation>Skjul sammendrag &amp; chat</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>Vis sammendrag &amp; chat</translation>
    </message>
</context>
<context>
    <name>SearchIndexBanner</name>
    <message>
        <source>The disk is full.</source>
        <translation>Disken er full.</translation>
    </message>
    <message>
        <source>The library folder cannot be written to.</source>
        <translation>Det kan ikke skrives til bibliotekmappen.</translation>
    </message>
    <message>
        <source>The library file could not be read or written.</source>
        <translation>Bibliotekfilen kunne ikke leses eller skrives.</translation>
    </message>
    <message>
        <source>Another program kept the library busy.</source>
        <translation>Et annet program holdt biblioteket opptatt.</translation>
    </message>
    <message>
        <source>An unexpected error stopped it.</source>
        <translation>En uventet feil avbrøt reparasjonen.</translation>
    </message>
    <message>
        <source>The search index could not be repaired.</source>
        <translation>Søkeindeksen kunne ikke repareres.</translation>
    </message>
    <message>
        <source>Repairing the search index… %1%</source>
        <translation>Reparerer søkeindeksen&#xa0;… %1&#xa0;%</translation>
    </message>
    <message>
        <source>Search still finds every recording, only more slowly. Tolvan tries again at its next start.</source>
        <translation>Søket finner fortsatt alle opptak, bare langsommere. Tolvan prøver igjen ved neste oppstart.</translation>
    </message>
    <message>
        <source>Search still finds every recording meanwhile, only more slowly.</source>
        <translation>Søket finner fortsatt alle opptak i mellomtiden, bare langsommere.</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>Meg</translation>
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
        <translation>Automatisk (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) – stoppet etter et krasj</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>GPU-en brukes ikke fordi programmet ble avsluttet uventet mens det brukte den. CPU-en brukes i stedet.</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>GPU (%1) brukes ikke fordi programmet ble avsluttet uventet mens det brukte den. De andre alternativene fungerer fortsatt.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versjon %1</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Lydinnstillinger</translation>
    </message>
    <message>
        <source>Recordings include a microphone, and none is available.</source>
        <translation>Opptak omfatter en mikrofon, og ingen er tilgjengelig.</translation>
    </message>
    <message>
        <source>Capturing the sound of other apps is not possible. Check the sound settings.</source>
        <translation>Det er ikke mulig å ta opp lyden fra andre programmer. Sjekk lydinnstillingene.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>Inngangsenhet for opptak</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>Fant ingen mikrofon</translation>
    </message>
    <message>
        <source>Microphone Gain</source>
        <translation>Mikrofonforsterkning</translation>
    </message>
    <message>
        <source>Adjust microphone level before mixing</source>
        <translation>Juster mikrofonnivået før miksing</translation>
    </message>
    <message>
        <source>System Audio Gain</source>
        <translation>Forsterkning av systemlyd</translation>
    </message>
    <message>
        <source>Adjust system audio level before mixing</source>
        <translation>Juster systemlydnivået før miksing</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Kontroll</translation>
    </message>
    <message>
        <source>Setup Status</source>
        <translation>Oppsettstatus</translation>
    </message>
    <message>
        <source>Required for system audio capture</source>
        <translation>Kreves for opptak av systemlyd</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>ikke sjekket ennå</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>ingen funnet</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>ikke tilgjengelig</translation>
    </message>
    <message>
        <source>System audio (%1)</source>
        <translation>Systemlyd (%1)</translation>
    </message>
    <message>
        <source>System audio</source>
        <translation>Systemlyd</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>Sjekk igjen</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Åpne lydinnstillinger</translation>
    </message>
    <message>
        <source>No mic captured</source>
        <translation>Ingen mikrofonlyd tatt opp</translation>
    </message>
    <message>
        <source>Connect a microphone or switch one on in the sound settings, then click Re-check.</source>
        <translation>Koble til en mikrofon eller slå på en i lydinnstillingene, og klikk så Sjekk igjen.</translation>
    </message>
    <message>
        <source>No system audio captured</source>
        <translation>Ingen systemlyd tatt opp</translation>
    </message>
    <message>
        <source>Check that an output device is active in the sound settings, then click Re-check.</source>
        <translation>Sjekk at en utgangsenhet er aktiv i lydinnstillingene, og klikk så Sjekk igjen.</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>Filbaner</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>Opptaksmappe</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>Hvor lydfilene lagres</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bla gjennom</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Tolvan starts again.</source>
        <translation>Biblioteket ditt flyttes til %1 når Tolvan starter igjen.</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>Avbryt flytting</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>Velg opptaksmappe</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>Flytt biblioteket</translation>
    </message>
    <message>
        <source>Tolvan moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>Tolvan flytter opptakene, transkripsjonene og sammendragene dine til %1 når det starter igjen, og sletter dem deretter fra den nåværende mappen.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flytt</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>Av mens frakoblet modus er på.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>Kunne ikke nå serveren. Sjekk tilkoblingen og prøv igjen.</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>Ingen oppdateringsinformasjon er tilgjengelig akkurat nå.</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Programspråk</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>Velg visningsspråk for programmet</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Oppdateringer</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Sjekker&#xa0;…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Se etter oppdateringer</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostikk</translation>
    </message>
    <message>
        <source>Export logs, crash records, a description of this computer and your settings to a folder you can send to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.</source>
        <translation>Eksporter logger, krasjrapporter, en beskrivelse av denne datamaskinen og innstillingene dine til en mappe du kan sende til brukerstøtte. Opptak, transkripsjoner, sammendrag, egendefinerte instruksjoner og egendefinert ordliste blir aldri tatt med.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Eksporter diagnostikk</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>Send krasjrapporter automatisk</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>Etter at programmet har stoppet uventet, sendes en kort rapport ved neste oppstart: hva programmet holdt på med, krasjtypen og stakksporet. Aldri opptak, transkripsjoner, sammendrag eller chat.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Send anonym bruksstatistikk</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>Hjelp oss å finne ut hvor folk står fast: hvilke skjermer og knapper du bruker, programversjonen, systemet og språket ditt, og klassen til minnet, prosessoren og grafikkortet i datamaskinen din. Sendes med en tilfeldig enhets-ID, aldri med opptak, transkripsjoner, sammendrag eller chat.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>Gjenkjenn enkelttalere automatisk</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>Del de andre deltakerne inn i Taler 1, 2, … mens hvert opptak transkriberes. Kjører på denne datamaskinen; slå av for å spare CPU-tid på lange opptak.</translation>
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
        <translation>Installert</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 MB nedlasting</translation>
    </message>
    <message>
        <source>No model service is configured.</source>
        <translation>Ingen modelltjeneste er satt opp.</translation>
    </message>
    <message>
        <source>The model service answered, but without a list of models. Your models stay as they are; try again later.</source>
        <translation>Modelltjenesten svarte, men uten en liste over modeller. Modellene dine forblir som de er; prøv igjen senere.</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>Oppdateringer er tilgjengelige – se modellene ovenfor.</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>Modellene dine er oppdatert.</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Tale-til-tekst-modell</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>Større modeller transkriberer mer nøyaktig, men tar lengre tid og trenger mer minne.</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1 (eldre)</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>Sammendragsmodell</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>Modell for talersegmentering</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>Modell for talerstemmer</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>Modell for talerstemmer i samtaler</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 MB)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Ikke installert</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Velg fil&#xa0;…</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Last ned på nytt</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>Oppdatering tilgjengelig: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>Update available: %1</source>
        <translation>Oppdatering tilgjengelig: %1</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Oppdaterer&#xa0;…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Installer oppdatering</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Behandlingsenhet</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>Hvor transkribering og sammendrag kjøres. En endring gjelder fra neste opptak.</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Modelliste</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>Se etter nyere versjoner av AI-modellene på serveren.</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>Oppdater modellisten</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Oppdatering installert</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>Slette den forrige modellen? Dette frigjør omtrent %1 MB.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behold</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Varsler</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>Transkripsjon og sammendrag klare</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>Når et opptak er ferdigbehandlet mens du er i et annet program. Klikk for å åpne det.</translation>
    </message>
    <message>
        <source>App and AI model notices</source>
        <translation>Varsler om programmet og AI-modeller</translation>
    </message>
    <message>
        <source>Notices about Tolvan, such as new AI models for this computer.</source>
        <translation>Varsler om Tolvan, for eksempel nye AI-modeller for denne datamaskinen.</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>Nyheter og tilbud</translation>
    </message>
    <message>
        <source>Occasional product news and discounts. Off unless you turn it on.</source>
        <translation>Nyheter om produktet og rabatter av og til. Av med mindre du slår det på.</translation>
    </message>
    <message>
        <source>Tolvan can&apos;t show notifications yet</source>
        <translation>Tolvan kan ikke vise varsler ennå</translation>
    </message>
    <message>
        <source>No notification service answered. Until one runs, nothing appears on screen.</source>
        <translation>Ingen varslingstjeneste svarte. Inntil en kjører, vises ingenting på skjermen.</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>Tillat varsler</translation>
    </message>
    <message>
        <source>Notifications are turned off for Tolvan in the system settings</source>
        <translation>Varsler er slått av for Tolvan i systeminnstillingene</translation>
    </message>
    <message>
        <source>Only the system settings can turn them back on. Until then, notices still wait under the bell in the top bar.</source>
        <translation>Bare systeminnstillingene kan slå dem på igjen. Inntil da venter varslene fortsatt under bjellen i topplinjen.</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Åpne systeminnstillinger</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>Koble aldri til internett</translation>
    </message>
    <message>
        <source>Tolvan then makes no connection on its own: no update checks, usage statistics, crash reports or notifications. Models download only when you start them, from the public model hub.</source>
        <translation>Tolvan kobler seg da ikke til på egen hånd: ingen oppdateringssjekker, bruksstatistikk, krasjrapporter eller varsler. Modeller lastes bare ned når du starter det selv, fra den offentlige modellsamlingen.</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>Du kan starte på nytt når det gjeldende opptaket eller transkriberingen er ferdig.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Start på nytt nå</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sikkerhet</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>Full databasekryptering</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and stored securely in your system keyring. You may see a system prompt asking for keyring access — this is expected. Changes take effect after restarting Tolvan.</source>
        <translation>Krypterer opptaksdatabasen din med AES-256. En unik nøkkel lages og lagres trygt i systemets nøkkelring. Du kan få en systemforespørsel om tilgang til nøkkelringen – det er som forventet. Endringene trer i kraft etter at Tolvan er startet på nytt.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Slått på</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Slått av</translation>
    </message>
    <message>
        <source>Restart Tolvan to apply the encryption change.</source>
        <translation>Start Tolvan på nytt for å ta i bruk krypteringsendringen.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sammendrag</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>Skriv sammendrag automatisk</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>Skriv et sammendrag etter hver transkribering. Slå av for å få bare transkripsjonen; du kan lage et sammendrag senere, for eksempel etter at du har redigert transkripsjonen.</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>Standard sammendragstype</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>Hvordan nye sammendrag skrives. Ethvert opptak kan oppsummeres på nytt med en annen type fra sammendragspanelet.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Egendefinerte instruksjoner</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>Fortell modellen hva slags notater den skal skrive, for eksempel: «List opp hver kundeforespørsel og hvem som ba om den.» Sammendraget skrives på opptakets språk.</translation>
    </message>
    <message>
        <source>Describe the notes you want…</source>
        <translation>Beskriv notatene du vil ha&#xa0;…</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>Gi opptak navn automatisk</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>Erstatt titler som «Opptak - 2026-10-02 14:30» med en kort tittel basert på sammendraget. Titler du har skrevet selv, endres aldri.</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkribering</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>Transkriber nye opptak automatisk</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>Start transkriberingen så snart et opptak er lagret eller en fil er lagt til. Slå av for å velge modell og behandlingsenhet for hvert opptak først.</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Talespråk</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>Gjenkjennes fra talen som standard. Velg et språk hvis opptakene dine alltid er på det, eller hvis gjenkjenningen valgte feil.</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>Egendefinert ordliste</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>Navn, produktbegreper og forkortelser som transkripsjonen skal stave på din måte, adskilt med komma eller ett per linje. Gjelder nye transkriberinger og nye kjøringer.</translation>
    </message>
    <message>
        <source>e.g. Tolvan, Sigma, OKR</source>
        <translation>f.eks. Tolvan, Sigma, OKR</translation>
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
        <translation>Pakker ut&#xa0;…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ferdig</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislyktes</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>Klargjør lokal AI</translation>
    </message>
    <message>
        <source>Tolvan needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>Tolvan trenger lokale modeller for å transkribere og oppsummere på denne datamaskinen. Oppsettet kjøres én gang, og opptakene dine blir værende lokalt.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>eller velg en lokal fil</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Total fremdrift</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Some model files can&apos;t be used. Their rows say why and what to do.</source>
        <translation>Noen modellfiler kan ikke brukes. Radene deres sier hvorfor og hva du kan gjøre.</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. The others go on downloading; then you can try again, or choose a file you already have for a failed one now.</source>
        <translation>Noen modeller kunne ikke lastes ned. De andre lastes fortsatt ned; deretter kan du prøve igjen, eller du kan allerede nå velge en fil du har for en modell som feilet.</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>Noen modeller kunne ikke lastes ned. Opptakene venter og transkriberes når modellene er på plass. Prøv igjen, eller velg en fil du allerede har.</translation>
    </message>
    <message>
        <source>All downloads complete - Tolvan is fully ready!</source>
        <translation>Alle nedlastinger er fullført – Tolvan er helt klar!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Start oppsettet</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Laster ned&#xa0;…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Velg Whisper-modellfil</translation>
    </message>
    <message>
        <source>Select speaker model file: %1</source>
        <translation>Velg talermodellfil: %1</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Velg Llama/Qwen-modellfil</translation>
    </message>
    <message>
        <source>Whisper models (*.bin)</source>
        <translation>Whisper-modeller (*.bin)</translation>
    </message>
    <message>
        <source>Speaker models (*.onnx)</source>
        <translation>Talermodeller (*.onnx)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Llama/Qwen models (*.gguf)</source>
        <translation>Llama/Qwen-modeller (*.gguf)</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senere</translation>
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
        <translation>Forelesning</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Møte</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Talenotat</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egendefinert</translation>
    </message>
</context>
<context>
    <name>SystemAudioBanner</name>
    <message>
        <source>Computer audio isn&apos;t being recorded: recording other apps is off for Tolvan. Your microphone is being recorded.</source>
        <translation>Datamaskinlyden tas ikke opp: opptak av andre programmer er slått av for Tolvan. Mikrofonen din tas opp.</translation>
    </message>
    <message>
        <source>Computer audio stopped. Recording continues with your microphone.</source>
        <translation>Datamaskinlyden stoppet. Opptaket fortsetter med mikrofonen din.</translation>
    </message>
    <message>
        <source>Enable for next time</source>
        <translation>Slå på til neste gang</translation>
    </message>
</context>
<context>
    <name>SystemNotifier</name>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
</context>
<context>
    <name>TextEditMenu</name>
    <message>
        <source>Undo</source>
        <translation>Angre</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gjør om</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Merk alt</translation>
    </message>
</context>
<context>
    <name>TimestampsView</name>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Nyeste</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Meg</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>Ny taler</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>Gi «%1» nytt navn&#xa0;…</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Saving recording…</source>
        <translation>Lagrer opptaket&#xa0;…</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>Klar til opptak</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>Nytt opptak</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>Ta opp mikrofon</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>Ta opp fra mikrofonen din</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Ta opp fra program</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>Ta opp lyd fra et hvilket som helst program</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>Importer filer</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>Legg til lyd- eller videofiler</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>Et GPU-alternativ stoppet etter at programmet ble avsluttet uventet mens det brukte det. Du kan prøve det igjen i Innstillinger.</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>Det skrives ikke noe sammendrag. Du kan lage et etterpå.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatisk (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) – stoppet etter et krasj</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transkriber på nytt</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkriber</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Tale-til-tekst-modell</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installert</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 MB nedlasting</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Behandlingsenhet</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Talespråk</translation>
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
        <translation>Denne transkripsjonen ligner ikke talen i opptaket, så det ble ikke skrevet noe sammendrag. Språket ble trolig feilgjenkjent. Transkriber på nytt og velg talespråket.</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transkriber på nytt</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>Ny transkribering mislyktes, så den forrige transkripsjonen ble beholdt.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>Teksten vises etter hvert som den gjenkjennes. Du kan redigere den når transkripsjonen er klar.</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript…</source>
        <translation>Søk i transkripsjonen&#xa0;…</translation>
    </message>
</context>
<context>
    <name>TranscriptTabRow</name>
    <message>
        <source>Transcribed with %1</source>
        <translation>Transkribert med %1</translation>
    </message>
    <message>
        <source>Re-transcribing…</source>
        <translation>Transkriberer på nytt&#xa0;…</translation>
    </message>
    <message>
        <source>Identifying speakers…</source>
        <translation>Gjenkjenner talere&#xa0;…</translation>
    </message>
    <message>
        <source>Writing summary…</source>
        <translation>Skriver sammendrag&#xa0;…</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Behandler&#xa0;…</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>Tidsstempler</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Talere</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>Transkribert med %1. Klikk for å kjøre på nytt med en annen modell.</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>Tidligere transkripsjoner (%1)</translation>
    </message>
    <message>
        <source>Transcribe again…</source>
        <translation>Transkriber på nytt&#xa0;…</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Gjenkjenn automatisk</translation>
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
        <translation>Ta opp talenotat</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>Ta opp møte</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stopp opptak</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avslutt</translation>
    </message>
</context>
<context>
    <name>UpdateKit</name>
    <message>
        <source>Version %1 of %2 is available (you have %3). Open its download page?</source>
        <translation>Versjon %1 av %2 er tilgjengelig (du har %3). Åpne nedlastingssiden?</translation>
    </message>
    <message>
        <source>This update is required.</source>
        <translation>Denne oppdateringen er påkrevd.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Åpne nedlastingssiden</translation>
    </message>
    <message>
        <source>You are running the latest version (%1).</source>
        <translation>Du kjører den nyeste versjonen (%1).</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Programvareoppdatering</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Oppdateringsinformasjonen kunne ikke leses.</translation>
    </message>
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Tolvan did not close properly</source>
        <translation>Tolvan ble ikke avsluttet riktig</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs, crash records, a description of this computer and your settings to a folder and send it to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.</source>
        <translation>Forrige økt ble avsluttet uventet. Du kan eksportere programmets logger og krasjrapporter, en beskrivelse av denne datamaskinen og innstillingene dine til en mappe og sende den til brukerstøtte. Opptak, transkripsjoner, sammendrag, egendefinerte instruksjoner og egendefinert ordliste blir aldri tatt med.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Eksporter diagnostikk</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ikke nå</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Gjenkjenner talere</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>Behandling pågår</translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>Tolvan gjenkjenner talerne i et opptak. Transkripsjonen er lagret. Hvis du avslutter nå, stopper dette, og du kan starte det igjen fra opptaket.</translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Tolvan.</source>
        <translation>Tolvan gjenkjenner talerne i et opptak. Transkripsjonen er lagret. Hvis du avslutter nå, gjenkjennes talerne på nytt neste gang du åpner Tolvan.</translation>
    </message>
    <message>
        <source>Tolvan is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Tolvan.</source>
        <translation>Tolvan transkriberer eller oppsummerer fortsatt et opptak. Hvis du avslutter nå, stopper det og starter igjen neste gang du åpner Tolvan.</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Avslutt likevel</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>Transkripsjoner venter</translation>
    </message>
    <message>
        <source>AI models are downloading</source>
        <translation>AI-modellene lastes ned</translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation>Tolvan laster fortsatt ned AI-modellene sine. Opptak som venter på dem, transkriberes så snart nedlastingen er ferdig. Hvis du avslutter nå, settes nedlastingen på pause og fortsetter neste gang du åpner Tolvan.</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Tolvan.</source>
        <translation>Noen opptak venter på AI-modellene. De transkriberes når modellene er installert, neste gang du åpner Tolvan.</translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation>Tolvan laster fortsatt ned AI-modellene sine. Hvis du avslutter nå, settes nedlastingen på pause og fortsetter neste gang du åpner Tolvan.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Keep Tolvan open</source>
        <translation>Hold Tolvan åpent</translation>
    </message>
    <message>
        <source>Recording in progress</source>
        <translation>Opptak pågår</translation>
    </message>
    <message>
        <source>Tolvan is recording. If you quit now, the recording stops and is finished the next time you open Tolvan.</source>
        <translation>Tolvan tar opp. Hvis du avslutter nå, stopper opptaket og fullføres neste gang du åpner Tolvan.</translation>
    </message>
</context>
</TS>
