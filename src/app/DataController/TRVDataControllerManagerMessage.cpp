// The member's messages: pages of four types with a cached first page, read
// marks, deletions hidden until answered, and the unread count.
#include "DataController/TRVDataControllerManager.h"

#include "Common/TRVStringUtils.h"
#include "DataController/Message/DataModel/Persistence/TRVMessageCachePersistentData.h"
#include "DataController/Message/DataModel/UI/TRVMessageCountOutputUIData.h"
#include "DataController/Message/DataModel/UI/TRVMessageInputUIData.h"
#include "DataController/Message/DataModel/UI/TRVMessageListOutputUIData.h"
#include "DataController/Message/TRVMessageDataController.h"
#include "Service/TRVServiceManager.h"

#include <limits>

namespace {

using Answer = void (TRVDataControllerManager::*)(const platform::Error&, const QVariantMap&);

// The list broadcast and answer handler of each facade type, by the server's type text "0" to "3".
struct MessageKind
{
    // Facade number 1 to 4, one above the server's 0 to 3.
    int type;
    TRVBroadcast broadcast;
    Answer handler;
};

// Row order matters: kindOf() reaches a row by type - 1, and the four list handlers below name
// rows 0 to 3 directly. A row moved or inserted in the middle would send answers out on another
// type's broadcast.
const MessageKind kKinds[] = {
    {1, &TRVDataControllerInterface::TRVDataController_GetShipmentMessageListDidFinished,
     &TRVDataControllerManager::TRVHttpService_OnGetMyShipmentMessages},
    {2, &TRVDataControllerInterface::TRVDataController_GetShipmentOutgoingMessageListDidFinished,
     &TRVDataControllerManager::TRVHttpService_OnGetMyOutgoingShipmentMessages},
    {3, &TRVDataControllerInterface::TRVDataController_GetShipmentIncomingMessageListDidFinished,
     &TRVDataControllerManager::TRVHttpService_OnGetMyIncomingShipmentMessages},
    {4, &TRVDataControllerInterface::TRVDataController_GetOtherMessageListDidFinished,
     &TRVDataControllerManager::TRVHttpService_OnGetMyOtherMessages},
};

// Gives null for a type outside 1 to 4, which callers use as their test for a valid type.
// Otherwise the pointer leads into the static table and needs no release.
const MessageKind* kindOf(int type)
{
    return type >= 1 && type <= 4 ? &kKinds[type - 1] : nullptr;
}

// A page text's leading number; one beyond the integer range goes as 0.
int messagePageValue(const QString& text)
{
    const qint64 value = TRVStringUtils::integerValue(text);
    // The range is checked in 64 bits before the cast, since narrowing first would turn 4294967297
    // into 1. Negative numbers inside the int range pass through unchanged.
    return value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()
               ? 0
               : static_cast<int>(value);
}

} // namespace

// A first-page request can be answered twice: from the cache during this call, and later by the
// server. A null record or unknown type gets a ticket but no request.
TRVAnswerTicket TRVDataControllerManager::getMessageListWithData(const TRVMessageListInputUIData* data)
{
    // Created before anything is sent and kept until the return, so the cached broadcast and the
    // service call both happen within its scope.
    const TRVAnswerTicket::Issuing issuing;
    const MessageKind* kind = data ? kindOf(data->messageType()) : nullptr;
    if (!kind)
        return issuing.ticket();
    // The text is compared exactly, so only "1" itself brings up the cached page; later pages go
    // straight to the server.
    if (data->pageNumber() == QLatin1String("1")) {
        const auto cached = TRVMessageListOutputUIData::getCacheDataWithType(kind->type, messageFilterArray());
        // An empty page is held back, so listeners are not shown an empty list while the server's
        // answer is still on its way.
        if (cached && !cached->results().isEmpty())
            send(kind->broadcast, &*cached);
    }
    // The server counts types from 0, so facade type 3 is asked for as 2. The answer carries that
    // number back as the text "2", from which TRVHttpService_OnGetMyMessages finds type 3 again.
    service().getMyMessagesWithMemberNo(memberNo(), kind->type - 1, messagePageValue(data->pageNumber()),
                                        messagePageValue(data->pageSize()));
    return issuing.ticket();
}

TRVAnswerTicket TRVDataControllerManager::markMessageAsReadWithData(const TRVMessageMarkInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().markMessageAsReadWithMemberNo(memberNo(), data->messageID());
    return issuing.ticket();
}

// A record without a bizID is treated like a missing one: the caller gets a ticket, but no request
// goes out.
TRVAnswerTicket TRVDataControllerManager::markNotificationAsReadWithData(const TRVNotificationMarkInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data && !data->bizID().isEmpty())
        service().markNotificationAsReadWithMemberNo(memberNo(), data->bizID(), data->notificationType());
    return issuing.ticket();
}

