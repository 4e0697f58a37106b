// The screens that show answers most directly, each handed its own answer of
// the wrong shape through the whole path: the stand-in server sends its real
// reply with one field in turn missing, null, a number, a list, an object, an
// empty text or a 100,000-character text; the facade converts it and the
// screen hears it. Each round opens the screen afresh, once with the real reply
// and once with the wrong one: a screen never crashes and never keeps waiting;
// on a failure it shows the failure, or what it showed of the real reply (a
// list its cached first page), never more; on a success it shows no time,
// count or number that no reply could hold.
#include "TestSupport.h"
#include "MemberServerTestSupport.h"
#include "ReplyShapes.h"

#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookViewController.h"
#include "UI/Mainland/MyLanx/Card/TRVMyCardViewController.h"
#include "UI/Mainland/Notification/TRVNotificationViewController.h"
#include "UI/Mainland/Recive/TRVReciveViewController.h"
#include "UI/Mainland/Search/TRVSearchWaybillDetailViewController.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "overlays/LoadingView.h"
#include "scroll/RefreshControl.h"
#include "text/TextField.h"

#include <QJsonObject>
#include <QRegularExpression>

#include <functional>

using namespace reply_shapes;

namespace {

// The record of the last broadcast the facade made, as any listener hears it.
class LastAnswer : public TRVDataControllerInterface
{
public:
    bool heard = false;
    std::optional<QString> status;
    std::optional<QString> message;

    void forget()
    {
        heard = false;
        status.reset();
        message.reset();
    }

#define TRV_KEEP_LAST_ANSWER(name)                                                                           \
    void TRVDataController_##name(const TRVOutputUIData* data) override                                      \
    {                                                                                                        \
        if (data)                                                                                            \
            keep(*data);                                                                                     \
    }
    TRV_DATA_CONTROLLER_BROADCASTS(TRV_KEEP_LAST_ANSWER)
#undef TRV_KEEP_LAST_ANSWER

private:
    void keep(const TRVOutputUIData& record)
    {
        heard = true;
        status = record.status();
        message = record.message();
    }
};

class WrongShapeScreensTest;

// One screen: the server method its answer comes from and how it is shown,
// which asks the server.
struct ScreenCase
{
    const char* name;
    const char* method;
    std::function<void(WrongShapeScreensTest&)> open;
};

// What a person reads on screen: labels, button titles and fields shown in
// the window, apart from alerts and sheets.
bool inChoice(const QWidget* widget)
{
    for (const QWidget* up = widget; up; up = up->parentWidget()) {
        if (qobject_cast<const ui::ChoiceView*>(up))
            return true;
    }
    return false;
}

QStringList shownTexts(QWidget* root)
{
    QStringList texts;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root) || inChoice(widget))
            continue;
        QString text;
        if (auto* label = qobject_cast<ui::Label*>(widget))
            text = label->text();
        else if (auto* button = qobject_cast<ui::Button*>(widget))
            text = button->currentTitle();
        else if (auto* field = qobject_cast<ui::TextField*>(widget))
            text = field->text();
        if (!text.isEmpty())
            texts << text;
    }
    texts.removeDuplicates();
    texts.sort();
    return texts;
}

// Decision 6: what a screen starts for an answer is stopped when it comes.
QStringList stillWaiting(QWidget* root)
{
    QStringList waiting;
    for (ui::RefreshControl* control : root->findChildren<ui::RefreshControl*>()) {
        if (control->isRefreshing())
            waiting << control->objectName() + QStringLiteral(" refreshing");
    }
    for (ui::LoadingView* loading : root->findChildren<ui::LoadingView*>()) {
        if (loading->isVisibleTo(root) && loading->isAnimating())
            waiting << QStringLiteral("a loading view");
    }
    return waiting;
}

// Texts no reply can hold, whatever its shape: a time from no time, a number
// from no number, a count stopped at the end of its range.
QStringList invented(const QStringList& texts)
{
    static const QRegularExpression markers(
        QStringLiteral("1970-01-01|\\b(nan|NaN|inf|-?9223372036854775(807|808))\\b"));
    QStringList found;
    for (const QString& text : texts) {
        if (markers.match(text).hasMatch())
            found << text;
    }
    return found;
}

class WrongShapeScreensTest : public MemberServerTest
{
public:
    using MemberServerTest::show;

