/*
 * Runs the address book screens in a real window against a server started inside the test process,
 * so that a test can tap, wait and then compare what the screen shows with what the server stored.
 * SetUp starts the server, points the app's root URL at it, sets the member and only then builds
 * the window and navigation stack. A test opens a list through openList, lets waitIdle settle the
 * traffic after each action, and reads the result through the helpers for rows, names and alerts.
 * TearDown settles the traffic before the window goes, and the server goes last.
 */
#pragma once

// The address book screens against the stand-in server: a seeded member
// logged in, a stack whose root is the screen that opens the book.
#include "ScreenTestSupport.h"

#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/PagedList/TRVPagedListIndicators.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookCell.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookDetailCells.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookDetailViewController.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookViewController.h"

#include "UserDefaults.h"
#include "controllers/NavigationItem.h"
#include "controls/Label.h"
#include "overlays/ChoiceView.h"
#include "server/DevServer.h"
#include "store/Store.h"
#include "table/TableView.h"
#include "testing/Snapshot.h"

// The screen that opens a book to pick an entry, as an order form does.
class AddressOpener : public TRVBaseViewController, public TRVAddressBookViewControllerDelegate
{
public:
    // Keeps the picks in the order they arrive, so a test can check both how often the list
    // reported one and which entry it was.
    void AddressBookViewController(TRVAddressBookViewController* list, const TRVAddressBookItemOutputUIData& item) override
    {
        Q_UNUSED(list);
        picked.append(item);
    }
    QList<TRVAddressBookItemOutputUIData> picked;
};

class AddressBookScreenTest : public testing::Test
{
protected:
    static inline const QString kMember = QStringLiteral("100000001");

