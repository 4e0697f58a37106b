/*
 * Checks deleting, forwarding and cancelling of waybills, and the memos kept on the device. A
 * deletion puts its numbers into the filter list of its side, received or sent, which hides them
 * until an answer takes them out again and deletes their cached rows. The first tests feed replies
 * directly to the facade's handlers, and the later ones send real requests to a test server and
 * wait for notifications. Cached rows, filter lists and the logged-in member are shared state, so
 * the order of the steps inside a test matters.
 */
#include "TestSupport.h"
#include "StandInServerFixture.h"
#include "WaybillTestSupport.h"

#include "DataController/Waybill/DataModel/Persistence/TRVWaybillMemoPersistentData.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillPersistentData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillMemoOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillServiceInputUIData.h"
#include "Persistence/TRVPersistentManager.h"

#include <gtest/gtest.h>

#include <algorithm>

using platform::Error;

namespace {

using testing_support::kSampleMember;

// isSendOut is the side of the list: "0" for received, "1" for sent. One number may have a row on
// each side, and writing the second leaves the first in place. The ASSERT ends only this helper,
// not the calling test, which runs on after a failed write.
void cacheRow(const QString& number, const QString& isSendOut)
{
    TRVWaybillPersistentData row;
    row.setWaybillID(number);
    row.setIsSigned(QStringLiteral("1"));
    row.setIsSendOut(isSendOut);
    row.setCountryCode(TRVWaybillPersistentData::currentCountryCode());
    ASSERT_TRUE(row.update());
}

// Reads the rows of both sides without a condition, so a number cached on both sides appears
// twice. The tests compare the result in the order in which the rows are returned.
QStringList cachedNumbers()
{
    QStringList numbers;
    for (const TRVWaybillPersistentData& row : TRVWaybillPersistentData::findBySQL())
        numbers << row.waybillID();
    return numbers;
}

// The type is the side the answer speaks for, "1" for sent and "0" for received, in the same
// values as a row's isSendOut. The ids are the numbers to release there.
QVariantMap deleteReply(const QVariant& status, const QString& type, const QStringList& ids)
{
    QVariantMap reply = waybillReply(status, QVariantMap(), "删除成功");
    reply.insert(QStringLiteral("type"), type);
    reply.insert(QStringLiteral("ids"), ids);
    return reply;
}

} // namespace

// A waybill can stand in both lists: an answer releases its numbers, and
// deletes their cached rows, on its own side only, whatever the status.
TEST(WaybillDeleteAnswer, ReleasesItsNumbersAndTheirCachedRowsOnItsOwnSideWhateverTheStatus)
{
    FacadeFixture f;
    RecordingListener listener;
    f.facade.addObserver(&listener);
    // A stands on both sides, B only among the sent and C only among the received, so a deletion
    // that ignores the side shows up as a missing A.
    cacheRow("A", "0");
    cacheRow("B", "1");
    cacheRow("C", "0");
    cacheRow("A", "1");
    // A is listed twice among the received on purpose: one answer naming A must remove both
    // entries and leave only C.
    f.facade.setIncomingWaybillFilterArray({"A", "C", "A"});
    f.facade.setOutgoingWaybillFilterArray({"B", "A"});

    // Status "0" means that the server did not delete, yet the sent numbers A and B are released
    // and their rows deleted. Releasing on success only would keep them hidden with no further
    // answer due.
    f.facade.TRVHttpService_OnDeleteShipments(Error::success(), deleteReply("0", "1", {"A", "B"}));
    EXPECT_EQ(f.facade.outgoingWaybillFilterArray(), QStringList());
    EXPECT_EQ(f.facade.incomingWaybillFilterArray(), (QStringList{"A", "C", "A"})) << "the received side still waits";
    EXPECT_EQ(cachedNumbers(), (QStringList{"A", "C"})) << "the received rows stay";
    ASSERT_EQ(listener.names(), QStringList{"DeleteWaybillDidFinished"});
    EXPECT_EQ(listener.heard.back().status, QStringLiteral("0"));

    // The received side turns from A, C, A into C, and the cache loses the last row of A. C stays
    // in both because the answer does not name it.
    f.facade.TRVHttpService_OnDeleteShipments(Error::success(), deleteReply("1", "0", {"A"}));
    EXPECT_EQ(f.facade.incomingWaybillFilterArray(), QStringList{"C"});
    EXPECT_EQ(cachedNumbers(), QStringList{"C"});

    // A refused request carries no "ids": the numbers wait for the next delete.
    f.facade.TRVHttpService_OnDeleteShipments(refusedArguments(), refusedReply());
    EXPECT_EQ(f.facade.incomingWaybillFilterArray(), QStringList{"C"});
    EXPECT_EQ(cachedNumbers(), QStringList{"C"});
    EXPECT_EQ(listener.heard.back().message, QStringLiteral("网络异常"));

    // An answer that names no side releases and deletes on both.
    cacheRow("D", "1");
    // D waits among the sent while C still waits among the received, so one answer naming both
    // numbers has to clear both lists and the whole cache.
    f.facade.setOutgoingWaybillFilterArray({"D"});
    QVariantMap sideless = deleteReply("1", QString(), {"C", "D"});
    sideless.remove(QStringLiteral("type"));
    f.facade.TRVHttpService_OnDeleteShipments(Error::success(), sideless);
    EXPECT_TRUE(f.facade.incomingWaybillFilterArray().isEmpty());
    EXPECT_TRUE(f.facade.outgoingWaybillFilterArray().isEmpty());
    EXPECT_TRUE(cachedNumbers().isEmpty());

    // The four answers before this one were each heard once, so mid(4) leaves what this reply
    // causes. A reply with error code "001" is heard twice, and the login failure must come before
    // the deletion's own answer.
    f.facade.TRVHttpService_OnDeleteShipments(Error::success(), waybillReply("0", QVariant(), "请重新登录", "001"));
    EXPECT_EQ(listener.names().mid(4), (QStringList{"AuthorizeFaildDidFinished", "DeleteWaybillDidFinished"}));
}

