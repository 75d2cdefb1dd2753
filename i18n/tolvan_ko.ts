<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AppDialog</name>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ApplicationInfoModel</name>
    <message>
        <source>Display name</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <source>Display icon path</source>
        <translation>표시 아이콘 경로</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>표시 버전</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>게시자</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>설치 위치</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>제거 문자열</translation>
    </message>
    <message>
        <source>URL info about</source>
        <translation>정보 URL</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>연락처</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Help link</source>
        <translation>도움말 링크</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>도움말 전화번호</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>애플리케이션 경로</translation>
    </message>
</context>
<context>
    <name>AudioDeviceModel</name>
    <message>
        <source>Device ID</source>
        <translation>장치 ID</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>장치 이름</translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation>기본 장치</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>복구된 녹음</translation>
    </message>
</context>
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>AI 모델을 불러올 수 없습니다. 설정의 AI 모델 항목을 확인하세요.</translation>
    </message>
    <message>
        <source>The AI model&apos;s chat template can&apos;t be used, so the AI can&apos;t answer. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>AI 모델의 채팅 템플릿을 사용할 수 없어 AI가 답변할 수 없습니다. 설정의 &quot;요약 모델&quot;에서 다른 모델 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>이 전사본은 이 컴퓨터의 AI 채팅에 너무 깁니다. 더 구체적으로 질문해 보세요.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>이번에는 AI가 답변하지 못했습니다. 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>ChatSidebar</name>
    <message>
        <source>Summary</source>
        <translation>요약</translation>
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
            <numerusform>메시지 %Ln개 복사됨</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>질문과 답변 복사</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>메시지 선택</translation>
    </message>
</context>
<context>
    <name>ConsentQuestions</name>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation>전사가 끝날 때마다 요약을 작성할까요?</translation>
    </message>
    <message>
        <source>Tolvan can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>Tolvan은 전사본이 준비되는 즉시 요약을 작성할 수 있습니다. 먼저 편집하거나 익명화하는 등 텍스트만 필요하다면 나중에 클릭 한 번으로 요약을 생성할 수 있습니다. 이 설정은 설정에서 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>예, 자동으로</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>아니요, 직접 하겠습니다</translation>
    </message>
    <message>
        <source>Turn on notifications?</source>
        <translation>알림을 켤까요?</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>팁, 소식, 혜택 정보도 받기</translation>
    </message>
    <message>
        <source>Tolvan can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>다른 앱을 사용하는 동안 전사본이나 요약이 준비되거나 이 컴퓨터에 더 나은 AI 모델이 준비되면 Tolvan이 알려 드립니다. 이 설정은 언제든지 설정에서 변경할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>MMM d, yyyy</source>
        <extracomment>d = day, MMM = short month name, yyyy = year; German &quot;d. MMM yyyy&quot;</extracomment>
        <translation>yyyy년 M월 d일</translation>
    </message>
</context>
<context>
    <name>DesktopSettings</name>
    <message>
        <source>No sound settings program is installed. Open your desktop&apos;s sound settings or volume control and check the microphone there.</source>
        <translation>사운드 설정 프로그램이 설치되어 있지 않습니다. 데스크톱의 사운드 설정이나 볼륨 조절을 열고 그곳에서 마이크를 확인하세요.</translation>
    </message>
    <message>
        <source>No notification settings program is installed. Open your desktop&apos;s notification settings and allow notifications for Tolvan there.</source>
        <translation>알림 설정 프로그램이 설치되어 있지 않습니다. 데스크톱의 알림 설정을 열고 그곳에서 Tolvan의 알림을 허용하세요.</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>화자 모델을 찾을 수 없음: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>화자 식별을 위해 %1을(를) 변환할 수 없습니다</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>이 녹음은 너무 길어서 사용 가능한 메모리로는 화자를 식별할 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>화자 모델을 초기화할 수 없습니다</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>화자 분리에 실패했습니다</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>이 녹음의 오디오 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The speakers could not be saved.</source>
        <translation>화자를 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Changes not saved yet. Tolvan keeps trying.</source>
        <translation>변경 사항이 아직 저장되지 않았습니다. Tolvan이 계속 시도합니다.</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>모든 변경 사항은 자동으로 저장됩니다</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>원래대로 되돌리기</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>전사본 없음</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>&apos;%1&apos; 중에 앱이 예기치 않게 중지되었습니다</translation>
    </message>
</context>
<context>
    <name>ExportChip</name>
    <message>
        <source>Exporting…</source>
        <translation>내보내는 중…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation>TXT, PDF, MD로 내보내기</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%Ln selected)</source>
        <translation>
            <numerusform>AI 채팅 포함(%Ln개 선택됨)</numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation>AI 채팅 포함</translation>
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
        <translation>일반 텍스트 (.txt)</translation>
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
        <translation>저장됨: “%1”</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>FolderDialogs</name>
    <message numerus="yes">
        <source>Its %Ln recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>이 폴더의 녹음 %Ln개는 폴더 없이 라이브러리에 남습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>녹음 삭제</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>녹음과 오디오 파일이 영구적으로 삭제됩니다. 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>녹음 이름 변경</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>녹음 이름</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>폴더 이름(예: 채용 면접)</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>폴더 이름 변경</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; 폴더가 이미 있습니다.</translation>
    </message>
    <message>
        <source>The folder could not be renamed.</source>
        <translation>폴더 이름을 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>폴더 이름이 변경되지 않음</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>폴더 삭제</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>&quot;%1&quot;을(를) 삭제할까요?</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>폴더가 비어 있습니다.</translation>
    </message>
    <message>
        <source>Recording Not Deleted</source>
        <translation>녹음이 삭제되지 않음</translation>
    </message>
    <message>
        <source>The recording&apos;s files could not be set aside for deletion, so nothing was deleted. Check that the library folder can be written to, then try again.</source>
        <translation>삭제를 위해 녹음 파일을 옮겨 둘 수 없어 아무것도 삭제되지 않았습니다. 라이브러리 폴더에 쓸 수 있는지 확인한 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Recording Not Renamed</source>
        <translation>녹음 이름이 변경되지 않음</translation>
    </message>
    <message>
        <source>The recording could not be renamed. Check that the library folder can be written to, then try again.</source>
        <translation>녹음 이름을 변경할 수 없습니다. 라이브러리 폴더에 쓸 수 있는지 확인한 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Folder Not Created</source>
        <translation>폴더가 만들어지지 않음</translation>
    </message>
    <message>
        <source>The folder could not be created. Check that the library folder can be written to, then try again.</source>
        <translation>폴더를 만들 수 없습니다. 라이브러리 폴더에 쓸 수 있는지 확인한 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Folder Not Deleted</source>
        <translation>폴더가 삭제되지 않음</translation>
    </message>
    <message>
        <source>The folder could not be deleted. Its recordings stay in it. Check that the library folder can be written to, then try again.</source>
        <translation>폴더를 삭제할 수 없습니다. 폴더 안의 녹음은 그대로 남아 있습니다. 라이브러리 폴더에 쓸 수 있는지 확인한 다음 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>모든 녹음</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>폴더 없음</translation>
    </message>
    <message>
        <source>New folder…</source>
        <translation>새 폴더…</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;…</source>
        <translation>&quot;%1&quot; 이름 변경…</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;…</source>
        <translation>&quot;%1&quot; 삭제…</translation>
    </message>
</context>
<context>
    <name>ImportBanner</name>
    <message>
        <source>Importing…</source>
        <translation>가져오는 중…</translation>
    </message>
