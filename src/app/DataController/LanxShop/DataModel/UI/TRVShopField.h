#pragma once

#include <QString>

#include <optional>

// The service-point records hold many plain fields; each is a getter named as
// the field and a setter, as every record of the facade has.
#define TRV_SHOP_FIELD(Type, name, setter) \
public: \
    const Type& name() const { return m_##name; } \
    void setter(const Type& value) { m_##name = value; } \
\
private: \
    Type m_##name{};

// A text the reply may lack (none) as well as hold empty.
using TRVShopText = std::optional<QString>;
