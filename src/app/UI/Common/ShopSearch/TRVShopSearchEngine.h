#pragma once

#include "DataController/Address/DataModel/Persistence/TRVRegionPersistentData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopSummaryItemOutputUIData.h"
#include "UI/Common/Shop/TRVShopRules.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;
class TRVAnswerTickets;
class TRVOutputUIData;

namespace ui {
class Label;
class TableView;
class TextField;
}

// The widget-free rules of the service-point search.
namespace TRVShopSearchRules {

// The server is asked only with a city code and a position: without a city it
// answers points of nowhere in particular.
bool canAsk(const QString& cityID, const QString& latitude, const QString& longitude);

// What the district button shows for a chosen region: its county; a region
// without a county shows its whole description where the policy says so.
QString regionLabelText(const TRVRegionPersistentData& region, bool wholeRegionWithoutCounty);

} // namespace TRVShopSearchRules

// What a region changes in the search, beyond its layout.
struct TRVShopSearchPolicy
{
    // The regional filter panel: a store type and a service content go with the request.
    bool sendsFilter = false;
    // A chosen region without a county is shown by its whole description.
    bool wholeRegionWithoutCounty = false;
};

// The search both regions' service-point screens run: the district chosen
// (located, picked or taken from an address book), the "$#$" history of the
// last searches, the request for the points near a geocoded position through
// the facade with its answer ticket, and the points of the answer. The screen
// keeps its layout and its own geocoding; this keeps the state and the rules.
class TRVShopSearchEngine
{
public:
    TRVShopSearchEngine(TRVAnswerTickets& tickets, TRVShopSearchPolicy policy);

    static const QColor& hintColor();

    // The history, newest first, shared by every region's search.
    static QStringList history();
    // Stores a search made in `region` with `keyword`; made with an entry of
    // the member's book (its district or its street), it leaves the history
    // with the member.
    void remember(const QString& region, const QString& keyword) const;
    static void clearHistory();
    static void forget(const QString& entry);

    // The district the next search is made in.
    const QString& regionStr() const { return m_regionStr; }
    // A district named by text (located, or a remembered search's): no
    // chosen region goes with it. `shown` is what the district button shows for it.
    void setRegionStr(const QString& region, const QString& shown = QString())
    {
        m_regionStr = region;
        m_regionShown = region.isEmpty() ? QString() : shown;
        m_selectedAddress = TRVRegionPersistentData();
        m_districtFromBook = false;
        m_shownDistrictFromBook = false;
    }
    // What the district button shows for the district the next search is made in.
    const QString& regionShown() const { return m_regionShown; }
    const TRVRegionPersistentData& selectedAddress() const { return m_selectedAddress; }
    // Takes a chosen region and answers what its button shows. A street
    // taken from the book before stays the member's.
    QString takeRegion(const TRVRegionPersistentData& region);
    // Takes the district of an entry of the member's address book, whose
    // street the screen puts in its field: both are the member's.
    QString takeBookEntry(const TRVRegionPersistentData& region);
    // Takes a search tapped back from the history, whose keyword the screen
    // puts in its field and whose district on the button (`takesDistrict`:
    // also as the district of the next search). A search made with an entry
    // of the member's book is the member's still, however it came back.
    void recall(const QString& entry, bool takesDistrict);
    // What of an entry of the member's book a search still holds: its street,
    // its district, or a district only the button shows (a member's search
    // tapped back from the history, where the next search keeps its district).
    enum class BookEntry { None, Street, StreetAndDistrict, StreetAndShownDistrict };
    // The member left: the street taken from the member's book (whatever
    // district was picked after it, or tapped back from the history), the
    // district when it is still the entry's, the position found for them and
    // the points around it are forgotten. Answers what there was (the screen
    // then clears it).
    BookEntry forgetBookEntry();
    // What a screen shows of a forgotten book entry goes: the street field
    // emptied, the district button back to "选择地区" when the district was
    // the entry's (or back to the district in force when only the button
    // showed the entry's), the history shown again.
    void clearShownEntry(BookEntry forgotten, ui::Label* region, ui::TextField* street, QWidget* emptyHistory,
                         ui::TableView* list) const;
    // The district button's text and colour: "选择地区" in grey when there is none.
    static void showRegion(ui::Label* label, const QString& name);
    // Whether the district button shows a district (an empty located one included).
    static bool showsRegion(const ui::Label* label);

    void setPosition(const QString& latitude, const QString& longitude);
    void setCity(const QString& cityID) { m_searchCity = cityID; }
    const QString& searchCity() const { return m_searchCity; }

    // A search starts (the return key): what an earlier one still brings, its
    // position or its points, no longer applies, so that a late answer never
    // shows its points under the new keyword. Answers the search's number,
    // which its geocoding's answer hands to isCurrent().
    int begin();
    bool isCurrent(int search) const { return search == m_searchNumber; }

    // Asks for a page of points near the position; only the latest request's
    // answer is taken. Answers false, asking nothing, without a city or a position.
    bool ask(int page, int storeType = 0, int serviceContent = 0);
    // Takes the answer when it is this search's: the points, none on a failure.
    // Answers false for another screen's list.
    bool takeAnswer(const TRVOutputUIData* data);
    // The points shown: those of the answer that pass the service filter.
    const QList<TRVShopSummaryItemOutputUIData>& shops() const { return m_shops; }
    // The regional panel's service choice (TRVShopRules::ServiceFilter). The
    // server does not filter by it, so the answer's points are filtered here:
    // a list headed "自取服务" never shows a point that only takes parcels to send.
    void setServiceFilter(int serviceCode);
    // An answer was taken (its points may all be filtered out).
    bool answered() const { return m_answered; }

private:
    TRVAnswerTickets& m_tickets;
    TRVShopSearchPolicy m_policy;
    QString m_regionStr;
    QString m_regionShown;
    TRVRegionPersistentData m_selectedAddress;
    // The street field holds a street of the member's book (edited or not).
    bool m_streetFromBook = false;
    // The district is still the one taken from the member's book.
    bool m_districtFromBook = false;
    // The district button shows the district of a member's search tapped back
    // from the history, while the search keeps the district in force.
    bool m_shownDistrictFromBook = false;
    QString m_searchLatitude;
    QString m_searchLongitude;
    QString m_searchCity;
    QList<TRVShopSummaryItemOutputUIData> m_answer;
    QList<TRVShopSummaryItemOutputUIData> m_shops;
    int m_serviceFilter = TRVShopRules::AnyService;
    bool m_answered = false;
    int m_searchNumber = 0;
    void showAnswer();
};
