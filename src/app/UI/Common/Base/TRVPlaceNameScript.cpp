#include "UI/Common/Base/TRVPlaceNameScript.h"

#include "DataController/Address/DataModel/Persistence/TRVRegionPersistentData.h"
#include "Persistence/TRVPersistentManager.h"

#include "location/Gazetteer.h"
#include "location/PlaceTables.h"

#include <QHash>

namespace {

int g_decidedByGazetteer = 0;

} // namespace

int TRVPlaceNamesDecidedByGazetteer()
{
    return g_decidedByGazetteer;
}

QString TRVPlaceNameInRegionScript(const QString& name, const QStringList& above)
{
    const int region = TRVPersistentManager::getInstance().m_regionType();
    const QString trimmed = name.trimmed();
    if ((region != 0 && region != 1) || trimmed.isEmpty())
        return name;
    // A name changes only where it is a place's name in the other script that
    // this script writes otherwise; every other name stays as it is written
    // (a name with blanks around it leaves them only where a place is found,
    // which the whole lookup tells).
    // The build's table of those names, looked up where it lies: a screen whose
    // names already stand in its script reads no more than that.
    const platform::SortedTexts& otherwise = platform::bundledPlaceTable(
        region == 1 ? platform::PlaceTable::WrittenOtherwiseInSimplified : platform::PlaceTable::WrittenOtherwiseInTraditional);
    if (trimmed.size() == name.size() && !otherwise.contains(trimmed))
        return name;
    ++g_decidedByGazetteer;
    // A picker's rows and a form's fields ask for the same few names at every layout.
    static QHash<QString, QString> written;
    const QString key = QString::number(region) + QLatin1Char('\n') + above.join(QLatin1Char('\n')) +
                        QLatin1Char('\n') + trimmed;
    if (const auto it = written.constFind(key); it != written.cend())
        return *it;
    QString shown = name;
    const platform::GazetteerChain chain =
        platform::Gazetteer::bundled().placeNamedIn(above.join(QString()) + trimmed);
    // Only the place named as it is written: the gazetteer also finds a place
    // by its stem ("南京" for "南京市") or by the one it lies in.
    if (const platform::GazetteerPlace* place = chain.deepest();
        place && (place->simplified == trimmed || place->traditional == trimmed)) {
        const QString& inScript = region == 1 ? place->traditional : place->simplified;
        if (!inScript.isEmpty())
            shown = inScript;
    }
    if (written.size() >= 4096)
        written.clear();
    written.insert(key, shown);
    return shown;
}

QStringList TRVPlaceNamesInRegionScript(const QStringList& names)
{
    QStringList shown;
    QStringList above;
    for (const QString& name : names) {
        shown << TRVPlaceNameInRegionScript(name, above);
        above << name;
    }
    return shown;
}

QString TRVRegionDescriptionInRegionScript(const TRVRegionPersistentData& region)
{
    TRVRegionPersistentData shown = region;
    const QStringList names =
        TRVPlaceNamesInRegionScript({region.province_name(), region.city_name(), region.county_name()});
    shown.setProvince_name(names.at(0));
    shown.setCity_name(names.at(1));
    shown.setCounty_name(names.at(2));
    return shown.description();
}
