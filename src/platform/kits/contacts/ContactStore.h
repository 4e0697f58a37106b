#pragma once

#include <QList>
#include <QString>

namespace platform {

struct ContactPhone
{
    QString identifier; // stable within its contact
    QString label;      // "cell", "home", "work", ... as the card says; may be empty
    QString number;     // as written, blanks and signs included
};

struct Contact
{
    QString identifier;
    QString firstName;
    QString middleName;
    QString lastName;
    QList<ContactPhone> phones;
};

// The people of the device's address book, for the contact picker.
class ContactStore
{
public:
    virtual ~ContactStore() = default;
    virtual QList<Contact> contacts() = 0;
};

} // namespace platform
