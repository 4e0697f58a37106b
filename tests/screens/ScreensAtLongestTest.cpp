// Every screen the layout tests walk, in every region, opened as a person
// opens it with every text of the stand-in server's data at the longest value
// its source holds (in the region's script): the checks of every settle judge
// each text of data there, whole or wrapped between words, and a row grown
// for one keeps its neighbours clear and in line. A screen of segments (the
// sent lists' states, the orders' history, the messages' kinds) is judged on
// each of its segments, tapped as a person taps them, and a list in each mode
// a person can switch it into there (picking rows to delete, managing its
// entries), its rows laid out and measured in that mode. What was judged must
// have been the store's longest: one of its values shows on the screen at
// some step of the opening.
#include "ControlGridChecks.h"
#include "LongestStore.h"
#include "PaintedTextChecks.h"
#include "ScreenLayoutTestSupport.h"
#include "ScreenOpenings.h"
#include "TextFitTestSupport.h"
#include "WordBreakChecks.h"

#include "controllers/NavigationBar.h"
#include "core/PaintedText.h"
#include "scroll/ScrollView.h"
#include "text/TextField.h"
#include "text/TextView.h"

#include <QPointer>
#include <QRegularExpression>
#include <QSet>

namespace {

using namespace screen_openings;
using longest_values::Region;
using longest_values::Script;

std::vector<ScreenCase> everyScreen()
{
    std::vector<ScreenCase> found;
    for (const std::vector<ScreenCase>* table : {&mainlandScreens(), &regionalScreens()})
        for (const ScreenCase& c : *table)
            found.push_back(c);
    return found;
}

// Every text a person sees in the window, plain (screen_openings::plain): the
// labels' (rich ones without their markup), the buttons' titles, the fields'
// and text views' texts, the navigation bars' titles and every text a view
// draws itself, each as it was given, whole however it is shown (wrapped,
// cut, over lines of its own), in part of its view or the whole.
QStringList textsShown(QWidget* window)
{
    QStringList shown;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!isPartlyShown(widget))
            continue;
        QString text;
        if (const auto* label = qobject_cast<const ui::Label*>(widget))
            text = label->text();
        else if (const auto* button = qobject_cast<const ui::Button*>(widget))
            text = button->currentTitle();
        else if (const auto* field = qobject_cast<const ui::TextField*>(widget))
            text = field->text();
        else if (const auto* view = qobject_cast<const ui::TextView*>(widget))
            text = view->text();
        else if (const auto* bar = qobject_cast<const ui::NavigationBar*>(widget))
            text = bar->title();
        if (!text.trimmed().isEmpty())
            shown << plain(text);
        for (const ui::PaintedText& painted : ui::paintedTexts(widget))
            shown << plain(painted.given);
    }
    return shown;
}

// Whether a shown text (plain) shows `value` (plain): whole within it, however
// it is laid out, or masked as a member's name is on the member tab, the same
// length with a run of its middle drawn as "*".
bool showsValue(const QString& shown, const QString& value)
{
    if (shown.contains(value))
        return true;
    if (!shown.contains(QLatin1Char('*')) || shown.size() != value.size())
        return false;
    QString pattern = QRegularExpression::escape(shown);
    pattern.replace(QStringLiteral("\\*"), QStringLiteral("."));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(value).hasMatch();
}

