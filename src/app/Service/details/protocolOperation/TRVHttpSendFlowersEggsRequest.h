/*
 * Declares the request for flowers, eggs and tags; the choice between giving and taking back is
 * data, not a separate class or method.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "user.sendFlowersEggs": gives a courier flowers or eggs, or an impression tag, or
// takes them back.
class TRVHttpSendFlowersEggsRequest : public TRVHttpRequest
{
public:
    // Nine texts in a row: the compiler cannot tell a swapped pair, so match calls to this order,
    // which is also the order of the fields.
    TRVHttpSendFlowersEggsRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                  const QString& waybillNo, const QString& empNo, const QString& empName,
                                  const QString& evaluteType, const QString& operationType,
                                  const QString& tagId, const QString& tagName, const QString& type);

    const QString& memberNo() const { return m_memberNo; }
    const QString& waybillNo() const { return m_waybillNo; }
    const QString& empNo() const { return m_empNo; }
    const QString& empName() const { return m_empName; }
    const QString& evaluteType() const { return m_evaluteType; }
    const QString& operationType() const { return m_operationType; }
    const QString& tagId() const { return m_tagId; }
    const QString& tagName() const { return m_tagName; }
    const QString& type() const { return m_type; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
    QString m_waybillNo;
    QString m_empNo;
    QString m_empName;
    QString m_evaluteType;
    // Becomes "isAdd" in the body.
    QString m_operationType;
    QString m_tagId;
    QString m_tagName;
    // A value apart from m_evaluteType, sent under its own key "type".
    QString m_type;
};
