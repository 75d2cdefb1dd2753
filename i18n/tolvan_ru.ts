<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AppDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ApplicationInfoModel</name>
    <message>
        <source>Display name</source>
        <translation>Отображаемое имя</translation>
    </message>
    <message>
        <source>Display icon path</source>
        <translation>Путь к значку</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>Отображаемая версия</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Издатель</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>Место установки</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>Команда удаления</translation>
    </message>
    <message>
        <source>URL info about</source>
        <translation>URL со сведениями</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Контакт</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Help link</source>
        <translation>Ссылка на справку</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>Телефон поддержки</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>Путь к приложению</translation>
    </message>
</context>
<context>
    <name>AudioDeviceModel</name>
    <message>
        <source>Device ID</source>
        <translation>ID устройства</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation>УСТРОЙСТВО ПО УМОЛЧАНИЮ</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Восстановленная запись</translation>
    </message>
</context>
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>Не удалось загрузить модель ИИ. Проверьте раздел «Модели ИИ» в настройках.</translation>
    </message>
    <message>
        <source>The AI model&apos;s chat template can&apos;t be used, so the AI can&apos;t answer. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Шаблон чата модели ИИ не подходит, поэтому ИИ не может ответить. В настройках выберите другой файл модели в пункте «Модель для сводок».</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>Эта расшифровка слишком длинная для ИИ-чата на этом компьютере. Попробуйте задать более конкретный вопрос.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>ИИ не смог ответить в этот раз. Попробуйте ещё раз.</translation>
    </message>
</context>
<context>
    <name>ChatSidebar</name>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>В:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>О:</translation>
    </message>
    <message numerus="yes">
        <source>%Ln message(s) copied</source>
        <translation>
            <numerusform>Скопировано %Ln сообщение</numerusform>
            <numerusform>Скопировано %Ln сообщения</numerusform>
            <numerusform>Скопировано %Ln сообщений</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>Копировать вопрос и ответ</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Выбрать сообщения</translation>
    </message>
</context>
<context>
    <name>ConsentQuestions</name>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation>Составлять сводку после каждой расшифровки?</translation>
    </message>
    <message>
        <source>Tolvan can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>Tolvan может составить сводку, как только расшифровка будет готова. Если вам нужен только текст, например чтобы сначала отредактировать или обезличить его, сводку можно создать позже одним щелчком. Это можно изменить в настройках.</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>Да, автоматически</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>Нет, вручную</translation>
    </message>
    <message>
        <source>Turn on notifications?</source>
        <translation>Включить уведомления?</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>Также присылать мне советы, новости и предложения</translation>
    </message>
    <message>
        <source>Tolvan can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>Tolvan может сообщать, когда расшифровка или сводка готова, пока вы работаете в другом приложении, а также когда для этого компьютера готова более подходящая модель ИИ. Это можно изменить в любое время в настройках.</translation>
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
        <translation>Программа настроек звука не установлена. Откройте настройки звука или регулятор громкости вашей рабочей среды и проверьте там микрофон.</translation>
    </message>
    <message>
        <source>No notification settings program is installed. Open your desktop&apos;s notification settings and allow notifications for Tolvan there.</source>
        <translation>Программа настроек уведомлений не установлена. Откройте настройки уведомлений вашей рабочей среды и разрешите там уведомления для Tolvan.</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>Модель говорящих не найдена: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>Не удалось преобразовать %1 для распознавания говорящих</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>Эта запись слишком длинная, чтобы распознать говорящих с доступной памятью.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>Не удалось инициализировать модели говорящих</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>Ошибка распознавания говорящих</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>Звуковой файл этой записи не найден.</translation>
    </message>
    <message>
        <source>The speakers could not be saved.</source>
        <translation>Не удалось сохранить говорящих.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Changes not saved yet. Tolvan keeps trying.</source>
        <translation>Изменения ещё не сохранены. Tolvan продолжает попытки.</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>Все изменения сохраняются автоматически</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>Вернуть исходный вариант</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>Расшифровка недоступна</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>Приложение неожиданно остановилось на этапе «%1»</translation>
    </message>
</context>
<context>
    <name>ExportChip</name>
    <message>
        <source>Exporting…</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation>Экспорт в TXT, PDF, MD</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%Ln selected)</source>
        <translation>
            <numerusform>Включить ИИ-чат (выбрано: %Ln)</numerusform>
            <numerusform>Включить ИИ-чат (выбрано: %Ln)</numerusform>
            <numerusform>Включить ИИ-чат (выбрано: %Ln)</numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation>Включить ИИ-чат</translation>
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
        <translation>Обычный текст (.txt)</translation>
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
        <translation>Сохранено: «%1»</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>FolderDialogs</name>
    <message numerus="yes">
        <source>Its %Ln recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>Её %Ln запись останется в вашей библиотеке, без папки.</numerusform>
            <numerusform>Её %Ln записи останутся в вашей библиотеке, без папки.</numerusform>
            <numerusform>Её %Ln записей останется в вашей библиотеке, без папки.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Удалить запись</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>Запись и её звуковой файл будут удалены безвозвратно. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Переименовать запись</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Название записи</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>Название папки, например Собеседования</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Переименовать папку</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>Папка «%1» уже существует.</translation>
    </message>
    <message>
        <source>The folder could not be renamed.</source>
        <translation>Не удалось переименовать папку.</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>Папка не переименована</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Удалить папку</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Удалить «%1»?</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>Папка пуста.</translation>
    </message>
    <message>
        <source>Recording Not Deleted</source>
        <translation>Запись не удалена</translation>
    </message>
    <message>
        <source>The recording&apos;s files could not be set aside for deletion, so nothing was deleted. Check that the library folder can be written to, then try again.</source>
        <translation>Не удалось отложить файлы записи для удаления, поэтому ничего не удалено. Проверьте, что в папку библиотеки можно записывать, и повторите попытку.</translation>
    </message>
    <message>
        <source>Recording Not Renamed</source>
        <translation>Запись не переименована</translation>
    </message>
    <message>
        <source>The recording could not be renamed. Check that the library folder can be written to, then try again.</source>
        <translation>Не удалось переименовать запись. Проверьте, что в папку библиотеки можно записывать, и повторите попытку.</translation>
    </message>
    <message>
        <source>Folder Not Created</source>
        <translation>Папка не создана</translation>
    </message>
    <message>
        <source>The folder could not be created. Check that the library folder can be written to, then try again.</source>
        <translation>Не удалось создать папку. Проверьте, что в папку библиотеки можно записывать, и повторите попытку.</translation>
    </message>
    <message>
        <source>Folder Not Deleted</source>
        <translation>Папка не удалена</translation>
    </message>
    <message>
        <source>The folder could not be deleted. Its recordings stay in it. Check that the library folder can be written to, then try again.</source>
        <translation>Не удалось удалить папку. Записи в ней остаются на месте. Проверьте, что в папку библиотеки можно записывать, и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>Все записи</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Без папки</translation>
    </message>
    <message>
        <source>New folder…</source>
        <translation>Новая папка…</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;…</source>
        <translation>Переименовать «%1»…</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;…</source>
        <translation>Удалить «%1»…</translation>
    </message>
</context>
<context>
    <name>ImportBanner</name>
    <message>
        <source>Importing…</source>
        <translation>Импорт…</translation>
    </message>
