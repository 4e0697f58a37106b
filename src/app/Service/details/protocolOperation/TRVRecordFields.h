#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// One text property of a record as a request body sends it: the body's key,
// the property's accessors, and the text a null property becomes before it is
// sent. A null key marks a property that is completed but not sent.
template <class Record> struct TRVRecordField
{
    const char* key;
    const std::optional<QString>& (Record::*get)() const;
    void (Record::*set)(std::optional<QString>);
    const char* whenNull = "";
};

// Completes the null properties of `record` (a request's own copy) and answers
// the sent ones as a body object. Every value sent is a text, so no null ever
// reaches the JSON writer.
template <class Record, size_t N>
QVariantMap completeAndCollect(Record& record, const TRVRecordField<Record> (&fields)[N])
{
    QVariantMap object;
    for (const TRVRecordField<Record>& field : fields) {
        if (!(record.*field.get)())
            (record.*field.set)(QString::fromUtf8(field.whenNull));
        if (field.key)
            object.insert(QString::fromLatin1(field.key), *(record.*field.get)());
    }
    return object;
}
