#include "DataControllerTestSupport.h"
#include "StandInServerFixture.h"
#include "TestSupport.h"

#include "DataController/Address/DataModel/Persistence/TRVAddressBookCachePersistentData.h"
#include "DataController/Address/DataModel/Persistence/TRVRegionLanguageTables.h"
#include "DataController/Address/DataModel/Persistence/TRVThreeInOnePersistentData.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookAddOutputUIData.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookInputUIData.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookListOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"

#include "Error.h"
#include "Scheduler.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <map>

using platform::Error;

namespace {

const char* const kBookMember = "100000001";

// The id decides what the record is good for: an add is refused with one and a change is refused
// without one. The city name is left unset on purpose, and the add case expects it to be sent as
// an empty text.
TRVAddressBookItemInputUIData entryToSave(const char* id, int type, bool isDefault)
{
    TRVAddressBookItemInputUIData data;
    // An empty id is left unset rather than stored as empty text, so the record looks like one
    // that never had an id.
    if (*id)
        data.setAddressBookID(QString::fromUtf8(id));
    data.setType(type);
    data.setName(QStringLiteral("王五"));
    data.setMobile(QStringLiteral("13700137000"));
    data.setAreaCode(QStringLiteral("021"));
    data.setExtPhoneNumber(QStringLiteral("8"));
    data.setCountryID(QStringLiteral("CN"));
    data.setProvinceID(QStringLiteral("440000"));
    data.setProvinceName(QStringLiteral("广东省"));
    data.setCityID(QStringLiteral("440300"));
    data.setCountyName(QStringLiteral("南山区"));
    // The quote and the SQL text must reach the server unchanged; the add case compares them
    // character for character.
    data.setAddress(QStringLiteral("Xi'an Road ' OR 1=1 --"));
    data.setIsDefault(isDefault);
    data.setUserTaxID(QStringLiteral("T1"));
    return data;
}

// Page and size are passed as text so that tests can ask for "01" or "x", which a number could not
// express.
TRVAddressBookListInputUIData pageRequest(const char* page, const char* size = "5")
{
    TRVAddressBookListInputUIData data;
    data.setPageNumber(QString::fromUtf8(page));
    data.setPageSize(QString::fromUtf8(size));
    return data;
}

// What a list screen heard: "cache" or "server", and the ids with their marks.
struct HeardPage
{
    bool isCache = false;
    // Stays optional because absence has a meaning: a request refused before sending has no
    // status, while a server's refusal has "0".
    std::optional<QString> status;
    std::optional<QString> pageNumber;
    QStringList entries; // "id:mark"
};

// Gives "id:type:mark", with the book as the letter stored in the row: type 0 appears as S and
// type 1 as R. A default sender reads "a:S:3" and an unmarked one "b:S:".
QStringList cachedRows()
{
    QStringList rows;
    for (const auto& row : TRVAddressBookCachePersistentData::findBySQL(TRVSqlClause(QStringLiteral("order by addressBookID"))))
        rows << row.addressBookID() + u':' + row.addressBookType() + u':' + row.mark();
    return rows;
}

class PageListener : public RecordingListener
{
public:
    std::vector<HeardPage> pages;
    PageListener()
    {
        // The needed values are copied out during the callback, so tests never use the record's
        // pointer afterwards. The hook captures this, so a copied listener would still write into
        // the original's pages.
        onHeard = [this](const QString&, const TRVOutputUIData* data) {
            const auto* page = TRVDataControllerInterface::recordAs<TRVAddressBookListOutputUIData>(data);
            // Other broadcasts are still counted in heard, but leave no entry in pages.
            if (!page)
                return;
            HeardPage heardPage{page->isCache(), page->status(), page->pageNumber(), {}};
            // A page without a list is recorded with no entries. An unmarked entry reads "b:0"
            // here, unlike the empty mark that cachedRows() shows.
            for (const auto& entry : page->results().value_or(QList<TRVAddressBookItemOutputUIData>()))
                heardPage.entries << entry.addressBookID().value_or(QString()) + u':' + QString::number(entry.mark());
            pages.push_back(heardPage);
        };
    }
};

// ---------------------------------------------------------------------------
// What the server receives.

struct BookRequestCase
{
    const char* name;
    bool loggedIn;
    std::function<void(TRVDataControllerManager&)> ask;
    const char* method; // nullptr: refused before sending
    // The fields a case cares about, not the whole request: further parameters are not reported.
    // The change case, for example, names just three.
    std::map<QString, QString> params;
    const char* broadcast;
};

// Type 0 is sent as "S", while 5 and 7 both become "R". Each input record is a local of its lambda
// and is gone before the answer is awaited, so the facade cannot lean on its pointer after the
// call. The page "01" is read as a number and sent as "1", whereas "x" is refused.
const BookRequestCase kBookRequests[] = {
    {"an add sends every field, a receiver for any type but 0, the default as \"1\"", true,
     [](auto& f) { const auto d = entryToSave("", 5, true); f.addAddressBookWithData(&d); },
     "qubix.userAddress",
     {{"memNo", kBookMember}, {"addressType", "R"}, {"userAddressId", ""}, {"fullname", "王五"}, {"mobile", "13700137000"},
      {"qh", "021"}, {"extnumber", "8"}, {"countryCode", "CN"}, {"provinceId", "440000"}, {"provinceName", "广东省"},
      {"cityId", "440300"}, {"cityName", ""}, {"countyName", "南山区"}, {"isDefault", "1"}, {"userTaxNo", "T1"},
      {"address", "Xi'an Road ' OR 1=1 --"}},
     "AddAddressBookDidFinished"},
    {"an add of an entry with an id is refused", true,
     [](auto& f) { const auto d = entryToSave("1", 0, false); f.addAddressBookWithData(&d); }, nullptr, {},
     "AddAddressBookDidFinished"},
    {"the same entry is changed", true,
     [](auto& f) { const auto d = entryToSave("1", 0, false); f.updateAddressBookWithData(&d); },
     "qubix.userAddress", {{"userAddressId", "1"}, {"addressType", "S"}, {"isDefault", "0"}},
     "UpdateAddressBookDidFinished"},
    {"a change without an id is refused", true,
     [](auto& f) { const auto d = entryToSave("", 0, false); f.updateAddressBookWithData(&d); }, nullptr, {},
     "UpdateAddressBookDidFinished"},
    {"an add without login is refused", false,
     [](auto& f) { const auto d = entryToSave("", 0, false); f.addAddressBookWithData(&d); }, nullptr, {},
     "AddAddressBookDidFinished"},
    {"set default of a receiver for any type but 0", true,
     [](auto& f) { const auto d = entryToSave("2", 7, false); f.setDefaultAddressBookWithData(&d); },
     "qubix.updateIsDefault", {{"addressType", "R"}, {"userAddressId", "2"}, {"memNo", kBookMember}},
     "SetDefaultAddressBookDidFinished"},
    {"delete", true,
     [](auto& f) {
         TRVAddressBookDeleteInputUIData d;
         d.setAddressBookID(QStringLiteral("2"));
         f.deleteAddressBookWithData(&d);
     },
     "qubix.deleteAddress", {{"memNo", kBookMember}, {"userAddressId", "2"}}, "DeleteAddressBookDidFinished"},
    {"a sender page", true, [](auto& f) { const auto d = pageRequest("2", "10"); f.getSenderAddressBookListWithData(&d); },
     "qubix.addressPage", {{"addressType", "S"}, {"currentPage", "2"}, {"pageSize", "10"}, {"memNo", kBookMember}},
     "GetSenderAddressBookListDidFinished"},
    {"a receiver page asked as \"01\"", true,
     [](auto& f) { const auto d = pageRequest("01"); f.getReciverAddressBookListWithData(&d); },
     "qubix.addressPage", {{"addressType", "R"}, {"currentPage", "1"}}, "GetReciverAddressBookListDidFinished"},
    {"a page that is no number is refused and still reaches its book", true,
     [](auto& f) { const auto d = pageRequest("x"); f.getReciverAddressBookListWithData(&d); }, nullptr, {},
     "GetReciverAddressBookListDidFinished"},
    {"a page without a record is refused", true, [](auto& f) { f.getSenderAddressBookListWithData(nullptr); }, nullptr,
     {}, "GetSenderAddressBookListDidFinished"},
};

class AddressBookRequests : public StandInServerTest
{
};

} // namespace

