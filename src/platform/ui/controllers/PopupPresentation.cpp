/*
 * Lays a dimming widget over the owner's view, takes the popup's view in as a child and drives
 * both from one progress value, 0 for gone and 1 for resting. present runs that value up and
 * dismiss runs it down, with the running animation's handle kept in m_running. The popup's
 * appearance calls open before a run and close when it ends. After a dismissal the popup's view is
 * handed back without a parent and the backdrop deletes itself.
 */
#include "controllers/PopupPresentation.h"

#include "controllers/Window.h"
#include "core/Animation.h"
#include "core/View.h"
#include "text/Keyboard.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

PopupPresentation::PopupPresentation(ViewController* owner, ViewController* popup, qreal backdropAlpha)
    : QWidget(owner->view()), m_owner(owner), m_popup(popup), m_backdropAlpha(backdropAlpha)
{
    setObjectName(QStringLiteral("popupBackdrop"));
    setGeometry(parentWidget()->rect());
    parentWidget()->installEventFilter(this);
    QWidget* content = popup->view();
    content->setParent(this);
    content->show();
    raise();
    show();
}

PopupPresentation::~PopupPresentation()
{
    // The step and finish callbacks capture this, so a run must not go on past the destructor.
    Animation::cancel(m_running);
    // The popup's view belongs to the popup screen, not to the backdrop.
    if (m_popup && m_popup->isViewLoaded() && m_popup->view()->parentWidget() == this) {
        m_popup->view()->hide();
        // QWidget's destructor deletes the children it still has, so the view is taken out first.
        m_popup->view()->setParent(nullptr);
    }
}

QRect PopupPresentation::restingFrame() const
{
    if (!m_popup)
        return {};
    const QSize size = m_popup->view()->size();
    // Centres the view at its own size: 300 x 200 in a 320 x 480 backdrop rests at (10, 140).
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void PopupPresentation::layoutContent(qreal progress)
{
    m_progress = progress;
    if (!m_popup)
        return;
    QWidget* content = m_popup->view();
    QRect frame = restingFrame();
    if (m_animation == PopupAnimation::SlideFromBottom) {
        const int offscreen = height();
        // At 0 the top edge sits on the backdrop's bottom edge, at 1 in its resting place. With
        // height 480 and a resting top of 140, progress 0.5 gives 310.
        frame.moveTop(qRound(offscreen + (frame.top() - offscreen) * progress));
        setAlpha(content, 1);
    } else if (m_animation == PopupAnimation::Fade) {
        setAlpha(content, progress);
    } else {
        setAlpha(content, 1);
    }
    content->setGeometry(frame);
    update();
}

void PopupPresentation::present(PopupAnimation animation, std::function<void()> completion)
{
    m_animation = animation;
    m_presentCompletion = std::move(completion);
    const bool ownerShown = m_owner && m_owner->appearance() != ViewController::Appearance::Disappeared;
    if (ownerShown)
        m_popup->beginAppearanceTransition(true, animation != PopupAnimation::None);
    layoutContent(0);
    m_running = Animation::start(
        this, animation == PopupAnimation::None ? 0 : DurationMs, [this](qreal t) { layoutContent(t); },
        [this] { finishIncoming(); });
}

void PopupPresentation::finishIncoming()
{
    m_running = 0;
    if (m_popup)
        m_popup->endAppearanceTransition();
    // Held in a local, the completion outlives the call even if it destroys the backdrop.
    if (auto completion = std::move(m_presentCompletion))
        completion();
}

void PopupPresentation::dismiss(PopupAnimation animation, std::function<void()> completion)
{
    if (m_dismissing)
        return;
    m_dismissing = true;
    // An entry still running is ended before the exit starts, as both runs share m_running and the
    // progress.
    if (m_running)
        Animation::finish(m_running);
    // Frees the owner's slot at once, also after a tap on the backdrop, so another popup can be
    // presented while this one animates out.
    if (m_owner && m_owner->m_popup == this)
        m_owner->m_popup = nullptr;
    if (m_popup) {
        // What the popup raised over the window leaves with it.
        Window::withdrawOverlaysOf(screensHeldBy(m_popup));
        Keyboard::shared().resignWithin(m_popup->view());
        m_popup->beginAppearanceTransition(false, animation != PopupAnimation::None);
    }
    m_animation = animation;
    m_running = Animation::start(
        this, animation == PopupAnimation::None ? 0 : DurationMs, [this](qreal t) { layoutContent(1 - t); },
        [this, completion = std::move(completion)] {
            m_running = 0;
            removeNow();
            if (completion)
                completion();
        });
}

void PopupPresentation::removeNow()
{
    if (m_popup) {
        m_popup->endAppearanceTransition();
        // And what it raised on its way out.
        Window::withdrawOverlaysOf(screensHeldBy(m_popup));
        QWidget* content = m_popup->view();
        content->hide();
        content->setParent(nullptr);
        // A fade out ends at opacity 0; without the reset the view would be invisible at its next
        // showing.
        setAlpha(content, 1);
    }
    hide();
    // Deferred, because this runs inside the animation's finish callback, which still has the
    // completion to call.
    deleteLater();
}

void PopupPresentation::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A backdrop alpha of 0.4 paints black at alpha 51 halfway and 102 at rest.
    painter.fillRect(rect(), QColor(0, 0, 0, qRound(255 * m_backdropAlpha * m_progress)));
}

void PopupPresentation::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // Presses the popup's own widgets ignore travel up to here, so one inside its frame must not
    // close it.
    if (m_dismissing || !m_popup || m_popup->view()->geometry().contains(event->position().toPoint()))
        return;
    // A tap on the backdrop closes the popup the way it came in; no one is told.
    dismiss(m_animation, {});
}

bool PopupPresentation::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        // Reusing the last progress keeps a resize from jumping a running animation to its end.
        layoutContent(m_progress);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ui
