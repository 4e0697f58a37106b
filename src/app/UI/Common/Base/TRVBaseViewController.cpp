#include "UI/Common/Base/TRVBaseViewController.h"

#include "Common/TRVNotificationNames.h"
#include "DataController/TRVDataControllerManager.h"
#include "Persistence/TRVMemberChange.h"
#include "UI/Common/Base/TRVButtonUtility.h"
#include "UI/Common/TRVLoadView.h"

#include "Kits.h"
#include "NotificationCenter.h"
#include "analytics/Analytics.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationBar.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controllers/StatusBar.h"
#include "controls/Button.h"
#include "core/Font.h"
#include "core/FontFitting.h"
#include "core/Screen.h"
#include "core/TextMeasure.h"
#include "core/View.h"
#include "text/Keyboard.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kBackNormal = "navigationbar_button_back_normal";
const char* const kBackSelected = "navigationbar_button_back_selected";
const char* const kButtonNormal = "navigationbar_button_normal";
const char* const kButtonSelected = "navigationbar_button_selected";

QString orDefault(const std::optional<QString>& name, const char* fallback)
{
    return name.value_or(QString::fromLatin1(fallback));
}

} // namespace

TRVBaseViewController::TRVBaseViewController(QObject* parent) : ui::ViewController(parent)
{
    // A screen waits no more for what it asked for the member who left (that
    // answer is not taken, TRVOutlivedAnswer), so the loading view goes once
    // nothing else is awaited. The answer that made the change, if the screen
    // asked for it, is still its own.
    m_answerTickets.onMemberWaitsEnded([this] {
        showLoadingView(false);
        memberWaitsEnded();
    });
    // The observation ends with the screen. A login after nobody was stored
    // takes nothing from anyone.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, TRVNotificationNames::MemberDidChange, [this](const platform::Notification& change) {
            if (!change.userInfo.value(TRVMemberChange::LeftKey).toString().isEmpty())
                memberLeft();
        });
}

// The waits for the member who left have ended already (every ticket holder
// ends them as the change is made, TRVAnswerTickets::memberLeft).
void TRVBaseViewController::memberLeft()
{
    const MemberHold hold = memberHold();
    if (hold == MemberHold::OneObject)
        endMemberWaits();
    else if (hold == MemberHold::Resets) {
        withdrawQuestions();
        // Its rows' waits (a paged list's) were the member's too.
        if (!answerTickets().isWaiting())
            showLoadingView(false);
    }
    memberDidChange();
    if (hold == MemberHold::OneObject)
        leaveStack();
}

// The facade's list drops a destroyed listener on its own; resigning here keeps
// the rule visible where screens look for it.
TRVBaseViewController::~TRVBaseViewController()
{
    if (m_listening)
        resignDataControllerListener();
    resignKeyboardListener();
    delete m_loadingView.data();
}

QString TRVBaseViewController::className() const
{
    return QString::fromLatin1(metaObject()->className());
}

// Read afresh each time, so that a test's facade serves the screens made while it is in place.
TRVDataControllerManager& TRVBaseViewController::DCManager()
{
    return TRVDataControllerManager::getInstance();
}

void TRVBaseViewController::registDataControllerListener()
{
    TRVDataControllerManager& manager = DCManager();
    if (!manager.isObserver(this))
        manager.addObserver(this);
    m_listening = true;
}

void TRVBaseViewController::resignDataControllerListener()
{
    TRVDataControllerManager& manager = DCManager();
    if (manager.isObserver(this))
        manager.removeObserver(this);
    m_listening = false;
}

void TRVBaseViewController::registKeyboardListener()
{
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, ui::Keyboard::WillShowNotification,
                       [this](const platform::Notification& n) { keyboardWillShow(n); });
    center.addObserver(this, ui::Keyboard::WillHideNotification,
                       [this](const platform::Notification& n) { keyboardWillHide(n); });
    center.addObserver(this, ui::Keyboard::WillChangeFrameNotification,
                       [this](const platform::Notification& n) { keyboardWillChangeFrame(n); });
}

void TRVBaseViewController::resignKeyboardListener()
{
    auto& center = platform::NotificationCenter::defaultCenter();
    for (const QString& name : {ui::Keyboard::WillShowNotification, ui::Keyboard::WillHideNotification,
                                ui::Keyboard::WillChangeFrameNotification})
        center.removeObserver(this, name);
}

