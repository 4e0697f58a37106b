/*
 * Keeps an order's number, the remark and the operation code together, so that the body and the
 * result agree on which operation was asked for.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "order.changeOrder": reminds the courier of an order ("2") or cancels it ("3"); the answer repeats the
// operation.
class TRVHttpChangeOrderRequest : public TRVHttpRequest
{
public:
    // The operation code comes last, after the remark, though the body lists it earlier.
    TRVHttpChangeOrderRequest(TRVHttpRequestDelegate* target, const QString& memberNo, const QString& orderNo,
                              const QString& comments, const QString& type);

    const QString& memberNo() const { return m_memberNo; }
    const QString& orderNo() const { return m_orderNo; }
    const QString& comments() const { return m_comments; }
    const QString& type() const { return m_type; }

protected:
    void onCreateJsonData(QVariantMap& json) override;
    void onCreateResultDict(QVariantMap& result) override;

private:
    QString m_memberNo;
    QString m_orderNo;
    QString m_comments;
    QString m_type;
};
