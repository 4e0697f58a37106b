/*
 * Opens one address in a web view that fills the screen; the address must be set before the view
 * loads, because viewDidLoad reads it once.
 */
#include "UI/Mainland/Notification/CouponDetail/TRVCouponPortViewController.h"

#include "Common/TRVLocalizedString.h"

TRVCouponPortViewController::TRVCouponPortViewController(QObject* parent) : TRVBaseViewController(parent) {}

QUrl TRVCouponPortViewController::addressOf(const QString& portUrl)
{
    qsizetype begin = 0;
    qsizetype end = portUrl.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (begin < end && blank(portUrl.at(begin)))
        ++begin;
    while (end > begin && blank(portUrl.at(end - 1)))
        --end;
    // Strict parsing rejects malformed text instead of repairing it. The scheme is checked
    // separately, because a relative address such as "coupons/7" is valid but has none.
    const QUrl url(portUrl.mid(begin, end - begin), QUrl::StrictMode);
    return url.isValid() && !url.scheme().isEmpty() ? url : QUrl();
}

void TRVCouponPortViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("详情"));
    m_webView = new ui::WebView(view());
    m_webView->setObjectName(QStringLiteral("webView"));
    m_webView->setGeometry(view()->rect());
    m_webView->setDelegate(&m_activity);
    const QUrl url = addressOf(m_portUrl);
    // Without a usable address the page stays blank.
    if (!url.isEmpty())
        m_webView->loadUrl(url);
}
