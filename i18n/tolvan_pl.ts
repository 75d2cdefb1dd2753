<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AppDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ApplicationInfoModel</name>
    <message>
        <source>Display name</source>
        <translation>Nazwa wyświetlana</translation>
    </message>
    <message>
        <source>Display icon path</source>
        <translation>Ścieżka ikony</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>Wersja wyświetlana</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Wydawca</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>Miejsce instalacji</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>Polecenie odinstalowania</translation>
    </message>
    <message>
        <source>URL info about</source>
        <translation>Adres URL z informacjami</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Komentarze</translation>
    </message>
    <message>
        <source>Help link</source>
        <translation>Łącze pomocy</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>Telefon pomocy</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>Ścieżka aplikacji</translation>
    </message>
</context>
<context>
    <name>AudioDeviceModel</name>
    <message>
        <source>Device ID</source>
        <translation>Identyfikator urządzenia</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation>URZĄDZENIE DOMYŚLNE</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Odzyskane nagranie</translation>
    </message>
</context>
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>Nie można wczytać modelu AI. Sprawdź sekcję Modele AI w ustawieniach.</translation>
    </message>
    <message>
        <source>The AI model&apos;s chat template can&apos;t be used, so the AI can&apos;t answer. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Nie można użyć szablonu czatu modelu AI, więc AI nie może odpowiedzieć. W ustawieniach wybierz inny plik modelu w polu „Model podsumowań”.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>Ta transkrypcja jest zbyt długa dla czatu AI na tym komputerze. Spróbuj zadać bardziej konkretne pytanie.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>AI nie udało się tym razem odpowiedzieć. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>ChatSidebar</name>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>P:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>O:</translation>
    </message>
    <message numerus="yes">
        <source>%Ln message(s) copied</source>
        <translation>
            <numerusform>Skopiowano %Ln wiadomość</numerusform>
            <numerusform>Skopiowano %Ln wiadomości</numerusform>
            <numerusform>Skopiowano %Ln wiadomości</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>Kopiuj pytanie i odpowiedź</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Zaznacz wiadomości</translation>
    </message>
</context>
<context>
    <name>ConsentQuestions</name>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation>Pisać podsumowanie po każdej transkrypcji?</translation>
    </message>
    <message>
        <source>Tolvan can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>Tolvan może napisać podsumowanie, gdy tylko transkrypcja będzie gotowa. Jeśli potrzebujesz tylko tekstu, na przykład aby go najpierw poprawić lub zanonimizować, możesz wygenerować podsumowanie później jednym kliknięciem. Możesz to zmienić w ustawieniach.</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>Tak, automatycznie</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>Nie, zrobię to samodzielnie</translation>
    </message>
    <message>
        <source>Turn on notifications?</source>
        <translation>Włączyć powiadomienia?</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>Wysyłaj mi też porady, nowości i oferty</translation>
    </message>
    <message>
        <source>Tolvan can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>Tolvan może dać znać, gdy transkrypcja lub podsumowanie jest gotowe, kiedy korzystasz z innej aplikacji, a także gdy dla tego komputera jest gotowy lepszy model AI. Możesz to zmienić w dowolnej chwili w ustawieniach.</translation>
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
        <translation>Nie zainstalowano programu do ustawień dźwięku. Otwórz ustawienia dźwięku lub regulację głośności swojego środowiska graficznego i sprawdź tam mikrofon.</translation>
    </message>
    <message>
        <source>No notification settings program is installed. Open your desktop&apos;s notification settings and allow notifications for Tolvan there.</source>
        <translation>Nie zainstalowano programu do ustawień powiadomień. Otwórz ustawienia powiadomień swojego środowiska graficznego i zezwól tam na powiadomienia od Tolvan.</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>Nie znaleziono modelu mówców: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>Nie można przekonwertować %1 na potrzeby rozpoznawania mówców</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>To nagranie jest zbyt długie, aby rozpoznać mówców przy dostępnej pamięci.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>Nie można zainicjować modeli mówców</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>Rozpoznawanie mówców nie powiodło się</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>Nie znaleziono pliku dźwiękowego tego nagrania.</translation>
    </message>
    <message>
        <source>The speakers could not be saved.</source>
        <translation>Nie można zapisać mówców.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Changes not saved yet. Tolvan keeps trying.</source>
        <translation>Zmiany nie zostały jeszcze zapisane. Tolvan próbuje dalej.</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>Wszystkie zmiany są zapisywane automatycznie</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>Przywróć oryginał</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>Brak transkrypcji</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>Aplikacja nieoczekiwanie zatrzymała się podczas „%1”</translation>
    </message>
</context>
<context>
    <name>ExportChip</name>
    <message>
        <source>Exporting…</source>
        <translation>Eksportowanie…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation>Eksportuj do TXT, PDF, MD</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%Ln selected)</source>
        <translation>
            <numerusform>Dołącz czat AI (zaznaczono %Ln)</numerusform>
            <numerusform>Dołącz czat AI (zaznaczono %Ln)</numerusform>
            <numerusform>Dołącz czat AI (zaznaczono %Ln)</numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation>Dołącz czat AI</translation>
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
        <translation>Zwykły tekst (.txt)</translation>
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
        <translation>Zapisano: „%1”</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>FolderDialogs</name>
    <message numerus="yes">
        <source>Its %Ln recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>Jego %Ln nagranie pozostanie w bibliotece, bez folderu.</numerusform>
            <numerusform>Jego %Ln nagrania pozostaną w bibliotece, bez folderu.</numerusform>
            <numerusform>Jego %Ln nagrań pozostanie w bibliotece, bez folderu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Usuń nagranie</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>Nagranie i jego plik dźwiękowy zostaną trwale usunięte. Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Zmień nazwę nagrania</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Nazwa nagrania</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>Nazwa folderu, np. Rozmowy kwalifikacyjne</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Zmień nazwę folderu</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>Folder o nazwie „%1” już istnieje.</translation>
    </message>
    <message>
        <source>The folder could not be renamed.</source>
        <translation>Nie można zmienić nazwy folderu.</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>Nie zmieniono nazwy folderu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Usuń folder</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Usunąć „%1”?</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>Folder jest pusty.</translation>
    </message>
    <message>
        <source>Recording Not Deleted</source>
        <translation>Nie usunięto nagrania</translation>
    </message>
    <message>
        <source>The recording&apos;s files could not be set aside for deletion, so nothing was deleted. Check that the library folder can be written to, then try again.</source>
        <translation>Nie można odłożyć plików nagrania do usunięcia, więc nic nie zostało usunięte. Sprawdź, czy można zapisywać w folderze biblioteki, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Recording Not Renamed</source>
        <translation>Nie zmieniono nazwy nagrania</translation>
    </message>
    <message>
        <source>The recording could not be renamed. Check that the library folder can be written to, then try again.</source>
        <translation>Nie można zmienić nazwy nagrania. Sprawdź, czy można zapisywać w folderze biblioteki, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Folder Not Created</source>
        <translation>Nie utworzono folderu</translation>
    </message>
    <message>
        <source>The folder could not be created. Check that the library folder can be written to, then try again.</source>
        <translation>Nie można utworzyć folderu. Sprawdź, czy można zapisywać w folderze biblioteki, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Folder Not Deleted</source>
        <translation>Nie usunięto folderu</translation>
    </message>
    <message>
        <source>The folder could not be deleted. Its recordings stay in it. Check that the library folder can be written to, then try again.</source>
        <translation>Nie można usunąć folderu. Jego nagrania pozostają w nim. Sprawdź, czy można zapisywać w folderze biblioteki, a następnie spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>Wszystkie nagrania</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Bez folderu</translation>
    </message>
    <message>
        <source>New folder…</source>
        <translation>Nowy folder…</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;…</source>
        <translation>Zmień nazwę „%1”…</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;…</source>
        <translation>Usuń „%1”…</translation>
    </message>
</context>
<context>
    <name>ImportBanner</name>
    <message>
        <source>Importing…</source>
        <translation>Importowanie…</translation>
    </message>
