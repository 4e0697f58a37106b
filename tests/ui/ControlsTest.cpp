/*
 * Checks the widgets of a UI toolkit by driving them as a program and as a user would, then
 * comparing their state, reported signals, measured sizes and drawn pictures with expected ones.
 * The tests share a fixture that gives them a window with a root view; controls that are to be
 * touched are placed in that view, while those only measured or grabbed stand alone on the stack.
 * Many tests walk a table of named cases, with the name put in the failure trace. Text widths are
 * measured from the font at run time instead of written as numbers, so the cases hold for whatever
 * font the machine supplies. Where a look is tested, the reference is a second label, an earlier
 * grab or a direct QPainter drawing, not a stored picture.
 */
#include "UiTestSupport.h"

#include "controls/ActivityIndicator.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/DatePicker.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/PageControl.h"
#include "controls/PickerView.h"
#include "controls/SegmentedControl.h"
#include "controls/Switch.h"
#include "core/Font.h"
#include "core/Screen.h"
#include "core/TextMeasure.h"
#include "core/WordBreaks.h"

#include <limits>
#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QRandomGenerator>
#include <QtMath>
#include <QWheelEvent>

#include <functional>

using namespace ui;

namespace {

// Gives a test a window with an empty root view, and a helper that puts controls into it. The base
// set-up has to run before the root is installed, and the root before the helper is used.
class ControlsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        // The window used on the next line comes from the base class, so its set-up goes first.
        WindowTest::SetUp();
        // The pointer is kept in the same step, since place() reaches the view through it.
        window->setRootViewController(root = new ViewController);
    }
    // Hands back the pointer it was given, with its own type, so that a test can create, place and
    // name a control in one statement.
    template <typename T>
    T* place(T* control, QRect frame)
    {
        control->setParent(root->view());
        control->setGeometry(frame);
        // Needed after setParent: Qt leaves a widget hidden when it is given a new parent, and a
        // child added to a visible window stays hidden until it is shown.
        control->show();
        return control;
    }
    // Null until SetUp has run; place() uses it without a check.
    ViewController* root = nullptr;
};

TEST_F(ControlsTest, ButtonFallsBackToItsNormalStateAndFiresOnTouchDownAndUp)
{
    auto* button = place(new Button, QRect(20, 100, 120, 40));
    // A title set without a state belongs to the normal state, the one other states fall back on.
    button->setTitle(QStringLiteral("提交"));
    button->setTitle(QStringLiteral("验证中..."), Button::State::Disabled);
    button->setTitleColor(Qt::white);
    // Highlighted and Selected were given nothing of their own, so both questions are answered
    // from the normal state.
    EXPECT_EQ(button->title(Button::State::Highlighted), QStringLiteral("提交"));
    EXPECT_EQ(button->titleColor(Button::State::Selected), QColor(Qt::white));
    button->setEnabled(false);
    // Disabled has its own title, so here there is no fall back.
    EXPECT_EQ(button->currentTitle(), QStringLiteral("验证中..."));
    button->setEnabled(true);
    // Enabled again first, so that the state asked for next is the selected one and not the
    // disabled one.
    button->setSelected(true);
    EXPECT_EQ(button->currentState(), Button::State::Selected);

    QStringList events;
    QObject::connect(button, &Button::pressed, [&] { events << "down"; });
    QObject::connect(button, &Button::clicked, [&] { events << "up"; });
    ASSERT_TRUE(ui::user::touchDown(button));
    // Looked at before the release, which proves that the first signal belongs to the touch going
    // down and not to the whole tap.
    EXPECT_EQ(events, QStringList{"down"});
    // The button is still selected here, so a touch held on it outranks the selection.
    EXPECT_EQ(button->currentState(), Button::State::Highlighted);
    ui::user::release();
    EXPECT_EQ(events, (QStringList{"down", "up"}));
    button->setEnabled(false);
    // The tap itself must succeed on a disabled button too; what shows that the button ignored it
    // is the count of events staying at two.
    ASSERT_TRUE(ui::user::tap(button));
    EXPECT_EQ(events.size(), 2) << "a disabled button does nothing";
}

TEST_F(ControlsTest, ButtonFitsItsTitleAndPicture)
{
    Button button;
    button.setFont(Font::named(QStringLiteral("Arial"), 14));
    button.setTitle(QStringLiteral("完成"));
    // Taken before the picture is added, as the base for the sum below.
    const QSize titleOnly = button.sizeThatFits();
    EXPECT_EQ(titleOnly.width(), qCeil(measureText(QStringLiteral("完成"), button.font()).width()));
    button.setImage(Image::filled(Qt::red, QSize(20, 30)));
    // Title and picture stand side by side with no gap: the widths add up, and the height is that
    // of the taller one, here the picture's 30 against one line of 14 point text.
    EXPECT_EQ(button.sizeThatFits(), QSize(titleOnly.width() + 20, 30));
    Button background;
    // The stretchable caps of 20 and 15 do not reduce the natural size, which stays the picture's
    // 60 by 40.
    background.setBackgroundImage(Image::filled(Qt::red, QSize(60, 40)).stretchable(20, 15));
    EXPECT_EQ(background.sizeThatFits(), QSize(60, 40)) << "sized by its background alone";
}

