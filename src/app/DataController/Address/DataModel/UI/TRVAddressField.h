#pragma once

#include "DataController/Common/TRVRecordField.h"

// The address family's records hold many plain fields. A text may be none
// (the reply left the key out) as well as empty.
#define TRV_ADDRESS_FIELD(Type, name, setter) TRV_RECORD_FIELD(Type, name, setter)

using TRVAddressText = TRVRecordText;

// A list of text fields given as X(field, setter, ...): their accessors and members.
#define TRV_ADDRESS_TEXT_ACCESSOR(field, setter, ...) TRV_ADDRESS_FIELD(TRVAddressText, field, setter)
