// Every screen the screen tests reach, in every region, with a member logged
// in: the member's login then expires (the stand-in server says so of the
// member's next request), "重新登录" opens the login, and another member of the
// region logs in there. No screen left in the window (on the tabs' stacks
// or presented over them) shows anything of the member who left (name,
// numbers, addresses, card, points), what held one object of theirs is gone,
// no alert is up that the next member did not cause, and nothing a screen
// raised over the window (a popover, a chooser, a note, a sheet) outlives it.
#include "OverlayOwnerChecks.h"
#include "ScreenClasses.h"
#include "ScreenOpenings.h"

#include "Common/TRVLocalizedString.h"
#include "Shell/TRVNotificationProcessor.h"
#include "UI/Common/WaybillRoute/TRVWaybillRouteViewController.h"
#include "UI/HKMCTW/MyLanx/TRVReviewCourierViewController_HMT.h"
#include "UI/Mainland/Search/TRVSearchWaybillViewController.h"
#include "UI/Mainland/GuidePages/TRVGuidePagesViewController.h"

#include "controllers/NavigationBar.h"
#include "overlays/ChoiceView.h"
#include "server/RequestLog.h"
#include "store/Store.h"
#include "text/TextField.h"
#include "text/TextView.h"

#include <QJsonDocument>
#include <QPointer>
#include <algorithm>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace {

using namespace screen_openings;

struct Login
{
    const char* account;
    const char* password;
};

// Who opens the screens of a case: the sample member the case logs in.
Login firstMemberOf(const ScreenCase& c)
{
    if (c.country == Mainland || c.member == Holding)
        return {"13800138000", "trelvo1"};
    return isOverseas(c.country) ? Login{"abroad@example.com", "trelvo4"} : Login{"91234567", "trelvo3"};
}

// Another member of the region, who logs in after the first one left. In Hong
// Kong, Macau and Taiwan the mainland sample member and 91234567 take each
// other's place (61234567's login raises prompts of its own).
Login nextMemberOf(const ScreenCase& c)
{
    if (c.country == Mainland)
        return {"15800158000", "trelvo5"};
    if (isOverseas(c.country))
        return {"overseas2@example.com", "trelvo6"};
    return c.member == Holding ? Login{"91234567", "trelvo3"} : Login{"13800138000", "trelvo1"};
}

// A text the screen shows, and the screen.
struct Shown
{
    QString text;
    QString where;
};

class MemberSweepEndToEndTest : public ScreenOpenings, public testing::WithParamInterface<ScreenCase>
{
protected:
    // What the server keeps of the member with this login that no other member has: the
    // member's name, numbers and mail, the address books' names, numbers and streets,
    // the orders' numbers and parties, the cards and the points.
    QSet<QString> memberTexts(const QString& account) const
    {
        QSet<QString> texts;
        const auto add = [&texts](const QVariant& value) {
            const QString text = value.toString().trimmed();
            if (text.size() >= 2)
                texts.insert(text);
        };
        const QList<QVariantMap> members =
            serverRows(QStringLiteral("SELECT * FROM member WHERE userName = :account"), {{"account", account}});
        if (members.isEmpty())
            return texts;
        const QVariantMap member = members.first();
        const QVariantMap number{{QStringLiteral("memNo"), member.value(QStringLiteral("memNo"))}};
        for (const char* key : {"name", "mobile", "mail", "userName", "pointVal", "totalPointVal"})
            add(member.value(QString::fromLatin1(key)));
        for (const QVariantMap& entry :
             serverRows(QStringLiteral("SELECT * FROM address_book WHERE memNo = :memNo"), number))
            for (const char* key : {"fullname", "mobile", "phone", "address"})
                add(entry.value(QString::fromLatin1(key)));
        for (const QVariantMap& order :
             serverRows(QStringLiteral("SELECT * FROM member_order WHERE memNo = :memNo"), number)) {
            add(order.value(QStringLiteral("orderNo")));
            for (const char* party : {"sendInfo", "destInfo"}) {
                const QJsonObject info =
                    QJsonDocument::fromJson(order.value(QString::fromLatin1(party)).toString().toUtf8()).object();
                for (const char* key : {"contactName", "contactTel", "address"})
                    add(info.value(QString::fromLatin1(key)).toVariant());
            }
        }
        for (const QVariantMap& card :
             serverRows(QStringLiteral("SELECT * FROM monthly_card WHERE memNo = :memNo"), number))
            add(card.value(QStringLiteral("cardNumber")));
        return texts;
    }