TEST_F(AddressBookRequests, EachRequestSendsTheFieldsTheServerExpects)
{
    for (const BookRequestCase& c : kBookRequests) {
        SCOPED_TRACE(c.name);
        // The login comes before the request because memNo is taken from the stored user id, and
        // the case without login must not inherit a member from the case before.
        if (c.loggedIn)
            TRVPersistentManager::getInstance().setM_userID(QString::fromUtf8(kBookMember));
        else
            TRVPersistentManager::getInstance().logout();
        // Without this, a refused case would see the requests of earlier cases and fail its check
        // for an empty log.
        server().requestLog().clear();
        RecordingListener listener;
        facade().addObserver(&listener);

        c.ask(facade());
        // Refused cases wait here too, since a refusal is broadcast under the same name as an
        // answer would be.
        ASSERT_TRUE(testing_support::waitUntil([&] { return !listener.heard.empty(); }));
        EXPECT_EQ(listener.heard.back().name, QString::fromUtf8(c.broadcast));
        if (!c.method) {
            // A refusal looks the same whatever caused it: nothing in the log, no status and the
            // general network message.
            EXPECT_TRUE(server().requestLog().requests().isEmpty());
            EXPECT_EQ(listener.heard.back().status, std::nullopt);
            EXPECT_EQ(listener.heard.back().message, QStringLiteral("网络异常"));
        } else {
            const auto request = server().requestLog().last(QString::fromUtf8(c.method));
            ASSERT_TRUE(request);
            for (const auto& [key, value] : c.params) {
                // The presence check comes first because a missing key also reads as empty text,
                // and would pass for fields expected to be "", such as userAddressId in an add.
                ASSERT_TRUE(request->params.contains(key)) << key.toStdString();
                EXPECT_EQ(request->params.value(key).toString(), value) << key.toStdString();
            }
            // Whether the server accepted the request does not matter here; having any status
            // separates its answer from a local refusal.
            EXPECT_TRUE(listener.heard.back().status.has_value()) << "the server answered";
        }
        // The listener lives for one round of the loop, so the facade must let go of it before the
        // round ends.
        facade().removeObserver(&listener);
    }
}

