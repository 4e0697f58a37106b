/*
 * Lays a placeholder label over the viewport of a text view and fades it as the text becomes empty
 * or filled. Changes to the document lead to updatePlaceholder, which animates applyAlpha from the
 * present opacity to the target. The label is made by makeLabel once there is a placeholder text,
 * and is measured and placed again on later placeholder changes, paints and resizes.
 */
#include "UI/Common/PlaceholderTextView/TRVPlaceholderTextView.h"

#include "controls/Label.h"
#include "core/Animation.h"
#include "core/Font.h"

namespace {

constexpr int kPlaceholderTop = 2;
// The line at the bottom that the goods editor's counter takes.
constexpr int kCounterLine = 10;

// 16 narrower than the view and never negative: 300 gives 284, 10 gives 0.
int placeholderWidth(int viewWidth) { return qMax(0, viewWidth - 16); }

} // namespace

TRVPlaceholderTextView::TRVPlaceholderTextView(QWidget* parent) : ui::TextView(parent)
{
    setBackgroundColor(Qt::transparent);
    connect(document(), &QTextDocument::contentsChanged, this, [this] { updatePlaceholder(); });
}

void TRVPlaceholderTextView::setPlaceholder(const QString& placeholder)
{
    m_placeholder = placeholder;
    makeLabel();
}

void TRVPlaceholderTextView::setFont(const QFont& font)
{
    // The label stays 2 smaller than the text, so 16 gives 14. Without a label yet, makeLabel
    // applies the same rule when it creates one.
    if (m_label)
        m_label->setFont(ui::Font::system(ui::Font::size(font) - 2));
    ui::TextView::setFont(font);
}

void TRVPlaceholderTextView::setText(const QString& text)
{
    // The text goes in first, so that the delegate reads the new text when it is told.
    ui::TextView::setText(text);
    if (ui::TextViewDelegate* d = delegate())
        d->didChange(this);
}

void TRVPlaceholderTextView::makeLabel()
{
    if (m_placeholder.isEmpty())
        return;
    if (!m_label) {
        // Made once: later colour changes leave it as it is.
        m_label = new ui::Label(viewport());
        m_label->setObjectName(QStringLiteral("placeHolderLabel"));
        m_label->setProperty("tag", PlaceholderTag);
        m_label->setNumberOfLines(0);
        m_label->setLineBreak(ui::Label::LineBreak::WordWrap);
        m_label->setFont(ui::Font::system(ui::Font::size(font()) - 2));
        m_label->setBackgroundColor(Qt::transparent);
        m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Sets the opacity at once, without a fade, to suit the text already there.
        applyAlpha(toPlainText().isEmpty() ? 1 : 0);
    }
    m_label->setText(m_placeholder);
    const int width = placeholderWidth(this->width());
    m_label->setGeometry(kPlaceholderTop, kPlaceholderTop, width, m_label->heightForWidth(width));
    m_label->lower();
}

int TRVPlaceholderTextView::placeholderHeight(int width) const
{
    if (m_placeholder.isEmpty() || !m_label)
        return 0;
    // What the view needs around its viewport. A label 40 high and a frame of 2 give 2 + 40 + 10 +
    // 2 = 54.
    const int frame = height() - viewport()->height();
    return kPlaceholderTop + m_label->heightForWidth(placeholderWidth(width)) + kCounterLine + frame;
}

void TRVPlaceholderTextView::applyAlpha(qreal alpha)
{
    m_alpha = alpha;
    if (!m_label)
        return;
    // Starts from the stored colour each time, so the steps of a fade don't multiply up.
    QColor color = m_placeholderColor;
    color.setAlphaF(float(color.alphaF() * alpha));
    m_label->setTextColor(color);
    m_label->setVisible(alpha > 0);
}

void TRVPlaceholderTextView::updatePlaceholder()
{
    if (m_placeholder.isEmpty() || !m_label)
        return;
    const qreal target = toPlainText().isEmpty() ? 1 : 0;
    // A fade still running is stopped before the comparison, or it would carry on to its old
    // target. The new one starts where that stopped: from 0.4 up to 1, halfway is 0.7.
    ui::Animation::cancel(m_fade);
    if (qFuzzyCompare(m_alpha, target))
        return;
    const qreal from = m_alpha;
    m_fade = ui::Animation::start(this, FadeMs, [this, from, target](qreal t) { applyAlpha(from + (target - from) * t); });
}

void TRVPlaceholderTextView::paintEvent(QPaintEvent* event)
{
    makeLabel();
    ui::TextView::paintEvent(event);
}

void TRVPlaceholderTextView::resizeEvent(QResizeEvent* event)
{
    ui::TextView::resizeEvent(event);
    makeLabel();
}
