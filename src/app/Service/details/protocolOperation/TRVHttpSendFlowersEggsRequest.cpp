/*
 * Sends or withdraws flowers, eggs or a tag for a courier under "user.sendFlowersEggs". One
 * request covers all these cases: the constructor keeps nine texts and onCreateJsonData sends
 * every one of them, whatever the case, so the values alone tell the service what is meant.
 */
#include "Service/details/protocolOperation/TRVHttpSendFlowersEggsRequest.h"

#include "Persistence/TRVPersistentManager.h"

// The courier's number comes before the name, and the two tag values come before the type.
TRVHttpSendFlowersEggsRequest::TRVHttpSendFlowersEggsRequest(
    TRVHttpRequestDelegate* target, const QString& memberNo, const QString& waybillNo, const QString& empNo,
    const QString& empName, const QString& evaluteType, const QString& operationType, const QString& tagId,
    const QString& tagName, const QString& type)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnSendFlowersEggs,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("user.sendFlowersEggs")),
      m_memberNo(memberNo), m_waybillNo(waybillNo), m_empNo(empNo), m_empName(empName),
      m_evaluteType(evaluteType), m_operationType(operationType), m_tagId(tagId), m_tagName(tagName),
      m_type(type)
{
}

void TRVHttpSendFlowersEggsRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // m_operationType goes out as "isAdd" and m_evaluteType as "evaluateType". The tag keys are
    // present even when their texts are empty, since no key is skipped.
    json.insert(QStringLiteral("requstParams"), QVariantMap{{QStringLiteral("waybillNo"), m_waybillNo},
                                                            {QStringLiteral("memNo"), m_memberNo},
                                                            {QStringLiteral("empName"), m_empName},
                                                            {QStringLiteral("empNo"), m_empNo},
                                                            {QStringLiteral("evaluateType"), m_evaluteType},
                                                            {QStringLiteral("isAdd"), m_operationType},
                                                            {QStringLiteral("tagId"), m_tagId},
                                                            {QStringLiteral("tagName"), m_tagName},
                                                            {QStringLiteral("type"), m_type}});
}
