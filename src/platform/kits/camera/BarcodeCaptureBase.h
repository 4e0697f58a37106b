#pragma once

#include "DelegatePointer.h"
#include "camera/BarcodeDecoder.h"
#include "camera/Camera.h"

#include <QObject>
#include <QPointer>

namespace platform {

class CameraBase;

// Delegate, scan area and running state of a capture, and its deliveries:
// each goes through the main queue and is dropped when, by then, the capture
// has stopped (or stopped and started again) or is gone.
class BarcodeCaptureBase : public QObject, public BarcodeCapture
{
public:
    explicit BarcodeCaptureBase(CameraBase* camera);
    ~BarcodeCaptureBase() override;

    void setDelegate(BarcodeCaptureDelegate* delegate) override { m_delegate = delegate; }
    void setScanRect(const QRectF& rect) override { m_scanRect = rect; }
    QRectF scanRect() const override { return m_scanRect; }
    void start() override;
    void stop() override;
    bool isRunning() const override { return m_running; }

    // What the camera sees now: shown to the delegate, and read quickly for a code.
    void showFrame(const QImage& frame);
    void deliverResult(const BarcodeResult& result);

protected:
    virtual void started() {}
    virtual void stopped() {}

private:
    template <class Call> void deliver(Call call);

    QPointer<CameraBase> m_camera;
    DelegatePointer<BarcodeCaptureDelegate> m_delegate;
    QRectF m_scanRect;
    bool m_running = false;
    quint64 m_run = 0; // which start() a delivery belongs to
};

} // namespace platform
