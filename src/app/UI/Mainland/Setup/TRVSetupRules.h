#pragma once

#include <QList>
#include <QString>

#include <optional>

// The widget-free rules of the settings tab.
namespace TRVSetupRules {

// The region row's country name by country code (0 to 8); none for another code.
std::optional<QString> countryName(int countryCode);

// What the version row shows after a successful check.
enum class VersionState {
    Unknown, // no successful check yet
    Newer,   // the server knows a newer version: the new-version picture
    Latest,  // the installed version is the server's: "目前已是最新版本"
    Ahead,   // the installed version is newer than the server's: nothing
};
// Versions compare number by number, so "2.10" is newer than "2.9".
VersionState versionState(const QString& installed, const std::optional<QString>& serverVersion);
// After a successful check the screen says "目前已是最新版本" unless the server's version is newer.
bool saysLatest(VersionState state);

// The rows of a settings tab, by section.
enum class Row { Region, Notification, EOrder, Version, Feedback, Rate, Guide, About };
// The row table of a region type: the mainland's has the electronic-waybill
// switch; Hong Kong, Macau and Taiwan have neither it nor the store rating.
QList<QList<Row>> rows(int regionType);

} // namespace TRVSetupRules
