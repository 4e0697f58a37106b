/*
 * Gives card tests a navigation stack rooted at an opener, helpers that push the list or the form
 * onto it, and helpers that read and change the server's own card rows. Screens and table are
 * reached separately, so a test can change a row behind a screen's back, or compare numbers() from
 * the list with serverNumbers() from the table. SetUp must run before the push helpers, which push
 * from opener. A card picked in the list comes back through the delegate into the opener's picked
 * list.
 */
#pragma once

// The monthly-settlement card screens of the seeded member, whose one card
// (the company's, the default) the stand-in server keeps; the root of the
// stack is the screen that opens the cards.
#include "MemberServerTestSupport.h"

#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/MyLanx/Card/TRVMyCardCell.h"
#include "UI/Mainland/MyLanx/Card/TRVMyCardDetailViewController.h"
#include "UI/Mainland/MyLanx/Card/TRVMyCardViewController.h"

#include "controllers/BarButtonItem.h"
#include "controllers/NavigationItem.h"
#include "store/Store.h"
#include "table/TableView.h"

// The screen that opens the cards to pick one, as the order form does.
class CardOpener : public TRVBaseViewController, public TRVMyCardViewControllerDelegate
{
public:
    void myCardViewController(TRVMyCardViewController* list, const TRVCardItemOutputUIData& card) override
    {
        Q_UNUSED(list);
        picked.append(card);
    }
    // Picks are appended rather than overwritten, so a test can tell no pick from one and notice a
    // card reported twice.
    QList<TRVCardItemOutputUIData> picked;
};

class MyCardScreenTest : public MemberServerTest
{
protected:
    static inline const QString kSampleCard = QStringLiteral("7550000001");

    void SetUp() override
    {
        MemberServerTest::SetUp();
        opener = show(new CardOpener);
    }
    // Every request out has been answered and its answer heard.
    void waitIdle()
    {
        // A failed wait is recorded but doesn't stop the helper, so the caller's next steps still
        // run.
        EXPECT_TRUE(idle());
        advance(0);
    }
    TRVMyCardViewController* openList(int mode, bool withDelegate = true)
    {
        auto* list = new TRVMyCardViewController(mode);
        // Outside PickMode withDelegate has no effect. The delegate is set before the push, so it
        // is in place by the time the list appears.
        if (withDelegate && mode == TRVMyCardViewController::PickMode)
            list->setDelegate(opener);
        TRVPageUtility::pushViewController(list, opener, false);
        waitIdle();
        return list;
    }
    // Without a card the form receives nullopt. Unlike openList this doesn't wait for the server,
    // so a test that depends on an answer calls waitIdle() itself.
    TRVMyCardDetailViewController* openForm(int type, std::optional<TRVCardItemOutputUIData> card = std::nullopt)
    {
        auto* form = new TRVMyCardDetailViewController(type, card);
        TRVPageUtility::pushViewController(form, opener, false);
        ui::user::settle();
        return form;
    }
    void backToOpener()
    {
        navigation->popToRootViewController(false);
        ui::user::settle();
    }
    ui::ViewController* top() const { return navigation->topViewController(); }
    static QWidget* rightButton(ui::ViewController* screen)
    {
        ui::BarButtonItem* item = screen->navigationItem()->rightItem();
        // Null means the screen has no right item, which lets a test check that the button is
        // absent.
        return item ? item->view() : nullptr;
    }
    static QWidget* leftButton(ui::ViewController* screen)
    {
        ui::BarButtonItem* item = screen->navigationItem()->leftItem();
        return item ? item->view() : nullptr;
    }
    // The card numbers the list holds, in its order.
    static QStringList numbers(const TRVMyCardViewController* list)
    {
        QStringList shown;
        // A card without a number adds an empty string instead of being skipped, so index n here
        // is still entry n of cardList().
        for (const TRVCardItemOutputUIData& card : list->cardList())
            shown << card.cardNumber().value_or(QString());
        return shown;
    }
    static TRVMyCardCell* cell(TRVMyCardViewController* list, int row)
    {
        // Rows are looked up in section 0. The result is null both for a missing cell and for a
        // cell of another class.
        return qobject_cast<TRVMyCardCell*>(list->tableview()->cellForRow({0, row}));
    }
    // A card of the member's kept by the server, listed after those stored before it.
    void serverCard(const QString& number, const QString& memo = QString(), bool isDefault = false)
    {
        // A null memo, the default, is stored as an empty note. ASSERT_TRUE leaves only this
        // helper on failure, not the calling test.
        ASSERT_TRUE(server->store().exec(
            QStringLiteral("INSERT INTO monthly_card (memNo, cardNumber, note, isDefault)"
                           " VALUES (:memNo, :number, :note, :isDefault)"),
            {{QStringLiteral("memNo"), kMemberNo}, {QStringLiteral("number"), number}, {QStringLiteral("note"), memo.isNull() ? QStringLiteral("") : memo},
             {QStringLiteral("isDefault"), isDefault ? QStringLiteral("1") : QStringLiteral("0")}}));
    }
    void removeServerCard(const QString& number)
    {
        // Matches on the number alone, not on memNo, so every row with that number goes, whichever
        // member it belongs to.
        ASSERT_TRUE(server->store().exec(QStringLiteral("DELETE FROM monthly_card WHERE cardNumber = :number"),
                                         {{QStringLiteral("number"), number}}));
    }
    QStringList serverNumbers()
    {
        const auto rows = server->store().select(
            QStringLiteral("SELECT cardNumber FROM monthly_card WHERE memNo = :no ORDER BY id"),
            {{QStringLiteral("no"), kMemberNo}});
        QStringList found;
        // A failed select gives an empty list, just as a member without cards does.
        for (const QVariantMap& row : rows.value_or(QList<QVariantMap>()))
            found << row.value(QStringLiteral("cardNumber")).toString();
        return found;
    }
    int asked(const QString& method) const { return int(requestsOf(method).size()); }

    CardOpener* opener = nullptr;
};
