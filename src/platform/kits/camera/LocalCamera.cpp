/*
 * Plays image files as camera frames: while a capture runs, its timer takes the next file from the
 * camera and hands it to showFrame(). The position in the list belongs to the camera, so its
 * captures and takePicture() advance one shared sequence. The files are listed afresh for each
 * picture, so they can change during a capture.
 */
#include "camera/LocalCamera.h"

#include "Folders.h"
#include "Scheduler.h"
#include "camera/BarcodeCaptureBase.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace platform {

namespace {

// A capture that reads the camera's next picture every period while it runs.
class LocalBarcodeCapture final : public BarcodeCaptureBase
{
public:
    explicit LocalBarcodeCapture(LocalCamera* camera) : BarcodeCaptureBase(camera), m_camera(camera) {}

private:
    void started() override
    {
        m_timer.start(
            LocalCamera::FramePeriodMs,
            [this] {
                if (m_camera)
                    showFrame(m_camera->nextFrame());
            },
            true);
    }
    void stopped() override { m_timer.stop(); }

    // Separate from the base class's private pointer, whose type has no nextFrame(). It turns null
    // when the camera is destroyed, and the timer's call then does nothing.
    QPointer<LocalCamera> m_camera;
    Timer m_timer;
};

} // namespace

LocalCamera::LocalCamera(QString source) : CameraBase(true), m_source(std::move(source)) {}

std::unique_ptr<LocalCamera> LocalCamera::fromEnvironment()
{
    return std::make_unique<LocalCamera>(qEnvironmentVariable("TRELVO_CAMERA"));
}

QString LocalCamera::source() const
{
    return m_source.isEmpty() ? Folders::home() + QStringLiteral("/Camera") : m_source;
}

QStringList LocalCamera::frameFiles() const
{
    const QFileInfo info(source());
    // A single file is taken whatever its extension; the patterns below apply to folders only.
    if (info.isFile())
        return {info.absoluteFilePath()};
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    QStringList files;
    const QDir folder(info.absoluteFilePath());
    for (const QString& name : folder.entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase))
        files << folder.filePath(name);
    return files;
}

QImage LocalCamera::nextFrame()
{
    const QStringList files = frameFiles();
    if (files.isEmpty())
        return {};
    // Wraps at the end and also copes with a list that has shrunk: with m_next at 5 and 3 files
    // left, index 2 is read.
    m_next %= files.size();
    return QImage(files.at(m_next++));
}

std::unique_ptr<BarcodeCapture> LocalCamera::createBarcodeCapture()
{
    return std::make_unique<LocalBarcodeCapture>(this);
}

} // namespace platform