void TRVBaseViewController::keyboardWillShow(const platform::Notification&) {}
void TRVBaseViewController::keyboardWillHide(const platform::Notification&) {}
void TRVBaseViewController::keyboardWillChangeFrame(const platform::Notification&) {}

// --- life cycle ---

void TRVBaseViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
}

void TRVBaseViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    if (ui::Window* window = this->window() ? this->window() : ui::Window::keyWindow())
        window->statusBar()->setStyle(ui::StatusBar::Style::Light);
    if (auto* plain = qobject_cast<ui::View*>(view()))
        plain->setBackgroundColor(screenBackgroundColor());
    setStatusBackGroundColor(barColor());
    if (m_hidesNavigationBar && navigationController())
        navigationController()->setNavigationBarHidden(true, animated);
    platform::Kits::analytics().beginLogPageView(className());
}

void TRVBaseViewController::viewDidAppear(bool animated)
{
    ui::ViewController::viewDidAppear(animated);
    setTouchesEnabled(true);
}

void TRVBaseViewController::viewWillDisappear(bool animated)
{
    ui::ViewController::viewWillDisappear(animated);
    setTouchesEnabled(false);
    if (m_hidesNavigationBar && navigationController())
        navigationController()->setNavigationBarHidden(false, animated);
    platform::Kits::analytics().endLogPageView(className());
}

