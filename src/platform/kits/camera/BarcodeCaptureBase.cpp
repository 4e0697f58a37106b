/*
 * Passes camera frames and decoded codes to the delegate through queued calls. Each frame goes out
 * as it came, while decoding works on a copy of limited size, and a code found follows as a second
 * delivery. start() and stop() both advance the run number by which a queued call tells whether it
 * is still wanted.
 */
#include "camera/BarcodeCaptureBase.h"

#include "Scheduler.h"
#include "camera/CameraBase.h"

namespace platform {

namespace {
// Frames larger than this are scaled down before reading: decoding runs on the
// main thread, and a phone's frames are no larger.
constexpr int largestFrameSide = 1280;
} // namespace

template <class Call> void BarcodeCaptureBase::deliver(Call call)
{
    const quint64 run = m_run;
    Scheduler::post(
        [this, run, call] {
            // m_running alone is not enough: a call queued in run 1 finds it true again after
            // stop() and start(), but m_run is then 3.
            if (!m_running || run != m_run)
                return;
            if (BarcodeCaptureDelegate* delegate = m_delegate.get())
                call(delegate);
        },
        this);
}

BarcodeCaptureBase::BarcodeCaptureBase(CameraBase* camera) : m_camera(camera) {}

BarcodeCaptureBase::~BarcodeCaptureBase()
{
    // stopped() is not called here: the derived part is already destroyed, so only this class's
    // empty version would run.
    if (m_running && m_camera)
        m_camera->captureStopped();
}

void BarcodeCaptureBase::start()
{
    if (m_running)
        return;
    m_running = true;
    ++m_run;
    deliver([this](BarcodeCaptureDelegate* d) { d->captureCameraIsReady(this); });
    started();
}

void BarcodeCaptureBase::stop()
{
    if (!m_running)
        return;
    m_running = false;
    ++m_run;
    stopped();
    if (m_camera)
        m_camera->captureStopped();
}

void BarcodeCaptureBase::showFrame(const QImage& frame)
{
    if (!m_running || frame.isNull())
        return;
    deliver([this, frame](BarcodeCaptureDelegate* d) { d->captureFrame(this, frame); });
    // A 4000 by 3000 frame becomes 1280 by 960.
    const QImage readable =
        std::max(frame.width(), frame.height()) > largestFrameSide
            ? frame.scaled(largestFrameSide, largestFrameSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : frame;
    if (const std::optional<BarcodeResult> result = BarcodeDecoder::decode(readable, false))
        deliverResult(*result);
}

void BarcodeCaptureBase::deliverResult(const BarcodeResult& result)
{
    if (m_running)
        deliver([this, result](BarcodeCaptureDelegate* d) { d->captureResult(this, result); });
}

} // namespace platform
