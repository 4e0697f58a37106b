#pragma once

#include "DataController/Privilege/DataModel/UI/TRVPrivilegeCouponsOutputUIData.h"
#include "UI/Common/Base/TRVBaseViewController.h"

#include "table/TableViewDelegate.h"

namespace ui {
class ImageView;
class Label;
class SegmentedControl;
class TableView;
} // namespace ui

// "我的优惠劵": the member's coupons not yet used, used or expired, as the
// segment chooses; the list always shows the last answer received.
class TRVMyLanxDiscountViewController : public TRVBaseViewController,
                                        public ui::TableViewDataSource,
                                        public ui::TableViewDelegate
{
    Q_OBJECT
public:
    MemberHold memberHold() const override { return MemberHold::Resets; }
    // Every coupon's row, whatever it holds.
    static constexpr int RowHeight = 113;

    explicit TRVMyLanxDiscountViewController(QObject* parent = nullptr);
    ~TRVMyLanxDiscountViewController() override;

    // The status asked for by segment: 0 not used, 1 used, 3 expired.
    static int couponStatusOfSegment(int segment);

    ui::SegmentedControl* discountTypeControl() const { return m_discountTypeControl; }
    ui::TableView* tableview() const { return m_tableview; }
    ui::Label* tipLabel() const { return m_tipLabel; }
    const QList<TRVPrivilegeCouponsItemOutputUIData>& couponsListArray() const { return m_couponsListArray; }
    int requestedStatus() const { return m_couponStatus; }

    void discountTypeControlValueChanged(int segment);

    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    void TRVDataController_GetCouponsListDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The coupons of the member who left go; the next member's are asked
    // when the screen next appears.
    void memberDidChange() override;

private:
    void request();
    void showCoupons();
    bool m_reloadOnAppear = false;

    int m_couponStatus = 0;
    QList<TRVPrivilegeCouponsItemOutputUIData> m_couponsListArray;
    ui::SegmentedControl* m_discountTypeControl = nullptr;
    ui::TableView* m_tableview = nullptr;
    ui::Label* m_tipLabel = nullptr;
    ui::ImageView* m_tipIV = nullptr;
};
