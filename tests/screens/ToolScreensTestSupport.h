#pragma once

// The tools screens offscreen against the stand-in server: a window whose
// root is a navigation stack, and the user's ways through the region choice,
// lists and alerts.
#include "ScreenTestSupport.h"

#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/AddressPicker/TRVAddressPickerViewController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "AddressPickerTestSupport.h"

#include "UserDefaults.h"
#include "overlays/ChoiceView.h"
#include "server/DevServer.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "testing/Snapshot.h"

#include <QStringList>

// Goes through the region picker on top of `stack` as a person does: the tab
// first (0 mainland, 1 Hong Kong, Macau and Taiwan, 2 overseas), then each
// place by its name, scrolling the grid to it; true once the picker has
// handed its choice back and gone.
inline bool choosePlaces(ui::NavigationController* stack, const QStringList& names, int tab = 0)
{
    auto* picker = qobject_cast<TRVAddressPickerViewController*>(stack->topViewController());
    if (!picker)
        return false;
    if (tab != 0 && !ui::user::tap(picker->regionSC(), picker->regionSC()->segmentRect(tab).center()))
        return false;
    ui::user::settle();
    for (const QString& name : names) {
        if (stack->topViewController() != picker)
            break;
        bool tapped = false;
        for (int swipes = 0; swipes < 12 && !tapped; ++swipes) {
            if (AddressCollectionCell* cell = address_picker::visibleCell(picker, name)) {
                if (!ui::user::tap(cell))
                    return false;
                tapped = true;
                break;
            }
            ui::CollectionView* grid = picker->addressCV();
            const int h = grid->height();
            if (!ui::user::drag(grid, QPoint(160, h - 20), QPoint(160, h / 3)))
                return false;
            testing_support::clock().advance(2000);
            ui::user::settle();
        }
        if (!tapped)
            return false;
        ui::user::settle();
    }
    testing_support::clock().advance(TRVPageUtility::DelayMs + 500);
    ui::user::settle();
    return stack->topViewController() != picker;
}

class ToolScreenTest : public testing::Test
{
protected:
    void SetUp() override
    {
        devserver::ServerConfig config;
        config.seed = true;
        server = std::make_unique<devserver::DevServer>(config);
        ASSERT_TRUE(server->start(0)) << server->errorString().toStdString();
        TRVSystemURLPersistentData::setBuiltInServerRoot(server->rootUrl());
        platform::UserDefaults::standard().setInteger(QStringLiteral("CountryCode"), 0);
        // A phone set to simplified Chinese.
        platform::UserDefaults::standard().setStringList(QStringLiteral("AppleLanguages"), {QStringLiteral("zh-Hans")});
        window = std::make_unique<ui::Window>();
        window->makeKeyAndVisible();
    }
    void TearDown() override
    {
        // A reply a failed test still holds back goes out, so that every request ends.
        server->faults().clearAll();
        server->releaseHeld();
        TRVHttpQueue& queue = facade.service.httpQueue();
        EXPECT_TRUE(testing_support::waitUntil([&queue] { return queue.activeOperationCount() == 0; }));
        window.reset();
        ui::user::settle();
        TRVSystemURLPersistentData::setBuiltInServerRoot(QString());
    }
    static void advance(qint64 ms)
    {
        testing_support::clock().advance(ms);
        ui::user::settle();
    }
    // Shows `screen` as the root of a navigation stack.
    template <class Screen> Screen* show(Screen* screen)
    {
        navigation = TRVNavigationController::withStandardBar(screen);
        window->setRootViewController(navigation);
        ui::user::settle();
        return screen;
    }
    template <class Screen> Screen* top() const { return qobject_cast<Screen*>(navigation->topViewController()); }
    // Waits for the stand-in server's answer to reach the screen.
    static bool waitFor(const std::function<bool()>& condition)
    {
        return testing_support::waitUntil([&] {
            ui::user::settle();
            return condition();
        });
    }
    // Taps the row of `table` that shows `text`.
    static bool tapRowWithText(ui::TableView* table, const QString& text, int section = 0)
    {
        for (int row = 0; row < table->numberOfRows(section); ++row) {
            const ui::IndexPath path{section, row};
            table->scrollToRow(path, ui::TableView::ScrollPosition::Middle);
            ui::TableViewCell* cell = table->cellForRow(path);
            if (cell && cell->textLabel()->text() == text)
                return ui::user::tap(cell);
        }
        return false;
    }
    static bool tapRow(ui::TableView* table, int row, int section = 0)
    {
        const ui::IndexPath path{section, row};
        table->scrollToRow(path, ui::TableView::ScrollPosition::Middle);
        ui::TableViewCell* cell = table->cellForRow(path);
        return cell && ui::user::tap(cell);
    }
    bool chooseRegion(const QStringList& names, int tab = 0) { return choosePlaces(navigation, names, tab); }
    // Taps `button`, which sends `method`; the server holds the answer back
    // until releaseHeld(). False when the request did not reach the server.
    bool queryHeldBack(const QString& method, ui::Button* button)
    {
        if (!button || !server->faults().apply(method + QStringLiteral("=hold")) || !ui::user::tap(button))
            return false;
        const bool held = waitFor([this] { return server->heldReplies() == 1; });
        server->faults().clearAll();
        return held;
    }
    static QStringList alertsOnScreen() { return choicesShown(); }
    bool render(const QString& name) const
    {
        return ui::saveViewPng(window.get(), testing_support::outputFolder() + QStringLiteral("/tools-") + name +
                                                 QStringLiteral(".png"));
    }

    std::unique_ptr<devserver::DevServer> server;
    platform::fakes::FakeKits kits;
    ScopedFacade facade;
    std::unique_ptr<ui::Window> window;
    TRVNavigationController* navigation = nullptr;
};
