#pragma once

// Told by the region choice when the user confirmed a country on the first start.
class TRVSettingRegionDelegate
{
public:
    virtual ~TRVSettingRegionDelegate() = default;
    virtual void finishedSettingCountry() = 0;
};