    void settle()
    {
        ASSERT_TRUE(idle());
        advance(TRVPageUtility::DelayMs);
        ASSERT_TRUE(idle());
    }

protected:
    void TearDown() override
    {
        facade.facade.removeObserver(&last);
        MemberServerTest::TearDown();
    }

    // The server answers `method` with its real reply, or with `m_answer` when one is set.
    void answerFromServer(const QString& method)
    {
        const devserver::MethodEntry* entry = server->methods().find(method);
        ASSERT_TRUE(entry) << method.toStdString();
        const devserver::Handler real = entry->handler;
        server->methods().add(
            method,
            [this, real](const devserver::Call& call, devserver::Store& store) {
                const QJsonObject reply = real(call, store);
                if (m_real.isEmpty())
                    m_real = reply.toVariantMap();
                return m_answer ? QJsonObject::fromVariantMap(*m_answer) : reply;
            },
            entry->enciphered);
    }

    void closeChoices()
    {
        while (!ui::user::choicesOnScreen().isEmpty())
            ASSERT_TRUE(
                ui::user::pressChoiceButton(ui::user::choicesOnScreen().first()->buttonTitles().value(0)));
        advance(TRVPageUtility::DelayMs);
    }

    void run(const ScreenCase& screen)
    {
        SCOPED_TRACE(screen.name);
        answerFromServer(QLatin1String(screen.method));
        facade.facade.addObserver(&last);
        screen.open(*this);
        settle();
        ASSERT_FALSE(m_real.isEmpty()) << "the screen asked its server method";
        ASSERT_EQ(m_real.value(QStringLiteral("status")).toString(), QStringLiteral("1"));
        EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());

        for (const Path& path : fieldPaths(m_real)) {
            for (Shape shape : kShapes) {
                const Mutation mutation{path, shape, mutated(m_real, path, shape)};
                SCOPED_TRACE(mutation.describe().toStdString());
                m_answer.reset();
                screen.open(*this);
                settle();
                const QStringList before = shownTexts(window.get());
                m_answer = mutation.reply;
                last.forget();
                screen.open(*this);
                settle();
                EXPECT_TRUE(last.heard) << "the answer reached the facade's listeners";
                const QStringList shown = shownTexts(window.get());
                EXPECT_EQ(stillWaiting(window.get()), QStringList());
                if (last.status == QLatin1String("1")) {
                    EXPECT_EQ(invented(shown), QStringList());
                } else {
                    // A failure is shown by an alert or its message, or not at all.
                    QStringList added;
                    for (const QString& text : shown) {
                        if (!before.contains(text) && text != last.message)
                            added << text;
                    }
                    EXPECT_EQ(added, QStringList()) << "a failure showed what the reply did not hold";
                }
                closeChoices();
            }
        }
    }

    LastAnswer last;
    std::optional<QVariantMap> m_answer;
    QVariantMap m_real;
};

using testing_support::kSampleWaybill;

} // namespace

TEST_F(WrongShapeScreensTest, TheReceivedListKeepsItsRowsOrShowsTheFailure)
{
    run({"received list", "waybill.recwaybill",
         [](WrongShapeScreensTest& t) { t.show(new TRVReciveViewController); }});
}

TEST_F(WrongShapeScreensTest, TheMessageCentreKeepsItsMessagesOrShowsTheFailure)
{
    run({"message centre", "message.query",
         [](WrongShapeScreensTest& t) { t.show(new TRVNotificationViewController); }});
}

TEST_F(WrongShapeScreensTest, TheAddressBookKeepsItsEntriesOrShowsTheFailure)
{
    run({"address book", "qubix.addressPage", [](WrongShapeScreensTest& t) {
             t.show(new TRVAddressBookViewController(0, TRVAddressBookViewController::ManageMode));
         }});
}

TEST_F(WrongShapeScreensTest, TheCardListKeepsItsCardsOrShowsTheFailure)
{
    run({"card list", "qubix.monthlyCardList",
         [](WrongShapeScreensTest& t) { t.show(new TRVMyCardViewController); }});
}

TEST_F(WrongShapeScreensTest, AWaybillDetailShowsItsRouteOrTheFailure)
{
    run({"waybill detail", "waybill.querywaybill",
         [](WrongShapeScreensTest& t) { t.show(new TRVSearchWaybillDetailViewController(kSampleWaybill)); }});
}
