#pragma once

#include "analytics/RecordingAnalytics.h"

namespace platform::fakes {

// Keeps every report of a test, with nothing echoed.
class FakeAnalytics : public RecordingAnalytics
{
public:
    FakeAnalytics() : RecordingAnalytics(Unlimited, false) {}
};

} // namespace platform::fakes
