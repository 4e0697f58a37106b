/*
 * Gives each new capture to the caller, who owns it, and registers it for the test to find.
 */
#include "fakes/FakeCamera.h"

namespace platform::fakes {

std::unique_ptr<BarcodeCapture> FakeCamera::createBarcodeCapture()
{
    auto capture = std::make_unique<FakeBarcodeCapture>(this);
    m_made.add(capture.get());
    return capture;
}

} // namespace platform::fakes
