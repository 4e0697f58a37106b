/*
 * Builds the records for the shop screens from the raw reply dictionaries. Each public method
 * wraps its dictionary in a reader, lets fillEnvelope set the status, error code and message, and
 * then copies the payload across. Replies that hold several points go through itemsOf, which
 * filters them and converts their positions; the plain pages reach it through pageOf. The variants
 * differ in how a phone text is cut and where the message comes from, and the two enums below
 * select this. Nothing is kept between calls, so the methods can be called in any order.
 */
#include "DataController/LanxShop/TRVShopDataController.h"

#include "DataController/LanxShop/DataModel/Service/TRVShopOutputNetData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopDetailOutputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopListOutputUIData.h"
#include "DataController/LanxShop/TRVServerPosition.h"

#include "Error.h"
#include "location/ServerDatum.h"

namespace {

// Whether a phone text is cut at its first ";" or passed on whole. The list of
// myShopListDataWithDictionary and the transfer list keep it whole.
enum class Phone { FirstNumber, Whole };
// AsSent copies the reply's own message; ErrorRule lets messageDescriptionWithError choose the
// text from the error and that message.
enum class Message { AsSent, ErrorRule };

// The part common to every reply here. The setters come first because the two closing calls work
// on the record as filled so far.
void fillEnvelope(TRVOutputUIData& record, const TRVOutputNetData& reply, const platform::Error& error,
                  Message rule)
{
    record.setStatus(reply.status());
    record.setErrorCode(reply.errorCode());
    if (rule == Message::ErrorRule)
        record.setMessage(TRVDataController::messageDescriptionWithError(error, reply.message()));
    else
        record.setMessage(reply.message());
    // ensureFailureMessage is given the record alone, so it can judge only by what the record
    // already holds. Whatever this call changes must therefore be in place before it runs.
    TRVDataController::failMisshapenSuccess(record, reply);
    // The screens show a failure's message in an alert: never an empty one.
    TRVDataController::ensureFailureMessage(record);
}

// Where the reply puts its point, in the application's datum.
template <class Record, class Reply>
void copyPosition(Record& record, const Reply& reply, platform::ServerSide side)
{
    // The pair is converted in these locals and stored only afterwards; setting the fields
    // straight from the reply would leave them in the server's datum. Both go through one call
    // because a datum shift of one coordinate depends on the other.
    std::optional<QString> longitude = reply.longitude();
    std::optional<QString> latitude = reply.latitude();
    TRVServerPosition::received(longitude, latitude, side);
    record.setLongitude(longitude);
    record.setLatitude(latitude);
}

// The points of a reply that have a services code, in reply order.
template <class Item, class Reader>
QList<Item> itemsOf(const QVariantMap& dictionary, const std::optional<QList<Reader>>& readers, Phone phone,
                    bool withVirtualAddr)
{
    QList<Item> items;
    // A reply without a list gives an empty list, so callers never have to tell "no list" from "no
    // points".
    if (!readers)
        return items;
    for (const Reader& reader : *readers) {
        const std::optional<QString> services = reader.serviceContent();
        // A missing code and an empty one are treated alike. Readers with the codes "1", "" and
        // none yield a single item.
        if (!services || services->isEmpty())
            continue;
        Item item;
        item.setStoreID(reader.storeID());
        item.setDeptCode(reader.deptCode());
        // Only the transfer list asks for this field; in the other lists it keeps the item's
        // default.
        if (withVirtualAddr)
            item.setVirtualAddr(reader.virtualAddr());
        item.setStoreName(reader.storeName());
        item.setAddress(reader.address());
        item.setStoreImageUrl(reader.storeImageUrl());
        // With FirstNumber, "111;222" becomes "111"; with Whole it stays "111;222".
        item.setPhone(phone == Phone::FirstNumber ? TRVShopDataController::firstPhoneNumber(reader.phone())
                                                  : reader.phone());
        item.setServiceContent(services);
        item.setSupportPay(reader.supportPay());
        // The side is worked out for each point from its own address, so the points of one list
        // need not share a side.
        copyPosition(item, reader, TRVServerPosition::sideOf(dictionary, reader.address()));
        item.setDistance(reader.distance());
        items.append(item);
    }
    return items;
}

// Fills any page record that has the four paging setters and a results list. The record type alone
// decides the item type, so a new kind of page needs only its own Record, whose items must offer
// the setters itemsOf calls.
template <class Record>
Record pageOf(const QVariantMap& dictionary, const platform::Error& error, Phone phone, Message rule)
{
    const TRVShopListOutputNetData reply(dictionary);
    Record list;
    fillEnvelope(list, reply, error, rule);
    // The paging figures are the server's and are not corrected for points that itemsOf drops. If
    // two of ten points have no services code, the page shows eight while its size and totals
    // still count ten, so do not use the length of the results to decide whether more pages
    // follow.
    list.setPageNumber(reply.pageNumber());
    list.setPageSize(reply.pageSize());
    list.setTotalPage(reply.totalPage());
    list.setTotalRecord(reply.totalRecord());
    using Item = typename std::decay_t<decltype(list.results())>::value_type;
    // The item type is read off the return type of results(), with const and reference stripped.
    // The false leaves the virtual address unset.
    list.setResults(itemsOf<Item>(dictionary, reply.results(), phone, false));
    return list;
}

} // namespace

