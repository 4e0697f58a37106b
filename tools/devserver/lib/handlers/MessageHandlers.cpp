// The message family: the member's messages by type, read marks, deletions and
// the unread count. The messages are the store's (sample data, the same for every member).
#include "handlers/Envelope.h"
#include "handlers/MemberSupport.h"
#include "handlers/MethodTable.h"
#include "handlers/ShipmentSupport.h"

#include "store/Store.h"

#include <QHash>
#include <QJsonArray>


namespace devserver {

namespace {

bool isMessageType(const QString& type)
{
    // messages and deleteMessages refuse any other type before they touch the store.
    return type == QLatin1String("0") || type == QLatin1String("1") || type == QLatin1String("2") ||
           type == QLatin1String("3");
}

// What a member did to the sample messages: read marks and deletions, kept
// in the store so that a reload shows them.
void ensureStateTable(Store& store)
{
    // Called before each use of the table, which IF NOT EXISTS makes harmless to repeat. The
    // primary key of member and message is what lets keepState insert without making a second row.
    store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS member_message_state (memNo TEXT NOT NULL,"
                              " messageId TEXT NOT NULL, isRead INTEGER NOT NULL DEFAULT 0,"
                              " deleted INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (memNo, messageId))"));
}

// The messages of a list type the member sees, newest first: the member's
// own and the sample messages, less those the member deleted.
QJsonArray listedMessages(const QString& memberNo, const QString& type, Store& store)
{
    ensureStateTable(store);
    // The member's marks are read once and looked up by message id, which saves a query per
    // message. A message without a row here is one the member has not touched.
    QHash<QString, QVariantMap> state;
    if (const auto rows = store.select(QStringLiteral("SELECT * FROM member_message_state WHERE memNo = :memNo"),
                                       {{QStringLiteral("memNo"), memberNo}}))
        for (const QVariantMap& row : *rows)
            state.insert(row.value(QStringLiteral("messageId")).toString(), row);
    // An empty memNo marks a message shown to every member. The position decides the order, and
    // below also the time and the read mark a message starts with.
    const auto rows = store.select(QStringLiteral("SELECT * FROM message WHERE list = :list AND memNo IN ('', :memNo)"
                                                  " ORDER BY position"),
                                   {{QStringLiteral("list"), type}, {QStringLiteral("memNo"), memberNo}});
    // 11 December 2026, 09:05:20 Beijing time, then an hour earlier for each older message.
    constexpr qint64 kNewest = 1796951120000;
    QJsonArray messages;
    for (const QVariantMap& row : rows.value_or(QList<QVariantMap>())) {
        const auto field = [&row](const char* name) { return row.value(QString::fromLatin1(name)).toString(); };
        const qint64 i = row.value(QStringLiteral("position")).toLongLong();
        const QString id = field("id");
        const QVariantMap kept = state.value(id);
        // A message without kept state yields 0 here and stays in the list.
        if (kept.value(QStringLiteral("deleted")).toInt() == 1)
            continue;
        // The member's own mark decides once there is one. Until then every third message counts
        // as read: positions 2, 5 and 8 are read, 0, 1, 3 and 4 are not.
        const bool read = kept.contains(QStringLiteral("isRead")) ? kept.value(QStringLiteral("isRead")).toInt() == 1
                                                                   : i % 3 == 2;
        // Milliseconds written as text: position 0 gets the newest time, and position 2 lies
        // 7200000 earlier, at 1796943920000.
        const QString time = QString::number(kNewest - i * 3600000);
        // "memNo" is the calling member's number even for a shared message, whose stored number is
        // empty.
        messages.append(QJsonObject{
            {QStringLiteral("id"), id},
            {QStringLiteral("memNo"), memberNo},
            {QStringLiteral("bizNo"), field("bizNo")},
            {QStringLiteral("createTm"), time},
            {QStringLiteral("modifyTm"), time},
            {QStringLiteral("type"), field("type")},
            {QStringLiteral("title"), field("title")},
            {QStringLiteral("content"), field("content")},
            {QStringLiteral("sendStatus"), QStringLiteral("1")},
            {QStringLiteral("isRead"), read ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("isDelete"), QStringLiteral("0")},
            {QStringLiteral("paramChr"), QJsonObject{{QStringLiteral("employeeCode"), field("employeeCode")},
                                                     {QStringLiteral("employeeName"), field("employeeName")},
                                                     {QStringLiteral("regionCode"), QStringLiteral("CN")},
                                                     {QStringLiteral("emptel"), field("employeeTel")},
                                                     {QStringLiteral("bno"), field("bizNo")},
                                                     {QStringLiteral("mediaType"), field("mediaType")}}},
        });
    }
    return messages;
}

QJsonObject messages(const Call& call, Store& store, const QVariantMap& member)
{
    const QString type = call.param(QStringLiteral("type"));
    const Paging paging = pagingOf(call);
    if (!isMessageType(type) || !paging.isValid())
        return badParameter();
    // The whole list is built first, so the total counts what the member still sees, without the
    // deleted messages, and the page is cut from that.
    const QJsonArray all = listedMessages(member.value(QStringLiteral("memNo")).toString(), type, store);
    QJsonObject result = pagingFields(paging, all.size());
    result.insert(QStringLiteral("results"), pageOf(all, paging));
    return Envelope::success(result);
}

void keepState(Store& store, const QString& memberNo, const QString& id, const char* column)
{
    ensureStateTable(store);
    // Done in two steps so that one mark does not wipe out the other: the insert creates a row
    // with both marks 0 only if there is none, and the update then sets just the one column.
    // Replacing the row instead would reset a read mark when the message is deleted.
    store.exec(QStringLiteral("INSERT OR IGNORE INTO member_message_state (memNo, messageId) VALUES (:memNo, :id)"),
               {{QStringLiteral("memNo"), memberNo}, {QStringLiteral("id"), id}});
    // A column name cannot be bound like a value, so it is put into the text of the statement. It
    // must therefore stay a fixed name from the code, as "isRead" and "deleted" are, and not come
    // from a request.
    store.exec(QStringLiteral("UPDATE member_message_state SET %1 = 1 WHERE memNo = :memNo AND messageId = :id")
                   .arg(QString::fromLatin1(column)),
               {{QStringLiteral("memNo"), memberNo}, {QStringLiteral("id"), id}});
}

QJsonObject markRead(const Call& call, Store& store, const QVariantMap& member)
{
    const QString id = call.param(QStringLiteral("id"));
    if (id.isEmpty())
        return badParameter();
    // The id is not looked up among the messages first; a mark for an id that no message has stays
    // without effect on the lists.
    keepState(store, member.value(QStringLiteral("memNo")).toString(), id, "isRead");
    return Envelope::success(QJsonObject{});
}

// "-1" alone deletes every message of the type.
QJsonObject deleteMessages(const Call& call, Store& store, const QVariantMap& member)
{
    const QString type = call.param(QStringLiteral("type"));
    // Read as a list from call.params; a missing field becomes an empty list and is refused below.
    const QVariantList ids = call.params.value(QStringLiteral("ids")).toList();
    if (!isMessageType(type) || ids.isEmpty())
        return badParameter();
    const QString memberNo = member.value(QStringLiteral("memNo")).toString();
    QStringList doomed;
    // "-1" stands for the messages listed at this moment, so those already deleted are not marked
    // again. Sent together with other ids, it is taken as an ordinary id.
    if (ids.size() == 1 && ids.first().toString() == QLatin1String("-1")) {
        for (const QJsonValue& message : listedMessages(memberNo, type, store))
            doomed << message.toObject().value(QStringLiteral("id")).toString();
    } else {
        for (const QVariant& id : ids)
            doomed << id.toString();
    }
    // Deleting only sets a mark for this member. The message itself stays in the store, because
    // the same row may be shown to other members.
    for (const QString& id : doomed)
        keepState(store, memberNo, id, "deleted");
    return Envelope::success(QJsonObject{});
}

QJsonObject unreadCount(const Call&, Store&, const QVariantMap&)
{
    return Envelope::success(QJsonObject{{QStringLiteral("amount"), QStringLiteral("1")}});
}

QJsonObject markNotificationRead(const Call& call, Store&, const QVariantMap&)
{
    if (call.param(QStringLiteral("bizNo")).isEmpty() || call.param(QStringLiteral("type")).isEmpty())
        return badParameter();
    return Envelope::success(QJsonObject{{QStringLiteral("msgAmout"), QStringLiteral("0")}});
}

} // namespace

// Each method goes through forMember, so the handlers start with the row of a known member and
// need no check of "memNo" of their own.
void addMessageMethods(MethodTable& table)
{
    table.add(QStringLiteral("message.query"), forMember(messages));
    table.add(QStringLiteral("message.read"), forMember(markRead));
    table.add(QStringLiteral("message.delete"), forMember(deleteMessages));
    table.add(QStringLiteral("message.amount"), forMember(unreadCount));
    table.add(QStringLiteral("waybill.modifyPushMessage"), forMember(markNotificationRead));
}

} // namespace devserver
