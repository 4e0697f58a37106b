#pragma once

#include "core/View.h"

#include <QImage>
#include <QPointer>

namespace platform {
class MoviePlayer;
}

namespace ui {

class Button;

// What a movie player shows: its latest picture, fitted to the view, and the
// player's own controls for its control style (full screen: a bar along the
// top with the button that leaves, the person's exit of the player). While
// the player is full screen the view is black around the picture and takes
// every touch, so that nothing reaches the screen it covers; otherwise it is
// clear where no picture has come yet and lets touches through to the page
// it lies in.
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
    // The player's latest picture; null until one has come.
    QImage picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void followPlayer();

    QPointer<platform::MoviePlayer> m_player;
    QImage m_picture;
    View* m_controlBar = nullptr;
    Button* m_doneButton = nullptr;
};

} // namespace ui
