#include "Service/TRVServerCodes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct CodeCase
{
    const char* mapping;
    std::function<QString(int)> code;
    int value;
    const char* text;
};

} // namespace

TEST(TRVServerCodes, IntegersBecomeTheServersCodeTexts)
{
    const CodeCase cases[] = {
        {"delivered", [](int v) { return TRVServerCodes::deliveredCode(v != 0); }, 1, "1"},
        {"delivered", [](int v) { return TRVServerCodes::deliveredCode(v != 0); }, 0, "0"},
        // The caller's order of the sent lists is not the server's.
        {"sent list", TRVServerCodes::sentListCode, 0, "0"},
        {"sent list", TRVServerCodes::sentListCode, 1, "2"},
        {"sent list", TRVServerCodes::sentListCode, 2, "1"},
        {"sent list", TRVServerCodes::sentListCode, 3, "3"},
        {"sent list", TRVServerCodes::sentListCode, -1, "-1"},
        {"side", TRVServerCodes::sideCode, 0, "R"},
        {"side", TRVServerCodes::sideCode, 1, "S"},
        {"side", TRVServerCodes::sideCode, 2, ""},
        {"side", TRVServerCodes::sideCode, -1, ""},
        {"evaluation", TRVServerCodes::evaluationCode, 0, "1"},
        {"evaluation", TRVServerCodes::evaluationCode, 1, "0"},
        {"evaluation", TRVServerCodes::evaluationCode, 2, "3"},
        {"evaluation", TRVServerCodes::evaluationCode, 3, ""},
        {"operation", TRVServerCodes::operationCode, 0, "1"},
        {"operation", TRVServerCodes::operationCode, 1, "0"},
        {"operation", TRVServerCodes::operationCode, 2, ""},
        {"operation", TRVServerCodes::operationCode, 5, ""},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(std::string(c.mapping) + " " + std::to_string(c.value));
        EXPECT_EQ(c.code(c.value).toStdString(), c.text);
    }
}
