// The screens of people and accounts in every region (the address books and
// their forms, the order forms with an entry chosen, the member tab and the
// account screens, the message centre, coupons and cards, the check-in), opened as a
// person opens them with the longest values their sources hold: the members'
// names and every entry of their address books at the longest name, a
// twenty-digit mobile, the region's longest province, city and district
// names in the region's script and a long detail address. Every text of data
// reads whole, no line breaks a word. The screens of an entry's places are
// opened once more with the places in English, as a phone set to English
// picks them on the mainland and in Hong Kong, Macau and Taiwan.
#include "ControlGridChecks.h"
#include "LongestValues.h"
#include "PaintedTextChecks.h"
#include "ScreenLayoutTestSupport.h"
#include "ScreenOpenings.h"
#include "TextFitTestSupport.h"
#include "WordBreakChecks.h"

#include "UI/Common/FillOrder/TRVFillOrderCells.h"
#include "UI/Common/AddressForm/TRVRegionalAddressFormViewController.h"
#include "UI/HKMCTW/MyLanx/AddressBook/TRVAddressBookViewController_HMT.h"
#include "UI/Overseas/MyLanx/AddressBook/TRVAddressBookCell_OS.h"
#include "UI/Overseas/MyLanx/AddressBook/TRVAddressBookViewController_OS.h"

#include "controls/Label.h"
#include "core/WordBreaks.h"

#include "handlers/MemberSupport.h"
#include "store/Store.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <optional>

