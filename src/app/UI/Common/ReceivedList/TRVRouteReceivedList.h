#pragma once

#include "UI/Common/ReceivedList/TRVReceivedListViewController.h"

#include "DataController/Waybill/DataModel/UI/TRVReceiveWaybillListOutputUIData.h"

// The received list of the regions without receive-side services (Macau
// and Taiwan, overseas): the server's "waybill.recwaybill" pages, each
// undelivered row showing its route; a region's list names its row cell
// and what a row opens.
class TRVRouteReceivedList : public TRVReceivedListOf<TRVReceiveWaybillSummaryItemOutputUIData>
{
    Q_OBJECT
public:
    void TRVDataController_GetReceiveWaybillListUnDeliveredDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetReceiveWaybillListDeliveredDidFinished(const TRVOutputUIData* data) override;

protected:
    TRVRouteReceivedList(int clearAlertTag, QObject* parent);

    // The row cell of the region, made for the table.
    virtual QString notSignedIdentifier() const = 0;
    virtual ui::TableViewCell* makeNotSignedCell() const = 0;

    void registerCells(TRVTableView* table) override;
    ui::TableViewCell* notSignedCell(ui::TableView* table, int row) override;
    int notSignedHeight(int row) override;
    int notSignedEstimate() const override;
    void fillSigned(TRVReciveCellBase* cell, int row) override;

private:
};