// Forwarding and changing share one handler, and the reply's type decides whether observers hear
// of it: "1" and "2" do, while a missing or other type stays silent even with status "1". Each
// case gets a new facade and listener, so no name is left over from the case before.
TEST(WaybillForwardAnswer, OnlyForwardingAndChangingAreHeardAsForwardAnswers)
{
    struct Case
    {
        const char* name;
        QVariant type;
        bool heard;
    };
    const Case cases[] = {{"forwarding", "1", true}, {"changing", "2", true}, {"no type", QVariant(), false},
                          {"another type", "3", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FacadeFixture f;
        RecordingListener listener;
        f.facade.addObserver(&listener);
        QVariantMap reply = waybillReply("1", QVariantMap(), "转寄成功");
        if (c.type.isValid())
            reply.insert(QStringLiteral("type"), c.type);
        f.facade.TRVHttpService_OnTransferDelivery(Error::success(), reply);
        EXPECT_EQ(listener.names(), c.heard ? QStringList{"ForwardWaybillDidFinished"} : QStringList());
    }
}

// The memo is read from the local table and returned by the call itself, without a request or a
// notification. A stored but empty memo gives the same answer as a missing one: status "0" and no
// memo text.
TEST(WaybillMemo, TheLookupAnswersFromTheDeviceAndAnEmptyMemoIsNoMemo)
{
    // The number contains a quote and SQL words and must be treated as plain text throughout. It
    // has to find its own memo, quote included, and must not match the other rows.
    const QString quoted = QStringLiteral("61' OR 1=1 --");
    for (const auto& [number, text] : {std::pair<QString, QString>{"612345678901", "放门卫"},
                                       {"612345678902", ""}, {quoted, "它's mine"}}) {
        TRVWaybillMemoPersistentData row;
        row.setWaybillID(number);
        row.setMemo(text);
        ASSERT_TRUE(row.update());
    }
    // A second write under the same number replaces the text instead of adding a row: four writes
    // for three numbers leave three rows.
    TRVWaybillMemoPersistentData again;
    again.setWaybillID(QStringLiteral("612345678901"));
    again.setMemo(QStringLiteral("放前台"));
    ASSERT_TRUE(again.update());
    EXPECT_EQ(TRVWaybillMemoPersistentData::findBySQL().size(), 3) << "the number's row took the new text";

    struct Case
    {
        const char* name;
        std::optional<QString> number;
        std::optional<QString> status, message, memo;
    };
    const Case cases[] = {
        {"a memo", "612345678901", "1", "获取运单备注成功", "放前台"},
        {"a number with a quote", quoted, "1", "获取运单备注成功", "它's mine"},
        {"an empty memo", "612345678902", "0", "获取运单备注失败", std::nullopt},
        {"no memo", "612345678909", "0", "获取运单备注失败", std::nullopt},
        {"no record", std::nullopt, "0", "获取运单备注失败", std::nullopt},
    };
    FacadeFixture f;
    RecordingListener listener;
    f.facade.addObserver(&listener);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRVWaybillMemoInputUIData input;
        if (c.number)
            input.setWaybillID(*c.number);
        // The last case passes a null pointer, which must be answered like a number without a
        // memo.
        const TRVWaybillMemoOutputUIData answer = f.facade.getWaybillMemoWithData(c.number ? &input : nullptr);
        EXPECT_EQ(answer.status(), c.status);
        EXPECT_EQ(answer.message(), c.message);
        EXPECT_EQ(answer.memo(), c.memo);
    }
    EXPECT_TRUE(listener.heard.empty());
}

