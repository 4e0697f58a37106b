#pragma once

#include "DataController/Address/DataModel/UI/TRVAddressField.h"
#include "DataController/Common/TRVOutputUIData.h"

// The answer to an added or changed entry: the id the server gave it.
class TRVAddressBookAddOutputUIData : public TRVOutputUIData
{
    TRV_ADDRESS_FIELD(TRVAddressText, addressBookID, setAddressBookID)
};
