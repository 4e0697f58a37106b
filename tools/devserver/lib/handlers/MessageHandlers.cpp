// The message family: the member's messages by type, read marks, deletions and
// the unread count. The messages are sample data, the same for every member.
#include "handlers/Envelope.h"
#include "handlers/MemberSupport.h"
#include "handlers/MethodTable.h"
#include "handlers/ShipmentSupport.h"

#include "store/Store.h"

#include <QHash>
#include <QJsonArray>

#include <iterator>

namespace devserver {

namespace {

bool isMessageType(const QString& type)
{
    return type == QLatin1String("0") || type == QLatin1String("1") || type == QLatin1String("2") ||
           type == QLatin1String("3");
}

// What a member did to the sample messages: read marks and deletions, kept
// in the store so that a reload shows them.
void ensureStateTable(Store& store)
{
    store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS member_message_state (memNo TEXT NOT NULL,"
                              " messageId TEXT NOT NULL, isRead INTEGER NOT NULL DEFAULT 0,"
                              " deleted INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (memNo, messageId))"));
}

// The sample messages of a list type: shipment messages ("0") of every kind a
// row knows (courier on the way, self pick-up, delivered, media, Hong Kong),
// enough for two pages; one message on each other list.
struct SampleMessage
{
    const char* code;
    const char* title;
    const char* content;
};

QJsonArray sampleMessages(const QString& memberNo, const QString& type, Store& store)
{
    static const SampleMessage kShipment[] = {
        {"101", "快件派送通知", "您的快件612345678904正在派送中，派件员：李师傅，电话13800000000"},
        {"80", "快件签收通知", "您的快件612345678904已签收，感谢使用澜迅快运"},
        {"50", "自取通知", "您的快件612345678904已到达科苑路服务点，请凭取件码8861自取"},
        {"004", "寄件图片", "您寄出的快件612345678904已拍照留存，点此查看"},
        {"44", "快件派送通知", "您的快件612345678904即将派送，请保持电话畅通"},
        {"130", "自取提醒", "您的快件612345678904在服务点已存放2天，请尽快自取"},
        {"005", "收件图片", "您收到的快件612345678904有图片，点此查看"},
        {"80", "快件签收通知", "快件612345678904已由本人签收"},
        {"642", "香港收件", "您有一票寄往香港的快件正在清关"},
        {"101", "快件派送通知", "派件员王师傅正在为您派送快件612345678904"},
        {"80", "快件签收通知", "快件612345678904已由前台代收"},
        {"50", "自取通知", "快件612345678904可到南山服务点自取"},
    };
    static const SampleMessage kOther[] = {
        {"7", "优惠券到账", "您获得一张10元运费券，下单时可直接抵扣"},
        {"7", "会员活动", "本周签到积分翻倍，快来签到吧"},
    };
    static const SampleMessage kSingle[] = {{"101", "快件派送通知", "您的快件612345678904正在派送中"}};
    const SampleMessage* begin = kSingle;
    qsizetype count = 1;
    if (type == QLatin1String("0")) {
        begin = kShipment;
        count = std::size(kShipment);
    } else if (type == QLatin1String("3")) {
        begin = kOther;
        count = std::size(kOther);
    }
    ensureStateTable(store);
    QHash<QString, QVariantMap> state;
    if (const auto rows = store.select(QStringLiteral("SELECT * FROM member_message_state WHERE memNo = :memNo"),
                                       {{QStringLiteral("memNo"), memberNo}}))
        for (const QVariantMap& row : *rows)
            state.insert(row.value(QStringLiteral("messageId")).toString(), row);
    // 11 December 2026, 09:05:20 Beijing time, then an hour earlier for each older message.
    constexpr qint64 kNewest = 1796951120000;
    QJsonArray messages;
    for (qsizetype i = 0; i < count; ++i) {
        const SampleMessage& sample = begin[i];
        const QString id = QStringLiteral("%1%2").arg(type).arg(1001 + i);
        const QVariantMap kept = state.value(id);
        if (kept.value(QStringLiteral("deleted")).toInt() == 1)
            continue;
        const bool read = kept.contains(QStringLiteral("isRead")) ? kept.value(QStringLiteral("isRead")).toInt() == 1
                                                                   : i % 3 == 2;
        const QString time = QString::number(kNewest - i * 3600000);
        messages.append(QJsonObject{
            {QStringLiteral("id"), id},
            {QStringLiteral("memNo"), memberNo},
            {QStringLiteral("bizNo"), QStringLiteral("612345678904")},
            {QStringLiteral("createTm"), time},
            {QStringLiteral("modifyTm"), time},
            {QStringLiteral("type"), QString::fromLatin1(sample.code)},
            {QStringLiteral("title"), QString::fromUtf8(sample.title)},
            {QStringLiteral("content"), QString::fromUtf8(sample.content)},
            {QStringLiteral("sendStatus"), QStringLiteral("1")},
            {QStringLiteral("isRead"), read ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("isDelete"), QStringLiteral("0")},
            {QStringLiteral("paramChr"), QJsonObject{{QStringLiteral("employeeCode"), QStringLiteral("E10086")},
                                                     {QStringLiteral("employeeName"), QStringLiteral("李师傅")},
                                                     {QStringLiteral("regionCode"), QStringLiteral("CN")},
                                                     {QStringLiteral("emptel"), QStringLiteral("13800000000")},
                                                     {QStringLiteral("bno"), QStringLiteral("612345678904")},
                                                     {QStringLiteral("mediaType"), QStringLiteral("1")}}},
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
    const QJsonArray all = sampleMessages(member.value(QStringLiteral("memNo")).toString(), type, store);
    QJsonObject result = pagingFields(paging, all.size());
    result.insert(QStringLiteral("results"), pageOf(all, paging));
    return Envelope::success(result);
}

void keepState(Store& store, const QString& memberNo, const QString& id, const char* column)
{
    ensureStateTable(store);
    store.exec(QStringLiteral("INSERT OR IGNORE INTO member_message_state (memNo, messageId) VALUES (:memNo, :id)"),
               {{QStringLiteral("memNo"), memberNo}, {QStringLiteral("id"), id}});
    store.exec(QStringLiteral("UPDATE member_message_state SET %1 = 1 WHERE memNo = :memNo AND messageId = :id")
                   .arg(QString::fromLatin1(column)),
               {{QStringLiteral("memNo"), memberNo}, {QStringLiteral("id"), id}});
}

QJsonObject markRead(const Call& call, Store& store, const QVariantMap& member)
{
    const QString id = call.param(QStringLiteral("id"));
    if (id.isEmpty())
        return badParameter();
    keepState(store, member.value(QStringLiteral("memNo")).toString(), id, "isRead");
    return Envelope::success(QJsonObject{});
}

// "-1" alone deletes every message of the type.
QJsonObject deleteMessages(const Call& call, Store& store, const QVariantMap& member)
{
    const QString type = call.param(QStringLiteral("type"));
    const QVariantList ids = call.params.value(QStringLiteral("ids")).toList();
    if (!isMessageType(type) || ids.isEmpty())
        return badParameter();
    const QString memberNo = member.value(QStringLiteral("memNo")).toString();
    QStringList doomed;
    if (ids.size() == 1 && ids.first().toString() == QLatin1String("-1")) {
        for (const QJsonValue& message : sampleMessages(memberNo, type, store))
            doomed << message.toObject().value(QStringLiteral("id")).toString();
    } else {
        for (const QVariant& id : ids)
            doomed << id.toString();
    }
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

void addMessageMethods(MethodTable& table)
{
    table.add(QStringLiteral("message.query"), forMember(messages));
    table.add(QStringLiteral("message.read"), forMember(markRead));
    table.add(QStringLiteral("message.delete"), forMember(deleteMessages));
    table.add(QStringLiteral("message.amount"), forMember(unreadCount));
    table.add(QStringLiteral("waybill.modifyPushMessage"), forMember(markNotificationRead));
}

} // namespace devserver
