#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

namespace ui {

// A dimmed layer over a host view carrying one content view: the popover of
// small pickers and panels, and the transparent overlay of first-use hints.
// A touch on the dim area outside the content fades both out (when enabled);
// content that removes itself takes the layer with it at once.
class Overlay : public QWidget
{
    Q_OBJECT
public:
    enum class Align { Start, Center, End };
    static constexpr int FadeMs = 350;

    explicit Overlay(QWidget* content = nullptr, QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }
    void setContent(QWidget* content);
    void setDimColor(const QColor& color);
    QColor dimColor() const { return m_dim; }
    void setClosesOnTapOutside(bool closes) { m_closesOnTap = closes; }
    void setFadeDuration(int ms) { m_fadeMs = ms; }
    // Off: the layer keeps its own frame in its host instead of covering it.
    void setFollowsHost(bool follows) { m_followsHost = follows; }

    // Places the content (in the layer's coordinates, which are the host's).
    void alignContentHorizontally(Align align);
    void alignContentVertically(Align align);
    void setContentOrigin(const QPoint& origin);

    // Covers `host` (following its size) as its top view: a view of a
    // screen, with which it goes. Over the whole window it is raised by its
    // screen instead (ViewController::raiseOverlay), which takes it away as it leaves.
    void showIn(QWidget* host);
    // Fades out (or goes at once, also in the middle of a fade) and removes itself; `closed` follows.
    void close(bool animated = true);
    bool isClosing() const { return m_closing; }

Q_SIGNALS:
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void removeNow();

    QPointer<QWidget> m_content;
    const QObject* m_contentKey = nullptr;
    QColor m_dim = QColor(0, 0, 0, 51);
    bool m_closesOnTap = true;
    bool m_followsHost = true;
    int m_fadeMs = FadeMs;
    bool m_closing = false;
    bool m_removed = false;
};

} // namespace ui
