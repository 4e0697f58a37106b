#pragma once

#include "DataController/Common/TRVAnswerTickets.h"
#include "DataController/TRVDataControllerInterface.h"
#include "UI/Common/TRVLoadView.h"

#include "controllers/ViewController.h"
#include "controllers/Window.h"

#include <QColor>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class TRVDataControllerManager;

namespace platform {
struct Notification;
}
namespace ui {
class BarButtonItem;
}

// The base of every screen: the data facade and listener registration,
// keyboard notifications delivered to hooks, the look all screens share
// (status strip, background, bar buttons), the loading view, one analytics
// page view per appearance under the class name, no touches while the screen
// is coming or going, the standard way back, and what becomes of the screen
// when the member changes (memberHold()).
//
// Screens that override the life-cycle hooks call the base version first.
class TRVBaseViewController : public ui::ViewController, public TRVDataControllerInterface
{
    Q_OBJECT
public:
    // The tag of the one status strip of the application, in the root screen's view.
    static constexpr int StatusStripTag = 10000;

    // What a screen holds of the member stored while it is open, and so what
    // becomes of it when that member leaves (a logout, an expired login,
    // another member's login). A screen of any kind waits no more for what
    // it asked while that member was stored, in answerTickets() and in every
    // holder of its own (TRVAnswerTickets::memberLeft; its loading view goes
    // when nothing else is awaited, and a holder's onMemberWaitsEnded() ends
    // what it shows in progress), since that answer is not taken
    // (TRVOutlivedAnswer). What it asked while nobody was stored, and the
    // answer whose own handling made the change (TRVAnswerTicket::delivering()),
    // are still taken by a screen that stays.
    enum class MemberHold {
        // Nothing of a member's: a guest screen, or what the device keeps
        // for whoever uses it (memos, the query history). It stays as it is
        // while the screen that presented it stays: it does not outlive that
        // screen (the kit dismisses it with its presenter).
        Nothing,
        // Rows or fields it resets in memberDidChange(), asking the next
        // member's afresh. The questions it asked (withdrawQuestions()) are
        // taken away first: they were about what the member who left held.
        Resets,
        // One object of the member's (a detail, a success screen, a rating,
        // an edit form, a kept web page): its waits end without a word, then
        // it leaves, with whatever was pushed over it.
        OneObject,
    };
    static QColor screenBackgroundColor() { return QColor(242, 242, 242); }
    static QColor barColor() { return QColor(41, 47, 60); }

    explicit TRVBaseViewController(QObject* parent = nullptr);
    ~TRVBaseViewController() override;

    // The class name, as analytics and placeholders know the screen.
    QString className() const;

    TRVDataControllerManager& DCManager();
    void registDataControllerListener();
    void resignDataControllerListener();

    // The tickets of the operations this screen started and waits for: hold
    // what the facade hands back, take() an answer before applying it (see
    // TRVAnswerTickets). A screen with several independent waits may keep
    // more holders of its own.
    TRVAnswerTickets& answerTickets() { return m_answerTickets; }
    const TRVAnswerTickets& answerTickets() const { return m_answerTickets; }

    void registKeyboardListener();
    void resignKeyboardListener();

    // Set by the page utility's push to the pushing screen's title; nothing shows it.
    std::optional<QString> backBarButtonTitle() const { return m_backBarButtonTitle; }
    void setBackBarButtonTitle(const std::optional<QString>& title) { m_backBarButtonTitle = title; }
    // The loading view, made when it is first needed once the view is loaded
    // (most openings never show it); null before.
    TRVLoadView* loadingView() const;

    // A screen that draws its own top (the homes): its stack's bar is hidden
    // while it shows and back for every screen that comes over it, whoever
    // pushes that one (a tile, the scanner button, a push's route).
    void setHidesNavigationBar(bool hides) { m_hidesNavigationBar = hides; }
    bool hidesNavigationBar() const { return m_hidesNavigationBar; }

    // Colours the application's one status strip (made on first use in the
    // view of the window's root screen and kept on top there).
    void setStatusBackGroundColor(const QColor& color);

    // The 60 x 40 back button as the left bar item; its action, or else backBarButtonTouched().
    void addBackBarButton(std::function<void()> action = {});
    // Bar buttons from the button utility's titled form; nullopt image names take the
    // default bar-button pictures. The left one shows its title only without image names.
    ui::BarButtonItem* addLeftBarButton(const std::optional<QString>& title, const QObject* target,
                                        std::function<void()> action,
                                        const std::optional<QString>& normalImage = std::nullopt,
                                        const std::optional<QString>& selectedImage = std::nullopt);
    ui::BarButtonItem* addRightBarButton(const std::optional<QString>& title, const QObject* target,
                                         std::function<void()> action,
                                         const std::optional<QString>& normalImage = std::nullopt,
                                         const std::optional<QString>& selectedImage = std::nullopt);
    void removeLeftBarButton();
    void removeRightBarButton();
    void setLeftBarButton(bool enabled);
    void setRightBarButtonEnable(bool enabled);

    // Puts the loading view on top of the screen's view, or takes it away.
    void showLoadingView(bool show);
    // Takes away, unanswered, what this screen raised over the window (its
    // alerts and everything else, withdrawOverlays()): a question about the
    // rows of a member who left is not the next member's to answer.
    void withdrawQuestions();
    // What a screen that closes for the member who left ends (MemberHold::
    // OneObject): every ticket of answerTickets() is forgotten, its
    // questions withdrawn and its loading view taken away.
    void endMemberWaits();
    // The push from the right with which the guide pages come and go.
    static ui::Window::Transition welcomePageAnimation() { return ui::Window::Transition::PushFromRight; }

    // The screen leaves its navigation stack, with whatever was pushed over
    // it, at once: for a screen made for one entry of the member who left,
    // which has nothing to show the next one. The first screen of a presented
    // stack takes its stack away; that of a tab stays.
    void leaveStack();

    // What this screen holds of a member. Every screen hears a member leave
    // while it is open, so it was open for that member: one that says
    // nothing is taken to hold one object of the member's and closes, so
    // that it never shows the next member what it read for the last.
    virtual MemberHold memberHold() const { return MemberHold::OneObject; }

    // Runs before the screen leaves through the two operations below.
    virtual void willPopViewController();
    virtual void backBarButtonTouched();
    void popToRootViewController();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void touchesBegan(QPoint pos) override;

    virtual void keyboardWillShow(const platform::Notification& notification);
    virtual void keyboardWillHide(const platform::Notification& notification);
    virtual void keyboardWillChangeFrame(const platform::Notification& notification);

    // The member who was stored left (a logout, an expired login, another
    // member's login in its place), also under this screen: a screen that
    // resets (MemberHold::Resets) forgets here what was read or asked for
    // that member (rows, paging, waits, chosen entries) and ends what it
    // started for it. Called for every kind, a closing one before it leaves;
    // called while the change is made, so it asks the server nothing; not
    // called for a login after nobody was stored. Nothing by default.
    virtual void memberDidChange() {}
    // The waits of answerTickets() for the member who left have ended and
    // nothing else is awaited: what a screen turned off while it waited (a
    // button, a bar button) is given back here, since no answer will.
    virtual void memberWaitsEnded() {}

private:
    void setTouchesEnabled(bool enabled);
    void memberLeft();

    bool m_listening = false;
    TRVAnswerTickets m_answerTickets;
    std::optional<QString> m_backBarButtonTitle;
    bool m_hidesNavigationBar = false;
    mutable QPointer<TRVLoadView> m_loadingView;
};
