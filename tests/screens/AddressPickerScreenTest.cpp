#include "AddressPickerTestSupport.h"
#include "ScreenTestSupport.h"
#include "LongestValues.h"
#include "TextFitTestSupport.h"
#include "WordBreakChecks.h"

#include "DataController/Address/DataModel/Persistence/TRVRegionPersistentData.h"
#include "Persistence/TRVDatabase.h"
#include "Persistence/TRVPersistentData.h"
#include "Shell/TRVFirstOpenings.h"
#include "UI/Common/AddressPicker/AddressCollectionCell.h"
#include "UI/Common/AddressPicker/AddressCollectionReusableView.h"
#include "UI/Common/AddressPicker/TRVAddressPickerViewController.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Base/TRVPlaceNameScript.h"

#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "core/TextMeasure.h"
#include "testing/Snapshot.h"

#include "UserDefaults.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A screen that asks for a region the way the address and order forms do: a
// button pushes the picker, and the chosen place is shown in a label.
class PickerHostScreen : public TRVBaseViewController, public TRVAddressPickerViewDelegate
{
public:
    explicit PickerHostScreen(int moduleType)
        : m_moduleType(moduleType)
    {
        navigationItem()->setTitle(QStringLiteral("host"));
    }

    void didFinishedSelectedAddress(const TRVRegionPersistentData& address, int owner) override
    {
        chosen = address;
        ++reports;
        lastOwner = owner;
        placeLabel->setText(address.description());
    }

    ui::Button* chooseButton = nullptr;
    ui::Label* placeLabel = nullptr;
    QPointer<TRVAddressPickerViewController> picker;
    TRVRegionPersistentData chosen;
    int reports = 0;
    int lastOwner = -1;

protected:
    void viewDidLoad() override
    {
        TRVBaseViewController::viewDidLoad();
        chooseButton = new ui::Button(ui::Button::Type::System, view());
        chooseButton->setObjectName(QStringLiteral("chooseButton"));
        chooseButton->setTitle(QStringLiteral("choose"));
        chooseButton->setGeometry(20, 20, 280, 40);
        placeLabel = new ui::Label(view());
        placeLabel->setObjectName(QStringLiteral("placeLabel"));
        placeLabel->setGeometry(20, 80, 280, 40);
        connect(chooseButton, &ui::Button::clicked, this, [this] {
            picker = new TRVAddressPickerViewController;
            picker->setDelegate(this);
            picker->setModuleType(m_moduleType);
            picker->setAddressOwner(1);
            TRVPageUtility::pushViewController(picker, this, true);
        });
    }

private:
    int m_moduleType;
};

class AddressPickerScreen : public ScreenTest
{
protected:
    // `language`: the phone's preferred language, which picks the region table.
    void open(int moduleType, const QString& language = QStringLiteral("zh-Hans"))
    {
        platform::UserDefaults::standard().setStringList(QStringLiteral("AppleLanguages"), {language});
        host = new PickerHostScreen(moduleType);
        stack = TRVNavigationController::withStandardBar(host);
        window->setRootViewController(stack);
        ui::user::settle();
        ASSERT_TRUE(ui::user::tap(host->chooseButton));
        advance(TRVPageUtility::DelayMs);
        ASSERT_TRUE(host->picker);
        ASSERT_EQ(stack->topViewController(), host->picker.data());
    }

    ui::CollectionView* grid() const { return host->picker->addressCV(); }

    void tapPlace(const char* name) { address_picker::tapPlace(host->picker, name); }

    void tapHeaderButton(ui::Button* button, const char* title)
    {
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->isVisible()) << title;
        EXPECT_EQ(button->title(), QString::fromUtf8(title));
        ASSERT_TRUE(qobject_cast<AddressCollectionReusableView*>(button->parentWidget())) << "it lies on a header";
        ASSERT_TRUE(ui::user::tap(button));
        ui::user::settle();
    }

    void snapshot(const char* name)
    {
        const QString folder = testing_support::outputFolder() + QStringLiteral("/address-picker");
        QDir().mkpath(folder);
        EXPECT_TRUE(ui::saveViewPng(window.get(), folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
    }

    PickerHostScreen* host = nullptr;
    TRVNavigationController* stack = nullptr;
};

} // namespace

