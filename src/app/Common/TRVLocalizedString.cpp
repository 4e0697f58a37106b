#include "Common/TRVLocalizedString.h"

#include "DataController/TRVDataControllerManager.h"

#include "Resources.h"

QString TRVLocalizedString(const char* key)
{
    const QString text = QString::fromUtf8(key);
    const std::optional<QString> table = TRVDataControllerManager::getInstance().regionLocalTable();
    return table ? platform::Resources::localizedString(text, *table) : text;
}
