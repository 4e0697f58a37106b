#include "UI/HKMCTW/Tool/TRVRangeViewController_HMT.h"

#include "DataController/Tools/DataModel/UI/TRVToolOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/QueryTool/TRVQueryToolRules.h"

namespace {
TRVRangeQueryViewController::Policy regionalRangePolicy()
{
    TRVRangeQueryViewController::Policy policy;
    policy.historyRowHeight = 31; // one line: the region
    policy.captionFrame = QRect(20, 11, 80, 21);
    policy.fieldLeft = 85;
    policy.clearableHistory = false;
    // A failed query leaves the last answer on screen.
    policy.answerOutlivesQuery = true;
    return policy;
}
} // namespace

TRVRangeViewController_HMT::TRVRangeViewController_HMT(QObject* parent)
    : TRVRangeQueryViewController(regionalRangePolicy(), parent)
{
}

void TRVRangeViewController_HMT::readHistory()
{
    m_cacheDataArray = TRVPersistentManager::getInstance().HMT_allRangeQueryHistoryCacheData();
}

// Regions only: the form never holds a postal code here.
bool TRVRangeViewController_HMT::rememberQuery(const TRVRegionPersistentData& place, const QString&)
{
    TRVToolRangeQueryHistoryPersistentData_HMT row;
    TRVQueryToolRules::setPlace(row, place);
    return row.update();
}

// The service area is an HTML fragment already: its "<br>" breaks stay as
// they are, for a line feed would vanish in rich text.
QString TRVRangeViewController_HMT::answerHtml(const TRVScopeOutputUIData& answer) const
{
    return answer.serviceArea().value_or(QString());
}
