#pragma once

#include <QString>

#include <optional>

// Records with many plain fields declare each as a getter named as the field
// and a setter, as every record of the facade has; a field starts out empty
// (none for an optional text, 0 for a number, false for a flag).
#define TRV_RECORD_FIELD(Type, name, setter) \
public: \
    const Type& name() const { return m_##name; } \
    void setter(const Type& value) { m_##name = value; } \
\
private: \
    Type m_##name{};

// A text a reply may lack (none) as well as hold empty.
using TRVRecordText = std::optional<QString>;
