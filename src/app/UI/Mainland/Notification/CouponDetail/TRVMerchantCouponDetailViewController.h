/*
 * Declares a coupon list screen that is its own table's data source and delegate. The list it
 * receives is stored in m_couponsArr, and the table callbacks and the button handlers all address
 * that list by row index.
 */
#pragma once

#include "DataController/Privilege/DataModel/UI/TRVOrderPrivilegeOutputUIData.h"
#include "UI/Common/Base/TRVBaseViewController.h"

#include "table/TableView.h"
#include "table/TableViewDelegate.h"

#include <QList>
#include <QPointer>

// The coupons partner merchants gave the member; each opens its activity page
// or its coupon page.
class TRVMerchantCouponDetailViewController : public TRVBaseViewController,
                                              public ui::TableViewDataSource,
                                              public ui::TableViewDelegate
{
    Q_OBJECT
public:
    explicit TRVMerchantCouponDetailViewController(QObject* parent = nullptr);

    ui::TableView* couponTV() const { return m_couponTV; }
    // The reference is to the live list, whose contents change with the next successful answer.
    const QList<TRVOrderPrivilegeItemOutputUIData>& couponsArr() const { return m_couponsArr; }

    // Both handlers ignore a row outside the list.
    void activityBtnPressed(int row);
    void portBtnPressed(int row);

    void TRVDataController_GetOutSidePrivilegeListDidFinished(const TRVOutputUIData* data) override;

    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    // An absent address still opens the page, just with nothing loaded.
    void openPage(const std::optional<QString>& url);

    // Becomes null by itself if the table is destroyed before the controller.
    QPointer<ui::TableView> m_couponTV;
    QList<TRVOrderPrivilegeItemOutputUIData> m_couponsArr;
};
