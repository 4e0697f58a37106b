/*
 * Shows a movie player's frames and lays the controls for it over them. The player's signals drive
 * the display: frames are stored and painted, and changes of state, place or style refresh the
 * buttons, the clocks and the bars. Control goes back through the buttons and through the
 * scrubber, whose moved signal seeks the player. During a drag the scrubber's tracking flag makes
 * the knob, not the player, the source of the place shown. The view also works with no player: the
 * clocks then stand at zero and the bars are hidden.
 */
#include "controls/MoviePlayerView.h"
#include "core/Screen.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"

#include "photos/MoviePlayer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace ui {

namespace {

const QColor kBarColour(0, 0, 0, 150);
constexpr int kPlayPauseSide = 44;
constexpr int kIconSide = 20;
constexpr int kClockWidth = 48;

// The play and pause buttons' pictures: a triangle, two bars.
Image playbackIcon(bool pause)
{
    QImage icon(kIconSide, kIconSide, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before drawing.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // Both shapes are written for a side of 20: the bars leave 3 free at either end and the
    // triangle's tip lies at half height. They don't scale with kIconSide.
    if (pause) {
        painter.drawRect(QRectF(3, 2, 5, 16));
        painter.drawRect(QRectF(12, 2, 5, 16));
    } else {
        QPainterPath triangle;
        triangle.moveTo(4, 2);
        triangle.lineTo(18, 10);
        triangle.lineTo(4, 18);
        triangle.closeSubpath();
        painter.drawPath(triangle);
    }
    return Image(icon);
}

Label* clockLabel(QWidget* parent, Qt::Alignment alignment)
{
    auto* label = new Label(Font::system(12), parent);
    label->setTextColor(Qt::white);
    // Label keeps only the horizontal part of this and centres vertically in any case.
    label->setTextAlignment(alignment | Qt::AlignVCenter);
    label->setText(MoviePlayerView::clockText(0));
    return label;
}

} // namespace

MovieScrubber::MovieScrubber(QWidget* parent) : View(parent)
{
    setObjectName(QStringLiteral("moviePlayerScrubber"));
}

void MovieScrubber::setValue(qreal value)
{
    // The player goes on reporting its place during a drag, which would pull the knob from under
    // the finger.
    if (m_tracking)
        return;
    value = qBound<qreal>(0, value, 1);
    // qFuzzyCompare is of no use near 0, so both sides are shifted by 1.
    if (qFuzzyCompare(value + 1, m_value + 1))
        return;
    m_value = value;
    // Unlike moveTo, this emits nothing; otherwise each place the player reports would come back
    // to it as a seek.
    update();
}

void MovieScrubber::paintEvent(QPaintEvent* event)
{
    View::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The track is inset by the knob's radius, so the knob stays inside the widget at both 0 and
    // 1.
    const qreal left = KnobRadius;
    const qreal right = width() - KnobRadius;
    const qreal middle = height() / 2.0;
    const qreal knob = left + (right - left) * m_value;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 90));
    painter.drawRoundedRect(QRectF(left, middle - 1.5, right - left, 3), 1.5, 1.5);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(left, middle - 1.5, knob - left, 3), 1.5, 1.5);
    painter.drawEllipse(QPointF(knob, middle), KnobRadius, KnobRadius);
}

void MovieScrubber::moveTo(qreal x)
{
    // The inverse of the knob's place in paintEvent, so the two must change together. Were the
    // radius 10 and the width 220, the span would be 200 and an x of 110 would give 0.5. The floor
    // of 1 prevents a division by zero in a widget no wider than the knob.
    const qreal span = qMax<qreal>(1, width() - 2 * KnobRadius);
    m_value = qBound<qreal>(0, (x - KnobRadius) / span, 1);
    update();
    Q_EMIT moved(m_value);
}

void MovieScrubber::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // Must come before moveTo: its signal runs showPlace, which reads the knob only while tracking
    // is on.
    m_tracking = true;
    moveTo(event->position().x());
}

void MovieScrubber::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (m_tracking)
        moveTo(event->position().x());
}

void MovieScrubber::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_tracking)
        return;
    moveTo(event->position().x());
    // Cleared after the last move, so that move is still shown from the knob; later updates follow
    // the player again.
    m_tracking = false;
}

