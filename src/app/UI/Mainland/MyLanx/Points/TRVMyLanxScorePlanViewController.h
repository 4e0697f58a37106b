#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/WebPage/TRVWebActivityIndicator.h"

namespace ui {
class WebView;
}

// "澜迅会员积分计划": the points plan as the server writes it, as a page. The
// loading view shows while the plan is asked for, the network-activity mark
// while its page loads.
class TRVMyLanxScorePlanViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    explicit TRVMyLanxScorePlanViewController(QObject* parent = nullptr);
    ~TRVMyLanxScorePlanViewController() override;

    ui::WebView* planWV() const { return m_planWV; }
    void TRVDataController_GetScoreRuleDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;

private:
    TRVWebActivityIndicator m_activity;
    ui::WebView* m_planWV = nullptr;
};
