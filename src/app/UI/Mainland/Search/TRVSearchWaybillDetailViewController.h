#pragma once

#include "controls/ImageView.h"
#include "controls/Label.h"
#include "scroll/ScrollView.h"
#include "table/TableView.h"

#include "UI/Common/Base/TRVBaseViewController.h"

#include "DataController/Waybill/DataModel/UI/TRVWaybillRouteItemOutputUIData.h"
#include "UI/Mainland/Search/TRVSearchWaybillImageAuthorizeView.h"
#include "UI/Mainland/Search/TRVStubsView.h"

#include "overlays/AlertView.h"
#include "table/TableViewDelegate.h"
#include "text/TextField.h"

#include <QList>
#include <QPointer>

class TRVWaybillRouteDetailOutputUIData;

// The public page of one waybill, for anybody: the number, the city pair, the
// product, the latest step, the member's local memo, and under a small tab bar
// the route, the signature picture (unlocked by SMS code unless the answer
// frees it) or the electronic stub. The route is asked anew on every
// appearance; a successful answer records the number in the query history,
// a failed one is told and the screen goes back.
class TRVSearchWaybillDetailViewController : public TRVBaseViewController,
                                             public ui::TableViewDataSource,
                                             public ui::TableViewDelegate,
                                             public ui::AlertViewDelegate,
                                             public ui::TextFieldDelegate
{
    Q_OBJECT
public:
    // The public page, for anyone; its memos are the device's. What the
    // server gave for the member's number (the signature picture without a
    // code, the stub) goes with the member.
    MemberHold memberHold() const override { return MemberHold::Resets; }
    static constexpr int FailureAlertTag = 43110;
    static constexpr int RouteRowHeight = 60;
    static constexpr int TabBarHeight = 70;

    explicit TRVSearchWaybillDetailViewController(const QString& waybillID, int waybillType = 0,
                                                  QObject* parent = nullptr);
    ~TRVSearchWaybillDetailViewController() override;

    QString waybillID() const { return m_waybillID; }
    int waybillType() const { return m_waybillType; }
    const QList<TRVWaybillRouteItemOutputUIData>& routeArray() const { return m_routeArray; }
    bool isSMS() const { return m_isSMS; }

    virtual void searchWaybill();
    void showRouteTableButtonTouched();
    virtual void showSignImageButtonTouched();
    void showStubsButtonTouched();
    void getCaptchaOfWaybillImage();
    void getWaybillImageByCaptcha();
    void showWaybillBarcode();

    // Answers of the facade.
    void TRVDataController_SearchWaybillDetailDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetCaptchaOfWaybillImageDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetWaybillImageByCaptchaDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetWaybillImageByHomeDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetWaybillEStubsDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetWaybillBarcodeDidFinished(const TRVOutputUIData* data) override;

    // Route list.
    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForHeader(ui::TableView* table, int section) override;
    int heightForFooter(ui::TableView* table, int section) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;
    // The failure alert.
    void clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex) override;
    // The memo field and the SMS form's fields.
    bool shouldChangeCharacters(ui::TextField* field, int location, int length, const QString& replacement) override;
    bool shouldReturn(ui::TextField* field) override;

    // The views a user (and a test) sees.
    ui::Label* waybillNumLabel() const { return m_waybillNumLabel; }
    ui::Label* leftAddressLabel() const { return m_leftAddressLabel; }
    ui::Label* rightAddressLabel() const { return m_rightAddressLabel; }
    ui::Label* productTypeLabel() const { return m_productTypeLabel; }
    ui::ImageView* routeImageView() const { return m_routeImageView; }
    QString routeImageName() const { return m_routeImageName; }
    ui::Label* latestRouteLabel() const { return m_latestRouteLabel; }
    ui::Label* latestRouteDatetimeLabel() const { return m_latestRouteDatetimeLabel; }
    ui::TextField* memoTextField() const { return m_memoTextField; }
    QWidget* functionTabView() const { return m_functionTabView; }
    QWidget* detailView() const { return m_detailView; }
    ui::TableView* routeTableView() const { return m_routeTableView; }
    ui::ImageView* signImageView() const { return m_signImageView; }
    TRVSearchWaybillImageAuthorizeView* waybillImageAuthorizeView() const { return m_waybillImageAuthorizeView; }
    TRVStubsView* stubsView() const { return m_stubsView; }
    int waybillViewHeight() const { return m_waybillViewHeight; }
    int productHeight() const { return m_productHeight; }
    int detailViewHeight() const { return m_detailViewHeight; }
    int scrollViewBottomMargin() const { return m_scrollViewBottomMargin; }
    ui::ScrollView* scrollView() const { return m_scrollView; }
    // The tab tags, left to right.
    QList<int> tabTags() const;

