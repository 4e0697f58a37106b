/*
 * Answers a push registration by handing dictionary and error unchanged to commonOutput, whose
 * record is the whole result.
 */
#include "DataController/Push/TRVJPushDataController.h"

#include "DataController/Common/TRVOutputUIData.h"

TRVOutputUIData TRVJPushDataController::registDeviceWithDictionary(const QVariantMap& dictionary,
                                                                   const platform::Error& error) const
{
    return commonOutput(dictionary, error);
}