// --- Against the stand-in server --------------------------------------------

namespace {

// Nobody is logged in after SetUp. A test that expects its request to reach the server must set
// the member first, and the refusal test relies on there being none.
class WaybillServices : public StandInServerTest
{
protected:
    void SetUp() override
    {
        StandInServerTest::SetUp();
        facade().addObserver(&listener);
    }
    // The count is the total since the test began, not the number of new notifications, so
    // successive waits in one test ask for 1, 2, 3.
    bool waitForHeard(size_t count)
    {
        return testing_support::waitUntil([&] { return listener.heard.size() >= count; });
    }
    // Returns without waiting for the answer, and the input is gone by then. The facade must
    // therefore take what it needs during the call and keep no pointer to it.
    void remove(bool sentSide, const QStringList& numbers)
    {
        TRVWaybillDeleteInputUIData input;
        input.setIsSendOut(sentSide);
        input.setWaybillIDs(numbers);
        facade().deleteWaybillWithData(&input);
    }
    // The "ids" of every delete request the server received, in any order.
    QList<QStringList> deleteRequests()
    {
        QList<QStringList> sent;
        for (const auto& request : server().requestLog().requests()) {
            if (request.method == u"waybill.deleteWaybills")
                sent << request.params.value(QStringLiteral("ids")).toStringList();
        }
        // Requests sent close together may arrive in either order, so they are sorted by the
        // length of their lists. Lists of equal length have no fixed order, so a test with several
        // requests needs a different length for each.
        std::sort(sent.begin(), sent.end(), [](const QStringList& a, const QStringList& b) { return a.size() < b.size(); });
        return sent;
    }

    RecordingListener listener;
};

} // namespace

// The second deletion starts while the first is unanswered, so its request carries both numbers:
// the waiting 612345678901 and the new 612345678904. There must be no wait between the two calls,
// or the first answer could release its number and the second request would be shorter.
TEST_F(WaybillServices, DeletesBeforeAnyAnswerSendTheWholeListOfTheirSideAndTheAnswersReleaseIt)
{
    TRVPersistentManager::getInstance().setM_userID(kSampleMember);
    cacheRow("612345678901", "0");
    cacheRow("612345678904", "0");
    cacheRow("612345678903", "1");

    remove(false, {"612345678901"});
    EXPECT_EQ(facade().incomingWaybillFilterArray(), QStringList{"612345678901"}) << "hidden at once";
    remove(false, {"612345678904"});
    EXPECT_EQ(facade().incomingWaybillFilterArray(), (QStringList{"612345678901", "612345678904"}));
    ASSERT_TRUE(waitForHeard(2));

    EXPECT_EQ(deleteRequests(), (QList<QStringList>{{"612345678901"}, {"612345678901", "612345678904"}}));
    // Whichever request arrived last, the member and the side are the same for both, so only these
    // two parameters are checked here.
    const auto last = server().requestLog().last(QStringLiteral("waybill.deleteWaybills"));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->params.value("memNo"), kSampleMember);
    EXPECT_EQ(last->params.value("type"), QStringLiteral("0"));
    EXPECT_EQ(listener.names(), (QStringList{"DeleteWaybillDidFinished", "DeleteWaybillDidFinished"}));
    EXPECT_EQ(listener.heard.back().status, QStringLiteral("1"));
    EXPECT_TRUE(facade().incomingWaybillFilterArray().isEmpty());
    EXPECT_EQ(cachedNumbers(), QStringList{"612345678903"}) << "the sent side's row stays";
}

// Nobody logged in: the deletion is refused and nothing waits for it, so
// that no row stays hidden and the next member's deletion names only its own.
TEST_F(WaybillServices, ADeleteRefusedForWantOfAMemberLeavesNothingPending)
{
    remove(true, {"612345678903"}); // nobody logged in
    ASSERT_TRUE(waitForHeard(1));
    // The refusal is still heard, but the number must have left the filter list and no request may
    // have gone out.
    EXPECT_EQ(listener.heard.back().message, QStringLiteral("网络异常"));
    EXPECT_TRUE(facade().outgoingWaybillFilterArray().isEmpty());
    EXPECT_TRUE(deleteRequests().isEmpty());

    TRVPersistentManager::getInstance().setM_userID(kSampleMember);
    // The request must name 612345678907 alone. Had the refused 612345678903 stayed in the list,
    // it would be sent along in the name of this member.
    remove(true, {"612345678907"});
    ASSERT_TRUE(waitForHeard(2));
    EXPECT_EQ(deleteRequests(), (QList<QStringList>{{"612345678907"}}));
    EXPECT_EQ(server().requestLog().last(QStringLiteral("waybill.deleteWaybills"))->params.value("type"),
              QStringLiteral("1"));
    EXPECT_TRUE(facade().outgoingWaybillFilterArray().isEmpty());

    const size_t heard = listener.heard.size();
    // A null input causes no notification at all, unlike the refusal above. The clock and the
    // event queue have to run first, or a late notification would go unnoticed.
    facade().deleteWaybillWithData(nullptr);
    testing_support::clock().settle();
    testing_support::processEvents();
    EXPECT_EQ(listener.heard.size(), heard);
}

