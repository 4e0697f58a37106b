#pragma once

#include <QString>

#include <optional>

// The address family's records hold many plain fields; each is a getter named
// as the field and a setter, as every record of the facade has. A text may be
// none (the reply left the key out) as well as empty.
#define TRV_ADDRESS_FIELD(Type, name, setter) \
public: \
    const Type& name() const { return m_##name; } \
    void setter(const Type& value) { m_##name = value; } \
\
private: \
    Type m_##name{};

using TRVAddressText = std::optional<QString>;

// A list of text fields given as X(field, setter, ...): their accessors and members.
#define TRV_ADDRESS_TEXT_ACCESSOR(field, setter, ...) TRV_ADDRESS_FIELD(TRVAddressText, field, setter)
