#include "controls/MoviePlayerView.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "core/Font.h"

#include "photos/MoviePlayer.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

MoviePlayerView::MoviePlayerView(platform::MoviePlayer* player, QWidget* parent)
    : View(parent), m_player(player)
{
    setObjectName(QStringLiteral("moviePlayerView"));
    m_controlBar = new View(this);
    m_controlBar->setObjectName(QStringLiteral("moviePlayerControlBar"));
    m_controlBar->setBackgroundColor(QColor(0, 0, 0, 150));
    m_doneButton = new Button(Button::Type::Custom, m_controlBar);
    m_doneButton->setObjectName(QStringLiteral("moviePlayerDoneButton"));
    m_doneButton->setFont(Font::system(15));
    m_doneButton->setTitleColor(Qt::white);
    m_doneButton->setBorder(1, QColor(255, 255, 255, 180));
    m_doneButton->setCornerRadius(5);
    m_doneButton->setGeometry(8, (ControlBarHeight - 30) / 2, 60, 30);
    connect(m_doneButton, &Button::clicked, this, [this] {
        if (m_player)
            m_player->exitByUser();
    });
    if (player) {
        connect(player, &platform::MoviePlayer::frameChanged, this, [this](const QImage& frame) {
            if (frame.isNull())
                return;
            m_picture = frame;
            update();
        });
        connect(player, &platform::MoviePlayer::fullScreenChanged, this, &MoviePlayerView::followPlayer);
        connect(player, &platform::MoviePlayer::controlStyleChanged, this, &MoviePlayerView::followPlayer);
    }
    followPlayer();
}

void MoviePlayerView::setDoneTitle(const QString& title)
{
    m_doneButton->setTitle(title);
}

void MoviePlayerView::followPlayer()
{
    const bool fullScreen = m_player && m_player->isFullScreen();
    setUserInteractionEnabled(fullScreen);
    m_controlBar->setVisible(m_player &&
                             m_player->controlStyle() == platform::MoviePlayer::ControlStyle::Fullscreen);
    m_controlBar->raise();
    update();
}

void MoviePlayerView::resizeEvent(QResizeEvent* event)
{
    View::resizeEvent(event);
    m_controlBar->setGeometry(0, 0, width(), ControlBarHeight);
}

void MoviePlayerView::paintEvent(QPaintEvent* event)
{
    View::paintEvent(event);
    QPainter painter(this);
    if (m_player && m_player->isFullScreen())
        painter.fillRect(rect(), Qt::black);
    if (!m_picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(
            contentRect(QSizeF(m_picture.size()), QRectF(rect()), ImageView::ContentMode::AspectFit),
            m_picture);
    }
}

// Full screen, the view is the top of the window: a touch ends here.
void MoviePlayerView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void MoviePlayerView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

} // namespace ui
