/*
 * Replaces the look of the kit's tab bar with the application's own views while the kit still
 * switches the screens. reloadTabbar() drops the old views, builds buttons, pictures, badges and
 * labels, and ends by selecting a tab. A touch on a button reaches setSelectedIndex(), which asks
 * the delegate, lets the kit switch and then has didSelectTabbarAtIndex() redraw the tabs. Four
 * parallel lists, indexed by tab, link these steps, and m_initFinished keeps the kit's own
 * selection changes out of them.
 */
#include "UI/Common/Base/TRVTabbarViewController.h"

#include "UI/Common/Base/TRVTabbarBadgeView.h"
#include "UI/Common/Base/TRVTabbarViewControllerDelegate.h"

#include "controllers/TabBar.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Alive.h"
#include "core/Font.h"
#include "core/View.h"

#include <cmath>

namespace {

constexpr int PictureSize = 24;
constexpr int LabelHeight = 50;

// Turns a size and a centre into whole pixels: 24 by 24 around (40, 30) gives x 28, y 18.
QRect centred(QSizeF size, QPointF centre)
{
    return QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height())
        .toRect();
}

} // namespace

TRVTabbarViewController::TRVTabbarViewController(QObject* parent) : ui::TabBarController(parent) {}

// The kit's own bar draws nothing here: the tabs are the application's views.
void TRVTabbarViewController::viewDidLoad()
{
    ui::TabBarController::viewDidLoad();
    tabBar()->setBackgroundColor(Qt::transparent);
}

// The flag must be down before the kit's call, since that call can come back into
// setSelectedIndex(). The tab views are not rebuilt here: call reloadTabbar() afterwards, so that
// the buttons and lists match the new set.
void TRVTabbarViewController::setViewControllers(const QList<ui::ViewController*>& screens)
{
    m_initFinished = false;
    ui::TabBarController::setViewControllers(screens);
    m_initFinished = true;
}

void TRVTabbarViewController::setViewControllers(const QList<ui::ViewController*>& screens, bool animated)
{
    Q_UNUSED(animated);
    setViewControllers(screens);
}

// While the set is replaced, the kit moves the selection on its own: no one is
// asked and nothing is redrawn for that.
void TRVTabbarViewController::setSelectedIndex(int index)
{
    if (!m_initFinished) {
        ui::TabBarController::setSelectedIndex(index);
        return;
    }
    // A refusal leaves both the selection and the drawn tabs as they were.
    if (m_trvDelegate && !m_trvDelegate->shouldSelectAtIndex(index))
        return;
    ui::TabBarController::setSelectedIndex(index);
    // Tested again after the kit's switch, so nothing is redrawn if a replacement of the set is
    // under way by then.
    if (m_initFinished)
        didSelectTabbarAtIndex(index);
}

void TRVTabbarViewController::setTabHeight(qreal height)
{
    m_tabHeight = height;
    reSizeSubView();
}

void TRVTabbarViewController::setTransOffset(qreal offset)
{
    m_transOffset = offset;
    reLayoutBackground();
}

// The kit places the bar at the bottom and gives the content the rest of the height.
void TRVTabbarViewController::reSizeSubView()
{
    // The height is set before the rebuild because the new buttons and labels are placed from the
    // bar's height.
    setTabBarHeight(static_cast<int>(std::lround(m_tabHeight)));
    reloadTabbar();
}

void TRVTabbarViewController::setBackgroundImage(const ui::Image& image)
{
    ui::TabBar* bar = tabBar();
    auto* picture = qobject_cast<ui::ImageView*>(ui::viewWithTag(bar, BackgroundImageTag));
    if (image.isNull()) {
        // Deleting is harmless when there was no picture, as the pointer is then null.
        delete picture;
        return;
    }
    if (!picture) {
        picture = new ui::ImageView(bar);
        picture->setObjectName(QStringLiteral("tabbarBackgroundImage"));
        ui::setTag(picture, BackgroundImageTag);
        picture->show();
    }
    picture->setImage(image);
    picture->lower();
    reLayoutBackground();
}