</context>
<context>
    <name>ImportFlow</name>
    <message>
        <source>Interview</source>
        <translation>Wywiad</translation>
    </message>
    <message>
        <source>Questions and answers, usually two people</source>
        <translation>Pytania i odpowiedzi, zwykle dwie osoby</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Wykład</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>Prelekcja lub zajęcia, głównie jeden mówca</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Notatka głosowa</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>Twoje własne notatki, jeden mówca</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Spotkanie</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>Dyskusja kilku osób</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Coś innego</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>Używa domyślnego typu podsumowania</translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation>Nie można zaimportować tych plików</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>Tych plików nie można zaimportować. Obsługiwane: %1</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>nie ma ścieżki dźwiękowej</translation>
    </message>
    <message>
        <source>its sound is in a format Tolvan can&apos;t decode (%1)</source>
        <translation>jego dźwięk jest w formacie, którego Tolvan nie potrafi zdekodować (%1)</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>plik już nie istnieje</translation>
    </message>
    <message>
        <source>it has %1 sound channels; Tolvan reads at most %2</source>
        <translation>ma kanały dźwięku w liczbie %1, a Tolvan odczytuje najwyżej %2</translation>
    </message>
    <message>
        <source>its sound is sampled at %1 Hz; Tolvan reads %2 to %3 Hz</source>
        <translation>dźwięk ma częstotliwość próbkowania %1 Hz, a Tolvan odczytuje od %2 do %3 Hz</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Tolvan can read, or it is damaged</source>
        <translation>nie jest plikiem audio ani wideo, który Tolvan potrafi odczytać, lub jest uszkodzony</translation>
    </message>
    <message>
        <source>Files Not Imported</source>
        <translation>Nie zaimportowano plików</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %Ln file(s)</source>
        <translation>
            <numerusform>Nie udało się skopiować %Ln pliku</numerusform>
            <numerusform>Nie udało się skopiować %Ln plików</numerusform>
            <numerusform>Nie udało się skopiować %Ln plików</numerusform>
        </translation>
    </message>
    <message>
        <source>Select audio files to add</source>
        <translation>Wybierz pliki dźwiękowe do dodania</translation>
    </message>
    <message>
        <source>Audio &amp; video files (%1)</source>
        <translation>Pliki audio &amp; wideo (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation>Upuść pliki audio lub wideo, aby je transkrybować</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>Nie można zaimportować tego pliku</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…i jeszcze %1</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>Importuj pozostałe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>Czym jest to nagranie?</translation>
    </message>
    <message numerus="yes">
        <source>What are these %Ln recordings?</source>
        <translation>
            <numerusform>Czym jest to %Ln nagranie?</numerusform>
            <numerusform>Czym są te %Ln nagrania?</numerusform>
            <numerusform>Czym jest tych %Ln nagrań?</numerusform>
        </translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Tolvan looks for. You can change both later.</source>
        <translation>Od tego zależy rodzaj podsumowania i liczba mówców, których szuka Tolvan. Oba ustawienia można później zmienić.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagranie</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Liczba mówców</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Bez folderu</translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation>Skopiowano pliki</translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message>
        <source>Transcriptions</source>
        <translation>Transkrypcje</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln element</numerusform>
            <numerusform>%Ln elementy</numerusform>
            <numerusform>%Ln elementów</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Wyszukiwanie…</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries…</source>
        <translation>Szukaj w tytułach, transkrypcjach i podsumowaniach…</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Widok listy</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Widok siatki</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>Według tytułu</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Od najstarszych</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Od najnowszych</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>Zacznij od jednego prywatnego nagrania</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Tolvan saves it locally and starts the transcript and summary automatically.</source>
        <translation>Nagraj notatkę głosową lub zaimportuj dźwięk. Tolvan zapisze go lokalnie i automatycznie rozpocznie transkrypcję oraz podsumowanie.</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>Rozpocznij notatkę głosową</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>Importuj dźwięk</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>Jeszcze nie transkrybowano</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;…&quot; menu.</source>
        <translation>W tym folderze nie ma jeszcze nagrań. Nowe nagrania i importy trafiają tutaj, gdy folder jest zaznaczony, a nagranie można tu przenieść z jego menu „…”.</translation>
    </message>
    <message>
        <source>No recordings match your search.</source>
        <translation>Żadne nagranie nie pasuje do wyszukiwania.</translation>
    </message>
    <message>
        <source>No recordings match this filter.</source>
        <translation>Żadne nagranie nie pasuje do tego filtru.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Tolvan - Local Transcription</source>
        <translation>Tolvan – lokalna transkrypcja</translation>
    </message>
    <message>
        <source>In queue…</source>
        <translation>W kolejce…</translation>
    </message>
    <message>
        <source>Waiting for the speech model, whose download failed</source>
        <translation>Czeka na model mowy, którego pobieranie się nie powiodło</translation>
    </message>
    <message>
        <source>Waiting for the speech model, whose file can&apos;t be used</source>
        <translation>Czeka na model mowy, którego pliku nie można użyć</translation>
    </message>
    <message>
        <source>Waiting for the summary model, whose download failed</source>
        <translation>Czeka na model podsumowań, którego pobieranie się nie powiodło</translation>
    </message>
    <message>
        <source>Waiting for the summary model, whose file can&apos;t be used</source>
        <translation>Czeka na model podsumowań, którego pliku nie można użyć</translation>
    </message>
    <message>
        <source>Waiting for models (%1%)</source>
        <translation>Oczekiwanie na modele (%1%)</translation>
    </message>
    <message>
        <source>Waiting for models</source>
        <translation>Oczekiwanie na modele</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transkrybowanie…</translation>
    </message>
    <message>
        <source>Summarizing…</source>
        <translation>Podsumowywanie…</translation>
    </message>
    <message>
        <source>Identifying speakers…</source>
        <translation>Rozpoznawanie mówców…</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>Podsumowanie nie powiodło się</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>Transkrypcja nie powiodła się</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>Sprawdź transkrypcję</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>Podsumowanie po pobraniu</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>Nie transkrybowano</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>Bez transkrypcji</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>Bez podsumowania</translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation>Nieprzetworzone</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Przetworzone</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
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
        <translation>%1 godz. %2 min</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Bez folderu</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Wszystkie nagrania</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagranie</translation>
    </message>
</context>
<context>
    <name>ModelDownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation>Transkrypcje są gotowe. Trwa kończenie pobierania AI (%1%); podsumowania zostaną dodane po jego zakończeniu.</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>Pobieranie modelu mowy (%1%). Możesz już nagrywać; transkrypcja rozpocznie się automatycznie.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added and speakers identified when it&apos;s done.</source>
        <translation>Transkrypcje są gotowe. Trwa kończenie pobierania AI (%1%); po jego zakończeniu zostaną dodane podsumowania i rozpoznani mówcy.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); speakers are identified when it&apos;s done.</source>
        <translation>Transkrypcje są gotowe. Trwa kończenie pobierania AI (%1%); mówcy zostaną rozpoznani po jego zakończeniu.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%).</source>
        <translation>Transkrypcje są gotowe. Trwa kończenie pobierania AI (%1%).</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>Modele AI nie są jeszcze zainstalowane. Możesz już nagrywać, ale transkrypcja rozpocznie się dopiero po ich instalacji.</translation>
    </message>
    <message>
        <source>%1 could not be downloaded: %2. Recordings wait for it. Try again, or choose a model file you already have.</source>
        <translation>Nie udało się pobrać modelu %1: %2. Nagrania na niego czekają. Spróbuj ponownie lub wybierz plik modelu, który już masz.</translation>
    </message>
    <message>
        <source>%1 could not be downloaded. Recordings wait for it. Try again, or choose a model file you already have.</source>
        <translation>Nie udało się pobrać modelu %1. Nagrania na niego czekają. Spróbuj ponownie lub wybierz plik modelu, który już masz.</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>Pobieranie modelu AI zostało przerwane. Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Waiting to retry… (%1)</source>
        <translation>Oczekiwanie na ponowną próbę… (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Dokończ konfigurację</translation>
    </message>
</context>
<context>
    <name>ModelDownloadDialog</name>
    <message>
        <source>%1 can&apos;t be used</source>
        <translation>Nie można użyć modelu %1</translation>
    </message>
    <message>
        <source>%1%  ·  %2 of %3 MB</source>
        <translation>%1%  ·  %2 z %3 MB</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Could not download %1</source>
        <translation>Nie można pobrać %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Pobieranie %1</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>Oczekiwanie na zakończenie pobierania %1. Następnie %2, po czym rozpocznie się transkrypcja.</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>Transkrypcja rozpocznie się automatycznie, gdy model będzie gotowy. W międzyczasie możesz ukryć to okno i dalej korzystać z aplikacji.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Anuluj pobieranie</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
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
        <translation>Żaden plik wydania nie pasuje do „%1”</translation>
    </message>
    <message>
        <source>Binary &apos;%1&apos; not found in archive</source>
        <translation>Nie znaleziono programu „%1” w archiwum</translation>
    </message>
    <message>
        <source>Failed to copy binary to %1</source>
        <translation>Nie udało się skopiować programu do %1</translation>
    </message>
    <message>
        <source>Extraction failed (exit %1)</source>
        <translation>Rozpakowywanie nie powiodło się (kod wyjścia %1)</translation>
    </message>
    <message>
        <source>Extraction failed: %1 could not be started</source>
        <translation>Rozpakowywanie nie powiodło się: nie można uruchomić %1</translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation>Za mało wolnego miejsca na dysku: potrzeba %1 MB, wolne %2 MB.</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>Nie można zapisać pliku tymczasowego: %1</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Pobieranie nie powiodło się: %1</translation>
    </message>
    <message>
        <source>The server sent something other than the file</source>
        <translation>Serwer wysłał coś innego niż plik</translation>
    </message>
    <message>
        <source>The server resumed at another position</source>
        <translation>Serwer wznowił przesyłanie od innego miejsca</translation>
    </message>
    <message>
        <source>The server stopped sending</source>
        <translation>Serwer przestał wysyłać dane</translation>
    </message>
    <message>
        <source>The connection closed after %1 of %2 MB</source>
        <translation>Połączenie zostało zamknięte po %1 z %2 MB</translation>
    </message>
    <message>
        <source>The server redirected to an unusable address</source>
        <translation>Serwer przekierował na adres, którego nie można użyć</translation>
    </message>
    <message>
        <source>A redirect from https to http was refused</source>
        <translation>Odrzucono przekierowanie z https na http</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Zbyt wiele przekierowań</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>Nie można zapisać pliku modelu. Sprawdź, czy na dysku jest wystarczająco dużo wolnego miejsca.</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>Pobieranie nie powiodło się: HTTP %1</translation>
    </message>
    <message>
        <source>The downloaded program has no checksum to verify it against</source>
        <translation>Pobrany program nie ma sumy kontrolnej, z którą można by go porównać</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>Pobrany plik nie przeszedł kontroli integralności</translation>
    </message>
    <message>
        <source>Whisper Small</source>
        <translation>Whisper Small</translation>
    </message>
    <message>
        <source>Fastest. Works well on any machine.</source>
        <translation>Najszybszy. Działa dobrze na każdym komputerze.</translation>
    </message>
    <message>
        <source>Whisper Medium</source>
        <translation>Whisper Medium</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>Dokładniejszy. Wyraźnie wolniejszy bez GPU.</translation>
    </message>
    <message>
        <source>Whisper Large v3 Turbo</source>
        <translation>Whisper Large v3 Turbo</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>Najdokładniejszy i szybszy niż Medium na GPU.</translation>
    </message>
    <message>
        <source>Qwen 3.5 2B</source>
        <translation>Qwen 3.5 2B</translation>
    </message>
    <message>
        <source>AI summarization model</source>
        <translation>Model AI do podsumowań</translation>
    </message>
    <message>
        <source>Speaker turn detection model</source>
        <translation>Model wykrywania zmian mówców</translation>
    </message>
    <message>
        <source>Speaker voice embedding model</source>
        <translation>Model osadzeń głosów mówców</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call</source>
        <translation>Model głosu drugiej strony rozmowy</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>Segmentacja mówców</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>Głosy mówców</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>Głosy mówców w rozmowach</translation>
    </message>
    <message>
        <source>The model file&apos;s chat template can&apos;t be used. Choose another model file.</source>
        <translation>Plik modelu ma szablon czatu, którego nie można użyć. Wybierz inny plik modelu.</translation>
    </message>
    <message>
        <source>The model file is damaged. Download it again.</source>
        <translation>Plik modelu jest uszkodzony. Pobierz go ponownie.</translation>
    </message>
    <message>
        <source>The model file is damaged. Choose another model file.</source>
        <translation>Plik modelu jest uszkodzony. Wybierz inny plik modelu.</translation>
    </message>
    <message>
        <source>The download keeps breaking off.</source>
        <translation>Pobieranie wciąż się przerywa.</translation>
    </message>
    <message>
        <source>%1. What was downloaded so far is kept, and the next try continues from there.</source>
        <translation>%1. Pobrana dotąd część zostaje zachowana, a następna próba wznowi pobieranie od tego miejsca.</translation>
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
        <translation>Trwa transkrypcja…</translation>
    </message>
    <message>
        <source>This recording waits for the speech model, whose file can&apos;t be used. The notice in the library says what to do.</source>
        <translation>To nagranie czeka na model mowy, którego pliku nie można użyć. Pasek u góry biblioteki podpowiada, co zrobić.</translation>
    </message>
    <message>
        <source>This recording waits for the speech model, whose download failed. Try the download again in the library, or choose a model file you already have.</source>
        <translation>To nagranie czeka na model mowy, którego pobieranie się nie powiodło. Spróbuj pobrać go ponownie w bibliotece lub wybierz plik modelu, który już masz.</translation>
    </message>
    <message>
        <source>This recording waits for the speech model to finish downloading.</source>
        <translation>To nagranie czeka na zakończenie pobierania modelu mowy.</translation>
    </message>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>To nagranie nie zostało jeszcze transkrybowane.</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>W tym pliku nie znaleziono mowy. Może zawierać tylko muzykę, szum lub ciszę: odtwórz go, aby sprawdzić.</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and is the input chosen in the sound settings.</source>
        <translation>W tym nagraniu nie znaleziono mowy. Jeśli ktoś mówił, mikrofon tego nie zarejestrował: sprawdź, czy nie jest wyciszony i czy jest wybranym wejściem w ustawieniach dźwięku.</translation>
    </message>
    <message>
        <source>Tolvan couldn&apos;t read the audio in this file. It may be damaged, or in a format Tolvan can&apos;t decode.</source>
        <translation>Tolvan nie mógł odczytać dźwięku z tego pliku. Może być uszkodzony lub w formacie, którego Tolvan nie potrafi zdekodować.</translation>
    </message>
    <message>
        <source>There wasn&apos;t enough memory to load the speech model. Close other programs or choose a smaller model, then transcribe again.</source>
        <translation>Zabrakło pamięci, aby wczytać model mowy. Zamknij inne programy lub wybierz mniejszy model, a następnie ponownie wykonaj transkrypcję.</translation>
    </message>
    <message>
        <source>The transcript could not be saved to your library. Free some disk space or check that the library folder can be written to, then transcribe again.</source>
        <translation>Nie można zapisać transkrypcji w bibliotece. Zwolnij miejsce na dysku lub sprawdź, czy można zapisywać w folderze biblioteki, a następnie ponownie wykonaj transkrypcję.</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>Transkrypcja nie powiodła się. Możesz spróbować ponownie, na przykład innym modelem lub na CPU.</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>Ustawienia mikrofonu</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkrybuj</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>Podsumowanie jest gotowe</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>Transkrypcja jest gotowa</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Kliknij, aby otworzyć nagranie.</translation>
    </message>
</context>
<context>
    <name>NotificationsBell</name>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>Szybciej</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>Dokładniej</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>Wszystko działa na tym komputerze</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>Nagraj lub upuść plik</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>Transkrypcja z mówcami i podsumowanie</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>Pytaj, szukaj, eksportuj</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>Nagrania, transkrypcje i podsumowania powstają i są przechowywane tutaj.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. An AI model file can&apos;t be used; you can record now and replace it later.</source>
        <translation>Nagrania, transkrypcje i podsumowania powstają i są przechowywane tutaj. Nie można użyć jednego z plików modeli AI; możesz już nagrywać, a plik wymienić później.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded; you can record now, and later try again or choose a model file you already have.</source>
        <translation>Nagrania, transkrypcje i podsumowania powstają i są przechowywane tutaj. Nie udało się pobrać niektórych modeli AI; możesz już nagrywać, a później spróbować ponownie lub wybrać plik modelu, który już masz.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>Nagrania, transkrypcje i podsumowania powstają i są przechowywane tutaj. Modele AI są właśnie pobierane; w tym czasie możesz nagrywać.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>Nagrania, transkrypcje i podsumowania powstają i są przechowywane tutaj. Modele AI zostaną pobrane po rozpoczęciu konfiguracji.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window.</source>
        <translation>Nagrywaj mikrofon lub rozmowę za pomocą „Nagraj z aplikacji”. Pliki audio i wideo można przeciągnąć do okna.</translation>
    </message>
    <message>
        <source>Tolvan tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>Tolvan rozróżnia mówców, a Ty możesz nadać im imiona. Podsumowanie jest opcjonalne: spotkanie, wywiad, wykład lub notatka głosowa.</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>Zadawaj pytania dotyczące wszystkich nagrań, przeszukuj transkrypcje i eksportuj do Worda lub PDF.</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>Modele AI są gotowe</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>Pobieranie modeli AI, %1%</translation>
    </message>
    <message>
        <source>Tolvan gets useful in one recording</source>
        <translation>Tolvan przydaje się już po jednym nagraniu</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Krok %1 z %2</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1 (zalecany dla tego komputera)</translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation>%1, zainstalowany</translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation>%1, %2 MB</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Rozpocznij</translation>
    </message>
</context>
<context>
    <name>PlayerStrip</name>
    <message>
        <source>Playback is paused while recording.</source>
        <translation>Odtwarzanie jest wstrzymane podczas nagrywania.</translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation>Poprzednie transkrypcje</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>Zachowane, gdy nagranie zostało ponownie przetworzone innym modelem, aby można je było porównać.</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation> (zawiera Twoje zmiany)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Oczekuje</translation>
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
        <translation>Ukończone</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Transkrypcja Whisper</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>Podsumowanie AI</translation>
    </message>
    <message>
        <source>Processing Queue</source>
        <translation>Kolejka przetwarzania</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln element</numerusform>
            <numerusform>%Ln elementy</numerusform>
            <numerusform>%Ln elementów</numerusform>
        </translation>
    </message>
    <message>
        <source>Search by title or date…</source>
        <translation>Szukaj według tytułu lub daty…</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Od najstarszych</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Od najnowszych</translation>
    </message>
    <message>
        <source>No recordings are waiting to be processed.</source>
        <translation>Żadne nagranie nie czeka na przetworzenie.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>Czat AI</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkrypcja</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>Nie znaleziono klucza szyfrowania</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keyring.</source>
        <translation>Nie można odczytać klucza szyfrowania bazy danych z pęku kluczy.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>Kontynuuj bez szyfrowania</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>Błąd inicjalizacji bazy danych</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>Nie udało się zainicjować bazy danych.</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>Katalog bazy danych może być zabezpieczony przed zapisem lub niedostępny.

Bieżąca ścieżka: %1

Czy chcesz wybrać inne miejsce przechowywania?</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>Nie znaleziono biblioteki</translation>
    </message>
    <message>
        <source>Tolvan cannot find your library in %1.</source>
        <translation>Tolvan nie może znaleźć Twojej biblioteki w %1.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>Jeśli znajduje się na dysku zewnętrznym, podłącz dysk i kliknij „Spróbuj ponownie”. Jeśli dysk ma teraz inną nazwę lub literę, wybierz folder, w którym biblioteka znajduje się obecnie.</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Wybierz folder…</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>Utwórz nową bibliotekę</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>Przenoszenie biblioteki</translation>
    </message>
    <message>
        <source>There is already a Tolvan library in %1.</source>
        <translation>W %1 jest już biblioteka Tolvan.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>Otworzyć zamiast tego tamtą bibliotekę? Obecna biblioteka pozostanie w %1.</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>Otwórz tamtą bibliotekę</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>Zachowaj obecną bibliotekę</translation>
    </message>
    <message>
        <source>Moving your library to %1…</source>
        <translation>Przenoszenie biblioteki do %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Library in Use</source>
        <translation>Biblioteka jest w użyciu</translation>
    </message>
    <message>
        <source>The library in %1 is in use by another Tolvan program.</source>
        <translation>Biblioteka w %1 jest używana przez inny program Tolvan.</translation>
    </message>
    <message>
        <source>Quit the other Tolvan program, or give this one another storage folder, then start Tolvan again.</source>
        <translation>Zakończ drugi program Tolvan lub wskaż temu inny folder przechowywania, a następnie uruchom Tolvan ponownie.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keyring prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Kliknij „Spróbuj ponownie”, jeśli przypadkiem zamknięto systemowe okno pęku kluczy. „Kontynuuj bez szyfrowania” otwiera bibliotekę bez szyfrowania i wyłącza szyfrowanie w ustawieniach.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keyring prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Kliknij „Spróbuj ponownie”, jeśli przypadkiem zamknięto systemowe okno pęku kluczy, lub „Zakończ”, aby wyjść.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Baza danych jest zaszyfrowana i nie można jej otworzyć bez klucza.</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>Odszyfrowanie nie powiodło się</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>Nie udało się odszyfrować bazy danych. Szyfrowanie pozostanie włączone.</translation>
    </message>
    <message>
        <source>Keyring access may have been revoked or the key deleted.</source>
        <translation>Dostęp do pęku kluczy mógł zostać cofnięty lub klucz usunięty.</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>Wybierz katalog przechowywania</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>Utworzyć nową, pustą bibliotekę w %1?

Istniejąca biblioteka nie zostanie usunięta. Aby później znów z niej korzystać, wybierz jej folder w ustawieniach.</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>Wybierz folder swojej biblioteki</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>Brak biblioteki</translation>
    </message>
    <message>
        <source>There is no Tolvan library in %1. Start a new, empty library there?</source>
        <translation>W %1 nie ma biblioteki Tolvan. Utworzyć tam nową, pustą bibliotekę?</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>Przeniesiono bibliotekę</translation>
    </message>
    <message numerus="yes">
        <source>Your library is now in %1, but %Ln file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>Biblioteka znajduje się teraz w %1, ale nie udało się usunąć %Ln pliku z %2. Możesz go usunąć samodzielnie.</numerusform>
            <numerusform>Biblioteka znajduje się teraz w %1, ale nie udało się usunąć %Ln plików z %2. Możesz je usunąć samodzielnie.</numerusform>
            <numerusform>Biblioteka znajduje się teraz w %1, ale nie udało się usunąć %Ln plików z %2. Możesz je usunąć samodzielnie.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1 znajduje się w folderze samej biblioteki. Biblioteka pozostaje w %2.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>Za mało wolnego miejsca w %1: biblioteka potrzebuje %2. Biblioteka pozostaje w %3.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>Przenoszenie zostało anulowane. Biblioteka pozostaje w %1.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>Nie udało się przenieść biblioteki do %1. Pozostaje w %2.

%3</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Spotkanie</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagranie</translation>
    </message>
    <message>
        <source>Settings Cannot Be Saved</source>
        <translation>Nie można zapisać ustawień</translation>
    </message>
    <message>
        <source>Tolvan&apos;s settings file holds values it cannot use, and the file cannot be changed. Tolvan starts without those values, and changes to the settings kept in that file last only until it quits.</source>
        <translation>Plik ustawień Tolvana zawiera wartości, których Tolvan nie może użyć, a pliku nie można zmienić. Tolvan uruchamia się bez tych wartości, a zmiany ustawień zapisanych w tym pliku obowiązują tylko do jego zamknięcia.</translation>
    </message>
    <message>
        <source>Check that %1 can be written to and that the disk has free space, then start Tolvan again.</source>
        <translation>Sprawdź, czy można zapisywać w %1 i czy na dysku jest wolne miejsce, a następnie uruchom Tolvan ponownie.</translation>
    </message>
</context>
<context>
    <name>QSQLCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>Błąd podczas otwierania bazy danych</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>Błąd podczas zamykania bazy danych</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>Nie można rozpocząć transakcji</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Nie można zatwierdzić transakcji</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>Nie można wycofać transakcji</translation>
    </message>
</context>
<context>
    <name>QSQLCipherResult</name>
    <message>
        <source>Unable to fetch row</source>
        <translation>Nie można pobrać wiersza</translation>
    </message>
    <message>
        <source>No query</source>
        <translation>Brak zapytania</translation>
    </message>
    <message>
        <source>Unable to execute statement</source>
        <translation>Nie można wykonać polecenia</translation>
    </message>
    <message>
        <source>Unable to execute multiple statements at a time</source>
        <translation>Nie można wykonać wielu poleceń jednocześnie</translation>
    </message>
    <message>
        <source>Unable to reset statement</source>
        <translation>Nie można wyzerować polecenia</translation>
    </message>
    <message>
        <source>Parameter count mismatch</source>
        <translation>Niezgodna liczba parametrów</translation>
    </message>
    <message>
        <source>Unable to bind parameters</source>
        <translation>Nie można powiązać parametrów</translation>
    </message>
</context>
<context>
    <name>RecordStart</name>
    <message>
        <source>Tolvan needs access to your microphone to record audio. When you click Allow, you will be asked for your permission.</source>
        <translation>Tolvan potrzebuje dostępu do mikrofonu, aby nagrywać dźwięk. Po kliknięciu Zezwól pojawi się prośba o zgodę.</translation>
    </message>
    <message>
        <source>Tolvan needs a microphone to record audio. Connect or switch on an input in the sound settings, then return here and start again.</source>
        <translation>Tolvan potrzebuje mikrofonu, aby nagrywać dźwięk. Podłącz lub włącz wejście w ustawieniach dźwięku, a następnie wróć tutaj i zacznij ponownie.</translation>
    </message>
    <message>
        <source>Tolvan needs access to the sound of other apps. Allow it in the sound settings, then return here and start again.</source>
        <translation>Tolvan potrzebuje dostępu do dźwięku innych aplikacji. Zezwól na to w ustawieniach dźwięku, a następnie wróć tutaj i zacznij ponownie.</translation>
    </message>
    <message>
        <source>Permission Required</source>
        <translation>Wymagane uprawnienie</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Zezwól</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Otwórz ustawienia dźwięku</translation>
    </message>
    <message>
        <source>Record the other side of your calls?</source>
        <translation>Nagrywać drugą stronę rozmów?</translation>
    </message>
    <message>
        <source>Tolvan records the sound of other apps to hear the other side of your calls - it never captures your screen.</source>
        <translation>Tolvan nagrywa dźwięk innych aplikacji, aby słyszeć drugą stronę rozmów – nigdy nie przechwytuje ekranu.</translation>
    </message>
    <message>
        <source>Without it, Tolvan records your microphone only, which is all you need for in-person meetings.</source>
        <translation>Bez tego Tolvan nagrywa tylko mikrofon, co wystarcza na spotkania na żywo.</translation>
    </message>
    <message>
        <source>Enable system audio</source>
        <translation>Włącz dźwięk systemowy</translation>
    </message>
    <message>
        <source>Record my microphone only</source>
        <translation>Nagrywaj tylko mój mikrofon</translation>
    </message>
    <message>
        <source>Restart Tolvan</source>
        <translation>Uruchom ponownie Tolvan</translation>
    </message>
    <message>
        <source>Allow Tolvan to record the sound of other apps. Tolvan then needs to restart before it can hear other apps.%1</source>
        <translation>Zezwól Tolvanowi na nagrywanie dźwięku innych aplikacji. Następnie Tolvan musi zostać uruchomiony ponownie, zanim usłyszy inne aplikacje.%1</translation>
    </message>
    <message>
        <source>Recordings being processed continue after the restart.</source>
        <translation>Przetwarzanie nagrań będzie kontynuowane po ponownym uruchomieniu.</translation>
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
        <translation>Transkrybowano</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Podsumowano</translation>
    </message>
</context>
<context>
    <name>RecordingFailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Tolvan could not start the recording: the recordings folder %1 cannot be created. Check that the disk is connected and the folder can be written to, or choose another folder in Settings.</source>
        <translation>Tolvan nie mógł rozpocząć nagrania: nie można utworzyć folderu nagrań %1. Sprawdź, czy dysk jest podłączony i czy można zapisywać w folderze, lub wybierz inny folder w ustawieniach.</translation>
    </message>
    <message>
        <source>Tolvan could not start the recording: it cannot write to %1. Free some disk space or check that the folder can be written to, then try again.</source>
        <translation>Tolvan nie mógł rozpocząć nagrania: nie można zapisywać w %1. Zwolnij miejsce na dysku lub sprawdź, czy można zapisywać w folderze, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The recording could not be saved as an audio file. What was recorded is kept in %1, and Tolvan tries to save it again the next time it starts. Free some disk space or check that the folder can be written to.</source>
        <translation>Nie udało się zapisać nagrania jako pliku dźwiękowego. To, co zostało nagrane, jest przechowywane w %1, a Tolvan spróbuje zapisać je ponownie przy następnym uruchomieniu. Zwolnij miejsce na dysku lub sprawdź, czy można zapisywać w folderze.</translation>
    </message>
    <message>
        <source>Recording stopped: Tolvan could not write to the disk (%1). What was recorded until then is kept in %2 and saved to your library. Free some disk space, then record again.</source>
        <translation>Nagrywanie zatrzymane: Tolvan nie mógł zapisywać na dysku (%1). To, co zostało nagrane do tej pory, jest przechowywane w %2 i zostanie zapisane w bibliotece. Zwolnij miejsce na dysku, a następnie nagraj ponownie.</translation>
    </message>
    <message>
        <source>Recording stopped: the computer&apos;s sound could no longer be recorded. What was recorded until then is saved to your library. Check that a sound output is available, then record again.</source>
        <translation>Nagrywanie zatrzymane: nie można już było nagrywać dźwięku komputera. To, co zostało nagrane do tej pory, zostanie zapisane w bibliotece. Sprawdź, czy dostępne jest wyjście dźwięku, a następnie nagraj ponownie.</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Inni</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Mówca %1</translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
    <message>
        <source>Loading the speech model…</source>
        <translation>Wczytywanie modelu mowy…</translation>
    </message>
    <message>
        <source>Detecting the language…</source>
        <translation>Wykrywanie języka…</translation>
    </message>
    <message>
        <source>Transcribing again… %1%</source>
        <translation>Ponowna transkrypcja… %1%</translation>
    </message>
    <message>
        <source>Transcribing… %1%</source>
        <translation>Transkrybowanie… %1%</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transkrypcja w toku…</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>Przygotowywanie dźwięku…</translation>
    </message>
    <message>
        <source>Another recording&apos;s speakers are being identified. Try again when that is done.</source>
        <translation>Trwa rozpoznawanie mówców innego nagrania. Spróbuj ponownie, gdy się zakończy.</translation>
    </message>
    <message>
        <source>The speaker models are not installed.</source>
        <translation>Modele mówców nie są zainstalowane.</translation>
    </message>
    <message>
        <source>It could not be started.</source>
        <translation>Nie udało się go uruchomić.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Writing the summary failed.</source>
        <translation>Nie udało się napisać podsumowania.</translation>
    </message>
    <message>
        <source>Writing the summary failed: the AI model&apos;s file is damaged.</source>
        <translation>Nie udało się napisać podsumowania: plik modelu AI jest uszkodzony.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model&apos;s file is damaged.</source>
        <translation>Brak jeszcze podsumowania: plik modelu AI jest uszkodzony.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model could not be downloaded.</source>
        <translation>Brak jeszcze podsumowania: nie udało się pobrać modelu AI.</translation>
    </message>
    <message>
        <source>The AI model&apos;s file is damaged, so the AI can&apos;t answer. Download it again, or choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Plik modelu AI jest uszkodzony, więc AI nie może odpowiedzieć. W ustawieniach pobierz go ponownie lub wybierz inny plik modelu w polu „Model podsumowań”.</translation>
    </message>
    <message>
        <source>The AI model&apos;s file is damaged, so the AI can&apos;t answer. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Plik modelu AI jest uszkodzony, więc AI nie może odpowiedzieć. W ustawieniach wybierz inny plik modelu w polu „Model podsumowań”.</translation>
    </message>
    <message>
        <source>The AI model could not be downloaded, so the AI can&apos;t answer. Try the download again, or choose a model file you already have for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Nie udało się pobrać modelu AI, więc AI nie może odpowiedzieć. W ustawieniach spróbuj pobrać go ponownie lub wybierz plik modelu, który już masz, w polu „Model podsumowań”.</translation>
    </message>
    <message>
        <source>The AI model has not been downloaded yet, so the AI can&apos;t answer. Its download is shown under &quot;Summarization Model&quot; in Settings.</source>
        <translation>Model AI nie został jeszcze pobrany, więc AI nie może odpowiedzieć. Postęp pobierania widać w ustawieniach w polu „Model podsumowań”.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model&apos;s file is damaged.</source>
        <translation>Podsumowanie zostało napisane bez imion mówców. Nie można go teraz napisać ponownie: plik modelu AI jest uszkodzony.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model could not be downloaded.</source>
        <translation>Podsumowanie zostało napisane bez imion mówców. Nie można go teraz napisać ponownie: nie udało się pobrać modelu AI.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Podsumowanie zostało napisane bez imion mówców. Nie można go teraz napisać ponownie: nie można użyć szablonu czatu modelu AI. W ustawieniach wybierz inny plik modelu w polu „Model podsumowań”.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Najnowsze</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for the speaker models.</source>
        <translation>Mówcy w tym nagraniu czekają na modele mówców.</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for a speaker model whose file can&apos;t be used. The notice in the library says what to do.</source>
        <translation>Mówcy w tym nagraniu czekają na model mówców, którego pliku nie można użyć. Pasek u góry biblioteki podpowiada, co zrobić.</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for a speaker model whose download failed. Try the download again in the library, or choose a model file you already have.</source>
        <translation>Mówcy w tym nagraniu czekają na model mówców, którego pobieranie się nie powiodło. Spróbuj pobrać go ponownie w bibliotece lub wybierz plik modelu, który już masz.</translation>
    </message>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>Rozpoznawanie mówców %1%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>To nagranie zostało transkrybowane bez rozpoznawania mówców. Możesz je uruchomić teraz; potrwa kilka minut i działa w tle.</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>Mówcy są rozpoznawani automatycznie podczas transkrypcji nagrania. Kliknij mówcę, aby nadać mu imię.</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Liczba mówców</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>Rozpoznaj mówców</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>Rozpoznaj ponownie</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>Zajęty innym nagraniem</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>Rozpoznawanie mówców nie powiodło się: %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>Podsumowanie zostało napisane bez imion mówców.</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>Wygeneruj podsumowanie ponownie</translation>
    </message>
    <message numerus="yes">
        <source>%Ln segment(s) · %1</source>
        <translation>
            <numerusform>%Ln fragment · %1</numerusform>
            <numerusform>%Ln fragmenty · %1</numerusform>
            <numerusform>%Ln fragmentów · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the summary failed: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Nie udało się napisać podsumowania: nie można użyć szablonu czatu modelu AI. W ustawieniach wybierz inny plik modelu w polu „Model podsumowań”.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Brak jeszcze podsumowania: nie można użyć szablonu czatu modelu AI. W ustawieniach wybierz inny plik modelu w polu „Model podsumowań”.</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>Brak podsumowania. Zostanie napisane na podstawie poprawionej transkrypcji.</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>Brak podsumowania.</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>Wygeneruj podsumowanie</translation>
    </message>
    <message>
        <source>A summary follows once the transcript is ready.</source>
        <translation>Podsumowanie pojawi się, gdy transkrypcja będzie gotowa.</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>Pisanie podsumowania</translation>
    </message>
    <message>
        <source>A new summary follows once the transcript is ready.</source>
        <translation>Nowe podsumowanie pojawi się, gdy transkrypcja będzie gotowa.</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>Pisanie nowego podsumowania</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>Podsumuj ponownie jako</translation>
    </message>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Zapytaj o to spotkanie…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>Pytania można zadawać, gdy transkrypcja będzie gotowa…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>Transkrybuj to nagranie, aby o nie zapytać</translation>
    </message>
    <message>
        <source>Summary &amp; chat</source>
        <translation>Podsumowanie &amp; czat</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>Podsumuj najważniejsze decyzje</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>Jakie są zadania do wykonania?</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>Które pytania pozostały otwarte?</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>Do czego zobowiązał się każdy uczestnik?</translation>
    </message>
    <message>
        <source>This recording</source>
        <translation>To nagranie</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Ten folder</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Wszystkie nagrania</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>Odpowiadaj na podstawie nagrań w „%1”</translation>
    </message>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>Długie nagranie: odpowiedzi korzystają z podsumowania i fragmentów najbardziej związanych z każdym pytaniem.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>Wyczyść pytania</translation>
    </message>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>Kliknij potrzebne pytania i odpowiedzi</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>Zaznaczono %Ln</numerusform>
            <numerusform>Zaznaczono %Ln</numerusform>
            <numerusform>Zaznaczono %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>Zapytaj o cokolwiek we wszystkich nagraniach</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>Zapytaj o cokolwiek w nagraniach z „%1”</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>Zapytaj o cokolwiek w tym spotkaniu</translation>
    </message>
    <message>
        <source>Tolvan finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>Tolvan znajduje nagrania pasujące do pytania i podaje je jako źródła. Wszystko pozostaje na tym komputerze.</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>Odpowiedzi pochodzą tylko z nagrań w tym folderze, a wykorzystane nagrania są podawane jako źródła. Wszystko pozostaje na tym komputerze.</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>Odpowiedzi pochodzą z transkrypcji i pozostają na tym komputerze.</translation>
    </message>
    <message numerus="yes">
        <source>Reading %Ln recording(s): %1</source>
        <translation>
            <numerusform>Czytanie %Ln nagrania: %1</numerusform>
            <numerusform>Czytanie %Ln nagrań: %1</numerusform>
            <numerusform>Czytanie %Ln nagrań: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>Przeszukiwanie nagrań</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>Czytanie transkrypcji</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Myślenie</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message numerus="yes">
        <source>Speaker identification finished: %Ln speaker(s) found.</source>
        <translation>
            <numerusform>Rozpoznawanie mówców zakończone: znaleziono %Ln mówcę.</numerusform>
            <numerusform>Rozpoznawanie mówców zakończone: znaleziono %Ln mówców.</numerusform>
            <numerusform>Rozpoznawanie mówców zakończone: znaleziono %Ln mówców.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribed</source>
        <translation>Transkrybowano</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Podsumowano</translation>
    </message>
    <message>
        <source>Transcribe again…</source>
        <translation>Transkrybuj ponownie…</translation>
    </message>
    <message>
        <source>Transcribe…</source>
        <translation>Transkrybuj…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Przenieś do folderu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Nagrywanie wstrzymane</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Trwa nagrywanie</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>Zapisywanie nagrania…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>Gotowy do nagrywania</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>Brak dźwięku z mikrofonu.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>Sprawdź ustawienia mikrofonu</translation>
    </message>
    <message>
        <source>Check your sound settings.</source>
        <translation>Sprawdź ustawienia dźwięku.</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Nagraj z aplikacji</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>Nagrywanie mikrofonu</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>zatrzymaj</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>wznów</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>wstrzymaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ReviewDialogs</name>
    <message>
        <source>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</source>
        <translation>%1 nie został jeszcze pobrany. Przed rozpoczęciem transkrypcji zostanie pobrane około %2 MB.</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. It will be downloaded before transcription starts.</source>
        <translation>%1 nie został jeszcze pobrany. Zostanie pobrany przed rozpoczęciem transkrypcji.</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>Mówcy zostaną rozpoznani ponownie. Nadane imiona zostaną zachowane tam, gdzie głosy się zgadzają.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <source>Tolvan could not write the file. Check that the folder exists and has free space, then export again.</source>
        <translation>Tolvan nie mógł zapisać pliku. Sprawdź, czy folder istnieje i ma wolne miejsce, a następnie wyeksportuj ponownie.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Zapisz jako dokument Word</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Dokumenty Word (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>Zapisz jako zwykły tekst</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Zapisz jako Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Pliki Markdown (*.md)</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>Zmień nazwę mówcy</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>Nazwa mówcy</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>Powtórzyć transkrypcję?</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>Powtórz</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>To nagranie zostanie ponownie transkrybowane za pomocą %1, a z wyniku powstanie nowe podsumowanie. Obecna transkrypcja zostanie zachowana i będzie dostępna w Poprzednich transkrypcjach, aby można było porównać oba modele.</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>To nagranie zostanie ponownie transkrybowane za pomocą %1. Obecna transkrypcja zostanie zachowana i będzie dostępna w Poprzednich transkrypcjach, aby można było porównać oba modele.</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>Zastąpić poprawioną transkrypcję?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>Powtórz i zastąp</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>Ta transkrypcja została poprawiona ręcznie. Ponowne uruchomienie z %1 zastąpi to, co widać na ekranie, nową transkrypcją. Poprawiona wersja nie zostanie usunięta. Zostanie zachowana, wraz z modelem, który ją utworzył, w Poprzednich transkrypcjach, ale nie będzie już wersją wyświetlaną ani eksportowaną.</translation>
    </message>
</context>
<context>
    <name>ReviewHeader</name>
    <message>
        <source>Add to folder</source>
        <translation>Dodaj do folderu</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>Czat AI</translation>
    </message>
    <message>
        <source>Hide summary &amp; chat</source>
        <translation>Ukryj podsumowanie &amp; czat</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>Pokaż podsumowanie &amp; czat</translation>
    </message>
</context>
<context>
    <name>SearchIndexBanner</name>
    <message>
        <source>The disk is full.</source>
        <translation>Dysk jest pełny.</translation>
    </message>
    <message>
        <source>The library folder cannot be written to.</source>
        <translation>Nie można zapisywać w folderze biblioteki.</translation>
    </message>
    <message>
        <source>The library file could not be read or written.</source>
        <translation>Nie udało się odczytać ani zapisać pliku biblioteki.</translation>
    </message>
    <message>
        <source>Another program kept the library busy.</source>
        <translation>Inny program blokował bibliotekę.</translation>
    </message>
    <message>
        <source>An unexpected error stopped it.</source>
        <translation>Naprawę przerwał nieoczekiwany błąd.</translation>
    </message>
    <message>
        <source>The search index could not be repaired.</source>
        <translation>Nie udało się naprawić indeksu wyszukiwania.</translation>
    </message>
    <message>
        <source>Repairing the search index… %1%</source>
        <translation>Naprawianie indeksu wyszukiwania… %1%</translation>
    </message>
    <message>
        <source>Search still finds every recording, only more slowly. Tolvan tries again at its next start.</source>
        <translation>Wyszukiwanie nadal znajduje wszystkie nagrania, tylko wolniej. Tolvan spróbuje ponownie przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>Search still finds every recording meanwhile, only more slowly.</source>
        <translation>W tym czasie wyszukiwanie nadal znajduje wszystkie nagrania, tylko wolniej.</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>System default</source>
        <translation>Domyślny systemowy</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatycznie (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) — zatrzymany po awarii</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>GPU nie jest używany, ponieważ aplikacja nieoczekiwanie zamknęła się podczas jego używania. Zamiast niego używany jest CPU.</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>GPU (%1) nie jest używany, ponieważ aplikacja nieoczekiwanie zamknęła się podczas jego używania. Pozostałe opcje nadal działają.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ustawienia dźwięku</translation>
    </message>
    <message>
        <source>Recordings include a microphone, and none is available.</source>
        <translation>Nagrania obejmują mikrofon, a żaden nie jest dostępny.</translation>
    </message>
    <message>
        <source>Capturing the sound of other apps is not possible. Check the sound settings.</source>
        <translation>Przechwytywanie dźwięku innych aplikacji jest niemożliwe. Sprawdź ustawienia dźwięku.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>Urządzenie wejściowe do nagrywania</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>Nie znaleziono mikrofonu</translation>
    </message>
    <message>
        <source>Microphone Gain</source>
        <translation>Wzmocnienie mikrofonu</translation>
    </message>
    <message>
        <source>Adjust microphone level before mixing</source>
        <translation>Dostosuj poziom mikrofonu przed miksowaniem</translation>
    </message>
    <message>
        <source>System Audio Gain</source>
        <translation>Wzmocnienie dźwięku systemowego</translation>
    </message>
    <message>
        <source>Adjust system audio level before mixing</source>
        <translation>Dostosuj poziom dźwięku systemowego przed miksowaniem</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Weryfikacja</translation>
    </message>
    <message>
        <source>Setup Status</source>
        <translation>Stan konfiguracji</translation>
    </message>
    <message>
        <source>Required for system audio capture</source>
        <translation>Wymagane do przechwytywania dźwięku systemowego</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>jeszcze nie sprawdzono</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>nie znaleziono</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>niedostępny</translation>
    </message>
    <message>
        <source>System audio (%1)</source>
        <translation>Dźwięk systemowy (%1)</translation>
    </message>
    <message>
        <source>System audio</source>
        <translation>Dźwięk systemowy</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>Sprawdź ponownie</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Otwórz ustawienia dźwięku</translation>
    </message>
    <message>
        <source>No mic captured</source>
        <translation>Nie przechwycono dźwięku z mikrofonu</translation>
    </message>
    <message>
        <source>Connect a microphone or switch one on in the sound settings, then click Re-check.</source>
        <translation>Podłącz mikrofon lub włącz go w ustawieniach dźwięku, a następnie kliknij Sprawdź ponownie.</translation>
    </message>
    <message>
        <source>No system audio captured</source>
        <translation>Nie przechwycono dźwięku systemowego</translation>
    </message>
    <message>
        <source>Check that an output device is active in the sound settings, then click Re-check.</source>
        <translation>Sprawdź, czy w ustawieniach dźwięku jest aktywne urządzenie wyjściowe, a następnie kliknij Sprawdź ponownie.</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>Ścieżki plików</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>Katalog nagrań</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>Miejsce zapisu plików dźwiękowych</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Tolvan starts again.</source>
        <translation>Biblioteka zostanie przeniesiona do %1 przy następnym uruchomieniu Tolvana.</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>Anuluj przeniesienie</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>Wybierz katalog nagrań</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>Przenieś bibliotekę</translation>
    </message>
    <message>
        <source>Tolvan moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>Tolvan przeniesie nagrania, transkrypcje i podsumowania do %1 przy następnym uruchomieniu, a następnie usunie je z obecnego folderu.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przenieś</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>Wyłączone, gdy włączony jest tryb offline.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>Nie można połączyć się z serwerem. Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>Informacje o aktualizacjach nie są teraz dostępne.</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Język aplikacji</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>Wybierz język interfejsu aplikacji</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizacje</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Sprawdzanie…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostyka</translation>
    </message>
    <message>
        <source>Export logs, crash records, a description of this computer and your settings to a folder you can send to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.</source>
        <translation>Eksportuj dzienniki, raporty awarii, opis tego komputera i ustawienia do folderu, który możesz wysłać do pomocy technicznej. Nagrania, transkrypcje, podsumowania, własne instrukcje i własne słownictwo nigdy nie są dołączane.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Eksportuj diagnostykę</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>Automatycznie wysyłaj raporty awarii</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>Po nieoczekiwanym zatrzymaniu aplikacji przy następnym uruchomieniu wysyłany jest krótki raport: co robiła aplikacja, typ awarii i ślad stosu. Nigdy nagrania, transkrypcje, podsumowania ani czat.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Wysyłaj anonimowe statystyki użycia</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>Pomóż ustalić, gdzie użytkownicy utykają: których ekranów i przycisków używasz, wersja aplikacji, system i język oraz klasa pamięci, procesora i karty graficznej komputera. Wysyłane z losowym identyfikatorem urządzenia, nigdy z nagraniami, transkrypcjami, podsumowaniami ani czatem.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>Automatycznie rozpoznawaj poszczególnych mówców</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>Dziel pozostałych uczestników na Mówcę 1, 2, … podczas transkrypcji każdego nagrania. Działa na tym komputerze; wyłącz, aby oszczędzić czas CPU przy długich nagraniach.</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>Modele AI</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Zainstalowany</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>Do pobrania %1 MB</translation>
    </message>
    <message>
        <source>No model service is configured.</source>
        <translation>Nie skonfigurowano żadnej usługi modeli.</translation>
    </message>
    <message>
        <source>The model service answered, but without a list of models. Your models stay as they are; try again later.</source>
        <translation>Usługa modeli odpowiedziała, ale bez listy modeli. Twoje modele pozostają bez zmian; spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>Dostępne są aktualizacje — zobacz modele powyżej.</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>Modele są aktualne.</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Model zamiany mowy na tekst</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>Większe modele transkrybują dokładniej, ale działają dłużej i potrzebują więcej pamięci.</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1 (starszy)</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>Model podsumowań</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>Model segmentacji mówców</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>Model głosów mówców</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>Model głosów mówców w rozmowach</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 MB)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Niezainstalowany</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Wybierz plik…</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Pobierz ponownie</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>Dostępna aktualizacja: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>Update available: %1</source>
        <translation>Dostępna aktualizacja: %1</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Aktualizowanie…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Zastosuj aktualizację</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Urządzenie przetwarzające</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>Gdzie działają transkrypcja i podsumowania. Zmiana obowiązuje od następnego nagrania.</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Lista modeli</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>Sprawdź na serwerze nowsze wersje modeli AI.</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>Zaktualizuj listę modeli</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Zainstalowano aktualizację</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>Usunąć poprzedni model? Zwolni to około %1 MB.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>Transkrypcja i podsumowanie gotowe</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>Gdy przetwarzanie nagrania zakończy się, kiedy korzystasz z innej aplikacji. Kliknij, aby je otworzyć.</translation>
    </message>
    <message>
        <source>App and AI model notices</source>
        <translation>Komunikaty o aplikacji i modelach AI</translation>
    </message>
    <message>
        <source>Notices about Tolvan, such as new AI models for this computer.</source>
        <translation>Komunikaty o Tolvanie, np. o nowych modelach AI dla tego komputera.</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>Nowości i oferty</translation>
    </message>
    <message>
        <source>Occasional product news and discounts. Off unless you turn it on.</source>
        <translation>Okazjonalne nowości o produkcie i rabaty. Wyłączone, dopóki ich nie włączysz.</translation>
    </message>
    <message>
        <source>Tolvan can&apos;t show notifications yet</source>
        <translation>Tolvan nie może jeszcze wyświetlać powiadomień</translation>
    </message>
    <message>
        <source>No notification service answered. Until one runs, nothing appears on screen.</source>
        <translation>Żadna usługa powiadomień nie odpowiedziała. Dopóki żadna nie działa, nic nie pojawi się na ekranie.</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>Zezwól na powiadomienia</translation>
    </message>
    <message>
        <source>Notifications are turned off for Tolvan in the system settings</source>
        <translation>Powiadomienia Tolvana są wyłączone w ustawieniach systemu</translation>
    </message>
    <message>
        <source>Only the system settings can turn them back on. Until then, notices still wait under the bell in the top bar.</source>
        <translation>Tylko ustawienia systemu mogą je ponownie włączyć. Do tego czasu komunikaty czekają pod dzwonkiem na górnym pasku.</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Otwórz ustawienia systemu</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>Nigdy nie łącz się z internetem</translation>
    </message>
    <message>
        <source>Tolvan then makes no connection on its own: no update checks, usage statistics, crash reports or notifications. Models download only when you start them, from the public model hub.</source>
        <translation>Tolvan nie nawiązuje wtedy żadnych połączeń samodzielnie: bez sprawdzania aktualizacji, statystyk użycia, raportów awarii i powiadomień. Modele są pobierane tylko wtedy, gdy sam je uruchomisz, z publicznego repozytorium modeli.</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>Ponowne uruchomienie będzie możliwe po zakończeniu bieżącego nagrywania lub transkrypcji.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Uruchom ponownie teraz</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Bezpieczeństwo</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>Pełne szyfrowanie bazy danych</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and stored securely in your system keyring. You may see a system prompt asking for keyring access — this is expected. Changes take effect after restarting Tolvan.</source>
        <translation>Szyfruje bazę danych nagrań algorytmem AES-256. Generowany jest unikalny klucz, bezpiecznie przechowywany w systemowym pęku kluczy. Może pojawić się systemowa prośba o dostęp do pęku kluczy — to normalne. Zmiany zaczną obowiązywać po ponownym uruchomieniu Tolvana.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Restart Tolvan to apply the encryption change.</source>
        <translation>Uruchom ponownie Tolvan, aby zastosować zmianę szyfrowania.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>Automatycznie pisz podsumowanie</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>Pisz podsumowanie po każdej transkrypcji. Wyłącz, aby otrzymać tylko transkrypcję; podsumowanie można wygenerować później, na przykład po poprawieniu transkrypcji.</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>Domyślny typ podsumowania</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>Sposób pisania nowych podsumowań. Każde nagranie można podsumować ponownie innym typem z jego panelu podsumowania.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Własne instrukcje</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>Powiedz modelowi, jakie notatki ma pisać, na przykład: „Wypisz każdą prośbę klienta wraz z osobą, która o nią prosiła.” Podsumowanie jest pisane w języku nagrania.</translation>
    </message>
    <message>
        <source>Describe the notes you want…</source>
        <translation>Opisz, jakich notatek potrzebujesz…</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>Automatycznie nazywaj nagrania</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>Zastępuj tytuły w rodzaju „Nagranie - 2026-10-02 14:30” krótkim tytułem opartym na podsumowaniu. Tytuły wpisane samodzielnie nigdy nie są zmieniane.</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkrypcja</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>Automatycznie transkrybuj nowe nagrania</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>Rozpocznij transkrypcję, gdy tylko nagranie zostanie zapisane lub plik dodany. Wyłącz, aby najpierw wybrać model i urządzenie przetwarzające dla każdego nagrania.</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Język mowy</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>Domyślnie wykrywany z mowy. Wybierz język, jeśli nagrania są zawsze w nim, lub jeśli wykrywanie wybrało niewłaściwy.</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>Własne słownictwo</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>Nazwy, terminy produktowe i skróty, które transkrypcja ma zapisywać po Twojemu, oddzielone przecinkami lub po jednym w wierszu. Dotyczy nowych transkrypcji i ponownych transkrypcji.</translation>
    </message>
    <message>
        <source>e.g. Tolvan, Sigma, OKR</source>
        <translation>np. Tolvan, Sigma, OKR</translation>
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
        <translation>Rozpakowywanie…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>Przygotuj lokalne AI</translation>
    </message>
    <message>
        <source>Tolvan needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>Tolvan potrzebuje lokalnych modeli, aby transkrybować i podsumowywać na tym komputerze. Konfiguracja odbywa się raz, a nagrania pozostają lokalnie.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>lub wybierz plik lokalny</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Postęp ogólny</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Some model files can&apos;t be used. Their rows say why and what to do.</source>
        <translation>Nie można użyć niektórych plików modeli. W ich wierszach podano przyczynę i dalsze kroki.</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. The others go on downloading; then you can try again, or choose a file you already have for a failed one now.</source>
        <translation>Nie udało się pobrać niektórych modeli. Pozostałe nadal się pobierają; potem możesz spróbować ponownie albo już teraz wybrać plik, który masz, dla modelu, którego nie udało się pobrać.</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>Nie udało się pobrać niektórych modeli. Nagrania czekają i zostaną transkrybowane, gdy modele będą dostępne. Spróbuj ponownie lub wybierz plik, który już masz.</translation>
    </message>
    <message>
        <source>All downloads complete - Tolvan is fully ready!</source>
        <translation>Wszystkie pobrania zakończone – Tolvan jest w pełni gotowy!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Rozpocznij konfigurację</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Pobieranie…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Wybierz plik modelu Whisper</translation>
    </message>
    <message>
        <source>Select speaker model file: %1</source>
        <translation>Wybierz plik modelu mówców: %1</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Wybierz plik modelu Llama/Qwen</translation>
    </message>
    <message>
        <source>Whisper models (*.bin)</source>
        <translation>Modele Whisper (*.bin)</translation>
    </message>
    <message>
        <source>Speaker models (*.onnx)</source>
        <translation>Modele mówców (*.onnx)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Llama/Qwen models (*.gguf)</source>
        <translation>Modele Llama/Qwen (*.gguf)</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
</context>
<context>
    <name>SummaryPresets</name>
    <message>
        <source>Interview</source>
        <translation>Wywiad</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Wykład</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Spotkanie</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Notatka głosowa</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
</context>
<context>
    <name>SystemAudioBanner</name>
    <message>
        <source>Computer audio isn&apos;t being recorded: recording other apps is off for Tolvan. Your microphone is being recorded.</source>
        <translation>Dźwięk komputera nie jest nagrywany: nagrywanie innych aplikacji jest wyłączone dla Tolvana. Nagrywany jest mikrofon.</translation>
    </message>
    <message>
        <source>Computer audio stopped. Recording continues with your microphone.</source>
        <translation>Dźwięk komputera został przerwany. Nagrywanie trwa z mikrofonu.</translation>
    </message>
    <message>
        <source>Enable for next time</source>
        <translation>Włącz na następny raz</translation>
    </message>
</context>
<context>
    <name>SystemNotifier</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
</context>
<context>
    <name>TextEditMenu</name>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>TimestampsView</name>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Najnowsze</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>Nowy mówca</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>Zmień nazwę „%1”…</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Saving recording…</source>
        <translation>Zapisywanie nagrania…</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>Gotowy do nagrywania</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>Nowe nagranie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>Nagraj mikrofon</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>Przechwytuj z mikrofonu</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Nagraj z aplikacji</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>Nagrywaj dźwięk z dowolnej aplikacji</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>Importuj pliki</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>Dodaj pliki audio lub wideo</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>Opcja GPU została zatrzymana po nieoczekiwanym zamknięciu aplikacji podczas jej używania. Możesz spróbować ponownie w ustawieniach.</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>Podsumowanie nie zostanie napisane. Można je wygenerować później.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatycznie (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) — zatrzymany po awarii</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transkrybuj ponownie</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkrybuj</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Model zamiany mowy na tekst</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Zainstalowany</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>Do pobrania %1 MB</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Urządzenie przetwarzające</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Język mowy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TranscriptPane</name>
    <message>
        <source>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</source>
        <translation>Ta transkrypcja nie przypomina mowy z nagrania, więc nie napisano podsumowania. Język został prawdopodobnie błędnie rozpoznany. Transkrybuj ponownie i wybierz język mowy.</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transkrybuj ponownie</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>Ponowna transkrypcja nie powiodła się, więc zachowano poprzednią.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>Tekst pojawia się w miarę rozpoznawania. Można go edytować, gdy transkrypcja będzie gotowa.</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript…</source>
        <translation>Szukaj w transkrypcji…</translation>
    </message>
</context>
<context>
    <name>TranscriptTabRow</name>
    <message>
        <source>Transcribed with %1</source>
        <translation>Transkrybowano: %1</translation>
    </message>
    <message>
        <source>Re-transcribing…</source>
        <translation>Ponowna transkrypcja…</translation>
    </message>
    <message>
        <source>Identifying speakers…</source>
        <translation>Rozpoznawanie mówców…</translation>
    </message>
    <message>
        <source>Writing summary…</source>
        <translation>Pisanie podsumowania…</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Przetwarzanie…</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>Znaczniki czasu</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Mówcy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>Transkrybowano za pomocą %1. Kliknij, aby powtórzyć innym modelem.</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>Poprzednie transkrypcje (%1)</translation>
    </message>
    <message>
        <source>Transcribe again…</source>
        <translation>Transkrybuj ponownie…</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Wykryj automatycznie</translation>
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
        <translation>Nagraj notatkę głosową</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>Nagraj spotkanie</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>UpdateKit</name>
    <message>
        <source>Version %1 of %2 is available (you have %3). Open its download page?</source>
        <translation>Dostępna jest wersja %1 programu %2 (masz %3). Otworzyć stronę pobierania?</translation>
    </message>
    <message>
        <source>This update is required.</source>
        <translation>Ta aktualizacja jest wymagana.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Otwórz stronę pobierania</translation>
    </message>
    <message>
        <source>You are running the latest version (%1).</source>
        <translation>Używasz najnowszej wersji (%1).</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Nie można odczytać informacji o aktualizacji.</translation>
    </message>
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Tolvan did not close properly</source>
        <translation>Tolvan nie został poprawnie zamknięty</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs, crash records, a description of this computer and your settings to a folder and send it to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.</source>
        <translation>Ostatnia sesja zakończyła się nieoczekiwanie. Możesz wyeksportować dzienniki i raporty awarii aplikacji, opis tego komputera i ustawienia do folderu i wysłać go do pomocy technicznej. Nagrania, transkrypcje, podsumowania, własne instrukcje i własne słownictwo nigdy nie są dołączane.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Eksportuj diagnostykę</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Rozpoznawanie mówców</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>Trwa przetwarzanie</translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>Tolvan rozpoznaje mówców w nagraniu. Transkrypcja jest zapisana. Jeśli zakończysz teraz, proces zostanie przerwany i będzie można go uruchomić ponownie z poziomu nagrania.</translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Tolvan.</source>
        <translation>Tolvan rozpoznaje mówców w nagraniu. Transkrypcja jest zapisana. Jeśli zakończysz teraz, mówcy zostaną rozpoznani ponownie przy następnym otwarciu Tolvana.</translation>
    </message>
    <message>
        <source>Tolvan is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Tolvan.</source>
        <translation>Tolvan nadal transkrybuje lub podsumowuje nagranie. Jeśli zakończysz teraz, praca zostanie przerwana i rozpocznie się ponownie przy następnym otwarciu Tolvana.</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Zakończ mimo to</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>Transkrypcje czekają</translation>
    </message>
    <message>
        <source>AI models are downloading</source>
        <translation>Trwa pobieranie modeli AI</translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation>Tolvan nadal pobiera modele AI. Czekające na nie nagrania zostaną transkrybowane, gdy tylko pobieranie się zakończy. Jeśli zakończysz teraz, pobieranie zostanie wstrzymane i wznowione przy następnym otwarciu Tolvana.</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Tolvan.</source>
        <translation>Niektóre nagrania czekają na modele AI. Zostaną transkrybowane po zainstalowaniu modeli, przy następnym otwarciu Tolvana.</translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation>Tolvan nadal pobiera modele AI. Jeśli zakończysz teraz, pobieranie zostanie wstrzymane i wznowione przy następnym otwarciu Tolvana.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Keep Tolvan open</source>
        <translation>Pozostaw Tolvan otwarty</translation>
    </message>
    <message>
        <source>Recording in progress</source>
        <translation>Trwa nagrywanie</translation>
    </message>
    <message>
        <source>Tolvan is recording. If you quit now, the recording stops and is finished the next time you open Tolvan.</source>
        <translation>Tolvan nagrywa. Jeśli zakończysz teraz, nagrywanie zostanie zatrzymane, a nagranie dokończone przy następnym otwarciu Tolvana.</translation>
    </message>
</context>
</TS>
