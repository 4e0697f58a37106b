// The address-book family: the member's sender ("S") and receiver ("R") books
// from the store, and the region and three-in-one increments.
#include "handlers/Envelope.h"
#include "handlers/HandlerSupport.h"
#include "handlers/MemberSupport.h"
#include "handlers/MethodTable.h"
#include "handlers/ShipmentSupport.h"
#include "store/Store.h"
#include "store/StoreRows.h"

#include <QDateTime>
#include <QJsonArray>

namespace devserver {

namespace {

// Request fields of an entry that are kept as they came, by column.
const char* const kEntryColumns[] = {"fullname",    "phone",       "qh",           "extnumber",  "mobile",
                                     "countryName", "countryCode", "provinceName", "provinceId", "cityName",
                                     "cityId",      "countyName",  "countyId",     "address",    "company",
                                     "postCode",    "userCardNo",  "userTaxNo"};

// The empty string and a lower-case "s" are refused too, so the callers answer a missing
// addressType as a bad parameter before it can select or change any rows.
bool isBook(const QString& type)
{
    return type == QLatin1String("S") || type == QLatin1String("R");
}

// Turns one address_book row into an entry of the page reply. Every value goes out as text, and a
// column that is null or absent from the row becomes an empty string, so each entry has the same
// keys.
QJsonObject entryJson(const QVariantMap& row)
{
    QJsonObject entry;
    for (const char* column : kEntryColumns)
        entry.insert(QLatin1String(column), row.value(QLatin1String(column)).toString());
    const QString mobile = row.value(QStringLiteral("mobile")).toString();
    entry.insert(QStringLiteral("userAddressId"), row.value(QStringLiteral("userAddressId")).toString());
    entry.insert(QStringLiteral("addressType"), row.value(QStringLiteral("addressType")).toString());
    // This and the country code below follow from the mobile number alone: an entry with one gets
    // "M" and "86", an entry with just a landline gets "P" and an empty code.
    entry.insert(QStringLiteral("phoneType"), mobile.isEmpty() ? QStringLiteral("P") : QStringLiteral("M"));
    entry.insert(QStringLiteral("mobilCode"), mobile.isEmpty() ? QString() : QStringLiteral("86"));
    entry.insert(QStringLiteral("regionCode"), row.value(QStringLiteral("regionCode")).toString());
    // Constant, because deleteEntry removes the row itself instead of marking it, so a row that
    // can be read here is not a deleted one.
    entry.insert(QStringLiteral("isDelete"), QStringLiteral("0"));
    entry.insert(QStringLiteral("isDefault"), row.value(QStringLiteral("isDefault")).toString());
    entry.insert(QStringLiteral("createTm"), row.value(QStringLiteral("createTm")).toString());
    entry.insert(QStringLiteral("modifiedTm"), row.value(QStringLiteral("modifiedTm")).toString());
    entry.insert(QStringLiteral("lastUseTime"), row.value(QStringLiteral("lastUseTime")).toString());
    return entry;
}

// One default per book: making an entry the default takes the mark from the others.
bool clearDefaults(Store& store, const QString& memberNo, const QString& book)
{
    // Bound to one member and one book, so the default of the member's other book keeps its mark.
    // Callers run it before they write the new mark, in the same transaction.
    return store.exec(
        QStringLiteral("UPDATE address_book SET isDefault = '0' WHERE memNo = :no AND addressType = :book"),
        {{QStringLiteral("no"), memberNo}, {QStringLiteral("book"), book}});
}

// An entry without an id is added, one with an id changes the member's entry of that id.
QJsonObject saveEntry(const Call& call, Store& store, const QVariantMap& member)
{
    // The owner comes from the member row handed in, not from a request field, and it is used in
    // every statement below.
    const QString memberNo = member.value(QStringLiteral("memNo")).toString();
    const QString book = call.param(QStringLiteral("addressType"));
    const QString id = call.param(QStringLiteral("userAddressId"));
    if (!isBook(book))
        return badParameter();
    // One of the two numbers is enough; the entry is refused only when both are empty.
    if (call.param(QStringLiteral("phone")).isEmpty() && call.param(QStringLiteral("mobile")).isEmpty())
        return badParameter(QStringLiteral("请填写联系电话"));
    QVariantMap binds;
    QStringList assignments;
    // Builds the binds and the SET list side by side, so that each "phone = :phone" has its value
    // under the same name. Only the fixed names of kEntryColumns become SQL text; what the request
    // sent is bound.
    for (const char* column : kEntryColumns) {
        const QString name = QLatin1String(column);
        binds.insert(name, given(call, name));
        assignments << name + QStringLiteral(" = :") + name;
    }
    // Anything but "1" counts as not default, so changing the default entry without sending
    // isDefault takes its mark away.
    const bool isDefault = call.param(QStringLiteral("isDefault")) == QLatin1String("1");
    binds.insert(QStringLiteral("isDefault"), isDefault ? QStringLiteral("1") : QStringLiteral("0"));
    binds.insert(QStringLiteral("memNo"), memberNo);
    binds.insert(QStringLiteral("addressType"), book);
    // Read once, so that the three time stamps of a new entry are equal.
    binds.insert(QStringLiteral("now"), serverNow());
    QString savedId = id;
    // Clearing the old default and writing the entry belong together: a lambda that returns false
    // makes the whole save count as failed.
    const bool saved = store.transaction([&] {
        // Has to come before the entry is written. Run afterwards, it would also wipe the mark
        // just given to this entry.
        if (isDefault && !clearDefaults(store, memberNo, book))
            return false;
        if (id.isEmpty()) {
            // The binds are named after the columns, so the same map serves as the new row. Only
            // "now" is no column: it is dropped here and its value goes into the three stamps
            // below.
            QVariantMap row = binds;
            row.remove(QStringLiteral("now"));
            // Set only when an entry is added, from the request's header; the UPDATE further down
            // leaves regionCode as it was.
            row.insert(QStringLiteral("regionCode"), call.header(QStringLiteral("region_code")));
            for (const char* stamp : {"createTm", "modifiedTm", "lastUseTime"})
                row.insert(QLatin1String(stamp), binds.value(QStringLiteral("now")));
            if (!insertRow(store, QStringLiteral("address_book"), row))
                return false;
            // SQLite answers with the rowid of the latest insert on the connection, so no other
            // insert may come between this and insertRow. The reply and the check after the
            // transaction use it as the userAddressId.
            const auto last = store.select(QStringLiteral("SELECT last_insert_rowid() AS id"));
            savedId =
                last && !last->isEmpty() ? last->first().value(QStringLiteral("id")).toString() : QString();
            return !savedId.isEmpty();
        }
        // Bound only for a change, as the INSERT has no such column. The UPDATE leaves createTm
        // and lastUseTime alone and sets just modifiedTm.
        binds.insert(QStringLiteral("id"), id);
        return store.exec(
            QStringLiteral("UPDATE address_book SET %1, isDefault = :isDefault, addressType = :addressType,"
                           " modifiedTm = :now WHERE userAddressId = :id AND memNo = :memNo")
                .arg(assignments.join(QStringLiteral(", "))),
            binds);
    });
    if (!saved)
        return storeFailure(call.method, store.errorString());
    // An UPDATE that matches no row is not an error in SQL, so an id that is unknown or belongs to
    // another member shows up only here, where it is answered as not found.
    const auto rows = store.select(
        QStringLiteral("SELECT userAddressId FROM address_book WHERE userAddressId = :id AND memNo = :no"),
        {{QStringLiteral("id"), savedId}, {QStringLiteral("no"), memberNo}});
    if (!rows || rows->isEmpty())
        return Envelope::failure(QStringLiteral("地址不存在"), Envelope::kNotFound);
    return Envelope::success(QJsonObject{{QStringLiteral("addressId"), savedId}});
}

// Finds an entry by id within the member's own rows. No value means that there is no such entry,
// that it belongs to someone else or that the query failed; setDefault and deleteEntry answer all
// three as not found.
std::optional<QVariantMap> memberEntry(Store& store, const QString& memberNo, const QString& id)
{
    const auto rows =
        store.select(QStringLiteral("SELECT * FROM address_book WHERE userAddressId = :id AND memNo = :no"),
                     {{QStringLiteral("id"), id}, {QStringLiteral("no"), memberNo}});
    if (!rows || rows->isEmpty())
        return std::nullopt;
    return rows->first();
}

// Makes an existing entry the default of its book without touching its other fields or modifiedTm.
QJsonObject setDefault(const Call& call, Store& store, const QVariantMap& member)
{
    const QString memberNo = member.value(QStringLiteral("memNo")).toString();
    const QString book = call.param(QStringLiteral("addressType"));
    const auto entry = memberEntry(store, memberNo, call.param(QStringLiteral("userAddressId")));
    if (!isBook(book))
        return badParameter();
    // The entry must lie in the book named by the call. Otherwise the marks of one book would be
    // cleared and the new one set in the other, which could then have two defaults.
    if (!entry || entry->value(QStringLiteral("addressType")).toString() != book)
        return Envelope::failure(QStringLiteral("地址不存在"), Envelope::kNotFound);
    const bool done = store.transaction([&] {
        // The order matters: && stops when clearing fails, and the new mark is written last so
        // that clearing cannot remove it. The id alone is enough in the UPDATE because memberEntry
        // has already tied it to the member.
        return clearDefaults(store, memberNo, book) &&
               store.exec(QStringLiteral("UPDATE address_book SET isDefault = '1' WHERE userAddressId = :id"),
                          {{QStringLiteral("id"), entry->value(QStringLiteral("userAddressId"))}});
    });
    return done ? Envelope::success(QJsonObject{}) : storeFailure(call.method, store.errorString());
}

// Removes the row for good. If it was the default entry, the book is left without one; no other
// entry takes its place.
QJsonObject deleteEntry(const Call& call, Store& store, const QVariantMap& member)
{
    const QString memberNo = member.value(QStringLiteral("memNo")).toString();
    // Ownership is settled by this lookup, since the DELETE below names only the id.
    const auto entry = memberEntry(store, memberNo, call.param(QStringLiteral("userAddressId")));
    if (!entry)
        return Envelope::failure(QStringLiteral("地址不存在"), Envelope::kNotFound);
    if (!store.exec(QStringLiteral("DELETE FROM address_book WHERE userAddressId = :id"),
                    {{QStringLiteral("id"), entry->value(QStringLiteral("userAddressId"))}}))
        return storeFailure(call.method, store.errorString());
    return Envelope::success(QJsonObject{});
}

// The default entry first, then the most recently changed.
QJsonObject page(const Call& call, Store& store, const QVariantMap& member)
{
    const QString book = call.param(QStringLiteral("addressType"));
    const Paging paging = pagingOf(call, QStringLiteral("currentPage"));
    if (!isBook(book) || !paging.isValid())
        return badParameter();
    // Reads the whole book, not just one page, because the totals need the full count; pageOf cuts
    // out the page afterwards. The descending userAddressId gives entries changed at the same time
    // a fixed order, so they do not jump between pages.
    const auto rows = store.select(
        QStringLiteral("SELECT * FROM address_book WHERE memNo = :no AND addressType = :book"
                       " ORDER BY isDefault DESC, modifiedTm DESC, userAddressId DESC"),
        {{QStringLiteral("no"), member.value(QStringLiteral("memNo"))}, {QStringLiteral("book"), book}});
    if (!rows)
        return storeFailure(call.method, store.errorString());
    QJsonArray entries;
    for (const QVariantMap& row : *rows)
        entries.append(entryJson(row));
    // The address book names its paging fields its own way.
    const QJsonObject fields = pagingFields(paging, entries.size());
    // Only the names differ: totalRecord goes out as totalCount and pageNo as currentPage.
    return Envelope::success(
        QJsonObject{{QStringLiteral("totalPage"), fields.value(QStringLiteral("totalPage"))},
                    {QStringLiteral("totalCount"), fields.value(QStringLiteral("totalRecord"))},
                    {QStringLiteral("currentPage"), fields.value(QStringLiteral("pageNo"))},
                    {QStringLiteral("pageSize"), fields.value(QStringLiteral("pageSize"))},
                    {QStringLiteral("result"), pageOf(entries, paging)}});
}

// The changes of this server's region data since the device's version: the
// rows of `region_change` (none unless a test or a person adds some) whose
// version is later, oldest first, with the latest version. Its places use the
// ids of the application's region database (mainland cities by area code:
// "021", "0755").
QJsonObject regionChanges(const Call& call, Store& store)
{
    const QString version = call.param(QStringLiteral("address_db_ver"));
    if (version.isEmpty())
        return badParameter();
    // Created on first use, so that the SELECT below finds a table even in a store that never had
    // a region change.
    store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS region_change (version INTEGER NOT NULL,"
                              " rangeid TEXT, countryCode TEXT, countryName TEXT, provinceid TEXT, provincename TEXT,"
                              " cityid TEXT, cityname TEXT, countyid TEXT, countyname TEXT, langCode TEXT,"
                              " cmdType TEXT)"));
    // The version is bound as a number, so that 10 counts as later than 9. Text that is no number
    // becomes 0 and gets every row with a version above 0.
    const auto rows = store.select(QStringLiteral("SELECT * FROM region_change WHERE version > :version"
                                                  " ORDER BY version, rowid"),
                                   {{QStringLiteral("version"), version.toLongLong()}});
    QJsonArray results;
    // Starts at the device's own version, so that the answer never falls below it. A device at 5
    // with rows of versions 6 and 8 is told 8; with no later rows it is told 5 again.
    qint64 latest = version.toLongLong();
    for (const QVariantMap& row : rows.value_or(QList<QVariantMap>())) {
        QJsonObject change;
        // Null columns are left out instead of being sent as empty text, and the version is sent
        // only once, for the whole answer.
        for (auto field = row.cbegin(); field != row.cend(); ++field) {
            if (field.key() != QLatin1String("version") && !field.value().isNull())
                change.insert(field.key(), field.value().toString());
        }
        results.append(change);
        latest = qMax(latest, row.value(QStringLiteral("version")).toLongLong());
    }
    // Without later rows the device's version goes back exactly as it came, so "007" stays "007"
    // and does not turn into "7".
    return Envelope::success(QJsonObject{
        {QStringLiteral("address_db_ver"), latest == version.toLongLong() ? version : QString::number(latest)},
        {QStringLiteral("results"), results}});
}

// A device without a time stamp gets every row; one with a time stamp has them all.
QJsonObject threeInOneCities(const Call& call, Store&)
{
    QJsonArray rows;
    if (call.param(QStringLiteral("updateTime")).isEmpty()) {
        // Two fixed rows. The first has a code of its own beside its cityCode and codeType "A";
        // the second repeats the cityCode as its code, with codeType "C".
        rows.append(QJsonObject{{QStringLiteral("cityCode"), QStringLiteral("021")},
                                {QStringLiteral("flag"), QStringLiteral("1")},
                                {QStringLiteral("code"), QStringLiteral("310115")},
                                {QStringLiteral("codeType"), QStringLiteral("A")},
                                {QStringLiteral("eOrder"), QStringLiteral("1")},
                                {QStringLiteral("linsheOrder"), QStringLiteral("0")},
                                {QStringLiteral("selfOrder"), QStringLiteral("1")},
                                {QStringLiteral("keyWord"), QString()}});
        rows.append(QJsonObject{{QStringLiteral("cityCode"), QStringLiteral("0755")},
                                {QStringLiteral("flag"), QStringLiteral("1")},
                                {QStringLiteral("code"), QStringLiteral("0755")},
                                {QStringLiteral("codeType"), QStringLiteral("C")},
                                {QStringLiteral("eOrder"), QStringLiteral("1")},
                                {QStringLiteral("linsheOrder"), QStringLiteral("1")},
                                {QStringLiteral("selfOrder"), QStringLiteral("0")},
                                {QStringLiteral("keyWord"), QString()}});
    }
    // The current time in milliseconds is sent in both cases. A device that returns it as
    // updateTime in its next call gets an empty list.
    return Envelope::success(
        QJsonObject{{QStringLiteral("updateTime"), QString::number(QDateTime::currentMSecsSinceEpoch())},
                    {QStringLiteral("threeInOneCity"), rows}});
}

} // namespace

void addAddressBookMethods(MethodTable& table)
{
    // Handlers wrapped in forMember take the member's row as a third argument. The last two are
    // added bare, as they need no member.
    table.add(QStringLiteral("qubix.userAddress"), forMember(saveEntry));
    table.add(QStringLiteral("qubix.updateIsDefault"), forMember(setDefault));
    table.add(QStringLiteral("qubix.deleteAddress"), forMember(deleteEntry));
    table.add(QStringLiteral("qubix.addressPage"), forMember(page));
    table.add(QStringLiteral("qubix.rangeAlter"), regionChanges);
    table.add(QStringLiteral("threeInOneCity"), threeInOneCities);
}

} // namespace devserver
