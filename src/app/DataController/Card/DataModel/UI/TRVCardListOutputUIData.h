#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/Common/TRVRecordField.h"

#include <QList>

// One monthly-settlement card; `isDefault` is "1" for the member's default.
class TRVCardItemOutputUIData : public TRVOutputUIData
{
    TRV_RECORD_FIELD(TRVRecordText, userID, setUserID)
    TRV_RECORD_FIELD(TRVRecordText, cardNumber, setCardNumber)
    TRV_RECORD_FIELD(TRVRecordText, cardID, setCardID)
    TRV_RECORD_FIELD(TRVRecordText, memo, setMemo)
    TRV_RECORD_FIELD(TRVRecordText, isDefault, setIsDefault)
};

// The member's cards, in the server's order; empty, never missing, when there is none.
class TRVCardListOutputUIData : public TRVOutputUIData
{
    TRV_RECORD_FIELD(QList<TRVCardItemOutputUIData>, results, setResults)
};
