// The message family: the member's messages by type, read marks, deletions and
// the unread count. The messages are sample data, the same for every member.
#include "handlers/Envelope.h"
#include "handlers/MemberSupport.h"
#include "handlers/MethodTable.h"
#include "handlers/ShipmentSupport.h"

#include <QJsonArray>

namespace devserver {

namespace {

bool isMessageType(const QString& type)
{
    return type == QLatin1String("0") || type == QLatin1String("1") || type == QLatin1String("2") ||
           type == QLatin1String("3");
}

// One shipment message of the requested type, with the courier who handles it.
QJsonObject sampleMessage(const QString& memberNo, const QString& type)
{
    return QJsonObject{
        {QStringLiteral("id"), QStringLiteral("%1001").arg(type)},
        {QStringLiteral("memNo"), memberNo},
        {QStringLiteral("bizNo"), QStringLiteral("612345678904")},
        {QStringLiteral("createTm"), QStringLiteral("2026-12-11 09:05:00")},
        {QStringLiteral("modifyTm"), QStringLiteral("2026-12-11 09:05:00")},
        {QStringLiteral("type"), type},
        {QStringLiteral("title"), QStringLiteral("快件派送通知")},
        {QStringLiteral("content"), QStringLiteral("您的快件612345678904正在派送中，派件员：李师傅")},
        {QStringLiteral("sendStatus"), QStringLiteral("1")},
        {QStringLiteral("isRead"), QStringLiteral("0")},
        {QStringLiteral("isDelete"), QStringLiteral("0")},
        {QStringLiteral("paramChr"), QJsonObject{{QStringLiteral("employeeCode"), QStringLiteral("E10086")},
                                                 {QStringLiteral("employeeName"), QStringLiteral("李师傅")},
                                                 {QStringLiteral("regionCode"), QStringLiteral("CN")},
                                                 {QStringLiteral("emptel"), QStringLiteral("13800000000")},
                                                 {QStringLiteral("bno"), QStringLiteral("612345678904")},
                                                 {QStringLiteral("mediaType"), QStringLiteral("1")}}},
    };
}

// Every type has one sample message, on the first page.
QJsonObject messages(const Call& call, Store&, const QVariantMap& member)
{
    const QString type = call.param(QStringLiteral("type"));
    const Paging paging = pagingOf(call);
    if (!isMessageType(type) || !paging.isValid())
        return badParameter();
    const QJsonArray all{sampleMessage(member.value(QStringLiteral("memNo")).toString(), type)};
    QJsonObject result = pagingFields(paging, all.size());
    result.insert(QStringLiteral("results"), pageOf(all, paging));
    return Envelope::success(result);
}

QJsonObject markRead(const Call& call, Store&, const QVariantMap&)
{
    return call.param(QStringLiteral("id")).isEmpty() ? badParameter() : Envelope::success(QJsonObject{});
}

// "-1" alone deletes every message of the type.
QJsonObject deleteMessages(const Call& call, Store&, const QVariantMap&)
{
    if (!isMessageType(call.param(QStringLiteral("type"))) ||
        call.params.value(QStringLiteral("ids")).toList().isEmpty())
        return badParameter();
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
