#pragma once

#include <QImage>
#include <QRectF>

#include <memory>

namespace platform {

struct BarcodeResult;
class BarcodeCapture;

// The scanner's side of a capture: results and the live picture, on the main thread.
class BarcodeCaptureDelegate
{
public:
    virtual ~BarcodeCaptureDelegate() = default;
    virtual void captureResult(BarcodeCapture* capture, const BarcodeResult& result)
    {
        Q_UNUSED(capture);
        Q_UNUSED(result);
    }
    virtual void captureCameraIsReady(BarcodeCapture* capture) { Q_UNUSED(capture); }
    virtual void captureFrame(BarcodeCapture* capture, const QImage& frame)
    {
        Q_UNUSED(capture);
        Q_UNUSED(frame);
    }
};

// A barcode capture of the back camera: started, it reads codes from what the
// camera sees until it is stopped; nothing is delivered after stop().
class BarcodeCapture
{
public:
    virtual ~BarcodeCapture() = default;

    virtual void setDelegate(BarcodeCaptureDelegate* delegate) = 0;
    // The area to read, in the caller's reference space.
    virtual void setScanRect(const QRectF& rect) = 0;
    virtual QRectF scanRect() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
};

// The device's camera: barcode captures, the torch, and single pictures for
// the camera picker. The torch goes off whenever a capture stops.
class Camera
{
public:
    virtual ~Camera() = default;

    virtual bool isAvailable() const = 0;
    virtual std::unique_ptr<BarcodeCapture> createBarcodeCapture() = 0;

    virtual bool hasTorch() const = 0;
    virtual bool isTorchOn() const = 0;
    // Does nothing on a device without a torch.
    virtual void setTorchOn(bool on) = 0;

    // A picture as the camera picker takes it; null when the camera has none.
    virtual QImage takePicture() = 0;
};

} // namespace platform
