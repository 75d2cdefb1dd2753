<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AppDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ApplicationInfoModel</name>
    <message>
        <source>Display name</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <source>Display icon path</source>
        <translation>Percorso dell&apos;icona visualizzata</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>Versione visualizzata</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editore</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>Percorso di installazione</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>Comando di disinstallazione</translation>
    </message>
    <message>
        <source>URL info about</source>
        <translation>URL informazioni</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatto</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commenti</translation>
    </message>
    <message>
        <source>Help link</source>
        <translation>Link di aiuto</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>Telefono di assistenza</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>Percorso dell&apos;applicazione</translation>
    </message>
</context>
<context>
    <name>AudioDeviceModel</name>
    <message>
        <source>Device ID</source>
        <translation>ID dispositivo</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nome dispositivo</translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation>È IL DISPOSITIVO PREDEFINITO</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Registrazione recuperata</translation>
    </message>
</context>
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>Impossibile caricare il modello IA. Controllare la sezione «Modelli IA» nelle Impostazioni.</translation>
    </message>
    <message>
        <source>The AI model&apos;s chat template can&apos;t be used, so the AI can&apos;t answer. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Il template di chat del modello IA non è utilizzabile, quindi l&apos;IA non può rispondere. Scegliere un altro file di modello per «Modello di riepilogo» nelle Impostazioni.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>Questa trascrizione è troppo lunga per la chat IA su questo computer. Provare con una domanda più precisa.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>Questa volta l&apos;IA non è riuscita a rispondere. Riprovare.</translation>
    </message>
</context>
<context>
    <name>ChatSidebar</name>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>D:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>R:</translation>
    </message>
    <message numerus="yes">
        <source>%Ln message(s) copied</source>
        <translation>
            <numerusform>%Ln messaggio copiato</numerusform>
            <numerusform>%Ln messaggi copiati</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>Copia domanda e risposta</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Seleziona messaggi</translation>
    </message>
</context>
<context>
    <name>ConsentQuestions</name>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation>Scrivere un riepilogo dopo ogni trascrizione?</translation>
    </message>
    <message>
        <source>Tolvan can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>Tolvan può scrivere un riepilogo appena una trascrizione è pronta. Se serve solo il testo, ad esempio per modificarlo o anonimizzarlo prima, è possibile generare un riepilogo in seguito con un clic. Si può cambiare questa scelta nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>Sì, automaticamente</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>No, lo farò io</translation>
    </message>
    <message>
        <source>Turn on notifications?</source>
        <translation>Attivare le notifiche?</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>Inviami anche consigli, novità e offerte</translation>
    </message>
    <message>
        <source>Tolvan can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>Tolvan può avvisare quando una trascrizione o un riepilogo è pronto mentre si usa un&apos;altra app, e quando è disponibile un modello IA migliore per questo computer. Si può cambiare questa scelta in qualsiasi momento nelle Impostazioni.</translation>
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
        <translation>Non è installato alcun programma per le impostazioni audio. Aprire le impostazioni audio o il controllo del volume del proprio desktop e verificare lì il microfono.</translation>
    </message>
    <message>
        <source>No notification settings program is installed. Open your desktop&apos;s notification settings and allow notifications for Tolvan there.</source>
        <translation>Non è installato alcun programma per le impostazioni delle notifiche. Aprire le impostazioni delle notifiche del proprio desktop e consentire lì le notifiche per Tolvan.</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>Modello dei parlanti non trovato: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>Impossibile convertire %1 per l&apos;identificazione dei parlanti</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>Questa registrazione è troppo lunga per identificare i parlanti con la memoria disponibile.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>Impossibile inizializzare i modelli dei parlanti</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>Identificazione dei parlanti non riuscita</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>Il file audio di questa registrazione non è stato trovato.</translation>
    </message>
    <message>
        <source>The speakers could not be saved.</source>
        <translation>Impossibile salvare i parlanti.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Changes not saved yet. Tolvan keeps trying.</source>
        <translation>Modifiche non ancora salvate. Tolvan continua a provare.</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>Tutte le modifiche vengono salvate automaticamente</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>Ripristina l&apos;originale</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>Nessuna trascrizione disponibile</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>L&apos;app si è chiusa inaspettatamente durante «%1»</translation>
    </message>
</context>
<context>
    <name>ExportChip</name>
    <message>
        <source>Exporting…</source>
        <translation>Esportazione…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation>Esporta in TXT, PDF, MD</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%Ln selected)</source>
        <translation>
            <numerusform>Includi chat IA (%Ln selezionato)</numerusform>
            <numerusform>Includi chat IA (%Ln selezionati)</numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation>Includi chat IA</translation>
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
        <translation>Testo semplice (.txt)</translation>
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
        <translation>Salvato: «%1»</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>FolderDialogs</name>
    <message numerus="yes">
        <source>Its %Ln recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>La sua %Ln registrazione resta nella libreria, senza cartella.</numerusform>
            <numerusform>Le sue %Ln registrazioni restano nella libreria, senza cartella.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Elimina registrazione</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>La registrazione e il relativo file audio verranno eliminati definitivamente. Questa azione non può essere annullata.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Rinomina registrazione</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Nome della registrazione</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>Nome della cartella, ad es. Colloqui di lavoro</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Rinomina cartella</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>Esiste già una cartella chiamata «%1».</translation>
    </message>
    <message>
        <source>The folder could not be renamed.</source>
        <translation>Impossibile rinominare la cartella.</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>Cartella non rinominata</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Elimina cartella</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Eliminare «%1»?</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>La cartella è vuota.</translation>
    </message>
    <message>
        <source>Recording Not Deleted</source>
        <translation>Registrazione non eliminata</translation>
    </message>
    <message>
        <source>The recording&apos;s files could not be set aside for deletion, so nothing was deleted. Check that the library folder can be written to, then try again.</source>
        <translation>Impossibile mettere da parte i file della registrazione per eliminarli, quindi non è stato eliminato nulla. Verificare che nella cartella della libreria si possa scrivere, quindi riprovare.</translation>
    </message>
    <message>
        <source>Recording Not Renamed</source>
        <translation>Registrazione non rinominata</translation>
    </message>
    <message>
        <source>The recording could not be renamed. Check that the library folder can be written to, then try again.</source>
        <translation>Impossibile rinominare la registrazione. Verificare che nella cartella della libreria si possa scrivere, quindi riprovare.</translation>
    </message>
    <message>
        <source>Folder Not Created</source>
        <translation>Cartella non creata</translation>
    </message>
    <message>
        <source>The folder could not be created. Check that the library folder can be written to, then try again.</source>
        <translation>Impossibile creare la cartella. Verificare che nella cartella della libreria si possa scrivere, quindi riprovare.</translation>
    </message>
    <message>
        <source>Folder Not Deleted</source>
        <translation>Cartella non eliminata</translation>
    </message>
    <message>
        <source>The folder could not be deleted. Its recordings stay in it. Check that the library folder can be written to, then try again.</source>
        <translation>Impossibile eliminare la cartella. Le sue registrazioni restano al suo interno. Verificare che nella cartella della libreria si possa scrivere, quindi riprovare.</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>Tutte le registrazioni</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Nessuna cartella</translation>
    </message>
    <message>
        <source>New folder…</source>
        <translation>Nuova cartella…</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;…</source>
        <translation>Rinomina «%1»…</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;…</source>
        <translation>Elimina «%1»…</translation>
    </message>
</context>
<context>
    <name>ImportBanner</name>
    <message>
        <source>Importing…</source>
        <translation>Importazione…</translation>
    </message>