TEST_F(AddressBookRequests, AMissingRecordSendsNothingExceptForAPage)
{
    RecordingListener listener;
    facade().addObserver(&listener);
    TRVPersistentManager::getInstance().setM_userID(QString::fromUtf8(kBookMember));
    // The four calls that write are silent without a record, unlike a page request, which is
    // broadcast as refused when given none.
    facade().addAddressBookWithData(nullptr);
    facade().updateAddressBookWithData(nullptr);
    facade().setDefaultAddressBookWithData(nullptr);
    facade().deleteAddressBookWithData(nullptr);
    // There is no event to wait for when silence is expected, so pending timers and events are run
    // first. Otherwise a late broadcast would go unnoticed.
    testing_support::clock().settle();
    testing_support::processEvents();
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_TRUE(server().requestLog().requests().isEmpty());
    facade().removeObserver(&listener);
}

TEST_F(AddressBookRequests, TheFirstPageShowsTheCacheAtOnceAndTheServersPageReplacesIt)
{
    TRVPersistentManager::getInstance().setM_userID(QString::fromUtf8(kBookMember));
    PageListener listener;
    facade().addObserver(&listener);
    const auto first = pageRequest("1");

    facade().getSenderAddressBookListWithData(&first);
    EXPECT_TRUE(listener.pages.empty()) << "nothing cached yet";
    // Exactly one page is expected: with an empty cache there is no cached page to come before the
    // server's.
    ASSERT_TRUE(testing_support::waitUntil([&] { return listener.pages.size() == 1; }));
    EXPECT_FALSE(listener.pages[0].isCache);
    EXPECT_EQ(listener.pages[0].status, QStringLiteral("1"));
    ASSERT_EQ(listener.pages[0].entries.size(), 1);
    EXPECT_TRUE(listener.pages[0].entries[0].endsWith(QStringLiteral(":3"))) << "the member's default sender";
    // The id is the server's choice, so it is cut from the entry: "12:3" would give "12". The
    // later checks are built from it.
    const QString senderId = listener.pages[0].entries[0].section(u':', 0, 0);
    EXPECT_EQ(cachedRows(), QStringList{senderId + QStringLiteral(":S:3")});
    EXPECT_EQ(facade().bestMatchAddressBookAddressBook()->addressBookID(), senderId);

    facade().getSenderAddressBookListWithData(&first);
    // No waiting between the call and this check: the count is already 2 on return, because the
    // cached page is broadcast synchronously.
    ASSERT_EQ(listener.pages.size(), 2u) << "the cached page is heard inside the call";
    EXPECT_TRUE(listener.pages[1].isCache);
    EXPECT_EQ(listener.pages[1].pageNumber, QStringLiteral("0"));
    // The row keeps mark 3, yet the page read from the cache shows 0. A screen learns the mark
    // from the server's page, not from the cached one.
    EXPECT_EQ(listener.pages[1].entries, QStringList{senderId + QStringLiteral(":0")});
    ASSERT_TRUE(testing_support::waitUntil([&] { return listener.pages.size() == 3; }));
    EXPECT_FALSE(listener.pages[2].isCache);

    // The receiver book has no rows yet, although the sender book has, so one page is added and it
    // is the server's.
    facade().getReciverAddressBookListWithData(&first);
    ASSERT_TRUE(testing_support::waitUntil([&] { return listener.pages.size() == 4; }));
    ASSERT_EQ(listener.pages[3].entries.size(), 1);
    EXPECT_TRUE(listener.pages[3].entries[0].endsWith(QStringLiteral(":0"))) << "receivers are never marked";
    // One sender and one receiver: caching the receiver page left the sender row in place.
    EXPECT_EQ(cachedRows().size(), 2);
    facade().removeObserver(&listener);
}

