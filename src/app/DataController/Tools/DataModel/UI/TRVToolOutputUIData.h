#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/Common/TRVRecordField.h"

#include <QList>

// A freight quote: the server's limit type and its text, lines joined by "<br>".
class TRVFreightOutputUIData : public TRVOutputUIData
{
    TRV_RECORD_FIELD(TRVRecordText, limitType, setLimitType)
    TRV_RECORD_FIELD(TRVRecordText, title, setTitle)
};

// The converted amount.
class TRVExchangeRateOutputUIData : public TRVOutputUIData
{
    TRV_RECORD_FIELD(TRVRecordText, total, setTotal)
};

// The places served and not served around the place asked about.
class TRVScopeOutputUIData : public TRVOutputUIData
{
    TRV_RECORD_FIELD(TRVRecordText, noServiceArea, setNoServiceArea)
    TRV_RECORD_FIELD(TRVRecordText, serviceArea, setServiceArea)
};

// One link of a tool list.
class TRVToolListItemOutputUIData : public TRVOutputUIData
{
    TRV_RECORD_FIELD(TRVRecordText, title, setTitle)
    TRV_RECORD_FIELD(TRVRecordText, url, setUrl)
};

// The links of one tool type, in the server's order; empty, never missing.
// Every open tool screen hears every list, so the list carries the server's
// code of the type it was asked for, which a screen checks against its own.
class TRVToolListOutputUIData : public TRVOutputUIData
{
    TRV_RECORD_FIELD(QList<TRVToolListItemOutputUIData>, results, setResults)
    TRV_RECORD_FIELD(QString, listCode, setListCode)

public:
    // Whether this is the answer to getToolListWithType(type).
    bool isListOfType(int type) const;
};
