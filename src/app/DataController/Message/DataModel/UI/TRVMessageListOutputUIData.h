#pragma once

#include "DataController/Message/DataModel/UI/TRVMessageItemOutputUIData.h"

#include <QList>
#include <QStringList>

// A page of one message type: the server's page, or the cached first page
// (`isCache`) that a page-1 request brings at once. `results` is never
// missing; items pending deletion are left out of both.
class TRVMessageListOutputUIData : public TRVOutputUIData
{
    TRV_RECORD_FIELD(QList<TRVMessageItemOutputUIData>, results, setResults)
    TRV_RECORD_FIELD(TRVRecordText, pageNumber, setPageNumber)
    TRV_RECORD_FIELD(TRVRecordText, pageSize, setPageSize)
    TRV_RECORD_FIELD(TRVRecordText, totalPage, setTotalPage)
    TRV_RECORD_FIELD(TRVRecordText, totalRecordCount, setTotalRecordCount)
    TRV_RECORD_FIELD(bool, isCache, setIsCache)

public:
    // The cached first page of a facade type 1 to 4 without the ids of
    // `filter`: status "1", page "1", page size the number of cached rows
    // (counted before filtering), total pages "0". None for another type and
    // when the type has no cached row.
    static std::optional<TRVMessageListOutputUIData> getCacheDataWithType(int type, const QStringList& filter);

    // Replaces the cached rows of a facade type with the first `length` items
    // of `results`, whole or not at all (items without a message id are not
    // stored); `location` is not used. Nothing for a type outside 1 to 4.
    void cacheResultsWithRange(int location, int length, int type) const;
};
