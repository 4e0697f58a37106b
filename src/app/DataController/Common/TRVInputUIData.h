#pragma once

// Common base of the records a screen fills and hands to the data facade.
class TRVInputUIData
{
public:
    TRVInputUIData() = default;
    virtual ~TRVInputUIData() = default;
    TRVInputUIData(const TRVInputUIData&) = default;
    TRVInputUIData& operator=(const TRVInputUIData&) = default;
};
