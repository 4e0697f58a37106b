// Every answer the facade converts, handed the stand-in server's real reply
// with each field in turn of the wrong shape (missing, null, a number, a list,
// an object, an empty text, a 100,000-character text). Nothing may crash (the
// sanitizers' run looks for what does not crash here); a record is broadcast;
// a failure always carries a message and leaves the lists' cached first pages
// as they were; and a record that claims success never holds what the reply
// did not: a count from an object, a figure past 64 bits, an empty list for
// one that could not be read, a blank entry for one that is no dictionary.
// A text where a list or a dictionary belongs reads as nothing, as servers
// send "" or "none" for nothing.
#include "DataControllerTestSupport.h"
#include "RealReplies.h"
#include "ReplyShapes.h"
#include "TestSupport.h"
#include "WrongShapeFacts.h"

#include "Service/HttpTimeoutsGuard.h"
#include "Service/ServerRootGuard.h"

#include "Persistence/TRVPersistentManager.h"
#include "Service/TRVServiceAnswers.h"

#include "Folders.h"
#include "UserDefaults.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>

using namespace reply_shapes;

namespace {

// An answer method of the facade and whether the facade converts it (an
// answer it leaves to TRVServiceDelegate's do-nothing default broadcasts nothing).
struct AnswerMethod
{
    QString name;
    TRVServiceAnswer method = nullptr;
    bool converted = false;
};

const std::vector<AnswerMethod>& answerMethods()
{
    static const std::vector<AnswerMethod> methods = {
#define TRV_ANSWER_METHOD(name)                                                                              \
    {QStringLiteral(#name), &TRVServiceDelegate::TRVHttpService_##name,                                      \
     !std::is_same_v<decltype(&TRVDataControllerManager::TRVHttpService_##name), TRVServiceAnswer>},
        TRV_SERVICE_ANSWERS(TRV_ANSWER_METHOD)
#undef TRV_ANSWER_METHOD
    };
    return methods;
}

const AnswerMethod* answerMethod(const QString& name)
{
    for (const AnswerMethod& method : answerMethods()) {
        if (method.name == name)
            return &method;
    }
    return nullptr;
}

// A broadcast as the test keeps it: the listener's copy of the common fields
// and the facts of the record, read while it lived.
struct Heard
{
    QString name;
    bool hasRecord = false;
    std::optional<QString> status;
    std::optional<QString> message;
    wrong_shape::Facts facts;
};

bool routedByType(const QVariantMap& reply, const Path& path)
{
    return path.size() == 1 && path.front().key == QLatin1String("type") &&
           reply.contains(QStringLiteral("type"));
}

// The URL table's refresh is stored, not shown: its record carries no status
// and no message, whatever the reply says.
bool carriesNoStatus(const QString& answer)
{
    return answer == QLatin1String("OnGetSystemUrl");
}

class WrongShapeAnswerTest : public testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        // Each answer is handed over some hundred times, and list answers write
        // their caches each time: a home folder in memory, where the machine
        // has one, spares the disk's syncs and keeps the run to seconds.
        m_memoryHome = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/trelvo-shapes-XXXXXX"));
        if (m_memoryHome->isValid())
            platform::Folders::setHome(m_memoryHome->path());
        // What the facade asks for on its own (address books after a login)
        // goes to a closed port and fails at once.
        m_root = std::make_unique<ServerRootGuard>(QStringLiteral("http://127.0.0.1:1/"));
        m_timeouts = std::make_unique<HttpTimeoutsGuard>(2000, 2000);
        platform::UserDefaults::standard().setInteger(QStringLiteral("CountryCode"), 0);
        TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000001"));
        m_facade = std::make_unique<FacadeFixture>();
        m_facade->facade.addObserver(&m_listener);
        m_listener.onHeard = [this](const QString& name, const TRVOutputUIData* record) {
            Heard heard{name, record != nullptr, std::nullopt, std::nullopt, {}};
            if (record) {
                heard.status = record->status();
                heard.message = record->message();
                heard.facts = wrong_shape::factsOf(record);
            }
            m_heard.push_back(std::move(heard));
        };
    }
    void TearDown() override
    {
        TRVHttpQueue& queue = m_facade->service.manager.httpQueue();
        EXPECT_TRUE(
            testing_support::waitUntil([&queue] { return queue.activeOperationCount() == 0; }, 20000));
        testing_support::processEvents();
        m_facade.reset();
        platform::Folders::setHome(testing_support::homeFolder());
        m_memoryHome.reset();
    }

    std::vector<Heard> hand(const AnswerMethod& answer, const QVariantMap& reply)
    {
        m_heard.clear();
        (m_facade->facade.*answer.method)(platform::Error::success(), reply);
        return std::move(m_heard);
    }

    RecordingListener m_listener;
    std::vector<Heard> m_heard;
    std::unique_ptr<QTemporaryDir> m_memoryHome;
    std::unique_ptr<ServerRootGuard> m_root;
    std::unique_ptr<HttpTimeoutsGuard> m_timeouts;
    std::unique_ptr<FacadeFixture> m_facade;
};

} // namespace

TEST_P(WrongShapeAnswerTest, NoFieldOfTheWrongShapeCrashesOrPassesForData)
{
    const AnswerMethod* answer = answerMethod(QString::fromStdString(GetParam()));
    ASSERT_TRUE(answer);
    const std::optional<QVariantMap> reply = real_replies::replyTo(answer->name);
    ASSERT_TRUE(reply);

    const std::vector<Heard> base = hand(*answer, *reply);
    QStringList baseNames;
    for (const Heard& h : base)
        baseNames << h.name;
    if (!answer->converted) {
        EXPECT_TRUE(base.empty()) << "an answer the facade does not convert broadcasts nothing";
    } else {
        ASSERT_FALSE(base.empty()) << "the real reply is broadcast";
        if (!carriesNoStatus(answer->name)) {
            EXPECT_EQ(base.back().status.value_or("none").toStdString(), "1")
                << "the real reply is a success";
        }
    }

    for (const Path& path : fieldPaths(*reply)) {
        for (Shape shape : kShapes) {
            const Mutation mutation{path, shape, mutated(*reply, path, shape)};
            SCOPED_TRACE(mutation.describe().toStdString());
            const QStringList cachedBefore = wrong_shape::cachedFirstPages();
            const std::vector<Heard> heard = hand(*answer, mutation.reply);
            const bool anySuccess = std::any_of(
                heard.cbegin(), heard.cend(), [](const Heard& h) { return h.status == QLatin1String("1"); });
            if (!anySuccess) {
                const QStringList cachedAfter = wrong_shape::cachedFirstPages();
                EXPECT_TRUE(cachedAfter == cachedBefore)
                    << "a failure changed what the lists show from their caches:\n  before "
                    << cachedBefore.join(QStringLiteral("\n         ")).toStdString() << "\n  after  "
                    << cachedAfter.join(QStringLiteral("\n         ")).toStdString();
            }
            if (!answer->converted) {
                EXPECT_TRUE(heard.empty());
                continue;
            }
            // The service layer writes "type" from the request it sent; the
            // facade routes by it, and a code no request sends is for nobody.
            if (!routedByType(*reply, path)) {
                EXPECT_FALSE(heard.empty()) << "nothing was broadcast";
            }
            for (const Heard& h : heard) {
                SCOPED_TRACE(h.name.toStdString());
                EXPECT_TRUE(h.hasRecord);
                EXPECT_TRUE(baseNames.contains(h.name) ||
                            h.name == QLatin1String("AuthorizeFaildDidFinished"))
                    << "a broadcast the real reply did not make";
                const bool success = h.status == QLatin1String("1");
                if (!success && !carriesNoStatus(answer->name)) {
                    EXPECT_FALSE(h.message.value_or(QString()).isEmpty()) << "a failure without a message";
                }
                if (path.size() == 1 && path.front().key == QLatin1String("status")) {
                    EXPECT_FALSE(success) << "a status of the wrong shape passed for success";
                }
                if (success) {
                    const QString invented = wrong_shape::inventedFact(base.back().facts, h.facts, mutation);
                    EXPECT_TRUE(invented.isEmpty())
                        << "a success holding what the reply did not: " << invented.toStdString();
                }
            }
        }
    }
}

std::vector<std::string> everyAnswer()
{
    std::vector<std::string> names;
    for (const QString& name : real_replies::answerNames())
        names.push_back(name.toStdString());
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryServiceAnswer, WrongShapeAnswerTest, testing::ValuesIn(everyAnswer()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });
