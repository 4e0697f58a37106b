// The check every screen test runs on every text, the application's and the
// data's alike: a wrapped line may end between words, at a bracket, never
// inside a word; and the one the longest-content tests run: a text of data
// (a place, a name, a number) is not cut.
#include "ScreenTestSupport.h"
#include "TextFitTestSupport.h"
#include "WordBreakChecks.h"

#include "Persistence/TRVPersistentManager.h"

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/BubbleButton/TRVBubbleButton.h"

#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Screen.h"
#include "core/TextMeasure.h"
#include "text/TextField.h"

#include <QtMath>

#include <functional>

namespace {

class WordBreakCheckTest : public ScreenTest
{
protected:
    void TearDown() override
    {
        TRVPersistentManager::getInstance().setM_regionType(0);
        ScreenTest::TearDown();
    }
    ui::Label* shown(const QString& text, int lines, ui::Label::LineBreak mode, int width)
    {
        auto* label = new ui::Label(text, window.get());
        label->setFont(ui::Font::system(12));
        label->setNumberOfLines(lines);
        label->setLineBreak(mode);
        label->setGeometry(10, 100, width, 60);
        label->show();
        return label;
    }
};

// Room for `fits` on a line, not for one more character of it.
int roomFor(const QString& fits) { return qCeil(ui::textAdvance(fits, ui::Font::system(12))) + 1; }

TEST_F(WordBreakCheckTest, ALineBrokenInsideAWordOrADataTextCutFails)
{
    using Break = ui::Label::LineBreak;
    const struct
    {
        const char* name;
        QString text;
        int lines;
        Break mode;
        int badWidth;  // the text is broken or cut at this width
        int goodWidth; // and reads whole at this one
        const char* fault;
    } cases[] = {
        {"a Chinese place name broken inside 氹仔", QStringLiteral("嘉模堂区（氹仔）"), 0, Break::CharWrap,
         roomFor(QStringLiteral("嘉模堂区（氹")), roomFor(QStringLiteral("嘉模堂区（氹仔）")), "breaks a word"},
        {"a name wider than the line broken before 堂區", QStringLiteral("聖方濟各堂區"), 0, Break::CharWrap,
         roomFor(QStringLiteral("聖方濟各")), roomFor(QStringLiteral("聖方濟各堂區")), "a word wider than its room"},
        {"an English word broken", QStringLiteral("Tianzhong Town"), 0, Break::CharWrap,
         roomFor(QStringLiteral("Tianzhong To")), roomFor(QStringLiteral("Tianzhong")), "breaks a word"},
        {"a place name cut with an ellipsis", QStringLiteral("聖方濟各堂區（路環）"), 1, Break::TruncateTail,
         roomFor(QStringLiteral("聖方濟各")), roomFor(QStringLiteral("聖方濟各堂區（路環）")), "needs"},
        {"a waybill number cut", QStringLiteral("812345678901"), 1, Break::TruncateTail,
         roomFor(QStringLiteral("8123456")), roomFor(QStringLiteral("812345678901")), "needs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::Label* label = shown(c.text, c.lines, c.mode, c.badWidth);
        QStringList found = textsBrokenInsideWords(window.get()) + dataTextsCut(window.get());
        found.removeDuplicates();
        ASSERT_EQ(found.size(), 1) << found.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(found.constFirst().contains(QLatin1String(c.fault))) << found.constFirst().toStdString();
        EXPECT_FALSE(labelTextCut(label).isEmpty()) << "judged alike when a test asks";
        label->setGeometry(10, 100, c.goodWidth, 60);
        EXPECT_EQ(textsBrokenInsideWords(window.get()), QStringList());
        EXPECT_EQ(dataTextsCut(window.get()), QStringList());
        delete label;
    }
}

// A word wider than a wrapped label's whole line is parted wherever the line
// ends: the text does not read whole, whosever it is, until the font shrinks
// or the room grows; only a misshapen reply's word is let be.
TEST_F(WordBreakCheckTest, AWordWiderThanItsWholeLineFailsUnlessMisshapen)
{
    const QString misshapen(kLongestWord + 1, QLatin1Char('7'));
    const QString longestReal(kLongestWord, QLatin1Char('7'));
    const QString countyName = QStringLiteral("琼中黎族苗族自治县");
    const struct
    {
        const char* name;
        int region; // whose table the text is judged by
        QString text;
        qreal size;
        int width;
        bool fails;
    } cases[] = {
        {"a name whose words fit the line", 2, QStringLiteral("Maximilian Oberhausen"), 12,
         roomFor(QStringLiteral("Oberhausen")), false},
        {"a name with a word wider than the line", 2, QStringLiteral("Maximilian Oberhausen"), 12,
         roomFor(QStringLiteral("Maximilia")), true},
        {"the application's own word wider than the line", 2, QStringLiteral("Congratulations, you are registered!"),
         12, roomFor(QStringLiteral("Congratulation")), true},
        {"a Chinese place name wider than the line", 0, QStringLiteral("海南省") + countyName, 12,
         roomFor(countyName.left(5)), true},
        {"a word still wider than the line at the smallest size", 2, QStringLiteral("Maximilian Oberhausen"),
         ui::Screen::smallestTextSize, 20, true},
        {"the longest word of a real reply", 2, longestReal, 12, 200, true},
        {"a misshapen reply's run", 2, misshapen, 12, 200, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TRVPersistentManager::getInstance().setM_regionType(c.region);
        ui::Label* label = shown(c.text, 0, ui::Label::LineBreak::WordWrap, c.width);
        label->setFont(ui::Font::system(c.size));
        label->setGeometry(10, 100, c.width, 250);
        QStringList found = textsCutOff(window.get()) + dataTextsCut(window.get()) + textsBrokenInsideWords(window.get());
        if (!c.fails) {
            EXPECT_EQ(found, QStringList());
        } else {
            ASSERT_EQ(found.size(), 1) << found.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(found.constFirst().contains(QLatin1String("a word wider than its room"))) << found.constFirst().toStdString();
            EXPECT_EQ(found.constFirst().contains(QLatin1String("at the smallest size")),
                      c.size <= ui::Screen::smallestTextSize) << found.constFirst().toStdString();
            EXPECT_FALSE(labelTextCut(label).isEmpty()) << "judged alike when a test asks";
        }
        delete label;
    }
}

// A field that takes no typing wraps what was chosen into it as a label does,
// and is judged alike for a word its line cannot hold.
TEST_F(WordBreakCheckTest, AFieldThatTakesNoTypingFailsOnAWordWiderThanItsLine)
{
    auto* field = new ui::TextField(window.get());
    field->setFont(ui::Font::system(14));
    field->setText(QStringLiteral("Hainanredaiyulinguojiagongyuan Limushan"));
    field->setEnabled(false);
    field->setGeometry(10, 100, 120, 200);
    field->show();
    QStringList found = dataTextsCut(window.get());
    ASSERT_EQ(found.size(), 1) << found.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(found.constFirst().contains(QLatin1String("a word wider than its room"))) << found.constFirst().toStdString();
    field->setText(QStringLiteral("Hainan Tropical Rainforest National Park Limushan"));
    EXPECT_EQ(dataTextsCut(window.get()), QStringList());
    delete field;
}

// The application's own texts are textsCutOff's to judge whole; a word broken
// in one of them is this check's.
TEST_F(WordBreakCheckTest, JudgesTheApplicationsOwnTextsForWordsOnly)
{
    TRVPersistentManager::getInstance().setM_regionType(2);
    ui::Label* label = shown(QStringLiteral("Cash on delivery"), 1, ui::Label::LineBreak::TruncateTail,
                             roomFor(QStringLiteral("Cash on")));
    EXPECT_EQ(dataTextsCut(window.get()), QStringList()) << "cut, which textsCutOff says";
    EXPECT_EQ(textsCutOff(window.get()).size(), 1);
    label->setNumberOfLines(2);
    label->setLineBreak(ui::Label::LineBreak::CharWrap);
    label->setGeometry(10, 100, roomFor(QStringLiteral("Cash on deli")), 60);
    const QStringList found = textsBrokenInsideWords(window.get());
    ASSERT_EQ(found.size(), 1) << found.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(found.constFirst().contains(QStringLiteral("\"Cash on deli\" / \"very\""))) << found.constFirst().toStdString();
    delete label;
}

// A value is judged up to the longest word a real reply holds, however long
// the text around it; a longer word is a misshapen reply's, which the screens
// must survive (the wrong-shape tests send 100,000 digits) but not show whole.
TEST_F(WordBreakCheckTest, ARealValueCutFailsAtAnyLengthAndAMisshapenWordIsNotJudged)
{
    QString longestWord(kLongestWord, QLatin1Char('8'));
    QString joinedAddress = QStringLiteral("上海市上海市浦东新区");
    while (joinedAddress.size() < 2 * kLongestWord)
        joinedAddress += QStringLiteral("张江路88号");
    const QString misshapen(100'000, QLatin1Char('9'));
    const struct
    {
        const char* name;
        QString text;
        bool judged;
    } cases[] = {
        {"a word as long as a real field holds", longestWord, true},
        {"an address longer than any one field, of short words", joinedAddress, true},
        {"a 100,000-digit number", misshapen, false},
        {"places followed by a 100,000-digit number", QStringLiteral("上海市上海市浦东新区") + misshapen, false},
        {"a word one longer than a real field holds", longestWord + QLatin1Char('8'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(holdsMisshapenWord(c.text), !c.judged);
        ui::Label* label = shown(c.text, 1, ui::Label::LineBreak::TruncateTail, 200);
        EXPECT_EQ(dataTextsCut(window.get()).size(), c.judged ? 1 : 0);
        delete label;
    }
}

// A button's title, a navigation bar's title and the text of a field that
// takes no typing are read as a label is: the application's own by
// textsCutOff, data (a chosen district, a waybill number as a screen's title,
// a chosen place) by dataTextsCut.
TEST_F(WordBreakCheckTest, ReadsDataOnButtonsTitlesAndFieldsThatTakeNoTyping)
{
    TRVPersistentManager::getInstance().setM_regionType(1);
    const QString district = QStringLiteral("嘉模堂區（氹仔）▾");
    const QString ownTitle = QStringLiteral("到這裏去");
    const QString tag = QStringLiteral("送貨上門，態度很好，值得表揚");
    auto* root = new TRVBaseViewController;
    window->setRootViewController(new TRVNavigationController(root));
    ui::user::settle();
    // A button of 30 points, too narrow for any of the titles, or of 200.
    const auto buttonTitled = [](const QString& title) {
        return [title](QWidget* parent, bool cut) -> QWidget* {
            auto* button = new ui::Button(ui::Button::Type::Custom, parent);
            button->setFont(ui::Font::system(14));
            button->setTitle(title);
            button->setTitleColor(Qt::black);
            button->setGeometry(10, 200, cut ? 30 : 200, 30);
            button->show();
            return button;
        };
    };
    const struct
    {
        const char* name;
        QString text;
        bool data;
        std::function<QWidget*(QWidget*, bool)> show; // the widget, cut or whole
    } cases[] = {
        {"a district on a button", district, true, buttonTitled(district)},
        {"the application's own title on a button", ownTitle, false, buttonTitled(ownTitle)},
        {"a courier's tag in a bubble, which wraps it", tag, true,
         [&](QWidget* parent, bool cut) -> QWidget* {
             auto* bubble = new TRVBubbleButton(tag, QColor(255, 214, 214), QColor(235, 29, 33), 1, 180,
                                                ui::Font::system(14), 6, parent);
             bubble->move(40, 200);
             bubble->sizeToFit();
             if (cut)
                 bubble->resize(bubble->width(), bubble->height() / 2);
             bubble->show();
             return bubble;
         }},
        {"a place chosen into a field that takes no typing", QStringLiteral("新界 元朗區 天水圍"), true,
         [&](QWidget* parent, bool cut) -> QWidget* {
             auto* field = new ui::TextField(parent);
             field->setFont(ui::Font::system(14));
             field->setText(QStringLiteral("新界 元朗區 天水圍"));
             field->setEnabled(false);
             field->setGeometry(10, 200, cut ? 60 : 250, 30);
             field->show();
             return field;
         }},
        {"an address as a screen's title", QStringLiteral("上海市上海市浦东新区张江路88号") + district, true,
         [&](QWidget*, bool cut) -> QWidget* {
             root->setTitle(cut ? QStringLiteral("上海市上海市浦东新区张江路88号") + district : QStringLiteral("张江路88号"));
             return nullptr;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* cut = c.show(root->view(), true);
        const QStringList data = dataTextsCut(window.get());
        const QStringList own = textsCutOff(window.get());
        EXPECT_EQ(data.filter(c.text).size(), c.data ? 1 : 0) << data.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(own.filter(c.text).size(), c.data ? 0 : 1) << own.join(QLatin1Char('\n')).toStdString();
        delete cut;
        QWidget* whole = c.show(root->view(), false);
        EXPECT_EQ(dataTextsCut(window.get()), QStringList());
        EXPECT_EQ(textsCutOff(window.get()), QStringList());
        delete whole;
    }
}

} // namespace
