#pragma once

<<<<<<< HEAD
#include "UI/Common/ReceivedList/TRVRouteReceivedList.h"

// The shipments addressed to a Macau or Taiwan member ("寄来快件"); a row
// opens the waybill's public tracking page. A forward another screen made
// is not this list's to tell.
class TRVReciveViewController_MT : public TRVRouteReceivedList
{
    Q_OBJECT
public:
    static constexpr int ClearAlertTag = 43198;

    explicit TRVReciveViewController_MT(QObject* parent = nullptr);

protected:
    QString notSignedIdentifier() const override;
    ui::TableViewCell* makeNotSignedCell() const override;
    void openWaybill(const QString& waybillID) override;
=======
#include "UI/Common/Base/TRVBaseViewController.h"

// The list of received shipments of Macau and Taiwan.
// A placeholder until the screen itself is built: the home tiles already
// open it under this name.
class TRVReciveViewController_MT : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;
>>>>>>> w6
};