// A text too wide for its room shrinks a whole size at a time to the largest
// size at which it fits, never below the floor; one that fits keeps its size.
TEST_F(ControlsTest, SystemFontFittingShrinksToTheRoomDownToTheFloor)
{
    const QString text = QStringLiteral("点此登录查看您的积分信息");
    const qreal at13 = textAdvance(text, Font::system(13));
    const qreal at12 = textAdvance(text, Font::system(12));
    // If both sizes were equally wide, the cases could not tell a shrunk font from one that kept
    // its size.
    ASSERT_GT(at13, at12);
    // The widths are set around the two measured advances: exactly the advance at 13 still keeps
    // 13, one pixel less has to give 12, and 5 pixels, which hold the text at no size, end at the
    // floor.
    const struct
    {
        const char* name;
        qreal width;
        qreal size;
    } cases[] = {
        {"room to spare", at13 + 20, 13},
        {"just enough", at13, 13},
        {"a pixel short", at13 - 1, 12},
        {"room for 12", at12, 12},
        {"no room at all", 5, Screen::smallestTextSize},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QFont font = Font::systemFitting(13, text, c.width);
        EXPECT_EQ(Font::size(font), c.size);
        // Compares the whole font and not just its size, so a change of family or weight while
        // shrinking would show.
        EXPECT_EQ(font, Font::system(c.size)) << "the system font, only smaller";
    }
}

TEST_F(ControlsTest, LabelCutsOneLineAndWrapsOverSeveral)
{
    Label label(QStringLiteral("暂无相关运单信息，请稍后再试一下好吗"));
    label.setFont(Font::system(15));
    const QSize oneLine = label.sizeThatFits();
    // More than 200 pixels of text cannot go into two lines of 100, which is what lets the wrapped
    // height below be expected to reach three lines.
    EXPECT_GT(oneLine.width(), 200);
    EXPECT_EQ(label.sizeThatFits(QSize(100, 0)).height(), oneLine.height()) << "one line by default";
    // Zero lifts the limit on lines; the height of 0 in the size asked for sets no limit either,
    // as the answer is several lines high.
    label.setNumberOfLines(0);
    const QSize wrapped = label.sizeThatFits(QSize(100, 0));
    EXPECT_LE(wrapped.width(), 100);
    const qreal line = QFontMetricsF(label.font()).height();
    EXPECT_GE(wrapped.height(), qCeil(line * 3));
    label.setNumberOfLines(2);
    // The height is rounded up once, after multiplying: with a line of 17.5 two lines take 35, not
    // twice 18.
    EXPECT_EQ(label.sizeThatFits(QSize(100, 0)).height(), qCeil(line * 2));
    Label empty;
    // An empty label takes no room at all, not even the height of an empty line.
    EXPECT_EQ(empty.sizeThatFits(), QSize(0, 0));
}

// A label cut to its lines carries the rest of the last line's paragraph into
// it, never the next paragraph's words: "life" then an ellipsis, not "lifeSelf-s…".
TEST_F(ControlsTest, LabelCutToItsLinesKeepsItsParagraphsApart)
{
    const QFont font = Font::system(26);
    const QFontMetricsF metrics(font);
    // Wide enough for "Technology for everyday", not for "... life".
    const int width = qCeil(metrics.horizontalAdvance(QStringLiteral("Technology for everyday"))) + 4;
    // The expected text holds its line break and ellipsis ready made, so its label has nothing
    // left to cut. In the first case "life" ends a paragraph that still has room on its line, and
    // the ellipsis alone stands for the dropped second paragraph.
    const struct
    {
        const char* name;
        QString text;
        QString shownAs; // drawn as a label of these lines would draw them
    } cases[] = {
        {"a paragraph wraps, a second follows", QStringLiteral("Technology for everyday life\nSelf-service made easy"),
         QStringLiteral("Technology for everyday\nlife\u2026")},
        {"whole paragraphs, one too many", QStringLiteral("深圳\n广州\n上海"), QStringLiteral("深圳\n广州\u2026")},
        {"one paragraph cut", QStringLiteral("Technology for everyday life and far more besides than fits"),
         QStringLiteral("Technology for everyday\n") +
             metrics.elidedText(QStringLiteral("life and far more besides than fits"), Qt::ElideRight, width + 0.5)},
    };
    // Both texts go through the same font, width, line limit and size, so a difference between two
    // pictures can come only from the lines the label chose.
    const auto drawn = [&font, width](const QString& text) {
        Label label(text);
        label.setFont(font);
        label.setNumberOfLines(2);
        label.setBackgroundColor(Qt::white);
        label.resize(width, 84);
        return label.grab().toImage();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(drawn(c.text), drawn(c.shownAs));
    }
}

// A line is drawn as Qt draws the line elided to the label's width, whether it
// fits with room to spare, only just, or not at all, and whether it is drawn the
// first time or again (when its width is already known).
// A wrapped line ends at the last word that fits; the space it broke after is
// no part of it, so a line that fits is not cut: "...when it was" / "sent; tap
// to view", never "...when it w…".
TEST_F(ControlsTest, LabelWrapsWithoutTheSpaceItBrokeAfter)
{
    const QFont font = Font::system(15);
    const QString first = QStringLiteral("A photo was taken when it was");
    const QString second = QStringLiteral("sent; tap to view");
    // Just wide enough for the first line's words, not for the space after them.
    const int width = qCeil(textAdvance(first, font)) + 1;
    // The case means nothing unless the trailing space is too wide: if it fitted, a label that
    // counted the space would pass as well.
    ASSERT_GT(textAdvance(first + QLatin1Char(' '), font), width);
    Label label(first + QLatin1Char(' ') + second);
    label.setFont(font);
    label.setNumberOfLines(2);
    label.resize(width, 40);
    // Neither line carries the space between them, so joining the shown lines would not give back
    // the text.
    EXPECT_EQ(label.shownLines(), (QStringList{first, second}));
    // Without a limit the last line takes another path than the one that may need cutting, yet the
    // lines must come out the same.
    label.setNumberOfLines(0);
    EXPECT_EQ(label.shownLines(), (QStringList{first, second}));
    // Cut to its first line, the rest keeps the space between its words.
    label.setNumberOfLines(1);
    label.setLineBreak(Label::LineBreak::WordWrap);
    // With a single line allowed, even word wrapping ends in an ellipsis at the tail, and the
    // whole text is elided, not just the words that would have wrapped onto the first line.
    EXPECT_EQ(label.shownLines(), QStringList{elidedLine(first + QLatin1Char(' ') + second, font, Qt::ElideRight, width + 0.5)});
}

