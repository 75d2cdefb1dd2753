// Damaged model files through the program's own loading paths: each is refused
// as damaged before the library reads it, the program goes on, and the model's
// row offers the download again.
// The test class and its helpers; its cases are in tst_modelfiles.cpp (each
// damaged file refused, the rows) and tst_modelfiles_trial.cpp (the first load
// in the trial child, speaker models failing at run, short of memory).

#pragma once

#include <QDir>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "AddressSpaceLimit.h"
#include "ModelFixture.h"
#include "SpeakerModels.h"
#include "TestSupport.h"
#include "TinyGguf.h"
#include "TinyWhisperModel.h"

#include "Processing/LlamaContext.h"
#include "Processing/WhisperEngine.h"
#include "Processing/linux/SpeakerDiarizer.h"
#include "Setup/ComputeDevices.h"
#include "Setup/DamagedModels.h"
#include "Setup/GpuProbe.h"
#include "Setup/ModelFileCheck.h"
#include "Setup/ModelSetupManager.h"
#include "Utils/Logger.h"
#include "Utils/SettingsFile.h"

#include <whisper.h>

using Mutation = std::function<QByteArray(QByteArray)>;
Q_DECLARE_METATYPE(Mutation)
Q_DECLARE_METATYPE(ModelFileCheck::Format)

