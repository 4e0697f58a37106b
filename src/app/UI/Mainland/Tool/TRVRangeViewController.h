#pragma once

#include "UI/Common/QueryTool/TRVRangeQueryViewController.h"

#include "DataController/Tools/DataModel/Persistence/TRVToolRangeQueryHistoryPersistentData.h"

#include <QList>

// The mainland delivery-range query, which every region's tools open: a
// region abroad asks for a postal code (by the device language), the answer
// names the places served and those not served, and the remembered regions
// keep their postal codes and can be cleared all at once.
class TRVRangeViewController : public TRVRangeQueryViewController
{
    Q_OBJECT
public:
    explicit TRVRangeViewController(QObject* parent = nullptr);

    const QList<TRVToolRangeQueryHistoryPersistentData>& cacheDataArray() const { return m_cacheDataArray; }

protected:
    void readHistory() override;
    int historyCount() const override { return int(m_cacheDataArray.size()); }
    const TRVToolPlaceColumns& historyPlace(int row) const override { return m_cacheDataArray.at(row); }
    QString historyPostalCode(int row) const override { return m_cacheDataArray.at(row).postalCode(); }
    bool rememberQuery(const TRVRegionPersistentData& place, const QString& postalCode) override;
    void forgetHistory() override;
    int conditionRowsFor(const TRVRegionPersistentData& region) const override;
    QString answerHtml(const TRVScopeOutputUIData& answer) const override;

private:
    QList<TRVToolRangeQueryHistoryPersistentData> m_cacheDataArray;
};
