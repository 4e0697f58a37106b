/*
 * Stores and looks up the order kinds offered at a place. Writes go through update(), which looks
 * for a row of the same city id, keyword and code type and overwrites it, or else adds one. The
 * readers share ofKind(), so where several rows match, the one with the highest id comes first.
 */
#include "DataController/Address/DataModel/Persistence/TRVThreeInOnePersistentData.h"

#include "DataController/Address/DataModel/Persistence/TRVBoundText.h"
#include "Persistence/TRVServerCaches.h"

namespace {

// Newest first: should a table still hold two rows of one item (written before
// absent keys were matched), the row the server sent last is the one read.
TRVSqlClause ofKind(const char* column, const QString& value, const char* codeType)
{
    // The column name goes into the statement as text because SQL cannot bind an identifier;
    // callers pass only literals, while both values are bound.
    return TRVSqlClause(QStringLiteral("where %1 = :value and codeType = :codeType order by id desc").arg(QLatin1String(column)),
                        {{QStringLiteral("value"), boundText(value)},
                         {QStringLiteral("codeType"), QString::fromLatin1(codeType)}});
}

} // namespace

bool TRVThreeInOnePersistentData::rowsAvailable()
{
    return TRVServerCaches::available();
}

bool TRVThreeInOnePersistentData::update()
{
    if (m_city_id.isEmpty())
        return false;
    // A null keyword is bound as empty text: city "10", null, "C" finds the row with key_word ''.
    std::optional<TRVThreeInOnePersistentData> stored = findFirstBySQL(
        TRVSqlClause(QStringLiteral("where city_id = :city and key_word = :keyWord and codeType = :codeType "
                                    "order by id desc"),
                     {{QStringLiteral("city"), boundText(m_city_id)},
                      {QStringLiteral("keyWord"), boundText(m_key_word)},
                      {QStringLiteral("codeType"), boundText(m_codeType)}}));
    if (!stored)
        return save();
    // The assignment also copies this object's row id, so the stored id is kept and put back;
    // save() then writes to the row found.
    const qint64 row = stored->pk();
    *stored = *this;
    stored->setPk(row);
    return stored->save();
}

QList<TRVThreeInOnePersistentData> TRVThreeInOnePersistentData::recordsByCountyIdWithCodeTypeD(const QString& countyID)
{
    return findBySQL(ofKind("code", countyID, "D"));
}

std::optional<TRVThreeInOnePersistentData>
TRVThreeInOnePersistentData::recordByCountyIdWithCodeTypeA(const QString& countyID)
{
    return findFirstBySQL(ofKind("code", countyID, "A"));
}

std::optional<TRVThreeInOnePersistentData>
TRVThreeInOnePersistentData::recordByCityIdWithCodeTypeC(const QString& cityID)
{
    return findFirstBySQL(ofKind("code", cityID, "C"));
}

// The keyword must equal the stored one in full; a longer address containing it finds nothing.
std::optional<TRVThreeInOnePersistentData>
TRVThreeInOnePersistentData::recordByKeyWordWithCodeTypeD(const QString& keyWord)
{
    return findFirstBySQL(ofKind("key_word", keyWord, "D"));
}
