#pragma once

#include "DataController/Common/TRVRecordField.h"

#include <QString>

#include <optional>

// The order, goods and courier records hold many plain fields. A text the
// screen or the reply may leave out is none, not "".
#define TRV_ORDER_FIELD(Type, name, setter) TRV_RECORD_FIELD(Type, name, setter)

using TRVOrderText = std::optional<QString>;
