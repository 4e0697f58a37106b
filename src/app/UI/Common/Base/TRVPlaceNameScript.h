#pragma once

#include <QString>
#include <QStringList>

class TRVRegionPersistentData;

// A place's name as the region's screens write it: simplified on the
// mainland's, traditional on Hong Kong's, Macau's and Taiwan's. The names a
// screen shows come from wherever the place was found (the region database in
// the phone's language, the map service in the script of the place), but the
// screen around them is in the region's script, and the gazetteer knows every
// place in both. `above` names the places it lies in (its province, its city),
// which tell apart places of one name. A name the gazetteer does not know as
// it is written, and every name on the overseas screens (which show names as
// their data gives them), stays as given. Only what a screen shows is written
// so: what the application sends and keeps stays as it was found.
QString TRVPlaceNameInRegionScript(const QString& name, const QStringList& above = {});
// How many names this process has had the whole gazetteer decide (looked up
// there, which reads it at the first, or kept from such a look-up): a screen
// whose names stand in its script has it decide none.
int TRVPlaceNamesDecidedByGazetteer();
// A place's names from the largest down (a province, its city, the city's
// district), each in the region's script.
QStringList TRVPlaceNamesInRegionScript(const QStringList& names);
// A chosen region as a form's field shows it (TRVRegionPersistentData::description),
// in the region's script.
QString TRVRegionDescriptionInRegionScript(const TRVRegionPersistentData& region);
