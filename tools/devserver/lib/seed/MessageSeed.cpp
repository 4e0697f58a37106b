// Sample data of the message family: the messages every member's message
// centre lists, the same for every member.
#include "seed/Seed.h"

#include "store/Store.h"
#include "store/StoreRows.h"

#include <QString>
#include <QVariantMap>

namespace devserver {

namespace {

struct SampleMessage
{
    const char* type;
    const char* title;
    const char* content;
};

// Shipment messages ("0") of every kind a row knows (courier on the way, self
// pick-up, delivered, media, Hong Kong), enough for two pages; two messages
// on the other messages' list ("3"), one on each list left.
const SampleMessage kShipment[] = {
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
const SampleMessage kOther[] = {
    {"7", "优惠券到账", "您获得一张10元运费券，下单时可直接抵扣"},
    {"7", "会员活动", "本周签到积分翻倍，快来签到吧"},
};
const SampleMessage kSingle[] = {{"101", "快件派送通知", "您的快件612345678904正在派送中"}};

template <std::size_t N> bool seedList(Store& store, const char* list, const SampleMessage (&messages)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        const SampleMessage& sample = messages[i];
        // The ids the lists always had: the list's type, then 1001 for its newest message.
        const QVariantMap row{{QStringLiteral("id"), QStringLiteral("%1%2").arg(QLatin1String(list)).arg(1001 + i)},
                              {QStringLiteral("list"), QString::fromLatin1(list)},
                              {QStringLiteral("position"), qint64(i)},
                              {QStringLiteral("type"), QString::fromLatin1(sample.type)},
                              {QStringLiteral("title"), QString::fromUtf8(sample.title)},
                              {QStringLiteral("content"), QString::fromUtf8(sample.content)},
                              {QStringLiteral("bizNo"), QStringLiteral("612345678904")},
                              {QStringLiteral("employeeCode"), QStringLiteral("E10086")},
                              {QStringLiteral("employeeName"), QStringLiteral("李师傅")},
                              {QStringLiteral("employeeTel"), QStringLiteral("13800000000")},
                              {QStringLiteral("mediaType"), QStringLiteral("1")}};
        if (!insertRow(store, QStringLiteral("message"), row))
            return false;
    }
    return true;
}

} // namespace

bool seedMessages(Store& store)
{
    return seedList(store, "0", kShipment) && seedList(store, "1", kSingle) && seedList(store, "2", kSingle) &&
           seedList(store, "3", kOther);
}

} // namespace devserver
