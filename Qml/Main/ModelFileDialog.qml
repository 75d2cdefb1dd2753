import QtQuick
import Qt.labs.platform as Platform

// The chooser of a model's own file, for the setup card, Settings and the review alike: the
// desktop's own dialog (which the software renderer draws whole), worded and filtered by the
// kind of file the model's engine loads: a whisper.cpp speech model, a GGUF summary model or
// an ONNX speaker model.
Platform.FileDialog {
    id: dialog

    // The model's entry of the model manager's items (its id, name, role and group).
    property var entry: null

    readonly property string kind: !entry ? "" : entry.role === "whisper" ? "speech"
                                              : entry.group === "diarization" ? "speaker" : "summary"

    fileMode: Platform.FileDialog.OpenFile
    title: kind === "speech" ? qsTranslate("SetupScreen", "Select Whisper model file")
         : kind === "speaker" ? qsTranslate("SetupScreen", "Select speaker model file: %1").arg(entry.name ?? "")
         : qsTranslate("SetupScreen", "Select Llama/Qwen model file")
    nameFilters: [kind === "speech" ? qsTranslate("SetupScreen", "Whisper models (*.bin)")
                : kind === "speaker" ? qsTranslate("SetupScreen", "Speaker models (*.onnx)")
                : qsTranslate("SetupScreen", "Llama/Qwen models (*.gguf)"),
                  qsTranslate("SetupScreen", "All files (*)")]
}
