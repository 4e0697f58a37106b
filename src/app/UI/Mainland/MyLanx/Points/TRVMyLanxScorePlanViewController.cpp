/*
 * Asks the server once per loaded view for the points plan and shows the returned HTML in a web
 * view. The answer arrives through the listener callback, which either loads the page or shows the
 * failure's message; the web view's delegate calls then follow the page itself.
 */
#include "UI/Mainland/MyLanx/Points/TRVMyLanxScorePlanViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Privilege/DataModel/UI/TRVPrivilegeScoreOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"

#include "UI/Common/Base/TRVMessageAlert.h"

#include "core/LayoutOnResize.h"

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
    // The frame keeps its margin of 5 as the view takes the room under the bar.
    ui::layoutOnResize(view(), [web = m_planWV, root = view()] { web->setGeometry(root->rect().adjusted(5, 5, -5, -5)); });
    m_planWV->setCornerRadius(5);
    m_planWV->setBackgroundColor(Qt::transparent);
    m_planWV->setScalesPageToFit(true);
    // Set before any page is loaded, so that the start of the first load is reported too.
    m_planWV->setDelegate(this);
    registDataControllerListener();
    showLoadingView(true);
    answerTickets().hold(DCManager().getScoreRule());
}

void TRVMyLanxScorePlanViewController::TRVDataController_GetScoreRuleDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return;
    // Ended before the type is checked, so the loading view goes away whatever the awaited answer
    // turns out to be.
    showLoadingView(false);
    const auto* rule = dynamic_cast<const TRVPrivilegeScoreRuleOutputUIData*>(data);
    if (!rule)
        return;
    if (rule->isSuccess()) {
        m_planWV->loadHtml(rule->rule().value_or(QString()));
        return;
    }
    TRVMessageAlert::showMessageOf(this, *rule);
}

void TRVMyLanxScorePlanViewController::didFinishLoad(ui::WebView* view)
{
    m_activity.didFinishLoad(view);
    // The script needs document.body, so it waits for the page to finish loading.
    view->runJavaScript(fontSizeScript());
}
