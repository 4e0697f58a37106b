#include "DataController/Address/DataModel/UI/TRVAddressBookItemOutputUIData.h"

#include "DataController/Address/DataModel/Persistence/TRVAddressBookCachePersistentData.h"
#include "Persistence/TRVPersistentManager.h"

#include <QSet>

namespace {

QString flagText(bool flag)
{
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

TRVAddressBookItemOutputUIData TRVAddressBookItemOutputUIData::fromCache(const TRVAddressBookCachePersistentData& row,
                                                                         int type)
{
    TRVAddressBookItemOutputUIData entry;
#define TRV_FROM_ROW(field, setter, key) entry.setter(row.field());
    TRV_ADDRESS_BOOK_TEXT_FIELDS(TRV_FROM_ROW)
#undef TRV_FROM_ROW
    entry.setAddressBookType(type);
    entry.setIsDeleted(row.isDeleted() == QLatin1String("1"));
    entry.setIsDefault(row.isDefault() == QLatin1String("1"));
    return entry;
}

bool TRVAddressBookItemOutputUIData::save() const
{
    TRVAddressBookCachePersistentData row;
#define TRV_TO_ROW(field, setter, key) row.setter(field().value_or(QString()));
    TRV_ADDRESS_BOOK_TEXT_FIELDS(TRV_TO_ROW)
#undef TRV_TO_ROW
    row.setAddressBookType(TRVAddressBookCachePersistentData::bookText(addressBookType()));
    row.setIsDeleted(flagText(isDeleted()));
    row.setIsDefault(flagText(isDefault()));
    row.setCountryCode(QString::number(TRVPersistentManager::getInstance().m_countryCode()));
    const bool written = row.update();
    if (mark() >= 1 && mark() <= 3)
        TRVAddressBookCachePersistentData::setBestMatchAddressBook(row, addressBookType(), mark());
    return written;
}

QString TRVAddressBookItemOutputUIData::telephoneFormatString() const
{
    const QString area = areaCode().value_or(QString());
    return area.isEmpty() ? phone().value_or(QString()) : area + QLatin1Char('-') + phone().value_or(QString());
}

QString TRVAddressBookItemOutputUIData::addressDescription() const
{
    static const QSet<QString> chinese{QStringLiteral("CN"), QStringLiteral("HK"), QStringLiteral("MC"),
                                       QStringLiteral("TW")};
    if (!chinese.contains(countryID().value_or(QString())))
        return provinceName().value_or(QString(QLatin1String("")));
    return QStringLiteral("%1 %2 %3").arg(provinceName().value_or(QString()), cityName().value_or(QString()),
                                          countyName().value_or(QString()));
}
