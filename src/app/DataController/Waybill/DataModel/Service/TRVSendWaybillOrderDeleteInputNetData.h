#pragma once

#include "DataController/Common/TRVInputNetData.h"
#include "DataController/Common/TRVInputNetParams.h"

#include <QString>
#include <QStringList>

// The parameters of "waybill.deleteSendWaybillsCN": "memNo" ("" when not
// set), the list's server code "type" ("0" when not set) and the order
// numbers "ids". A copy carries all three.
class TRVSendWaybillOrderDeleteInputNetData : public TRVInputNetData
{
public:
    const QString& userID() const { return m_userID; }
    void setUserID(const QString& userID) { m_userID = userID; }
    const QString& isSign() const { return m_isSign; }
    void setIsSign(const QString& isSign) { m_isSign = isSign; }
    const QStringList& orderIDs() const { return m_orderIDs; }
    void setOrderIDs(const QStringList& orderIDs) { m_orderIDs = orderIDs; }

    QVariantMap& paramsDictionary() override
    {
        return extendInputNetParams(TRVInputNetData::paramsDictionary(),
                                    {{QStringLiteral("memNo"), m_userID},
                                     {QStringLiteral("type"), m_isSign.isNull() ? QStringLiteral("0") : m_isSign},
                                     {QStringLiteral("ids"), m_orderIDs}});
    }
    std::unique_ptr<TRVInputNetData> copy() const override
    {
        return std::make_unique<TRVSendWaybillOrderDeleteInputNetData>(*this);
    }

private:
    QString m_userID;
    QString m_isSign;
    QStringList m_orderIDs;
};
