<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>AppDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Bekræft</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>Sti til visningsikon</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>Visningsversion</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Udgiver</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>Installationsplacering</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>Afinstallationskommando</translation>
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
        <translation>Hjælpelink</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>Hjælpetelefon</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>Programsti</translation>
    </message>
</context>
<context>
    <name>AudioDeviceModel</name>
    <message>
        <source>Device ID</source>
        <translation>Enheds-id</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Enhedsnavn</translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation>ER STANDARDENHED</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Gendannet optagelse</translation>
    </message>
</context>
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>AI-modellen kunne ikke indlæses. Tjek afsnittet »AI-modeller« i Indstillinger.</translation>
    </message>
    <message>
        <source>The AI model&apos;s chat template can&apos;t be used, so the AI can&apos;t answer. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>AI-modellens chatskabelon kan ikke bruges, så AI&apos;en kan ikke svare. Vælg en anden modelfil under »Model til resuméer« i Indstillinger.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>Denne transskription er for lang til AI-chatten på denne computer. Prøv med et mere præcist spørgsmål.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>AI&apos;en kunne ikke svare denne gang. Prøv igen.</translation>
    </message>
</context>
<context>
    <name>ChatSidebar</name>
    <message>
        <source>Summary</source>
        <translation>Resumé</translation>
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
            <numerusform>%Ln besked kopieret</numerusform>
            <numerusform>%Ln beskeder kopieret</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>Kopiér spørgsmål og svar</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Vælg beskeder</translation>
    </message>
</context>
<context>
    <name>ConsentQuestions</name>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation>Skriv et resumé efter hver transskription?</translation>
    </message>
    <message>
        <source>Tolvan can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>Tolvan kan skrive et resumé, så snart en transskription er klar. Hvis du kun har brug for teksten, for eksempel for at redigere eller anonymisere den først, kan du lave et resumé senere med ét klik. Du kan ændre det i Indstillinger.</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>Ja, automatisk</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>Nej, det gør jeg selv</translation>
    </message>
    <message>
        <source>Turn on notifications?</source>
        <translation>Slå notifikationer til?</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Slå til</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ikke nu</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>Send mig også tips, nyheder og tilbud</translation>
    </message>
    <message>
        <source>Tolvan can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>Tolvan kan give dig besked, når en transskription eller et resumé er klar, mens du er i et andet program, og når en bedre AI-model er klar til denne computer. Du kan altid ændre det i Indstillinger.</translation>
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
        <translation>Der er ikke installeret noget program til lydindstillinger. Åbn skrivebordets lydindstillinger eller lydstyrkekontrol, og tjek mikrofonen der.</translation>
    </message>
    <message>
        <source>No notification settings program is installed. Open your desktop&apos;s notification settings and allow notifications for Tolvan there.</source>
        <translation>Der er ikke installeret noget program til notifikationsindstillinger. Åbn skrivebordets notifikationsindstillinger, og tillad notifikationer for Tolvan der.</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>Talermodel ikke fundet: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>Kunne ikke konvertere %1 til genkendelse af talere</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>Denne optagelse er for lang til at genkende talerne med den tilgængelige hukommelse.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>Kunne ikke initialisere talermodellerne</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>Genkendelse af talere mislykkedes</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>Lydfilen til denne optagelse blev ikke fundet.</translation>
    </message>
    <message>
        <source>The speakers could not be saved.</source>
        <translation>Talerne kunne ikke gemmes.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Changes not saved yet. Tolvan keeps trying.</source>
        <translation>Ændringer er ikke gemt endnu. Tolvan bliver ved med at prøve.</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>Alle ændringer gemmes automatisk</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>Nulstil til original</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>Ingen transskription tilgængelig</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>Programmet stoppede uventet under »%1«</translation>
    </message>
</context>
<context>
    <name>ExportChip</name>
    <message>
        <source>Exporting…</source>
        <translation>Eksporterer…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation>Eksportér til TXT, PDF, MD</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%Ln selected)</source>
        <translation>
            <numerusform>Medtag AI-chat (%Ln valgt)</numerusform>
            <numerusform>Medtag AI-chat (%Ln valgt)</numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation>Medtag AI-chat</translation>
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
        <translation>Gemt: “%1”</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Vis i mappe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>FolderDialogs</name>
    <message numerus="yes">
        <source>Its %Ln recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>Mappens %Ln optagelse bliver i dit bibliotek uden mappe.</numerusform>
            <numerusform>Mappens %Ln optagelser bliver i dit bibliotek uden mappe.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Slet optagelse</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>Optagelsen og dens lydfil slettes permanent. Handlingen kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Omdøb optagelse</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Optagelsens navn</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>Mappenavn, f.eks. Jobsamtaler</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opret</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ny mappe</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Omdøb mappe</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>Der findes allerede en mappe med navnet »%1«.</translation>
    </message>
    <message>
        <source>The folder could not be renamed.</source>
        <translation>Mappen kunne ikke omdøbes.</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>Mappe ikke omdøbt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Slet mappe</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Slet »%1«?</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>Mappen er tom.</translation>
    </message>
    <message>
        <source>Recording Not Deleted</source>
        <translation>Optagelse ikke slettet</translation>
    </message>
    <message>
        <source>The recording&apos;s files could not be set aside for deletion, so nothing was deleted. Check that the library folder can be written to, then try again.</source>
        <translation>Optagelsens filer kunne ikke lægges til side til sletning, så intet blev slettet. Tjek, at der kan skrives i biblioteksmappen, og prøv igen.</translation>
    </message>
    <message>
        <source>Recording Not Renamed</source>
        <translation>Optagelse ikke omdøbt</translation>
    </message>
    <message>
        <source>The recording could not be renamed. Check that the library folder can be written to, then try again.</source>
        <translation>Optagelsen kunne ikke omdøbes. Tjek, at der kan skrives i biblioteksmappen, og prøv igen.</translation>
    </message>
    <message>
        <source>Folder Not Created</source>
        <translation>Mappe ikke oprettet</translation>
    </message>
    <message>
        <source>The folder could not be created. Check that the library folder can be written to, then try again.</source>
        <translation>Mappen kunne ikke oprettes. Tjek, at der kan skrives i biblioteksmappen, og prøv igen.</translation>
    </message>
    <message>
        <source>Folder Not Deleted</source>
        <translation>Mappe ikke slettet</translation>
    </message>
    <message>
        <source>The folder could not be deleted. Its recordings stay in it. Check that the library folder can be written to, then try again.</source>
        <translation>Mappen kunne ikke slettes. Dens optagelser bliver i den. Tjek, at der kan skrives i biblioteksmappen, og prøv igen.</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>Alle optagelser</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Ingen mappe</translation>
    </message>
    <message>
        <source>New folder…</source>
        <translation>Ny mappe…</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;…</source>
        <translation>Omdøb »%1«…</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;…</source>
        <translation>Slet »%1«…</translation>
    </message>
