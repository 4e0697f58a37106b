/*
 * Checks which text a user gets when an error and an optional server message meet, and which
 * string table belongs to which region number. The fixture points the resource root at test
 * resources, and each case sets the region on the shared persistent manager before asking for the
 * text, so a result depends on that global state as well as on the arguments.
 */
#include "DataController/Common/TRVDataController.h"
#include "Persistence/TRVPersistentManager.h"

#include "Error.h"
#include "Resources.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

class MessageDescription : public testing::Test
{
protected:
    void SetUp() override
    {
        platform::Resources::setRoot(testing_support::fixture(QStringLiteral("core/fixtures/resources")));
    }
    // The root outlives the fixture, so it is put back for tests that run later in the same
    // process.
    void TearDown() override { platform::Resources::setRoot(QStringLiteral(":/resources")); }
};

TEST_F(MessageDescription, NetworkErrorTextOfTheRegionElseTheServerMessage)
{
    const platform::Error timeout(QStringLiteral("HttpEngine"), -10001,
                                  QStringLiteral("http engine is timeout"));
    const platform::Error refused(QStringLiteral("TRVServiceManager"), -30000,
                                  QStringLiteral("some params are incorrect"));
    const platform::Error success = platform::Error::success(QStringLiteral("HttpEngine"));
    struct Case
    {
        const char* name;
        int regionType;
        platform::Error error;
        std::optional<QString> serverMessage;
        QString expected;
    };
    // With an error the server's "x" is ignored, even where region 2 has no entry and a general
    // text steps in; without one the server message is passed on, or empty text if there is none.
    const Case cases[] = {
        {"time-out, mainland", 0, timeout, QStringLiteral("x"), QStringLiteral("网络异常（大陆）")},
        {"refused parameter, HMT", 1, refused, std::nullopt, QStringLiteral("網絡異常")},
        {"table without the entry", 2, timeout, QStringLiteral("x"), QStringLiteral("网络异常")},
        {"no error, server message", 0, success, QStringLiteral("x"), QStringLiteral("x")},
        {"default error value", 0, platform::Error(), QStringLiteral("ok"), QStringLiteral("ok")},
        {"no error, empty message", 0, success, QStringLiteral(""), QStringLiteral("")},
        {"no error, no message", 1, success, std::nullopt, QStringLiteral("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRVPersistentManager::getInstance().setM_regionType(c.regionType);
        EXPECT_EQ(TRVDataController::messageDescriptionWithError(c.error, c.serverMessage), c.expected);
    }
}

TEST(DataController, RegionStringTables)
{
    EXPECT_EQ(TRVDataController::regionLocalTableForRegionType(0), QStringLiteral("Mainland"));
    EXPECT_EQ(TRVDataController::regionLocalTableForRegionType(1), QStringLiteral("HMT"));
    EXPECT_EQ(TRVDataController::regionLocalTableForRegionType(2), QStringLiteral("Overseas"));
    // Just past either end of 0 to 2 there is no table, not a default one.
    EXPECT_EQ(TRVDataController::regionLocalTableForRegionType(3), std::nullopt);
    EXPECT_EQ(TRVDataController::regionLocalTableForRegionType(-1), std::nullopt);
}
