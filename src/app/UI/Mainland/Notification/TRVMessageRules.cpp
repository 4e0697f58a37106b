/*
 * Stateless rules that turn a message's raw fields into what the list shows and where a tap leads.
 * iconName builds on iconPrefix and unreadCount on isUnread; the others stand alone. Type codes
 * are compared as text, so "005" and "5" are different types, and an unknown code falls through to
 * a default instead of failing.
 */
#include "UI/Mainland/Notification/TRVMessageRules.h"

#include "Common/TRVStringUtils.h"

#include "core/Font.h"
#include "core/TextMeasure.h"

#include <cmath>

namespace TRVMessageRules {

int messageTypeOfSegment(int segment) { return segment == 1 ? 4 : 1; }

bool isUnread(const TRVMessageItemOutputUIData& message)
{
    // Read in place: the count runs over every message loaded at each answer.
    const std::optional<QString>& isRead = message.isRead();
    if (!isRead || isRead->isEmpty())
        return false;
    // The two values the server writes, told without reading a number.
    if (isRead->size() == 1 && isRead->front() == u'1')
        return false;
    if (isRead->size() == 1 && isRead->front() == u'0')
        return true;
    // toInt gives 0 for text that is no number, so "abc" and "2" count as unread here while "01"
    // counts as read.
    return isRead->toInt() != 1;
}

int unreadCount(const QList<TRVMessageItemOutputUIData>& messages)
{
    int count = 0;
    for (const TRVMessageItemOutputUIData& message : messages)
        count += isUnread(message) ? 1 : 0;
    return count;
}

QString iconPrefix(const QString& messageType, int countryCode)
{
    // The type matters only for country 0. The cell passes -1 while it holds no message and so
    // gets this neutral prefix too.
    if (countryCode != 0)
        return QStringLiteral("other_message_");
    if (messageType == QLatin1String("44") || messageType == QLatin1String("101"))
        return QStringLiteral("delivering_message_");
    if (messageType == QLatin1String("50") || messageType == QLatin1String("130"))
        return QStringLiteral("self-pickup_message_");
    if (messageType == QLatin1String("80"))
        return QStringLiteral("delivered_message_");
    if (messageType == QLatin1String("005") || messageType == QLatin1String("004"))
        return QStringLiteral("media_message_");
    return QStringLiteral("other_message_");
}

QString iconName(const QString& messageType, int countryCode, bool read)
{
    return iconPrefix(messageType, countryCode) + (read ? QStringLiteral("read") : QStringLiteral("unread"));
}

QString timeText(const QString& createTime)
{
    return TRVStringUtils::millisecondsText(createTime, QStringLiteral("yyyy-MM-dd HH:mm"));
}

Destination destinationOf(const QString& type, int country)
{
    if (type == QLatin1String("101") || type == QLatin1String("44"))
        return Destination::CourierCard;
    if (type == QLatin1String("50") || type == QLatin1String("130"))
        return Destination::ReceivedList;
    if (type == QLatin1String("004"))
        return country == 0 ? Destination::SentList : Destination::None;
    if (type == QLatin1String("005"))
        return country == 0 ? Destination::GoodsDetail : Destination::None;
    if (type == QLatin1String("642"))
        return Destination::ReceivedListHK;
    if (type == QLatin1String("80")) {
        if (country == 0)
            return Destination::WaybillDetail;
        // For type "80", country 0 has returned above, 2 gives the WaybillDetailHMT screen, and 4
        // or a negative country opens nothing.
        return country >= 1 && country <= 3 ? Destination::WaybillDetailHMT : Destination::None;
    }
    if (type == QLatin1String("002"))
        return country == 2 ? Destination::OwnWaybillDetailHK : Destination::None;
    return Destination::None;
}

int contentHeight(const QString& content)
{
    if (content.isEmpty())
        return 0;
    const QSizeF size = ui::measureText(content, ui::Font::system(15), 290);
    // Rounded up so that the last line is not cut: 35.2 gives 36. The cap comes first, so a very
    // long text gives exactly 2000.
    return int(std::ceil(std::min<qreal>(size.height(), 2000)));
}

} // namespace TRVMessageRules