// A wrapped label ends its lines between words: a Chinese place name only
// between its parts or at its bracket, as a whole address parts between its
// places; a word alone wider than the line is broken where it must be.
TEST_F(ControlsTest, LabelWrapsPlaceNamesBetweenTheirWords)
{
    const QFont font = Font::system(12);
    // Room for `fits` on a line, not for one more character of it.
    const auto roomFor = [&font](const QString& fits) { return qCeil(textAdvance(fits, font)) + 1; };
    // Each width leaves off in the middle of something that may not be split. In the first case
    // six characters fit, up to 氹; breaking there would split 氹仔, and an opening bracket may not
    // end a line, so the line goes back to the four characters before the bracket.
    const struct
    {
        const char* name;
        QString text;
        int width;
        QStringList lines;
    } cases[] = {
        {"at the bracket, not inside 氹仔", QStringLiteral("嘉模堂区（氹仔）"), roomFor(QStringLiteral("嘉模堂区（氹")),
         {QStringLiteral("嘉模堂区"), QStringLiteral("（氹仔）")}},
        {"traditional, at the bracket", QStringLiteral("聖方濟各堂區（路環）"), roomFor(QStringLiteral("聖方濟各堂區（路")),
         {QStringLiteral("聖方濟各堂區"), QStringLiteral("（路環）")}},
        {"an address between its places", QStringLiteral("广东省深圳市南山区"), roomFor(QStringLiteral("广东省深圳市南")),
         {QStringLiteral("广东省深圳市"), QStringLiteral("南山区")}},
        {"a name wider than the line alone", QStringLiteral("新疆维吾尔自治区"), roomFor(QStringLiteral("新疆维吾")),
         {QStringLiteral("新疆维吾"), QStringLiteral("尔自治区")}},
        {"a body between the places it is named after", QStringLiteral("海南热带雨林国家公园管理局黎母山分局"),
         roomFor(QStringLiteral("海南热带雨林国家公园管理局黎")),
         {QStringLiteral("海南热带雨林国家公园管理局"), QStringLiteral("黎母山分局")}},
        {"a body's traditional name likewise", QStringLiteral("海南熱帶雨林國家公園管理局黎母山分局"),
         roomFor(QStringLiteral("海南熱帶雨林國家公園管理局黎母山")),
         {QStringLiteral("海南熱帶雨林國家公園管理局黎母山"), QStringLiteral("分局")}},
        {"an e-mail address after its @ and dots", QStringLiteral("至：registered.member@mail.example.com，请"),
         roomFor(QStringLiteral("至：registered.member@ma")),
         {QStringLiteral("至：registered.member@"), QStringLiteral("mail.example.com，请")}},
        {"English at its spaces", QStringLiteral("Nossa Senhora do Carmo (Taipa)"),
         roomFor(QStringLiteral("Nossa Senhora do Ca")), {QStringLiteral("Nossa Senhora do"), QStringLiteral("Carmo (Taipa)")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Label label(c.text);
        label.setFont(font);
        label.setNumberOfLines(0);
        label.resize(c.width, 60);
        // Asks for the lines themselves, since a wrong break can still give the right number of
        // lines and so the right height.
        EXPECT_EQ(label.shownLines(), c.lines);
        // Measuring without a label and sizing the label must agree, or a layout that reserves
        // room from the measure would cut or pad the label.
        EXPECT_EQ(qRound(measureText(c.text, font, c.width).height()), label.sizeThatFits(QSize(c.width, 0)).height())
            << "measured as drawn";
    }
    // The last argument is the number of lines allowed: this text takes exactly two at this width.
    EXPECT_TRUE(wrapsWhole(QStringLiteral("嘉模堂区（氹仔）"), font, roomFor(QStringLiteral("嘉模堂区（氹")), 2));
    EXPECT_FALSE(wrapsWhole(QStringLiteral("嘉模堂区（氹仔）"), font, roomFor(QStringLiteral("嘉模堂")), 2)) << "three lines";
    // Called without a line limit, so the false comes from the name being split, not from the
    // number of lines.
    EXPECT_FALSE(wrapsWhole(QStringLiteral("新疆维吾尔自治区"), font, roomFor(QStringLiteral("新疆维吾")))) << "broken";
    // The number is the index of the character that would start the next line: 6 falls between 氹
    // and 仔, while 4 falls before the bracket, where a line may end.
    EXPECT_TRUE(breaksInsideWord(QStringLiteral("嘉模堂区（氹仔）"), 6));
    EXPECT_FALSE(breaksInsideWord(QStringLiteral("嘉模堂区（氹仔）"), 4));
    EXPECT_TRUE(breaksInsideWord(QStringLiteral("Password"), 7));
    // Index 10 is the T of "Town", just after the space at index 9, so nothing is split.
    EXPECT_FALSE(breaksInsideWord(QStringLiteral("Tianzhong Town"), 10));
    // The least width that wraps a text with no word broken: its widest word,
    // a Chinese place name whole.
    const struct
    {
        const char* text;
        const char* widestWord;
    } widest[] = {
        {"Maximilian Alexandra", "Maximilian"},
        {"Ann Bartholomew", "Bartholomew"},
        {"新疆维吾尔自治区 乌鲁木齐市", "新疆维吾尔自治区"},
    };
    // The strings are UTF-8 literals and must be decoded with fromUtf8 before they are measured.
    for (const auto& c : widest) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        const qreal least = widestWordAdvance(text, font);
        EXPECT_DOUBLE_EQ(least, textAdvance(QString::fromUtf8(c.widestWord), font));
        // Rounded up to a whole pixel, the widest word fits on a line of its own, and so do the
        // narrower ones.
        EXPECT_TRUE(wrapsWhole(text, font, qCeil(least)));
        // Two pixels less cannot hold the widest word, so it would have to be broken.
        EXPECT_FALSE(wrapsWhole(text, font, least - 2));
    }
}

// A long paragraph is laid out a window at a time, and wraps into the lines it
// would have whole: at every width, wherever the windows are cut (inside a
// run no line may end in, a place name, an address, a number, spaces).
TEST_F(ControlsTest, ALongParagraphWrapsAsItWouldWhole)
{
    const QFont font = Font::system(12);
    // Besides words, the pieces hold clusters of several QChars, such as e with a combining accent
    // and the flags, scripts written from right to left, and runs longer than the smaller windows,
    // so a cut can land inside all of these.
    const QString pieces[] = {
        QStringLiteral("parcel"), QStringLiteral("Bartholomew"), QStringLiteral(" "), QStringLiteral("   "),
        QStringLiteral("-"), QStringLiteral("("), QStringLiteral(")"), QStringLiteral("，"), QStringLiteral("。"),
        QStringLiteral("新疆维吾尔自治区"), QStringLiteral("嘉模堂區（氹仔）"), QStringLiteral("海南热带雨林国家公园管理局黎母山分局"),
        QStringLiteral("registered.member@mail.example.com"), QStringLiteral("https://www.example.com/a/b"),
        QStringLiteral("12,345.67"), QStringLiteral("¥30"), QStringLiteral("🇭🇰🇲🇴"), QStringLiteral("👍🏽"),
        QString(200, QLatin1Char('x')), QString(300, QLatin1Char('9')), QStringLiteral("e\u0301"),
        QStringLiteral("ภาษาไทยง่ายนิดเดียว"), QStringLiteral("مرحبابالعالم"), QStringLiteral("שלום"), QStringLiteral("한국어")};
    // The fixed seed builds the same text on each run, so a failure can be repeated.
    QRandomGenerator random(7);
    QString mixed;
    // Stops at the first piece that reaches 5000, so the text may run over by up to 299
    // characters, the longest piece having 300.
    while (mixed.size() < 5000)
        mixed += pieces[random.bounded(int(std::size(pieces)))];
    const struct
    {
        const char* name;
        QString paragraph;
    } cases[] = {
        {"a run in which no line may end", QStringLiteral("To: ") + QString(3000, QLatin1Char('x')) + QStringLiteral(" end")},
        {"a number of thousands of digits", QString(4000, QLatin1Char('9'))},
        {"a run of Chinese", QString(1200, QChar(0x4E2D))},
        {"mixed texts", mixed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const qreal width : {30.0, 95.5, 340.0}) {
            for (const bool anywhere : {false, true}) {
                SCOPED_TRACE(testing::Message() << "width " << width << (anywhere ? ", anywhere" : ""));
                // The reference: a window as long as the paragraph lays it out in one go.
                const QList<LineSpan> whole = detail::wrapParagraph(c.paragraph, font, width, anywhere, c.paragraph.size());
                // Guards against a trivial match, where the paragraph would hardly wrap.
                ASSERT_GT(whole.size(), 3);
                // 64 and 97 are shorter than the unbroken runs, so one such run spans several
                // windows; the toolkit's own window size is tried beside them.
                for (const qsizetype window : {qsizetype(64), qsizetype(97), qsizetype(500), kWrapWindow}) {
                    const QList<LineSpan> windowed = detail::wrapParagraph(c.paragraph, font, width, anywhere, window);
                    // Has to stop the test on a mismatch, because the loop below indexes both
                    // lists by the length of one.
                    ASSERT_EQ(windowed.size(), whole.size()) << "window " << window;
                    for (qsizetype i = 0; i < whole.size(); ++i) {
                        // Start and length are compared apart, so that spaces left out between two
                        // lines are checked as well.
                        ASSERT_EQ(windowed[i].start, whole[i].start) << "window " << window << ", line " << i;
                        ASSERT_EQ(windowed[i].length, whole[i].length) << "window " << window << ", line " << i;
                    }
                }
            }
        }
    }
}

// A wrapped text's size is kept once measured; each question gets the size of
// its own text, width and line limit, also right after another's was kept.
TEST_F(ControlsTest, AWrappedSizeIsKeptPerTextWidthAndLineLimit)
{
    const QFont font = Font::system(12);
    // Rounded up to whole pixels, as the expected heights below are whole multiples of it.
    const qreal line = qCeil(QFontMetricsF(font).height());
    const QString address = QStringLiteral("广东省深圳市南山区");
    const QString longer = QStringLiteral("广东省深圳市南山区科苑路");
    // Seven characters fit, but the line ends after the six of 广东省深圳市, leaving 南山区 for the second;
    // the longer address leaves 南山区科苑路, six characters, which also fit on one.
    const int twoLines = qCeil(textAdvance(QStringLiteral("广东省深圳市南"), font)) + 1;
    const int oneLine = qCeil(textAdvance(longer, font)) + 1;
    // The order matters: a question differs from the one before it in text, width or limit, or
    // repeats it, so a size kept under too few of these would be handed to the wrong question. In
    // the last case the room is three characters, which gives 广东省, 深圳市, 南山区 and 科苑路: four lines.
    const struct
    {
        const char* name;
        QString text;
        int width;
        int maxLines;
        qreal height;
    } questions[] = {
        {"wrapped in two", address, twoLines, 0, 2 * line},
        {"the same again", address, twoLines, 0, 2 * line},
        {"wider: one line", address, oneLine, 0, line},
        {"narrow again, at most one line", address, twoLines, 1, line},
        {"narrow again, no limit", address, twoLines, 0, 2 * line},
        {"another text in the same width", longer, twoLines, 0, 2 * line},
        {"that text wider", longer, oneLine, 0, line},
        {"that text narrower still", longer, qCeil(textAdvance(QStringLiteral("广东省"), font)) + 1, 0, 4 * line},
    };
    for (const auto& q : questions) {
        SCOPED_TRACE(q.name);
        EXPECT_EQ(measureText(q.text, font, q.width, q.maxLines).height(), q.height);
        Label label(q.text);
        label.setFont(font);
        label.setNumberOfLines(q.maxLines);
        // Asks the same question a second time, when its size may already be kept, and checks it
        // against the label.
        EXPECT_EQ(qRound(measureText(q.text, font, q.width, q.maxLines).height()),
                  label.sizeThatFits(QSize(q.width, 0)).height())
            << "measured as drawn";
    }
    // A text with no width limit of its own is measured in the largest float (as a bubble
    // button's tag asks): one line, as in any width that holds it.
    EXPECT_EQ(measureText(address, font, std::numeric_limits<float>::max()), measureText(address, font, oneLine));
    // The same for the largest double, far beyond what a float can hold. Whole sizes are compared,
    // so the width must be that of the text and not the huge width offered.
    EXPECT_EQ(measureText(address, font, std::numeric_limits<double>::max()), measureText(address, font, oneLine));
}

TEST_F(ControlsTest, LabelDrawsTheLineThatElidingGives)
{
    const QFont font = Font::system(14);
    const QFontMetricsF metrics(font);
    const QString words = QStringLiteral("Shenzhen 深圳市南山区");
    const qreal advance = metrics.horizontalAdvance(words);
    // The widths step across the point where the text stops fitting. The other texts are ones
    // where the label's own drawing could differ from Qt's: a tab, an invisible soft hyphen,
    // markup characters, and spaces at the ends, which shift centred or right aligned text.
    const struct
    {
        const char* name;
        QString text;
        int width;
        int lines;
        Qt::Alignment alignment = Qt::AlignLeft;
    } cases[] = {
        {"room to spare", words, qCeil(advance) + 8, 1},
        {"just fits", words, qCeil(advance), 1},
        {"a little short", words, qFloor(advance), 1},
        {"short by a pixel", words, qFloor(advance) - 1, 1},
        {"far too short", words, 40, 1},
        {"two lines that it fits on one", words, qCeil(advance) + 2, 2},
        {"centred", words, qCeil(advance) + 7, 1, Qt::AlignHCenter},
        {"centred, a number", QStringLiteral("17"), 31, 1, Qt::AlignHCenter},
        {"to the right", words, qCeil(advance) + 5, 1, Qt::AlignRight},
        {"to the right, elided", words, 61, 1, Qt::AlignRight},
        {"a tab", QStringLiteral("12\t34"), 60, 1},
        {"a soft hyphen", QStringLiteral("Guang\u00adzhou"), qCeil(metrics.horizontalAdvance(QStringLiteral("Guangzhou"))), 1},
        {"markup stays text", QStringLiteral("<b>粗</b>"), 80, 1},
        {"spaces at the ends, centred", QStringLiteral("  南山  "), 90, 1, Qt::AlignHCenter},
        {"spaces at the ends, to the right", QStringLiteral("  南山  "), 90, 1, Qt::AlignRight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QSize size(c.width, 30);
        QImage expected(size, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        {
            // Lives in its own block so that painting has ended before the picture is compared.
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setFont(font);
            painter.setPen(Qt::black);
            // Half a pixel more than the label's width is allowed: a text 140.3 wide is left whole
            // in 140, one of 140.8 is elided.
            const QString shown = metrics.elidedText(c.text, Qt::ElideRight, c.width + 0.5);
            // The text rectangle is one line high and centred in the 30 pixels of the label; the
            // fractional top is kept, since rounding it could move the glyphs.
            painter.drawText(QRectF(0, (size.height() - metrics.height()) / 2, c.width, metrics.height()),
                             int(c.alignment) | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        }
        // Each round makes a new label, so whatever the second one finds already known is kept
        // outside the label.
        for (int round = 0; round < 2; ++round) {
            Label label(c.text);
            label.setFont(font);
            label.setNumberOfLines(c.lines);
            label.setTextAlignment(c.alignment);
            label.setBackgroundColor(Qt::white);
            label.resize(size);
            // Brought to the format of the expected picture, so that the comparison is one of
            // pixels.
            EXPECT_EQ(label.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected)
                << "drawn " << (round == 0 ? "first" : "again");
        }
    }
}

// A label keeps the lines it drew; each change of what they rest on draws the
// label as a new label with the same settings draws it.
TEST_F(ControlsTest, LabelDrawsAgainWhatItsTextFontWidthOrLinesBecome)
{
    // The settings a drawing of the label rests on; the defaults are the starting point of the
    // test.
    struct Settings
    {
        QString text = QStringLiteral("深圳市南山区科技园 Shenzhen");
        QFont font = Font::system(14);
        int width = 220;
        int lines = 1;
        Label::LineBreak lineBreak = Label::LineBreak::TruncateTail;
    };
    // Sets everything, for a label that has no earlier state.
    const auto make = [](Label& label, const Settings& s) {
        label.setText(s.text);
        label.setFont(s.font);
        label.setNumberOfLines(s.lines);
        label.setLineBreak(s.lineBreak);
        label.setBackgroundColor(Qt::white);
        label.resize(s.width, 40);
    };
    // Only what changed is set again, as a screen filling a reused row does.
    const auto change = [](Label& label, const Settings& was, const Settings& s) {
        if (s.text != was.text)
            label.setText(s.text);
        if (s.font != was.font)
            label.setFont(s.font);
        if (s.lines != was.lines)
            label.setNumberOfLines(s.lines);
        if (s.lineBreak != was.lineBreak)
            label.setLineBreak(s.lineBreak);
        if (s.width != was.width)
            label.resize(s.width, 40);
    };
    // The changes add up: the larger font, for instance, is tried on the second text, 90 wide and
    // cut at the head.
    const struct
    {
        const char* name;
        std::function<void(Settings&)> change;
    } changes[] = {
        {"another text", [](Settings& s) { s.text = QStringLiteral("广东省深圳市南山区科技园"); }},
        {"narrower, now cut", [](Settings& s) { s.width = 90; }},
        {"cut at the head", [](Settings& s) { s.lineBreak = Label::LineBreak::TruncateHead; }},
        {"a larger font", [](Settings& s) { s.font = Font::system(17); }},
        {"two lines", [](Settings& s) { s.lines = 2; s.lineBreak = Label::LineBreak::WordWrap; }},
    };
    Settings settings;
    settings.width = 120;
    Label kept;
    make(kept, settings);
    // Makes the label draw once, so that it has lines to keep; otherwise the first change would
    // test a label that never drew.
    kept.grab();
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        // A copy from before the change, by which the setters to call are picked.
        const Settings was = settings;
        c.change(settings);
        // The lambda, not the field of the same name called just above: the field edits the
        // settings, this passes the difference on to the label.
        change(kept, was, settings);
        Label fresh;
        make(fresh, settings);
        // If a setter failed to drop the kept lines, the old label would still show them while the
        // new one shows the right ones.
        EXPECT_EQ(kept.grab().toImage(), fresh.grab().toImage());
    }
}

TEST_F(ControlsTest, ImageViewPlaysItsFramesOnTheClock)
{
    ImageView view;
    view.setAnimationImages({Image::filled(Qt::red), Image::filled(Qt::green)});
    // The duration is that of one round through the frames, so two frames get 500 ms each.
    view.setAnimationDuration(1000);
    view.startAnimating();
    EXPECT_EQ(view.displayedImage(), Image::filled(Qt::red));
    advance(500);
    EXPECT_EQ(view.displayedImage(), Image::filled(Qt::green));
    advance(500);
    // After 1000 ms the round is over and starts again at the first frame.
    EXPECT_EQ(view.displayedImage(), Image::filled(Qt::red));
    // With a count of one the animation ends by itself when its 1000 ms are over, without a call
    // to stop it.
    view.setAnimationRepeatCount(1);
    view.startAnimating();
    advance(1000);
    EXPECT_FALSE(view.isAnimating());
    view.setImage(Image::filled(Qt::blue));
    // The animation frames are still set, but once the animation has ended the plain picture is
    // shown.
    EXPECT_EQ(view.displayedImage(), Image::filled(Qt::blue));

    ActivityIndicator spinner;
    spinner.startAnimating();
    const int phase = spinner.phase();
    advance(ActivityIndicator::StepMs * 3);
    // The phase runs from 0 to 11 and wraps: three steps on from 10 lead to 1.
    EXPECT_EQ(spinner.phase(), (phase + 3) % 12);
    spinner.stopAnimating();
    EXPECT_FALSE(spinner.isVisible());
}

TEST_F(ControlsTest, ImageViewTurnsItsPictureAboutItsCentre)
{
    // Red on top, blue below; a quarter turn clockwise puts red on the right.
    QImage halves(40, 40, QImage::Format_RGB32);
    // Everything is blue first, then the upper 20 of the 40 rows are painted red.
    halves.fill(Qt::blue);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            halves.setPixelColor(x, y, Qt::red);
    ImageView view{Image(halves)};
    view.resize(40, 40);
    // A turn in radians and the points where each colour must then be. About the centre (20, 20),
    // the red point (20, 5) lies 15 above; a quarter turn clockwise takes it 15 to the right, to
    // (35, 20).
    struct Case
    {
        qreal turn;
        QPoint red;
        QPoint blue;
    } cases[] = {
        {0, QPoint(20, 5), QPoint(20, 35)},
        {M_PI / 2, QPoint(35, 20), QPoint(5, 20)},
        {M_PI, QPoint(20, 35), QPoint(20, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        view.setRotation(c.turn);
        EXPECT_EQ(view.rotation(), c.turn);
        const QImage shown = view.grab().toImage();
        // The points lie 15 pixels from the line between the colours, so blending along that line
        // cannot touch them.
        EXPECT_EQ(shown.pixelColor(c.red), QColor(Qt::red));
        EXPECT_EQ(shown.pixelColor(c.blue), QColor(Qt::blue));
    }
}

TEST_F(ControlsTest, SwitchesBoxesAndSegmentsReportOnlyUserChanges)
{
    auto* toggle = place(new Switch, QRect(20, 100, 51, 31));
    auto* box = place(new CheckBox(QStringLiteral("我同意")), QRect(20, 150, 100, 20));
    auto* segments = place(new SegmentedControl({"未签收", "已签收", "已取消"}), QRect(20, 200, 280, 29));
    QStringList events;
    QObject::connect(toggle, &Switch::valueChanged, [&](bool on) { events << QStringLiteral("switch:%1").arg(on); });
    QObject::connect(box, &CheckBox::stateChanged, [&](bool on) { events << QStringLiteral("box:%1").arg(on); });
    QObject::connect(segments, &SegmentedControl::valueChanged, [&](int i) { events << QStringLiteral("segment:%1").arg(i); });

    // Changes made by the program must stay silent, so that a screen filling in its controls is
    // not told of its own changes. They also set the start for the taps: both on, first segment
    // chosen.
    toggle->setOn(true);
    box->setChecked(true);
    segments->setSelectedIndex(0);
    EXPECT_TRUE(events.isEmpty());

    ASSERT_TRUE(ui::user::tap(toggle));
    ASSERT_TRUE(ui::user::tap(box));
    ASSERT_TRUE(ui::user::tap(segments, segments->segmentRect(2).center()));
    ASSERT_TRUE(ui::user::tap(segments, segments->segmentRect(2).center())); // already selected
    // The tap that follows lands on a segment that is not selected, so it is its being disabled
    // that must keep it silent.
    segments->setSegmentEnabled(1, false);
    ASSERT_TRUE(ui::user::tap(segments, segments->segmentRect(1).center()));
    // Five taps, three reports: choosing the selected segment again and touching the disabled one
    // report nothing. The switch and the box were on, so their taps report 0.
    EXPECT_EQ(events, (QStringList{"switch:0", "box:0", "segment:2"}));
    EXPECT_EQ(segments->selectedIndex(), 2);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(box->isChecked());
}

// A look drawn once is copied at later frames: every change of what the bar
// shows must still show, and going back shows the look as it was.
TEST_F(ControlsTest, SegmentedControlShowsEveryChangeOfItsLook)
{
    auto* segments = place(new SegmentedControl({"未签收", "已签收"}), QRect(20, 200, 280, 30));
    segments->setTintColor(QColor(220, 40, 40));
    segments->setBackgroundColor(Qt::white);
    segments->setSelectedIndex(0);
    // The look the test must come back to at its end.
    const QImage first = segments->grab().toImage();
    // A named change; the function acts on the one bar of this test, so the changes pile up in the
    // order of the list.
    struct Change
    {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"another segment chosen", [&] { segments->setSelectedIndex(1); }},
        {"a title with its count", [&] { segments->setTitle(QStringLiteral("已签收(200)"), 1); }},
        {"another tint", [&] { segments->setTintColor(QColor(40, 40, 220)); }},
        {"another background", [&] { segments->setBackgroundColor(QColor(250, 240, 200)); }},
        {"a segment disabled", [&] { segments->setSegmentEnabled(0, false); }},
        {"the bar disabled", [&] { segments->setEnabled(false); }},
        {"another width", [&] { segments->resize(240, 30); }},
    };
    QImage before = first;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        const QImage now = segments->grab().toImage();
        // Compared with the picture just before and not with the first one, so a change that left
        // the old look on screen cannot hide behind earlier changes.
        EXPECT_NE(now, before);
        before = now;
    }
    // Takes back all seven changes, so the settings equal those of the first grab; a look kept
    // under an incomplete description would come back wrong here.
    segments->resize(280, 30);
    segments->setEnabled(true);
    segments->setSegmentEnabled(0, true);
    segments->setBackgroundColor(Qt::white);
    segments->setTintColor(QColor(220, 40, 40));
    segments->setTitle(QStringLiteral("已签收"), 1);
    segments->setSelectedIndex(0);
    EXPECT_EQ(segments->grab().toImage(), first) << "back to the first look";
}

TEST_F(ControlsTest, PageControlMovesOnePageTowardsTheTouch)
{
    auto* dots = place(new PageControl, QRect(0, 300, 320, 37));
    dots->setNumberOfPages(4);
    QList<int> reported;
    QObject::connect(dots, &PageControl::valueChanged, [&](int page) { reported << page; });
    ASSERT_TRUE(ui::user::tap(dots, QPoint(300, 18)));
    ASSERT_TRUE(ui::user::tap(dots, QPoint(300, 18)));
    ASSERT_TRUE(ui::user::tap(dots, QPoint(10, 18)));
    // The touches at 300 lie right of the middle of the 320 wide control and go on by one page
    // each, from 0 to 1 to 2, not straight to the last; the one at 10 goes back by one.
    EXPECT_EQ(reported, (QList<int>{1, 2, 1}));
    // Hiding needs both this setting and a count of one page.
    dots->setHidesForSinglePage(true);
    dots->setNumberOfPages(1);
    EXPECT_FALSE(dots->isVisible());
}

// Days and, per day, time slots, as a booking picker has them.
class Slots : public PickerViewDataSource, public PickerViewDelegate
{
public:
    QStringList days = {"12-12", "12-13", "12-14"};
    // Runs parallel to the days: the entry at an index holds the slots of the day at that index.
    QList<QStringList> slots = {{"09:00-12:00", "14:00-18:00"}, {"09:00-12:00"}, {"10:00-11:00", "13:00-15:00", "16:00-18:00"}};
    // The log of choices reported by the picker, as "component:row".
    QStringList chosen;
    int numberOfComponents(PickerView*) override { return 2; }
    int numberOfRows(PickerView* picker, int component) override
    {
        // The second wheel's rows depend on the day chosen in the first. A negative selection
        // counts as the first day, and value() gives an empty list for a day out of range, so the
        // wheel then has no rows.
        return component == 0 ? int(days.size()) : int(slots.value(qMax(0, picker->selectedRow(0))).size());
    }
    QString titleForRow(PickerView* picker, int row, int component) override
    {
        // Finds the day as numberOfRows does, so titles and row count belong to the same list; a
        // row out of range gives an empty title.
        return component == 0 ? days.value(row) : slots.value(qMax(0, picker->selectedRow(0))).value(row);
    }
    void didSelectRow(PickerView* picker, int row, int component) override
    {
        chosen << QStringLiteral("%1:%2").arg(component).arg(row);
        // A new day brings another list of slots, so the second wheel is reloaded first and then
        // set to its first row; the arguments are the row, then the component. That selection is
        // made by the program and is not logged: the test expects no "1:0".
        if (component == 0) {
            picker->reloadComponent(1);
            picker->selectRow(0, 1);
        }
    }
};

TEST_F(ControlsTest, PickerWheelsTurnByTouchWheelAndDrag)
{
    Slots slots;
    auto* picker = place(new PickerView, QRect(0, 300, 320, 216));
    picker->setDataSource(&slots);
    picker->setDelegate(&slots);
    picker->reloadAllComponents();
    // The first day has two slots.
    EXPECT_EQ(picker->numberOfRows(1), 2);

    // The wheel is 216 high, so the 108 in the touches below is the middle of its selection band.
    QWidget* days = picker->componentView(0);
    // A touch one row below the band moves the wheel one row on.
    ASSERT_TRUE(ui::user::tap(days, QPoint(days->width() / 2, 108 + PickerView::RowHeight)));
    EXPECT_EQ(picker->selectedRow(0), 1);
    // The second day has a single slot, which shows that the choice reached the delegate and that
    // it reloaded the other wheel.
    EXPECT_EQ(picker->numberOfRows(1), 1);
    // An angle delta of 120 is one notch of a common mouse wheel; the negative sign turns it
    // towards the user, which moves one row on.
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(days, &wheel);
    EXPECT_EQ(picker->selectedRow(0), 2);
    EXPECT_EQ(picker->numberOfRows(1), 3);
    // Dragging up by two row heights moves two rows on, from the row 0 the delegate had set to 2.
    ASSERT_TRUE(ui::user::drag(picker->componentView(1), QPoint(40, 150), QPoint(40, 150 - 2 * PickerView::RowHeight)));
    EXPECT_EQ(picker->selectedRow(1), 2);
    EXPECT_EQ(slots.chosen, (QStringList{"0:1", "0:2", "1:2"}));
    // A touch three rows below the band, with the last row already selected, must leave the
    // selection alone.
    ASSERT_TRUE(ui::user::tap(days, QPoint(days->width() / 2, 108 + 3 * PickerView::RowHeight)));
    EXPECT_EQ(picker->selectedRow(0), 2) << "no row beyond the last";

    // Leaves fewer rows than the selected index 2 needs, so the reload has to pull the selection
    // back to the one row left.
    slots.days = {"12-12"};
    picker->reloadComponent(0);
    EXPECT_EQ(picker->selectedRow(0), 0) << "kept within the rows after a reload";
}

TEST_F(ControlsTest, DatePickerKeepsDaysValidAndWithinItsLimits)
{
    DatePicker picker(DatePicker::Mode::Date);
    picker.resize(320, 216);
    QList<QDateTime> reported;
    QObject::connect(&picker, &DatePicker::valueChanged, [&](const QDateTime& d) { reported << d; });
    // Set by the program, so nothing is reported.
    picker.setDate(QDateTime(QDate(2026, 1, 31), QTime(9, 0)));
    EXPECT_TRUE(reported.isEmpty());
    PickerView* wheels = picker.pickerView();
    // Component 1 is the month wheel, and component 2, used below, the days.
    EXPECT_EQ(wheels->titleForRow(wheels->selectedRow(1), 1), QStringLiteral("1月"));

    // The month wheel turned to February: the 31st becomes the 28th.
    QWheelEvent down(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(wheels->componentView(1), &down);
    // The month and the day both change, yet listeners hear of it once, with the corrected date.
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported.last().date(), QDate(2026, 2, 28));
    // The day wheel follows the month: February 2026 has 28 days.
    EXPECT_EQ(wheels->numberOfRows(2), 28);

    picker.setMaximumDate(QDateTime(QDate(2026, 2, 10), QTime(0, 0)));
    // Setting a limit moves a date that lies beyond it at once, here from the 28th to the 10th.
    EXPECT_EQ(picker.date().date(), QDate(2026, 2, 10));
    picker.setMinimumDate(QDateTime(QDate(2026, 2, 5), QTime(0, 0)));
    picker.setDate(QDateTime(QDate(2025, 6, 1), QTime(0, 0)));
    // A date before the minimum is not refused but replaced by the minimum itself.
    EXPECT_EQ(picker.date().date(), QDate(2026, 2, 5));

    DatePicker times(DatePicker::Mode::Time);
    times.setMinuteInterval(15);
    times.setDate(QDateTime(QDate(2026, 12, 12), QTime(9, 40)));
    // An interval of 15 leaves the minutes 0, 15, 30 and 45.
    EXPECT_EQ(times.pickerView()->numberOfRows(1), 4);
    // Minutes between two rows go down to the earlier one: 40 shows as 30, although 45 is nearer.
    EXPECT_EQ(times.pickerView()->titleForRow(times.pickerView()->selectedRow(1), 1), QStringLiteral("30"));
}

} // namespace
