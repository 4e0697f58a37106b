/*
 * Keeps the layers of a phone-sized window in order, from the bottom up: the root screen's view,
 * presented views, overlays, the input dock, a transition cover and the status strip. Callers hand
 * in views, which become children of the window and are recorded in lists of weak pointers;
 * restack then raises the layers in that order. A recorded view counts only while its parent is
 * still this window, so one moved elsewhere is skipped. The list of windows and the key window are
 * shared by all windows, and withdrawing overlays searches every window.
 */
#include "controllers/Window.h"

#include "controllers/StatusBar.h"
#include "controllers/ViewController.h"
#include "core/Alive.h"
#include "core/Animation.h"
#include "core/Screen.h"
#include "overlays/ChoiceView.h"
#include "overlays/Overlay.h"
#include "text/Keyboard.h"

#include <QChildEvent>
#include <QDebug>
#include <QPainter>

namespace ui {

namespace {

QList<QPointer<Window>>& allWindows()
{
    static QList<QPointer<Window>> list;
    return list;
}

// Weak, so a key window that dies leaves null here rather than a dangling pointer.
QPointer<Window>& key()
{
    static QPointer<Window> window;
    return window;
}

// Covers the window while the old root slides out to the left and the new one
// comes in from the right; it takes the touches meanwhile.
class PushCover : public QWidget
{
public:
    PushCover(QWidget* parent, QImage before, QImage after)
        : QWidget(parent), m_before(std::move(before)), m_after(std::move(after))
    {
        setObjectName(QStringLiteral("rootTransition"));
        setGeometry(parent->rect());
    }
    void setProgress(qreal progress)
    {
        m_progress = progress;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Both pictures move by the same shift and stay edge to edge: at width 320 and progress
        // 0.25 the shift is 80, so the old one is drawn at -80 and the new one at 240.
        const qreal shift = width() * m_progress;
        painter.drawImage(QPointF(-shift, 0), m_before);
        painter.drawImage(QPointF(width() - shift, 0), m_after);
    }
    // An empty handler leaves the press accepted, so Qt does not pass it on to the window below.
    void mousePressEvent(QMouseEvent*) override {}

private:
    QImage m_before;
    QImage m_after;
    qreal m_progress = 0;
};

// The grey panel that stands for the phone's own keyboard when it has a height.
class KeyboardPanel : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(209, 213, 219));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        // Three rows of letter keys and a space bar, as a phone keyboard looks.
        const int keysPerRow[] = {10, 9, 7, 1};
        const qreal rowHeight = height() / 4.0;
        const qreal keyWidth = width() / 10.0;
        for (int row = 0; row < 4; ++row) {
            const int keys = keysPerRow[row];
            // Each row is centred from its own key count. At width 400 a letter key is 40 wide, so
            // nine keys start at 20, and the space bar is 200 wide and starts at 100.
            const qreal w = row == 3 ? keyWidth * 5 : keyWidth;
            const qreal start = (width() - keys * w) / 2;
            for (int k = 0; k < keys; ++k)
                painter.drawRoundedRect(QRectF(start + k * w + 3, row * rowHeight + 5, w - 6, rowHeight - 10), 4, 4);
        }
    }
};

} // namespace

Window::Window(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("window"));
    setFixedSize(Screen::width, Screen::height);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    m_dock = new QWidget(this);
    m_dock->setObjectName(QStringLiteral("inputDock"));
    m_dock->hide();
    m_keyboardPanel = new KeyboardPanel(m_dock);
    m_keyboardPanel->setObjectName(QStringLiteral("keyboard"));
    m_keyboardPanel->hide();
    m_statusBar = new StatusBar(this);
    allWindows().append(this);
    // Only the first window becomes key by being made; a later one has to call makeKeyAndVisible.
    if (!key())
        key() = this;
}

Window::~Window()
{
    allWindows().removeAll(this);
    allWindows().removeAll(nullptr);
    // The key role falls to the most recently made window still alive, or to null when this was
    // the last one.
    if (key() == this)
        key() = allWindows().isEmpty() ? nullptr : allWindows().last().data();
}

Window* Window::keyWindow() { return key(); }

QList<Window*> Window::windows() { return alive(allWindows()); }

