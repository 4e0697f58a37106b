#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/ShareComponentActionSheet.h"
#include "UI/Common/WaybillRoute/TRVEvaluateBar.h"
#include "UI/Common/WaybillRoute/TRVWaybillRouteRules.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/View.h"
#include "overlays/AlertView.h"
#include "scroll/ScrollView.h"
#include "table/TableView.h"
#include "table/TableViewDelegate.h"

#include <QPointer>

#include <memory>


class TRVCourierDetailItem;

// The page of one waybill shared by the Hong Kong, Macau, Taiwan and overseas
// screens: a block with the number, the status picture, the latest step and
// the member's memo, then the whole route newest first. Every appearance
// re-reads the memo and asks the route again; the answer to this page's own
// request for its own number fills the page and records the number in the
// query history, a failure is told and the page goes back. A variant says
// which query it sends, and may offer sharing the latest step and rating the
// courier (the bar at the foot, enabled by TRVWaybillRouteRules::ratingEnabled).
class TRVWaybillRouteViewController : public TRVBaseViewController,
                                      public ui::TableViewDataSource,
                                      public ui::TableViewDelegate,
                                      public ui::AlertViewDelegate,
                                      public ShareComponentActionSheetDelegate
{
    Q_OBJECT
public:
    // The member's own waybill (the public page says otherwise).
    MemberHold memberHold() const override { return MemberHold::OneObject; }
    static constexpr int RouteRowHeight = 60;
    static constexpr int RouteHeaderHeight = 34;
    static constexpr int EvaluateBarHeight = TRVEvaluateBar::Height;
    static constexpr int AnsweredWaybillViewHeight = 112;
    // The latest step's room on its one line; a step of more lines grows the header.
    static constexpr int LatestLineHeight = 20;
    // The route list's row `row`, as high as its step needs.
    int routeRowHeight(int row) const;

    struct Options
    {
        int failureAlertTag = 43111;
        int initialWaybillViewHeight = 152;
        bool share = false;
        bool rating = false;
    };

    TRVWaybillRouteViewController(const QString& waybillID, int waybillType, const Options& options,
                                  QObject* parent = nullptr);
    ~TRVWaybillRouteViewController() override;

    QString waybillID() const { return m_waybillID; }
    int waybillType() const { return m_waybillType; }
    const TRVWaybillRouteRules::Steps& routeArray() const { return m_routeArray; }
    int failureAlertTag() const { return m_options.failureAlertTag; }

    void searchWaybill();
    void memoButtonTouched();
    void shareButtonTouched();
    void evaluateButtonTouched();
    void setEvaluateButtonEnbale(bool enabled);
    // The latest step as shared.
    QString shareText() const;

    // The views a user (and a test) sees.
    ui::Label* waybillNumLabel() const { return m_waybillNumLabel; }
    ui::ImageView* routeImageView() const { return m_routeImageView; }
    QString routeImageName() const { return m_routeImageName; }
    ui::Label* latestRouteLabel() const { return m_latestRouteLabel; }
    ui::Label* latestRouteDatetimeLabel() const { return m_latestRouteDatetimeLabel; }
    ui::Label* memoLabel() const { return m_memoLabel; }
    ui::Button* memoButton() const { return m_memoButton; }
    ui::Button* shareButton() const { return m_shareButton; }
    ui::Button* evaluateButton() const { return m_evaluateButton; }
    bool isEvaluateEnabled() const { return m_evaluateEnabled; }
    ui::TableView* tableview() const { return m_tableview; }
    ui::ScrollView* scrollView() const { return m_scrollView; }
    ShareComponentActionSheet* shareSheet() const { return m_shareSheet; }
    int waybillViewHeight() const { return m_waybillViewHeight; }

    // Route list.
    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForHeader(ui::TableView* table, int section) override;
    int heightForFooter(ui::TableView* table, int section) override;
    QWidget* viewForHeader(ui::TableView* table, int section) override;
    // The failure alert.
    void clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex) override;
    // The share sheet asks for the text of a target; no picture goes with it.
    QString shareComponentActionSheet(ShareComponentActionSheet* sheet, int type) override;
    QByteArray mediaDataForShare() override { return {}; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The variant's query for the page's number; its ticket is held.
    virtual TRVAnswerTicket sendQuery() = 0;
    // The rating screen of the variant; none offers no rating.
    virtual TRVBaseViewController* courierRatingScreen(const TRVCourierDetailItem& item);

    struct RouteAnswer
    {
        std::optional<QString> waybillID;
        std::optional<QString> waybillStatus;
        TRVWaybillRouteRules::Steps router;
        // The number the request asked for, when the answer carries it.
        std::optional<QString> askedWaybillID;
    };
    // Applies a route answer when it is this page's own: true when it was a
    // success and the page shows it now (the variant adds its own parts then).
    bool takeRouteAnswer(const TRVOutputUIData* data, const RouteAnswer* answer);
    // The member's own waybill, asked and taken from the member's query
    // ("getWaybillPrivateDetail"), for the variants that show it as it comes.
    TRVAnswerTicket askPrivateDetail();
    void takePrivateDetail(const TRVOutputUIData* data);
    void showFailureAlert(const TRVOutputUIData* data, ui::AlertViewDelegate* delegate, int tag);

    // A part of the waybill block under its fixed rows (the reservation text),
    // and a row between the block and the route (the signature picture).
    QWidget* waybillExtraView() const { return m_waybillExtraView; }
    void setWaybillViewHeight(int height);
    QWidget* middleRow() const { return m_middleRow; }
    void setMiddleRowHeight(int height);
    void layoutPage();

private:
    void addShareBarButtonItem();

    QString m_waybillID;
    int m_waybillType = 0;
    Options m_options;
    TRVWaybillRouteRules::Steps m_routeArray;
    QString m_routeImageName = QStringLiteral("delivering");
    int m_waybillViewHeight = 152;
    int m_middleRowHeight = 0;
    bool m_evaluateEnabled = false;

    QPointer<ui::ScrollView> m_scrollView;
    QPointer<ui::View> m_waybillView;
    QPointer<ui::Label> m_waybillNumLabel;
    QPointer<ui::ImageView> m_routeImageView;
    QPointer<ui::Label> m_latestRouteLabel;
    QPointer<ui::Label> m_latestRouteDatetimeLabel;
    QPointer<QWidget> m_latestLine;
    QPointer<ui::ImageView> m_memoImageView;
    QPointer<ui::Label> m_memoLabel;
    QPointer<ui::Button> m_memoButton;
    QPointer<QWidget> m_waybillExtraView;
    QPointer<QWidget> m_middleRow;
    QPointer<ui::TableView> m_tableview;
    std::unique_ptr<TRVEvaluateBar> m_evaluateBar;
    QPointer<ui::Button> m_evaluateButton;
    QPointer<ui::Button> m_shareButton;
    QPointer<ShareComponentActionSheet> m_shareSheet;
};