MoviePlayerView::MoviePlayerView(platform::MoviePlayer* player, QWidget* parent)
    : View(parent), m_player(player)
{
    setObjectName(QStringLiteral("moviePlayerView"));
    m_controlBar = new View(this);
    m_controlBar->setObjectName(QStringLiteral("moviePlayerControlBar"));
    m_controlBar->setBackgroundColor(kBarColour);
    m_doneButton = new Button(Button::Type::Custom, m_controlBar);
    m_doneButton->setObjectName(QStringLiteral("moviePlayerDoneButton"));
    m_doneButton->setFont(Font::system(15));
    m_doneButton->setTitleColor(Qt::white);
    m_doneButton->setBorder(1, QColor(255, 255, 255, 180));
    m_doneButton->setCornerRadius(5);
    // The x and the size given here last; resizeEvent changes only the y and builds the rest of
    // the bar from this button's right edge.
    m_doneButton->setGeometry(8, (ControlBarHeight - 30) / 2, 60, 30);
    connect(m_doneButton, &Button::clicked, this, [this] {
        if (m_player)
            m_player->exitByUser();
    });
    m_elapsedLabel = clockLabel(m_controlBar, Qt::AlignRight);
    m_elapsedLabel->setObjectName(QStringLiteral("moviePlayerElapsed"));
    m_scrubber = new MovieScrubber(m_controlBar);
    m_remainingLabel = clockLabel(m_controlBar, Qt::AlignLeft);
    m_remainingLabel->setObjectName(QStringLiteral("moviePlayerRemaining"));
    connect(m_scrubber, &MovieScrubber::moved, this, [this](qreal value) {
        // Without a known length a fraction stands for no time, so nothing is sought. With 60000
        // ms, a value of 0.25 seeks to 15000.
        if (m_player && m_player->durationMs() > 0)
            m_player->seek(qRound64(value * m_player->durationMs()));
        showPlace();
    });

    m_playbackBar = new View(this);
    m_playbackBar->setObjectName(QStringLiteral("moviePlayerPlaybackBar"));
    m_playbackBar->setBackgroundColor(kBarColour);
    m_playPauseButton = new Button(Button::Type::Custom, m_playbackBar);
    m_playPauseButton->setObjectName(QStringLiteral("moviePlayerPlayPauseButton"));
    connect(m_playPauseButton, &Button::clicked, this, [this] {
        if (!m_player)
            return;
        // In any state other than Playing, a tap plays.
        if (m_player->state() == platform::MoviePlayer::State::Playing)
            m_player->pause();
        else
            m_player->play();
    });

    if (player) {
        connect(player, &platform::MoviePlayer::frameChanged, this, [this](const QImage& frame) {
            // A null frame leaves the last picture standing.
            if (frame.isNull())
                return;
            m_picture = frame;
            update();
        });
        connect(player, &platform::MoviePlayer::fullScreenChanged, this, &MoviePlayerView::followPlayer);
        connect(player, &platform::MoviePlayer::controlStyleChanged, this, &MoviePlayerView::followPlayer);
        connect(player, &platform::MoviePlayer::stateChanged, this, &MoviePlayerView::showState);
        connect(player, &platform::MoviePlayer::durationChanged, this, &MoviePlayerView::showPlace);
        connect(player, &platform::MoviePlayer::positionChanged, this, &MoviePlayerView::showPlace);
    }
    // The signals tell only of later changes, so the first state is read here. All three calls
    // accept a missing player.
    showState();
    showPlace();
    followPlayer();
}

// Part seconds are dropped and negative times count as 0: 65999 gives "1:05" and 3725000 gives
// "1:02:05". Hours appear only from 3600 seconds on.
QString MoviePlayerView::clockText(qint64 ms)
{
    const qint64 seconds = qMax<qint64>(0, ms) / 1000;
    const QChar zero(u'0');
    if (seconds >= 3600)
        return QStringLiteral("%1:%2:%3")
            .arg(seconds / 3600)
            .arg(seconds / 60 % 60, 2, 10, zero)
            .arg(seconds % 60, 2, 10, zero);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, zero);
}

