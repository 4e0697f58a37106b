#pragma once

#include "contacts/ContactStore.h"

namespace platform::fakes {

// The address book the test gives.
class FakeContactStore final : public ContactStore
{
public:
    QList<Contact> contacts() override { return m_contacts; }
    void setContacts(const QList<Contact>& contacts) { m_contacts = contacts; }

private:
    QList<Contact> m_contacts;
};

} // namespace platform::fakes
