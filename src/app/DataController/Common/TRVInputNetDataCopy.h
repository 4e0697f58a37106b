#pragma once

#include "DataController/Common/TRVInputNetData.h"

#include <memory>

// Derive through this for a parameter record whose copy carries its fields
// (but not the parameters already gathered in its dictionary):
//   class TRVFooInputNetData : public TRVFieldCopyInputNetData<TRVFooInputNetData> { ... };
template <class Derived> class TRVFieldCopyInputNetData : public TRVInputNetData
{
public:
    std::unique_ptr<TRVInputNetData> copy() const override
    {
        auto copied = std::make_unique<Derived>(static_cast<const Derived&>(*this));
        copied->TRVInputNetData::paramsDictionary().clear();
        return copied;
    }
};