void TRVTabbarViewController::reLayoutBackground()
{
    ui::TabBar* bar = tabBar();
    if (auto* picture = qobject_cast<ui::ImageView*>(ui::viewWithTag(bar, BackgroundImageTag))) {
        // A positive offset moves the picture up: 10 puts its top at y = -10. The width follows
        // the bar, the height is the image's own.
        picture->setGeometry(0, static_cast<int>(std::lround(-m_transOffset)), bar->width(),
                             picture->image().size().height());
    }
}

void TRVTabbarViewController::setBackgroundView()
{
    ui::TabBar* bar = tabBar();
    QWidget* background = ui::viewWithTag(bar, BackgroundViewTag);
    if (!background) {
        const int height = static_cast<int>(std::lround(m_tabHeight));
        // Aligned to the bottom of the bar: a bar 60 high with a tab height of 49 puts the view at
        // y = 11.
        auto* view = new ui::View(QRect(0, bar->height() - height, bar->width(), height), bar);
        view->setObjectName(QStringLiteral("tabbarBackground"));
        view->setBackgroundColor(backgroundColor());
        ui::setTag(view, BackgroundViewTag);
        view->show();
        background = view;
    }
    // Lowered at each rebuild, so it ends up beneath the picture as well as beneath the tabs.
    background->lower();
}

// Everything but the two backgrounds goes: the kit's own tab buttons and the
// previous build. A touched tab button may be what is being rebuilt from, so
// the views go at the next turn of the event loop.
void TRVTabbarViewController::clearTabBarSystemItems()
{
    // Direct children are enough: pictures and badges are children of their button and are deleted
    // with it.
    const QList<QWidget*> children = tabBar()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        const int tag = ui::tag(child);
        if (tag == BackgroundViewTag || tag == BackgroundImageTag)
            continue;
        // Hidden at once, because the old views live on until the event loop runs and would
        // otherwise show together with the new ones.
        child->hide();
        child->deleteLater();
    }
}

void TRVTabbarViewController::reloadTabbar()
{
    // Has to come first: run after the build steps, it would remove the new buttons and labels
    // too.
    clearTabBarSystemItems();
    reloadTabbarImages();
    reloadTabbarLabels();
    setBackgroundView();
    const int count = numberOfViewControllers();
    // Selecting even an unchanged index draws the new views in their selected and normal states.
    // If the set shrank, say index 4 with 3 screens left, the first tab is chosen. The delegate is
    // asked here as well.
    setSelectedIndex(selectedIndex() < count ? selectedIndex() : 0);
}

void TRVTabbarViewController::reloadTabbarImages()
{
    // Emptied before the count is tested, so an empty set leaves no entries from the previous
    // build.
    m_tabBarButtonsArray.clear();
    m_tabBarImagesArray.clear();
    m_tabBarBadgeViewArray.clear();
    const int count = numberOfViewControllers();
    if (count == 0)
        return;
    ui::TabBar* bar = tabBar();
    const qreal w = static_cast<qreal>(bar->width()) / count;
    const qreal h = bar->height();
    for (int i = 0; i < count; ++i) {
        auto* button = new ui::Button(ui::Button::Type::Custom, bar);
        button->setObjectName(QStringLiteral("tabbarButton%1").arg(i));
        // The tag carries the tab's index to didSelectTabbar().
        ui::setTag(button, i);
        connect(button, &ui::Button::pressed, this, [this, button] { didSelectTabbar(button); });
        const ui::Image picture = m_trvDelegate ? m_trvDelegate->normalImageAtIndex(i) : ui::Image();
        const std::optional<QRectF> rect =
            m_trvDelegate ? m_trvDelegate->buttonItemRectAtIndex(i) : std::nullopt;
        // Without a rectangle from the delegate the bar is split evenly: 320 wide with 4 tabs
        // gives 80 each, and tab 2 is centred at x = 200, from 160 to 240.
        button->setGeometry(rect ? rect->toRect() : centred(QSizeF(w, h), QPointF(w / 2 + i * w, h / 2)));
        button->setSelected(true);

        auto* image = new ui::ImageView(picture, button);
        image->setObjectName(QStringLiteral("tabbarImage%1").arg(i));
        // In the button's coordinates, 5 below the middle: a slot of 80 by 50 puts the picture at
        // x 28, y 18.
        image->setGeometry(centred(QSizeF(PictureSize, PictureSize), QPointF(w / 2, h / 2 + 5)));
        m_tabBarImagesArray.append(image);
        m_tabBarButtonsArray.append(button);
        button->show();

        auto* badge = new TRVTabbarBadgeView(QRect(35, 10, button->width(), button->height()), button);
        // A rebuild makes new, hidden badges with the value 0, so numbers shown before it must be
        // set again through setBadge().
        badge->hide();
        m_tabBarBadgeViewArray.append(badge);
    }
}

