// The check every screen test runs on the options it shows: options standing
// in rows under each other keep one grid. Each case lays a few rows out in a
// plain window and asks the check what it sees.
#include "ControlGridChecks.h"
#include "ScreenTestSupport.h"

#include "controls/Button.h"
#include "core/Font.h"
#include "core/View.h"
#include "table/TableViewCell.h"

#include <QPointer>

#include <array>
#include <functional>

namespace {

struct Frame
{
    const char* title;
    QRect frame;
};

// A framed option of the order form's look (13-point title, corners of 2, a border of 1).
ui::Button* option(QWidget* parent, const Frame& at, qreal titleSize = 13)
{
    auto* button = new ui::Button(ui::Button::Type::Custom, parent);
    button->setTitle(QString::fromUtf8(at.title));
    button->setFont(ui::Font::system(titleSize));
    button->setCornerRadius(2);
    button->setBorder(1, QColor(109, 109, 114));
    button->setTitleColor(QColor(109, 109, 114));
    button->setGeometry(at.frame);
    button->show();
    return button;
}

void options(QWidget* parent, std::initializer_list<Frame> frames)
{
    for (const Frame& at : frames)
        option(parent, at);
}

// The hand-over options in their 65-point row, and the payment row under them.
void handOverRow(QWidget* parent)
{
    options(parent, {{"上门收件", QRect(88, 107, 65, 30)},
                     {"终端打印", QRect(160, 107, 65, 30)},
                     {"邻舍寄", QRect(232, 107, 45, 30)}});
}

// The payment options, from `lefts` and `widths` each, in the row under the hand-over options.
void paymentRowUnder(QWidget* parent, std::array<int, 3> lefts, std::array<int, 3> widths)
{
    handOverRow(parent);
    const char* titles[] = {"寄付现结", "到付", "寄付月结"};
    for (int i = 0; i < 3; ++i)
        option(parent, {titles[i], QRect(lefts[i], 173, widths[i], 28)});
}

class ControlGridCheckTest : public ScreenTest
{
protected:
    void TearDown() override
    {
        // The cases' rows are no screen: the watcher at the test's end does not look at them.
        delete m_page;
        ScreenTest::TearDown();
    }
    // A white page over the window for one case, in place of the last case's.
    QWidget* page()
    {
        delete m_page;
        auto* shown = new ui::View(QRect(0, 0, window->width(), window->height()), window.get());
        shown->setBackgroundColor(Qt::white);
        shown->show();
        m_page = shown;
        return shown;
    }

private:
    QPointer<QWidget> m_page;
};

} // namespace

TEST_F(ControlGridCheckTest, OptionsInRowsUnderEachOtherKeepOneGrid)
{
    const struct
    {
        const char* name;
        std::function<void(QWidget*)> lay;
        QStringList faults; // a part of each fault's line, in order
    } cases[] = {
        {"the payment options as the order form had them, under the hand-over options",
         [](QWidget* p) { paymentRowUnder(p, {88, 164, 230}, {70, 60, 70}); },
         {QStringLiteral("\"寄付现结\" ends at x 158, out of line with"),
          QStringLiteral("\"到付\" begins at x 164, out of line with"),
          QStringLiteral("\"寄付月结\" begins at x 230")}},
        {"the payment options in the hand-over options' columns; the last ends ragged",
         [](QWidget* p) { paymentRowUnder(p, {88, 160, 232}, {65, 65, 65}); },
         {}},
        {"an option a pixel lower than the others of its row",
         [](QWidget* p) {
             options(p, {{"寄付现结", QRect(88, 107, 65, 28)},
                         {"到付", QRect(160, 108, 65, 28)},
                         {"寄付月结", QRect(232, 107, 65, 28)}});
         },
         {QStringLiteral("\"到付\" stands at y 108 to 136, out of line with")}},
        {"a stepper's squares under the options are of another look",
         [](QWidget* p) {
             handOverRow(p);
             option(p, {"-", QRect(150, 173, 28, 28)}, 18);
             option(p, {"+", QRect(266, 173, 28, 28)}, 18);
         },
         {}},
        {"options two rows' height below are another group",
         [](QWidget* p) {
             handOverRow(p);
             options(p, {{"寄付现结", QRect(88, 200, 70, 28)}, {"到付", QRect(164, 200, 60, 28)}});
         },
         {}},
        {"the same card repeated in a list: each card's buttons grow to their titles",
         [](QWidget* p) {
             for (int card = 0; card < 2; ++card) {
                 auto* cell = new ui::TableViewCell(ui::TableViewCell::Style::Default, QStringLiteral("card"), p);
                 cell->setGeometry(0, 100 + 40 * card, 320, 40);
                 cell->contentView()->setGeometry(0, 0, 320, 40);
                 cell->show();
                 const int width = card == 0 ? 80 : 96;
                 options(cell->contentView(), {{"取消订单", QRect(300 - 2 * width - 10, 6, width, 28)},
                                               {card == 0 ? "催促快件" : "已催促", QRect(300 - width, 6, width, 28)}});
             }
         },
         {}},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(step.name);
        QWidget* shown = page();
        step.lay(shown);
        const QStringList faults = controlsOutOfLine(window.get());
        ASSERT_EQ(faults.size(), step.faults.size()) << faults.join(QLatin1Char('\n')).toStdString();
        for (qsizetype i = 0; i < faults.size(); ++i)
            EXPECT_TRUE(faults.at(i).contains(step.faults.at(i))) << faults.at(i).toStdString();
    }
}
