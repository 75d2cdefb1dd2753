<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>AppDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ApplicationInfoModel</name>
    <message>
        <source>Display name</source>
        <translation>Nome de exibição</translation>
    </message>
    <message>
        <source>Display icon path</source>
        <translation>Caminho do ícone de exibição</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>Versão de exibição</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>Local de instalação</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>Comando de desinstalação</translation>
    </message>
    <message>
        <source>URL info about</source>
        <translation>URL de informações</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contato</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Help link</source>
        <translation>Link de ajuda</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>Telefone de ajuda</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>Caminho do aplicativo</translation>
    </message>
</context>
<context>
    <name>AudioDeviceModel</name>
    <message>
        <source>Device ID</source>
        <translation>ID do dispositivo</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation>É O DISPOSITIVO PADRÃO</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Gravação recuperada</translation>
    </message>
</context>
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>Não foi possível carregar o modelo de IA. Verifique a seção “Modelos de IA” nas Configurações.</translation>
    </message>
    <message>
        <source>The AI model&apos;s chat template can&apos;t be used, so the AI can&apos;t answer. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>O template de chat do modelo de IA não pode ser usado, então a IA não pode responder. Escolha outro arquivo de modelo para “Modelo de resumo” nas Configurações.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>Esta transcrição é longa demais para o chat de IA neste computador. Tente uma pergunta mais específica.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>A IA não conseguiu responder desta vez. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>ChatSidebar</name>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>P:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>R:</translation>
    </message>
    <message numerus="yes">
        <source>%Ln message(s) copied</source>
        <translation>
            <numerusform>%Ln mensagem copiada</numerusform>
            <numerusform>%Ln mensagens copiadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>Copiar pergunta e resposta</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Selecionar mensagens</translation>
    </message>
</context>
<context>
    <name>ConsentQuestions</name>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation>Escrever um resumo após cada transcrição?</translation>
    </message>
    <message>
        <source>Tolvan can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>O Tolvan pode escrever um resumo assim que uma transcrição estiver pronta. Se você só precisa do texto, por exemplo para editá-lo ou anonimizá-lo antes, pode gerar um resumo depois com um clique. Você pode mudar isso nas Configurações.</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>Sim, automaticamente</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>Não, eu mesmo faço</translation>
    </message>
    <message>
        <source>Turn on notifications?</source>
        <translation>Ativar notificações?</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>Enviar também dicas, novidades e ofertas</translation>
    </message>
    <message>
        <source>Tolvan can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>O Tolvan pode avisar quando uma transcrição ou um resumo estiver pronto enquanto você usa outro aplicativo, e quando houver um modelo de IA melhor para este computador. Você pode mudar isso a qualquer momento nas Configurações.</translation>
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
        <translation>Nenhum programa de configurações de som está instalado. Abra as configurações de som ou o controle de volume do seu ambiente de trabalho e verifique o microfone lá.</translation>
    </message>
    <message>
        <source>No notification settings program is installed. Open your desktop&apos;s notification settings and allow notifications for Tolvan there.</source>
        <translation>Nenhum programa de configurações de notificação está instalado. Abra as configurações de notificação do seu ambiente de trabalho e permita lá as notificações do Tolvan.</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>Modelo de oradores não encontrado: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>Não foi possível converter %1 para a identificação de oradores</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>Esta gravação é longa demais para identificar os oradores com a memória disponível.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>Não foi possível inicializar os modelos de oradores</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>Falha na identificação de oradores</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>O arquivo de áudio desta gravação não foi encontrado.</translation>
    </message>
    <message>
        <source>The speakers could not be saved.</source>
        <translation>Não foi possível salvar os oradores.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Changes not saved yet. Tolvan keeps trying.</source>
        <translation>Alterações ainda não salvas. O Tolvan continua tentando.</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>Todas as alterações são salvas automaticamente</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>Restaurar o original</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>Nenhuma transcrição disponível</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>O aplicativo parou inesperadamente durante “%1”</translation>
    </message>
</context>
<context>
    <name>ExportChip</name>
    <message>
        <source>Exporting…</source>
        <translation>Exportando…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation>Exportar para TXT, PDF, MD</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%Ln selected)</source>
        <translation>
            <numerusform>Incluir chat de IA (%Ln selecionado)</numerusform>
            <numerusform>Incluir chat de IA (%Ln selecionados)</numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation>Incluir chat de IA</translation>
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
        <translation>Texto simples (.txt)</translation>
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
        <translation>Salvo: “%1”</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>FolderDialogs</name>
    <message numerus="yes">
        <source>Its %Ln recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>A %Ln gravação da pasta continua na sua biblioteca, sem pasta.</numerusform>
            <numerusform>As %Ln gravações da pasta continuam na sua biblioteca, sem pasta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Excluir gravação</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>A gravação e o respectivo arquivo de áudio serão excluídos permanentemente. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Renomear gravação</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Nome da gravação</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>Nome da pasta, por ex. Entrevistas de emprego</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Renomear pasta</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>Já existe uma pasta chamada “%1”.</translation>
    </message>
    <message>
        <source>The folder could not be renamed.</source>
        <translation>Não foi possível renomear a pasta.</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>Pasta não renomeada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Excluir pasta</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Excluir “%1”?</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>A pasta está vazia.</translation>
    </message>
    <message>
        <source>Recording Not Deleted</source>
        <translation>Gravação não excluída</translation>
    </message>
    <message>
        <source>The recording&apos;s files could not be set aside for deletion, so nothing was deleted. Check that the library folder can be written to, then try again.</source>
        <translation>Não foi possível separar os arquivos da gravação para exclusão, então nada foi excluído. Verifique se é possível gravar na pasta da biblioteca e tente novamente.</translation>
    </message>
    <message>
        <source>Recording Not Renamed</source>
        <translation>Gravação não renomeada</translation>
    </message>
    <message>
        <source>The recording could not be renamed. Check that the library folder can be written to, then try again.</source>
        <translation>Não foi possível renomear a gravação. Verifique se é possível gravar na pasta da biblioteca e tente novamente.</translation>
    </message>
    <message>
        <source>Folder Not Created</source>
        <translation>Pasta não criada</translation>
    </message>
    <message>
        <source>The folder could not be created. Check that the library folder can be written to, then try again.</source>
        <translation>Não foi possível criar a pasta. Verifique se é possível gravar na pasta da biblioteca e tente novamente.</translation>
    </message>
    <message>
        <source>Folder Not Deleted</source>
        <translation>Pasta não excluída</translation>
    </message>
    <message>
        <source>The folder could not be deleted. Its recordings stay in it. Check that the library folder can be written to, then try again.</source>
        <translation>Não foi possível excluir a pasta. As gravações continuam nela. Verifique se é possível gravar na pasta da biblioteca e tente novamente.</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>Todas as gravações</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Sem pasta</translation>
    </message>
    <message>
        <source>New folder…</source>
        <translation>Nova pasta…</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;…</source>
        <translation>Renomear “%1”…</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;…</source>
        <translation>Excluir “%1”…</translation>
    </message>
</context>
<context>
    <name>ImportBanner</name>
    <message>
        <source>Importing…</source>
        <translation>Importando…</translation>
    </message>
