/*
 * Turns the replies to message requests into records for the screens and keeps the first-page
 * cache in step with them. A list reply is filtered, converted item by item and, when it qualifies
 * as a new first page, written to the cache. The filter holds the ids of messages being deleted:
 * the list method only reads it, while the delete method takes ids out of it and removes their
 * cached rows. The remaining methods only copy fields.
 */
#include "DataController/Message/TRVMessageDataController.h"

#include "DataController/Message/DataModel/Persistence/TRVMessageCachePersistentData.h"
#include "DataController/Message/DataModel/Service/TRVMessageOutputNetData.h"
#include "DataController/Message/DataModel/UI/TRVMessageCountOutputUIData.h"
#include "DataController/Message/DataModel/UI/TRVMessageListOutputUIData.h"

namespace {

// The cached first page holds this many items per type.
constexpr int kCachedItems = 5;

// The server type is passed in because the reply item does not carry it; the cache later finds its
// rows by this field.
TRVMessageItemOutputUIData itemFromReply(const TRVMessageItemOutputNetData& reply, const QString& serverType)
{
    TRVMessageItemOutputUIData item;
    item.setNotificationType(serverType);
#define TRV_FROM_REPLY(name, setter, key, nested) item.setter(reply.name());
    TRV_MESSAGE_REPLY_FIELDS(TRV_FROM_REPLY)
#undef TRV_FROM_REPLY
    return item;
}

} // namespace

std::optional<TRVMessageListOutputUIData>
TRVMessageDataController::messageListDataWithDictionary(const QVariantMap& dictionary, const platform::Error& error,
                                                         int type, const QStringList& filter) const
{
    // Checked before anything is parsed, so an unknown type gives none and leaves the cache
    // untouched.
    const std::optional<QString> serverType = TRVMessageCachePersistentData::serverType(type);
    if (!serverType)
        return std::nullopt;
    const TRVMessageListOutputNetData reply(dictionary);
    QList<TRVMessageItemOutputUIData> items;
    for (const TRVMessageItemOutputNetData& replyItem : reply.results()) {
        const std::optional<QString> id = replyItem.messageID();
        // An item without an id cannot match the filter and stays in the page.
        if (id && filter.contains(*id))
            continue;
        items.append(itemFromReply(replyItem, *serverType));
    }
    TRVMessageListOutputUIData page;
    fillCommonFields(page, reply, error);
    page.setPageNumber(reply.pageNumber());
    page.setPageSize(reply.pageSize());
    page.setTotalPage(reply.totalPage());
    page.setTotalRecordCount(reply.totalRecordCount());
    page.setResults(items);
    page.setIsCache(false);
    // This has to come last: the check looks at the filled page, and the caching call reads the
    // results set above. Those are already filtered, so hidden messages take none of the cached
    // places. Of ten items with two hidden, the first five of the remaining eight are stored.
    if (replacesCachedFirstPage(page, reply.pageNumber()))
        page.cacheResultsWithRange(0, kCachedItems, type);
    return page;
}

TRVOutputUIData TRVMessageDataController::markMessageAsReadDataWithDictionary(const QVariantMap& dictionary,
                                                                              const platform::Error& error) const
{
    return commonOutput(dictionary, error);
}

// The filter is the caller's own list and is changed in place, which is why a const method can
// update it.
TRVOutputUIData TRVMessageDataController::deleteMessageDataWithDictionary(const QVariantMap& dictionary,
                                                                          const platform::Error& error,
                                                                          QStringList& filter) const
{
    const TRVOutputUIData record = commonOutput(dictionary, error);
    // A refusal before sending carries no ids: its ids stay hidden and go again with the next delete.
    const QVariant ids = dictionary.value(QStringLiteral("ids"));
    // The presence of a list of ids decides here, not the status of the reply.
    if (ids.typeId() == QMetaType::QStringList || ids.typeId() == QMetaType::QVariantList) {
        // removeAll also drops an id that was entered more than once, so no copy stays behind to
        // hide the message.
        for (const QVariant& id : ids.toList())
            filter.removeAll(id.toString());
        // Once out of the filter, an id no longer hides its row, so the row must go too or the
        // cached first page would show the message again.
        TRVMessageCachePersistentData::removeCacheWithIDs(ids);
    }
    return record;
}

// Has its own reader because this reply keeps the count under "msgAmout", while the plain count
// request below answers under "amount".
TRVNotificationMarkOutputUIData
TRVMessageDataController::markNotificationAsReadDataWithDictionary(const QVariantMap& dictionary,
                                                                   const platform::Error& error) const
{
    const TRVNotificationMarkOutputNetData reply(dictionary);
    TRVNotificationMarkOutputUIData record;
    fillCommonFields(record, reply, error);
    record.setUnSignedcount(reply.unSignedcount());
    return record;
}

TRVMessageUnsignedCountOutputUIData
TRVMessageDataController::messageUnsignedCountWithDictionary(const QVariantMap& dictionary,
                                                             const platform::Error& error) const
{
    const TRVMessageUnsignedCountOutputNetData reply(dictionary);
    TRVMessageUnsignedCountOutputUIData record;
    fillCommonFields(record, reply, error);
    record.setUnSignedcount(reply.unSignedcount());
    return record;
}