    // Every screen of the window: on the tabs' stacks, presented over the
    // tabs and over what is presented, at any depth.
    QList<ui::ViewController*> screensInTheWindow() const
    {
        return ui::screensWithin(delegate->window()->rootViewController());
    }
    // The screens presented over the tabs, level by level to the top, with
    // the screens of each presented stack: walked here, not read through
    // screensWithin, so that a level the sweep's reading misses is seen.
    QList<ui::ViewController*> presentedLevels() const
    {
        QList<ui::ViewController*> levels;
        for (ui::ViewController* shown = delegate->window()->rootViewController()->presentedViewController(); shown;
             shown = shown->presentedViewController()) {
            levels << shown;
            if (auto* stack = qobject_cast<ui::NavigationController*>(shown))
                levels += stack->viewControllers();
        }
        return levels;
    }
    // Every presented screen, at every depth, is among the screens the sweep reads.
    void expectEveryPresentedScreenRead() const
    {
        const QList<ui::ViewController*> read = screensInTheWindow();
        for (ui::ViewController* presented : presentedLevels())
            EXPECT_TRUE(read.contains(presented))
                << presented->metaObject()->className() << " is presented but not read by the sweep";
    }
    QStringList classesInTheWindow() const
    {
        QStringList names;
        for (ui::ViewController* screen : screensInTheWindow())
            names << QString::fromLatin1(screen->metaObject()->className());
        return names;
    }

    // Every text every screen of the window shows, or shows once it is on
    // top again: labels, buttons, fields, text views and titles.
    QList<Shown> textsLeft() const
    {
        QList<Shown> shown;
        for (ui::ViewController* screen : screensInTheWindow()) {
            // A container's view holds its screens, which are read each on its own.
            if (!qobject_cast<TRVBaseViewController*>(screen) || !screen->childViewControllers().isEmpty())
                continue;
            const QString where = QString::fromLatin1(screen->metaObject()->className());
            const auto add = [&shown, &where](const QString& text) {
                if (!text.trimmed().isEmpty())
                    shown.append({text, where});
            };
            add(screen->title());
            if (!screen->isViewLoaded())
                continue;
            QWidget* root = screen->view();
            for (QWidget* widget : root->findChildren<QWidget*>()) {
                if (!widget->isVisibleTo(root))
                    continue;
                if (auto* label = qobject_cast<ui::Label*>(widget))
                    add(label->text());
                else if (auto* button = qobject_cast<ui::Button*>(widget))
                    add(button->currentTitle());
                else if (auto* field = qobject_cast<ui::TextField*>(widget))
                    add(field->text());
                else if (auto* textView = qobject_cast<ui::TextView*>(widget))
                    add(textView->text());
            }
        }
        return shown;
    }

    // The first member's login ends: the server answers the member's next request so.
    void expireTheLogin()
    {
        server->faults().set(QStringLiteral("user.getMyInfo"), devserver::Fault{devserver::Fault::Kind::Expired});
        facade.facade.getUserInfo();
        ASSERT_TRUE(testing_support::waitUntil([this] {
            ui::user::settle();
            return !facade.facade.isLogin() && !ui::user::choicesOnScreen().isEmpty();
        })) << "the login ends and the member is asked to log in again";
        server->faults().clearAll();
        settleDown();
    }
};

// A text shows a member's text when it holds it whole: a number or mail as a
// word of its own (a count of 120 is not in 1200), a name or street anywhere.
bool shows(const QString& text, const QString& memberText)
{
    const bool word = memberText.front().isDigit() || memberText.contains(QLatin1Char('@'));
    if (!word)
        return text.contains(memberText);
    const QRegularExpression whole(QStringLiteral("(?<![0-9A-Za-z@.])") + QRegularExpression::escape(memberText) +
                                   QStringLiteral("(?![0-9A-Za-z@])"));
    return whole.match(text).hasMatch();
}

// A push about the member's courier, as the push service hands it over.
QVariantMap sweepCourierPush()
{
    return {{QStringLiteral("type"), QStringLiteral("101")},
            {QStringLiteral("title"), QStringLiteral("澜迅")},
            {QStringLiteral("bno"), QStringLiteral("612345678904")},
            {QStringLiteral("employeeCode"), QStringLiteral("755001")},
            {QStringLiteral("employeeName"), QStringLiteral("李师傅")},
            {QStringLiteral("emptel"), QStringLiteral("13912345678")},
            {QStringLiteral("aps"), QVariantMap{{QStringLiteral("alert"), QStringLiteral("李师傅为您派件")}}}};
}