</context>
<context>
    <name>ImportFlow</name>
    <message>
        <source>Interview</source>
        <translation>Entrevista</translation>
    </message>
    <message>
        <source>Questions and answers, usually two people</source>
        <translation>Perguntas e respostas, geralmente duas pessoas</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Aula</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>Uma palestra ou aula, quase sempre um orador</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Memo de voz</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>Suas próprias anotações, um orador</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Reunião</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>Várias pessoas conversando</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Outra coisa</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>Usa o seu tipo de resumo padrão</translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation>Não é possível importar estes arquivos</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>Estes arquivos não podem ser importados. Formatos aceitos: %1</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>ele não tem faixa de som</translation>
    </message>
    <message>
        <source>its sound is in a format Tolvan can&apos;t decode (%1)</source>
        <translation>o som dele está em um formato que o Tolvan não consegue decodificar (%1)</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>o arquivo não existe mais</translation>
    </message>
    <message>
        <source>it has %1 sound channels; Tolvan reads at most %2</source>
        <translation>ele tem %1 canais de som; o Tolvan lê no máximo %2</translation>
    </message>
    <message>
        <source>its sound is sampled at %1 Hz; Tolvan reads %2 to %3 Hz</source>
        <translation>o som tem taxa de amostragem de %1 Hz; o Tolvan lê de %2 a %3 Hz</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Tolvan can read, or it is damaged</source>
        <translation>não é um arquivo de áudio ou vídeo que o Tolvan consiga ler, ou está danificado</translation>
    </message>
    <message>
        <source>Files Not Imported</source>
        <translation>Arquivos não importados</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %Ln file(s)</source>
        <translation>
            <numerusform>Falha ao copiar %Ln arquivo</numerusform>
            <numerusform>Falha ao copiar %Ln arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Select audio files to add</source>
        <translation>Selecione arquivos de áudio para adicionar</translation>
    </message>
    <message>
        <source>Audio &amp; video files (%1)</source>
        <translation>Arquivos de áudio &amp; vídeo (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation>Solte arquivos de áudio ou vídeo para transcrevê-los</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>Não é possível importar este arquivo</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…e mais %1</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>Importar os outros</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>O que é esta gravação?</translation>
    </message>
    <message numerus="yes">
        <source>What are these %Ln recordings?</source>
        <translation>
            <numerusform>O que são estas %Ln gravações?</numerusform>
            <numerusform>O que são estas %Ln gravações?</numerusform>
        </translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Tolvan looks for. You can change both later.</source>
        <translation>Isso define o tipo de resumo e quantos oradores o Tolvan procura. Você pode mudar os dois depois.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Número de oradores</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Sem pasta</translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation>Arquivos copiados</translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message>
        <source>Transcriptions</source>
        <translation>Transcrições</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln item</numerusform>
            <numerusform>%Ln itens</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Pesquisando…</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries…</source>
        <translation>Pesquisar títulos, transcrições e resumos…</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Exibição em lista</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Exibição em grade</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>Por título</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Mais antigas primeiro</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Mais recentes primeiro</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>Comece com uma gravação privada</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Tolvan saves it locally and starts the transcript and summary automatically.</source>
        <translation>Grave uma nota de voz ou importe um áudio. O Tolvan salva tudo localmente e inicia a transcrição e o resumo automaticamente.</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>Iniciar nota de voz</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>Importar áudio</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>Ainda não transcrita</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;…&quot; menu.</source>
        <translation>Ainda não há gravações nesta pasta. Novas gravações e importações vêm para cá enquanto ela estiver selecionada, e você pode mover uma gravação para cá pelo menu “…” dela.</translation>
    </message>
    <message>
        <source>No recordings match your search.</source>
        <translation>Nenhuma gravação corresponde à sua pesquisa.</translation>
    </message>
    <message>
        <source>No recordings match this filter.</source>
        <translation>Nenhuma gravação corresponde a este filtro.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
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
        <translation>Tolvan - Transcrição local</translation>
    </message>
    <message>
        <source>In queue…</source>
        <translation>Na fila…</translation>
    </message>
    <message>
        <source>Waiting for the speech model, whose download failed</source>
        <translation>Aguardando o modelo de fala, cujo download falhou</translation>
    </message>
    <message>
        <source>Waiting for the speech model, whose file can&apos;t be used</source>
        <translation>Aguardando o modelo de fala, cujo arquivo é inutilizável</translation>
    </message>
    <message>
        <source>Waiting for the summary model, whose download failed</source>
        <translation>Aguardando o modelo de resumo, cujo download falhou</translation>
    </message>
    <message>
        <source>Waiting for the summary model, whose file can&apos;t be used</source>
        <translation>Aguardando o modelo de resumo, cujo arquivo é inutilizável</translation>
    </message>
    <message>
        <source>Waiting for models (%1%)</source>
        <translation>Aguardando os modelos (%1%)</translation>
    </message>
    <message>
        <source>Waiting for models</source>
        <translation>Aguardando os modelos</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcrevendo…</translation>
    </message>
    <message>
        <source>Summarizing…</source>
        <translation>Resumindo…</translation>
    </message>
    <message>
        <source>Identifying speakers…</source>
        <translation>Identificando oradores…</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>Falha no resumo</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>Falha na transcrição</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>Verificar transcrição</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>Resumo após o download</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>Não transcrita</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>Sem transcrição</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>Sem resumo</translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation>Não processadas</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Processadas</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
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
        <translation>Sem pasta</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Todas as gravações</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
</context>
<context>
    <name>ModelDownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation>As transcrições estão prontas. Concluindo o download da IA (%1%); os resumos serão adicionados quando terminar.</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>Baixando o modelo de fala (%1%). Você já pode gravar; as transcrições começam automaticamente.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added and speakers identified when it&apos;s done.</source>
        <translation>As transcrições estão prontas. Concluindo o download da IA (%1%); os resumos serão adicionados e os oradores identificados quando terminar.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); speakers are identified when it&apos;s done.</source>
        <translation>As transcrições estão prontas. Concluindo o download da IA (%1%); os oradores serão identificados quando terminar.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%).</source>
        <translation>As transcrições estão prontas. Concluindo o download da IA (%1%).</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>Os modelos de IA ainda não estão instalados. Você já pode gravar, mas as transcrições só começam quando estiverem.</translation>
    </message>
    <message>
        <source>%1 could not be downloaded: %2. Recordings wait for it. Try again, or choose a model file you already have.</source>
        <translation>Não foi possível baixar %1: %2. As gravações aguardam por ele. Tente novamente, ou escolha um arquivo de modelo que você já tem.</translation>
    </message>
    <message>
        <source>%1 could not be downloaded. Recordings wait for it. Try again, or choose a model file you already have.</source>
        <translation>Não foi possível baixar %1. As gravações aguardam por ele. Tente novamente, ou escolha um arquivo de modelo que você já tem.</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>O download dos modelos de IA parou. Verifique sua conexão com a internet e tente novamente.</translation>
    </message>
    <message>
        <source>Waiting to retry… (%1)</source>
        <translation>Aguardando para tentar novamente… (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Escolher um arquivo</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Concluir configuração</translation>
    </message>
</context>
<context>
    <name>ModelDownloadDialog</name>
    <message>
        <source>%1 can&apos;t be used</source>
        <translation>Não é possível usar %1</translation>
    </message>
    <message>
        <source>%1%  ·  %2 of %3 MB</source>
        <translation>%1%  ·  %2 de %3 MB</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Could not download %1</source>
        <translation>Não foi possível baixar %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Baixando %1</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>Aguardando o download de %1 terminar. Em seguida vem %2, depois a transcrição começa.</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>A transcrição começa automaticamente quando o modelo estiver pronto. Você pode ocultar esta janela e continuar usando o aplicativo enquanto isso.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Cancelar download</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
</context>
<context>
    <name>ModelSetupManager</name>
    <message>
        <source>GitHub API: %1</source>
        <translation>API do GitHub: %1</translation>
    </message>
    <message>
        <source>No release asset matches &apos;%1&apos;</source>
        <translation>Nenhum arquivo da versão corresponde a “%1”</translation>
    </message>
    <message>
        <source>Binary &apos;%1&apos; not found in archive</source>
        <translation>Binário “%1” não encontrado no pacote</translation>
    </message>
    <message>
        <source>Failed to copy binary to %1</source>
        <translation>Falha ao copiar o binário para %1</translation>
    </message>
    <message>
        <source>Extraction failed (exit %1)</source>
        <translation>Falha na extração (código de saída %1)</translation>
    </message>
    <message>
        <source>Extraction failed: %1 could not be started</source>
        <translation>Falha na extração: não foi possível iniciar %1</translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation>Espaço livre em disco insuficiente: %1 MB necessários, %2 MB livres.</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>Não é possível gravar o arquivo temporário: %1</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Falha no download: %1</translation>
    </message>
    <message>
        <source>The server sent something other than the file</source>
        <translation>O servidor enviou algo diferente do arquivo</translation>
    </message>
    <message>
        <source>The server resumed at another position</source>
        <translation>O servidor retomou a transferência em outra posição</translation>
    </message>
    <message>
        <source>The server stopped sending</source>
        <translation>O servidor parou de enviar dados</translation>
    </message>
    <message>
        <source>The connection closed after %1 of %2 MB</source>
        <translation>A conexão foi encerrada após %1 de %2 MB</translation>
    </message>
    <message>
        <source>The server redirected to an unusable address</source>
        <translation>O servidor redirecionou para um endereço que não pode ser usado</translation>
    </message>
    <message>
        <source>A redirect from https to http was refused</source>
        <translation>Um redirecionamento de https para http foi recusado</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Excesso de redirecionamentos</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>Não foi possível salvar o arquivo do modelo. Verifique se o disco tem espaço livre suficiente.</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>Falha no download: HTTP %1</translation>
    </message>
    <message>
        <source>The downloaded program has no checksum to verify it against</source>
        <translation>O programa baixado não tem uma soma de verificação para conferi-lo</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>O arquivo baixado não passou na verificação de integridade</translation>
    </message>
    <message>
        <source>Whisper Small</source>
        <translation>Whisper Small</translation>
    </message>
    <message>
        <source>Fastest. Works well on any machine.</source>
        <translation>O mais rápido. Funciona bem em qualquer computador.</translation>
    </message>
    <message>
        <source>Whisper Medium</source>
        <translation>Whisper Medium</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>Mais preciso. Bem mais lento sem GPU.</translation>
    </message>
    <message>
        <source>Whisper Large v3 Turbo</source>
        <translation>Whisper Large v3 Turbo</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>O mais preciso, e mais rápido que o Medium em uma GPU.</translation>
    </message>
    <message>
        <source>Qwen 3.5 2B</source>
        <translation>Qwen 3.5 2B</translation>
    </message>
    <message>
        <source>AI summarization model</source>
        <translation>Modelo de IA para resumos</translation>
    </message>
    <message>
        <source>Speaker turn detection model</source>
        <translation>Modelo de detecção de turnos de fala</translation>
    </message>
    <message>
        <source>Speaker voice embedding model</source>
        <translation>Modelo de impressões vocais dos oradores</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call</source>
        <translation>Modelo de voz para o outro lado de uma chamada</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>Segmentação de oradores</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>Vozes dos oradores</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>Vozes dos oradores em chamadas</translation>
    </message>
    <message>
        <source>The model file&apos;s chat template can&apos;t be used. Choose another model file.</source>
        <translation>O template de chat do arquivo de modelo não pode ser usado. Escolha outro arquivo de modelo.</translation>
    </message>
    <message>
        <source>The model file is damaged. Download it again.</source>
        <translation>O arquivo do modelo está danificado. Baixe-o novamente.</translation>
    </message>
    <message>
        <source>The model file is damaged. Choose another model file.</source>
        <translation>O arquivo do modelo está danificado. Escolha outro arquivo de modelo.</translation>
    </message>
    <message>
        <source>The download keeps breaking off.</source>
        <translation>O download continua sendo interrompido.</translation>
    </message>
    <message>
        <source>%1. What was downloaded so far is kept, and the next try continues from there.</source>
        <translation>%1. O que já foi baixado é mantido, e a próxima tentativa continua a partir daí.</translation>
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
        <translation>Transcrição em andamento…</translation>
    </message>
    <message>
        <source>This recording waits for the speech model, whose file can&apos;t be used. The notice in the library says what to do.</source>
        <translation>Esta gravação aguarda o modelo de fala, cujo arquivo não pode ser usado. A mensagem no topo da biblioteca indica o que fazer.</translation>
    </message>
    <message>
        <source>This recording waits for the speech model, whose download failed. Try the download again in the library, or choose a model file you already have.</source>
        <translation>Esta gravação aguarda o modelo de fala, cujo download falhou. Tente o download novamente na biblioteca, ou escolha um arquivo de modelo que você já tem.</translation>
    </message>
    <message>
        <source>This recording waits for the speech model to finish downloading.</source>
        <translation>Esta gravação aguarda o fim do download do modelo de fala.</translation>
    </message>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>Esta gravação ainda não foi transcrita.</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>Nenhuma fala foi encontrada neste arquivo. Ele pode conter só música, ruído ou silêncio: reproduza-o para conferir.</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and is the input chosen in the sound settings.</source>
        <translation>Nenhuma fala foi encontrada nesta gravação. Se alguém falou, o microfone não captou: verifique se ele não está mudo e se é a entrada escolhida nas configurações de som.</translation>
    </message>
    <message>
        <source>Tolvan couldn&apos;t read the audio in this file. It may be damaged, or in a format Tolvan can&apos;t decode.</source>
        <translation>O Tolvan não conseguiu ler o áudio deste arquivo. Ele pode estar danificado, ou em um formato que o Tolvan não consegue decodificar.</translation>
    </message>
    <message>
        <source>There wasn&apos;t enough memory to load the speech model. Close other programs or choose a smaller model, then transcribe again.</source>
        <translation>Não havia memória suficiente para carregar o modelo de fala. Feche outros programas ou escolha um modelo menor e transcreva novamente.</translation>
    </message>
    <message>
        <source>The transcript could not be saved to your library. Free some disk space or check that the library folder can be written to, then transcribe again.</source>
        <translation>Não foi possível salvar a transcrição na sua biblioteca. Libere espaço em disco ou verifique se é possível gravar na pasta da biblioteca e transcreva novamente.</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>Falha na transcrição. Você pode tentar novamente, por exemplo com outro modelo ou na CPU.</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>Configurações do microfone</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcrever</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>O resumo está pronto</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>A transcrição está pronta</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Clique para abrir a gravação.</translation>
    </message>
</context>
<context>
    <name>NotificationsBell</name>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>Mais rápido</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>Mais preciso</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>Tudo roda neste computador</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>Grave ou solte um arquivo</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>Uma transcrição com oradores, e um resumo</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>Pergunte, pesquise, exporte</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>Gravações, transcrições e resumos são criados e mantidos aqui.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. An AI model file can&apos;t be used; you can record now and replace it later.</source>
        <translation>Gravações, transcrições e resumos são criados e mantidos aqui. Um arquivo de modelo de IA não pode ser usado; você já pode gravar e substituí-lo depois.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded; you can record now, and later try again or choose a model file you already have.</source>
        <translation>Gravações, transcrições e resumos são criados e mantidos aqui. Alguns modelos de IA não puderam ser baixados; você já pode gravar, e depois tentar novamente ou escolher um arquivo de modelo que você já tem.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>Gravações, transcrições e resumos são criados e mantidos aqui. Os modelos de IA estão sendo baixados; você pode gravar enquanto isso.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>Gravações, transcrições e resumos são criados e mantidos aqui. Os modelos de IA são baixados quando você inicia a configuração.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window.</source>
        <translation>Grave o seu microfone, ou uma chamada com “Gravar de um app”. Arquivos de áudio e vídeo podem ser arrastados para a janela.</translation>
    </message>
    <message>
        <source>Tolvan tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>O Tolvan distingue os oradores, e você pode dar nomes a eles. O resumo é opcional: reunião, entrevista, aula ou memo de voz.</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>Faça perguntas sobre suas gravações, pesquise nas transcrições e exporte para Word ou PDF.</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>Os modelos de IA estão prontos</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>Baixando modelos de IA, %1%</translation>
    </message>
    <message>
        <source>Tolvan gets useful in one recording</source>
        <translation>O Tolvan já é útil a partir de uma gravação</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Etapa %1 de %2</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1 (recomendado para este computador)</translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation>%1, instalado</translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation>%1, %2 MB</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
</context>
<context>
    <name>PlayerStrip</name>
    <message>
        <source>Playback is paused while recording.</source>
        <translation>A reprodução fica pausada durante a gravação.</translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation>Transcrições anteriores</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>Mantidas quando esta gravação foi processada de novo com outro modelo, para que você possa compará-las.</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation> (inclui suas edições)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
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
        <translation>Concluída</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processando</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Transcrição Whisper</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>Resumo de IA</translation>
    </message>
    <message>
        <source>Processing Queue</source>
        <translation>Fila de processamento</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln item</numerusform>
            <numerusform>%Ln itens</numerusform>
        </translation>
    </message>
    <message>
        <source>Search by title or date…</source>
        <translation>Pesquisar por título ou data…</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Mais antigas primeiro</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Mais recentes primeiro</translation>
    </message>
    <message>
        <source>No recordings are waiting to be processed.</source>
        <translation>Não há gravações aguardando processamento.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>Chat de IA</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcrição</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>Chave de criptografia não encontrada</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keyring.</source>
        <translation>Não foi possível ler a chave de criptografia do banco de dados no seu chaveiro.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>Continuar sem criptografia</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>Erro ao inicializar o banco de dados</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>Falha ao inicializar o banco de dados.</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>O diretório do banco de dados pode estar protegido contra gravação ou indisponível.

Caminho atual: %1

Deseja escolher outro local de armazenamento?</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>Biblioteca não encontrada</translation>
    </message>
    <message>
        <source>Tolvan cannot find your library in %1.</source>
        <translation>O Tolvan não encontra sua biblioteca em %1.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>Se ela estiver em uma unidade externa, conecte a unidade e clique em “Tentar novamente”. Se a unidade agora tiver outro nome ou letra, escolha a pasta onde a biblioteca está agora.</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Escolher pasta…</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>Criar uma nova biblioteca</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>Movendo a biblioteca</translation>
    </message>
    <message>
        <source>There is already a Tolvan library in %1.</source>
        <translation>Já existe uma biblioteca do Tolvan em %1.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>Abrir essa biblioteca em vez disso? Sua biblioteca atual continua em %1.</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>Abrir essa biblioteca</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>Manter a biblioteca atual</translation>
    </message>
    <message>
        <source>Moving your library to %1…</source>
        <translation>Movendo sua biblioteca para %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Library in Use</source>
        <translation>Biblioteca em uso</translation>
    </message>
    <message>
        <source>The library in %1 is in use by another Tolvan program.</source>
        <translation>A biblioteca em %1 está em uso por outro programa Tolvan.</translation>
    </message>
    <message>
        <source>Quit the other Tolvan program, or give this one another storage folder, then start Tolvan again.</source>
        <translation>Feche o outro programa Tolvan, ou escolha outra pasta de armazenamento para este, e inicie o Tolvan novamente.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keyring prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Clique em “Tentar novamente” se você fechou sem querer a solicitação do chaveiro do sistema. “Continuar sem criptografia” abre sua biblioteca sem criptografia e desativa a criptografia nas Configurações.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keyring prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Clique em “Tentar novamente” se você fechou sem querer a solicitação do chaveiro do sistema, ou em “Sair” para fechar o aplicativo.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Seu banco de dados está criptografado e não pode ser aberto sem a chave.</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>Falha na descriptografia</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>Não foi possível descriptografar o banco de dados. A criptografia continuará ativada.</translation>
    </message>
    <message>
        <source>Keyring access may have been revoked or the key deleted.</source>
        <translation>O acesso ao chaveiro pode ter sido revogado ou a chave pode ter sido excluída.</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>Selecionar diretório de armazenamento</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>Criar uma nova biblioteca vazia em %1?

Sua biblioteca atual não é excluída. Para usá-la de novo mais tarde, escolha a pasta dela nas Configurações.</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>Escolha a pasta da sua biblioteca</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>Nenhuma biblioteca aqui</translation>
    </message>
    <message>
        <source>There is no Tolvan library in %1. Start a new, empty library there?</source>
        <translation>Não há biblioteca do Tolvan em %1. Criar uma nova biblioteca vazia lá?</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>Biblioteca movida</translation>
    </message>
    <message numerus="yes">
        <source>Your library is now in %1, but %Ln file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>Sua biblioteca agora está em %1, mas não foi possível excluir %Ln arquivo de %2. Você pode excluí-lo manualmente.</numerusform>
            <numerusform>Sua biblioteca agora está em %1, mas não foi possível excluir %Ln arquivos de %2. Você pode excluí-los manualmente.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1 está dentro da própria pasta da biblioteca. Sua biblioteca continua em %2.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>Não há espaço livre suficiente em %1: a biblioteca precisa de %2. Sua biblioteca continua em %3.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>A mudança foi cancelada. Sua biblioteca continua em %1.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>Não foi possível mover sua biblioteca para %1. Ela continua em %2.

%3</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Reunião</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Settings Cannot Be Saved</source>
        <translation>Não é possível salvar as configurações</translation>
    </message>
    <message>
        <source>Tolvan&apos;s settings file holds values it cannot use, and the file cannot be changed. Tolvan starts without those values, and changes to the settings kept in that file last only until it quits.</source>
        <translation>O arquivo de configurações do Tolvan contém valores que ele não pode usar, e o arquivo não pode ser alterado. O Tolvan inicia sem esses valores, e as alterações nas configurações guardadas nesse arquivo valem apenas até ele ser fechado.</translation>
    </message>
    <message>
        <source>Check that %1 can be written to and that the disk has free space, then start Tolvan again.</source>
        <translation>Verifique se %1 tem permissão de escrita e se há espaço livre no disco e inicie o Tolvan novamente.</translation>
    </message>
</context>
<context>
    <name>QSQLCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>Erro ao abrir o banco de dados</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>Erro ao fechar o banco de dados</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>Não foi possível iniciar a transação</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Não foi possível confirmar a transação</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>Não foi possível reverter a transação</translation>
    </message>
</context>
<context>
    <name>QSQLCipherResult</name>
    <message>
        <source>Unable to fetch row</source>
        <translation>Não foi possível obter a linha</translation>
    </message>
    <message>
        <source>No query</source>
        <translation>Nenhuma consulta</translation>
    </message>
    <message>
        <source>Unable to execute statement</source>
        <translation>Não foi possível executar a instrução</translation>
    </message>
    <message>
        <source>Unable to execute multiple statements at a time</source>
        <translation>Não é possível executar várias instruções ao mesmo tempo</translation>
    </message>
    <message>
        <source>Unable to reset statement</source>
        <translation>Não foi possível redefinir a instrução</translation>
    </message>
    <message>
        <source>Parameter count mismatch</source>
        <translation>O número de parâmetros não corresponde</translation>
    </message>
    <message>
        <source>Unable to bind parameters</source>
        <translation>Não foi possível vincular os parâmetros</translation>
    </message>
</context>
<context>
    <name>RecordStart</name>
    <message>
        <source>Tolvan needs access to your microphone to record audio. When you click Allow, you will be asked for your permission.</source>
        <translation>O Tolvan precisa de acesso ao seu microfone para gravar áudio. Ao clicar em Permitir, sua permissão será solicitada.</translation>
    </message>
    <message>
        <source>Tolvan needs a microphone to record audio. Connect or switch on an input in the sound settings, then return here and start again.</source>
        <translation>O Tolvan precisa de um microfone para gravar áudio. Conecte ou ative uma entrada nas configurações de som, depois volte aqui e comece de novo.</translation>
    </message>
    <message>
        <source>Tolvan needs access to the sound of other apps. Allow it in the sound settings, then return here and start again.</source>
        <translation>O Tolvan precisa de acesso ao som de outros aplicativos. Permita isso nas configurações de som, depois volte aqui e comece de novo.</translation>
    </message>
    <message>
        <source>Permission Required</source>
        <translation>Permissão necessária</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Abrir configurações de som</translation>
    </message>
    <message>
        <source>Record the other side of your calls?</source>
        <translation>Gravar o outro lado das suas chamadas?</translation>
    </message>
    <message>
        <source>Tolvan records the sound of other apps to hear the other side of your calls - it never captures your screen.</source>
        <translation>O Tolvan grava o som de outros aplicativos para ouvir o outro lado das suas chamadas - ele nunca captura a sua tela.</translation>
    </message>
    <message>
        <source>Without it, Tolvan records your microphone only, which is all you need for in-person meetings.</source>
        <translation>Sem isso, o Tolvan grava apenas o seu microfone, o que basta para reuniões presenciais.</translation>
    </message>
    <message>
        <source>Enable system audio</source>
        <translation>Ativar áudio do sistema</translation>
    </message>
    <message>
        <source>Record my microphone only</source>
        <translation>Gravar só o meu microfone</translation>
    </message>
    <message>
        <source>Restart Tolvan</source>
        <translation>Reiniciar o Tolvan</translation>
    </message>
    <message>
        <source>Allow Tolvan to record the sound of other apps. Tolvan then needs to restart before it can hear other apps.%1</source>
        <translation>Permita que o Tolvan grave o som de outros aplicativos. Depois, o Tolvan precisa reiniciar para poder ouvir outros aplicativos.%1</translation>
    </message>
    <message>
        <source>Recordings being processed continue after the restart.</source>
        <translation>As gravações em processamento continuam após a reinicialização.</translation>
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
        <translation>Transcrita</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Resumida</translation>
    </message>
</context>
<context>
    <name>RecordingFailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Tolvan could not start the recording: the recordings folder %1 cannot be created. Check that the disk is connected and the folder can be written to, or choose another folder in Settings.</source>
        <translation>O Tolvan não conseguiu iniciar a gravação: não é possível criar a pasta de gravações %1. Verifique se o disco está conectado e se a pasta tem permissão de escrita, ou escolha outra pasta nas Configurações.</translation>
    </message>
    <message>
        <source>Tolvan could not start the recording: it cannot write to %1. Free some disk space or check that the folder can be written to, then try again.</source>
        <translation>O Tolvan não conseguiu iniciar a gravação: não é possível escrever em %1. Libere espaço em disco ou verifique se a pasta tem permissão de escrita e tente novamente.</translation>
    </message>
    <message>
        <source>The recording could not be saved as an audio file. What was recorded is kept in %1, and Tolvan tries to save it again the next time it starts. Free some disk space or check that the folder can be written to.</source>
        <translation>Não foi possível salvar a gravação como arquivo de áudio. O que foi gravado fica em %1, e o Tolvan tentará salvá-lo novamente na próxima vez que for iniciado. Libere espaço em disco ou verifique se a pasta tem permissão de escrita.</translation>
    </message>
    <message>
        <source>Recording stopped: Tolvan could not write to the disk (%1). What was recorded until then is kept in %2 and saved to your library. Free some disk space, then record again.</source>
        <translation>Gravação interrompida: o Tolvan não conseguiu escrever no disco (%1). O que foi gravado até então fica em %2 e é salvo na sua biblioteca. Libere espaço em disco e grave novamente.</translation>
    </message>
    <message>
        <source>Recording stopped: the computer&apos;s sound could no longer be recorded. What was recorded until then is saved to your library. Check that a sound output is available, then record again.</source>
        <translation>Gravação interrompida: não foi mais possível gravar o som do computador. O que foi gravado até então é salvo na sua biblioteca. Verifique se há uma saída de som disponível e grave novamente.</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>Eu</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Orador %1</translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
    <message>
        <source>Loading the speech model…</source>
        <translation>Carregando o modelo de fala…</translation>
    </message>
    <message>
        <source>Detecting the language…</source>
        <translation>Detectando o idioma…</translation>
    </message>
    <message>
        <source>Transcribing again… %1%</source>
        <translation>Transcrevendo novamente… %1%</translation>
    </message>
    <message>
        <source>Transcribing… %1%</source>
        <translation>Transcrevendo… %1%</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcrevendo…</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>Preparando o áudio…</translation>
    </message>
    <message>
        <source>Another recording&apos;s speakers are being identified. Try again when that is done.</source>
        <translation>Os oradores de outra gravação estão sendo identificados. Tente novamente quando terminar.</translation>
    </message>
    <message>
        <source>The speaker models are not installed.</source>
        <translation>Os modelos de oradores não estão instalados.</translation>
    </message>
    <message>
        <source>It could not be started.</source>
        <translation>Não foi possível iniciá-la.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Writing the summary failed.</source>
        <translation>Não foi possível escrever o resumo.</translation>
    </message>
    <message>
        <source>Writing the summary failed: the AI model&apos;s file is damaged.</source>
        <translation>Não foi possível escrever o resumo: o arquivo do modelo de IA está danificado.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model&apos;s file is damaged.</source>
        <translation>Ainda não há resumo: o arquivo do modelo de IA está danificado.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model could not be downloaded.</source>
        <translation>Ainda não há resumo: não foi possível baixar o modelo de IA.</translation>
    </message>
    <message>
        <source>The AI model&apos;s file is damaged, so the AI can&apos;t answer. Download it again, or choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>O arquivo do modelo de IA está danificado, então a IA não pode responder. Baixe-o novamente ou escolha outro arquivo de modelo para “Modelo de resumo” nas Configurações.</translation>
    </message>
    <message>
        <source>The AI model&apos;s file is damaged, so the AI can&apos;t answer. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>O arquivo do modelo de IA está danificado, então a IA não pode responder. Escolha outro arquivo de modelo para “Modelo de resumo” nas Configurações.</translation>
    </message>
    <message>
        <source>The AI model could not be downloaded, so the AI can&apos;t answer. Try the download again, or choose a model file you already have for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Não foi possível baixar o modelo de IA, então a IA não pode responder. Tente o download novamente ou escolha um arquivo de modelo que você já tem para “Modelo de resumo” nas Configurações.</translation>
    </message>
    <message>
        <source>The AI model has not been downloaded yet, so the AI can&apos;t answer. Its download is shown under &quot;Summarization Model&quot; in Settings.</source>
        <translation>O modelo de IA ainda não foi baixado, então a IA não pode responder. O download aparece em “Modelo de resumo” nas Configurações.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model&apos;s file is damaged.</source>
        <translation>O resumo foi escrito sem os nomes dos oradores. Não é possível escrevê-lo novamente agora: o arquivo do modelo de IA está danificado.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model could not be downloaded.</source>
        <translation>O resumo foi escrito sem os nomes dos oradores. Não é possível escrevê-lo novamente agora: não foi possível baixar o modelo de IA.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>O resumo foi escrito sem os nomes dos oradores. Não é possível escrevê-lo novamente agora: o template de chat do modelo de IA não pode ser usado. Escolha outro arquivo de modelo para “Modelo de resumo” nas Configurações.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Mais recentes</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for the speaker models.</source>
        <translation>Os oradores desta gravação aguardam os modelos de oradores.</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for a speaker model whose file can&apos;t be used. The notice in the library says what to do.</source>
        <translation>Os oradores desta gravação aguardam um modelo de oradores cujo arquivo não pode ser usado. A mensagem no topo da biblioteca indica o que fazer.</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for a speaker model whose download failed. Try the download again in the library, or choose a model file you already have.</source>
        <translation>Os oradores desta gravação aguardam um modelo de oradores cujo download falhou. Tente o download novamente na biblioteca, ou escolha um arquivo de modelo que você já tem.</translation>
    </message>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>Identificando oradores %1%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>Esta gravação foi transcrita sem identificação de oradores. Você pode executá-la agora; leva alguns minutos e funciona em segundo plano.</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>Os oradores são identificados automaticamente enquanto uma gravação é transcrita. Clique em um orador para dar um nome a ele.</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Número de oradores</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>Identificar oradores</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>Identificar novamente</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>Ocupado com outra gravação</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>Falha na identificação de oradores: %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>O resumo foi escrito sem os nomes dos oradores.</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>Gerar resumo novamente</translation>
    </message>
    <message numerus="yes">
        <source>%Ln segment(s) · %1</source>
        <translation>
            <numerusform>%Ln trecho · %1</numerusform>
            <numerusform>%Ln trechos · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the summary failed: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Não foi possível escrever o resumo: o template de chat do modelo de IA não pode ser usado. Escolha outro arquivo de modelo para “Modelo de resumo” nas Configurações.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Ainda não há resumo: o template de chat do modelo de IA não pode ser usado. Escolha outro arquivo de modelo para “Modelo de resumo” nas Configurações.</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>Ainda não há resumo. Ele será escrito a partir da sua transcrição editada.</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>Ainda não há resumo.</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>Gerar resumo</translation>
    </message>
    <message>
        <source>A summary follows once the transcript is ready.</source>
        <translation>Um resumo será criado assim que a transcrição estiver pronta.</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>Escrevendo o resumo</translation>
    </message>
    <message>
        <source>A new summary follows once the transcript is ready.</source>
        <translation>Um novo resumo será criado assim que a transcrição estiver pronta.</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>Escrevendo um novo resumo</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>Resumir novamente como</translation>
    </message>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Pergunte sobre esta reunião…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>Você poderá perguntar quando a transcrição estiver pronta…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>Transcreva esta gravação para fazer perguntas sobre ela</translation>
    </message>
    <message>
        <source>Summary &amp; chat</source>
        <translation>Resumo &amp; chat</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>Resuma as principais decisões</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>Quais foram as tarefas definidas?</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>Quais perguntas ficaram em aberto?</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>Com o que cada participante se comprometeu?</translation>
    </message>
    <message>
        <source>This recording</source>
        <translation>Esta gravação</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Esta pasta</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Todas as gravações</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>Respostas a partir das gravações em “%1”</translation>
    </message>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>Gravação longa: as respostas usam o resumo e os trechos mais relevantes para cada pergunta.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>Limpar perguntas</translation>
    </message>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>Clique nas perguntas e respostas de que você precisa</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln selecionado</numerusform>
            <numerusform>%Ln selecionados</numerusform>
        </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>Pergunte qualquer coisa sobre todas as suas gravações</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>Pergunte qualquer coisa sobre as gravações em “%1”</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>Pergunte qualquer coisa sobre esta reunião</translation>
    </message>
    <message>
        <source>Tolvan finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>O Tolvan encontra as gravações que correspondem à sua pergunta e as cita. Tudo fica neste computador.</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>As respostas vêm apenas das gravações desta pasta, com as usadas citadas. Tudo fica neste computador.</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>As respostas vêm da transcrição e ficam neste computador.</translation>
    </message>
    <message numerus="yes">
        <source>Reading %Ln recording(s): %1</source>
        <translation>
            <numerusform>Lendo %Ln gravação: %1</numerusform>
            <numerusform>Lendo %Ln gravações: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>Pesquisando suas gravações</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>Lendo a transcrição</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Pensando</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message numerus="yes">
        <source>Speaker identification finished: %Ln speaker(s) found.</source>
        <translation>
            <numerusform>Identificação de oradores concluída: %Ln orador encontrado.</numerusform>
            <numerusform>Identificação de oradores concluída: %Ln oradores encontrados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribed</source>
        <translation>Transcrita</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Resumida</translation>
    </message>
    <message>
        <source>Transcribe again…</source>
        <translation>Transcrever novamente…</translation>
    </message>
    <message>
        <source>Transcribe…</source>
        <translation>Transcrever…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Mover para pasta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Gravação pausada</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravando</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>Salvando gravação…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>Pronto para gravar</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>Nenhum som do microfone.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>Verificar configurações do microfone</translation>
    </message>
    <message>
        <source>Check your sound settings.</source>
        <translation>Verifique suas configurações de som.</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Gravar de um app</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>Gravação do microfone</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>parar</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>retomar</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pausar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ReviewDialogs</name>
    <message>
        <source>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</source>
        <translation>%1 ainda não foi baixado. Cerca de %2 MB serão baixados antes de a transcrição começar.</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. It will be downloaded before transcription starts.</source>
        <translation>%1 ainda não foi baixado. Ele será baixado antes de a transcrição começar.</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>Os oradores são identificados de novo. Os nomes que você deu a eles são mantidos onde as vozes coincidem.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Falha na exportação</translation>
    </message>
    <message>
        <source>Tolvan could not write the file. Check that the folder exists and has free space, then export again.</source>
        <translation>O Tolvan não conseguiu gravar o arquivo. Verifique se a pasta existe e tem espaço livre, depois exporte novamente.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salvar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Salvar como documento do Word</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Documentos do Word (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>Salvar como texto simples</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Salvar como Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Arquivos Markdown (*.md)</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>Renomear orador</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>Nome do orador</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>Transcrever novamente?</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>Executar novamente</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Esta gravação será transcrita novamente com %1, e um novo resumo será escrito a partir do resultado. A transcrição atual é mantida e continua disponível em “Transcrições anteriores”, para que você possa comparar os dois modelos.</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Esta gravação será transcrita novamente com %1. A transcrição atual é mantida e continua disponível em “Transcrições anteriores”, para que você possa comparar os dois modelos.</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>Substituir sua transcrição editada?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>Executar novamente e substituir</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>Você editou esta transcrição manualmente. Executar novamente com %1 substitui o que está na tela por uma nova transcrição. Sua versão editada não é excluída. Ela é mantida, junto com o modelo que a gerou, em “Transcrições anteriores”, mas deixará de ser a versão exibida ou exportada.</translation>
    </message>
</context>
<context>
    <name>ReviewHeader</name>
    <message>
        <source>Add to folder</source>
        <translation>Adicionar à pasta</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>Chat de IA</translation>
    </message>
    <message>
        <source>Hide summary &amp; chat</source>
        <translation>Ocultar resumo &amp; chat</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>Mostrar resumo &amp; chat</translation>
    </message>
</context>
<context>
    <name>SearchIndexBanner</name>
    <message>
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message>
        <source>The library folder cannot be written to.</source>
        <translation>Não é possível gravar na pasta da biblioteca.</translation>
    </message>
    <message>
        <source>The library file could not be read or written.</source>
        <translation>Não foi possível ler ou gravar o arquivo da biblioteca.</translation>
    </message>
    <message>
        <source>Another program kept the library busy.</source>
        <translation>Outro programa manteve a biblioteca ocupada.</translation>
    </message>
    <message>
        <source>An unexpected error stopped it.</source>
        <translation>Um erro inesperado interrompeu o reparo.</translation>
    </message>
    <message>
        <source>The search index could not be repaired.</source>
        <translation>Não foi possível reparar o índice de pesquisa.</translation>
    </message>
    <message>
        <source>Repairing the search index… %1%</source>
        <translation>Reparando o índice de pesquisa… %1%</translation>
    </message>
    <message>
        <source>Search still finds every recording, only more slowly. Tolvan tries again at its next start.</source>
        <translation>A pesquisa continua encontrando todas as gravações, só que mais devagar. O Tolvan tentará de novo na próxima inicialização.</translation>
    </message>
    <message>
        <source>Search still finds every recording meanwhile, only more slowly.</source>
        <translation>Enquanto isso, a pesquisa continua encontrando todas as gravações, só que mais devagar.</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>Eu</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automático (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) — parada após uma falha</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>A GPU não é usada porque o aplicativo fechou inesperadamente enquanto a usava. A CPU é usada no lugar dela.</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>A GPU (%1) não é usada porque o aplicativo fechou inesperadamente enquanto a usava. As outras opções continuam funcionando.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Configurações de áudio</translation>
    </message>
    <message>
        <source>Recordings include a microphone, and none is available.</source>
        <translation>As gravações incluem um microfone, e nenhum está disponível.</translation>
    </message>
    <message>
        <source>Capturing the sound of other apps is not possible. Check the sound settings.</source>
        <translation>Não é possível capturar o som de outros aplicativos. Verifique as configurações de som.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>Dispositivo de entrada para gravação</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>Nenhum microfone encontrado</translation>
    </message>
    <message>
        <source>Microphone Gain</source>
        <translation>Ganho do microfone</translation>
    </message>
    <message>
        <source>Adjust microphone level before mixing</source>
        <translation>Ajustar o nível do microfone antes da mixagem</translation>
    </message>
    <message>
        <source>System Audio Gain</source>
        <translation>Ganho do áudio do sistema</translation>
    </message>
    <message>
        <source>Adjust system audio level before mixing</source>
        <translation>Ajustar o nível do áudio do sistema antes da mixagem</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Verificação</translation>
    </message>
    <message>
        <source>Setup Status</source>
        <translation>Status da configuração</translation>
    </message>
    <message>
        <source>Required for system audio capture</source>
        <translation>Necessária para capturar o áudio do sistema</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>ainda não verificado</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>nenhum encontrado</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>indisponível</translation>
    </message>
    <message>
        <source>System audio (%1)</source>
        <translation>Áudio do sistema (%1)</translation>
    </message>
    <message>
        <source>System audio</source>
        <translation>Áudio do sistema</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>Verificar de novo</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Abrir configurações de som</translation>
    </message>
    <message>
        <source>No mic captured</source>
        <translation>Nenhum microfone captado</translation>
    </message>
    <message>
        <source>Connect a microphone or switch one on in the sound settings, then click Re-check.</source>
        <translation>Conecte um microfone ou ative um nas configurações de som, depois clique em Verificar de novo.</translation>
    </message>
    <message>
        <source>No system audio captured</source>
        <translation>Nenhum áudio do sistema captado</translation>
    </message>
    <message>
        <source>Check that an output device is active in the sound settings, then click Re-check.</source>
        <translation>Verifique se há um dispositivo de saída ativo nas configurações de som, depois clique em Verificar de novo.</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>Caminhos de arquivos</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>Diretório de gravações</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>Onde os arquivos de áudio são salvos</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Tolvan starts again.</source>
        <translation>Sua biblioteca será movida para %1 quando o Tolvan iniciar novamente.</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>Cancelar mudança</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>Selecionar diretório de gravações</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>Mover biblioteca</translation>
    </message>
    <message>
        <source>Tolvan moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>O Tolvan move suas gravações, transcrições e resumos para %1 quando iniciar novamente e depois os exclui da pasta atual.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>Desativado enquanto o modo offline estiver ativado.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>Não foi possível acessar o servidor. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>Nenhuma informação de atualização está disponível no momento.</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Idioma do aplicativo</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>Escolha o idioma de exibição do aplicativo</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Export logs, crash records, a description of this computer and your settings to a folder you can send to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.</source>
        <translation>Exporte logs, relatórios de falhas, uma descrição deste computador e suas configurações para uma pasta que você pode enviar ao suporte. Gravações, transcrições, resumos, suas instruções personalizadas e seu vocabulário personalizado nunca são incluídos.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Exportar diagnóstico</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>Enviar relatórios de falhas automaticamente</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>Depois que o aplicativo parar inesperadamente, enviar um relatório curto na próxima inicialização: o que o aplicativo estava fazendo, o tipo de falha e o rastreamento de pilha. Nunca gravações, transcrições, resumos ou chats.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Enviar estatísticas de uso anônimas</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>Ajude a descobrir onde as pessoas travam: quais telas e botões você usa, a versão do aplicativo, o sistema e o idioma, e a classe de memória, processador e placa de vídeo do seu computador. Enviadas com um ID de dispositivo aleatório, nunca com gravações, transcrições, resumos ou chats.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>Identificar cada orador automaticamente</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>Separar os outros participantes em Orador 1, 2, … enquanto cada gravação é transcrita. Roda neste computador; desative para economizar tempo de CPU em gravações longas.</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>Modelos de IA</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>Download de %1 MB</translation>
    </message>
    <message>
        <source>No model service is configured.</source>
        <translation>Não está configurado nenhum serviço de modelos.</translation>
    </message>
    <message>
        <source>The model service answered, but without a list of models. Your models stay as they are; try again later.</source>
        <translation>O serviço de modelos respondeu, mas sem uma lista de modelos. Seus modelos continuam como estão; tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>Há atualizações disponíveis — veja os modelos acima.</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>Seus modelos estão atualizados.</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Modelo de fala para texto</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>Modelos maiores transcrevem com mais precisão, mas demoram mais e precisam de mais memória.</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1 (antigo)</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>Modelo de resumo</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>Modelo de segmentação de oradores</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>Modelo de voz dos oradores</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>Modelo de voz dos oradores para chamadas</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 MB)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Não instalado</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Escolher arquivo…</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Baixar novamente</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>Atualização disponível: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>Update available: %1</source>
        <translation>Atualização disponível: %1</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Atualizando…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Aplicar atualização</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Dispositivo de processamento</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>Onde a transcrição e os resumos são executados. Uma alteração vale a partir da próxima gravação.</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Lista de modelos</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>Verificar no servidor se há versões mais recentes dos modelos de IA.</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>Atualizar lista de modelos</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Atualização instalada</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>Excluir o modelo anterior? Isso libera cerca de %1 MB.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>Transcrição e resumo prontos</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>Quando uma gravação termina de ser processada enquanto você usa outro aplicativo. Clique para abri-la.</translation>
    </message>
    <message>
        <source>App and AI model notices</source>
        <translation>Avisos do aplicativo e de modelos de IA</translation>
    </message>
    <message>
        <source>Notices about Tolvan, such as new AI models for this computer.</source>
        <translation>Avisos sobre o Tolvan, como novos modelos de IA para este computador.</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>Novidades e ofertas</translation>
    </message>
    <message>
        <source>Occasional product news and discounts. Off unless you turn it on.</source>
        <translation>Novidades do produto e descontos ocasionais. Desativado, a menos que você ative.</translation>
    </message>
    <message>
        <source>Tolvan can&apos;t show notifications yet</source>
        <translation>O Tolvan ainda não pode mostrar notificações</translation>
    </message>
    <message>
        <source>No notification service answered. Until one runs, nothing appears on screen.</source>
        <translation>Nenhum serviço de notificação respondeu. Enquanto nenhum estiver rodando, nada aparece na tela.</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>Permitir notificações</translation>
    </message>
    <message>
        <source>Notifications are turned off for Tolvan in the system settings</source>
        <translation>As notificações do Tolvan estão desativadas nas configurações do sistema</translation>
    </message>
    <message>
        <source>Only the system settings can turn them back on. Until then, notices still wait under the bell in the top bar.</source>
        <translation>Só as configurações do sistema podem reativá-las. Até lá, os avisos continuam esperando no sino da barra superior.</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Abrir configurações do sistema</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>Nunca se conectar à internet</translation>
    </message>
    <message>
        <source>Tolvan then makes no connection on its own: no update checks, usage statistics, crash reports or notifications. Models download only when you start them, from the public model hub.</source>
        <translation>O Tolvan então não faz nenhuma conexão por conta própria: sem verificação de atualizações, estatísticas de uso, relatórios de falhas ou notificações. Os modelos só são baixados quando você inicia o download, a partir do repositório público de modelos.</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>Você poderá reiniciar quando a gravação ou transcrição atual terminar.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>Criptografia completa do banco de dados</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and stored securely in your system keyring. You may see a system prompt asking for keyring access — this is expected. Changes take effect after restarting Tolvan.</source>
        <translation>Criptografa o banco de dados das suas gravações com AES-256. Uma chave única é gerada e armazenada com segurança no chaveiro do sistema. O sistema pode pedir acesso ao chaveiro — isso é esperado. As alterações entram em vigor depois de reiniciar o Tolvan.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativada</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativada</translation>
    </message>
    <message>
        <source>Restart Tolvan to apply the encryption change.</source>
        <translation>Reinicie o Tolvan para aplicar a alteração da criptografia.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>Escrever um resumo automaticamente</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>Escrever um resumo após cada transcrição. Desative para obter só a transcrição; você pode gerar um resumo depois, por exemplo após editar a transcrição.</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>Tipo de resumo padrão</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>Como os novos resumos são escritos. Qualquer gravação pode ser resumida novamente com outro tipo no painel de resumo dela.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Instruções personalizadas</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>Diga ao modelo que tipo de anotações escrever, por exemplo: “Liste cada pedido de cliente com quem o fez.” O resumo é escrito no idioma da gravação.</translation>
    </message>
    <message>
        <source>Describe the notes you want…</source>
        <translation>Descreva as anotações que você quer…</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>Dar nome às gravações automaticamente</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>Substituir títulos como “Gravação - 2026-10-02 14:30” por um título curto baseado no resumo. Títulos que você mesmo digitou nunca são alterados.</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcrição</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>Transcrever novas gravações automaticamente</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>Iniciar a transcrição assim que uma gravação for salva ou um arquivo for adicionado. Desative para escolher antes o modelo e o dispositivo de processamento de cada gravação.</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Idioma falado</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>Detectado a partir da fala por padrão. Escolha um idioma se suas gravações estão sempre nele, ou se a detecção escolheu o errado.</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>Vocabulário personalizado</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>Nomes, termos de produtos e siglas que a transcrição deve escrever do seu jeito, separados por vírgulas ou um por linha. Vale para novas transcrições e retranscrições.</translation>
    </message>
    <message>
        <source>e.g. Tolvan, Sigma, OKR</source>
        <translation>por ex. Tolvan, Sigma, OKR</translation>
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
        <translation>Extraindo…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>Preparar a IA local</translation>
    </message>
    <message>
        <source>Tolvan needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>O Tolvan precisa de modelos locais para transcrever e resumir neste computador. A configuração é feita uma vez, e suas gravações ficam no computador.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>ou escolher um arquivo local</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Progresso geral</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Some model files can&apos;t be used. Their rows say why and what to do.</source>
        <translation>Alguns arquivos de modelo não podem ser usados. Cada linha diz o motivo e o que fazer.</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. The others go on downloading; then you can try again, or choose a file you already have for a failed one now.</source>
        <translation>Não foi possível baixar alguns modelos. Os outros continuam sendo baixados; depois você pode tentar novamente, ou já escolher agora um arquivo que você tem para um modelo que falhou.</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>Não foi possível baixar alguns modelos. As gravações aguardam e serão transcritas quando os modelos estiverem disponíveis. Tente novamente, ou escolha um arquivo que você já tem.</translation>
    </message>
    <message>
        <source>All downloads complete - Tolvan is fully ready!</source>
        <translation>Todos os downloads concluídos - o Tolvan está pronto!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Iniciar configuração</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Baixando…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Selecionar arquivo de modelo Whisper</translation>
    </message>
    <message>
        <source>Select speaker model file: %1</source>
        <translation>Selecionar arquivo de modelo de oradores: %1</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Selecionar arquivo de modelo Llama/Qwen</translation>
    </message>
    <message>
        <source>Whisper models (*.bin)</source>
        <translation>Modelos Whisper (*.bin)</translation>
    </message>
    <message>
        <source>Speaker models (*.onnx)</source>
        <translation>Modelos de oradores (*.onnx)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Llama/Qwen models (*.gguf)</source>
        <translation>Modelos Llama/Qwen (*.gguf)</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
</context>
<context>
    <name>SummaryPresets</name>
    <message>
        <source>Interview</source>
        <translation>Entrevista</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Aula</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Reunião</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Memo de voz</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>SystemAudioBanner</name>
    <message>
        <source>Computer audio isn&apos;t being recorded: recording other apps is off for Tolvan. Your microphone is being recorded.</source>
        <translation>O áudio do computador não está sendo gravado: a gravação de outros aplicativos está desativada para o Tolvan. Seu microfone está sendo gravado.</translation>
    </message>
    <message>
        <source>Computer audio stopped. Recording continues with your microphone.</source>
        <translation>O áudio do computador parou. A gravação continua com seu microfone.</translation>
    </message>
    <message>
        <source>Enable for next time</source>
        <translation>Ativar na próxima vez</translation>
    </message>
</context>
<context>
    <name>SystemNotifier</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>TextEditMenu</name>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>TimestampsView</name>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Mais recentes</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Eu</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>Novo orador</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>Renomear “%1”…</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Saving recording…</source>
        <translation>Salvando gravação…</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>Pronto para gravar</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>Nova gravação</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>Gravar microfone</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>Capturar do seu microfone</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Gravar de um app</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>Gravar o áudio de qualquer aplicativo</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>Importar arquivos</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>Adicionar arquivos de áudio ou vídeo</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>Uma opção de GPU foi parada depois que o aplicativo fechou inesperadamente enquanto a usava. Você pode tentá-la de novo nas Configurações.</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>Nenhum resumo é escrito. Você pode gerar um depois.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automático (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) — parada após uma falha</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transcrever novamente</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcrever</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Modelo de fala para texto</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>Download de %1 MB</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Dispositivo de processamento</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Idioma falado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TranscriptPane</name>
    <message>
        <source>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</source>
        <translation>Esta transcrição não parece corresponder à fala da gravação, então nenhum resumo foi escrito. O idioma provavelmente foi detectado errado. Transcreva novamente e escolha o idioma falado.</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transcrever novamente</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>A nova transcrição falhou, então a transcrição anterior foi mantida.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>O texto aparece conforme é reconhecido. Você pode editá-lo quando a transcrição estiver pronta.</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript…</source>
        <translation>Pesquisar na transcrição…</translation>
    </message>
</context>
<context>
    <name>TranscriptTabRow</name>
    <message>
        <source>Transcribed with %1</source>
        <translation>Transcrita com %1</translation>
    </message>
    <message>
        <source>Re-transcribing…</source>
        <translation>Transcrevendo novamente…</translation>
    </message>
    <message>
        <source>Identifying speakers…</source>
        <translation>Identificando oradores…</translation>
    </message>
    <message>
        <source>Writing summary…</source>
        <translation>Escrevendo resumo…</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Processando…</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>Marcas de tempo</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Oradores</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>Transcrita com %1. Clique para executar novamente com outro modelo.</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>Transcrições anteriores (%1)</translation>
    </message>
    <message>
        <source>Transcribe again…</source>
        <translation>Transcrever novamente…</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Detectar automaticamente</translation>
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
        <translation>Gravar nota de voz</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>Gravar reunião</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>UpdateKit</name>
    <message>
        <source>Version %1 of %2 is available (you have %3). Open its download page?</source>
        <translation>A versão %1 de %2 está disponível (você tem a %3). Abrir a página de download?</translation>
    </message>
    <message>
        <source>This update is required.</source>
        <translation>Esta atualização é obrigatória.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir página de download</translation>
    </message>
    <message>
        <source>You are running the latest version (%1).</source>
        <translation>Você está usando a versão mais recente (%1).</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Não foi possível ler as informações de atualização.</translation>
    </message>
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Tolvan did not close properly</source>
        <translation>O Tolvan não foi fechado corretamente</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs, crash records, a description of this computer and your settings to a folder and send it to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.</source>
        <translation>A última sessão terminou inesperadamente. Você pode exportar os logs e os relatórios de falhas do aplicativo, uma descrição deste computador e suas configurações para uma pasta e enviá-la ao suporte. Gravações, transcrições, resumos, suas instruções personalizadas e seu vocabulário personalizado nunca são incluídos.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Exportar diagnóstico</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Identificando oradores</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>Processamento em andamento</translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>O Tolvan está identificando os oradores de uma gravação. A transcrição dela está salva. Se você sair agora, isso é interrompido, e você pode iniciar de novo pela gravação.</translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Tolvan.</source>
        <translation>O Tolvan está identificando os oradores de uma gravação. A transcrição dela está salva. Se você sair agora, os oradores serão identificados de novo na próxima vez que abrir o Tolvan.</translation>
    </message>
    <message>
        <source>Tolvan is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Tolvan.</source>
        <translation>O Tolvan ainda está transcrevendo ou resumindo uma gravação. Se você sair agora, isso é interrompido e recomeça na próxima vez que abrir o Tolvan.</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Sair mesmo assim</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>Há transcrições aguardando</translation>
    </message>
    <message>
        <source>AI models are downloading</source>
        <translation>Os modelos de IA estão sendo baixados</translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation>O Tolvan ainda está baixando os modelos de IA. As gravações que aguardam por eles serão transcritas assim que o download terminar. Se você sair agora, o download é pausado e continua na próxima vez que abrir o Tolvan.</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Tolvan.</source>
        <translation>Algumas gravações aguardam os modelos de IA. Elas serão transcritas quando os modelos estiverem instalados, na próxima vez que abrir o Tolvan.</translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation>O Tolvan ainda está baixando os modelos de IA. Se você sair agora, o download é pausado e continua na próxima vez que abrir o Tolvan.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Keep Tolvan open</source>
        <translation>Manter o Tolvan aberto</translation>
    </message>
    <message>
        <source>Recording in progress</source>
        <translation>Gravação em andamento</translation>
    </message>
    <message>
        <source>Tolvan is recording. If you quit now, the recording stops and is finished the next time you open Tolvan.</source>
        <translation>O Tolvan está gravando. Se você sair agora, a gravação é interrompida e será concluída na próxima vez que abrir o Tolvan.</translation>
    </message>
</context>
</TS>
