#pragma once

#include "DataController/Common/TRVAnswerTickets.h"
#include "UI/Common/WaybillRoute/TRVWaybillRouteViewController.h"

#include "controls/Button.h"
#include "controls/Label.h"

#include <QPointer>

#include "UI/Common/Popup/TRVPopoverView.h"

// The member's own waybill in Hong Kong: the Macau and Taiwan page over the
// Hong Kong query, with the pickup reservation's text in the waybill block
// (as high as its lines need) and, for a waybill with a signature picture,
// the row "签收底单" that shows it in a popover over the window.
class TRVWaybillDetailViewController_HK : public TRVWaybillRouteViewController
{
    Q_OBJECT
public:
    static constexpr int FailureAlertTag = 43110;
    static constexpr int SignImageRowHeight = 44;

    explicit TRVWaybillDetailViewController_HK(const QString& waybillID = QString(), int waybillType = 2,
                                               QObject* parent = nullptr);

    void showImageButtonTouched();

    void TRVDataController_HK_GetWaybillPrivateDetailDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetWaybillImageDidFinished(const TRVOutputUIData* data) override;

    ui::Label* signImageNameLabel() const { return m_signImageNameLabel; }
    ui::Button* signImageButton() const { return m_signImageButton; }
    ui::Label* waybillMessageTextView() const { return m_waybillMessageTextView; }
    int signImageHeight() const { return m_signImageHeight; }
    int waybillMessageHeight() const { return m_waybillMessageHeight; }
    TRVPopoverView* signaturePopover() const { return m_popover; }

protected:
    void viewDidLoad() override;
    TRVAnswerTicket sendQuery() override;
    TRVBaseViewController* courierRatingScreen(const TRVCourierDetailItem& item) override;

private:
    void setSignImageHeight(int height);

    TRVAnswerTickets m_pictureTickets;
    int m_signImageHeight = 0;
    int m_waybillMessageHeight = 0;
    QPointer<ui::Label> m_signImageNameLabel;
    QPointer<ui::Button> m_signImageButton;
    QPointer<ui::Label> m_waybillMessageTextView;
    QPointer<TRVPopoverView> m_popover;
};