protected:
    void memberDidChange() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void keyboardWillChangeFrame(const platform::Notification& notification) override;

    // What a route answer of either query shows in the page.
    struct RouteAnswer
    {
        std::optional<QString> waybillID;
        std::optional<QString> waybillStatus;
        std::optional<QString> sourceCityName;
        std::optional<QString> destCityName;
        std::optional<QString> productType;
        QList<TRVWaybillRouteItemOutputUIData> router;
    };
    // The number, status picture, route, city pair and product of a successful
    // answer, then the tabs of `tabTags` with the route tab opened.
    void showRouteAnswer(const RouteAnswer& answer, const QList<int>& tabTags);
    void showFailureAlert(const TRVOutputUIData* data, ui::AlertViewDelegate* delegate, int tag);
    void updateTabViewButtonStyleWithTag(int tag);
    void showSignImage(const QImage& picture);
    // True when nobody is logged in, after asking for the login: for the
    // panels the server shows a member only.
    bool leadGuestToLogin();
    // A row of the member's page under the header, and a bar at the page's foot.
    void setExtraHeaderView(QWidget* row);
    void setBottomBarHeight(int height);
    void updateViewConstraints();

private:
    void setupStyle();
    void updateFunctionTabViewWithData(const QList<int>& tags);
    void showPanel(QWidget* panel, int height);
    void pictureAnswer(const TRVOutputUIData* data, bool forTheMember);

    QString m_waybillID;
    int m_waybillType = 0;
    QList<TRVWaybillRouteItemOutputUIData> m_routeArray;
    bool m_isSMS = true;
    // The signature picture shown was given for the member's number, not for a code.
    bool m_signForTheMember = false;
    QString m_routeImageName;
    // The header's height for a latest step of one line.
    int m_waybillViewHeight = 164;
    static constexpr int LatestLineHeight = 22;
    static constexpr qreal CityTextSize = 15;
    // The route list's row `row`, as high as its step needs.
    int routeRowHeight(int row) const;
    int m_destinationHeight = 36;
    int m_productHeight = 36;
    int m_detailViewHeight = 0;
    int m_scrollViewBottomMargin = 0;
    int m_bottomBarHeight = 0;
    QPointer<QWidget> m_extraHeaderView;

    QPointer<ui::ScrollView> m_scrollView;
    QPointer<QWidget> m_waybillView;
    QPointer<ui::Label> m_waybillNumLabel;
    QPointer<QWidget> m_destinationView;
    QPointer<ui::Label> m_leftAddressLabel;
    QPointer<ui::ImageView> m_arrowImageView;
    QPointer<ui::Label> m_rightAddressLabel;
    QPointer<QWidget> m_productView;
    QPointer<ui::Label> m_productTypeNameLabel;
    QPointer<ui::Label> m_productTypeLabel;
    QPointer<QWidget> m_latestView;
    QPointer<ui::ImageView> m_routeImageView;
    QPointer<ui::Label> m_latestRouteLabel;
    QPointer<ui::Label> m_latestRouteDatetimeLabel;
    QPointer<ui::TextField> m_memoTextField;
    QPointer<QWidget> m_functionTabView;
    QPointer<QWidget> m_tabSeparator;
    QPointer<QWidget> m_detailView;
    QPointer<ui::TableView> m_routeTableView;
    QPointer<ui::ImageView> m_signImageView;
    QPointer<TRVSearchWaybillImageAuthorizeView> m_waybillImageAuthorizeView;
    QPointer<TRVStubsView> m_stubsView;
};
