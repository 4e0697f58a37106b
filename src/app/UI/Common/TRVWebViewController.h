#pragma once

#include "Persistence/TRVMemberChange.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/WebPage/TRVWebActivityIndicator.h"

#include "overlays/AlertView.h"

#include <QPointer>
#include <QString>

#include <optional>

namespace ui {
class WebView;
}

// One web page under a title: the page of an address the opener knows (a
// tool page, a banner's page), or, without an address, the logged-in member's
// share page, whose address is asked of the server first. A share page kept
// by its opener closes when its member leaves and asks the next member's
// address when it next appears.
class TRVWebViewController : public TRVBaseViewController, public ui::AlertViewDelegate
{
    Q_OBJECT
public:
    // `title` is looked up in the region's string table; a text that is no key
    // there (one the opener already localised) shows as it is.
    TRVWebViewController(const QString& title, const std::optional<QString>& urlStr, QObject* parent = nullptr);

    QString titleStr() const { return m_titleStr; }
    std::optional<QString> urlStr() const { return m_urlStr; }
    ui::WebView* webView() const { return m_webView; }

    // A page of an address is anyone's; a share page is its member's.
    MemberHold memberHold() const override { return m_urlStr ? MemberHold::Nothing : MemberHold::OneObject; }

    void TRVDataController_GetLanxShareURLDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void load(const QString& address);
    void askShareAddress();

    QString m_titleStr;
    std::optional<QString> m_urlStr;
    QPointer<ui::WebView> m_webView;
    TRVWebActivityIndicator m_activity;
    // The change of member the share page's address was asked in.
    TRVMemberChange::Count m_sharedFor = 0;
};