namespace ModelFilesCase {

template<typename T>
QByteArray patched(QByteArray data, qsizetype offset, T value)
{
    value = qToLittleEndian(value);
    if (offset >= 0 && offset + qsizetype(sizeof(T)) <= data.size())
        std::memcpy(data.data() + offset, &value, sizeof(T));
    return data;
}

inline Mutation cutAt(qsizetype bytes)
{
    return [bytes](const QByteArray &data) { return data.left(bytes); };
}

inline Mutation cutToFraction(double fraction)
{
    return [fraction](const QByteArray &data) { return data.left(qsizetype(data.size() * fraction)); };
}

template<typename T>
Mutation setAt(qsizetype offset, T value)
{
    return [offset, value](const QByteArray &data) { return patched(data, offset, value); };
}

// Sets the value stored right after a GGUF key and its type.
template<typename T>
Mutation setGgufValue(const QByteArray &key, T value)
{
    return [key, value](const QByteArray &data) {
        const QByteArray needle = patched(QByteArray(8, '\0'), 0, quint64(key.size())) + key;
        const qsizetype at = data.indexOf(needle);
        return at < 0 ? QByteArray() : patched(data, at + needle.size() + 4, value);
    };
}

// Sets the first dimension of a GGUF tensor's entry in the tensor table.
inline Mutation setGgufTensorDim(const QByteArray &name, quint64 value)
{
    return [name, value](const QByteArray &data) {
        const QByteArray needle = patched(QByteArray(8, '\0'), 0, quint64(name.size())) + name;
        const qsizetype at = data.lastIndexOf(needle);
        return at < 0 ? QByteArray() : patched(data, at + needle.size() + 4, value);
    };
}

// Sets the last dimension of a whisper tensor (stored just before its name).
inline Mutation setWhisperTensorDim(const QByteArray &name, qint32 value)
{
    return [name, value](const QByteArray &data) {
        const qsizetype at = data.indexOf(name);
        return at < 0 ? QByteArray() : patched(data, at - 4, value);
    };
}

// Sets the name length of a ggml tensor (whisper and voice-activity files): the
// header before the name holds its dimension count, the name length, the type
// and the dimensions.
inline Mutation setGgmlTensorNameLength(const QByteArray &name, qint32 value)
{
    return [name, value](const QByteArray &data) {
        const qsizetype at = data.indexOf(name);
        for (qint32 dims = 1; at >= 0 && dims <= 4; ++dims) {
            const qsizetype header = at - 12 - 4 * dims;
            if (header >= 0 && qFromLittleEndian<qint32>(data.constData() + header) == dims
                && qFromLittleEndian<qint32>(data.constData() + header + 4) == name.size())
                return patched(data, header + 4, value);
        }
        return QByteArray();
    };
}

// Sets the name length of a GGUF tensor's entry in the tensor table.
inline Mutation setGgufTensorNameLength(const QByteArray &name, quint64 value)
{
    return [name, value](const QByteArray &data) {
        const qsizetype at = data.lastIndexOf(patched(QByteArray(8, '\0'), 0, quint64(name.size())) + name);
        return at < 0 ? QByteArray() : patched(data, at, value);
    };
}

// Sets the data offset of a GGUF tensor's entry: after its dimensions and type.
inline Mutation setGgufTensorOffset(const QByteArray &name, quint64 value)
{
    return [name, value](const QByteArray &data) {
        const QByteArray needle = patched(QByteArray(8, '\0'), 0, quint64(name.size())) + name;
        const qsizetype at = data.lastIndexOf(needle);
        if (at < 0)
            return QByteArray();
        const quint32 dims = qFromLittleEndian<quint32>(data.constData() + at + needle.size());
        return patched(data, at + needle.size() + 4 + 8 * qsizetype(dims) + 4, value);
    };
}

// Replaces a GGUF string value of the same length (after the key, its type and
// the string's length).
inline Mutation setGgufString(const QByteArray &key, const QByteArray &value)
{
    return [key, value](const QByteArray &data) {
        const QByteArray needle = patched(QByteArray(8, '\0'), 0, quint64(key.size())) + key;
        const qsizetype at = data.indexOf(needle);
        if (at < 0)
            return QByteArray();
        const qsizetype text = at + needle.size() + 4 + 8;
        if (qFromLittleEndian<quint64>(data.constData() + text - 8) != quint64(value.size()))
            return QByteArray();
        return QByteArray(data).replace(text, value.size(), value);
    };
}

// Fills the data of a ggml tensor (whisper and voice-activity files, stored
// right after its name) with copies of one value.
template<typename T>
Mutation fillGgmlTensor(const QByteArray &name, T value)
{
    return [name, value](const QByteArray &data) {
        const qsizetype at = data.indexOf(name);
        for (qint32 dims = 0; at >= 0 && dims <= 4; ++dims) {
            const qsizetype header = at - 12 - 4 * dims;
            if (header < 0 || qFromLittleEndian<qint32>(data.constData() + header) != dims
                || qFromLittleEndian<qint32>(data.constData() + header + 4) != name.size())
                continue;
            qsizetype elements = 1;
            for (qint32 i = 0; i < dims; ++i)
                elements *= qFromLittleEndian<qint32>(data.constData() + header + 12 + 4 * i);
            QByteArray out = data;
            const T little = qToLittleEndian(value);
            for (qsizetype i = 0; i < elements; ++i)
                std::memcpy(out.data() + at + name.size() + i * qsizetype(sizeof(T)), &little, sizeof(T));
            return out;
        }
        return QByteArray();
    };
}

// The whole file replaced by another one (a valid model of another kind).
inline Mutation replacedBy(const QString &path)
{
    return [path](const QByteArray &) { return TestSupport::readFile(path); };
}

// Offset of the first token's length in a whisper file: after the header and
// the mel filters.
inline qsizetype whisperFirstToken(const QByteArray &data)
{
    const qint32 mels = qFromLittleEndian<qint32>(data.constData() + 48);
    const qint32 bins = qFromLittleEndian<qint32>(data.constData() + 52);
    return 56 + qsizetype(mels) * bins * 4 + 4;
}

// Offset just past the last token of a whisper file's vocabulary.
inline qsizetype whisperVocabularyEnd(const QByteArray &data)
{
    const qint32 words = qFromLittleEndian<qint32>(data.constData() + whisperFirstToken(data) - 4);
    qsizetype at = whisperFirstToken(data);
    for (qint32 i = 0; i < words && at + 4 <= data.size(); ++i)
        at += 4 + qFromLittleEndian<quint32>(data.constData() + at);
    return at;
}

// More tokens in the vocabulary than n_vocab says the model has.
inline QByteArray vocabularyPastNVocab(const QByteArray &data)
{
    const qint32 nVocab = qFromLittleEndian<qint32>(data.constData() + 4);
    const qsizetype countAt = whisperFirstToken(data) - 4;
    const qint32 words = qFromLittleEndian<qint32>(data.constData() + countAt);
    QByteArray extra;
    for (qint32 i = words; i <= nVocab; ++i)
        extra += patched(QByteArray(4, '\0'), 0, quint32(1)) + char('a' + i % 26);
    const qsizetype end = whisperVocabularyEnd(data);
    return patched(data.left(end) + extra + data.mid(end), countAt, nVocab + 1);
}

// Every token of the vocabulary an empty word: the file loads and decodes, and
// no decode gives text.
inline QByteArray emptyVocabularyWords(const QByteArray &data)
{
    const qsizetype countAt = whisperFirstToken(data) - 4;
    const qint32 words = qFromLittleEndian<qint32>(data.constData() + countAt);
    return data.left(countAt + 4) + QByteArray(4 * qsizetype(words), '\0') + data.mid(whisperVocabularyEnd(data));
}

// The stored damaged mark of a file (its stamp, then for a library's finding
// "|trial|", the library and its versions).
inline QString storedMark(const QString &path)
{
    return SettingsFile::readTextMap(QSettings(), QStringLiteral("models/damaged_files")).value(path).toString();
}

inline void storeMark(const QString &path, const QString &mark)
{
    QSettings settings;
    QVariantMap map = SettingsFile::readTextMap(settings, QStringLiteral("models/damaged_files"));
    map.insert(path, mark);
    SettingsFile::writeTextMap(settings, QStringLiteral("models/damaged_files"), map);
}


// One request on the model: false with the error when it fails.
inline bool askOnce(const QString &model, QString *error)
{
    LlamaParams params;
    params.modelPath = model;
    params.gpuLayers = 0;
    params.lockMemory = false;
    params.maxTokens = 2;
    LlamaContext context;
    QString answer;
    return context.generate({LlamaMessage{QStringLiteral("user"), QStringLiteral("Hi")}}, params, {}, answer, *error);
}

inline QVariantMap rowOf(const ModelSetupManager &manager, const QString &id)
{
    for (const QVariant &row : manager.itemsVariant()) {
        if (row.toMap().value(QStringLiteral("id")) == id)
            return row.toMap();
    }
    return {};
}

} // namespace ModelFilesCase

