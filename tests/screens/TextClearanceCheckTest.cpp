// The checks every screen test runs on the texts it shows: letters keep 4 px
// from whatever else is drawn on their line and from the window's edge, and
// no text is drawn smaller than a person reads. Each case lays a small row out
// in a plain window and asks the checks what they see.
#include "ScreenTestSupport.h"
#include "TextClearanceTestSupport.h"

#include "controllers/StatusBar.h"
#include "controllers/ViewController.h"
#include "controllers/Window.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/Screen.h"
#include "core/TextMeasure.h"
#include "core/View.h"
#include "text/TextView.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QtMath>

#include <functional>

namespace {

// The capitals rise high and the g drops below the baseline, so this caption has ink at both ends
// from which the gaps above and below can be measured.
const QString kCaption = QStringLiteral("Exchange Rate");

// A ground that pales from white at its top to RGB 237 at its foot, as a callout's title band does.
class GradientGround : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The gradient runs over the widget's whole height, so a pixel row has one shade from left
        // to right while the shade changes on the way down. The cases need exactly that: a ground
        // that varies but has no edge beside the letters.
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, QColor(237, 237, 237));
        QPainter(this).fillRect(rect(), gradient);
    }
};

class TextClearanceCheckTest : public ScreenTest
{
protected:
    // Returns the label so that a case can go on to set its colour or alignment. The frame is in
    // the parent's coordinates, and the parent owns the label, so deleting the row removes it.
    // show() is needed because Qt keeps a child hidden when it is added to a parent that is
    // already visible.
    static ui::Label* label(QWidget* row, const QString& text, const QRect& frame, qreal size = 14)
    {
        auto* label = new ui::Label(text, row);
        label->setFont(ui::Font::system(size));
        label->setGeometry(frame);
        label->show();
        return label;
    }

    // Siblings are drawn in the order they are made, so a block laid before a label is its ground
    // and one laid after is drawn on top. The order of the calls in a case therefore matters.
    static void block(QWidget* row, const QRect& frame, const QColor& colour, qreal radius = 0)
    {
        auto* view = new ui::View(frame, row);
        view->setBackgroundColor(colour);
        if (radius > 0)
            view->setCornerRadius(radius);
        view->show();
    }

    // Segments on a white row, the first chosen.
    static ui::SegmentedControl* segments(QWidget* row, const QStringList& titles)
    {
        auto* control = new ui::SegmentedControl(titles, row);
        control->setFont(ui::Font::system(14));
        control->setGeometry(20, 8, 200, 28);
        control->setSelectedIndex(0);
        control->show();
        return control;
    }

    // A button that draws only its title, from x `left`.
    static ui::Button* link(QWidget* row, const QString& title, int left)
    {
        auto* button = new ui::Button(ui::Button::Type::Custom, row);
        button->setTitle(title);
        button->setFont(ui::Font::system(14));
        button->setTitleColor(QColor(0, 122, 255));
        // The frame is just as wide as the title's advance, so there is no slack that could shift
        // the title inside it.
        const int width = qCeil(ui::textAdvance(title, button->font()));
        // The ink need not start where the advance starts. Moving the frame back by this bearing
        // puts the ink itself at `left`: with a bearing of 1 and left 50, the frame starts at 49
        // and the ink at 50.
        const int bearing = qFloor(QFontMetricsF(button->font()).tightBoundingRect(title).left());
        button->setGeometry(left - bearing, 8, width, 28);
        button->show();
        return button;
    }

    // Where a text drawn from x 0 in the check's font has its last letter's ink.
    static int inkEnd(const QString& text, qreal size = 14)
    {
        // Rounded up, so the result is the first column free of ink: ink ending at 80.3 touches
        // column 80 and gives 81.
        return qCeil(QFontMetricsF(ui::Font::system(size)).tightBoundingRect(text).right());
    }

