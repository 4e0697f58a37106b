#pragma once

class TRVCheckVersionOutputUIData;
namespace ui {
class AlertView;
}

// The offer of a newer version, made by whoever asked the server for it: the
// shell for its start-up check, a settings tab for the check a member taps.
// Each offers only for its own check, so that one check never shows two
// offers. "稍后" puts an optional update ("0") off; a forced one ("1") comes
// back after "立即更新" has opened the store page.
namespace TRVUpdateOffer {

inline constexpr int AlertTag = 100;

// Shows the offer when the answer asks for an update over the installed
// version (TRVCheckVersionOutputUIData::offersUpdateOver); the alert, or none.
ui::AlertView* showIfOffered(const TRVCheckVersionOutputUIData& answer);

} // namespace TRVUpdateOffer
