#pragma once

#include "DataController/Common/TRVOutputUIData.h"

#include <type_traits>

// The copy a screen keeps of a result record: the record's own fields, without
// the answer's status, error code, message and dictionary, which belong to the
// one answer that brought it.
template <class Record> Record ownFieldsCopy(const Record& record)
{
    static_assert(std::is_base_of_v<TRVOutputUIData, Record>, "a result record");
    Record copy(record);
    static_cast<TRVOutputUIData&>(copy) = TRVOutputUIData();
    return copy;
}