</context>
<context>
    <name>ImportBanner</name>
    <message>
        <source>Importing…</source>
        <translation>Importerer…</translation>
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
        <translation>Spørgsmål og svar, som regel to personer</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Forelæsning</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>Et foredrag eller en undervisningstime, mest én taler</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Talememo</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>Dine egne noter, én taler</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Møde</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>Flere personer, der diskuterer</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Noget andet</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>Bruger din standardtype for resuméer</translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation>Filerne kan ikke importeres</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>Disse filer kan ikke importeres. Understøttet: %1</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>den har intet lydspor</translation>
    </message>
    <message>
        <source>its sound is in a format Tolvan can&apos;t decode (%1)</source>
        <translation>dens lyd er i et format, Tolvan ikke kan afkode (%1)</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>filen findes ikke længere</translation>
    </message>
    <message>
        <source>it has %1 sound channels; Tolvan reads at most %2</source>
        <translation>den har %1 lydkanaler; Tolvan læser højst %2</translation>
    </message>
    <message>
        <source>its sound is sampled at %1 Hz; Tolvan reads %2 to %3 Hz</source>
        <translation>dens lyd er samplet med %1 Hz; Tolvan læser %2 til %3 Hz</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Tolvan can read, or it is damaged</source>
        <translation>den er ikke en lyd- eller videofil, Tolvan kan læse, eller den er beskadiget</translation>
    </message>
    <message>
        <source>Files Not Imported</source>
        <translation>Filer ikke importeret</translation>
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
        <translation>Vælg lydfiler, der skal tilføjes</translation>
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
        <translation>Slip lyd- eller videofiler her for at transskribere dem</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>Filen kan ikke importeres</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…og %1 mere</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>Importér de andre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>Hvad er denne optagelse?</translation>
    </message>
    <message numerus="yes">
        <source>What are these %Ln recordings?</source>
        <translation>
            <numerusform>Hvad er disse %Ln optagelser?</numerusform>
            <numerusform>Hvad er disse %Ln optagelser?</numerusform>
        </translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Tolvan looks for. You can change both later.</source>
        <translation>Det bestemmer typen af resumé og hvor mange talere Tolvan leder efter. Du kan ændre begge dele senere.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Optagelse</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Antal talere</translation>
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
        <translation>Filer kopieret</translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message>
        <source>Transcriptions</source>
        <translation>Transskriptioner</translation>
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
        <translation>Søger…</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries…</source>
        <translation>Søg i titler, transskriptioner og resuméer…</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Listevisning</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Gittervisning</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>Efter titel</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Ældste først</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Nyeste først</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Tilføj filer</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>Begynd med én privat optagelse</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Tolvan saves it locally and starts the transcript and summary automatically.</source>
        <translation>Optag et talememo eller importér lyd. Tolvan gemmer det lokalt og starter transskription og resumé automatisk.</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>Start talememo</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>Importér lyd</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>Ikke transskriberet endnu</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;…&quot; menu.</source>
        <translation>Ingen optagelser i denne mappe endnu. Nye optagelser og importer havner her, så længe den er valgt, og du kan flytte en optagelse hertil fra dens »…«-menu.</translation>
    </message>
    <message>
        <source>No recordings match your search.</source>
        <translation>Ingen optagelser matcher din søgning.</translation>
    </message>
    <message>
        <source>No recordings match this filter.</source>
        <translation>Ingen optagelser matcher dette filter.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Varighed</translation>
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
        <translation>Tolvan - Lokal transskription</translation>
    </message>
    <message>
        <source>In queue…</source>
        <translation>I kø…</translation>
    </message>
    <message>
        <source>Waiting for the speech model, whose download failed</source>
        <translation>Venter på talemodellen, som ikke kunne downloades</translation>
    </message>
    <message>
        <source>Waiting for the speech model, whose file can&apos;t be used</source>
        <translation>Venter på talemodellen, hvis fil ikke kan bruges</translation>
    </message>
    <message>
        <source>Waiting for the summary model, whose download failed</source>
        <translation>Venter på resumémodellen, som ikke kunne downloades</translation>
    </message>
    <message>
        <source>Waiting for the summary model, whose file can&apos;t be used</source>
        <translation>Venter på resumémodellen, hvis fil ikke kan bruges</translation>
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
        <translation>Transskriberer…</translation>
    </message>
    <message>
        <source>Summarizing…</source>
        <translation>Laver resumé…</translation>
    </message>
    <message>
        <source>Identifying speakers…</source>
        <translation>Genkender talere…</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>Resumé mislykkedes</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>Transskription mislykkedes</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>Tjek transskription</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>Resumé efter download</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>Ikke transskriberet</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>Ingen transskription</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>Intet resumé</translation>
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
        <translation>Alle optagelser</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Optagelse</translation>
    </message>
