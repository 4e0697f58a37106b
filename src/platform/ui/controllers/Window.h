#pragma once

#include "overlays/AlertOwner.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace ui {

class StatusBar;
class ViewController;

// The application's window: a phone screen of 320 by 568 points with the
// status strip on top. Everything the kit shows is drawn inside it, in layers
// from the bottom up: the root screen, presented screens, overlays (alerts,
// action sheets), docked input views, a running root transition, the strip.
class Window : public QWidget
{
    Q_OBJECT
public:
    enum class Transition { None, PushFromRight };
    static constexpr int TransitionMs = 400;

    explicit Window(QWidget* parent = nullptr);
    ~Window() override;

    // The window that alerts and sheets go to when no view names one.
    static Window* keyWindow();
    static QList<Window*> windows();
    // The window a view lies in, if any.
    static Window* forView(const QWidget* view);
    void makeKeyAndVisible();

    // Replaces the root screen (the old one disappears, and is deleted when the
    // window adopted it); what the old root presented is dismissed first.
    void setRootViewController(ViewController* root, Transition transition = Transition::None);
    ViewController* rootViewController() const;
    QWidget* rootView() const;
    bool isTransitioning() const { return !m_cover.isNull(); }
    // Plays a root transition over any other change of what the window shows
    // (a view laid over everything, say): the picture before goes out as the
    // picture after `change` comes in.
    void transition(Transition transition, const std::function<void()>& change);

    StatusBar* statusBar() const { return m_statusBar; }

    // --- layers, for the kit ---
    void showPresentedView(QWidget* view);
    // Adds a full-window overlay above the screens; it is removed by deleting
    // or reparenting it. It belongs to `owner`, and is taken away when that
    // screen leaves (withdrawOverlaysOf): screens raise theirs through
    // ViewController::raiseOverlay. Without an owner it is not shown: it is
    // taken away at once.
    void addOverlay(QWidget* overlay, ViewController* owner);
    // Adds an alert of the application's own, which no screen takes away: a
    // notice stays until it closes itself; one that holds the person's data
    // goes with that person (withdrawPersonalOverlays).
    void addApplicationOverlay(QWidget* overlay, ApplicationAlert kind);
    // The overlays on screen, bottom first (alerts, action sheets, popovers...).
    QList<QWidget*> overlays() const;
    // The screen an overlay on this window belongs to: null for the
    // application's own, and for one whose screen is gone (ownerWasGiven tells them apart).
    ViewController* overlayOwner(const QWidget* overlay) const;
    bool ownerWasGiven(const QWidget* overlay) const;
    // What an overlay of the application's own holds; none for a screen's.
    std::optional<ApplicationAlert> applicationKind(const QWidget* overlay) const;
    // Takes away, in every window, the overlays the `leaving` screens raised.
    // A screen's destruction takes its own, and a screen being destroyed raises
    // nothing more, so none outlives its screen.
    static void withdrawOverlaysOf(const QList<ViewController*>& leaving);
    // Takes away, unanswered, in every window, the application's alerts that
    // hold the data of the person using it: that person changed.
    static void withdrawPersonalOverlays();
    // Takes an overlay away without an answer (nobody hears of it).
    static void takeAway(QWidget* overlay);
    // Docks the first responder's accessory and input views at the bottom (nullptrs undock).
    void dockInputViews(QWidget* accessory, QWidget* inputView, int softKeyboardHeight);
    QWidget* inputDock() const { return m_dock; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    void restack();
    void layoutLayers();
    void startPushTransition(const QImage& before);

    QPointer<ViewController> m_root;
    QList<QPointer<QWidget>> m_presented;
    struct LaidOverlay
    {
        QPointer<QWidget> view;
        QPointer<ViewController> owner;
        bool owned = false;
        std::optional<ApplicationAlert> application;
    };
    void lay(QWidget* overlay, LaidOverlay laid);
    static void withdrawWhere(const std::function<bool(const LaidOverlay&)>& going);
    const LaidOverlay* laidOverlay(const QWidget* overlay) const;
    QList<LaidOverlay> m_overlays;
    QWidget* m_dock = nullptr;
    QWidget* m_keyboardPanel = nullptr;
    QPointer<QWidget> m_accessory;
    QPointer<QWidget> m_inputView;
    QPointer<QWidget> m_cover;
    StatusBar* m_statusBar = nullptr;
    bool m_restacking = false;
};

} // namespace ui