using namespace ModelFilesCase;

class TestModelFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void realFilesPass_data();
    void realFilesPass();
    void damagedWhisperRefused_data();
    void damagedWhisperRefused();
    void damagedVadRefused_data();
    void damagedVadRefused();
    void damagedGgufRefused_data();
    void damagedGgufRefused();
    void damagedSpeakerModelsRefused_data();
    void damagedSpeakerModelsRefused();
    void libraryRefusalMarks_data();
    void libraryRefusalMarks();
    void rowOffersTheDownload_data();
    void rowOffersTheDownload();
    void unusableTemplateOffersAnotherFile();
    void firstLoadRunsInTheChild();
    void vadFirstLoadRunsInTheChild();
    void trialWithoutVerdictMarksNothing_data();
    void trialWithoutVerdictMarksNothing();
    void trialRunsWhatJobsRunFirst_data();
    void trialRunsWhatJobsRunFirst();
    void speakerModelsFailingAtRunMarked_data();
    void speakerModelsFailingAtRunMarked();
    void checkShortOfMemoryMarksNothing();
    void trialShortOfMemoryMarksNothing_data();
    void trialShortOfMemoryMarksNothing();

private:
    QString write(const QString &name, const QByteArray &data) const;

    TestSupport::TempHome m_home;
    QString m_whisper;
    QString m_gguf;
    QString m_segmentation;
    QString m_embedding;
    QString m_vad;
};
