#include "SpeakerModels.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <cmath>

namespace TestSupport {

QString makeSpeakerModel(const QString &dir, SpeakerModel kind, SpeakerModelFault fault, int windowSamples)
{
    const char *kindName = kind == SpeakerModel::Segmentation ? "segmentation"
                           : kind == SpeakerModel::Embedding  ? "embedding"
                                                              : "nemo";
    const char *faultName = fault == SpeakerModelFault::NoMetadata    ? "metadata"
                            : fault == SpeakerModelFault::WrongNames  ? "names"
                            : fault == SpeakerModelFault::RunFails    ? "run"
                            : fault == SpeakerModelFault::FiveClasses ? "classes"
                            : fault == SpeakerModelFault::VectorPerFrame  ? "dim"
                            : fault == SpeakerModelFault::NotANumber  ? "nan"
                            : fault == SpeakerModelFault::BatchOfOneDeclared ? "batch1"
                            : fault == SpeakerModelFault::BatchFoldedIntoOne ? "onewindow"
                                                                      : "none";
    const QString name = QStringLiteral("speaker-%1-%2-w%3.onnx")
                             .arg(QLatin1String(kindName), QLatin1String(faultName))
                             .arg(windowSamples);
    return generateFile(QDir(dir).filePath(name), QStringLiteral("make_speaker_onnx.py"),
                        {QStringLiteral("--kind"), QLatin1String(kindName), QStringLiteral("--break"),
                         QLatin1String(faultName), QStringLiteral("--window"), QString::number(windowSamples)});
}

std::vector<float> voiceSamples(const QList<Voice> &voices)
{
    constexpr double rate = 16000.0;
    std::vector<float> samples;
    for (const Voice &v : voices) {
        const auto count = std::size_t(std::llround(v.seconds * rate));
        double phase = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            float value = 0.0f;
            if (v.frequency > 0.0) {
                // A 5 Hz vibrato of ±15 % moves the tone across filterbank bins,
                // so it survives the removal of each bin's mean.
                const double t = double(i) / rate;
                const double f = v.frequency * (1.0 + 0.15 * std::sin(2.0 * M_PI * 5.0 * t));
                phase += 2.0 * M_PI * f / rate;
                value = float(0.5 * std::sin(phase));
            }
            samples.push_back(value);
        }
    }
    return samples;
}

bool writeVoices(const QString &path, const QList<Voice> &voices)
{
    const std::vector<float> samples = voiceSamples(voices);
    QByteArray data;
    data.reserve(int(samples.size() * 2));
    for (float s : samples) {
        const qint16 v = qint16(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        data.append(char(v & 0xff));
        data.append(char((v >> 8) & 0xff));
    }
    auto le32 = [](quint32 v) {
        QByteArray b(4, 0);
        for (int i = 0; i < 4; ++i)
            b[i] = char((v >> (8 * i)) & 0xff);
        return b;
    };
    auto le16 = [](quint16 v) {
        QByteArray b(2, 0);
        b[0] = char(v & 0xff);
        b[1] = char(v >> 8);
        return b;
    };
    QByteArray wav = "RIFF" + le32(quint32(36 + data.size())) + "WAVEfmt " + le32(16) + le16(1) + le16(1)
                     + le32(16000) + le32(32000) + le16(2) + le16(16) + "data" + le32(quint32(data.size())) + data;
    return writeFile(path, wav);
}

} // namespace TestSupport