TEST_F(AddressBookRequests, ADeletedEntryLeavesTheCacheEvenWhenTheServerRefuses)
{
    TRVPersistentManager::getInstance().setM_userID(QString::fromUtf8(kBookMember));
    RecordingListener listener;
    facade().addObserver(&listener);
    // Planted directly in the table under an id the server does not know, so the delete is sure to
    // be refused. The mark shows that a marked row is removed as well.
    TRVAddressBookItemOutputUIData cached;
    cached.setAddressBookID(QStringLiteral("424242"));
    cached.setMark(1);
    ASSERT_TRUE(cached.save());

    TRVAddressBookDeleteInputUIData gone;
    gone.setAddressBookID(QStringLiteral("424242"));
    facade().deleteAddressBookWithData(&gone);
    ASSERT_TRUE(testing_support::waitUntil([&] { return !listener.heard.empty(); }));
    // A "0" here proves the request was sent and answered; a refusal before sending would have had
    // no status at all.
    EXPECT_EQ(listener.heard.back().status, QStringLiteral("0")) << "the server has no such entry";
    EXPECT_TRUE(cachedRows().isEmpty());
    facade().removeObserver(&listener);
}

// ---------------------------------------------------------------------------
// Replies turned into records, delivered as the service manager does.

namespace {

using Forwarder = void (TRVServiceManager::*)(const TRVHttpAnswer&);

class AddressBookAnswers : public testing::Test
{
protected:
    void SetUp() override { fixture.facade.addObserver(&listener); }
    void TearDown() override { fixture.facade.removeObserver(&listener); }

    // Calls one of the service manager's handlers as if the request had just ended, with success
    // as the default error. The records are cleared first, so the checks after it concern this
    // reply, provided nothing from an earlier request is still pending. Timers and events are then
    // run, because the broadcast may come after the handler returns.
    void deliver(Forwarder forward, const QVariantMap& reply, const Error& error = Error::success())
    {
        listener.pages.clear();
        listener.heard.clear();
        (fixture.service.manager.*forward)({error, reply});
        testing_support::clock().settle();
        testing_support::processEvents();
    }

    // The listener is declared after the fixture and is therefore destroyed before it, so TearDown
    // has to unregister it while both still exist.
    FacadeFixture fixture;
    PageListener listener;
};

// Covers the mixed shapes a reply may have: a default given as a number and as text, a default
// that is also deleted, a list element that is no object, and an entry with nothing but an id.
// Five elements thus give four entries.
const char* kSenderPage = R"({"status":"1","message":"","type":"S","result":{"totalPage":2,"totalCount":"7",
  "currentPage":"1","pageSize":"5","result":[
  {"userAddressId":"a","addressType":"S","fullname":"甲","isDefault":1,"isDelete":"0","qh":"021","phone":null},
  {"userAddressId":"b","isDefault":"1","isDelete":"1"},
  {"userAddressId":"c","isDefault":"0"},
  "not an entry",
  {"userAddressId":"d"}]}})";

} // namespace

