/*
 * Holds the freight form's state and moves it between region records, history rows and the
 * outgoing query. A region arrives from takeRegion or copyHistoryRow, and both derive the query
 * codes and the shown text from the same record so that the three agree. fillQuery then sends the
 * codes, while writeEnds stores the records themselves.
 */
#include "UI/Common/QueryTool/TRVFreightForm.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Tools/DataModel/UI/TRVToolOutputUIData.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPlaceNameScript.h"
#include "UI/Common/QueryTool/TRVQueryToolRules.h"

#include "overlays/AlertView.h"

void TRVFreightForm::takeRegion(const TRVRegionPersistentData& address, int owner)
{
    if (owner != 0) {
        destRegion = TRVQueryToolRules::regionCodes(address);
        destinationDesText = TRVRegionDescriptionInRegionScript(address);
        destAddress = address;
    } else {
        sendRegion = TRVQueryToolRules::regionCodes(address);
        originalDesText = TRVRegionDescriptionInRegionScript(address);
        originAddress = address;
    }
}

void TRVFreightForm::copyHistoryRow(const TRVToolRouteColumns& row, const QString& weightNum, const QString& unit)
{
    // The record comes first because the text and the codes below are computed from it.
    originAddress = TRVQueryToolRules::originOf(row);
    originalDesText = TRVRegionDescriptionInRegionScript(originAddress);
    sendRegion = TRVQueryToolRules::regionCodes(originAddress);
    destAddress = TRVQueryToolRules::destinationOf(row);
    destinationDesText = TRVRegionDescriptionInRegionScript(destAddress);
    destRegion = TRVQueryToolRules::regionCodes(destAddress);
    weightNumber = weightNum;
    weightUnit = unit;
}

void TRVFreightForm::writeEnds(TRVToolRouteColumns& row) const
{
    TRVQueryToolRules::setOrigin(row, originAddress);
    TRVQueryToolRules::setDestination(row, destAddress);
}

void TRVFreightForm::clear(const QString& unit)
{
    // With the codes reset, hasBothEnds() answers false until both ends are chosen again.
    sendRegion.reset();
    destRegion.reset();
    originalDesText.clear();
    destinationDesText.clear();
    weightNumber.clear();
    weightUnit = unit;
}

void TRVFreightForm::fillQuery(TRVFreightInputUIData& input) const
{
    input.setUnit(TRVQueryToolRules::freightUnitCode(weightUnit));
    input.setWeight(weightNumber);
    input.setSendRegion(sendRegion);
    input.setDestRegion(destRegion);
}

std::optional<QString> TRVFreightForm::answerText(const ui::AlertOwner& form, const TRVOutputUIData* data)
{
    // The cast gives null for a null pointer as well as for another kind of answer, so both end in
    // nullopt without an alert.
    const auto* record = dynamic_cast<const TRVFreightOutputUIData*>(data);
    if (!record)
        return std::nullopt;
    // A success without a title yields an empty string, which callers can tell apart from the
    // nullopt of a refusal.
    if (record->isSuccess())
        return record->title().value_or(QString());
    TRVMessageAlert::showMessageOf(form, *record);
    return std::nullopt;
}
