// The waybill family's converters of forwarding and deletion.
#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillPersistentData.h"
#include "DataController/Waybill/TRVWaybillDataController.h"

#include <optional>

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
// A waybill can stand in both the received and the sent list, each with a
// cached row of its own: an answer releases and deletes only on the side its
// request named ("type" "1" sent, "0" received). Without a side it does so on
// both.
TRVOutputUIData TRVWaybillDataController::deleteWaybillDataWithDictionary(const QVariantMap& dictionary,
                                                                         const platform::Error& error) const
{
    TRVOutputUIData record = commonOutput(dictionary, error);
    if (!dictionary.contains(QStringLiteral("ids")))
        return record;
    const QStringList ids = dictionary.value(QStringLiteral("ids")).toStringList();
    const QString type = dictionary.value(QStringLiteral("type")).toString();
    const bool sent = type == u"1";
    const bool received = type == u"0";
    TRVDataControllerManager& facade = TRVDataControllerManager::getInstance();
    for (const QString& id : ids) {
        if (!sent)
            facade.incomingWaybillFilterArray().removeAll(id);
        if (!received)
            facade.outgoingWaybillFilterArray().removeAll(id);
    }
    if (sent || received)
        TRVWaybillPersistentData::deleteCacheWaybillWithIDs(ids, sent ? 1 : 0);
    else
        TRVWaybillPersistentData::deleteCacheWaybillWithIDs(ids);
    return record;
}
