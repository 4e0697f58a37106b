/*
 * Gives the picker's screens a toolbar at the bottom, the room above it for their content and a
 * view for an empty list. The toolbar is made in viewDidLoad and gets its buttons from the picker
 * in viewWillAppear. A subclass places its content in layoutContent with the help of contentRect;
 * that runs on resizing, on appearing and when the toolbar is shown or hidden.
 */
#include "UI/Common/ImagePicker/TRVAssetsPickerScreen.h"

#include "controllers/StatusBar.h"
#include "controllers/Window.h"

#include "UI/Common/ImagePicker/TRVImagesPickerController.h"

#include "NotificationCenter.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/Toolbar.h"
#include "core/LayoutOnResize.h"
#include "core/Screen.h"


TRVAssetsPickerScreen::TRVAssetsPickerScreen(QObject* parent) : TRVBaseViewController(parent)
{
    platform::NotificationCenter::defaultCenter().addObserver(
        this, TRVImagesPickerController::selectedAssetsChangedNotification(),
        [this](const platform::Notification& notification) {
            if (isViewLoaded())
                toolbarRefresh(int(notification.object.toList().size()));
        });
}

// The result can be null, and the screens test it before use.
TRVImagesPickerController* TRVAssetsPickerScreen::picker() const
{
    return TRVImagesPickerController::pickerOf(this);
}

void TRVAssetsPickerScreen::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    m_toolbar = new ui::Toolbar(view());
    m_toolbar->setObjectName(QStringLiteral("pickerToolbar"));
    ui::layoutOnResize(view(), [this] {
        m_toolbar->setGeometry(0, view()->height() - ui::Screen::toolbarHeight, view()->width(),
                               ui::Screen::toolbarHeight);
        layoutContent();
        // Follows layoutContent because the empty view fills its parent, the content, which has
        // just been given its new size.
        if (m_noAssetsView && m_noAssetsView->parentWidget())
            m_noAssetsView->setGeometry(m_noAssetsView->parentWidget()->rect());
    });
}

// The photo screens lie over the application's dark status strip with pale
// grounds of their own (the platform's bars, a white pager): the strip's time
// is drawn dark on them, as the phone's photo picker draws it, not white on
// near-white. The screen under them takes its light strip back when it
// appears again.
void TRVAssetsPickerScreen::showDarkStatusStrip(ui::Window* window)
{
    if (!window)
        window = ui::Window::keyWindow();
    if (window)
        window->statusBar()->setStyle(ui::StatusBar::Style::Dark);
}

void TRVAssetsPickerScreen::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    showDarkStatusStrip(window());
    if (TRVImagesPickerController* owner = picker()) {
        navigationItem()->setRightItem(owner->cancelBarButtonItem());
        // The picker is asked for items only while the toolbar has none, so a screen that appears
        // again keeps its buttons.
        if (m_toolbar && m_toolbar->items().isEmpty())
            m_toolbar->setItems(owner->toolbarItems());
        // Has to come after setItems: with fewer than three items toolbarRefresh does nothing, and
        // the new buttons would not show the current count.
        toolbarRefresh(owner->countOfSelectedAssets());
    }
    layoutContent();
}

QRect TRVAssetsPickerScreen::contentRect() const
{
    // A hidden toolbar takes no room: were it 44 high, a view of 500 would leave 456 for the
    // content with it and 500 without.
    const int bottom = m_toolbar && !m_toolbar->isHidden() ? ui::Screen::toolbarHeight : 0;
    QWidget* root = const_cast<TRVAssetsPickerScreen*>(this)->view();
    return QRect(0, 0, root->width(), root->height() - bottom);
}

void TRVAssetsPickerScreen::toolbarRefresh(int count)
{
    if (!m_toolbar || m_toolbar->items().size() < 3)
        return;
    const QList<ui::BarButtonItem*> items = m_toolbar->items();
    // Items 0 and 2 are the buttons whose look depends on whether anything is chosen; the item
    // between them is left alone. An item without a button as its custom view is skipped.
    for (int i : {0, 2}) {
        if (auto* button = qobject_cast<ui::Button*>(items.at(i)->customView()))
            TRVImagesPickerController::styleToolbarButton(button, count > 0);
    }
    if (auto* done = qobject_cast<ui::Button*>(items.at(2)->customView()))
        done->setTitle(TRVImagesPickerController::completeButtonTitle(count));
}

void TRVAssetsPickerScreen::setToolbarHidden(bool hidden)
{
    if (!m_toolbar)
        return;
    m_toolbar->setHidden(hidden);
    // contentRect depends on the toolbar being hidden, so the content has to be placed again.
    layoutContent();
}

void TRVAssetsPickerScreen::showNoAssetsView(QWidget* content, bool show)
{
    if (!show) {
        delete m_noAssetsView;
        return;
    }
    TRVImagesPickerController* owner = picker();
    // A view already shown stays as it is, and without a picker there is none to show.
    if (m_noAssetsView || !owner)
        return;
    m_noAssetsView = owner->noAssetsView();
    m_noAssetsView->setParent(content);
    m_noAssetsView->setGeometry(content->rect());
    // In Qt setParent leaves a widget hidden, so it has to be shown explicitly.
    m_noAssetsView->show();
}
