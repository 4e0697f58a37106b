/*
 * Supplies the mainland parts of the shared range query: its layout policy, its stored history,
 * its number of condition rows and the text of its answer. The history accessors in the header
 * read m_cacheDataArray, which readHistory alone fills. Neither rememberQuery nor forgetHistory
 * touches that copy, so a stored change shows up there only after the next readHistory.
 */
#include "UI/Mainland/Tool/TRVRangeViewController.h"

#include "Common/TRVDeviceInfo.h"
#include "Common/TRVLocalizedString.h"
#include "DataController/Tools/DataModel/UI/TRVToolOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/QueryTool/TRVQueryToolRules.h"

namespace {
TRVRangeQueryViewController::Policy mainlandRangePolicy()
{
    TRVRangeQueryViewController::Policy policy;
    policy.historyRowHeight = 52; // room for the postal code's line
    policy.captionFrame = QRect(15, 11, 100, 21);
    policy.fieldLeft = 100;
    policy.clearableHistory = true;
    policy.answerOutlivesQuery = false;
    return policy;
}
} // namespace

TRVRangeViewController::TRVRangeViewController(QObject* parent)
    : TRVRangeQueryViewController(mainlandRangePolicy(), parent)
{
}

void TRVRangeViewController::readHistory()
{
    m_cacheDataArray = TRVPersistentManager::getInstance().allRangeQueryHistoryCacheData();
}

bool TRVRangeViewController::rememberQuery(const TRVRegionPersistentData& place, const QString& postalCode)
{
    // The row is put together from two sources, the place columns from the region and then the
    // postal code, before update() stores it. The caller gets update()'s own result.
    TRVToolRangeQueryHistoryPersistentData row;
    TRVQueryToolRules::setPlace(row, place);
    row.setPostalCode(postalCode);
    return row.update();
}

void TRVRangeViewController::forgetHistory() { TRVPersistentManager::getInstance().clearRangeCaches(); }

int TRVRangeViewController::conditionRowsFor(const TRVRegionPersistentData& region) const
{
    return TRVQueryToolRules::rangeConditionRows(region.country_id(), TRVDeviceInfo::getLanguageCode());
}

QString TRVRangeViewController::answerHtml(const TRVScopeOutputUIData& answer) const
{
    // An area missing from the answer is passed on as an empty string, so the helper gets two
    // captions and two texts whatever the server left out.
    return TRVQueryToolRules::rangeAnswerHtml(TRVLocalizedString("服务范围："), answer.serviceArea().value_or(QString()),
                                              TRVLocalizedString("非服务范围："),
                                              answer.noServiceArea().value_or(QString()));
}
