#include "UI/Mainland/MyLanx/Points/TRVMyLanxScorePlanViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Privilege/DataModel/UI/TRVPrivilegeScoreOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"

#include "UI/Common/Base/TRVMessageAlert.h"
#include "web/WebView.h"

TRVMyLanxScorePlanViewController::TRVMyLanxScorePlanViewController(QObject* parent)
    : TRVBaseViewController(parent)
{
}

TRVMyLanxScorePlanViewController::~TRVMyLanxScorePlanViewController() { resignDataControllerListener(); }

void TRVMyLanxScorePlanViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("澜迅会员积分计划"));
    m_planWV = new ui::WebView(view());
    m_planWV->setObjectName(QStringLiteral("planWV"));
    m_planWV->setGeometry(view()->rect().adjusted(5, 5, -5, -5));
    m_planWV->setDelegate(&m_activity);
    registDataControllerListener();
    showLoadingView(true);
    answerTickets().hold(DCManager().getScoreRule());
}

void TRVMyLanxScorePlanViewController::TRVDataController_GetScoreRuleDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return;
    showLoadingView(false);
    const auto* rule = dynamic_cast<const TRVPrivilegeScoreRuleOutputUIData*>(data);
    if (!rule)
        return;
    if (rule->isSuccess()) {
        m_planWV->loadHtml(rule->rule().value_or(QString()));
        return;
    }
    TRVMessageAlert::showMessageOf(*rule);
}
