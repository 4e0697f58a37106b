/*
 * Pure functions behind the settings tab: they turn a country code into a name, two versions into
 * a state, and a region type into the table's sections and rows. They keep no state, so results
 * depend only on the arguments and the current translations.
 */
#include "UI/Mainland/Setup/TRVSetupRules.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVVersion.h"

namespace TRVSetupRules {

// The codes must stay in step with the list in TRVSettingRegionViewController, which stores them.
std::optional<QString> countryName(int countryCode)
{
    switch (countryCode) {
    case 0: return TRVLocalizedString("中国大陆");
    case 1: return TRVLocalizedString("台湾");
    case 2: return TRVLocalizedString("香港");
    case 3: return TRVLocalizedString("澳门");
    case 4: return TRVLocalizedString("美国");
    case 5: return TRVLocalizedString("日本");
    case 6: return TRVLocalizedString("韩国");
    case 7: return TRVLocalizedString("马来西亚");
    case 8: return TRVLocalizedString("新加坡");
    default: return std::nullopt;
    }
}

VersionState versionState(const QString& installed, const std::optional<QString>& serverVersion)
{
    if (!serverVersion)
        return VersionState::Unknown;
    // Newer speaks of the server's version: installed 2.9 against 2.10 compares below zero and
    // gives Newer.
    const int order = TRVVersion::compare(installed, *serverVersion);
    if (order < 0)
        return VersionState::Newer;
    return order == 0 ? VersionState::Latest : VersionState::Ahead;
}

bool saysLatest(VersionState state) { return state == VersionState::Latest || state == VersionState::Ahead; }

// The outer list holds sections, the inner ones their rows. Types other than 1 and 2, including 0,
// get the full table.
QList<QList<Row>> rows(int regionType)
{
    switch (regionType) {
    case 1: return {{Row::Region}, {Row::Notification, Row::Version}, {Row::Feedback, Row::Guide, Row::About}};
    case 2:
        return {{Row::Region}, {Row::Notification, Row::Version}, {Row::Feedback, Row::Rate, Row::Guide, Row::About}};
    default:
        return {{Row::Region},
                {Row::Notification, Row::EOrder, Row::Version},
                {Row::Feedback, Row::Rate, Row::Guide, Row::About}};
    }
}

} // namespace TRVSetupRules
