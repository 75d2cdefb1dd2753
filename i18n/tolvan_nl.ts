<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AppDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ApplicationInfoModel</name>
    <message>
        <source>Display name</source>
        <translation>Weergavenaam</translation>
    </message>
    <message>
        <source>Display icon path</source>
        <translation>Pad van weergavepictogram</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>Weergaveversie</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Uitgever</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>Installatielocatie</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>Verwijderopdracht</translation>
    </message>
    <message>
        <source>URL info about</source>
        <translation>Informatie-URL</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Opmerkingen</translation>
    </message>
    <message>
        <source>Help link</source>
        <translation>Hulplink</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>Hulptelefoon</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>Toepassingspad</translation>
    </message>
</context>
<context>
    <name>AudioDeviceModel</name>
    <message>
        <source>Device ID</source>
        <translation>Apparaat-ID</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Apparaatnaam</translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation>IS STANDAARDAPPARAAT</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Herstelde opname</translation>
    </message>
</context>
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>Het AI-model kon niet worden geladen. Controleer het onderdeel ‘AI-modellen’ in Instellingen.</translation>
    </message>
    <message>
        <source>The AI model&apos;s chat template can&apos;t be used, so the AI can&apos;t answer. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Het chatsjabloon van het AI-model kan niet worden gebruikt, dus de AI kan niet antwoorden. Kies een ander modelbestand voor ‘Samenvattingsmodel’ in Instellingen.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>Dit transcript is te lang voor de AI-chat op deze computer. Probeer een specifiekere vraag.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>De AI kon deze keer niet antwoorden. Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>ChatSidebar</name>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>V:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>A:</translation>
    </message>
    <message numerus="yes">
        <source>%Ln message(s) copied</source>
        <translation>
            <numerusform>%Ln bericht gekopieerd</numerusform>
            <numerusform>%Ln berichten gekopieerd</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>Vraag en antwoord kopiëren</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Berichten selecteren</translation>
    </message>
</context>
<context>
    <name>ConsentQuestions</name>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation>Na elke transcriptie een samenvatting schrijven?</translation>
    </message>
    <message>
        <source>Tolvan can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>Tolvan kan een samenvatting schrijven zodra een transcript klaar is. Als u alleen de tekst nodig hebt, bijvoorbeeld om die eerst te bewerken of te anonimiseren, kunt u later met één klik een samenvatting maken. U kunt dit wijzigen in Instellingen.</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>Ja, automatisch</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>Nee, ik doe het zelf</translation>
    </message>
    <message>
        <source>Turn on notifications?</source>
        <translation>Meldingen inschakelen?</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>Stuur mij ook tips, nieuws en aanbiedingen</translation>
    </message>
    <message>
        <source>Tolvan can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>Tolvan kan u laten weten wanneer een transcript of samenvatting klaar is terwijl u in een andere app bezig bent, en wanneer er een beter AI-model voor deze computer klaarstaat. U kunt dit altijd wijzigen in Instellingen.</translation>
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
        <translation>Er is geen programma voor geluidsinstellingen geïnstalleerd. Open de geluidsinstellingen of het volumebeheer van uw bureaublad en controleer daar de microfoon.</translation>
    </message>
    <message>
        <source>No notification settings program is installed. Open your desktop&apos;s notification settings and allow notifications for Tolvan there.</source>
        <translation>Er is geen programma voor meldingsinstellingen geïnstalleerd. Open de meldingsinstellingen van uw bureaublad en sta daar meldingen voor Tolvan toe.</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>Sprekermodel niet gevonden: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>Kon %1 niet converteren voor sprekerherkenning</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>Deze opname is te lang om de sprekers te herkennen met het beschikbare geheugen.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>Kon de sprekermodellen niet initialiseren</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>Sprekerherkenning mislukt</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>Het audiobestand van deze opname is niet gevonden.</translation>
    </message>
    <message>
        <source>The speakers could not be saved.</source>
        <translation>De sprekers konden niet worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Changes not saved yet. Tolvan keeps trying.</source>
        <translation>Wijzigingen nog niet opgeslagen. Tolvan blijft het proberen.</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>Alle wijzigingen worden automatisch opgeslagen</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>Origineel herstellen</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>Geen transcript beschikbaar</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>De app is onverwacht gestopt tijdens ‘%1’</translation>
    </message>
</context>
<context>
    <name>ExportChip</name>
    <message>
        <source>Exporting…</source>
        <translation>Exporteren…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation>Exporteren naar TXT, PDF, MD</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%Ln selected)</source>
        <translation>
            <numerusform>AI-chat toevoegen (%Ln geselecteerd)</numerusform>
            <numerusform>AI-chat toevoegen (%Ln geselecteerd)</numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation>AI-chat toevoegen</translation>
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
        <translation>Platte tekst (.txt)</translation>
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
        <translation>Opgeslagen: ‘%1’</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Tonen in map</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>FolderDialogs</name>
    <message numerus="yes">
        <source>Its %Ln recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>De %Ln opname erin blijft in uw bibliotheek, zonder map.</numerusform>
            <numerusform>De %Ln opnamen erin blijven in uw bibliotheek, zonder map.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Opname verwijderen</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>De opname en het bijbehorende audiobestand worden definitief verwijderd. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Opname hernoemen</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Naam van opname</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>Mapnaam, bijv. Sollicitatiegesprekken</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Aanmaken</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Map hernoemen</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>Er is al een map met de naam ‘%1’.</translation>
    </message>
    <message>
        <source>The folder could not be renamed.</source>
        <translation>De map kon niet worden hernoemd.</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>Map niet hernoemd</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Map verwijderen</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>‘%1’ verwijderen?</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>De map is leeg.</translation>
    </message>
    <message>
        <source>Recording Not Deleted</source>
        <translation>Opname niet verwijderd</translation>
    </message>
    <message>
        <source>The recording&apos;s files could not be set aside for deletion, so nothing was deleted. Check that the library folder can be written to, then try again.</source>
        <translation>De bestanden van de opname konden niet apart worden gezet om te verwijderen, dus er is niets verwijderd. Controleer of er in de bibliotheekmap kan worden geschreven en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Recording Not Renamed</source>
        <translation>Opname niet hernoemd</translation>
    </message>
    <message>
        <source>The recording could not be renamed. Check that the library folder can be written to, then try again.</source>
        <translation>De opname kon niet worden hernoemd. Controleer of er in de bibliotheekmap kan worden geschreven en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Folder Not Created</source>
        <translation>Map niet aangemaakt</translation>
    </message>
    <message>
        <source>The folder could not be created. Check that the library folder can be written to, then try again.</source>
        <translation>De map kon niet worden aangemaakt. Controleer of er in de bibliotheekmap kan worden geschreven en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Folder Not Deleted</source>
        <translation>Map niet verwijderd</translation>
    </message>
    <message>
        <source>The folder could not be deleted. Its recordings stay in it. Check that the library folder can be written to, then try again.</source>
        <translation>De map kon niet worden verwijderd. De opnamen erin blijven staan. Controleer of er in de bibliotheekmap kan worden geschreven en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>Alle opnamen</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Geen map</translation>
    </message>
    <message>
        <source>New folder…</source>
        <translation>Nieuwe map…</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;…</source>
        <translation>‘%1’ hernoemen…</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;…</source>
        <translation>‘%1’ verwijderen…</translation>
    </message>
