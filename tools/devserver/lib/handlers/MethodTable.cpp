/*
 * Keeps the server's handlers in a map keyed by method name: standardMethods builds one table by
 * passing it through the family functions, and find looks a name up in it. A name added twice
 * keeps the later handler, so the order of those calls matters for duplicates.
 */
#include "handlers/MethodTable.h"

#include <QStringList>

namespace devserver {

void MethodTable::add(const QString& method, Handler handler, bool enciphered)
{
    m_entries[method] = MethodEntry{std::move(handler), enciphered};
}

const MethodEntry* MethodTable::find(const QString& method) const
{
    // The pointer leads into the map itself: later additions leave it valid, but it dies with the
    // table.
    const auto it = m_entries.find(method);
    return it == m_entries.end() ? nullptr : &it->second;
}

QStringList MethodTable::methods() const
{
    QStringList names;
    for (const auto& [name, entry] : m_entries)
        names.append(name);
    return names;
}

MethodTable standardMethods()
{
    MethodTable table;
    addSystemMethods(table);
    addWaybillMethods(table);
    addWaybillListMethods(table);
    addWaybillServiceMethods(table);
    addHongKongMethods(table);
    addGoodsCourierMethods(table);
    addMediaUploadMethods(table);
    addAccountMethods(table);
    addPrivilegeMethods(table);
    addMessageMethods(table);
    addToolMethods(table);
    addOrderMethods(table);
    addAddressBookMethods(table);
    addServicePointMethods(table);
    return table;
}

} // namespace devserver
