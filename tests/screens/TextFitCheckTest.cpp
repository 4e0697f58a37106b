// The check every screen test runs judges the application's own texts (whole,
// or with their blanks filled) and leaves the server's and the member's data
// to the label that shows it; a test judges a label of data on purpose with
// labelTextCut.
#include "ScreenTestSupport.h"
#include "TextFitTestSupport.h"

#include "Persistence/TRVPersistentManager.h"

#include "controls/Label.h"
#include "core/Font.h"

namespace {

class TextFitCheckTest : public ScreenTest
{
protected:
    void TearDown() override
    {
        TRVPersistentManager::getInstance().setM_regionType(0);
        ScreenTest::TearDown();
    }
};

TEST_F(TextFitCheckTest, JudgesTheApplicationsOwnTextsFilledInOrWholeAndLeavesDataAlone)
{
    TRVPersistentManager::getInstance().setM_regionType(2);
    const struct
    {
        const char* name;
        QString text;
        bool judged;
    } cases[] = {
        {"a text of the table", QStringLiteral("Cash on delivery"), true},
        {"a text of the table with its blank filled", QStringLiteral("12 service points near you"), true},
        {"data from the server", QStringLiteral("Delivered, signed by the receiver"), false},
        {"a blank alone matches nothing", QStringLiteral("2026"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* label = new ui::Label(c.text, window.get());
        label->setFont(ui::Font::system(15));
        label->setGeometry(10, 100, 30, 20);
        label->show();
        const QStringList found = textsCutOff(window.get());
        EXPECT_EQ(found.size(), c.judged ? 1 : 0) << found.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(labelTextCut(label).isEmpty()) << "judged when a test asks";
        label->setGeometry(10, 100, 300, 20);
        EXPECT_EQ(textsCutOff(window.get()), QStringList());
        EXPECT_EQ(labelTextCut(label), QString());
        delete label;
    }
}

} // namespace
