/*
 * Lays out and paints a bottom-anchored sheet of choices and passes its button events to a
 * delegate. The constructor fixes the button indexes, and layout, painting and the delegate calls
 * all rely on them. layoutChoice turns the buttons into rectangles kept in members, and paintEvent
 * draws from those and from the buttons' geometry, so a change of layout needs no second
 * calculation in the painting.
 */
#include "overlays/ActionSheet.h"

#include "controls/Button.h"
#include "core/Font.h"
#include "core/TextMeasure.h"
#include "core/PaintedText.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace ui {

namespace {
constexpr int Margin = 8;
constexpr int ButtonHeight = 44;
const QColor DestructiveRed(255, 59, 48);
} // namespace

ActionSheet::ActionSheet(const QString& title, ActionSheetDelegate* delegate, const QString& cancelButtonTitle,
                         const QString& destructiveButtonTitle, const QStringList& otherButtonTitles)
    : m_delegate(delegate)
{
    // The indexes come from positions in the list being built: "Delete", "Copy" and "Cancel" get
    // 0, 1 and 2. An empty destructive or cancel title adds no button and leaves that index at -1.
    setObjectName(QStringLiteral("actionSheet"));
    QStringList titles;
    int destructive = -1;
    if (!destructiveButtonTitle.isEmpty()) {
        titles.append(destructiveButtonTitle);
        destructive = 0;
    }
    titles.append(otherButtonTitles);
    int cancel = -1;
    if (!cancelButtonTitle.isEmpty()) {
        titles.append(cancelButtonTitle);
        cancel = titles.size() - 1;
    }
    ChoiceView::setTitle(title);
    setButtons(titles, cancel, destructive);
}

void ActionSheet::setDelegate(std::shared_ptr<ActionSheetDelegate> delegate)
{
    // The shared pointer is stored first because m_delegate is set from the raw pointer; the
    // member then keeps the object alive until notifyDidDismiss.
    m_keptDelegate = std::move(delegate);
    m_delegate = m_keptDelegate.get();
}

int ActionSheet::firstOtherButtonIndex() const
{
    // With a destructive and a cancel button alone, first is 1, which is also the cancel index, so
    // the answer is -1.
    const int first = destructiveButtonIndex() >= 0 ? 1 : 0;
    return first < numberOfButtons() && first != cancelButtonIndex() ? first : -1;
}

QList<ActionSheet*> ActionSheet::visibleSheets()
{
    QList<ActionSheet*> list;
    for (ChoiceView* choice : visibleChoices()) {
        if (auto* sheet = qobject_cast<ActionSheet*>(choice))
            list.append(sheet);
    }
    return list;
}

void ActionSheet::layoutChoice()
{
    const int groupWidth = width() - 2 * Margin;
    const QList<Button*> list = buttons();
    const int others = list.size() - (cancelButtonIndex() >= 0 ? 1 : 0);
    // Measured at the width of m_titleRect, 16 pixels in from each side, and in the font
    // paintEvent uses, so the wrapped lines fit the height reserved for them.
    const QSizeF titleSize = measureText(title(), Font::system(13), groupWidth - 32);
    const int titleHeight = title().isEmpty() ? 0 : qCeil(titleSize.height()) + 28;
    const int groupHeight = titleHeight + others * ButtonHeight;
    const int cancelHeight = cancelButtonIndex() >= 0 ? ButtonHeight + Margin : 0;
    // Heights add up from the bottom edge. In a view 600 high, two ordinary buttons, a cancel
    // button and no title give 88 + 52 + 8 = 148: the group starts at 452, the cancel button at
    // 548, and 8 pixels stay free below.
    const int total = groupHeight + cancelHeight + Margin;
    m_panel = QRect(Margin, height() - total, groupWidth, total - Margin);
    m_group = QRect(Margin, m_panel.top(), groupWidth, groupHeight);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 before the margin.
    m_cancelGroup = cancelButtonIndex() >= 0 ? QRect(Margin, m_group.bottom() + 1 + Margin, groupWidth, ButtonHeight)
                                             : QRect();
    m_titleRect = QRect(m_group.left() + 16, m_group.top(), groupWidth - 32, titleHeight);
    // Counted apart from i, since the cancel button stands in its own group and takes no row.
    int row = 0;
    for (int i = 0; i < list.size(); ++i) {
        Button* button = list[i];
        if (i == cancelButtonIndex()) {
            button->setFont(Font::boldSystem(20));
            button->setGeometry(m_cancelGroup);
            continue;
        }
        button->setFont(Font::system(20));
        if (i == destructiveButtonIndex())
            button->setTitleColor(DestructiveRed);
        button->setGeometry(m_group.left(), m_group.top() + titleHeight + row * ButtonHeight, groupWidth, ButtonHeight);
        ++row;
    }
    update();
}

void ActionSheet::paintEvent(QPaintEvent* event)
{
    ChoiceView::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const QRect& group : {m_group, m_cancelGroup}) {
        // Without a cancel button m_cancelGroup is a null rectangle, and a sheet with neither
        // title nor ordinary buttons has a group of no height.
        if (group.isEmpty())
            continue;
        QPainterPath path;
        path.addRoundedRect(group, 4, 4);
        painter.fillPath(path, QColor(248, 248, 248));
    }
    if (!m_titleRect.isEmpty()) {
        painter.setPen(QColor(143, 143, 143));
        painter.setFont(Font::system(13));
        drawText(painter, this, m_titleRect, Qt::AlignCenter | Qt::TextWordWrap, title());
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < buttons().size(); ++i) {
        const QRect r = buttons()[i]->geometry();
        // A hairline tops each row except one flush with the group's top edge, so the first button
        // gets a line only when a title stands above it.
        if (i != cancelButtonIndex() && r.top() > m_group.top())
            painter.fillRect(QRectF(r.left(), r.top(), r.width(), 0.5), QColor(0, 0, 0, 50));
    }
}

void ActionSheet::touchedOutside()
{
    // Without a cancel button the touch does nothing here.
    if (cancelButtonIndex() >= 0)
        pressButton(cancelButtonIndex());
}

void ActionSheet::notifyClicked(int index)
{
    if (ActionSheetDelegate* delegate = m_delegate.get())
        delegate->clickedButtonAtIndex(this, index);
}

void ActionSheet::notifyWillDismiss(int index)
{
    if (ActionSheetDelegate* delegate = m_delegate.get())
        delegate->willDismissWithButtonIndex(this, index);
}

void ActionSheet::notifyDidDismiss(int index)
{
    if (ActionSheetDelegate* delegate = m_delegate.get())
        delegate->didDismissWithButtonIndex(this, index);
    // Released after the call, so that this reset cannot destroy the delegate while its own method
    // is running.
    m_keptDelegate.reset();
}

} // namespace ui
