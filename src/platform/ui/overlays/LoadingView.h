#pragma once

#include "core/Image.h"

#include <QColor>
#include <QList>
#include <QWidget>

namespace ui {

class ActivityIndicator;
class ImageView;

// A full-size cover that shows work in progress and takes the touches meanwhile:
// a dim colour with a spinner, or with pictures played in turn. It plays while
// it is on screen and stops when it is hidden or taken away.
class LoadingView : public QWidget
{
    Q_OBJECT
public:
    explicit LoadingView(QWidget* parent = nullptr);

    void setDimColor(const QColor& color);
    // Plays these pictures in a box of `size` instead of the spinner.
    void setAnimationImages(const QList<Image>& images, int durationMs, QSize size);
    bool isAnimating() const;
    // Shows one still picture at `frame` instead of anything that plays.
    void setStillImage(const Image& image, const QRect& frame);
    // Centres the spinner or the pictures in the height less `inset`, measured
    // from the top (the middle of the area a bar of that height leaves below).
    void setCentreHeightInset(int inset);

    // Puts it on top of `host` (again on top when it is there already), covering it.
    void showIn(QWidget* host);
    // Takes it away from its host.
    void removeFromHost();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start();
    void stop();

    QColor m_dim = QColor(0, 0, 0, 26);
    int m_centreInset = 0;
    bool m_still = false;
    ActivityIndicator* m_spinner = nullptr;
    ImageView* m_images = nullptr;
};

} // namespace ui
