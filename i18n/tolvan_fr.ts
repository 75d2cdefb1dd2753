<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AppDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ApplicationInfoModel</name>
    <message>
        <source>Display name</source>
        <translation>Nom affiché</translation>
    </message>
    <message>
        <source>Display icon path</source>
        <translation>Chemin de l&apos;icône affichée</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>Version affichée</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>Emplacement d&apos;installation</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>Commande de désinstallation</translation>
    </message>
    <message>
        <source>URL info about</source>
        <translation>URL d&apos;informations</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Help link</source>
        <translation>Lien d&apos;aide</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>Téléphone d&apos;assistance</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>Chemin de l&apos;application</translation>
    </message>
</context>
<context>
    <name>AudioDeviceModel</name>
    <message>
        <source>Device ID</source>
        <translation>ID du périphérique</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nom du périphérique</translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation>PÉRIPHÉRIQUE PAR DÉFAUT</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Enregistrement récupéré</translation>
    </message>
</context>
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>Le modèle d&apos;IA n&apos;a pas pu être chargé. Vérifiez la section «&#xa0;Modèles d&apos;IA&#xa0;» dans les Paramètres.</translation>
    </message>
    <message>
        <source>The AI model&apos;s chat template can&apos;t be used, so the AI can&apos;t answer. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Le gabarit de discussion du modèle d&apos;IA est inutilisable, l&apos;IA ne peut donc pas répondre. Choisissez un autre fichier de modèle pour «&#xa0;Modèle de résumé&#xa0;» dans les Paramètres.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>Cette transcription est trop longue pour la discussion IA sur cet ordinateur. Essayez une question plus précise.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>L&apos;IA n&apos;a pas pu répondre cette fois. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>ChatSidebar</name>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>Q&#xa0;:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>R&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%Ln message(s) copied</source>
        <translation>
            <numerusform>%Ln message copié</numerusform>
            <numerusform>%Ln messages copiés</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>Copier la question et la réponse</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Sélectionner des messages</translation>
    </message>
</context>
<context>
    <name>ConsentQuestions</name>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation>Rédiger un résumé après chaque transcription&#x202f;?</translation>
    </message>
    <message>
        <source>Tolvan can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>Tolvan peut rédiger un résumé dès qu&apos;une transcription est prête. Si vous n&apos;avez besoin que du texte, par exemple pour le modifier ou l&apos;anonymiser d&apos;abord, vous pourrez générer un résumé plus tard en un clic. Vous pouvez modifier ce choix dans les Paramètres.</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>Oui, automatiquement</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>Non, je le ferai moi-même</translation>
    </message>
    <message>
        <source>Turn on notifications?</source>
        <translation>Activer les notifications&#x202f;?</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>M&apos;envoyer aussi des conseils, des actualités et des offres</translation>
    </message>
    <message>
        <source>Tolvan can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>Tolvan peut vous prévenir lorsqu&apos;une transcription ou un résumé est prêt pendant que vous êtes dans une autre application, et lorsqu&apos;un meilleur modèle d&apos;IA est disponible pour cet ordinateur. Vous pouvez modifier ce choix à tout moment dans les Paramètres.</translation>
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
        <translation>Aucun programme de paramètres du son n&apos;est installé. Ouvrez les paramètres du son ou le contrôle du volume de votre bureau et vérifiez-y le microphone.</translation>
    </message>
    <message>
        <source>No notification settings program is installed. Open your desktop&apos;s notification settings and allow notifications for Tolvan there.</source>
        <translation>Aucun programme de paramètres des notifications n&apos;est installé. Ouvrez les paramètres des notifications de votre bureau et autorisez-y les notifications pour Tolvan.</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>Modèle d&apos;intervenants introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>Impossible de convertir %1 pour l&apos;identification des intervenants</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>Cet enregistrement est trop long pour identifier les intervenants avec la mémoire disponible.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>Impossible d&apos;initialiser les modèles d&apos;intervenants</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>L&apos;identification des intervenants a échoué</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>Le fichier audio de cet enregistrement est introuvable.</translation>
    </message>
    <message>
        <source>The speakers could not be saved.</source>
        <translation>Les intervenants n&apos;ont pas pu être enregistrés.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Changes not saved yet. Tolvan keeps trying.</source>
        <translation>Modifications pas encore enregistrées. Tolvan continue d&apos;essayer.</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>Toutes les modifications sont enregistrées automatiquement</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>Rétablir l&apos;original</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>Aucune transcription disponible</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>L&apos;application s&apos;est arrêtée de manière inattendue pendant «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>ExportChip</name>
    <message>
        <source>Exporting…</source>
        <translation>Exportation…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation>Exporter en TXT, PDF, MD</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%Ln selected)</source>
        <translation>
            <numerusform>Inclure la discussion IA (%Ln sélectionné)</numerusform>
            <numerusform>Inclure la discussion IA (%Ln sélectionnés)</numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation>Inclure la discussion IA</translation>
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
        <translation>Texte brut (.txt)</translation>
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
        <translation>Enregistré&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>FolderDialogs</name>
    <message numerus="yes">
        <source>Its %Ln recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>Son %Ln enregistrement reste dans votre bibliothèque, sans dossier.</numerusform>
            <numerusform>Ses %Ln enregistrements restent dans votre bibliothèque, sans dossier.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Supprimer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>L&apos;enregistrement et son fichier audio seront définitivement supprimés. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Renommer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Nom de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>Nom du dossier, par ex. Entretiens d&apos;embauche</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Renommer le dossier</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>Un dossier nommé «&#xa0;%1&#xa0;» existe déjà.</translation>
    </message>
    <message>
        <source>The folder could not be renamed.</source>
        <translation>Le dossier n&apos;a pas pu être renommé.</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>Dossier non renommé</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Supprimer «&#xa0;%1&#xa0;»&#x202f;?</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>Le dossier est vide.</translation>
    </message>
    <message>
        <source>Recording Not Deleted</source>
        <translation>Enregistrement non supprimé</translation>
    </message>
    <message>
        <source>The recording&apos;s files could not be set aside for deletion, so nothing was deleted. Check that the library folder can be written to, then try again.</source>
        <translation>Les fichiers de l&apos;enregistrement n&apos;ont pas pu être mis de côté pour la suppression, donc rien n&apos;a été supprimé. Vérifiez que le dossier de la bibliothèque est accessible en écriture, puis réessayez.</translation>
    </message>
    <message>
        <source>Recording Not Renamed</source>
        <translation>Enregistrement non renommé</translation>
    </message>
    <message>
        <source>The recording could not be renamed. Check that the library folder can be written to, then try again.</source>
        <translation>L&apos;enregistrement n&apos;a pas pu être renommé. Vérifiez que le dossier de la bibliothèque est accessible en écriture, puis réessayez.</translation>
    </message>
    <message>
        <source>Folder Not Created</source>
        <translation>Dossier non créé</translation>
    </message>
    <message>
        <source>The folder could not be created. Check that the library folder can be written to, then try again.</source>
        <translation>Le dossier n&apos;a pas pu être créé. Vérifiez que le dossier de la bibliothèque est accessible en écriture, puis réessayez.</translation>
    </message>
    <message>
        <source>Folder Not Deleted</source>
        <translation>Dossier non supprimé</translation>
    </message>
    <message>
        <source>The folder could not be deleted. Its recordings stay in it. Check that the library folder can be written to, then try again.</source>
        <translation>Le dossier n&apos;a pas pu être supprimé. Ses enregistrements y restent. Vérifiez que le dossier de la bibliothèque est accessible en écriture, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>Tous les enregistrements</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Aucun dossier</translation>
    </message>
    <message>
        <source>New folder…</source>
        <translation>Nouveau dossier…</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;…</source>
        <translation>Renommer «&#xa0;%1&#xa0;»…</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;…</source>
        <translation>Supprimer «&#xa0;%1&#xa0;»…</translation>
    </message>
</context>
<context>
    <name>ImportBanner</name>
    <message>
        <source>Importing…</source>
        <translation>Importation…</translation>
    </message>
