/*
 * Builds, places and paints a centred alert, and works out which screen, or the application, it
 * belongs to. The constructor hands the texts and the button list to ChoiceView, which calls
 * layoutChoice() after each change; the rectangles computed there are what paintEvent() draws
 * from. show() picks the base class's route for the owner. From then on the base class reports a
 * press or a dismissal through the notify methods, which forward it to the delegate if there still
 * is one.
 */
#include "overlays/AlertView.h"

#include "controllers/NavigationController.h"
#include "controllers/ViewController.h"
#include "controls/Button.h"
#include "core/Font.h"
#include "core/TextMeasure.h"
#include "core/PaintedText.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>

namespace ui {

namespace {
constexpr int PanelWidth = 270;
constexpr int Padding = 16;
constexpr int AlertButtonHeight = 44;
// The least room between a button's title and the edges of its half.
constexpr int ButtonPadding = 6;
} // namespace

AlertView::AlertView(const QString& title, const QString& message, const QString& cancelButtonTitle,
                     const QStringList& otherButtonTitles, AlertViewDelegate* delegate)
    : m_delegate(delegate)
{
    setObjectName(QStringLiteral("alert"));
    QStringList titles;
    int cancel = -1;
    // A cancel title takes index 0 and moves the others up by one: "No" with {"Yes", "Later"}
    // gives No 0, Yes 1, Later 2. Without it Yes is 0 and the cancel index stays -1.
    if (!cancelButtonTitle.isEmpty()) {
        titles.append(cancelButtonTitle);
        cancel = 0;
    }
    titles.append(otherButtonTitles);
    ChoiceView::setTitle(title);
    ChoiceView::setMessage(message);
    setButtons(titles, cancel, -1);
}

void AlertView::setDelegate(std::shared_ptr<AlertViewDelegate> delegate)
{
    // The shared pointer keeps the object alive while m_delegate points at it, so the notify
    // methods need not know which setter was used.
    m_keptDelegate = std::move(delegate);
    m_delegate = m_keptDelegate.get();
}

AlertOwner::AlertOwner(const QWidget* raisedFrom) : m_screen(ViewController::holding(raisedFrom)) {}

AlertOwner AlertOwner::forAnswerOf(ViewController* screen)
{
    // isViewLoaded() is asked first, so view() is called only for a view that is loaded.
    if (screen && screen->isViewLoaded() && screen->view()->isVisible())
        return screen;
    return ApplicationAlert::Notice;
}

AlertOwner AlertOwner::forAnswerAsItLeaves(ViewController* screen)
{
    NavigationController* stack = screen ? screen->navigationController() : nullptr;
    // The member of the stack that holds the screen (the screen itself, or
    // the container it is a child of).
    ViewController* member = screen;
    // Climbs from a nested child to the controller directly under the stack. With no stack it ends
    // at the topmost parent, the list below is empty and the index is -1.
    while (member && member->parentViewController() != stack)
        member = member->parentViewController();
    const QList<ViewController*> screens = stack ? stack->viewControllers() : QList<ViewController*>();
    const qsizetype at = member ? screens.indexOf(member) : -1;
    // With A, B, C on the stack and a screen inside C, the index is 2 and B is returned. Index 0
    // falls through just as -1 does; a null screen ends up as a notice.
    if (at > 0)
        return screens.at(at - 1);
    return forAnswerOf(screen);
}

void AlertView::show(const AlertOwner& owner)
{
    if (const std::optional<ApplicationAlert> kind = owner.application())
        showAsTheApplications(*kind);
    else
        showFor(owner.screen());
}

QList<AlertView*> AlertView::visibleAlerts()
{
    QList<AlertView*> list;
    for (ChoiceView* choice : visibleChoices()) {
        if (auto* alert = qobject_cast<AlertView*>(choice))
            list.append(alert);
    }
    return list;
}

void AlertView::layoutChoice()
{
    const QFont titleFont = Font::boldSystem(17);
    const QFont messageFont = Font::system(13);
    const int textWidth = PanelWidth - 2 * Padding;
    const QSizeF titleSize = measureText(title(), titleFont, textWidth);
    const QSizeF messageSize = measureText(message(), messageFont, textWidth);
    // Until the panel is placed, y and both text rectangles count from the panel's own top. A
    // title 21 high and a message 16 high give 20 + 21 + 4 + 16 + 20 = 81, and one row of buttons
    // makes the panel 125 high.
    int y = 20;
    m_titleRect = QRect(Padding, y, textWidth, qCeil(titleSize.height()));
    y += m_titleRect.height();
    if (!title().isEmpty() && !message().isEmpty())
        y += 4;
    m_messageRect = QRect(Padding, y, textWidth, qCeil(messageSize.height()));
    y += m_messageRect.height() + 20;
    const QList<Button*> list = buttons();
    // The cancel button, or the only one, is the bold one.
    for (int i = 0; i < list.size(); ++i)
        list[i]->setFont(i == cancelButtonIndex() || list.size() == 1 ? Font::boldSystem(17) : Font::system(17));
    // Two buttons sit side by side while each title fits its half; a longer
    // title puts them one above the other, each as wide as the panel.
    const bool sideBySide = list.size() == 2 && std::all_of(list.cbegin(), list.cend(), [](const Button* button) {
        // The limit is 270 / 2 - 2 * 6 = 123, so one button that needs 124 is enough to stack
        // both.
        return button->sizeThatFits().width() <= PanelWidth / 2 - 2 * ButtonPadding;
    });
    const int buttonsHeight = list.isEmpty() ? 0 : (sideBySide ? 1 : list.size()) * AlertButtonHeight;
    const int panelHeight = y + buttonsHeight;
    m_panel = QRect((width() - PanelWidth) / 2, (height() - panelHeight) / 2, PanelWidth, panelHeight);
    // The panel's top depends on its full height, so the text rectangles can move to their final
    // place only now.
    m_titleRect.translate(m_panel.topLeft());
    m_messageRect.translate(m_panel.topLeft());
    for (int i = 0; i < list.size(); ++i) {
        Button* button = list[i];
        // With three buttons and cancel at 0, buttons 1 and 2 take rows 0 and 1, and cancel takes
        // row 2. The i - 1 relies on the cancel button being index 0.
        const bool isCancel = i == cancelButtonIndex();
        if (sideBySide) {
            button->setGeometry(m_panel.left() + i * PanelWidth / 2, m_panel.top() + y, PanelWidth / 2, AlertButtonHeight);
        } else {
            // Stacked, the cancel button goes last.
            const int row = isCancel ? list.size() - 1 : (cancelButtonIndex() >= 0 ? i - 1 : i);
            button->setGeometry(m_panel.left(), m_panel.top() + y + row * AlertButtonHeight, PanelWidth, AlertButtonHeight);
        }
    }
    update();
}

void AlertView::paintEvent(QPaintEvent* event)
{
    // The base class dims the whole layer, so it has to paint before the panel.
    ChoiceView::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath panel;
    panel.addRoundedRect(m_panel, 7, 7);
    painter.fillPath(panel, QColor(248, 248, 248));
    painter.setPen(Qt::black);
    // The fonts here must match those layoutChoice() measured with, or the text would wrap
    // differently from its rectangle.
    painter.setFont(Font::boldSystem(17));
    drawText(painter, this, m_titleRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, title());
    painter.setFont(Font::system(13));
    drawText(painter, this, m_messageRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, message());
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor line(0, 0, 0, 50);
    for (Button* button : buttons()) {
        const QRect r = button->geometry();
        painter.fillRect(QRectF(r.left(), r.top(), r.width(), 0.5), line);
        // Only the right-hand button of a side-by-side pair starts past the panel's left edge;
        // stacked buttons get no vertical line.
        if (r.left() > m_panel.left())
            painter.fillRect(QRectF(r.left(), r.top(), 0.5, r.height()), line);
    }
}

void AlertView::notifyClicked(int index)
{
    if (AlertViewDelegate* delegate = m_delegate.get())
        delegate->clickedButtonAtIndex(this, index);
}

void AlertView::notifyWillDismiss(int index)
{
    if (AlertViewDelegate* delegate = m_delegate.get())
        delegate->willDismissWithButtonIndex(this, index);
}

void AlertView::notifyDidDismiss(int index)
{
    if (AlertViewDelegate* delegate = m_delegate.get())
        delegate->didDismissWithButtonIndex(this, index);
    // Released after the last call to it. A withdrawn alert does not come through here and lets go
    // of the delegate when it is destroyed.
    m_keptDelegate.reset();
}

} // namespace ui