// The walk starts at the view itself, so a window answers itself; null, or a view outside any
// window, gives null.
Window* Window::forView(const QWidget* view)
{
    for (const QWidget* w = view; w; w = w->parentWidget()) {
        if (auto* window = qobject_cast<Window*>(const_cast<QWidget*>(w)))
            return window;
    }
    return nullptr;
}

void Window::makeKeyAndVisible()
{
    // Set before show, so code that runs while the window is being shown already finds it as the
    // key window.
    key() = this;
    show();
}

ViewController* Window::rootViewController() const { return m_root; }

// Asks isViewLoaded first because view() would load the view; a mere layout must not do that.
QWidget* Window::rootView() const { return m_root && m_root->isViewLoaded() ? m_root->view() : nullptr; }

void Window::setRootViewController(ViewController* root, Transition transition)
{
    if (root == m_root)
        return;
    // The first root has nothing to slide away, and a hidden window has nobody watching, so both
    // change at once.
    const bool animate = transition == Transition::PushFromRight && m_root && isVisible();
    const QImage before = animate ? grab().toImage() : QImage();
    ViewController* old = m_root;
    if (root)
        root->view(); // made before anyone hears of the change
    if (old) {
        // Whatever the old root presented goes with it.
        if (old->presentedViewController())
            old->dismissViewController(false);
        // Done while the old root is still in the window; a second pass below catches what its
        // disappearance steps raise.
        withdrawOverlaysOf(screensHeldBy(old));
        Keyboard::shared().resignWithin(old->view());
        old->beginAppearanceTransition(false, false);
        old->view()->hide();
    }
    m_root = root;
    if (root) {
        ViewController::adopt(root, this);
        root->setWindow(this);
        QWidget* view = root->view();
        view->setParent(this);
        view->setGeometry(rect());
        root->beginAppearanceTransition(true, animate);
        view->show();
    }
    // Giving the root view its parent put it on top of its siblings; this brings the other layers
    // back above it.
    restack();
    if (old) {
        old->endAppearanceTransition();
        // Cut from the window before the second withdrawal, so that the screen can raise nothing
        // more after it.
        old->setWindow(nullptr);
        // What it raised while it disappeared (a note in its disappearance) goes too.
        withdrawOverlaysOf(screensHeldBy(old));
        if (old->isViewLoaded())
            old->view()->setParent(nullptr);
        ViewController::release(old, this);
    }
    if (root)
        root->endAppearanceTransition();
    if (animate)
        startPushTransition(before);
}

// Runs `change` in every case, between the two pictures when animated. The change must be complete
// when it returns, since the second picture is taken right after it.
void Window::transition(Transition transition, const std::function<void()>& change)
{
    const bool animate = transition == Transition::PushFromRight && isVisible();
    const QImage before = animate ? grab().toImage() : QImage();
    change();
    if (animate)
        startPushTransition(before);
}

void Window::startPushTransition(const QImage& before)
{
    // A cover still running is deleted at once, or it would appear in the picture of the new state
    // grabbed below.
    if (m_cover)
        delete m_cover.data();
    // The strip stands still above the cover during the slide, so it is left out of this picture;
    // otherwise a copy of it would slide in with the new content.
    m_statusBar->hide();
    const QImage after = grab().toImage();
    m_statusBar->show();
    auto* cover = new PushCover(this, before, after);
    m_cover = cover;
    cover->show();
    restack();
    Animation::start(
        cover, TransitionMs, [cover](qreal t) { cover->setProgress(t); },
        [this, cover] {
            // Hidden at once, because deleteLater waits for the event loop and the cover would lie
            // over the new content until then.
            cover->hide();
            cover->deleteLater();
            if (m_cover == cover)
                m_cover = nullptr;
        });
}

void Window::showPresentedView(QWidget* view)
{
    if (!view)
        return;
    // Dropping an earlier entry before appending keeps each view listed once and moves a view
    // shown again to the top.
    m_presented.removeAll(nullptr);
    m_presented.removeAll(view);
    m_presented.append(view);
    view->setParent(this);
    view->setGeometry(rect());
    view->show();
    restack();
}

void Window::addOverlay(QWidget* overlay, ViewController* owner)
{
    if (!overlay)
        return;
    if (!owner) {
        // Nobody would take it away: it would outlive whatever raised it.
        qWarning() << "ui: an overlay without an owner is not shown:" << overlay;
        takeAway(overlay);
        return;
    }
    // The owned flag is kept apart from the weak owner pointer, so an overlay whose owner has died
    // is still told from an application overlay.
    lay(overlay, {overlay, owner, true, std::nullopt});
}