// Works on the running list of deletions rather than on this call's IDs alone. The same list is
// handed to the cache read and to the parsing of list answers.
TRVAnswerTicket TRVDataControllerManager::deleteMessageWithData(const TRVMessageDeleteInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (!data || data->messageIDs().isEmpty())
        return issuing.ticket();
    // Has to come before the service call, which is given the whole list. With A still in it,
    // deleting B sends both A and B.
    messageFilterArray().append(data->messageIDs());
    // 4 is no type: the service manager refuses it.
    const int type = kindOf(data->type()) ? data->type() - 1 : 4;
    service().deleteMessageWithMemberNo(memberNo(), messageFilterArray(), type);
    return issuing.ticket();
}

// What is asked for is the number of unread messages, whatever the name says; the answer comes
// back through TRVHttpService_OnQueryUnreadMessageCount.
TRVAnswerTicket TRVDataControllerManager::getMessageUnsignedCount()
{
    const TRVAnswerTicket::Issuing issuing;
    service().queryUnreadMessageCountWithMemberNo(memberNo());
    return issuing.ticket();
}

// The answer names the type it was asked for; an answer of no known type is dropped.
void TRVDataControllerManager::TRVHttpService_OnGetMyMessages(const platform::Error& error,
                                                              const QVariantMap& result)
{
    // The stored value must really be a string: a number 2 matches no row, and a missing key gives
    // an invalid QVariant, which matches none either.
    const QVariant type = result.value(QStringLiteral("type"));
    for (const MessageKind& kind : kKinds) {
        if (type.typeId() == QMetaType::QString && type.toString() == QString::number(kind.type - 1))
            return (this->*kind.handler)(error, result);
    }
}

namespace {

// A list answer goes out on its own broadcast only, never as an expired login.
void answerMessageList(TRVDataControllerManager& facade, const MessageKind& kind, const platform::Error& error,
                       const QVariantMap& result)
{
    // The parser gets the facade's type number, not the server's, along with the deletion list. It
    // may give no page, and then nothing is broadcast.
    const auto page = TRVMessageDataController().messageListDataWithDictionary(result, error, kind.type,
                                                                               facade.messageFilterArray());
    if (!page)
        return;
    // As every broadcast goes out (TRVDataControllerManager::send): under the
    // ticket of the request it answers, and what a listener starts meanwhile
    // is an operation of its own.
    page->setTicket(TRVAnswerTicket::answering());
    // Must stand after setTicket(): the ticket being answered is read first, then an empty one
    // takes its place until the function ends.
    const TRVAnswerTicket::Answering listening{TRVAnswerTicket()};
    (static_cast<TRVDataControllerInterface&>(facade).*kind.broadcast)(&*page);
}

} // namespace

// Reached through the handler pointer in kKinds and bound to row 0, facade type 1. The next three
// handlers follow the same pattern, so a row's handler and the index used here must agree.
void TRVDataControllerManager::TRVHttpService_OnGetMyShipmentMessages(const platform::Error& error,
                                                                      const QVariantMap& result)
{
    answerMessageList(*this, kKinds[0], error, result);
}

void TRVDataControllerManager::TRVHttpService_OnGetMyOutgoingShipmentMessages(const platform::Error& error,
                                                                              const QVariantMap& result)
{
    answerMessageList(*this, kKinds[1], error, result);
}

void TRVDataControllerManager::TRVHttpService_OnGetMyIncomingShipmentMessages(const platform::Error& error,
                                                                              const QVariantMap& result)
{
    answerMessageList(*this, kKinds[2], error, result);
}

void TRVDataControllerManager::TRVHttpService_OnGetMyOtherMessages(const platform::Error& error,
                                                                   const QVariantMap& result)
{
    answerMessageList(*this, kKinds[3], error, result);
}

void TRVDataControllerManager::TRVHttpService_OnMarkMessageAsRead(const platform::Error& error,
                                                                  const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_MarkMessageAsReadDidFinished,
                    TRVMessageDataController().markMessageAsReadDataWithDictionary(result, error));
}

void TRVDataControllerManager::TRVHttpService_OnMarkNotificationAsRead(const platform::Error& error,
                                                                       const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_MarkNotificationAsReadDidFinished,
                    TRVMessageDataController().markNotificationAsReadDataWithDictionary(result, error));
}

// The parser gets the deletion list as it stands when the answer arrives, not as it was when the
// request was sent.
void TRVDataControllerManager::TRVHttpService_OnDeleteMessage(const platform::Error& error,
                                                              const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_DeleteMessageDidFinished,
                    TRVMessageDataController().deleteMessageDataWithDictionary(result, error, messageFilterArray()));
}

void TRVDataControllerManager::TRVHttpService_OnQueryUnreadMessageCount(const platform::Error& error,
                                                                        const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_GetMessageUnsignedCountDidFinished,
                    TRVMessageDataController().messageUnsignedCountWithDictionary(result, error));
}