TEST_F(AddressBookAnswers, PagesAreRoutedByTheirBookAndOnlyTheLiveSenderDefaultIsMarked)
{
    deliver(&TRVServiceManager::TRVHttpService_OnGetAddressBook, json(kSenderPage));
    EXPECT_EQ(listener.names(), QStringList{"GetSenderAddressBookListDidFinished"});
    ASSERT_EQ(listener.pages.size(), 1u);
    // The text in the middle of the list is skipped without ending the reading, so "d" is still
    // there.
    EXPECT_EQ(listener.pages[0].entries, (QStringList{"a:3", "b:0", "c:0", "d:0"}))
        << "a number 1 is \"1\"; a deleted default is not the default";
    EXPECT_EQ(cachedRows(), (QStringList{"a:S:3", "b:S:", "c:S:", "d:S:"}));

    QVariantMap receivers = json(kSenderPage);
    // Only the outer type changes; entry "a" still says "S" inside. It is nevertheless stored as
    // "a:R:", so the book comes from the page and not from its entries.
    receivers.insert(QStringLiteral("type"), QStringLiteral("R"));
    deliver(&TRVServiceManager::TRVHttpService_OnGetAddressBook, receivers);
    EXPECT_EQ(listener.names(), QStringList{"GetReciverAddressBookListDidFinished"});
    EXPECT_EQ(listener.pages[0].entries, (QStringList{"a:0", "b:0", "c:0", "d:0"}));
    EXPECT_EQ(cachedRows(), (QStringList{"a:R:", "b:R:", "c:R:", "d:R:"})) << "one row per id: the receiver page took them";

    // An unknown type and a missing one are both dropped without a broadcast, as there is no book
    // to send the page to.
    for (const char* type : {"X", ""}) {
        SCOPED_TRACE(type);
        QVariantMap other = json(kSenderPage);
        if (*type)
            other.insert(QStringLiteral("type"), QString::fromUtf8(type));
        else
            other.remove(QStringLiteral("type"));
        deliver(&TRVServiceManager::TRVHttpService_OnGetAddressBook, other);
        EXPECT_TRUE(listener.heard.empty());
    }
}

TEST_F(AddressBookAnswers, TheFieldsOfAnEntryAreTheServersAndAPageWithoutListIsEmpty)
{
    // The checks run inside the callback, so without this flag the test would pass if nothing were
    // broadcast.
    bool seen = false;
    // Replaces the hook that PageListener installs, so listener.pages stays empty from here on.
    listener.onHeard = [&](const QString&, const TRVOutputUIData* data) {
        const auto* page = TRVDataControllerInterface::recordAs<TRVAddressBookListOutputUIData>(data);
        ASSERT_TRUE(page);
        seen = true;
        EXPECT_EQ(page->totalPage(), QStringLiteral("2"));
        EXPECT_EQ(page->totalRecord(), QStringLiteral("7"));
        ASSERT_TRUE(page->results());
        const TRVAddressBookItemOutputUIData& a = page->results()->first();
        EXPECT_EQ(a.name(), QStringLiteral("甲"));
        EXPECT_EQ(a.areaCode(), QStringLiteral("021"));
        EXPECT_EQ(a.phone(), QLatin1String("")) << "null is the empty text";
        EXPECT_EQ(a.mobile(), std::nullopt) << "a key left out is absent";
        EXPECT_EQ(a.telephoneFormatString(), QStringLiteral("021-"));
        EXPECT_EQ(a.addressBookType(), 0);
    };
    deliver(&TRVServiceManager::TRVHttpService_OnGetAddressBook, json(kSenderPage));
    EXPECT_TRUE(seen);

    // The checks above describe the first reply and would fail on the next one, so they are taken
    // off. A second listener with its own hook records the page instead.
    listener.onHeard = nullptr;
    PageListener pages;
    fixture.facade.addObserver(&pages);
    // The first page in number, but with status "0" and a null list. The page is still broadcast,
    // with no entries, and the cache is not emptied as a successful empty page would do.
    deliver(&TRVServiceManager::TRVHttpService_OnGetAddressBook,
            json(R"({"status":"0","message":"忙","type":"S","result":{"currentPage":"1","result":null}})"));
    ASSERT_EQ(pages.pages.size(), 1u);
    EXPECT_TRUE(pages.pages[0].entries.isEmpty());
    EXPECT_EQ(cachedRows(), (QStringList{"a:S:3", "b:S:", "c:S:", "d:S:"}))
        << "a failing first page leaves the cached rows, which the book shows before its next answer";
    fixture.facade.removeObserver(&pages);
}

