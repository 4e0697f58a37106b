#pragma once

#include "DataController/Address/DataModel/Persistence/TRVRegionPersistentData.h"
#include "DataController/Tools/DataModel/Persistence/TRVToolHistoryColumns.h"
#include "DataController/Tools/DataModel/UI/TRVToolInputUIData.h"

#include "overlays/AlertOwner.h"

#include <QString>

#include <optional>

class TRVOutputUIData;

// What the freight screens of every region keep of their form: the two ends
// (the region records, the codes a query sends and the texts shown, in the
// screen's characters) and the
// weight with its unit. Each screen adds what only it asks.
struct TRVFreightForm
{
    TRVRegionPersistentData originAddress;
    TRVRegionPersistentData destAddress;
    std::optional<TRVFreightRegionInputUIData> sendRegion;
    std::optional<TRVFreightRegionInputUIData> destRegion;
    QString originalDesText;
    QString destinationDesText;
    QString weightNumber;
    QString weightUnit;

    // The region chosen for an end: `owner` 0 is the origin, any other the destination.
    void takeRegion(const TRVRegionPersistentData& address, int owner);
    // Both ends and the weight of a remembered query.
    void copyHistoryRow(const TRVToolRouteColumns& row, const QString& weightNum, const QString& unit);
    // Both ends and the weight into a row to remember.
    template <class Row> void writeHistoryRow(Row& row) const
    {
        writeEnds(row);
        row.setWeightNum(weightNumber);
        row.setWeightUnit(weightUnit);
    }
    // Forgets both ends and the weight; the unit becomes `unit`.
    void clear(const QString& unit);
    bool hasBothEnds() const { return sendRegion.has_value() && destRegion.has_value(); }
    // The unit, weight and both ends of the query to send.
    void fillQuery(TRVFreightInputUIData& input) const;

    // The priced text of a freight answer; a refusal's message is shown in an
    // alert, and nothing comes back from either or from an answer of another kind.
    static std::optional<QString> answerText(const ui::AlertOwner& form, const TRVOutputUIData* data);

private:
    void writeEnds(TRVToolRouteColumns& row) const;
};
