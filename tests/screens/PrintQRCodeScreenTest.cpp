// The print code screen's number line in each region's words: the line is
// looked up first and the number filled in after.
#include "MemberServerTestSupport.h"

#include "UI/Mainland/Send/TRVPrintQRCodeViewController.h"

#include "controls/Label.h"

namespace {

class PrintQRCodeScreenTest : public MemberServerTest
{
};

} // namespace

TEST_F(PrintQRCodeScreenTest, TheNumberLineIsInTheRegionsWords)
{
    const struct
    {
        int country;
        const char* shown;
    } cases[] = {
        {0, "打印单号：900000000007"},
        {2, "打印單號：900000000007"},
        {5, "Print number: 900000000007"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        TRVPersistentManager::getInstance().setM_countryCode(c.country);
        auto* print = new TRVPrintQRCodeViewController;
        print->setOrderId(QStringLiteral("900000000007"));
        show(print);
        EXPECT_EQ(print->numberLbl()->text(), QString::fromUtf8(c.shown));
        ASSERT_TRUE(idle());
    }
}
