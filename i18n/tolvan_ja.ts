<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AppDialog</name>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ApplicationInfoModel</name>
    <message>
        <source>Display name</source>
        <translation>表示名</translation>
    </message>
    <message>
        <source>Display icon path</source>
        <translation>表示アイコンのパス</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>表示バージョン</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>発行元</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>インストール場所</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>アンインストール文字列</translation>
    </message>
    <message>
        <source>URL info about</source>
        <translation>情報URL</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Help link</source>
        <translation>ヘルプリンク</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>サポート電話番号</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>アプリケーションのパス</translation>
    </message>
</context>
<context>
    <name>AudioDeviceModel</name>
    <message>
        <source>Device ID</source>
        <translation>デバイスID</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>デバイス名</translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation>既定のデバイス</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>復元された録音</translation>
    </message>
</context>
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>AIモデルを読み込めませんでした。設定の「AIモデル」を確認してください。</translation>
    </message>
    <message>
        <source>The AI model&apos;s chat template can&apos;t be used, so the AI can&apos;t answer. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>AIモデルのチャットテンプレートを使用できないため、AIは回答できません。設定の「要約モデル」で別のモデルファイルを選択してください。</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>この文字起こしは、このコンピューターのAIチャットには長すぎます。もっと具体的な質問をお試しください。</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>今回はAIが回答できませんでした。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>ChatSidebar</name>
    <message>
        <source>Summary</source>
        <translation>要約</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>Q:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>A:</translation>
    </message>
    <message numerus="yes">
        <source>%Ln message(s) copied</source>
        <translation>
            <numerusform>%Ln件のメッセージをコピーしました</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>質問と回答をコピー</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>メッセージを選択</translation>
    </message>
</context>
<context>
    <name>ConsentQuestions</name>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation>文字起こしのたびに要約を作成しますか？</translation>
    </message>
    <message>
        <source>Tolvan can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>Tolvanは文字起こしが完了するとすぐに要約を作成できます。先にテキストを編集したり匿名化したりしたいなど、テキストだけが必要な場合は、後からワンクリックで要約を作成できます。この設定は設定画面で変更できます。</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>はい、自動で作成します</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>いいえ、自分で行います</translation>
    </message>
    <message>
        <source>Turn on notifications?</source>
        <translation>通知をオンにしますか？</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>オンにする</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>ヒント、ニュース、キャンペーン情報も受け取る</translation>
    </message>
    <message>
        <source>Tolvan can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>Tolvanは、ほかのアプリを使用中に文字起こしや要約が完了したときや、このコンピューターにより適したAIモデルが用意できたときにお知らせします。この設定は設定画面でいつでも変更できます。</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>MMM d, yyyy</source>
        <extracomment>d = day, MMM = short month name, yyyy = year; German &quot;d. MMM yyyy&quot;</extracomment>
        <translation>yyyy年M月d日</translation>
    </message>
</context>
<context>
    <name>DesktopSettings</name>
    <message>
        <source>No sound settings program is installed. Open your desktop&apos;s sound settings or volume control and check the microphone there.</source>
        <translation>サウンド設定のプログラムがインストールされていません。デスクトップのサウンド設定または音量コントロールを開き、そこでマイクを確認してください。</translation>
    </message>
    <message>
        <source>No notification settings program is installed. Open your desktop&apos;s notification settings and allow notifications for Tolvan there.</source>
        <translation>通知設定のプログラムがインストールされていません。デスクトップの通知設定を開き、そこでTolvanの通知を許可してください。</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>話者モデルが見つかりません: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>話者識別のために%1を変換できませんでした</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>この録音は長すぎるため、利用可能なメモリーでは話者を識別できません。</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>話者モデルを初期化できませんでした</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>話者分離に失敗しました</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>この録音の音声ファイルが見つかりませんでした。</translation>
    </message>
    <message>
        <source>The speakers could not be saved.</source>
        <translation>話者を保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Changes not saved yet. Tolvan keeps trying.</source>
        <translation>変更はまだ保存されていません。Tolvanが保存を試み続けています。</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>すべての変更は自動で保存されます</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>元の文字起こしに戻す</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>文字起こしがありません</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>「%1」の実行中にアプリが予期せず停止しました</translation>
    </message>
</context>
<context>
    <name>ExportChip</name>
    <message>
        <source>Exporting…</source>
        <translation>エクスポート中…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation>TXT、PDF、MDにエクスポート</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%Ln selected)</source>
        <translation>
            <numerusform>AIチャットを含める（%Ln件選択）</numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation>AIチャットを含める</translation>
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
        <translation>プレーンテキスト (.txt)</translation>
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
        <translation>保存しました:「%1」</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>FolderDialogs</name>
    <message numerus="yes">
        <source>Its %Ln recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>このフォルダーの%Ln件の録音は、フォルダーなしでライブラリに残ります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>録音を削除</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>録音とその音声ファイルが完全に削除されます。この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>録音の名前を変更</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>録音名</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>フォルダー名（例: 採用面接）</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新規フォルダー</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>フォルダーの名前を変更</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>「%1」という名前のフォルダーはすでにあります。</translation>
    </message>
    <message>
        <source>The folder could not be renamed.</source>
        <translation>フォルダーの名前を変更できませんでした。</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>フォルダー名は変更されませんでした</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>フォルダーを削除</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>フォルダーは空です。</translation>
    </message>
    <message>
        <source>Recording Not Deleted</source>
        <translation>録音は削除されませんでした</translation>
    </message>
    <message>
        <source>The recording&apos;s files could not be set aside for deletion, so nothing was deleted. Check that the library folder can be written to, then try again.</source>
        <translation>削除のために録音のファイルを移動できなかったため、何も削除されていません。ライブラリのフォルダーに書き込めることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Recording Not Renamed</source>
        <translation>録音名は変更されませんでした</translation>
    </message>
    <message>
        <source>The recording could not be renamed. Check that the library folder can be written to, then try again.</source>
        <translation>録音の名前を変更できませんでした。ライブラリのフォルダーに書き込めることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Folder Not Created</source>
        <translation>フォルダーは作成されませんでした</translation>
    </message>
    <message>
        <source>The folder could not be created. Check that the library folder can be written to, then try again.</source>
        <translation>フォルダーを作成できませんでした。ライブラリのフォルダーに書き込めることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Folder Not Deleted</source>
        <translation>フォルダーは削除されませんでした</translation>
    </message>
    <message>
        <source>The folder could not be deleted. Its recordings stay in it. Check that the library folder can be written to, then try again.</source>
        <translation>フォルダーを削除できませんでした。フォルダー内の録音はそのまま残ります。ライブラリのフォルダーに書き込めることを確認してから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>すべての録音</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>フォルダーなし</translation>
    </message>
    <message>
        <source>New folder…</source>
        <translation>新規フォルダー…</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;…</source>
        <translation>「%1」の名前を変更…</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;…</source>
        <translation>「%1」を削除…</translation>
    </message>
</context>
<context>
    <name>ImportBanner</name>
    <message>
        <source>Importing…</source>
        <translation>インポート中…</translation>
    </message>
