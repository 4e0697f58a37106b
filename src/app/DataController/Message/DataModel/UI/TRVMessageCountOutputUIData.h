#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/Common/TRVRecordField.h"

// The unread count after a push notification was marked read.
class TRVNotificationMarkOutputUIData : public TRVOutputUIData
{
    TRV_RECORD_FIELD(TRVRecordText, unSignedcount, setUnSignedcount)
};

// The member's unread-message count.
class TRVMessageUnsignedCountOutputUIData : public TRVOutputUIData
{
    TRV_RECORD_FIELD(TRVRecordText, unSignedcount, setUnSignedcount)
};
