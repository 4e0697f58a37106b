/*
 * Turns the feedback reply into a result record by handing the dictionary and error unchanged to
 * commonOutput.
 */
#include "DataController/Setting/TRVSettingDataController.h"

#include "DataController/Common/TRVOutputUIData.h"

TRVOutputUIData TRVSettingDataController::adviceDataWithDictionary(const QVariantMap& dictionary,
                                                                   const platform::Error& error) const
{
    return commonOutput(dictionary, error);
}
