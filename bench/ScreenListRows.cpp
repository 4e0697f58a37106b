/*
 * Replaces a cache table's rows with numbered test rows inside one transaction, writing the shared
 * columns first and leaving the rest to the caller's `fill`.
 */
#include "ScreenListRows.h"

#include "DataController/Address/DataModel/Persistence/TRVAddressBookCachePersistentData.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillPersistentData.h"

#include <QString>

namespace screen_open {

void seedDeliveredRows(int rows, const std::function<void(TRVWaybillPersistentData& row, int i)>& fill)
{
    // `fill` is captured by reference, so the lambda has to run before this function returns.
    TRVWaybillPersistentData::inTransaction([rows, &fill] {
        TRVWaybillPersistentData::deleteAllObject();
        for (int i = 0; i < rows; ++i) {
            TRVWaybillPersistentData row;
            // Beyond 32 bits, hence the LL; 200 rows run from 612300000000 to 612300000199.
            row.setWaybillID(QString::number(612300000000LL + i));
            row.setWaybillStatus(QStringLiteral("4"));
            row.setIsSigned(QStringLiteral("1"));
            row.setIsSendOut(QStringLiteral("0"));
            row.setCountryCode(TRVWaybillPersistentData::currentCountryCode());
            // Comes after the shared columns, so `fill` can overwrite them, and before the save,
            // so its values are stored.
            fill(row, i);
            row.save();
        }
        return true;
    });
}

void seedSenderBook(int entries, const std::function<void(TRVAddressBookCachePersistentData& entry, int i)>& fill)
{
    TRVAddressBookCachePersistentData::inTransaction([entries, &fill] {
        TRVAddressBookCachePersistentData::deleteAllObject();
        // With zero entries the loop is skipped and the book stays empty.
        for (int i = 0; i < entries; ++i) {
            TRVAddressBookCachePersistentData entry;
            entry.setAddressBookID(QString::number(900000 + i));
            entry.setAddressBookType(TRVAddressBookCachePersistentData::bookText(0));
            entry.setPhoneType(QStringLiteral("M"));
            // No country code is set above; `fill` has to supply it.
            fill(entry, i);
            entry.save();
        }
        return true;
    });
}

} // namespace screen_open
