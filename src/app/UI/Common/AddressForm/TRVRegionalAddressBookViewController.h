#pragma once

#include "UI/Common/AddressForm/TRVAddressBookListBase.h"

#include "core/Delegate.h"

class TRVRegionalAddressBookViewController;

// The screen that opened a regional address book to pick a sender: it gets
// its own copy of the chosen entry (whose book type tells the book).
class TRVRegionalAddressBookDelegate
{
public:
    virtual ~TRVRegionalAddressBookDelegate() = default;
    virtual void AddressBookViewController(TRVRegionalAddressBookViewController* list,
                                           const TRVAddressBookItemOutputUIData& item) = 0;
};

// The address book of the Hong Kong, Macau and Taiwan and the overseas
// members: the sender book (book 0) as the regions show it, a pick going to
// a `TRVRegionalAddressBookDelegate`. A region gives the row cell and the form.
class TRVRegionalAddressBookViewController : public TRVAddressBookListBase
{
    Q_OBJECT
public:
    explicit TRVRegionalAddressBookViewController(int mode = ManageMode, QObject* parent = nullptr);
    ~TRVRegionalAddressBookViewController() override;

    void setAddressBookType(int type);
    void setDelegate(TRVRegionalAddressBookDelegate* delegate) { m_delegate = delegate; }
    TRVRegionalAddressBookDelegate* delegate() const { return m_delegate.get(); }

protected:
    // The region's form: a new entry (show type 0) or the given one (1).
    virtual TRVBaseViewController* makeForm(int book, int showType,
                                            const std::optional<TRVAddressBookItemOutputUIData>& entry) const = 0;

    TRVBaseViewController* formFor(int showType, const std::optional<Entry>& entry,
                                   std::function<void(TRVAnswerTicket)> saveSent) override;
    bool hasPicker() const override { return m_delegate.get() != nullptr; }
    void handOver(const Entry& entry) override;

private:
    ui::Delegate<TRVRegionalAddressBookDelegate> m_delegate;
};
