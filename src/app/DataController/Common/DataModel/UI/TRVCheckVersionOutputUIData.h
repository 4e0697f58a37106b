#pragma once

#include "DataController/Common/TRVOutputUIData.h"

#include <QString>

#include <optional>

// The newest version of the application for this platform, region and
// language, whether an update is needed, and how it is offered: updateType
// "0" optional, "1" forced; updateMessage is shown, updateUrl opened.
class TRVCheckVersionOutputUIData : public TRVOutputUIData
{
public:
    const std::optional<QString>& platform() const { return m_platform; }
    void setPlatform(std::optional<QString> value) { m_platform = std::move(value); }
    const std::optional<QString>& currentVersion() const { return m_currentVersion; }
    void setCurrentVersion(std::optional<QString> value) { m_currentVersion = std::move(value); }
    const std::optional<QString>& isNeedUpdate() const { return m_isNeedUpdate; }
    void setIsNeedUpdate(std::optional<QString> value) { m_isNeedUpdate = std::move(value); }
    const std::optional<QString>& updateType() const { return m_updateType; }
    void setUpdateType(std::optional<QString> value) { m_updateType = std::move(value); }
    const std::optional<QString>& languageCode() const { return m_languageCode; }
    void setLanguageCode(std::optional<QString> value) { m_languageCode = std::move(value); }
    const std::optional<QString>& regionCode() const { return m_regionCode; }
    void setRegionCode(std::optional<QString> value) { m_regionCode = std::move(value); }
    const std::optional<QString>& updateMessage() const { return m_updateMessage; }
    void setUpdateMessage(std::optional<QString> value) { m_updateMessage = std::move(value); }
    const std::optional<QString>& updateUrl() const { return m_updateUrl; }
    void setUpdateUrl(std::optional<QString> value) { m_updateUrl = std::move(value); }

    // Whether an update is to be offered over the installed version: the
    // check succeeded, the server says one is needed, and the installed
    // version is older than the current one, compared number by number.
    // Every screen that offers updates asks this.
    bool offersUpdateOver(const QString& installedVersion) const;

private:
    std::optional<QString> m_platform;
    std::optional<QString> m_currentVersion;
    std::optional<QString> m_isNeedUpdate;
    std::optional<QString> m_updateType;
    std::optional<QString> m_languageCode;
    std::optional<QString> m_regionCode;
    std::optional<QString> m_updateMessage;
    std::optional<QString> m_updateUrl;
};