std::vector<ScreenCase> casesWithAMember()
{
    std::vector<ScreenCase> cases = mainlandScreens();
    for (const ScreenCase& c : regionalScreens())
        if (c.member != Nobody)
            cases.push_back(c);
    return cases;
}

} // namespace

TEST_P(MemberSweepEndToEndTest, NothingOfTheMemberWhoLeftShowsOnAnyScreenLeft)
{
    const ScreenCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(launch(c.country));
    ASSERT_NO_FATAL_FAILURE(logInFor(c));
    settleDown();
    ASSERT_NO_FATAL_FAILURE(c.open(*this));
    settleDown();
    // A question or notice the screen raised for the first member is answered
    // first, as a person answers it before going on; what the opening raised
    // on purpose stays up, unanswered, while the member changes.
    for (int answered = 0; answered < 3 && !c.raisesOverlay && !ui::user::choicesOnScreen().isEmpty(); ++answered) {
        ASSERT_TRUE(ui::user::pressChoiceButton(ui::user::choicesOnScreen().last()->buttonTitles().value(0)));
        settleDown();
    }

    expectEveryPresentedScreenRead();
    const QStringList opened = classesInTheWindow();
    QList<QPointer<QWidget>> raised;
    for (QWidget* overlay : delegate->window()->overlays())
        if (delegate->window()->ownerWasGiven(overlay))
            raised << overlay;
    ASSERT_EQ(!raised.isEmpty(), c.raisesOverlay) << "the opening raised an overlay over the window";
    // The screen classes this opening stands for in the sweep are shown.
    std::vector<ScreenClass> standsFor;
    for (const ScreenClass& screen : screenClasses())
        if (screen.openedBy && QByteArray(screen.openedBy) == c.name)
            standsFor.push_back(screen);
    for (const ScreenClass& screen : standsFor)
        ASSERT_TRUE(opened.contains(QString::fromLatin1(screen.name)))
            << screen.name << " is not shown: " << opened.join(QLatin1Char(' ')).toStdString();
    const Login first = firstMemberOf(c);
    const Login next = nextMemberOf(c);
    QSet<QString> left = memberTexts(QString::fromLatin1(first.account));
    ASSERT_FALSE(left.isEmpty());
    left.subtract(memberTexts(QString::fromLatin1(next.account)));

    // A push about the first member's courier comes and is left unanswered.
    delegate->didReceiveRemoteNotification(sweepCourierPush());
    settleDown();
    ASSERT_EQ(choicesShown().filter(QStringLiteral("李师傅为您派件")).size(), 1) << choicesShown().join(QLatin1Char('/')).toStdString();

    ASSERT_NO_FATAL_FAILURE(expireTheLogin());
    const qsizetype firstOfTheNext = server->requestLog().requests().size();
    ASSERT_NO_FATAL_FAILURE(logInAgainAs(next.account, next.password));
    if (QByteArray(c.name).endsWith("GuidePages")) {
        // The login came over the replayed guide pages and goes back to them.
        auto* guide = qobject_cast<TRVGuidePagesViewController*>(
            TRVPageUtility::topPresentedViewController(delegate->window()->rootViewController()));
        ASSERT_NE(guide, nullptr);
        EXPECT_TRUE(guide->view()->isVisible());
    }
    // What the server sent the next member is that member's, though a sample
    // place may be both a service point's and the first member's street.
    const QSet<QString> sentToTheNext = serverTexts(*server, firstOfTheNext);
    // A service point's name and address are anyone's (the points near where
    // one stands, handed from the map to its list), whichever member looks.
    QSet<QString> anyonesPoints;
    const auto points = server->store().select(QStringLiteral("SELECT store_name, address FROM service_point"));
    ASSERT_TRUE(points.has_value());
    for (const QVariantMap& point : *points)
        for (const QVariant& text : point)
            anyonesPoints.insert(plain(text.toString()));
    saveWindow(QStringLiteral("member-sweep-") + QString::fromLatin1(c.name) + QStringLiteral(".png"));

    // What holds one object of the member who left is gone, wherever it was;
    // what is anyone's, or resets to the next member, stays.
    expectEveryPresentedScreenRead();
    const QStringList afterwards = classesInTheWindow();
    for (const ScreenClass& screen : standsFor) {
        if (screen.fate == Fate::Closes)
            EXPECT_FALSE(afterwards.contains(QString::fromLatin1(screen.name)))
                << screen.name << " holds an object of the member who left: " << afterwards.join(QLatin1Char(' ')).toStdString();
        else
            EXPECT_TRUE(afterwards.contains(QString::fromLatin1(screen.name)))
                << screen.name << " closed: " << afterwards.join(QLatin1Char(' ')).toStdString();
    }
    // What the screens raised over the window for the member who left goes:
    // with the screen that closes, or withdrawn by the one that resets. An
    // overlay still up is its screen's, which still shows.
    EXPECT_EQ(overlaysWithoutAShownOwner(delegate->window()), QStringList());
    for (const QPointer<QWidget>& overlay : raised) {
        if (!overlay || !overlay->isVisible())
            continue;
        ui::ViewController* owner = delegate->window()->overlayOwner(overlay);
        ADD_FAILURE() << overlay->metaObject()->className() << " raised for the member who left by "
                      << (owner ? owner->metaObject()->className() : "a screen that is gone") << " is still up";
    }
    for (const Shown& shown : textsLeft()) {
        if (sentToTheNext.contains(plain(shown.text)) || anyonesPoints.contains(plain(shown.text)))
            continue;
        for (const QString& text : left)
            EXPECT_FALSE(shows(shown.text, text))
                << shown.where.toStdString() << " shows \"" << shown.text.toStdString() << "\" of the member who left";
    }
    EXPECT_TRUE(choicesShown().isEmpty()) << choicesShown().join(QLatin1Char('/')).toStdString();
    EXPECT_TRUE(TRVNotificationProcessor::shared().lastNotification().isEmpty())
        << "the push of the member who left is routed for nobody";
}