TEST_F(AddressPickerScreen, AUserTapsProvinceCityAndCountyAndTheFormHearsThePlace)
{
    // The mainland's names come in its own script: none of them asks the whole
    // gazetteer, which a first opening would wait a hundred milliseconds and more to read.
    const int decided = TRVPlaceNamesDecidedByGazetteer();
    open(TRVAddressPickerViewController::ServicePointModule);
    EXPECT_EQ(host->picker->regionSC()->titles(), (QStringList{"中国大陆", "港澳台"}));
    EXPECT_EQ(host->picker->addressCV()->y(), host->picker->searchBar()->height() + 49);
    EXPECT_EQ(host->picker->addressCV()->mapTo(window.get(), QPoint(0, grid()->height())).y(), window->height())
        << "the grid reaches down to the bottom of the window, not past it";
    snapshot("1-provinces");

    tapPlace("广东省");
    EXPECT_EQ(host->picker->provinceBtn()->title(), QStringLiteral("广东省"));
    snapshot("2-cities");
    tapPlace("深圳市");
    snapshot("3-counties");

    // Back to the cities with the city's button, and on to another county.
    tapHeaderButton(host->picker->cityBtn(), "深圳市");
    EXPECT_FALSE(host->picker->cityBtn()->isVisible());
    tapPlace("深圳市");
    tapPlace("南山区");
    EXPECT_EQ(host->reports, 1);
    EXPECT_EQ(host->lastOwner, 1);
    EXPECT_EQ(host->chosen.county_id(), QStringLiteral("440305"));
    EXPECT_EQ(host->chosen.city_id(), QStringLiteral("0755"));
    EXPECT_EQ(host->chosen.province_id(), QStringLiteral("440000"));
    EXPECT_EQ(host->chosen.country_id(), QStringLiteral("CN"));

    advance(TRVPageUtility::DelayMs);
    EXPECT_EQ(stack->topViewController(), host) << "the picker popped itself";
    EXPECT_EQ(host->placeLabel->text(), QStringLiteral("广东省 深圳市 南山区"));
    snapshot("4-chosen");
    EXPECT_EQ(TRVPlaceNamesDecidedByGazetteer(), decided) << "no name of the mainland's was looked up";
}

// The start-up makes the region file's working copy after its first frame (in a
// fresh home it is written and synced); the first picker then opens on it and
// writes nothing, so waits on no disk.
TEST_F(AddressPickerScreen, TheFirstPickerAfterTheStartUpsPreparationWritesNothing)
{
    const QString copy = TRVPersistentData::defaultDatabaseFolder() + QLatin1Char('/') +
                         TRVRegionPersistentData::regionDatabaseFileName();
    ASSERT_FALSE(QFileInfo::exists(copy)) << "a fresh home";
    TRVPrepareFirstOpenings();
    ASSERT_TRUE(QFileInfo::exists(copy)) << "the start-up made the copy";
    const quint64 changes = TRVDatabase::at(copy).changeCount();
    open(TRVAddressPickerViewController::ServicePointModule);
    EXPECT_NE(address_picker::visibleCell(host->picker, QStringLiteral("北京市")), nullptr) << "the provinces shown";
    EXPECT_EQ(TRVDatabase::at(copy).changeCount(), changes) << "the picker wrote to the region file";
}

TEST_F(AddressPickerScreen, HotCitiesTabsAndTheProvinceButtonOfTheFreightQuery)
{
    open(TRVAddressPickerViewController::FreightModule);
    EXPECT_EQ(host->picker->regionSC()->titles(), (QStringList{"中国大陆", "港澳台", "海外"}));

    // A hot city, then back with its button.
    tapPlace("北京市");
    tapHeaderButton(host->picker->hotCityBtn(), "北京市");
    // The Hong Kong, Macau and Taiwan tab ends at the region for this module.
    ASSERT_TRUE(ui::user::tap(host->picker->regionSC(), host->picker->regionSC()->segmentRect(1).center()));
    ui::user::settle();
    snapshot("5-hmt-tab");
    ASSERT_TRUE(ui::user::tap(host->picker->regionSC(), host->picker->regionSC()->segmentRect(0).center()));
    ui::user::settle();
    ASSERT_TRUE(ui::user::tap(host->picker->regionSC(), host->picker->regionSC()->segmentRect(2).center()));
    ui::user::settle();
    EXPECT_EQ(host->picker->rules().headerTitle(TRVAddressPickerRules::ListSection), QStringLiteral("选择国家"));
    snapshot("7-overseas-tab");
    ASSERT_TRUE(ui::user::tap(host->picker->regionSC(), host->picker->regionSC()->segmentRect(0).center()));
    ui::user::settle();
    tapPlace("浙江省");
    tapHeaderButton(host->picker->provinceBtn(), "浙江省");
    tapPlace("北京市"); // the hot city again: the first section is back
    snapshot("6-hot-counties");
    tapPlace("海淀区");
    EXPECT_EQ(host->reports, 1);
    EXPECT_EQ(host->chosen.city_id(), QStringLiteral("010"));
    EXPECT_EQ(host->chosen.province_name(), QStringLiteral("北京市"));
    EXPECT_EQ(host->chosen.county_name(), QStringLiteral("海淀区"));
}

