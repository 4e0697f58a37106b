#pragma once

#include "DataController/Common/TRVRecordField.h"

#include <QString>

#include <optional>

// The service-point records hold many plain fields.
#define TRV_SHOP_FIELD(Type, name, setter) TRV_RECORD_FIELD(Type, name, setter)

// A text the reply may lack (none) as well as hold empty.
using TRVShopText = std::optional<QString>;