TEST_F(AddressBookAnswers, OnlyPageOneExactlyShowsTheCacheButAnyFirstPageReplyRewritesIt)
{
    // Nobody is logged in: the service manager refuses every page here, at once.
    deliver(&TRVServiceManager::TRVHttpService_OnGetAddressBook, json(kSenderPage));
    listener.pages.clear();

    const auto asOne = pageRequest("01");
    fixture.facade.getSenderAddressBookListWithData(&asOne);
    // The cache is compared with the text of the page, not its number: "01" reaches the server as
    // page 1 but shows no cached page.
    EXPECT_TRUE(listener.pages.empty()) << "\"01\" is not \"1\"";
    fixture.facade.getSenderAddressBookListWithData(nullptr);
    ASSERT_EQ(listener.pages.size(), 1u) << "a missing record counts as the first page";
    EXPECT_TRUE(listener.pages[0].isCache);
    testing_support::clock().settle();
    testing_support::processEvents();
    // One cached page from the call without a record, plus one refusal for each of the two calls.
    // The refusals come later than the calls, which is why the clock is run first.
    ASSERT_EQ(listener.pages.size(), 3u) << "the refusals of both requests reach the sender book";
    EXPECT_EQ(listener.pages[2].status, std::nullopt);
    EXPECT_EQ(cachedRows().size(), 4) << "a refused page leaves the cache alone";

    // The filter of ids being deleted hides them from pages and the cache.
    fixture.facade.setAddressFilterArray({QStringLiteral("c")});
    listener.pages.clear();
    const auto first = pageRequest("1");
    fixture.facade.getSenderAddressBookListWithData(&first);
    ASSERT_FALSE(listener.pages.empty());
    EXPECT_FALSE(listener.pages[0].entries.contains(QStringLiteral("c:0")));
    // The refusal of the request above must be heard before deliver() clears the records. Still
    // pending, it could arrive first and take the place of pages[0] below.
    testing_support::clock().settle();
    testing_support::processEvents();
    deliver(&TRVServiceManager::TRVHttpService_OnGetAddressBook, json(kSenderPage));
    EXPECT_EQ(listener.pages[0].entries, (QStringList{"a:3", "b:0", "d:0"}));
    // The delete fails with a network error, yet the id leaves the filter. Otherwise an entry that
    // was never deleted would stay hidden.
    deliver(&TRVServiceManager::TRVHttpService_OnDeleteAddressBook,
            {{QStringLiteral("ids"), QStringList{QStringLiteral("c")}}},
            Error(QStringLiteral("net"), -1001, QStringLiteral("down")));
    EXPECT_TRUE(fixture.facade.addressFilterArray().isEmpty()) << "the delete's answer takes its id out";
}