TEST_F(AddressPickerScreen, TheSearchBarOnlyShowsItsCancelButtonAndTheBackButtonLeavesWithoutAChoice)
{
    open(TRVAddressPickerViewController::AddressBookModule);
    EXPECT_FALSE(host->picker->regionSC()) << "no tabs for the address book";
    EXPECT_EQ(host->picker->addressCV()->y(), host->picker->searchBar()->height());
    const int provinces = host->picker->rules().numberOfItems(TRVAddressPickerRules::ListSection);

    ASSERT_TRUE(ui::user::tap(host->picker->searchBar()));
    EXPECT_TRUE(host->picker->searchBar()->showsCancelButton());
    ui::user::type(host->picker->searchBar(), QStringLiteral("深圳"));
    EXPECT_EQ(host->picker->rules().numberOfItems(TRVAddressPickerRules::ListSection), provinces)
        << "typing filters nothing";

    auto* back = stack->view()->findChild<ui::Button*>(QStringLiteral("backBarButton"));
    ASSERT_TRUE(back);
    ASSERT_TRUE(ui::user::tap(back));
    advance(TRVPageUtility::DelayMs);
    EXPECT_EQ(stack->topViewController(), host);
    EXPECT_EQ(host->reports, 0);
}

TEST_F(AddressPickerScreen, AHongKongPhoneInTraditionalChineseChoosesItsDistrict)
{
    facade.facade.setCountryCode(2); // Hong Kong
    open(TRVAddressPickerViewController::AddressBookModule, QStringLiteral("zh-HK"));
    EXPECT_EQ(host->picker->rules().numberOfItems(TRVAddressPickerRules::HotSection), 0) << "no mainland hot cities";
    EXPECT_EQ(host->picker->navigationItem()->title(), QStringLiteral("選擇區域"));
    tapPlace("香港");
    tapPlace("九龍");
    snapshot("8-hong-kong-districts");
    tapPlace("深水埗區");
    EXPECT_EQ(host->reports, 1);
    EXPECT_EQ(host->chosen.country_id(), QStringLiteral("HK"));
    EXPECT_EQ(host->chosen.province_id(), QStringLiteral("852"));
    EXPECT_EQ(host->chosen.city_id(), QStringLiteral("85202"));
    EXPECT_EQ(host->chosen.county_id(), QStringLiteral("8520202"));
    advance(TRVPageUtility::DelayMs);
    EXPECT_EQ(host->placeLabel->text(), QStringLiteral("香港 九龍 深水埗區"));
}

TEST_F(AddressPickerScreen, AnEnglishPhoneInMacauChoosesItsParishInEnglish)
{
    facade.facade.setCountryCode(3); // Macau
    open(TRVAddressPickerViewController::AddressBookModule, QStringLiteral("en"));
    tapPlace("Macau");
    tapPlace("Taipa and Coloane");
    snapshot("10-macau-parishes-english");
    tapPlace("Nossa Senhora do Carmo (Taipa)");
    EXPECT_EQ(host->chosen.country_id(), QStringLiteral("MC"));
    EXPECT_EQ(host->chosen.province_id(), QStringLiteral("853"));
    EXPECT_EQ(host->chosen.county_id(), QStringLiteral("8530201"));
    EXPECT_EQ(host->chosen.county_name(), QStringLiteral("Nossa Senhora do Carmo (Taipa)"));
}

