/*
 * Sends one address book entry, for an addition as well as for a change. The two factory methods
 * differ only in the answer method they pass on; the constructor copies the entry, and the body is
 * built from that copy. The table kFields ties each server key to a getter and a setter of the
 * entry, and createAddressBook runs the entry through it before the member number is added.
 */
#include "Service/details/protocolOperation/TRVHttpChangeAddressBookRequest.h"

#include "Persistence/TRVPersistentManager.h"
#include "Service/details/protocolOperation/TRVRecordFields.h"

namespace {

using Field = TRVRecordField<TRVAddressBookItem>;
using Item = TRVAddressBookItem;

// One row per body field: the server's key, the getter that reads the value and the setter that
// can complete it. A new field of the entry reaches the server only once it has a row here, and a
// getter paired with another field's setter would write to the wrong field.
const Field kFields[] = {
    {"addressType", &Item::type, &Item::setType},
    {"userAddressId", &Item::addressBookId, &Item::setAddressBookId},
    {"fullname", &Item::name, &Item::setName},
    {"phone", &Item::phone, &Item::setPhone},
    {"qh", &Item::districtCode, &Item::setDistrictCode}, // the landline's area code
    {"extnumber", &Item::extensionNumber, &Item::setExtensionNumber},
    {"mobile", &Item::mobile, &Item::setMobile},
    {"countryName", &Item::countryName, &Item::setCountryName},
    {"countryCode", &Item::countryCode, &Item::setCountryCode},
    {"provinceName", &Item::provinceName, &Item::setProvinceName},
    {"provinceId", &Item::provinceId, &Item::setProvinceId},
    {"cityName", &Item::cityName, &Item::setCityName},
    {"cityId", &Item::cityId, &Item::setCityId},
    {"countyName", &Item::countyName, &Item::setCountyName},
    {"countyId", &Item::countyId, &Item::setCountyId},
    {"address", &Item::address, &Item::setAddress},
    {"isDefault", &Item::isDefault, &Item::setIsDefault},
    {"company", &Item::company, &Item::setCompany},
    {"postCode", &Item::postCode, &Item::setPostCode},
    {"userCardNo", &Item::userCardNo, &Item::setUserCardNo},
    {"userTaxNo", &Item::userTaxNo, &Item::setUserTaxNo},
};

} // namespace

// Both uses share the server method name, so `sel` alone decides where the answer arrives.
TRVHttpChangeAddressBookRequest::TRVHttpChangeAddressBookRequest(TRVHttpRequestDelegate* target,
                                                                 TRVRequestAnswer sel,
                                                                 const QString& memberNo,
                                                                 const TRVAddressBookItem& addressbookItem)
    : TRVHttpRequest(target, sel, TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("qubix.userAddress")),
      m_addressBookItem(addressbookItem), m_memberNo(memberNo)
{
}

// The entry's id isn't cleared here: a caller that adds a copy of an existing entry must empty it
// first.
std::unique_ptr<TRVHttpChangeAddressBookRequest>
TRVHttpChangeAddressBookRequest::initAddAddressBookWithTarget(TRVHttpRequestDelegate* target,
                                                              const QString& memberNo,
                                                              const TRVAddressBookItem& addressbookItem)
{
    return std::make_unique<TRVHttpChangeAddressBookRequest>(
        target, &TRVHttpRequestDelegate::TRVHttpService_OnAddAddressBook, memberNo, addressbookItem);
}

// The entry must carry the id of the one to change, since "userAddressId" is what points the
// server to it.
std::unique_ptr<TRVHttpChangeAddressBookRequest>
TRVHttpChangeAddressBookRequest::initModifyAddressBookWithTarget(TRVHttpRequestDelegate* target,
                                                                 const QString& memberNo,
                                                                 const TRVAddressBookItem& addressbookItem)
{
    return std::make_unique<TRVHttpChangeAddressBookRequest>(
        target, &TRVHttpRequestDelegate::TRVHttpService_OnChangeAddressBook, memberNo, addressbookItem);
}

// Takes the entry by non-const reference because completing null fields writes to it; callers who
// need their entry unchanged pass a copy.
QVariantMap TRVHttpChangeAddressBookRequest::createAddressBook(TRVAddressBookItem& item)
{
    return completeAndCollect(item, kFields);
}

void TRVHttpChangeAddressBookRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // Works on the request's own copy, so the caller's entry stays as it was while
    // addressBookItem() shows the completed one afterwards.
    QVariantMap params = createAddressBook(m_addressBookItem);
    // The member number is no field of the entry and so has no row in the table; with it the map
    // holds 22 keys.
    params.insert(QStringLiteral("memNo"), m_memberNo);
    json.insert(QStringLiteral("requstParams"), params);
}