    // Where a line's letters begin above, from the top of a label `height` high that centres it.
    static int inkHead(const QString& text, int height, qreal size = 14)
    {
        const QFontMetricsF metrics(ui::Font::system(size));
        // The label centres the line's full height, not its ink, so the baseline is found first.
        // top() is negative above the baseline: for a height of 20, a font height of 16, an ascent
        // of 13 and a top of -10, the baseline is 2 + 13 = 15 and the ink begins at row 5.
        const qreal baseline = (height - metrics.height()) / 2 + metrics.ascent();
        return qFloor(baseline + metrics.tightBoundingRect(text).top());
    }

    // A picture view with no picture that draws a grey ground and frame of its
    // own, as a list's header pinned over its rows does.
    static void framedPictureView(QWidget* row, const QRect& frame)
    {
        auto* view = new ui::ImageView(row);
        // The ground and the border are what this view has to draw; an image view without a
        // picture and without these shows nothing, as one of the cases below relies on.
        view->setBackgroundColor(QColor(240, 240, 240));
        view->setBorder(1, QColor(200, 200, 200));
        view->setGeometry(frame);
        view->show();
    }

    // A white card framed in grey across the row from y 2, `height` high.
    static QWidget* card(QWidget* row, int height)
    {
        // The border's bottom row is height - 1 in the card's coordinates. A label at y 8 has its
        // last ink in row 8 + foot, so a card foot + 13 high leaves rows foot + 9 to foot + 11
        // clear, three pixels, and one foot + 14 high leaves four.
        auto* card = new ui::View(QRect(10, 2, 200, height), row);
        card->setBackgroundColor(Qt::white);
        card->setBorder(1, QColor(193, 193, 193));
        card->show();
        return card;
    }

    // Where a line's letters end below, from the top of a label `height` high that centres it.
    static int inkFoot(const QString& text, int height, qreal size = 14)
    {
        const QFontMetricsF metrics(ui::Font::system(size));
        const qreal baseline = (height - metrics.height()) / 2 + metrics.ascent();
        // Gives the last row that holds ink, not the first free one, hence the - 1: a baseline of
        // 15 and a bottom of 2.4 make 17.4, rounded up to 18, and row 17 is the last one touched.
        return qCeil(baseline + metrics.tightBoundingRect(text).bottom()) - 1;
    }

    // A row across the window at y 100, white as a cell.
    QWidget* row()
    {
        // Starts at x 0 and spans the window, so an x in the row is the same x in the window and
        // the cases can try the window's edges directly. The caller deletes the row after its
        // case.
        auto* row = new ui::View(QRect(0, 100, window->width(), 44), window.get());
        row->setBackgroundColor(Qt::white);
        row->show();
        return row;
    }
};

