#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/Common/TRVRecordField.h"
#include "DataController/Privilege/DataModel/UI/TRVPrivilegeFields.h"

#include <QList>

// One entry of the point history; `currentPoint` is the running total after it.
class TRVPointDetailItemOutputUIData : public TRVOutputUIData
{
    TRV_POINT_DETAIL_ITEM_FIELDS(TRV_PRIVILEGE_TEXT_FIELD)
};

// A page of the point history; `results` is empty, never missing, when the
// page has no entry.
class TRVPointDetailListOutputUIData : public TRVOutputUIData
{
    TRV_POINT_DETAIL_PAGE_FIELDS(TRV_PRIVILEGE_TEXT_FIELD)
    TRV_RECORD_FIELD(QList<TRVPointDetailItemOutputUIData>, results, setResults)
};
