/*
 * Turns a result record into a map of list sizes and figures keyed by reply path, then judges that
 * map against the one taken from the real reply after one spot of the reply was given another
 * shape. factsOf builds the map by trying record types in turn; inventedFact sends keys with a '#'
 * to countClaim and the rest to figureClaim. Both judge by where the changed path lies: on the
 * fact's own path, around it or elsewhere, and for lists also inside it. The keys must therefore
 * be spelled as pathText spells paths. cachedFirstPages stands apart and turns local tables into
 * comparable text rows.
 */
#include "WrongShapeFacts.h"

#include "ReplyShapes.h"

#include "DataController/Address/DataModel/Persistence/TRVAddressBookCachePersistentData.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookListOutputUIData.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookThreeInOneCityListOutputUIData.h"
#include "DataController/Address/DataModel/UI/TRVRegionOutputUIData.h"
#include "DataController/Card/DataModel/UI/TRVCardListOutputUIData.h"
#include "DataController/Common/DataModel/UI/TRVAdvertisementImagesOutputUIData.h"
#include "DataController/Courier/DataModel/UI/TRVCourierOutputUIData.h"
#include "DataController/Goods/DataModel/UI/TRVGoodsDetailOutputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopListOutputUIData.h"
#include "DataController/Message/DataModel/Persistence/TRVMessageCachePersistentData.h"
#include "DataController/Message/DataModel/UI/TRVMessageListOutputUIData.h"
#include "DataController/Order/DataModel/Persistence/TRVMyOrderPersistentData.h"
#include "DataController/Order/DataModel/UI/TRVBookSendTimeListOutputUIData.h"
#include "DataController/Order/DataModel/UI/TRVOrderListOutputUIData.h"
#include "DataController/Privilege/DataModel/UI/TRVOrderPrivilegeOutputUIData.h"
#include "DataController/Privilege/DataModel/UI/TRVPointDetailListOutputUIData.h"
#include "DataController/Privilege/DataModel/UI/TRVPrivilegeCouponsOutputUIData.h"
#include "DataController/Privilege/DataModel/UI/TRVPrivilegeScoreOutputUIData.h"
#include "DataController/Tools/DataModel/UI/TRVToolOutputUIData.h"
#include "DataController/UserInfo/DataModel/UI/TRVUserInfoOutputUIData.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillPersistentData.h"
#include "DataController/Waybill/DataModel/UI/TRVBookPickupTimeListOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVReceiveWaybillListOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVSendWaybillListOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVSendWaybillOrderListOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillPrivateDetailOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillRouteDetailOutputUIData.h"
#include "DataController/WaybillHK/TRVReceiveWaybillListOutputUIData_HK.h"
#include "DataController/WaybillHK/TRVWaybillPrivateDetailOutputUIData_HK.h"
#include "DataController/Welcome/DataModel/UI/TRVWelcomeOutputUIData.h"

#include <QMetaProperty>