</context>
<context>
    <name>ImportFlow</name>
    <message>
        <source>Interview</source>
        <translation>インタビュー</translation>
    </message>
    <message>
        <source>Questions and answers, usually two people</source>
        <translation>質疑応答、通常は2人</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>講義</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>講演や授業、主に話者1人</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>ボイスメモ</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>自分用のメモ、話者1人</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>会議</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>複数人での話し合い</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>既定の要約タイプを使用します</translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation>これらのファイルをインポートできません</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>これらのファイルはインポートできません。対応形式: %1</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>音声トラックがありません</translation>
    </message>
    <message>
        <source>its sound is in a format Tolvan can&apos;t decode (%1)</source>
        <translation>Tolvanがデコードできない音声形式です（%1）</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>ファイルがもう存在しません</translation>
    </message>
    <message>
        <source>it has %1 sound channels; Tolvan reads at most %2</source>
        <translation>音声チャンネルが%1個あります（Tolvanが読み込めるのは最大%2個です）</translation>
    </message>
    <message>
        <source>its sound is sampled at %1 Hz; Tolvan reads %2 to %3 Hz</source>
        <translation>音声のサンプリングレートが%1 Hzです（Tolvanが読み込めるのは%2～%3 Hzです）</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Tolvan can read, or it is damaged</source>
        <translation>Tolvanが読み込める音声・動画ファイルではないか、破損しています</translation>
    </message>
    <message>
        <source>Files Not Imported</source>
        <translation>インポートされなかったファイル</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %Ln file(s)</source>
        <translation>
            <numerusform>%Ln個のファイルをコピーできませんでした</numerusform>
        </translation>
    </message>
    <message>
        <source>Select audio files to add</source>
        <translation>追加する音声ファイルを選択</translation>
    </message>
    <message>
        <source>Audio &amp; video files (%1)</source>
        <translation>音声 &amp; 動画ファイル（%1）</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation>音声または動画ファイルをドロップして文字起こし</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>このファイルをインポートできません</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…ほか%1件</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>ほかのファイルをインポート</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>この録音の種類は？</translation>
    </message>
    <message numerus="yes">
        <source>What are these %Ln recordings?</source>
        <translation>
            <numerusform>これら%Ln件の録音の種類は？</numerusform>
        </translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Tolvan looks for. You can change both later.</source>
        <translation>要約の種類と、Tolvanが探す話者の人数が決まります。どちらも後から変更できます。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>話者の人数</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>フォルダーなし</translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation>ファイルをコピーしました</translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message>
        <source>Transcriptions</source>
        <translation>文字起こし</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln件</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>検索中…</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries…</source>
        <translation>タイトル、文字起こし、要約を検索…</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>リスト表示</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>グリッド表示</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>タイトル順</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>古い順</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>新しい順</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>まずはプライベートな録音を1つ</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Tolvan saves it locally and starts the transcript and summary automatically.</source>
        <translation>ボイスメモを録音するか、音声をインポートしてください。Tolvanはローカルに保存し、文字起こしと要約を自動で開始します。</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>ボイスメモを開始</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>音声をインポート</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>まだ文字起こしされていません</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;…&quot; menu.</source>
        <translation>このフォルダーにはまだ録音がありません。このフォルダーを選択している間は、新しい録音やインポートがここに入ります。録音は「…」メニューからここへ移動できます。</translation>
    </message>
    <message>
        <source>No recordings match your search.</source>
        <translation>検索に一致する録音はありません。</translation>
    </message>
    <message>
        <source>No recordings match this filter.</source>
        <translation>このフィルターに一致する録音はありません。</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Tolvan - Local Transcription</source>
        <translation>Tolvan - ローカル文字起こし</translation>
    </message>
    <message>
        <source>In queue…</source>
        <translation>キュー待ち…</translation>
    </message>
    <message>
        <source>Waiting for the speech model, whose download failed</source>
        <translation>音声モデルを待機中（ダウンロードに失敗しました）</translation>
    </message>
    <message>
        <source>Waiting for the speech model, whose file can&apos;t be used</source>
        <translation>音声モデルを待機中（ファイルを使用できません）</translation>
    </message>
    <message>
        <source>Waiting for the summary model, whose download failed</source>
        <translation>要約モデルを待機中（ダウンロードに失敗しました）</translation>
    </message>
    <message>
        <source>Waiting for the summary model, whose file can&apos;t be used</source>
        <translation>要約モデルを待機中（ファイルを使用できません）</translation>
    </message>
    <message>
        <source>Waiting for models (%1%)</source>
        <translation>モデルを待機中（%1%）</translation>
    </message>
    <message>
        <source>Waiting for models</source>
        <translation>モデルを待機中</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>文字起こし中…</translation>
    </message>
    <message>
        <source>Summarizing…</source>
        <translation>要約中…</translation>
    </message>
    <message>
        <source>Identifying speakers…</source>
        <translation>話者を識別中…</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>要約に失敗</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>文字起こしに失敗</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>文字起こしを確認</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>ダウンロード後に要約</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>文字起こし前</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>文字起こしなし</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>要約なし</translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation>未処理</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>処理済み</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1時間%2分</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>フォルダーなし</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>すべての録音</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録音</translation>
    </message>