namespace {

using namespace screen_openings;
using longest_values::Region;
using longest_values::Script;

// The openings of the tables that show people and accounts.
const QSet<QString>& peopleScreens()
{
    static const QSet<QString> names{
        QStringLiteral("MainlandMessages"),        QStringLiteral("MainlandMemberTab"),
        QStringLiteral("MainlandCheckIn"),         QStringLiteral("MainlandAccountFromTheMemberTab"),
        QStringLiteral("MainlandAddressBook"),     QStringLiteral("MainlandReceiverBook"),
        QStringLiteral("MainlandCards"),           QStringLiteral("MainlandChangeName"),
        QStringLiteral("MainlandAddressChange"),   QStringLiteral("MainlandMerchantCoupon"),
        QStringLiteral("HongKongMessages"),
        QStringLiteral("HongKongMemberTab"),       QStringLiteral("HongKongAccount"),
        QStringLiteral("HongKongAddressBook"),     QStringLiteral("HongKongAddressForm"),
        QStringLiteral("OverseasMessages"),        QStringLiteral("OverseasOtherMessage"),
        QStringLiteral("OverseasPhotoMessage"),    QStringLiteral("OverseasPickUpMessage"),
        QStringLiteral("OverseasMemberTab"),       QStringLiteral("OverseasAccount"),
        QStringLiteral("OverseasAddressBook"),     QStringLiteral("OverseasAddressForm"),
        QStringLiteral("MainlandOrder"),           QStringLiteral("HongKongOrder"),
        QStringLiteral("OverseasOrder"),
    };
    return names;
}

// Every region's order form with an entry of the member's book (at the
// longest values) chosen as the sender and, on the mainland, as the receiver.
const std::vector<ScreenCase>& orderFormsWithParties()
{
    static const std::vector<ScreenCase> forms{
        {"MainlandOrderFormWithParties", Mainland, Regional,
         [](ScreenOpenings& t) {
             const QString name = longest_values::longestPersonName(Script::Simplified);
             ASSERT_NO_FATAL_FAILURE(t.openOrderFormWithParties(name, name));
         }},
        {"HongKongOrderFormWithASender", HongKong, Regional, [](ScreenOpenings& t) { ASSERT_NE(t.orderFormWithASender(), nullptr); }},
        {"MacauOrderFormWithASender", Macau, Regional, [](ScreenOpenings& t) { ASSERT_NE(t.orderFormWithASender(), nullptr); }},
        {"TaiwanOrderFormWithASender", Taiwan, Regional, [](ScreenOpenings& t) { ASSERT_NE(t.orderFormWithASender(), nullptr); }},
        {"OverseasOrderFormWithASender", Japan, Regional, [](ScreenOpenings& t) { ASSERT_NE(t.orderFormWithASender(), nullptr); }},
    };
    return forms;
}

// The address form of an entry of the member's book (at the longest values),
// opened from the book as a member opens it to change the entry.
template <class Book> void openFormOfFirstEntry(ScreenOpenings& t)
{
    ASSERT_NO_FATAL_FAILURE(t.push(new Book(0)));
    auto* book = t.top<Book>();
    ASSERT_NE(book, nullptr);
    t.tapRow(book->tableview(), {0, 0});
    ASSERT_NE(t.top<TRVRegionalAddressFormViewController>(), nullptr) << "the entry's form";
}

const std::vector<ScreenCase>& entryForms()
{
    static const std::vector<ScreenCase> forms{
        {"HongKongAddressFormOfAnEntry", HongKong, Regional, openFormOfFirstEntry<TRVAddressBookViewController_HMT>},
        {"OverseasAddressFormOfAnEntry", UnitedStates, Regional, openFormOfFirstEntry<TRVAddressBookViewController_OS>},
    };
    return forms;
}

std::vector<ScreenCase> cases()
{
    std::vector<ScreenCase> found;
    for (const std::vector<ScreenCase>* table : {&mainlandScreens(), &regionalScreens()})
        for (const ScreenCase& c : *table)
            if (peopleScreens().contains(QString::fromLatin1(c.name)))
                found.push_back(c);
    found.insert(found.end(), orderFormsWithParties().begin(), orderFormsWithParties().end());
    found.insert(found.end(), entryForms().begin(), entryForms().end());
    return found;
}

class PeopleScreensAtLongestTest : public ScreenOpenings, public testing::WithParamInterface<ScreenCase>
{
protected:
    // Every member's name and every address-book entry of the stand-in
    // server at the longest values of the region of `country`; the places in
    // `placesScript` where given (as a phone set to English picks them).
    void fillWithLongestValues(int country, std::optional<Script> placesScript = std::nullopt)
    {
        const Script script = scriptOf(country);
        const longest_values::EntryPlace place =
            longest_values::longestEntryPlace(regionOf(country), placesScript.value_or(script));
        const QString name = longest_values::longestPersonName(script);
        ASSERT_EQ(name.size(), devserver::kNickNameMaxLength);
        ASSERT_TRUE(server->store().exec(QStringLiteral("UPDATE member SET name = :name"), {{QStringLiteral("name"), name}}));
        ASSERT_TRUE(server->store().exec(
            QStringLiteral("UPDATE address_book SET fullname = :name, mobile = :mobile, countryName = COALESCE(:country, ''), provinceName = COALESCE(:province, ''),"
                           " cityName = COALESCE(:city, ''), countyName = COALESCE(:district, ''), address = :address"),
            {{QStringLiteral("name"), name},
             {QStringLiteral("mobile"), kLongestMobile},
             {QStringLiteral("country"), place.country},
             {QStringLiteral("province"), place.province},
             {QStringLiteral("city"), place.city},
             {QStringLiteral("district"), place.district},
             {QStringLiteral("address"), longest_values::longestDetailAddress(script)}}));
        // Every order's sender is such an entry, as the order form sends one.
        const QJsonObject sender{{QStringLiteral("countryName"), place.country},
                                 {QStringLiteral("provinceName"), place.province},
                                 {QStringLiteral("cityName"), place.city},
                                 {QStringLiteral("districtName"), place.district},
                                 {QStringLiteral("address"), longest_values::longestDetailAddress(script)},
                                 {QStringLiteral("contactName"), name},
                                 {QStringLiteral("contactTel"), kLongestMobile}};
        ASSERT_TRUE(server->store().exec(QStringLiteral("UPDATE member_order SET sendInfo = :sender"),
                                         {{QStringLiteral("sender"), QString::fromUtf8(QJsonDocument(sender).toJson(
                                                                         QJsonDocument::Compact))}}));
        // Every monthly-settlement card at the longest number and memo.
        ASSERT_TRUE(server->store().exec(QStringLiteral("UPDATE monthly_card SET cardNumber = :number, note = :memo"),
                                         {{QStringLiteral("number"), longest_values::longestCardNumber()},
                                          {QStringLiteral("memo"), longest_values::longestCardMemo(script)}}));
        // Checked in today: the check-in button then names tomorrow's points on its second line.
        ASSERT_TRUE(server->store().exec(QStringLiteral("CREATE TABLE IF NOT EXISTS member_checkin"
                                                        " (memNo TEXT NOT NULL, day TEXT NOT NULL, PRIMARY KEY (memNo, day))")));
        ASSERT_TRUE(server->store().exec(QStringLiteral("INSERT INTO member_checkin (memNo, day) SELECT memNo, :day FROM member"),
                                         {{QStringLiteral("day"), QDate::currentDate().toString(Qt::ISODate)}}));
    }

    // Opens the screen of `c` as a person opens it, its picture saved as
    // `picture` and the case's name, and judges every text of it.
    void openAndJudge(const ScreenCase& c, const QString& picture)
    {
        ASSERT_NO_FATAL_FAILURE(launch(c.country));
        ASSERT_NO_FATAL_FAILURE(logInFor(c));
        settleDown();
        ASSERT_NO_FATAL_FAILURE(c.open(*this));
        settleDown();
        saveWindow(picture + QString::fromLatin1(c.name) + QStringLiteral(".png"));
        EXPECT_EQ(dataTextsCut(delegate->window()), QStringList());
        EXPECT_EQ(textsBrokenInsideWords(delegate->window()), QStringList());
        // A row grown for its texts keeps its neighbours clear and in line.
        EXPECT_EQ(controlsDrawnOver(delegate->window()), QStringList());
        EXPECT_EQ(controlsOutOfLine(delegate->window()), QStringList());
        // A book or the cards managed lay their rows out again: judged in that mode too.
        ASSERT_NO_FATAL_FAILURE(judgeInEveryListMode([this] {
            EXPECT_EQ(dataTextsCut(delegate->window()), QStringList());
            EXPECT_EQ(rowsShorterThanTheirTexts(delegate->window()), QStringList());
            EXPECT_EQ(controlsDrawnOver(delegate->window()), QStringList());
        }));
    }

