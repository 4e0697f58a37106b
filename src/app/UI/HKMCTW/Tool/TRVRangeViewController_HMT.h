#pragma once

#include "UI/Common/QueryTool/TRVRangeQueryViewController.h"

#include "DataController/Tools/DataModel/Persistence/TRVToolRangeQueryHistoryPersistentData_HMT.h"

#include <QList>

// The delivery-range query of Hong Kong, Macau and Taiwan: one region, never
// a postal code, and the server's service area shown as it comes. Its
// history keeps regions only and offers no clearing.
class TRVRangeViewController_HMT : public TRVRangeQueryViewController
{
    Q_OBJECT
public:
    explicit TRVRangeViewController_HMT(QObject* parent = nullptr);

    const QList<TRVToolRangeQueryHistoryPersistentData_HMT>& cacheDataArray() const { return m_cacheDataArray; }

protected:
    void readHistory() override;
    int historyCount() const override { return int(m_cacheDataArray.size()); }
    const TRVToolPlaceColumns& historyPlace(int row) const override { return m_cacheDataArray.at(row); }
    bool rememberQuery(const TRVRegionPersistentData& place, const QString& postalCode) override;
    int conditionRowsFor(const TRVRegionPersistentData&) const override { return 1; }
    QString answerHtml(const TRVScopeOutputUIData& answer) const override;

private:
    QList<TRVToolRangeQueryHistoryPersistentData_HMT> m_cacheDataArray;
};
