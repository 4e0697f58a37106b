// The address family: the region changes and three-in-one table the server
// keeps current, and the member's sender and receiver address books.
#include "DataController/TRVDataControllerManager.h"

#include "Common/TRVStringUtils.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookAddOutputUIData.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookInputUIData.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookListOutputUIData.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookThreeInOneCityListOutputUIData.h"
#include "DataController/Address/DataModel/UI/TRVAddressListOutputUIData.h"
#include "DataController/Address/TRVAddressDataController.h"
#include "Persistence/TRVPersistentManager.h"
#include "Service/TRVAddressBookItem.h"
#include "Service/TRVServiceManager.h"

#include <limits>

namespace {

using I = TRVDataControllerInterface;

// The entry as the server takes it; the book goes as "S" or "R".
TRVAddressBookItem entryOf(const TRVAddressBookItemInputUIData& data)
{
    TRVAddressBookItem item;
    // Type 0 is the sender's book and any other value the receiver's, the same split as in
    // setDefaultAddressBookWithData.
    item.setType(data.type() == 0 ? QStringLiteral("S") : QStringLiteral("R"));
    // The same conversion serves adding and changing, so the id is copied as the caller gave it,
    // with no check here that a change has one.
    item.setAddressBookId(data.addressBookID());
    item.setName(data.name());
    item.setPhone(data.phone());
    item.setDistrictCode(data.areaCode());
    item.setExtensionNumber(data.extPhoneNumber());
    item.setMobile(data.mobile());
    item.setCountryCode(data.countryID());
    item.setCountryName(data.countryName());
    item.setProvinceName(data.provinceName());
    item.setProvinceId(data.provinceID());
    item.setCityName(data.cityName());
    item.setCityId(data.cityID());
    item.setCountyId(data.countyID());
    item.setCountyName(data.countyName());
    item.setAddress(data.address());
    // The flag travels as text, "1" or "0", not as a boolean.
    item.setIsDefault(data.isDefault() ? QStringLiteral("1") : QStringLiteral("0"));
    item.setCompany(data.company());
    item.setPostCode(data.postCode());
    item.setUserCardNo(data.userCardID());
    item.setUserTaxNo(data.userTaxID());
    return item;
}

// The number a page text begins with; 0 (which the service manager refuses)
// for none or one out of range.
int pageValue(const std::optional<QString>& text)
{
    // Read as 64 bits, so that a number too large for int can still be recognized before it is
    // narrowed.
    const qint64 value = TRVStringUtils::integerValue(text.value_or(QString()));
    // The range test must come before the cast. "12" gives 12, while "-1" and "3000000000" both
    // give 0, the latter because it exceeds 2147483647.
    return value < 0 || value > std::numeric_limits<int>::max() ? 0 : static_cast<int>(value);
}

} // namespace

// --- Region changes and three-in-one cities -------------------------------------

TRVAnswerTicket TRVDataControllerManager::getIncrementAddresses()
{
    // The request needs no member number, so it can be made before any login.
    const TRVAnswerTicket::Issuing issuing;
    // The stored update time goes along to tell the server which state of the regions the device
    // has.
    service().getAlterationAddressBook(TRVPersistentManager::getInstance().m_AddressUpdateTime(),
                                       QString(QLatin1String("")));
    return issuing.ticket();
}

// The data controller works the reply into a record, and the record is then broadcast; no changes
// step is needed here.
void TRVDataControllerManager::TRVHttpService_OnGetAlerationAddressBook(const platform::Error& error,
                                                                        const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_GetIncrementAddressesDidFinished,
                    TRVAddressDataController().manageIncrementAddressesDataWithDictionary(result, error));
}

// Uses an update time of its own, apart from the one for the region changes, so the two tables can
// be brought up to date independently.
TRVAnswerTicket TRVDataControllerManager::getThreeInOneCities()
{
    const TRVAnswerTicket::Issuing issuing;
    service().getThreeInOneCityWithUpdateTime(TRVPersistentManager::getInstance().m_ThreeInOneUpdateTime());
    return issuing.ticket();
}

// Like the region answer, the reply passes through the data controller before any listener hears
// of it.
void TRVDataControllerManager::TRVHttpService_OnGetThreeInOneCity(const platform::Error& error,
                                                                  const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_GetThreeInOneCitiesDidFinished,
                    TRVAddressDataController().threeInOneCitiesDataWithDictionary(result, error));
}

// --- Address books ------------------------------------------------------------------

TRVAnswerTicket TRVDataControllerManager::addAddressBookWithData(const TRVAddressBookItemInputUIData* data)
{
    // The null test also guards entryOf, which takes a reference and could not be given *data
    // otherwise.
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().addAddressBookWithMemberNo(memberNo(), entryOf(*data));
    return issuing.ticket();
}

// Sends the whole entry, not just the altered fields, so the caller has to fill in the complete
// record; what it leaves out goes out as missing.
TRVAnswerTicket TRVDataControllerManager::updateAddressBookWithData(const TRVAddressBookItemInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().changeAddressBookWithMemberNo(memberNo(), entryOf(*data));
    return issuing.ticket();
}

// Needs just the id and the book. The book goes as a number here, 0 or 1, not as the letter
// entryOf uses.
TRVAnswerTicket TRVDataControllerManager::setDefaultAddressBookWithData(const TRVAddressBookItemInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().setDefaultAddressBookWithMemberNo(memberNo(), data->addressBookID().value_or(QString()),
                                                    data->type() == 0 ? 0 : 1);
    return issuing.ticket();
}

