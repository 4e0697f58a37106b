#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/WebPage/TRVWebActivityIndicator.h"

#include <QPointer>
#include <QString>

#include <optional>

namespace ui {
class WebView;
}

// A page of the company's service introduction under its title. Opened with
// an address it shows that page; without one (the home's service tile) it
// asks for the service introduction list and shows its pages in turn, so it
// ends on the last.
class TRVServiceWebController : public TRVBaseViewController
{
    Q_OBJECT
public:
    // A page for anyone.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    // The tool list of the service introduction pages.
    static constexpr int ServiceListType = 0;

    using TRVBaseViewController::TRVBaseViewController;

    QString titleStr() const { return m_titleStr; }
    void setTitleStr(const QString& title) { m_titleStr = title; }
    std::optional<QString> urlStr() const { return m_urlStr; }
    void setUrlStr(const QString& url) { m_urlStr = url; }
    ui::WebView* webView() const { return m_webView; }

    void TRVDataController_ToolListDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;

private:
    QString m_titleStr;
    std::optional<QString> m_urlStr;
    QPointer<ui::WebView> m_webView;
    TRVWebActivityIndicator m_activity;
};