</context>
<context>
    <name>ModelDownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation>Transskriptionerne er klar. AI-downloadet gøres færdigt (%1&#xa0;%); resuméer tilføjes, når det er færdigt.</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>Talemodellen downloades (%1&#xa0;%). Du kan optage nu; transskriptioner starter automatisk.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added and speakers identified when it&apos;s done.</source>
        <translation>Transskriptionerne er klar. AI-downloadet gøres færdigt (%1&#xa0;%); resuméer tilføjes, og talere genkendes, når det er færdigt.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); speakers are identified when it&apos;s done.</source>
        <translation>Transskriptionerne er klar. AI-downloadet gøres færdigt (%1&#xa0;%); talere genkendes, når det er færdigt.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%).</source>
        <translation>Transskriptionerne er klar. AI-downloadet gøres færdigt (%1&#xa0;%).</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>AI-modellerne er ikke installeret endnu. Du kan optage nu, men transskriptioner starter først, når de er.</translation>
    </message>
    <message>
        <source>%1 could not be downloaded: %2. Recordings wait for it. Try again, or choose a model file you already have.</source>
        <translation>%1 kunne ikke downloades: %2. Optagelser venter på den. Prøv igen, eller vælg en modelfil, du allerede har.</translation>
    </message>
    <message>
        <source>%1 could not be downloaded. Recordings wait for it. Try again, or choose a model file you already have.</source>
        <translation>%1 kunne ikke downloades. Optagelser venter på den. Prøv igen, eller vælg en modelfil, du allerede har.</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>Download af AI-modellerne stoppede. Tjek din internetforbindelse, og prøv igen.</translation>
    </message>
    <message>
        <source>Waiting to retry… (%1)</source>
        <translation>Venter på at prøve igen… (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Vælg en fil</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Fuldfør opsætning</translation>
    </message>
</context>
<context>
    <name>ModelDownloadDialog</name>
    <message>
        <source>%1 can&apos;t be used</source>
        <translation>%1 kan ikke bruges</translation>
    </message>
    <message>
        <source>%1%  ·  %2 of %3 MB</source>
        <translation>%1&#xa0;%  ·  %2 af %3 MB</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Could not download %1</source>
        <translation>Kunne ikke downloade %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Downloader %1</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>Venter på, at %1 er downloadet. Derefter følger %2, og så starter transskriptionen.</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>Transskriptionen starter automatisk, når modellen er klar. Du kan skjule dette vindue og bruge programmet imens.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Annuller download</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igen</translation>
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
        <translation>GitHub-API: %1</translation>
    </message>
    <message>
        <source>No release asset matches &apos;%1&apos;</source>
        <translation>Ingen udgivelsesfil matcher »%1«</translation>
    </message>
    <message>
        <source>Binary &apos;%1&apos; not found in archive</source>
        <translation>Programfilen »%1« blev ikke fundet i arkivet</translation>
    </message>
    <message>
        <source>Failed to copy binary to %1</source>
        <translation>Kunne ikke kopiere programfilen til %1</translation>
    </message>
    <message>
        <source>Extraction failed (exit %1)</source>
        <translation>Udpakning mislykkedes (afslutningskode %1)</translation>
    </message>
    <message>
        <source>Extraction failed: %1 could not be started</source>
        <translation>Udpakning mislykkedes: %1 kunne ikke startes</translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation>Ikke nok ledig diskplads: %1 MB kræves, %2 MB ledig.</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>Kan ikke skrive midlertidig fil: %1</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download mislykkedes: %1</translation>
    </message>
    <message>
        <source>The server sent something other than the file</source>
        <translation>Serveren sendte noget andet end filen</translation>
    </message>
    <message>
        <source>The server resumed at another position</source>
        <translation>Serveren genoptog overførslen på en anden position</translation>
    </message>
    <message>
        <source>The server stopped sending</source>
        <translation>Serveren holdt op med at sende</translation>
    </message>
    <message>
        <source>The connection closed after %1 of %2 MB</source>
        <translation>Forbindelsen blev lukket efter %1 af %2 MB</translation>
    </message>
    <message>
        <source>The server redirected to an unusable address</source>
        <translation>Serveren omdirigerede til en adresse, der ikke kan bruges</translation>
    </message>
    <message>
        <source>A redirect from https to http was refused</source>
        <translation>En omdirigering fra https til http blev afvist</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>For mange omdirigeringer</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>Modelfilen kunne ikke gemmes. Tjek, at disken har nok ledig plads.</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>Download mislykkedes: HTTP %1</translation>
    </message>
    <message>
        <source>The downloaded program has no checksum to verify it against</source>
        <translation>Det downloadede program har ingen kontrolsum at blive kontrolleret mod</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>Den downloadede fil bestod ikke integritetskontrollen</translation>
    </message>
    <message>
        <source>Whisper Small</source>
        <translation>Whisper Small</translation>
    </message>
    <message>
        <source>Fastest. Works well on any machine.</source>
        <translation>Hurtigst. Fungerer godt på enhver computer.</translation>
    </message>
    <message>
        <source>Whisper Medium</source>
        <translation>Whisper Medium</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>Mere præcis. Mærkbart langsommere uden GPU.</translation>
    </message>
    <message>
        <source>Whisper Large v3 Turbo</source>
        <translation>Whisper Large v3 Turbo</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>Mest præcis, og hurtigere end Medium på en GPU.</translation>
    </message>
    <message>
        <source>Qwen 3.5 2B</source>
        <translation>Qwen 3.5 2B</translation>
    </message>
    <message>
        <source>AI summarization model</source>
        <translation>AI-model til resuméer</translation>
    </message>
    <message>
        <source>Speaker turn detection model</source>
        <translation>Model til genkendelse af taleskift</translation>
    </message>
    <message>
        <source>Speaker voice embedding model</source>
        <translation>Model til talernes stemmeaftryk</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call</source>
        <translation>Stemmemodel til den anden side af et opkald</translation>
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
        <translation>Talerstemmer i opkald</translation>
    </message>
    <message>
        <source>The model file&apos;s chat template can&apos;t be used. Choose another model file.</source>
        <translation>Modelfilens chatskabelon kan ikke bruges. Vælg en anden modelfil.</translation>
    </message>
    <message>
        <source>The model file is damaged. Download it again.</source>
        <translation>Modelfilen er beskadiget. Download den igen.</translation>
    </message>
    <message>
        <source>The model file is damaged. Choose another model file.</source>
        <translation>Modelfilen er beskadiget. Vælg en anden modelfil.</translation>
    </message>
    <message>
        <source>The download keeps breaking off.</source>
        <translation>Downloadet bliver ved med at blive afbrudt.</translation>
    </message>
    <message>
        <source>%1. What was downloaded so far is kept, and the next try continues from there.</source>
        <translation>%1. Det, der allerede er downloadet, bevares, og næste forsøg fortsætter derfra.</translation>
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
        <translation>Transskribering er i gang…</translation>
    </message>
    <message>
        <source>This recording waits for the speech model, whose file can&apos;t be used. The notice in the library says what to do.</source>
        <translation>Denne optagelse venter på talemodellen, hvis fil ikke kan bruges. Meddelelsen i biblioteket fortæller, hvad du kan gøre.</translation>
    </message>
    <message>
        <source>This recording waits for the speech model, whose download failed. Try the download again in the library, or choose a model file you already have.</source>
        <translation>Denne optagelse venter på talemodellen, som ikke kunne downloades. Prøv at downloade igen i biblioteket, eller vælg en modelfil, du allerede har.</translation>
    </message>
    <message>
        <source>This recording waits for the speech model to finish downloading.</source>
        <translation>Denne optagelse venter på, at talemodellen bliver færdig med at downloade.</translation>
    </message>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>Denne optagelse er ikke transskriberet endnu.</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>Der blev ikke fundet tale i denne fil. Den indeholder måske kun musik, støj eller stilhed: afspil den for at tjekke.</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and is the input chosen in the sound settings.</source>
        <translation>Der blev ikke fundet tale i denne optagelse. Hvis nogen talte, opfangede mikrofonen det ikke: tjek, at den ikke er slået fra, og at den er valgt som indgang i lydindstillingerne.</translation>
    </message>
    <message>
        <source>Tolvan couldn&apos;t read the audio in this file. It may be damaged, or in a format Tolvan can&apos;t decode.</source>
        <translation>Tolvan kunne ikke læse lyden i denne fil. Den er måske beskadiget eller i et format, Tolvan ikke kan afkode.</translation>
    </message>
    <message>
        <source>There wasn&apos;t enough memory to load the speech model. Close other programs or choose a smaller model, then transcribe again.</source>
        <translation>Der var ikke hukommelse nok til at indlæse talemodellen. Luk andre programmer, eller vælg en mindre model, og transskribér igen.</translation>
    </message>
    <message>
        <source>The transcript could not be saved to your library. Free some disk space or check that the library folder can be written to, then transcribe again.</source>
        <translation>Transskriptionen kunne ikke gemmes i dit bibliotek. Frigør diskplads, eller tjek, at der kan skrives i biblioteksmappen, og transskribér igen.</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>Transskriptionen mislykkedes. Du kan prøve igen, for eksempel med en anden model eller på CPU&apos;en.</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>Mikrofonindstillinger</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transskribér</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>Resuméet er klar</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>Transskriptionen er klar</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Klik for at åbne optagelsen.</translation>
    </message>
</context>
<context>
    <name>NotificationsBell</name>
    <message>
        <source>Notifications</source>
        <translation>Notifikationer</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>Hurtigere</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>Mere præcis</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>Alt kører på denne computer</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>Optag, eller slip en fil</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>En transskription med talere og et resumé</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>Spørg, søg, eksportér</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>Optagelser, transskriptioner og resuméer laves og gemmes her.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. An AI model file can&apos;t be used; you can record now and replace it later.</source>
        <translation>Optagelser, transskriptioner og resuméer laves og opbevares her. En AI-modelfil kan ikke bruges; du kan optage nu og udskifte den senere.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded; you can record now, and later try again or choose a model file you already have.</source>
        <translation>Optagelser, transskriptioner og resuméer laves og opbevares her. Nogle AI-modeller kunne ikke downloades; du kan optage nu og senere prøve igen eller vælge en modelfil, du allerede har.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>Optagelser, transskriptioner og resuméer laves og gemmes her. AI-modellerne downloades nu; du kan optage imens.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>Optagelser, transskriptioner og resuméer laves og gemmes her. AI-modellerne downloades, når du starter opsætningen.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window.</source>
        <translation>Optag din mikrofon, eller et opkald med »Optag fra program«. Lyd- og videofiler kan trækkes ind i vinduet.</translation>
    </message>
    <message>
        <source>Tolvan tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>Tolvan kan skelne talerne fra hinanden, og du kan give dem navne. Et resumé er valgfrit: møde, interview, forelæsning eller talememo.</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>Stil spørgsmål på tværs af dine optagelser, søg i transskriptioner, og eksportér til Word eller PDF.</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>AI-modellerne er klar</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>Downloader AI-modeller, %1&#xa0;%</translation>
    </message>
    <message>
        <source>Tolvan gets useful in one recording</source>
        <translation>Tolvan bliver nyttig allerede efter én optagelse</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Spring over</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Trin %1 af %2</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1 (anbefalet til denne computer)</translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation>%1, installeret</translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation>%1, %2 MB</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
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
        <translation>Afspilning er sat på pause under optagelse.</translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation>Tidligere transskriptioner</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>Gemt, da denne optagelse blev kørt igen med en anden model, så du kan sammenligne dem.</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation> (indeholder dine rettelser)</translation>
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
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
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
        <translation>Fuldført</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Behandler</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Whisper-transskription</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>AI-resumé</translation>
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
        <translation>Søg efter titel eller dato…</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Ældste først</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Nyeste først</translation>
    </message>
    <message>
        <source>No recordings are waiting to be processed.</source>
        <translation>Ingen optagelser venter på at blive behandlet.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Summary</source>
        <translation>Resumé</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>AI-chat</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transskription</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>Krypteringsnøgle ikke fundet</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keyring.</source>
        <translation>Nøglen til databasekrypteringen kunne ikke læses fra din nøglering.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>Fortsæt uden kryptering</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>Fejl ved initialisering af database</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>Databasen kunne ikke initialiseres.</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>Databasemappen er muligvis skrivebeskyttet eller utilgængelig.

Nuværende sti: %1

Vil du vælge en anden lagerplacering?</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>Bibliotek ikke fundet</translation>
    </message>
    <message>
        <source>Tolvan cannot find your library in %1.</source>
        <translation>Tolvan kan ikke finde dit bibliotek i %1.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>Hvis det ligger på et eksternt drev, så tilslut drevet, og klik på »Prøv igen«. Hvis drevet nu har et andet navn eller bogstav, så vælg den mappe, hvor biblioteket ligger nu.</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Vælg mappe…</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>Start et nyt bibliotek</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>Flytter bibliotek</translation>
    </message>
    <message>
        <source>There is already a Tolvan library in %1.</source>
        <translation>Der findes allerede et Tolvan-bibliotek i %1.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>Åbn det bibliotek i stedet? Dit nuværende bibliotek bliver i %1.</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>Åbn det bibliotek</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>Behold det nuværende bibliotek</translation>
    </message>
    <message>
        <source>Moving your library to %1…</source>
        <translation>Flytter dit bibliotek til %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Library in Use</source>
        <translation>Biblioteket er i brug</translation>
    </message>
    <message>
        <source>The library in %1 is in use by another Tolvan program.</source>
        <translation>Biblioteket i %1 bruges af et andet Tolvan-program.</translation>
    </message>
    <message>
        <source>Quit the other Tolvan program, or give this one another storage folder, then start Tolvan again.</source>
        <translation>Afslut det andet Tolvan-program, eller giv dette en anden lagermappe, og start så Tolvan igen.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keyring prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Klik på »Prøv igen«, hvis du ved en fejl lukkede systemets nøgleringsforespørgsel. »Fortsæt uden kryptering« åbner dit bibliotek ukrypteret og slår kryptering fra i Indstillinger.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keyring prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Klik på »Prøv igen«, hvis du ved en fejl lukkede systemets nøgleringsforespørgsel, eller på »Afslut« for at lukke programmet.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Din database er krypteret og kan ikke åbnes uden nøglen.</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>Dekryptering mislykkedes</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>Databasen kunne ikke dekrypteres. Krypteringen forbliver slået til.</translation>
    </message>
    <message>
        <source>Keyring access may have been revoked or the key deleted.</source>
        <translation>Adgangen til nøgleringen er muligvis tilbagekaldt, eller nøglen er slettet.</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>Vælg lagermappe</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>Start et nyt, tomt bibliotek i %1?

Dit eksisterende bibliotek slettes ikke. Vælg dets mappe i Indstillinger for at bruge det igen senere.</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>Vælg dit biblioteks mappe</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>Intet bibliotek her</translation>
    </message>
    <message>
        <source>There is no Tolvan library in %1. Start a new, empty library there?</source>
        <translation>Der er intet Tolvan-bibliotek i %1. Start et nyt, tomt bibliotek der?</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>Bibliotek flyttet</translation>
    </message>
    <message numerus="yes">
        <source>Your library is now in %1, but %Ln file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>Dit bibliotek ligger nu i %1, men %Ln fil kunne ikke slettes fra %2. Du kan selv slette den.</numerusform>
            <numerusform>Dit bibliotek ligger nu i %1, men %Ln filer kunne ikke slettes fra %2. Du kan selv slette dem.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1 ligger inde i bibliotekets egen mappe. Dit bibliotek bliver i %2.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>Der er ikke nok ledig plads i %1: biblioteket kræver %2. Dit bibliotek bliver i %3.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>Flytningen blev annulleret. Dit bibliotek bliver i %1.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>Dit bibliotek kunne ikke flyttes til %1. Det bliver i %2.

%3</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Møde</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Optagelse</translation>
    </message>
    <message>
        <source>Settings Cannot Be Saved</source>
        <translation>Indstillingerne kan ikke gemmes</translation>
    </message>
    <message>
        <source>Tolvan&apos;s settings file holds values it cannot use, and the file cannot be changed. Tolvan starts without those values, and changes to the settings kept in that file last only until it quits.</source>
        <translation>Tolvans indstillingsfil indeholder værdier, som Tolvan ikke kan bruge, og filen kan ikke ændres. Tolvan starter uden de værdier, og ændringer af indstillingerne i den fil gælder kun, indtil Tolvan lukkes.</translation>
    </message>
    <message>
        <source>Check that %1 can be written to and that the disk has free space, then start Tolvan again.</source>
        <translation>Tjek, at der kan skrives til %1, og at der er ledig plads på disken, og start derefter Tolvan igen.</translation>
    </message>
</context>
<context>
    <name>QSQLCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>Fejl ved åbning af database</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>Fejl ved lukning af database</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>Kan ikke starte transaktion</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Kan ikke gennemføre transaktion</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>Kan ikke rulle transaktion tilbage</translation>
    </message>
</context>
<context>
    <name>QSQLCipherResult</name>
    <message>
        <source>Unable to fetch row</source>
        <translation>Kan ikke hente række</translation>
    </message>
    <message>
        <source>No query</source>
        <translation>Ingen forespørgsel</translation>
    </message>
    <message>
        <source>Unable to execute statement</source>
        <translation>Kan ikke udføre sætning</translation>
    </message>
    <message>
        <source>Unable to execute multiple statements at a time</source>
        <translation>Kan ikke udføre flere sætninger ad gangen</translation>
    </message>
    <message>
        <source>Unable to reset statement</source>
        <translation>Kan ikke nulstille sætning</translation>
    </message>
    <message>
        <source>Parameter count mismatch</source>
        <translation>Antallet af parametre stemmer ikke</translation>
    </message>
    <message>
        <source>Unable to bind parameters</source>
        <translation>Kan ikke binde parametre</translation>
    </message>
</context>
<context>
    <name>RecordStart</name>
    <message>
        <source>Tolvan needs access to your microphone to record audio. When you click Allow, you will be asked for your permission.</source>
        <translation>Tolvan skal have adgang til din mikrofon for at optage lyd. Når du klikker på Tillad, bliver du bedt om din tilladelse.</translation>
    </message>
    <message>
        <source>Tolvan needs a microphone to record audio. Connect or switch on an input in the sound settings, then return here and start again.</source>
        <translation>Tolvan skal bruge en mikrofon for at optage lyd. Tilslut eller tænd en indgang i lydindstillingerne, vend så tilbage hertil, og start igen.</translation>
    </message>
    <message>
        <source>Tolvan needs access to the sound of other apps. Allow it in the sound settings, then return here and start again.</source>
        <translation>Tolvan skal have adgang til lyden fra andre programmer. Tillad det i lydindstillingerne, vend så tilbage hertil, og start igen.</translation>
    </message>
    <message>
        <source>Permission Required</source>
        <translation>Tilladelse påkrævet</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Tillad</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ikke nu</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Åbn lydindstillinger</translation>
    </message>
    <message>
        <source>Record the other side of your calls?</source>
        <translation>Optag den anden side af dine opkald?</translation>
    </message>
    <message>
        <source>Tolvan records the sound of other apps to hear the other side of your calls - it never captures your screen.</source>
        <translation>Tolvan optager lyden fra andre programmer for at høre den anden side af dine opkald - den optager aldrig din skærm.</translation>
    </message>
    <message>
        <source>Without it, Tolvan records your microphone only, which is all you need for in-person meetings.</source>
        <translation>Uden dette optager Tolvan kun din mikrofon, og det er alt, du behøver til fysiske møder.</translation>
    </message>
    <message>
        <source>Enable system audio</source>
        <translation>Slå systemlyd til</translation>
    </message>
    <message>
        <source>Record my microphone only</source>
        <translation>Optag kun min mikrofon</translation>
    </message>
    <message>
        <source>Restart Tolvan</source>
        <translation>Genstart Tolvan</translation>
    </message>
    <message>
        <source>Allow Tolvan to record the sound of other apps. Tolvan then needs to restart before it can hear other apps.%1</source>
        <translation>Tillad Tolvan at optage lyden fra andre programmer. Derefter skal Tolvan genstarte, før den kan høre andre programmer.%1</translation>
    </message>
    <message>
        <source>Recordings being processed continue after the restart.</source>
        <translation>Optagelser, der er under behandling, fortsætter efter genstarten.</translation>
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
        <translation>Transskriberet</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Resumeret</translation>
    </message>
</context>
<context>
    <name>RecordingFailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Tolvan could not start the recording: the recordings folder %1 cannot be created. Check that the disk is connected and the folder can be written to, or choose another folder in Settings.</source>
        <translation>Tolvan kunne ikke starte optagelsen: optagelsesmappen %1 kan ikke oprettes. Tjek, at disken er tilsluttet, og at der kan skrives i mappen, eller vælg en anden mappe i Indstillinger.</translation>
    </message>
    <message>
        <source>Tolvan could not start the recording: it cannot write to %1. Free some disk space or check that the folder can be written to, then try again.</source>
        <translation>Tolvan kunne ikke starte optagelsen: der kan ikke skrives til %1. Frigør diskplads, eller tjek, at der kan skrives i mappen, og prøv igen.</translation>
    </message>
    <message>
        <source>The recording could not be saved as an audio file. What was recorded is kept in %1, and Tolvan tries to save it again the next time it starts. Free some disk space or check that the folder can be written to.</source>
        <translation>Optagelsen kunne ikke gemmes som lydfil. Det optagne opbevares i %1, og Tolvan prøver at gemme det igen, næste gang programmet starter. Frigør diskplads, eller tjek, at der kan skrives i mappen.</translation>
    </message>
    <message>
        <source>Recording stopped: Tolvan could not write to the disk (%1). What was recorded until then is kept in %2 and saved to your library. Free some disk space, then record again.</source>
        <translation>Optagelsen stoppede: Tolvan kunne ikke skrive til disken (%1). Det, der var optaget indtil da, opbevares i %2 og gemmes i dit bibliotek. Frigør diskplads, og optag derefter igen.</translation>
    </message>
    <message>
        <source>Recording stopped: the computer&apos;s sound could no longer be recorded. What was recorded until then is saved to your library. Check that a sound output is available, then record again.</source>
        <translation>Optagelsen stoppede: computerens lyd kunne ikke længere optages. Det, der var optaget indtil da, gemmes i dit bibliotek. Tjek, at der er en lydudgang til rådighed, og optag derefter igen.</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>Mig</translation>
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
        <translation>Indlæser talemodellen…</translation>
    </message>
    <message>
        <source>Detecting the language…</source>
        <translation>Finder sproget…</translation>
    </message>
    <message>
        <source>Transcribing again… %1%</source>
        <translation>Transskriberer igen… %1&#xa0;%</translation>
    </message>
    <message>
        <source>Transcribing… %1%</source>
        <translation>Transskriberer… %1&#xa0;%</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transskriberer…</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>Forbereder lyden…</translation>
    </message>
    <message>
        <source>Another recording&apos;s speakers are being identified. Try again when that is done.</source>
        <translation>En anden optagelses talere er ved at blive genkendt. Prøv igen, når det er færdigt.</translation>
    </message>
    <message>
        <source>The speaker models are not installed.</source>
        <translation>Talermodellerne er ikke installeret.</translation>
    </message>
    <message>
        <source>It could not be started.</source>
        <translation>Den kunne ikke startes.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumé</translation>
    </message>
    <message>
        <source>Writing the summary failed.</source>
        <translation>Resuméet kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Writing the summary failed: the AI model&apos;s file is damaged.</source>
        <translation>Resuméet kunne ikke skrives: AI-modellens fil er beskadiget.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model&apos;s file is damaged.</source>
        <translation>Intet resumé endnu: AI-modellens fil er beskadiget.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model could not be downloaded.</source>
        <translation>Intet resumé endnu: AI-modellen kunne ikke downloades.</translation>
    </message>
    <message>
        <source>The AI model&apos;s file is damaged, so the AI can&apos;t answer. Download it again, or choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>AI-modellens fil er beskadiget, så AI&apos;en kan ikke svare. Download den igen, eller vælg en anden modelfil under »Model til resuméer« i Indstillinger.</translation>
    </message>
    <message>
        <source>The AI model&apos;s file is damaged, so the AI can&apos;t answer. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>AI-modellens fil er beskadiget, så AI&apos;en kan ikke svare. Vælg en anden modelfil under »Model til resuméer« i Indstillinger.</translation>
    </message>
    <message>
        <source>The AI model could not be downloaded, so the AI can&apos;t answer. Try the download again, or choose a model file you already have for &quot;Summarization Model&quot; in Settings.</source>
        <translation>AI-modellen kunne ikke downloades, så AI&apos;en kan ikke svare. Prøv at downloade igen, eller vælg en modelfil, du allerede har, under »Model til resuméer« i Indstillinger.</translation>
    </message>
    <message>
        <source>The AI model has not been downloaded yet, so the AI can&apos;t answer. Its download is shown under &quot;Summarization Model&quot; in Settings.</source>
        <translation>AI-modellen er ikke downloadet endnu, så AI&apos;en kan ikke svare. Du kan følge downloaden under »Model til resuméer« i Indstillinger.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model&apos;s file is damaged.</source>
        <translation>Resuméet blev skrevet uden talernavne. Det kan ikke skrives igen lige nu: AI-modellens fil er beskadiget.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model could not be downloaded.</source>
        <translation>Resuméet blev skrevet uden talernavne. Det kan ikke skrives igen lige nu: AI-modellen kunne ikke downloades.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Resuméet blev skrevet uden talernavne. Det kan ikke skrives igen lige nu: AI-modellens chatskabelon kan ikke bruges. Vælg en anden modelfil under »Model til resuméer« i Indstillinger.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Nyeste</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for the speaker models.</source>
        <translation>Talerne i denne optagelse venter på talermodellerne.</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for a speaker model whose file can&apos;t be used. The notice in the library says what to do.</source>
        <translation>Talerne i denne optagelse venter på en talermodel, hvis fil ikke kan bruges. Meddelelsen i biblioteket fortæller, hvad du kan gøre.</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for a speaker model whose download failed. Try the download again in the library, or choose a model file you already have.</source>
        <translation>Talerne i denne optagelse venter på en talermodel, som ikke kunne downloades. Prøv at downloade igen i biblioteket, eller vælg en modelfil, du allerede har.</translation>
    </message>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>Genkender talere %1&#xa0;%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>Denne optagelse blev transskriberet uden genkendelse af talere. Du kan køre den nu; det tager et par minutter og kører i baggrunden.</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>Talere genkendes automatisk, mens en optagelse transskriberes. Klik på en taler for at give vedkommende et navn.</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Antal talere</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>Genkend talere</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>Genkend igen</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>Optaget af en anden optagelse</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>Genkendelse af talere mislykkedes: %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>Resuméet blev skrevet uden talernavne.</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>Lav resumé igen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln segment(s) · %1</source>
        <translation>
            <numerusform>%Ln afsnit · %1</numerusform>
            <numerusform>%Ln afsnit · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the summary failed: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Resuméet kunne ikke skrives: AI-modellens chatskabelon kan ikke bruges. Vælg en anden modelfil under »Model til resuméer« i Indstillinger.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Intet resumé endnu: AI-modellens chatskabelon kan ikke bruges. Vælg en anden modelfil under »Model til resuméer« i Indstillinger.</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>Intet resumé endnu. Det skrives ud fra din redigerede transskription.</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>Intet resumé endnu.</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>Lav resumé</translation>
    </message>
    <message>
        <source>A summary follows once the transcript is ready.</source>
        <translation>Et resumé følger, når transskriptionen er klar.</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>Skriver resuméet</translation>
    </message>
    <message>
        <source>A new summary follows once the transcript is ready.</source>
        <translation>Et nyt resumé følger, når transskriptionen er klar.</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>Skriver et nyt resumé</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>Lav nyt resumé som</translation>
    </message>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Spørg om dette møde…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>Du kan spørge, når transskriptionen er klar…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>Transskribér denne optagelse for at spørge om den</translation>
    </message>
    <message>
        <source>Summary &amp; chat</source>
        <translation>Resumé &amp; chat</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>Opsummer de vigtigste beslutninger</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>Hvilke opgaver blev aftalt?</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>Hvilke spørgsmål blev ikke afklaret?</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>Hvad forpligtede hver deltager sig til?</translation>
    </message>
    <message>
        <source>This recording</source>
        <translation>Denne optagelse</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Denne mappe</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Alle optagelser</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>Svar ud fra optagelserne i »%1«</translation>
    </message>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>Lang optagelse: svarene bruger resuméet og de passager, der er mest relevante for hvert spørgsmål.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>Ryd spørgsmål</translation>
    </message>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>Klik på de spørgsmål og svar, du har brug for</translation>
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
        <translation>Vælg alle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>Spørg om hvad som helst i alle dine optagelser</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>Spørg om hvad som helst i optagelserne i »%1«</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>Spørg om hvad som helst i dette møde</translation>
    </message>
    <message>
        <source>Tolvan finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>Tolvan finder de optagelser, der passer til dit spørgsmål, og henviser til dem. Alt bliver på denne computer.</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>Svarene kommer kun fra denne mappes optagelser, med henvisning til dem, der blev brugt. Alt bliver på denne computer.</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>Svarene kommer fra transskriptionen og bliver på denne computer.</translation>
    </message>
    <message numerus="yes">
        <source>Reading %Ln recording(s): %1</source>
        <translation>
            <numerusform>Læser %Ln optagelse: %1</numerusform>
            <numerusform>Læser %Ln optagelser: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>Søger i dine optagelser</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>Læser transskriptionen</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Tænker</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fejl: %1</translation>
    </message>
    <message numerus="yes">
        <source>Speaker identification finished: %Ln speaker(s) found.</source>
        <translation>
            <numerusform>Genkendelse af talere er færdig: %Ln taler fundet.</numerusform>
            <numerusform>Genkendelse af talere er færdig: %Ln talere fundet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribed</source>
        <translation>Transskriberet</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Resumeret</translation>
    </message>
    <message>
        <source>Transcribe again…</source>
        <translation>Transskribér igen…</translation>
    </message>
    <message>
        <source>Transcribe…</source>
        <translation>Transskribér…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Flyt til mappe</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Optagelse på pause</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Optager</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>Gemmer optagelse…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>Klar til at optage</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>Ingen lyd fra mikrofonen.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>Tjek mikrofonindstillinger</translation>
    </message>
    <message>
        <source>Check your sound settings.</source>
        <translation>Tjek dine lydindstillinger.</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Optag fra program</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>Mikrofonoptagelse</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>genoptag</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>ReviewDialogs</name>
    <message>
        <source>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</source>
        <translation>%1 er ikke downloadet endnu. Cirka %2 MB hentes, før transskriptionen starter.</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. It will be downloaded before transcription starts.</source>
        <translation>%1 er ikke downloadet endnu. Den downloades, før transskriptionen starter.</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>Talerne genkendes igen. Navne, du har givet dem, bevares, hvor stemmerne passer.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Eksport mislykkedes</translation>
    </message>
    <message>
        <source>Tolvan could not write the file. Check that the folder exists and has free space, then export again.</source>
        <translation>Tolvan kunne ikke skrive filen. Tjek, at mappen findes og har ledig plads, og eksportér så igen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Gem som PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Gem som Word-dokument</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Word-dokumenter (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>Gem som ren tekst</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstfiler (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Gem som Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown-filer (*.md)</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>Omdøb taler</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>Talerens navn</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>Kør transskription igen?</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>Kør igen</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Denne optagelse transskriberes igen med %1, og der skrives et nyt resumé ud fra resultatet. Den nuværende transskription bevares og kan stadig læses under »Tidligere transskriptioner«, så du kan sammenligne de to modeller.</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Denne optagelse transskriberes igen med %1. Den nuværende transskription bevares og kan stadig læses under »Tidligere transskriptioner«, så du kan sammenligne de to modeller.</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>Erstat din redigerede transskription?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>Kør igen og erstat</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>Du har redigeret denne transskription manuelt. Hvis du kører igen med %1, erstattes det, der vises, med en ny transskription. Din redigerede version slettes ikke. Den gemmes sammen med den model, der lavede den, under »Tidligere transskriptioner«, men den vil ikke længere være den version, der vises eller eksporteres.</translation>
    </message>
</context>
<context>
    <name>ReviewHeader</name>
    <message>
        <source>Add to folder</source>
        <translation>Føj til mappe</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>AI-chat</translation>
    </message>
    <message>
        <source>Hide summary &amp; chat</source>
        <translation>Skjul resumé &amp; chat</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>Vis resumé &amp; chat</translation>
    </message>
</context>
<context>
    <name>SearchIndexBanner</name>
    <message>
        <source>The disk is full.</source>
        <translation>Disken er fuld.</translation>
    </message>
    <message>
        <source>The library folder cannot be written to.</source>
        <translation>Der kan ikke skrives til biblioteksmappen.</translation>
    </message>
    <message>
        <source>The library file could not be read or written.</source>
        <translation>Biblioteksfilen kunne ikke læses eller skrives.</translation>
    </message>
    <message>
        <source>Another program kept the library busy.</source>
        <translation>Et andet program holdt biblioteket optaget.</translation>
    </message>
    <message>
        <source>An unexpected error stopped it.</source>
        <translation>En uventet fejl afbrød reparationen.</translation>
    </message>
    <message>
        <source>The search index could not be repaired.</source>
        <translation>Søgeindekset kunne ikke repareres.</translation>
    </message>
    <message>
        <source>Repairing the search index… %1%</source>
        <translation>Reparerer søgeindekset… %1&#xa0;%</translation>
    </message>
    <message>
        <source>Search still finds every recording, only more slowly. Tolvan tries again at its next start.</source>
        <translation>Søgningen finder stadig alle optagelser, bare langsommere. Tolvan prøver igen ved næste start.</translation>
    </message>
    <message>
        <source>Search still finds every recording meanwhile, only more slowly.</source>
        <translation>Søgningen finder stadig alle optagelser imens, bare langsommere.</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>Mig</translation>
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
        <translation>GPU (%1) — stoppet efter et nedbrud</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>GPU&apos;en bruges ikke, fordi programmet lukkede uventet, mens det brugte den. CPU&apos;en bruges i stedet.</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>GPU (%1) bruges ikke, fordi programmet lukkede uventet, mens det brugte den. De andre muligheder virker stadig.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Lydindstillinger</translation>
    </message>
    <message>
        <source>Recordings include a microphone, and none is available.</source>
        <translation>Optagelser bruger en mikrofon, men der er ingen tilgængelig.</translation>
    </message>
    <message>
        <source>Capturing the sound of other apps is not possible. Check the sound settings.</source>
        <translation>Det er ikke muligt at optage lyden fra andre programmer. Tjek lydindstillingerne.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>Inputenhed til optagelse</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>Ingen mikrofon fundet</translation>
    </message>
    <message>
        <source>Microphone Gain</source>
        <translation>Mikrofonforstærkning</translation>
    </message>
    <message>
        <source>Adjust microphone level before mixing</source>
        <translation>Justér mikrofonniveauet før mixning</translation>
    </message>
    <message>
        <source>System Audio Gain</source>
        <translation>Forstærkning af systemlyd</translation>
    </message>
    <message>
        <source>Adjust system audio level before mixing</source>
        <translation>Justér systemlydens niveau før mixning</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Kontrol</translation>
    </message>
    <message>
        <source>Setup Status</source>
        <translation>Opsætningsstatus</translation>
    </message>
    <message>
        <source>Required for system audio capture</source>
        <translation>Påkrævet for at optage systemlyd</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>ikke kontrolleret endnu</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>ingen fundet</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>ikke tilgængelig</translation>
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
        <translation>Tjek igen</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Åbn lydindstillinger</translation>
    </message>
    <message>
        <source>No mic captured</source>
        <translation>Ingen mikrofon opfanget</translation>
    </message>
    <message>
        <source>Connect a microphone or switch one on in the sound settings, then click Re-check.</source>
        <translation>Tilslut en mikrofon, eller tænd en i lydindstillingerne, og klik så på Tjek igen.</translation>
    </message>
    <message>
        <source>No system audio captured</source>
        <translation>Ingen systemlyd opfanget</translation>
    </message>
    <message>
        <source>Check that an output device is active in the sound settings, then click Re-check.</source>
        <translation>Tjek, at en outputenhed er aktiv i lydindstillingerne, og klik så på Tjek igen.</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>Filstier</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>Mappe til optagelser</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>Hvor lydfiler gemmes</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gennemse</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Tolvan starts again.</source>
        <translation>Dit bibliotek flyttes til %1, når Tolvan starter igen.</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>Annuller flytning</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>Vælg mappe til optagelser</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>Flyt bibliotek</translation>
    </message>
    <message>
        <source>Tolvan moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>Tolvan flytter dine optagelser, transskriptioner og resuméer til %1, når programmet starter igen, og sletter dem derefter fra den nuværende mappe.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flyt</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>Slået fra, mens offlinetilstand er slået til.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>Kunne ikke kontakte serveren. Tjek din forbindelse, og prøv igen.</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>Der er ingen opdateringsoplysninger lige nu.</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Programsprog</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>Vælg programmets visningssprog</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Opdateringer</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Tjekker…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnosticering</translation>
    </message>
    <message>
        <source>Export logs, crash records, a description of this computer and your settings to a folder you can send to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.</source>
        <translation>Eksportér logge, nedbrudsrapporter, en beskrivelse af denne computer og dine indstillinger til en mappe, du kan sende til support. Optagelser, transskriptioner, resuméer, dine egne instruktioner og din egen ordliste medtages aldrig.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Eksportér diagnosticering</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>Send nedbrudsrapporter automatisk</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>Når programmet er stoppet uventet, sendes en kort rapport ved næste start: hvad programmet var i gang med, typen af nedbrud og stacksporet. Aldrig optagelser, transskriptioner, resuméer eller chat.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Send anonym brugsstatistik</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>Hjælp med at finde ud af, hvor folk går i stå: hvilke skærme og knapper du bruger, din programversion, dit system og sprog, og klassen af din computers hukommelse, processor og grafikkort. Sendes med et tilfældigt enheds-id, aldrig med optagelser, transskriptioner, resuméer eller chat.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>Genkend de enkelte talere automatisk</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>Del de andre deltagere op i Taler 1, 2, …, mens hver optagelse transskriberes. Kører på denne computer; slå fra for at spare CPU-tid på lange optagelser.</translation>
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
        <translation>Installeret</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 MB download</translation>
    </message>
    <message>
        <source>No model service is configured.</source>
        <translation>Der er ikke konfigureret nogen modeltjeneste.</translation>
    </message>
    <message>
        <source>The model service answered, but without a list of models. Your models stay as they are; try again later.</source>
        <translation>Modeltjenesten svarede, men uden en liste over modeller. Dine modeller forbliver, som de er; prøv igen senere.</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>Der er opdateringer — se modellerne ovenfor.</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>Dine modeller er opdaterede.</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Tale-til-tekst-model</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>Større modeller transskriberer mere præcist, men tager længere tid og kræver mere hukommelse.</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1 (ældre)</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>Model til resuméer</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>Model til talersegmentering</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>Model til talerstemmer</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>Model til talerstemmer i opkald</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 MB)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Ikke installeret</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Vælg fil…</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Download igen</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>Opdatering tilgængelig: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>Update available: %1</source>
        <translation>Opdatering tilgængelig: %1</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Opdaterer…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Installér opdatering</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Behandlingsenhed</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>Hvor transskription og resuméer kører. En ændring gælder fra næste optagelse.</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Modelliste</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>Søg på serveren efter nyere versioner af AI-modellerne.</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>Opdatér modelliste</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Opdatering installeret</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>Slet den tidligere model? Det frigør cirka %1 MB.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behold</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifikationer</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>Transskription og resumé klar</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>Når en optagelse er færdigbehandlet, mens du er i et andet program. Klik for at åbne den.</translation>
    </message>
    <message>
        <source>App and AI model notices</source>
        <translation>Meddelelser om programmet og AI-modeller</translation>
    </message>
    <message>
        <source>Notices about Tolvan, such as new AI models for this computer.</source>
        <translation>Meddelelser om Tolvan, for eksempel nye AI-modeller til denne computer.</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>Nyheder og tilbud</translation>
    </message>
    <message>
        <source>Occasional product news and discounts. Off unless you turn it on.</source>
        <translation>Nyheder om produktet og rabatter en gang imellem. Slået fra, medmindre du slår det til.</translation>
    </message>
    <message>
        <source>Tolvan can&apos;t show notifications yet</source>
        <translation>Tolvan kan ikke vise notifikationer endnu</translation>
    </message>
    <message>
        <source>No notification service answered. Until one runs, nothing appears on screen.</source>
        <translation>Ingen notifikationstjeneste svarede. Indtil der kører en, vises intet på skærmen.</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>Tillad notifikationer</translation>
    </message>
    <message>
        <source>Notifications are turned off for Tolvan in the system settings</source>
        <translation>Notifikationer er slået fra for Tolvan i systemindstillingerne</translation>
    </message>
    <message>
        <source>Only the system settings can turn them back on. Until then, notices still wait under the bell in the top bar.</source>
        <translation>Kun systemindstillingerne kan slå dem til igen. Indtil da venter meddelelser stadig under klokken i den øverste bjælke.</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Åbn systemindstillinger</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>Forbind aldrig til internettet</translation>
    </message>
    <message>
        <source>Tolvan then makes no connection on its own: no update checks, usage statistics, crash reports or notifications. Models download only when you start them, from the public model hub.</source>
        <translation>Tolvan opretter så ingen forbindelse af sig selv: ingen søgning efter opdateringer, brugsstatistik, nedbrudsrapporter eller notifikationer. Modeller downloades kun, når du selv starter det, fra den offentlige modelhub.</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>Du kan genstarte, når den aktuelle optagelse eller transskription er færdig.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Genstart nu</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sikkerhed</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>Fuld databasekryptering</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and stored securely in your system keyring. You may see a system prompt asking for keyring access — this is expected. Changes take effect after restarting Tolvan.</source>
        <translation>Krypterer din optagelsesdatabase med AES-256. En unik nøgle genereres og gemmes sikkert i dit systems nøglering. Systemet spørger måske om adgang til nøgleringen — det er forventet. Ændringer træder i kraft, når Tolvan er genstartet.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Slået til</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Slået fra</translation>
    </message>
    <message>
        <source>Restart Tolvan to apply the encryption change.</source>
        <translation>Genstart Tolvan for at anvende ændringen af krypteringen.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumé</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>Skriv et resumé automatisk</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>Skriv et resumé efter hver transskription. Slå fra for kun at få transskriptionen; du kan lave et resumé senere, for eksempel efter at have redigeret transskriptionen.</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>Standardtype for resuméer</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>Hvordan nye resuméer skrives. Enhver optagelse kan få et nyt resumé af en anden type fra dens resumépanel.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Egne instruktioner</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>Fortæl modellen, hvilken slags noter den skal skrive, for eksempel: »Oplist hver kundeforespørgsel med, hvem der bad om den.« Resuméet skrives på optagelsens sprog.</translation>
    </message>
    <message>
        <source>Describe the notes you want…</source>
        <translation>Beskriv de noter, du ønsker…</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>Navngiv optagelser automatisk</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>Erstat titler som »Optagelse - 2026-10-02 14:30« med en kort titel baseret på resuméet. Titler, du selv har skrevet, ændres aldrig.</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transskription</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>Transskribér nye optagelser automatisk</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>Start transskriptionen, så snart en optagelse er gemt, eller en fil er tilføjet. Slå fra for først at vælge model og behandlingsenhed for hver optagelse.</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Talt sprog</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>Genkendes som standard ud fra talen. Vælg et sprog, hvis dine optagelser altid er på det, eller hvis genkendelsen valgte det forkerte.</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>Egen ordliste</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>Navne, produktbetegnelser og forkortelser, som transskriptionen skal stave på din måde, adskilt af kommaer eller ét pr. linje. Gælder for nye transskriptioner og gentransskriptioner.</translation>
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
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Extracting…</source>
        <translation>Udpakker…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislykkedes</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>Forbered lokal AI</translation>
    </message>
    <message>
        <source>Tolvan needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>Tolvan skal bruge lokale modeller for at transskribere og lave resuméer på denne computer. Opsætningen kører én gang, og dine optagelser forbliver lokale.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>eller vælg en lokal fil</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Samlet fremskridt</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Some model files can&apos;t be used. Their rows say why and what to do.</source>
        <translation>Nogle modelfiler kan ikke bruges. Deres rækker fortæller hvorfor, og hvad du kan gøre.</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. The others go on downloading; then you can try again, or choose a file you already have for a failed one now.</source>
        <translation>Nogle modeller kunne ikke downloades. De andre downloades videre; derefter kan du prøve igen, eller du kan allerede nu vælge en fil, du har, til en mislykket model.</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>Nogle modeller kunne ikke downloades. Optagelser venter og transskriberes, når modellerne er her. Prøv igen, eller vælg en fil, du allerede har.</translation>
    </message>
    <message>
        <source>All downloads complete - Tolvan is fully ready!</source>
        <translation>Alle downloads er færdige - Tolvan er helt klar!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Start opsætning</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Downloader…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Vælg Whisper-modelfil</translation>
    </message>
    <message>
        <source>Select speaker model file: %1</source>
        <translation>Vælg talermodelfil: %1</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Vælg Llama/Qwen-modelfil</translation>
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
        <translation>Interview</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Forelæsning</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Møde</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Talememo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tilpasset</translation>
    </message>
</context>
<context>
    <name>SystemAudioBanner</name>
    <message>
        <source>Computer audio isn&apos;t being recorded: recording other apps is off for Tolvan. Your microphone is being recorded.</source>
        <translation>Computerlyd optages ikke: optagelse af andre programmer er slået fra for Tolvan. Din mikrofon optages.</translation>
    </message>
    <message>
        <source>Computer audio stopped. Recording continues with your microphone.</source>
        <translation>Computerlyden stoppede. Optagelsen fortsætter med din mikrofon.</translation>
    </message>
    <message>
        <source>Enable for next time</source>
        <translation>Slå til næste gang</translation>
    </message>
</context>
<context>
    <name>SystemNotifier</name>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
</context>
<context>
    <name>TextEditMenu</name>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gentag</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klip</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Indsæt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markér alt</translation>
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
        <translation>Mig</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>Ny taler</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>Omdøb »%1«…</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Saving recording…</source>
        <translation>Gemmer optagelse…</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>Klar til at optage</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>Ny optagelse</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>Optag mikrofon</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>Optag fra din mikrofon</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Optag fra program</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>Optag lyd fra ethvert program</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>Importér filer</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>Tilføj lyd- eller videofiler</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>En GPU-mulighed blev stoppet, efter at programmet lukkede uventet, mens det brugte den. Du kan prøve den igen i Indstillinger.</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>Der skrives intet resumé. Du kan lave et bagefter.</translation>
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
        <translation>GPU (%1) — stoppet efter et nedbrud</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transskribér igen</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transskribér</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Tale-til-tekst-model</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installeret</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 MB download</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Behandlingsenhed</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Talt sprog</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>TranscriptPane</name>
    <message>
        <source>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</source>
        <translation>Denne transskription ligner ikke talen i optagelsen, så der blev ikke skrevet noget resumé. Sproget blev sandsynligvis genkendt forkert. Transskribér igen, og vælg det talte sprog.</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transskribér igen</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>Den nye transskription mislykkedes, så den tidligere transskription blev bevaret.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>Teksten vises, efterhånden som den genkendes. Du kan redigere den, når transskriptionen er klar.</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript…</source>
        <translation>Søg i transskription…</translation>
    </message>
</context>
<context>
    <name>TranscriptTabRow</name>
    <message>
        <source>Transcribed with %1</source>
        <translation>Transskriberet med %1</translation>
    </message>
    <message>
        <source>Re-transcribing…</source>
        <translation>Transskriberer igen…</translation>
    </message>
    <message>
        <source>Identifying speakers…</source>
        <translation>Genkender talere…</translation>
    </message>
    <message>
        <source>Writing summary…</source>
        <translation>Skriver resumé…</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Behandler…</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>Transskriberet med %1. Klik for at køre igen med en anden model.</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>Tidligere transskriptioner (%1)</translation>
    </message>
    <message>
        <source>Transcribe again…</source>
        <translation>Transskribér igen…</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Genkend automatisk</translation>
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
        <translation>Optag talememo</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>Optag møde</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stop optagelse</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
</context>
<context>
    <name>UpdateKit</name>
    <message>
        <source>Version %1 of %2 is available (you have %3). Open its download page?</source>
        <translation>Version %1 af %2 er tilgængelig (du har %3). Åbn dens downloadside?</translation>
    </message>
    <message>
        <source>This update is required.</source>
        <translation>Denne opdatering er påkrævet.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Åbn downloadside</translation>
    </message>
    <message>
        <source>You are running the latest version (%1).</source>
        <translation>Du kører den nyeste version (%1).</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Softwareopdatering</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Opdateringsoplysningerne kunne ikke læses.</translation>
    </message>
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Tolvan did not close properly</source>
        <translation>Tolvan blev ikke lukket korrekt</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs, crash records, a description of this computer and your settings to a folder and send it to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.</source>
        <translation>Den seneste session sluttede uventet. Du kan eksportere programmets logge og nedbrudsrapporter, en beskrivelse af denne computer og dine indstillinger til en mappe og sende den til support. Optagelser, transskriptioner, resuméer, dine egne instruktioner og din egen ordliste medtages aldrig.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Eksportér diagnosticering</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ikke nu</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Genkender talere</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>Behandling i gang</translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>Tolvan genkender talerne i en optagelse. Dens transskription er gemt. Hvis du afslutter nu, stopper det, og du kan starte det igen fra optagelsen.</translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Tolvan.</source>
        <translation>Tolvan genkender talerne i en optagelse. Dens transskription er gemt. Hvis du afslutter nu, genkendes talerne igen, næste gang du åbner Tolvan.</translation>
    </message>
    <message>
        <source>Tolvan is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Tolvan.</source>
        <translation>Tolvan er stadig i gang med at transskribere eller lave resumé af en optagelse. Hvis du afslutter nu, stopper det og starter igen, næste gang du åbner Tolvan.</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Afslut alligevel</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>Transskriptioner venter</translation>
    </message>
    <message>
        <source>AI models are downloading</source>
        <translation>AI-modellerne downloades</translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation>Tolvan downloader stadig sine AI-modeller. Optagelser, der venter på dem, transskriberes, så snart downloadet er færdigt. Hvis du afslutter nu, sættes downloadet på pause og fortsætter, næste gang du åbner Tolvan.</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Tolvan.</source>
        <translation>Nogle optagelser venter på AI-modellerne. De transskriberes, når modellerne er installeret, næste gang du åbner Tolvan.</translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation>Tolvan downloader stadig sine AI-modeller. Hvis du afslutter nu, sættes downloadet på pause og fortsætter, næste gang du åbner Tolvan.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Keep Tolvan open</source>
        <translation>Hold Tolvan åben</translation>
    </message>
    <message>
        <source>Recording in progress</source>
        <translation>Optagelse i gang</translation>
    </message>
    <message>
        <source>Tolvan is recording. If you quit now, the recording stops and is finished the next time you open Tolvan.</source>
        <translation>Tolvan optager. Hvis du afslutter nu, stopper optagelsen og gøres færdig, næste gang du åbner Tolvan.</translation>
    </message>
</context>
</TS>