void TRVTabbarViewController::reloadTabbarLabels()
{
    m_tabBarLabelsArray.clear();
    const int count = numberOfViewControllers();
    if (count == 0)
        return;
    ui::TabBar* bar = tabBar();
    const qreal w = static_cast<qreal>(bar->width()) / count;
    for (int i = 0; i < count; ++i) {
        auto* label = new ui::Label(bar);
        label->setObjectName(QStringLiteral("tabbarLabel%1").arg(i));
        // The centre lies 12 above the bar's bottom edge: in a bar 49 high that is y = 37, so the
        // label reaches from 12 to 62.
        label->setGeometry(centred(QSizeF(w, LabelHeight), QPointF(w / 2 + i * w, bar->height() - 12)));
        label->setFont(ui::Font::named(QStringLiteral("HelveticaNeue-Bold"), 10));
        label->setTextAlignment(Qt::AlignCenter);
        if (m_trvDelegate)
            m_trvDelegate->didDeselectAtIndex(i, label);
        // Clears any text the delegate has just set; the selection at the end of reloadTabbar()
        // passes the label to the delegate again.
        label->setText(QString());
        label->show();
        m_tabBarLabelsArray.append(label);
    }
}

void TRVTabbarViewController::didSelectTabbar(ui::Button* button)
{
    setSelectedIndex(ui::tag(button));
}

void TRVTabbarViewController::didSelectTabbarAtIndex(int index)
{
    const int count = numberOfViewControllers();
    // The second bound covers a set that has grown since the last rebuild. The value() calls below
    // give null for a missing entry, which is then skipped.
    for (int i = 0; i < count && i < m_tabBarButtonsArray.size(); ++i) {
        ui::Button* button = m_tabBarButtonsArray[i];
        ui::ImageView* image = m_tabBarImagesArray.value(i);
        ui::Label* label = m_tabBarLabelsArray.value(i);
        if (i == index && button)
            button->setBackgroundColor(Qt::transparent);
        // Without a delegate the picture is replaced by an empty image.
        if (image)
            image->setImage(!m_trvDelegate ? ui::Image()
                            : i == index   ? m_trvDelegate->selectedImageAtIndex(i)
                                           : m_trvDelegate->normalImageAtIndex(i));
        if (m_trvDelegate && label) {
            if (i == index)
                m_trvDelegate->didSelectAtIndex(i, label);
            else
                m_trvDelegate->didDeselectAtIndex(i, label);
        }
    }
}

bool TRVTabbarViewController::setBadge(int count, int index)
{
    // The badge list is checked as well as the set, because it stays empty until the first
    // rebuild.
    if (index < 0 || index >= numberOfViewControllers() || index >= m_tabBarBadgeViewArray.size())
        return false;
    TRVTabbarBadgeView* badge = m_tabBarBadgeViewArray[index];
    if (!badge)
        return false;
    // Hidden first, so a count of 0 or less simply stays hidden and still returns true.
    badge->hide();
    badge->setBadge(count);
    if (count > 0) {
        if (!m_tabBarButtonsArray.value(index))
            return false;
        badge->show();
        badge->raise();
    }
    return true;
}

// The lists hold QPointers, which turn null when a view is deleted; this getter and the three
// below pass them through ui::alive() to hand out plain pointers.
QList<ui::Button*> TRVTabbarViewController::tabBarButtons() const
{
    return ui::alive(m_tabBarButtonsArray);
}
QList<ui::ImageView*> TRVTabbarViewController::tabBarImages() const
{
    return ui::alive(m_tabBarImagesArray);
}
QList<ui::Label*> TRVTabbarViewController::tabBarLabels() const
{
    return ui::alive(m_tabBarLabelsArray);
}
QList<TRVTabbarBadgeView*> TRVTabbarViewController::tabBarBadgeViews() const
{
    return ui::alive(m_tabBarBadgeViewArray);
}