// The openings that show none of the stand-in's longest values, with why.
const QSet<QString>& openingsShowingNoStoredValue()
{
    static const QSet<QString> openings{
        // Nothing of the store by design: forms to fill in (empty, or with
        // the member's masked phone), the choices and pickers over them,
        // settings, tools and their answers, pages of the application's
        // own texts, the login, registration and password screens, the
        // scanners, the homes' tiles, a placed order's success, the order
        // lists' numbers, times and states.
        "MainlandHome", "MainlandDiscover", "MainlandSettings", "MainlandTools", "MainlandQuery",
        "MainlandBindPhone", "MainlandChangeName", "MainlandChangePassword", "MainlandChangePhone",
        "MainlandSetPassword", "MainlandSetPasswordWithoutCode", "MainlandRegistered", "MainlandNewAddress",
        "MainlandNewAddressNote", "MainlandNewCard", "MainlandOrderPlaced", "MainlandPrintCode",
        "MainlandGoodsPhoto", "MainlandGoodsPhotoSheet", "MainlandGoodsSharePage", "MainlandSharePage",
        "MainlandServicePage", "MainlandPointsPlan", "MainlandPointSearch", "HongKongHome",
        "HongKongHomeNothingNear", "HongKongTools", "HongKongQuery", "HongKongServices",
        "HongKongServiceItem", "HongKongAbout", "HongKongFeedback", "HongKongHotline", "HongKongBannerPage",
        "HongKongNotificationSetting", "HongKongNotificationSettingDetail", "HongKongShareSucceeded",
        "HongKongLogin", "HongKongLoginFromTheMemberTab", "HongKongRegistration",
        "HongKongRegistrationFromTheLogin", "HongKongPasswordByPhone", "HongKongPasswordByMail",
        "HongKongPasswordResetFromTheLogin", "HongKongMemberTabLoggedOut", "HongKongAccount",
        "HongKongAccountFromTheMemberTab", "HongKongBindPhone", "HongKongChangePhone",
        "HongKongChangePassword", "HongKongAddressForm", "HongKongOrderForm", "HongKongOrderFormCurrencies",
        "HongKongOrderFormMissingFields", "HongKongOrderFormFreight", "HongKongOrderFormRange",
        "HongKongOrderFormForbidden", "HongKongOrderPlaced", "HongKongOrders", "HongKongFreight",
        "HongKongFreightInformation", "HongKongFreightWithoutWeight", "HongKongFreightHotline",
        "HongKongRange", "HongKongToolsRange", "HongKongToolsRate", "HongKongToolsServices",
        "HongKongScanner", "HongKongQueryScanner", "HongKongPlacePicker", "HongKongPointSearch",
        "HongKongPointSearchFilter", "HongKongPointSearchDistricts", "HongKongWaybillMemo", "MacauAccount",
        "MacauOrderForm", "TaiwanAccount", "TaiwanOrderForm", "OverseasHome", "OverseasSettings",
        "OverseasTools", "OverseasQuery", "OverseasServices", "OverseasServiceList", "OverseasAbout",
        "OverseasFeedback", "OverseasBannerPage", "OverseasNotificationSetting", "OverseasRegionSetting",
        "OverseasVersionCheck", "OverseasGuidePages", "OverseasShareSucceeded", "OverseasForbiddenPages",
        "OverseasForbiddenPagesUnreachable", "OverseasTransitTimePage", "OverseasCustomsAssistantPage",
        "OverseasLogin", "OverseasLoginFromTheMemberTab", "OverseasRegistration",
        "OverseasRegistrationFromTheLogin", "OverseasPasswordByMail", "OverseasPasswordResetFromTheLogin",
        "OverseasMemberTabLoggedOut", "OverseasAccount", "OverseasAccountFromTheMemberTab",
        "OverseasChangePassword", "OverseasAddressForm", "OverseasOrderForm",
        "OverseasOrderFormMissingFields", "OverseasOrderFormForbidden",
        "OverseasOrderingNotOpenInTheUnitedStates", "OverseasOrderPlaced", "OverseasOrders",
        "OverseasFreight", "OverseasFreightWithoutWeight", "OverseasToolsFreight", "OverseasRange",
        "OverseasRate", "OverseasQueryScanner",
        // A coupon's port: the web page its address names, opened without one.
        "MainlandCouponPort",
        // A bare map: before the member's position settles, and a single
        // point's map with its walking route, whose pin and names the map
        // kit draws (the card of the points' map is judged in
        // HongKongNearbyPointsOnTheMap and MainlandPointMap).
        "HongKongPointMap", "HongKongNearbyPointMap", "HongKongNearbyPointRoute", "MainlandPointRouteMap",
    };
    return openings;
}

class ScreensAtLongestTest : public ScreenOpenings, public testing::WithParamInterface<ScreenCase>
{
protected:
    // Which of the stand-in's longest values the window shows now, added to
    // those it showed at the opening's earlier steps.
    void noteStoredValuesShown()
    {
        const QStringList shown = textsShown(delegate->window());
        for (const QString& value : stored) {
            if (reached.contains(value))
                continue;
            const QString wanted = plain(value);
            for (const QString& text : shown) {
                if (showsValue(text, wanted)) {
                    reached.insert(value);
                    break;
                }
            }
        }
    }

    void expectWholeAndInLine()
    {
        noteStoredValuesShown();
        EXPECT_EQ(dataTextsCut(delegate->window()), QStringList());
        EXPECT_EQ(paintedTextsCut(delegate->window()), QStringList());
        EXPECT_EQ(richTextsCut(delegate->window()), QStringList());
        EXPECT_EQ(rowsShorterThanTheirTexts(delegate->window()), QStringList());
        EXPECT_EQ(textsBrokenInsideWords(delegate->window()), QStringList());
        EXPECT_EQ(controlsDrawnOver(delegate->window()), QStringList());
        EXPECT_EQ(controlsOutOfLine(delegate->window()), QStringList());
    }

