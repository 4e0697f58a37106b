#pragma once

#include <QString>

#include <optional>

// The order records hold many plain fields; each is a getter named as the
// field and a setter, as every record of the facade has. A text the screen or
// the reply may leave out is none, not "".
#define TRV_ORDER_FIELD(Type, name, setter) \
public: \
    const Type& name() const { return m_##name; } \
    void setter(const Type& value) { m_##name = value; } \
\
private: \
    Type m_##name{};

using TRVOrderText = std::optional<QString>;