</context>
<context>
    <name>ModelDownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation>文字起こしの準備ができました。AIのダウンロードを完了しています（%1%）。完了すると要約が追加されます。</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>音声モデルをダウンロード中です（%1%）。今すぐ録音できます。文字起こしは自動で始まります。</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added and speakers identified when it&apos;s done.</source>
        <translation>文字起こしの準備ができました。AIのダウンロードを完了しています（%1%）。完了すると要約が追加され、話者が識別されます。</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); speakers are identified when it&apos;s done.</source>
        <translation>文字起こしの準備ができました。AIのダウンロードを完了しています（%1%）。完了すると話者が識別されます。</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%).</source>
        <translation>文字起こしの準備ができました。AIのダウンロードを完了しています（%1%）。</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>AIモデルがまだインストールされていません。今すぐ録音できますが、インストールされるまで文字起こしは始まりません。</translation>
    </message>
    <message>
        <source>%1 could not be downloaded: %2. Recordings wait for it. Try again, or choose a model file you already have.</source>
        <translation>%1 をダウンロードできませんでした: %2。録音はこのモデルを待っています。再試行するか、お持ちのモデルファイルを選択してください。</translation>
    </message>
    <message>
        <source>%1 could not be downloaded. Recordings wait for it. Try again, or choose a model file you already have.</source>
        <translation>%1 をダウンロードできませんでした。録音はこのモデルを待っています。再試行するか、お持ちのモデルファイルを選択してください。</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>AIモデルのダウンロードが停止しました。インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Waiting to retry… (%1)</source>
        <translation>再試行を待っています… (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>セットアップを完了</translation>
    </message>
</context>
<context>
    <name>ModelDownloadDialog</name>
    <message>
        <source>%1 can&apos;t be used</source>
        <translation>%1を使用できません</translation>
    </message>
    <message>
        <source>%1%  ·  %2 of %3 MB</source>
        <translation>%1%  ·  %2 / %3 MB</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Could not download %1</source>
        <translation>%1をダウンロードできませんでした</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1をダウンロード中</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>%1のダウンロード完了を待っています。次に%2、その後文字起こしが始まります。</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>モデルの準備ができると、文字起こしが自動で始まります。このウィンドウを非表示にして、その間もアプリを使用できます。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>ダウンロードをキャンセル</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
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
        <translation>「%1」に一致するリリースアセットがありません</translation>
    </message>
    <message>
        <source>Binary &apos;%1&apos; not found in archive</source>
        <translation>アーカイブにバイナリ「%1」が見つかりません</translation>
    </message>
    <message>
        <source>Failed to copy binary to %1</source>
        <translation>バイナリを%1にコピーできませんでした</translation>
    </message>
    <message>
        <source>Extraction failed (exit %1)</source>
        <translation>展開に失敗しました（終了コード %1）</translation>
    </message>
    <message>
        <source>Extraction failed: %1 could not be started</source>
        <translation>展開に失敗しました: %1を起動できませんでした</translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation>ディスクの空き容量が足りません: 必要 %1 MB、空き %2 MB。</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>一時ファイルを書き込めません: %1</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>ダウンロードに失敗しました: %1</translation>
    </message>
    <message>
        <source>The server sent something other than the file</source>
        <translation>サーバーがファイル以外のものを送信しました</translation>
    </message>
    <message>
        <source>The server resumed at another position</source>
        <translation>サーバーが別の位置から転送を再開しました</translation>
    </message>
    <message>
        <source>The server stopped sending</source>
        <translation>サーバーからの送信が止まりました</translation>
    </message>
    <message>
        <source>The connection closed after %1 of %2 MB</source>
        <translation>%2 MB 中 %1 MB で接続が閉じられました</translation>
    </message>
    <message>
        <source>The server redirected to an unusable address</source>
        <translation>サーバーが使用できないアドレスにリダイレクトしました</translation>
    </message>
    <message>
        <source>A redirect from https to http was refused</source>
        <translation>https から http へのリダイレクトを拒否しました</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>リダイレクトが多すぎます</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>モデルファイルを保存できませんでした。ディスクに十分な空き容量があるか確認してください。</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>ダウンロードに失敗しました: HTTP %1</translation>
    </message>
    <message>
        <source>The downloaded program has no checksum to verify it against</source>
        <translation>ダウンロードしたプログラムには検証用のチェックサムがありません</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>ダウンロードしたファイルが整合性チェックに失敗しました</translation>
    </message>
    <message>
        <source>Whisper Small</source>
        <translation>Whisper Small</translation>
    </message>
    <message>
        <source>Fastest. Works well on any machine.</source>
        <translation>最速。どのマシンでも快適に動作します。</translation>
    </message>
    <message>
        <source>Whisper Medium</source>
        <translation>Whisper Medium</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>より高精度。GPUがないと明らかに遅くなります。</translation>
    </message>
    <message>
        <source>Whisper Large v3 Turbo</source>
        <translation>Whisper Large v3 Turbo</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>最高精度。GPUではMediumより高速です。</translation>
    </message>
    <message>
        <source>Qwen 3.5 2B</source>
        <translation>Qwen 3.5 2B</translation>
    </message>
    <message>
        <source>AI summarization model</source>
        <translation>AI要約モデル</translation>
    </message>
    <message>
        <source>Speaker turn detection model</source>
        <translation>話者交代検出モデル</translation>
    </message>
    <message>
        <source>Speaker voice embedding model</source>
        <translation>話者の声の埋め込みモデル</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call</source>
        <translation>通話相手側の音声モデル</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>話者セグメンテーション</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>話者の声</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>通話の話者の声</translation>
    </message>
    <message>
        <source>The model file&apos;s chat template can&apos;t be used. Choose another model file.</source>
        <translation>モデルファイルのチャットテンプレートを使用できません。別のモデルファイルを選択してください。</translation>
    </message>
    <message>
        <source>The model file is damaged. Download it again.</source>
        <translation>モデルファイルが破損しています。もう一度ダウンロードしてください。</translation>
    </message>
    <message>
        <source>The model file is damaged. Choose another model file.</source>
        <translation>モデルファイルが破損しています。別のモデルファイルを選択してください。</translation>
    </message>
    <message>
        <source>The download keeps breaking off.</source>
        <translation>ダウンロードが何度も途中で切れてしまいます。</translation>
    </message>
    <message>
        <source>%1. What was downloaded so far is kept, and the next try continues from there.</source>
        <translation>%1。ここまでにダウンロードした分は保持され、次回はその続きから再開します。</translation>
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
        <translation>文字起こし中です…</translation>
    </message>
    <message>
        <source>This recording waits for the speech model, whose file can&apos;t be used. The notice in the library says what to do.</source>
        <translation>この録音は音声モデルを待っていますが、そのファイルを使用できません。対処方法はライブラリ上部のバナーを確認してください。</translation>
    </message>
    <message>
        <source>This recording waits for the speech model, whose download failed. Try the download again in the library, or choose a model file you already have.</source>
        <translation>この録音は音声モデルを待っていますが、そのダウンロードに失敗しました。ライブラリでダウンロードを再試行するか、お持ちのモデルファイルを選択してください。</translation>
    </message>
    <message>
        <source>This recording waits for the speech model to finish downloading.</source>
        <translation>この録音は音声モデルのダウンロード完了を待っています。</translation>
    </message>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>この録音はまだ文字起こしされていません。</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>このファイルに音声が見つかりませんでした。音楽、ノイズ、無音のみの可能性があります。再生して確認してください。</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and is the input chosen in the sound settings.</source>
        <translation>この録音に音声が見つかりませんでした。誰かが話していた場合、マイクが音を拾えていません。ミュートになっていないか、サウンド設定で入力として選択されているか確認してください。</translation>
    </message>
    <message>
        <source>Tolvan couldn&apos;t read the audio in this file. It may be damaged, or in a format Tolvan can&apos;t decode.</source>
        <translation>このファイルの音声を読み取れませんでした。ファイルが破損しているか、Tolvanがデコードできない形式の可能性があります。</translation>
    </message>
    <message>
        <source>There wasn&apos;t enough memory to load the speech model. Close other programs or choose a smaller model, then transcribe again.</source>
        <translation>音声モデルを読み込むためのメモリが足りませんでした。ほかのプログラムを閉じるか、より小さいモデルを選択してから、もう一度文字起こししてください。</translation>
    </message>
    <message>
        <source>The transcript could not be saved to your library. Free some disk space or check that the library folder can be written to, then transcribe again.</source>
        <translation>文字起こしをライブラリに保存できませんでした。ディスクの空き容量を増やすか、ライブラリのフォルダーに書き込めることを確認してから、もう一度文字起こししてください。</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>文字起こしに失敗しました。別のモデルやCPUなどで再試行できます。</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>マイク設定</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>文字起こし</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>要約の準備ができました</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>文字起こしの準備ができました</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>クリックして録音を開きます。</translation>
    </message>
</context>
<context>
    <name>NotificationsBell</name>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>高精度</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>すべてこのコンピューター上で動作</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>録音、またはファイルをドロップ</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>話者付きの文字起こしと要約</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>質問、検索、エクスポート</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>録音、文字起こし、要約はここで作成・保存されます。</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. An AI model file can&apos;t be used; you can record now and replace it later.</source>
        <translation>録音、文字起こし、要約はこのコンピューターで作成・保存されます。使用できないAIモデルファイルがあります。今すぐ録音でき、あとでファイルを置き換えられます。</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded; you can record now, and later try again or choose a model file you already have.</source>
        <translation>録音、文字起こし、要約はこのコンピューターで作成・保存されます。一部のAIモデルをダウンロードできませんでした。今すぐ録音でき、あとで再試行するか、お持ちのモデルファイルを選択できます。</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>録音、文字起こし、要約はここで作成・保存されます。AIモデルは現在ダウンロード中です。その間も録音できます。</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>録音、文字起こし、要約はここで作成・保存されます。AIモデルはセットアップの開始時にダウンロードされます。</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window.</source>
        <translation>マイクを録音するか、「アプリから録音」で通話を録音します。音声・動画ファイルはウィンドウにドラッグできます。</translation>
    </message>
    <message>
        <source>Tolvan tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>Tolvanは話者を区別し、名前を付けることもできます。要約は任意です: 会議、インタビュー、講義、ボイスメモ。</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>すべての録音に質問し、文字起こしを検索し、WordやPDFにエクスポートできます。</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>AIモデルの準備ができました</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>AIモデルをダウンロード中、%1%</translation>
    </message>
    <message>
        <source>Tolvan gets useful in one recording</source>
        <translation>Tolvanは1回の録音から役立ちます</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>ステップ %1/%2</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1（このコンピューターにおすすめ）</translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation>%1、インストール済み</translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation>%1、%2 MB</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>PlayerStrip</name>
    <message>
        <source>Playback is paused while recording.</source>
        <translation>録音中は再生が一時停止されます。</translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation>以前の文字起こし</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>この録音を別のモデルで再実行したときに保存されたものです。比較に使えます。</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation> (編集内容を含む)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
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
        <translation>完了</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Whisper文字起こし</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>AI要約</translation>
    </message>
    <message>
        <source>Processing Queue</source>
        <translation>処理キュー</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln件</numerusform>
        </translation>
    </message>
    <message>
        <source>Search by title or date…</source>
        <translation>タイトルまたは日付で検索…</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>古い順</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>新しい順</translation>
    </message>
    <message>
        <source>No recordings are waiting to be processed.</source>
        <translation>処理を待っている録音はありません。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Summary</source>
        <translation>要約</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>AIチャット</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>暗号化キーが見つかりません</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keyring.</source>
        <translation>データベースの暗号化キーをキーリングから読み取れませんでした。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>暗号化せずに続行</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>データベース初期化エラー</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>データベースを初期化できませんでした。</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>データベースのディレクトリが書き込み禁止か、利用できない可能性があります。

現在のパス: %1

別の保存場所を選択しますか？</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>ライブラリが見つかりません</translation>
    </message>
    <message>
        <source>Tolvan cannot find your library in %1.</source>
        <translation>%1にライブラリが見つかりません。</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>外付けドライブにある場合は、ドライブを接続して「再試行」をクリックしてください。ドライブの名前や文字が変わった場合は、ライブラリが現在ある場所のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>フォルダーを選択…</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>新しいライブラリを作成</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>ライブラリを移動中</translation>
    </message>
    <message>
        <source>There is already a Tolvan library in %1.</source>
        <translation>%1にはすでにTolvanのライブラリがあります。</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>代わりにそのライブラリを開きますか？現在のライブラリは%1に残ります。</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>そのライブラリを開く</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>現在のライブラリを維持</translation>
    </message>
    <message>
        <source>Moving your library to %1…</source>
        <translation>ライブラリを%1に移動中…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Library in Use</source>
        <translation>ライブラリは使用中です</translation>
    </message>
    <message>
        <source>The library in %1 is in use by another Tolvan program.</source>
        <translation>%1のライブラリは別のTolvanプログラムが使用しています。</translation>
    </message>
    <message>
        <source>Quit the other Tolvan program, or give this one another storage folder, then start Tolvan again.</source>
        <translation>もう一方のTolvanを終了するか、こちらに別の保存フォルダーを指定してから、Tolvanを再起動してください。</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keyring prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>システムのキーリングの確認を誤って閉じた場合は、「再試行」をクリックしてください。「暗号化せずに続行」を選ぶと、ライブラリを暗号化なしで開き、設定で暗号化をオフにします。</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keyring prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>システムのキーリングの確認を誤って閉じた場合は「再試行」を、終了するには「終了」をクリックしてください。</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>データベースは暗号化されているため、キーがないと開けません。</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>復号に失敗しました</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>データベースを復号できませんでした。暗号化は有効のままです。</translation>
    </message>
    <message>
        <source>Keyring access may have been revoked or the key deleted.</source>
        <translation>キーリングへのアクセスが取り消されたか、キーが削除された可能性があります。</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>保存先ディレクトリを選択</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>%1に新しい空のライブラリを作成しますか？

既存のライブラリは削除されません。後で再び使うには、設定でそのフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>ライブラリのフォルダーを選択</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>ライブラリがありません</translation>
    </message>
    <message>
        <source>There is no Tolvan library in %1. Start a new, empty library there?</source>
        <translation>%1にはTolvanのライブラリがありません。新しい空のライブラリを作成しますか？</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>ライブラリを移動しました</translation>
    </message>
    <message numerus="yes">
        <source>Your library is now in %1, but %Ln file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>ライブラリは%1に移動しましたが、%2から%Ln個のファイルを削除できませんでした。手動で削除してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1はライブラリ自身のフォルダーの中にあります。ライブラリは%2に残ります。</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>%1の空き容量が足りません。ライブラリには%2が必要です。ライブラリは%3に残ります。</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>移動はキャンセルされました。ライブラリは%1に残ります。</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>ライブラリを%1に移動できませんでした。%2に残ります。

%3</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>会議</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Settings Cannot Be Saved</source>
        <translation>設定を保存できません</translation>
    </message>
    <message>
        <source>Tolvan&apos;s settings file holds values it cannot use, and the file cannot be changed. Tolvan starts without those values, and changes to the settings kept in that file last only until it quits.</source>
        <translation>Tolvanの設定ファイルに使用できない値が含まれていますが、ファイルを変更できません。Tolvanはそれらの値を使わずに起動し、このファイルに保存される設定の変更はTolvanを終了するまでしか保持されません。</translation>
    </message>
    <message>
        <source>Check that %1 can be written to and that the disk has free space, then start Tolvan again.</source>
        <translation>%1 に書き込めること、ディスクに空き容量があることを確認してから、Tolvanをもう一度起動してください。</translation>
    </message>
</context>
<context>
    <name>QSQLCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>データベースを開く際にエラーが発生しました</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>データベースを閉じる際にエラーが発生しました</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>トランザクションを開始できません</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>トランザクションをコミットできません</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>トランザクションをロールバックできません</translation>
    </message>
</context>
<context>
    <name>QSQLCipherResult</name>
    <message>
        <source>Unable to fetch row</source>
        <translation>行を取得できません</translation>
    </message>
    <message>
        <source>No query</source>
        <translation>クエリがありません</translation>
    </message>
    <message>
        <source>Unable to execute statement</source>
        <translation>ステートメントを実行できません</translation>
    </message>
    <message>
        <source>Unable to execute multiple statements at a time</source>
        <translation>複数のステートメントを同時に実行できません</translation>
    </message>
    <message>
        <source>Unable to reset statement</source>
        <translation>ステートメントをリセットできません</translation>
    </message>
    <message>
        <source>Parameter count mismatch</source>
        <translation>パラメーター数が一致しません</translation>
    </message>
    <message>
        <source>Unable to bind parameters</source>
        <translation>パラメーターをバインドできません</translation>
    </message>
</context>
<context>
    <name>RecordStart</name>
    <message>
        <source>Tolvan needs access to your microphone to record audio. When you click Allow, you will be asked for your permission.</source>
        <translation>音声を録音するには、Tolvanにマイクへのアクセスを許可する必要があります。「許可」をクリックすると、許可を求められます。</translation>
    </message>
    <message>
        <source>Tolvan needs a microphone to record audio. Connect or switch on an input in the sound settings, then return here and start again.</source>
        <translation>音声を録音するにはマイクが必要です。サウンド設定で入力を接続するか有効にしてから、ここに戻ってもう一度開始してください。</translation>
    </message>
    <message>
        <source>Tolvan needs access to the sound of other apps. Allow it in the sound settings, then return here and start again.</source>
        <translation>Tolvanにはほかのアプリの音声へのアクセスが必要です。サウンド設定で許可してから、ここに戻ってもう一度開始してください。</translation>
    </message>
    <message>
        <source>Permission Required</source>
        <translation>許可が必要です</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>サウンド設定を開く</translation>
    </message>
    <message>
        <source>Record the other side of your calls?</source>
        <translation>通話の相手側の音声も録音しますか？</translation>
    </message>
    <message>
        <source>Tolvan records the sound of other apps to hear the other side of your calls - it never captures your screen.</source>
        <translation>Tolvanは通話の相手側の音声を聞き取るために、ほかのアプリの音声を録音します。画面をキャプチャーすることはありません。</translation>
    </message>
    <message>
        <source>Without it, Tolvan records your microphone only, which is all you need for in-person meetings.</source>
        <translation>システム音声を有効にしない場合、Tolvanはマイクの音声だけを録音します。対面の会議ならそれで十分です。</translation>
    </message>
    <message>
        <source>Enable system audio</source>
        <translation>システム音声を有効にする</translation>
    </message>
    <message>
        <source>Record my microphone only</source>
        <translation>マイクのみ録音</translation>
    </message>
    <message>
        <source>Restart Tolvan</source>
        <translation>Tolvanを再起動</translation>
    </message>
    <message>
        <source>Allow Tolvan to record the sound of other apps. Tolvan then needs to restart before it can hear other apps.%1</source>
        <translation>Tolvanにほかのアプリの音声の録音を許可してください。ほかのアプリの音声を聞き取るには、その後Tolvanの再起動が必要です。%1</translation>
    </message>
    <message>
        <source>Recordings being processed continue after the restart.</source>
        <translation>処理中の録音は再起動後も続行されます。</translation>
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
        <translation>文字起こし済み</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>要約済み</translation>
    </message>
</context>
<context>
    <name>RecordingFailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Tolvan could not start the recording: the recordings folder %1 cannot be created. Check that the disk is connected and the folder can be written to, or choose another folder in Settings.</source>
        <translation>Tolvanは録音を開始できませんでした: 録音フォルダー %1 を作成できません。ディスクが接続されていてフォルダーに書き込めることを確認するか、設定で別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Tolvan could not start the recording: it cannot write to %1. Free some disk space or check that the folder can be written to, then try again.</source>
        <translation>Tolvanは録音を開始できませんでした: %1 に書き込めません。ディスクの空き容量を増やすか、フォルダーに書き込めることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The recording could not be saved as an audio file. What was recorded is kept in %1, and Tolvan tries to save it again the next time it starts. Free some disk space or check that the folder can be written to.</source>
        <translation>録音を音声ファイルとして保存できませんでした。録音した内容は %1 に保持されており、Tolvanは次回の起動時にもう一度保存を試みます。ディスクの空き容量を増やすか、フォルダーに書き込めることを確認してください。</translation>
    </message>
    <message>
        <source>Recording stopped: Tolvan could not write to the disk (%1). What was recorded until then is kept in %2 and saved to your library. Free some disk space, then record again.</source>
        <translation>録音が停止しました: Tolvanはディスクに書き込めませんでした (%1)。それまでに録音した内容は %2 に保持され、ライブラリに保存されます。ディスクの空き容量を増やしてから、もう一度録音してください。</translation>
    </message>
    <message>
        <source>Recording stopped: the computer&apos;s sound could no longer be recorded. What was recorded until then is saved to your library. Check that a sound output is available, then record again.</source>
        <translation>録音が停止しました: コンピューターの音声を録音できなくなりました。それまでに録音した内容はライブラリに保存されます。音声出力が使用できることを確認してから、もう一度録音してください。</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>自分</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>相手</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>話者%1</translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
    <message>
        <source>Loading the speech model…</source>
        <translation>音声モデルを読み込んでいます…</translation>
    </message>
    <message>
        <source>Detecting the language…</source>
        <translation>言語を判定しています…</translation>
    </message>
    <message>
        <source>Transcribing again… %1%</source>
        <translation>もう一度文字起こししています… %1%</translation>
    </message>
    <message>
        <source>Transcribing… %1%</source>
        <translation>文字起こし中… %1%</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>文字起こし中…</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>音声を準備中…</translation>
    </message>
    <message>
        <source>Another recording&apos;s speakers are being identified. Try again when that is done.</source>
        <translation>別の録音の話者を識別中です。終わってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The speaker models are not installed.</source>
        <translation>話者モデルがインストールされていません。</translation>
    </message>
    <message>
        <source>It could not be started.</source>
        <translation>開始できませんでした。</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>要約</translation>
    </message>
    <message>
        <source>Writing the summary failed.</source>
        <translation>要約を作成できませんでした。</translation>
    </message>
    <message>
        <source>Writing the summary failed: the AI model&apos;s file is damaged.</source>
        <translation>要約を作成できませんでした。AIモデルのファイルが破損しています。</translation>
    </message>
    <message>
        <source>No summary yet: the AI model&apos;s file is damaged.</source>
        <translation>まだ要約はありません。AIモデルのファイルが破損しています。</translation>
    </message>
    <message>
        <source>No summary yet: the AI model could not be downloaded.</source>
        <translation>まだ要約はありません。AIモデルをダウンロードできませんでした。</translation>
    </message>
    <message>
        <source>The AI model&apos;s file is damaged, so the AI can&apos;t answer. Download it again, or choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>AIモデルのファイルが破損しているため、AIは回答できません。設定の「要約モデル」で再度ダウンロードするか、別のモデルファイルを選択してください。</translation>
    </message>
    <message>
        <source>The AI model&apos;s file is damaged, so the AI can&apos;t answer. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>AIモデルのファイルが破損しているため、AIは回答できません。設定の「要約モデル」で別のモデルファイルを選択してください。</translation>
    </message>
    <message>
        <source>The AI model could not be downloaded, so the AI can&apos;t answer. Try the download again, or choose a model file you already have for &quot;Summarization Model&quot; in Settings.</source>
        <translation>AIモデルをダウンロードできなかったため、AIは回答できません。設定の「要約モデル」でダウンロードを再試行するか、お持ちのモデルファイルを選択してください。</translation>
    </message>
    <message>
        <source>The AI model has not been downloaded yet, so the AI can&apos;t answer. Its download is shown under &quot;Summarization Model&quot; in Settings.</source>
        <translation>AIモデルがまだダウンロードされていないため、AIは回答できません。ダウンロードの状況は設定の「要約モデル」に表示されます。</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model&apos;s file is damaged.</source>
        <translation>要約は話者名なしで作成されました。AIモデルのファイルが破損しているため、現在は作成し直せません。</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model could not be downloaded.</source>
        <translation>要約は話者名なしで作成されました。AIモデルをダウンロードできなかったため、現在は作成し直せません。</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>要約は話者名なしで作成されました。AIモデルのチャットテンプレートを使用できないため、現在は作成し直せません。設定の「要約モデル」で別のモデルファイルを選択してください。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ 最新</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for the speaker models.</source>
        <translation>この録音の話者は話者モデルを待っています。</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for a speaker model whose file can&apos;t be used. The notice in the library says what to do.</source>
        <translation>この録音の話者は話者モデルを待っていますが、そのファイルを使用できません。対処方法はライブラリ上部のバナーを確認してください。</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for a speaker model whose download failed. Try the download again in the library, or choose a model file you already have.</source>
        <translation>この録音の話者は話者モデルを待っていますが、そのダウンロードに失敗しました。ライブラリでダウンロードを再試行するか、お持ちのモデルファイルを選択してください。</translation>
    </message>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>話者を識別中 %1%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>この録音は話者識別なしで文字起こしされました。今すぐ実行できます。数分かかり、バックグラウンドで動作します。</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>録音の文字起こし中に話者は自動で識別されます。話者をクリックすると名前を付けられます。</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>話者の人数</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>話者を識別</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>再識別</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>別の録音を処理中</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>話者識別に失敗しました: %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>要約は話者名なしで作成されました。</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>要約を再生成</translation>
    </message>
    <message numerus="yes">
        <source>%Ln segment(s) · %1</source>
        <translation>
            <numerusform>%Lnセグメント · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the summary failed: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>要約を作成できませんでした。AIモデルのチャットテンプレートを使用できません。設定の「要約モデル」で別のモデルファイルを選択してください。</translation>
    </message>
    <message>
        <source>No summary yet: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>まだ要約はありません。AIモデルのチャットテンプレートを使用できません。設定の「要約モデル」で別のモデルファイルを選択してください。</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>要約はまだありません。編集した文字起こしから作成されます。</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>要約はまだありません。</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>要約を生成</translation>
    </message>
    <message>
        <source>A summary follows once the transcript is ready.</source>
        <translation>文字起こしが完了すると要約が作成されます。</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>要約を作成中</translation>
    </message>
    <message>
        <source>A new summary follows once the transcript is ready.</source>
        <translation>文字起こしが完了すると新しい要約が作成されます。</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>新しい要約を作成中</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>別の種類で再要約</translation>
    </message>
    <message>
        <source>Ask about this meeting…</source>
        <translation>この会議について質問…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>文字起こしが完了すると質問できます…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>質問するには、この録音を文字起こししてください</translation>
    </message>
    <message>
        <source>Summary &amp; chat</source>
        <translation>要約 &amp; チャット</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>主な決定事項を要約して</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>アクションアイテムは何でしたか？</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>未解決の質問は何ですか？</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>各参加者は何を約束しましたか？</translation>
    </message>
    <message>
        <source>This recording</source>
        <translation>この録音</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>このフォルダー</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>すべての録音</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>「%1」内の録音から回答</translation>
    </message>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>長い録音: 回答には要約と、各質問に最も関連する箇所が使われます。</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>質問をクリア</translation>
    </message>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>必要な質問と回答をクリックしてください</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln件選択</numerusform>
        </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>すべての録音について何でも質問できます</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>「%1」内の録音について何でも質問できます</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>この会議について何でも質問できます</translation>
    </message>
    <message>
        <source>Tolvan finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>Tolvanは質問に合う録音を探し、出典として示します。すべてこのコンピューター内で完結します。</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>回答はこのフォルダーの録音のみから作成され、使われた録音が出典として示されます。すべてこのコンピューター内で完結します。</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>回答は文字起こしから作成され、このコンピューター内で完結します。</translation>
    </message>
    <message numerus="yes">
        <source>Reading %Ln recording(s): %1</source>
        <translation>
            <numerusform>%Ln件の録音を読み込み中: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>録音を検索中</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>文字起こしを読み込み中</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>考え中</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー: %1</translation>
    </message>
    <message numerus="yes">
        <source>Speaker identification finished: %Ln speaker(s) found.</source>
        <translation>
            <numerusform>話者識別が完了しました: %Ln人の話者が見つかりました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribed</source>
        <translation>文字起こし済み</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>要約済み</translation>
    </message>
    <message>
        <source>Transcribe again…</source>
        <translation>再度文字起こし…</translation>
    </message>
    <message>
        <source>Transcribe…</source>
        <translation>文字起こし…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>フォルダーに移動</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>録音一時停止中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録音中</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>録音を保存中…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>録音の準備完了</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>マイクから音が入っていません。</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>マイク設定を確認</translation>
    </message>
    <message>
        <source>Check your sound settings.</source>
        <translation>サウンド設定を確認してください。</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>アプリから録音</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>マイク録音</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ReviewDialogs</name>
    <message>
        <source>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</source>
        <translation>%1はまだダウンロードされていません。文字起こしの開始前に約%2 MBを取得します。</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. It will be downloaded before transcription starts.</source>
        <translation>%1はまだダウンロードされていません。文字起こしの開始前にダウンロードします。</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>話者を再度識別します。付けた名前は、声が一致する箇所で維持されます。</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>エクスポートに失敗しました</translation>
    </message>
    <message>
        <source>Tolvan could not write the file. Check that the folder exists and has free space, then export again.</source>
        <translation>ファイルを書き込めませんでした。フォルダーが存在し空き容量があることを確認してから、もう一度エクスポートしてください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDFとして保存</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDFファイル (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Word文書として保存</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Word文書 (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>プレーンテキストとして保存</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Markdownとして保存</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdownファイル (*.md)</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>話者の名前を変更</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>話者名</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>文字起こしを再実行しますか？</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>再実行</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>この録音を%1で再度文字起こしし、その結果から新しい要約を作成します。現在の文字起こしは保存され、「以前の文字起こし」で読めるため、2つのモデルを比較できます。</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>この録音を%1で再度文字起こしします。現在の文字起こしは保存され、「以前の文字起こし」で読めるため、2つのモデルを比較できます。</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>編集した文字起こしを置き換えますか？</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>再実行して置き換え</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>この文字起こしは手動で編集されています。%1で再実行すると、画面上の内容が新しい文字起こしに置き換わります。編集したバージョンは削除されません。作成したモデルとともに「以前の文字起こし」に保存されますが、表示やエクスポートの対象ではなくなります。</translation>
    </message>
</context>
<context>
    <name>ReviewHeader</name>
    <message>
        <source>Add to folder</source>
        <translation>フォルダーに追加</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>AIチャット</translation>
    </message>
    <message>
        <source>Hide summary &amp; chat</source>
        <translation>要約 &amp; チャットを非表示</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>要約 &amp; チャットを表示</translation>
    </message>
</context>
<context>
    <name>SearchIndexBanner</name>
    <message>
        <source>The disk is full.</source>
        <translation>ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>The library folder cannot be written to.</source>
        <translation>ライブラリのフォルダーに書き込めません。</translation>
    </message>
    <message>
        <source>The library file could not be read or written.</source>
        <translation>ライブラリのファイルを読み書きできませんでした。</translation>
    </message>
    <message>
        <source>Another program kept the library busy.</source>
        <translation>別のプログラムがライブラリを使用中でした。</translation>
    </message>
    <message>
        <source>An unexpected error stopped it.</source>
        <translation>予期しないエラーで中断されました。</translation>
    </message>
    <message>
        <source>The search index could not be repaired.</source>
        <translation>検索インデックスを修復できませんでした。</translation>
    </message>
    <message>
        <source>Repairing the search index… %1%</source>
        <translation>検索インデックスを修復中… %1%</translation>
    </message>
    <message>
        <source>Search still finds every recording, only more slowly. Tolvan tries again at its next start.</source>
        <translation>検索ではすべての録音が引き続き見つかりますが、時間がかかります。Tolvan は次回の起動時に再試行します。</translation>
    </message>
    <message>
        <source>Search still finds every recording meanwhile, only more slowly.</source>
        <translation>その間も検索ですべての録音が見つかりますが、時間がかかります。</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>自分</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>System default</source>
        <translation>システムの既定</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>自動（%1）</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU（%1）— クラッシュ後に停止</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU（%1）</translation>
    </message>
    <message>
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>GPUの使用中にアプリが予期せず終了したため、GPUは使用されません。代わりにCPUが使用されます。</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>GPU（%1）の使用中にアプリが予期せず終了したため、このGPUは使用されません。ほかのオプションは引き続き使えます。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>オーディオ設定</translation>
    </message>
    <message>
        <source>Recordings include a microphone, and none is available.</source>
        <translation>録音にはマイクの音声が含まれますが、使用できるマイクがありません。</translation>
    </message>
    <message>
        <source>Capturing the sound of other apps is not possible. Check the sound settings.</source>
        <translation>ほかのアプリの音声をキャプチャーできません。サウンド設定を確認してください。</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>録音用の入力デバイス</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>マイクが見つかりません</translation>
    </message>
    <message>
        <source>Microphone Gain</source>
        <translation>マイクのゲイン</translation>
    </message>
    <message>
        <source>Adjust microphone level before mixing</source>
        <translation>ミキシング前にマイクのレベルを調整</translation>
    </message>
    <message>
        <source>System Audio Gain</source>
        <translation>システム音声のゲイン</translation>
    </message>
    <message>
        <source>Adjust system audio level before mixing</source>
        <translation>ミキシング前にシステム音声のレベルを調整</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Setup Status</source>
        <translation>セットアップの状態</translation>
    </message>
    <message>
        <source>Required for system audio capture</source>
        <translation>システム音声のキャプチャーに必要</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>未確認</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>利用できません</translation>
    </message>
    <message>
        <source>System audio (%1)</source>
        <translation>システム音声（%1）</translation>
    </message>
    <message>
        <source>System audio</source>
        <translation>システム音声</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>サウンド設定を開く</translation>
    </message>
    <message>
        <source>No mic captured</source>
        <translation>マイクの音声をキャプチャーできません</translation>
    </message>
    <message>
        <source>Connect a microphone or switch one on in the sound settings, then click Re-check.</source>
        <translation>マイクを接続するか、サウンド設定でマイクを有効にしてから、「再確認」をクリックしてください。</translation>
    </message>
    <message>
        <source>No system audio captured</source>
        <translation>システム音声をキャプチャーできません</translation>
    </message>
    <message>
        <source>Check that an output device is active in the sound settings, then click Re-check.</source>
        <translation>サウンド設定で出力デバイスが有効か確認してから、「再確認」をクリックしてください。</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>ファイルのパス</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>録音の保存先</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>音声ファイルの保存場所</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Tolvan starts again.</source>
        <translation>次回Tolvanを起動すると、ライブラリは%1に移動します。</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>移動をキャンセル</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>録音の保存先を選択</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>ライブラリを移動</translation>
    </message>
    <message>
        <source>Tolvan moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>Tolvanは次回起動時に録音、文字起こし、要約を%1に移動し、その後現在のフォルダーから削除します。</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>オフラインモードがオンの間は無効です。</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>サーバーに接続できませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>現在、アップデート情報はありません。</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>アプリの言語</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>アプリの表示言語を選択</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Export logs, crash records, a description of this computer and your settings to a folder you can send to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.</source>
        <translation>ログ、クラッシュ記録、このコンピューターの概要、設定をフォルダーにエクスポートし、サポートに送ることができます。録音、文字起こし、要約、カスタム指示、カスタム語彙が含まれることはありません。</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>診断情報をエクスポート</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>クラッシュレポートを自動送信</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>アプリが予期せず停止した後、次回起動時に短いレポートを送信します: アプリが行っていた処理、クラッシュの種類、スタックトレース。録音、文字起こし、要約、チャットは決して送信されません。</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>匿名の利用統計を送信</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>ユーザーがつまずく箇所の把握にご協力ください: 使用した画面とボタン、アプリのバージョン、システムと言語、コンピューターのメモリー・プロセッサー・グラフィックカードのクラス。ランダムなデバイスIDとともに送信され、録音、文字起こし、要約、チャットが送信されることはありません。</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>個々の話者を自動で識別</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>各録音の文字起こし中に、ほかの参加者を話者1、2、…に分けます。このコンピューター上で動作します。長い録音でCPU時間を節約するにはオフにしてください。</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>AIモデル</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 MBのダウンロード</translation>
    </message>
    <message>
        <source>No model service is configured.</source>
        <translation>モデルサービスが設定されていません。</translation>
    </message>
    <message>
        <source>The model service answered, but without a list of models. Your models stay as they are; try again later.</source>
        <translation>モデルサービスから応答はありましたが、モデルの一覧が含まれていませんでした。お使いのモデルはそのままです。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>アップデートがあります — 上のモデルを確認してください。</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>モデルは最新です。</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>音声認識モデル</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>大きいモデルほど文字起こしの精度は上がりますが、時間がかかり、より多くのメモリーが必要です。</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1（旧版）</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>要約モデル</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>話者セグメンテーションモデル</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>話者音声モデル</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>通話用の話者音声モデル</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1（%2 MB）</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>未インストール</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>ファイルを選択…</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>再ダウンロード</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>アップデートあり: %1（%2 MB）</translation>
    </message>
    <message>
        <source>Update available: %1</source>
        <translation>アップデートあり: %1</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>アップデート中…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>アップデートを適用</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>処理デバイス</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>文字起こしと要約を実行する場所です。変更は次の録音から適用されます。</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>モデル一覧</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>AIモデルの新しいバージョンをサーバーで確認します。</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>モデル一覧を更新</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>アップデートをインストールしました</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>以前のモデルを削除しますか？約%1 MBが解放されます。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>残す</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>文字起こしと要約の完了</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>ほかのアプリを使用中に録音の処理が完了したとき。クリックすると開きます。</translation>
    </message>
    <message>
        <source>App and AI model notices</source>
        <translation>アプリとAIモデルのお知らせ</translation>
    </message>
    <message>
        <source>Notices about Tolvan, such as new AI models for this computer.</source>
        <translation>このコンピューター向けの新しいAIモデルなど、Tolvanに関するお知らせ。</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>ニュースとキャンペーン</translation>
    </message>
    <message>
        <source>Occasional product news and discounts. Off unless you turn it on.</source>
        <translation>ときどき製品ニュースや割引をお届けします。オンにしない限りオフです。</translation>
    </message>
    <message>
        <source>Tolvan can&apos;t show notifications yet</source>
        <translation>Tolvanはまだ通知を表示できません</translation>
    </message>
    <message>
        <source>No notification service answered. Until one runs, nothing appears on screen.</source>
        <translation>通知サービスが応答しませんでした。サービスが動作するまで、画面には何も表示されません。</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>通知を許可</translation>
    </message>
    <message>
        <source>Notifications are turned off for Tolvan in the system settings</source>
        <translation>システム設定でTolvanの通知がオフになっています</translation>
    </message>
    <message>
        <source>Only the system settings can turn them back on. Until then, notices still wait under the bell in the top bar.</source>
        <translation>通知をオンに戻せるのはシステム設定だけです。それまでは、お知らせはトップバーのベルの下に保持されます。</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>システム設定を開く</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>インターネットに接続しない</translation>
    </message>
    <message>
        <source>Tolvan then makes no connection on its own: no update checks, usage statistics, crash reports or notifications. Models download only when you start them, from the public model hub.</source>
        <translation>Tolvanは自ら接続を行いません: アップデートの確認、利用統計、クラッシュレポート、通知はすべて行われません。モデルは、ユーザーが開始したときにのみ公開モデルハブからダウンロードされます。</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>現在の録音または文字起こしが完了すると再起動できます。</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>データベース全体の暗号化</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and stored securely in your system keyring. You may see a system prompt asking for keyring access — this is expected. Changes take effect after restarting Tolvan.</source>
        <translation>録音データベースをAES-256で暗号化します。固有のキーが生成され、システムのキーリングに安全に保存されます。キーリングへのアクセスを求めるシステムのダイアログが表示されることがありますが、問題ありません。変更はTolvanの再起動後に有効になります。</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Restart Tolvan to apply the encryption change.</source>
        <translation>暗号化の変更を適用するには、Tolvanを再起動してください。</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>要約</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>自動で要約を作成</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>文字起こしのたびに要約を作成します。文字起こしだけが必要な場合はオフにしてください。要約は後から作成できます（文字起こしを編集した後など）。</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>既定の要約タイプ</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>新しい要約の作成方法です。どの録音も、要約パネルから別のタイプで再要約できます。</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>カスタム指示</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>どのようなメモを作成するかモデルに指示します。例: 「顧客の要望をすべて、誰が求めたかとともに列挙して。」要約は録音の言語で作成されます。</translation>
    </message>
    <message>
        <source>Describe the notes you want…</source>
        <translation>作成したいメモを記述…</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>録音に自動で名前を付ける</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>「録音 - 2026-10-02 14:30」のようなタイトルを、要約に基づく短いタイトルに置き換えます。自分で入力したタイトルは変更されません。</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>新しい録音を自動で文字起こし</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>録音が保存されるか、ファイルが追加されるとすぐに文字起こしを開始します。録音ごとにモデルと処理デバイスを先に選ぶ場合はオフにしてください。</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>話されている言語</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>既定では音声から検出します。録音が常に同じ言語の場合や、検出が誤っていた場合は言語を選択してください。</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>カスタム語彙</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>文字起こしで指定どおりに表記したい名前、製品用語、略語。コンマ区切りまたは1行に1つずつ入力します。新しい文字起こしと再文字起こしに適用されます。</translation>
    </message>
    <message>
        <source>e.g. Tolvan, Sigma, OKR</source>
        <translation>例: Tolvan, Sigma, OKR</translation>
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
        <translation>展開中…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>ローカルAIを準備</translation>
    </message>
    <message>
        <source>Tolvan needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>このコンピューターで文字起こしと要約を行うには、ローカルモデルが必要です。セットアップは1回だけで、録音はローカルに保存されたままです。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>またはローカルファイルを選択</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>全体の進行状況</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Some model files can&apos;t be used. Their rows say why and what to do.</source>
        <translation>使用できないモデルファイルがあります。理由と対処方法は各行に表示されています。</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. The others go on downloading; then you can try again, or choose a file you already have for a failed one now.</source>
        <translation>一部のモデルをダウンロードできませんでした。ほかのモデルのダウンロードは続いています。完了後に再試行するか、失敗したモデルについては今すぐお持ちのファイルを選択できます。</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>一部のモデルをダウンロードできませんでした。録音は待機し、モデルがそろうと文字起こしされます。再試行するか、お持ちのファイルを選択してください。</translation>
    </message>
    <message>
        <source>All downloads complete - Tolvan is fully ready!</source>
        <translation>すべてのダウンロードが完了しました - Tolvanの準備が整いました!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>セットアップを開始</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>ダウンロード中…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Whisperモデルファイルを選択</translation>
    </message>
    <message>
        <source>Select speaker model file: %1</source>
        <translation>話者モデルファイルを選択: %1</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Llama/Qwenモデルファイルを選択</translation>
    </message>
    <message>
        <source>Whisper models (*.bin)</source>
        <translation>Whisperモデル (*.bin)</translation>
    </message>
    <message>
        <source>Speaker models (*.onnx)</source>
        <translation>話者モデル (*.onnx)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Llama/Qwen models (*.gguf)</source>
        <translation>Llama/Qwenモデル (*.gguf)</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
</context>
<context>
    <name>SummaryPresets</name>
    <message>
        <source>Interview</source>
        <translation>インタビュー</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>講義</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>会議</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>ボイスメモ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
</context>
<context>
    <name>SystemAudioBanner</name>
    <message>
        <source>Computer audio isn&apos;t being recorded: recording other apps is off for Tolvan. Your microphone is being recorded.</source>
        <translation>コンピューターの音声は録音されていません: Tolvanのほかのアプリの録音がオフになっています。マイクは録音されています。</translation>
    </message>
    <message>
        <source>Computer audio stopped. Recording continues with your microphone.</source>
        <translation>コンピューターの音声が停止しました。マイクで録音を続けています。</translation>
    </message>
    <message>
        <source>Enable for next time</source>
        <translation>次回から有効にする</translation>
    </message>
</context>
<context>
    <name>SystemNotifier</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
</context>
<context>
    <name>TextEditMenu</name>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>TimestampsView</name>
    <message>
        <source>↓ Latest</source>
        <translation>↓ 最新</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>自分</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>新しい話者</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>「%1」の名前を変更…</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Saving recording…</source>
        <translation>録音を保存中…</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>録音の準備完了</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>新規録音</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>マイクを録音</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>マイクから録音</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>アプリから録音</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>任意のアプリの音声を録音</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>ファイルをインポート</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>音声または動画ファイルを追加</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>アプリがGPUの使用中に予期せず終了したため、GPUオプションが停止されました。設定で再度試すことができます。</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>要約は作成されません。後から作成できます。</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>自動（%1）</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU（%1）— クラッシュ後に停止</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU（%1）</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>再度文字起こし</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>音声認識モデル</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 MBのダウンロード</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>処理デバイス</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>話されている言語</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TranscriptPane</name>
    <message>
        <source>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</source>
        <translation>この文字起こしは録音内の音声と一致しないようなので、要約は作成されませんでした。言語が誤って検出された可能性があります。話されている言語を選んで再度文字起こししてください。</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>再度文字起こし</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>再文字起こしに失敗したため、以前の文字起こしを保持しました。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>認識されたテキストが順次表示されます。文字起こしが完了したら編集できます。</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript…</source>
        <translation>文字起こしを検索…</translation>
    </message>
</context>
<context>
    <name>TranscriptTabRow</name>
    <message>
        <source>Transcribed with %1</source>
        <translation>%1で文字起こし</translation>
    </message>
    <message>
        <source>Re-transcribing…</source>
        <translation>再文字起こし中…</translation>
    </message>
    <message>
        <source>Identifying speakers…</source>
        <translation>話者を識別中…</translation>
    </message>
    <message>
        <source>Writing summary…</source>
        <translation>要約を作成中…</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>処理中…</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>話者</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>%1で文字起こし済み。クリックすると別のモデルで再実行します。</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>以前の文字起こし（%1）</translation>
    </message>
    <message>
        <source>Transcribe again…</source>
        <translation>再度文字起こし…</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>自動検出</translation>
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
        <translation>ボイスメモを録音</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>会議を録音</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>録音を停止</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>UpdateKit</name>
    <message>
        <source>Version %1 of %2 is available (you have %3). Open its download page?</source>
        <translation>%2のバージョン%1が利用可能です（現在のバージョン: %3）。ダウンロードページを開きますか？</translation>
    </message>
    <message>
        <source>This update is required.</source>
        <translation>このアップデートは必須です。</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>ダウンロードページを開く</translation>
    </message>
    <message>
        <source>You are running the latest version (%1).</source>
        <translation>最新バージョン（%1）を使用しています。</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェア・アップデート</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>アップデート情報を読み取れませんでした。</translation>
    </message>
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Tolvan did not close properly</source>
        <translation>Tolvanが正しく終了しませんでした</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs, crash records, a description of this computer and your settings to a folder and send it to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.</source>
        <translation>前回のセッションが予期せず終了しました。アプリのログとクラッシュ記録、このコンピューターの概要、設定をフォルダーにエクスポートして、サポートに送ることができます。録音、文字起こし、要約、カスタム指示、カスタム語彙が含まれることはありません。</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>診断情報をエクスポート</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>話者を識別中</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>処理中です</translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>Tolvanが録音の話者を識別しています。文字起こしは保存済みです。今終了するとこの処理は停止しますが、録音から再開できます。</translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Tolvan.</source>
        <translation>Tolvanが録音の話者を識別しています。文字起こしは保存済みです。今終了すると、次回Tolvanを開いたときに話者が再度識別されます。</translation>
    </message>
    <message>
        <source>Tolvan is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Tolvan.</source>
        <translation>Tolvanは録音の文字起こしまたは要約を実行中です。今終了すると処理は停止し、次回Tolvanを開いたときに再開されます。</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>それでも終了</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>文字起こしが待機中です</translation>
    </message>
    <message>
        <source>AI models are downloading</source>
        <translation>AIモデルをダウンロード中です</translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation>TolvanはまだAIモデルをダウンロードしています。モデルを待っている録音は、ダウンロードが完了しだい文字起こしされます。今終了するとダウンロードは一時停止し、次回Tolvanを開いたときに再開されます。</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Tolvan.</source>
        <translation>一部の録音がAIモデルを待っています。次回Tolvanを開いてモデルがインストールされると、文字起こしされます。</translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation>TolvanはまだAIモデルをダウンロードしています。今終了するとダウンロードは一時停止し、次回Tolvanを開いたときに再開されます。</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Keep Tolvan open</source>
        <translation>Tolvanを開いたままにする</translation>
    </message>
    <message>
        <source>Recording in progress</source>
        <translation>録音中です</translation>
    </message>
    <message>
        <source>Tolvan is recording. If you quit now, the recording stops and is finished the next time you open Tolvan.</source>
        <translation>Tolvanは録音中です。今終了すると録音は停止し、次回Tolvanを開いたときに仕上げられます。</translation>
    </message>
</context>
</TS>
