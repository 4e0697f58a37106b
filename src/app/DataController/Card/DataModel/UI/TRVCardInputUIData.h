#pragma once

#include "DataController/Common/TRVInputUIData.h"
#include "DataController/Common/TRVRecordField.h"

#include <QString>

// A card to add (no `cardID`) or change (its `cardID`). `isDefault` "1" makes
// it the member's default card; any other text does not.
class TRVCardItemInputUIData : public TRVInputUIData
{
    TRV_RECORD_FIELD(QString, cardNumber, setCardNumber)
    TRV_RECORD_FIELD(QString, cardID, setCardID)
    TRV_RECORD_FIELD(QString, memo, setMemo)
    TRV_RECORD_FIELD(QString, isDefault, setIsDefault)
};

class TRVCardDeleteInputUIData : public TRVInputUIData
{
    TRV_RECORD_FIELD(QString, cardID, setCardID)
};
