#pragma once

#include "DataController/Common/TRVInputNetData.h"
#include "DataController/Common/TRVRecordField.h"

#include <QString>

// Descriptions of the card requests' parameters; the requests of the service
// layer build their own, so these hold their fields only.
class TRVCardItemInputNetData : public TRVInputNetDataOf<TRVCardItemInputNetData>
{
    TRV_RECORD_FIELD(QString, userID, setUserID)
    TRV_RECORD_FIELD(QString, cardNumber, setCardNumber)
    TRV_RECORD_FIELD(QString, cardID, setCardID)
    TRV_RECORD_FIELD(QString, memo, setMemo)
    TRV_RECORD_FIELD(QString, isDefault, setIsDefault)
};

class TRVCardDeleteInputNetData : public TRVInputNetDataOf<TRVCardDeleteInputNetData>
{
    TRV_RECORD_FIELD(QString, userID, setUserID)
    TRV_RECORD_FIELD(QString, cardID, setCardID)
};

class TRVCardListInputNetData : public TRVInputNetDataOf<TRVCardListInputNetData>
{
    TRV_RECORD_FIELD(QString, userID, setUserID)
};