    // Every part of each list and page a person can scroll on the screen at
    // rest, a screenful at a time down to its end, then back to its top; the
    // checks of every settle judge each screenful.
    void judgeScrolledThrough()
    {
        QList<QPointer<ui::ScrollView>> scrolled;
        for (ui::ScrollView* view : delegate->window()->findChildren<ui::ScrollView*>())
            if (view->isVisible() && view->height() > 0 && ui::user::isReachable(view) &&
                view->contentSize().height() > view->height())
                scrolled.append(view);
        for (const QPointer<ui::ScrollView>& view : scrolled) {
            int screenful = 1;
            while (view && view->isVisible() &&
                   view->contentOffset().y() + view->height() < view->contentSize().height() &&
                   screenful < 40) {
                SCOPED_TRACE(QString("%1 scrolled %2 screenfuls")
                                 .arg(view->metaObject()->className())
                                 .arg(screenful)
                                 .toStdString());
                view->setContentOffset(QPointF(view->contentOffset().x(),
                                               qMin<qreal>(view->contentOffset().y() + view->height(),
                                                           view->contentSize().height() - view->height())));
                settleDown();
                noteStoredValuesShown();
                ++screenful;
            }
            if (view) {
                view->setContentOffset(QPointF(view->contentOffset().x(), 0));
                settleDown();
            }
        }
    }

    // The lists of the screen in each mode a person can switch them into, judged scrolled through.
    void judgeEveryMode()
    {
        judgeInEveryListMode([this] {
            expectWholeAndInLine();
            judgeScrolledThrough();
        });
    }

    // The segmented controls a person can tap on the screen at rest: one
    // under a sheet or an alert waits until it is gone.
    QList<QPointer<ui::SegmentedControl>> shownSegments() const
    {
        QList<QPointer<ui::SegmentedControl>> shown;
        for (ui::SegmentedControl* control : delegate->window()->findChildren<ui::SegmentedControl*>())
            if (control->isVisible() && control->numberOfSegments() > 1 && ui::user::isReachable(control))
                shown.append(control);
        return shown;
    }

    // Each segment of each control the opened screen shows, tapped in turn and
    // judged by the checks of every settle; the control is left on the segment
    // it opened on, for the next one.
    void judgeEverySegment()
    {
        for (const QPointer<ui::SegmentedControl>& control : shownSegments()) {
            if (!control || !control->isVisible())
                continue;
            const int opened = control->selectedIndex();
            for (int segment = 0; segment < control->numberOfSegments(); ++segment) {
                if (segment == opened || !control->isSegmentEnabled(segment))
                    continue;
                SCOPED_TRACE(QString("segment \"%1\"").arg(control->titles().at(segment)).toStdString());
                ASSERT_TRUE(ui::user::tap(control, control->segmentRect(segment).center()));
                settleDown();
                ASSERT_TRUE(control && control->isVisible()) << "the segment left the screen";
                EXPECT_EQ(control->selectedIndex(), segment);
                noteStoredValuesShown();
                judgeScrolledThrough();
                ASSERT_NO_FATAL_FAILURE(judgeEveryMode());
            }
            if (opened != ui::SegmentedControl::NoSegment && control->selectedIndex() != opened) {
                ASSERT_TRUE(ui::user::tap(control, control->segmentRect(opened).center()));
                settleDown();
            }
        }
    }

    // The stand-in's longest values, and those the opening showed at any of its steps.
    QStringList stored;
    QSet<QString> reached;
};

TEST_P(ScreensAtLongestTest, EveryTextOfDataReadsWhole)
{
    const ScreenCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(
        longest_values::fillStore(server->store(), regionOf(c.country), scriptOf(c.country)));
    stored = longest_values::storedValues(regionOf(c.country), scriptOf(c.country));
    ASSERT_NO_FATAL_FAILURE(launch(c.country));
    ASSERT_NO_FATAL_FAILURE(logInFor(c));
    settleDown();
    ASSERT_NO_FATAL_FAILURE(c.open(*this));
    settleDown();
    // The checks of every settle judged each step on the way; the screen at rest once more.
    expectWholeAndInLine();
    judgeScrolledThrough();
    ASSERT_NO_FATAL_FAILURE(judgeEveryMode());
    judgeEverySegment();
    // What was judged is what the stand-in holds at its longest: a screen
    // that showed only shorter data (a sample of its own, rows cached before
    // the store was filled, another member's) judged nothing at its longest.
    if (!openingsShowingNoStoredValue().contains(QString::fromLatin1(c.name))) {
        EXPECT_FALSE(reached.isEmpty()) << "none of the stand-in's longest values reached the screen";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreensAtLongestTest, testing::ValuesIn(everyScreen()), CaseName());

} // namespace
