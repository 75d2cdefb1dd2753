<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>Nombre visible</translation>
    </message>
    <message>
        <source>Display icon path</source>
        <translation>Ruta del icono visible</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>Versión visible</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>Ubicación de instalación</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>Comando de desinstalación</translation>
    </message>
    <message>
        <source>URL info about</source>
        <translation>URL de información</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Help link</source>
        <translation>Enlace de ayuda</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>Teléfono de ayuda</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>Ruta de la aplicación</translation>
    </message>
</context>
<context>
    <name>AudioDeviceModel</name>
    <message>
        <source>Device ID</source>
        <translation>ID del dispositivo</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation>ES EL DISPOSITIVO PREDETERMINADO</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Grabación recuperada</translation>
    </message>
</context>
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>No se pudo cargar el modelo de IA. Revise la sección «Modelos de IA» en Configuración.</translation>
    </message>
    <message>
        <source>The AI model&apos;s chat template can&apos;t be used, so the AI can&apos;t answer. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>La plantilla de chat del modelo de IA no se puede usar, así que la IA no puede responder. Elija otro archivo de modelo para «Modelo de resumen» en Configuración.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>Esta transcripción es demasiado larga para el chat de IA en este equipo. Pruebe con una pregunta más concreta.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>La IA no pudo responder esta vez. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>ChatSidebar</name>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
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
            <numerusform>%Ln mensaje copiado</numerusform>
            <numerusform>%Ln mensajes copiados</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>Copiar pregunta y respuesta</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Seleccionar mensajes</translation>
    </message>