namespace wrong_shape {

namespace {

using reply_shapes::Shape;

// A null record or one of another type gives null, so factsOf can ask for one type after another,
// and a null record ends with no facts. The cast also succeeds for a class derived from Record, so
// one record may match more than one question.
template <class Record> const Record* as(const TRVOutputUIData* record)
{
    return dynamic_cast<const Record*>(record);
}

// The entries of a list: "#" after the list's path for a list of
// dictionaries, "#text" for a list of texts, "#{}" for a list that may also
// come as one dictionary standing for one entry.
const QLatin1String kEntries("#");
const QLatin1String kTexts("#text");
const QLatin1String kOneOrMore("#{}");

// The key is the list's path with the kind appended, such as result.results#, which countClaim
// later splits at the '#'. An empty list is stored as 0.
template <class List>
void count(Facts& facts, const QString& list, const List& items, QLatin1String kind = kEntries)
{
    facts.insert(list + kind, static_cast<int>(items.size()));
}

// Overload resolution prefers this one for an optional list, as the more specialised template. No
// list at all is stored as an invalid QVariant, which keeps it apart from a list of 0 entries.
template <class List>
void count(Facts& facts, const QString& list, const std::optional<List>& items, QLatin1String kind = kEntries)
{
    facts.insert(list + kind, items ? QVariant(static_cast<int>(items->size())) : QVariant());
}

// The days of a pick-up or delivery time list and the slots of its first day.
template <class Days> void countDays(Facts& facts, const QString& list, const Days& days)
{
    count(facts, list, days);
    // front() needs a day to exist. With no days the slot key is left out, and inventedFact, which
    // walks the keys present, has nothing to judge for it.
    if (!days.isEmpty())
        count(facts, list + QStringLiteral("[0].timeList"), days.front().timeList(), kTexts);
}

// A received or sent page: its entries, and the figures of the first one.
template <class Page> void waybillPage(Facts& facts, const Page& page)
{
    count(facts, QStringLiteral("result.results"), page.results());
    if (!page.results().isEmpty())
        facts.insert(QStringLiteral("result.results[0].remainingTime"),
                     page.results().front().remainingTimeNum());
}

// True for a path strictly inside the container, not for the container itself. The next character
// must be a dot or a bracket, so result.results[0] lies within result.results while
// result.resultsCount does not. The size test comes before at(), which needs a valid index.
bool within(const QString& path, const QString& container)
{
    return path.startsWith(container) && path.size() > container.size() &&
           (path.at(container.size()) == QLatin1Char('.') || path.at(container.size()) == QLatin1Char('['));
}

// An entry of a list: once it is left out, what the record says of its first
// entry is said of the next one.
bool isEntry(const QString& path)
{
    return path.endsWith(QLatin1Char(']'));
}

bool oneOf(Shape shape, std::initializer_list<Shape> shapes)
{
    return std::find(shapes.begin(), shapes.end(), shape) != shapes.end();
}

// A dictionary or a list replaced by one of these cannot be read at all. A
// text there reads as nothing (servers send "" or "none" for nothing), an
// object in place of a dictionary as one without the fields.
bool unreadableContainer(Shape shape)
{
    return oneOf(shape, {Shape::Number, Shape::List});
}

// Returns the complaint about one list's size, or an empty text when the size is acceptable. The
// cases run from the list itself to its first entry, something around the list, something inside
// it and anything else. The first entry must be tested before the inside case, since
// result.results[0] also lies within result.results and would then escape the check for a wrong
// kind.
QString countClaim(const QString& key, const QVariant& real, const QVariant& now, const QString& path,
                   Shape shape)
{
    const QString list = key.left(key.indexOf(QLatin1Char('#')));
    const QString kind = key.mid(list.size());
    // An invalid value converts to 0, so no list and an empty list weigh the same in the size
    // comparisons below.
    const int had = real.toInt();
    const int has = now.toInt();
    const QString claim =
        QStringLiteral("%1 holds %2 entries (the real reply %3)").arg(list).arg(has).arg(had);
    if (path == list) {
        // One dictionary may stand for one entry here, so a count of 0 or 1 passes and 2 is a
        // claim.
        if (kind == kOneOrMore && shape == Shape::Object)
            return has <= 1 ? QString() : claim;
        // These shapes are reported whatever the count, 0 or none included: that a success record
        // exists at all is the complaint.
        if (oneOf(shape, {Shape::Number, Shape::List, Shape::Object}))
            return claim + QStringLiteral(": a list that cannot be read passed for one");
        return has == 0 || !now.isValid() ? QString() : claim;
    }
    if (path == list + QStringLiteral("[0]")) {
        // An entry of the wrong kind may be left out, never shown as an empty one.
        const bool wrongKind =
            kind == kTexts
                ? oneOf(shape, {Shape::List, Shape::Object})
                : oneOf(shape, {Shape::Null, Shape::Number, Shape::List, Shape::EmptyText, Shape::LongText});
        // With 3 entries in the real reply, a count of 2 means the bad one was left out and
        // passes, while 3 means it was kept and is reported.
        if (wrongKind && has >= had)
            return claim + QStringLiteral(": an entry of the wrong kind passed for one");
        // A shape that may be an entry can stay, so 3 of 3 passes here and 4 does not.
        return has <= had ? QString() : claim;
    }
    if (within(list, path)) {
        // If the replaced spot is an entry around the list, such as result.reserveTimeList[0] for
        // its timeList, the count may now belong to the next day and cannot be compared with the
        // old one.
        if (isEntry(path))
            return {};
        if (unreadableContainer(shape))
            return claim + QStringLiteral(": read from a container that cannot be read");
        return has == 0 || !now.isValid() ? QString() : claim;
    }
    if (within(path, list)) // a field of an entry: filters may leave the entry out
        return has <= had ? QString() : claim;
    // The change was elsewhere in the reply, so the fact must be unchanged. This comparison is
    // stricter than the numeric ones above: no list against an empty list counts as a difference.
    return real == now ? QString() : claim;
}

// Judges one figure by the place of the change, as countClaim does for a size. When the change hit
// the figure or something around it, the value itself is not compared; the question is whether it
// could have been read from there.
QString figureClaim(const QString& figure, const QVariant& real, const QVariant& now, const QString& path,
                    Shape shape)
{
    // A figure that is gone states nothing, wherever the change was.
    if (!now.isValid())
        return {};
    const QString claim =
        QStringLiteral("%1 is %2 (the real reply %3)").arg(figure, now.toString(), real.toString());
    if (path == figure) {
        // A valid value is reported for these shapes even when it equals the real one. For the
        // others, such as Number or Null, whatever was read is accepted.
        if (oneOf(shape, {Shape::List, Shape::Object, Shape::LongText}))
            return claim + QStringLiteral(": a figure read from ") + reply_shapes::shapeName(shape);
        return {};
    }
    if (within(figure, path)) {
        // With results[0] left out, results[0].remainingTime is the figure of the former second
        // entry, so a different value proves nothing.
        if (isEntry(path))
            return {};
        if (unreadableContainer(shape))
            return claim + QStringLiteral(": read from a container that cannot be read");
        return {};
    }
    return real == now ? QString() : claim;
}

} // namespace

// The questions are separate ifs, and a record of no listed type gives an empty map. A key names
// the place in the reply, not the accessor: result.data is filled from results(), and one
// result.results from stores(). A misspelled key would make the judges place a mutation wrongly
// relative to the fact.
Facts factsOf(const TRVOutputUIData* record)
{
    Facts facts;
    if (const auto* r = as<TRVWelcomeOutputUIData>(record))
        count(facts, QStringLiteral("result.images"), r->images());
    if (const auto* r = as<TRVOutSidePrivilegeListOutputUIData>(record))
        count(facts, QStringLiteral("result.results"), r->results());
    if (const auto* r = as<TRVPointDetailListOutputUIData>(record))
        count(facts, QStringLiteral("result.data"), r->results());
    if (const auto* r = as<TRVPrivilegeCouponsListOutputUIData>(record))
        count(facts, QStringLiteral("result.coupons"), r->coupons());
    if (const auto* r = as<TRVCardListOutputUIData>(record))
        count(facts, QStringLiteral("result.results"), r->results());
    if (const auto* r = as<TRVGoodsDetailOutputUIData>(record))
        count(facts, QStringLiteral("result.imageList"), r->fileList());
    if (const auto* r = as<TRVRegionOutputUIData>(record))
        count(facts, QStringLiteral("result.results"), r->results());
    if (const auto* r = as<TRVAddressBookThreeInOneCityListOutputUIData>(record))
        count(facts, QStringLiteral("result.threeInOneCity"), r->cities());
    if (const auto* r = as<TRVAddressBookListOutputUIData>(record))
        count(facts, QStringLiteral("result.result"), r->results());
    if (const auto* r = as<TRVWaybillPrivateDetailOutputUIData>(record))
        count(facts, QStringLiteral("result.router"), r->router());
    if (const auto* r = as<TRVWaybillRouteDetailOutputUIData>(record))
        count(facts, QStringLiteral("result.router"), r->router());
    if (const auto* r = as<TRVWaybillPrivateDetailOutputUIData_HK>(record))
        count(facts, QStringLiteral("result.router"), r->router());
    if (const auto* r = as<TRVBookPickupTimeListOutputUIData>(record))
        countDays(facts, QStringLiteral("result.reserveTimeList"), r->bookTimeList());
    if (const auto* r = as<TRVBookSendTimeListOutputUIData>(record))
        countDays(facts, QStringLiteral("result.bookWorkList"), r->bookTimeList());
    if (const auto* r = as<TRVReceiveWaybillListOutputUIData>(record)) {
        waybillPage(facts, *r);
        // waybillPage serves three page types, so the image count, read for this one alone, is
        // added here. front() again needs an entry.
        if (!r->results().isEmpty())
            facts.insert(QStringLiteral("result.results[0].imageCount"),
                         r->results().front().imageCountNum());
    }
    if (const auto* r = as<TRVSendWaybillListOutputUIData>(record))
        waybillPage(facts, *r);
    if (const auto* r = as<TRVReceiveWaybillListOutputUIData_HK>(record))
        waybillPage(facts, *r);
    if (const auto* r = as<TRVSendWaybillOrderListOutputUIData>(record))
        count(facts, QStringLiteral("result.results"), r->results());
    if (const auto* r = as<TRVMessageListOutputUIData>(record))
        count(facts, QStringLiteral("result.results"), r->results());
    if (const auto* r = as<TRVFlowerEggsOutputUIData>(record))
        count(facts, QStringLiteral("result.results"), r->results());
    // This kind lets countClaim accept a dictionary in place of the list, counted as one entry.
    if (const auto* r = as<TRVToolListOutputUIData>(record))
        count(facts, QStringLiteral("result.results"), r->results(), kOneOrMore);
    if (const auto* r = as<TRVAdvertisementImagesOutputUIData>(record))
        count(facts, QStringLiteral("result.adPicUrls"), r->adPicUrls());
    if (const auto* r = as<TRVShopListOutputUIData>(record))
        count(facts, QStringLiteral("result.results"), r->results());
    if (const auto* r = as<TRVShopSearchOutputUIData_HMT>(record))
        count(facts, QStringLiteral("result.results"), r->results());
    if (const auto* r = as<TRVShopTransferListOutputUIData>(record))
        count(facts, QStringLiteral("result.results"), r->stores());
    if (const auto* r = as<TRVOrderListOutputUIData>(record))
        count(facts, QStringLiteral("result.results"), r->orders());
    // These keys hold no '#', which is what makes inventedFact treat them as figures.
    if (const auto* r = as<TRVUserInfoOutputUIData>(record)) {
        facts.insert(QStringLiteral("result.totalPointVal"), r->totalRecord());
        facts.insert(QStringLiteral("result.pointVal"), r->availableRecord());
        facts.insert(QStringLiteral("result.sumAmt"), r->totalAmount());
        facts.insert(QStringLiteral("result.effeAmt"), r->effectAmount());
    }
    if (const auto* r = as<TRVPrivilegeScoreOutputUIData>(record)) {
        facts.insert(QStringLiteral("result.totalPointVal"), r->totalScore());
        facts.insert(QStringLiteral("result.pointVal"), r->availableScore());
    }
    if (const auto* r = as<TRVPrivilegeUsageOfCouponOutputUIData>(record)) {
        facts.insert(QStringLiteral("result.sumAmt"), r->totalAmount());
        facts.insert(QStringLiteral("result.allCount"), r->totalCount());
    }
    return facts;
}

namespace {

// Every column of every row of a local table, one text per row.
template <class Row> QStringList rowsOf(const char* table)
{
    QStringList rows;
    const QMetaObject& meta = Row::staticMetaObject;
    // Rows keep the order findBySQL gives, so comparing two results compares their order as well.
    for (const Row& row : Row::findBySQL()) {
        // The table name leads the row, so equal columns from two tables stay different once the
        // lists are joined.
        QStringList columns{QLatin1String(table)};
        // propertyOffset() skips properties inherited from a base gadget, so the columns are the
        // ones Row itself declares.
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
            columns << meta.property(i).readOnGadget(&row).toString();
        rows << columns.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace

QStringList cachedFirstPages()
{
    return rowsOf<TRVWaybillPersistentData>("waybills") + rowsOf<TRVMessageCachePersistentData>("messages") +
           rowsOf<TRVMyOrderPersistentData>("orders") +
           rowsOf<TRVAddressBookCachePersistentData>("address books");
}

// Walks the facts of the changed reply, not those of the real one, so a fact that vanished is not
// reported, and one the real reply lacked is compared with an invalid value. QVariantMap is
// sorted, so the claims are joined in key order.
QString inventedFact(const Facts& real, const Facts& facts, const reply_shapes::Mutation& mutation)
{
    const QString path = reply_shapes::pathText(mutation.path);
    QStringList claims;
    for (auto it = facts.cbegin(); it != facts.cend(); ++it) {
        const QString& key = it.key();
        const QString claim = key.contains(QLatin1Char('#'))
                                  ? countClaim(key, real.value(key), it.value(), path, mutation.shape)
                                  : figureClaim(key, real.value(key), it.value(), path, mutation.shape);
        if (!claim.isEmpty())
            claims << claim;
    }
    return claims.join(QStringLiteral("; "));
}

} // namespace wrong_shape
