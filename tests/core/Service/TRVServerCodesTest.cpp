/*
 * Pins the texts that integer arguments are turned into for the server, one table row for each
 * pair. The mappings follow no common rule: some keep the number, some swap or renumber values,
 * some use letters. They also differ for values they do not know, so the table includes such
 * values for many of them.
 */
#include "Service/TRVServerCodes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row: code(value) must give text. For example, the row "sent list", 1, "2" demands that
// sentListCode(1) gives "2".
struct CodeCase
{
    const char* mapping;
    // Holds the mapping functions themselves as well as the lambdas around those that are given a
    // true or false, where 0 stands for false and 1 for true.
    std::function<QString(int)> code;
    int value;
    const char* text;
};

} // namespace

// Two ways of treating an unknown value are fixed here. Side, evaluation, operation, point detail,
// store kind and store service give an empty text, as sideCode(2) does; sent list, coupon list,
// tool list and address book hand the number on, so addressBookCode(5) gives "5".
TEST(TRVServerCodes, IntegersBecomeTheServersCodeTexts)
{
    // Some mappings cannot be reversed: order list 0 and 2 both become "0", and order change 2 and
    // 3 both become "3". The tool list renumbers in the middle, where 2, 3, 4 and 5 become "4",
    // "8", "9" and "2".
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
        {"point detail", TRVServerCodes::pointDetailCode, 0, "ADD"},
        {"point detail", TRVServerCodes::pointDetailCode, 1, "SUB"},
        {"point detail", TRVServerCodes::pointDetailCode, 2, "ALL"},
        {"point detail", TRVServerCodes::pointDetailCode, 3, ""},
        // The first two coupon lists swap.
        {"coupon list", TRVServerCodes::couponStatusCode, 0, "1"},
        {"coupon list", TRVServerCodes::couponStatusCode, 1, "0"},
        {"coupon list", TRVServerCodes::couponStatusCode, 2, "2"},
        {"coupon list", TRVServerCodes::couponStatusCode, 3, "3"},
        {"coupon list", TRVServerCodes::couponStatusCode, 4, "4"},
        {"coupon list", TRVServerCodes::couponStatusCode, -1, "-1"},
        {"tool list", TRVServerCodes::toolListCode, 0, "0"},
        {"tool list", TRVServerCodes::toolListCode, 1, "1"},
        {"tool list", TRVServerCodes::toolListCode, 2, "4"},
        {"tool list", TRVServerCodes::toolListCode, 3, "8"},
        {"tool list", TRVServerCodes::toolListCode, 4, "9"},
        {"tool list", TRVServerCodes::toolListCode, 5, "2"},
        {"tool list", TRVServerCodes::toolListCode, 6, "6"},
        {"tool list", TRVServerCodes::toolListCode, -1, "-1"},
        // Unfinished orders are the server's "0", not "2".
        {"order list", TRVServerCodes::orderListCode, 1, "1"},
        {"order list", TRVServerCodes::orderListCode, 2, "0"},
        {"order list", TRVServerCodes::orderListCode, 0, "0"},
        {"order list", TRVServerCodes::orderListCode, 3, "3"},
        {"order change", TRVServerCodes::orderChangeCode, 1, "2"},
        {"order change", TRVServerCodes::orderChangeCode, 2, "3"},
        {"order change", TRVServerCodes::orderChangeCode, 3, "3"},
        {"order change", TRVServerCodes::orderChangeCode, 0, "0"},
        {"address book", TRVServerCodes::addressBookCode, 0, "S"},
        {"address book", TRVServerCodes::addressBookCode, 1, "R"},
        {"address book", TRVServerCodes::addressBookCode, 5, "5"},
        {"store kind", TRVServerCodes::storeKindCode, 1, "1"},
        {"store kind", TRVServerCodes::storeKindCode, 5, "5"},
        {"store kind", TRVServerCodes::storeKindCode, 6, ""},
        {"store service", TRVServerCodes::storeServiceCode, 3, "3"},
        {"store service", TRVServerCodes::storeServiceCode, 4, ""},
        {"card default", [](int v) { return TRVServerCodes::cardDefaultCode(v != 0); }, 1, "1"},
        {"card default", [](int v) { return TRVServerCodes::cardDefaultCode(v != 0); }, 0, "0"},
        // Following is "0", stopping "1".
        {"follow", [](int v) { return TRVServerCodes::followCode(v != 0); }, 1, "0"},
        {"follow", [](int v) { return TRVServerCodes::followCode(v != 0); }, 0, "1"},
    };
    for (const CodeCase& c : cases) {
        // Mapping names repeat from row to row, so the value is added: a failure reads "tool list
        // 5", for instance.
        SCOPED_TRACE(std::string(c.mapping) + " " + std::to_string(c.value));
        // Compared as std::string, so the characters are compared and not the pointers. A null
        // QString and an empty one both match "" here.
        EXPECT_EQ(c.code(c.value).toStdString(), c.text);
    }
}
