#pragma once

#include "camera/CameraBase.h"

#include <QStringList>

namespace platform {

// The camera on this machine sees pictures from disk: the image files of a
// folder, in name order and round again (or one image file), from
// TRELVO_CAMERA or else home/Camera. A running capture looks at the next one
// every FramePeriodMs; put a photo of a waybill's barcode there and the
// scanner reads it. With no picture there the camera counts as unavailable
// (the camera picker is not offered). The torch is a switch with nothing
// behind it. The scan area is kept but the whole picture is read: a picture
// on disk cannot be aimed.
class LocalCamera final : public CameraBase
{
public:
    static constexpr qint64 FramePeriodMs = 500;

    explicit LocalCamera(QString source = {});
    static std::unique_ptr<LocalCamera> fromEnvironment();

    bool isAvailable() const override { return !frameFiles().isEmpty(); }
    std::unique_ptr<BarcodeCapture> createBarcodeCapture() override;
    QImage takePicture() override { return nextFrame(); }

    // The folder or file the pictures come from.
    QString source() const;
    QStringList frameFiles() const;
    // The next picture in turn; null when there is none.
    QImage nextFrame();

private:
    QString m_source;
    int m_next = 0;
};

} // namespace platform