</context>
<context>
    <name>ImportFlow</name>
    <message>
        <source>Interview</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <source>Questions and answers, usually two people</source>
        <translation>Questions et réponses, généralement deux personnes</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Cours</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>Une conférence ou un cours, surtout un seul intervenant</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Mémo vocal</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>Vos propres notes, un seul intervenant</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>Plusieurs personnes qui discutent</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Autre chose</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>Utilise votre type de résumé par défaut</translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation>Impossible d&apos;importer ces fichiers</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>Ces fichiers ne peuvent pas être importés. Formats pris en charge&#xa0;: %1</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>il n&apos;a pas de piste audio</translation>
    </message>
    <message>
        <source>its sound is in a format Tolvan can&apos;t decode (%1)</source>
        <translation>son audio est dans un format que Tolvan ne sait pas décoder (%1)</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>le fichier n&apos;existe plus</translation>
    </message>
    <message>
        <source>it has %1 sound channels; Tolvan reads at most %2</source>
        <translation>il a %1 canaux audio, alors que Tolvan en lit au plus %2</translation>
    </message>
    <message>
        <source>its sound is sampled at %1 Hz; Tolvan reads %2 to %3 Hz</source>
        <translation>son audio est échantillonné à %1 Hz, alors que Tolvan lit de %2 à %3 Hz</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Tolvan can read, or it is damaged</source>
        <translation>ce n&apos;est pas un fichier audio ou vidéo que Tolvan peut lire, ou il est endommagé</translation>
    </message>
    <message>
        <source>Files Not Imported</source>
        <translation>Fichiers non importés</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %Ln file(s)</source>
        <translation>
            <numerusform>Impossible de copier %Ln fichier</numerusform>
            <numerusform>Impossible de copier %Ln fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Select audio files to add</source>
        <translation>Sélectionner les fichiers audio à ajouter</translation>
    </message>
    <message>
        <source>Audio &amp; video files (%1)</source>
        <translation>Fichiers audio &amp; vidéo (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation>Déposez des fichiers audio ou vidéo pour les transcrire</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>Impossible d&apos;importer ce fichier</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…et %1 de plus</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>Importer les autres</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>Qu&apos;est-ce que cet enregistrement&#x202f;?</translation>
    </message>
    <message numerus="yes">
        <source>What are these %Ln recordings?</source>
        <translation>
            <numerusform>Que sont ces %Ln enregistrements&#x202f;?</numerusform>
            <numerusform>Que sont ces %Ln enregistrements&#x202f;?</numerusform>
        </translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Tolvan looks for. You can change both later.</source>
        <translation>Cela détermine le type de résumé et le nombre d&apos;intervenants que Tolvan recherche. Vous pourrez modifier les deux plus tard.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Nombre d&apos;intervenants</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Aucun dossier</translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation>Fichiers copiés</translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message>
        <source>Transcriptions</source>
        <translation>Transcriptions</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln élément</numerusform>
            <numerusform>%Ln éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries…</source>
        <translation>Rechercher dans les titres, transcriptions et résumés…</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Vue en liste</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Vue en grille</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>Par titre</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Plus anciens</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Plus récents</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>Commencez par un enregistrement privé</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Tolvan saves it locally and starts the transcript and summary automatically.</source>
        <translation>Enregistrez une note vocale ou importez un fichier audio. Tolvan l&apos;enregistre localement et lance automatiquement la transcription et le résumé.</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>Démarrer une note vocale</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>Importer de l&apos;audio</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>Pas encore transcrit</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;…&quot; menu.</source>
        <translation>Aucun enregistrement dans ce dossier pour l&apos;instant. Les nouveaux enregistrements et imports arrivent ici tant qu&apos;il est sélectionné, et vous pouvez y déplacer un enregistrement depuis son menu «&#xa0;…&#xa0;».</translation>
    </message>
    <message>
        <source>No recordings match your search.</source>
        <translation>Aucun enregistrement ne correspond à votre recherche.</translation>
    </message>
    <message>
        <source>No recordings match this filter.</source>
        <translation>Aucun enregistrement ne correspond à ce filtre.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Tolvan - Local Transcription</source>
        <translation>Tolvan - Transcription locale</translation>
    </message>
    <message>
        <source>In queue…</source>
        <translation>En file d&apos;attente…</translation>
    </message>
    <message>
        <source>Waiting for the speech model, whose download failed</source>
        <translation>En attente du modèle vocal (échec du téléchargement)</translation>
    </message>
    <message>
        <source>Waiting for the speech model, whose file can&apos;t be used</source>
        <translation>En attente du modèle vocal (fichier inutilisable)</translation>
    </message>
    <message>
        <source>Waiting for the summary model, whose download failed</source>
        <translation>En attente du modèle de résumé (échec du téléchargement)</translation>
    </message>
    <message>
        <source>Waiting for the summary model, whose file can&apos;t be used</source>
        <translation>En attente du modèle de résumé (fichier inutilisable)</translation>
    </message>
    <message>
        <source>Waiting for models (%1%)</source>
        <translation>En attente des modèles (%1&#x202f;%)</translation>
    </message>
    <message>
        <source>Waiting for models</source>
        <translation>En attente des modèles</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcription…</translation>
    </message>
    <message>
        <source>Summarizing…</source>
        <translation>Résumé en cours…</translation>
    </message>
    <message>
        <source>Identifying speakers…</source>
        <translation>Identification des intervenants…</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>Échec du résumé</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>Échec de la transcription</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>Vérifier la transcription</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>Résumé après le téléchargement</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>Non transcrit</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>Sans transcription</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>Sans résumé</translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation>Non traités</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Traités</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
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
        <translation>Aucun dossier</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Tous les enregistrements</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
</context>
<context>
    <name>ModelDownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation>Les transcriptions sont prêtes. Fin du téléchargement de l&apos;IA (%1&#x202f;%)&#x202f;; les résumés seront ajoutés ensuite.</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>Téléchargement du modèle de reconnaissance vocale (%1&#x202f;%). Vous pouvez déjà enregistrer&#x202f;; les transcriptions démarreront automatiquement.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added and speakers identified when it&apos;s done.</source>
        <translation>Les transcriptions sont prêtes. Fin du téléchargement de l&apos;IA (%1&#x202f;%)&#x202f;; les résumés seront ajoutés et les intervenants identifiés ensuite.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); speakers are identified when it&apos;s done.</source>
        <translation>Les transcriptions sont prêtes. Fin du téléchargement de l&apos;IA (%1&#x202f;%)&#x202f;; les intervenants seront identifiés ensuite.</translation>
    </message>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%).</source>
        <translation>Les transcriptions sont prêtes. Fin du téléchargement de l&apos;IA (%1&#x202f;%).</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>Les modèles d&apos;IA ne sont pas encore installés. Vous pouvez déjà enregistrer, mais les transcriptions ne démarreront qu&apos;une fois installés.</translation>
    </message>
    <message>
        <source>%1 could not be downloaded: %2. Recordings wait for it. Try again, or choose a model file you already have.</source>
        <translation>Impossible de télécharger %1&#xa0;: %2. Les enregistrements l&apos;attendent. Réessayez, ou choisissez un fichier de modèle que vous avez déjà.</translation>
    </message>
    <message>
        <source>%1 could not be downloaded. Recordings wait for it. Try again, or choose a model file you already have.</source>
        <translation>Impossible de télécharger %1. Les enregistrements l&apos;attendent. Réessayez, ou choisissez un fichier de modèle que vous avez déjà.</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>Le téléchargement des modèles d&apos;IA s&apos;est interrompu. Vérifiez votre connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>Waiting to retry… (%1)</source>
        <translation>En attente d&apos;une nouvelle tentative… (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Terminer la configuration</translation>
    </message>
</context>
<context>
    <name>ModelDownloadDialog</name>
    <message>
        <source>%1 can&apos;t be used</source>
        <translation>Impossible d&apos;utiliser %1</translation>
    </message>
    <message>
        <source>%1%  ·  %2 of %3 MB</source>
        <translation>%1&#x202f;%  ·  %2 sur %3 Mo</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>Could not download %1</source>
        <translation>Impossible de télécharger %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Téléchargement de %1</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>En attente de la fin du téléchargement de %1. %2 suivra, puis la transcription commencera.</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>La transcription commence automatiquement dès que le modèle est prêt. Vous pouvez masquer cette fenêtre et continuer à utiliser l&apos;application en attendant.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Annuler le téléchargement</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
</context>
<context>
    <name>ModelSetupManager</name>
    <message>
        <source>GitHub API: %1</source>
        <translation>API GitHub&#xa0;: %1</translation>
    </message>
    <message>
        <source>No release asset matches &apos;%1&apos;</source>
        <translation>Aucune ressource de version ne correspond à «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Binary &apos;%1&apos; not found in archive</source>
        <translation>Programme «&#xa0;%1&#xa0;» introuvable dans l&apos;archive</translation>
    </message>
    <message>
        <source>Failed to copy binary to %1</source>
        <translation>Impossible de copier le programme vers %1</translation>
    </message>
    <message>
        <source>Extraction failed (exit %1)</source>
        <translation>Échec de l&apos;extraction (code de sortie %1)</translation>
    </message>
    <message>
        <source>Extraction failed: %1 could not be started</source>
        <translation>Échec de l&apos;extraction&#xa0;: impossible de démarrer %1</translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation>Espace disque insuffisant&#xa0;: %1 Mo nécessaires, %2 Mo disponibles.</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>Impossible d&apos;écrire le fichier temporaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Échec du téléchargement&#xa0;: %1</translation>
    </message>
    <message>
        <source>The server sent something other than the file</source>
        <translation>Le serveur a envoyé autre chose que le fichier</translation>
    </message>
    <message>
        <source>The server resumed at another position</source>
        <translation>Le serveur a repris le transfert à une autre position</translation>
    </message>
    <message>
        <source>The server stopped sending</source>
        <translation>Le serveur a cessé d&apos;envoyer des données</translation>
    </message>
    <message>
        <source>The connection closed after %1 of %2 MB</source>
        <translation>La connexion s&apos;est fermée après %1 Mo sur %2 Mo</translation>
    </message>
    <message>
        <source>The server redirected to an unusable address</source>
        <translation>Le serveur a redirigé vers une adresse inutilisable</translation>
    </message>
    <message>
        <source>A redirect from https to http was refused</source>
        <translation>Une redirection de https vers http a été refusée</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Trop de redirections</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>Impossible d&apos;enregistrer le fichier du modèle. Vérifiez que le disque dispose d&apos;assez d&apos;espace libre.</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>Échec du téléchargement&#xa0;: HTTP %1</translation>
    </message>
    <message>
        <source>The downloaded program has no checksum to verify it against</source>
        <translation>Le programme téléchargé n&apos;a pas de somme de contrôle permettant de le vérifier</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>Le fichier téléchargé n&apos;a pas passé le contrôle d&apos;intégrité</translation>
    </message>
    <message>
        <source>Whisper Small</source>
        <translation>Whisper Small</translation>
    </message>
    <message>
        <source>Fastest. Works well on any machine.</source>
        <translation>Le plus rapide. Fonctionne bien sur toutes les machines.</translation>
    </message>
    <message>
        <source>Whisper Medium</source>
        <translation>Whisper Medium</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>Plus précis. Nettement plus lent sans GPU.</translation>
    </message>
    <message>
        <source>Whisper Large v3 Turbo</source>
        <translation>Whisper Large v3 Turbo</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>Le plus précis, et plus rapide que Medium sur un GPU.</translation>
    </message>
    <message>
        <source>Qwen 3.5 2B</source>
        <translation>Qwen 3.5 2B</translation>
    </message>
    <message>
        <source>AI summarization model</source>
        <translation>Modèle d&apos;IA pour les résumés</translation>
    </message>
    <message>
        <source>Speaker turn detection model</source>
        <translation>Modèle de détection des tours de parole</translation>
    </message>
    <message>
        <source>Speaker voice embedding model</source>
        <translation>Modèle d&apos;empreintes vocales des intervenants</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call</source>
        <translation>Modèle vocal pour l&apos;autre côté d&apos;un appel</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>Segmentation des intervenants</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>Voix des intervenants</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>Voix des intervenants en appel</translation>
    </message>
    <message>
        <source>The model file&apos;s chat template can&apos;t be used. Choose another model file.</source>
        <translation>Le gabarit de discussion du fichier de modèle est inutilisable. Choisissez un autre fichier de modèle.</translation>
    </message>
    <message>
        <source>The model file is damaged. Download it again.</source>
        <translation>Le fichier du modèle est endommagé. Téléchargez-le à nouveau.</translation>
    </message>
    <message>
        <source>The model file is damaged. Choose another model file.</source>
        <translation>Le fichier du modèle est endommagé. Choisissez un autre fichier de modèle.</translation>
    </message>
    <message>
        <source>The download keeps breaking off.</source>
        <translation>Le téléchargement s&apos;interrompt sans cesse.</translation>
    </message>
    <message>
        <source>%1. What was downloaded so far is kept, and the next try continues from there.</source>
        <translation>%1. Ce qui a déjà été téléchargé est conservé, et la prochaine tentative reprend à partir de là.</translation>
    </message>
</context>
<context>
    <name>NetworkFailure</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A failure, and its reason after it</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>NoTranscriptNotice</name>
    <message>
        <source>Transcribing is in progress…</source>
        <translation>Transcription en cours…</translation>
    </message>
    <message>
        <source>This recording waits for the speech model, whose file can&apos;t be used. The notice in the library says what to do.</source>
        <translation>Cet enregistrement attend le modèle de reconnaissance vocale, dont le fichier est inutilisable. Le message affiché dans la bibliothèque indique la marche à suivre.</translation>
    </message>
    <message>
        <source>This recording waits for the speech model, whose download failed. Try the download again in the library, or choose a model file you already have.</source>
        <translation>Cet enregistrement attend le modèle de reconnaissance vocale, dont le téléchargement a échoué. Relancez le téléchargement depuis la bibliothèque, ou choisissez un fichier de modèle que vous avez déjà.</translation>
    </message>
    <message>
        <source>This recording waits for the speech model to finish downloading.</source>
        <translation>Cet enregistrement attend la fin du téléchargement du modèle de reconnaissance vocale.</translation>
    </message>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>Cet enregistrement n&apos;a pas encore été transcrit.</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>Aucune parole n&apos;a été détectée dans ce fichier. Il ne contient peut-être que de la musique, du bruit ou du silence&#xa0;: écoutez-le pour vérifier.</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and is the input chosen in the sound settings.</source>
        <translation>Aucune parole n&apos;a été détectée dans cet enregistrement. Si quelqu&apos;un a parlé, le microphone ne l&apos;a pas capté&#xa0;: vérifiez qu&apos;il n&apos;est pas coupé et qu&apos;il est bien l&apos;entrée choisie dans les paramètres du son.</translation>
    </message>
    <message>
        <source>Tolvan couldn&apos;t read the audio in this file. It may be damaged, or in a format Tolvan can&apos;t decode.</source>
        <translation>Tolvan n&apos;a pas pu lire l&apos;audio de ce fichier. Il est peut-être endommagé, ou dans un format que Tolvan ne sait pas décoder.</translation>
    </message>
    <message>
        <source>There wasn&apos;t enough memory to load the speech model. Close other programs or choose a smaller model, then transcribe again.</source>
        <translation>La mémoire était insuffisante pour charger le modèle de reconnaissance vocale. Fermez d&apos;autres programmes ou choisissez un modèle plus petit, puis relancez la transcription.</translation>
    </message>
    <message>
        <source>The transcript could not be saved to your library. Free some disk space or check that the library folder can be written to, then transcribe again.</source>
        <translation>La transcription n&apos;a pas pu être enregistrée dans votre bibliothèque. Libérez de l&apos;espace disque ou vérifiez que le dossier de la bibliothèque est accessible en écriture, puis relancez la transcription.</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>La transcription a échoué. Vous pouvez réessayer, par exemple avec un autre modèle ou sur le CPU.</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>Paramètres du microphone</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcrire</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>Le résumé est prêt</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>La transcription est prête</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Cliquez pour ouvrir l&apos;enregistrement.</translation>
    </message>
</context>
<context>
    <name>NotificationsBell</name>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>Plus rapide</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>Plus précis</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>Tout fonctionne sur cet ordinateur</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>Enregistrez, ou déposez un fichier</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>Une transcription avec les intervenants, et un résumé</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>Demandez, recherchez, exportez</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>Les enregistrements, transcriptions et résumés sont créés et conservés ici.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. An AI model file can&apos;t be used; you can record now and replace it later.</source>
        <translation>Les enregistrements, transcriptions et résumés sont créés et conservés ici. Un fichier de modèle d&apos;IA est inutilisable&#x202f;; vous pouvez déjà enregistrer, et le remplacer plus tard.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded; you can record now, and later try again or choose a model file you already have.</source>
        <translation>Les enregistrements, transcriptions et résumés sont créés et conservés ici. Certains modèles d&apos;IA n&apos;ont pas pu être téléchargés&#x202f;; vous pouvez déjà enregistrer, puis réessayer plus tard ou choisir un fichier de modèle que vous avez déjà.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>Les enregistrements, transcriptions et résumés sont créés et conservés ici. Les modèles d&apos;IA sont en cours de téléchargement&#x202f;; vous pouvez enregistrer en attendant.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>Les enregistrements, transcriptions et résumés sont créés et conservés ici. Les modèles d&apos;IA se téléchargent lorsque vous lancez la configuration.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window.</source>
        <translation>Enregistrez votre microphone, ou un appel avec «&#xa0;Enregistrer depuis une app&#xa0;». Vous pouvez faire glisser des fichiers audio et vidéo sur la fenêtre.</translation>
    </message>
    <message>
        <source>Tolvan tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>Tolvan distingue les intervenants, et vous pouvez les nommer. Le résumé est facultatif&#xa0;: réunion, entretien, cours ou mémo vocal.</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>Posez des questions sur vos enregistrements, cherchez dans les transcriptions et exportez vers Word ou PDF.</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>Les modèles d&apos;IA sont prêts</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>Téléchargement des modèles d&apos;IA, %1&#x202f;%</translation>
    </message>
    <message>
        <source>Tolvan gets useful in one recording</source>
        <translation>Tolvan devient utile dès le premier enregistrement</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1 (recommandé pour cet ordinateur)</translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation>%1, installé</translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation>%1, %2 Mo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
</context>
<context>
    <name>PlayerStrip</name>
    <message>
        <source>Playback is paused while recording.</source>
        <translation>La lecture est en pause pendant l&apos;enregistrement.</translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation>Transcriptions précédentes</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>Conservées lorsque cet enregistrement a été relancé avec un autre modèle, pour que vous puissiez les comparer.</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation> (inclut vos modifications)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Transcription Whisper</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>Résumé IA</translation>
    </message>
    <message>
        <source>Processing Queue</source>
        <translation>File d&apos;attente de traitement</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln élément</numerusform>
            <numerusform>%Ln éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Search by title or date…</source>
        <translation>Rechercher par titre ou par date…</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Plus anciens</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Plus récents</translation>
    </message>
    <message>
        <source>No recordings are waiting to be processed.</source>
        <translation>Aucun enregistrement n&apos;attend d&apos;être traité.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>Discussion IA</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>Clé de chiffrement introuvable</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keyring.</source>
        <translation>La clé de chiffrement de la base de données n&apos;a pas pu être lue dans votre trousseau.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>Continuer sans chiffrement</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>Erreur d&apos;initialisation de la base de données</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>Impossible d&apos;initialiser la base de données.</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>Le dossier de la base de données est peut-être protégé en écriture ou indisponible.

Chemin actuel&#xa0;: %1

Voulez-vous choisir un autre emplacement de stockage&#x202f;?</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>Bibliothèque introuvable</translation>
    </message>
    <message>
        <source>Tolvan cannot find your library in %1.</source>
        <translation>Tolvan ne trouve pas votre bibliothèque dans %1.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>Si elle se trouve sur un disque externe, branchez le disque et cliquez sur «&#xa0;Réessayer&#xa0;». Si le disque porte maintenant un autre nom ou une autre lettre, choisissez le dossier où se trouve maintenant la bibliothèque.</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Choisir un dossier…</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>Créer une nouvelle bibliothèque</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>Déplacement de la bibliothèque</translation>
    </message>
    <message>
        <source>There is already a Tolvan library in %1.</source>
        <translation>Il existe déjà une bibliothèque Tolvan dans %1.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>Ouvrir plutôt cette bibliothèque&#x202f;? Votre bibliothèque actuelle reste dans %1.</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>Ouvrir cette bibliothèque</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>Garder la bibliothèque actuelle</translation>
    </message>
    <message>
        <source>Moving your library to %1…</source>
        <translation>Déplacement de votre bibliothèque vers %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Library in Use</source>
        <translation>Bibliothèque en cours d&apos;utilisation</translation>
    </message>
    <message>
        <source>The library in %1 is in use by another Tolvan program.</source>
        <translation>La bibliothèque dans %1 est utilisée par un autre programme Tolvan.</translation>
    </message>
    <message>
        <source>Quit the other Tolvan program, or give this one another storage folder, then start Tolvan again.</source>
        <translation>Quittez l&apos;autre programme Tolvan, ou attribuez à celui-ci un autre dossier de stockage, puis relancez Tolvan.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keyring prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Cliquez sur «&#xa0;Réessayer&#xa0;» si vous avez fermé par erreur la demande du trousseau système. «&#xa0;Continuer sans chiffrement&#xa0;» ouvre votre bibliothèque sans chiffrement et désactive le chiffrement dans les Paramètres.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keyring prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Cliquez sur «&#xa0;Réessayer&#xa0;» si vous avez fermé par erreur la demande du trousseau système, ou sur «&#xa0;Quitter&#xa0;» pour fermer l&apos;application.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Votre base de données est chiffrée et ne peut pas être ouverte sans la clé.</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>Échec du déchiffrement</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>Impossible de déchiffrer la base de données. Le chiffrement reste activé.</translation>
    </message>
    <message>
        <source>Keyring access may have been revoked or the key deleted.</source>
        <translation>L&apos;accès au trousseau a peut-être été révoqué ou la clé supprimée.</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>Sélectionner le dossier de stockage</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>Créer une nouvelle bibliothèque vide dans %1&#x202f;?

Votre bibliothèque existante n&apos;est pas supprimée. Pour la réutiliser plus tard, choisissez son dossier dans les Paramètres.</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>Choisir le dossier de votre bibliothèque</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>Aucune bibliothèque ici</translation>
    </message>
    <message>
        <source>There is no Tolvan library in %1. Start a new, empty library there?</source>
        <translation>Il n&apos;y a pas de bibliothèque Tolvan dans %1. Y créer une nouvelle bibliothèque vide&#x202f;?</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>Bibliothèque déplacée</translation>
    </message>
    <message numerus="yes">
        <source>Your library is now in %1, but %Ln file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>Votre bibliothèque se trouve maintenant dans %1, mais %Ln fichier n&apos;a pas pu être supprimé de %2. Vous pouvez le supprimer vous-même.</numerusform>
            <numerusform>Votre bibliothèque se trouve maintenant dans %1, mais %Ln fichiers n&apos;ont pas pu être supprimés de %2. Vous pouvez les supprimer vous-même.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1 se trouve dans le dossier même de la bibliothèque. Votre bibliothèque reste dans %2.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>Espace libre insuffisant dans %1&#xa0;: la bibliothèque a besoin de %2. Votre bibliothèque reste dans %3.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>Le déplacement a été annulé. Votre bibliothèque reste dans %1.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>Votre bibliothèque n&apos;a pas pu être déplacée vers %1. Elle reste dans %2.

%3</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Settings Cannot Be Saved</source>
        <translation>Impossible d&apos;enregistrer les paramètres</translation>
    </message>
    <message>
        <source>Tolvan&apos;s settings file holds values it cannot use, and the file cannot be changed. Tolvan starts without those values, and changes to the settings kept in that file last only until it quits.</source>
        <translation>Le fichier de paramètres de Tolvan contient des valeurs inutilisables, et ce fichier ne peut pas être modifié. Tolvan démarre sans ces valeurs, et les modifications des paramètres enregistrés dans ce fichier ne sont conservées que jusqu&apos;à sa fermeture.</translation>
    </message>
    <message>
        <source>Check that %1 can be written to and that the disk has free space, then start Tolvan again.</source>
        <translation>Vérifiez que %1 est accessible en écriture et que le disque dispose d&apos;espace libre, puis redémarrez Tolvan.</translation>
    </message>
</context>
<context>
    <name>QSQLCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>Erreur lors de l&apos;ouverture de la base de données</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>Erreur lors de la fermeture de la base de données</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>Impossible de démarrer la transaction</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Impossible de valider la transaction</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>Impossible d&apos;annuler la transaction</translation>
    </message>
</context>
<context>
    <name>QSQLCipherResult</name>
    <message>
        <source>Unable to fetch row</source>
        <translation>Impossible de récupérer la ligne</translation>
    </message>
    <message>
        <source>No query</source>
        <translation>Aucune requête</translation>
    </message>
    <message>
        <source>Unable to execute statement</source>
        <translation>Impossible d&apos;exécuter l&apos;instruction</translation>
    </message>
    <message>
        <source>Unable to execute multiple statements at a time</source>
        <translation>Impossible d&apos;exécuter plusieurs instructions à la fois</translation>
    </message>
    <message>
        <source>Unable to reset statement</source>
        <translation>Impossible de réinitialiser l&apos;instruction</translation>
    </message>
    <message>
        <source>Parameter count mismatch</source>
        <translation>Le nombre de paramètres ne correspond pas</translation>
    </message>
    <message>
        <source>Unable to bind parameters</source>
        <translation>Impossible de lier les paramètres</translation>
    </message>
</context>
<context>
    <name>RecordStart</name>
    <message>
        <source>Tolvan needs access to your microphone to record audio. When you click Allow, you will be asked for your permission.</source>
        <translation>Tolvan a besoin d&apos;accéder à votre microphone pour enregistrer l&apos;audio. Lorsque vous cliquerez sur Autoriser, votre permission vous sera demandée.</translation>
    </message>
    <message>
        <source>Tolvan needs a microphone to record audio. Connect or switch on an input in the sound settings, then return here and start again.</source>
        <translation>Tolvan a besoin d&apos;un microphone pour enregistrer l&apos;audio. Branchez ou activez une entrée dans les paramètres du son, puis revenez ici et recommencez.</translation>
    </message>
    <message>
        <source>Tolvan needs access to the sound of other apps. Allow it in the sound settings, then return here and start again.</source>
        <translation>Tolvan a besoin d&apos;accéder au son des autres applications. Autorisez-le dans les paramètres du son, puis revenez ici et recommencez.</translation>
    </message>
    <message>
        <source>Permission Required</source>
        <translation>Autorisation requise</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Ouvrir les paramètres du son</translation>
    </message>
    <message>
        <source>Record the other side of your calls?</source>
        <translation>Enregistrer l&apos;autre côté de vos appels&#x202f;?</translation>
    </message>
    <message>
        <source>Tolvan records the sound of other apps to hear the other side of your calls - it never captures your screen.</source>
        <translation>Tolvan enregistre le son des autres applications pour entendre l&apos;autre côté de vos appels - il ne capture jamais votre écran.</translation>
    </message>
    <message>
        <source>Without it, Tolvan records your microphone only, which is all you need for in-person meetings.</source>
        <translation>Sans cela, Tolvan n&apos;enregistre que votre microphone, ce qui suffit pour les réunions en présentiel.</translation>
    </message>
    <message>
        <source>Enable system audio</source>
        <translation>Activer l&apos;audio système</translation>
    </message>
    <message>
        <source>Record my microphone only</source>
        <translation>Enregistrer uniquement mon microphone</translation>
    </message>
    <message>
        <source>Restart Tolvan</source>
        <translation>Redémarrer Tolvan</translation>
    </message>
    <message>
        <source>Allow Tolvan to record the sound of other apps. Tolvan then needs to restart before it can hear other apps.%1</source>
        <translation>Autorisez Tolvan à enregistrer le son des autres applications. Tolvan doit ensuite redémarrer avant de pouvoir entendre les autres applications.%1</translation>
    </message>
    <message>
        <source>Recordings being processed continue after the restart.</source>
        <translation>Les enregistrements en cours de traitement reprennent après le redémarrage.</translation>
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
        <translation>Transcrit</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Résumé</translation>
    </message>
</context>
<context>
    <name>RecordingFailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Tolvan could not start the recording: the recordings folder %1 cannot be created. Check that the disk is connected and the folder can be written to, or choose another folder in Settings.</source>
        <translation>Tolvan n&apos;a pas pu démarrer l&apos;enregistrement&#xa0;: le dossier des enregistrements %1 ne peut pas être créé. Vérifiez que le disque est connecté et que le dossier est accessible en écriture, ou choisissez un autre dossier dans les Paramètres.</translation>
    </message>
    <message>
        <source>Tolvan could not start the recording: it cannot write to %1. Free some disk space or check that the folder can be written to, then try again.</source>
        <translation>Tolvan n&apos;a pas pu démarrer l&apos;enregistrement&#xa0;: impossible d&apos;écrire dans %1. Libérez de l&apos;espace disque ou vérifiez que le dossier est accessible en écriture, puis réessayez.</translation>
    </message>
    <message>
        <source>The recording could not be saved as an audio file. What was recorded is kept in %1, and Tolvan tries to save it again the next time it starts. Free some disk space or check that the folder can be written to.</source>
        <translation>L&apos;enregistrement n&apos;a pas pu être sauvegardé en fichier audio. Ce qui a été enregistré est conservé dans %1, et Tolvan essaiera de le sauvegarder à nouveau au prochain démarrage. Libérez de l&apos;espace disque ou vérifiez que le dossier est accessible en écriture.</translation>
    </message>
    <message>
        <source>Recording stopped: Tolvan could not write to the disk (%1). What was recorded until then is kept in %2 and saved to your library. Free some disk space, then record again.</source>
        <translation>Enregistrement arrêté&#xa0;: Tolvan n&apos;a pas pu écrire sur le disque (%1). Ce qui a été enregistré jusque-là est conservé dans %2 et sauvegardé dans votre bibliothèque. Libérez de l&apos;espace disque, puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>Recording stopped: the computer&apos;s sound could no longer be recorded. What was recorded until then is saved to your library. Check that a sound output is available, then record again.</source>
        <translation>Enregistrement arrêté&#xa0;: le son de l&apos;ordinateur ne pouvait plus être enregistré. Ce qui a été enregistré jusque-là est sauvegardé dans votre bibliothèque. Vérifiez qu&apos;une sortie audio est disponible, puis enregistrez à nouveau.</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>Moi</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Intervenant %1</translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
    <message>
        <source>Loading the speech model…</source>
        <translation>Chargement du modèle vocal…</translation>
    </message>
    <message>
        <source>Detecting the language…</source>
        <translation>Détection de la langue…</translation>
    </message>
    <message>
        <source>Transcribing again… %1%</source>
        <translation>Nouvelle transcription… %1&#x202f;%</translation>
    </message>
    <message>
        <source>Transcribing… %1%</source>
        <translation>Transcription… %1&#x202f;%</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcription en cours…</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>Préparation de l&apos;audio…</translation>
    </message>
    <message>
        <source>Another recording&apos;s speakers are being identified. Try again when that is done.</source>
        <translation>Les intervenants d&apos;un autre enregistrement sont en cours d&apos;identification. Réessayez quand ce sera terminé.</translation>
    </message>
    <message>
        <source>The speaker models are not installed.</source>
        <translation>Les modèles d&apos;intervenants ne sont pas installés.</translation>
    </message>
    <message>
        <source>It could not be started.</source>
        <translation>Elle n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Writing the summary failed.</source>
        <translation>Le résumé n&apos;a pas pu être rédigé.</translation>
    </message>
    <message>
        <source>Writing the summary failed: the AI model&apos;s file is damaged.</source>
        <translation>Le résumé n&apos;a pas pu être rédigé&#xa0;: le fichier du modèle d&apos;IA est endommagé.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model&apos;s file is damaged.</source>
        <translation>Pas encore de résumé&#xa0;: le fichier du modèle d&apos;IA est endommagé.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model could not be downloaded.</source>
        <translation>Pas encore de résumé&#xa0;: impossible de télécharger le modèle d&apos;IA.</translation>
    </message>
    <message>
        <source>The AI model&apos;s file is damaged, so the AI can&apos;t answer. Download it again, or choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Le fichier du modèle d&apos;IA est endommagé, l&apos;IA ne peut donc pas répondre. Téléchargez-le à nouveau, ou choisissez un autre fichier de modèle pour «&#xa0;Modèle de résumé&#xa0;» dans les Paramètres.</translation>
    </message>
    <message>
        <source>The AI model&apos;s file is damaged, so the AI can&apos;t answer. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Le fichier du modèle d&apos;IA est endommagé, l&apos;IA ne peut donc pas répondre. Choisissez un autre fichier de modèle pour «&#xa0;Modèle de résumé&#xa0;» dans les Paramètres.</translation>
    </message>
    <message>
        <source>The AI model could not be downloaded, so the AI can&apos;t answer. Try the download again, or choose a model file you already have for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Impossible de télécharger le modèle d&apos;IA, l&apos;IA ne peut donc pas répondre. Relancez le téléchargement, ou choisissez un fichier de modèle que vous avez déjà pour «&#xa0;Modèle de résumé&#xa0;» dans les Paramètres.</translation>
    </message>
    <message>
        <source>The AI model has not been downloaded yet, so the AI can&apos;t answer. Its download is shown under &quot;Summarization Model&quot; in Settings.</source>
        <translation>Le modèle d&apos;IA n&apos;est pas encore téléchargé, l&apos;IA ne peut donc pas répondre. Son téléchargement est indiqué sous «&#xa0;Modèle de résumé&#xa0;» dans les Paramètres.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model&apos;s file is damaged.</source>
        <translation>Le résumé a été rédigé sans les noms des intervenants. Il ne peut pas être rédigé à nouveau pour l&apos;instant&#xa0;: le fichier du modèle d&apos;IA est endommagé.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model could not be downloaded.</source>
        <translation>Le résumé a été rédigé sans les noms des intervenants. Il ne peut pas être rédigé à nouveau pour l&apos;instant&#xa0;: impossible de télécharger le modèle d&apos;IA.</translation>
    </message>
    <message>
        <source>The summary was written without speaker names. It can&apos;t be written again now: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Le résumé a été rédigé sans les noms des intervenants. Il ne peut pas être rédigé à nouveau pour l&apos;instant&#xa0;: le gabarit de discussion du modèle d&apos;IA est inutilisable. Choisissez un autre fichier de modèle pour «&#xa0;Modèle de résumé&#xa0;» dans les Paramètres.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Derniers</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for the speaker models.</source>
        <translation>Les intervenants de cet enregistrement attendent les modèles d&apos;intervenants.</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for a speaker model whose file can&apos;t be used. The notice in the library says what to do.</source>
        <translation>Les intervenants de cet enregistrement attendent un modèle d&apos;intervenants dont le fichier est inutilisable. Le message affiché dans la bibliothèque indique la marche à suivre.</translation>
    </message>
    <message>
        <source>This recording&apos;s speakers wait for a speaker model whose download failed. Try the download again in the library, or choose a model file you already have.</source>
        <translation>Les intervenants de cet enregistrement attendent un modèle d&apos;intervenants dont le téléchargement a échoué. Relancez le téléchargement depuis la bibliothèque, ou choisissez un fichier de modèle que vous avez déjà.</translation>
    </message>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>Identification des intervenants %1&#x202f;%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>Cet enregistrement a été transcrit sans identification des intervenants. Vous pouvez la lancer maintenant&#x202f;; cela prend quelques minutes et s&apos;exécute en arrière-plan.</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>Les intervenants sont identifiés automatiquement pendant la transcription d&apos;un enregistrement. Cliquez sur un intervenant pour le nommer.</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Nombre d&apos;intervenants</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>Identifier les intervenants</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>Identifier de nouveau</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>Occupé avec un autre enregistrement</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>L&apos;identification des intervenants a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>Le résumé a été rédigé sans les noms des intervenants.</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>Régénérer le résumé</translation>
    </message>
    <message numerus="yes">
        <source>%Ln segment(s) · %1</source>
        <translation>
            <numerusform>%Ln segment · %1</numerusform>
            <numerusform>%Ln segments · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the summary failed: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Le résumé n&apos;a pas pu être rédigé&#xa0;: le gabarit de discussion du modèle d&apos;IA est inutilisable. Choisissez un autre fichier de modèle pour «&#xa0;Modèle de résumé&#xa0;» dans les Paramètres.</translation>
    </message>
    <message>
        <source>No summary yet: the AI model&apos;s chat template can&apos;t be used. Choose another model file for &quot;Summarization Model&quot; in Settings.</source>
        <translation>Pas encore de résumé&#xa0;: le gabarit de discussion du modèle d&apos;IA est inutilisable. Choisissez un autre fichier de modèle pour «&#xa0;Modèle de résumé&#xa0;» dans les Paramètres.</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>Pas encore de résumé. Il sera rédigé à partir de votre transcription modifiée.</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>Pas encore de résumé.</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>Générer un résumé</translation>
    </message>
    <message>
        <source>A summary follows once the transcript is ready.</source>
        <translation>Un résumé suivra dès que la transcription sera prête.</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>Rédaction du résumé</translation>
    </message>
    <message>
        <source>A new summary follows once the transcript is ready.</source>
        <translation>Un nouveau résumé suivra dès que la transcription sera prête.</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>Rédaction d&apos;un nouveau résumé</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>Résumer de nouveau en tant que</translation>
    </message>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Posez une question sur cette réunion…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>Vous pourrez poser des questions quand la transcription sera prête…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>Transcrivez cet enregistrement pour poser des questions</translation>
    </message>
    <message>
        <source>Summary &amp; chat</source>
        <translation>Résumé &amp; discussion</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>Résumer les décisions clés</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>Quelles sont les actions à mener&#x202f;?</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>Quelles questions sont restées ouvertes&#x202f;?</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>À quoi chaque participant s&apos;est-il engagé&#x202f;?</translation>
    </message>
    <message>
        <source>This recording</source>
        <translation>Cet enregistrement</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Ce dossier</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Tous les enregistrements</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>Réponses tirées des enregistrements de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>Enregistrement long&#xa0;: les réponses utilisent le résumé et les passages les plus pertinents pour chaque question.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>Effacer les questions</translation>
    </message>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>Cliquez sur les questions et réponses dont vous avez besoin</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln sélectionné</numerusform>
            <numerusform>%Ln sélectionnés</numerusform>
        </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>Posez n&apos;importe quelle question sur tous vos enregistrements</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>Posez n&apos;importe quelle question sur les enregistrements de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>Posez n&apos;importe quelle question sur cette réunion</translation>
    </message>
    <message>
        <source>Tolvan finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>Tolvan trouve les enregistrements qui correspondent à votre question et les cite. Tout reste sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>Les réponses proviennent uniquement des enregistrements de ce dossier, avec ceux utilisés cités. Tout reste sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>Les réponses proviennent de la transcription et restent sur cet ordinateur.</translation>
    </message>
    <message numerus="yes">
        <source>Reading %Ln recording(s): %1</source>
        <translation>
            <numerusform>Lecture de %Ln enregistrement&#xa0;: %1</numerusform>
            <numerusform>Lecture de %Ln enregistrements&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>Recherche dans vos enregistrements</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>Lecture de la transcription</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Réflexion</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Speaker identification finished: %Ln speaker(s) found.</source>
        <translation>
            <numerusform>Identification des intervenants terminée&#xa0;: %Ln intervenant trouvé.</numerusform>
            <numerusform>Identification des intervenants terminée&#xa0;: %Ln intervenants trouvés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribed</source>
        <translation>Transcrit</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Transcribe again…</source>
        <translation>Transcrire de nouveau…</translation>
    </message>
    <message>
        <source>Transcribe…</source>
        <translation>Transcrire…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Déplacer vers un dossier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Enregistrement en pause</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement en cours</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>Enregistrement en cours de sauvegarde…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>Prêt à enregistrer</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>Aucun son du microphone.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>Vérifier les paramètres du microphone</translation>
    </message>
    <message>
        <source>Check your sound settings.</source>
        <translation>Vérifiez vos paramètres du son.</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Enregistrer depuis une app</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>Enregistrement du microphone</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>arrêter</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>reprendre</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ReviewDialogs</name>
    <message>
        <source>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</source>
        <translation>%1 n&apos;a pas encore été téléchargé. Environ %2 Mo seront téléchargés avant le début de la transcription.</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. It will be downloaded before transcription starts.</source>
        <translation>%1 n&apos;a pas encore été téléchargé. Il sera téléchargé avant le début de la transcription.</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>Les intervenants sont de nouveau identifiés. Les noms que vous leur avez donnés sont conservés là où les voix correspondent.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Échec de l&apos;exportation</translation>
    </message>
    <message>
        <source>Tolvan could not write the file. Check that the folder exists and has free space, then export again.</source>
        <translation>Tolvan n&apos;a pas pu écrire le fichier. Vérifiez que le dossier existe et dispose d&apos;espace libre, puis exportez de nouveau.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Enregistrer en document Word</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Documents Word (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>Enregistrer en texte brut</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Enregistrer en Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Fichiers Markdown (*.md)</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>Renommer l&apos;intervenant</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>Nom de l&apos;intervenant</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>Relancer la transcription&#x202f;?</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Cet enregistrement sera de nouveau transcrit avec %1, et un nouveau résumé sera rédigé à partir du résultat. La transcription actuelle est conservée et reste consultable sous «&#xa0;Transcriptions précédentes&#xa0;», pour que vous puissiez comparer les deux modèles.</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Cet enregistrement sera de nouveau transcrit avec %1. La transcription actuelle est conservée et reste consultable sous «&#xa0;Transcriptions précédentes&#xa0;», pour que vous puissiez comparer les deux modèles.</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>Remplacer votre transcription modifiée&#x202f;?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>Relancer et remplacer</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>Vous avez modifié cette transcription à la main. Relancer avec %1 remplace le texte affiché par une nouvelle transcription. Votre version modifiée n&apos;est pas supprimée. Elle est conservée, avec le modèle qui l&apos;a produite, sous «&#xa0;Transcriptions précédentes&#xa0;», mais ce ne sera plus la version affichée ni exportée.</translation>
    </message>
</context>
<context>
    <name>ReviewHeader</name>
    <message>
        <source>Add to folder</source>
        <translation>Ajouter au dossier</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>Discussion IA</translation>
    </message>
    <message>
        <source>Hide summary &amp; chat</source>
        <translation>Masquer résumé &amp; discussion</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>Afficher résumé &amp; discussion</translation>
    </message>
</context>
<context>
    <name>SearchIndexBanner</name>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The library folder cannot be written to.</source>
        <translation>Impossible d&apos;écrire dans le dossier de la bibliothèque.</translation>
    </message>
    <message>
        <source>The library file could not be read or written.</source>
        <translation>Le fichier de la bibliothèque n&apos;a pas pu être lu ou écrit.</translation>
    </message>
    <message>
        <source>Another program kept the library busy.</source>
        <translation>Un autre programme a bloqué la bibliothèque.</translation>
    </message>
    <message>
        <source>An unexpected error stopped it.</source>
        <translation>Une erreur inattendue a interrompu la réparation.</translation>
    </message>
    <message>
        <source>The search index could not be repaired.</source>
        <translation>L&apos;index de recherche n&apos;a pas pu être réparé.</translation>
    </message>
    <message>
        <source>Repairing the search index… %1%</source>
        <translation>Réparation de l&apos;index de recherche… %1&#x202f;%</translation>
    </message>
    <message>
        <source>Search still finds every recording, only more slowly. Tolvan tries again at its next start.</source>
        <translation>La recherche trouve toujours tous les enregistrements, mais plus lentement. Tolvan réessaiera au prochain démarrage.</translation>
    </message>
    <message>
        <source>Search still finds every recording meanwhile, only more slowly.</source>
        <translation>En attendant, la recherche trouve toujours tous les enregistrements, mais plus lentement.</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>Moi</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>System default</source>
        <translation>Par défaut du système</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatique (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) — arrêté après un plantage</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>Le GPU n&apos;est pas utilisé car l&apos;application s&apos;est fermée de manière inattendue pendant son utilisation. Le CPU est utilisé à la place.</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>Le GPU (%1) n&apos;est pas utilisé car l&apos;application s&apos;est fermée de manière inattendue pendant son utilisation. Les autres options fonctionnent toujours.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Paramètres audio</translation>
    </message>
    <message>
        <source>Recordings include a microphone, and none is available.</source>
        <translation>Les enregistrements incluent un microphone, et aucun n&apos;est disponible.</translation>
    </message>
    <message>
        <source>Capturing the sound of other apps is not possible. Check the sound settings.</source>
        <translation>Impossible de capturer le son des autres applications. Vérifiez les paramètres du son.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>Périphérique d&apos;entrée pour l&apos;enregistrement</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>Aucun microphone trouvé</translation>
    </message>
    <message>
        <source>Microphone Gain</source>
        <translation>Gain du microphone</translation>
    </message>
    <message>
        <source>Adjust microphone level before mixing</source>
        <translation>Régler le niveau du microphone avant le mixage</translation>
    </message>
    <message>
        <source>System Audio Gain</source>
        <translation>Gain de l&apos;audio système</translation>
    </message>
    <message>
        <source>Adjust system audio level before mixing</source>
        <translation>Régler le niveau de l&apos;audio système avant le mixage</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Setup Status</source>
        <translation>État de la configuration</translation>
    </message>
    <message>
        <source>Required for system audio capture</source>
        <translation>Requis pour capturer l&apos;audio système</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>pas encore vérifié</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>aucun trouvé</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>non disponible</translation>
    </message>
    <message>
        <source>System audio (%1)</source>
        <translation>Audio système (%1)</translation>
    </message>
    <message>
        <source>System audio</source>
        <translation>Audio système</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>Revérifier</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Ouvrir les paramètres du son</translation>
    </message>
    <message>
        <source>No mic captured</source>
        <translation>Aucun micro capté</translation>
    </message>
    <message>
        <source>Connect a microphone or switch one on in the sound settings, then click Re-check.</source>
        <translation>Branchez un microphone ou activez-en un dans les paramètres du son, puis cliquez sur Revérifier.</translation>
    </message>
    <message>
        <source>No system audio captured</source>
        <translation>Aucun audio système capté</translation>
    </message>
    <message>
        <source>Check that an output device is active in the sound settings, then click Re-check.</source>
        <translation>Vérifiez qu&apos;un périphérique de sortie est actif dans les paramètres du son, puis cliquez sur Revérifier.</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>Chemins des fichiers</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>Dossier des enregistrements</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>Emplacement d&apos;enregistrement des fichiers audio</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Tolvan starts again.</source>
        <translation>Votre bibliothèque sera déplacée vers %1 au prochain lancement de Tolvan.</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>Annuler le déplacement</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>Sélectionner le dossier des enregistrements</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>Déplacer la bibliothèque</translation>
    </message>
    <message>
        <source>Tolvan moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>Tolvan déplacera vos enregistrements, transcriptions et résumés vers %1 à son prochain lancement, puis les supprimera du dossier actuel.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>Désactivé tant que le mode hors ligne est activé.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>Impossible de joindre le serveur. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>Aucune information de mise à jour n&apos;est disponible pour le moment.</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Langue de l&apos;application</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>Choisir la langue d&apos;affichage de l&apos;application</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Export logs, crash records, a description of this computer and your settings to a folder you can send to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.</source>
        <translation>Exporter les journaux, les rapports de plantage, une description de cet ordinateur et vos paramètres dans un dossier que vous pouvez envoyer à l&apos;assistance. Les enregistrements, transcriptions, résumés, vos instructions personnalisées et votre vocabulaire personnalisé n&apos;y figurent jamais.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Exporter les diagnostics</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>Envoyer automatiquement les rapports de plantage</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>Après un arrêt inattendu de l&apos;application, envoyer un court rapport au lancement suivant&#xa0;: ce que faisait l&apos;application, le type de plantage et la pile d&apos;appels. Jamais d&apos;enregistrements, de transcriptions, de résumés ni de discussions.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Envoyer des statistiques d&apos;utilisation anonymes</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>Aidez-nous à repérer où les utilisateurs bloquent&#xa0;: les écrans et boutons que vous utilisez, la version de l&apos;application, votre système et votre langue, ainsi que la catégorie de mémoire, de processeur et de carte graphique de votre ordinateur. Envoyé avec un identifiant d&apos;appareil aléatoire, jamais avec des enregistrements, transcriptions, résumés ou discussions.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>Identifier automatiquement chaque intervenant</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>Répartir les autres participants en Intervenant 1, 2, … pendant la transcription de chaque enregistrement. S&apos;exécute sur cet ordinateur&#x202f;; désactivez-le pour économiser du temps CPU sur les longs enregistrements.</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>Modèles d&apos;IA</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installé</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 Mo à télécharger</translation>
    </message>
    <message>
        <source>No model service is configured.</source>
        <translation>Aucun service de modèles n&apos;est configuré.</translation>
    </message>
    <message>
        <source>The model service answered, but without a list of models. Your models stay as they are; try again later.</source>
        <translation>Le service de modèles a répondu, mais sans liste de modèles. Vos modèles restent inchangés&#x202f;; réessayez plus tard.</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>Des mises à jour sont disponibles — voir les modèles ci-dessus.</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>Vos modèles sont à jour.</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Modèle de reconnaissance vocale</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>Les modèles plus grands transcrivent plus précisément, mais prennent plus de temps et de mémoire.</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1 (ancien)</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>Modèle de résumé</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>Modèle de segmentation des intervenants</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>Modèle vocal des intervenants</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>Modèle vocal des intervenants pour les appels</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 Mo)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Non installé</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Choisir un fichier…</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Télécharger à nouveau</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>Mise à jour disponible&#xa0;: %1 (%2 Mo)</translation>
    </message>
    <message>
        <source>Update available: %1</source>
        <translation>Mise à jour disponible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Mise à jour…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Appliquer la mise à jour</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Périphérique de traitement</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>Où s&apos;exécutent la transcription et les résumés. Un changement s&apos;applique à partir du prochain enregistrement.</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Liste des modèles</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>Rechercher sur le serveur des versions plus récentes des modèles d&apos;IA.</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>Mettre à jour la liste des modèles</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Mise à jour installée</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>Supprimer le modèle précédent&#x202f;? Cela libère environ %1 Mo.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>Transcription et résumé prêts</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>Lorsqu&apos;un enregistrement a fini d&apos;être traité pendant que vous êtes dans une autre application. Cliquez pour l&apos;ouvrir.</translation>
    </message>
    <message>
        <source>App and AI model notices</source>
        <translation>Avis sur l&apos;application et les modèles d&apos;IA</translation>
    </message>
    <message>
        <source>Notices about Tolvan, such as new AI models for this computer.</source>
        <translation>Avis concernant Tolvan, comme de nouveaux modèles d&apos;IA pour cet ordinateur.</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>Actualités et offres</translation>
    </message>
    <message>
        <source>Occasional product news and discounts. Off unless you turn it on.</source>
        <translation>Actualités produit et réductions occasionnelles. Désactivé sauf si vous l&apos;activez.</translation>
    </message>
    <message>
        <source>Tolvan can&apos;t show notifications yet</source>
        <translation>Tolvan ne peut pas encore afficher de notifications</translation>
    </message>
    <message>
        <source>No notification service answered. Until one runs, nothing appears on screen.</source>
        <translation>Aucun service de notification n&apos;a répondu. Tant qu&apos;aucun ne fonctionne, rien ne s&apos;affiche à l&apos;écran.</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>Autoriser les notifications</translation>
    </message>
    <message>
        <source>Notifications are turned off for Tolvan in the system settings</source>
        <translation>Les notifications sont désactivées pour Tolvan dans les paramètres du système</translation>
    </message>
    <message>
        <source>Only the system settings can turn them back on. Until then, notices still wait under the bell in the top bar.</source>
        <translation>Seuls les paramètres du système peuvent les réactiver. D&apos;ici là, les avis restent disponibles sous la cloche de la barre supérieure.</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Ouvrir les paramètres du système</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>Ne jamais se connecter à Internet</translation>
    </message>
    <message>
        <source>Tolvan then makes no connection on its own: no update checks, usage statistics, crash reports or notifications. Models download only when you start them, from the public model hub.</source>
        <translation>Tolvan n&apos;établit alors aucune connexion de lui-même&#xa0;: ni vérification des mises à jour, ni statistiques d&apos;utilisation, ni rapports de plantage, ni notifications. Les modèles ne sont téléchargés que lorsque vous le demandez, depuis le hub public de modèles.</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>Vous pourrez redémarrer une fois l&apos;enregistrement ou la transcription en cours terminé.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>Chiffrement complet de la base de données</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and stored securely in your system keyring. You may see a system prompt asking for keyring access — this is expected. Changes take effect after restarting Tolvan.</source>
        <translation>Chiffre la base de données de vos enregistrements avec AES-256. Une clé unique est générée et stockée en sécurité dans le trousseau de votre système. Il est possible que le système vous demande l&apos;accès au trousseau — c&apos;est normal. Les modifications prennent effet après le redémarrage de Tolvan.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Restart Tolvan to apply the encryption change.</source>
        <translation>Redémarrez Tolvan pour appliquer le changement de chiffrement.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>Rédiger un résumé automatiquement</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>Rédiger un résumé après chaque transcription. Désactivez pour n&apos;obtenir que la transcription&#x202f;; vous pourrez générer un résumé plus tard, par exemple après avoir modifié la transcription.</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>Type de résumé par défaut</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>Manière de rédiger les nouveaux résumés. Tout enregistrement peut être résumé de nouveau avec un autre type depuis son panneau de résumé.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Instructions personnalisées</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>Indiquez au modèle quel type de notes rédiger, par exemple&#xa0;: «&#xa0;Liste chaque demande client avec la personne qui l&apos;a faite.&#xa0;» Le résumé est rédigé dans la langue de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Describe the notes you want…</source>
        <translation>Décrivez les notes souhaitées…</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>Nommer automatiquement les enregistrements</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>Remplacer les titres comme «&#xa0;Enregistrement - 2026-10-02 14:30&#xa0;» par un titre court basé sur le résumé. Les titres que vous avez saisis vous-même ne sont jamais modifiés.</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>Transcrire automatiquement les nouveaux enregistrements</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>Lancer la transcription dès qu&apos;un enregistrement est sauvegardé ou qu&apos;un fichier est ajouté. Désactivez pour choisir d&apos;abord le modèle et le périphérique de traitement de chaque enregistrement.</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Langue parlée</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>Détectée à partir de la parole par défaut. Choisissez une langue si vos enregistrements sont toujours dans cette langue, ou si la détection s&apos;est trompée.</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>Vocabulaire personnalisé</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>Noms, termes de produits et sigles que la transcription doit écrire à votre façon, séparés par des virgules ou un par ligne. S&apos;applique aux nouvelles transcriptions et aux retranscriptions.</translation>
    </message>
    <message>
        <source>e.g. Tolvan, Sigma, OKR</source>
        <translation>ex. Tolvan, Sigma, OKR</translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>Extracting…</source>
        <translation>Extraction…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>Préparer l&apos;IA locale</translation>
    </message>
    <message>
        <source>Tolvan needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>Tolvan a besoin de modèles locaux pour transcrire et résumer sur cet ordinateur. La configuration ne s&apos;exécute qu&apos;une fois, et vos enregistrements restent en local.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>ou choisir un fichier local</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Progression globale</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>Some model files can&apos;t be used. Their rows say why and what to do.</source>
        <translation>Certains fichiers de modèle sont inutilisables. Leur ligne indique pourquoi et ce qu&apos;il faut faire.</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. The others go on downloading; then you can try again, or choose a file you already have for a failed one now.</source>
        <translation>Certains modèles n&apos;ont pas pu être téléchargés. Les autres continuent de se télécharger&#x202f;; vous pourrez ensuite réessayer, ou choisir dès maintenant un fichier que vous avez déjà pour un modèle en échec.</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>Certains modèles n&apos;ont pas pu être téléchargés. Les enregistrements attendent et seront transcrits dès que les modèles seront là. Réessayez, ou choisissez un fichier que vous avez déjà.</translation>
    </message>
    <message>
        <source>All downloads complete - Tolvan is fully ready!</source>
        <translation>Tous les téléchargements sont terminés - Tolvan est prêt&#x202f;!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Lancer la configuration</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Téléchargement…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Sélectionner le fichier de modèle Whisper</translation>
    </message>
    <message>
        <source>Select speaker model file: %1</source>
        <translation>Sélectionner le fichier de modèle d&apos;intervenants&#xa0;: %1</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Sélectionner le fichier de modèle Llama/Qwen</translation>
    </message>
    <message>
        <source>Whisper models (*.bin)</source>
        <translation>Modèles Whisper (*.bin)</translation>
    </message>
    <message>
        <source>Speaker models (*.onnx)</source>
        <translation>Modèles d&apos;intervenants (*.onnx)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Llama/Qwen models (*.gguf)</source>
        <translation>Modèles Llama/Qwen (*.gguf)</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>SummaryPresets</name>
    <message>
        <source>Interview</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Cours</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Mémo vocal</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
</context>
<context>
    <name>SystemAudioBanner</name>
    <message>
        <source>Computer audio isn&apos;t being recorded: recording other apps is off for Tolvan. Your microphone is being recorded.</source>
        <translation>L&apos;audio de l&apos;ordinateur n&apos;est pas enregistré&#xa0;: l&apos;enregistrement des autres applications est désactivé pour Tolvan. Votre microphone est enregistré.</translation>
    </message>
    <message>
        <source>Computer audio stopped. Recording continues with your microphone.</source>
        <translation>L&apos;audio de l&apos;ordinateur s&apos;est arrêté. L&apos;enregistrement continue avec votre microphone.</translation>
    </message>
    <message>
        <source>Enable for next time</source>
        <translation>Activer pour la prochaine fois</translation>
    </message>
</context>
<context>
    <name>SystemNotifier</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>TextEditMenu</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>TimestampsView</name>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Derniers</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Moi</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>Nouvel intervenant</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>Renommer «&#xa0;%1&#xa0;»…</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Saving recording…</source>
        <translation>Sauvegarde de l&apos;enregistrement…</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>Prêt à enregistrer</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>Nouvel enregistrement</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>Enregistrer le microphone</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>Capturer depuis votre microphone</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Enregistrer depuis une app</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>Enregistrer l&apos;audio de n&apos;importe quelle application</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>Importer des fichiers</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>Ajouter des fichiers audio ou vidéo</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>Une option GPU a été arrêtée après une fermeture inattendue de l&apos;application pendant son utilisation. Vous pouvez la réessayer dans les Paramètres.</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>Aucun résumé n&apos;est rédigé. Vous pourrez en générer un ensuite.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatique (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) — arrêté après un plantage</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transcrire de nouveau</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcrire</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Modèle de reconnaissance vocale</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installé</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 Mo à télécharger</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Périphérique de traitement</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Langue parlée</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TranscriptPane</name>
    <message>
        <source>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</source>
        <translation>Cette transcription ne semble pas correspondre à la parole de l&apos;enregistrement, aucun résumé n&apos;a donc été rédigé. La langue a probablement été mal détectée. Transcrivez de nouveau en choisissant la langue parlée.</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transcrire de nouveau</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>La nouvelle transcription a échoué&#x202f;; la transcription précédente a été conservée.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>Le texte apparaît au fur et à mesure de la reconnaissance. Vous pourrez le modifier quand la transcription sera prête.</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript…</source>
        <translation>Rechercher dans la transcription…</translation>
    </message>
</context>
<context>
    <name>TranscriptTabRow</name>
    <message>
        <source>Transcribed with %1</source>
        <translation>Transcrit avec %1</translation>
    </message>
    <message>
        <source>Re-transcribing…</source>
        <translation>Nouvelle transcription…</translation>
    </message>
    <message>
        <source>Identifying speakers…</source>
        <translation>Identification des intervenants…</translation>
    </message>
    <message>
        <source>Writing summary…</source>
        <translation>Rédaction du résumé…</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Traitement…</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>Horodatages</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Intervenants</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>Transcrit avec %1. Cliquez pour relancer avec un autre modèle.</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>Transcriptions précédentes (%1)</translation>
    </message>
    <message>
        <source>Transcribe again…</source>
        <translation>Transcrire de nouveau…</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Détecter automatiquement</translation>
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
        <translation>Enregistrer une note vocale</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>Enregistrer une réunion</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>UpdateKit</name>
    <message>
        <source>Version %1 of %2 is available (you have %3). Open its download page?</source>
        <translation>La version %1 de %2 est disponible (vous avez la %3). Ouvrir sa page de téléchargement&#x202f;?</translation>
    </message>
    <message>
        <source>This update is required.</source>
        <translation>Cette mise à jour est obligatoire.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Ouvrir la page de téléchargement</translation>
    </message>
    <message>
        <source>You are running the latest version (%1).</source>
        <translation>Vous utilisez la dernière version (%1).</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Les informations de mise à jour n&apos;ont pas pu être lues.</translation>
    </message>
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Tolvan did not close properly</source>
        <translation>Tolvan ne s&apos;est pas fermé correctement</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs, crash records, a description of this computer and your settings to a folder and send it to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.</source>
        <translation>La dernière session s&apos;est terminée de manière inattendue. Vous pouvez exporter les journaux et les rapports de plantage de l&apos;application, une description de cet ordinateur et vos paramètres dans un dossier et l&apos;envoyer à l&apos;assistance. Les enregistrements, transcriptions, résumés, vos instructions personnalisées et votre vocabulaire personnalisé n&apos;y figurent jamais.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Exporter les diagnostics</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Identification des intervenants</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>Traitement en cours</translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>Tolvan identifie les intervenants d&apos;un enregistrement. Sa transcription est enregistrée. Si vous quittez maintenant, l&apos;opération s&apos;arrête et vous pourrez la relancer depuis l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Tolvan.</source>
        <translation>Tolvan identifie les intervenants d&apos;un enregistrement. Sa transcription est enregistrée. Si vous quittez maintenant, les intervenants seront de nouveau identifiés au prochain lancement de Tolvan.</translation>
    </message>
    <message>
        <source>Tolvan is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Tolvan.</source>
        <translation>Tolvan est encore en train de transcrire ou de résumer un enregistrement. Si vous quittez maintenant, l&apos;opération s&apos;arrête et reprend au prochain lancement de Tolvan.</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Quitter quand même</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>Des transcriptions sont en attente</translation>
    </message>
    <message>
        <source>AI models are downloading</source>
        <translation>Téléchargement des modèles d&apos;IA en cours</translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation>Tolvan télécharge encore ses modèles d&apos;IA. Les enregistrements qui les attendent seront transcrits dès la fin du téléchargement. Si vous quittez maintenant, le téléchargement est mis en pause et reprend au prochain lancement de Tolvan.</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Tolvan.</source>
        <translation>Certains enregistrements attendent les modèles d&apos;IA. Ils seront transcrits une fois les modèles installés, au prochain lancement de Tolvan.</translation>
    </message>
    <message>
        <source>Tolvan is still downloading its AI models. If you quit now, the download pauses and continues the next time you open Tolvan.</source>
        <translation>Tolvan télécharge encore ses modèles d&apos;IA. Si vous quittez maintenant, le téléchargement est mis en pause et reprend au prochain lancement de Tolvan.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Keep Tolvan open</source>
        <translation>Garder Tolvan ouvert</translation>
    </message>
    <message>
        <source>Recording in progress</source>
        <translation>Enregistrement en cours</translation>
    </message>
    <message>
        <source>Tolvan is recording. If you quit now, the recording stops and is finished the next time you open Tolvan.</source>
        <translation>Tolvan est en train d&apos;enregistrer. Si vous quittez maintenant, l&apos;enregistrement s&apos;arrête et sera finalisé au prochain lancement de Tolvan.</translation>
    </message>
</context>
</TS>
