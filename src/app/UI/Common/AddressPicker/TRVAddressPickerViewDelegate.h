#pragma once

class TRVRegionPersistentData;

// Hears the region the picker's user chose, with the caller's tag for it.
class TRVAddressPickerViewDelegate
{
public:
    virtual ~TRVAddressPickerViewDelegate() = default;
    virtual void didFinishedSelectedAddress(const TRVRegionPersistentData& address, int owner) = 0;
};