    // The address form saves a mobile whatever its length; twenty digits are
    // the most its tests type.
    static inline const QString kLongestMobile = QStringLiteral("13800138000123456789");
};

TEST_P(PeopleScreensAtLongestTest, EveryTextOfDataReadsWhole)
{
    const ScreenCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(fillWithLongestValues(c.country));
    openAndJudge(c, QStringLiteral("longest-"));
}

// The currency options hang below the value row: under a sender's row grown
// for a long entry they move down with it instead of covering the value.
TEST_F(PeopleScreensAtLongestTest, CurrencyOptionsHangBelowTheValueUnderAGrownSender)
{
    ASSERT_NO_FATAL_FAILURE(fillWithLongestValues(HongKong));
    ASSERT_NO_FATAL_FAILURE(launch(HongKong));
    ASSERT_NO_FATAL_FAILURE(logInAsRegionalMember(false));
    settleDown();
    TRVRegionalOrderFormViewController* form = orderFormWithASender();
    ASSERT_NE(form, nullptr);
    settleDown();
    using Field = TRVRegionalOrderFormViewController::Field;
    ASSERT_GT(form->cell(Field::Sender)->height(), 60) << "the sender's row grew for its texts";
    ASSERT_NO_FATAL_FAILURE(tap(form->currencyButton()));
    ui::Button* first = form->currencyOption(0);
    ASSERT_TRUE(first->isVisible());
    const TRVFillOrderCell* value = form->cell(Field::Value);
    EXPECT_EQ(first->y(), value->mapTo(form->fillOrderTV(), QPoint(0, value->height())).y());
    EXPECT_EQ(controlsDrawnOver(delegate->window()), QStringList());
}

// A name of English words beside a twenty-digit mobile keeps the room of its
// longest word, in the book and in the sender picker the order form opens:
// the number takes a smaller size rather than the name a broken word.
TEST_F(PeopleScreensAtLongestTest, TheOverseasBookShowsEveryNameWithItsWordsWhole)
{
    ASSERT_NO_FATAL_FAILURE(fillWithLongestValues(Japan));
    ASSERT_NO_FATAL_FAILURE(launch(Japan));
    ASSERT_NO_FATAL_FAILURE(logInAsRegionalMember(true));
    settleDown();
    const auto namesBroken = [this] {
        QStringList broken;
        for (const TRVAddressBookCell_OS* row : delegate->window()->findChildren<TRVAddressBookCell_OS*>()) {
            if (!row->isVisible())
                continue;
            const ui::Label* name = row->nameLabel();
            if (!ui::wrapsWhole(name->text(), name->font(), name->width()))
                broken << QStringLiteral("%1 in %2").arg(name->text()).arg(name->width());
            EXPECT_EQ(labelTextCut(row->phoneLabel()), QString());
        }
        return broken;
    };
    tapTile("fillOrderTile");
    auto* form = top<TRVRegionalOrderFormViewController>();
    ASSERT_NE(form, nullptr);
    tapRow(form->fillOrderTV(), {0, 0});
    ASSERT_NE(top<TRVAddressBookViewController_OS>(), nullptr) << "the sender picker";
    ASSERT_FALSE(delegate->window()->findChildren<TRVAddressBookCell_OS*>().isEmpty());
    EXPECT_EQ(namesBroken(), QStringList());
    ASSERT_NO_FATAL_FAILURE(push(new TRVAddressBookViewController_OS(0)));
    EXPECT_EQ(namesBroken(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Screens, PeopleScreensAtLongestTest, testing::ValuesIn(cases()), CaseName());

// On the mainland and in Hong Kong, Macau and Taiwan a phone set to English
// picks an entry's places by their English names (the region database's),
// which are longer than the region's own: the screens that show an entry's
// or an order party's places, at the longest of those.
class EnglishPlacesAtLongestTest : public PeopleScreensAtLongestTest
{
};

std::vector<ScreenCase> screensOfPlaces()
{
    static const QRegularExpression ofPlaces(QStringLiteral("Address|Book|Order"));
    std::vector<ScreenCase> found;
    for (const ScreenCase& c : cases())
        if (!isOverseas(c.country) && QString::fromLatin1(c.name).contains(ofPlaces))
            found.push_back(c);
    return found;
}

TEST_P(EnglishPlacesAtLongestTest, EveryPlaceReadsWhole)
{
    const ScreenCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(fillWithLongestValues(c.country, Script::English));
    openAndJudge(c, QStringLiteral("longest-english-places-"));
}

INSTANTIATE_TEST_SUITE_P(Screens, EnglishPlacesAtLongestTest, testing::ValuesIn(screensOfPlaces()), CaseName());

} // namespace
