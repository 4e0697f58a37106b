#pragma once

#include "UI/Common/ReceivedList/TRVReceivedListViewController.h"

#include "DataController/Waybill/DataModel/UI/TRVReceiveWaybillListOutputUIData.h"

// The received list of the regions without receive-side services (Macau
// and Taiwan, overseas): the server's "waybill.recwaybill" pages, each
// undelivered row showing its route; a region's list names its row cell
// and what a row opens.
class TRVRouteReceivedList : public TRVReceivedListBase
{
    Q_OBJECT
public:
    QList<TRVReceiveWaybillSummaryItemOutputUIData> rows() const { return m_rows.list.visible(); }

    void TRVDataController_GetReceiveWaybillListUnDeliveredDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetReceiveWaybillListDeliveredDidFinished(const TRVOutputUIData* data) override;

protected:
    TRVRouteReceivedList(int clearAlertTag, QObject* parent);

    // The row cell of the region, made for the table.
    virtual QString notSignedIdentifier() const = 0;
    virtual ui::TableViewCell* makeNotSignedCell() const = 0;

    TRVPagedListModel& model() override { return m_rows.list.model(); }
    void clearRows() override { m_rows.list.clear(); }
    int rowsShown() const override { return m_rows.list.count(); }
    QString idAt(int row) const override { return m_rows.list.idAt(row); }
    QStringList loadedIDs() const override { return m_rows.loadedIDs(); }
    void hideForDeletion(const QStringList& ids) override { m_rows.list.hideForDeletion(ids); }
    bool settleDeletion(bool deleted) override { return m_rows.list.settleDeletion(deleted); }
    TRVAnswerTicket requestPage(int kind, int page) override;
    void registerCells(TRVTableView* table) override;
    ui::TableViewCell* notSignedCell(ui::TableView* table, int row) override;
    int notSignedHeight(int row) override;
    void fillSigned(TRVReciveCellBase* cell, int row) override;

private:
    void listAnswer(int kind, const TRVOutputUIData* data);

    TRVReceivedListRows<TRVReceiveWaybillSummaryItemOutputUIData> m_rows;
};
