#pragma once

#include "UI/Common/ShareComponentActionSheet.h"
#include "UI/Common/WaybillRoute/TRVEvaluateBar.h"
#include "UI/Mainland/Search/TRVSearchWaybillDetailViewController.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include <QPointer>

#include <memory>

namespace ui {
class BarButtonItem;
class Button;
}

// The detail of one of the member's own waybills: one the member sent
// (type 1) or receives (type 0). The public page, asked for with the member's
// query, with the expected delivery, a share button for the route, the memo
// editor and, at the foot, the courier rating. The signature picture needs no
// SMS code. Only answers for this screen's own waybill are shown.
class TRVWaybillDetailViewController : public TRVSearchWaybillDetailViewController,
                                       public ShareComponentActionSheetDelegate
{
    Q_OBJECT
public:
    // One of the member's own waybills.
    MemberHold memberHold() const override { return MemberHold::OneObject; }
    static constexpr int EvaluateBarHeight = TRVEvaluateBar::Height;

    explicit TRVWaybillDetailViewController(const QString& waybillID = QString(), int waybillType = 2,
                                            QObject* parent = nullptr);

    void searchWaybill() override;
    void showSignImageButtonTouched() override;
    void shareButtonTouched();
    void memoButtonTouched();
    void evaluateButtonTouched();
    void setEvaluateButtonEnbale(bool enabled);
    // The route as the share sheet sends it.
    QString shareText() const;
    ShareComponentActionSheet* shareSheet() const { return m_shareSheet; }
    // The share sheet asks for the text of a target; no picture goes with it.
    QString shareComponentActionSheet(ShareComponentActionSheet* sheet, int type) override;
    QByteArray mediaDataForShare() override { return {}; }

    void TRVDataController_GetWaybillPrivateDetailDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetWaybillImageDidFinished(const TRVOutputUIData* data) override;
    // Answers of the public page's requests, which this screen never makes.
    void TRVDataController_SearchWaybillDetailDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetCaptchaOfWaybillImageDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetWaybillImageByCaptchaDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetWaybillImageByHomeDidFinished(const TRVOutputUIData* data) override;

    ui::Label* arriveDateTimeLabel() const { return m_arriveDateTimeLabel; }
    ui::Button* evaluateButton() const { return m_evaluateButton; }
    bool isEvaluateEnabled() const { return m_evaluateEnabled; }
    ui::Button* memoButton() const { return m_memoButton; }
    ui::Button* shareButton() const { return m_shareButton; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void addShareBarButtonItem();

    bool m_evaluateEnabled = false;
    QPointer<ShareComponentActionSheet> m_shareSheet;
    QPointer<ui::Label> m_arriveDateTimeNameLabel;
    QPointer<ui::Label> m_arriveDateTimeLabel;
    std::unique_ptr<TRVEvaluateBar> m_evaluateBar;
    QPointer<ui::Button> m_evaluateButton;
    QPointer<ui::Button> m_memoButton;
    QPointer<ui::Button> m_shareButton;
};
