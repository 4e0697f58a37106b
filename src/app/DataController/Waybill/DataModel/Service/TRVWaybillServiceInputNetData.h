/*
 * Builds the parameters for forwarding a waybill, cancelling that and deleting waybills. The first
 * two name one waybill through the shared member base, while deletion takes a list of numbers and
 * so has its own fields.
 */
#pragma once

#include "DataController/Waybill/DataModel/Service/TRVMemberWaybillInputNetData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillForwardFields.h"

#include <QString>
#include <QStringList>

// The parameters of forwarding and deletion, "" for a text not set.

// "waybill.change": the member, the waybill, the service point and the mark `type`.
class TRVWaybillForwardInputNetData : public TRVMemberWaybillInputNetData<TRVWaybillForwardInputNetData>
{
public:
    // This list is expanded three times in the class: for the accessors, the parameters and the
    // members. A field added to it therefore reaches all three.
    TRV_WAYBILL_FORWARD_INPUT_FIELDS(TRV_WAYBILL_INPUT_TEXT_ACCESSORS)

    QVariantMap& paramsDictionary() override
    {
// Makes one key and value pair per field. The comma after the last pair is allowed in a braced
// list, and m_##field must match the name the member macro below declares.
#define TRV_WAYBILL_FORWARD_PARAM(field, setter, key) {QStringLiteral(key), m_##field},
        return extendInputNetParams(TRVMemberWaybillInputNetData::paramsDictionary(),
                                    {TRV_WAYBILL_FORWARD_INPUT_FIELDS(TRV_WAYBILL_FORWARD_PARAM)});
#undef TRV_WAYBILL_FORWARD_PARAM
    }

private:
    TRV_WAYBILL_FORWARD_INPUT_FIELDS(TRV_WAYBILL_INPUT_TEXT_MEMBER)
};

// "waybill.cancelChange": "memNo" and "waybillNo".
class TRVWaybillCancelForwardInputNetData
    : public TRVMemberWaybillInputNetData<TRVWaybillCancelForwardInputNetData>
{
};

// "waybill.deleteWaybills": "memNo", "ids" and the side "type" ("0" received
// when not set, "1" sent).
class TRVWaybillDeleteInputNetData : public TRVInputNetData
{
public:
    const QString& userID() const { return m_userID; }
    void setUserID(const QString& userID) { m_userID = userID; }
    const QString& type() const { return m_type; }
    void setType(const QString& type) { m_type = type; }
    const QStringList& WaybillIDs() const { return m_waybillIDs; }
    void setWaybillIDs(const QStringList& waybillIDs) { m_waybillIDs = waybillIDs; }

    QVariantMap& paramsDictionary() override
    {
        // Only a null type becomes "0"; one set to "" stays "". The numbers go as one list under
        // "ids".
        return extendInputNetParams(TRVInputNetData::paramsDictionary(),
                                    {{QStringLiteral("memNo"), m_userID},
                                     {QStringLiteral("type"), m_type.isNull() ? QStringLiteral("0") : m_type},
                                     {QStringLiteral("ids"), m_waybillIDs}});
    }
    std::unique_ptr<TRVInputNetData> copy() const override
    {
        return std::make_unique<TRVWaybillDeleteInputNetData>(*this);
    }

private:
    QString m_userID;
    QString m_type;
    QStringList m_waybillIDs;
};
