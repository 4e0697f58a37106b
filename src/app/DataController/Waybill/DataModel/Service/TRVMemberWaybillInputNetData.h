#pragma once

#include "DataController/Common/TRVInputNetData.h"
#include "DataController/Common/TRVInputNetParams.h"

#include <QString>

// The parameters of the waybill requests that name a member and a waybill:
// "memNo" and "waybillNo", "" for a value not set. A copy carries both.
//   class TRVFooInputNetData : public TRVMemberWaybillInputNetData<TRVFooInputNetData> {};
template <class Derived> class TRVMemberWaybillInputNetData : public TRVInputNetData
{
public:
    const QString& userID() const { return m_userID; }
    void setUserID(const QString& userID) { m_userID = userID; }
    const QString& waybillID() const { return m_waybillID; }
    void setWaybillID(const QString& waybillID) { m_waybillID = waybillID; }

    QVariantMap& paramsDictionary() override
    {
        return extendInputNetParams(TRVInputNetData::paramsDictionary(),
                                    {{QStringLiteral("memNo"), m_userID}, {QStringLiteral("waybillNo"), m_waybillID}});
    }
    std::unique_ptr<TRVInputNetData> copy() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

private:
    QString m_userID;
    QString m_waybillID;
};