</context>
<context>
    <name>ConsentQuestions</name>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation>¿Escribir un resumen después de cada transcripción?</translation>
    </message>
    <message>
        <source>Tolvan can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>Tolvan puede escribir un resumen en cuanto una transcripción esté lista. Si solo necesita el texto, por ejemplo para editarlo o anonimizarlo antes, puede generar un resumen más tarde con un clic. Puede cambiar esto en Configuración.</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>Sí, automáticamente</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>No, lo haré yo</translation>
    </message>
    <message>
        <source>Turn on notifications?</source>
        <translation>¿Activar las notificaciones?</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>Enviarme también consejos, novedades y ofertas</translation>
    </message>
    <message>
        <source>Tolvan can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>Tolvan puede avisarle cuando una transcripción o un resumen esté listo mientras usa otra aplicación, y cuando haya un modelo de IA mejor para este equipo. Puede cambiar esto en cualquier momento en Configuración.</translation>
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
        <translation>No hay ningún programa de configuración de sonido instalado. Abra la configuración de sonido o el control de volumen de su escritorio y revise allí el micrófono.</translation>
    </message>
    <message>
        <source>No notification settings program is installed. Open your desktop&apos;s notification settings and allow notifications for Tolvan there.</source>
        <translation>No hay ningún programa de configuración de notificaciones instalado. Abra la configuración de notificaciones de su escritorio y permita allí las notificaciones de Tolvan.</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>No se encontró el modelo de hablantes: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>No se pudo convertir %1 para identificar a los hablantes</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>Esta grabación es demasiado larga para identificar a los hablantes con la memoria disponible.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>No se pudieron inicializar los modelos de hablantes</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>Falló la identificación de hablantes</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>No se encontró el archivo de audio de esta grabación.</translation>
    </message>
    <message>
        <source>The speakers could not be saved.</source>
        <translation>No se pudieron guardar los hablantes.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Changes not saved yet. Tolvan keeps trying.</source>
        <translation>Cambios aún sin guardar. Tolvan sigue intentándolo.</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>Todos los cambios se guardan automáticamente</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>Restablecer el original</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>No hay transcripción disponible</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>La aplicación se cerró inesperadamente durante «%1»</translation>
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
        <translation>Exportar a TXT, PDF, MD</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%Ln selected)</source>
        <translation>
            <numerusform>Incluir chat de IA (%Ln seleccionado)</numerusform>
            <numerusform>Incluir chat de IA (%Ln seleccionados)</numerusform>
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
        <translation>Texto sin formato (.txt)</translation>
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
        <translation>Guardado: «%1»</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>FolderDialogs</name>
    <message numerus="yes">
        <source>Its %Ln recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>Su %Ln grabación permanece en la biblioteca, sin carpeta.</numerusform>
            <numerusform>Sus %Ln grabaciones permanecen en la biblioteca, sin carpeta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Eliminar grabación</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>Se eliminarán permanentemente la grabación y su archivo de audio. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Cambiar nombre de la grabación</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Nombre de la grabación</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>Nombre de la carpeta, p. ej. Entrevistas de trabajo</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Cambiar nombre de la carpeta</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>Ya existe una carpeta llamada «%1».</translation>
    </message>
    <message>
        <source>The folder could not be renamed.</source>
        <translation>No se pudo cambiar el nombre de la carpeta.</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>Carpeta sin renombrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Eliminar carpeta</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>¿Eliminar «%1»?</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>La carpeta está vacía.</translation>
    </message>
    <message>
        <source>Recording Not Deleted</source>
        <translation>Grabación sin eliminar</translation>
    </message>
    <message>
        <source>The recording&apos;s files could not be set aside for deletion, so nothing was deleted. Check that the library folder can be written to, then try again.</source>
        <translation>No se pudieron apartar los archivos de la grabación para eliminarlos, así que no se eliminó nada. Compruebe que se puede escribir en la carpeta de la biblioteca y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Recording Not Renamed</source>
        <translation>Grabación sin renombrar</translation>
    </message>
    <message>
        <source>The recording could not be renamed. Check that the library folder can be written to, then try again.</source>
        <translation>No se pudo cambiar el nombre de la grabación. Compruebe que se puede escribir en la carpeta de la biblioteca y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Folder Not Created</source>
        <translation>Carpeta sin crear</translation>
    </message>
    <message>
        <source>The folder could not be created. Check that the library folder can be written to, then try again.</source>
        <translation>No se pudo crear la carpeta. Compruebe que se puede escribir en la carpeta de la biblioteca y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Folder Not Deleted</source>
        <translation>Carpeta sin eliminar</translation>
    </message>
    <message>
        <source>The folder could not be deleted. Its recordings stay in it. Check that the library folder can be written to, then try again.</source>
        <translation>No se pudo eliminar la carpeta. Sus grabaciones siguen en ella. Compruebe que se puede escribir en la carpeta de la biblioteca y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>Todas las grabaciones</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Sin carpeta</translation>
    </message>
    <message>
        <source>New folder…</source>
        <translation>Nueva carpeta…</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;…</source>
        <translation>Cambiar nombre de «%1»…</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;…</source>
        <translation>Eliminar «%1»…</translation>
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
        <translation>Preguntas y respuestas, normalmente dos personas</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>Una charla o clase, casi siempre un solo hablante</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Nota de voz</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>Sus propias notas, un solo hablante</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Reunión</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>Varias personas conversando</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Otra cosa</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>Usa su tipo de resumen predeterminado</translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation>No se pueden importar estos archivos</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>Estos archivos no se pueden importar. Formatos admitidos: %1</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>no tiene pista de sonido</translation>
    </message>
    <message>
        <source>its sound is in a format Tolvan can&apos;t decode (%1)</source>
        <translation>su sonido está en un formato que Tolvan no puede descodificar (%1)</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>el archivo ya no existe</translation>
    </message>
    <message>
        <source>it has %1 sound channels; Tolvan reads at most %2</source>
        <translation>tiene %1 canales de sonido; Tolvan lee como máximo %2</translation>
    </message>
    <message>
        <source>its sound is sampled at %1 Hz; Tolvan reads %2 to %3 Hz</source>
        <translation>su sonido está muestreado a %1 Hz; Tolvan lee de %2 a %3 Hz</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Tolvan can read, or it is damaged</source>
        <translation>no es un archivo de audio o vídeo que Tolvan pueda leer, o está dañado</translation>
    </message>
    <message>
        <source>Files Not Imported</source>
        <translation>Archivos no importados</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %Ln file(s)</source>
        <translation>
            <numerusform>No se pudo copiar %Ln archivo</numerusform>
            <numerusform>No se pudieron copiar %Ln archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Select audio files to add</source>
        <translation>Seleccione archivos de audio para añadir</translation>
    </message>
    <message>
        <source>Audio &amp; video files (%1)</source>
        <translation>Archivos de audio &amp; vídeo (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation>Suelte archivos de audio o vídeo para transcribirlos</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>No se puede importar este archivo</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…y %1 más</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>Importar los demás</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>¿Qué es esta grabación?</translation>
    </message>
    <message numerus="yes">
        <source>What are these %Ln recordings?</source>
        <translation>
            <numerusform>¿Qué son estas %Ln grabaciones?</numerusform>
            <numerusform>¿Qué son estas %Ln grabaciones?</numerusform>
        </translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Tolvan looks for. You can change both later.</source>
        <translation>Esto determina el tipo de resumen y cuántos hablantes busca Tolvan. Puede cambiar ambas cosas más tarde.</translation>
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
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Número de hablantes</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Sin carpeta</translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation>Archivos copiados</translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message>
        <source>Transcriptions</source>
        <translation>Transcripciones</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln elemento</numerusform>
            <numerusform>%Ln elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries…</source>
        <translation>Buscar en títulos, transcripciones y resúmenes…</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Vista de cuadrícula</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>Por título</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Más antiguas primero</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Más recientes primero</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>Empiece con una grabación privada</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Tolvan saves it locally and starts the transcript and summary automatically.</source>
        <translation>Grabe una nota de voz o importe audio. Tolvan la guarda localmente e inicia la transcripción y el resumen automáticamente.</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>Iniciar nota de voz</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>Importar audio</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>Aún sin transcribir</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;…&quot; menu.</source>
        <translation>Todavía no hay grabaciones en esta carpeta. Las nuevas grabaciones e importaciones se guardan aquí mientras esté seleccionada, y puede mover una grabación aquí desde su menú «…».</translation>
    </message>
    <message>
        <source>No recordings match your search.</source>
        <translation>Ninguna grabación coincide con su búsqueda.</translation>
    </message>
    <message>
        <source>No recordings match this filter.</source>
        <translation>Ninguna grabación coincide con este filtro.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Tolvan - Local Transcription</source>
        <translation>Tolvan - Transcripción local</translation>
    </message>
    <message>
        <source>In queue…</source>
        <translation>En cola…</translation>
    </message>
    <message>
        <source>Waiting for the speech model, whose download failed</source>
        <translation>Esperando el modelo de voz, cuya descarga falló</translation>
    </message>
    <message>
        <source>Waiting for the speech model, whose file can&apos;t be used</source>
        <translation>Esperando el modelo de voz, cuyo archivo no se puede usar</translation>
    </message>
    <message>
        <source>Waiting for the summary model, whose download failed</source>
        <translation>Esperando el modelo de resumen, cuya descarga falló</translation>
    </message>
    <message>
        <source>Waiting for the summary model, whose file can&apos;t be used</source>
        <translation>Esperando el modelo de resumen, cuyo archivo no se puede usar</translation>
    </message>
    <message>
        <source>Waiting for models (%1%)</source>
        <translation>Esperando a los modelos (%1&#xa0;%)</translation>
    </message>
    <message>
        <source>Waiting for models</source>
        <translation>Esperando a los modelos</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcribiendo…</translation>
    </message>
    <message>
        <source>Summarizing…</source>
        <translation>Resumiendo…</translation>
    </message>
    <message>
        <source>Identifying speakers…</source>
        <translation>Identificando hablantes…</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>Falló el resumen</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>Falló la transcripción</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>Revisar transcripción</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>Resumen tras la descarga</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>Sin transcribir</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>Sin transcripción</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>Sin resumen</translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation>Sin procesar</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Procesadas</translation>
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
        <translation>Sin carpeta</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Todas las grabaciones</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
</context>
<context>
    <name>ModelDownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation>Las transcripciones están listas. Terminando la descarga de la IA (%1&#xa0;%); los resúmenes se añadirán cuando acabe.</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>Descargando el modelo de voz (%1&#xa0;%). Ya puede grabar; las transcripciones empezarán automáticamente.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added and speakers identified when it&apos;s done.</source>
        <translation>Las transcripciones están listas. Terminando la descarga de la IA (%1&#xa0;%); los resúmenes se añadirán y los hablantes se identificarán cuando acabe.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); speakers are identified when it&apos;s done.</source>
        <translation>Las transcripciones están listas. Terminando la descarga de la IA (%1&#xa0;%); los hablantes se identificarán cuando acabe.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%).</source>
        <translation>Las transcripciones están listas. Terminando la descarga de la IA (%1&#xa0;%).</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>Los modelos de IA aún no están instalados. Ya puede grabar, pero las transcripciones no empezarán hasta que lo estén.</translation>
    </message>
    <message>
        <source>%1 could not be downloaded: %2. Recordings wait for it. Try again, or choose a model file you already have.</source>
        <translation>No se pudo descargar %1: %2. Las grabaciones lo esperan. Vuelva a intentarlo o elija un archivo de modelo que ya tenga.</translation>
    </message>
    <message>
        <source>%1 could not be downloaded. Recordings wait for it. Try again, or choose a model file you already have.</source>
        <translation>No se pudo descargar %1. Las grabaciones lo esperan. Vuelva a intentarlo o elija un archivo de modelo que ya tenga.</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>La descarga de los modelos de IA se detuvo. Compruebe su conexión a internet e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Waiting to retry… (%1)</source>
        <translation>Esperando para reintentar… (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Elegir un archivo</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Terminar configuración</translation>
    </message>
</context>
<context>
    <name>ModelDownloadDialog</name>
    <message>
        <source>%1 can&apos;t be used</source>
        <translation>No se puede usar %1</translation>
    </message>
    <message>
        <source>%1%  ·  %2 of %3 MB</source>
        <translation>%1&#xa0;%  ·  %2 de %3 MB</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Could not download %1</source>
        <translation>No se pudo descargar %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Descargando %1</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>Esperando a que termine de descargarse %1. Después viene %2 y luego empieza la transcripción.</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>La transcripción empieza automáticamente cuando el modelo esté listo. Puede ocultar esta ventana y seguir usando la aplicación mientras tanto.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Cancelar descarga</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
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
        <translation>API de GitHub: %1</translation>
    </message>
    <message>
        <source>No release asset matches &apos;%1&apos;</source>
        <translation>Ningún recurso de la versión coincide con «%1»</translation>
    </message>
    <message>
        <source>Binary &apos;%1&apos; not found in archive</source>
        <translation>No se encontró el binario «%1» en el archivo comprimido</translation>
    </message>
    <message>
        <source>Failed to copy binary to %1</source>
        <translation>No se pudo copiar el binario a %1</translation>
    </message>
    <message>
        <source>Extraction failed (exit %1)</source>
        <translation>Falló la extracción (código de salida %1)</translation>
    </message>
    <message>
        <source>Extraction failed: %1 could not be started</source>
        <translation>Falló la extracción: no se pudo iniciar %1</translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation>No hay suficiente espacio libre en disco: se necesitan %1 MB y hay %2 MB libres.</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>No se puede escribir el archivo temporal: %1</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Falló la descarga: %1</translation>
    </message>
    <message>
        <source>The server sent something other than the file</source>
        <translation>El servidor envió algo distinto del archivo</translation>
    </message>
    <message>
        <source>The server resumed at another position</source>
        <translation>El servidor reanudó la descarga en otra posición</translation>
    </message>
    <message>
        <source>The server stopped sending</source>
        <translation>El servidor dejó de enviar datos</translation>
    </message>
    <message>
        <source>The connection closed after %1 of %2 MB</source>
        <translation>La conexión se cerró tras %1 de %2 MB</translation>
    </message>
    <message>
        <source>The server redirected to an unusable address</source>
        <translation>El servidor redirigió a una dirección que no se puede usar</translation>
    </message>
    <message>
        <source>A redirect from https to http was refused</source>
        <translation>Se rechazó una redirección de https a http</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Demasiadas redirecciones</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>No se pudo guardar el archivo del modelo. Compruebe que el disco tiene suficiente espacio libre.</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>Falló la descarga: HTTP %1</translation>
    </message>
    <message>
        <source>The downloaded program has no checksum to verify it against</source>
        <translation>El programa descargado no tiene una suma de verificación con la que comprobarlo</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>El archivo descargado no superó la comprobación de integridad</translation>
    </message>
    <message>
        <source>Whisper Small</source>
        <translation>Whisper Small</translation>
    </message>
    <message>
        <source>Fastest. Works well on any machine.</source>
        <translation>El más rápido. Funciona bien en cualquier equipo.</translation>
    </message>
    <message>
        <source>Whisper Medium</source>
        <translation>Whisper Medium</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>Más preciso. Bastante más lento sin GPU.</translation>
    </message>
    <message>
        <source>Whisper Large v3 Turbo</source>
        <translation>Whisper Large v3 Turbo</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>El más preciso, y más rápido que Medium con GPU.</translation>
    </message>
    <message>
        <source>Qwen 3.5 2B</source>
        <translation>Qwen 3.5 2B</translation>
    </message>
    <message>
        <source>AI summarization model</source>
        <translation>Modelo de IA para resúmenes</translation>
    </message>
    <message>
        <source>Speaker turn detection model</source>
        <translation>Modelo de detección de turnos de palabra</translation>
    </message>
    <message>
        <source>Speaker voice embedding model</source>
        <translation>Modelo de huellas de voz de los hablantes</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call</source>
        <translation>Modelo de voz para el otro lado de una llamada</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>Segmentación de hablantes</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>Voces de los hablantes</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>Voces de los hablantes en llamadas</translation>
    </message>
    <message>
        <source>The model file&apos;s chat template can&apos;t be used. Choose another model file.</source>
        <translation>La plantilla de chat del archivo de modelo no se puede usar. Elija otro archivo de modelo.</translation>
    </message>
    <message>
        <source>The model file is damaged. Download it again.</source>
        <translation>El archivo del modelo está dañado. Descárguelo de nuevo.</translation>
    </message>
    <message>
        <source>The model file is damaged. Choose another model file.</source>
        <translation>El archivo del modelo está dañado. Elija otro archivo de modelo.</translation>
    </message>
    <message>
        <source>The download keeps breaking off.</source>
        <translation>La descarga se interrumpe una y otra vez.</translation>
    </message>
    <message>
        <source>%1. What was downloaded so far is kept, and the next try continues from there.</source>
        <translation>%1. Lo descargado hasta ahora se conserva y el próximo intento continúa desde ahí.</translation>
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
        <translation>Transcripción en curso…</translation>
    </message>
    <message>
        <source>This recording waits for the speech model, whose file can&apos;t be used. The notice in the library says what to do.</source>
        <translation>Esta grabación espera el modelo de voz, cuyo archivo no se puede usar. El mensaje de la parte superior de la biblioteca indica qué hacer.</translation>
    </message>
    <message>
        <source>This recording waits for the speech model, whose download failed. Try the download again in the library, or choose a model file you already have.</source>
        <translation>Esta grabación espera el modelo de voz, cuya descarga falló. Vuelva a intentar la descarga desde la biblioteca o elija un archivo de modelo que ya tenga.</translation>
    </message>
    <message>
        <source>This recording waits for the speech model to finish downloading.</source>
        <translation>Esta grabación espera a que termine la descarga del modelo de voz.</translation>
    </message>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>Esta grabación aún no se ha transcrito.</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>No se encontró voz en este archivo. Puede que solo contenga música, ruido o silencio: reprodúzcalo para comprobarlo.</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and is the input chosen in the sound settings.</source>
        <translation>No se encontró voz en esta grabación. Si alguien habló, el micrófono no lo captó: compruebe que no esté silenciado y que sea la entrada elegida en la configuración de sonido.</translation>
    </message>
    <message>
        <source>Tolvan couldn&apos;t read the audio in this file. It may be damaged, or in a format Tolvan can&apos;t decode.</source>
        <translation>Tolvan no pudo leer el audio de este archivo. Puede que esté dañado o en un formato que Tolvan no puede descodificar.</translation>
    </message>
    <message>
        <source>There wasn&apos;t enough memory to load the speech model. Close other programs or choose a smaller model, then transcribe again.</source>
        <translation>No había suficiente memoria para cargar el modelo de voz. Cierre otros programas o elija un modelo más pequeño y vuelva a transcribir.</translation>
    </message>
    <message>
        <source>The transcript could not be saved to your library. Free some disk space or check that the library folder can be written to, then transcribe again.</source>
        <translation>No se pudo guardar la transcripción en su biblioteca. Libere espacio en el disco o compruebe que se puede escribir en la carpeta de la biblioteca y vuelva a transcribir.</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>Falló la transcripción. Puede volver a intentarlo, por ejemplo con otro modelo o en la CPU.</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>Configuración del micrófono</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcribir</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>El resumen está listo</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>La transcripción está lista</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Pulse para abrir la grabación.</translation>
    </message>
</context>
<context>
    <name>NotificationsBell</name>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>Más preciso</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>Todo se ejecuta en este equipo</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>Grabe o suelte un archivo</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>Una transcripción con hablantes y un resumen</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>Pregunte, busque, exporte</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>Las grabaciones, transcripciones y resúmenes se crean y se guardan aquí.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. An AI model file can&apos;t be used; you can record now and replace it later.</source>
        <translation>Las grabaciones, transcripciones y resúmenes se crean y se guardan aquí. Un archivo de modelo de IA no se puede usar; ya puede grabar y sustituirlo más tarde.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded; you can record now, and later try again or choose a model file you already have.</source>
        <translation>Las grabaciones, transcripciones y resúmenes se crean y se guardan aquí. Algunos modelos de IA no se pudieron descargar; ya puede grabar, y más tarde volver a intentarlo o elegir un archivo de modelo que ya tenga.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>Las grabaciones, transcripciones y resúmenes se crean y se guardan aquí. Los modelos de IA se están descargando; puede grabar mientras tanto.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>Las grabaciones, transcripciones y resúmenes se crean y se guardan aquí. Los modelos de IA se descargan cuando inicie la configuración.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window.</source>
        <translation>Grabe su micrófono, o una llamada con «Grabar de una aplicación». Puede arrastrar archivos de audio y vídeo a la ventana.</translation>
    </message>
    <message>
        <source>Tolvan tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>Tolvan distingue a los hablantes y usted puede ponerles nombre. El resumen es opcional: reunión, entrevista, clase o nota de voz.</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>Haga preguntas sobre sus grabaciones, busque dentro de las transcripciones y exporte a Word o PDF.</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>Los modelos de IA están listos</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>Descargando modelos de IA, %1&#xa0;%</translation>
    </message>
    <message>
        <source>Tolvan gets useful in one recording</source>
        <translation>Tolvan resulta útil desde la primera grabación</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1 (recomendado para este equipo)</translation>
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
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
</context>
<context>
    <name>PlayerStrip</name>
    <message>
        <source>Playback is paused while recording.</source>
        <translation>La reproducción está en pausa mientras se graba.</translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation>Transcripciones anteriores</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>Se conservaron al volver a procesar esta grabación con otro modelo, para que pueda compararlas.</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation> (incluye sus ediciones)</translation>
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
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completada</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>En proceso</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Transcripción con Whisper</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>Resumen con IA</translation>
    </message>
    <message>
        <source>Processing Queue</source>
        <translation>Cola de procesamiento</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln elemento</numerusform>
            <numerusform>%Ln elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Search by title or date…</source>
        <translation>Buscar por título o fecha…</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Más antiguas primero</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Más recientes primero</translation>
    </message>
    <message>
        <source>No recordings are waiting to be processed.</source>
        <translation>No hay grabaciones esperando a ser procesadas.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>Chat de IA</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcripción</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>No se encontró la clave de cifrado</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keyring.</source>
        <translation>No se pudo leer la clave de cifrado de la base de datos desde su depósito de claves.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>Continuar sin cifrado</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>Error al inicializar la base de datos</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>No se pudo inicializar la base de datos.</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>Puede que el directorio de la base de datos esté protegido contra escritura o no esté disponible.

Ruta actual: %1

¿Desea elegir otra ubicación de almacenamiento?</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>No se encontró la biblioteca</translation>
    </message>
    <message>
        <source>Tolvan cannot find your library in %1.</source>
        <translation>Tolvan no encuentra su biblioteca en %1.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>Si está en una unidad externa, conecte la unidad y pulse «Reintentar». Si la unidad tiene ahora otro nombre o letra, elija la carpeta donde está ahora la biblioteca.</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Elegir carpeta…</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>Crear una biblioteca nueva</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>Moviendo la biblioteca</translation>
    </message>
    <message>
        <source>There is already a Tolvan library in %1.</source>
        <translation>Ya hay una biblioteca de Tolvan en %1.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>¿Abrir esa biblioteca en su lugar? Su biblioteca actual se queda en %1.</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>Abrir esa biblioteca</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>Conservar la biblioteca actual</translation>
    </message>
    <message>
        <source>Moving your library to %1…</source>
        <translation>Moviendo su biblioteca a %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Library in Use</source>
        <translation>Biblioteca en uso</translation>
    </message>
    <message>
        <source>The library in %1 is in use by another Tolvan program.</source>
        <translation>Otro programa Tolvan está usando la biblioteca de %1.</translation>
    </message>
    <message>
        <source>Quit the other Tolvan program, or give this one another storage folder, then start Tolvan again.</source>
        <translation>Cierre el otro programa Tolvan o asigne a este otra carpeta de almacenamiento y vuelva a iniciar Tolvan.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keyring prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Pulse «Reintentar» si cerró por error la solicitud del depósito de claves del sistema. «Continuar sin cifrado» abre su biblioteca sin cifrar y desactiva el cifrado en Configuración.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keyring prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Pulse «Reintentar» si cerró por error la solicitud del depósito de claves del sistema, o «Salir» para cerrar la aplicación.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Su base de datos está cifrada y no se puede abrir sin la clave.</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>Falló el descifrado</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>No se pudo descifrar la base de datos. El cifrado seguirá activado.</translation>
    </message>
    <message>
        <source>Keyring access may have been revoked or the key deleted.</source>
        <translation>Puede que se haya revocado el acceso al depósito de claves o que se haya eliminado la clave.</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>Seleccionar directorio de almacenamiento</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>¿Crear una biblioteca nueva y vacía en %1?

Su biblioteca actual no se elimina. Para volver a usarla más adelante, elija su carpeta en Configuración.</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>Elija la carpeta de su biblioteca</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>Aquí no hay ninguna biblioteca</translation>
    </message>
    <message>
        <source>There is no Tolvan library in %1. Start a new, empty library there?</source>
        <translation>No hay ninguna biblioteca de Tolvan en %1. ¿Crear allí una biblioteca nueva y vacía?</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>Biblioteca movida</translation>
    </message>
    <message numerus="yes">
        <source>Your library is now in %1, but %Ln file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>Su biblioteca está ahora en %1, pero no se pudo eliminar %Ln archivo de %2. Puede eliminarlo usted mismo.</numerusform>
            <numerusform>Su biblioteca está ahora en %1, pero no se pudieron eliminar %Ln archivos de %2. Puede eliminarlos usted mismo.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1 está dentro de la propia carpeta de la biblioteca. Su biblioteca se queda en %2.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>No hay suficiente espacio libre en %1: la biblioteca necesita %2. Su biblioteca se queda en %3.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>Se canceló el traslado. Su biblioteca se queda en %1.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>No se pudo mover su biblioteca a %1. Se queda en %2.

%3</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Reunión</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Settings Cannot Be Saved</source>
        <translation>No se puede guardar la configuración</translation>
    </message>
    <message>
        <source>Tolvan&apos;s settings file holds values it cannot use, and the file cannot be changed. Tolvan starts without those values, and changes to the settings kept in that file last only until it quits.</source>
        <translation>El archivo de configuración de Tolvan contiene valores que no puede usar, y el archivo no se puede modificar. Tolvan se inicia sin esos valores, y los cambios en la configuración guardada en ese archivo solo duran hasta que se cierre.</translation>
    </message>
    <message>
        <source>Check that %1 can be written to and that the disk has free space, then start Tolvan again.</source>
        <translation>Compruebe que se puede escribir en %1 y que el disco tiene espacio libre, y vuelva a iniciar Tolvan.</translation>
    </message>
</context>
<context>
    <name>QSQLCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>Error al abrir la base de datos</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>Error al cerrar la base de datos</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>No se puede iniciar la transacción</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>No se puede confirmar la transacción</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>No se puede revertir la transacción</translation>
    </message>
</context>
<context>
    <name>QSQLCipherResult</name>
    <message>
        <source>Unable to fetch row</source>
        <translation>No se puede obtener la fila</translation>
    </message>
    <message>
        <source>No query</source>
        <translation>No hay consulta</translation>
    </message>
    <message>
        <source>Unable to execute statement</source>
        <translation>No se puede ejecutar la instrucción</translation>
    </message>
    <message>
        <source>Unable to execute multiple statements at a time</source>
        <translation>No se pueden ejecutar varias instrucciones a la vez</translation>
    </message>
    <message>
        <source>Unable to reset statement</source>
        <translation>No se puede restablecer la instrucción</translation>
    </message>
    <message>
        <source>Parameter count mismatch</source>
        <translation>El número de parámetros no coincide</translation>
    </message>
    <message>
        <source>Unable to bind parameters</source>
        <translation>No se pueden vincular los parámetros</translation>
    </message>
</context>
<context>
    <name>RecordStart</name>
    <message>
        <source>Tolvan needs access to your microphone to record audio. When you click Allow, you will be asked for your permission.</source>
        <translation>Tolvan necesita acceso a su micrófono para grabar audio. Cuando pulse Permitir, se le pedirá su autorización.</translation>
    </message>
    <message>
        <source>Tolvan needs a microphone to record audio. Connect or switch on an input in the sound settings, then return here and start again.</source>
        <translation>Tolvan necesita un micrófono para grabar audio. Conecte o active una entrada en la configuración de sonido, vuelva aquí e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Tolvan needs access to the sound of other apps. Allow it in the sound settings, then return here and start again.</source>
        <translation>Tolvan necesita acceso al sonido de otras aplicaciones. Permítalo en la configuración de sonido, vuelva aquí e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Permission Required</source>
        <translation>Permiso necesario</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Abrir configuración de sonido</translation>
    </message>
    <message>
        <source>Record the other side of your calls?</source>
        <translation>¿Grabar también al otro lado de sus llamadas?</translation>
    </message>
    <message>
        <source>Tolvan records the sound of other apps to hear the other side of your calls - it never captures your screen.</source>
        <translation>Tolvan graba el sonido de otras aplicaciones para oír al otro lado de sus llamadas - nunca captura su pantalla.</translation>
    </message>
    <message>
        <source>Without it, Tolvan records your microphone only, which is all you need for in-person meetings.</source>
        <translation>Sin esto, Tolvan graba solo su micrófono, que es todo lo que necesita para reuniones presenciales.</translation>
    </message>
    <message>
        <source>Enable system audio</source>
        <translation>Activar audio del sistema</translation>
    </message>
    <message>
        <source>Record my microphone only</source>
        <translation>Grabar solo mi micrófono</translation>
    </message>
    <message>
        <source>Restart Tolvan</source>
        <translation>Reiniciar Tolvan</translation>
    </message>
    <message>
        <source>Allow Tolvan to record the sound of other apps. Tolvan then needs to restart before it can hear other apps.%1</source>
        <translation>Permita que Tolvan grabe el sonido de otras aplicaciones. Después, Tolvan debe reiniciarse para poder oír otras aplicaciones.%1</translation>
    </message>
    <message>
        <source>Recordings being processed continue after the restart.</source>
        <translation>Las grabaciones en proceso continúan después del reinicio.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Tolvan could not start the recording: the recordings folder %1 cannot be created. Check that the disk is connected and the folder can be written to, or choose another folder in Settings.</source>
        <translation>Tolvan no pudo iniciar la grabación: no se puede crear la carpeta de grabaciones %1. Compruebe que el disco está conectado y que se puede escribir en la carpeta, o elija otra carpeta en Configuración.</translation>
    </message>
    <message>
        <source>Tolvan could not start the recording: it cannot write to %1. Free some disk space or check that the folder can be written to, then try again.</source>
        <translation>Tolvan no pudo iniciar la grabación: no puede escribir en %1. Libere espacio en el disco o compruebe que se puede escribir en la carpeta y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The recording could not be saved as an audio file. What was recorded is kept in %1, and Tolvan tries to save it again the next time it starts. Free some disk space or check that the folder can be written to.</source>
        <translation>La grabación no se pudo guardar como archivo de audio. Lo grabado se conserva en %1 y Tolvan intentará guardarlo de nuevo la próxima vez que se inicie. Libere espacio en el disco o compruebe que se puede escribir en la carpeta.</translation>
    </message>
    <message>
        <source>Recording stopped: Tolvan could not write to the disk (%1). What was recorded until then is kept in %2 and saved to your library. Free some disk space, then record again.</source>
        <translation>Grabación detenida: Tolvan no pudo escribir en el disco (%1). Lo grabado hasta entonces se conserva en %2 y se guarda en su biblioteca. Libere espacio en el disco y vuelva a grabar.</translation>
    </message>
    <message>
        <source>Recording stopped: the computer&apos;s sound could no longer be recorded. What was recorded until then is saved to your library. Check that a sound output is available, then record again.</source>
        <translation>Grabación detenida: ya no se podía grabar el sonido del equipo. Lo grabado hasta entonces se guarda en su biblioteca. Compruebe que haya una salida de sonido disponible y vuelva a grabar.</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>Yo</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Hablante %1</translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
    <message>
        <source>Loading the speech model…</source>
        <translation>Cargando el modelo de voz…</translation>
    </message>
    <message>
        <source>Detecting the language…</source>
        <translation>Detectando el idioma…</translation>
    </message>
    <message>
        <source>Transcribing again… %1%</source>
        <translation>Transcribiendo de nuevo… %1&#xa0;%</translation>
    </message>
    <message>
        <source>Transcribing… %1%</source>
        <translation>Transcribiendo… %1&#xa0;%</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcribiendo…</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>Preparando el audio…</translation>
    </message>
    <message>
        <source>Another recording&apos;s speakers are being identified. Try again when that is done.</source>
        <translation>Se están identificando los hablantes de otra grabación. Vuelva a intentarlo cuando termine.</translation>
    </message>
    <message>
        <source>The speaker models are not installed.</source>
        <translation>Los modelos de hablantes no están instalados.</translation>
    </message>
    <message>
        <source>It could not be started.</source>
        <translation>No se pudo iniciar.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Writing the summary failed.</source>
        <translation>No se pudo escribir el resumen.</translation>
    </message>
    <message>
        <source>Writing the summary failed: the AI model&apos;s file is damaged.</source>
        <translation>No se pudo escribir el resumen: el archivo del modelo de IA está dañado.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model&apos;s file is damaged.</source>
        <translation>Aún no hay resumen: el archivo del modelo de IA está dañado.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model could not be downloaded.</source>
        <translation>Aún no hay resumen: no se pudo descargar el modelo de IA.</translation>
    </message>
    <message>
        <source>The AI model&apos;s file is damaged, so the AI can&apos;t answer. Download it again, or choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>El archivo del modelo de IA está dañado, así que la IA no puede responder. Vuelva a descargarlo o elija otro archivo de modelo para «Modelo de resumen» en Configuración.</translation>
    </message>
    <message>
        <source>The AI model&apos;s file is damaged, so the AI can&apos;t answer. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>El archivo del modelo de IA está dañado, así que la IA no puede responder. Elija otro archivo de modelo para «Modelo de resumen» en Configuración.</translation>
    </message>
    <message>
        <source>The AI model could not be downloaded, so the AI can&apos;t answer. Try the download again, or choose a model file you already have for &quot;Summarization Model&quot; in Settings.</source>
        <translation>No se pudo descargar el modelo de IA, así que la IA no puede responder. Vuelva a intentar la descarga o elija un archivo de modelo que ya tenga para «Modelo de resumen» en Configuración.</translation>
    </message>
    <message>
        <source>The AI model has not been downloaded yet, so the AI can&apos;t answer. Its download is shown under &quot;Summarization Model&quot; in Settings.</source>
        <translation>El modelo de IA aún no se ha descargado, así que la IA no puede responder. Su descarga se muestra en «Modelo de resumen», en Configuración.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model&apos;s file is damaged.</source>
        <translation>El resumen se escribió sin los nombres de los hablantes. Ahora no se puede volver a escribir: el archivo del modelo de IA está dañado.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model could not be downloaded.</source>
        <translation>El resumen se escribió sin los nombres de los hablantes. Ahora no se puede volver a escribir: no se pudo descargar el modelo de IA.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>El resumen se escribió sin los nombres de los hablantes. Ahora no se puede volver a escribir: la plantilla de chat del modelo de IA no se puede usar. Elija otro archivo de modelo para «Modelo de resumen» en Configuración.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Recientes</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for the speaker models.</source>
        <translation>Los hablantes de esta grabación esperan los modelos de hablantes.</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for a speaker model whose file can&apos;t be used. The notice in the library says what to do.</source>
        <translation>Los hablantes de esta grabación esperan un modelo de hablantes cuyo archivo no se puede usar. El mensaje de la parte superior de la biblioteca indica qué hacer.</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for a speaker model whose download failed. Try the download again in the library, or choose a model file you already have.</source>
        <translation>Los hablantes de esta grabación esperan un modelo de hablantes cuya descarga falló. Vuelva a intentar la descarga desde la biblioteca o elija un archivo de modelo que ya tenga.</translation>
    </message>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>Identificando hablantes %1&#xa0;%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>Esta grabación se transcribió sin identificación de hablantes. Puede ejecutarla ahora; tarda unos minutos y funciona en segundo plano.</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>Los hablantes se identifican automáticamente mientras se transcribe una grabación. Pulse en un hablante para ponerle nombre.</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Número de hablantes</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>Identificar hablantes</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>Identificar de nuevo</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>Ocupado con otra grabación</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>Falló la identificación de hablantes: %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>El resumen se escribió sin los nombres de los hablantes.</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>Regenerar resumen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln segment(s) · %1</source>
        <translation>
            <numerusform>%Ln segmento · %1</numerusform>
            <numerusform>%Ln segmentos · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the summary failed: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>No se pudo escribir el resumen: la plantilla de chat del modelo de IA no se puede usar. Elija otro archivo de modelo para «Modelo de resumen» en Configuración.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Aún no hay resumen: la plantilla de chat del modelo de IA no se puede usar. Elija otro archivo de modelo para «Modelo de resumen» en Configuración.</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>Aún no hay resumen. Se escribirá a partir de su transcripción editada.</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>Aún no hay resumen.</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>Generar resumen</translation>
    </message>
    <message>
        <source>A summary follows once the transcript is ready.</source>
        <translation>Habrá un resumen en cuanto la transcripción esté lista.</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>Escribiendo el resumen</translation>
    </message>
    <message>
        <source>A new summary follows once the transcript is ready.</source>
        <translation>Habrá un nuevo resumen en cuanto la transcripción esté lista.</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>Escribiendo un resumen nuevo</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>Resumir de nuevo como</translation>
    </message>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Pregunte sobre esta reunión…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>Podrá preguntar cuando la transcripción esté lista…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>Transcriba esta grabación para hacer preguntas sobre ella</translation>
    </message>
    <message>
        <source>Summary &amp; chat</source>
        <translation>Resumen &amp; chat</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>Resumir las decisiones clave</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>¿Qué tareas se acordaron?</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>¿Qué preguntas quedaron abiertas?</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>¿A qué se comprometió cada participante?</translation>
    </message>
    <message>
        <source>This recording</source>
        <translation>Esta grabación</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Esta carpeta</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Todas las grabaciones</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>Respuestas a partir de las grabaciones de «%1»</translation>
    </message>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>Grabación larga: las respuestas usan el resumen y los pasajes más relevantes para cada pregunta.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>Borrar preguntas</translation>
    </message>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>Pulse en las preguntas y respuestas que necesite</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln seleccionado</numerusform>
            <numerusform>%Ln seleccionados</numerusform>
        </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>Pregunte lo que quiera sobre todas sus grabaciones</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>Pregunte lo que quiera sobre las grabaciones de «%1»</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>Pregunte lo que quiera sobre esta reunión</translation>
    </message>
    <message>
        <source>Tolvan finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>Tolvan encuentra las grabaciones que responden a su pregunta y las cita. Todo se queda en este equipo.</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>Las respuestas salen solo de las grabaciones de esta carpeta, citando las que se usaron. Todo se queda en este equipo.</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>Las respuestas salen de la transcripción y se quedan en este equipo.</translation>
    </message>
    <message numerus="yes">
        <source>Reading %Ln recording(s): %1</source>
        <translation>
            <numerusform>Leyendo %Ln grabación: %1</numerusform>
            <numerusform>Leyendo %Ln grabaciones: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>Buscando en sus grabaciones</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>Leyendo la transcripción</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Pensando</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message numerus="yes">
        <source>Speaker identification finished: %Ln speaker(s) found.</source>
        <translation>
            <numerusform>Identificación de hablantes terminada: se encontró %Ln hablante.</numerusform>
            <numerusform>Identificación de hablantes terminada: se encontraron %Ln hablantes.</numerusform>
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
        <translation>Volver a transcribir…</translation>
    </message>
    <message>
        <source>Transcribe…</source>
        <translation>Transcribir…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Mover a carpeta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Grabación en pausa</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabando</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>Guardando grabación…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>Listo para grabar</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>No llega sonido del micrófono.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>Revisar configuración del micrófono</translation>
    </message>
    <message>
        <source>Check your sound settings.</source>
        <translation>Revise su configuración de sonido.</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Grabar de una aplicación</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>Grabación del micrófono</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>detener</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>reanudar</translation>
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
        <translation>%1 aún no se ha descargado. Se descargarán unos %2 MB antes de que empiece la transcripción.</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. It will be downloaded before transcription starts.</source>
        <translation>%1 aún no se ha descargado. Se descargará antes de que empiece la transcripción.</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>Los hablantes se identifican de nuevo. Los nombres que les puso se conservan donde las voces coinciden.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Falló la exportación</translation>
    </message>
    <message>
        <source>Tolvan could not write the file. Check that the folder exists and has free space, then export again.</source>
        <translation>Tolvan no pudo escribir el archivo. Compruebe que la carpeta existe y tiene espacio libre y vuelva a exportar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Guardar como documento de Word</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Documentos de Word (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>Guardar como texto sin formato</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Guardar como Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Archivos Markdown (*.md)</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>Cambiar nombre del hablante</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>Nombre del hablante</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>¿Volver a transcribir?</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>Volver a ejecutar</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Esta grabación se transcribirá de nuevo con %1 y se escribirá un resumen nuevo a partir del resultado. La transcripción actual se conserva y sigue disponible en «Transcripciones anteriores», para que pueda comparar los dos modelos.</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Esta grabación se transcribirá de nuevo con %1. La transcripción actual se conserva y sigue disponible en «Transcripciones anteriores», para que pueda comparar los dos modelos.</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>¿Reemplazar su transcripción editada?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>Volver a ejecutar y reemplazar</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>Ha editado esta transcripción a mano. Volver a ejecutarla con %1 reemplaza lo que ve en pantalla por una transcripción nueva. Su versión editada no se elimina. Se conserva, junto con el modelo que la produjo, en «Transcripciones anteriores», pero ya no será la versión que se muestra ni la que se exporta.</translation>
    </message>
</context>
<context>
    <name>ReviewHeader</name>
    <message>
        <source>Add to folder</source>
        <translation>Añadir a carpeta</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>Chat de IA</translation>
    </message>
    <message>
        <source>Hide summary &amp; chat</source>
        <translation>Ocultar resumen &amp; chat</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>Mostrar resumen &amp; chat</translation>
    </message>
</context>
<context>
    <name>SearchIndexBanner</name>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>The library folder cannot be written to.</source>
        <translation>No se puede escribir en la carpeta de la biblioteca.</translation>
    </message>
    <message>
        <source>The library file could not be read or written.</source>
        <translation>No se pudo leer o escribir el archivo de la biblioteca.</translation>
    </message>
    <message>
        <source>Another program kept the library busy.</source>
        <translation>Otro programa mantuvo ocupada la biblioteca.</translation>
    </message>
    <message>
        <source>An unexpected error stopped it.</source>
        <translation>Un error inesperado interrumpió la reparación.</translation>
    </message>
    <message>
        <source>The search index could not be repaired.</source>
        <translation>No se pudo reparar el índice de búsqueda.</translation>
    </message>
    <message>
        <source>Repairing the search index… %1%</source>
        <translation>Reparando el índice de búsqueda… %1&#xa0;%</translation>
    </message>
    <message>
        <source>Search still finds every recording, only more slowly. Tolvan tries again at its next start.</source>
        <translation>La búsqueda sigue encontrando todas las grabaciones, solo que más despacio. Tolvan lo volverá a intentar en el próximo inicio.</translation>
    </message>
    <message>
        <source>Search still finds every recording meanwhile, only more slowly.</source>
        <translation>Mientras tanto, la búsqueda sigue encontrando todas las grabaciones, solo que más despacio.</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>Yo</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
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
        <translation>GPU (%1) — detenida tras un fallo</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>La GPU no se usa porque la aplicación se cerró inesperadamente mientras la usaba. En su lugar se usa la CPU.</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>La GPU (%1) no se usa porque la aplicación se cerró inesperadamente mientras la usaba. Las demás opciones siguen funcionando.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Configuración de audio</translation>
    </message>
    <message>
        <source>Recordings include a microphone, and none is available.</source>
        <translation>Las grabaciones usan un micrófono y no hay ninguno disponible.</translation>
    </message>
    <message>
        <source>Capturing the sound of other apps is not possible. Check the sound settings.</source>
        <translation>No es posible capturar el sonido de otras aplicaciones. Revise la configuración de sonido.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>Dispositivo de entrada para grabar</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>No se encontró ningún micrófono</translation>
    </message>
    <message>
        <source>Microphone Gain</source>
        <translation>Ganancia del micrófono</translation>
    </message>
    <message>
        <source>Adjust microphone level before mixing</source>
        <translation>Ajustar el nivel del micrófono antes de mezclar</translation>
    </message>
    <message>
        <source>System Audio Gain</source>
        <translation>Ganancia del audio del sistema</translation>
    </message>
    <message>
        <source>Adjust system audio level before mixing</source>
        <translation>Ajustar el nivel del audio del sistema antes de mezclar</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Comprobación</translation>
    </message>
    <message>
        <source>Setup Status</source>
        <translation>Estado de la configuración</translation>
    </message>
    <message>
        <source>Required for system audio capture</source>
        <translation>Necesario para capturar el audio del sistema</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>aún no comprobado</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>no se encontró ninguno</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>no disponible</translation>
    </message>
    <message>
        <source>System audio (%1)</source>
        <translation>Audio del sistema (%1)</translation>
    </message>
    <message>
        <source>System audio</source>
        <translation>Audio del sistema</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>Volver a comprobar</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Abrir configuración de sonido</translation>
    </message>
    <message>
        <source>No mic captured</source>
        <translation>No se captó el micrófono</translation>
    </message>
    <message>
        <source>Connect a microphone or switch one on in the sound settings, then click Re-check.</source>
        <translation>Conecte un micrófono o active uno en la configuración de sonido y pulse Volver a comprobar.</translation>
    </message>
    <message>
        <source>No system audio captured</source>
        <translation>No se captó audio del sistema</translation>
    </message>
    <message>
        <source>Check that an output device is active in the sound settings, then click Re-check.</source>
        <translation>Compruebe que haya un dispositivo de salida activo en la configuración de sonido y pulse Volver a comprobar.</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>Rutas de archivos</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>Directorio de grabaciones</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>Dónde se guardan los archivos de audio</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Tolvan starts again.</source>
        <translation>Su biblioteca se moverá a %1 cuando Tolvan vuelva a iniciarse.</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>Cancelar traslado</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>Seleccionar directorio de grabaciones</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>Mover biblioteca</translation>
    </message>
    <message>
        <source>Tolvan moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>Tolvan moverá sus grabaciones, transcripciones y resúmenes a %1 la próxima vez que se inicie y después los eliminará de la carpeta actual.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>Desactivado mientras el modo sin conexión esté activado.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>No se pudo contactar con el servidor. Compruebe su conexión e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>No hay información de actualizaciones disponible en este momento.</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Idioma de la aplicación</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>Elija el idioma de la interfaz de la aplicación</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Export logs, crash records, a description of this computer and your settings to a folder you can send to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.</source>
        <translation>Exporte los registros, los informes de fallos, una descripción de este equipo y su configuración a una carpeta que pueda enviar al servicio de asistencia. Nunca se incluyen grabaciones, transcripciones, resúmenes, sus instrucciones personalizadas ni su vocabulario personalizado.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Exportar diagnóstico</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>Enviar informes de fallos automáticamente</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>Si la aplicación se cierra inesperadamente, enviar un informe breve en el siguiente inicio: qué estaba haciendo la aplicación, el tipo de fallo y la traza de la pila. Nunca grabaciones, transcripciones, resúmenes ni chats.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Enviar estadísticas de uso anónimas</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>Ayude a descubrir dónde se atascan los usuarios: qué pantallas y botones usa, la versión de la aplicación, el sistema y el idioma, y la clase de memoria, procesador y tarjeta gráfica de su equipo. Se envía con un ID de dispositivo aleatorio, nunca con grabaciones, transcripciones, resúmenes ni chats.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>Identificar a cada hablante automáticamente</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>Separar a los demás participantes en Hablante 1, 2, … mientras se transcribe cada grabación. Se ejecuta en este equipo; desactívelo para ahorrar tiempo de CPU en grabaciones largas.</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>Modelos de IA</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 MB de descarga</translation>
    </message>
    <message>
        <source>No model service is configured.</source>
        <translation>No hay ningún servicio de modelos configurado.</translation>
    </message>
    <message>
        <source>The model service answered, but without a list of models. Your models stay as they are; try again later.</source>
        <translation>El servicio de modelos respondió, pero sin una lista de modelos. Sus modelos quedan como están; vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>Hay actualizaciones disponibles: consulte los modelos de arriba.</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>Sus modelos están actualizados.</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Modelo de voz a texto</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>Los modelos más grandes transcriben con más precisión, pero tardan más y necesitan más memoria.</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1 (antiguo)</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>Modelo de resumen</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>Modelo de segmentación de hablantes</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>Modelo de voz de hablantes</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>Modelo de voz de hablantes para llamadas</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 MB)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>No instalado</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Elegir archivo…</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Descargar de nuevo</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>Actualización disponible: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>Update available: %1</source>
        <translation>Actualización disponible: %1</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Actualizando…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Aplicar actualización</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Dispositivo de procesamiento</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>Dónde se ejecutan la transcripción y los resúmenes. Los cambios se aplican a partir de la próxima grabación.</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Lista de modelos</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>Buscar en el servidor versiones más recientes de los modelos de IA.</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>Actualizar lista de modelos</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Actualización instalada</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>¿Eliminar el modelo anterior? Se liberarán unos %1 MB.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>Transcripción y resumen listos</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>Cuando una grabación termina de procesarse mientras usa otra aplicación. Pulse para abrirla.</translation>
    </message>
    <message>
        <source>App and AI model notices</source>
        <translation>Avisos de la aplicación y de modelos de IA</translation>
    </message>
    <message>
        <source>Notices about Tolvan, such as new AI models for this computer.</source>
        <translation>Avisos sobre Tolvan, como nuevos modelos de IA para este equipo.</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>Novedades y ofertas</translation>
    </message>
    <message>
        <source>Occasional product news and discounts. Off unless you turn it on.</source>
        <translation>Novedades del producto y descuentos ocasionales. Desactivado salvo que lo active.</translation>
    </message>
    <message>
        <source>Tolvan can&apos;t show notifications yet</source>
        <translation>Tolvan aún no puede mostrar notificaciones</translation>
    </message>
    <message>
        <source>No notification service answered. Until one runs, nothing appears on screen.</source>
        <translation>Ningún servicio de notificaciones respondió. Hasta que haya uno en marcha, no aparecerá nada en pantalla.</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>Permitir notificaciones</translation>
    </message>
    <message>
        <source>Notifications are turned off for Tolvan in the system settings</source>
        <translation>Las notificaciones de Tolvan están desactivadas en la configuración del sistema</translation>
    </message>
    <message>
        <source>Only the system settings can turn them back on. Until then, notices still wait under the bell in the top bar.</source>
        <translation>Solo la configuración del sistema puede volver a activarlas. Mientras tanto, los avisos siguen esperando bajo la campana de la barra superior.</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Abrir configuración del sistema</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>No conectarse nunca a internet</translation>
    </message>
    <message>
        <source>Tolvan then makes no connection on its own: no update checks, usage statistics, crash reports or notifications. Models download only when you start them, from the public model hub.</source>
        <translation>Tolvan no establece entonces ninguna conexión por su cuenta: ni búsqueda de actualizaciones, ni estadísticas de uso, ni informes de fallos, ni notificaciones. Los modelos solo se descargan cuando usted lo inicia, desde el repositorio público de modelos.</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>Podrá reiniciar cuando termine la grabación o transcripción en curso.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>Cifrado completo de la base de datos</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and stored securely in your system keyring. You may see a system prompt asking for keyring access — this is expected. Changes take effect after restarting Tolvan.</source>
        <translation>Cifra la base de datos de sus grabaciones con AES-256. Se genera una clave única que se guarda de forma segura en el depósito de claves del sistema. Es posible que el sistema le pida acceso al depósito de claves; es lo esperado. Los cambios se aplican después de reiniciar Tolvan.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Restart Tolvan to apply the encryption change.</source>
        <translation>Reinicie Tolvan para aplicar el cambio de cifrado.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>Escribir un resumen automáticamente</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>Escribir un resumen después de cada transcripción. Desactívelo para obtener solo la transcripción; puede generar un resumen más tarde, por ejemplo después de editar la transcripción.</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>Tipo de resumen predeterminado</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>Cómo se escriben los resúmenes nuevos. Cualquier grabación se puede volver a resumir con otro tipo desde su panel de resumen.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Instrucciones personalizadas</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>Indique al modelo qué tipo de notas escribir, por ejemplo: «Enumera cada petición de cliente con quién la hizo». El resumen se escribe en el idioma de la grabación.</translation>
    </message>
    <message>
        <source>Describe the notes you want…</source>
        <translation>Describa las notas que quiere…</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>Poner nombre a las grabaciones automáticamente</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>Reemplazar títulos como «Grabación - 2026-10-02 14:30» por un título corto basado en el resumen. Los títulos que escribió usted nunca se cambian.</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcripción</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>Transcribir automáticamente las grabaciones nuevas</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>Iniciar la transcripción en cuanto se guarda una grabación o se añade un archivo. Desactívelo para elegir antes el modelo y el dispositivo de procesamiento de cada grabación.</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Idioma hablado</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>Se detecta a partir de la voz de forma predeterminada. Elija un idioma si sus grabaciones siempre están en él o si la detección eligió uno equivocado.</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>Vocabulario personalizado</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>Nombres, términos de productos y siglas que la transcripción debe escribir a su manera, separados por comas o uno por línea. Se aplica a las transcripciones nuevas y a las repetidas.</translation>
    </message>
    <message>
        <source>e.g. Tolvan, Sigma, OKR</source>
        <translation>p. ej. Tolvan, Sigma, OKR</translation>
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
        <translation>Extrayendo…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>Preparar la IA local</translation>
    </message>
    <message>
        <source>Tolvan needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>Tolvan necesita modelos locales para transcribir y resumir en este equipo. La configuración se hace una sola vez y sus grabaciones se quedan en local.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>o elegir un archivo local</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Progreso total</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Some model files can&apos;t be used. Their rows say why and what to do.</source>
        <translation>Algunos archivos de modelo no se pueden usar. Sus filas indican por qué y qué hacer.</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. The others go on downloading; then you can try again, or choose a file you already have for a failed one now.</source>
        <translation>No se pudieron descargar algunos modelos. Los demás siguen descargándose; después podrá volver a intentarlo, o ya puede elegir un archivo que tenga para uno que falló.</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>No se pudieron descargar algunos modelos. Las grabaciones esperan y se transcribirán cuando los modelos estén disponibles. Vuelva a intentarlo o elija un archivo que ya tenga.</translation>
    </message>
    <message>
        <source>All downloads complete - Tolvan is fully ready!</source>
        <translation>Todas las descargas completadas: ¡Tolvan está listo!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Iniciar configuración</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Descargando…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Seleccionar archivo de modelo Whisper</translation>
    </message>
    <message>
        <source>Select speaker model file: %1</source>
        <translation>Seleccionar archivo de modelo de hablantes: %1</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Seleccionar archivo de modelo Llama/Qwen</translation>
    </message>
    <message>
        <source>Whisper models (*.bin)</source>
        <translation>Modelos Whisper (*.bin)</translation>
    </message>
    <message>
        <source>Speaker models (*.onnx)</source>
        <translation>Modelos de hablantes (*.onnx)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Llama/Qwen models (*.gguf)</source>
        <translation>Modelos Llama/Qwen (*.gguf)</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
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
        <translation>Clase</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Reunión</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Nota de voz</translation>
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
        <translation>No se está grabando el audio del equipo: la grabación de otras aplicaciones está desactivada para Tolvan. Se está grabando su micrófono.</translation>
    </message>
    <message>
        <source>Computer audio stopped. Recording continues with your microphone.</source>
        <translation>El audio del equipo se detuvo. La grabación continúa con su micrófono.</translation>
    </message>
    <message>
        <source>Enable for next time</source>
        <translation>Activar para la próxima vez</translation>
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
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>TimestampsView</name>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Recientes</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Yo</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>Nuevo hablante</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>Cambiar nombre de «%1»…</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Saving recording…</source>
        <translation>Guardando grabación…</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>Listo para grabar</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>Nueva grabación</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>Grabar micrófono</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>Capturar desde su micrófono</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Grabar de una aplicación</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>Grabar el audio de cualquier aplicación</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>Importar archivos</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>Añadir archivos de audio o vídeo</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>Se detuvo una opción de GPU porque la aplicación se cerró inesperadamente mientras la usaba. Puede volver a probarla en Configuración.</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>No se escribe ningún resumen. Puede generar uno después.</translation>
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
        <translation>GPU (%1) — detenida tras un fallo</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Volver a transcribir</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcribir</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Modelo de voz a texto</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 MB de descarga</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Dispositivo de procesamiento</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Idioma hablado</translation>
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
        <translation>Esta transcripción no parece corresponder a lo que se habla en la grabación, así que no se escribió ningún resumen. Probablemente el idioma se detectó mal. Vuelva a transcribir y elija el idioma hablado.</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Volver a transcribir</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>Falló la nueva transcripción, así que se conservó la anterior.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>El texto aparece a medida que se reconoce. Podrá editarlo cuando la transcripción esté lista.</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript…</source>
        <translation>Buscar en la transcripción…</translation>
    </message>
</context>
<context>
    <name>TranscriptTabRow</name>
    <message>
        <source>Transcribed with %1</source>
        <translation>Transcrita con %1</translation>
    </message>
    <message>
        <source>Re-transcribing…</source>
        <translation>Volviendo a transcribir…</translation>
    </message>
    <message>
        <source>Identifying speakers…</source>
        <translation>Identificando hablantes…</translation>
    </message>
    <message>
        <source>Writing summary…</source>
        <translation>Escribiendo resumen…</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Procesando…</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>Marcas de tiempo</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Hablantes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>Transcrita con %1. Pulse para volver a ejecutarla con otro modelo.</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>Transcripciones anteriores (%1)</translation>
    </message>
    <message>
        <source>Transcribe again…</source>
        <translation>Volver a transcribir…</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Detectar automáticamente</translation>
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
        <translation>Grabar nota de voz</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>Grabar reunión</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>UpdateKit</name>
    <message>
        <source>Version %1 of %2 is available (you have %3). Open its download page?</source>
        <translation>Está disponible la versión %1 de %2 (tiene la %3). ¿Abrir su página de descarga?</translation>
    </message>
    <message>
        <source>This update is required.</source>
        <translation>Esta actualización es obligatoria.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir página de descarga</translation>
    </message>
    <message>
        <source>You are running the latest version (%1).</source>
        <translation>Está usando la versión más reciente (%1).</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>No se pudo leer la información de actualización.</translation>
    </message>
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Tolvan did not close properly</source>
        <translation>Tolvan no se cerró correctamente</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs, crash records, a description of this computer and your settings to a folder and send it to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.</source>
        <translation>La última sesión terminó inesperadamente. Puede exportar los registros y los informes de fallos de la aplicación, una descripción de este equipo y su configuración a una carpeta y enviarla al servicio de asistencia. Nunca se incluyen grabaciones, transcripciones, resúmenes, sus instrucciones personalizadas ni su vocabulario personalizado.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Exportar diagnóstico</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Identificando hablantes</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>Procesamiento en curso</translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>Tolvan está identificando a los hablantes de una grabación. Su transcripción está guardada. Si sale ahora, el proceso se detiene y puede volver a iniciarlo desde la grabación.</translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Tolvan.</source>
        <translation>Tolvan está identificando a los hablantes de una grabación. Su transcripción está guardada. Si sale ahora, los hablantes se identificarán de nuevo la próxima vez que abra Tolvan.</translation>
    </message>
    <message>
        <source>Tolvan is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Tolvan.</source>
        <translation>Tolvan aún está transcribiendo o resumiendo una grabación. Si sale ahora, se detiene y vuelve a empezar la próxima vez que abra Tolvan.</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Salir de todos modos</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>Hay transcripciones pendientes</translation>
    </message>
    <message>
        <source>AI models are downloading</source>
        <translation>Se están descargando los modelos de IA</translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation>Tolvan aún está descargando sus modelos de IA. Las grabaciones que los esperan se transcribirán en cuanto termine la descarga. Si sale ahora, la descarga se pausa y continúa la próxima vez que abra Tolvan.</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Tolvan.</source>
        <translation>Algunas grabaciones esperan a los modelos de IA. Se transcribirán cuando los modelos estén instalados, la próxima vez que abra Tolvan.</translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation>Tolvan aún está descargando sus modelos de IA. Si sale ahora, la descarga se pausa y continúa la próxima vez que abra Tolvan.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Keep Tolvan open</source>
        <translation>Mantener Tolvan abierto</translation>
    </message>
    <message>
        <source>Recording in progress</source>
        <translation>Grabación en curso</translation>
    </message>
    <message>
        <source>Tolvan is recording. If you quit now, the recording stops and is finished the next time you open Tolvan.</source>
        <translation>Tolvan está grabando. Si sale ahora, la grabación se detiene y se terminará la próxima vez que abra Tolvan.</translation>
    </message>
</context>
</TS>