// The longest names of each region's places, at every level and in each
// script the picker shows them in, and the names that hold the longest word
// (not the same: a body's English name once ran its pinyin into one word of 51
// letters, wider than the phone), each whole in its cell and unbroken inside a
// word (the every-settle checks judge every cell shown on the way), and the
// longest country of the overseas tab.
TEST_F(AddressPickerScreen, TheLongestNamesOfEveryLevelReadWhole)
{
    using longest_values::Region;
    using longest_values::Script;
    const platform::Gazetteer& gazetteer = platform::Gazetteer::bundled();
    const struct
    {
        const char* name;
        const char* language;
        Region region;
        Script script;
    } cases[] = {
        {"mainland, simplified", "zh-Hans", Region::Mainland, Script::Simplified},
        {"mainland, English", "en", Region::Mainland, Script::English},
        {"Hong Kong, Macau and Taiwan, traditional", "zh-HK", Region::HMT, Script::Traditional},
        {"Hong Kong, Macau and Taiwan, English", "en", Region::HMT, Script::English},
    };
    using Pick = const platform::GazetteerPlace& (*)(Region, platform::GazetteerPlace::Level, Script);
    std::vector<std::pair<platform::GazetteerPlace::Level, Pick>> levelsAndPicks;
    for (const auto level : {platform::GazetteerPlace::Province, platform::GazetteerPlace::City,
                             platform::GazetteerPlace::District}) {
        for (const Pick pick : {&longest_values::longestPlace, &longest_values::placeWithLongestWord})
            levelsAndPicks.emplace_back(level, pick);
    }
    // The address books' picker shows the places of the device's country.
    const QStringList countries{QStringLiteral("CN"), QStringLiteral("TW"), QStringLiteral("HK"), QStringLiteral("MC")};
    for (const auto& c : cases) {
        for (const auto& [level, pick] : levelsAndPicks) {
            const platform::GazetteerPlace& place = pick(c.region, level, c.script);
            SCOPED_TRACE(std::string(c.name) + ": " + longest_values::nameIn(place, c.script).toStdString());
            const platform::GazetteerChain chain = gazetteer.chainOf(int(&place - gazetteer.places().constData()));
            facade.facade.setCountryCode(int(countries.indexOf(chain.country->id)));
            open(TRVAddressPickerViewController::AddressBookModule, QString::fromLatin1(c.language));
            for (const platform::GazetteerPlace* step : {chain.province, chain.city}) {
                if (!step || step == &place)
                    break;
                ASSERT_NO_FATAL_FAILURE(tapPlace(longest_values::nameIn(*step, c.script).toUtf8().constData()));
            }
            const QString name = longest_values::nameIn(place, c.script);
            AddressCollectionCell* cell = address_picker::visibleCell(host->picker, name);
            for (int swipes = 0; !cell && swipes < 12; ++swipes) {
                ASSERT_TRUE(ui::user::drag(grid(), QPoint(160, grid()->height() - 20), QPoint(160, grid()->height() / 3)));
                advance(2000);
                cell = address_picker::visibleCell(host->picker, name);
            }
            ASSERT_TRUE(cell);
            EXPECT_EQ(labelTextCut(cell->addressLbl()), QString());
            EXPECT_EQ(dataTextsCut(window.get()), QStringList());
            EXPECT_EQ(textsBrokenInsideWords(window.get()), QStringList());
        }
    }
    // The countries of the overseas tab, in Chinese and in English.
    for (const char* language : {"zh-Hans", "en"}) {
        SCOPED_TRACE(language);
        facade.facade.setCountryCode(0);
        open(TRVAddressPickerViewController::FreightModule, QString::fromLatin1(language));
        ASSERT_TRUE(ui::user::tap(host->picker->regionSC(), host->picker->regionSC()->segmentRect(2).center()));
        ui::user::settle();
        const TRVAddressPickerRules& rules = host->picker->rules();
        QString longest;
        for (int row = 0; row < rules.numberOfItems(TRVAddressPickerRules::ListSection); ++row) {
            const QString country = rules.itemText(TRVAddressPickerRules::ListSection, row);
            if (country.size() > longest.size())
                longest = country;
        }
        AddressCollectionCell* cell = address_picker::visibleCell(host->picker, longest);
        ASSERT_TRUE(cell) << longest.toStdString();
        EXPECT_EQ(labelTextCut(cell->addressLbl()), QString());
        EXPECT_EQ(dataTextsCut(window.get()), QStringList());
    }
}

