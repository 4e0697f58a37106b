/*
 * Connects the shared address list to a region's form and to the screen that wants a pick: the
 * form comes from makeForm(), and a chosen entry goes to the delegate if one is set.
 */
#include "UI/Common/AddressForm/TRVRegionalAddressBookViewController.h"

#include "UI/Common/AddressForm/TRVRegionalAddressFormViewController.h"

TRVRegionalAddressBookViewController::TRVRegionalAddressBookViewController(int mode, QObject* parent)
    : TRVAddressBookListBase(0, mode, parent)
{
}

TRVRegionalAddressBookViewController::~TRVRegionalAddressBookViewController()
{
    m_delegate = nullptr;
}

void TRVRegionalAddressBookViewController::setAddressBookType(int type)
{
    // Any type but 0 counts as book 1, so asking for 5 while book 1 is shown changes nothing.
    type = type == 0 ? 0 : 1;
    if (type == addressBookType())
        return;
    switchBook(type);
    entries().model().stop();
}

TRVBaseViewController* TRVRegionalAddressBookViewController::formFor(int showType, const std::optional<Entry>& entry,
                                                                     std::function<void(TRVAnswerTicket)> saveSent)
{
    TRVBaseViewController* form = makeForm(addressBookType(), showType, entry);
    // A form of another class is returned as it is, without the callback.
    if (auto* addressForm = qobject_cast<TRVRegionalAddressFormViewController*>(form))
        addressForm->setSaveSent(std::move(saveSent));
    return form;
}

void TRVRegionalAddressBookViewController::handOver(const Entry& entry)
{
    if (m_delegate)
        m_delegate->AddressBookViewController(this, entry);
}