</context>
<context>
    <name>ImportBanner</name>
    <message>
        <source>Importing…</source>
        <translation>Importeren…</translation>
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
        <translation>Vragen en antwoorden, meestal twee personen</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>College</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>Een lezing of les, meestal één spreker</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Spraakmemo</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>Uw eigen notities, één spreker</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Vergadering</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>Meerdere mensen in gesprek</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Iets anders</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>Gebruikt uw standaard samenvattingstype</translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation>Kan deze bestanden niet importeren</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>Deze bestanden kunnen niet worden geïmporteerd. Ondersteund: %1</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>het heeft geen geluidsspoor</translation>
    </message>
    <message>
        <source>its sound is in a format Tolvan can&apos;t decode (%1)</source>
        <translation>het geluid is in een formaat dat Tolvan niet kan decoderen (%1)</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>het bestand is er niet meer</translation>
    </message>
    <message>
        <source>it has %1 sound channels; Tolvan reads at most %2</source>
        <translation>het heeft %1 geluidskanalen; Tolvan leest er hoogstens %2</translation>
    </message>
    <message>
        <source>its sound is sampled at %1 Hz; Tolvan reads %2 to %3 Hz</source>
        <translation>het geluid is bemonsterd op %1 Hz; Tolvan leest %2 tot %3 Hz</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Tolvan can read, or it is damaged</source>
        <translation>het is geen audio- of videobestand dat Tolvan kan lezen, of het is beschadigd</translation>
    </message>
    <message>
        <source>Files Not Imported</source>
        <translation>Bestanden niet geïmporteerd</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %Ln file(s)</source>
        <translation>
            <numerusform>Kon %Ln bestand niet kopiëren</numerusform>
            <numerusform>Kon %Ln bestanden niet kopiëren</numerusform>
        </translation>
    </message>
    <message>
        <source>Select audio files to add</source>
        <translation>Audiobestanden selecteren om toe te voegen</translation>
    </message>
    <message>
        <source>Audio &amp; video files (%1)</source>
        <translation>Audio- &amp; videobestanden (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation>Sleep audio- of videobestanden hierheen om ze te transcriberen</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>Kan dit bestand niet importeren</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…en nog %1</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>De andere importeren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>Wat voor opname is dit?</translation>
    </message>
    <message numerus="yes">
        <source>What are these %Ln recordings?</source>
        <translation>
            <numerusform>Wat zijn deze %Ln opnamen?</numerusform>
            <numerusform>Wat zijn deze %Ln opnamen?</numerusform>
        </translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Tolvan looks for. You can change both later.</source>
        <translation>Dit bepaalt het soort samenvatting en hoeveel sprekers Tolvan zoekt. U kunt beide later wijzigen.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Aantal sprekers</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Geen map</translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation>Bestanden gekopieerd</translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message>
        <source>Transcriptions</source>
        <translation>Transcripties</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln item</numerusform>
            <numerusform>%Ln items</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries…</source>
        <translation>Zoeken in titels, transcripten en samenvattingen…</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Lijstweergave</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rasterweergave</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>Op titel</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Oudste eerst</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Nieuwste eerst</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>Begin met één privé-opname</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Tolvan saves it locally and starts the transcript and summary automatically.</source>
        <translation>Neem een spraakmemo op of importeer audio. Tolvan bewaart het lokaal en start het transcript en de samenvatting automatisch.</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>Spraakmemo starten</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>Audio importeren</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>Nog niet getranscribeerd</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;…&quot; menu.</source>
        <translation>Nog geen opnamen in deze map. Nieuwe opnamen en imports komen hier terecht zolang de map geselecteerd is, en u kunt een opname hierheen verplaatsen via het ‘…’-menu.</translation>
    </message>
    <message>
        <source>No recordings match your search.</source>
        <translation>Er zijn geen opnamen die overeenkomen met uw zoekopdracht.</translation>
    </message>
    <message>
        <source>No recordings match this filter.</source>
        <translation>Er zijn geen opnamen die overeenkomen met dit filter.</translation>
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
        <translation>Duur</translation>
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
        <translation>Tolvan - Lokale transcriptie</translation>
    </message>
    <message>
        <source>In queue…</source>
        <translation>In wachtrij…</translation>
    </message>
    <message>
        <source>Waiting for the speech model, whose download failed</source>
        <translation>Wacht op het spraakmodel, waarvan de download is mislukt</translation>
    </message>
    <message>
        <source>Waiting for the speech model, whose file can&apos;t be used</source>
        <translation>Wacht op het spraakmodel, waarvan het bestand onbruikbaar is</translation>
    </message>
    <message>
        <source>Waiting for the summary model, whose download failed</source>
        <translation>Wacht op het samenvattingsmodel, waarvan de download is mislukt</translation>
    </message>
    <message>
        <source>Waiting for the summary model, whose file can&apos;t be used</source>
        <translation>Wacht op het samenvattingsmodel, waarvan het bestand onbruikbaar is</translation>
    </message>
    <message>
        <source>Waiting for models (%1%)</source>
        <translation>Wachten op modellen (%1%)</translation>
    </message>
    <message>
        <source>Waiting for models</source>
        <translation>Wachten op modellen</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcriberen…</translation>
    </message>
    <message>
        <source>Summarizing…</source>
        <translation>Samenvatten…</translation>
    </message>
    <message>
        <source>Identifying speakers…</source>
        <translation>Sprekers herkennen…</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>Samenvatting mislukt</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>Transcriptie mislukt</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>Transcript controleren</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>Samenvatting na download</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>Niet getranscribeerd</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>Geen transcriptie</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>Geen samenvatting</translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation>Niet verwerkt</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Verwerkt</translation>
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
        <translation>%1 u %2 min</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Geen map</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Alle opnamen</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
</context>
<context>
    <name>ModelDownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation>Transcripten zijn klaar. De AI-download wordt afgerond (%1%); samenvattingen worden toegevoegd zodra die klaar is.</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>Het spraakmodel wordt gedownload (%1%). U kunt nu al opnemen; transcripten starten automatisch.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added and speakers identified when it&apos;s done.</source>
        <translation>Transcripten zijn klaar. De AI-download wordt afgerond (%1%); samenvattingen worden toegevoegd en sprekers herkend zodra die klaar is.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); speakers are identified when it&apos;s done.</source>
        <translation>Transcripten zijn klaar. De AI-download wordt afgerond (%1%); sprekers worden herkend zodra die klaar is.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%).</source>
        <translation>Transcripten zijn klaar. De AI-download wordt afgerond (%1%).</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>De AI-modellen zijn nog niet geïnstalleerd. U kunt nu al opnemen, maar transcripten starten pas als ze dat wel zijn.</translation>
    </message>
    <message>
        <source>%1 could not be downloaded: %2. Recordings wait for it. Try again, or choose a model file you already have.</source>
        <translation>%1 kon niet worden gedownload: %2. Opnamen wachten erop. Probeer het opnieuw, of kies een modelbestand dat u al hebt.</translation>
    </message>
    <message>
        <source>%1 could not be downloaded. Recordings wait for it. Try again, or choose a model file you already have.</source>
        <translation>%1 kon niet worden gedownload. Opnamen wachten erop. Probeer het opnieuw, of kies een modelbestand dat u al hebt.</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>De download van de AI-modellen is gestopt. Controleer uw internetverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Waiting to retry… (%1)</source>
        <translation>Wachten om opnieuw te proberen… (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Kies een bestand</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Installatie voltooien</translation>
    </message>
</context>
<context>
    <name>ModelDownloadDialog</name>
    <message>
        <source>%1 can&apos;t be used</source>
        <translation>%1 kan niet worden gebruikt</translation>
    </message>
    <message>
        <source>%1%  ·  %2 of %3 MB</source>
        <translation>%1%  ·  %2 van %3 MB</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Could not download %1</source>
        <translation>Kon %1 niet downloaden</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 downloaden</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>Wachten tot %1 is gedownload. Daarna volgt %2, en dan begint de transcriptie.</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>De transcriptie begint automatisch zodra het model klaar is. U kunt dit venster verbergen en de app intussen blijven gebruiken.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Download annuleren</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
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
        <translation>Geen release-asset komt overeen met ‘%1’</translation>
    </message>
    <message>
        <source>Binary &apos;%1&apos; not found in archive</source>
        <translation>Programma ‘%1’ niet gevonden in archief</translation>
    </message>
    <message>
        <source>Failed to copy binary to %1</source>
        <translation>Kon programma niet kopiëren naar %1</translation>
    </message>
    <message>
        <source>Extraction failed (exit %1)</source>
        <translation>Uitpakken mislukt (afsluitcode %1)</translation>
    </message>
    <message>
        <source>Extraction failed: %1 could not be started</source>
        <translation>Uitpakken mislukt: %1 kon niet worden gestart</translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation>Niet genoeg vrije schijfruimte: %1 MB nodig, %2 MB vrij.</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>Kan tijdelijk bestand niet schrijven: %1</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download mislukt: %1</translation>
    </message>
    <message>
        <source>The server sent something other than the file</source>
        <translation>De server stuurde iets anders dan het bestand</translation>
    </message>
    <message>
        <source>The server resumed at another position</source>
        <translation>De server hervatte de overdracht op een andere positie</translation>
    </message>
    <message>
        <source>The server stopped sending</source>
        <translation>De server stopte met verzenden</translation>
    </message>
    <message>
        <source>The connection closed after %1 of %2 MB</source>
        <translation>De verbinding werd gesloten na %1 van %2 MB</translation>
    </message>
    <message>
        <source>The server redirected to an unusable address</source>
        <translation>De server stuurde door naar een onbruikbaar adres</translation>
    </message>
    <message>
        <source>A redirect from https to http was refused</source>
        <translation>Een doorverwijzing van https naar http is geweigerd</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Te veel doorverwijzingen</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>Kon het modelbestand niet opslaan. Controleer of de schijf genoeg vrije ruimte heeft.</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>Download mislukt: HTTP %1</translation>
    </message>
    <message>
        <source>The downloaded program has no checksum to verify it against</source>
        <translation>Voor het gedownloade programma is geen controlesom om het mee te verifiëren</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>Gedownload bestand heeft de integriteitscontrole niet doorstaan</translation>
    </message>
    <message>
        <source>Whisper Small</source>
        <translation>Whisper Small</translation>
    </message>
    <message>
        <source>Fastest. Works well on any machine.</source>
        <translation>Snelst. Werkt goed op elke computer.</translation>
    </message>
    <message>
        <source>Whisper Medium</source>
        <translation>Whisper Medium</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>Nauwkeuriger. Merkbaar trager zonder GPU.</translation>
    </message>
    <message>
        <source>Whisper Large v3 Turbo</source>
        <translation>Whisper Large v3 Turbo</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>Meest nauwkeurig, en sneller dan Medium op een GPU.</translation>
    </message>
    <message>
        <source>Qwen 3.5 2B</source>
        <translation>Qwen 3.5 2B</translation>
    </message>
    <message>
        <source>AI summarization model</source>
        <translation>AI-model voor samenvattingen</translation>
    </message>
    <message>
        <source>Speaker turn detection model</source>
        <translation>Model voor het herkennen van sprekerwisselingen</translation>
    </message>
    <message>
        <source>Speaker voice embedding model</source>
        <translation>Model voor stemkenmerken van sprekers</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call</source>
        <translation>Stemmodel voor de andere kant van een gesprek</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>Sprekersegmentatie</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>Sprekerstemmen</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>Sprekerstemmen bij gesprekken</translation>
    </message>
    <message>
        <source>The model file&apos;s chat template can&apos;t be used. Choose another model file.</source>
        <translation>Het chatsjabloon van het modelbestand kan niet worden gebruikt. Kies een ander modelbestand.</translation>
    </message>
    <message>
        <source>The model file is damaged. Download it again.</source>
        <translation>Het modelbestand is beschadigd. Download het opnieuw.</translation>
    </message>
    <message>
        <source>The model file is damaged. Choose another model file.</source>
        <translation>Het modelbestand is beschadigd. Kies een ander modelbestand.</translation>
    </message>
    <message>
        <source>The download keeps breaking off.</source>
        <translation>De download wordt steeds afgebroken.</translation>
    </message>
    <message>
        <source>%1. What was downloaded so far is kept, and the next try continues from there.</source>
        <translation>%1. Wat al is gedownload, blijft bewaard en de volgende poging gaat daar verder.</translation>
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
        <translation>Transcriberen is bezig…</translation>
    </message>
    <message>
        <source>This recording waits for the speech model, whose file can&apos;t be used. The notice in the library says what to do.</source>
        <translation>Deze opname wacht op het spraakmodel, waarvan het bestand niet kan worden gebruikt. De melding in de bibliotheek vertelt wat u kunt doen.</translation>
    </message>
    <message>
        <source>This recording waits for the speech model, whose download failed. Try the download again in the library, or choose a model file you already have.</source>
        <translation>Deze opname wacht op het spraakmodel, waarvan de download is mislukt. Probeer de download opnieuw in de bibliotheek, of kies een modelbestand dat u al hebt.</translation>
    </message>
    <message>
        <source>This recording waits for the speech model to finish downloading.</source>
        <translation>Deze opname wacht tot het spraakmodel is gedownload.</translation>
    </message>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>Deze opname is nog niet getranscribeerd.</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>Er is geen spraak gevonden in dit bestand. Het bevat misschien alleen muziek, ruis of stilte: speel het af om dit te controleren.</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and is the input chosen in the sound settings.</source>
        <translation>Er is geen spraak gevonden in deze opname. Als iemand heeft gesproken, heeft de microfoon dat niet opgevangen: controleer of die niet gedempt is en of die als invoer is gekozen in de geluidsinstellingen.</translation>
    </message>
    <message>
        <source>Tolvan couldn&apos;t read the audio in this file. It may be damaged, or in a format Tolvan can&apos;t decode.</source>
        <translation>Tolvan kon de audio in dit bestand niet lezen. Het is mogelijk beschadigd, of in een formaat dat Tolvan niet kan decoderen.</translation>
    </message>
    <message>
        <source>There wasn&apos;t enough memory to load the speech model. Close other programs or choose a smaller model, then transcribe again.</source>
        <translation>Er was niet genoeg geheugen om het spraakmodel te laden. Sluit andere programma&apos;s of kies een kleiner model en transcribeer opnieuw.</translation>
    </message>
    <message>
        <source>The transcript could not be saved to your library. Free some disk space or check that the library folder can be written to, then transcribe again.</source>
        <translation>Het transcript kon niet in uw bibliotheek worden opgeslagen. Maak schijfruimte vrij of controleer of er in de bibliotheekmap kan worden geschreven en transcribeer opnieuw.</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>Transcriptie mislukt. U kunt het opnieuw proberen, bijvoorbeeld met een ander model of op de CPU.</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>Microfooninstellingen</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcriberen</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>Samenvatting is klaar</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>Transcript is klaar</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Klik om de opname te openen.</translation>
    </message>
</context>
<context>
    <name>NotificationsBell</name>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>Sneller</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>Nauwkeuriger</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>Alles draait op deze computer</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>Neem op, of sleep een bestand hierheen</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>Een transcript met sprekers, en een samenvatting</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>Vragen, zoeken, exporteren</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>Opnamen, transcripten en samenvattingen worden hier gemaakt en bewaard.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. An AI model file can&apos;t be used; you can record now and replace it later.</source>
        <translation>Opnamen, transcripten en samenvattingen worden hier gemaakt en bewaard. Een AI-modelbestand kan niet worden gebruikt; u kunt nu al opnemen en het later vervangen.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded; you can record now, and later try again or choose a model file you already have.</source>
        <translation>Opnamen, transcripten en samenvattingen worden hier gemaakt en bewaard. Sommige AI-modellen konden niet worden gedownload; u kunt nu al opnemen, en het later opnieuw proberen of een modelbestand kiezen dat u al hebt.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>Opnamen, transcripten en samenvattingen worden hier gemaakt en bewaard. De AI-modellen worden nu gedownload; u kunt intussen al opnemen.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>Opnamen, transcripten en samenvattingen worden hier gemaakt en bewaard. De AI-modellen worden gedownload wanneer u de installatie start.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window.</source>
        <translation>Neem uw microfoon op, of een gesprek met ‘Opnemen uit app’. Audio- en videobestanden kunt u naar het venster slepen.</translation>
    </message>
    <message>
        <source>Tolvan tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>Tolvan houdt de sprekers uit elkaar, en u kunt ze een naam geven. Een samenvatting is optioneel: vergadering, interview, college of spraakmemo.</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>Stel vragen over uw opnamen, zoek in transcripten en exporteer naar Word of PDF.</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>AI-modellen zijn klaar</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>AI-modellen downloaden, %1%</translation>
    </message>
    <message>
        <source>Tolvan gets useful in one recording</source>
        <translation>Tolvan is al nuttig na één opname</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Stap %1 van %2</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1 (aanbevolen voor deze computer)</translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation>%1, geïnstalleerd</translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation>%1, %2 MB</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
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
        <translation>Afspelen is gepauzeerd tijdens het opnemen.</translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation>Eerdere transcripten</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>Bewaard toen deze opname opnieuw werd verwerkt met een ander model, zodat u ze kunt vergelijken.</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation> (bevat uw bewerkingen)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wachtend</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Whisper-transcriptie</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>AI-samenvatting</translation>
    </message>
    <message>
        <source>Processing Queue</source>
        <translation>Verwerkingswachtrij</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln item</numerusform>
            <numerusform>%Ln items</numerusform>
        </translation>
    </message>
    <message>
        <source>Search by title or date…</source>
        <translation>Zoeken op titel of datum…</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Oudste eerst</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Nieuwste eerst</translation>
    </message>
    <message>
        <source>No recordings are waiting to be processed.</source>
        <translation>Er wachten geen opnamen op verwerking.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>AI-chat</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcript</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>Versleutelingssleutel niet gevonden</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keyring.</source>
        <translation>De sleutel voor de databaseversleuteling kon niet uit uw sleutelbos worden gelezen.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>Doorgaan zonder versleuteling</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>Fout bij initialiseren van database</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>Kon de database niet initialiseren.</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>De databasemap is mogelijk tegen schrijven beveiligd of niet beschikbaar.

Huidig pad: %1

Wilt u een andere opslaglocatie kiezen?</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>Bibliotheek niet gevonden</translation>
    </message>
    <message>
        <source>Tolvan cannot find your library in %1.</source>
        <translation>Tolvan kan uw bibliotheek in %1 niet vinden.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>Als die op een externe schijf staat, sluit de schijf dan aan en klik op ‘Opnieuw proberen’. Heeft de schijf nu een andere naam of letter, kies dan de map waar de bibliotheek nu staat.</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Map kiezen…</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>Nieuwe bibliotheek beginnen</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>Bibliotheek verplaatsen</translation>
    </message>
    <message>
        <source>There is already a Tolvan library in %1.</source>
        <translation>Er staat al een Tolvan-bibliotheek in %1.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>Die bibliotheek openen? Uw huidige bibliotheek blijft in %1.</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>Die bibliotheek openen</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>Huidige bibliotheek behouden</translation>
    </message>
    <message>
        <source>Moving your library to %1…</source>
        <translation>Uw bibliotheek wordt verplaatst naar %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Library in Use</source>
        <translation>Bibliotheek in gebruik</translation>
    </message>
    <message>
        <source>The library in %1 is in use by another Tolvan program.</source>
        <translation>De bibliotheek in %1 wordt gebruikt door een ander Tolvan-programma.</translation>
    </message>
    <message>
        <source>Quit the other Tolvan program, or give this one another storage folder, then start Tolvan again.</source>
        <translation>Sluit het andere Tolvan-programma af of geef dit programma een andere opslagmap, en start Tolvan daarna opnieuw.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keyring prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Klik op ‘Opnieuw proberen’ als u de sleutelbosvraag van het systeem per ongeluk hebt gesloten. ‘Doorgaan zonder versleuteling’ opent uw bibliotheek onversleuteld en schakelt versleuteling uit in Instellingen.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keyring prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Klik op ‘Opnieuw proberen’ als u de sleutelbosvraag van het systeem per ongeluk hebt gesloten, of op ‘Afsluiten’ om te stoppen.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Uw database is versleuteld en kan niet worden geopend zonder de sleutel.</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>Ontsleutelen mislukt</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>Kon de database niet ontsleutelen. Versleuteling blijft ingeschakeld.</translation>
    </message>
    <message>
        <source>Keyring access may have been revoked or the key deleted.</source>
        <translation>De toegang tot de sleutelbos is mogelijk ingetrokken of de sleutel is verwijderd.</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>Opslagmap selecteren</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>Een nieuwe, lege bibliotheek beginnen in %1?

Uw bestaande bibliotheek wordt niet verwijderd. Om die later weer te gebruiken, kiest u de map ervan in Instellingen.</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>Kies de map van uw bibliotheek</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>Geen bibliotheek hier</translation>
    </message>
    <message>
        <source>There is no Tolvan library in %1. Start a new, empty library there?</source>
        <translation>Er is geen Tolvan-bibliotheek in %1. Daar een nieuwe, lege bibliotheek beginnen?</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>Bibliotheek verplaatst</translation>
    </message>
    <message numerus="yes">
        <source>Your library is now in %1, but %Ln file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>Uw bibliotheek staat nu in %1, maar %Ln bestand kon niet worden verwijderd uit %2. U kunt het zelf verwijderen.</numerusform>
            <numerusform>Uw bibliotheek staat nu in %1, maar %Ln bestanden konden niet worden verwijderd uit %2. U kunt ze zelf verwijderen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1 ligt in de eigen map van de bibliotheek. Uw bibliotheek blijft in %2.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>Er is niet genoeg vrije ruimte in %1: de bibliotheek heeft %2 nodig. Uw bibliotheek blijft in %3.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>Het verplaatsen is geannuleerd. Uw bibliotheek blijft in %1.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>Uw bibliotheek kon niet naar %1 worden verplaatst. Ze blijft in %2.

%3</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Vergadering</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Settings Cannot Be Saved</source>
        <translation>Instellingen kunnen niet worden opgeslagen</translation>
    </message>
    <message>
        <source>Tolvan&apos;s settings file holds values it cannot use, and the file cannot be changed. Tolvan starts without those values, and changes to the settings kept in that file last only until it quits.</source>
        <translation>Het instellingenbestand van Tolvan bevat waarden die Tolvan niet kan gebruiken, en het bestand kan niet worden gewijzigd. Tolvan start zonder die waarden, en wijzigingen in de instellingen in dat bestand gelden alleen tot Tolvan wordt afgesloten.</translation>
    </message>
    <message>
        <source>Check that %1 can be written to and that the disk has free space, then start Tolvan again.</source>
        <translation>Controleer of er naar %1 kan worden geschreven en of de schijf vrije ruimte heeft, en start Tolvan daarna opnieuw.</translation>
    </message>
</context>
<context>
    <name>QSQLCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>Fout bij openen van database</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>Fout bij sluiten van database</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>Kan transactie niet starten</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Kan transactie niet vastleggen</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>Kan transactie niet terugdraaien</translation>
    </message>
</context>
<context>
    <name>QSQLCipherResult</name>
    <message>
        <source>Unable to fetch row</source>
        <translation>Kan rij niet ophalen</translation>
    </message>
    <message>
        <source>No query</source>
        <translation>Geen query</translation>
    </message>
    <message>
        <source>Unable to execute statement</source>
        <translation>Kan instructie niet uitvoeren</translation>
    </message>
    <message>
        <source>Unable to execute multiple statements at a time</source>
        <translation>Kan niet meerdere instructies tegelijk uitvoeren</translation>
    </message>
    <message>
        <source>Unable to reset statement</source>
        <translation>Kan instructie niet resetten</translation>
    </message>
    <message>
        <source>Parameter count mismatch</source>
        <translation>Aantal parameters komt niet overeen</translation>
    </message>
    <message>
        <source>Unable to bind parameters</source>
        <translation>Kan parameters niet binden</translation>
    </message>
</context>
<context>
    <name>RecordStart</name>
    <message>
        <source>Tolvan needs access to your microphone to record audio. When you click Allow, you will be asked for your permission.</source>
        <translation>Tolvan heeft toegang tot uw microfoon nodig om audio op te nemen. Wanneer u op Toestaan klikt, wordt u om toestemming gevraagd.</translation>
    </message>
    <message>
        <source>Tolvan needs a microphone to record audio. Connect or switch on an input in the sound settings, then return here and start again.</source>
        <translation>Tolvan heeft een microfoon nodig om audio op te nemen. Sluit een invoer aan of schakel er een in bij de geluidsinstellingen, kom dan hier terug en begin opnieuw.</translation>
    </message>
    <message>
        <source>Tolvan needs access to the sound of other apps. Allow it in the sound settings, then return here and start again.</source>
        <translation>Tolvan heeft toegang nodig tot het geluid van andere apps. Sta dit toe in de geluidsinstellingen, kom dan hier terug en begin opnieuw.</translation>
    </message>
    <message>
        <source>Permission Required</source>
        <translation>Toestemming vereist</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Toestaan</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Geluidsinstellingen openen</translation>
    </message>
    <message>
        <source>Record the other side of your calls?</source>
        <translation>Ook de andere kant van uw gesprekken opnemen?</translation>
    </message>
    <message>
        <source>Tolvan records the sound of other apps to hear the other side of your calls - it never captures your screen.</source>
        <translation>Tolvan neemt het geluid van andere apps op om de andere kant van uw gesprekken te horen - uw scherm wordt nooit vastgelegd.</translation>
    </message>
    <message>
        <source>Without it, Tolvan records your microphone only, which is all you need for in-person meetings.</source>
        <translation>Zonder dit neemt Tolvan alleen uw microfoon op, en meer hebt u niet nodig voor vergaderingen ter plaatse.</translation>
    </message>
    <message>
        <source>Enable system audio</source>
        <translation>Systeemaudio inschakelen</translation>
    </message>
    <message>
        <source>Record my microphone only</source>
        <translation>Alleen mijn microfoon opnemen</translation>
    </message>
    <message>
        <source>Restart Tolvan</source>
        <translation>Tolvan herstarten</translation>
    </message>
    <message>
        <source>Allow Tolvan to record the sound of other apps. Tolvan then needs to restart before it can hear other apps.%1</source>
        <translation>Sta Tolvan toe het geluid van andere apps op te nemen. Daarna moet Tolvan herstarten voordat het andere apps kan horen.%1</translation>
    </message>
    <message>
        <source>Recordings being processed continue after the restart.</source>
        <translation>Opnamen die worden verwerkt, gaan na de herstart verder.</translation>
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
        <translation>Getranscribeerd</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Samengevat</translation>
    </message>
</context>
<context>
    <name>RecordingFailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Tolvan could not start the recording: the recordings folder %1 cannot be created. Check that the disk is connected and the folder can be written to, or choose another folder in Settings.</source>
        <translation>Tolvan kon de opname niet starten: de opnamemap %1 kan niet worden aangemaakt. Controleer of de schijf is aangesloten en of er in de map kan worden geschreven, of kies een andere map in Instellingen.</translation>
    </message>
    <message>
        <source>Tolvan could not start the recording: it cannot write to %1. Free some disk space or check that the folder can be written to, then try again.</source>
        <translation>Tolvan kon de opname niet starten: er kan niet worden geschreven naar %1. Maak schijfruimte vrij of controleer of er in de map kan worden geschreven en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The recording could not be saved as an audio file. What was recorded is kept in %1, and Tolvan tries to save it again the next time it starts. Free some disk space or check that the folder can be written to.</source>
        <translation>De opname kon niet als audiobestand worden opgeslagen. Wat is opgenomen, blijft bewaard in %1 en Tolvan probeert het bij de volgende start opnieuw op te slaan. Maak schijfruimte vrij of controleer of er in de map kan worden geschreven.</translation>
    </message>
    <message>
        <source>Recording stopped: Tolvan could not write to the disk (%1). What was recorded until then is kept in %2 and saved to your library. Free some disk space, then record again.</source>
        <translation>Opname gestopt: Tolvan kon niet naar de schijf schrijven (%1). Wat tot dan toe is opgenomen, blijft bewaard in %2 en wordt in uw bibliotheek opgeslagen. Maak schijfruimte vrij en neem daarna opnieuw op.</translation>
    </message>
    <message>
        <source>Recording stopped: the computer&apos;s sound could no longer be recorded. What was recorded until then is saved to your library. Check that a sound output is available, then record again.</source>
        <translation>Opname gestopt: het geluid van de computer kon niet meer worden opgenomen. Wat tot dan toe is opgenomen, wordt in uw bibliotheek opgeslagen. Controleer of er een geluidsuitvoer beschikbaar is en neem daarna opnieuw op.</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>Ik</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Anderen</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Spreker %1</translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
    <message>
        <source>Loading the speech model…</source>
        <translation>Spraakmodel laden…</translation>
    </message>
    <message>
        <source>Detecting the language…</source>
        <translation>Taal herkennen…</translation>
    </message>
    <message>
        <source>Transcribing again… %1%</source>
        <translation>Opnieuw transcriberen… %1%</translation>
    </message>
    <message>
        <source>Transcribing… %1%</source>
        <translation>Transcriberen… %1%</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcriberen…</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>Audio voorbereiden…</translation>
    </message>
    <message>
        <source>Another recording&apos;s speakers are being identified. Try again when that is done.</source>
        <translation>De sprekers van een andere opname worden al herkend. Probeer het opnieuw als dat klaar is.</translation>
    </message>
    <message>
        <source>The speaker models are not installed.</source>
        <translation>De sprekermodellen zijn niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>It could not be started.</source>
        <translation>Deze kon niet worden gestart.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <source>Writing the summary failed.</source>
        <translation>De samenvatting kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Writing the summary failed: the AI model&apos;s file is damaged.</source>
        <translation>De samenvatting kon niet worden geschreven: het bestand van het AI-model is beschadigd.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model&apos;s file is damaged.</source>
        <translation>Nog geen samenvatting: het bestand van het AI-model is beschadigd.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model could not be downloaded.</source>
        <translation>Nog geen samenvatting: het AI-model kon niet worden gedownload.</translation>
    </message>
    <message>
        <source>The AI model&apos;s file is damaged, so the AI can&apos;t answer. Download it again, or choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Het bestand van het AI-model is beschadigd, dus de AI kan niet antwoorden. Download het opnieuw of kies een ander modelbestand voor ‘Samenvattingsmodel’ in Instellingen.</translation>
    </message>
    <message>
        <source>The AI model&apos;s file is damaged, so the AI can&apos;t answer. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Het bestand van het AI-model is beschadigd, dus de AI kan niet antwoorden. Kies een ander modelbestand voor ‘Samenvattingsmodel’ in Instellingen.</translation>
    </message>
    <message>
        <source>The AI model could not be downloaded, so the AI can&apos;t answer. Try the download again, or choose a model file you already have for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Het AI-model kon niet worden gedownload, dus de AI kan niet antwoorden. Probeer de download opnieuw of kies een modelbestand dat u al hebt voor ‘Samenvattingsmodel’ in Instellingen.</translation>
    </message>
    <message>
        <source>The AI model has not been downloaded yet, so the AI can&apos;t answer. Its download is shown under &quot;Summarization Model&quot; in Settings.</source>
        <translation>Het AI-model is nog niet gedownload, dus de AI kan niet antwoorden. De download staat bij ‘Samenvattingsmodel’ in Instellingen.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model&apos;s file is damaged.</source>
        <translation>De samenvatting is geschreven zonder namen van sprekers. Ze kan nu niet opnieuw worden geschreven: het bestand van het AI-model is beschadigd.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model could not be downloaded.</source>
        <translation>De samenvatting is geschreven zonder namen van sprekers. Ze kan nu niet opnieuw worden geschreven: het AI-model kon niet worden gedownload.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>De samenvatting is geschreven zonder namen van sprekers. Ze kan nu niet opnieuw worden geschreven: het chatsjabloon van het AI-model kan niet worden gebruikt. Kies een ander modelbestand voor ‘Samenvattingsmodel’ in Instellingen.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Nieuwste</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for the speaker models.</source>
        <translation>De sprekers van deze opname wachten op de sprekermodellen.</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for a speaker model whose file can&apos;t be used. The notice in the library says what to do.</source>
        <translation>De sprekers van deze opname wachten op een sprekermodel waarvan het bestand niet kan worden gebruikt. De melding in de bibliotheek vertelt wat u kunt doen.</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for a speaker model whose download failed. Try the download again in the library, or choose a model file you already have.</source>
        <translation>De sprekers van deze opname wachten op een sprekermodel waarvan de download is mislukt. Probeer de download opnieuw in de bibliotheek, of kies een modelbestand dat u al hebt.</translation>
    </message>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>Sprekers herkennen %1%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>Deze opname is getranscribeerd zonder sprekerherkenning. U kunt die nu uitvoeren; dat duurt een paar minuten en gebeurt op de achtergrond.</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>Sprekers worden automatisch herkend terwijl een opname wordt getranscribeerd. Klik op een spreker om die een naam te geven.</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Aantal sprekers</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>Sprekers herkennen</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>Opnieuw herkennen</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>Bezig met een andere opname</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>Sprekerherkenning mislukt: %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>De samenvatting is geschreven zonder namen van sprekers.</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>Samenvatting opnieuw maken</translation>
    </message>
    <message numerus="yes">
        <source>%Ln segment(s) · %1</source>
        <translation>
            <numerusform>%Ln fragment · %1</numerusform>
            <numerusform>%Ln fragmenten · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the summary failed: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>De samenvatting kon niet worden geschreven: het chatsjabloon van het AI-model kan niet worden gebruikt. Kies een ander modelbestand voor ‘Samenvattingsmodel’ in Instellingen.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Nog geen samenvatting: het chatsjabloon van het AI-model kan niet worden gebruikt. Kies een ander modelbestand voor ‘Samenvattingsmodel’ in Instellingen.</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>Nog geen samenvatting. Die wordt geschreven op basis van uw bewerkte transcript.</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>Nog geen samenvatting.</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>Samenvatting maken</translation>
    </message>
    <message>
        <source>A summary follows once the transcript is ready.</source>
        <translation>Een samenvatting volgt zodra het transcript klaar is.</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>Samenvatting wordt geschreven</translation>
    </message>
    <message>
        <source>A new summary follows once the transcript is ready.</source>
        <translation>Een nieuwe samenvatting volgt zodra het transcript klaar is.</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>Nieuwe samenvatting wordt geschreven</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>Opnieuw samenvatten als</translation>
    </message>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Stel een vraag over deze vergadering…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>U kunt vragen stellen zodra het transcript klaar is…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>Transcribeer deze opname om er vragen over te stellen</translation>
    </message>
    <message>
        <source>Summary &amp; chat</source>
        <translation>Samenvatting &amp; chat</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>Vat de belangrijkste besluiten samen</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>Wat waren de actiepunten?</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>Welke vragen zijn open gebleven?</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>Waartoe heeft elke deelnemer zich verplicht?</translation>
    </message>
    <message>
        <source>This recording</source>
        <translation>Deze opname</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Deze map</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Alle opnamen</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>Antwoord op basis van de opnamen in ‘%1’</translation>
    </message>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>Lange opname: antwoorden gebruiken de samenvatting en de passages die het meest relevant zijn voor elke vraag.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>Vragen wissen</translation>
    </message>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>Klik op de vragen en antwoorden die u nodig hebt</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln geselecteerd</numerusform>
            <numerusform>%Ln geselecteerd</numerusform>
        </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>Vraag alles over al uw opnamen</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>Vraag alles over de opnamen in ‘%1’</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>Vraag alles over deze vergadering</translation>
    </message>
    <message>
        <source>Tolvan finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>Tolvan vindt de opnamen die bij uw vraag passen en vermeldt ze als bron. Alles blijft op deze computer.</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>Antwoorden komen alleen uit de opnamen in deze map, met de gebruikte als bron vermeld. Alles blijft op deze computer.</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>Antwoorden komen uit het transcript en blijven op deze computer.</translation>
    </message>
    <message numerus="yes">
        <source>Reading %Ln recording(s): %1</source>
        <translation>
            <numerusform>%Ln opname lezen: %1</numerusform>
            <numerusform>%Ln opnamen lezen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>Uw opnamen doorzoeken</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>Het transcript lezen</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Nadenken</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fout: %1</translation>
    </message>
    <message numerus="yes">
        <source>Speaker identification finished: %Ln speaker(s) found.</source>
        <translation>
            <numerusform>Sprekerherkenning voltooid: %Ln spreker gevonden.</numerusform>
            <numerusform>Sprekerherkenning voltooid: %Ln sprekers gevonden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribed</source>
        <translation>Getranscribeerd</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Samengevat</translation>
    </message>
    <message>
        <source>Transcribe again…</source>
        <translation>Opnieuw transcriberen…</translation>
    </message>
    <message>
        <source>Transcribe…</source>
        <translation>Transcriberen…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Naar map verplaatsen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Opname gepauzeerd</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname loopt</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>Opname opslaan…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>Klaar om op te nemen</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>Geen geluid van de microfoon.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>Microfooninstellingen controleren</translation>
    </message>
    <message>
        <source>Check your sound settings.</source>
        <translation>Controleer uw geluidsinstellingen.</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Opnemen uit app</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>Microfoonopname</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stoppen</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>hervatten</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pauzeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ReviewDialogs</name>
    <message>
        <source>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</source>
        <translation>%1 is nog niet gedownload. Er wordt ongeveer %2 MB opgehaald voordat de transcriptie begint.</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. It will be downloaded before transcription starts.</source>
        <translation>%1 is nog niet gedownload. Het model wordt gedownload voordat de transcriptie begint.</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>Sprekers worden opnieuw herkend. Namen die u ze hebt gegeven, blijven behouden waar de stemmen overeenkomen.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Exporteren mislukt</translation>
    </message>
    <message>
        <source>Tolvan could not write the file. Check that the folder exists and has free space, then export again.</source>
        <translation>Tolvan kon het bestand niet schrijven. Controleer of de map bestaat en vrije ruimte heeft, en exporteer dan opnieuw.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Opslaan als Word-document</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Word-documenten (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>Opslaan als platte tekst</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Opslaan als Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown-bestanden (*.md)</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>Spreker hernoemen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>Naam van spreker</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>Transcriptie opnieuw uitvoeren?</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>Opnieuw uitvoeren</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Deze opname wordt opnieuw getranscribeerd met %1, en uit het resultaat wordt een nieuwe samenvatting geschreven. Het huidige transcript blijft bewaard en leesbaar onder ‘Eerdere transcripten’, zodat u de twee modellen kunt vergelijken.</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Deze opname wordt opnieuw getranscribeerd met %1. Het huidige transcript blijft bewaard en leesbaar onder ‘Eerdere transcripten’, zodat u de twee modellen kunt vergelijken.</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>Uw bewerkte transcript vervangen?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>Opnieuw uitvoeren en vervangen</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>U hebt dit transcript met de hand bewerkt. Opnieuw uitvoeren met %1 vervangt wat op het scherm staat door een nieuwe transcriptie. Uw bewerkte versie wordt niet verwijderd. Die blijft, samen met het model dat haar maakte, bewaard onder ‘Eerdere transcripten’, maar is niet langer de versie die wordt getoond of geëxporteerd.</translation>
    </message>
</context>
<context>
    <name>ReviewHeader</name>
    <message>
        <source>Add to folder</source>
        <translation>Aan map toevoegen</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>AI-chat</translation>
    </message>
    <message>
        <source>Hide summary &amp; chat</source>
        <translation>Samenvatting &amp; chat verbergen</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>Samenvatting &amp; chat tonen</translation>
    </message>
</context>
<context>
    <name>SearchIndexBanner</name>
    <message>
        <source>The disk is full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message>
        <source>The library folder cannot be written to.</source>
        <translation>Er kan niet naar de bibliotheekmap worden geschreven.</translation>
    </message>
    <message>
        <source>The library file could not be read or written.</source>
        <translation>Het bibliotheekbestand kon niet worden gelezen of geschreven.</translation>
    </message>
    <message>
        <source>Another program kept the library busy.</source>
        <translation>Een ander programma hield de bibliotheek bezet.</translation>
    </message>
    <message>
        <source>An unexpected error stopped it.</source>
        <translation>Een onverwachte fout heeft het herstel onderbroken.</translation>
    </message>
    <message>
        <source>The search index could not be repaired.</source>
        <translation>De zoekindex kon niet worden hersteld.</translation>
    </message>
    <message>
        <source>Repairing the search index… %1%</source>
        <translation>Zoekindex wordt hersteld… %1%</translation>
    </message>
    <message>
        <source>Search still finds every recording, only more slowly. Tolvan tries again at its next start.</source>
        <translation>Zoeken vindt nog steeds alle opnamen, alleen langzamer. Tolvan probeert het opnieuw bij de volgende start.</translation>
    </message>
    <message>
        <source>Search still finds every recording meanwhile, only more slowly.</source>
        <translation>Zoeken vindt intussen nog steeds alle opnamen, alleen langzamer.</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>Ik</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>System default</source>
        <translation>Systeemstandaard</translation>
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
        <translation>GPU (%1) — gestopt na een crash</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>De GPU wordt niet gebruikt omdat de app onverwacht werd afgesloten terwijl die werd gebruikt. In plaats daarvan wordt de CPU gebruikt.</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>GPU (%1) wordt niet gebruikt omdat de app onverwacht werd afgesloten terwijl die werd gebruikt. De andere opties werken nog wel.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Audio-instellingen</translation>
    </message>
    <message>
        <source>Recordings include a microphone, and none is available.</source>
        <translation>Opnamen bevatten een microfoon, maar er is er geen beschikbaar.</translation>
    </message>
    <message>
        <source>Capturing the sound of other apps is not possible. Check the sound settings.</source>
        <translation>Het geluid van andere apps kan niet worden opgenomen. Controleer de geluidsinstellingen.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>Invoerapparaat voor opnemen</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>Geen microfoon gevonden</translation>
    </message>
    <message>
        <source>Microphone Gain</source>
        <translation>Microfoonversterking</translation>
    </message>
    <message>
        <source>Adjust microphone level before mixing</source>
        <translation>Microfoonniveau aanpassen vóór het mixen</translation>
    </message>
    <message>
        <source>System Audio Gain</source>
        <translation>Versterking systeemaudio</translation>
    </message>
    <message>
        <source>Adjust system audio level before mixing</source>
        <translation>Niveau van systeemaudio aanpassen vóór het mixen</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Controle</translation>
    </message>
    <message>
        <source>Setup Status</source>
        <translation>Installatiestatus</translation>
    </message>
    <message>
        <source>Required for system audio capture</source>
        <translation>Vereist voor het opnemen van systeemaudio</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>nog niet gecontroleerd</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>geen gevonden</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>niet beschikbaar</translation>
    </message>
    <message>
        <source>System audio (%1)</source>
        <translation>Systeemaudio (%1)</translation>
    </message>
    <message>
        <source>System audio</source>
        <translation>Systeemaudio</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>Opnieuw controleren</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Geluidsinstellingen openen</translation>
    </message>
    <message>
        <source>No mic captured</source>
        <translation>Geen microfoon opgenomen</translation>
    </message>
    <message>
        <source>Connect a microphone or switch one on in the sound settings, then click Re-check.</source>
        <translation>Sluit een microfoon aan of schakel er een in bij de geluidsinstellingen, en klik dan op Opnieuw controleren.</translation>
    </message>
    <message>
        <source>No system audio captured</source>
        <translation>Geen systeemaudio opgenomen</translation>
    </message>
    <message>
        <source>Check that an output device is active in the sound settings, then click Re-check.</source>
        <translation>Controleer of er een uitvoerapparaat actief is in de geluidsinstellingen, en klik dan op Opnieuw controleren.</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>Bestandspaden</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>Opnamemap</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>Waar audiobestanden worden opgeslagen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Tolvan starts again.</source>
        <translation>Uw bibliotheek wordt naar %1 verplaatst wanneer Tolvan opnieuw start.</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>Verplaatsen annuleren</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>Opnamemap selecteren</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>Bibliotheek verplaatsen</translation>
    </message>
    <message>
        <source>Tolvan moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>Tolvan verplaatst uw opnamen, transcripten en samenvattingen naar %1 wanneer het opnieuw start, en verwijdert ze daarna uit de huidige map.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>Uit zolang de offlinemodus aan staat.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>Kon de server niet bereiken. Controleer uw verbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>Er is op dit moment geen update-informatie beschikbaar.</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Taal van de toepassing</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>Kies de weergavetaal van de app</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Controleren…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Export logs, crash records, a description of this computer and your settings to a folder you can send to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.</source>
        <translation>Exporteer logboeken, crashrapporten, een beschrijving van deze computer en uw instellingen naar een map die u naar de ondersteuning kunt sturen. Opnamen, transcripten, samenvattingen, uw eigen instructies en uw eigen woordenlijst worden nooit meegestuurd.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Diagnosegegevens exporteren</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>Crashrapporten automatisch versturen</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>Nadat de app onverwacht is gestopt, bij de volgende start een kort rapport versturen: wat de app aan het doen was, het soort crash en de stacktrace. Nooit opnamen, transcripten, samenvattingen of chats.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Anonieme gebruiksstatistieken versturen</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>Help ontdekken waar mensen vastlopen: welke schermen en knoppen u gebruikt, uw app-versie, systeem en taal, en de klasse van het geheugen, de processor en de videokaart van uw computer. Verstuurd met een willekeurige apparaat-ID, nooit met opnamen, transcripten, samenvattingen of chats.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>Afzonderlijke sprekers automatisch herkennen</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>De andere deelnemers opsplitsen in Spreker 1, 2, … terwijl elke opname wordt getranscribeerd. Draait op deze computer; schakel uit om CPU-tijd te besparen bij lange opnamen.</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>AI-modellen</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Geïnstalleerd</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 MB downloaden</translation>
    </message>
    <message>
        <source>No model service is configured.</source>
        <translation>Er is geen modeldienst ingesteld.</translation>
    </message>
    <message>
        <source>The model service answered, but without a list of models. Your models stay as they are; try again later.</source>
        <translation>De modeldienst antwoordde, maar zonder lijst met modellen. Uw modellen blijven zoals ze zijn; probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>Er zijn updates beschikbaar — zie de modellen hierboven.</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>Uw modellen zijn up-to-date.</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Spraak-naar-tekstmodel</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>Grotere modellen transcriberen nauwkeuriger, maar duren langer en hebben meer geheugen nodig.</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1 (verouderd)</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>Samenvattingsmodel</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>Sprekersegmentatiemodel</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>Sprekerstemmodel</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>Sprekerstemmodel voor gesprekken</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 MB)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Niet geïnstalleerd</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Bestand kiezen…</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Opnieuw downloaden</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>Update beschikbaar: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>Update available: %1</source>
        <translation>Update beschikbaar: %1</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Bijwerken…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Update toepassen</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Verwerkingsapparaat</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>Waar transcriptie en samenvattingen worden uitgevoerd. Een wijziging geldt vanaf de volgende opname.</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Modellenlijst</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>De server controleren op nieuwere versies van de AI-modellen.</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>Modellenlijst bijwerken</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Update geïnstalleerd</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>Het vorige model verwijderen? Dit maakt ongeveer %1 MB vrij.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behouden</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>Transcript en samenvatting klaar</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>Wanneer een opname klaar is met verwerken terwijl u in een andere app bezig bent. Klik om die te openen.</translation>
    </message>
    <message>
        <source>App and AI model notices</source>
        <translation>Berichten over de app en AI-modellen</translation>
    </message>
    <message>
        <source>Notices about Tolvan, such as new AI models for this computer.</source>
        <translation>Berichten over Tolvan, zoals nieuwe AI-modellen voor deze computer.</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>Nieuws en aanbiedingen</translation>
    </message>
    <message>
        <source>Occasional product news and discounts. Off unless you turn it on.</source>
        <translation>Af en toe productnieuws en kortingen. Uit tenzij u het inschakelt.</translation>
    </message>
    <message>
        <source>Tolvan can&apos;t show notifications yet</source>
        <translation>Tolvan kan nog geen meldingen tonen</translation>
    </message>
    <message>
        <source>No notification service answered. Until one runs, nothing appears on screen.</source>
        <translation>Er heeft geen meldingsdienst gereageerd. Zolang er geen draait, verschijnt er niets op het scherm.</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>Meldingen toestaan</translation>
    </message>
    <message>
        <source>Notifications are turned off for Tolvan in the system settings</source>
        <translation>Meldingen zijn uitgeschakeld voor Tolvan in de systeeminstellingen</translation>
    </message>
    <message>
        <source>Only the system settings can turn them back on. Until then, notices still wait under the bell in the top bar.</source>
        <translation>Alleen de systeeminstellingen kunnen ze weer inschakelen. Tot die tijd wachten berichten nog onder de bel in de bovenste balk.</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Systeeminstellingen openen</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>Nooit verbinding maken met internet</translation>
    </message>
    <message>
        <source>Tolvan then makes no connection on its own: no update checks, usage statistics, crash reports or notifications. Models download only when you start them, from the public model hub.</source>
        <translation>Tolvan maakt dan uit zichzelf geen verbinding: geen updatecontroles, gebruiksstatistieken, crashrapporten of meldingen. Modellen worden alleen gedownload als u daarom vraagt, vanaf de openbare modelhub.</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>U kunt opnieuw starten zodra de huidige opname of transcriptie klaar is.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Nu opnieuw starten</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Beveiliging</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>Volledige databaseversleuteling</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and stored securely in your system keyring. You may see a system prompt asking for keyring access — this is expected. Changes take effect after restarting Tolvan.</source>
        <translation>Versleutelt uw opnamedatabase met AES-256. Er wordt een unieke sleutel gemaakt en veilig opgeslagen in de sleutelbos van uw systeem. Mogelijk vraagt het systeem om toegang tot de sleutelbos — dat is de bedoeling. Wijzigingen worden van kracht nadat Tolvan opnieuw is gestart.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Restart Tolvan to apply the encryption change.</source>
        <translation>Start Tolvan opnieuw om de wijziging in de versleuteling toe te passen.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>Automatisch een samenvatting schrijven</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>Na elke transcriptie een samenvatting schrijven. Schakel uit om alleen het transcript te krijgen; u kunt later een samenvatting maken, bijvoorbeeld na het bewerken van het transcript.</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>Standaard samenvattingstype</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>Hoe nieuwe samenvattingen worden geschreven. Elke opname kan opnieuw worden samengevat met een ander type via het samenvattingspaneel.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Eigen instructies</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>Vertel het model wat voor notities het moet schrijven, bijvoorbeeld: ‘Noem elk klantverzoek met wie erom vroeg.’ De samenvatting wordt geschreven in de taal van de opname.</translation>
    </message>
    <message>
        <source>Describe the notes you want…</source>
        <translation>Beschrijf de gewenste notities…</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>Opnamen automatisch een naam geven</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>Titels als ‘Opname - 2026-10-02 14:30’ vervangen door een korte titel op basis van de samenvatting. Titels die u zelf hebt getypt, worden nooit gewijzigd.</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcriptie</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>Nieuwe opnamen automatisch transcriberen</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>De transcriptie starten zodra een opname is opgeslagen of een bestand is toegevoegd. Schakel uit om eerst per opname het model en het verwerkingsapparaat te kiezen.</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Gesproken taal</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>Standaard herkend aan de spraak. Kies een taal als uw opnamen altijd in die taal zijn, of als de herkenning de verkeerde koos.</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>Eigen woordenlijst</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>Namen, producttermen en afkortingen die de transcriptie op uw manier moet spellen, gescheiden door komma&apos;s of één per regel. Geldt voor nieuwe transcripties en hertranscripties.</translation>
    </message>
    <message>
        <source>e.g. Tolvan, Sigma, OKR</source>
        <translation>bijv. Tolvan, Sigma, OKR</translation>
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
        <translation>Uitpakken…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>Lokale AI voorbereiden</translation>
    </message>
    <message>
        <source>Tolvan needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>Tolvan heeft lokale modellen nodig om op deze computer te transcriberen en samen te vatten. De installatie gebeurt één keer, en uw opnamen blijven lokaal.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>of kies een lokaal bestand</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Totale voortgang</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Some model files can&apos;t be used. Their rows say why and what to do.</source>
        <translation>Sommige modelbestanden kunnen niet worden gebruikt. Hun rijen vertellen waarom en wat u kunt doen.</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. The others go on downloading; then you can try again, or choose a file you already have for a failed one now.</source>
        <translation>Sommige modellen konden niet worden gedownload. De andere worden verder gedownload; daarna kunt u het opnieuw proberen, of u kiest nu al een bestand dat u hebt voor een mislukt model.</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>Sommige modellen konden niet worden gedownload. Opnamen wachten en worden getranscribeerd zodra de modellen er zijn. Probeer het opnieuw, of kies een bestand dat u al hebt.</translation>
    </message>
    <message>
        <source>All downloads complete - Tolvan is fully ready!</source>
        <translation>Alle downloads voltooid - Tolvan is helemaal klaar!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Installatie starten</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Downloaden…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Whisper-modelbestand selecteren</translation>
    </message>
    <message>
        <source>Select speaker model file: %1</source>
        <translation>Sprekermodelbestand selecteren: %1</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Llama/Qwen-modelbestand selecteren</translation>
    </message>
    <message>
        <source>Whisper models (*.bin)</source>
        <translation>Whisper-modellen (*.bin)</translation>
    </message>
    <message>
        <source>Speaker models (*.onnx)</source>
        <translation>Sprekermodellen (*.onnx)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Llama/Qwen models (*.gguf)</source>
        <translation>Llama/Qwen-modellen (*.gguf)</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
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
        <translation>College</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Vergadering</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Spraakmemo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
</context>
<context>
    <name>SystemAudioBanner</name>
    <message>
        <source>Computer audio isn&apos;t being recorded: recording other apps is off for Tolvan. Your microphone is being recorded.</source>
        <translation>Computeraudio wordt niet opgenomen: opnemen van andere apps staat uit voor Tolvan. Uw microfoon wordt opgenomen.</translation>
    </message>
    <message>
        <source>Computer audio stopped. Recording continues with your microphone.</source>
        <translation>Computeraudio is gestopt. De opname gaat verder met uw microfoon.</translation>
    </message>
    <message>
        <source>Enable for next time</source>
        <translation>Inschakelen voor de volgende keer</translation>
    </message>
</context>
<context>
    <name>SystemNotifier</name>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
</context>
<context>
    <name>TextEditMenu</name>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
</context>
<context>
    <name>TimestampsView</name>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Nieuwste</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Ik</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>Nieuwe spreker</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>‘%1’ hernoemen…</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Saving recording…</source>
        <translation>Opname opslaan…</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>Klaar om op te nemen</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>Nieuwe opname</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>Microfoon opnemen</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>Opnemen via uw microfoon</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Opnemen uit app</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>Audio uit elke app opnemen</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>Bestanden importeren</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>Audio- of videobestanden toevoegen</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>Een GPU-optie is gestopt nadat de app onverwacht werd afgesloten terwijl die werd gebruikt. U kunt het opnieuw proberen in Instellingen.</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>Er wordt geen samenvatting geschreven. U kunt er achteraf een maken.</translation>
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
        <translation>GPU (%1) — gestopt na een crash</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Opnieuw transcriberen</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcriberen</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Spraak-naar-tekstmodel</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Geïnstalleerd</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 MB downloaden</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Verwerkingsapparaat</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Gesproken taal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TranscriptPane</name>
    <message>
        <source>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</source>
        <translation>Dit transcript lijkt niet op de spraak in de opname, dus er is geen samenvatting geschreven. De taal is waarschijnlijk verkeerd herkend. Transcribeer opnieuw en kies de gesproken taal.</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Opnieuw transcriberen</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>Opnieuw transcriberen is mislukt, dus het vorige transcript is behouden.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>De tekst verschijnt terwijl hij wordt herkend. U kunt hem bewerken zodra het transcript klaar is.</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript…</source>
        <translation>Transcript doorzoeken…</translation>
    </message>
</context>
<context>
    <name>TranscriptTabRow</name>
    <message>
        <source>Transcribed with %1</source>
        <translation>Getranscribeerd met %1</translation>
    </message>
    <message>
        <source>Re-transcribing…</source>
        <translation>Opnieuw transcriberen…</translation>
    </message>
    <message>
        <source>Identifying speakers…</source>
        <translation>Sprekers herkennen…</translation>
    </message>
    <message>
        <source>Writing summary…</source>
        <translation>Samenvatting schrijven…</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Verwerken…</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>Tijdstempels</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Sprekers</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>Getranscribeerd met %1. Klik om opnieuw uit te voeren met een ander model.</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>Eerdere transcripten (%1)</translation>
    </message>
    <message>
        <source>Transcribe again…</source>
        <translation>Opnieuw transcriberen…</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Automatisch herkennen</translation>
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
        <translation>Spraakmemo opnemen</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>Vergadering opnemen</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>UpdateKit</name>
    <message>
        <source>Version %1 of %2 is available (you have %3). Open its download page?</source>
        <translation>Versie %1 van %2 is beschikbaar (u hebt %3). De downloadpagina openen?</translation>
    </message>
    <message>
        <source>This update is required.</source>
        <translation>Deze update is vereist.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Downloadpagina openen</translation>
    </message>
    <message>
        <source>You are running the latest version (%1).</source>
        <translation>U gebruikt de nieuwste versie (%1).</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Software-update</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>De update-informatie kon niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Tolvan did not close properly</source>
        <translation>Tolvan is niet goed afgesloten</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs, crash records, a description of this computer and your settings to a folder and send it to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.</source>
        <translation>De vorige sessie is onverwacht beëindigd. U kunt de logboeken en crashrapporten van de app, een beschrijving van deze computer en uw instellingen naar een map exporteren en die naar de ondersteuning sturen. Opnamen, transcripten, samenvattingen, uw eigen instructies en uw eigen woordenlijst worden nooit meegestuurd.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Diagnosegegevens exporteren</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Sprekers herkennen</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>Verwerking bezig</translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>Tolvan herkent de sprekers in een opname. Het transcript is opgeslagen. Als u nu afsluit, stopt dit en kunt u het opnieuw starten vanuit de opname.</translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Tolvan.</source>
        <translation>Tolvan herkent de sprekers in een opname. Het transcript is opgeslagen. Als u nu afsluit, worden de sprekers opnieuw herkend wanneer u Tolvan de volgende keer opent.</translation>
    </message>
    <message>
        <source>Tolvan is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Tolvan.</source>
        <translation>Tolvan is nog bezig een opname te transcriberen of samen te vatten. Als u nu afsluit, stopt dit en begint het opnieuw wanneer u Tolvan de volgende keer opent.</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Toch afsluiten</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>Transcripten wachten</translation>
    </message>
    <message>
        <source>AI models are downloading</source>
        <translation>AI-modellen worden gedownload</translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation>Tolvan downloadt nog de AI-modellen. Opnamen die erop wachten, worden getranscribeerd zodra de download klaar is. Als u nu afsluit, wordt de download gepauzeerd en gaat die verder wanneer u Tolvan de volgende keer opent.</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Tolvan.</source>
        <translation>Sommige opnamen wachten op de AI-modellen. Ze worden getranscribeerd zodra de modellen geïnstalleerd zijn, wanneer u Tolvan de volgende keer opent.</translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation>Tolvan downloadt nog de AI-modellen. Als u nu afsluit, wordt de download gepauzeerd en gaat die verder wanneer u Tolvan de volgende keer opent.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Keep Tolvan open</source>
        <translation>Tolvan openhouden</translation>
    </message>
    <message>
        <source>Recording in progress</source>
        <translation>Opname bezig</translation>
    </message>
    <message>
        <source>Tolvan is recording. If you quit now, the recording stops and is finished the next time you open Tolvan.</source>
        <translation>Tolvan neemt op. Als u nu afsluit, stopt de opname en wordt die voltooid wanneer u Tolvan de volgende keer opent.</translation>
    </message>
</context>
</TS>
