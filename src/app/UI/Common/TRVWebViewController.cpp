#include "UI/Common/TRVWebViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Common/DataModel/UI/TRVLanxShareOutputUIData.h"
#include "DataController/Common/TRVDataController.h"
#include "DataController/TRVDataControllerManager.h"

#include "UI/Common/Base/TRVMessageAlert.h"
#include "web/WebView.h"
#include "core/Screen.h"

TRVWebViewController::TRVWebViewController(const QString& title, const std::optional<QString>& urlStr, QObject* parent)
    : TRVBaseViewController(parent), m_titleStr(title), m_urlStr(urlStr)
{
}

void TRVWebViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVDataController::localizedText(m_titleStr));
    m_webView = new ui::WebView(view());
    m_webView->setGeometry(ui::Screen::contentBounds());
    m_webView->setDelegate(&m_activity);
    m_webView->show();
    if (m_urlStr) {
        load(*m_urlStr);
        return;
    }
    askShareAddress();
}

// A kept share page opened again for another member shows nothing of the
// last one's and asks the address of the member stored now.
void TRVWebViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    if (m_urlStr || !TRVMemberChange::since(m_sharedFor))
        return;
    m_webView->loadHtml(QString());
    askShareAddress();
}

// A page opened with its address never listens: no share-page answer reaches
// it. A share page listens again when it is opened again after it closed.
void TRVWebViewController::askShareAddress()
{
    registDataControllerListener();
    m_sharedFor = TRVMemberChange::count();
    answerTickets().clear();
    answerTickets().hold(DCManager().getLanxShareURL());
}

// An address from which no URL can be made leaves the page empty.
void TRVWebViewController::load(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (address.isEmpty() || !url.isValid() || url.scheme().isEmpty())
        return;
    m_webView->loadUrl(url);
}

void TRVWebViewController::TRVDataController_GetLanxShareURLDidFinished(const TRVOutputUIData* data)
{
    // Two share pages open at once each load from the answer to their own request.
    if (!answerTickets().take(data))
        return;
    const auto* record = recordAs<TRVLanxShareOutputUIData>(data);
    if (!record || !m_webView)
        return;
    if (record->isSuccess()) {
        load(record->url().value_or(QString()));
        return;
    }
    TRVMessageAlert::showMessageOf(this, *record, this);
}
