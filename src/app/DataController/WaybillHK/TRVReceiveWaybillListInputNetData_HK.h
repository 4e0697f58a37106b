#pragma once

#include "DataController/Waybill/DataModel/Service/TRVWaybillListInputNetData.h"

// "waybill.recwaybillHK": the list page's parameters, "isSign" "1" for the
// delivered list and "0" for the other.
class TRVReceiveWaybillListInputNetData_HK
    : public TRVWaybillListPageInputNetData<TRVReceiveWaybillListInputNetData_HK>
{
public:
    TRVReceiveWaybillListInputNetData_HK() { setIsSign(false); }

    bool isSign() const { return TRVWaybillListPageInputNetData::isSign() == u"1"; }
    void setIsSign(bool isSign) { TRVWaybillListPageInputNetData::setIsSign(isSign ? QStringLiteral("1") : QStringLiteral("0")); }
};
