// A row that grows for its text is measured before any label of it exists:
// the measure must give what the label, laid out at that width with the same
// cap on its lines, then shows, or the row cuts its text or leaves a gap.
#include "UI/Common/Base/TRVGrowingText.h"

#include "controls/Label.h"
#include "core/Font.h"

#include <gtest/gtest.h>

namespace {

TEST(GrowingTextTest, MeasuresAsTheLabelShows)
{
    const QString longStep = QStringLiteral("快件已到达【新疆维吾尔自治区伊犁哈萨克自治州察布查尔锡伯自治县营业部】，"
                                            "正在派送途中，派件员：欧阳慕容，电话：13800138000，请保持电话畅通");
    struct Case
    {
        const char* name;
        QString text;
        int maxLines;
    };
    const Case cases[] = {
        {"one line", QStringLiteral("快件已签收"), 6},
        {"two lines, no cap", longStep.left(40), 0},
        {"wraps between words", QStringLiteral("Arrived at the Wanbailin District sorting centre of Taiyuan, Shanxi"), 6},
        {"longer than the cap", longStep + longStep + longStep, 6},
        {"as long as it needs", longStep + longStep + longStep, 0},
        {"a line break of its own", QStringLiteral("已签收\n签收人：本人"), 6},
        {"one word wider than the row", QString(80, QLatin1Char('8')), 6},
    };
    for (const qreal size : {12.0, 14.0, 15.0}) {
        const QFont font = ui::Font::system(size);
        for (const int width : {120, 290, 345}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << c.name << " at " << size << " pt, " << width << " px");
                ui::Label label(font, nullptr);
                label.setNumberOfLines(c.maxLines);
                label.setText(c.text);
                EXPECT_EQ(TRVGrowingText::height(c.text, font, width, 0, c.maxLines), label.heightForWidth(width));
            }
        }
    }
}

TEST(GrowingTextTest, ARowKeepsItsLeastHeightForAShortOrEmptyText)
{
    const QFont font = ui::Font::system(15);
    EXPECT_EQ(TRVGrowingText::height(QString(), font, 290, 26), 26);
    EXPECT_EQ(TRVGrowingText::height(QStringLiteral("已签收"), font, 290, 26), 26);
    EXPECT_GT(TRVGrowingText::height(QString(200, QChar(0x6587)), font, 290, 26, 6), 26 * 3);
}

} // namespace