</context>
<context>
    <name>ImportFlow</name>
    <message>
        <source>Interview</source>
        <translation>Intervista</translation>
    </message>
    <message>
        <source>Questions and answers, usually two people</source>
        <translation>Domande e risposte, di solito due persone</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Lezione</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>Un intervento o una lezione, per lo più un solo parlante</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Memo vocale</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>Note personali, un solo parlante</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Riunione</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>Più persone che discutono</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>Usa il tipo di riepilogo predefinito</translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation>Impossibile importare questi file</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>Questi file non possono essere importati. Formati supportati: %1</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>non ha una traccia audio</translation>
    </message>
    <message>
        <source>its sound is in a format Tolvan can&apos;t decode (%1)</source>
        <translation>il suo audio è in un formato che Tolvan non sa decodificare (%1)</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>il file non esiste più</translation>
    </message>
    <message>
        <source>it has %1 sound channels; Tolvan reads at most %2</source>
        <translation>ha %1 canali audio; Tolvan ne legge al massimo %2</translation>
    </message>
    <message>
        <source>its sound is sampled at %1 Hz; Tolvan reads %2 to %3 Hz</source>
        <translation>il suo audio è campionato a %1 Hz; Tolvan legge da %2 a %3 Hz</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Tolvan can read, or it is damaged</source>
        <translation>non è un file audio o video che Tolvan può leggere, oppure è danneggiato</translation>
    </message>
    <message>
        <source>Files Not Imported</source>
        <translation>File non importati</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %Ln file(s)</source>
        <translation>
            <numerusform>Impossibile copiare %Ln file</numerusform>
            <numerusform>Impossibile copiare %Ln file</numerusform>
        </translation>
    </message>
    <message>
        <source>Select audio files to add</source>
        <translation>Seleziona i file audio da aggiungere</translation>
    </message>
    <message>
        <source>Audio &amp; video files (%1)</source>
        <translation>File audio &amp; video (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation>Trascinare qui file audio o video per trascriverli</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>Impossibile importare questo file</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…e altri %1</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>Importa gli altri</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>Cos&apos;è questa registrazione?</translation>
    </message>
    <message numerus="yes">
        <source>What are these %Ln recordings?</source>
        <translation>
            <numerusform>Cosa sono queste %Ln registrazioni?</numerusform>
            <numerusform>Cosa sono queste %Ln registrazioni?</numerusform>
        </translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Tolvan looks for. You can change both later.</source>
        <translation>Determina il tipo di riepilogo e quanti parlanti cerca Tolvan. Entrambi si possono cambiare in seguito.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Numero di parlanti</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Nessuna cartella</translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation>File copiati</translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message>
        <source>Transcriptions</source>
        <translation>Trascrizioni</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln elemento</numerusform>
            <numerusform>%Ln elementi</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Ricerca…</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries…</source>
        <translation>Cerca in titoli, trascrizioni e riepiloghi…</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Vista elenco</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Vista griglia</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>Per titolo</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Prima le meno recenti</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Prima le più recenti</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>Iniziare con una registrazione privata</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Tolvan saves it locally and starts the transcript and summary automatically.</source>
        <translation>Registrare un memo vocale o importare un audio. Tolvan lo salva in locale e avvia automaticamente trascrizione e riepilogo.</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>Avvia memo vocale</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>Importa audio</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>Non ancora trascritta</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;…&quot; menu.</source>
        <translation>Nessuna registrazione in questa cartella per ora. Le nuove registrazioni e importazioni finiscono qui finché è selezionata, ed è possibile spostarvi una registrazione dal suo menu «…».</translation>
    </message>
    <message>
        <source>No recordings match your search.</source>
        <translation>Nessuna registrazione corrisponde alla ricerca.</translation>
    </message>
    <message>
        <source>No recordings match this filter.</source>
        <translation>Nessuna registrazione corrisponde a questo filtro.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Tolvan - Local Transcription</source>
        <translation>Tolvan - Trascrizione locale</translation>
    </message>
    <message>
        <source>In queue…</source>
        <translation>In coda…</translation>
    </message>
    <message>
        <source>Waiting for the speech model, whose download failed</source>
        <translation>In attesa del modello vocale, il cui download non è riuscito</translation>
    </message>
    <message>
        <source>Waiting for the speech model, whose file can&apos;t be used</source>
        <translation>In attesa del modello vocale, il cui file non è utilizzabile</translation>
    </message>
    <message>
        <source>Waiting for the summary model, whose download failed</source>
        <translation>In attesa del modello di riepilogo, il cui download non è riuscito</translation>
    </message>
    <message>
        <source>Waiting for the summary model, whose file can&apos;t be used</source>
        <translation>In attesa del modello di riepilogo, il cui file non è utilizzabile</translation>
    </message>
    <message>
        <source>Waiting for models (%1%)</source>
        <translation>In attesa dei modelli (%1%)</translation>
    </message>
    <message>
        <source>Waiting for models</source>
        <translation>In attesa dei modelli</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Trascrizione…</translation>
    </message>
    <message>
        <source>Summarizing…</source>
        <translation>Riepilogo…</translation>
    </message>
    <message>
        <source>Identifying speakers…</source>
        <translation>Identificazione dei parlanti…</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>Riepilogo non riuscito</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>Trascrizione non riuscita</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>Controlla la trascrizione</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>Riepilogo dopo il download</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>Non trascritta</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>Senza trascrizione</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>Senza riepilogo</translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation>Non elaborate</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Elaborate</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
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
        <translation>Nessuna cartella</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Tutte le registrazioni</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
</context>
<context>
    <name>ModelDownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation>Le trascrizioni sono pronte. Completamento del download dell&apos;IA (%1%); i riepiloghi verranno aggiunti al termine.</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>Download del modello vocale (%1%). È già possibile registrare; le trascrizioni partono automaticamente.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added and speakers identified when it&apos;s done.</source>
        <translation>Le trascrizioni sono pronte. Completamento del download dell&apos;IA (%1%); i riepiloghi verranno aggiunti e i parlanti identificati al termine.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); speakers are identified when it&apos;s done.</source>
        <translation>Le trascrizioni sono pronte. Completamento del download dell&apos;IA (%1%); i parlanti verranno identificati al termine.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%).</source>
        <translation>Le trascrizioni sono pronte. Completamento del download dell&apos;IA (%1%).</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>I modelli IA non sono ancora installati. È già possibile registrare, ma le trascrizioni non partiranno finché non lo saranno.</translation>
    </message>
    <message>
        <source>%1 could not be downloaded: %2. Recordings wait for it. Try again, or choose a model file you already have.</source>
        <translation>Impossibile scaricare %1: %2. Le registrazioni lo attendono. Riprovare, o scegliere un file di modello già disponibile.</translation>
    </message>
    <message>
        <source>%1 could not be downloaded. Recordings wait for it. Try again, or choose a model file you already have.</source>
        <translation>Impossibile scaricare %1. Le registrazioni lo attendono. Riprovare, o scegliere un file di modello già disponibile.</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>Il download dei modelli IA si è interrotto. Controllare la connessione a internet e riprovare.</translation>
    </message>
    <message>
        <source>Waiting to retry… (%1)</source>
        <translation>In attesa di riprovare… (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Scegli un file</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Completa configurazione</translation>
    </message>
</context>
<context>
    <name>ModelDownloadDialog</name>
    <message>
        <source>%1 can&apos;t be used</source>
        <translation>Impossibile usare %1</translation>
    </message>
    <message>
        <source>%1%  ·  %2 of %3 MB</source>
        <translation>%1%  ·  %2 di %3 MB</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Could not download %1</source>
        <translation>Impossibile scaricare %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Download di %1</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>In attesa che termini il download di %1. Seguirà %2, poi partirà la trascrizione.</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>La trascrizione parte automaticamente quando il modello è pronto. Nel frattempo è possibile nascondere questa finestra e continuare a usare l&apos;app.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Annulla download</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
</context>
<context>
    <name>ModelSetupManager</name>
    <message>
        <source>GitHub API: %1</source>
        <translation>API GitHub: %1</translation>
    </message>
    <message>
        <source>No release asset matches &apos;%1&apos;</source>
        <translation>Nessun asset della release corrisponde a «%1»</translation>
    </message>
    <message>
        <source>Binary &apos;%1&apos; not found in archive</source>
        <translation>Binario «%1» non trovato nell&apos;archivio</translation>
    </message>
    <message>
        <source>Failed to copy binary to %1</source>
        <translation>Impossibile copiare il binario in %1</translation>
    </message>
    <message>
        <source>Extraction failed (exit %1)</source>
        <translation>Estrazione non riuscita (codice di uscita %1)</translation>
    </message>
    <message>
        <source>Extraction failed: %1 could not be started</source>
        <translation>Estrazione non riuscita: impossibile avviare %1</translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation>Spazio su disco insufficiente: servono %1 MB, liberi %2 MB.</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>Impossibile scrivere il file temporaneo: %1</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download non riuscito: %1</translation>
    </message>
    <message>
        <source>The server sent something other than the file</source>
        <translation>Il server ha inviato qualcosa di diverso dal file</translation>
    </message>
    <message>
        <source>The server resumed at another position</source>
        <translation>Il server ha ripreso il trasferimento da un&apos;altra posizione</translation>
    </message>
    <message>
        <source>The server stopped sending</source>
        <translation>Il server ha smesso di inviare dati</translation>
    </message>
    <message>
        <source>The connection closed after %1 of %2 MB</source>
        <translation>La connessione si è chiusa dopo %1 MB su %2 MB</translation>
    </message>
    <message>
        <source>The server redirected to an unusable address</source>
        <translation>Il server ha reindirizzato a un indirizzo non utilizzabile</translation>
    </message>
    <message>
        <source>A redirect from https to http was refused</source>
        <translation>È stato rifiutato un reindirizzamento da https a http</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Troppi reindirizzamenti</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>Impossibile salvare il file del modello. Verificare che il disco abbia spazio libero sufficiente.</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>Download non riuscito: HTTP %1</translation>
    </message>
    <message>
        <source>The downloaded program has no checksum to verify it against</source>
        <translation>Il programma scaricato non ha un checksum con cui verificarlo</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>Il file scaricato non ha superato il controllo di integrità</translation>
    </message>
    <message>
        <source>Whisper Small</source>
        <translation>Whisper Small</translation>
    </message>
    <message>
        <source>Fastest. Works well on any machine.</source>
        <translation>Il più veloce. Funziona bene su qualsiasi computer.</translation>
    </message>
    <message>
        <source>Whisper Medium</source>
        <translation>Whisper Medium</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>Più preciso. Sensibilmente più lento senza GPU.</translation>
    </message>
    <message>
        <source>Whisper Large v3 Turbo</source>
        <translation>Whisper Large v3 Turbo</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>Il più preciso, e più veloce di Medium su GPU.</translation>
    </message>
    <message>
        <source>Qwen 3.5 2B</source>
        <translation>Qwen 3.5 2B</translation>
    </message>
    <message>
        <source>AI summarization model</source>
        <translation>Modello IA per i riepiloghi</translation>
    </message>
    <message>
        <source>Speaker turn detection model</source>
        <translation>Modello per rilevare i turni di parola</translation>
    </message>
    <message>
        <source>Speaker voice embedding model</source>
        <translation>Modello delle impronte vocali dei parlanti</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call</source>
        <translation>Modello vocale per l&apos;altra parte di una chiamata</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>Segmentazione dei parlanti</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>Voci dei parlanti</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>Voci dei parlanti nelle chiamate</translation>
    </message>
    <message>
        <source>The model file&apos;s chat template can&apos;t be used. Choose another model file.</source>
        <translation>Il template di chat del file di modello non è utilizzabile. Scegliere un altro file di modello.</translation>
    </message>
    <message>
        <source>The model file is damaged. Download it again.</source>
        <translation>Il file del modello è danneggiato. Scaricarlo di nuovo.</translation>
    </message>
    <message>
        <source>The model file is damaged. Choose another model file.</source>
        <translation>Il file del modello è danneggiato. Scegliere un altro file di modello.</translation>
    </message>
    <message>
        <source>The download keeps breaking off.</source>
        <translation>Il download continua a interrompersi.</translation>
    </message>
    <message>
        <source>%1. What was downloaded so far is kept, and the next try continues from there.</source>
        <translation>%1. Quanto scaricato finora viene conservato e il prossimo tentativo riprende da lì.</translation>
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
        <translation>Trascrizione in corso…</translation>
    </message>
    <message>
        <source>This recording waits for the speech model, whose file can&apos;t be used. The notice in the library says what to do.</source>
        <translation>Questa registrazione attende il modello vocale, il cui file non è utilizzabile. Il messaggio nella libreria indica cosa fare.</translation>
    </message>
    <message>
        <source>This recording waits for the speech model, whose download failed. Try the download again in the library, or choose a model file you already have.</source>
        <translation>Questa registrazione attende il modello vocale, il cui download non è riuscito. Riprovare il download dalla libreria, o scegliere un file di modello già disponibile.</translation>
    </message>
    <message>
        <source>This recording waits for the speech model to finish downloading.</source>
        <translation>Questa registrazione attende il termine del download del modello vocale.</translation>
    </message>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>Questa registrazione non è ancora stata trascritta.</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>In questo file non è stato trovato parlato. Potrebbe contenere solo musica, rumore o silenzio: riprodurlo per verificare.</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and is the input chosen in the sound settings.</source>
        <translation>In questa registrazione non è stato trovato parlato. Se qualcuno ha parlato, il microfono non l&apos;ha captato: verificare che non sia disattivato e che sia l&apos;ingresso scelto nelle impostazioni audio.</translation>
    </message>
    <message>
        <source>Tolvan couldn&apos;t read the audio in this file. It may be damaged, or in a format Tolvan can&apos;t decode.</source>
        <translation>Tolvan non è riuscito a leggere l&apos;audio di questo file. Potrebbe essere danneggiato o in un formato che Tolvan non sa decodificare.</translation>
    </message>
    <message>
        <source>There wasn&apos;t enough memory to load the speech model. Close other programs or choose a smaller model, then transcribe again.</source>
        <translation>La memoria non era sufficiente per caricare il modello vocale. Chiudere altri programmi o scegliere un modello più piccolo, quindi trascrivere di nuovo.</translation>
    </message>
    <message>
        <source>The transcript could not be saved to your library. Free some disk space or check that the library folder can be written to, then transcribe again.</source>
        <translation>Impossibile salvare la trascrizione nella libreria. Liberare spazio su disco o verificare che nella cartella della libreria si possa scrivere, quindi trascrivere di nuovo.</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>Trascrizione non riuscita. È possibile riprovare, ad esempio con un altro modello o sulla CPU.</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>Impostazioni del microfono</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Trascrivi</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>Il riepilogo è pronto</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>La trascrizione è pronta</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Fare clic per aprire la registrazione.</translation>
    </message>
</context>
<context>
    <name>NotificationsBell</name>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>Più veloce</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>Più preciso</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>Tutto funziona su questo computer</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>Registrare, o trascinare un file</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>Una trascrizione con i parlanti, e un riepilogo</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>Chiedere, cercare, esportare</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>Registrazioni, trascrizioni e riepiloghi vengono creati e conservati qui.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. An AI model file can&apos;t be used; you can record now and replace it later.</source>
        <translation>Registrazioni, trascrizioni e riepiloghi vengono creati e conservati qui. Un file di modello IA non è utilizzabile; è già possibile registrare, e sostituirlo più tardi.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded; you can record now, and later try again or choose a model file you already have.</source>
        <translation>Registrazioni, trascrizioni e riepiloghi vengono creati e conservati qui. Non è stato possibile scaricare alcuni modelli IA; è già possibile registrare, e più tardi riprovare o scegliere un file di modello che si ha già.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>Registrazioni, trascrizioni e riepiloghi vengono creati e conservati qui. I modelli IA sono in download; nel frattempo è possibile registrare.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>Registrazioni, trascrizioni e riepiloghi vengono creati e conservati qui. I modelli IA vengono scaricati all&apos;avvio della configurazione.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window.</source>
        <translation>Registrare il microfono, o una chiamata con «Registra da app». I file audio e video si possono trascinare sulla finestra.</translation>
    </message>
    <message>
        <source>Tolvan tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>Tolvan distingue i parlanti, ed è possibile dar loro un nome. Il riepilogo è facoltativo: riunione, intervista, lezione o memo vocale.</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>Fare domande sulle registrazioni, cercare nelle trascrizioni ed esportare in Word o PDF.</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>I modelli IA sono pronti</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>Download dei modelli IA, %1%</translation>
    </message>
    <message>
        <source>Tolvan gets useful in one recording</source>
        <translation>Tolvan è utile già dalla prima registrazione</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Passo %1 di %2</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1 (consigliato per questo computer)</translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation>%1, installato</translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation>%1, %2 MB</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
</context>
<context>
    <name>PlayerStrip</name>
    <message>
        <source>Playback is paused while recording.</source>
        <translation>La riproduzione è in pausa durante la registrazione.</translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation>Trascrizioni precedenti</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>Conservate quando questa registrazione è stata rielaborata con un altro modello, per poterle confrontare.</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation> (include le modifiche)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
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
        <translation>Completata</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In elaborazione</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Trascrizione Whisper</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>Riepilogo IA</translation>
    </message>
    <message>
        <source>Processing Queue</source>
        <translation>Coda di elaborazione</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln elemento</numerusform>
            <numerusform>%Ln elementi</numerusform>
        </translation>
    </message>
    <message>
        <source>Search by title or date…</source>
        <translation>Cerca per titolo o data…</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Prima le meno recenti</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Prima le più recenti</translation>
    </message>
    <message>
        <source>No recordings are waiting to be processed.</source>
        <translation>Nessuna registrazione è in attesa di elaborazione.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>Chat IA</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Trascrizione</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>Chiave di crittografia non trovata</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keyring.</source>
        <translation>Impossibile leggere la chiave di crittografia del database dal portachiavi.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>Continua senza crittografia</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>Errore di inizializzazione del database</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>Impossibile inizializzare il database.</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>La cartella del database potrebbe essere protetta da scrittura o non disponibile.

Percorso attuale: %1

Scegliere un&apos;altra posizione di archiviazione?</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>Libreria non trovata</translation>
    </message>
    <message>
        <source>Tolvan cannot find your library in %1.</source>
        <translation>Tolvan non trova la libreria in %1.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>Se si trova su un&apos;unità esterna, collegare l&apos;unità e fare clic su «Riprova». Se ora l&apos;unità ha un altro nome o un&apos;altra lettera, scegliere la cartella in cui si trova ora la libreria.</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Scegli cartella…</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>Crea una nuova libreria</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>Spostamento della libreria</translation>
    </message>
    <message>
        <source>There is already a Tolvan library in %1.</source>
        <translation>In %1 esiste già una libreria di Tolvan.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>Aprire invece quella libreria? La libreria attuale resta in %1.</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>Apri quella libreria</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>Mantieni la libreria attuale</translation>
    </message>
    <message>
        <source>Moving your library to %1…</source>
        <translation>Spostamento della libreria in %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Library in Use</source>
        <translation>Libreria in uso</translation>
    </message>
    <message>
        <source>The library in %1 is in use by another Tolvan program.</source>
        <translation>La libreria in %1 è in uso da un altro programma Tolvan.</translation>
    </message>
    <message>
        <source>Quit the other Tolvan program, or give this one another storage folder, then start Tolvan again.</source>
        <translation>Chiudere l&apos;altro programma Tolvan, o assegnare a questo un&apos;altra cartella di archiviazione, quindi riavviare Tolvan.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keyring prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Fare clic su «Riprova» se la richiesta del portachiavi di sistema è stata chiusa per errore. «Continua senza crittografia» apre la libreria senza crittografia e disattiva la crittografia nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keyring prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Fare clic su «Riprova» se la richiesta del portachiavi di sistema è stata chiusa per errore, oppure su «Esci» per uscire.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Il database è crittografato e non può essere aperto senza la chiave.</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>Decrittografia non riuscita</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>Impossibile decrittografare il database. La crittografia resterà attiva.</translation>
    </message>
    <message>
        <source>Keyring access may have been revoked or the key deleted.</source>
        <translation>L&apos;accesso al portachiavi potrebbe essere stato revocato o la chiave eliminata.</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>Seleziona cartella di archiviazione</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>Creare una nuova libreria vuota in %1?

La libreria esistente non viene eliminata. Per usarla di nuovo in seguito, sceglierne la cartella nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>Scegli la cartella della libreria</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>Nessuna libreria qui</translation>
    </message>
    <message>
        <source>There is no Tolvan library in %1. Start a new, empty library there?</source>
        <translation>In %1 non c&apos;è nessuna libreria di Tolvan. Creare lì una nuova libreria vuota?</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>Libreria spostata</translation>
    </message>
    <message numerus="yes">
        <source>Your library is now in %1, but %Ln file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>La libreria ora si trova in %1, ma non è stato possibile eliminare %Ln file da %2. È possibile eliminarlo manualmente.</numerusform>
            <numerusform>La libreria ora si trova in %1, ma non è stato possibile eliminare %Ln file da %2. È possibile eliminarli manualmente.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1 si trova all&apos;interno della cartella stessa della libreria. La libreria resta in %2.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>Spazio libero insufficiente in %1: la libreria richiede %2. La libreria resta in %3.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>Lo spostamento è stato annullato. La libreria resta in %1.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>Impossibile spostare la libreria in %1. Resta in %2.

%3</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Riunione</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Settings Cannot Be Saved</source>
        <translation>Impossibile salvare le impostazioni</translation>
    </message>
    <message>
        <source>Tolvan&apos;s settings file holds values it cannot use, and the file cannot be changed. Tolvan starts without those values, and changes to the settings kept in that file last only until it quits.</source>
        <translation>Il file delle impostazioni di Tolvan contiene valori che non può usare, e il file non può essere modificato. Tolvan si avvia senza quei valori, e le modifiche alle impostazioni salvate in quel file restano valide solo fino alla sua chiusura.</translation>
    </message>
    <message>
        <source>Check that %1 can be written to and that the disk has free space, then start Tolvan again.</source>
        <translation>Verificare che in %1 si possa scrivere e che sul disco ci sia spazio libero, quindi riavviare Tolvan.</translation>
    </message>
</context>
<context>
    <name>QSQLCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>Errore durante l&apos;apertura del database</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>Errore durante la chiusura del database</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>Impossibile avviare la transazione</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Impossibile confermare la transazione</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>Impossibile annullare la transazione</translation>
    </message>
</context>
<context>
    <name>QSQLCipherResult</name>
    <message>
        <source>Unable to fetch row</source>
        <translation>Impossibile recuperare la riga</translation>
    </message>
    <message>
        <source>No query</source>
        <translation>Nessuna query</translation>
    </message>
    <message>
        <source>Unable to execute statement</source>
        <translation>Impossibile eseguire l&apos;istruzione</translation>
    </message>
    <message>
        <source>Unable to execute multiple statements at a time</source>
        <translation>Impossibile eseguire più istruzioni alla volta</translation>
    </message>
    <message>
        <source>Unable to reset statement</source>
        <translation>Impossibile reimpostare l&apos;istruzione</translation>
    </message>
    <message>
        <source>Parameter count mismatch</source>
        <translation>Il numero di parametri non corrisponde</translation>
    </message>
    <message>
        <source>Unable to bind parameters</source>
        <translation>Impossibile associare i parametri</translation>
    </message>
</context>
<context>
    <name>RecordStart</name>
    <message>
        <source>Tolvan needs access to your microphone to record audio. When you click Allow, you will be asked for your permission.</source>
        <translation>Tolvan ha bisogno di accedere al microfono per registrare l&apos;audio. Facendo clic su Consenti, verrà chiesta l&apos;autorizzazione.</translation>
    </message>
    <message>
        <source>Tolvan needs a microphone to record audio. Connect or switch on an input in the sound settings, then return here and start again.</source>
        <translation>Tolvan ha bisogno di un microfono per registrare l&apos;audio. Collegare o attivare un ingresso nelle impostazioni audio, quindi tornare qui e ricominciare.</translation>
    </message>
    <message>
        <source>Tolvan needs access to the sound of other apps. Allow it in the sound settings, then return here and start again.</source>
        <translation>Tolvan ha bisogno di accedere al suono delle altre app. Consentirlo nelle impostazioni audio, quindi tornare qui e ricominciare.</translation>
    </message>
    <message>
        <source>Permission Required</source>
        <translation>Autorizzazione necessaria</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Apri impostazioni audio</translation>
    </message>
    <message>
        <source>Record the other side of your calls?</source>
        <translation>Registrare anche l&apos;altra parte delle chiamate?</translation>
    </message>
    <message>
        <source>Tolvan records the sound of other apps to hear the other side of your calls - it never captures your screen.</source>
        <translation>Tolvan registra il suono delle altre app per sentire l&apos;altra parte delle chiamate - non cattura mai lo schermo.</translation>
    </message>
    <message>
        <source>Without it, Tolvan records your microphone only, which is all you need for in-person meetings.</source>
        <translation>Senza questa opzione, Tolvan registra solo il microfono, che è tutto ciò che serve per le riunioni in presenza.</translation>
    </message>
    <message>
        <source>Enable system audio</source>
        <translation>Attiva audio di sistema</translation>
    </message>
    <message>
        <source>Record my microphone only</source>
        <translation>Registra solo il mio microfono</translation>
    </message>
    <message>
        <source>Restart Tolvan</source>
        <translation>Riavvia Tolvan</translation>
    </message>
    <message>
        <source>Allow Tolvan to record the sound of other apps. Tolvan then needs to restart before it can hear other apps.%1</source>
        <translation>Consentire a Tolvan di registrare il suono delle altre app. Tolvan dovrà poi riavviarsi prima di poter sentire le altre app.%1</translation>
    </message>
    <message>
        <source>Recordings being processed continue after the restart.</source>
        <translation>Le registrazioni in elaborazione proseguono dopo il riavvio.</translation>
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
        <translation>Trascritta</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Riepilogata</translation>
    </message>
</context>
<context>
    <name>RecordingFailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Tolvan could not start the recording: the recordings folder %1 cannot be created. Check that the disk is connected and the folder can be written to, or choose another folder in Settings.</source>
        <translation>Tolvan non ha potuto avviare la registrazione: impossibile creare la cartella delle registrazioni %1. Verificare che il disco sia collegato e che nella cartella si possa scrivere, oppure scegliere un&apos;altra cartella nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Tolvan could not start the recording: it cannot write to %1. Free some disk space or check that the folder can be written to, then try again.</source>
        <translation>Tolvan non ha potuto avviare la registrazione: impossibile scrivere in %1. Liberare spazio su disco o verificare che nella cartella si possa scrivere, quindi riprovare.</translation>
    </message>
    <message>
        <source>The recording could not be saved as an audio file. What was recorded is kept in %1, and Tolvan tries to save it again the next time it starts. Free some disk space or check that the folder can be written to.</source>
        <translation>Non è stato possibile salvare la registrazione come file audio. Quanto registrato è conservato in %1 e Tolvan proverà a salvarlo di nuovo al prossimo avvio. Liberare spazio su disco o verificare che nella cartella si possa scrivere.</translation>
    </message>
    <message>
        <source>Recording stopped: Tolvan could not write to the disk (%1). What was recorded until then is kept in %2 and saved to your library. Free some disk space, then record again.</source>
        <translation>Registrazione interrotta: Tolvan non ha potuto scrivere sul disco (%1). Quanto registrato fino a quel momento è conservato in %2 e salvato nella libreria. Liberare spazio su disco, quindi registrare di nuovo.</translation>
    </message>
    <message>
        <source>Recording stopped: the computer&apos;s sound could no longer be recorded. What was recorded until then is saved to your library. Check that a sound output is available, then record again.</source>
        <translation>Registrazione interrotta: non è stato più possibile registrare l&apos;audio del computer. Quanto registrato fino a quel momento è salvato nella libreria. Verificare che sia disponibile un&apos;uscita audio, quindi registrare di nuovo.</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>Io</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altri</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Parlante %1</translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
    <message>
        <source>Loading the speech model…</source>
        <translation>Caricamento del modello vocale…</translation>
    </message>
    <message>
        <source>Detecting the language…</source>
        <translation>Rilevamento della lingua…</translation>
    </message>
    <message>
        <source>Transcribing again… %1%</source>
        <translation>Nuova trascrizione… %1%</translation>
    </message>
    <message>
        <source>Transcribing… %1%</source>
        <translation>Trascrizione… %1%</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Trascrizione in corso…</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>Preparazione dell&apos;audio…</translation>
    </message>
    <message>
        <source>Another recording&apos;s speakers are being identified. Try again when that is done.</source>
        <translation>È in corso l&apos;identificazione dei parlanti di un&apos;altra registrazione. Riprovare al termine.</translation>
    </message>
    <message>
        <source>The speaker models are not installed.</source>
        <translation>I modelli dei parlanti non sono installati.</translation>
    </message>
    <message>
        <source>It could not be started.</source>
        <translation>Non è stato possibile avviarla.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Writing the summary failed.</source>
        <translation>Impossibile scrivere il riepilogo.</translation>
    </message>
    <message>
        <source>Writing the summary failed: the AI model&apos;s file is damaged.</source>
        <translation>Impossibile scrivere il riepilogo: il file del modello IA è danneggiato.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model&apos;s file is damaged.</source>
        <translation>Nessun riepilogo ancora: il file del modello IA è danneggiato.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model could not be downloaded.</source>
        <translation>Nessun riepilogo ancora: impossibile scaricare il modello IA.</translation>
    </message>
    <message>
        <source>The AI model&apos;s file is damaged, so the AI can&apos;t answer. Download it again, or choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Il file del modello IA è danneggiato, quindi l&apos;IA non può rispondere. Scaricarlo di nuovo o scegliere un altro file di modello per «Modello di riepilogo» nelle Impostazioni.</translation>
    </message>
    <message>
        <source>The AI model&apos;s file is damaged, so the AI can&apos;t answer. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Il file del modello IA è danneggiato, quindi l&apos;IA non può rispondere. Scegliere un altro file di modello per «Modello di riepilogo» nelle Impostazioni.</translation>
    </message>
    <message>
        <source>The AI model could not be downloaded, so the AI can&apos;t answer. Try the download again, or choose a model file you already have for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Impossibile scaricare il modello IA, quindi l&apos;IA non può rispondere. Riprovare il download o scegliere un file di modello già disponibile per «Modello di riepilogo» nelle Impostazioni.</translation>
    </message>
    <message>
        <source>The AI model has not been downloaded yet, so the AI can&apos;t answer. Its download is shown under &quot;Summarization Model&quot; in Settings.</source>
        <translation>Il modello IA non è ancora stato scaricato, quindi l&apos;IA non può rispondere. Il download è indicato in «Modello di riepilogo» nelle Impostazioni.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model&apos;s file is damaged.</source>
        <translation>Il riepilogo è stato scritto senza i nomi dei parlanti. Al momento non può essere riscritto: il file del modello IA è danneggiato.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model could not be downloaded.</source>
        <translation>Il riepilogo è stato scritto senza i nomi dei parlanti. Al momento non può essere riscritto: impossibile scaricare il modello IA.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Il riepilogo è stato scritto senza i nomi dei parlanti. Al momento non può essere riscritto: il template di chat del modello IA non è utilizzabile. Scegliere un altro file di modello per «Modello di riepilogo» nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Più recenti</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for the speaker models.</source>
        <translation>I parlanti di questa registrazione attendono i modelli dei parlanti.</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for a speaker model whose file can&apos;t be used. The notice in the library says what to do.</source>
        <translation>I parlanti di questa registrazione attendono un modello dei parlanti il cui file non è utilizzabile. Il messaggio nella libreria indica cosa fare.</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for a speaker model whose download failed. Try the download again in the library, or choose a model file you already have.</source>
        <translation>I parlanti di questa registrazione attendono un modello dei parlanti il cui download non è riuscito. Riprovare il download dalla libreria, o scegliere un file di modello già disponibile.</translation>
    </message>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>Identificazione dei parlanti %1%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>Questa registrazione è stata trascritta senza identificazione dei parlanti. È possibile avviarla ora; richiede qualche minuto e funziona in background.</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>I parlanti vengono identificati automaticamente durante la trascrizione di una registrazione. Fare clic su un parlante per dargli un nome.</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Numero di parlanti</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>Identifica parlanti</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>Identifica di nuovo</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>Occupato con un&apos;altra registrazione</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>Identificazione dei parlanti non riuscita: %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>Il riepilogo è stato scritto senza i nomi dei parlanti.</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>Rigenera riepilogo</translation>
    </message>
    <message numerus="yes">
        <source>%Ln segment(s) · %1</source>
        <translation>
            <numerusform>%Ln segmento · %1</numerusform>
            <numerusform>%Ln segmenti · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the summary failed: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Impossibile scrivere il riepilogo: il template di chat del modello IA non è utilizzabile. Scegliere un altro file di modello per «Modello di riepilogo» nelle Impostazioni.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Nessun riepilogo ancora: il template di chat del modello IA non è utilizzabile. Scegliere un altro file di modello per «Modello di riepilogo» nelle Impostazioni.</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>Nessun riepilogo ancora. Verrà scritto a partire dalla trascrizione modificata.</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>Nessun riepilogo ancora.</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>Genera riepilogo</translation>
    </message>
    <message>
        <source>A summary follows once the transcript is ready.</source>
        <translation>Un riepilogo seguirà non appena la trascrizione sarà pronta.</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>Scrittura del riepilogo</translation>
    </message>
    <message>
        <source>A new summary follows once the transcript is ready.</source>
        <translation>Un nuovo riepilogo seguirà non appena la trascrizione sarà pronta.</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>Scrittura di un nuovo riepilogo</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>Riepiloga di nuovo come</translation>
    </message>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Fare una domanda su questa riunione…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>Sarà possibile fare domande quando la trascrizione è pronta…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>Trascrivere questa registrazione per fare domande</translation>
    </message>
    <message>
        <source>Summary &amp; chat</source>
        <translation>Riepilogo &amp; chat</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>Riepiloga le decisioni principali</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>Quali sono le azioni da svolgere?</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>Quali domande sono rimaste aperte?</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>Quali impegni ha preso ciascun partecipante?</translation>
    </message>
    <message>
        <source>This recording</source>
        <translation>Questa registrazione</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Questa cartella</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Tutte le registrazioni</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>Risposte dalle registrazioni in «%1»</translation>
    </message>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>Registrazione lunga: le risposte usano il riepilogo e i passaggi più pertinenti per ogni domanda.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>Cancella domande</translation>
    </message>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>Fare clic sulle domande e risposte che servono</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln selezionato</numerusform>
            <numerusform>%Ln selezionati</numerusform>
        </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>Chiedere qualsiasi cosa su tutte le registrazioni</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>Chiedere qualsiasi cosa sulle registrazioni in «%1»</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>Chiedere qualsiasi cosa su questa riunione</translation>
    </message>
    <message>
        <source>Tolvan finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>Tolvan trova le registrazioni pertinenti alla domanda e le cita. Tutto resta su questo computer.</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>Le risposte provengono solo dalle registrazioni di questa cartella, con la citazione di quelle usate. Tutto resta su questo computer.</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>Le risposte provengono dalla trascrizione e restano su questo computer.</translation>
    </message>
    <message numerus="yes">
        <source>Reading %Ln recording(s): %1</source>
        <translation>
            <numerusform>Lettura di %Ln registrazione: %1</numerusform>
            <numerusform>Lettura di %Ln registrazioni: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>Ricerca nelle registrazioni</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>Lettura della trascrizione</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message numerus="yes">
        <source>Speaker identification finished: %Ln speaker(s) found.</source>
        <translation>
            <numerusform>Identificazione dei parlanti completata: trovato %Ln parlante.</numerusform>
            <numerusform>Identificazione dei parlanti completata: trovati %Ln parlanti.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribed</source>
        <translation>Trascritta</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Riepilogata</translation>
    </message>
    <message>
        <source>Transcribe again…</source>
        <translation>Trascrivi di nuovo…</translation>
    </message>
    <message>
        <source>Transcribe…</source>
        <translation>Trascrivi…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Sposta nella cartella</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Registrazione in pausa</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione in corso</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>Salvataggio della registrazione…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>Pronto a registrare</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>Nessun suono dal microfono.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>Controlla le impostazioni del microfono</translation>
    </message>
    <message>
        <source>Check your sound settings.</source>
        <translation>Verificare le impostazioni audio.</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Registra da app</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>Registrazione del microfono</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>ferma</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>riprendi</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pausa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ReviewDialogs</name>
    <message>
        <source>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</source>
        <translation>%1 non è ancora stato scaricato. Prima dell&apos;inizio della trascrizione verranno scaricati circa %2 MB.</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. It will be downloaded before transcription starts.</source>
        <translation>%1 non è ancora stato scaricato. Verrà scaricato prima dell&apos;inizio della trascrizione.</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>I parlanti vengono identificati di nuovo. I nomi assegnati vengono mantenuti dove le voci corrispondono.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>Tolvan could not write the file. Check that the folder exists and has free space, then export again.</source>
        <translation>Tolvan non è riuscito a scrivere il file. Verificare che la cartella esista e abbia spazio libero, quindi esportare di nuovo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Salva come documento Word</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Documenti Word (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>Salva come testo semplice</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Salva come Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>File Markdown (*.md)</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>Rinomina parlante</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>Nome del parlante</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>Ripetere la trascrizione?</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Questa registrazione verrà trascritta di nuovo con %1 e dal risultato verrà scritto un nuovo riepilogo. La trascrizione attuale viene conservata e resta consultabile in «Trascrizioni precedenti», per poter confrontare i due modelli.</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Questa registrazione verrà trascritta di nuovo con %1. La trascrizione attuale viene conservata e resta consultabile in «Trascrizioni precedenti», per poter confrontare i due modelli.</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>Sostituire la trascrizione modificata?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>Ripeti e sostituisci</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>Questa trascrizione è stata modificata a mano. Ripeterla con %1 sostituisce il testo visualizzato con una nuova trascrizione. La versione modificata non viene eliminata: viene conservata, insieme al modello che l&apos;ha prodotta, in «Trascrizioni precedenti», ma non sarà più la versione mostrata o esportata.</translation>
    </message>
</context>
<context>
    <name>ReviewHeader</name>
    <message>
        <source>Add to folder</source>
        <translation>Aggiungi a cartella</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>Chat IA</translation>
    </message>
    <message>
        <source>Hide summary &amp; chat</source>
        <translation>Nascondi riepilogo &amp; chat</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>Mostra riepilogo &amp; chat</translation>
    </message>
</context>
<context>
    <name>SearchIndexBanner</name>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>The library folder cannot be written to.</source>
        <translation>Non è possibile scrivere nella cartella della libreria.</translation>
    </message>
    <message>
        <source>The library file could not be read or written.</source>
        <translation>Non è stato possibile leggere o scrivere il file della libreria.</translation>
    </message>
    <message>
        <source>Another program kept the library busy.</source>
        <translation>Un altro programma ha tenuto occupata la libreria.</translation>
    </message>
    <message>
        <source>An unexpected error stopped it.</source>
        <translation>Un errore imprevisto ha interrotto la riparazione.</translation>
    </message>
    <message>
        <source>The search index could not be repaired.</source>
        <translation>Non è stato possibile riparare l&apos;indice di ricerca.</translation>
    </message>
    <message>
        <source>Repairing the search index… %1%</source>
        <translation>Riparazione dell&apos;indice di ricerca… %1%</translation>
    </message>
    <message>
        <source>Search still finds every recording, only more slowly. Tolvan tries again at its next start.</source>
        <translation>La ricerca trova comunque tutte le registrazioni, solo più lentamente. Tolvan riproverà al prossimo avvio.</translation>
    </message>
    <message>
        <source>Search still finds every recording meanwhile, only more slowly.</source>
        <translation>Nel frattempo la ricerca trova comunque tutte le registrazioni, solo più lentamente.</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>Io</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>System default</source>
        <translation>Predefinita di sistema</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatico (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) — fermata dopo un arresto anomalo</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>La GPU non viene usata perché l&apos;app si è chiusa inaspettatamente mentre la usava. Al suo posto viene usata la CPU.</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>La GPU (%1) non viene usata perché l&apos;app si è chiusa inaspettatamente mentre la usava. Le altre opzioni funzionano ancora.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Impostazioni audio</translation>
    </message>
    <message>
        <source>Recordings include a microphone, and none is available.</source>
        <translation>Le registrazioni includono un microfono, ma non ne è disponibile nessuno.</translation>
    </message>
    <message>
        <source>Capturing the sound of other apps is not possible. Check the sound settings.</source>
        <translation>Impossibile acquisire il suono delle altre app. Controllare le impostazioni audio.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>Dispositivo di ingresso per la registrazione</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>Nessun microfono trovato</translation>
    </message>
    <message>
        <source>Microphone Gain</source>
        <translation>Guadagno del microfono</translation>
    </message>
    <message>
        <source>Adjust microphone level before mixing</source>
        <translation>Regola il livello del microfono prima del mixaggio</translation>
    </message>
    <message>
        <source>System Audio Gain</source>
        <translation>Guadagno dell&apos;audio di sistema</translation>
    </message>
    <message>
        <source>Adjust system audio level before mixing</source>
        <translation>Regola il livello dell&apos;audio di sistema prima del mixaggio</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Setup Status</source>
        <translation>Stato della configurazione</translation>
    </message>
    <message>
        <source>Required for system audio capture</source>
        <translation>Necessaria per acquisire l&apos;audio di sistema</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>non ancora verificato</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>nessuno trovato</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>non disponibile</translation>
    </message>
    <message>
        <source>System audio (%1)</source>
        <translation>Audio di sistema (%1)</translation>
    </message>
    <message>
        <source>System audio</source>
        <translation>Audio di sistema</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>Ricontrolla</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Apri impostazioni audio</translation>
    </message>
    <message>
        <source>No mic captured</source>
        <translation>Nessun microfono acquisito</translation>
    </message>
    <message>
        <source>Connect a microphone or switch one on in the sound settings, then click Re-check.</source>
        <translation>Collegare un microfono o attivarne uno nelle impostazioni audio, quindi fare clic su Ricontrolla.</translation>
    </message>
    <message>
        <source>No system audio captured</source>
        <translation>Nessun audio di sistema acquisito</translation>
    </message>
    <message>
        <source>Check that an output device is active in the sound settings, then click Re-check.</source>
        <translation>Verificare che un dispositivo di uscita sia attivo nelle impostazioni audio, quindi fare clic su Ricontrolla.</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>Percorsi dei file</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>Cartella delle registrazioni</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>Dove vengono salvati i file audio</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Tolvan starts again.</source>
        <translation>La libreria verrà spostata in %1 al prossimo avvio di Tolvan.</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>Annulla spostamento</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>Seleziona cartella delle registrazioni</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>Sposta libreria</translation>
    </message>
    <message>
        <source>Tolvan moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>Al prossimo avvio Tolvan sposterà registrazioni, trascrizioni e riepiloghi in %1, poi li eliminerà dalla cartella attuale.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>Disattivato mentre la modalità offline è attiva.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>Impossibile raggiungere il server. Controllare la connessione e riprovare.</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>Al momento non sono disponibili informazioni sugli aggiornamenti.</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Lingua dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>Scegli la lingua di visualizzazione dell&apos;app</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Controllo…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Export logs, crash records, a description of this computer and your settings to a folder you can send to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.</source>
        <translation>Esporta i log, i rapporti di arresto anomalo, una descrizione di questo computer e le impostazioni in una cartella da inviare all&apos;assistenza. Registrazioni, trascrizioni, riepiloghi, istruzioni personalizzate e vocabolario personalizzato non sono mai inclusi.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Esporta diagnostica</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>Invia automaticamente i rapporti di arresto anomalo</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>Dopo una chiusura inaspettata dell&apos;app, invia un breve rapporto all&apos;avvio successivo: cosa stava facendo l&apos;app, il tipo di arresto e lo stack trace. Mai registrazioni, trascrizioni, riepiloghi o chat.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Invia statistiche di utilizzo anonime</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>Aiuta a capire dove gli utenti si bloccano: quali schermate e pulsanti vengono usati, la versione dell&apos;app, il sistema e la lingua, e la classe di memoria, processore e scheda grafica del computer. Inviate con un ID dispositivo casuale, mai con registrazioni, trascrizioni, riepiloghi o chat.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>Identifica automaticamente i singoli parlanti</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>Suddivide gli altri partecipanti in Parlante 1, 2, … durante la trascrizione di ogni registrazione. Funziona su questo computer; disattivarlo per risparmiare tempo di CPU sulle registrazioni lunghe.</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>Modelli IA</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installato</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>Download di %1 MB</translation>
    </message>
    <message>
        <source>No model service is configured.</source>
        <translation>Nessun servizio di modelli è configurato.</translation>
    </message>
    <message>
        <source>The model service answered, but without a list of models. Your models stay as they are; try again later.</source>
        <translation>Il servizio dei modelli ha risposto, ma senza un elenco di modelli. I modelli restano come sono; riprovare più tardi.</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>Sono disponibili aggiornamenti — vedere i modelli sopra.</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>I modelli sono aggiornati.</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Modello di riconoscimento vocale</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>I modelli più grandi trascrivono con più precisione, ma richiedono più tempo e più memoria.</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1 (precedente)</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>Modello di riepilogo</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>Modello di segmentazione dei parlanti</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>Modello vocale dei parlanti</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>Modello vocale dei parlanti per le chiamate</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 MB)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Non installato</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Scegli file…</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Scarica di nuovo</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>Aggiornamento disponibile: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>Update available: %1</source>
        <translation>Aggiornamento disponibile: %1</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Aggiornamento…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Applica aggiornamento</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Dispositivo di elaborazione</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>Dove vengono eseguiti trascrizione e riepiloghi. Una modifica vale a partire dalla registrazione successiva.</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Elenco dei modelli</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>Cerca sul server versioni più recenti dei modelli IA.</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>Aggiorna elenco modelli</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Aggiornamento installato</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>Eliminare il modello precedente? Verranno liberati circa %1 MB.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Mantieni</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>Trascrizione e riepilogo pronti</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>Quando una registrazione termina l&apos;elaborazione mentre si usa un&apos;altra app. Fare clic per aprirla.</translation>
    </message>
    <message>
        <source>App and AI model notices</source>
        <translation>Avvisi sull&apos;app e sui modelli IA</translation>
    </message>
    <message>
        <source>Notices about Tolvan, such as new AI models for this computer.</source>
        <translation>Avvisi su Tolvan, come nuovi modelli IA per questo computer.</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>Novità e offerte</translation>
    </message>
    <message>
        <source>Occasional product news and discounts. Off unless you turn it on.</source>
        <translation>Novità sul prodotto e sconti occasionali. Disattivato finché non lo si attiva.</translation>
    </message>
    <message>
        <source>Tolvan can&apos;t show notifications yet</source>
        <translation>Tolvan non può ancora mostrare notifiche</translation>
    </message>
    <message>
        <source>No notification service answered. Until one runs, nothing appears on screen.</source>
        <translation>Nessun servizio di notifica ha risposto. Finché non ce n&apos;è uno attivo, sullo schermo non compare nulla.</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>Consenti notifiche</translation>
    </message>
    <message>
        <source>Notifications are turned off for Tolvan in the system settings</source>
        <translation>Le notifiche di Tolvan sono disattivate nelle impostazioni di sistema</translation>
    </message>
    <message>
        <source>Only the system settings can turn them back on. Until then, notices still wait under the bell in the top bar.</source>
        <translation>Solo le impostazioni di sistema possono riattivarle. Nel frattempo gli avvisi restano disponibili sotto la campanella nella barra superiore.</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Apri impostazioni di sistema</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>Non connettersi mai a internet</translation>
    </message>
    <message>
        <source>Tolvan then makes no connection on its own: no update checks, usage statistics, crash reports or notifications. Models download only when you start them, from the public model hub.</source>
        <translation>Tolvan non effettua alcuna connessione di propria iniziativa: niente controlli degli aggiornamenti, statistiche di utilizzo, rapporti di arresto anomalo o notifiche. I modelli vengono scaricati solo su richiesta, dall&apos;hub pubblico dei modelli.</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>Sarà possibile riavviare al termine della registrazione o trascrizione in corso.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>Crittografia completa del database</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and stored securely in your system keyring. You may see a system prompt asking for keyring access — this is expected. Changes take effect after restarting Tolvan.</source>
        <translation>Crittografa il database delle registrazioni con AES-256. Viene generata una chiave univoca, conservata in modo sicuro nel portachiavi di sistema. Il sistema potrebbe chiedere l&apos;accesso al portachiavi — è normale. Le modifiche hanno effetto dopo il riavvio di Tolvan.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivata</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivata</translation>
    </message>
    <message>
        <source>Restart Tolvan to apply the encryption change.</source>
        <translation>Riavviare Tolvan per applicare la modifica alla crittografia.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>Scrivi automaticamente un riepilogo</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>Scrive un riepilogo dopo ogni trascrizione. Disattivarlo per ottenere solo la trascrizione; è possibile generare un riepilogo in seguito, ad esempio dopo aver modificato la trascrizione.</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>Tipo di riepilogo predefinito</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>Come vengono scritti i nuovi riepiloghi. Qualsiasi registrazione può essere riepilogata di nuovo con un altro tipo dal suo pannello di riepilogo.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Istruzioni personalizzate</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>Indicare al modello che tipo di note scrivere, ad esempio: «Elenca ogni richiesta dei clienti con chi l&apos;ha fatta.» Il riepilogo viene scritto nella lingua della registrazione.</translation>
    </message>
    <message>
        <source>Describe the notes you want…</source>
        <translation>Descrivere le note desiderate…</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>Assegna automaticamente un nome alle registrazioni</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>Sostituisce titoli come «Registrazione - 2026-10-02 14:30» con un titolo breve basato sul riepilogo. I titoli digitati a mano non vengono mai modificati.</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Trascrizione</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>Trascrivi automaticamente le nuove registrazioni</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>Avvia la trascrizione appena una registrazione viene salvata o un file viene aggiunto. Disattivarlo per scegliere prima il modello e il dispositivo di elaborazione di ogni registrazione.</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Lingua parlata</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>Rilevata dal parlato per impostazione predefinita. Scegliere una lingua se le registrazioni sono sempre in quella lingua, o se il rilevamento ha scelto quella sbagliata.</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>Vocabolario personalizzato</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>Nomi, termini di prodotto e sigle che la trascrizione deve scrivere nel modo desiderato, separati da virgole o uno per riga. Vale per le nuove trascrizioni e le ritrascrizioni.</translation>
    </message>
    <message>
        <source>e.g. Tolvan, Sigma, OKR</source>
        <translation>ad es. Tolvan, Sigma, OKR</translation>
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
        <translation>Estrazione…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>Prepara l&apos;IA locale</translation>
    </message>
    <message>
        <source>Tolvan needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>Tolvan ha bisogno di modelli locali per trascrivere e riepilogare su questo computer. La configurazione si esegue una sola volta, e le registrazioni restano in locale.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>o scegliere un file locale</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Avanzamento complessivo</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Some model files can&apos;t be used. Their rows say why and what to do.</source>
        <translation>Alcuni file di modello non sono utilizzabili. Le loro righe indicano il motivo e cosa fare.</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. The others go on downloading; then you can try again, or choose a file you already have for a failed one now.</source>
        <translation>Non è stato possibile scaricare alcuni modelli. Gli altri continuano a scaricarsi; poi sarà possibile riprovare, oppure scegliere già ora un file disponibile per un modello non riuscito.</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>Non è stato possibile scaricare alcuni modelli. Le registrazioni restano in attesa e verranno trascritte quando i modelli saranno disponibili. Riprovare, o scegliere un file già disponibile.</translation>
    </message>
    <message>
        <source>All downloads complete - Tolvan is fully ready!</source>
        <translation>Tutti i download completati - Tolvan è pronto!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Avvia configurazione</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Download…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Seleziona file del modello Whisper</translation>
    </message>
    <message>
        <source>Select speaker model file: %1</source>
        <translation>Seleziona file del modello dei parlanti: %1</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Seleziona file del modello Llama/Qwen</translation>
    </message>
    <message>
        <source>Whisper models (*.bin)</source>
        <translation>Modelli Whisper (*.bin)</translation>
    </message>
    <message>
        <source>Speaker models (*.onnx)</source>
        <translation>Modelli dei parlanti (*.onnx)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Llama/Qwen models (*.gguf)</source>
        <translation>Modelli Llama/Qwen (*.gguf)</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
</context>
<context>
    <name>SummaryPresets</name>
    <message>
        <source>Interview</source>
        <translation>Intervista</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Lezione</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Riunione</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Memo vocale</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
</context>
<context>
    <name>SystemAudioBanner</name>
    <message>
        <source>Computer audio isn&apos;t being recorded: recording other apps is off for Tolvan. Your microphone is being recorded.</source>
        <translation>L&apos;audio del computer non viene registrato: la registrazione delle altre app è disattivata per Tolvan. Il microfono viene registrato.</translation>
    </message>
    <message>
        <source>Computer audio stopped. Recording continues with your microphone.</source>
        <translation>L&apos;audio del computer si è interrotto. La registrazione continua con il microfono.</translation>
    </message>
    <message>
        <source>Enable for next time</source>
        <translation>Attiva per la prossima volta</translation>
    </message>
</context>
<context>
    <name>SystemNotifier</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
</context>
<context>
    <name>TextEditMenu</name>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>TimestampsView</name>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Più recenti</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Io</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>Nuovo parlante</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>Rinomina «%1»…</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Saving recording…</source>
        <translation>Salvataggio della registrazione…</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>Pronto a registrare</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>Nuova registrazione</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>Registra microfono</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>Acquisisci dal microfono</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Registra da app</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>Registra l&apos;audio di qualsiasi app</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>Importa file</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>Aggiungi file audio o video</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>Un&apos;opzione GPU è stata fermata dopo che l&apos;app si è chiusa inaspettatamente mentre la usava. È possibile riprovarla nelle Impostazioni.</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>Non viene scritto alcun riepilogo. È possibile generarne uno in seguito.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatico (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) — fermata dopo un arresto anomalo</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Trascrivi di nuovo</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Trascrivi</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Modello di riconoscimento vocale</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installato</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>Download di %1 MB</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Dispositivo di elaborazione</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Lingua parlata</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TranscriptPane</name>
    <message>
        <source>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</source>
        <translation>Questa trascrizione non sembra corrispondere al parlato della registrazione, quindi non è stato scritto alcun riepilogo. Probabilmente la lingua è stata rilevata in modo errato. Trascrivere di nuovo scegliendo la lingua parlata.</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Trascrivi di nuovo</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>La nuova trascrizione non è riuscita, quindi è stata mantenuta quella precedente.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>Il testo compare man mano che viene riconosciuto. Sarà possibile modificarlo quando la trascrizione è pronta.</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript…</source>
        <translation>Cerca nella trascrizione…</translation>
    </message>
</context>
<context>
    <name>TranscriptTabRow</name>
    <message>
        <source>Transcribed with %1</source>
        <translation>Trascritta con %1</translation>
    </message>
    <message>
        <source>Re-transcribing…</source>
        <translation>Nuova trascrizione…</translation>
    </message>
    <message>
        <source>Identifying speakers…</source>
        <translation>Identificazione dei parlanti…</translation>
    </message>
    <message>
        <source>Writing summary…</source>
        <translation>Scrittura del riepilogo…</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Elaborazione…</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>Marcature temporali</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Parlanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>Trascritta con %1. Fare clic per ripetere con un altro modello.</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>Trascrizioni precedenti (%1)</translation>
    </message>
    <message>
        <source>Transcribe again…</source>
        <translation>Trascrivi di nuovo…</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Rileva automaticamente</translation>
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
        <translation>Registra memo vocale</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>Registra riunione</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Ferma registrazione</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>UpdateKit</name>
    <message>
        <source>Version %1 of %2 is available (you have %3). Open its download page?</source>
        <translation>È disponibile la versione %1 di %2 (versione installata: %3). Aprire la pagina di download?</translation>
    </message>
    <message>
        <source>This update is required.</source>
        <translation>Questo aggiornamento è obbligatorio.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Apri pagina di download</translation>
    </message>
    <message>
        <source>You are running the latest version (%1).</source>
        <translation>È in uso la versione più recente (%1).</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Impossibile leggere le informazioni sull&apos;aggiornamento.</translation>
    </message>
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Tolvan did not close properly</source>
        <translation>Tolvan non è stato chiuso correttamente</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs, crash records, a description of this computer and your settings to a folder and send it to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.</source>
        <translation>L&apos;ultima sessione è terminata inaspettatamente. È possibile esportare i log e i rapporti di arresto anomalo dell&apos;app, una descrizione di questo computer e le impostazioni in una cartella e inviarla all&apos;assistenza. Registrazioni, trascrizioni, riepiloghi, istruzioni personalizzate e vocabolario personalizzato non sono mai inclusi.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Esporta diagnostica</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Identificazione dei parlanti</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>Elaborazione in corso</translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>Tolvan sta identificando i parlanti di una registrazione. La sua trascrizione è salvata. Uscendo ora, l&apos;operazione si interrompe e può essere riavviata dalla registrazione.</translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Tolvan.</source>
        <translation>Tolvan sta identificando i parlanti di una registrazione. La sua trascrizione è salvata. Uscendo ora, i parlanti verranno identificati di nuovo alla prossima apertura di Tolvan.</translation>
    </message>
    <message>
        <source>Tolvan is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Tolvan.</source>
        <translation>Tolvan sta ancora trascrivendo o riepilogando una registrazione. Uscendo ora, l&apos;operazione si interrompe e ricomincia alla prossima apertura di Tolvan.</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Esci comunque</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>Trascrizioni in attesa</translation>
    </message>
    <message>
        <source>AI models are downloading</source>
        <translation>Download dei modelli IA in corso</translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation>Tolvan sta ancora scaricando i modelli IA. Le registrazioni in attesa verranno trascritte appena il download sarà completato. Uscendo ora, il download viene messo in pausa e riprende alla prossima apertura di Tolvan.</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Tolvan.</source>
        <translation>Alcune registrazioni sono in attesa dei modelli IA. Verranno trascritte una volta installati i modelli, alla prossima apertura di Tolvan.</translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation>Tolvan sta ancora scaricando i modelli IA. Uscendo ora, il download viene messo in pausa e riprende alla prossima apertura di Tolvan.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Keep Tolvan open</source>
        <translation>Tieni aperto Tolvan</translation>
    </message>
    <message>
        <source>Recording in progress</source>
        <translation>Registrazione in corso</translation>
    </message>
    <message>
        <source>Tolvan is recording. If you quit now, the recording stops and is finished the next time you open Tolvan.</source>
        <translation>Tolvan sta registrando. Uscendo ora, la registrazione si ferma e verrà completata alla prossima apertura di Tolvan.</translation>
    </message>
</context>
</TS>
