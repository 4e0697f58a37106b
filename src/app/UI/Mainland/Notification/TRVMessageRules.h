#pragma once

#include "DataController/Message/DataModel/UI/TRVMessageItemOutputUIData.h"

#include <QString>

// The widget-free rules of the message centre and its rows.
namespace TRVMessageRules {

// Segment 0 lists shipment messages (facade type 1), segment 1 the others (type 4).
int messageTypeOfSegment(int segment);

// Unread: a non-empty isRead whose integer value is not 1; a missing or empty one reads as read.
bool isUnread(const TRVMessageItemOutputUIData& message);
int unreadCount(const QList<TRVMessageItemOutputUIData>& messages);

// The row icon: a prefix by type code (only in the mainland, country 0) and "read"/"unread".
QString iconPrefix(const QString& messageType, int countryCode);
QString iconName(const QString& messageType, int countryCode, bool read);

// "yyyy-MM-dd HH:mm" of a creation time in milliseconds since 1970 (the seconds dropped);
// empty for an empty or unreadable time, or one not after 1970.
QString timeText(const QString& createTime);

// The screen a shipment message opens, by its type code and the country.
enum class Destination {
    None,
    CourierCard,
    ReceivedList,      // the country's received list
    ReceivedListHK,    // the Hong Kong received list, whatever the country
    SentList,
    GoodsDetail,
    WaybillDetail,     // mainland public detail
    WaybillDetailHMT,  // Hong Kong, Macau and Taiwan public detail
    OwnWaybillDetailHK,
};
Destination destinationOf(const QString& messageType, int countryCode);

// The text height of a message's content in the 15 pt system font, 290 pt wide, at most 2000 pt.
int contentHeight(const QString& content);

} // namespace TRVMessageRules
