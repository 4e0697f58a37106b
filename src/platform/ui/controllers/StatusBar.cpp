#include "controllers/StatusBar.h"

#include "controllers/NetworkActivityIndicator.h"
#include "core/Font.h"
#include "core/Screen.h"

#include "Scheduler.h"

#include <QList>
#include <QPainter>
#include <QPixmap>

namespace ui {

namespace {
// The strips alive, each leaving when it goes: a window being torn down is
// never searched for them.
QList<StatusBar*>& strips()
{
    static QList<StatusBar*> all;
    return all;
}

// The minute the strips show. Reading the wall clock in local time looks the
// zone up on disk each time; the minute turns over on the scheduler's own
// steady clock, so the wall clock is read again only once it may have turned.
// A watch on that scheduler, due at the turn, tells that it is the same
// scheduler still (another may stand where a destroyed one stood).
struct ShownMinute
{
    const platform::Scheduler* scheduler = nullptr;
    platform::Scheduler::TimerId watch = 0;
    qint64 readAt = 0; // on the scheduler's steady clock
    qint64 turnsAt = 0;
    QString text;
};

const ShownMinute& shownMinute()
{
    static ShownMinute kept;
    platform::Scheduler& scheduler = platform::Scheduler::current();
    const qint64 now = scheduler.now();
    if (kept.scheduler == &scheduler && scheduler.isScheduled(kept.watch) && now >= kept.readAt &&
        now < kept.turnsAt)
        return kept;
    const QDateTime wall = scheduler.currentDateTime();
    const QTime time = wall.time();
    const qint64 toTurn = 60'000 - (time.second() * 1000 + time.msec());
    // The watch only stands until the turn; nothing is done when it comes.
    kept = {&scheduler, scheduler.schedule(toTurn, [] {}), now, now + toTurn, time.toString(QStringLiteral("HH:mm"))};
    return kept;
}
} // namespace

StatusBar::StatusBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("statusBar"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(Screen::width, Screen::statusBarHeight);
    strips().append(this);
}

StatusBar::~StatusBar() { strips().removeAll(this); }

void StatusBar::updateAll()
{
    for (StatusBar* strip : std::as_const(strips()))
        strip->update();
}

void StatusBar::setStyle(Style style)
{
    m_style = style;
    update();
}

void StatusBar::setStyleOverScreens(std::optional<Style> style)
{
    m_overScreens = style;
    update();
}

void StatusBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    keepTime();
}

// The clock turns over on the minute: the strip redraws then, and again a minute later while it shows.
void StatusBar::keepTime()
{
    platform::Scheduler& scheduler = platform::Scheduler::current();
    if (m_tick && m_tickScheduler == &scheduler && scheduler.isScheduled(m_tick))
        return;
    const qint64 toNextMinute = shownMinute().turnsAt - scheduler.now();
    m_tickScheduler = &scheduler;
    m_tick = scheduler.schedule(
        toNextMinute,
        [this] {
            m_tick = 0;
            update();
            if (isVisible())
                keepTime();
        },
        this);
}

namespace {

// What a strip shows, drawn once: every screen's window has a strip, and its
// clock's text would otherwise be shaped and drawn again at each opening.
struct StripPicture
{
    QString time;
    bool light = false;
    bool networkActive = false;
    QSize size;
    qreal pixelRatio = 1;
    QPixmap pixmap;
};

void drawStrip(QPainter& painter, const QSize& size, const QColor& ink, const QString& time, bool networkActive)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(ink);
    painter.setFont(Font::boldSystem(12));
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, time);
    // Five signal dots on the left, a battery on the right.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    for (int i = 0; i < 5; ++i)
        painter.drawEllipse(QRectF(6 + i * 7, 7, 5.5, 5.5));
    const QRectF battery(size.width() - 32, 6, 22, 9);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 1));
    painter.drawRoundedRect(battery, 2, 2);
    painter.fillRect(battery.adjusted(2, 2, -6, -2), ink);
    painter.fillRect(QRectF(battery.right() + 1, 9, 1.5, 3), ink);
    // The network-activity mark after the signal dots: a spinner's spokes.
    if (networkActive) {
        const QPointF centre(50, 10);
        for (int i = 0; i < 8; ++i) {
            QColor spoke = ink;
            spoke.setAlphaF(0.25 + 0.75 * i / 7.0);
            painter.setPen(QPen(spoke, 1.5, Qt::SolidLine, Qt::RoundCap));
            painter.save();
            painter.translate(centre);
            painter.rotate(45.0 * i);
            painter.drawLine(QPointF(0, 3), QPointF(0, 6));
            painter.restore();
        }
    }
}

} // namespace

void StatusBar::paintEvent(QPaintEvent*)
{
    m_shownTime = shownMinute().text;
    const bool light = drawnStyle() == Style::Light;
    const bool networkActive = NetworkActivityIndicator::isVisible();
    const qreal pixelRatio = devicePixelRatioF();
    // The last two pictures, one of each style (a light strip over a dark bar
    // and a dark one beside it are both common).
    static StripPicture kept[2];
    StripPicture& picture = kept[light ? 1 : 0];
    if (picture.pixmap.isNull() || picture.time != m_shownTime || picture.networkActive != networkActive ||
        picture.size != size() || picture.pixelRatio != pixelRatio) {
        QPixmap pixmap(size() * pixelRatio);
        pixmap.setDevicePixelRatio(pixelRatio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        drawStrip(painter, size(), light ? Qt::white : Qt::black, m_shownTime, networkActive);
        painter.end();
        picture = {m_shownTime, light, networkActive, size(), pixelRatio, pixmap};
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture.pixmap);
}

} // namespace ui
