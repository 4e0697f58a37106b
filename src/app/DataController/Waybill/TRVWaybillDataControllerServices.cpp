// The waybill family's converters of forwarding and deletion.
#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillPersistentData.h"
#include "DataController/Waybill/TRVWaybillDataController.h"

TRVOutputUIData TRVWaybillDataController::forwardWaybillDataWithDictionary(const QVariantMap& dictionary,
                                                                          const platform::Error& error) const
{
    return commonOutput(dictionary, error);
}

TRVOutputUIData TRVWaybillDataController::cancelForwardWaybillDataWithDictionary(const QVariantMap& dictionary,
                                                                                const platform::Error& error) const
{
    return commonOutput(dictionary, error);
}

// The service manager leaves "ids" out only when it refused the request: then
// the numbers wait in the filter list for the next delete of their side.
TRVOutputUIData TRVWaybillDataController::deleteWaybillDataWithDictionary(const QVariantMap& dictionary,
                                                                         const platform::Error& error) const
{
    TRVOutputUIData record = commonOutput(dictionary, error);
    if (!dictionary.contains(QStringLiteral("ids")))
        return record;
    const QStringList ids = dictionary.value(QStringLiteral("ids")).toStringList();
    TRVDataControllerManager& facade = TRVDataControllerManager::getInstance();
    for (const QString& id : ids) {
        facade.incomingWaybillFilterArray().removeAll(id);
        facade.outgoingWaybillFilterArray().removeAll(id);
    }
    TRVWaybillPersistentData::deleteCacheWaybillWithIDs(ids);
    return record;
}