    // The order matters: the server's address is known only once it has started, and the root URL
    // and the member id must be in place before a screen sends its first request.
    void SetUp() override
    {
        devserver::ServerConfig config;
        config.seed = true;
        server = std::make_unique<devserver::DevServer>(config);
        // A failure here ends SetUp early and skips the test body, but TearDown still runs. The
        // window is then still null, which reset() accepts.
        ASSERT_TRUE(server->start(0)) << server->errorString().toStdString();
        TRVSystemURLPersistentData::setBuiltInServerRoot(server->rootUrl());
        platform::UserDefaults::standard().setInteger(QStringLiteral("CountryCode"), 0);
        TRVPersistentManager::getInstance().setM_userID(kMember);
        window = std::make_unique<ui::Window>();
        window->makeKeyAndVisible();
        opener = new AddressOpener;
        navigation = TRVNavigationController::withStandardBar(opener);
        // The opener is the root of the stack, so it stays below whatever a test pushes and can
        // take the picks of a list opened above it.
        window->setRootViewController(navigation);
        ui::user::settle();
    }
    // Requests still out are answered while their screens exist. Then the window goes, and the
    // settle after it lets work queued by the closing run before the root URL is put back.
    void TearDown() override
    {
        waitIdle();
        window.reset();
        ui::user::settle();
        TRVSystemURLPersistentData::setBuiltInServerRoot(QString());
    }
    static void advance(qint64 ms)
    {
        // Timers here follow the test clock and not real time, so moving it and then settling runs
        // whatever has become due. With 0 it only runs what is already due.
        testing_support::clock().advance(ms);
        ui::user::settle();
    }
    // Every request out has been answered and its answer heard.
    void waitIdle()
    {
        // Waiting for the answers is not enough by itself: the advance(0) after it lets the
        // screens act on them before the test looks.
        EXPECT_TRUE(waitForAnswers(facade.service.httpQueue()));
        advance(0);
    }
    // Returns the list once its first load has been answered, so a test can read the rows at once.
    // The pointer is borrowed and is good only while the list is on the stack.
    TRVAddressBookViewController* openList(int book, int mode)
    {
        auto* list = new TRVAddressBookViewController(book, mode);
        // Only a list opened for picking reports to the opener; in any other mode opener->picked
        // stays empty.
        if (mode == TRVAddressBookViewController::PickMode)
            list->setDelegate(opener);
        TRVPageUtility::pushViewController(list, opener, false);
        waitIdle();
        return list;
    }
    ui::ViewController* top() const { return navigation->topViewController(); }
    TRVAddressBookDetailViewController* form() const
    {
        // Null when the top screen is not the form, so ASSERT_TRUE(form()) also checks which
        // screen is showing.
        return qobject_cast<TRVAddressBookDetailViewController*>(top());
    }
    static QStringList names(const TRVAddressBookViewController* list)
    {
        QStringList names;
        // Reads the list's data and not its cells, so entries scrolled out of view count too. An
        // entry without a name gives an empty string, which keeps the positions aligned.
        for (const auto& entry : list->addressBookList())
            names << entry.name().value_or(QString());
        return names;
    }
    // What the rows on screen show.
    static QStringList rowTexts(TRVAddressBookViewController* list)
    {
        QStringList texts;
        ui::TableView* table = list->tableview();
        // Each entry is a section of its own with a single row, hence row 0 throughout. A section
        // without a visible cell gives the placeholder, so the result still has one text per
        // section.
        for (int section = 0; section < table->numberOfSections(); ++section) {
            auto* cell = qobject_cast<TRVAddressBookCell*>(table->cellForRow({section, 0}));
            texts << (cell ? cell->nameLabel()->text() + QLatin1Char('|') + cell->phoneLabel()->text() + QLatin1Char('|')
                                 + cell->addressLabel()->text()
                           : QStringLiteral("<not shown>"));
        }
        return texts;
    }
    // An entry of the member's book kept by the server; modified later is listed first.
    void serverEntry(const QString& book, const QString& name, const QString& mobile, const QString& modified,
                     const QString& isDefault = QStringLiteral("0"))
    {
        // A failed insert ends only this helper and not the calling test, though the test is
        // marked as failed. Region and street are fixed, and `modified` serves as both the
        // creation and the change time.
        ASSERT_TRUE(server->store().exec(
            QStringLiteral("INSERT INTO address_book (memNo, addressType, fullname, mobile, phone, qh, provinceName,"
                           " cityName, countyName, address, isDefault, createTm, modifiedTm)"
                           " VALUES (:memNo, :book, :name, :mobile, '', '', '广东省', '深圳市', '南山区', '科苑路1号',"
                           " :isDefault, :modified, :modified)"),
            {{QStringLiteral("memNo"), kMember}, {QStringLiteral("book"), book}, {QStringLiteral("name"), name},
             {QStringLiteral("mobile"), mobile}, {QStringLiteral("isDefault"), isDefault},
             {QStringLiteral("modified"), modified}}));
    }
    QStringList serverNames(const QString& book)
    {
        // Ordered by the id of the row and not by the time of change, so the order can differ from
        // the one the list shows.
        const auto rows = server->store().select(
            QStringLiteral("SELECT fullname FROM address_book WHERE memNo = :no AND addressType = :book"
                           " ORDER BY userAddressId"),
            {{QStringLiteral("no"), kMember}, {QStringLiteral("book"), book}});
        QStringList names;
        for (const QVariantMap& row : rows.value_or(QList<QVariantMap>()))
            names << row.value(QStringLiteral("fullname")).toString();
        return names;
    }
    QString alertText() const
    {
        const auto choices = ui::user::choicesOnScreen();
        // Title and message of the first choice on screen, joined by a slash, or an empty string
        // when there is none.
        return choices.isEmpty() ? QString() : choices.first()->title() + QLatin1Char('/') + choices.first()->message();
    }
    void snapshot(const QString& name) { ui::saveViewPng(window.get(), testing_support::outputFolder() + QStringLiteral("/") + name); }

    // Members are destroyed in reverse order, so the server declared first outlives the facade
    // whose requests it answers.
    std::unique_ptr<devserver::DevServer> server;
    platform::fakes::FakeKits kits;
    ScopedFacade facade;
    std::unique_ptr<ui::Window> window;
    // Raw pointers into the window's screens: they dangle once TearDown has reset the window, so
    // nothing may use them after that.
    AddressOpener* opener = nullptr;
    TRVNavigationController* navigation = nullptr;
};
