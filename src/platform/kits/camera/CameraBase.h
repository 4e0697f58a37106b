#pragma once

#include "camera/Camera.h"

#include <QObject>

namespace platform {

// The torch of a camera and the rule that a stopping capture puts it out, so
// that no path (a scan that ends, a screen that goes) leaves it burning.
class CameraBase : public QObject, public Camera
{
public:
    explicit CameraBase(bool hasTorch) : m_hasTorch(hasTorch) {}

    bool hasTorch() const override { return m_hasTorch; }
    bool isTorchOn() const override { return m_torchOn; }
    void setTorchOn(bool on) override { m_torchOn = m_hasTorch && on; }

    // Called by a capture of this camera when it stops.
    void captureStopped() { m_torchOn = false; }

private:
    bool m_hasTorch = false;
    bool m_torchOn = false;
};

} // namespace platform
