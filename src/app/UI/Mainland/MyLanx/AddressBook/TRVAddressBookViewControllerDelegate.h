#pragma once

class TRVAddressBookItemOutputUIData;
class TRVAddressBookViewController;

// The screen that opened an address book to pick an entry: it gets its own
// copy of the chosen entry (whose book type tells the book it came from).
class TRVAddressBookViewControllerDelegate
{
public:
    virtual ~TRVAddressBookViewControllerDelegate() = default;
    virtual void AddressBookViewController(TRVAddressBookViewController* list,
                                           const TRVAddressBookItemOutputUIData& item) = 0;
};
