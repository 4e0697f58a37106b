// The check every screen test runs on every text, the application's and the
// data's alike: a wrapped line may end between words, at a bracket, never
// inside a word; and the one the longest-content tests run: a text of data
// (a place, a name, a number) is not cut.
#include "ScreenTestSupport.h"
#include "TextFitTestSupport.h"
#include "WordBreakChecks.h"

#include "Persistence/TRVPersistentManager.h"

#include "controls/Label.h"
#include "core/Font.h"
#include "core/TextMeasure.h"

#include <QtMath>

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
        {"a name broken before 堂區", QStringLiteral("聖方濟各堂區（路環）"), 0, Break::CharWrap,
         roomFor(QStringLiteral("聖方濟各")), roomFor(QStringLiteral("聖方濟各堂區")), "breaks a word"},
        {"an English word broken", QStringLiteral("Tianzhong Town"), 0, Break::CharWrap,
         roomFor(QStringLiteral("Tianzh")), roomFor(QStringLiteral("Tianzhong")), "breaks a word"},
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

} // namespace
