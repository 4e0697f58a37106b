/*
 * Stops ordering for one country code: told() compares it with the data controller's current code
 * and, on a match, shows a notice and has the caller stop.
 */
#include "UI/Common/FillOrder/TRVOrderingClosed.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"

#include "overlays/AlertView.h"

namespace {

constexpr int kCountryWithoutOrdering = 4; // the United States

} // namespace

bool TRVOrderingClosed::told(const ui::AlertOwner& asker)
{
    if (TRVDataControllerManager::getInstance().countryCode() != kCountryWithoutOrdering)
        return false;
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVLocalizedString("寄件功能即将开启"),
                                    TRVLocalizedString("确定"));
    alert->show(asker);
    return true;
}
