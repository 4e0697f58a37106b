/*
 * Covers a host widget while work goes on, showing a spinner, a run of pictures or one still
 * picture. showIn() attaches the cover and watches the host's size through an event filter.
 * Playing follows visibility: the show and hide events call start() and stop(), so callers need
 * not do so. The m_still flag switches off both the playing and the centring.
 */
#include "overlays/LoadingView.h"

#include "controls/ActivityIndicator.h"
#include "controls/ImageView.h"
#include "core/Screen.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace ui {

LoadingView::LoadingView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("loadingView"));
    resize(Screen::width, Screen::height);
    m_spinner = new ActivityIndicator(ActivityIndicator::Style::WhiteLarge, this);
    m_spinner->setColor(QColor(90, 90, 90));
}

void LoadingView::setDimColor(const QColor& color)
{
    m_dim = color;
    update();
}

void LoadingView::setAnimationImages(const QList<Image>& images, int durationMs, QSize size)
{
    // Once made, the image view stays, and start() and isAnimating() use it in place of the
    // spinner from then on.
    if (!m_images)
        m_images = new ImageView(this);
    m_still = false;
    m_images->setContentMode(ImageView::ContentMode::AspectFit);
    m_images->setAnimationImages(images);
    m_images->setAnimationDuration(durationMs);
    m_images->resize(size);
    m_spinner->stopAnimating();
    // Called directly because the picture box changed size while the cover did not. The handler
    // ignores its event, so null will do.
    resizeEvent(nullptr);
    // A cover already on screen gets no new show event, so playing has to start here.
    if (isVisible())
        start();
}

void LoadingView::setStillImage(const Image& image, const QRect& frame)
{
    if (!m_images)
        m_images = new ImageView(this);
    // Keeps a later show or resize from starting playback or moving the picture away from `frame`.
    m_still = true;
    m_images->stopAnimating();
    m_images->setAnimationImages({});
    m_images->setImage(image);
    m_images->setGeometry(frame);
    m_images->show();
    m_spinner->stopAnimating();
}

void LoadingView::setCentreHeightInset(int inset)
{
    m_centreInset = inset;
    resizeEvent(nullptr);
}

bool LoadingView::isAnimating() const
{
    return m_images ? m_images->isAnimating() : m_spinner->isAnimating();
}

void LoadingView::showIn(QWidget* host)
{
    if (!host)
        return;
    if (parentWidget() != host) {
        // The filter has to move along with the parent, since eventFilter() answers only to the
        // current host.
        if (parentWidget())
            parentWidget()->removeEventFilter(this);
        setParent(host);
        host->installEventFilter(this);
    }
    setGeometry(host->rect());
    raise();
    show();
}

void LoadingView::removeFromHost()
{
    // Done while the parent is still known. The cover is not deleted here and, left without a
    // parent, can be shown in a host again.
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    hide();
    setParent(nullptr);
}

void LoadingView::start()
{
    if (m_still)
        return;
    if (m_images)
        m_images->startAnimating();
    else
        m_spinner->startAnimating();
}

void LoadingView::stop()
{
    if (m_images)
        m_images->stopAnimating();
    m_spinner->stopAnimating();
}

void LoadingView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A translucent cover over the whole screen: drawn in bands (see paintInBands).
    paintInBands(painter, rect(), [&] { painter.fillRect(rect(), m_dim); });
}

void LoadingView::mousePressEvent(QMouseEvent* event) { event->accept(); }

void LoadingView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    start();
}

void LoadingView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    stop();
}

void LoadingView::resizeEvent(QResizeEvent*)
{
    if (m_still)
        return;
    QWidget* centre = m_images ? static_cast<QWidget*>(m_images) : m_spinner;
    // For a 320 by 480 cover, an inset of 64 and a 40 by 40 spinner, this gives x = 140 and y =
    // (480 - 64 - 40) / 2 = 188.
    centre->move((width() - centre->width()) / 2, (height() - m_centreInset - centre->height()) / 2);
}

bool LoadingView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

} // namespace ui
