#pragma once

#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// Forgiving reads of reply fields and table columns. A JSON null, a NULL
// column, an absent key or a value of another kind reads as the empty result
// ("", 0, false, an empty list or map) instead of failing, so record code can
// read fields without checking each one first.
namespace TRVNullSafe {

// An absent value, a JSON null or a NULL column.
bool isNull(const QVariant& value);
// A value of one of the number kinds (booleans are not numbers here).
bool isNumber(const QVariant& value);

// Texts as they are; numbers as decimal text; true and false as "1" and "0";
// anything else (null, lists, maps) as "".
QString text(const QVariant& value);
// Numbers (fractions cut off toward zero), booleans as 1 and 0, texts that are
// numbers ("12", " 7 ", "3.9" gives 3); anything else 0.
qint64 integer(const QVariant& value);
double number(const QVariant& value);
// Booleans; numbers other than 0; the texts "true", "yes" and non-zero numbers.
bool boolean(const QVariant& value);
QVariantList list(const QVariant& value);
QVariantMap map(const QVariant& value);

inline QString text(const QVariantMap& map, const QString& key)
{
    return text(map.value(key));
}
inline qint64 integer(const QVariantMap& map, const QString& key)
{
    return integer(map.value(key));
}
inline double number(const QVariantMap& map, const QString& key)
{
    return number(map.value(key));
}
inline bool boolean(const QVariantMap& map, const QString& key)
{
    return boolean(map.value(key));
}
inline QVariantList list(const QVariantMap& map, const QString& key)
{
    return list(map.value(key));
}
inline QVariantMap map(const QVariantMap& map, const QString& key)
{
    return TRVNullSafe::map(map.value(key));
}

} // namespace TRVNullSafe