// None stays none, and a text without ";" is returned unchanged.
std::optional<QString> TRVShopDataController::firstPhoneNumber(const std::optional<QString>& phone)
{
    if (!phone || !phone->contains(QLatin1Char(';')))
        return phone;
    // Section 0 to 0 is the text before the first separator, so "111;222;333" gives "111".
    return phone->section(QLatin1Char(';'), 0, 0);
}

TRVShopListOutputUIData TRVShopDataController::shopListDataWithDictionary(const QVariantMap& dictionary,
                                                                          const platform::Error& error) const
{
    return pageOf<TRVShopListOutputUIData>(dictionary, error, Phone::FirstNumber, Message::AsSent);
}

TRVShopListOutputUIData TRVShopDataController::myShopListDataWithDictionary(const QVariantMap& dictionary,
                                                                            const platform::Error& error) const
{
    // Differs from shopListDataWithDictionary only in keeping every phone number.
    return pageOf<TRVShopListOutputUIData>(dictionary, error, Phone::Whole, Message::AsSent);
}

// Shares pageOf with the two lists above but fills its own record type and takes its message by
// the error rule.
TRVShopSearchOutputUIData_HMT
TRVShopDataController::HMT_searchShopDataWithDictionary(const QVariantMap& dictionary,
                                                        const platform::Error& error) const
{
    return pageOf<TRVShopSearchOutputUIData_HMT>(dictionary, error, Phone::FirstNumber, Message::ErrorRule);
}

// Does not use pageOf, because this record names its list and total differently, has no page
// total, and carries a position of its own besides those of its points.
TRVShopTransferListOutputUIData
TRVShopDataController::transferDeliveryShopDataWithDictionary(const QVariantMap& dictionary,
                                                              const platform::Error& error) const
{
    const TRVShopTransferListOutputNetData reply(dictionary);
    TRVShopTransferListOutputUIData list;
    fillEnvelope(list, reply, error, Message::ErrorRule);
    // The true copies each point's virtual address, which the other lists leave out.
    list.setStores(itemsOf<TRVShopTransferItemOutputUIData>(dictionary, reply.results(), Phone::Whole, true));
    list.setPageNumber(reply.pageNumber());
    list.setPageSize(reply.pageSize());
    list.setTotalRecordCount(reply.totalRecordCount());
    // The list's own position comes with no address: the region that asked tells its side.
    copyPosition(list, reply, TRVServerPosition::sideOf(dictionary, std::nullopt));
    return list;
}

// A single shop is not filtered: one without a services code is still returned, unlike in the
// lists.
TRVShopDetailOutputUIData TRVShopDataController::shopDetailDataWithDictionary(const QVariantMap& dictionary,
                                                                             const platform::Error& error) const
{
    const TRVShopDetailOutputNetData reply(dictionary);
    TRVShopDetailOutputUIData detail;
    fillEnvelope(detail, reply, error, Message::AsSent);
    detail.setStoreID(reply.storeID());
    detail.setStoreName(reply.storeName());
    detail.setAddress(reply.address());
    detail.setStoreIconUrl(reply.storeIconUrl());
    detail.setStoreImageUrl(reply.storeImageUrl());
    detail.setPhone(firstPhoneNumber(reply.phone()));
    detail.setServiceContent(reply.serviceContent());
    detail.setSupportPay(reply.supportPay());
    detail.setVirtualAddr(reply.virtualAddr());
    detail.setServiceTime(reply.serviceTime());
    detail.setStoreType(reply.storeType());
    detail.setServiceTimeFes(reply.serviceTimeFes());
    detail.setServiceTimeSat(reply.serviceTimeSat());
    detail.setServiceTimeSun(reply.serviceTimeSun());
    detail.setCommentCount(reply.commentCount());
    detail.setAttentionCount(reply.attentionCount());
    // The shop's own address helps to decide the side, as for a point in a list.
    copyPosition(detail, reply, TRVServerPosition::sideOf(dictionary, reply.address()));
    // The flag is true for exactly the text "1"; anything else, such as "0" or an empty text,
    // reads as false.
    detail.setIsAttention(reply.isAttention() == QStringLiteral("1"));
    detail.setIsComment(reply.isComment() == QStringLiteral("1"));
    return detail;
}

// The total is copied whatever the status says, so a caller should look at the status before
// showing it.
TRVShopCountOutputUIData TRVShopDataController::nearShopCountDataWithDictionary(const QVariantMap& dictionary,
                                                                               const platform::Error& error) const
{
    const TRVShopCountOutputNetData reply(dictionary);
    TRVShopCountOutputUIData count;
    fillEnvelope(count, reply, error, Message::AsSent);
    count.setTotalCount(reply.totalCount());
    return count;
}

// The count is the one the reply states; nothing is added to it here.
TRVShopCommentOutputUIData TRVShopDataController::commentShopDataWithDictionary(const QVariantMap& dictionary,
                                                                               const platform::Error& error) const
{
    const TRVShopCommentOutputNetData reply(dictionary);
    TRVShopCommentOutputUIData comment;
    fillEnvelope(comment, reply, error, Message::AsSent);
    comment.setCommentCount(reply.commentCount());
    return comment;
}

TRVShopAttentionOutputUIData
TRVShopDataController::attentionShopDataWithDictionary(const QVariantMap& dictionary,
                                                       const platform::Error& error) const
{
    const TRVShopAttentionOutputNetData reply(dictionary);
    TRVShopAttentionOutputUIData attention;
    fillEnvelope(attention, reply, error, Message::AsSent);
    attention.setAttentionCount(reply.attentionCount());
    return attention;
}
