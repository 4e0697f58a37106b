/*
 * Gives the fields of the reply's result as optional text, each looked up by its key whenever its
 * getter is called. Nothing is converted or checked here.
 */
#pragma once

#include "DataController/Common/TRVOutputNetData.h"

// The reply of "mobile.checkVersion": the newest version of the application and how to get it.
class TRVCheckVersionOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    std::optional<QString> platform() const { return textWithResultDicKey(QStringLiteral("platform")); }
    std::optional<QString> currentVersion() const { return textWithResultDicKey(QStringLiteral("currentVersion")); }
    // Text, not a boolean: TRVCheckVersionOutputUIData::offersUpdateOver() takes only "1" as a
    // yes, so a missing value, "0" or "true" there means no offer.
    std::optional<QString> isNeedUpdate() const { return textWithResultDicKey(QStringLiteral("isNeedUpdate")); }
    std::optional<QString> updateType() const { return textWithResultDicKey(QStringLiteral("updateType")); }
    std::optional<QString> languageCode() const { return textWithResultDicKey(QStringLiteral("languageCode")); }
    std::optional<QString> regionCode() const { return textWithResultDicKey(QStringLiteral("regionCode")); }
    std::optional<QString> updateMessage() const { return textWithResultDicKey(QStringLiteral("updateMessage")); }
    std::optional<QString> updateUrl() const { return textWithResultDicKey(QStringLiteral("updateUrl")); }
};
