/*
 * Loads a single web page at once if an address was set before the view loads, and otherwise asks
 * for the service list and loads the pages its answer names. The answer comes back later through
 * the tool list callback, matched to the request by the ticket held in viewDidLoad().
 */
#include "UI/Common/ServiceList/TRVServiceWebController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Tools/DataModel/UI/TRVToolOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVMessageAlert.h"

#include "web/WebView.h"
#include "core/Screen.h"

void TRVServiceWebController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(m_titleStr);
    m_webView = new ui::WebView(view());
    m_webView->setGeometry(ui::Screen::contentBounds());
    m_webView->setDelegate(&m_activity);
    m_webView->show();
    // The test is whether an address was set, not whether it has text. setUrlStr() after this
    // point loads nothing.
    if (m_urlStr) {
        m_webView->loadUrl(QUrl(*m_urlStr));
        return;
    }
    showLoadingView(true);
    registDataControllerListener();
    answerTickets().hold(DCManager().getToolListWithType(ServiceListType));
}

// Only the service list this page asked for, once.
void TRVServiceWebController::TRVDataController_ToolListDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return;
    const auto* record = recordAs<TRVToolListOutputUIData>(data);
    if (!record)
        return;
    // Taken away before the outcome is looked at, so that neither the pages nor the refusal's
    // message appear under it.
    showLoadingView(false);
    if (record->isSuccess()) {
        // Completed as the list completes them: a path alone would load nothing.
        const QString endpoint = TRVPersistentManager::getInstance().QUBIXUrl();
        for (const TRVToolListItemOutputUIData& entry : record->results())
            m_webView->loadUrl(QUrl(TRVServiceLinkList::pageAddress(entry.url().value_or(QString()), endpoint)));
        return;
    }
    TRVMessageAlert::showMessageOf(this, *record);
}