// Has no owner, so no leaving screen takes it away; the Personal kind goes with
// withdrawPersonalOverlays.
void Window::addApplicationOverlay(QWidget* overlay, ApplicationAlert kind)
{
    if (overlay)
        lay(overlay, {overlay, nullptr, false, kind});
}

void Window::lay(QWidget* overlay, LaidOverlay laid)
{
    // An overlay laid again loses its old record, so the newest owner and kind count and it moves
    // to the top. Records of deleted overlays go too.
    m_overlays.removeIf([overlay](const LaidOverlay& l) { return !l.view || l.view == overlay; });
    m_overlays.append(std::move(laid));
    overlay->setParent(this);
    overlay->setGeometry(rect());
    overlay->show();
    restack();
}

QList<QWidget*> Window::overlays() const
{
    QList<QWidget*> list;
    for (const LaidOverlay& laid : m_overlays) {
        QWidget* overlay = laid.view;
        // isVisibleTo asks whether the overlay would show if the window did, so overlays in a
        // hidden window are still listed.
        if (overlay && overlay->parentWidget() == this && overlay->isVisibleTo(const_cast<Window*>(this)))
            list.append(overlay);
    }
    return list;
}

// The result points into m_overlays and holds only until that list changes, so use it at once. The
// null test comes first because a record whose view was deleted also compares equal to null.
const Window::LaidOverlay* Window::laidOverlay(const QWidget* overlay) const
{
    for (const LaidOverlay& laid : m_overlays)
        if (overlay && laid.view == overlay && overlay->parentWidget() == this)
            return &laid;
    return nullptr;
}

// Null has three meanings: not laid here, an application overlay, or an owner that is gone.
// ownerWasGiven singles out the last when this answers null.
ViewController* Window::overlayOwner(const QWidget* overlay) const
{
    const LaidOverlay* laid = laidOverlay(overlay);
    return laid ? laid->owner.data() : nullptr;
}

bool Window::ownerWasGiven(const QWidget* overlay) const
{
    const LaidOverlay* laid = laidOverlay(overlay);
    return laid && laid->owned;
}

std::optional<ApplicationAlert> Window::applicationKind(const QWidget* overlay) const
{
    const LaidOverlay* laid = laidOverlay(overlay);
    return laid ? laid->application : std::nullopt;
}

// Not a choice made: the screen that asked is gone, so nobody hears of it.
void Window::takeAway(QWidget* overlay)
{
    if (auto* choice = qobject_cast<ChoiceView*>(overlay))
        choice->withdraw();
    else if (auto* layer = qobject_cast<Overlay*>(overlay))
        layer->close(false);
    else {
        // Without its parent the widget stops counting as laid at once, while the late deletion
        // lets any of its own code still on the call stack finish.
        overlay->hide();
        overlay->setParent(nullptr);
        overlay->deleteLater();
    }
}

void Window::withdrawOverlaysOf(const QList<ViewController*>& leaving)
{
    // An owner's own destruction withdraws what it raised, and a screen being
    // destroyed raises nothing more: no owned overlay outlives its owner.
    withdrawWhere([&leaving](const LaidOverlay& laid) { return laid.owned && leaving.contains(laid.owner.data()); });
}

void Window::withdrawPersonalOverlays()
{
    // An empty kind never equals Personal, so overlays owned by screens are spared.
    withdrawWhere([](const LaidOverlay& laid) { return laid.application == ApplicationAlert::Personal; });
}

void Window::withdrawWhere(const std::function<bool(const LaidOverlay&)>& going)
{
    // Works in two steps: the matching overlays are collected and struck from the list, and only
    // then taken away. Taking one away runs its own code, which may lay or remove others, so the
    // list must not be under iteration then. The weak pointers skip an overlay deleted by an
    // earlier one's removal.
    for (Window* window : windows()) {
        QList<QPointer<QWidget>> leaving;
        for (const LaidOverlay& laid : std::as_const(window->m_overlays))
            if (laid.view && laid.view->parentWidget() == window && going(laid))
                leaving.append(laid.view);
        window->m_overlays.removeIf(
            [&leaving](const LaidOverlay& laid) { return !laid.view || leaving.contains(laid.view); });
        for (const QPointer<QWidget>& overlay : std::as_const(leaving))
            if (overlay)
                takeAway(overlay);
    }
}

