#include "App/linux/MediaLibraries.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "Utils/ProgramEnvironment.h"

namespace MediaLibraries {

bool pipeWireConfigured()
{
    const QString name = QStringLiteral("client.conf");
    const QString explicitDir = qEnvironmentVariable("PIPEWIRE_CONFIG_DIR");
    if (!explicitDir.isEmpty())
        return QFileInfo(QDir(explicitDir).filePath(name)).isFile();
    QString userConfig = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (userConfig.isEmpty())
        userConfig = QDir::home().filePath(QStringLiteral(".config"));
    for (const QString &dir : {QDir(userConfig).filePath(QStringLiteral("pipewire")), QStringLiteral("/etc/pipewire"),
                               QStringLiteral("/usr/share/pipewire")}) {
        if (QFileInfo(QDir(dir).filePath(name)).isFile())
            return true;
    }
    return false;
}

// Qt's own check before it tries CUDA: the NVIDIA driver and its video decoder library.
static bool nvidiaDecoderPresent()
{
    if (!QFileInfo::exists(QStringLiteral("/proc/driver/nvidia/version")))
        return false;
    QLibrary decoder(QStringLiteral("libnvcuvid.so"));
    if (!decoder.load())
        return false;
    decoder.unload();
    return true;
}

// A VDPAU driver libvdpau could open: libvdpau prints "Failed to open VDPAU backend" past
// Qt's logging each time a player tries VDPAU without one. Its trace layer is no driver.
static bool vdpauDriverPresent()
{
    QStringList folders;
    const QString explicitDir = qEnvironmentVariable("VDPAU_DRIVER_PATH");
    if (!explicitDir.isEmpty())
        folders << explicitDir;
    folders << QStringLiteral("/usr/lib/vdpau") << QStringLiteral("/usr/lib64/vdpau");
    for (const QFileInfo &lib : QDir(QStringLiteral("/usr/lib")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        folders << lib.filePath() + QStringLiteral("/vdpau");
    for (const QString &folder : std::as_const(folders)) {
        const QStringList drivers = QDir(folder).entryList({QStringLiteral("libvdpau_*.so*")}, QDir::Files);
        for (const QString &driver : drivers) {
            if (!driver.startsWith(QLatin1String("libvdpau_trace.")))
                return true;
        }
    }
    return false;
}

QStringList quieten()
{
    QStringList lines;
    // Left unset, Qt opens every kind of hardware video decoder FFmpeg knows as its media
    // back end starts, to keep those that open; libvdpau prints "Failed to open VDPAU
    // backend" at each start where no VDPAU driver is installed. Named, Qt opens them only
    // when a video is decoded, in this order: Qt's preferred ones (CUDA where Qt would try
    // it, then VA-API), then VDPAU where a VDPAU driver is installed: the introduction's
    // clips are videos, played at the first start.
    if (!qEnvironmentVariableIsSet("QT_FFMPEG_DECODING_HW_DEVICE_TYPES")) {
        QByteArray types = nvidiaDecoderPresent() ? "cuda,vaapi" : "vaapi";
        if (vdpauDriverPresent())
            types += ",vdpau";
        ProgramEnvironment::set("QT_FFMPEG_DECODING_HW_DEVICE_TYPES", types, ProgramEnvironment::UsersValue::Keep);
        lines << QStringLiteral("Media: hardware video decoders tried when a video plays: %1")
                     .arg(QString::fromLatin1(types));
    }
    // The same for the hardware video encoders, which Qt opens when it lists what it
    // can write: the program writes no video, so none is named.
    if (!qEnvironmentVariableIsSet("QT_FFMPEG_ENCODING_HW_DEVICE_TYPES")) {
        ProgramEnvironment::set("QT_FFMPEG_ENCODING_HW_DEVICE_TYPES", ",", ProgramEnvironment::UsersValue::Keep);
        lines << QStringLiteral("Media: no hardware video encoder is opened (the program writes no video)");
    }
    // Without PipeWire's client configuration Qt's check for PipeWire fails, with
    // libpipewire's "can't load config client.conf" on the terminal each time a player
    // opens, and Qt plays through PulseAudio; Qt goes there at once. The program records
    // through PulseAudio.
    if (!qEnvironmentVariableIsSet("QT_AUDIO_BACKEND") && !pipeWireConfigured()) {
        ProgramEnvironment::set("QT_AUDIO_BACKEND", "pulseaudio", ProgramEnvironment::UsersValue::Keep);
        lines << QStringLiteral("Media: PipeWire has no client configuration here; playback goes through PulseAudio");
    }
    return lines;
}

} // namespace MediaLibraries
