// What the member's screens present, at any depth, belongs to the screen that
// asked for it, with the application's own screens: when the member leaves,
// what a screen that closes presented goes with it, and what a screen that
// stays presented stays, however deep it lies; a presented screen whose
// screen is gone goes too.
#include "MemberServerTestSupport.h"

#include "UI/Common/AddressPicker/TRVAddressPickerViewController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/LanxShop/ShopSearch/TRVShopSearchViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVUserChangeNameViewController.h"
#include "UI/Mainland/MyLanx/Card/TRVMyCardViewController.h"

#include "controllers/NavigationController.h"

#include <QPointer>

namespace {

class OwnedPresentationScreensTest : public MemberServerTest
{
protected:
    // The member's cards at the root; over them a point search presented on a
    // stack of its own (a screen for anyone, which stays), and over that the
    // region picker the search presents in turn: a presentation two levels up.
    void build()
    {
        cards = show(new TRVMyCardViewController);
        search = new TRVShopSearchViewController;
        searchStack = TRVNavigationController::withStandardBar(search);
        TRVPageUtility::presentModalViewController(searchStack, cards, false);
        advance(TRVPageUtility::DelayMs);
        ASSERT_EQ(searchStack->presentedBy(), cards.data());
        picker = new TRVAddressPickerViewController;
        pickerStack = TRVNavigationController::withStandardBar(picker);
        TRVPageUtility::presentModalViewController(pickerStack, search, false);
        advance(TRVPageUtility::DelayMs);
        ASSERT_EQ(pickerStack->presentedBy(), search.data()) << "the nested level is the search's";
        ASSERT_EQ(searchStack->presentedViewController(), pickerStack.data());
    }
    void memberLeaves()
    {
        TRVPersistentManager::getInstance().logout();
        TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000002"));
        ui::user::settle();
        advance(TRVPageUtility::DelayMs);
    }

    QPointer<TRVMyCardViewController> cards;
    QPointer<TRVShopSearchViewController> search;
    QPointer<ui::NavigationController> searchStack;
    QPointer<TRVAddressPickerViewController> picker;
    QPointer<ui::NavigationController> pickerStack;
};

} // namespace

// A form of the member's, pushed under the presentations, closes with the
// member; the presentations, the search's own one level up included, stay
// and show, since neither the cards nor the search left.
TEST_F(OwnedPresentationScreensTest, AClosingScreenTakesNothingAStayingScreenPresented)
{
    ASSERT_NO_FATAL_FAILURE(build());
    QPointer<TRVUserChangeNameViewController> form = new TRVUserChangeNameViewController;
    TRVPageUtility::pushViewController(form, cards, false);
    advance(TRVPageUtility::DelayMs);
    ASSERT_EQ(navigation->topViewController(), form.data());

    memberLeaves();
    EXPECT_FALSE(form) << "the member's form closed";
    ASSERT_TRUE(searchStack && pickerStack) << "what the staying screens presented stays";
    EXPECT_EQ(pickerStack->presentedBy(), search.data());
    EXPECT_EQ(navigation->presentedViewController(), searchStack.data());
    EXPECT_EQ(searchStack->presentedViewController(), pickerStack.data());
    EXPECT_TRUE(picker->isVisible()) << "the picker still shows on top";
    EXPECT_TRUE(ui::screensWithin(window->rootViewController()).contains(picker.data()));
}

// The search goes while its picker is up (destroyed with no container letting
// it go): the picker goes with it at once, and when a screen leaves before
// that dismissal ran, the level left without its screen goes then.
TEST_F(OwnedPresentationScreensTest, WhatAScreenThatIsGonePresentedGoes)
{
    struct Case
    {
        const char* how;
        bool aScreenLeavesAtOnce;
    };
    const Case cases[] = {
        {"destroyed", false},
        {"destroyed, and a screen leaves its stack in the same turn", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ASSERT_NO_FATAL_FAILURE(build());
        QPointer<TRVUserChangeNameViewController> form = new TRVUserChangeNameViewController;
        TRVPageUtility::pushViewController(form, cards, false);
        advance(TRVPageUtility::DelayMs);
        delete search.data();
        if (c.aScreenLeavesAtOnce) {
            navigation->popViewController(false);
            EXPECT_EQ(searchStack->presentedViewController(), nullptr) << "the picker went as the form left";
        }
        ui::user::settle();
        EXPECT_FALSE(pickerStack) << "nothing is left that no screen can close";
        EXPECT_FALSE(picker);
        ASSERT_TRUE(searchStack);
        EXPECT_EQ(searchStack->presentedViewController(), nullptr);
        searchStack->dismissWithPresented(false);
        window->setRootViewController(nullptr);
        ui::user::settle();
    }
}
