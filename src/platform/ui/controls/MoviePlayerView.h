#pragma once

#include "core/View.h"

#include <QImage>
#include <QPointer>

namespace platform {
class MoviePlayer;
}

namespace ui {

class Button;
class Label;

// The bar along which a person moves through a video: the part played so
// far, and a knob that a touch or a drag puts anywhere on it. It tells each
// place it is moved to, as a share of the whole (0 to 1).
class MovieScrubber : public View
{
    Q_OBJECT
public:
    static constexpr int KnobRadius = 7;

    explicit MovieScrubber(QWidget* parent = nullptr);

    qreal value() const { return m_value; }
    // Shows that share as played; ignored while a person holds the knob.
    void setValue(qreal value);
    bool isTracking() const { return m_tracking; }

Q_SIGNALS:
    void moved(qreal value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void moveTo(qreal x);

    qreal m_value = 0;
    bool m_tracking = false;
};

// What a movie player shows: its latest picture, fitted to the view, and the
// player's own controls for its control style. Full screen: a bar along the
// top with the button that leaves (the person's exit of the player), the time
// played, the scrubber and the time left, and a bar along the bottom with the
// button that pauses and plays again. While the player is full screen the
// view is black around the picture and takes every touch, so that nothing
// reaches the screen it covers; otherwise it is clear where no picture has
// come yet and lets touches through to the page it lies in.
class MoviePlayerView : public View
{
    Q_OBJECT
public:
    static constexpr int ControlBarHeight = 44;

    explicit MoviePlayerView(platform::MoviePlayer* player, QWidget* parent = nullptr);

    // The leave button's title: the screens' own text for "done".
    void setDoneTitle(const QString& title);
    Button* doneButton() const { return m_doneButton; }
    QWidget* controlBar() const { return m_controlBar; }
    QWidget* playbackBar() const { return m_playbackBar; }
    Button* playPauseButton() const { return m_playPauseButton; }
    MovieScrubber* scrubber() const { return m_scrubber; }
    Label* elapsedLabel() const { return m_elapsedLabel; }
    Label* remainingLabel() const { return m_remainingLabel; }
    // The player's latest picture; null until one has come.
    QImage picture() const { return m_picture; }

    // A time as the controls show it: m:ss, or h:mm:ss from an hour on.
    static QString clockText(qint64 ms);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void followPlayer();
    void showPlace();
    void showState();

    QPointer<platform::MoviePlayer> m_player;
    QImage m_picture;
    View* m_controlBar = nullptr;
    Button* m_doneButton = nullptr;
    Label* m_elapsedLabel = nullptr;
    MovieScrubber* m_scrubber = nullptr;
    Label* m_remainingLabel = nullptr;
    View* m_playbackBar = nullptr;
    Button* m_playPauseButton = nullptr;
};

} // namespace ui
