// The message family through the service manager, against the stand-in server.
#include "ServerMethodTest.h"

namespace {
using M = TRVServiceManager;
} // namespace

using MessageMethodsTest = ServerMethodTest;

// Each row gives a title, the call, the observer callback that must report it, the expected
// envelope and, where there is one, the data echoed with the answer. An empty envelope marks a
// call that must be refused; its callback is still named, since the caller hears of a refusal the
// same way.
TEST_F(MessageMethodsTest, EachMethodSendsItsFieldsOrIsRefused)
{
    // Page number and size go out unchecked, even 0 and -1, while an unknown type or an empty
    // member number is refused. A refused query still echoes its type, as with typed("4"). For
    // deletion an empty list is refused, but a list holding one empty id is sent.
    runCases({
        {"a page of shipment messages", [](M& m) { m.getMyMessagesWithMemberNo(kMember, 1, 1, 10); },
         "OnGetMyMessages",
         envelope("message.query", {{"memNo", kMember}, {"type", "1"}, {"pageNo", "1"}, {"pageSize", "10"}}),
         typed("1")},
        {"pages are not tested", [](M& m) { m.getMyMessagesWithMemberNo(kMember, 0, -1, 0); },
         "OnGetMyMessages",
         envelope("message.query", {{"memNo", kMember}, {"type", "0"}, {"pageNo", "-1"}, {"pageSize", "0"}}),
         typed("0")},
        {"messages of type 4",
         [](M& m) { m.getMyMessagesWithMemberNo(kMember, 4, 1, 10); },
         "OnGetMyMessages",
         {},
         typed("4")},
        {"messages while logged out",
         [](M& m) { m.getMyMessagesWithMemberNo("", 2, 1, 10); },
         "OnGetMyMessages",
         {},
         typed("2")},
        {"mark read", [](M& m) { m.markMessageAsReadWithMemberNo(kMember, "1001"); }, "OnMarkMessageAsRead",
         envelope("message.read", {{"memNo", kMember}, {"id", "1001"}})},
        {"mark read without id",
         [](M& m) { m.markMessageAsReadWithMemberNo(kMember, ""); },
         "OnMarkMessageAsRead",
         {}},
        {"delete two",
         [](M& m) {
             // Both ids travel in one request as a list, in the order given, and come back in the
             // echo together with the type as text.
             m.deleteMessageWithMemberNo(kMember, {"1001", "1002"}, 3);
         },
         "OnDeleteMessage",
         envelope("message.delete",
                  {{"memNo", kMember}, {"type", "3"}, {"ids", QStringList{"1001", "1002"}}}),
         {{"ids", QStringList{"1001", "1002"}}, {"type", "3"}}},
        {"delete an empty id",
         [](M& m) { m.deleteMessageWithMemberNo(kMember, {""}, 0); },
         "OnDeleteMessage",
         envelope("message.delete", {{"memNo", kMember}, {"type", "0"}, {"ids", QStringList{""}}}),
         {{"ids", QStringList{""}}, {"type", "0"}}},
        {"delete nothing", [](M& m) { m.deleteMessageWithMemberNo(kMember, {}, 1); }, "OnDeleteMessage", {}},
        {"delete of type 4",
         [](M& m) { m.deleteMessageWithMemberNo(kMember, {"1001"}, 4); },
         "OnDeleteMessage",
         {}},
        {"delete while logged out",
         [](M& m) { m.deleteMessageWithMemberNo("", {"1001"}, 1); },
         "OnDeleteMessage",
         {}},
        {"unread count", [](M& m) { m.queryUnreadMessageCountWithMemberNo(kMember); },
         "OnQueryUnreadMessageCount", envelope("message.amount", {{"memNo", kMember}})},
        {"unread count while logged out",
         [](M& m) { m.queryUnreadMessageCountWithMemberNo(""); },
         "OnQueryUnreadMessageCount",
         {}},
        {"push read", [](M& m) { m.markNotificationAsReadWithMemberNo(kMember, "612345678904", "005"); },
         "OnMarkNotificationAsRead",
         envelope("waybill.modifyPushMessage",
                  {{"memNo", kMember}, {"bizNo", "612345678904"}, {"type", "005"}})},
        {"push read without type",
         [](M& m) { m.markNotificationAsReadWithMemberNo(kMember, "612345678904", ""); },
         "OnMarkNotificationAsRead",
         {}},
    });
}

TEST_F(MessageMethodsTest, MessageTypesAreSentAsTheirDecimalText)
{
    // Each pair is the integer passed in and the text expected under "type". The four pairs are
    // the whole accepted range, since type 4 is refused above. The echoed flag says that the same
    // text also accompanies the answer, so a caller can tell which list it belongs to.
    checkCodes([](M& m, int type) { m.getMyMessagesWithMemberNo(kMember, type, 1, 5); }, "type",
               {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}}, /*echoed=*/true);
}
