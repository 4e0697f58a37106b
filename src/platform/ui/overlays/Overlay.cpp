/*
 * Lays a dimmed layer with one content widget over a host and removes it again. showIn() attaches
 * the layer and follows the host's size through an event filter. A tap outside, a call to close()
 * or the content's own departure all end in removeNow(), which detaches the layer, schedules its
 * deletion and emits closed() once.
 */
#include "overlays/Overlay.h"

#include "core/Animation.h"
#include "core/View.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

Overlay::Overlay(QWidget* content, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("overlay"));
    setContent(content);
}

void Overlay::setContent(QWidget* content)
{
    if (m_content == content)
        return;
    QWidget* old = m_content;
    // Cleared during the swap and then set to the new content, so the old widget's removal does
    // not close the layer through childEvent().
    m_contentKey = nullptr;
    m_content = content;
    if (old && old->parentWidget() == this)
        old->deleteLater();
    m_contentKey = content;
    if (content) {
        content->setParent(this);
        content->show();
    }
}

void Overlay::setDimColor(const QColor& color)
{
    m_dim = color;
    update();
}

void Overlay::alignContentHorizontally(Align align)
{
    if (!m_content)
        return;
    // In a layer 320 wide, content 200 wide goes to 0, 60 or 120. The sizes are read once, so a
    // later resize does not realign it.
    const int x = align == Align::Start ? 0 : align == Align::Center ? (width() - m_content->width()) / 2
                                                                      : width() - m_content->width();
    m_content->move(x, m_content->y());
}

void Overlay::alignContentVertically(Align align)
{
    if (!m_content)
        return;
    const int y = align == Align::Start ? 0 : align == Align::Center ? (height() - m_content->height()) / 2
                                                                      : height() - m_content->height();
    m_content->move(m_content->x(), y);
}

void Overlay::setContentOrigin(const QPoint& origin)
{
    if (m_content)
        m_content->move(origin);
}

void Overlay::showIn(QWidget* host)
{
    if (!host)
        return;
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    // Saved first because setParent() moves a widget to (0, 0) in its new parent.
    const QRect own = geometry();
    setParent(host);
    setGeometry(m_followsHost ? host->rect() : own);
    host->installEventFilter(this);
    raise();
    show();
}

void Overlay::close(bool animated)
{
    // A second animated close is ignored while the fade runs, but an immediate one passes and cuts
    // it short.
    if (m_removed || (m_closing && animated))
        return;
    m_closing = true;
    if (!animated) {
        removeNow();
        return;
    }
    Animation::start(
        this, m_fadeMs, [this](qreal t) { setAlpha(this, 1 - t); }, [this] { removeNow(); });
}

void Overlay::removeNow()
{
    if (m_removed)
        return;
    m_removed = true;
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    hide();
    setParent(nullptr);
    deleteLater();
    // Emitted last, when the layer is already hidden and detached but still exists, as its
    // deletion is only scheduled.
    Q_EMIT closed();
}

void Overlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_dim);
}

void Overlay::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // A press the content did not accept reaches the layer through Qt and must not close it.
    if (m_content && m_content->geometry().contains(event->position().toPoint()))
        return;
    if (m_closesOnTap)
        close(true);
}

void Overlay::childEvent(QChildEvent* event)
{
    QWidget::childEvent(event);
    // Content that leaves (a picker that removed itself after a choice) closes the layer now.
    if (event->type() == QEvent::ChildRemoved && m_contentKey && event->child() == m_contentKey) {
        // The key is a plain address used for comparison only: when the content is being
        // destroyed, the guarded m_content is already null by the time this event comes.
        m_contentKey = nullptr;
        removeNow();
    }
}

bool Overlay::eventFilter(QObject* watched, QEvent* event)
{
    if (m_followsHost && watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

} // namespace ui
