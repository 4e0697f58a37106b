// The checks every screen test runs on the texts it shows: letters keep 4 px
// from whatever else is drawn on their line and from the window's edge, and
// no text is drawn smaller than a person reads. Each case lays a small row out
// in a plain window and asks the checks what they see.
#include "ScreenTestSupport.h"
#include "TextClearanceTestSupport.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/TextMeasure.h"
#include "core/View.h"

#include <QFontMetricsF>
#include <QtMath>

#include <functional>

namespace {

const QString kCaption = QStringLiteral("Exchange Rate");

class TextClearanceCheckTest : public ScreenTest
{
protected:
    static ui::Label* label(QWidget* row, const QString& text, const QRect& frame, qreal size = 14)
    {
        auto* label = new ui::Label(text, row);
        label->setFont(ui::Font::system(size));
        label->setGeometry(frame);
        label->show();
        return label;
    }

    static void block(QWidget* row, const QRect& frame, const QColor& colour, qreal radius = 0)
    {
        auto* view = new ui::View(frame, row);
        view->setBackgroundColor(colour);
        if (radius > 0)
            view->setCornerRadius(radius);
        view->show();
    }

    // Where a text drawn from x 0 in the check's font has its last letter's ink.
    static int inkEnd(const QString& text, qreal size = 14)
    {
        return qCeil(QFontMetricsF(ui::Font::system(size)).tightBoundingRect(text).right());
    }

    // A row across the window at y 100, white as a cell.
    QWidget* row()
    {
        auto* row = new ui::View(QRect(0, 100, window->width(), 44), window.get());
        row->setBackgroundColor(Qt::white);
        row->show();
        return row;
    }
};

TEST_F(TextClearanceCheckTest, ATextKeepsFourPixelsFromWhatIsDrawnOnItsLineAndFromTheWindowsEdge)
{
    const int end = 20 + inkEnd(kCaption);
    const struct
    {
        const char* name;
        std::function<void(QWidget*)> lay;
        const char* fault; // a part of the first fault's line, or nothing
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
             block(r, QRect(end + 6, 0, 1, 44), QColor(200, 200, 200));
         },
         nullptr},
        {"an icon just before the text",
         [&](QWidget* r) {
             auto* icon = new ui::ImageView(ui::Image::filled(QColor(235, 29, 33), QSize(16, 16)), r);
             icon->setGeometry(4, 14, 16, 16);
             icon->show();
             label(r, kCaption, QRect(21, 12, 150, 20));
         },
         "from something drawn on its left"},
        {"a cell's border running through the text's line, far from it",
         [&](QWidget* r) {
             label(r, kCaption, QRect(20, 12, 150, 20));
             block(r, QRect(300, 0, 1, 44), QColor(200, 200, 200));
         },
         nullptr},
        {"another text two pixels after (each crowds the other)",
         [&](QWidget* r) {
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
             label(r, kCaption, QRect(0, 12, 319, 20))->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
         },
         "from the window's right edge"},
        {"a pale circle under the letters",
         [&](QWidget* r) {
             block(r, QRect(60, 0, 44, 44), QColor(225, 238, 250), 22);
             label(r, kCaption, QRect(20, 12, 150, 20));
         },
         "is drawn over something"},
        {"white letters on a red pill, clear of its ends",
         [&](QWidget* r) {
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
             button->setGeometry(20, 8, qCeil(ui::textAdvance(button->currentTitle(), button->font())) + 2, 28);
             button->show();
         },
         "keeps"},
        {"a button's picture against its title",
         [&](QWidget* r) {
             auto* button = new ui::Button(ui::Button::Type::Custom, r);
             button->setTitle(QStringLiteral("Light on"));
             button->setFont(ui::Font::system(14));
             button->setTitleColor(Qt::black);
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
            ASSERT_EQ(found.size(), c.faults) << found.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(found.first().contains(QLatin1String(c.fault))) << found.first().toStdString();
        } else {
            EXPECT_EQ(found, QStringList());
        }
        delete r;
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
        label(r, QStringLiteral("HK, Macau & Taiwan"), QRect(20, 12, 200, 20), c.size);
        const QStringList found = textsTooSmall(window.get());
        EXPECT_EQ(found.size(), c.fault ? 1 : 0) << found.join(QLatin1Char('\n')).toStdString();
        delete r;
    }
}

} // namespace