// The book is not named in the request; the id alone has to identify the entry. A missing id is
// sent as an empty string.
TRVAnswerTicket TRVDataControllerManager::deleteAddressBookWithData(const TRVAddressBookDeleteInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().deleteAddressBookWithMemberNo(memberNo(), data->addressBookID().value_or(QString()));
    return issuing.ticket();
}

// Gives the shared page request the sender's book, 0, and the broadcast for it. The same broadcast
// later carries the server's answer, so listeners must expect to be called twice for one request.
TRVAnswerTicket TRVDataControllerManager::getSenderAddressBookListWithData(const TRVAddressBookListInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    requestAddressBookPage(data, 0, &I::TRVDataController_GetSenderAddressBookListDidFinished);
    return issuing.ticket();
}

// The receiver's counterpart, with book 1. Type and broadcast must be changed together, or cached
// entries would reach the listeners of the other book.
TRVAnswerTicket TRVDataControllerManager::getReciverAddressBookListWithData(const TRVAddressBookListInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    requestAddressBookPage(data, 1, &I::TRVDataController_GetReciverAddressBookListDidFinished);
    return issuing.ticket();
}

// The first page shows what the device has before the server answers.
void TRVDataControllerManager::requestAddressBookPage(const TRVAddressBookListInputUIData* data, int type,
                                                      TRVBroadcast sel)
{
    // The cache is used for the first page only, because on a later page its entries would be the
    // wrong ones. The texts are compared, so "1" matches and "01" does not. Null data counts as
    // the first page here.
    if (!data || data->pageNumber() == QLatin1String("1")) {
        // The same filter array goes to the data controller with the server's list, so both lists
        // are built with the same filter.
        const auto cached = TRVAddressBookListOutputUIData::getCacheDataWithType(type, addressFilterArray());
        // An empty cache is not broadcast; the listeners would otherwise be told of an empty book
        // before the server has spoken.
        if (cached && cached->resultCount() > 0)
            send(sel, &*cached);
    }
    // Asked whether or not cached entries were sent, since those may be out of date. Without a
    // record both page values are 0; page "2" with size "5" goes as 2 and 5.
    service().queryAddressBookWithMemberNo(memberNo(), data ? pageValue(data->pageNumber()) : 0,
                                           data ? pageValue(data->pageSize()) : 0, type);
}

// Answers at once with its return value, without ticket or broadcast. Only book 0, the sender's,
// is searched, and the result is empty when nothing matches.
std::optional<TRVAddressBookItemOutputUIData> TRVDataControllerManager::bestMatchAddressBookAddressBook() const
{
    return TRVAddressDataController().getBestMatchAddressBookWithType(0);
}

// Announces the result of the adding alone. The lists are not asked for again here, so a screen
// that shows them has to request them itself.
void TRVDataControllerManager::TRVHttpService_OnAddAddressBook(const platform::Error& error, const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_AddAddressBookDidFinished,
                    TRVAddressDataController().addAddressBookDataWithDictionary(result, error));
}

// Has a broadcast of its own, so listeners can tell a changed entry from an added one.
void TRVDataControllerManager::TRVHttpService_OnChangeAddressBook(const platform::Error& error,
                                                                  const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_UpdateAddressBookDidFinished,
                    TRVAddressDataController().updateAddressBookDataWithDictionary(result, error));
}

// The answer is not sorted by book; one broadcast serves senders and receivers alike.
void TRVDataControllerManager::TRVHttpService_SetDefaultAddressBook(const platform::Error& error,
                                                                   const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_SetDefaultAddressBookDidFinished,
                    TRVAddressDataController().defaultAddressBookDataWithDictionary(result, error));
}

// Unlike adding and changing, this hands the filter array to the data controller, as the list
// answers do.
void TRVDataControllerManager::TRVHttpService_OnDeleteAddressBook(const platform::Error& error,
                                                                  const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_DeleteAddressBookDidFinished,
                    TRVAddressDataController().deleteAddressBookDataWithDictionary(result, error,
                                                                                   addressFilterArray()));
}

// Sorts the list answers by the letter in the reply, "S" or "R", the same letters entryOf sends.
void TRVDataControllerManager::TRVHttpService_OnGetAddressBook(const platform::Error& error, const QVariantMap& result)
{
    // Kept as a QVariant for the comparison. A reply without the key gives an invalid one, which
    // equals neither letter, so no list is broadcast.
    const QVariant book = result.value(QStringLiteral("type"));
    if (book == QStringLiteral("S"))
        TRVHttpService_OnGetSenderAddressBook(error, result);
    else if (book == QStringLiteral("R"))
        TRVHttpService_OnGetRecipientAddressBook(error, result);
}

// Ends in the same broadcast that requestAddressBookPage uses for the cached entries, so a screen
// needs one handler for both.
void TRVDataControllerManager::TRVHttpService_OnGetSenderAddressBook(const platform::Error& error,
                                                                     const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_GetSenderAddressBookListDidFinished,
                    TRVAddressDataController().senderAddressBookListDataWithDictionary(result, error,
                                                                                       addressFilterArray()));
}

// The receiver's counterpart; book 1 was asked for, and the answer is broadcast to the listeners
// of that book only.
void TRVDataControllerManager::TRVHttpService_OnGetRecipientAddressBook(const platform::Error& error,
                                                                        const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_GetReciverAddressBookListDidFinished,
                    TRVAddressDataController().reciverAddressBookListDataWithDictionary(result, error,
                                                                                        addressFilterArray()));
}