INSTANTIATE_TEST_SUITE_P(Screens, MemberSweepEndToEndTest, testing::ValuesIn(casesWithAMember()), CaseName());

// The device's contacts, opened over an entry of the member's book being
// changed, go with the entry's form when the member leaves: nothing is left
// over the tabs, and the next member uses the app (a tab, its rows).
TEST_F(MemberSweepEndToEndTest, TheContactsOverAnEntryGoWithItAndTheNextMemberUsesTheApp)
{
    const auto found = std::find_if(mainlandScreens().begin(), mainlandScreens().end(), [](const ScreenCase& c) {
        return QByteArray(c.name) == "MainlandAddressChangeContacts";
    });
    ASSERT_NE(found, mainlandScreens().end());
    ASSERT_NO_FATAL_FAILURE(launch(found->country));
    ASSERT_NO_FATAL_FAILURE(logInFor(*found));
    settleDown();
    ASSERT_NO_FATAL_FAILURE(found->open(*this));
    ASSERT_TRUE(classesInTheWindow().contains(QStringLiteral("TRVContactPickerViewController")));
    ASSERT_NO_FATAL_FAILURE(expireTheLogin());
    ASSERT_NO_FATAL_FAILURE(logInAgainAs("15800158000", "trelvo5"));
    EXPECT_EQ(delegate->window()->rootViewController()->presentedViewController(), nullptr)
        << classesInTheWindow().join(QLatin1Char(' ')).toStdString();
    // Back from the book's list, over which the tabs are hidden, to the home's tiles.
    ASSERT_NO_FATAL_FAILURE(tap(shownButton("backBarButton")));
    settleAfter(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    ASSERT_NO_FATAL_FAILURE(tapTab(0));
    ASSERT_NO_FATAL_FAILURE(tapTile("searchTile"));
    EXPECT_NE(top<TRVSearchWaybillViewController>(), nullptr) << "the next member's taps reach the app";
}

namespace {

// A regional screen made for one waybill of the member's, opened from a push
// about it ("查看"), and what the member does there that the server answers
// as an ended login.
struct RegionalObjectCase
{
    const char* name;
    int country;
    const char* waybill;
    const char* screen; // its class
    // Opens the rating of the waybill's courier from the detail, and ends the login on its sending.
    bool rates;
};

void PrintTo(const RegionalObjectCase& c, std::ostream* out) { *out << c.name; }

const RegionalObjectCase kRegionalObjects[] = {
    {"HongKongDetail", HongKong, "812345678902", "TRVWaybillDetailViewController_HK", false},
    {"MacauDetail", Macau, "812345678914", "TRVWaybillDetailViewController_MT", false},
    {"OverseasDetail", UnitedStates, "712345678903", "TRVWaybillDetailViewController_OS", false},
    {"HongKongCourierRating", HongKong, "812345678902", "TRVReviewCourierViewController_HMT", true},
};

class RegionalObjectScreensTest : public ScreenOpenings, public testing::WithParamInterface<RegionalObjectCase>
{
protected:
    // The screens on every tab's stack and on every stack presented over the tabs.
    QStringList screensShown() const
    {
        QStringList names;
        QList<ui::NavigationController*> stacks;
        for (ui::ViewController* tab : tabs()->viewControllers())
            if (auto* stack = qobject_cast<ui::NavigationController*>(tab))
                stacks << stack;
        for (ui::ViewController* shown = delegate->window()->rootViewController()->presentedViewController(); shown;
             shown = shown->presentedViewController())
            if (auto* stack = qobject_cast<ui::NavigationController*>(shown))
                stacks << stack;
        for (ui::NavigationController* stack : stacks)
            for (ui::ViewController* screen : stack->viewControllers())
                names << QString::fromLatin1(screen->metaObject()->className());
        return names;
    }
    ui::ViewController* topShown() const
    {
        auto* stack = qobject_cast<ui::NavigationController*>(
            TRVPageUtility::topPresentedViewController(delegate->window()->rootViewController()));
        return stack ? stack->topViewController() : nullptr;
    }
    // The server answers every request of the member as an ended login while `meet` runs.
    void loginEndsOn(const std::function<void()>& meet)
    {
        server->faults().set(QStringLiteral("*"), devserver::Fault{devserver::Fault::Kind::Expired});
        meet();
        ASSERT_TRUE(testing_support::waitUntil([this] {
            ui::user::settle();
            return !facade.facade.isLogin() && !ui::user::choicesOnScreen().isEmpty();
        })) << "the login ends and the member is asked to log in again";
        server->faults().clearAll();
        EXPECT_EQ(choicesShown().size(), 1) << choicesShown().join(QLatin1Char('\n')).toStdString();
    }
};

} // namespace

// The regional member's waybill details and the Hong Kong courier rating hold
// one waybill of the member's: when the login ends under them and another
// member logs in on the login the prompt opens, they are gone, and nothing
// asked for the first member is told over the next one's screens.
TEST_P(RegionalObjectScreensTest, CloseWhenTheMemberLeaves)
{
    const RegionalObjectCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(launch(c.country));
    ASSERT_NO_FATAL_FAILURE(logInAsMember());
    settleDown();
    const auto viewPush = [this, &c] {
        delegate->didReceiveRemoteNotification({{QStringLiteral("type"), QStringLiteral("80")},
                                                {QStringLiteral("title"), QStringLiteral("澜迅")},
                                                {QStringLiteral("bno"), QString::fromLatin1(c.waybill)},
                                                {QStringLiteral("aps"), QVariantMap{{QStringLiteral("alert"),
                                                                                     QStringLiteral("快件動態")}}}});
        ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("查看")));
        advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    };
    if (c.rates) {
        ASSERT_NO_FATAL_FAILURE(viewPush());
        settleDown();
        auto* detail = qobject_cast<TRVWaybillRouteViewController*>(topShown());
        ASSERT_NE(detail, nullptr);
        ASSERT_TRUE(detail->isEvaluateEnabled());
        ASSERT_NO_FATAL_FAILURE(tap(detail->evaluateButton()));
        auto* rating = qobject_cast<TRVReviewCourierViewController_HMT*>(topShown());
        ASSERT_NE(rating, nullptr);
        ASSERT_NO_FATAL_FAILURE(loginEndsOn([rating] { ASSERT_TRUE(ui::user::tap(rating->button())); }));
    } else {
        const qsizetype before = server->requestLog().requests().size();
        ASSERT_NO_FATAL_FAILURE(loginEndsOn([&viewPush] { viewPush(); }));
        bool asked = false;
        for (const devserver::ReceivedRequest& request : server->requestLog().requests().mid(before))
            for (const QVariant& value : request.params)
                asked = asked || value.toString() == QString::fromLatin1(c.waybill);
        EXPECT_TRUE(asked) << "the detail opened and asked for its waybill";
    }

    const Login next = isOverseas(c.country) ? Login{"overseas2@example.com", "trelvo6"} : Login{"91234567", "trelvo3"};
    ASSERT_NO_FATAL_FAILURE(logInAgainAs(next.account, next.password));
    settleDown();
    const QStringList shown = screensShown();
    EXPECT_FALSE(shown.contains(QString::fromLatin1(c.screen))) << shown.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(choicesShown().isEmpty()) << choicesShown().join(QLatin1Char('/')).toStdString();
    saveWindow(QStringLiteral("member-regional-") + QString::fromLatin1(c.name) + QStringLiteral(".png"));
}

INSTANTIATE_TEST_SUITE_P(Screens, RegionalObjectScreensTest, testing::ValuesIn(kRegionalObjects),
                         [](const testing::TestParamInfo<RegionalObjectCase>& info) { return info.param.name; });
