/*
 * Guards the address-book calls and turns the accepted ones into request objects that are handed
 * to enqueue. A guarded method has two ways out: arguments that fail go to handleFailedToValid
 * with the observer method belonging to that operation, and nothing is enqueued; otherwise a
 * request is built with this manager as its first argument. The by-city query at the end has no
 * guard, so it enqueues whatever time stamp it gets.
 */
#include "Service/TRVServiceManager.h"

#include "Service/TRVAddressBookItem.h"
#include "Service/TRVServerCodes.h"
#include "Service/TRVServiceValidation.h"
#include "Service/details/protocolOperation/TRVHttpChangeAddressBookRequest.h"
#include "Service/details/protocolOperation/TRVHttpDeleteAddressBookRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetAlterationAddressBookRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetThreeInOneCityRequest.h"
#include "Service/details/protocolOperation/TRVHttpQueryAddressBookRequest.h"
#include "Service/details/protocolOperation/TRVHttpSetDefaultAddressBookRequest.h"

using S = TRVServiceDelegate;

namespace {

// An addition has no id yet; a change names the entry it changes.
bool isSendable(const QString& memberNo, const std::optional<TRVAddressBookItem>& item, bool withId)
{
    // The order counts: item is tested before it is dereferenced. The last comparison works both
    // ways, so an entry whose id passes isValidate is refused as an addition, and one whose id
    // does not pass is refused as a change. An absent id is tested as an empty text.
    return isValidate(memberNo) && item && item->isValid() &&
           isValidate(item->addressBookId().value_or(QString())) == withId;
}

bool isBookType(int type)
{
    // Shared by the default and the query call. A further type has to be let in here and also be
    // known to addressBookCode.
    return type == 0 || type == 1;
}

} // namespace

void TRVServiceManager::addAddressBookWithMemberNo(const QString& memberNo,
                                                   const std::optional<TRVAddressBookItem>& addressbook)
{
    if (!isSendable(memberNo, addressbook, false))
        return handleFailedToValid(&S::TRVHttpService_OnAddAddressBook);
    // The optional can be dereferenced because isSendable has already turned down an empty one.
    enqueue(TRVHttpChangeAddressBookRequest::initAddAddressBookWithTarget(this, memberNo, *addressbook));
}

void TRVServiceManager::changeAddressBookWithMemberNo(const QString& memberNo,
                                                      const std::optional<TRVAddressBookItem>& addressbook)
{
    if (!isSendable(memberNo, addressbook, true))
        return handleFailedToValid(&S::TRVHttpService_OnChangeAddressBook);
    // Addition and change share one request class; the factory called here is what tells them
    // apart.
    enqueue(TRVHttpChangeAddressBookRequest::initModifyAddressBookWithTarget(this, memberNo, *addressbook));
}

void TRVServiceManager::setDefaultAddressBookWithMemberNo(const QString& memberNo,
                                                          const QString& addressBookId, int type)
{
    if (!isBookType(type) || !isValidate(memberNo) || !isValidate(addressBookId))
        return handleFailedToValid(&S::TRVHttpService_SetDefaultAddressBook);
    // The type becomes its code only after isBookType has accepted it.
    enqueue(std::make_unique<TRVHttpSetDefaultAddressBookRequest>(this, memberNo, addressBookId,
                                                                  TRVServerCodes::addressBookCode(type)));
}

void TRVServiceManager::deleteAddressBookWithMemberNo(const QString& memberNo, const QString& addressBookId)
{
    if (!isValidate(memberNo) || !isValidate(addressBookId))
        return handleFailedToValid(&S::TRVHttpService_OnDeleteAddressBook);
    enqueue(std::make_unique<TRVHttpDeleteAddressBookRequest>(this, memberNo, addressBookId));
}

// Every answer, a refusal too, names its book, by which the caller tells the two lists apart.
void TRVServiceManager::queryAddressBookWithMemberNo(const QString& memberNo, int currentPage, int pageSize,
                                                     int type)
{
    // Worked out before the check because the refusal carries it too. So addressBookCode is also
    // called with types outside 0 and 1.
    const QString book = TRVServerCodes::addressBookCode(type);
    // Pages count from 1: page 1 with size 1 passes, page 0 or size 0 is refused.
    if (!isBookType(type) || !isValidate(memberNo) || currentPage < 1 || pageSize < 1)
        return handleFailedToValid(&S::TRVHttpService_OnGetAddressBook, book);
    enqueue(std::make_unique<TRVHttpQueryAddressBookRequest>(this, memberNo, QString::number(currentPage),
                                                             QString::number(pageSize), book));
}

void TRVServiceManager::getAlterationAddressBook(const QString& version, const QString& countryCode)
{
    if (!isValidate(version))
        return handleFailedToValid(&S::TRVHttpService_OnGetAlerationAddressBook);
    // Only the version decides about a refusal; countryCode is passed on unchecked.
    enqueue(std::make_unique<TRVHttpGetAlterationAddressBookRequest>(this, version, countryCode));
}

// Without a time stamp the server answers every row.
void TRVServiceManager::getThreeInOneCityWithUpdateTime(const QString& updateTime)
{
    enqueue(std::make_unique<TRVHttpGetThreeInOneCityRequest>(this, updateTime));
}