</context>
<context>
    <name>ImportFlow</name>
    <message>
        <source>Interview</source>
        <translation>인터뷰</translation>
    </message>
    <message>
        <source>Questions and answers, usually two people</source>
        <translation>질문과 답변, 보통 두 사람</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>강의</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>강연이나 수업, 주로 화자 한 명</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>음성 메모</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>나만의 메모, 화자 한 명</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>회의</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>여러 사람의 토론</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>기본 요약 유형 사용</translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation>이 파일들을 가져올 수 없음</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>이 파일들은 가져올 수 없습니다. 지원 형식: %1</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>오디오 트랙이 없습니다</translation>
    </message>
    <message>
        <source>its sound is in a format Tolvan can&apos;t decode (%1)</source>
        <translation>Tolvan이 디코딩할 수 없는 오디오 형식입니다(%1)</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>파일이 더 이상 없습니다</translation>
    </message>
    <message>
        <source>it has %1 sound channels; Tolvan reads at most %2</source>
        <translation>오디오 채널이 %1개입니다(Tolvan은 최대 %2개까지 읽을 수 있습니다)</translation>
    </message>
    <message>
        <source>its sound is sampled at %1 Hz; Tolvan reads %2 to %3 Hz</source>
        <translation>오디오 샘플링 레이트가 %1 Hz입니다(Tolvan은 %2~%3 Hz를 읽을 수 있습니다)</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Tolvan can read, or it is damaged</source>
        <translation>Tolvan이 읽을 수 있는 오디오 또는 비디오 파일이 아니거나 손상되었습니다</translation>
    </message>
    <message>
        <source>Files Not Imported</source>
        <translation>가져오지 못한 파일</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %Ln file(s)</source>
        <translation>
            <numerusform>파일 %Ln개를 복사하지 못했습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>Select audio files to add</source>
        <translation>추가할 오디오 파일 선택</translation>
    </message>
    <message>
        <source>Audio &amp; video files (%1)</source>
        <translation>오디오 &amp; 비디오 파일 (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation>오디오 또는 비디오 파일을 놓으면 전사합니다</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>이 파일을 가져올 수 없음</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…외 %1개</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>나머지 가져오기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>어떤 녹음인가요?</translation>
    </message>
    <message numerus="yes">
        <source>What are these %Ln recordings?</source>
        <translation>
            <numerusform>이 녹음 %Ln개는 어떤 종류인가요?</numerusform>
        </translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Tolvan looks for. You can change both later.</source>
        <translation>요약 종류와 Tolvan이 찾을 화자 수를 정합니다. 둘 다 나중에 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹음</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>화자 수</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>폴더 없음</translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation>파일 복사됨</translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message>
        <source>Transcriptions</source>
        <translation>전사본</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>항목 %Ln개</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>검색 중…</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries…</source>
        <translation>제목, 전사본, 요약 검색…</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>목록 보기</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>격자 보기</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>제목순</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>오래된 순</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>최신 순</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>비공개 녹음 하나로 시작하세요</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Tolvan saves it locally and starts the transcript and summary automatically.</source>
        <translation>음성 메모를 녹음하거나 오디오를 가져오세요. Tolvan이 로컬에 저장하고 전사와 요약을 자동으로 시작합니다.</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>음성 메모 시작</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>오디오 가져오기</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>아직 전사되지 않음</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;…&quot; menu.</source>
        <translation>이 폴더에 아직 녹음이 없습니다. 이 폴더를 선택한 동안 새 녹음과 가져온 파일이 여기에 저장되며, 녹음의 &quot;…&quot; 메뉴에서 녹음을 여기로 옮길 수 있습니다.</translation>
    </message>
    <message>
        <source>No recordings match your search.</source>
        <translation>검색과 일치하는 녹음이 없습니다.</translation>
    </message>
    <message>
        <source>No recordings match this filter.</source>
        <translation>이 필터와 일치하는 녹음이 없습니다.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Tolvan - Local Transcription</source>
        <translation>Tolvan - 로컬 전사</translation>
    </message>
    <message>
        <source>In queue…</source>
        <translation>대기열에 있음…</translation>
    </message>
    <message>
        <source>Waiting for the speech model, whose download failed</source>
        <translation>음성 모델 대기 중(다운로드 실패)</translation>
    </message>
    <message>
        <source>Waiting for the speech model, whose file can&apos;t be used</source>
        <translation>음성 모델 대기 중(파일을 사용할 수 없음)</translation>
    </message>
    <message>
        <source>Waiting for the summary model, whose download failed</source>
        <translation>요약 모델 대기 중(다운로드 실패)</translation>
    </message>
    <message>
        <source>Waiting for the summary model, whose file can&apos;t be used</source>
        <translation>요약 모델 대기 중(파일을 사용할 수 없음)</translation>
    </message>
    <message>
        <source>Waiting for models (%1%)</source>
        <translation>모델 대기 중(%1%)</translation>
    </message>
    <message>
        <source>Waiting for models</source>
        <translation>모델 대기 중</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>전사 중…</translation>
    </message>
    <message>
        <source>Summarizing…</source>
        <translation>요약 중…</translation>
    </message>
    <message>
        <source>Identifying speakers…</source>
        <translation>화자 식별 중…</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>요약 실패</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>전사 실패</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>전사본 확인</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>다운로드 후 요약</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>전사되지 않음</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>전사본 없음</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>요약 없음</translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation>미처리</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>처리됨</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1시간 %2분</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>폴더 없음</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>모든 녹음</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹음</translation>
    </message>
</context>
<context>
    <name>ModelDownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation>전사본이 준비되었습니다. AI 다운로드를 마무리하는 중이며(%1%), 완료되면 요약이 추가됩니다.</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>음성 모델을 다운로드하는 중입니다(%1%). 지금 녹음할 수 있으며 전사는 자동으로 시작됩니다.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added and speakers identified when it&apos;s done.</source>
        <translation>전사본이 준비되었습니다. AI 다운로드를 마무리하는 중이며(%1%), 완료되면 요약이 추가되고 화자가 식별됩니다.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); speakers are identified when it&apos;s done.</source>
        <translation>전사본이 준비되었습니다. AI 다운로드를 마무리하는 중이며(%1%), 완료되면 화자가 식별됩니다.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%).</source>
        <translation>전사본이 준비되었습니다. AI 다운로드를 마무리하는 중입니다(%1%).</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>AI 모델이 아직 설치되지 않았습니다. 지금 녹음할 수 있지만, 모델이 설치될 때까지 전사는 시작되지 않습니다.</translation>
    </message>
    <message>
        <source>%1 could not be downloaded: %2. Recordings wait for it. Try again, or choose a model file you already have.</source>
        <translation>%1을(를) 다운로드하지 못했습니다: %2. 녹음이 이 모델을 기다리고 있습니다. 다시 시도하거나 이미 있는 모델 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>%1 could not be downloaded. Recordings wait for it. Try again, or choose a model file you already have.</source>
        <translation>%1을(를) 다운로드하지 못했습니다. 녹음이 이 모델을 기다리고 있습니다. 다시 시도하거나 이미 있는 모델 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>AI 모델 다운로드가 중단되었습니다. 인터넷 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Waiting to retry… (%1)</source>
        <translation>다시 시도하기를 기다리는 중… (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>자세히</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>설정 마치기</translation>
    </message>
</context>
<context>
    <name>ModelDownloadDialog</name>
    <message>
        <source>%1 can&apos;t be used</source>
        <translation>%1을(를) 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>%1%  ·  %2 of %3 MB</source>
        <translation>%1%  ·  %2/%3MB</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Could not download %1</source>
        <translation>%1을(를) 다운로드할 수 없습니다</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 다운로드 중</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>%1 다운로드가 끝나기를 기다리는 중입니다. 다음으로 %2, 그다음 전사가 시작됩니다.</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>모델이 준비되면 전사가 자동으로 시작됩니다. 이 창을 숨기고 그동안 앱을 계속 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>다운로드 취소</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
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
        <translation>&apos;%1&apos;과(와) 일치하는 릴리스 에셋이 없습니다</translation>
    </message>
    <message>
        <source>Binary &apos;%1&apos; not found in archive</source>
        <translation>아카이브에서 바이너리 &apos;%1&apos;을(를) 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Failed to copy binary to %1</source>
        <translation>바이너리를 %1(으)로 복사하지 못했습니다</translation>
    </message>
    <message>
        <source>Extraction failed (exit %1)</source>
        <translation>압축 해제 실패(종료 코드 %1)</translation>
    </message>
    <message>
        <source>Extraction failed: %1 could not be started</source>
        <translation>압축 해제 실패: %1을(를) 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation>디스크 여유 공간이 부족합니다: %1MB 필요, %2MB 남음.</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>임시 파일을 쓸 수 없음: %1</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>다운로드 실패: %1</translation>
    </message>
    <message>
        <source>The server sent something other than the file</source>
        <translation>서버가 파일이 아닌 다른 것을 보냈습니다</translation>
    </message>
    <message>
        <source>The server resumed at another position</source>
        <translation>서버가 다른 위치에서 전송을 다시 시작했습니다</translation>
    </message>
    <message>
        <source>The server stopped sending</source>
        <translation>서버가 전송을 멈췄습니다</translation>
    </message>
    <message>
        <source>The connection closed after %1 of %2 MB</source>
        <translation>%2MB 중 %1MB를 받은 후 연결이 닫혔습니다</translation>
    </message>
    <message>
        <source>The server redirected to an unusable address</source>
        <translation>서버가 사용할 수 없는 주소로 리디렉션했습니다</translation>
    </message>
    <message>
        <source>A redirect from https to http was refused</source>
        <translation>https에서 http로의 리디렉션을 거부했습니다</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>리디렉션이 너무 많습니다</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>모델 파일을 저장할 수 없습니다. 디스크 여유 공간이 충분한지 확인하세요.</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>다운로드 실패: HTTP %1</translation>
    </message>
    <message>
        <source>The downloaded program has no checksum to verify it against</source>
        <translation>다운로드한 프로그램에 검증할 체크섬이 없습니다</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>다운로드한 파일이 무결성 검사를 통과하지 못했습니다</translation>
    </message>
    <message>
        <source>Whisper Small</source>
        <translation>Whisper Small</translation>
    </message>
    <message>
        <source>Fastest. Works well on any machine.</source>
        <translation>가장 빠름. 어떤 컴퓨터에서도 잘 작동합니다.</translation>
    </message>
    <message>
        <source>Whisper Medium</source>
        <translation>Whisper Medium</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>더 정확함. GPU가 없으면 눈에 띄게 느립니다.</translation>
    </message>
    <message>
        <source>Whisper Large v3 Turbo</source>
        <translation>Whisper Large v3 Turbo</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>가장 정확하며, GPU에서는 Medium보다 빠릅니다.</translation>
    </message>
    <message>
        <source>Qwen 3.5 2B</source>
        <translation>Qwen 3.5 2B</translation>
    </message>
    <message>
        <source>AI summarization model</source>
        <translation>AI 요약 모델</translation>
    </message>
    <message>
        <source>Speaker turn detection model</source>
        <translation>화자 전환 감지 모델</translation>
    </message>
    <message>
        <source>Speaker voice embedding model</source>
        <translation>화자 음성 임베딩 모델</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call</source>
        <translation>통화 상대방용 음성 모델</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>화자 구간 분할</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>화자 음성</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>통화 화자 음성</translation>
    </message>
    <message>
        <source>The model file&apos;s chat template can&apos;t be used. Choose another model file.</source>
        <translation>모델 파일의 채팅 템플릿을 사용할 수 없습니다. 다른 모델 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>The model file is damaged. Download it again.</source>
        <translation>모델 파일이 손상되었습니다. 다시 다운로드하세요.</translation>
    </message>
    <message>
        <source>The model file is damaged. Choose another model file.</source>
        <translation>모델 파일이 손상되었습니다. 다른 모델 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>The download keeps breaking off.</source>
        <translation>다운로드가 계속 중간에 끊깁니다.</translation>
    </message>
    <message>
        <source>%1. What was downloaded so far is kept, and the next try continues from there.</source>
        <translation>%1. 지금까지 다운로드한 부분은 유지되며, 다음 시도에서 그 지점부터 이어서 받습니다.</translation>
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
        <translation>전사 진행 중…</translation>
    </message>
    <message>
        <source>This recording waits for the speech model, whose file can&apos;t be used. The notice in the library says what to do.</source>
        <translation>이 녹음은 음성 모델을 기다리고 있지만 모델 파일을 사용할 수 없습니다. 라이브러리의 안내에서 해결 방법을 확인하세요.</translation>
    </message>
    <message>
        <source>This recording waits for the speech model, whose download failed. Try the download again in the library, or choose a model file you already have.</source>
        <translation>이 녹음은 음성 모델을 기다리고 있지만 모델 다운로드에 실패했습니다. 라이브러리에서 다운로드를 다시 시도하거나 이미 있는 모델 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>This recording waits for the speech model to finish downloading.</source>
        <translation>이 녹음은 음성 모델 다운로드가 끝나기를 기다리고 있습니다.</translation>
    </message>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>이 녹음은 아직 전사되지 않았습니다.</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>이 파일에서 음성을 찾지 못했습니다. 음악, 잡음 또는 무음만 있을 수 있습니다: 재생하여 확인하세요.</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and is the input chosen in the sound settings.</source>
        <translation>이 녹음에서 음성을 찾지 못했습니다. 누군가 말했다면 마이크가 소리를 받지 못한 것입니다: 음소거되지 않았는지, 사운드 설정에서 입력으로 선택되어 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Tolvan couldn&apos;t read the audio in this file. It may be damaged, or in a format Tolvan can&apos;t decode.</source>
        <translation>Tolvan이 이 파일의 오디오를 읽을 수 없습니다. 파일이 손상되었거나 Tolvan이 디코딩할 수 없는 형식일 수 있습니다.</translation>
    </message>
    <message>
        <source>There wasn&apos;t enough memory to load the speech model. Close other programs or choose a smaller model, then transcribe again.</source>
        <translation>음성 모델을 불러올 메모리가 부족했습니다. 다른 프로그램을 닫거나 더 작은 모델을 선택한 다음 다시 전사하세요.</translation>
    </message>
    <message>
        <source>The transcript could not be saved to your library. Free some disk space or check that the library folder can be written to, then transcribe again.</source>
        <translation>전사본을 라이브러리에 저장할 수 없습니다. 디스크 공간을 확보하거나 라이브러리 폴더에 쓸 수 있는지 확인한 다음 다시 전사하세요.</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>전사에 실패했습니다. 다른 모델이나 CPU 등으로 다시 시도할 수 있습니다.</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>마이크 설정</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>전사</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>요약 준비됨</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>전사본 준비됨</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>녹음을 열려면 클릭하세요.</translation>
    </message>
</context>
<context>
    <name>NotificationsBell</name>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>더 빠르게</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>더 정확하게</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>모든 작업이 이 컴퓨터에서 실행됩니다</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>녹음하거나 파일을 끌어다 놓기</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>화자가 구분된 전사본과 요약</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>질문, 검색, 내보내기</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>녹음, 전사본, 요약이 여기에서 만들어지고 보관됩니다.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. An AI model file can&apos;t be used; you can record now and replace it later.</source>
        <translation>녹음, 전사본, 요약은 이 컴퓨터에서 만들어지고 보관됩니다. 사용할 수 없는 AI 모델 파일이 있습니다. 지금 녹음할 수 있으며, 나중에 파일을 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded; you can record now, and later try again or choose a model file you already have.</source>
        <translation>녹음, 전사본, 요약은 이 컴퓨터에서 만들어지고 보관됩니다. 일부 AI 모델을 다운로드하지 못했습니다. 지금 녹음할 수 있으며, 나중에 다시 시도하거나 이미 있는 모델 파일을 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>녹음, 전사본, 요약이 여기에서 만들어지고 보관됩니다. 지금 AI 모델을 다운로드하는 중이며, 그동안에도 녹음할 수 있습니다.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>녹음, 전사본, 요약이 여기에서 만들어지고 보관됩니다. AI 모델은 설정을 시작하면 다운로드됩니다.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window.</source>
        <translation>마이크를 녹음하거나 &quot;앱에서 녹음&quot;으로 통화를 녹음하세요. 오디오와 비디오 파일은 창으로 끌어다 놓을 수 있습니다.</translation>
    </message>
    <message>
        <source>Tolvan tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>Tolvan이 화자를 구분하며, 화자 이름을 지정할 수 있습니다. 요약은 선택 사항입니다: 회의, 인터뷰, 강의 또는 음성 메모.</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>모든 녹음에 걸쳐 질문하고, 전사본 안을 검색하고, Word나 PDF로 내보내세요.</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>AI 모델 준비 완료</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>AI 모델 다운로드 중, %1%</translation>
    </message>
    <message>
        <source>Tolvan gets useful in one recording</source>
        <translation>녹음 한 번으로 Tolvan이 유용해집니다</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>%1/%2단계</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1(이 컴퓨터에 권장)</translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation>%1, 설치됨</translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation>%1, %2MB</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
</context>
<context>
    <name>PlayerStrip</name>
    <message>
        <source>Playback is paused while recording.</source>
        <translation>녹음 중에는 재생이 일시 중지됩니다.</translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation>이전 전사본</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>이 녹음을 다른 모델로 다시 실행할 때 보관된 것으로, 서로 비교할 수 있습니다.</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation> (편집 내용 포함)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료됨</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Whisper 전사</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>AI 요약</translation>
    </message>
    <message>
        <source>Processing Queue</source>
        <translation>처리 대기열</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>항목 %Ln개</numerusform>
        </translation>
    </message>
    <message>
        <source>Search by title or date…</source>
        <translation>제목 또는 날짜로 검색…</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>오래된 순</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>최신 순</translation>
    </message>
    <message>
        <source>No recordings are waiting to be processed.</source>
        <translation>처리를 기다리는 녹음이 없습니다.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Summary</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>AI 채팅</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>전사</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>암호화 키를 찾을 수 없음</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keyring.</source>
        <translation>키링에서 데이터베이스 암호화 키를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>암호화 없이 계속</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>데이터베이스 초기화 오류</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>데이터베이스를 초기화하지 못했습니다.</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>데이터베이스 디렉터리가 쓰기 금지되어 있거나 사용할 수 없습니다.

현재 경로: %1

다른 저장 위치를 선택하시겠습니까?</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>라이브러리를 찾을 수 없음</translation>
    </message>
    <message>
        <source>Tolvan cannot find your library in %1.</source>
        <translation>%1에서 라이브러리를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>외장 드라이브에 있다면 드라이브를 연결하고 &quot;다시 시도&quot;를 클릭하세요. 드라이브의 이름이나 문자가 바뀌었다면 라이브러리가 현재 있는 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>폴더 선택…</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>새 라이브러리 시작</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>라이브러리 이동 중</translation>
    </message>
    <message>
        <source>There is already a Tolvan library in %1.</source>
        <translation>%1에 이미 Tolvan 라이브러리가 있습니다.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>대신 그 라이브러리를 열까요? 현재 라이브러리는 %1에 그대로 있습니다.</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>그 라이브러리 열기</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>현재 라이브러리 유지</translation>
    </message>
    <message>
        <source>Moving your library to %1…</source>
        <translation>라이브러리를 %1(으)로 이동하는 중…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Library in Use</source>
        <translation>라이브러리 사용 중</translation>
    </message>
    <message>
        <source>The library in %1 is in use by another Tolvan program.</source>
        <translation>%1의 라이브러리를 다른 Tolvan 프로그램이 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>Quit the other Tolvan program, or give this one another storage folder, then start Tolvan again.</source>
        <translation>다른 Tolvan 프로그램을 종료하거나 이 프로그램에 다른 저장 폴더를 지정한 다음, Tolvan을 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keyring prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>시스템 키링 요청을 실수로 닫았다면 &quot;다시 시도&quot;를 클릭하세요. &quot;암호화 없이 계속&quot;을 선택하면 라이브러리를 암호화하지 않은 상태로 열고 설정에서 암호화를 끕니다.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keyring prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>시스템 키링 요청을 실수로 닫았다면 &quot;다시 시도&quot;를, 끝내려면 &quot;종료&quot;를 클릭하세요.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>데이터베이스가 암호화되어 있어 키 없이는 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>복호화 실패</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>데이터베이스를 복호화할 수 없습니다. 암호화는 계속 켜져 있습니다.</translation>
    </message>
    <message>
        <source>Keyring access may have been revoked or the key deleted.</source>
        <translation>키링 접근 권한이 취소되었거나 키가 삭제되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>저장 디렉터리 선택</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>%1에 비어 있는 새 라이브러리를 시작할까요?

기존 라이브러리는 삭제되지 않습니다. 나중에 다시 사용하려면 설정에서 해당 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>라이브러리 폴더 선택</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>여기에 라이브러리 없음</translation>
    </message>
    <message>
        <source>There is no Tolvan library in %1. Start a new, empty library there?</source>
        <translation>%1에 Tolvan 라이브러리가 없습니다. 그곳에 비어 있는 새 라이브러리를 시작할까요?</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>라이브러리 이동됨</translation>
    </message>
    <message numerus="yes">
        <source>Your library is now in %1, but %Ln file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>라이브러리가 이제 %1에 있지만, %2에서 파일 %Ln개를 삭제하지 못했습니다. 직접 삭제할 수 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1은(는) 라이브러리 자체 폴더 안에 있습니다. 라이브러리는 %2에 그대로 있습니다.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>%1에 여유 공간이 부족합니다: 라이브러리에 %2이(가) 필요합니다. 라이브러리는 %3에 그대로 있습니다.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>이동이 취소되었습니다. 라이브러리는 %1에 그대로 있습니다.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>라이브러리를 %1(으)로 이동하지 못했습니다. %2에 그대로 있습니다.

%3</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>회의</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹음</translation>
    </message>
    <message>
        <source>Settings Cannot Be Saved</source>
        <translation>설정을 저장할 수 없음</translation>
    </message>
    <message>
        <source>Tolvan&apos;s settings file holds values it cannot use, and the file cannot be changed. Tolvan starts without those values, and changes to the settings kept in that file last only until it quits.</source>
        <translation>Tolvan 설정 파일에 사용할 수 없는 값이 들어 있지만 파일을 변경할 수 없습니다. Tolvan은 해당 값 없이 시작되며, 이 파일에 저장되는 설정의 변경 사항은 Tolvan을 종료할 때까지만 유지됩니다.</translation>
    </message>
    <message>
        <source>Check that %1 can be written to and that the disk has free space, then start Tolvan again.</source>
        <translation>%1에 쓸 수 있는지, 디스크에 여유 공간이 있는지 확인한 다음 Tolvan을 다시 시작하세요.</translation>
    </message>
</context>
<context>
    <name>QSQLCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>데이터베이스를 여는 중 오류 발생</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>데이터베이스를 닫는 중 오류 발생</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>트랜잭션을 시작할 수 없음</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>트랜잭션을 커밋할 수 없음</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>트랜잭션을 롤백할 수 없음</translation>
    </message>
</context>
<context>
    <name>QSQLCipherResult</name>
    <message>
        <source>Unable to fetch row</source>
        <translation>행을 가져올 수 없음</translation>
    </message>
    <message>
        <source>No query</source>
        <translation>쿼리 없음</translation>
    </message>
    <message>
        <source>Unable to execute statement</source>
        <translation>문을 실행할 수 없음</translation>
    </message>
    <message>
        <source>Unable to execute multiple statements at a time</source>
        <translation>여러 문을 한 번에 실행할 수 없음</translation>
    </message>
    <message>
        <source>Unable to reset statement</source>
        <translation>문을 초기화할 수 없음</translation>
    </message>
    <message>
        <source>Parameter count mismatch</source>
        <translation>매개변수 개수 불일치</translation>
    </message>
    <message>
        <source>Unable to bind parameters</source>
        <translation>매개변수를 바인딩할 수 없음</translation>
    </message>
</context>
<context>
    <name>RecordStart</name>
    <message>
        <source>Tolvan needs access to your microphone to record audio. When you click Allow, you will be asked for your permission.</source>
        <translation>Tolvan이 오디오를 녹음하려면 마이크 접근 권한이 필요합니다. 허용을 클릭하면 권한을 요청합니다.</translation>
    </message>
    <message>
        <source>Tolvan needs a microphone to record audio. Connect or switch on an input in the sound settings, then return here and start again.</source>
        <translation>Tolvan이 오디오를 녹음하려면 마이크가 필요합니다. 사운드 설정에서 입력 장치를 연결하거나 켠 다음, 이곳으로 돌아와 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Tolvan needs access to the sound of other apps. Allow it in the sound settings, then return here and start again.</source>
        <translation>Tolvan에 다른 앱의 소리에 대한 접근 권한이 필요합니다. 사운드 설정에서 허용한 다음, 이곳으로 돌아와 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Permission Required</source>
        <translation>권한 필요</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>허용</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>사운드 설정 열기</translation>
    </message>
    <message>
        <source>Record the other side of your calls?</source>
        <translation>통화 상대방의 소리도 녹음할까요?</translation>
    </message>
    <message>
        <source>Tolvan records the sound of other apps to hear the other side of your calls - it never captures your screen.</source>
        <translation>Tolvan은 통화 상대방의 소리를 듣기 위해 다른 앱의 소리를 녹음합니다. 화면은 절대 캡처하지 않습니다.</translation>
    </message>
    <message>
        <source>Without it, Tolvan records your microphone only, which is all you need for in-person meetings.</source>
        <translation>이 기능이 없으면 Tolvan은 마이크만 녹음합니다. 대면 회의라면 이것으로 충분합니다.</translation>
    </message>
    <message>
        <source>Enable system audio</source>
        <translation>시스템 오디오 켜기</translation>
    </message>
    <message>
        <source>Record my microphone only</source>
        <translation>마이크만 녹음</translation>
    </message>
    <message>
        <source>Restart Tolvan</source>
        <translation>Tolvan 다시 시작</translation>
    </message>
    <message>
        <source>Allow Tolvan to record the sound of other apps. Tolvan then needs to restart before it can hear other apps.%1</source>
        <translation>Tolvan이 다른 앱의 소리를 녹음하도록 허용하세요. 그런 다음 Tolvan을 다시 시작해야 다른 앱의 소리를 들을 수 있습니다.%1</translation>
    </message>
    <message>
        <source>Recordings being processed continue after the restart.</source>
        <translation>처리 중인 녹음은 다시 시작한 후에도 계속됩니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>RecordingCard</name>
    <message>
        <source>Transcribed</source>
        <translation>전사됨</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>요약됨</translation>
    </message>
</context>
<context>
    <name>RecordingFailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Tolvan could not start the recording: the recordings folder %1 cannot be created. Check that the disk is connected and the folder can be written to, or choose another folder in Settings.</source>
        <translation>Tolvan이 녹음을 시작하지 못했습니다: 녹음 폴더 %1을(를) 만들 수 없습니다. 디스크가 연결되어 있고 폴더에 쓸 수 있는지 확인하거나 설정에서 다른 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Tolvan could not start the recording: it cannot write to %1. Free some disk space or check that the folder can be written to, then try again.</source>
        <translation>Tolvan이 녹음을 시작하지 못했습니다: %1에 쓸 수 없습니다. 디스크 공간을 확보하거나 폴더에 쓸 수 있는지 확인한 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The recording could not be saved as an audio file. What was recorded is kept in %1, and Tolvan tries to save it again the next time it starts. Free some disk space or check that the folder can be written to.</source>
        <translation>녹음을 오디오 파일로 저장하지 못했습니다. 녹음된 내용은 %1에 보관되며, Tolvan이 다음에 시작할 때 다시 저장을 시도합니다. 디스크 공간을 확보하거나 폴더에 쓸 수 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Recording stopped: Tolvan could not write to the disk (%1). What was recorded until then is kept in %2 and saved to your library. Free some disk space, then record again.</source>
        <translation>녹음이 중지되었습니다: Tolvan이 디스크에 쓰지 못했습니다(%1). 그때까지 녹음된 내용은 %2에 보관되며 라이브러리에 저장됩니다. 디스크 공간을 확보한 다음 다시 녹음하세요.</translation>
    </message>
    <message>
        <source>Recording stopped: the computer&apos;s sound could no longer be recorded. What was recorded until then is saved to your library. Check that a sound output is available, then record again.</source>
        <translation>녹음이 중지되었습니다: 컴퓨터 소리를 더 이상 녹음할 수 없었습니다. 그때까지 녹음된 내용은 라이브러리에 저장됩니다. 출력 장치를 사용할 수 있는지 확인한 다음 다시 녹음하세요.</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>나</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>상대방</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>화자 %1</translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
    <message>
        <source>Loading the speech model…</source>
        <translation>음성 모델을 불러오는 중…</translation>
    </message>
    <message>
        <source>Detecting the language…</source>
        <translation>언어를 감지하는 중…</translation>
    </message>
    <message>
        <source>Transcribing again… %1%</source>
        <translation>다시 전사하는 중… %1%</translation>
    </message>
    <message>
        <source>Transcribing… %1%</source>
        <translation>전사 중… %1%</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>전사하는 중…</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>오디오 준비 중…</translation>
    </message>
    <message>
        <source>Another recording&apos;s speakers are being identified. Try again when that is done.</source>
        <translation>다른 녹음의 화자를 식별하는 중입니다. 끝난 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The speaker models are not installed.</source>
        <translation>화자 모델이 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>It could not be started.</source>
        <translation>시작할 수 없었습니다.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Writing the summary failed.</source>
        <translation>요약을 작성하지 못했습니다.</translation>
    </message>
    <message>
        <source>Writing the summary failed: the AI model&apos;s file is damaged.</source>
        <translation>요약을 작성하지 못했습니다. AI 모델 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model&apos;s file is damaged.</source>
        <translation>아직 요약이 없습니다. AI 모델 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model could not be downloaded.</source>
        <translation>아직 요약이 없습니다. AI 모델을 다운로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>The AI model&apos;s file is damaged, so the AI can&apos;t answer. Download it again, or choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>AI 모델 파일이 손상되어 AI가 답변할 수 없습니다. 설정의 &quot;요약 모델&quot;에서 다시 다운로드하거나 다른 모델 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>The AI model&apos;s file is damaged, so the AI can&apos;t answer. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>AI 모델 파일이 손상되어 AI가 답변할 수 없습니다. 설정의 &quot;요약 모델&quot;에서 다른 모델 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>The AI model could not be downloaded, so the AI can&apos;t answer. Try the download again, or choose a model file you already have for &quot;Summarization Model&quot; in Settings.</source>
        <translation>AI 모델을 다운로드하지 못해 AI가 답변할 수 없습니다. 설정의 &quot;요약 모델&quot;에서 다운로드를 다시 시도하거나 이미 있는 모델 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>The AI model has not been downloaded yet, so the AI can&apos;t answer. Its download is shown under &quot;Summarization Model&quot; in Settings.</source>
        <translation>AI 모델이 아직 다운로드되지 않아 AI가 답변할 수 없습니다. 다운로드 상태는 설정의 &quot;요약 모델&quot;에서 확인할 수 있습니다.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model&apos;s file is damaged.</source>
        <translation>화자 이름 없이 요약을 작성했습니다. AI 모델 파일이 손상되어 지금은 요약을 다시 작성할 수 없습니다.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model could not be downloaded.</source>
        <translation>화자 이름 없이 요약을 작성했습니다. AI 모델을 다운로드하지 못해 지금은 요약을 다시 작성할 수 없습니다.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>화자 이름 없이 요약을 작성했습니다. AI 모델의 채팅 템플릿을 사용할 수 없어 지금은 요약을 다시 작성할 수 없습니다. 설정의 &quot;요약 모델&quot;에서 다른 모델 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ 최신</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for the speaker models.</source>
        <translation>이 녹음의 화자는 화자 모델을 기다리고 있습니다.</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for a speaker model whose file can&apos;t be used. The notice in the library says what to do.</source>
        <translation>이 녹음의 화자는 화자 모델을 기다리고 있지만 모델 파일을 사용할 수 없습니다. 라이브러리의 안내에서 해결 방법을 확인하세요.</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for a speaker model whose download failed. Try the download again in the library, or choose a model file you already have.</source>
        <translation>이 녹음의 화자는 화자 모델을 기다리고 있지만 모델 다운로드에 실패했습니다. 라이브러리에서 다운로드를 다시 시도하거나 이미 있는 모델 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>화자 식별 중 %1%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>이 녹음은 화자 식별 없이 전사되었습니다. 지금 실행할 수 있으며, 몇 분 정도 걸리고 백그라운드에서 진행됩니다.</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>녹음을 전사하는 동안 화자가 자동으로 식별됩니다. 화자를 클릭하여 이름을 지정하세요.</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>화자 수</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>화자 식별</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>다시 식별</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>다른 녹음 처리 중</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>화자 식별 실패: %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>화자 이름 없이 요약을 작성했습니다.</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>요약 다시 생성</translation>
    </message>
    <message numerus="yes">
        <source>%Ln segment(s) · %1</source>
        <translation>
            <numerusform>구간 %Ln개 · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the summary failed: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>요약을 작성하지 못했습니다. AI 모델의 채팅 템플릿을 사용할 수 없습니다. 설정의 &quot;요약 모델&quot;에서 다른 모델 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>아직 요약이 없습니다. AI 모델의 채팅 템플릿을 사용할 수 없습니다. 설정의 &quot;요약 모델&quot;에서 다른 모델 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>아직 요약이 없습니다. 편집한 전사본으로 작성됩니다.</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>아직 요약이 없습니다.</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>요약 생성</translation>
    </message>
    <message>
        <source>A summary follows once the transcript is ready.</source>
        <translation>전사본이 준비되면 요약이 작성됩니다.</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>요약 작성 중</translation>
    </message>
    <message>
        <source>A new summary follows once the transcript is ready.</source>
        <translation>전사본이 준비되면 새 요약이 작성됩니다.</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>새 요약 작성 중</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>다른 유형으로 다시 요약</translation>
    </message>
    <message>
        <source>Ask about this meeting…</source>
        <translation>이 회의에 대해 질문하기…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>전사본이 준비되면 질문할 수 있습니다…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>질문하려면 이 녹음을 전사하세요</translation>
    </message>
    <message>
        <source>Summary &amp; chat</source>
        <translation>요약 &amp; 채팅</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>주요 결정 사항을 요약해 줘</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>실행 항목은 무엇이었나요?</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>해결되지 않은 질문은 무엇인가요?</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>각 참가자는 무엇을 하기로 했나요?</translation>
    </message>
    <message>
        <source>This recording</source>
        <translation>이 녹음</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>이 폴더</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>모든 녹음</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>&quot;%1&quot;의 녹음에서 답변</translation>
    </message>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>긴 녹음: 답변은 요약과 각 질문에 가장 관련된 부분을 사용합니다.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>질문 지우기</translation>
    </message>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>필요한 질문과 답변을 클릭하세요</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln개 선택됨</numerusform>
        </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>모든 녹음에 대해 무엇이든 물어보세요</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>&quot;%1&quot;의 녹음에 대해 무엇이든 물어보세요</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>이 회의에 대해 무엇이든 물어보세요</translation>
    </message>
    <message>
        <source>Tolvan finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>Tolvan이 질문에 맞는 녹음을 찾아 출처로 표시합니다. 모든 것이 이 컴퓨터에 남습니다.</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>답변은 이 폴더의 녹음에서만 가져오며, 사용한 녹음을 출처로 표시합니다. 모든 것이 이 컴퓨터에 남습니다.</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>답변은 전사본에서 가져오며 이 컴퓨터에 남습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Reading %Ln recording(s): %1</source>
        <translation>
            <numerusform>녹음 %Ln개 읽는 중: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>녹음 검색 중</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>전사본 읽는 중</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>생각 중</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>오류: %1</translation>
    </message>
    <message numerus="yes">
        <source>Speaker identification finished: %Ln speaker(s) found.</source>
        <translation>
            <numerusform>화자 식별 완료: 화자 %Ln명을 찾았습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribed</source>
        <translation>전사됨</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>요약됨</translation>
    </message>
    <message>
        <source>Transcribe again…</source>
        <translation>다시 전사…</translation>
    </message>
    <message>
        <source>Transcribe…</source>
        <translation>전사…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>폴더로 이동</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>녹음 일시 중지됨</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹음 중</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>녹음 저장 중…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>녹음 준비됨</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>마이크에서 소리가 없습니다.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>마이크 설정 확인</translation>
    </message>
    <message>
        <source>Check your sound settings.</source>
        <translation>사운드 설정을 확인하세요.</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>앱에서 녹음</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>마이크 녹음</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ReviewDialogs</name>
    <message>
        <source>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</source>
        <translation>%1이(가) 아직 다운로드되지 않았습니다. 전사를 시작하기 전에 약 %2MB를 받습니다.</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. It will be downloaded before transcription starts.</source>
        <translation>%1이(가) 아직 다운로드되지 않았습니다. 전사를 시작하기 전에 다운로드합니다.</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>화자를 다시 식별합니다. 지정한 이름은 목소리가 일치하는 곳에서 유지됩니다.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>내보내기 실패</translation>
    </message>
    <message>
        <source>Tolvan could not write the file. Check that the folder exists and has free space, then export again.</source>
        <translation>Tolvan이 파일을 쓸 수 없습니다. 폴더가 있고 여유 공간이 있는지 확인한 다음 다시 내보내세요.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 파일 (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Word 문서로 저장</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Word 문서 (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>일반 텍스트로 저장</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>텍스트 파일 (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Markdown으로 저장</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown 파일 (*.md)</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>화자 이름 변경</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>화자 이름</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>전사를 다시 실행할까요?</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>이 녹음을 %1(으)로 다시 전사하고, 그 결과로 새 요약을 작성합니다. 현재 전사본은 보관되어 이전 전사본에서 읽을 수 있으므로 두 모델을 비교할 수 있습니다.</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>이 녹음을 %1(으)로 다시 전사합니다. 현재 전사본은 보관되어 이전 전사본에서 읽을 수 있으므로 두 모델을 비교할 수 있습니다.</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>편집한 전사본을 바꿀까요?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>다시 실행 후 바꾸기</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>이 전사본을 직접 편집했습니다. %1(으)로 다시 실행하면 화면의 내용이 새 전사본으로 바뀝니다. 편집한 버전은 삭제되지 않습니다. 이를 만든 모델과 함께 이전 전사본에 보관되지만, 더 이상 표시되거나 내보내지는 버전이 아닙니다.</translation>
    </message>
</context>
<context>
    <name>ReviewHeader</name>
    <message>
        <source>Add to folder</source>
        <translation>폴더에 추가</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>AI 채팅</translation>
    </message>
    <message>
        <source>Hide summary &amp; chat</source>
        <translation>요약 &amp; 채팅 숨기기</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>요약 &amp; 채팅 표시</translation>
    </message>
</context>
<context>
    <name>SearchIndexBanner</name>
    <message>
        <source>The disk is full.</source>
        <translation>디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>The library folder cannot be written to.</source>
        <translation>라이브러리 폴더에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The library file could not be read or written.</source>
        <translation>라이브러리 파일을 읽거나 쓸 수 없었습니다.</translation>
    </message>
    <message>
        <source>Another program kept the library busy.</source>
        <translation>다른 프로그램이 라이브러리를 사용하고 있었습니다.</translation>
    </message>
    <message>
        <source>An unexpected error stopped it.</source>
        <translation>예기치 않은 오류로 중단되었습니다.</translation>
    </message>
    <message>
        <source>The search index could not be repaired.</source>
        <translation>검색 색인을 복구하지 못했습니다.</translation>
    </message>
    <message>
        <source>Repairing the search index… %1%</source>
        <translation>검색 색인 복구 중… %1%</translation>
    </message>
    <message>
        <source>Search still finds every recording, only more slowly. Tolvan tries again at its next start.</source>
        <translation>검색으로 모든 녹음을 계속 찾을 수 있지만 더 느립니다. Tolvan이 다음 시작 때 다시 시도합니다.</translation>
    </message>
    <message>
        <source>Search still finds every recording meanwhile, only more slowly.</source>
        <translation>그동안에도 검색으로 모든 녹음을 찾을 수 있지만 더 느립니다.</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>나</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>System default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>자동(%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU(%1) — 충돌 후 중지됨</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU(%1)</translation>
    </message>
    <message>
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>앱이 GPU를 사용하던 중 예기치 않게 종료되어 GPU를 사용하지 않습니다. 대신 CPU를 사용합니다.</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>앱이 GPU(%1)를 사용하던 중 예기치 않게 종료되어 이 GPU를 사용하지 않습니다. 다른 옵션은 계속 작동합니다.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>오디오 설정</translation>
    </message>
    <message>
        <source>Recordings include a microphone, and none is available.</source>
        <translation>녹음에는 마이크 음성이 포함되지만 사용할 수 있는 마이크가 없습니다.</translation>
    </message>
    <message>
        <source>Capturing the sound of other apps is not possible. Check the sound settings.</source>
        <translation>다른 앱의 소리를 캡처할 수 없습니다. 사운드 설정을 확인하세요.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>녹음용 입력 장치</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>마이크를 찾을 수 없음</translation>
    </message>
    <message>
        <source>Microphone Gain</source>
        <translation>마이크 게인</translation>
    </message>
    <message>
        <source>Adjust microphone level before mixing</source>
        <translation>믹싱 전에 마이크 레벨 조정</translation>
    </message>
    <message>
        <source>System Audio Gain</source>
        <translation>시스템 오디오 게인</translation>
    </message>
    <message>
        <source>Adjust system audio level before mixing</source>
        <translation>믹싱 전에 시스템 오디오 레벨 조정</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>검사</translation>
    </message>
    <message>
        <source>Setup Status</source>
        <translation>설정 상태</translation>
    </message>
    <message>
        <source>Required for system audio capture</source>
        <translation>시스템 오디오 캡처에 필요</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>아직 확인 안 됨</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>찾을 수 없음</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>System audio (%1)</source>
        <translation>시스템 오디오(%1)</translation>
    </message>
    <message>
        <source>System audio</source>
        <translation>시스템 오디오</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>다시 확인</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>사운드 설정 열기</translation>
    </message>
    <message>
        <source>No mic captured</source>
        <translation>마이크 소리가 캡처되지 않음</translation>
    </message>
    <message>
        <source>Connect a microphone or switch one on in the sound settings, then click Re-check.</source>
        <translation>마이크를 연결하거나 사운드 설정에서 켠 다음, 다시 확인을 클릭하세요.</translation>
    </message>
    <message>
        <source>No system audio captured</source>
        <translation>시스템 오디오가 캡처되지 않음</translation>
    </message>
    <message>
        <source>Check that an output device is active in the sound settings, then click Re-check.</source>
        <translation>사운드 설정에서 출력 장치가 활성화되어 있는지 확인한 다음, 다시 확인을 클릭하세요.</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>파일 경로</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>녹음 디렉터리</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>오디오 파일이 저장되는 위치</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Tolvan starts again.</source>
        <translation>Tolvan을 다시 시작하면 라이브러리가 %1(으)로 이동합니다.</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>이동 취소</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>녹음 디렉터리 선택</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>라이브러리 이동</translation>
    </message>
    <message>
        <source>Tolvan moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>Tolvan을 다시 시작하면 녹음, 전사본, 요약을 %1(으)로 옮긴 다음 현재 폴더에서 삭제합니다.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>오프라인 모드가 켜져 있는 동안 꺼짐.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>서버에 연결할 수 없습니다. 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>지금은 업데이트 정보를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>앱 언어</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>앱의 표시 언어 선택</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>진단</translation>
    </message>
    <message>
        <source>Export logs, crash records, a description of this computer and your settings to a folder you can send to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.</source>
        <translation>로그, 충돌 기록, 이 컴퓨터에 대한 설명과 설정을 지원팀에 보낼 수 있도록 폴더로 내보냅니다. 녹음, 전사본, 요약, 사용자 지정 지침과 사용자 지정 어휘는 절대 포함되지 않습니다.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>진단 정보 내보내기</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>충돌 보고서 자동 전송</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>앱이 예기치 않게 중지되면 다음 실행 시 짧은 보고서를 보냅니다: 앱이 하던 작업, 충돌 유형, 스택 추적. 녹음, 전사본, 요약, 채팅은 절대 보내지 않습니다.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>익명 사용 통계 보내기</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>사용자가 어디에서 막히는지 파악하도록 도와주세요: 사용하는 화면과 버튼, 앱 버전, 시스템과 언어, 컴퓨터의 메모리·프로세서·그래픽 카드 등급. 무작위 장치 ID와 함께 전송되며, 녹음, 전사본, 요약, 채팅은 절대 포함되지 않습니다.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>개별 화자 자동 식별</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>각 녹음을 전사하는 동안 다른 참가자를 화자 1, 2, …로 나눕니다. 이 컴퓨터에서 실행되며, 긴 녹음에서 CPU 시간을 절약하려면 끄세요.</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>AI 모델</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>설치됨</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1MB 다운로드</translation>
    </message>
    <message>
        <source>No model service is configured.</source>
        <translation>모델 서비스가 구성되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The model service answered, but without a list of models. Your models stay as they are; try again later.</source>
        <translation>모델 서비스가 응답했지만 모델 목록이 없었습니다. 모델은 그대로 유지됩니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>업데이트가 있습니다 — 위의 모델을 확인하세요.</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>모델이 최신 상태입니다.</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>음성 텍스트 변환 모델</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>모델이 클수록 더 정확하게 전사하지만 시간이 더 걸리고 메모리가 더 필요합니다.</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1(이전 버전)</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>요약 모델</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>화자 구간 분할 모델</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>화자 음성 모델</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>통화용 화자 음성 모델</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1(%2MB)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>설치되지 않음</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>파일 선택…</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>다시 다운로드</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>업데이트 가능: %1(%2MB)</translation>
    </message>
    <message>
        <source>Update available: %1</source>
        <translation>업데이트 가능: %1</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>업데이트 중…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>업데이트 적용</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>처리 장치</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>전사와 요약이 실행되는 곳입니다. 변경 사항은 다음 녹음부터 적용됩니다.</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>모델 목록</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>서버에서 AI 모델의 새 버전을 확인합니다.</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>모델 목록 업데이트</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>업데이트 설치됨</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>이전 모델을 삭제할까요? 약 %1MB가 확보됩니다.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>유지</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>전사본 및 요약 준비 완료</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>다른 앱을 사용하는 동안 녹음 처리가 끝났을 때. 클릭하면 엽니다.</translation>
    </message>
    <message>
        <source>App and AI model notices</source>
        <translation>앱 및 AI 모델 알림</translation>
    </message>
    <message>
        <source>Notices about Tolvan, such as new AI models for this computer.</source>
        <translation>이 컴퓨터용 새 AI 모델 등 Tolvan에 관한 알림.</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>소식 및 혜택</translation>
    </message>
    <message>
        <source>Occasional product news and discounts. Off unless you turn it on.</source>
        <translation>가끔 제품 소식과 할인 정보를 보냅니다. 켜지 않으면 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Tolvan can&apos;t show notifications yet</source>
        <translation>Tolvan이 아직 알림을 표시할 수 없습니다</translation>
    </message>
    <message>
        <source>No notification service answered. Until one runs, nothing appears on screen.</source>
        <translation>응답한 알림 서비스가 없습니다. 서비스가 실행될 때까지 화면에 아무것도 표시되지 않습니다.</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>알림 허용</translation>
    </message>
    <message>
        <source>Notifications are turned off for Tolvan in the system settings</source>
        <translation>시스템 설정에서 Tolvan의 알림이 꺼져 있습니다</translation>
    </message>
    <message>
        <source>Only the system settings can turn them back on. Until then, notices still wait under the bell in the top bar.</source>
        <translation>시스템 설정에서만 알림을 다시 켤 수 있습니다. 그때까지 알림은 상단 표시줄의 종 아래에서 기다립니다.</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>시스템 설정 열기</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>인터넷에 연결하지 않음</translation>
    </message>
    <message>
        <source>Tolvan then makes no connection on its own: no update checks, usage statistics, crash reports or notifications. Models download only when you start them, from the public model hub.</source>
        <translation>Tolvan이 스스로 연결하지 않습니다: 업데이트 확인, 사용 통계, 충돌 보고서, 알림이 모두 없습니다. 모델은 직접 시작할 때만 공개 모델 허브에서 다운로드됩니다.</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>현재 녹음이나 전사가 끝나면 다시 시작할 수 있습니다.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>지금 다시 시작</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>전체 데이터베이스 암호화</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and stored securely in your system keyring. You may see a system prompt asking for keyring access — this is expected. Changes take effect after restarting Tolvan.</source>
        <translation>녹음 데이터베이스를 AES-256으로 암호화합니다. 고유한 키가 생성되어 시스템 키링에 안전하게 저장됩니다. 키링 접근을 묻는 시스템 메시지가 표시될 수 있으며, 이는 정상입니다. 변경 사항은 Tolvan을 다시 시작한 후 적용됩니다.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Restart Tolvan to apply the encryption change.</source>
        <translation>암호화 변경 사항을 적용하려면 Tolvan을 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>요약 자동 작성</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>전사가 끝날 때마다 요약을 작성합니다. 전사본만 필요하면 끄세요. 요약은 나중에 생성할 수 있습니다(예: 전사본을 편집한 후).</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>기본 요약 유형</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>새 요약을 작성하는 방식입니다. 모든 녹음은 요약 패널에서 다른 유형으로 다시 요약할 수 있습니다.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>사용자 지정 지침</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>어떤 메모를 작성할지 모델에 알려 주세요. 예: &quot;모든 고객 요청과 요청한 사람을 나열해 줘.&quot; 요약은 녹음의 언어로 작성됩니다.</translation>
    </message>
    <message>
        <source>Describe the notes you want…</source>
        <translation>원하는 메모를 설명하세요…</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>녹음 이름 자동 지정</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>&quot;녹음 - 2026-10-02 14:30&quot; 같은 제목을 요약을 바탕으로 한 짧은 제목으로 바꿉니다. 직접 입력한 제목은 절대 바뀌지 않습니다.</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>전사</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>새 녹음 자동 전사</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>녹음이 저장되거나 파일이 추가되는 즉시 전사를 시작합니다. 녹음마다 모델과 처리 장치를 먼저 선택하려면 끄세요.</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>말한 언어</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>기본적으로 음성에서 감지합니다. 녹음이 항상 같은 언어이거나 감지가 잘못된 경우 언어를 선택하세요.</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>사용자 지정 어휘</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>전사할 때 원하는 대로 표기할 이름, 제품 용어, 약어입니다. 쉼표로 구분하거나 한 줄에 하나씩 입력하세요. 새 전사와 다시 전사에 적용됩니다.</translation>
    </message>
    <message>
        <source>e.g. Tolvan, Sigma, OKR</source>
        <translation>예: Tolvan, Sigma, OKR</translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>%1 KB</source>
        <translation>%1KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1MB</translation>
    </message>
    <message>
        <source>Extracting…</source>
        <translation>압축 해제 중…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>로컬 AI 준비</translation>
    </message>
    <message>
        <source>Tolvan needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>Tolvan이 이 컴퓨터에서 전사하고 요약하려면 로컬 모델이 필요합니다. 설정은 한 번만 하면 되며, 녹음은 로컬에 남습니다.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>또는 로컬 파일 선택</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>전체 진행률</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Some model files can&apos;t be used. Their rows say why and what to do.</source>
        <translation>사용할 수 없는 모델 파일이 있습니다. 각 행에 이유와 해결 방법이 표시됩니다.</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. The others go on downloading; then you can try again, or choose a file you already have for a failed one now.</source>
        <translation>일부 모델을 다운로드하지 못했습니다. 나머지 모델은 계속 다운로드됩니다. 끝난 뒤 다시 시도하거나, 실패한 모델은 지금 이미 있는 파일을 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>일부 모델을 다운로드하지 못했습니다. 녹음은 대기하다가 모델이 준비되면 전사됩니다. 다시 시도하거나 이미 있는 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>All downloads complete - Tolvan is fully ready!</source>
        <translation>모든 다운로드 완료 - Tolvan이 완전히 준비되었습니다!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>설정 시작</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>다운로드 중…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Whisper 모델 파일 선택</translation>
    </message>
    <message>
        <source>Select speaker model file: %1</source>
        <translation>화자 모델 파일 선택: %1</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Llama/Qwen 모델 파일 선택</translation>
    </message>
    <message>
        <source>Whisper models (*.bin)</source>
        <translation>Whisper 모델 (*.bin)</translation>
    </message>
    <message>
        <source>Speaker models (*.onnx)</source>
        <translation>화자 모델 (*.onnx)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Llama/Qwen models (*.gguf)</source>
        <translation>Llama/Qwen 모델 (*.gguf)</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
</context>
<context>
    <name>SummaryPresets</name>
    <message>
        <source>Interview</source>
        <translation>인터뷰</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>강의</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>회의</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>음성 메모</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
</context>
<context>
    <name>SystemAudioBanner</name>
    <message>
        <source>Computer audio isn&apos;t being recorded: recording other apps is off for Tolvan. Your microphone is being recorded.</source>
        <translation>컴퓨터 소리가 녹음되지 않고 있습니다: Tolvan의 다른 앱 녹음이 꺼져 있습니다. 마이크는 녹음되고 있습니다.</translation>
    </message>
    <message>
        <source>Computer audio stopped. Recording continues with your microphone.</source>
        <translation>컴퓨터 소리가 중단되었습니다. 마이크로 녹음을 계속합니다.</translation>
    </message>
    <message>
        <source>Enable for next time</source>
        <translation>다음부터 켜기</translation>
    </message>
</context>
<context>
    <name>SystemNotifier</name>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
</context>
<context>
    <name>TextEditMenu</name>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
</context>
<context>
    <name>TimestampsView</name>
    <message>
        <source>↓ Latest</source>
        <translation>↓ 최신</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>나</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>새 화자</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>&quot;%1&quot; 이름 변경…</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Saving recording…</source>
        <translation>녹음 저장 중…</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>녹음 준비됨</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>새 녹음</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>마이크 녹음</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>마이크에서 캡처</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>앱에서 녹음</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>모든 앱의 오디오 녹음</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>파일 가져오기</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>오디오 또는 비디오 파일 추가</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>앱이 GPU를 사용하던 중 예기치 않게 종료되어 GPU 옵션이 중지되었습니다. 설정에서 다시 시도할 수 있습니다.</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>요약을 작성하지 않습니다. 나중에 생성할 수 있습니다.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>자동(%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU(%1) — 충돌 후 중지됨</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU(%1)</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>다시 전사</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>전사</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>음성 텍스트 변환 모델</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>설치됨</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1MB 다운로드</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>처리 장치</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>말한 언어</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>TranscriptPane</name>
    <message>
        <source>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</source>
        <translation>이 전사본은 녹음의 음성과 맞지 않는 것 같아 요약을 작성하지 않았습니다. 언어가 잘못 감지되었을 수 있습니다. 말한 언어를 선택하고 다시 전사하세요.</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>다시 전사</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>다시 전사하지 못해 이전 전사본을 유지했습니다.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>인식되는 대로 텍스트가 표시됩니다. 전사본이 준비되면 편집할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript…</source>
        <translation>전사본 검색…</translation>
    </message>
</context>
<context>
    <name>TranscriptTabRow</name>
    <message>
        <source>Transcribed with %1</source>
        <translation>%1(으)로 전사됨</translation>
    </message>
    <message>
        <source>Re-transcribing…</source>
        <translation>다시 전사 중…</translation>
    </message>
    <message>
        <source>Identifying speakers…</source>
        <translation>화자 식별 중…</translation>
    </message>
    <message>
        <source>Writing summary…</source>
        <translation>요약 작성 중…</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>처리 중…</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>타임스탬프</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>화자</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>%1(으)로 전사됨. 다른 모델로 다시 실행하려면 클릭하세요.</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>이전 전사본(%1)</translation>
    </message>
    <message>
        <source>Transcribe again…</source>
        <translation>다시 전사…</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>자동 감지</translation>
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
        <translation>음성 메모 녹음</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>회의 녹음</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>녹음 중지</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
</context>
<context>
    <name>UpdateKit</name>
    <message>
        <source>Version %1 of %2 is available (you have %3). Open its download page?</source>
        <translation>%2 버전 %1을(를) 사용할 수 있습니다(현재 %3). 다운로드 페이지를 열까요?</translation>
    </message>
    <message>
        <source>This update is required.</source>
        <translation>이 업데이트는 필수입니다.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>다운로드 페이지 열기</translation>
    </message>
    <message>
        <source>You are running the latest version (%1).</source>
        <translation>최신 버전(%1)을 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>업데이트 정보를 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Tolvan did not close properly</source>
        <translation>Tolvan이 제대로 종료되지 않았습니다</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs, crash records, a description of this computer and your settings to a folder and send it to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.</source>
        <translation>지난 세션이 예기치 않게 종료되었습니다. 앱의 로그와 충돌 기록, 이 컴퓨터에 대한 설명과 설정을 폴더로 내보내 지원팀에 보낼 수 있습니다. 녹음, 전사본, 요약, 사용자 지정 지침과 사용자 지정 어휘는 절대 포함되지 않습니다.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>진단 정보 내보내기</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>화자 식별 중</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>처리 진행 중</translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>Tolvan이 녹음의 화자를 식별하고 있습니다. 전사본은 저장되었습니다. 지금 종료하면 이 작업이 중지되며, 녹음에서 다시 시작할 수 있습니다.</translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Tolvan.</source>
        <translation>Tolvan이 녹음의 화자를 식별하고 있습니다. 전사본은 저장되었습니다. 지금 종료하면 다음에 Tolvan을 열 때 화자를 다시 식별합니다.</translation>
    </message>
    <message>
        <source>Tolvan is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Tolvan.</source>
        <translation>Tolvan이 아직 녹음을 전사하거나 요약하고 있습니다. 지금 종료하면 작업이 중지되고 다음에 Tolvan을 열 때 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>그래도 종료</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>전사 대기 중</translation>
    </message>
    <message>
        <source>AI models are downloading</source>
        <translation>AI 모델 다운로드 중</translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation>Tolvan이 아직 AI 모델을 다운로드하고 있습니다. 모델을 기다리는 녹음은 다운로드가 끝나는 즉시 전사됩니다. 지금 종료하면 다운로드가 일시 중지되고 다음에 Tolvan을 열 때 계속됩니다.</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Tolvan.</source>
        <translation>일부 녹음이 AI 모델을 기다리고 있습니다. 다음에 Tolvan을 열어 모델이 설치되면 전사됩니다.</translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation>Tolvan이 아직 AI 모델을 다운로드하고 있습니다. 지금 종료하면 다운로드가 일시 중지되고 다음에 Tolvan을 열 때 계속됩니다.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Keep Tolvan open</source>
        <translation>Tolvan 계속 열어 두기</translation>
    </message>
    <message>
        <source>Recording in progress</source>
        <translation>녹음 진행 중</translation>
    </message>
    <message>
        <source>Tolvan is recording. If you quit now, the recording stops and is finished the next time you open Tolvan.</source>
        <translation>Tolvan이 녹음 중입니다. 지금 종료하면 녹음이 중지되고 다음에 Tolvan을 열 때 마무리됩니다.</translation>
    </message>
</context>
</TS>