void Window::dockInputViews(QWidget* accessory, QWidget* inputView, int softKeyboardHeight)
{
    // Views leave the dock hidden, back to the widget that owns them.
    auto undock = [this](QPointer<QWidget>& docked, QWidget* keep) {
        // A view that stays in its slot is left alone, which avoids hiding and showing it again;
        // one that has since been moved out of the dock is not pulled back to its old owner.
        if (docked && docked != keep && docked->parentWidget() == m_dock) {
            docked->hide();
            docked->setParent(docked->property("ui_dockOwner").value<QWidget*>());
        }
        docked = keep;
    };
    // Both slots are cleared before anything is docked, so a view that changes from one slot to
    // the other goes home first and is then docked afresh.
    undock(m_accessory, accessory);
    undock(m_inputView, inputView);
    for (QWidget* view : {accessory, inputView}) {
        // An already docked view must be skipped, or the dock itself would be recorded as the
        // owner to return it to.
        if (view && view->parentWidget() != m_dock) {
            view->setProperty("ui_dockOwner", QVariant::fromValue(view->parentWidget()));
            view->setParent(m_dock);
        }
    }
    const int accessoryHeight = accessory ? accessory->height() : 0;
    // An input view replaces the soft keyboard's height instead of adding to it. With an accessory
    // of 44 and a soft keyboard of 216 the total is 260, so in a window 568 high the dock starts
    // at 308; with an input view of 200 the total is 244.
    const int keyboardHeight = inputView ? inputView->height() : softKeyboardHeight;
    const int total = accessoryHeight + keyboardHeight;
    if (total <= 0 && !accessory && !inputView) {
        m_dock->hide();
        return;
    }
    m_dock->setGeometry(0, height() - total, width(), total);
    if (accessory) {
        accessory->setGeometry(0, 0, width(), accessoryHeight);
        accessory->show();
    }
    if (inputView) {
        inputView->setGeometry(0, accessoryHeight, width(), keyboardHeight);
        inputView->show();
        m_keyboardPanel->hide();
    } else {
        m_keyboardPanel->setGeometry(0, accessoryHeight, width(), keyboardHeight);
        m_keyboardPanel->setVisible(keyboardHeight > 0);
    }
    // Reached with a total of zero when a given view has no height; the dock then stays hidden
    // though the view is docked.
    m_dock->setVisible(total > 0);
    restack();
}

void Window::restack()
{
    if (m_restacking)
        return;
    // Guards against re-entry: code set off by a raise may ask for a restack again, and childEvent
    // leaves the strip alone meanwhile.
    m_restacking = true;
    // Raised oldest first, so the view presented last ends on top; the overlays below follow the
    // same rule.
    for (const auto& view : std::as_const(m_presented)) {
        if (view && view->parentWidget() == this)
            view->raise();
    }
    for (const LaidOverlay& laid : std::as_const(m_overlays)) {
        if (laid.view && laid.view->parentWidget() == this)
            laid.view->raise();
    }
    m_dock->raise();
    if (m_cover)
        m_cover->raise();
    m_statusBar->raise();
    m_restacking = false;
}

// Stretches the full-window layers to the current size. The dock is not among them: dockInputViews
// places it.
void Window::layoutLayers()
{
    if (QWidget* root = rootView())
        root->setGeometry(rect());
    for (const auto& view : std::as_const(m_presented)) {
        if (view && view->parentWidget() == this)
            view->setGeometry(rect());
    }
    for (const LaidOverlay& laid : std::as_const(m_overlays)) {
        if (laid.view && laid.view->parentWidget() == this)
            laid.view->setGeometry(rect());
    }
    m_statusBar->setGeometry(0, 0, width(), Screen::statusBarHeight);
}

// Qt holds back the resize event of a widget not yet shown, so the constructor's setFixedSize does
// not lead here before the strip exists.
void Window::resizeEvent(QResizeEvent*) { layoutLayers(); }

// Also runs during construction, when the dock is added before the strip is made, hence the test
// of m_statusBar.
void Window::childEvent(QChildEvent* event)
{
    QWidget::childEvent(event);
    // A view added straight to the window (by a caller) still lies under the strip.
    if (event->type() == QEvent::ChildAdded && m_statusBar && !m_restacking)
        m_statusBar->raise();
}

} // namespace ui