</context>
<context>
    <name>ImportFlow</name>
    <message>
        <source>Interview</source>
        <translation>Интервью</translation>
    </message>
    <message>
        <source>Questions and answers, usually two people</source>
        <translation>Вопросы и ответы, обычно два человека</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Лекция</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>Доклад или занятие, в основном один говорящий</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Голосовая заметка</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>Ваши собственные заметки, один говорящий</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Встреча</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>Обсуждение нескольких человек</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>Используется тип сводки по умолчанию</translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation>Не удаётся импортировать эти файлы</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>Эти файлы нельзя импортировать. Поддерживаются: %1</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>в нём нет звуковой дорожки</translation>
    </message>
    <message>
        <source>its sound is in a format Tolvan can&apos;t decode (%1)</source>
        <translation>его звук в формате, который Tolvan не может декодировать (%1)</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>файл больше не существует</translation>
    </message>
    <message>
        <source>it has %1 sound channels; Tolvan reads at most %2</source>
        <translation>в нём звуковых каналов: %1, а Tolvan читает не больше %2</translation>
    </message>
    <message>
        <source>its sound is sampled at %1 Hz; Tolvan reads %2 to %3 Hz</source>
        <translation>частота дискретизации звука — %1 Гц, а Tolvan читает от %2 до %3 Гц</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Tolvan can read, or it is damaged</source>
        <translation>это не аудио- или видеофайл, который может прочитать Tolvan, или он повреждён</translation>
    </message>
    <message>
        <source>Files Not Imported</source>
        <translation>Файлы не импортированы</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %Ln file(s)</source>
        <translation>
            <numerusform>Не удалось скопировать %Ln файл</numerusform>
            <numerusform>Не удалось скопировать %Ln файла</numerusform>
            <numerusform>Не удалось скопировать %Ln файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Select audio files to add</source>
        <translation>Выберите звуковые файлы для добавления</translation>
    </message>
    <message>
        <source>Audio &amp; video files (%1)</source>
        <translation>Аудио- &amp; видеофайлы (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation>Перетащите сюда аудио- или видеофайлы, чтобы расшифровать их</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>Не удаётся импортировать этот файл</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…и ещё %1</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>Импортировать остальные</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>Что это за запись?</translation>
    </message>
    <message numerus="yes">
        <source>What are these %Ln recordings?</source>
        <translation>
            <numerusform>Что это за %Ln запись?</numerusform>
            <numerusform>Что это за %Ln записи?</numerusform>
            <numerusform>Что это за %Ln записей?</numerusform>
        </translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Tolvan looks for. You can change both later.</source>
        <translation>От этого зависят тип сводки и число говорящих, которых ищет Tolvan. Оба параметра можно изменить позже.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Число говорящих</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Без папки</translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation>Файлы скопированы</translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message>
        <source>Transcriptions</source>
        <translation>Расшифровки</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln элемент</numerusform>
            <numerusform>%Ln элемента</numerusform>
            <numerusform>%Ln элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Поиск…</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries…</source>
        <translation>Поиск по названиям, расшифровкам и сводкам…</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>По названию</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Сначала старые</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Сначала новые</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>Начните с одной личной записи</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Tolvan saves it locally and starts the transcript and summary automatically.</source>
        <translation>Запишите голосовую заметку или импортируйте аудио. Tolvan сохранит её на компьютере и автоматически начнёт расшифровку и сводку.</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>Начать голосовую заметку</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>Импортировать аудио</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>Ещё не расшифровано</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;…&quot; menu.</source>
        <translation>В этой папке пока нет записей. Новые записи и импортированные файлы попадают сюда, пока папка выбрана, а перенести сюда запись можно через её меню «…».</translation>
    </message>
    <message>
        <source>No recordings match your search.</source>
        <translation>Нет записей, соответствующих запросу.</translation>
    </message>
    <message>
        <source>No recordings match this filter.</source>
        <translation>Нет записей, соответствующих этому фильтру.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Tolvan - Local Transcription</source>
        <translation>Tolvan — локальная расшифровка</translation>
    </message>
    <message>
        <source>In queue…</source>
        <translation>В очереди…</translation>
    </message>
    <message>
        <source>Waiting for the speech model, whose download failed</source>
        <translation>Ожидает модель речи, загрузка которой не удалась</translation>
    </message>
    <message>
        <source>Waiting for the speech model, whose file can&apos;t be used</source>
        <translation>Ожидает модель речи, файл которой нельзя использовать</translation>
    </message>
    <message>
        <source>Waiting for the summary model, whose download failed</source>
        <translation>Сводка ожидает модель ИИ, загрузка которой не удалась</translation>
    </message>
    <message>
        <source>Waiting for the summary model, whose file can&apos;t be used</source>
        <translation>Сводка ожидает модель ИИ, файл которой нельзя использовать</translation>
    </message>
    <message>
        <source>Waiting for models (%1%)</source>
        <translation>Ожидание моделей (%1%)</translation>
    </message>
    <message>
        <source>Waiting for models</source>
        <translation>Ожидание моделей</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Расшифровка…</translation>
    </message>
    <message>
        <source>Summarizing…</source>
        <translation>Составление сводки…</translation>
    </message>
    <message>
        <source>Identifying speakers…</source>
        <translation>Распознавание говорящих…</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>Ошибка сводки</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>Ошибка расшифровки</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>Проверьте расшифровку</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>Сводка после загрузки</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>Не расшифровано</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>Без расшифровки</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>Без сводки</translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation>Не обработано</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Обработано</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Без папки</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Все записи</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
</context>
<context>
    <name>ModelDownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation>Расшифровки готовы. Завершается загрузка ИИ (%1%); сводки будут добавлены по её окончании.</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>Загрузка модели речи (%1%). Записывать можно уже сейчас; расшифровка начнётся автоматически.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added and speakers identified when it&apos;s done.</source>
        <translation>Расшифровки готовы. Завершается загрузка ИИ (%1%); по её окончании будут добавлены сводки и распознаны говорящие.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); speakers are identified when it&apos;s done.</source>
        <translation>Расшифровки готовы. Завершается загрузка ИИ (%1%); говорящие будут распознаны по её окончании.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%).</source>
        <translation>Расшифровки готовы. Завершается загрузка ИИ (%1%).</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>Модели ИИ ещё не установлены. Записывать можно уже сейчас, но расшифровка начнётся только после их установки.</translation>
    </message>
    <message>
        <source>%1 could not be downloaded: %2. Recordings wait for it. Try again, or choose a model file you already have.</source>
        <translation>Не удалось загрузить %1: %2. Записи ждут эту модель. Повторите попытку или выберите уже имеющийся файл модели.</translation>
    </message>
    <message>
        <source>%1 could not be downloaded. Recordings wait for it. Try again, or choose a model file you already have.</source>
        <translation>Не удалось загрузить %1. Записи ждут эту модель. Повторите попытку или выберите уже имеющийся файл модели.</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>Загрузка модели ИИ прервалась. Проверьте подключение к интернету и повторите попытку.</translation>
    </message>
    <message>
        <source>Waiting to retry… (%1)</source>
        <translation>Ожидание повторной попытки… (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить попытку</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Завершить настройку</translation>
    </message>
</context>
<context>
    <name>ModelDownloadDialog</name>
    <message>
        <source>%1 can&apos;t be used</source>
        <translation>Не удаётся использовать %1</translation>
    </message>
    <message>
        <source>%1%  ·  %2 of %3 MB</source>
        <translation>%1%  ·  %2 из %3 МБ</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Could not download %1</source>
        <translation>Не удалось загрузить %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Загрузка %1</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>Ожидание завершения загрузки %1. Затем %2, после чего начнётся расшифровка.</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>Расшифровка начнётся автоматически, когда модель будет готова. Это окно можно скрыть и продолжать пользоваться приложением.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Отменить загрузку</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить попытку</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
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
        <translation>Нет файла выпуска, соответствующего «%1»</translation>
    </message>
    <message>
        <source>Binary &apos;%1&apos; not found in archive</source>
        <translation>Программа «%1» не найдена в архиве</translation>
    </message>
    <message>
        <source>Failed to copy binary to %1</source>
        <translation>Не удалось скопировать программу в %1</translation>
    </message>
    <message>
        <source>Extraction failed (exit %1)</source>
        <translation>Ошибка распаковки (код выхода %1)</translation>
    </message>
    <message>
        <source>Extraction failed: %1 could not be started</source>
        <translation>Ошибка распаковки: не удалось запустить %1</translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation>Недостаточно места на диске: нужно %1 МБ, свободно %2 МБ.</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>Не удаётся записать временный файл: %1</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Ошибка загрузки: %1</translation>
    </message>
    <message>
        <source>The server sent something other than the file</source>
        <translation>Сервер прислал что-то другое вместо файла</translation>
    </message>
    <message>
        <source>The server resumed at another position</source>
        <translation>Сервер возобновил передачу с другого места</translation>
    </message>
    <message>
        <source>The server stopped sending</source>
        <translation>Сервер перестал отправлять данные</translation>
    </message>
    <message>
        <source>The connection closed after %1 of %2 MB</source>
        <translation>Соединение закрылось после %1 из %2 МБ</translation>
    </message>
    <message>
        <source>The server redirected to an unusable address</source>
        <translation>Сервер перенаправил на непригодный адрес</translation>
    </message>
    <message>
        <source>A redirect from https to http was refused</source>
        <translation>Перенаправление с https на http отклонено</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Слишком много перенаправлений</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>Не удалось сохранить файл модели. Проверьте, достаточно ли свободного места на диске.</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>Ошибка загрузки: HTTP %1</translation>
    </message>
    <message>
        <source>The downloaded program has no checksum to verify it against</source>
        <translation>Для загруженной программы нет контрольной суммы для проверки</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>Загруженный файл не прошёл проверку целостности</translation>
    </message>
    <message>
        <source>Whisper Small</source>
        <translation>Whisper Small</translation>
    </message>
    <message>
        <source>Fastest. Works well on any machine.</source>
        <translation>Самая быстрая. Хорошо работает на любом компьютере.</translation>
    </message>
    <message>
        <source>Whisper Medium</source>
        <translation>Whisper Medium</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>Точнее. Заметно медленнее без GPU.</translation>
    </message>
    <message>
        <source>Whisper Large v3 Turbo</source>
        <translation>Whisper Large v3 Turbo</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>Самая точная и на GPU быстрее, чем Medium.</translation>
    </message>
    <message>
        <source>Qwen 3.5 2B</source>
        <translation>Qwen 3.5 2B</translation>
    </message>
    <message>
        <source>AI summarization model</source>
        <translation>Модель ИИ для сводок</translation>
    </message>
    <message>
        <source>Speaker turn detection model</source>
        <translation>Модель определения смены говорящих</translation>
    </message>
    <message>
        <source>Speaker voice embedding model</source>
        <translation>Модель голосовых эмбеддингов говорящих</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call</source>
        <translation>Голосовая модель для собеседника в звонке</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>Сегментация говорящих</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>Голоса говорящих</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>Голоса говорящих в звонках</translation>
    </message>
    <message>
        <source>The model file&apos;s chat template can&apos;t be used. Choose another model file.</source>
        <translation>Шаблон чата файла модели не подходит. Выберите другой файл модели.</translation>
    </message>
    <message>
        <source>The model file is damaged. Download it again.</source>
        <translation>Файл модели повреждён. Загрузите его заново.</translation>
    </message>
    <message>
        <source>The model file is damaged. Choose another model file.</source>
        <translation>Файл модели повреждён. Выберите другой файл модели.</translation>
    </message>
    <message>
        <source>The download keeps breaking off.</source>
        <translation>Загрузка постоянно обрывается.</translation>
    </message>
    <message>
        <source>%1. What was downloaded so far is kept, and the next try continues from there.</source>
        <translation>%1. Уже загруженная часть сохраняется, и следующая попытка продолжит загрузку с этого места.</translation>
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
        <translation>Идёт расшифровка…</translation>
    </message>
    <message>
        <source>This recording waits for the speech model, whose file can&apos;t be used. The notice in the library says what to do.</source>
        <translation>Эта запись ждёт модель речи, но её файл нельзя использовать. Что делать, подскажет баннер вверху библиотеки.</translation>
    </message>
    <message>
        <source>This recording waits for the speech model, whose download failed. Try the download again in the library, or choose a model file you already have.</source>
        <translation>Эта запись ждёт модель речи, но её загрузка не удалась. Повторите загрузку в библиотеке или выберите уже имеющийся файл модели.</translation>
    </message>
    <message>
        <source>This recording waits for the speech model to finish downloading.</source>
        <translation>Эта запись ждёт окончания загрузки модели речи.</translation>
    </message>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>Эта запись ещё не расшифрована.</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>В этом файле не найдена речь. Возможно, в нём только музыка, шум или тишина: воспроизведите его, чтобы проверить.</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and is the input chosen in the sound settings.</source>
        <translation>В этой записи не найдена речь. Если кто-то говорил, микрофон этого не уловил: проверьте, что звук не выключен и микрофон выбран как вход в настройках звука.</translation>
    </message>
    <message>
        <source>Tolvan couldn&apos;t read the audio in this file. It may be damaged, or in a format Tolvan can&apos;t decode.</source>
        <translation>Tolvan не удалось прочитать звук в этом файле. Возможно, он повреждён или в формате, который Tolvan не может декодировать.</translation>
    </message>
    <message>
        <source>There wasn&apos;t enough memory to load the speech model. Close other programs or choose a smaller model, then transcribe again.</source>
        <translation>Не хватило памяти, чтобы загрузить модель речи. Закройте другие программы или выберите модель поменьше и запустите расшифровку снова.</translation>
    </message>
    <message>
        <source>The transcript could not be saved to your library. Free some disk space or check that the library folder can be written to, then transcribe again.</source>
        <translation>Не удалось сохранить расшифровку в библиотеке. Освободите место на диске или проверьте, что в папку библиотеки можно записывать, и запустите расшифровку снова.</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>Ошибка расшифровки. Можно попробовать снова, например с другой моделью или на CPU.</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>Настройки микрофона</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Расшифровать</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>Сводка готова</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>Расшифровка готова</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Нажмите, чтобы открыть запись.</translation>
    </message>
</context>
<context>
    <name>NotificationsBell</name>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>Быстрее</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>Точнее</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>Всё работает на этом компьютере</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>Запишите или перетащите файл</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>Расшифровка с говорящими и сводка</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>Спрашивайте, ищите, экспортируйте</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>Записи, расшифровки и сводки создаются и хранятся здесь.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. An AI model file can&apos;t be used; you can record now and replace it later.</source>
        <translation>Записи, расшифровки и сводки создаются и хранятся здесь. Один из файлов моделей ИИ не подходит; записывать можно уже сейчас, а файл заменить позже.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded; you can record now, and later try again or choose a model file you already have.</source>
        <translation>Записи, расшифровки и сводки создаются и хранятся здесь. Некоторые модели ИИ не удалось загрузить; записывать можно уже сейчас, а позже — повторить попытку или выбрать файл модели, который у вас уже есть.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>Записи, расшифровки и сводки создаются и хранятся здесь. Модели ИИ сейчас загружаются; записывать можно уже сейчас.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>Записи, расшифровки и сводки создаются и хранятся здесь. Модели ИИ загрузятся, когда вы начнёте настройку.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window.</source>
        <translation>Записывайте микрофон или звонок с помощью «Записать из приложения». Аудио- и видеофайлы можно перетащить в окно.</translation>
    </message>
    <message>
        <source>Tolvan tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>Tolvan различает говорящих, а вы можете дать им имена. Сводка необязательна: встреча, интервью, лекция или голосовая заметка.</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>Задавайте вопросы по всем записям, ищите в расшифровках и экспортируйте в Word или PDF.</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>Модели ИИ готовы</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>Загрузка моделей ИИ, %1%</translation>
    </message>
    <message>
        <source>Tolvan gets useful in one recording</source>
        <translation>Tolvan полезен уже с первой записи</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Шаг %1 из %2</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1 (рекомендуется для этого компьютера)</translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation>%1, установлена</translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation>%1, %2 МБ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
</context>
<context>
    <name>PlayerStrip</name>
    <message>
        <source>Playback is paused while recording.</source>
        <translation>Воспроизведение приостановлено во время записи.</translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation>Предыдущие расшифровки</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>Сохранены, когда запись была обработана заново другой моделью, чтобы их можно было сравнить.</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation> (включая ваши правки)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Ожидание</translation>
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
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Расшифровка Whisper</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>Сводка ИИ</translation>
    </message>
    <message>
        <source>Processing Queue</source>
        <translation>Очередь обработки</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln элемент</numerusform>
            <numerusform>%Ln элемента</numerusform>
            <numerusform>%Ln элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>Search by title or date…</source>
        <translation>Поиск по названию или дате…</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Сначала старые</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Сначала новые</translation>
    </message>
    <message>
        <source>No recordings are waiting to be processed.</source>
        <translation>Нет записей, ожидающих обработки.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>ИИ-чат</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>Ключ шифрования не найден</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keyring.</source>
        <translation>Не удалось прочитать ключ шифрования базы данных из связки ключей.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Повторить попытку</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>Продолжить без шифрования</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>Ошибка инициализации базы данных</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>Не удалось инициализировать базу данных.</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>Каталог базы данных, возможно, защищён от записи или недоступен.

Текущий путь: %1

Выбрать другое место хранения?</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>Библиотека не найдена</translation>
    </message>
    <message>
        <source>Tolvan cannot find your library in %1.</source>
        <translation>Tolvan не может найти вашу библиотеку в %1.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>Если она на внешнем диске, подключите диск и нажмите «Повторить попытку». Если у диска теперь другое имя или буква, выберите папку, в которой библиотека находится сейчас.</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Выбрать папку…</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>Создать новую библиотеку</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>Перемещение библиотеки</translation>
    </message>
    <message>
        <source>There is already a Tolvan library in %1.</source>
        <translation>В %1 уже есть библиотека Tolvan.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>Открыть вместо этого ту библиотеку? Текущая библиотека останется в %1.</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>Открыть ту библиотеку</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>Оставить текущую библиотеку</translation>
    </message>
    <message>
        <source>Moving your library to %1…</source>
        <translation>Перемещение библиотеки в %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Library in Use</source>
        <translation>Библиотека используется</translation>
    </message>
    <message>
        <source>The library in %1 is in use by another Tolvan program.</source>
        <translation>Библиотека в %1 используется другой программой Tolvan.</translation>
    </message>
    <message>
        <source>Quit the other Tolvan program, or give this one another storage folder, then start Tolvan again.</source>
        <translation>Закройте другую программу Tolvan или укажите для этой другую папку хранения, затем снова запустите Tolvan.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keyring prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Нажмите «Повторить попытку», если вы случайно закрыли системный запрос связки ключей. «Продолжить без шифрования» откроет библиотеку без шифрования и отключит шифрование в настройках.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keyring prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Нажмите «Повторить попытку», если вы случайно закрыли системный запрос связки ключей, или «Выйти», чтобы закрыть программу.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Ваша база данных зашифрована, и её нельзя открыть без ключа.</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>Не удалось отключить шифрование</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>Не удалось снять шифрование с базы данных. Шифрование останется включённым.</translation>
    </message>
    <message>
        <source>Keyring access may have been revoked or the key deleted.</source>
        <translation>Возможно, доступ к связке ключей был отозван или ключ удалён.</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>Выберите каталог хранения</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>Создать новую пустую библиотеку в %1?

Существующая библиотека не будет удалена. Чтобы снова использовать её позже, выберите её папку в настройках.</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>Выберите папку вашей библиотеки</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>Здесь нет библиотеки</translation>
    </message>
    <message>
        <source>There is no Tolvan library in %1. Start a new, empty library there?</source>
        <translation>В %1 нет библиотеки Tolvan. Создать там новую пустую библиотеку?</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>Библиотека перемещена</translation>
    </message>
    <message numerus="yes">
        <source>Your library is now in %1, but %Ln file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>Библиотека теперь в %1, но %Ln файл не удалось удалить из %2. Вы можете удалить его сами.</numerusform>
            <numerusform>Библиотека теперь в %1, но %Ln файла не удалось удалить из %2. Вы можете удалить их сами.</numerusform>
            <numerusform>Библиотека теперь в %1, но %Ln файлов не удалось удалить из %2. Вы можете удалить их сами.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1 находится внутри папки самой библиотеки. Библиотека остаётся в %2.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>В %1 недостаточно свободного места: библиотеке нужно %2. Библиотека остаётся в %3.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>Перемещение отменено. Библиотека остаётся в %1.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>Не удалось переместить библиотеку в %1. Она остаётся в %2.

%3</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Встреча</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Settings Cannot Be Saved</source>
        <translation>Не удаётся сохранить настройки</translation>
    </message>
    <message>
        <source>Tolvan&apos;s settings file holds values it cannot use, and the file cannot be changed. Tolvan starts without those values, and changes to the settings kept in that file last only until it quits.</source>
        <translation>Файл настроек Tolvan содержит значения, которые Tolvan не может использовать, а сам файл невозможно изменить. Tolvan запускается без этих значений, а изменения настроек из этого файла действуют только до его закрытия.</translation>
    </message>
    <message>
        <source>Check that %1 can be written to and that the disk has free space, then start Tolvan again.</source>
        <translation>Проверьте, что в %1 можно записывать и что на диске есть свободное место, затем снова запустите Tolvan.</translation>
    </message>
</context>
<context>
    <name>QSQLCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>Ошибка открытия базы данных</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>Ошибка закрытия базы данных</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>Не удаётся начать транзакцию</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Не удаётся зафиксировать транзакцию</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>Не удаётся откатить транзакцию</translation>
    </message>
</context>
<context>
    <name>QSQLCipherResult</name>
    <message>
        <source>Unable to fetch row</source>
        <translation>Не удаётся получить строку</translation>
    </message>
    <message>
        <source>No query</source>
        <translation>Нет запроса</translation>
    </message>
    <message>
        <source>Unable to execute statement</source>
        <translation>Не удаётся выполнить выражение</translation>
    </message>
    <message>
        <source>Unable to execute multiple statements at a time</source>
        <translation>Не удаётся выполнить несколько выражений одновременно</translation>
    </message>
    <message>
        <source>Unable to reset statement</source>
        <translation>Не удаётся сбросить выражение</translation>
    </message>
    <message>
        <source>Parameter count mismatch</source>
        <translation>Несоответствие числа параметров</translation>
    </message>
    <message>
        <source>Unable to bind parameters</source>
        <translation>Не удаётся привязать параметры</translation>
    </message>
</context>
<context>
    <name>RecordStart</name>
    <message>
        <source>Tolvan needs access to your microphone to record audio. When you click Allow, you will be asked for your permission.</source>
        <translation>Tolvan нужен доступ к микрофону для записи звука. Когда вы нажмёте «Разрешить», система запросит ваше согласие.</translation>
    </message>
    <message>
        <source>Tolvan needs a microphone to record audio. Connect or switch on an input in the sound settings, then return here and start again.</source>
        <translation>Tolvan нужен микрофон для записи звука. Подключите или включите вход в настройках звука, затем вернитесь сюда и начните снова.</translation>
    </message>
    <message>
        <source>Tolvan needs access to the sound of other apps. Allow it in the sound settings, then return here and start again.</source>
        <translation>Tolvan нужен доступ к звуку других приложений. Разрешите его в настройках звука, затем вернитесь сюда и начните снова.</translation>
    </message>
    <message>
        <source>Permission Required</source>
        <translation>Требуется разрешение</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Разрешить</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Открыть настройки звука</translation>
    </message>
    <message>
        <source>Record the other side of your calls?</source>
        <translation>Записывать собеседника в звонках?</translation>
    </message>
    <message>
        <source>Tolvan records the sound of other apps to hear the other side of your calls - it never captures your screen.</source>
        <translation>Tolvan записывает звук других приложений, чтобы слышать собеседника в звонках, — экран никогда не записывается.</translation>
    </message>
    <message>
        <source>Without it, Tolvan records your microphone only, which is all you need for in-person meetings.</source>
        <translation>Без этого Tolvan записывает только ваш микрофон — этого достаточно для очных встреч.</translation>
    </message>
    <message>
        <source>Enable system audio</source>
        <translation>Включить системный звук</translation>
    </message>
    <message>
        <source>Record my microphone only</source>
        <translation>Записывать только микрофон</translation>
    </message>
    <message>
        <source>Restart Tolvan</source>
        <translation>Перезапустить Tolvan</translation>
    </message>
    <message>
        <source>Allow Tolvan to record the sound of other apps. Tolvan then needs to restart before it can hear other apps.%1</source>
        <translation>Разрешите Tolvan записывать звук других приложений. Затем Tolvan нужно перезапустить, чтобы он слышал другие приложения.%1</translation>
    </message>
    <message>
        <source>Recordings being processed continue after the restart.</source>
        <translation>Обработка записей продолжится после перезапуска.</translation>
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
        <translation>Расшифровано</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Сводка готова</translation>
    </message>
</context>
<context>
    <name>RecordingFailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Tolvan could not start the recording: the recordings folder %1 cannot be created. Check that the disk is connected and the folder can be written to, or choose another folder in Settings.</source>
        <translation>Tolvan не удалось начать запись: невозможно создать папку записей %1. Проверьте, что диск подключён и в папку можно записывать, или выберите другую папку в настройках.</translation>
    </message>
    <message>
        <source>Tolvan could not start the recording: it cannot write to %1. Free some disk space or check that the folder can be written to, then try again.</source>
        <translation>Tolvan не удалось начать запись: невозможно записать в %1. Освободите место на диске или проверьте, что в папку можно записывать, и повторите попытку.</translation>
    </message>
    <message>
        <source>The recording could not be saved as an audio file. What was recorded is kept in %1, and Tolvan tries to save it again the next time it starts. Free some disk space or check that the folder can be written to.</source>
        <translation>Не удалось сохранить запись как звуковой файл. Записанное хранится в %1, и Tolvan попробует сохранить его снова при следующем запуске. Освободите место на диске или проверьте, что в папку можно записывать.</translation>
    </message>
    <message>
        <source>Recording stopped: Tolvan could not write to the disk (%1). What was recorded until then is kept in %2 and saved to your library. Free some disk space, then record again.</source>
        <translation>Запись остановлена: Tolvan не удалось записать данные на диск (%1). Записанное до этого момента хранится в %2 и будет сохранено в вашей библиотеке. Освободите место на диске и начните запись снова.</translation>
    </message>
    <message>
        <source>Recording stopped: the computer&apos;s sound could no longer be recorded. What was recorded until then is saved to your library. Check that a sound output is available, then record again.</source>
        <translation>Запись остановлена: звук компьютера больше не удавалось записывать. Записанное до этого момента будет сохранено в вашей библиотеке. Проверьте, что доступен звуковой выход, и начните запись снова.</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>Я</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Другие</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Говорящий %1</translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
    <message>
        <source>Loading the speech model…</source>
        <translation>Загрузка речевой модели…</translation>
    </message>
    <message>
        <source>Detecting the language…</source>
        <translation>Определение языка…</translation>
    </message>
    <message>
        <source>Transcribing again… %1%</source>
        <translation>Повторная расшифровка… %1%</translation>
    </message>
    <message>
        <source>Transcribing… %1%</source>
        <translation>Расшифровка… %1%</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Идёт расшифровка…</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>Подготовка аудио…</translation>
    </message>
    <message>
        <source>Another recording&apos;s speakers are being identified. Try again when that is done.</source>
        <translation>Сейчас распознаются говорящие другой записи. Повторите попытку, когда это закончится.</translation>
    </message>
    <message>
        <source>The speaker models are not installed.</source>
        <translation>Модели говорящих не установлены.</translation>
    </message>
    <message>
        <source>It could not be started.</source>
        <translation>Не удалось запустить распознавание.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>Writing the summary failed.</source>
        <translation>Не удалось составить сводку.</translation>
    </message>
    <message>
        <source>Writing the summary failed: the AI model&apos;s file is damaged.</source>
        <translation>Не удалось составить сводку: файл модели ИИ повреждён.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model&apos;s file is damaged.</source>
        <translation>Сводки пока нет: файл модели ИИ повреждён.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model could not be downloaded.</source>
        <translation>Сводки пока нет: не удалось загрузить модель ИИ.</translation>
    </message>
    <message>
        <source>The AI model&apos;s file is damaged, so the AI can&apos;t answer. Download it again, or choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Файл модели ИИ повреждён, поэтому ИИ не может ответить. В настройках загрузите его заново или выберите другой файл модели в пункте «Модель для сводок».</translation>
    </message>
    <message>
        <source>The AI model&apos;s file is damaged, so the AI can&apos;t answer. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Файл модели ИИ повреждён, поэтому ИИ не может ответить. В настройках выберите другой файл модели в пункте «Модель для сводок».</translation>
    </message>
    <message>
        <source>The AI model could not be downloaded, so the AI can&apos;t answer. Try the download again, or choose a model file you already have for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Не удалось загрузить модель ИИ, поэтому ИИ не может ответить. В настройках повторите загрузку или выберите уже имеющийся файл модели в пункте «Модель для сводок».</translation>
    </message>
    <message>
        <source>The AI model has not been downloaded yet, so the AI can&apos;t answer. Its download is shown under &quot;Summarization Model&quot; in Settings.</source>
        <translation>Модель ИИ ещё не загружена, поэтому ИИ не может ответить. Ход загрузки виден в настройках в пункте «Модель для сводок».</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model&apos;s file is damaged.</source>
        <translation>Сводка составлена без имён говорящих. Сейчас её нельзя составить заново: файл модели ИИ повреждён.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model could not be downloaded.</source>
        <translation>Сводка составлена без имён говорящих. Сейчас её нельзя составить заново: не удалось загрузить модель ИИ.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Сводка составлена без имён говорящих. Сейчас её нельзя составить заново: шаблон чата модели ИИ не подходит. В настройках выберите другой файл модели в пункте «Модель для сводок».</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Последние</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for the speaker models.</source>
        <translation>Говорящие в этой записи ждут модели говорящих.</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for a speaker model whose file can&apos;t be used. The notice in the library says what to do.</source>
        <translation>Говорящие в этой записи ждут модель говорящих, но её файл нельзя использовать. Что делать, подскажет баннер вверху библиотеки.</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for a speaker model whose download failed. Try the download again in the library, or choose a model file you already have.</source>
        <translation>Говорящие в этой записи ждут модель говорящих, но её загрузка не удалась. Повторите загрузку в библиотеке или выберите уже имеющийся файл модели.</translation>
    </message>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>Распознавание говорящих %1%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>Эта запись расшифрована без распознавания говорящих. Его можно запустить сейчас; это займёт несколько минут и пройдёт в фоне.</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>Говорящие распознаются автоматически во время расшифровки записи. Нажмите на говорящего, чтобы дать ему имя.</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Число говорящих</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>Распознать говорящих</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>Распознать заново</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>Занято другой записью</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>Ошибка распознавания говорящих: %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>Сводка составлена без имён говорящих.</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>Составить сводку заново</translation>
    </message>
    <message numerus="yes">
        <source>%Ln segment(s) · %1</source>
        <translation>
            <numerusform>%Ln фрагмент · %1</numerusform>
            <numerusform>%Ln фрагмента · %1</numerusform>
            <numerusform>%Ln фрагментов · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the summary failed: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Не удалось составить сводку: шаблон чата модели ИИ не подходит. В настройках выберите другой файл модели в пункте «Модель для сводок».</translation>
    </message>
    <message>
        <source>No summary yet: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Сводки пока нет: шаблон чата модели ИИ не подходит. В настройках выберите другой файл модели в пункте «Модель для сводок».</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>Сводки пока нет. Она будет составлена по вашей отредактированной расшифровке.</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>Сводки пока нет.</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>Составить сводку</translation>
    </message>
    <message>
        <source>A summary follows once the transcript is ready.</source>
        <translation>Сводка появится, когда расшифровка будет готова.</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>Составление сводки</translation>
    </message>
    <message>
        <source>A new summary follows once the transcript is ready.</source>
        <translation>Новая сводка появится, когда расшифровка будет готова.</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>Составление новой сводки</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>Составить сводку заново как</translation>
    </message>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Спросите об этой встрече…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>Спросить можно будет, когда расшифровка будет готова…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>Расшифруйте эту запись, чтобы задавать о ней вопросы</translation>
    </message>
    <message>
        <source>Summary &amp; chat</source>
        <translation>Сводка &amp; чат</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>Кратко изложи ключевые решения</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>Какие задачи были поставлены?</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>Какие вопросы остались открытыми?</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>Какие обязательства взял каждый участник?</translation>
    </message>
    <message>
        <source>This recording</source>
        <translation>Эта запись</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Эта папка</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Все записи</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>Отвечать по записям из «%1»</translation>
    </message>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>Длинная запись: ответы строятся на сводке и фрагментах, наиболее относящихся к каждому вопросу.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>Очистить вопросы</translation>
    </message>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>Нажмите на нужные вопросы и ответы</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>Выбрано: %Ln</numerusform>
            <numerusform>Выбрано: %Ln</numerusform>
            <numerusform>Выбрано: %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>Спросите что угодно обо всех ваших записях</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>Спросите что угодно о записях в «%1»</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>Спросите что угодно об этой встрече</translation>
    </message>
    <message>
        <source>Tolvan finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>Tolvan находит записи, подходящие к вашему вопросу, и ссылается на них. Всё остаётся на этом компьютере.</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>Ответы берутся только из записей этой папки, с ссылками на использованные. Всё остаётся на этом компьютере.</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>Ответы берутся из расшифровки и остаются на этом компьютере.</translation>
    </message>
    <message numerus="yes">
        <source>Reading %Ln recording(s): %1</source>
        <translation>
            <numerusform>Чтение %Ln записи: %1</numerusform>
            <numerusform>Чтение %Ln записей: %1</numerusform>
            <numerusform>Чтение %Ln записей: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>Поиск по вашим записям</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>Чтение расшифровки</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Размышление</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message numerus="yes">
        <source>Speaker identification finished: %Ln speaker(s) found.</source>
        <translation>
            <numerusform>Распознавание говорящих завершено: найден %Ln говорящий.</numerusform>
            <numerusform>Распознавание говорящих завершено: найдено %Ln говорящих.</numerusform>
            <numerusform>Распознавание говорящих завершено: найдено %Ln говорящих.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribed</source>
        <translation>Расшифровано</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Сводка готова</translation>
    </message>
    <message>
        <source>Transcribe again…</source>
        <translation>Расшифровать заново…</translation>
    </message>
    <message>
        <source>Transcribe…</source>
        <translation>Расшифровать…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Переместить в папку</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Запись приостановлена</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Идёт запись</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>Сохранение записи…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>Готово к записи</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>Нет звука с микрофона.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>Проверьте настройки микрофона</translation>
    </message>
    <message>
        <source>Check your sound settings.</source>
        <translation>Проверьте настройки звука.</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Записать из приложения</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>Запись с микрофона</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>стоп</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>продолжить</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>пауза</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ReviewDialogs</name>
    <message>
        <source>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</source>
        <translation>%1 ещё не загружена. Перед началом расшифровки будет загружено около %2 МБ.</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. It will be downloaded before transcription starts.</source>
        <translation>%1 ещё не загружена. Она будет загружена перед началом расшифровки.</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>Говорящие распознаются заново. Заданные вами имена сохранятся там, где голоса совпадают.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Tolvan could not write the file. Check that the folder exists and has free space, then export again.</source>
        <translation>Tolvan не смог записать файл. Убедитесь, что папка существует и на диске есть место, затем повторите экспорт.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Сохранить как документ Word</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Документы Word (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>Сохранить как обычный текст</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Сохранить как Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Файлы Markdown (*.md)</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>Переименовать говорящего</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>Имя говорящего</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>Расшифровать заново?</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Эта запись будет заново расшифрована с помощью %1, а по результату будет составлена новая сводка. Текущая расшифровка сохранится и будет доступна в разделе «Предыдущие расшифровки», чтобы можно было сравнить две модели.</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Эта запись будет заново расшифрована с помощью %1. Текущая расшифровка сохранится и будет доступна в разделе «Предыдущие расшифровки», чтобы можно было сравнить две модели.</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>Заменить отредактированную расшифровку?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>Повторить и заменить</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>Вы редактировали эту расшифровку вручную. Повторный запуск с %1 заменит то, что на экране, новой расшифровкой. Отредактированная версия не удаляется. Она сохраняется вместе с создавшей её моделью в разделе «Предыдущие расшифровки», но больше не будет отображаться и экспортироваться.</translation>
    </message>
</context>
<context>
    <name>ReviewHeader</name>
    <message>
        <source>Add to folder</source>
        <translation>Добавить в папку</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>ИИ-чат</translation>
    </message>
    <message>
        <source>Hide summary &amp; chat</source>
        <translation>Скрыть сводку &amp; чат</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>Показать сводку &amp; чат</translation>
    </message>
</context>
<context>
    <name>SearchIndexBanner</name>
    <message>
        <source>The disk is full.</source>
        <translation>Диск заполнен.</translation>
    </message>
    <message>
        <source>The library folder cannot be written to.</source>
        <translation>В папку библиотеки нельзя записывать.</translation>
    </message>
    <message>
        <source>The library file could not be read or written.</source>
        <translation>Не удалось прочитать или записать файл библиотеки.</translation>
    </message>
    <message>
        <source>Another program kept the library busy.</source>
        <translation>Другая программа занимала библиотеку.</translation>
    </message>
    <message>
        <source>An unexpected error stopped it.</source>
        <translation>Восстановление прервала непредвиденная ошибка.</translation>
    </message>
    <message>
        <source>The search index could not be repaired.</source>
        <translation>Не удалось восстановить поисковый индекс.</translation>
    </message>
    <message>
        <source>Repairing the search index… %1%</source>
        <translation>Восстановление поискового индекса… %1%</translation>
    </message>
    <message>
        <source>Search still finds every recording, only more slowly. Tolvan tries again at its next start.</source>
        <translation>Поиск по-прежнему находит все записи, только медленнее. Tolvan попробует снова при следующем запуске.</translation>
    </message>
    <message>
        <source>Search still finds every recording meanwhile, only more slowly.</source>
        <translation>Тем временем поиск по-прежнему находит все записи, только медленнее.</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>Я</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>System default</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Автоматически (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) — отключён после сбоя</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>GPU не используется, потому что приложение неожиданно закрылось во время работы с ним. Вместо него используется CPU.</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>GPU (%1) не используется, потому что приложение неожиданно закрылось во время работы с ним. Остальные варианты по-прежнему работают.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Настройки звука</translation>
    </message>
    <message>
        <source>Recordings include a microphone, and none is available.</source>
        <translation>В записи входит микрофон, но ни одного микрофона не найдено.</translation>
    </message>
    <message>
        <source>Capturing the sound of other apps is not possible. Check the sound settings.</source>
        <translation>Запись звука других приложений невозможна. Проверьте настройки звука.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>Устройство ввода для записи</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>Микрофон не найден</translation>
    </message>
    <message>
        <source>Microphone Gain</source>
        <translation>Усиление микрофона</translation>
    </message>
    <message>
        <source>Adjust microphone level before mixing</source>
        <translation>Настройте уровень микрофона перед микшированием</translation>
    </message>
    <message>
        <source>System Audio Gain</source>
        <translation>Усиление системного звука</translation>
    </message>
    <message>
        <source>Adjust system audio level before mixing</source>
        <translation>Настройте уровень системного звука перед микшированием</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Setup Status</source>
        <translation>Состояние настройки</translation>
    </message>
    <message>
        <source>Required for system audio capture</source>
        <translation>Требуется для записи системного звука</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>ещё не проверен</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>не найден</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>недоступен</translation>
    </message>
    <message>
        <source>System audio (%1)</source>
        <translation>Системный звук (%1)</translation>
    </message>
    <message>
        <source>System audio</source>
        <translation>Системный звук</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>Проверить снова</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Открыть настройки звука</translation>
    </message>
    <message>
        <source>No mic captured</source>
        <translation>Звук с микрофона не записан</translation>
    </message>
    <message>
        <source>Connect a microphone or switch one on in the sound settings, then click Re-check.</source>
        <translation>Подключите микрофон или включите его в настройках звука, затем нажмите «Проверить снова».</translation>
    </message>
    <message>
        <source>No system audio captured</source>
        <translation>Системный звук не записан</translation>
    </message>
    <message>
        <source>Check that an output device is active in the sound settings, then click Re-check.</source>
        <translation>Проверьте, что в настройках звука активно устройство вывода, затем нажмите «Проверить снова».</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>Пути к файлам</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>Каталог записей</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>Куда сохраняются звуковые файлы</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Tolvan starts again.</source>
        <translation>Библиотека будет перемещена в %1 при следующем запуске Tolvan.</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>Отменить перемещение</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>Выберите каталог записей</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>Переместить библиотеку</translation>
    </message>
    <message>
        <source>Tolvan moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>При следующем запуске Tolvan переместит ваши записи, расшифровки и сводки в %1, а затем удалит их из текущей папки.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>Отключено, пока включён автономный режим.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>Не удалось связаться с сервером. Проверьте подключение и повторите попытку.</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>Сведения об обновлениях сейчас недоступны.</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Язык приложения</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>Выберите язык интерфейса приложения</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Export logs, crash records, a description of this computer and your settings to a folder you can send to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.</source>
        <translation>Экспорт журналов, отчётов о сбоях, описания этого компьютера и ваших настроек в папку, которую можно отправить в службу поддержки. Записи, расшифровки, сводки, ваши инструкции и ваш словарь никогда не включаются.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Экспортировать диагностику</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить попытку</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>Автоматически отправлять отчёты о сбоях</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>После неожиданной остановки приложения при следующем запуске отправляется краткий отчёт: что делало приложение, тип сбоя и трассировка стека. Никогда не отправляются записи, расшифровки, сводки или чат.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Отправлять анонимную статистику использования</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>Помогите понять, где пользователи испытывают трудности: какие экраны и кнопки вы используете, версия приложения, система и язык, а также класс памяти, процессора и видеокарты компьютера. Отправляется со случайным ID устройства, никогда — с записями, расшифровками, сводками или чатом.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>Автоматически различать отдельных говорящих</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>Разделять других участников на «Говорящий 1, 2, …» во время расшифровки каждой записи. Работает на этом компьютере; отключите, чтобы сэкономить время CPU на длинных записях.</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>Модели ИИ</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Установлена</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>Загрузка %1 МБ</translation>
    </message>
    <message>
        <source>No model service is configured.</source>
        <translation>Служба моделей не настроена.</translation>
    </message>
    <message>
        <source>The model service answered, but without a list of models. Your models stay as they are; try again later.</source>
        <translation>Служба моделей ответила, но без списка моделей. Ваши модели остаются без изменений; повторите попытку позже.</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>Доступны обновления — см. модели выше.</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>Ваши модели обновлены.</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Модель распознавания речи</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>Более крупные модели расшифровывают точнее, но работают дольше и требуют больше памяти.</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1 (устаревшая)</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>Модель для сводок</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>Модель сегментации говорящих</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>Модель голосов говорящих</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>Модель голосов говорящих для звонков</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 МБ)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Не установлена</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Выбрать файл…</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Загрузить заново</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>Доступно обновление: %1 (%2 МБ)</translation>
    </message>
    <message>
        <source>Update available: %1</source>
        <translation>Доступно обновление: %1</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Обновление…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Установить обновление</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Устройство обработки</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>Где выполняются расшифровка и сводки. Изменение применяется со следующей записи.</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Список моделей</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>Проверить на сервере новые версии моделей ИИ.</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>Обновить список моделей</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Обновление установлено</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>Удалить предыдущую модель? Это освободит около %1 МБ.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>Расшифровка и сводка готовы</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>Когда обработка записи завершается, пока вы работаете в другом приложении. Нажмите, чтобы открыть её.</translation>
    </message>
    <message>
        <source>App and AI model notices</source>
        <translation>Сообщения о приложении и моделях ИИ</translation>
    </message>
    <message>
        <source>Notices about Tolvan, such as new AI models for this computer.</source>
        <translation>Сообщения о Tolvan, например о новых моделях ИИ для этого компьютера.</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>Новости и предложения</translation>
    </message>
    <message>
        <source>Occasional product news and discounts. Off unless you turn it on.</source>
        <translation>Время от времени новости о продукте и скидки. Отключено, пока вы это не включите.</translation>
    </message>
    <message>
        <source>Tolvan can&apos;t show notifications yet</source>
        <translation>Tolvan пока не может показывать уведомления</translation>
    </message>
    <message>
        <source>No notification service answered. Until one runs, nothing appears on screen.</source>
        <translation>Ни одна служба уведомлений не ответила. Пока она не запущена, на экране ничего не появится.</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>Разрешить уведомления</translation>
    </message>
    <message>
        <source>Notifications are turned off for Tolvan in the system settings</source>
        <translation>Уведомления для Tolvan отключены в системных настройках</translation>
    </message>
    <message>
        <source>Only the system settings can turn them back on. Until then, notices still wait under the bell in the top bar.</source>
        <translation>Включить их снова можно только в системных настройках. До тех пор сообщения ждут под колокольчиком на верхней панели.</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Открыть системные настройки</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>Никогда не подключаться к интернету</translation>
    </message>
    <message>
        <source>Tolvan then makes no connection on its own: no update checks, usage statistics, crash reports or notifications. Models download only when you start them, from the public model hub.</source>
        <translation>Тогда Tolvan не устанавливает соединений сам: никаких проверок обновлений, статистики использования, отчётов о сбоях и уведомлений. Модели загружаются только тогда, когда вы сами их запускаете, из общедоступного хранилища моделей.</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>Перезапуск возможен после завершения текущей записи или расшифровки.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Перезапустить сейчас</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>Полное шифрование базы данных</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and stored securely in your system keyring. You may see a system prompt asking for keyring access — this is expected. Changes take effect after restarting Tolvan.</source>
        <translation>Шифрует базу данных записей алгоритмом AES-256. Создаётся уникальный ключ, который надёжно хранится в системной связке ключей. Может появиться системный запрос на доступ к связке ключей — это ожидаемо. Изменения вступят в силу после перезапуска Tolvan.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Restart Tolvan to apply the encryption change.</source>
        <translation>Перезапустите Tolvan, чтобы применить изменение шифрования.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>Автоматически составлять сводку</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>Составлять сводку после каждой расшифровки. Отключите, чтобы получать только расшифровку; сводку можно создать позже, например после редактирования расшифровки.</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>Тип сводки по умолчанию</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>Как составляются новые сводки. Сводку любой записи можно составить заново с другим типом на её панели сводки.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Свои инструкции</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>Укажите модели, какие заметки писать, например: «Перечисли все запросы клиентов и кто их высказал». Сводка пишется на языке записи.</translation>
    </message>
    <message>
        <source>Describe the notes you want…</source>
        <translation>Опишите, какие заметки вам нужны…</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>Автоматически называть записи</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>Заменять названия вроде «Запись - 2026-10-02 14:30» коротким названием по сводке. Названия, введённые вами, никогда не меняются.</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>Автоматически расшифровывать новые записи</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>Начинать расшифровку сразу после сохранения записи или добавления файла. Отключите, чтобы сначала выбирать модель и устройство обработки для каждой записи.</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Язык речи</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>По умолчанию определяется по речи. Выберите язык, если ваши записи всегда на нём или если он был определён неверно.</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>Свой словарь</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>Имена, термины продуктов и сокращения, которые расшифровка должна писать по-вашему, через запятую или по одному в строке. Применяется к новым и повторным расшифровкам.</translation>
    </message>
    <message>
        <source>e.g. Tolvan, Sigma, OKR</source>
        <translation>например, Tolvan, Sigma, OKR</translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>Extracting…</source>
        <translation>Распаковка…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>Подготовка локального ИИ</translation>
    </message>
    <message>
        <source>Tolvan needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>Tolvan нужны локальные модели, чтобы расшифровывать и составлять сводки на этом компьютере. Настройка выполняется один раз, а ваши записи остаются на компьютере.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить попытку</translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>или выберите локальный файл</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Общий прогресс</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Some model files can&apos;t be used. Their rows say why and what to do.</source>
        <translation>Некоторые файлы моделей не подходят. В их строках указано, почему и что делать.</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. The others go on downloading; then you can try again, or choose a file you already have for a failed one now.</source>
        <translation>Некоторые модели не удалось загрузить. Остальные продолжают загружаться; затем можно повторить попытку, а для неудавшейся модели уже сейчас выбрать имеющийся файл.</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>Некоторые модели не удалось загрузить. Записи ожидают и будут расшифрованы, когда модели появятся. Повторите попытку или выберите уже имеющийся файл.</translation>
    </message>
    <message>
        <source>All downloads complete - Tolvan is fully ready!</source>
        <translation>Все загрузки завершены — Tolvan полностью готов!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Начать настройку</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить попытку</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Выберите файл модели Whisper</translation>
    </message>
    <message>
        <source>Select speaker model file: %1</source>
        <translation>Выберите файл модели говорящих: %1</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Выберите файл модели Llama/Qwen</translation>
    </message>
    <message>
        <source>Whisper models (*.bin)</source>
        <translation>Модели Whisper (*.bin)</translation>
    </message>
    <message>
        <source>Speaker models (*.onnx)</source>
        <translation>Модели говорящих (*.onnx)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Llama/Qwen models (*.gguf)</source>
        <translation>Модели Llama/Qwen (*.gguf)</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
</context>
<context>
    <name>SummaryPresets</name>
    <message>
        <source>Interview</source>
        <translation>Интервью</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Лекция</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Встреча</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Голосовая заметка</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Своя</translation>
    </message>
</context>
<context>
    <name>SystemAudioBanner</name>
    <message>
        <source>Computer audio isn&apos;t being recorded: recording other apps is off for Tolvan. Your microphone is being recorded.</source>
        <translation>Звук компьютера не записывается: запись других приложений отключена для Tolvan. Записывается ваш микрофон.</translation>
    </message>
    <message>
        <source>Computer audio stopped. Recording continues with your microphone.</source>
        <translation>Звук компьютера пропал. Запись продолжается с микрофона.</translation>
    </message>
    <message>
        <source>Enable for next time</source>
        <translation>Включить на следующий раз</translation>
    </message>
</context>
<context>
    <name>SystemNotifier</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
</context>
<context>
    <name>TextEditMenu</name>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>TimestampsView</name>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Последние</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Я</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>Новый говорящий</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>Переименовать «%1»…</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Saving recording…</source>
        <translation>Сохранение записи…</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>Готово к записи</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>Новая запись</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>Записать микрофон</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>Запись с вашего микрофона</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Записать из приложения</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>Запись звука из любого приложения</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>Импортировать файлы</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>Добавить аудио- или видеофайлы</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>Вариант с GPU отключён, потому что приложение неожиданно закрылось во время работы с ним. Его можно снова попробовать в настройках.</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>Сводка составляться не будет. Её можно создать потом.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Автоматически (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) — отключён после сбоя</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Расшифровать заново</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Расшифровать</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Модель распознавания речи</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Установлена</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>Загрузка %1 МБ</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Устройство обработки</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Язык речи</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TranscriptPane</name>
    <message>
        <source>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</source>
        <translation>Эта расшифровка не похожа на речь в записи, поэтому сводка не составлена. Вероятно, язык был определён неверно. Расшифруйте заново и выберите язык речи.</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Расшифровать заново</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>Повторная расшифровка не удалась, поэтому предыдущая расшифровка сохранена.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить попытку</translation>
    </message>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>Текст появляется по мере распознавания. Его можно будет отредактировать, когда расшифровка будет готова.</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript…</source>
        <translation>Поиск в расшифровке…</translation>
    </message>
</context>
<context>
    <name>TranscriptTabRow</name>
    <message>
        <source>Transcribed with %1</source>
        <translation>Расшифровано: %1</translation>
    </message>
    <message>
        <source>Re-transcribing…</source>
        <translation>Повторная расшифровка…</translation>
    </message>
    <message>
        <source>Identifying speakers…</source>
        <translation>Распознавание говорящих…</translation>
    </message>
    <message>
        <source>Writing summary…</source>
        <translation>Составление сводки…</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Обработка…</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>Метки времени</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Говорящие</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>Расшифровано с помощью %1. Нажмите, чтобы повторить с другой моделью.</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>Предыдущие расшифровки (%1)</translation>
    </message>
    <message>
        <source>Transcribe again…</source>
        <translation>Расшифровать заново…</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Определять автоматически</translation>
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
        <translation>Записать голосовую заметку</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>Записать встречу</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
</context>
<context>
    <name>UpdateKit</name>
    <message>
        <source>Version %1 of %2 is available (you have %3). Open its download page?</source>
        <translation>Доступна версия %1 программы %2 (у вас %3). Открыть страницу загрузки?</translation>
    </message>
    <message>
        <source>This update is required.</source>
        <translation>Это обновление обязательно.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Открыть страницу загрузки</translation>
    </message>
    <message>
        <source>You are running the latest version (%1).</source>
        <translation>Установлена последняя версия (%1).</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Не удалось прочитать сведения об обновлении.</translation>
    </message>
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Tolvan did not close properly</source>
        <translation>Работа Tolvan завершилась некорректно</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs, crash records, a description of this computer and your settings to a folder and send it to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.</source>
        <translation>Последний сеанс завершился неожиданно. Вы можете экспортировать журналы и отчёты о сбоях приложения, описание этого компьютера и ваши настройки в папку и отправить её в службу поддержки. Записи, расшифровки, сводки, ваши инструкции и ваш словарь никогда не включаются.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Экспортировать диагностику</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Распознавание говорящих</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>Идёт обработка</translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>Tolvan распознаёт говорящих в записи. Расшифровка сохранена. Если выйти сейчас, распознавание остановится, и его можно будет запустить снова из записи.</translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Tolvan.</source>
        <translation>Tolvan распознаёт говорящих в записи. Расшифровка сохранена. Если выйти сейчас, говорящие будут распознаны заново при следующем запуске Tolvan.</translation>
    </message>
    <message>
        <source>Tolvan is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Tolvan.</source>
        <translation>Tolvan ещё расшифровывает запись или составляет сводку. Если выйти сейчас, работа остановится и начнётся заново при следующем запуске Tolvan.</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Всё равно выйти</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>Расшифровки ожидают</translation>
    </message>
    <message>
        <source>AI models are downloading</source>
        <translation>Загружаются модели ИИ</translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation>Tolvan ещё загружает модели ИИ. Ожидающие их записи будут расшифрованы, как только загрузка завершится. Если выйти сейчас, загрузка приостановится и продолжится при следующем запуске Tolvan.</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Tolvan.</source>
        <translation>Некоторые записи ожидают модели ИИ. Они будут расшифрованы после установки моделей, при следующем запуске Tolvan.</translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation>Tolvan ещё загружает модели ИИ. Если выйти сейчас, загрузка приостановится и продолжится при следующем запуске Tolvan.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Keep Tolvan open</source>
        <translation>Не закрывать Tolvan</translation>
    </message>
    <message>
        <source>Recording in progress</source>
        <translation>Идёт запись</translation>
    </message>
    <message>
        <source>Tolvan is recording. If you quit now, the recording stops and is finished the next time you open Tolvan.</source>
        <translation>Tolvan ведёт запись. Если выйти сейчас, запись остановится и будет завершена при следующем запуске Tolvan.</translation>
    </message>
</context>
</TS>
