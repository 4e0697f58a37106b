#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/WebPage/TRVWebActivityIndicator.h"

#include "web/WebView.h"

#include <QPointer>

// One coupon's web page (the merchant's activity page or the coupon's own).
class TRVCouponPortViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    explicit TRVCouponPortViewController(QObject* parent = nullptr);

    void setPortUrl(const QString& url) { m_portUrl = url; }
    QString portUrl() const { return m_portUrl; }
    ui::WebView* webView() const { return m_webView; }
    // The address loaded: spaces and tabs trimmed from both ends; none when empty or malformed.
    static QUrl addressOf(const QString& portUrl);

protected:
    void viewDidLoad() override;

private:
    QString m_portUrl;
    TRVWebActivityIndicator m_activity;
    QPointer<ui::WebView> m_webView;
};
