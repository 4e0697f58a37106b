#pragma once

#include <QString>

class TRVCheckInStatusOutputUIData;

// The widget-free rules of the Discover tab and the daily check-in.
namespace TRVExplorerRules {

// The check-in tile's description from a status answer: today's points before
// the check-in, tomorrow's after it; empty for a failed answer.
QString checkInTileText(const TRVCheckInStatusOutputUIData& status);
// The check-in button's text after a status answer: "我要签到", or the
// already-checked-in text with tomorrow's points.
QString signInButtonText(const TRVCheckInStatusOutputUIData& status);

} // namespace TRVExplorerRules