void MoviePlayerView::setDoneTitle(const QString& title)
{
    m_doneButton->setTitle(title);
}

// Two separate questions are answered here: full screen decides whether the view takes touches,
// and the control style decides whether the bars show.
void MoviePlayerView::followPlayer()
{
    const bool fullScreen = m_player && m_player->isFullScreen();
    setUserInteractionEnabled(fullScreen);
    const bool controls = m_player && m_player->controlStyle() == platform::MoviePlayer::ControlStyle::Fullscreen;
    m_controlBar->setVisible(controls);
    m_playbackBar->setVisible(controls);
    m_controlBar->raise();
    m_playbackBar->raise();
    update();
}

// The time played and left, and the scrubber, where the player stands (or
// where a person holds the knob).
void MoviePlayerView::showPlace()
{
    const qint64 duration = m_player ? m_player->durationMs() : 0;
    // With no known length the upper bound is 0, so the place is 0 as well.
    qint64 position = m_player ? qBound<qint64>(0, m_player->positionMs(), duration) : 0;
    if (m_scrubber->isTracking())
        position = qRound64(m_scrubber->value() * duration);
    else
        m_scrubber->setValue(duration > 0 ? qreal(position) / duration : 0);
    // Until the length is known there is nothing to scrub along.
    m_scrubber->setUserInteractionEnabled(duration > 0);
    // In whole seconds, so that the two clocks always add up to the length.
    m_elapsedLabel->setText(clockText(position));
    // At 20700 of 60500 ms the clocks read 0:20 and -0:40, which make 60 seconds. Taking the 39800
    // ms left directly would read 0:39 and lose one.
    m_remainingLabel->setText(QLatin1Char('-') + clockText((duration / 1000 - position / 1000) * 1000));
}

void MoviePlayerView::showState()
{
    const bool playing = m_player && m_player->state() == platform::MoviePlayer::State::Playing;
    // Drawn once each: the state changes at every tap.
    static const Image play = playbackIcon(false);
    static const Image pause = playbackIcon(true);
    m_playPauseButton->setImage(playing ? pause : play);
    // The name tells what a tap will do, as the picture does.
    m_playPauseButton->setAccessibleName(playing ? QStringLiteral("Pause") : QStringLiteral("Play"));
}

void MoviePlayerView::resizeEvent(QResizeEvent* event)
{
    View::resizeEvent(event);
    // The bar reaches up under the status strip, as a navigation bar does,
    // and keeps its controls below the strip's time.
    const int top = Screen::statusBarHeight;
    m_controlBar->setGeometry(0, 0, width(), top + ControlBarHeight);
    m_doneButton->move(m_doneButton->x(), top + (ControlBarHeight - m_doneButton->height()) / 2);
    // QRect::right() is one less than the true edge, hence the + 1. The button spans 8 to 68, so
    // the clock starts at 72 and the scrubber at 128. Each position is read from the geometry set
    // just before, so the order of these calls matters.
    const int clocksAt = m_doneButton->geometry().right() + 1 + 4;
    m_elapsedLabel->setGeometry(clocksAt, top, kClockWidth, ControlBarHeight);
    m_remainingLabel->setGeometry(width() - kClockWidth - 8, top, kClockWidth, ControlBarHeight);
    const int scrubberAt = m_elapsedLabel->geometry().right() + 1 + 8;
    // In a width of 320 the remaining clock starts at 264 and the scrubber gets 128. Below 192 no
    // room is left, and the floor avoids a negative width.
    m_scrubber->setGeometry(scrubberAt, top, qMax(0, m_remainingLabel->x() - 8 - scrubberAt), ControlBarHeight);
    m_playbackBar->setGeometry(0, height() - ControlBarHeight, width(), ControlBarHeight);
    m_playPauseButton->setGeometry((width() - kPlayPauseSide) / 2, 0, kPlayPauseSide, ControlBarHeight);
}

void MoviePlayerView::paintEvent(QPaintEvent* event)
{
    View::paintEvent(event);
    QPainter painter(this);
    // Black fills the bands that the fitted picture leaves free: a 1920x1080 frame in 320x480
    // covers 320x180 from y 150.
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
