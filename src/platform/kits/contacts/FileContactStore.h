#pragma once

#include "contacts/ContactStore.h"

namespace platform {

// The address book of this machine: a file (TRELVO_CONTACTS, or else
// home/Contacts.vcf), either vCards (as address books export them: N, FN and
// TEL, folded lines and escapes understood) or, for a name ending in .json, a
// list of {"firstName", "middleName", "lastName", "phones": [{"label",
// "number"}]}. A missing or unreadable file is an empty address book.
class FileContactStore final : public ContactStore
{
public:
    explicit FileContactStore(QString path = {}) : m_path(std::move(path)) {}
    static std::unique_ptr<FileContactStore> fromEnvironment();

    QList<Contact> contacts() override;
    QString path() const;

    static QList<Contact> parseVCards(const QString& text);
    static QList<Contact> parseJson(const QByteArray& json);

private:
    QString m_path;
};

} // namespace platform
