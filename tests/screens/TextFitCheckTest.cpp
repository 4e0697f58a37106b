// The check every screen test runs judges the application's own texts (whole,
// or with their blanks filled) and leaves the server's and the member's data
// to dataTextsCut; labelTextCut judges any label.
#include "ScreenLayoutTestSupport.h"
#include "ScreenTestSupport.h"
#include "TextFitTestSupport.h"

#include "Persistence/TRVPersistentManager.h"

#include "controllers/TabBar.h"
#include "controllers/TabBarItem.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "core/Font.h"
#include "core/View.h"
#include "text/TextField.h"

#include <QFontMetricsF>
#include <QtMath>

#include <functional>

namespace {

// Fixture for the cut-off checks. Its tests choose a region themselves, since the region decides
// which string table counts as the application's own.
class TextFitCheckTest : public ScreenTest
{
protected:
    void TearDown() override
    {
        // The persistent manager is one shared instance, so a region left set here would carry
        // over into whatever test runs next in the process.
        TRVPersistentManager::getInstance().setM_regionType(0);
        ScreenTest::TearDown();
    }
};

TEST_F(TextFitCheckTest, JudgesTheApplicationsOwnTextsFilledInOrWholeAndLeavesDataAlone)
{
    // Set before the first look: textsCutOff asks for the region's table at the start of each call
    // and passes over a label whose text is in neither that table nor the picture picker's.
    TRVPersistentManager::getInstance().setM_regionType(2);
    const struct
    {
        const char* name;
        QString text;
        // Whether textsCutOff reports the label when it is cut. labelTextCut has no such filter
        // and must report all four cases.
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
        // A child made under a window already shown stays hidden until it is shown itself, and
        // textsCutOff skips hidden widgets, so without this the judged cases would find nothing.
        label->show();
        const QStringList found = textsCutOff(window.get());
        // The count is exact. "12 service points near you" is judged because its pattern has words
        // around the blank; "2026" is not, because a table text that is nothing but a blank never
        // becomes a pattern.
        EXPECT_EQ(found.size(), c.judged ? 1 : 0) << found.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(labelTextCut(label).isEmpty()) << "judged when a test asks";
        // The same label with room to spare: both checks must now fall silent, which shows that
        // the reports above came from the 30 px frame and not from the text.
        label->setGeometry(10, 100, 300, 20);
        EXPECT_EQ(textsCutOff(window.get()), QStringList());
        EXPECT_EQ(labelTextCut(label), QString());
        // The window would otherwise keep the label as its child, and later looks would judge it
        // along with the next case's.
        delete label;
    }
}

// The kit draws the titles of segmented controls and tab bars itself: each
// is read against the room its segment or tab gives it, as a label is.
TEST_F(TextFitCheckTest, ReadsTheTitlesOfSegmentsAndTabsTheKitDraws)
{
    // Segment and tab titles pass through the same ownText filter as labels, so the titles below
    // have to belong to this region's table to be judged at all.
    TRVPersistentManager::getInstance().setM_regionType(2);
    const QStringList regions{QStringLiteral("Chinese Mainland"), QStringLiteral("HK, Macau & Taiwan"),
                              QStringLiteral("Overseas")};
    const struct
    {
        const char* name;
        // Builds the control at the given width and leaves it hidden; the loop shows it, looks at
        // the window and deletes it.
        std::function<QWidget*(QWidget*, int)> make;
    } cases[] = {
        {"segmented control",
         [&](QWidget* parent, int width) -> QWidget* {
             auto* control = new ui::SegmentedControl(regions, parent);
             control->setFont(ui::Font::system(14));
             control->setGeometry(10, 100, width, 29);
             return control;
         }},
        {"tab bar",
         [&](QWidget* parent, int width) -> QWidget* {
             // No font is set here, unlike the segmented control: tabTitlesCut measures tab titles
             // in the system font of 10 points whatever font the bar has.
             auto* bar = new ui::TabBar(parent);
             QList<ui::TabBarItem*> items;
             for (const QString& title : regions) {
                 auto* item = new ui::TabBarItem(bar);
                 item->setTitle(title);
                 items << item;
             }
             bar->setItems(items);
             bar->setGeometry(0, 100, width, 49);
             return bar;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Shared evenly, 180 leaves 60 for each of three titles, and segmentsCut takes another 6
        // off a segment, leaving 54. At 600 the same sum gives 200 and 194.
        QWidget* narrow = c.make(window.get(), 180);
        narrow->show();
        const QStringList found = textsCutOff(window.get());
        // Looks for the one title instead of counting reports, because its neighbours may be cut
        // at this width too and each cut title adds a line of its own.
        EXPECT_FALSE(found.filter(QStringLiteral("HK, Macau & Taiwan")).isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
        // Has to go before the wide control is judged: the next look covers the whole window and
        // expects no report at all.
        delete narrow;
        QWidget* wide = c.make(window.get(), 600);
        wide->show();
        EXPECT_EQ(textsCutOff(window.get()), QStringList());
        delete wide;
    }
}

// The caption rule every screen test runs: a caption (a label of the
// application's own text) keeps room from the text or control beside it on
// its line, measured where the texts are drawn, not where the frames lie.
class CaptionGapCheckTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Captions are told from data by the region's string table, so the cases need a region
        // whose table holds texts such as "Street address" and "Destination".
        TRVPersistentManager::getInstance().setM_regionType(2);
    }
    void TearDown() override
    {
        TRVPersistentManager::getInstance().setM_regionType(0);
        ScreenTest::TearDown();
    }
};

// Lays a shown label in the 14-point font that captionGapEnd measures with. The two fonts must
// stay the same, or the frames computed from captionGapEnd no longer meet the drawn text. The
// parent owns the label.
ui::Label* captionGapLabel(QWidget* parent, const QString& text, const QRect& frame,
                           Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* label = new ui::Label(text, parent);
    label->setFont(ui::Font::system(14));
    label->setTextAlignment(alignment);
    label->setGeometry(frame);
    label->show();
    return label;
}

// Where "Street address" ends when drawn from x 10 in the caption's font.
int captionGapEnd(const QString& text)
{
    // Rounded up so that a frame of this end less 10 is never narrower than the text: an advance
    // of 91.3 gives 102, a frame 92 wide. It holds for a left-aligned text whose frame starts at x
    // 10.
    return 10 + qCeil(QFontMetricsF(ui::Font::system(14)).horizontalAdvance(text));
}

TEST_F(CaptionGapCheckTest, ACaptionKeepsFourPixelsFromWhatItNamesWhereTheyAreDrawn)
{
    const QString street = QStringLiteral("Street address");
    const QString value = QStringLiteral("350 Fifth Avenue");
    const int end = captionGapEnd(street);
    const struct
    {
        const char* name;
        std::function<void(QWidget*)> lay;
        // The exact number of reports expected, so a pair that is too close must be named once and
        // not once from each side.
        int faults;
    } cases[] = {
        {"a value drawn right after its caption",
         [&](QWidget* row) {
             captionGapLabel(row, street, QRect(10, 10, end - 10, 20));
             // The value starts where the caption's rounded-up width ends, which leaves less than
             // 1 px between the texts where 4 are needed.
             captionGapLabel(row, value, QRect(end, 10, 150, 20));
         },
         1},
        {"a value running into its caption (frames laid over each other)",
         [&](QWidget* row) {
             captionGapLabel(row, street, QRect(10, 10, end - 10, 20));
             // Starts 12 px before the caption's end, so the distance is negative; an overlap has
             // to count as too close and not be passed over.
             captionGapLabel(row, value, QRect(end - 12, 10, 150, 20));
         },
         1},
        {"frames that touch, texts drawn apart (a right-aligned value)",
         [&](QWidget* row) {
             captionGapLabel(row, street, QRect(10, 10, end - 10, 20));
             // The frames meet at the same x as in the first case, but the text is pushed to the
             // right end of a 250 px frame, so the letters stand far apart.
             captionGapLabel(row, value, QRect(end, 10, 250, 20), Qt::AlignRight | Qt::AlignVCenter);
         },
         0},
        {"frames that lie over each other, texts drawn apart",
         [&](QWidget* row) {
             captionGapLabel(row, street, QRect(10, 10, 200, 20));
             // The caption's frame runs on to x 210 and under this one, yet its letters stop at or
             // just before `end`, so at least 6 px stay free.
             captionGapLabel(row, value, QRect(end + 6, 10, 150, 20));
         },
         0},
        {"a caption right-aligned against its value's frame",
         [&](QWidget* row) {
             // Right-aligned in a frame from 10 to 160, the caption's text ends at 160, exactly
             // where the value's frame and text begin.
             captionGapLabel(row, street, QRect(10, 10, 150, 20), Qt::AlignRight | Qt::AlignVCenter);
             captionGapLabel(row, value, QRect(160, 10, 150, 20));
         },
         1},
        {"a field's hint drawn right after its caption",
         [&](QWidget* row) {
             captionGapLabel(row, QStringLiteral("Destination"), QRect(10, 10, 150, 20));
             auto* field = new ui::TextField(row);
             field->setFont(ui::Font::system(14));
             field->setPlaceholderText(QStringLiteral("Choose the origin"));
             // The field's frame starts 3 px before the caption's letters end and lies over the
             // caption's 150 px frame; what is judged is where the hint's letters begin.
             field->setGeometry(captionGapEnd(QStringLiteral("Destination")) - 3, 5, 180, 30);
             field->show();
         },
         1},
        {"a bordered button right after its caption",
         [&](QWidget* row) {
             captionGapLabel(row, QStringLiteral("Destination"), QRect(10, 10, 150, 20));
             auto* button = new ui::Button(ui::Button::Type::Custom, row);
             button->setTitle(QStringLiteral("Choose"));
             button->setFont(ui::Font::system(14));
             button->setBorder(1, Qt::gray);
             // The drawn border makes the button's edge count, not just its title: it stands about
             // 2 px from the caption, under the 4 needed.
             button->setGeometry(captionGapEnd(QStringLiteral("Destination")) + 2, 5, 80, 30);
             button->show();
         },
         1},
        {"a link going on with the sentence before it",
         [&](QWidget* row) {
             captionGapLabel(row, QStringLiteral("Destination"), QRect(10, 10, 150, 20));
             auto* link = new ui::Button(ui::Button::Type::Custom, row);
             link->setTitle(QStringLiteral("Choose"));
             link->setFont(ui::Font::system(14));
             // Without a border there is nothing drawn at the button's edge, and the title follows
             // the caption like the next word of a sentence, so closeness is no fault here.
             link->setGeometry(captionGapEnd(QStringLiteral("Destination")), 5, link->sizeThatFits().width(), 30);
             link->show();
         },
         0},
        {"a required field's mark beside its caption",
         [&](QWidget* row) {
             captionGapLabel(row, QStringLiteral("Destination"), QRect(20, 10, 150, 20));
             // The mark's frame ends at 20, where the caption's begins; a lone mark is taken as
             // part of the caption, not as a neighbour.
             captionGapLabel(row, QStringLiteral("*"), QRect(10, 10, 10, 20));
         },
         0},
        {"a caption ending with a colon, joined to its value as the region writes it",
         [&](QWidget* row) {
             const QString coupon = QStringLiteral("Coupon:");
             captionGapLabel(row, coupon, QRect(10, 10, captionGapEnd(coupon) - 10, 20));
             // The same layout as the first case, which is a fault there; the colon at the
             // caption's end is what allows it here.
             captionGapLabel(row, QStringLiteral("A-1000"), QRect(captionGapEnd(coupon), 10, 150, 20));
         },
         0},
        {"a caption ending with a colon that its value runs into",
         [&](QWidget* row) {
             const QString coupon = QStringLiteral("Coupon:");
             captionGapLabel(row, coupon, QRect(10, 10, captionGapEnd(coupon) - 10, 20));
             // The colon excuses texts that touch, not texts that overlap: 6 px of the caption lie
             // under the value.
             captionGapLabel(row, QStringLiteral("A-1000"), QRect(captionGapEnd(coupon) - 6, 10, 150, 20));
         },
         1},
        {"a value on the next line",
         [&](QWidget* row) {
             captionGapLabel(row, street, QRect(10, 10, end - 10, 20));
             // The caption's frame covers y 10 to 30 and this one 32 to 52, so they share no line
             // although both start at x 10.
             captionGapLabel(row, value, QRect(10, 32, 150, 20));
         },
         0},
        {"two texts of data side by side: no caption",
         [&](QWidget* row) {
             captionGapLabel(row, value, QRect(10, 10, 120, 20));
             // The frames touch at x 130 (10 + 120), but neither text is the application's own, so
             // there is no caption to keep clear.
             captionGapLabel(row, QStringLiteral("New York 10118"), QRect(130, 10, 150, 20));
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* row = new QWidget(window.get());
        row->setGeometry(0, 100, window->width(), 60);
        c.lay(row);
        // Shown after its children are laid: their own show() takes effect once the row is
        // visible, and a hidden row would make the cases without faults pass for nothing.
        row->show();
        const QStringList found = captionsTooClose(window.get());
        EXPECT_EQ(found.size(), c.faults) << found.join(QLatin1Char('\n')).toStdString();
        // Takes the case's labels and controls with it, so that the next count starts from an
        // empty window.
        delete row;
    }
}

// The overlap check on a small fixture of its own: faces and texts that meet
// are reported once, as "upper is drawn over lower"; controls apart, a text
// beside a button, a text inside its own button and a panel of its own that
// covers what lies under it are not.
TEST_F(CaptionGapCheckTest, ControlsDrawnOverEachOtherAreReportedOnce)
{
    const auto button = [](QWidget* parent, const char* name, const QString& title, const QRect& frame) {
        auto* made = new ui::Button(ui::Button::Type::Custom, parent);
        // The name is what the reports are matched against below, so it must differ between the
        // two buttons of a case.
        made->setObjectName(QLatin1String(name));
        made->setTitle(title);
        made->setFont(ui::Font::system(14));
        made->setBorder(1, Qt::gray);
        made->setGeometry(frame);
        made->show();
        return made;
    };
    const struct
    {
        const char* name;
        std::function<void(QWidget*)> lay;
        QStringList faults; // what the check names, upper first
    } cases[] = {
        {"two buttons side by side",
         [&](QWidget* row) {
             button(row, "left", QStringLiteral("取消"), QRect(10, 10, 100, 30));
             button(row, "right", QStringLiteral("确定"), QRect(120, 10, 100, 30));
         },
         {}},
        {"a button laid over half of another",
         [&](QWidget* row) {
             button(row, "cancelButton", QStringLiteral("取消"), QRect(10, 10, 100, 30));
             // Covers x 60 to 160 over the first button's 10 to 110, so 50 px are shared. Siblings
             // are painted in the order they were made, so the later one is the upper; swapping
             // these two calls would swap the expected names.
             button(row, "confirmButton", QStringLiteral("确定"), QRect(60, 10, 100, 30));
         },
         {QStringLiteral("confirmButton"), QStringLiteral("cancelButton")}},
        {"a text drawn across a button's title",
         [&](QWidget* row) {
             button(row, "sendButton", QStringLiteral("发送验证码"), QRect(10, 10, 120, 30));
             // The label has no object name, so the expected report is matched by its text.
             captionGapLabel(row, QStringLiteral("还剩59秒"), QRect(30, 15, 100, 20));
         },
         {QStringLiteral("还剩59秒"), QStringLiteral("sendButton")}},
        {"a text beside a button, their frames touching",
         [&](QWidget* row) {
             button(row, "sendButton", QStringLiteral("发送"), QRect(120, 10, 80, 30));
             // Ends at x 120 (10 + 110), exactly where the button begins: frames that share an
             // edge do not overlap.
             captionGapLabel(row, QStringLiteral("验证码"), QRect(10, 15, 110, 20));
         },
         {}},
        {"a panel of its own over a button, with a button on it",
         [&](QWidget* row) {
             button(row, "underButton", QStringLiteral("取消"), QRect(10, 10, 100, 30));
             auto* sheet = new ui::View(row);
             // The opaque ground makes this a panel that hides the button under it, so sheetButton
             // crossing underButton's place is not a fault. The panel is as wide as the row and 60
             // high, the row's full height.
             sheet->setBackgroundColor(Qt::white);
             sheet->setGeometry(0, 0, row->width(), 60);
             sheet->show();
             button(sheet, "sheetButton", QStringLiteral("确定"), QRect(20, 10, 100, 30));
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* row = new QWidget(window.get());
        row->setGeometry(0, 100, window->width(), 60);
        c.lay(row);
        row->show();
        const QStringList found = controlsDrawnOver(window.get());
        if (c.faults.isEmpty()) {
            EXPECT_EQ(found, QStringList()) << found.join(QLatin1Char('\n')).toStdString();
        } else {
            // Stops the test here if the count is wrong, because the lines below read
            // found.first(), which an empty list does not have.
            ASSERT_EQ(found.size(), 1) << found.join(QLatin1Char('\n')).toStdString();
            const QString upper = c.faults.at(0);
            const QString lower = c.faults.at(1);
            // Splits the report at the phrase between the two names. indexOf gives -1 when the
            // phrase is missing and 0 when nothing stands before it, and both fail the next check.
            const qsizetype over = found.first().indexOf(QStringLiteral(" is drawn over "));
            ASSERT_GT(over, 0) << found.first().toStdString();
            // Each name is sought in its own half, so a report with the right two controls in the
            // wrong order fails.
            EXPECT_TRUE(found.first().left(over).contains(upper)) << found.first().toStdString();
            EXPECT_TRUE(found.first().mid(over).contains(lower)) << found.first().toStdString();
        }
        delete row;
    }
}

} // namespace