// The header's buttons name the province and the city chosen, the way back to
// each: "黔西南布依族苗族自治州" read "黔西南布...族自治州", in English
// "Qianxina…efecture", cut in the middle in a button 100 wide. Each button
// shows its whole name, smaller down to the floor or wider where the header
// has the room, and the two stand apart inside it.
TEST_F(AddressPickerScreen, TheHeaderButtonsNameTheChosenProvinceAndCityWhole)
{
    using longest_values::Region;
    using longest_values::Script;
    const platform::Gazetteer& gazetteer = platform::Gazetteer::bundled();
    const auto chainOf = [&](const platform::GazetteerPlace& place) {
        return gazetteer.chainOf(int(&place - gazetteer.places().constData()));
    };
    const platform::GazetteerPlace* qianxinan = nullptr;
    for (const platform::GazetteerPlace& place : gazetteer.places()) {
        if (place.level == platform::GazetteerPlace::City && place.simplified == QStringLiteral("黔西南布依族苗族自治州"))
            qianxinan = &place;
    }
    ASSERT_NE(qianxinan, nullptr);
    const struct
    {
        const char* language;
        Script script;
        const platform::GazetteerPlace* city;
    } cases[] = {
        {"zh-Hans", Script::Simplified, qianxinan},
        {"en", Script::English, qianxinan},
        {"zh-Hans", Script::Simplified,
         &longest_values::longestPlace(Region::Mainland, platform::GazetteerPlace::City, Script::Simplified)},
        {"en", Script::English,
         &longest_values::longestPlace(Region::Mainland, platform::GazetteerPlace::City, Script::English)},
        {"en", Script::English,
         &longest_values::placeWithLongestWord(Region::Mainland, platform::GazetteerPlace::City, Script::English)},
    };
    facade.facade.setCountryCode(0);
    for (const auto& c : cases) {
        const platform::GazetteerChain chain = chainOf(*c.city);
        const QString province = longest_values::nameIn(*chain.province, c.script);
        const QString city = longest_values::nameIn(*c.city, c.script);
        SCOPED_TRACE(province.toStdString() + " / " + city.toStdString());
        open(TRVAddressPickerViewController::AddressBookModule, QString::fromLatin1(c.language));
        ASSERT_NO_FATAL_FAILURE(tapPlace(province.toUtf8().constData()));
        ASSERT_NO_FATAL_FAILURE(tapPlace(city.toUtf8().constData()));
        ui::Button* provinceButton = host->picker->provinceBtn();
        ui::Button* cityButton = host->picker->cityBtn();
        ASSERT_TRUE(cityButton->isVisible()) << "the city's places are shown under the way back";
        EXPECT_EQ(provinceButton->title(), province);
        EXPECT_EQ(cityButton->title(), city);
        snapshot("header-buttons");
        const QWidget* header = cityButton->parentWidget();
        for (const ui::Button* button : {provinceButton, cityButton}) {
            SCOPED_TRACE(button->title().toStdString());
            EXPECT_LE(ui::textAdvance(button->title(), button->font()), button->titleRect().width() + 0.5)
                << "at " << button->font().pixelSize() << " px in " << button->titleRect().width();
            EXPECT_GE(button->x(), 0);
            EXPECT_LE(button->geometry().right(), header->width() - 1);
        }
        EXPECT_LT(provinceButton->geometry().right(), cityButton->x());
        EXPECT_EQ(dataTextsCut(window.get()), QStringList());
    }
}

namespace {

// Names as the region database writes them: each reads whole in its cell,
// on one line where a column holds it, else parted between whole words or at
// a bracket, never inside a name ("新疆维吾尔自治" over "区" was), never cut;
// the cell's width follows from the name alone.
TEST(AddressCollectionCellTest, EachNameTakesItsColumnsAndLines)
{
    struct Case
    {
        const char* name;
        int columns;
        QStringList lines;
    } cases[] = {
        {"北京市", 1, {"北京市"}},
        {"广西壮族自治区", 1, {"广西壮族自治区"}},
        {"凉山彝族自治州", 1, {"凉山彝族自治州"}},
        {"新疆维吾尔自治区", 2, {"新疆维吾尔自治区"}},
        {"阿坝藏族羌族自治州", 2, {"阿坝藏族羌族自治州"}},
        {"嘉模堂区（氹仔）", 1, {"嘉模堂区", "（氹仔）"}},
        {"United States", 1, {"United States"}},
        {"Lin'an District", 1, {"Lin'an District"}},
        {"Nossa Senhora do Carmo (Taipa)", 2, {"Nossa Senhora do Carmo", "(Taipa)"}},
    };
    AddressCollectionCell cell;
    cell.show(); // a hidden cell hears of its new size only when shown
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        SCOPED_TRACE(c.name);
        const QSize size = AddressCollectionCell::sizeForName(name);
        EXPECT_EQ(size.width(), c.columns * 96 + (c.columns - 1) * AddressCollectionCell::Spacing);
        cell.resize(size);
        cell.addressLbl()->setText(name);
        EXPECT_EQ(cell.addressLbl()->shownLines(), c.lines);
    }
}

} // namespace
