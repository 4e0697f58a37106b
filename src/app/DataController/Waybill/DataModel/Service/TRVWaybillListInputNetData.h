/*
 * Holds the four texts of a list-page request and turns them into parameters when asked. The three
 * request classes add nothing of their own; they differ only in type, which the template needs so
 * that a copy comes out as the same class.
 */
#pragma once

#include "DataController/Common/TRVInputNetData.h"
#include "DataController/Common/TRVInputNetParams.h"

#include <QString>

// The parameters of a page of a member's list: "memNo", "pageNo", "pageSize"
// and "isSign", "" for a value not set. A copy carries all four.
template <class Derived> class TRVWaybillListPageInputNetData : public TRVInputNetData
{
public:
    const QString& userID() const { return m_userID; }
    void setUserID(const QString& userID) { m_userID = userID; }
    const QString& pageNumber() const { return m_pageNumber; }
    void setPageNumber(const QString& pageNumber) { m_pageNumber = pageNumber; }
    const QString& pageSize() const { return m_pageSize; }
    void setPageSize(const QString& pageSize) { m_pageSize = pageSize; }
    const QString& isSign() const { return m_isSign; }
    void setIsSign(const QString& isSign) { m_isSign = isSign; }

    QVariantMap& paramsDictionary() override
    {
        // The base's parameters come first and these four are added to them. No default is put in
        // for a page number, size or isSign left unset, so the caller sets them.
        return extendInputNetParams(TRVInputNetData::paramsDictionary(),
                                    {{QStringLiteral("memNo"), m_userID},
                                     {QStringLiteral("pageNo"), m_pageNumber},
                                     {QStringLiteral("pageSize"), m_pageSize},
                                     {QStringLiteral("isSign"), m_isSign}});
    }
    std::unique_ptr<TRVInputNetData> copy() const override
    {
        // The cast holds only when a class passes itself as Derived, as the three below do;
        // another class there would be undefined behaviour. Copying as Derived also keeps any
        // field such a class adds.
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

private:
    QString m_userID;
    QString m_pageNumber;
    QString m_pageSize;
    QString m_isSign;
};

// "waybill.recwaybill".
class TRVReceiveWaybillListInputNetData : public TRVWaybillListPageInputNetData<TRVReceiveWaybillListInputNetData>
{
};

// "waybill.sendwaybill".
class TRVSendWaybillListInputNetData : public TRVWaybillListPageInputNetData<TRVSendWaybillListInputNetData>
{
};

// "waybill.sendwaybillCN": isSign is the list's server code.
class TRVSendWaybillOrderListInputNetData
    : public TRVWaybillListPageInputNetData<TRVSendWaybillOrderListInputNetData>
{
};