// Forwards, takes it back, then tries to take it back again. The steps depend on each other: the
// first cancellation works only because the server has recorded the forwarding, and the second
// fails because nothing is left to cancel.
TEST_F(WaybillServices, AMemberForwardsAShipmentToAServicePointAndTakesItBack)
{
    TRVPersistentManager::getInstance().setM_userID(kSampleMember);
    TRVWaybillForwardInputUIData forward;
    forward.setWaybillID(QStringLiteral("612345678904"));
    forward.setStoreID(QStringLiteral("S001"));
    forward.setStoreName(QStringLiteral("蓝犀·徐汇店"));
    forward.setVirtualAddr(QStringLiteral("V-01"));
    forward.setDeptCode(QStringLiteral("021A"));
    // A type set by the caller has no effect: the request must carry "1", the value for
    // forwarding.
    forward.setType(QStringLiteral("ignored"));
    facade().forwardWaybillWithData(&forward);
    ASSERT_TRUE(waitForHeard(1));
    const auto sent = server().requestLog().last(QStringLiteral("waybill.change"));
    ASSERT_TRUE(sent);
    const QVariantMap expected{{"type", "1"},           {"memNo", kSampleMember},        {"waybillNo", "612345678904"},
                               {"virtualAddr", "V-01"}, {"deptCode", "021A"},      {"store_name", "蓝犀·徐汇店"},
                               {"store_id", "S001"}};
    // Only the expected parameters are compared, one by one, so the request may hold others
    // without failing the test.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(sent->params.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(listener.names(), QStringList{"ForwardWaybillDidFinished"});
    EXPECT_EQ(listener.heard.back().status, QStringLiteral("1"));

    TRVWaybillCancelForwardInputUIData cancel;
    cancel.setWaybillID(QStringLiteral("612345678904"));
    facade().cancelForwardWaybillWithData(&cancel);
    ASSERT_TRUE(waitForHeard(2));
    const auto cancelled = server().requestLog().last(QStringLiteral("waybill.cancelChange"));
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled->params.value("memNo"), kSampleMember);
    EXPECT_EQ(cancelled->params.value("waybillNo"), QStringLiteral("612345678904"));
    EXPECT_EQ(listener.names().last(), QStringLiteral("CancelForwardWaybillDidFinished"));
    EXPECT_EQ(listener.heard.back().status, QStringLiteral("1"));

    // The same cancellation again is answered by the server with status "0" and its own message. A
    // refusal on the device would have no status.
    facade().cancelForwardWaybillWithData(&cancel);
    ASSERT_TRUE(waitForHeard(3));
    EXPECT_EQ(listener.heard.back().status, QStringLiteral("0"));
    EXPECT_EQ(listener.heard.back().message, QStringLiteral("该运单没有转寄"));
}

// The store name, virtual address and department code are missing, so the request is refused on
// the device and "waybill.change" is not called. Although a successful reply without a type goes
// unheard, this refusal must still arrive as a forward answer, or a screen waiting for one would
// hear nothing.
TEST_F(WaybillServices, AForwardWithAValueMissingIsRefusedAndStillHeardAsAForwardAnswer)
{
    TRVPersistentManager::getInstance().setM_userID(kSampleMember);
    TRVWaybillForwardInputUIData forward;
    forward.setWaybillID(QStringLiteral("612345678904"));
    forward.setStoreID(QStringLiteral("S001"));
    facade().forwardWaybillWithData(&forward);
    ASSERT_TRUE(waitForHeard(1));
    EXPECT_EQ(listener.names(), QStringList{"ForwardWaybillDidFinished"});
    EXPECT_EQ(listener.heard.back().status, std::nullopt);
    EXPECT_EQ(listener.heard.back().message, QStringLiteral("网络异常"));
    EXPECT_FALSE(server().requestLog().last(QStringLiteral("waybill.change")));
}
