/*
 * Shows a web page at the address it was given or, lacking one, at the addresses of a service list
 * it asks the server for. viewDidLoad builds the web view and picks the way; for the list it
 * raises m_waitingForList, which the finished callback lowers at the first matching answer.
 */
#include "UI/Mainland/LanxService/TRVServiceWebController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Tools/DataModel/UI/TRVToolOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Mainland/LanxService/TRVServiceViewController.h"

#include "overlays/AlertView.h"
#include "web/WebView.h"
#include "core/Screen.h"

namespace {
constexpr int kWebServiceListType = 0;
}

void TRVServiceWebController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(m_titleStr);
    m_webView = new ui::WebView(view());
    m_webView->setGeometry(ui::Screen::contentBounds());
    m_webView->setDelegate(&m_activity);
    m_webView->show();
    // An address that is set, even an empty one, ends the loading here: no listener is registered
    // and no list is asked for.
    if (m_urlStr) {
        m_webView->loadUrl(QUrl(*m_urlStr));
        return;
    }
    showLoadingView(true);
    // Listener and flag are in place before the request goes out, so even an immediate answer is
    // accepted.
    registDataControllerListener();
    m_waitingForList = true;
    DCManager().getToolListWithType(kWebServiceListType);
}

// Only the service list this page asked for, once.
void TRVServiceWebController::TRVDataController_ToolListDidFinished(const TRVOutputUIData* data)
{
    const auto* record = recordAs<TRVToolListOutputUIData>(data);
    if (!record || !m_waitingForList || !record->isListOfType(kWebServiceListType))
        return;
    // Lowered before the status is read, so a refusal ends the wait too.
    m_waitingForList = false;
    showLoadingView(false);
    if (record->status() == QLatin1String("1")) {
        // Completed as the list completes them: a path alone would load nothing.
        const QString endpoint = TRVPersistentManager::getInstance().QUBIXUrl();
        for (const TRVToolListItemOutputUIData& entry : record->results())
            m_webView->loadUrl(QUrl(TRVServiceViewController::pageAddress(entry.url().value_or(QString()), endpoint)));
        return;
    }
    auto* alert = new ui::AlertView(QString(), record->message().value_or(QString()), TRVLocalizedString("确定"));
    alert->show();
}
