<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>AppDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Vahvista</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
</context>
<context>
    <name>ApplicationInfoModel</name>
    <message>
        <source>Display name</source>
        <translation>Näyttönimi</translation>
    </message>
    <message>
        <source>Display icon path</source>
        <translation>Näyttökuvakkeen polku</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>Näyttöversio</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Julkaisija</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>Asennussijainti</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>Asennuksen poistokomento</translation>
    </message>
    <message>
        <source>URL info about</source>
        <translation>Tietojen URL</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Yhteystiedot</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentit</translation>
    </message>
    <message>
        <source>Help link</source>
        <translation>Ohjelinkki</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>Tukipuhelin</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>Sovelluksen polku</translation>
    </message>
</context>
<context>
    <name>AudioDeviceModel</name>
    <message>
        <source>Device ID</source>
        <translation>Laitetunniste</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Laitteen nimi</translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation>ON OLETUSLAITE</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Palautettu tallenne</translation>
    </message>
</context>
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>AI-mallia ei voitu ladata. Tarkista AI-mallit-osio asetuksista.</translation>
    </message>
    <message>
        <source>The AI model&apos;s chat template can&apos;t be used, so the AI can&apos;t answer. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>AI-mallin keskustelupohjaa ei voi käyttää, joten AI ei voi vastata. Valitse toinen mallitiedosto kohtaan ”Yhteenvetomalli” asetuksissa.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>Tämä litterointi on liian pitkä tämän tietokoneen AI-keskustelulle. Kokeile tarkempaa kysymystä.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>AI ei pystynyt vastaamaan tällä kertaa. Yritä uudelleen.</translation>
    </message>
</context>
<context>
    <name>ChatSidebar</name>
    <message>
        <source>Summary</source>
        <translation>Yhteenveto</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>K:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>V:</translation>
    </message>
    <message numerus="yes">
        <source>%Ln message(s) copied</source>
        <translation>
            <numerusform>%Ln viesti kopioitu</numerusform>
            <numerusform>%Ln viestiä kopioitu</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>Kopioi kysymys ja vastaus</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Valitse viestejä</translation>
    </message>
</context>
<context>
    <name>ConsentQuestions</name>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation>Kirjoitetaanko yhteenveto jokaisen litteroinnin jälkeen?</translation>
    </message>
    <message>
        <source>Tolvan can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>Tolvan voi kirjoittaa yhteenvedon heti, kun litterointi on valmis. Jos tarvitset vain tekstin, esimerkiksi muokataksesi tai anonymisoidaksesi sen ensin, voit luoda yhteenvedon myöhemmin yhdellä napsautuksella. Voit muuttaa tätä asetuksista.</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>Kyllä, automaattisesti</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>En, teen sen itse</translation>
    </message>
    <message>
        <source>Turn on notifications?</source>
        <translation>Otetaanko ilmoitukset käyttöön?</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Ota käyttöön</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ei nyt</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>Lähetä minulle myös vinkkejä, uutisia ja tarjouksia</translation>
    </message>
    <message>
        <source>Tolvan can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>Tolvan voi ilmoittaa, kun litterointi tai yhteenveto on valmis sinun käyttäessäsi toista sovellusta, ja kun tälle tietokoneelle on saatavilla parempi AI-malli. Voit muuttaa tätä milloin tahansa asetuksista.</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>MMM d, yyyy</source>
        <extracomment>d = day, MMM = short month name, yyyy = year; German &quot;d. MMM yyyy&quot;</extracomment>
        <translation>d.M.yyyy</translation>
    </message>
</context>
<context>
    <name>DesktopSettings</name>
    <message>
        <source>No sound settings program is installed. Open your desktop&apos;s sound settings or volume control and check the microphone there.</source>
        <translation>Ääniasetusten ohjelmaa ei ole asennettu. Avaa työpöytäsi ääniasetukset tai äänenvoimakkuuden säädin ja tarkista mikrofoni sieltä.</translation>
    </message>
    <message>
        <source>No notification settings program is installed. Open your desktop&apos;s notification settings and allow notifications for Tolvan there.</source>
        <translation>Ilmoitusasetusten ohjelmaa ei ole asennettu. Avaa työpöytäsi ilmoitusasetukset ja salli sieltä Tolvanin ilmoitukset.</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>Puhujamallia ei löytynyt: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>Tiedostoa %1 ei voitu muuntaa puhujien tunnistusta varten</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>Tämä tallenne on liian pitkä puhujien tunnistamiseen käytettävissä olevalla muistilla.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>Puhujamalleja ei voitu alustaa</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>Puhujien tunnistus epäonnistui</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>Tämän tallenteen äänitiedostoa ei löytynyt.</translation>
    </message>
    <message>
        <source>The speakers could not be saved.</source>
        <translation>Puhujia ei voitu tallentaa.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Changes not saved yet. Tolvan keeps trying.</source>
        <translation>Muutoksia ei ole vielä tallennettu. Tolvan yrittää edelleen.</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>Kaikki muutokset tallennetaan automaattisesti</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>Palauta alkuperäinen</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>Litterointia ei ole saatavilla</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>Sovellus pysähtyi odottamatta vaiheessa ”%1”</translation>
    </message>
</context>
<context>
    <name>ExportChip</name>
    <message>
        <source>Exporting…</source>
        <translation>Viedään…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation>Vie muotoon TXT, PDF, MD</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%Ln selected)</source>
        <translation>
            <numerusform>Sisällytä AI-keskustelu (%Ln valittu)</numerusform>
            <numerusform>Sisällytä AI-keskustelu (%Ln valittu)</numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation>Sisällytä AI-keskustelu</translation>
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
        <translation>Pelkkä teksti (.txt)</translation>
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
        <translation>Tallennettu: ”%1”</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Näytä kansiossa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>FolderDialogs</name>
    <message numerus="yes">
        <source>Its %Ln recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>Kansion %Ln tallenne jää kirjastoosi ilman kansiota.</numerusform>
            <numerusform>Kansion %Ln tallennetta jää kirjastoosi ilman kansiota.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Poista tallenne</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>Tallenne ja sen äänitiedosto poistetaan pysyvästi. Toimintoa ei voi perua.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Nimeä tallenne uudelleen</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Tallenteen nimi</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeä uudelleen</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>Kansion nimi, esim. Työhaastattelut</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Luo</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Uusi kansio</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Nimeä kansio uudelleen</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>Kansio nimeltä ”%1” on jo olemassa.</translation>
    </message>
    <message>
        <source>The folder could not be renamed.</source>
        <translation>Kansiota ei voitu nimetä uudelleen.</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>Kansiota ei nimetty uudelleen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Poista kansio</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Poistetaanko ”%1”?</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>Kansio on tyhjä.</translation>
    </message>
    <message>
        <source>Recording Not Deleted</source>
        <translation>Tallennetta ei poistettu</translation>
    </message>
    <message>
        <source>The recording&apos;s files could not be set aside for deletion, so nothing was deleted. Check that the library folder can be written to, then try again.</source>
        <translation>Tallenteen tiedostoja ei voitu siirtää sivuun poistettaviksi, joten mitään ei poistettu. Tarkista, että kirjaston kansioon voi kirjoittaa, ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>Recording Not Renamed</source>
        <translation>Tallennetta ei nimetty uudelleen</translation>
    </message>
    <message>
        <source>The recording could not be renamed. Check that the library folder can be written to, then try again.</source>
        <translation>Tallennetta ei voitu nimetä uudelleen. Tarkista, että kirjaston kansioon voi kirjoittaa, ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>Folder Not Created</source>
        <translation>Kansiota ei luotu</translation>
    </message>
    <message>
        <source>The folder could not be created. Check that the library folder can be written to, then try again.</source>
        <translation>Kansiota ei voitu luoda. Tarkista, että kirjaston kansioon voi kirjoittaa, ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>Folder Not Deleted</source>
        <translation>Kansiota ei poistettu</translation>
    </message>
    <message>
        <source>The folder could not be deleted. Its recordings stay in it. Check that the library folder can be written to, then try again.</source>
        <translation>Kansiota ei voitu poistaa. Sen tallenteet pysyvät siinä. Tarkista, että kirjaston kansioon voi kirjoittaa, ja yritä uudelleen.</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>Kaikki tallenteet</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Ei kansiota</translation>
    </message>
    <message>
        <source>New folder…</source>
        <translation>Uusi kansio…</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;…</source>
        <translation>Nimeä ”%1” uudelleen…</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;…</source>
        <translation>Poista ”%1”…</translation>
    </message>
</context>
<context>
    <name>ImportBanner</name>
    <message>
        <source>Importing…</source>
        <translation>Tuodaan…</translation>
    </message>
