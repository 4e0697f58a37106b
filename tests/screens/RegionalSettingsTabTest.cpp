// The settings tabs of Hong Kong, Macau, Taiwan and overseas: their rows, and
// the version check's answer compared number by number.
#include "ScreenTestSupport.h"
#include "TextFitTestSupport.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Common/DataModel/UI/TRVCheckVersionOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/HKMCTW/Setup/TRVSetupViewController_HMT.h"
#include "UI/Overseas/Setup/TRVSetupViewController_OS.h"

#include "controls/ImageView.h"
#include "controls/Label.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "testing/Snapshot.h"

#include <QCoreApplication>

#include <functional>

namespace {

// Drives a settings tab as the window's root screen and reads its table back as text. The version
// tests play the server themselves: they work out the ticket the tap will use, tap the version
// row, then hand the tab an answer carrying that ticket.
class RegionalSettingsTabTest : public ScreenTest
{
protected:
    void TearDown() override
    {
        // The application version belongs to the whole process, so a version set by one case would
        // otherwise still be there for the next test.
        QCoreApplication::setApplicationVersion(QString());
        ScreenTest::TearDown();
    }
    // The ticket the next facade operation is given: tickets are numbered in turn.
    static TRVAnswerTicket ticketOfNextOperation()
    {
        // The probe takes a ticket itself, so the operation after it gets the next number: if the
        // probe holds 7, this returns 8. Call it right before the tap, since an operation started
        // in between would take that number.
        const TRVAnswerTicket::Issuing probe;
        return TRVAnswerTicket(probe.ticket().value() + 1);
    }
    TRVSetupViewController* show(TRVSetupViewController* screen)
    {
        window->setRootViewController(TRVNavigationController::withStandardBar(screen));
        ui::user::settle();
        return screen;
    }
    // Gives one string per section, its row titles joined by commas, so a row that moves to
    // another section or changes places alters the result. Each title is read straight from its
    // cell, so every row needs a cell when this is called.
    static QStringList titles(TRVSetupViewController* setup)
    {
        QStringList shown;
        ui::TableView* table = setup->settingItemTV();
        for (int section = 0; section < setup->numberOfSections(table); ++section) {
            QStringList row;
            for (int index = 0; index < setup->numberOfRows(table, section); ++index)
                row << table->cellForRow({section, index})->textLabel()->text();
            shown << row.join(QLatin1Char(','));
        }
        return shown;
    }
};

TEST_F(RegionalSettingsTabTest, EachRegionHasItsRows)
{
    // The texts of the region's table, as the tab shows them.
    const auto rows = [](std::initializer_list<std::initializer_list<const char*>> keys) {
        // Builds the same shape as titles(): {"A", "B"} becomes the one entry "A,B", while {"A"},
        // {"B"} become two.
        QStringList texts;
        for (const auto& section : keys) {
            QStringList row;
            for (const char* key : section)
                row << TRVLocalizedString(key);
            texts << row.join(QLatin1Char(','));
        }
        return texts;
    };
    // The country is stored before the tab is built and before the expected texts are looked up,
    // so both sides work from the same region.
    TRVPersistentManager::getInstance().setM_countryCode(3);
    TRVSetupViewController* hmt = show(new TRVSetupViewController_HMT);
    EXPECT_EQ(titles(hmt),
              rows({{"设置区域"}, {"消息通知", "检测版本更新"}, {"意见反馈", "新功能介绍", "关于途讯宝"}}));
    EXPECT_EQ(hmt->settingItemTV()->cellForRow({0, 0})->detailTextLabel()->text(),
              TRVLocalizedString("澳门"));

    TRVPersistentManager::getInstance().setM_countryCode(8);
    // The overseas tab differs from the one above by one more row, second in the last section.
    TRVSetupViewController* overseas = show(new TRVSetupViewController_OS);
    EXPECT_EQ(titles(overseas), rows({{"设置区域"},
                                      {"消息通知", "检测版本更新"},
                                      {"意见反馈", "亲，给个好评", "新功能介绍", "关于途讯宝"}}));
    EXPECT_EQ(overseas->settingItemTV()->cellForRow({0, 0})->detailTextLabel()->text(),
              TRVLocalizedString("新加坡"));
}

// "1.10" is newer than "1.9", and "10.0" than "2.0": compared as texts they would not be.
TEST_F(RegionalSettingsTabTest, TheVersionCheckComparesNumberByNumber)
{
    struct Case
    {
        const char* installed;
        const char* server;
        bool newer;
    };
    // In the first pair the leading numbers tie and 10 beats 9; in the second, 10 beats 2 at once.
    // The other two pin down that an older or an equal server version is not newer.
    const Case cases[] = {
        {"1.9", "1.10", true},
        {"2.0", "10.0", true},
        {"1.10", "1.9", false},
        {"1.10", "1.10", false},
    };
    // Factories, not screens: each of the eight rounds gets a fresh tab, so no mark or answer is
    // left over from the round before.
    const std::function<TRVSetupViewController*()> tabs[] = {[] { return new TRVSetupViewController_HMT; },
                                                             [] { return new TRVSetupViewController_OS; }};
    for (const auto& make : tabs) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.installed) + " / " + c.server);
            QCoreApplication::setApplicationVersion(QString::fromLatin1(c.installed));
            TRVSetupViewController* setup = show(make());
            // Taken before the tap, because the tap itself starts the operation that uses this
            // number.
            const TRVAnswerTicket asked = ticketOfNextOperation();
            ASSERT_TRUE(ui::user::tap(setup->settingItemTV()->cellForRow({1, 1})));
            TRVCheckVersionOutputUIData answer;
            answer.setTicket(asked);
            answer.setStatus(QStringLiteral("1"));
            answer.setCurrentVersion(QString::fromLatin1(c.server));
            // Handed to the tab directly, so the version compared is the one from the table of
            // cases, whatever a server would say.
            setup->TRVDataController_CheckVersionDidFinished(&answer);
            ui::user::settle();
            EXPECT_EQ(setup->newVersionIV()->isVisible(), c.newer);
            // The message box and the new-version mark exclude each other: exactly one of them
            // follows an answer.
            EXPECT_EQ(ui::user::choicesOnScreen().isEmpty(), c.newer) << "目前已是最新版本 unless newer";
            if (!c.newer) {
                // Closes the box, which the next round's check for an empty screen would otherwise
                // count.
                EXPECT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
            }
        }
    }
}