// Taps on a screen coming or going would act on a screen the user no longer sees.
void TRVBaseViewController::setTouchesEnabled(bool enabled)
{
    if (isViewLoaded())
        view()->setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

void TRVBaseViewController::touchesBegan(QPoint)
{
    endEditing();
}

// --- appearance ---

void TRVBaseViewController::setStatusBackGroundColor(const QColor& color)
{
    ui::Window* window = ui::Window::keyWindow();
    QWidget* rootView = window ? window->rootView() : nullptr;
    if (!rootView)
        return;
    auto* strip = qobject_cast<ui::View*>(ui::viewWithTag(rootView, StatusStripTag));
    if (!strip) {
        strip = new ui::View(QRect(0, 0, ui::Screen::width, ui::Screen::statusBarHeight), rootView);
        strip->setObjectName(QStringLiteral("statusStrip"));
        ui::setTag(strip, StatusStripTag);
        strip->setUserInteractionEnabled(false);
        strip->show();
    }
    strip->raise();
    strip->setBackgroundColor(color);
}

void TRVBaseViewController::addBackBarButton(std::function<void()> action)
{
    auto* button = new ui::Button(ui::Button::Type::Custom);
    button->setObjectName(QStringLiteral("backBarButton"));
    button->resize(60, 40);
    button->setBackgroundImage(ui::Image::named(QString::fromLatin1(kBackNormal)), ui::Button::State::Normal);
    button->setBackgroundImage(ui::Image::named(QString::fromLatin1(kBackSelected)),
                               ui::Button::State::Highlighted);
    if (!action)
        action = [this] { backBarButtonTouched(); };
    TRVButtonUtility::connectAction(button, this, std::move(action));
    // The negative space pulls the button to the bar's left edge.
    navigationItem()->setLeftItems({ui::BarButtonItem::fixedSpace(-16), ui::BarButtonItem::withView(button)});
}

namespace {

// Bar buttons take their title font from the bar; bars set none, so the
// platform's label font shows.
QFont barTitleFont(ui::ViewController* screen)
{
    ui::NavigationController* navigation = screen->navigationController();
    const std::optional<QFont> font = navigation ? navigation->navigationBar()->titleFont() : std::nullopt;
    return font.value_or(ui::Font::system(17));
}

} // namespace

ui::BarButtonItem* TRVBaseViewController::addLeftBarButton(const std::optional<QString>& title,
                                                           const QObject* target,
                                                           std::function<void()> action,
                                                           const std::optional<QString>& normalImage,
                                                           const std::optional<QString>& selectedImage)
{
    const bool titled = !normalImage && !selectedImage;
    ui::Button* button = TRVButtonUtility::customButtonWithImageName(
        orDefault(normalImage, kButtonNormal), orDefault(selectedImage, kButtonSelected),
        titled ? title : std::nullopt, barTitleFont(this), QMargins(10, 0, 0, 0), QMargins(), target,
        std::move(action));
    button->setObjectName(QStringLiteral("leftBarButton"));
    const QColor grey(60, 60, 60);
    button->setTitleColor(grey, ui::Button::State::Normal);
    button->setTitleColor(grey, ui::Button::State::Highlighted);
    ui::BarButtonItem* item = ui::BarButtonItem::withView(button);
    navigationItem()->setLeftItem(item);
    return item;
}

ui::BarButtonItem* TRVBaseViewController::addRightBarButton(const std::optional<QString>& title,
                                                            const QObject* target,
                                                            std::function<void()> action,
                                                            const std::optional<QString>& normalImage,
                                                            const std::optional<QString>& selectedImage)
{
    const QString normal = orDefault(normalImage, kButtonNormal);
    ui::Button* button = TRVButtonUtility::customButtonWithImageName(
        normal, orDefault(selectedImage, kButtonSelected), title, barTitleFont(this), QMargins(), QMargins(),
        target, std::move(action));
    button->setObjectName(QStringLiteral("rightBarButton"));
    if (title) {
        const QSizeF size = ui::measureText(*title, ui::Font::named(QStringLiteral("Arial"), 14));
        button->setGeometry(0, 0, qMin(80, static_cast<int>(std::ceil(size.width())) + 27),
                            static_cast<int>(std::ceil(size.height())) + 12);
        // The frame is measured in a smaller font than the bar's and stops at
        // 80: a long title ("Register") would run to the frame's edge, so it
        // takes a smaller size that keeps it clear of the edge, as far as the floor.
        const int room = button->width() - 2 * ui::Screen::framedTextInset;
        button->setFont(ui::fontFittingWidth(button->font(), {*title}, room, ui::Screen::smallestTextSize));
    } else {
        button->setGeometry(QRect(QPoint(0, 0), ui::Image::named(normal).size()));
    }
    button->setTitleColor(Qt::white, ui::Button::State::Normal);
    button->setTitleColor(Qt::white, ui::Button::State::Highlighted);
    ui::BarButtonItem* item = ui::BarButtonItem::withView(button);
    navigationItem()->setRightItem(item);
    return item;
}

void TRVBaseViewController::removeLeftBarButton()
{
    navigationItem()->setLeftItems({});
}
void TRVBaseViewController::removeRightBarButton()
{
    navigationItem()->setRightItems({});
}

void TRVBaseViewController::setLeftBarButton(bool enabled)
{
    for (ui::BarButtonItem* item : navigationItem()->leftItems())
        item->setEnabled(enabled);
}

void TRVBaseViewController::setRightBarButtonEnable(bool enabled)
{
    if (ui::BarButtonItem* item = navigationItem()->rightItem())
        item->setEnabled(enabled);
}

TRVLoadView* TRVBaseViewController::loadingView() const
{
    if (!m_loadingView && isViewLoaded())
        m_loadingView = TRVLoadView::loadView();
    return m_loadingView;
}

void TRVBaseViewController::showLoadingView(bool show)
{
    if (!isViewLoaded())
        return;
    if (show)
        loadingView()->showIn(view());
    else if (m_loadingView)
        m_loadingView->removeFromHost();
}

void TRVBaseViewController::withdrawQuestions()
{
    // What it raised over the window for the member who left (its alerts, a
    // time picker for the member's parcel, a chooser, a sheet) goes, unanswered.
    withdrawOverlays();
}

void TRVBaseViewController::endMemberWaits()
{
    answerTickets().clear();
    withdrawQuestions();
    showLoadingView(false);
}

// --- leaving ---

void TRVBaseViewController::willPopViewController()
{
    resignDataControllerListener();
}

void TRVBaseViewController::leaveStack()
{
    ui::NavigationController* navigation = navigationController();
    const QList<ui::ViewController*> stack = navigation ? navigation->viewControllers() : QList<ui::ViewController*>();
    const qsizetype at = stack.indexOf(this);
    const bool presentedAlone = !navigation && !parentViewController();
    if (at == 0 || presentedAlone) {
        // A screen presented on its own stack (a push's screen) goes with the
        // stack, or alone when it was presented without one (a photo
        // preview), and with whatever is presented above it: dismissing from
        // the stack itself would take only what it presents, and a second
        // push's screen above would find its stack no longer presented.
        if (isPresented()) {
            willPopViewController();
            dismissWithPresented(false);
        }
        return;
    }
    if (at < 0)
        return;
    willPopViewController();
    navigation->popToViewController(stack.at(at - 1), false);
}

void TRVBaseViewController::backBarButtonTouched()
{
    willPopViewController();
    if (ui::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

void TRVBaseViewController::popToRootViewController()
{
    willPopViewController();
    if (ui::NavigationController* navigation = navigationController())
        navigation->popToRootViewController(false);
}
