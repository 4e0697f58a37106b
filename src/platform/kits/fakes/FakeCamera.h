#pragma once

#include "camera/BarcodeCaptureBase.h"
#include "camera/CameraBase.h"
#include "fakes/LiveObjects.h"

namespace platform::fakes {

// A capture the test shows things to: showFrame() reads a picture as the live
// camera would, deliverResult() hands over a read code directly. Both arrive
// at the next turn of the main queue, and only while the capture runs.
class FakeBarcodeCapture final : public BarcodeCaptureBase
{
public:
    using BarcodeCaptureBase::BarcodeCaptureBase;
    // A code of the given text, as the reader would report it.
    void deliverCode(const QString& text) { deliverResult({text, QStringLiteral("Code128")}); }
};

// A camera with a torch (unless told otherwise) and a picture to take.
class FakeCamera final : public CameraBase
{
public:
    explicit FakeCamera(bool hasTorch = true) : CameraBase(hasTorch) {}

    bool isAvailable() const override { return m_available; }
    std::unique_ptr<BarcodeCapture> createBarcodeCapture() override;
    QImage takePicture() override { return m_picture; }

    void setAvailable(bool available) { m_available = available; }
    void setPicture(const QImage& picture) { m_picture = picture; }
    QList<FakeBarcodeCapture*> captures() const { return m_made.alive(); }
    FakeBarcodeCapture* lastCapture() const { return m_made.last(); }

private:
    bool m_available = true;
    QImage m_picture;
    LiveObjects<FakeBarcodeCapture> m_made;
};

} // namespace platform::fakes
