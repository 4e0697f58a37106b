/*
 * Guards the message and notification calls and enqueues a request for each accepted one.
 * Arguments that fail are reported through handleFailedToValid to the observer method of that
 * operation, and no request is made. Message types are numbers from 0 to 3 that travel as their
 * decimal text, without a detour through a code table.
 */
#include "Service/TRVServiceManager.h"

#include "Service/TRVServiceValidation.h"
#include "Service/details/protocolOperation/TRVHttpDeleteMessageRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetMyMessageRequest.h"
#include "Service/details/protocolOperation/TRVHttpMarkMessageAsReadRequest.h"
#include "Service/details/protocolOperation/TRVHttpMarkNotificationAsReadRequest.h"
#include "Service/details/protocolOperation/TRVHttpQueryUnreadMessageCount.h"

using S = TRVServiceDelegate;

namespace {
bool isMessageType(int type)
{
    // Shared by listing and deleting, so both accept the same types: 3 passes, 4 and -1 do not.
    return type >= 0 && type <= 3;
}
} // namespace

// Pages are passed on untested: the server answers a page out of range itself.
void TRVServiceManager::getMyMessagesWithMemberNo(const QString& memberNo, int msgType, int currentPage,
                                                  int pageSize)
{
    // Made before the check because a refusal names the type as well. A refused type 7 is thus
    // reported as "7".
    const QString type = QString::number(msgType);
    if (!isMessageType(msgType) || !isValidate(memberNo))
        return handleFailedToValid(&S::TRVHttpService_OnGetMyMessages, type);
    enqueue(std::make_unique<TRVHttpGetMyMessageRequest>(this, memberNo, type, QString::number(currentPage),
                                                         QString::number(pageSize)));
}

void TRVServiceManager::markMessageAsReadWithMemberNo(const QString& memberNo, const QString& messageId)
{
    if (!isValidate(memberNo) || !isValidate(messageId))
        return handleFailedToValid(&S::TRVHttpService_OnMarkMessageAsRead);
    enqueue(std::make_unique<TRVHttpMarkMessageAsReadRequest>(this, memberNo, messageId));
}

void TRVServiceManager::deleteMessageWithMemberNo(const QString& memberNo, const QStringList& messagesAry,
                                                  int type)
{
    // An empty list is refused, so a delete request names at least one entry. The entries
    // themselves are not tested.
    if (!isValidate(memberNo) || messagesAry.isEmpty() || !isMessageType(type))
        return handleFailedToValid(&S::TRVHttpService_OnDeleteMessage);
    // The list goes to the request as a whole: one call enqueues one request, however many
    // messages it names.
    enqueue(
        std::make_unique<TRVHttpDeleteMessageRequest>(this, memberNo, messagesAry, QString::number(type)));
}

void TRVServiceManager::queryUnreadMessageCountWithMemberNo(const QString& memberNo)
{
    if (!isValidate(memberNo))
        return handleFailedToValid(&S::TRVHttpService_OnQueryUnreadMessageCount);
    enqueue(std::make_unique<TRVHttpQueryUnreadMessageCount>(this, memberNo));
}

void TRVServiceManager::markNotificationAsReadWithMemberNo(const QString& memberNo,
                                                           const QString& notificationNo, const QString& type)
{
    // This type is a text from the caller and goes through isValidate only; the 0 to 3 range of
    // isMessageType is not applied to it.
    if (!isValidate(memberNo) || !isValidate(notificationNo) || !isValidate(type))
        return handleFailedToValid(&S::TRVHttpService_OnMarkNotificationAsRead);
    enqueue(std::make_unique<TRVHttpMarkNotificationAsReadRequest>(this, memberNo, notificationNo, type));
}
