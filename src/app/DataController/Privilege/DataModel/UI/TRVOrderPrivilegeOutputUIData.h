#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/Common/TRVRecordField.h"
#include "DataController/Privilege/DataModel/UI/TRVPrivilegeFields.h"

#include <QList>

// A partner's privilege (coupon) of the member, in detail.
class TRVOrderPrivilegeDetailOutputUIData : public TRVOutputUIData
{
    TRV_ORDER_PRIVILEGE_FIELDS(TRV_PRIVILEGE_TEXT_FIELD)
};

// One partner privilege of the list.
class TRVOrderPrivilegeItemOutputUIData : public TRVOutputUIData
{
    TRV_ORDER_PRIVILEGE_FIELDS(TRV_PRIVILEGE_TEXT_FIELD)
};

// The member's partner privileges; empty, never missing, when there is none.
// The list comes whole: the paging texts are the server's.
class TRVOutSidePrivilegeListOutputUIData : public TRVOutputUIData
{
    TRV_RECORD_FIELD(TRVRecordText, pageNumber, setPageNumber)
    TRV_RECORD_FIELD(TRVRecordText, pageSize, setPageSize)
    TRV_RECORD_FIELD(TRVRecordText, totalPage, setTotalPage)
    TRV_RECORD_FIELD(TRVRecordText, totalRecord, setTotalRecord)
    TRV_RECORD_FIELD(QList<TRVOrderPrivilegeItemOutputUIData>, results, setResults)
};