TEST_F(AddressBookAnswers, AnswersCarryTheirStatusAndAnExpiredLoginIsHeardFirst)
{
    struct Case
    {
        const char* name;
        Forwarder forward;
        const char* reply;
        QStringList names;
    };
    // The expired login is heard only when status "0" and code "001" come together: the default
    // case has "0" with "002", the delete case has "001" with "1", and neither announces it. The
    // add gives its id as a number and the change as text, and both must read "12".
    const Case cases[] = {
        {"add", &TRVServiceManager::TRVHttpService_OnAddAddressBook,
         R"({"status":"1","message":"ok","result":{"addressId":12}})", {"AddAddressBookDidFinished"}},
        {"change", &TRVServiceManager::TRVHttpService_OnChangeAddressBook,
         R"({"status":"0","errCode":"001","message":"登录失效","result":{"addressId":"12"}})",
         {"AuthorizeFaildDidFinished", "UpdateAddressBookDidFinished"}},
        {"default", &TRVServiceManager::TRVHttpService_SetDefaultAddressBook, R"({"status":"0","errCode":"002"})",
         {"SetDefaultAddressBookDidFinished"}},
        {"delete", &TRVServiceManager::TRVHttpService_OnDeleteAddressBook,
         R"({"status":"1","errCode":"001","ids":["12"]})", {"DeleteAddressBookDidFinished"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop so that an id from the case before cannot satisfy this one. The
        // hook refers to it, so it is set anew in each round.
        std::optional<QString> id;
        listener.onHeard = [&](const QString&, const TRVOutputUIData* data) {
            // The cast gives null for other kinds of record, so a broadcast of another kind leaves
            // the id as it is.
            if (const auto* added = TRVDataControllerInterface::recordAs<TRVAddressBookAddOutputUIData>(data))
                id = added->addressBookID();
        };
        deliver(c.forward, json(c.reply));
        EXPECT_EQ(listener.names(), c.names);
        // These two replies carry no addressId, so there is no id to compare.
        if (c.forward != &TRVServiceManager::TRVHttpService_SetDefaultAddressBook &&
            c.forward != &TRVServiceManager::TRVHttpService_OnDeleteAddressBook) {
            EXPECT_EQ(id, QStringLiteral("12"));
        }
    }
}

// The stand-in server's places are the region database's: the ids of a seeded
// address-book entry are the ones its names find, and the three-in-one rows
// name mainland cities and counties the database has.
TEST_F(AddressBookRequests, TheStandInServersPlacesUseTheRegionDatabasesIds)
{
    TRVPersistentManager::getInstance().setM_userID(QString::fromUtf8(kBookMember));
    QList<TRVAddressBookItemOutputUIData> entries;
    RecordingListener listener;
    listener.onHeard = [&](const QString&, const TRVOutputUIData* data) {
        const auto* page = TRVDataControllerInterface::recordAs<TRVAddressBookListOutputUIData>(data);
        // Takes entries from the server's pages alone, as the places under test are the server's
        // and a cached copy would repeat them.
        if (page && !page->isCache())
            entries += page->results().value_or(QList<TRVAddressBookItemOutputUIData>());
    };
    facade().addObserver(&listener);
    const auto first = pageRequest("1");
    facade().getSenderAddressBookListWithData(&first);
    // Each request is awaited before the next is made, and the count must match exactly. That
    // works because both books start without cached rows, so a request adds one broadcast.
    ASSERT_TRUE(testing_support::waitUntil([&] { return listener.heard.size() == 1; }));
    facade().getReciverAddressBookListWithData(&first);
    ASSERT_TRUE(testing_support::waitUntil([&] { return listener.heard.size() == 2; }));
    facade().getThreeInOneCities();
    ASSERT_TRUE(testing_support::waitUntil([&] { return listener.heard.size() == 3; }));
    facade().removeObserver(&listener);

    // At least the default sender and one receiver; with an empty list the loop below would check
    // nothing.
    ASSERT_GE(entries.size(), 2);
    for (const TRVAddressBookItemOutputUIData& entry : entries) {
        SCOPED_TRACE(entry.cityName().value_or(QString()).toStdString());
        // Looks the ids up by the entry's names and compares them with the ids the entry carries.
        // An absent id becomes an empty text, so a lookup that does find a place fails the
        // comparison.
        const QVariantMap expected{{QStringLiteral("province_id"), entry.provinceID().value_or(QString())},
                                   {QStringLiteral("city_id"), entry.cityID().value_or(QString())},
                                   {QStringLiteral("county_id"), entry.countyID().value_or(QString())}};
        EXPECT_EQ(facade().getCodesWithProvinceName(entry.provinceName().value_or(QString()),
                                                    entry.cityName().value_or(QString()),
                                                    entry.countyName().value_or(QString())),
                  expected);
    }

    QStringList cityIDs;
    for (const auto& city : TRVRegionPersistentData_zh_Hans::citiesIDByCountryID(QStringLiteral("CN")))
        cityIDs << city.city_id();
    // Read from the store, not from the broadcast, so this has to come after the answer to
    // getThreeInOneCities() has been heard.
    const QList<TRVThreeInOnePersistentData> rows = TRVPersistentManager::getInstance().getAllThreeInOneCityInfo();
    ASSERT_FALSE(rows.isEmpty());
    for (const TRVThreeInOnePersistentData& row : rows) {
        SCOPED_TRACE(row.code().toStdString());
        EXPECT_TRUE(cityIDs.contains(row.city_id()));
        // A row of type "C" stands for a city and repeats the city's id as its code. In any other
        // row the code is a county id, which must be found exactly once within that row's city.
        if (row.codeType() == QLatin1String("C"))
            EXPECT_EQ(row.code(), row.city_id());
        else
            EXPECT_EQ(TRVRegionPersistentData_zh_Hans::findBySQL(TRVSqlClause(
                          QStringLiteral("where city_id = :city and county_id = :county"),
                          {{QStringLiteral("city"), row.city_id()}, {QStringLiteral("county"), row.code()}}))
                          .size(),
                      1);
    }
}