TEST_F(TextClearanceCheckTest, ATextKeepsFourPixelsFromWhatIsDrawnOnItsLineAndFromTheWindowsEdge)
{
    // The first clear column after a caption laid at x 20. A divider at end + 2 leaves the columns
    // end and end + 1 free, which is the 2 px the expected messages name.
    const int end = 20 + inkEnd(kCaption);
    const struct
    {
        const char* name;
        std::function<void(QWidget*)> lay;
        const char* fault; // a part of the first fault's line, or nothing
        // Read just for cases that expect a fault; two texts that crowd each other set it to 2.
        int faults = 1;
    } cases[] = {
        {"a divider two pixels after the letters",
         [&](QWidget* r) {
             label(r, kCaption, QRect(20, 12, 150, 20));
             block(r, QRect(end + 2, 0, 1, 44), QColor(200, 200, 200));
         },
         "keeps 2 px from something drawn on its right"},
        {"a divider clear of the letters, in the label's frame",
         [&](QWidget* r) {
             label(r, kCaption, QRect(20, 12, 150, 20));
             // Six columns from the last ink, though still within the label's frame, which runs to
             // x 170: the gap counts from the letters and not from the frame.
             block(r, QRect(end + 6, 0, 1, 44), QColor(200, 200, 200));
         },
         nullptr},
        {"an icon just before the text",
         [&](QWidget* r) {
             auto* icon = new ui::ImageView(ui::Image::filled(QColor(235, 29, 33), QSize(16, 16)), r);
             // The icon covers x 4 to 19 and the label starts at 21. The first letter's bearing
             // adds to the gap and depends on the font, so the expected text names no number.
             icon->setGeometry(4, 14, 16, 16);
             icon->show();
             label(r, kCaption, QRect(21, 12, 150, 20));
         },
         "from something drawn on its left"},
        {"a title on a ground that pales row by row",
         [&](QWidget* r) {
             auto* ground = new GradientGround(r);
             ground->setGeometry(0, 0, r->width(), 44);
             ground->show();
             label(ground, kCaption, QRect(20, 12, 150, 20));
         },
         nullptr},
        {"a divider two pixels after a title on a ground that pales row by row",
         [&](QWidget* r) {
             auto* ground = new GradientGround(r);
             ground->setGeometry(0, 0, r->width(), 44);
             ground->show();
             label(ground, kCaption, QRect(20, 12, 150, 20));
             // The same ground as in the case before, now with a divider: allowing for the shading
             // must not hide a real mark.
             block(ground, QRect(end + 2, 0, 1, 44), QColor(200, 200, 200));
         },
         "keeps 2 px from something drawn on its right"},
        {"a cell's border running through the text's line, far from it",
         [&](QWidget* r) {
             label(r, kCaption, QRect(20, 12, 150, 20));
             block(r, QRect(300, 0, 1, 44), QColor(200, 200, 200));
         },
         nullptr},
        {"another text two pixels after (each crowds the other)",
         [&](QWidget* r) {
             // The frame is cut one column past the ink, short of the second label, so the texts
             // crowd by their letters and not by overlapping frames. Both are measured, hence two
             // faults, and the first is that of the left text.
             label(r, kCaption, QRect(20, 12, end - 20 + 1, 20));
             label(r, QStringLiteral("7.8"), QRect(end + 2, 12, 60, 20));
         },
         "on its right",
         2},
        {"the window's left edge a pixel away",
         [&](QWidget* r) { label(r, kCaption, QRect(0, 12, 150, 20)); },
         "from the window's left edge"},
        {"the window's right edge a pixel away",
         [&](QWidget* r) {
             // The frame ends at x 319 in a window 320 wide, which leaves a single column to the
             // edge.
             label(r, kCaption, QRect(0, 12, 319, 20))->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
         },
         "from the window's right edge"},
        {"a pale circle under the letters",
         [&](QWidget* r) {
             // Begins at x 60, among the letters, so its edge cuts through the text. A ground that
             // reaches well past the letters is accepted, as the next case shows.
             block(r, QRect(60, 0, 44, 44), QColor(225, 238, 250), 22);
             label(r, kCaption, QRect(20, 12, 150, 20));
         },
         "is drawn over something"},
        {"white letters on a red pill, clear of its ends",
         [&](QWidget* r) {
             // The pill runs from x 10 to end + 10 and the ink from about 20 to end, so some ten
             // pixels of red stay clear on either side.
             block(r, QRect(10, 6, end, 32), QColor(235, 29, 33), 4);
             label(r, kCaption, QRect(20, 12, 150, 20))->setTextColor(Qt::white);
         },
         nullptr},
        {"a framed button whose title runs to its border",
         [&](QWidget* r) {
             auto* button = new ui::Button(ui::Button::Type::Custom, r);
             button->setTitle(QStringLiteral("Prohibited Items"));
             button->setFont(ui::Font::system(14));
             button->setTitleColor(Qt::black);
             button->setBorder(1, QColor(120, 120, 120));
             // The 2 extra pixels are used up by the border, one on either side, so the title has
             // no room beyond its own bearings. The expected text names neither a side nor a
             // number.
             button->setGeometry(20, 8, qCeil(ui::textAdvance(button->currentTitle(), button->font())) + 2, 28);
             button->show();
         },
         "keeps"},
        {"a link going on with the sentence before it, as close as its words",
         [&](QWidget* r) {
             const QString start = QStringLiteral("注册即视为同意");
             label(r, start, QRect(20, 12, inkEnd(start) + 1, 20));
             // Leaves three clear columns, fewer than the usual four, and still passes: a link
             // that continues a sentence may stand as close as the next word would.
             link(r, QStringLiteral("澜迅用户协议"), 20 + inkEnd(start) + 3);
         },
         nullptr},
        {"a link running into the sentence before it",
         [&](QWidget* r) {
             const QString start = QStringLiteral("注册即视为同意");
             label(r, start, QRect(20, 12, inkEnd(start) + 1, 20));
             // Puts the link's first ink on the last inked column of the sentence, so the two run
             // into each other and both are reported.
             link(r, QStringLiteral("澜迅用户协议"), 20 + inkEnd(start) - 1);
         },
         "on its right",
         2},
        {"a required field's star against its caption",
         [&](QWidget* r) {
             label(r, kCaption, QRect(20, 12, 150, 20));
             // Accepted at about a pixel, because the star belongs to the caption. The arrow in
             // the next case gets no such leave.
             label(r, QStringLiteral("*"), QRect(end + 1, 12, 10, 20))->setTextColor(QColor(235, 29, 33));
         },
         nullptr},
        {"an arrow mark a pixel after the text",
         [&](QWidget* r) {
             label(r, kCaption, QRect(20, 12, 150, 20));
             auto* arrow = label(r, QStringLiteral("▾"), QRect(0, 12, 12, 20));
             arrow->setTextColor(QColor(190, 190, 190));
             // The glyph has a side bearing of its own. Subtracting it puts the arrow's ink, not
             // its frame, at end + 2.
             const int bearing = qFloor(QFontMetricsF(arrow->font()).tightBoundingRect(arrow->text()).left());
             arrow->move(end + 2 - bearing, 12);
         },
         "from something drawn on its right"},
        {"a text view's line a pixel from a divider",
         [&](QWidget* r) {
             auto* view = new ui::TextView(r);
             view->setFont(ui::Font::system(14));
             // Without insets the line begins by the view's left edge, so the caption's ink end
             // can be added to x 20 to place the divider.
             view->setTextInsets(QMargins(0, 0, 0, 0));
             view->setBackgroundColor(Qt::white);
             view->setText(kCaption);
             view->setGeometry(20, 8, 200, 28);
             view->show();
             block(r, QRect(20 + inkEnd(kCaption) + 2, 0, 1, 44), QColor(200, 200, 200));
         },
         "from something drawn on its right"},
        {"a text view's lines clear of everything",
         [&](QWidget* r) {
             auto* view = new ui::TextView(r);
             view->setFont(ui::Font::system(14));
             view->setBackgroundColor(Qt::white);
             // The leading tab takes up width but draws nothing, so it must not count as a mark
             // beside the letters. The divider at 230 stands ten pixels past the view's right
             // edge.
             view->setText(QStringLiteral("\t") + kCaption);
             view->setGeometry(20, 0, 200, 44);
             view->show();
             block(r, QRect(230, 0, 1, 44), QColor(200, 200, 200));
         },
         nullptr},
        {"a card's border three pixels under the letters",
         [&](QWidget* r) { label(card(r, inkFoot(kCaption, 20) + 13), kCaption, QRect(10, 8, 150, 20)); },
         "keeps 3 px from something drawn below it"},
        {"a card's border four pixels under the letters",
         [&](QWidget* r) { label(card(r, inkFoot(kCaption, 20) + 14), kCaption, QRect(10, 8, 150, 20)); },
         nullptr},
        {"a card's border right over the letters",
         [&](QWidget* r) { label(card(r, 36), kCaption, QRect(10, 3 - inkHead(kCaption, 20), 150, 20)); },
         "from something drawn above it"},
        {"a list's divider under the letters is the list's, not the text's frame",
         [&](QWidget* r) {
             label(r, kCaption, QRect(20, 12, 150, 20));
             // One clear row lies between the letters and this line, which would be a fault for a
             // card's border. The line does not enclose the text, so it passes.
             block(r, QRect(10, 12 + inkFoot(kCaption, 20) + 2, 200, 1), QColor(200, 200, 200));
         },
         nullptr},
        {"the next text under the letters, at its font's leading",
         [&](QWidget* r) {
             label(r, kCaption, QRect(20, 4, 150, 18));
             // The two frames meet at y 22 without a gap, and neither line of text is reported for
             // the other.
             label(r, QStringLiteral("Hong Kong"), QRect(20, 22, 150, 18));
         },
         nullptr},
        {"a row's text scrolled under a list's pinned header, a picture view of a ground and a frame",
         [&](QWidget* r) {
             label(r, kCaption, QRect(20, 12, 150, 20));
             // Laid after the label and starting one row below the top of its ink, so it covers
             // nearly all of the letters. A text hidden this way is scrolled away, not crowded.
             framedPictureView(r, QRect(0, 12 + inkHead(kCaption, 20) + 1, r->width(), 30));
         },
         nullptr},
        {"a divider two pixels after the letters, under a picture view with nothing to draw",
         [&](QWidget* r) {
             label(r, kCaption, QRect(20, 12, 150, 20));
             block(r, QRect(end + 2, 0, 1, 44), QColor(200, 200, 200));
             // Made last, so it lies over the whole row, but it has no picture, ground or border.
             // If it were taken to cover the text, the divider's fault would be lost.
             auto* empty = new ui::ImageView(r);
             empty->setGeometry(0, 0, r->width(), 44);
             empty->show();
         },
         "keeps 2 px from something drawn on its right"},
        {"a framed picture view with no picture two pixels after the letters",
         [&](QWidget* r) {
             label(r, kCaption, QRect(20, 12, 150, 20));
             framedPictureView(r, QRect(end + 2, 4, 60, 36));
         },
         "keeps 2 px from something drawn on its right"},
        {"a button's picture against its title",
         [&](QWidget* r) {
             auto* button = new ui::Button(ui::Button::Type::Custom, r);
             button->setTitle(QStringLiteral("Light on"));
             button->setFont(ui::Font::system(14));
             button->setTitleColor(Qt::black);
             // The button places picture and title itself, so the case sets no gap in numbers and
             // expects just the side.
             button->setImage(ui::Image::filled(Qt::black, QSize(12, 16)));
             button->setGeometry(20, 8, 120, 28);
             button->show();
         },
         "on its left"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* r = row();
        c.lay(r);
        const QStringList found = textsCrowded(window.get());
        if (c.fault) {
            // The count is asserted before first() is read, since first() must not be called on an
            // empty list. A failed assertion leaves the test at once, and the later cases do not
            // run.
            ASSERT_EQ(found.size(), c.faults) << found.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(found.first().contains(QLatin1String(c.fault))) << found.first().toStdString();
        } else {
            EXPECT_EQ(found, QStringList());
        }
        // The check looks at the whole window, so this row and what it holds must be gone before
        // the next case is laid.
        delete r;
    }
}

TEST_F(TextClearanceCheckTest, ATextIsDrawnDarkOrLightEnoughAgainstItsGroundToRead)
{
    // The same grey passes on white and fails on a ground of 242, so the result depends on what
    // lies under the text and not on its colour alone.
    const QColor pale(190, 190, 190);
    const struct
    {
        const char* name;
        std::function<void(QWidget*)> lay;
        const char* fault; // the text of the one stretch found too faint, or nothing
    } cases[] = {
        {"black on white", [&](QWidget* r) { label(r, kCaption, QRect(20, 12, 150, 20)); }, nullptr},
        {"a secondary grey on white",
         [&](QWidget* r) { label(r, kCaption, QRect(20, 12, 150, 20))->setTextColor(QColor(128, 128, 128)); },
         nullptr},
        {"the design's pale caption grey on white",
         [&](QWidget* r) { label(r, kCaption, QRect(20, 12, 150, 20))->setTextColor(pale); },
         nullptr},
        {"white on a disabled grey button",
         [&](QWidget* r) {
             block(r, QRect(10, 6, 160, 32), QColor(170, 170, 170), 4);
             label(r, kCaption, QRect(20, 12, 150, 20))->setTextColor(Qt::white);
         },
         nullptr},
        {"white on a red pill",
         [&](QWidget* r) {
             block(r, QRect(10, 6, 160, 32), QColor(235, 29, 33), 4);
             label(r, kCaption, QRect(20, 12, 150, 20))->setTextColor(Qt::white);
         },
         nullptr},
        {"a segmented control that takes no touch now, faded by the platform",
         [&](QWidget* r) {
             ui::SegmentedControl* control = segments(r, {QStringLiteral("Parcels"), QStringLiteral("Points")});
             control->setTintColor(QColor(225, 225, 225));
             // Being disabled is what makes the pale tint acceptable here; the next case uses the
             // same tint on an enabled control and is a fault.
             control->setEnabled(false);
         },
         nullptr},
        {"a segmented control's unchosen title in a pale tint",
         [&](QWidget* r) {
             ui::SegmentedControl* control = segments(r, {QStringLiteral("Parcels")});
             // With no segment chosen, the title counts as an unchosen one. A single title keeps
             // the result to one fault.
             control->setSelectedIndex(-1);
             control->setTintColor(QColor(225, 225, 225));
         },
         "Parcels"},
        {"a pale grey on a grey screen",
         [&](QWidget* r) {
             block(r, r->rect(), QColor(242, 242, 242));
             label(r, kCaption, QRect(20, 12, 150, 20))->setTextColor(pale);
         },
         "Exchange Rate"},
        {"white on near-white",
         [&](QWidget* r) {
             block(r, r->rect(), QColor(247, 247, 247));
             label(r, kCaption, QRect(20, 12, 150, 20))->setTextColor(Qt::white);
         },
         "Exchange Rate"},
        {"a pale caption before a black name, one rich line",
         [&](QWidget* r) {
             block(r, r->rect(), QColor(242, 242, 242));
             auto* tip = label(r, QString(), QRect(20, 12, 250, 20));
             // #bebebe is 190, 190, 190, the pale grey of the other cases, here on the 242 ground.
             // The two colours are judged as separate stretches, so the black name passes and the
             // pale part alone is reported.
             tip->setRichText(QStringLiteral("<span style=\"color:#bebebe\">Sender's name: </span>"
                                             "<span style=\"color:#000000\">Member 0999</span>"));
         },
         "Sender's name:"},
        {"an empty text view's hint in the platform's hint grey",
         [&](QWidget* r) {
             auto* view = new ui::TextView(r);
             view->setGeometry(20, 0, 200, 44);
             view->show();
             // The hint is a label on the viewport of a text view without text. In that place 199,
             // 199, 205 is accepted, while the 225 of the next case is too pale even for a hint.
             label(view->viewport(), kCaption, QRect(0, 8, 150, 20))->setTextColor(QColor(199, 199, 205));
         },
         nullptr},
        {"an empty text view's hint paler than the platform's",
         [&](QWidget* r) {
             auto* view = new ui::TextView(r);
             view->setGeometry(20, 0, 200, 44);
             view->show();
             label(view->viewport(), kCaption, QRect(0, 8, 150, 20))->setTextColor(QColor(225, 225, 225));
         },
         "Exchange Rate"},
        {"a text view's text paler than the platform's hint",
         [&](QWidget* r) {
             auto* view = new ui::TextView(r);
             view->setFont(ui::Font::system(14));
             // The view's own text this time, with no label on it, so the check has to find it
             // through the text view.
             view->setTextColor(QColor(225, 225, 225));
             view->setText(kCaption);
             view->setGeometry(20, 0, 200, 44);
             view->show();
         },
         "Exchange Rate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* r = row();
        c.lay(r);
        const QStringList found = textsFaint(window.get());
        if (c.fault) {
            ASSERT_EQ(found.size(), 1) << found.join(QLatin1Char('\n')).toStdString();
            // The closing quote is part of the expected text, so the report must end the stretch
            // there: the space after "Sender's name:" is not in it.
            EXPECT_TRUE(found.first().contains(QStringLiteral("\"%1\" is drawn in").arg(QLatin1String(c.fault))))
                << found.first().toStdString();
        } else {
            EXPECT_EQ(found, QStringList());
        }
        delete r;
    }
}

// The status strip's time is a text like any other: a screen that lays a pale
// bar under a white strip leaves it unread.
TEST_F(TextClearanceCheckTest, TheStatusStripsTimeIsReadAgainstWhatLiesUnderIt)
{
    // A screen shown: the strip lies over it (over a window with no screen at all, nothing asks it for a look).
    auto* screen = new ui::ViewController;
    window->setRootViewController(screen);
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark strip" : "white strip");
        // Made anew in each turn and deleted at its end, so both styles are judged over the same
        // pale bar.
        auto* bar = new ui::View(QRect(0, 0, window->width(), 64), screen->view());
        bar->setBackgroundColor(QColor(247, 247, 247));
        bar->show();
        // The ground is the same both times and the style alone decides: the dark strip can be
        // read on 247, the light one is reported.
        window->statusBar()->setStyle(dark ? ui::StatusBar::Style::Dark : ui::StatusBar::Style::Light);
        // Drawn once, the strip knows the time it shows.
        window->grab();
        const QStringList found = textsFaint(window.get());
        if (dark) {
            EXPECT_EQ(found, QStringList());
        } else {
            ASSERT_EQ(found.size(), 1) << found.join(QLatin1Char('\n')).toStdString();
            // The expected text is taken from the strip after it was drawn, so the test does not
            // depend on the hour at which it runs.
            EXPECT_TRUE(found.first().contains(window->statusBar()->shownTime())) << found.first().toStdString();
        }
        delete bar;
    }
}

// The strip lays no ground of its own: a screen's text on the rows of its
// time (a presented page's title at the window's top) is drawn among the
// strip's marks, not hidden under them.
TEST_F(TextClearanceCheckTest, NothingOfAScreenIsDrawnOnTheStatusStripsTime)
{
    auto* screen = new ui::ViewController;
    window->setRootViewController(screen);
    window->statusBar()->setStyle(ui::StatusBar::Style::Dark);
    const struct
    {
        const char* name;
        int top; // of a title 44 high across the window, centred as a page's count
        bool fault;
    } cases[] = {
        {"a title at the window's top, its count under the time", 0, true},
        {"a title under the strip", ui::Screen::statusBarHeight, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* title = new ui::Label(QStringLiteral("1 / 1"), screen->view());
        title->setFont(ui::Font::system(15));
        title->setTextAlignment(Qt::AlignCenter);
        // The text is centred in a height of 44, so a top of 0 puts it around y 22, among the rows
        // of the time. The second case lowers it by the strip's full height.
        title->setGeometry(0, c.top, window->width(), 44);
        title->show();
        // The strip has to be drawn once before its time is there to compare with.
        window->grab();
        const QStringList found = textsCrowded(window.get());
        if (c.fault) {
            ASSERT_EQ(found.size(), 1) << found.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(found.first().contains(QStringLiteral("on the status strip's time"))) << found.first().toStdString();
        } else {
            EXPECT_EQ(found, QStringList());
        }
        delete title;
    }
}

TEST_F(TextClearanceCheckTest, ATextIsNotDrawnSmallerThanAPersonReads)
{
    const struct
    {
        const char* name;
        qreal size;
        bool fault;
    } cases[] = {
        {"a text shrunk to 9 px", 9, true},
        {"a text shrunk to 7 px", 7, true},
        {"a text at the floor", kSmallestTextSize, false},
        {"a text at its own size", 15, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* r = row();
        // Text and frame stay the same and the size alone varies. A text exactly at
        // kSmallestTextSize passes, so the limit is inclusive, and since 9 is a fault it lies
        // above 9.
        label(r, QStringLiteral("HK, Macau & Taiwan"), QRect(20, 12, 200, 20), c.size);
        const QStringList found = textsTooSmall(window.get());
        EXPECT_EQ(found.size(), c.fault ? 1 : 0) << found.join(QLatin1Char('\n')).toStdString();
        delete r;
    }
}

} // namespace
