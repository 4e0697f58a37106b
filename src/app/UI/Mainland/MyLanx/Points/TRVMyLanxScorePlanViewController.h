#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/WebPage/TRVWebActivityIndicator.h"

#include "web/WebView.h"

// "澜迅会员积分计划": the points plan as the server writes it, as a page. The
// loading view shows while the plan is asked for, the network-activity mark
// while its page loads. The page is scaled to the view's width and set in a
// larger type once it has loaded.
class TRVMyLanxScorePlanViewController : public TRVBaseViewController, private ui::WebViewDelegate
{
    Q_OBJECT
public:
    // The plan, the same for everyone.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    explicit TRVMyLanxScorePlanViewController(QObject* parent = nullptr);
    ~TRVMyLanxScorePlanViewController() override;

    ui::WebView* planWV() const { return m_planWV; }
    void TRVDataController_GetScoreRuleDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;

    static QString fontSizeScript() { return QStringLiteral("document.body.style.fontSize=44;"); }

private:
    void didStartLoad(ui::WebView* view) override { m_activity.didStartLoad(view); }
    void didFinishLoad(ui::WebView* view) override;
    void didFailLoad(ui::WebView* view, const platform::Error& error) override { m_activity.didFailLoad(view, error); }

    TRVWebActivityIndicator m_activity;
    ui::WebView* m_planWV = nullptr;
};
