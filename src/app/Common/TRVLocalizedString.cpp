/*
 * Looks up a UTF-8 key through the data controller's static text lookup.
 */
#include "Common/TRVLocalizedString.h"

#include "DataController/Common/TRVDataController.h"

QString TRVLocalizedString(const char* key)
{
    return TRVDataController::localizedText(QString::fromUtf8(key));
}
