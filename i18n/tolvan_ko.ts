<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AppDialog</name>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApplicationInfoModel</name>
    <message>
        <source>Display name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display icon path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL info about</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioDeviceModel</name>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConsentQuestions</name>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvan can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on notifications?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvan can let you know when a transcript or summary is ready while you&apos;re in another app, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and when a better AI model is ready </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for this computer. You can change this any time in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>MMM d, yyyy</source>
        <extracomment>d = day, MMM = short month name, yyyy = year; German &quot;d. MMM yyyy&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speakers could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportChip</name>
    <message>
        <source>Exporting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%n selected)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF (.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word (.docx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain text (.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markdown (.md)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderDialogs</name>
    <message numerus="yes">
        <source>Its %n recording(s) stay in your library, without a folder.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder could not be renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportBanner</name>
    <message>
        <source>Importing…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportFlow</name>
    <message>
        <source>Interview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions and answers, usually two people</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something else</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its sound is in a format Tolvan can&apos;t decode (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Tolvan can read, or it is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files Not Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to copy %1 file(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select audio files to add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio &amp; video files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What are these %1 recordings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Tolvan looks for. You can change both later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message>
        <source>Transcriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Tolvan saves it locally and starts the transcript and summary automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;...&quot; menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Tolvan - Local Transcription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In queue...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for models (%1%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcribing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summarizing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvan needs access to your microphone to record audio. When you click Allow, you will be asked for your permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvan needs a microphone to record audio. Connect or switch on an input in the sound settings, then return here and start again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvan needs access to the sound of other apps. Allow it in the sound settings, then return here and start again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvan did not close properly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs and crash records to a folder and send it to support. Recordings, transcripts and summaries are never included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record the other side of your calls?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvan records the sound of other apps to hear the other side of your calls - it never captures your screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without it, Tolvan records your microphone only, which is all you need for in-person meetings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable system audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record my microphone only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Tolvan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Tolvan to record the sound of other apps. Tolvan then needs to restart before it can hear other apps.%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recordings being processed continue after the restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Tolvan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvan is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Tolvan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Tolvan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Tolvan open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvan is recording. If you quit now, the recording stops and is finished the next time you open Tolvan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Voice Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelDownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelDownloadDialog</name>
    <message>
        <source>%1%  ·  %2 of %3 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not download %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelSetupManager</name>
    <message>
        <source>GitHub API: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No release asset matches &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary &apos;%1&apos; not found in archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to copy binary to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extraction failed (exit %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extraction failed: %1 could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded program has no checksum to verify it against</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whisper Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fastest. Works well on any machine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whisper Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whisper Large v3 Turbo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qwen 3.5 2B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI summarization model (~1.28 GB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker turn detection model (6 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker voice embedding model (30 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice model for the other side of a call (40 MB)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationsBell</name>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvan tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvan gets useful in one recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerStrip</name>
    <message>
        <source>Playback is paused while recording.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by title or date...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keychain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvan cannot find your library in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is already a Tolvan library in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving your library to %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library in Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library in %1 is in use by another Tolvan program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the other Tolvan program, or give this one another storage folder, then start Tolvan again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keychain access may have been revoked or the key deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no Tolvan library in %1. Start a new, empty library there?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your library is now in %1, but %2 file(s) could not be deleted from %3. You can delete them yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QSQLCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QSQLCipherResult</name>
    <message>
        <source>Unable to fetch row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to execute statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to execute multiple statements at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to reset statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter count mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to bind parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingCard</name>
    <message>
        <source>Transcribed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
    <message>
        <source>Transcribing… %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvan could not write the file. Check that the folder exists and has free space, then export again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide summary &amp; chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcribing is in progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and is the input chosen in the sound settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvan couldn&apos;t read the audio in this file. It may be damaged, or in a format Tolvan can&apos;t decode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes not saved yet. Tolvan keeps trying.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n message(s) copied</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Identifying speakers %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 segments · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask about this meeting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary &amp; chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the questions and answers you need</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvan finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Reading %n recording(s): %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcribe...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>System default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Danish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone permission is required for the selected capture mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capturing the sound of other apps is not possible. Check the sound settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust microphone level before mixing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Audio Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust system audio level before mixing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required for system audio capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System audio (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mic captured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect a microphone or switch one on in the sound settings, then click Re-check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No system audio captured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check that an output device is active in the sound settings, then click Re-check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your library moves to %1 when Tolvan starts again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvan moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export logs and crash records to a folder you can send to support. Recordings, transcripts and summaries are never included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App and AI model notices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notices about Tolvan, such as new AI models for this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occasional product news and discounts. Off unless you turn it on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvan can&apos;t show notifications yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No notification service answered. Until one runs, nothing appears on screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications are turned off for Tolvan in the system settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the system settings can turn them back on. Until then, notices still wait under the bell in the top bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvan then makes no connection on its own: no update checks, usage statistics, crash reports or notifications. Models download only when you start them, from the public model hub.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and stored securely in your system keyring. You may see a system prompt asking for keyring access — this is expected. Changes take effect after restarting Tolvan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Tolvan to apply the encryption change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Describe the notes you want...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Tolvan, Sigma, OKR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvan needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All downloads complete - Tolvan is fully ready!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whisper models (*.bin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Llama/Qwen models (*.gguf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SummaryPresets</name>
    <message>
        <source>Interview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemAudioBanner</name>
    <message>
        <source>Computer audio isn&apos;t being recorded: recording other apps is off for Tolvan. Your microphone is being recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer audio stopped. Recording continues with your microphone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable for next time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemNotifier</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Saving recording...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TranscriptTabRow</name>
    <message>
        <source>Transcribed with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-transcribing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing summary...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateKit</name>
    <message>
        <source>Version %1 of %2 is available (you have %3). Open its download page?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This update is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are running the latest version (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