</context>
<context>
    <name>ImportFlow</name>
    <message>
        <source>Interview</source>
        <translation>Haastattelu</translation>
    </message>
    <message>
        <source>Questions and answers, usually two people</source>
        <translation>Kysymyksiä ja vastauksia, yleensä kaksi henkilöä</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Luento</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>Esitelmä tai oppitunti, enimmäkseen yksi puhuja</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Äänimuistio</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>Omat muistiinpanosi, yksi puhuja</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Kokous</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>Useita keskustelevia henkilöitä</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Jokin muu</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>Käyttää oletusarvoista yhteenvetotyyppiä</translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation>Näitä tiedostoja ei voi tuoda</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>Näitä tiedostoja ei voi tuoda. Tuetut: %1</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>siinä ei ole ääniraitaa</translation>
    </message>
    <message>
        <source>its sound is in a format Tolvan can&apos;t decode (%1)</source>
        <translation>sen ääni on muodossa, jota Tolvan ei osaa purkaa (%1)</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>tiedostoa ei ole enää olemassa</translation>
    </message>
    <message>
        <source>it has %1 sound channels; Tolvan reads at most %2</source>
        <translation>siinä on %1 äänikanavaa; Tolvan lukee enintään %2</translation>
    </message>
    <message>
        <source>its sound is sampled at %1 Hz; Tolvan reads %2 to %3 Hz</source>
        <translation>sen ääni on näytteistetty taajuudella %1 Hz; Tolvan lukee taajuuksia %2–%3 Hz</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Tolvan can read, or it is damaged</source>
        <translation>se ei ole ääni- tai videotiedosto, jota Tolvan osaa lukea, tai se on vioittunut</translation>
    </message>
    <message>
        <source>Files Not Imported</source>
        <translation>Tiedostoja ei tuotu</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %Ln file(s)</source>
        <translation>
            <numerusform>%Ln tiedoston kopiointi epäonnistui</numerusform>
            <numerusform>%Ln tiedoston kopiointi epäonnistui</numerusform>
        </translation>
    </message>
    <message>
        <source>Select audio files to add</source>
        <translation>Valitse lisättävät äänitiedostot</translation>
    </message>
    <message>
        <source>Audio &amp; video files (%1)</source>
        <translation>Ääni- &amp; videotiedostot (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation>Pudota ääni- tai videotiedostoja litteroitavaksi</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>Tätä tiedostoa ei voi tuoda</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…ja %1 muuta</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>Tuo muut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>Mikä tämä tallenne on?</translation>
    </message>
    <message numerus="yes">
        <source>What are these %Ln recordings?</source>
        <translation>
            <numerusform>Mitä nämä %Ln tallennetta ovat?</numerusform>
            <numerusform>Mitä nämä %Ln tallennetta ovat?</numerusform>
        </translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Tolvan looks for. You can change both later.</source>
        <translation>Tämä valitsee yhteenvedon tyypin ja sen, montako puhujaa Tolvan etsii. Voit muuttaa molempia myöhemmin.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Tuo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Tallenne</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Puhujien määrä</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Kansio</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Ei kansiota</translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation>Tiedostot kopioitu</translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message>
        <source>Transcriptions</source>
        <translation>Litteroinnit</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln kohde</numerusform>
            <numerusform>%Ln kohdetta</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Haetaan…</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries…</source>
        <translation>Hae otsikoista, litteroinneista ja yhteenvedoista…</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Luettelonäkymä</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Ruudukkonäkymä</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>Otsikon mukaan</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Vanhimmat ensin</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Uusimmat ensin</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Lisää tiedostoja</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>Aloita yhdellä yksityisellä tallenteella</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Tolvan saves it locally and starts the transcript and summary automatically.</source>
        <translation>Nauhoita äänimuistio tai tuo ääntä. Tolvan tallentaa sen paikallisesti ja aloittaa litteroinnin ja yhteenvedon automaattisesti.</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>Aloita äänimuistio</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>Tuo ääntä</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>Ei vielä litteroitu</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;…&quot; menu.</source>
        <translation>Tässä kansiossa ei ole vielä tallenteita. Uudet tallenteet ja tuonnit tulevat tänne, kun kansio on valittuna, ja voit siirtää tallenteen tänne sen ”…”-valikosta.</translation>
    </message>
    <message>
        <source>No recordings match your search.</source>
        <translation>Hakuasi vastaavia tallenteita ei ole.</translation>
    </message>
    <message>
        <source>No recordings match this filter.</source>
        <translation>Tätä suodatinta vastaavia tallenteita ei ole.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Otsikko</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Kesto</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Tolvan - Local Transcription</source>
        <translation>Tolvan – paikallinen litterointi</translation>
    </message>
    <message>
        <source>In queue…</source>
        <translation>Jonossa…</translation>
    </message>
    <message>
        <source>Waiting for the speech model, whose download failed</source>
        <translation>Odottaa puhemallia, jonka lataus epäonnistui</translation>
    </message>
    <message>
        <source>Waiting for the speech model, whose file can&apos;t be used</source>
        <translation>Odottaa puhemallia, jonka tiedostoa ei voi käyttää</translation>
    </message>
    <message>
        <source>Waiting for the summary model, whose download failed</source>
        <translation>Odottaa yhteenvetomallia, jonka lataus epäonnistui</translation>
    </message>
    <message>
        <source>Waiting for the summary model, whose file can&apos;t be used</source>
        <translation>Odottaa yhteenvetomallia, jonka tiedostoa ei voi käyttää</translation>
    </message>
    <message>
        <source>Waiting for models (%1%)</source>
        <translation>Odotetaan malleja (%1&#xa0;%)</translation>
    </message>
    <message>
        <source>Waiting for models</source>
        <translation>Odotetaan malleja</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Litteroidaan…</translation>
    </message>
    <message>
        <source>Summarizing…</source>
        <translation>Tehdään yhteenvetoa…</translation>
    </message>
    <message>
        <source>Identifying speakers…</source>
        <translation>Tunnistetaan puhujia…</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>Yhteenveto epäonnistui</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>Litterointi epäonnistui</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>Tarkista litterointi</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>Yhteenveto latauksen jälkeen</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>Ei litteroitu</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Kaikki</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>Ei litterointia</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>Ei yhteenvetoa</translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation>Käsittelemättömät</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Käsitellyt</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Suodata</translation>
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
        <translation>Ei kansiota</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Kaikki tallenteet</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Tallenne</translation>
    </message>
</context>
<context>
    <name>ModelDownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation>Litteroinnit ovat valmiita. AI-latausta viimeistellään (%1&#xa0;%); yhteenvedot lisätään, kun se on valmis.</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>Ladataan puhemallia (%1&#xa0;%). Voit nauhoittaa nyt; litterointi alkaa automaattisesti.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added and speakers identified when it&apos;s done.</source>
        <translation>Litteroinnit ovat valmiita. AI-latausta viimeistellään (%1&#xa0;%); yhteenvedot lisätään ja puhujat tunnistetaan, kun se on valmis.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); speakers are identified when it&apos;s done.</source>
        <translation>Litteroinnit ovat valmiita. AI-latausta viimeistellään (%1&#xa0;%); puhujat tunnistetaan, kun se on valmis.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%).</source>
        <translation>Litteroinnit ovat valmiita. AI-latausta viimeistellään (%1&#xa0;%).</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>AI-malleja ei ole vielä asennettu. Voit nauhoittaa nyt, mutta litterointi alkaa vasta, kun ne on asennettu.</translation>
    </message>
    <message>
        <source>%1 could not be downloaded: %2. Recordings wait for it. Try again, or choose a model file you already have.</source>
        <translation>Mallia %1 ei voitu ladata: %2. Tallenteet odottavat sitä. Yritä uudelleen tai valitse mallitiedosto, joka sinulla jo on.</translation>
    </message>
    <message>
        <source>%1 could not be downloaded. Recordings wait for it. Try again, or choose a model file you already have.</source>
        <translation>Mallia %1 ei voitu ladata. Tallenteet odottavat sitä. Yritä uudelleen tai valitse mallitiedosto, joka sinulla jo on.</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>AI-mallin lataus keskeytyi. Tarkista internetyhteys ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>Waiting to retry… (%1)</source>
        <translation>Odotetaan uutta yritystä… (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Valitse tiedosto</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Viimeistele käyttöönotto</translation>
    </message>
</context>
<context>
    <name>ModelDownloadDialog</name>
    <message>
        <source>%1 can&apos;t be used</source>
        <translation>Mallia %1 ei voi käyttää</translation>
    </message>
    <message>
        <source>%1%  ·  %2 of %3 MB</source>
        <translation>%1&#xa0;%  ·  %2 / %3 Mt</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Could not download %1</source>
        <translation>Mallin %1 lataus epäonnistui</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Ladataan: %1</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>Odotetaan, että %1 latautuu. Sen jälkeen %2, ja sitten litterointi alkaa.</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>Litterointi alkaa automaattisesti, kun malli on valmis. Voit piilottaa tämän ikkunan ja käyttää sovellusta sillä välin.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Peru lataus</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Piilota</translation>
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
        <translation>Mikään julkaisun tiedosto ei vastaa hakua ”%1”</translation>
    </message>
    <message>
        <source>Binary &apos;%1&apos; not found in archive</source>
        <translation>Ohjelmaa ”%1” ei löytynyt arkistosta</translation>
    </message>
    <message>
        <source>Failed to copy binary to %1</source>
        <translation>Ohjelman kopiointi kohteeseen %1 epäonnistui</translation>
    </message>
    <message>
        <source>Extraction failed (exit %1)</source>
        <translation>Purkaminen epäonnistui (paluuarvo %1)</translation>
    </message>
    <message>
        <source>Extraction failed: %1 could not be started</source>
        <translation>Purkaminen epäonnistui: ohjelmaa %1 ei voitu käynnistää</translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation>Levytilaa ei ole tarpeeksi: tarvitaan %1 Mt, vapaana %2 Mt.</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>Väliaikaistiedostoa ei voi kirjoittaa: %1</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Lataus epäonnistui: %1</translation>
    </message>
    <message>
        <source>The server sent something other than the file</source>
        <translation>Palvelin lähetti jotain muuta kuin tiedoston</translation>
    </message>
    <message>
        <source>The server resumed at another position</source>
        <translation>Palvelin jatkoi siirtoa eri kohdasta</translation>
    </message>
    <message>
        <source>The server stopped sending</source>
        <translation>Palvelin lakkasi lähettämästä</translation>
    </message>
    <message>
        <source>The connection closed after %1 of %2 MB</source>
        <translation>Yhteys katkesi, kun %2 Mt:sta oli saatu %1 Mt</translation>
    </message>
    <message>
        <source>The server redirected to an unusable address</source>
        <translation>Palvelin ohjasi osoitteeseen, jota ei voi käyttää</translation>
    </message>
    <message>
        <source>A redirect from https to http was refused</source>
        <translation>Uudelleenohjaus https:stä http:hen hylättiin</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Liian monta uudelleenohjausta</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>Mallitiedostoa ei voitu tallentaa. Tarkista, että levyllä on tarpeeksi vapaata tilaa.</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>Lataus epäonnistui: HTTP %1</translation>
    </message>
    <message>
        <source>The downloaded program has no checksum to verify it against</source>
        <translation>Ladatulle ohjelmalle ei ole tarkistussummaa, jolla se voitaisiin varmistaa</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>Ladattu tiedosto ei läpäissyt eheystarkistusta</translation>
    </message>
    <message>
        <source>Whisper Small</source>
        <translation>Whisper Small</translation>
    </message>
    <message>
        <source>Fastest. Works well on any machine.</source>
        <translation>Nopein. Toimii hyvin kaikilla koneilla.</translation>
    </message>
    <message>
        <source>Whisper Medium</source>
        <translation>Whisper Medium</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>Tarkempi. Huomattavasti hitaampi ilman GPU:ta.</translation>
    </message>
    <message>
        <source>Whisper Large v3 Turbo</source>
        <translation>Whisper Large v3 Turbo</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>Tarkin, ja GPU:lla nopeampi kuin Medium.</translation>
    </message>
    <message>
        <source>Qwen 3.5 2B</source>
        <translation>Qwen 3.5 2B</translation>
    </message>
    <message>
        <source>AI summarization model</source>
        <translation>AI-yhteenvetomalli</translation>
    </message>
    <message>
        <source>Speaker turn detection model</source>
        <translation>Puheenvuorojen tunnistusmalli</translation>
    </message>
    <message>
        <source>Speaker voice embedding model</source>
        <translation>Puhujien äänten upotusmalli</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call</source>
        <translation>Äänimalli puhelun toiselle osapuolelle</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>Puhujien segmentointi</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>Puhujien äänet</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>Puhujien äänet puheluissa</translation>
    </message>
    <message>
        <source>The model file&apos;s chat template can&apos;t be used. Choose another model file.</source>
        <translation>Mallitiedoston keskustelupohjaa ei voi käyttää. Valitse toinen mallitiedosto.</translation>
    </message>
    <message>
        <source>The model file is damaged. Download it again.</source>
        <translation>Mallitiedosto on vioittunut. Lataa se uudelleen.</translation>
    </message>
    <message>
        <source>The model file is damaged. Choose another model file.</source>
        <translation>Mallitiedosto on vioittunut. Valitse toinen mallitiedosto.</translation>
    </message>
    <message>
        <source>The download keeps breaking off.</source>
        <translation>Lataus katkeaa jatkuvasti.</translation>
    </message>
    <message>
        <source>%1. What was downloaded so far is kept, and the next try continues from there.</source>
        <translation>%1. Tähän mennessä ladattu osa säilyy, ja seuraava yritys jatkaa siitä.</translation>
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
        <translation>Litterointi on käynnissä…</translation>
    </message>
    <message>
        <source>This recording waits for the speech model, whose file can&apos;t be used. The notice in the library says what to do.</source>
        <translation>Tämä tallenne odottaa puhemallia, jonka tiedostoa ei voi käyttää. Kirjaston ilmoitus kertoo, mitä tehdä.</translation>
    </message>
    <message>
        <source>This recording waits for the speech model, whose download failed. Try the download again in the library, or choose a model file you already have.</source>
        <translation>Tämä tallenne odottaa puhemallia, jonka lataus epäonnistui. Yritä latausta uudelleen kirjastossa tai valitse mallitiedosto, joka sinulla jo on.</translation>
    </message>
    <message>
        <source>This recording waits for the speech model to finish downloading.</source>
        <translation>Tämä tallenne odottaa, että puhemallin lataus valmistuu.</translation>
    </message>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>Tätä tallennetta ei ole vielä litteroitu.</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>Tiedostosta ei löytynyt puhetta. Siinä voi olla vain musiikkia, kohinaa tai hiljaisuutta: toista se tarkistaaksesi.</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and is the input chosen in the sound settings.</source>
        <translation>Tallenteesta ei löytynyt puhetta. Jos joku puhui, mikrofoni ei poiminut sitä: tarkista, ettei se ole mykistetty ja että se on valittu tuloksi ääniasetuksissa.</translation>
    </message>
    <message>
        <source>Tolvan couldn&apos;t read the audio in this file. It may be damaged, or in a format Tolvan can&apos;t decode.</source>
        <translation>Tolvan ei pystynyt lukemaan tämän tiedoston ääntä. Tiedosto voi olla vioittunut tai muodossa, jota Tolvan ei osaa purkaa.</translation>
    </message>
    <message>
        <source>There wasn&apos;t enough memory to load the speech model. Close other programs or choose a smaller model, then transcribe again.</source>
        <translation>Muisti ei riittänyt puhemallin lataamiseen. Sulje muita ohjelmia tai valitse pienempi malli ja litteroi sitten uudelleen.</translation>
    </message>
    <message>
        <source>The transcript could not be saved to your library. Free some disk space or check that the library folder can be written to, then transcribe again.</source>
        <translation>Litterointia ei voitu tallentaa kirjastoosi. Vapauta levytilaa tai tarkista, että kirjaston kansioon voi kirjoittaa, ja litteroi sitten uudelleen.</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>Litterointi epäonnistui. Voit yrittää uudelleen esimerkiksi toisella mallilla tai suorittimella.</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>Mikrofoniasetukset</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Litteroi</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>Yhteenveto on valmis</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>Litterointi on valmis</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Avaa tallenne napsauttamalla.</translation>
    </message>
</context>
<context>
    <name>NotificationsBell</name>
    <message>
        <source>Notifications</source>
        <translation>Ilmoitukset</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>Nopeampi</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>Tarkempi</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>Kaikki toimii tällä tietokoneella</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>Nauhoita tai pudota tiedosto</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>Litterointi puhujineen ja yhteenveto</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>Kysy, hae, vie</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>Tallenteet, litteroinnit ja yhteenvedot tehdään ja säilytetään täällä.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. An AI model file can&apos;t be used; you can record now and replace it later.</source>
        <translation>Tallenteet, litteroinnit ja yhteenvedot tehdään ja säilytetään täällä. Yhtä AI-mallitiedostoa ei voi käyttää; voit nauhoittaa nyt ja vaihtaa tiedoston myöhemmin.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded; you can record now, and later try again or choose a model file you already have.</source>
        <translation>Tallenteet, litteroinnit ja yhteenvedot tehdään ja säilytetään täällä. Joitakin AI-malleja ei voitu ladata; voit nauhoittaa nyt ja myöhemmin yrittää uudelleen tai valita mallitiedoston, joka sinulla jo on.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>Tallenteet, litteroinnit ja yhteenvedot tehdään ja säilytetään täällä. AI-malleja ladataan parhaillaan; voit nauhoittaa sillä välin.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>Tallenteet, litteroinnit ja yhteenvedot tehdään ja säilytetään täällä. AI-mallit ladataan, kun aloitat käyttöönoton.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window.</source>
        <translation>Nauhoita mikrofoniasi tai puhelua toiminnolla ”Nauhoita sovelluksesta”. Ääni- ja videotiedostoja voi vetää ikkunaan.</translation>
    </message>
    <message>
        <source>Tolvan tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>Tolvan erottaa puhujat toisistaan, ja voit nimetä heidät. Yhteenveto on valinnainen: kokous, haastattelu, luento tai äänimuistio.</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>Esitä kysymyksiä kaikista tallenteistasi, hae litteroinneista ja vie Wordiin tai PDF:ksi.</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>AI-mallit ovat valmiina</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>Ladataan AI-malleja, %1&#xa0;%</translation>
    </message>
    <message>
        <source>Tolvan gets useful in one recording</source>
        <translation>Tolvan on hyödyllinen jo yhdellä tallenteella</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ohita</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Vaihe %1 / %2</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1 (suositeltu tälle tietokoneelle)</translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation>%1, asennettu</translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation>%1, %2 Mt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Aloita</translation>
    </message>
</context>
<context>
    <name>PlayerStrip</name>
    <message>
        <source>Playback is paused while recording.</source>
        <translation>Toisto on keskeytetty nauhoituksen ajaksi.</translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation>Aiemmat litteroinnit</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>Säilytetty, kun tallenne ajettiin uudelleen eri mallilla, jotta voit verrata niitä.</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation> (sisältää muokkauksesi)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Piilota</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Done</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Odottaa</translation>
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
        <translation>Valmistunut</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Käsitellään</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Whisper-litterointi</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>AI-yhteenveto</translation>
    </message>
    <message>
        <source>Processing Queue</source>
        <translation>Käsittelyjono</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln kohde</numerusform>
            <numerusform>%Ln kohdetta</numerusform>
        </translation>
    </message>
    <message>
        <source>Search by title or date…</source>
        <translation>Hae otsikolla tai päivämäärällä…</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Vanhimmat ensin</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Uusimmat ensin</translation>
    </message>
    <message>
        <source>No recordings are waiting to be processed.</source>
        <translation>Yksikään tallenne ei odota käsittelyä.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Summary</source>
        <translation>Yhteenveto</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>AI-keskustelu</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Litterointi</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>Salausavainta ei löytynyt</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keyring.</source>
        <translation>Tietokannan salausavainta ei voitu lukea avainnipusta.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>Jatka ilman salausta</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>Tietokannan alustusvirhe</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>Tietokannan alustaminen epäonnistui.</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>Tietokantakansio voi olla kirjoitussuojattu tai ei käytettävissä.

Nykyinen polku: %1

Haluatko valita toisen tallennussijainnin?</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>Kirjastoa ei löytynyt</translation>
    </message>
    <message>
        <source>Tolvan cannot find your library in %1.</source>
        <translation>Tolvan ei löydä kirjastoasi sijainnista %1.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>Jos se on ulkoisella asemalla, liitä asema ja napsauta ”Yritä uudelleen”. Jos asemalla on nyt toinen nimi tai kirjain, valitse kansio, jossa kirjasto nyt on.</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Valitse kansio…</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>Aloita uusi kirjasto</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>Siirretään kirjastoa</translation>
    </message>
    <message>
        <source>There is already a Tolvan library in %1.</source>
        <translation>Sijainnissa %1 on jo Tolvan-kirjasto.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>Avataanko se kirjasto sen sijaan? Nykyinen kirjastosi jää sijaintiin %1.</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>Avaa se kirjasto</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>Säilytä nykyinen kirjasto</translation>
    </message>
    <message>
        <source>Moving your library to %1…</source>
        <translation>Siirretään kirjastoasi sijaintiin %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Library in Use</source>
        <translation>Kirjasto on käytössä</translation>
    </message>
    <message>
        <source>The library in %1 is in use by another Tolvan program.</source>
        <translation>Sijainnin %1 kirjasto on toisen Tolvan-ohjelman käytössä.</translation>
    </message>
    <message>
        <source>Quit the other Tolvan program, or give this one another storage folder, then start Tolvan again.</source>
        <translation>Lopeta toinen Tolvan-ohjelma tai anna tälle toinen tallennuskansio ja käynnistä sitten Tolvan uudelleen.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keyring prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Napsauta ”Yritä uudelleen”, jos suljit järjestelmän avainnippukyselyn vahingossa. ”Jatka ilman salausta” avaa kirjastosi salaamattomana ja poistaa salauksen käytöstä asetuksissa.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keyring prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Napsauta ”Yritä uudelleen”, jos suljit järjestelmän avainnippukyselyn vahingossa, tai ”Lopeta” poistuaksesi.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Tietokantasi on salattu, eikä sitä voi avata ilman avainta.</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>Salauksen purku epäonnistui</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>Tietokannan salausta ei voitu purkaa. Salaus pysyy käytössä.</translation>
    </message>
    <message>
        <source>Keyring access may have been revoked or the key deleted.</source>
        <translation>Avainnipun käyttöoikeus on ehkä peruttu tai avain poistettu.</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>Valitse tallennuskansio</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>Aloitetaanko uusi, tyhjä kirjasto sijaintiin %1?

Nykyistä kirjastoasi ei poisteta. Jos haluat käyttää sitä myöhemmin, valitse sen kansio asetuksista.</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>Valitse kirjastosi kansio</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>Täällä ei ole kirjastoa</translation>
    </message>
    <message>
        <source>There is no Tolvan library in %1. Start a new, empty library there?</source>
        <translation>Sijainnissa %1 ei ole Tolvan-kirjastoa. Aloitetaanko sinne uusi, tyhjä kirjasto?</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>Kirjasto siirretty</translation>
    </message>
    <message numerus="yes">
        <source>Your library is now in %1, but %Ln file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>Kirjastosi on nyt sijainnissa %1, mutta %Ln tiedostoa ei voitu poistaa sijainnista %2. Voit poistaa sen itse.</numerusform>
            <numerusform>Kirjastosi on nyt sijainnissa %1, mutta %Ln tiedostoa ei voitu poistaa sijainnista %2. Voit poistaa ne itse.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1 on kirjaston omassa kansiossa. Kirjastosi jää sijaintiin %2.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>Sijainnissa %1 ei ole tarpeeksi vapaata tilaa: kirjasto tarvitsee %2. Kirjastosi jää sijaintiin %3.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>Siirto peruttiin. Kirjastosi jää sijaintiin %1.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>Kirjastoasi ei voitu siirtää sijaintiin %1. Se jää sijaintiin %2.

%3</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Kokous</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Tallenne</translation>
    </message>
    <message>
        <source>Settings Cannot Be Saved</source>
        <translation>Asetuksia ei voi tallentaa</translation>
    </message>
    <message>
        <source>Tolvan&apos;s settings file holds values it cannot use, and the file cannot be changed. Tolvan starts without those values, and changes to the settings kept in that file last only until it quits.</source>
        <translation>Tolvanin asetustiedostossa on arvoja, joita Tolvan ei voi käyttää, eikä tiedostoa voi muuttaa. Tolvan käynnistyy ilman niitä arvoja, ja tiedoston asetuksiin tehdyt muutokset ovat voimassa vain, kunnes Tolvan suljetaan.</translation>
    </message>
    <message>
        <source>Check that %1 can be written to and that the disk has free space, then start Tolvan again.</source>
        <translation>Tarkista, että kohteeseen %1 voi kirjoittaa ja että levyllä on vapaata tilaa, ja käynnistä Tolvan sitten uudelleen.</translation>
    </message>
</context>
<context>
    <name>QSQLCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>Virhe avattaessa tietokantaa</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>Virhe suljettaessa tietokantaa</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>Transaktiota ei voi aloittaa</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Transaktiota ei voi vahvistaa</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>Transaktiota ei voi perua</translation>
    </message>
</context>
<context>
    <name>QSQLCipherResult</name>
    <message>
        <source>Unable to fetch row</source>
        <translation>Riviä ei voi noutaa</translation>
    </message>
    <message>
        <source>No query</source>
        <translation>Ei kyselyä</translation>
    </message>
    <message>
        <source>Unable to execute statement</source>
        <translation>Lausetta ei voi suorittaa</translation>
    </message>
    <message>
        <source>Unable to execute multiple statements at a time</source>
        <translation>Useita lauseita ei voi suorittaa kerralla</translation>
    </message>
    <message>
        <source>Unable to reset statement</source>
        <translation>Lausetta ei voi nollata</translation>
    </message>
    <message>
        <source>Parameter count mismatch</source>
        <translation>Parametrien määrä ei täsmää</translation>
    </message>
    <message>
        <source>Unable to bind parameters</source>
        <translation>Parametreja ei voi sitoa</translation>
    </message>
</context>
<context>
    <name>RecordStart</name>
    <message>
        <source>Tolvan needs access to your microphone to record audio. When you click Allow, you will be asked for your permission.</source>
        <translation>Tolvan tarvitsee mikrofonisi käyttöoikeuden äänen nauhoittamiseen. Kun napsautat Salli, sinulta kysytään lupaa.</translation>
    </message>
    <message>
        <source>Tolvan needs a microphone to record audio. Connect or switch on an input in the sound settings, then return here and start again.</source>
        <translation>Tolvan tarvitsee mikrofonin äänen nauhoittamiseen. Liitä tai ota käyttöön tulo ääniasetuksissa, palaa sitten tänne ja aloita uudelleen.</translation>
    </message>
    <message>
        <source>Tolvan needs access to the sound of other apps. Allow it in the sound settings, then return here and start again.</source>
        <translation>Tolvan tarvitsee pääsyn muiden sovellusten ääneen. Salli se ääniasetuksissa, palaa sitten tänne ja aloita uudelleen.</translation>
    </message>
    <message>
        <source>Permission Required</source>
        <translation>Lupa tarvitaan</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Salli</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ei nyt</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Avaa ääniasetukset</translation>
    </message>
    <message>
        <source>Record the other side of your calls?</source>
        <translation>Nauhoitetaanko puhelujesi toinen osapuoli?</translation>
    </message>
    <message>
        <source>Tolvan records the sound of other apps to hear the other side of your calls - it never captures your screen.</source>
        <translation>Tolvan nauhoittaa muiden sovellusten äänen kuullakseen puhelujesi toisen osapuolen – se ei koskaan kaappaa näyttöäsi.</translation>
    </message>
    <message>
        <source>Without it, Tolvan records your microphone only, which is all you need for in-person meetings.</source>
        <translation>Ilman tätä Tolvan nauhoittaa vain mikrofoniasi, mikä riittää kasvokkaisiin kokouksiin.</translation>
    </message>
    <message>
        <source>Enable system audio</source>
        <translation>Ota järjestelmän ääni käyttöön</translation>
    </message>
    <message>
        <source>Record my microphone only</source>
        <translation>Nauhoita vain mikrofoni</translation>
    </message>
    <message>
        <source>Restart Tolvan</source>
        <translation>Käynnistä Tolvan uudelleen</translation>
    </message>
    <message>
        <source>Allow Tolvan to record the sound of other apps. Tolvan then needs to restart before it can hear other apps.%1</source>
        <translation>Salli Tolvanin nauhoittaa muiden sovellusten ääntä. Tolvan on sen jälkeen käynnistettävä uudelleen, ennen kuin se kuulee muita sovelluksia.%1</translation>
    </message>
    <message>
        <source>Recordings being processed continue after the restart.</source>
        <translation>Käsittelyssä olevat tallenteet jatkuvat uudelleenkäynnistyksen jälkeen.</translation>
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
        <translation>Litteroitu</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Yhteenveto tehty</translation>
    </message>
</context>
<context>
    <name>RecordingFailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Tolvan could not start the recording: the recordings folder %1 cannot be created. Check that the disk is connected and the folder can be written to, or choose another folder in Settings.</source>
        <translation>Tolvan ei voinut aloittaa nauhoitusta: tallennekansiota %1 ei voi luoda. Tarkista, että levy on liitetty ja kansioon voi kirjoittaa, tai valitse toinen kansio asetuksista.</translation>
    </message>
    <message>
        <source>Tolvan could not start the recording: it cannot write to %1. Free some disk space or check that the folder can be written to, then try again.</source>
        <translation>Tolvan ei voinut aloittaa nauhoitusta: kohteeseen %1 ei voi kirjoittaa. Vapauta levytilaa tai tarkista, että kansioon voi kirjoittaa, ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>The recording could not be saved as an audio file. What was recorded is kept in %1, and Tolvan tries to save it again the next time it starts. Free some disk space or check that the folder can be written to.</source>
        <translation>Nauhoitusta ei voitu tallentaa äänitiedostoksi. Nauhoitettu aineisto säilyy kansiossa %1, ja Tolvan yrittää tallentaa sen uudelleen seuraavalla käynnistyskerralla. Vapauta levytilaa tai tarkista, että kansioon voi kirjoittaa.</translation>
    </message>
    <message>
        <source>Recording stopped: Tolvan could not write to the disk (%1). What was recorded until then is kept in %2 and saved to your library. Free some disk space, then record again.</source>
        <translation>Nauhoitus pysähtyi: Tolvan ei voinut kirjoittaa levylle (%1). Siihen asti nauhoitettu säilyy kansiossa %2 ja tallentuu kirjastoosi. Vapauta levytilaa ja nauhoita sitten uudelleen.</translation>
    </message>
    <message>
        <source>Recording stopped: the computer&apos;s sound could no longer be recorded. What was recorded until then is saved to your library. Check that a sound output is available, then record again.</source>
        <translation>Nauhoitus pysähtyi: tietokoneen ääntä ei voitu enää nauhoittaa. Siihen asti nauhoitettu tallentuu kirjastoosi. Tarkista, että äänilähtö on käytettävissä, ja nauhoita sitten uudelleen.</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>Minä</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Muut</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Puhuja %1</translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
    <message>
        <source>Loading the speech model…</source>
        <translation>Ladataan puhemallia…</translation>
    </message>
    <message>
        <source>Detecting the language…</source>
        <translation>Tunnistetaan kieltä…</translation>
    </message>
    <message>
        <source>Transcribing again… %1%</source>
        <translation>Litteroidaan uudelleen… %1&#xa0;%</translation>
    </message>
    <message>
        <source>Transcribing… %1%</source>
        <translation>Litteroidaan… %1&#xa0;%</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Litteroidaan…</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>Valmistellaan ääntä…</translation>
    </message>
    <message>
        <source>Another recording&apos;s speakers are being identified. Try again when that is done.</source>
        <translation>Toisen tallenteen puhujia tunnistetaan. Yritä uudelleen, kun se on valmis.</translation>
    </message>
    <message>
        <source>The speaker models are not installed.</source>
        <translation>Puhujamalleja ei ole asennettu.</translation>
    </message>
    <message>
        <source>It could not be started.</source>
        <translation>Sitä ei voitu aloittaa.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Yhteenveto</translation>
    </message>
    <message>
        <source>Writing the summary failed.</source>
        <translation>Yhteenvedon kirjoittaminen epäonnistui.</translation>
    </message>
    <message>
        <source>Writing the summary failed: the AI model&apos;s file is damaged.</source>
        <translation>Yhteenvedon kirjoittaminen epäonnistui: AI-mallin tiedosto on vioittunut.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model&apos;s file is damaged.</source>
        <translation>Ei vielä yhteenvetoa: AI-mallin tiedosto on vioittunut.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model could not be downloaded.</source>
        <translation>Ei vielä yhteenvetoa: AI-mallia ei voitu ladata.</translation>
    </message>
    <message>
        <source>The AI model&apos;s file is damaged, so the AI can&apos;t answer. Download it again, or choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>AI-mallin tiedosto on vioittunut, joten AI ei voi vastata. Lataa se uudelleen tai valitse toinen mallitiedosto kohtaan ”Yhteenvetomalli” asetuksissa.</translation>
    </message>
    <message>
        <source>The AI model&apos;s file is damaged, so the AI can&apos;t answer. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>AI-mallin tiedosto on vioittunut, joten AI ei voi vastata. Valitse toinen mallitiedosto kohtaan ”Yhteenvetomalli” asetuksissa.</translation>
    </message>
    <message>
        <source>The AI model could not be downloaded, so the AI can&apos;t answer. Try the download again, or choose a model file you already have for &quot;Summarization Model&quot; in Settings.</source>
        <translation>AI-mallia ei voitu ladata, joten AI ei voi vastata. Yritä latausta uudelleen tai valitse kohtaan ”Yhteenvetomalli” asetuksissa mallitiedosto, joka sinulla jo on.</translation>
    </message>
    <message>
        <source>The AI model has not been downloaded yet, so the AI can&apos;t answer. Its download is shown under &quot;Summarization Model&quot; in Settings.</source>
        <translation>AI-mallia ei ole vielä ladattu, joten AI ei voi vastata. Latauksen etenemisen näet kohdasta ”Yhteenvetomalli” asetuksissa.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model&apos;s file is damaged.</source>
        <translation>Yhteenveto kirjoitettiin ilman puhujien nimiä. Sitä ei voi nyt kirjoittaa uudelleen: AI-mallin tiedosto on vioittunut.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model could not be downloaded.</source>
        <translation>Yhteenveto kirjoitettiin ilman puhujien nimiä. Sitä ei voi nyt kirjoittaa uudelleen: AI-mallia ei voitu ladata.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Yhteenveto kirjoitettiin ilman puhujien nimiä. Sitä ei voi nyt kirjoittaa uudelleen: AI-mallin keskustelupohjaa ei voi käyttää. Valitse toinen mallitiedosto kohtaan ”Yhteenvetomalli” asetuksissa.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Uusimmat</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for the speaker models.</source>
        <translation>Tämän tallenteen puhujat odottavat puhujamalleja.</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for a speaker model whose file can&apos;t be used. The notice in the library says what to do.</source>
        <translation>Tämän tallenteen puhujat odottavat puhujamallia, jonka tiedostoa ei voi käyttää. Kirjaston ilmoitus kertoo, mitä tehdä.</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for a speaker model whose download failed. Try the download again in the library, or choose a model file you already have.</source>
        <translation>Tämän tallenteen puhujat odottavat puhujamallia, jonka lataus epäonnistui. Yritä latausta uudelleen kirjastossa tai valitse mallitiedosto, joka sinulla jo on.</translation>
    </message>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>Tunnistetaan puhujia %1&#xa0;%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>Tämä tallenne litteroitiin ilman puhujien tunnistusta. Voit tehdä sen nyt; se kestää muutaman minuutin ja toimii taustalla.</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>Puhujat tunnistetaan automaattisesti, kun tallenne litteroidaan. Nimeä puhuja napsauttamalla sitä.</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Puhujien määrä</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>Tunnista puhujat</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>Tunnista uudelleen</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>Toisen tallenteen käsittely kesken</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>Puhujien tunnistus epäonnistui: %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>Yhteenveto kirjoitettiin ilman puhujien nimiä.</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>Luo yhteenveto uudelleen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln segment(s) · %1</source>
        <translation>
            <numerusform>%Ln osa · %1</numerusform>
            <numerusform>%Ln osaa · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the summary failed: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Yhteenvedon kirjoittaminen epäonnistui: AI-mallin keskustelupohjaa ei voi käyttää. Valitse toinen mallitiedosto kohtaan ”Yhteenvetomalli” asetuksissa.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Ei vielä yhteenvetoa: AI-mallin keskustelupohjaa ei voi käyttää. Valitse toinen mallitiedosto kohtaan ”Yhteenvetomalli” asetuksissa.</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>Yhteenvetoa ei vielä ole. Se kirjoitetaan muokkaamastasi litteroinnista.</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>Yhteenvetoa ei vielä ole.</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>Luo yhteenveto</translation>
    </message>
    <message>
        <source>A summary follows once the transcript is ready.</source>
        <translation>Yhteenveto tehdään, kun litterointi on valmis.</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>Kirjoitetaan yhteenvetoa</translation>
    </message>
    <message>
        <source>A new summary follows once the transcript is ready.</source>
        <translation>Uusi yhteenveto tehdään, kun litterointi on valmis.</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>Kirjoitetaan uutta yhteenvetoa</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>Tee yhteenveto uudelleen tyypillä</translation>
    </message>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Kysy tästä kokouksesta…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>Voit kysyä, kun litterointi on valmis…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>Litteroi tallenne, jotta voit kysyä siitä</translation>
    </message>
    <message>
        <source>Summary &amp; chat</source>
        <translation>Yhteenveto &amp; keskustelu</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>Tiivistä tärkeimmät päätökset</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>Mitkä olivat toimenpiteet?</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>Mitkä kysymykset jäivät avoimiksi?</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>Mihin kukin osallistuja sitoutui?</translation>
    </message>
    <message>
        <source>This recording</source>
        <translation>Tämä tallenne</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Tämä kansio</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Kaikki tallenteet</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>Vastaa kansion ”%1” tallenteiden perusteella</translation>
    </message>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>Pitkä tallenne: vastaukset perustuvat yhteenvetoon ja kuhunkin kysymykseen osuvimpiin kohtiin.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Valitse</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>Tyhjennä kysymykset</translation>
    </message>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>Napsauta tarvitsemiasi kysymyksiä ja vastauksia</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln valittu</numerusform>
            <numerusform>%Ln valittu</numerusform>
        </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>Kysy mitä tahansa kaikista tallenteistasi</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>Kysy mitä tahansa kansion ”%1” tallenteista</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>Kysy mitä tahansa tästä kokouksesta</translation>
    </message>
    <message>
        <source>Tolvan finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>Tolvan etsii kysymykseesi sopivat tallenteet ja viittaa niihin. Kaikki pysyy tällä tietokoneella.</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>Vastaukset tulevat vain tämän kansion tallenteista, ja käytetyt tallenteet mainitaan lähteinä. Kaikki pysyy tällä tietokoneella.</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>Vastaukset perustuvat litterointiin ja pysyvät tällä tietokoneella.</translation>
    </message>
    <message numerus="yes">
        <source>Reading %Ln recording(s): %1</source>
        <translation>
            <numerusform>Luetaan %Ln tallenne: %1</numerusform>
            <numerusform>Luetaan %Ln tallennetta: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>Haetaan tallenteistasi</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>Luetaan litterointia</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Mietitään</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Virhe: %1</translation>
    </message>
    <message numerus="yes">
        <source>Speaker identification finished: %Ln speaker(s) found.</source>
        <translation>
            <numerusform>Puhujien tunnistus valmis: löytyi %Ln puhuja.</numerusform>
            <numerusform>Puhujien tunnistus valmis: löytyi %Ln puhujaa.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribed</source>
        <translation>Litteroitu</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Yhteenveto tehty</translation>
    </message>
    <message>
        <source>Transcribe again…</source>
        <translation>Litteroi uudelleen…</translation>
    </message>
    <message>
        <source>Transcribe…</source>
        <translation>Litteroi…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeä uudelleen</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Siirrä kansioon</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Nauhoitus keskeytetty</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nauhoitetaan</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>Tallennetaan nauhoitusta…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>Valmis nauhoittamaan</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>Mikrofonista ei kuulu ääntä.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>Tarkista mikrofonin asetukset</translation>
    </message>
    <message>
        <source>Check your sound settings.</source>
        <translation>Tarkista ääniasetuksesi.</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Nauhoita sovelluksesta</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>Mikrofoninauhoitus</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>lopeta</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>jatka</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>tauko</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
</context>
<context>
    <name>ReviewDialogs</name>
    <message>
        <source>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</source>
        <translation>Mallia %1 ei ole vielä ladattu. Noin %2 Mt ladataan ennen litteroinnin alkua.</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. It will be downloaded before transcription starts.</source>
        <translation>Mallia %1 ei ole vielä ladattu. Se ladataan ennen litteroinnin alkua.</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>Puhujat tunnistetaan uudelleen. Antamasi nimet säilyvät, kun äänet vastaavat toisiaan.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Vienti epäonnistui</translation>
    </message>
    <message>
        <source>Tolvan could not write the file. Check that the folder exists and has free space, then export again.</source>
        <translation>Tolvan ei voinut kirjoittaa tiedostoa. Tarkista, että kansio on olemassa ja siinä on vapaata tilaa, ja vie sitten uudelleen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Tallenna PDF:nä</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-tiedostot (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Tallenna Word-asiakirjana</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Word-asiakirjat (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>Tallenna pelkkänä tekstinä</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstitiedostot (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Tallenna Markdownina</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown-tiedostot (*.md)</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>Nimeä puhuja uudelleen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeä uudelleen</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>Puhujan nimi</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>Litteroidaanko uudelleen?</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>Aja uudelleen</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Tämä tallenne litteroidaan uudelleen mallilla %1, ja tuloksesta kirjoitetaan uusi yhteenveto. Nykyinen litterointi säilytetään ja on luettavissa kohdassa Aiemmat litteroinnit, joten voit verrata kahta mallia.</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Tämä tallenne litteroidaan uudelleen mallilla %1. Nykyinen litterointi säilytetään ja on luettavissa kohdassa Aiemmat litteroinnit, joten voit verrata kahta mallia.</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>Korvataanko muokattu litterointi?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>Aja uudelleen ja korvaa</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>Olet muokannut tätä litterointia käsin. Uudelleenajo mallilla %1 korvaa näytöllä olevan tekstin uudella litteroinnilla. Muokattua versiota ei poisteta. Se säilytetään yhdessä sen tuottaneen mallin kanssa kohdassa Aiemmat litteroinnit, mutta sitä ei enää näytetä eikä viedä.</translation>
    </message>
</context>
<context>
    <name>ReviewHeader</name>
    <message>
        <source>Add to folder</source>
        <translation>Lisää kansioon</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>AI-keskustelu</translation>
    </message>
    <message>
        <source>Hide summary &amp; chat</source>
        <translation>Piilota yhteenveto &amp; keskustelu</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>Näytä yhteenveto &amp; keskustelu</translation>
    </message>
</context>
<context>
    <name>SearchIndexBanner</name>
    <message>
        <source>The disk is full.</source>
        <translation>Levy on täynnä.</translation>
    </message>
    <message>
        <source>The library folder cannot be written to.</source>
        <translation>Kirjaston kansioon ei voi kirjoittaa.</translation>
    </message>
    <message>
        <source>The library file could not be read or written.</source>
        <translation>Kirjaston tiedostoa ei voitu lukea tai kirjoittaa.</translation>
    </message>
    <message>
        <source>Another program kept the library busy.</source>
        <translation>Toinen ohjelma piti kirjastoa varattuna.</translation>
    </message>
    <message>
        <source>An unexpected error stopped it.</source>
        <translation>Odottamaton virhe keskeytti korjauksen.</translation>
    </message>
    <message>
        <source>The search index could not be repaired.</source>
        <translation>Hakuhakemistoa ei voitu korjata.</translation>
    </message>
    <message>
        <source>Repairing the search index… %1%</source>
        <translation>Korjataan hakuhakemistoa… %1&#xa0;%</translation>
    </message>
    <message>
        <source>Search still finds every recording, only more slowly. Tolvan tries again at its next start.</source>
        <translation>Haku löytää edelleen kaikki tallenteet, vain hitaammin. Tolvan yrittää uudelleen seuraavalla käynnistyskerralla.</translation>
    </message>
    <message>
        <source>Search still finds every recording meanwhile, only more slowly.</source>
        <translation>Haku löytää sillä välin edelleen kaikki tallenteet, vain hitaammin.</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>Minä</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>System default</source>
        <translation>Järjestelmän oletus</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automaattinen (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) – pysäytetty kaatumisen jälkeen</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>GPU:ta ei käytetä, koska sovellus sulkeutui odottamatta sitä käyttäessään. Sen sijaan käytetään suoritinta.</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>GPU:ta (%1) ei käytetä, koska sovellus sulkeutui odottamatta sitä käyttäessään. Muut vaihtoehdot toimivat edelleen.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versio %1</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ääniasetukset</translation>
    </message>
    <message>
        <source>Recordings include a microphone, and none is available.</source>
        <translation>Tallenteisiin nauhoitetaan myös mikrofoni, mutta yhtään mikrofonia ei löydy.</translation>
    </message>
    <message>
        <source>Capturing the sound of other apps is not possible. Check the sound settings.</source>
        <translation>Muiden sovellusten äänen kaappaaminen ei ole mahdollista. Tarkista ääniasetukset.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofoni</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>Nauhoituksen tulolaite</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>Mikrofonia ei löytynyt</translation>
    </message>
    <message>
        <source>Microphone Gain</source>
        <translation>Mikrofonin vahvistus</translation>
    </message>
    <message>
        <source>Adjust microphone level before mixing</source>
        <translation>Säädä mikrofonin tasoa ennen miksausta</translation>
    </message>
    <message>
        <source>System Audio Gain</source>
        <translation>Järjestelmän äänen vahvistus</translation>
    </message>
    <message>
        <source>Adjust system audio level before mixing</source>
        <translation>Säädä järjestelmän äänen tasoa ennen miksausta</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Tarkistus</translation>
    </message>
    <message>
        <source>Setup Status</source>
        <translation>Käyttöönoton tila</translation>
    </message>
    <message>
        <source>Required for system audio capture</source>
        <translation>Tarvitaan järjestelmän äänen kaappaamiseen</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>ei vielä tarkistettu</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>ei löytynyt</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>ei saatavilla</translation>
    </message>
    <message>
        <source>System audio (%1)</source>
        <translation>Järjestelmän ääni (%1)</translation>
    </message>
    <message>
        <source>System audio</source>
        <translation>Järjestelmän ääni</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>Tarkista uudelleen</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Avaa ääniasetukset</translation>
    </message>
    <message>
        <source>No mic captured</source>
        <translation>Mikrofonin ääntä ei kaapattu</translation>
    </message>
    <message>
        <source>Connect a microphone or switch one on in the sound settings, then click Re-check.</source>
        <translation>Liitä mikrofoni tai ota sellainen käyttöön ääniasetuksissa ja napsauta sitten Tarkista uudelleen.</translation>
    </message>
    <message>
        <source>No system audio captured</source>
        <translation>Järjestelmän ääntä ei kaapattu</translation>
    </message>
    <message>
        <source>Check that an output device is active in the sound settings, then click Re-check.</source>
        <translation>Tarkista, että jokin lähtölaite on aktiivinen ääniasetuksissa, ja napsauta sitten Tarkista uudelleen.</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>Tiedostopolut</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>Tallennekansio</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>Minne äänitiedostot tallennetaan</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Selaa</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Tolvan starts again.</source>
        <translation>Kirjastosi siirretään sijaintiin %1, kun Tolvan käynnistyy uudelleen.</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>Peru siirto</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>Valitse tallennekansio</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>Siirrä kirjasto</translation>
    </message>
    <message>
        <source>Tolvan moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>Tolvan siirtää tallenteesi, litterointisi ja yhteenvetosi sijaintiin %1, kun se käynnistyy uudelleen, ja poistaa ne sitten nykyisestä kansiosta.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Siirrä</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>Pois käytöstä, kun yhteydetön tila on päällä.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>Palvelimeen ei saatu yhteyttä. Tarkista yhteys ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>Päivitystietoja ei ole juuri nyt saatavilla.</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Sovelluksen kieli</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>Valitse sovelluksen näyttökieli</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Päivitykset</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Tarkistetaan…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostiikka</translation>
    </message>
    <message>
        <source>Export logs, crash records, a description of this computer and your settings to a folder you can send to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.</source>
        <translation>Vie lokit, kaatumistiedot, kuvauksen tästä tietokoneesta ja asetuksesi kansioon, jonka voit lähettää tukeen. Tallenteita, litterointeja, yhteenvetoja, omia ohjeitasi ja omaa sanastoasi ei koskaan sisällytetä.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Vie diagnostiikka</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>Lähetä kaatumisraportit automaattisesti</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>Kun sovellus on pysähtynyt odottamatta, seuraavalla käynnistyskerralla lähetetään lyhyt raportti: mitä sovellus oli tekemässä, kaatumisen tyyppi ja kutsupino. Ei koskaan tallenteita, litterointeja, yhteenvetoja tai keskusteluja.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Lähetä nimettömiä käyttötilastoja</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>Auta selvittämään, missä käyttäjät jäävät jumiin: mitä näkymiä ja painikkeita käytät, sovellusversiosi, järjestelmäsi ja kielesi sekä tietokoneesi muistin, suorittimen ja näytönohjaimen luokka. Lähetetään satunnaisella laitetunnisteella, ei koskaan tallenteiden, litterointien, yhteenvetojen tai keskustelujen kanssa.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>Tunnista yksittäiset puhujat automaattisesti</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>Jaa muut osallistujat puhujiksi 1, 2, … kunkin tallenteen litteroinnin aikana. Toimii tällä tietokoneella; poista käytöstä säästääksesi suoritinaikaa pitkissä tallenteissa.</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>AI-mallit</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Asennettu</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 Mt ladattavaa</translation>
    </message>
    <message>
        <source>No model service is configured.</source>
        <translation>Mallipalvelua ei ole määritetty.</translation>
    </message>
    <message>
        <source>The model service answered, but without a list of models. Your models stay as they are; try again later.</source>
        <translation>Mallipalvelu vastasi, mutta ilman malliluetteloa. Mallisi pysyvät ennallaan; yritä myöhemmin uudelleen.</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>Päivityksiä on saatavilla – katso yllä olevat mallit.</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>Mallisi ovat ajan tasalla.</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Puheentunnistusmalli</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>Suuremmat mallit litteroivat tarkemmin, mutta ne ovat hitaampia ja vaativat enemmän muistia.</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1 (vanha)</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>Yhteenvetomalli</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>Puhujien segmentointimalli</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>Puhujien äänimalli</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>Puhujien äänimalli puheluihin</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 Mt)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Ei asennettu</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Valitse tiedosto…</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Lataa uudelleen</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>Päivitys saatavilla: %1 (%2 Mt)</translation>
    </message>
    <message>
        <source>Update available: %1</source>
        <translation>Päivitys saatavilla: %1</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Päivitetään…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Asenna päivitys</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Käsittelylaite</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>Missä litterointi ja yhteenvedot suoritetaan. Muutos koskee seuraavasta tallenteesta alkaen.</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Malliluettelo</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>Tarkista palvelimelta AI-mallien uudemmat versiot.</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>Päivitä malliluettelo</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Päivitys asennettu</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>Poistetaanko edellinen malli? Tämä vapauttaa noin %1 Mt.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Säilytä</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Ilmoitukset</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>Litterointi ja yhteenveto valmiina</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>Kun tallenteen käsittely valmistuu sinun käyttäessäsi toista sovellusta. Avaa se napsauttamalla.</translation>
    </message>
    <message>
        <source>App and AI model notices</source>
        <translation>Sovelluksen ja AI-mallien tiedotteet</translation>
    </message>
    <message>
        <source>Notices about Tolvan, such as new AI models for this computer.</source>
        <translation>Tiedotteita Tolvanista, kuten uusia AI-malleja tälle tietokoneelle.</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>Uutiset ja tarjoukset</translation>
    </message>
    <message>
        <source>Occasional product news and discounts. Off unless you turn it on.</source>
        <translation>Satunnaisia tuoteuutisia ja alennuksia. Pois käytöstä, ellet ota sitä käyttöön.</translation>
    </message>
    <message>
        <source>Tolvan can&apos;t show notifications yet</source>
        <translation>Tolvan ei voi vielä näyttää ilmoituksia</translation>
    </message>
    <message>
        <source>No notification service answered. Until one runs, nothing appears on screen.</source>
        <translation>Mikään ilmoituspalvelu ei vastannut. Ennen kuin jokin on käynnissä, näytölle ei tule mitään.</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>Salli ilmoitukset</translation>
    </message>
    <message>
        <source>Notifications are turned off for Tolvan in the system settings</source>
        <translation>Tolvanin ilmoitukset on poistettu käytöstä järjestelmän asetuksissa</translation>
    </message>
    <message>
        <source>Only the system settings can turn them back on. Until then, notices still wait under the bell in the top bar.</source>
        <translation>Vain järjestelmän asetuksista ne voi ottaa taas käyttöön. Siihen asti tiedotteet odottavat yläpalkin kellon alla.</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Avaa järjestelmän asetukset</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>Älä koskaan muodosta internetyhteyttä</translation>
    </message>
    <message>
        <source>Tolvan then makes no connection on its own: no update checks, usage statistics, crash reports or notifications. Models download only when you start them, from the public model hub.</source>
        <translation>Tolvan ei silloin muodosta yhteyksiä omatoimisesti: ei päivitystarkistuksia, käyttötilastoja, kaatumisraportteja eikä ilmoituksia. Mallit ladataan vain, kun itse aloitat latauksen, julkisesta mallikirjastosta.</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>Voit käynnistää uudelleen, kun nykyinen nauhoitus tai litterointi on valmis.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Käynnistä uudelleen nyt</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Tietoturva</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>Koko tietokannan salaus</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and stored securely in your system keyring. You may see a system prompt asking for keyring access — this is expected. Changes take effect after restarting Tolvan.</source>
        <translation>Salaa tallennetietokantasi AES-256:lla. Yksilöllinen avain luodaan ja tallennetaan turvallisesti järjestelmän avainnippuun. Saatat nähdä järjestelmän kyselyn avainnipun käytöstä – se on odotettua. Muutokset tulevat voimaan, kun Tolvan käynnistetään uudelleen.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Käytössä</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Ei käytössä</translation>
    </message>
    <message>
        <source>Restart Tolvan to apply the encryption change.</source>
        <translation>Ota salauksen muutos käyttöön käynnistämällä Tolvan uudelleen.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Yhteenveto</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>Kirjoita yhteenveto automaattisesti</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>Kirjoita yhteenveto jokaisen litteroinnin jälkeen. Poista käytöstä, jos haluat vain litteroinnin; voit luoda yhteenvedon myöhemmin, esimerkiksi litteroinnin muokkaamisen jälkeen.</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>Oletusyhteenvetotyyppi</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>Miten uudet yhteenvedot kirjoitetaan. Minkä tahansa tallenteen yhteenvedon voi tehdä uudelleen eri tyypillä sen yhteenvetopaneelista.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Omat ohjeet</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>Kerro mallille, millaisia muistiinpanoja se kirjoittaa, esimerkiksi: ”Luettele jokainen asiakkaan pyyntö ja kuka sitä pyysi.” Yhteenveto kirjoitetaan tallenteen kielellä.</translation>
    </message>
    <message>
        <source>Describe the notes you want…</source>
        <translation>Kuvaile haluamasi muistiinpanot…</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>Nimeä tallenteet automaattisesti</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>Korvaa otsikot kuten ”Tallenne - 2026-10-02 14:30” lyhyellä yhteenvetoon perustuvalla otsikolla. Itse kirjoittamiasi otsikoita ei koskaan muuteta.</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Litterointi</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>Litteroi uudet tallenteet automaattisesti</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>Aloita litterointi heti, kun tallenne on tallennettu tai tiedosto lisätty. Poista käytöstä, jos haluat ensin valita mallin ja käsittelylaitteen kullekin tallenteelle.</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Puhuttu kieli</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>Tunnistetaan oletuksena puheesta. Valitse kieli, jos tallenteesi ovat aina sillä kielellä tai jos tunnistus valitsi väärin.</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>Oma sanasto</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>Nimet, tuotetermit ja lyhenteet, jotka litteroinnin tulee kirjoittaa haluamallasi tavalla, pilkuilla erotettuina tai yksi riviä kohden. Koskee uusia litterointeja ja uudelleenlitterointeja.</translation>
    </message>
    <message>
        <source>e.g. Tolvan, Sigma, OKR</source>
        <translation>esim. Tolvan, Sigma, OKR</translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 kt</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mt</translation>
    </message>
    <message>
        <source>Extracting…</source>
        <translation>Puretaan…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Epäonnistui</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>Valmistele paikallinen AI</translation>
    </message>
    <message>
        <source>Tolvan needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>Tolvan tarvitsee paikalliset mallit litteroidakseen ja tehdäkseen yhteenvetoja tällä tietokoneella. Käyttöönotto tehdään kerran, ja tallenteesi pysyvät paikallisina.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>tai valitse paikallinen tiedosto</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Kokonaisedistyminen</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Some model files can&apos;t be used. Their rows say why and what to do.</source>
        <translation>Joitakin mallitiedostoja ei voi käyttää. Niiden riveillä kerrotaan syy ja mitä tehdä.</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. The others go on downloading; then you can try again, or choose a file you already have for a failed one now.</source>
        <translation>Joitakin malleja ei voitu ladata. Muiden lataus jatkuu; sen jälkeen voit yrittää uudelleen, tai voit jo nyt valita epäonnistuneelle mallille tiedoston, joka sinulla on.</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>Joitakin malleja ei voitu ladata. Tallenteet odottavat ja litteroidaan, kun mallit ovat saatavilla. Yritä uudelleen tai valitse tiedosto, joka sinulla jo on.</translation>
    </message>
    <message>
        <source>All downloads complete - Tolvan is fully ready!</source>
        <translation>Kaikki lataukset valmiina – Tolvan on täysin valmis!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Aloita käyttöönotto</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Ladataan…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Valitse Whisper-mallitiedosto</translation>
    </message>
    <message>
        <source>Select speaker model file: %1</source>
        <translation>Valitse puhujamallin tiedosto: %1</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Valitse Llama/Qwen-mallitiedosto</translation>
    </message>
    <message>
        <source>Whisper models (*.bin)</source>
        <translation>Whisper-mallit (*.bin)</translation>
    </message>
    <message>
        <source>Speaker models (*.onnx)</source>
        <translation>Puhujamallit (*.onnx)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Llama/Qwen models (*.gguf)</source>
        <translation>Llama/Qwen-mallit (*.gguf)</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Myöhemmin</translation>
    </message>
</context>
<context>
    <name>SummaryPresets</name>
    <message>
        <source>Interview</source>
        <translation>Haastattelu</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Luento</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Kokous</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Äänimuistio</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Mukautettu</translation>
    </message>
</context>
<context>
    <name>SystemAudioBanner</name>
    <message>
        <source>Computer audio isn&apos;t being recorded: recording other apps is off for Tolvan. Your microphone is being recorded.</source>
        <translation>Tietokoneen ääntä ei nauhoiteta: muiden sovellusten nauhoitus on poistettu käytöstä Tolvanilta. Mikrofoniasi nauhoitetaan.</translation>
    </message>
    <message>
        <source>Computer audio stopped. Recording continues with your microphone.</source>
        <translation>Tietokoneen ääni katkesi. Nauhoitus jatkuu mikrofonilla.</translation>
    </message>
    <message>
        <source>Enable for next time</source>
        <translation>Ota käyttöön ensi kerralla</translation>
    </message>
</context>
<context>
    <name>SystemNotifier</name>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
</context>
<context>
    <name>TextEditMenu</name>
    <message>
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Tee uudelleen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Leikkaa</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Liitä</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Valitse kaikki</translation>
    </message>
</context>
<context>
    <name>TimestampsView</name>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Uusimmat</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Minä</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>Uusi puhuja</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>Nimeä ”%1” uudelleen…</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Saving recording…</source>
        <translation>Tallennetaan nauhoitusta…</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>Valmis nauhoittamaan</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>Uusi nauhoitus</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>Nauhoita mikrofoni</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>Kaappaa mikrofonista</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Nauhoita sovelluksesta</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>Nauhoita ääntä mistä tahansa sovelluksesta</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>Tuo tiedostoja</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>Lisää ääni- tai videotiedostoja</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>GPU-vaihtoehto pysäytettiin, koska sovellus sulkeutui odottamatta sitä käyttäessään. Voit kokeilla sitä uudelleen asetuksista.</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>Yhteenvetoa ei kirjoiteta. Voit luoda sen jälkikäteen.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automaattinen (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) – pysäytetty kaatumisen jälkeen</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Litteroi uudelleen</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Litteroi</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Puheentunnistusmalli</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Asennettu</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 Mt ladattavaa</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Käsittelylaite</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Puhuttu kieli</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
</context>
<context>
    <name>TranscriptPane</name>
    <message>
        <source>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</source>
        <translation>Tämä litterointi ei näytä vastaavan tallenteen puhetta, joten yhteenvetoa ei kirjoitettu. Kieli tunnistettiin luultavasti väärin. Litteroi uudelleen ja valitse puhuttu kieli.</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Litteroi uudelleen</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>Uudelleenlitterointi epäonnistui, joten edellinen litterointi säilytettiin.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>Teksti näkyy sitä mukaa kuin se tunnistetaan. Voit muokata sitä, kun litterointi on valmis.</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript…</source>
        <translation>Hae litteroinnista…</translation>
    </message>
</context>
<context>
    <name>TranscriptTabRow</name>
    <message>
        <source>Transcribed with %1</source>
        <translation>Litteroitu mallilla %1</translation>
    </message>
    <message>
        <source>Re-transcribing…</source>
        <translation>Litteroidaan uudelleen…</translation>
    </message>
    <message>
        <source>Identifying speakers…</source>
        <translation>Tunnistetaan puhujia…</translation>
    </message>
    <message>
        <source>Writing summary…</source>
        <translation>Kirjoitetaan yhteenvetoa…</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Käsitellään…</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>Aikaleimat</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Asiakirja</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Puhujat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>Litteroitu mallilla %1. Napsauta ajaaksesi uudelleen toisella mallilla.</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>Aiemmat litteroinnit (%1)</translation>
    </message>
    <message>
        <source>Transcribe again…</source>
        <translation>Litteroi uudelleen…</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Tunnista automaattisesti</translation>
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
        <translation>Nauhoita äänimuistio</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>Nauhoita kokous</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Lopeta nauhoitus</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Lopeta</translation>
    </message>
</context>
<context>
    <name>UpdateKit</name>
    <message>
        <source>Version %1 of %2 is available (you have %3). Open its download page?</source>
        <translation>Sovelluksen %2 versio %1 on saatavilla (sinulla on %3). Avataanko sen lataussivu?</translation>
    </message>
    <message>
        <source>This update is required.</source>
        <translation>Tämä päivitys on pakollinen.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Avaa lataussivu</translation>
    </message>
    <message>
        <source>You are running the latest version (%1).</source>
        <translation>Käytössäsi on uusin versio (%1).</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Ohjelmistopäivitys</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Päivitystietoja ei voitu lukea.</translation>
    </message>
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Tolvan did not close properly</source>
        <translation>Tolvan ei sulkeutunut oikein</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs, crash records, a description of this computer and your settings to a folder and send it to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.</source>
        <translation>Edellinen istunto päättyi odottamatta. Voit viedä sovelluksen lokit ja kaatumistiedot, kuvauksen tästä tietokoneesta ja asetuksesi kansioon ja lähettää sen tukeen. Tallenteita, litterointeja, yhteenvetoja, omia ohjeitasi ja omaa sanastoasi ei koskaan sisällytetä.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Vie diagnostiikka</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ei nyt</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Tunnistetaan puhujia</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>Käsittely käynnissä</translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>Tolvan tunnistaa tallenteen puhujia. Litterointi on tallennettu. Jos lopetat nyt, tunnistus keskeytyy, ja voit aloittaa sen uudelleen tallenteesta.</translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Tolvan.</source>
        <translation>Tolvan tunnistaa tallenteen puhujia. Litterointi on tallennettu. Jos lopetat nyt, puhujat tunnistetaan uudelleen, kun seuraavan kerran avaat Tolvanin.</translation>
    </message>
    <message>
        <source>Tolvan is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Tolvan.</source>
        <translation>Tolvan litteroi tai tekee yhteenvetoa tallenteesta. Jos lopetat nyt, työ keskeytyy ja alkaa uudelleen, kun seuraavan kerran avaat Tolvanin.</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Lopeta silti</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>Litterointeja odottaa</translation>
    </message>
    <message>
        <source>AI models are downloading</source>
        <translation>AI-malleja ladataan</translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation>Tolvan lataa vielä AI-mallejaan. Niitä odottavat tallenteet litteroidaan heti, kun lataus on valmis. Jos lopetat nyt, lataus keskeytyy ja jatkuu, kun seuraavan kerran avaat Tolvanin.</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Tolvan.</source>
        <translation>Jotkin tallenteet odottavat AI-malleja. Ne litteroidaan, kun mallit on asennettu, seuraavan kerran kun avaat Tolvanin.</translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation>Tolvan lataa vielä AI-mallejaan. Jos lopetat nyt, lataus keskeytyy ja jatkuu, kun seuraavan kerran avaat Tolvanin.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Keep Tolvan open</source>
        <translation>Pidä Tolvan auki</translation>
    </message>
    <message>
        <source>Recording in progress</source>
        <translation>Nauhoitus käynnissä</translation>
    </message>
    <message>
        <source>Tolvan is recording. If you quit now, the recording stops and is finished the next time you open Tolvan.</source>
        <translation>Tolvan nauhoittaa. Jos lopetat nyt, nauhoitus pysähtyy ja viimeistellään, kun seuraavan kerran avaat Tolvanin.</translation>
    </message>
</context>
</TS>