// After a check that found nothing newer, the version row reads its title and
// the answer whole on one line each, in the region's words: the English pair
// is too wide for one line and was squeezed into "Check for / updates".
TEST_F(RegionalSettingsTabTest, TheVersionRowReadsItsTitleAndAnswerOnALineEach)
{
    struct Case
    {
        int country;
        std::function<TRVSetupViewController*()> make;
    };
    const Case cases[] = {{2, [] { return new TRVSetupViewController_HMT; }},
                          {4, [] { return new TRVSetupViewController_OS; }},
                          {5, [] { return new TRVSetupViewController_OS; }}};
    // Equal to the version answered below, so each round takes the path where nothing newer is
    // found.
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        TRVPersistentManager::getInstance().setM_countryCode(c.country);
        TRVSetupViewController* setup = show(c.make());
        const TRVAnswerTicket asked = ticketOfNextOperation();
        ASSERT_TRUE(ui::user::tap(setup->settingItemTV()->cellForRow({1, 1})));
        TRVCheckVersionOutputUIData answer;
        answer.setTicket(asked);
        answer.setStatus(QStringLiteral("1"));
        answer.setCurrentVersion(QStringLiteral("2.0"));
        setup->TRVDataController_CheckVersionDidFinished(&answer);
        ui::user::settle();
        EXPECT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
        // Fetched again after the answer, so the labels measured are those the table shows now.
        ui::TableViewCell* row = setup->settingItemTV()->cellForRow({1, 1});
        ASSERT_NE(row, nullptr);
        const ui::Label* title = row->textLabel();
        const ui::Label* said = row->detailTextLabel();
        EXPECT_EQ(title->text(), TRVLocalizedString("检测版本更新"));
        EXPECT_EQ(said->text(), TRVLocalizedString("目前已是最新版本"));
        for (const ui::Label* label : {title, said}) {
            // A wrapped text would give two entries and a shortened one a different string, so
            // this single comparison rules out both.
            EXPECT_EQ(label->shownLines(), QStringList{label->text()}) << "one line, whole";
            EXPECT_TRUE(labelTextCut(label).isEmpty()) << labelTextCut(label).toStdString();
        }
        // Each text area is moved by its label's position so that the two can be compared in the
        // row. The texts are compared, not the label frames, which may overlap harmlessly where
        // they are blank.
        const QRectF titleText = labelTextArea(title).translated(title->pos());
        const QRectF saidText = labelTextArea(said).translated(said->pos());
        EXPECT_FALSE(titleText.intersects(saidText)) << "the answer clear of the title";
        // The country code in the name keeps the three pictures from overwriting one another.
        EXPECT_TRUE(ui::saveViewPng(window.get(), testing_support::outputFolder() +
                                                      QStringLiteral("/settings-version-latest-%1.png").arg(c.country)));
    }
}

} // namespace
