/*
 * Keeps the state of one service-point search between the screen's events. A district is taken,
 * begin() voids the earlier search, setCity() and setPosition() supply the place, ask() sends the
 * request, and takeAnswer() turns the reply into points. The reply is held whole in m_answer, and
 * m_shops is derived from it by the service filter, so a new filter needs no new request. Three
 * flags tell which parts came from the member's address book; they steer where remember() stores
 * an entry and what forgetBookEntry() wipes.
 */
#include "UI/Common/ShopSearch/TRVShopSearchEngine.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Common/TRVAnswerTickets.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopInputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopListOutputUIData.h"
#include "DataController/TRVDataControllerInterface.h"
#include "DataController/TRVDataControllerManager.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVPlaceNameScript.h"
#include "UI/Common/Shop/TRVShopRules.h"

#include "controls/Label.h"
#include "text/TextField.h"
#include "table/TableView.h"

bool TRVShopSearchRules::canAsk(const QString& cityID, const QString& latitude, const QString& longitude)
{
    // Only emptiness is tested: a position of "0", "0" passes.
    return !cityID.isEmpty() && !latitude.isEmpty() && !longitude.isEmpty();
}

QString TRVShopSearchRules::regionLabelText(const TRVRegionPersistentData& region, bool wholeRegionWithoutCounty)
{
    if (wholeRegionWithoutCounty && region.county_name().isEmpty())
        return TRVRegionDescriptionInRegionScript(region);
    return TRVPlaceNameInRegionScript(region.county_name(), {region.province_name(), region.city_name()});
}

TRVShopSearchEngine::TRVShopSearchEngine(TRVAnswerTickets& tickets, TRVShopSearchPolicy policy)
    : m_tickets(tickets), m_policy(policy)
{
}

const QColor& TRVShopSearchEngine::hintColor()
{
    static const QColor hint(190, 190, 190);
    return hint;
}

QStringList TRVShopSearchEngine::history()
{
    return TRVPersistentManager::getInstance().m_shopSearchHistory().value_or(QStringList());
}

void TRVShopSearchEngine::remember(const QString& region, const QString& keyword) const
{
    const QString entry = TRVShopRules::historyEntry(region, keyword);
    // Both flags count: after takeBookEntry(), recalling a non-member's entry without its district
    // clears the street flag but leaves the district the member's. The shown-district flag needs
    // no test, since it is never set while the street flag is clear.
    if (m_streetFromBook || m_districtFromBook)
        TRVPersistentManager::getInstance().addMembersShopSearchHistory(entry);
    else
        TRVPersistentManager::getInstance().addShopSearchHistory(entry);
}

void TRVShopSearchEngine::clearHistory() { TRVPersistentManager::getInstance().removeAllShopSearchHistory(); }

void TRVShopSearchEngine::forget(const QString& entry)
{
    TRVPersistentManager::getInstance().removeObjectsInsearchHistory({entry});
}

QString TRVShopSearchEngine::takeRegion(const TRVRegionPersistentData& region)
{
    m_selectedAddress = region;
    // The search keeps the full description while the button may show just the county, so the two
    // strings can differ.
    m_regionStr = region.description();
    m_districtFromBook = false;
    m_shownDistrictFromBook = false;
    m_regionShown = TRVShopSearchRules::regionLabelText(region, m_policy.wholeRegionWithoutCounty);
    return m_regionShown;
}

QString TRVShopSearchEngine::takeBookEntry(const TRVRegionPersistentData& region)
{
    // takeRegion() clears m_districtFromBook, so the flags are set after it.
    const QString shown = takeRegion(region);
    m_districtFromBook = true;
    m_streetFromBook = true;
    return shown;
}

void TRVShopSearchEngine::recall(const QString& entry, bool takesDistrict)
{
    const TRVShopRules::HistoryParts parts = TRVShopRules::splitHistoryEntry(entry);
    const bool members = TRVPersistentManager::getInstance().isMembersShopSearch(entry);
    if (takesDistrict) {
        setRegionStr(parts.hasRegion ? parts.region : QString(), TRVShopRules::lastRegionWord(parts.region));
        // Set after setRegionStr(), which clears both district flags. An entry without a region
        // leaves an empty district that is nobody's.
        m_districtFromBook = members && parts.hasRegion;
    } else {
        // The district in force stays, and so does its own flag; both district flags can therefore
        // be true at once.
        m_shownDistrictFromBook = members && parts.hasRegion;
    }
    m_streetFromBook = members;
}

TRVShopSearchEngine::BookEntry TRVShopSearchEngine::forgetBookEntry()
{
    if (!m_streetFromBook && !m_districtFromBook && !m_shownDistrictFromBook)
        return BookEntry::None;
    // Worked out before the flags are cleared. The district in force is tested first: when it goes
    // too, the button has no district to fall back to, even if it showed another one.
    const BookEntry forgotten = m_districtFromBook        ? BookEntry::StreetAndDistrict
                                : m_shownDistrictFromBook ? BookEntry::StreetAndShownDistrict
                                                          : BookEntry::Street;
    // A district picked after the book entry is not the member's and survives, with its label, for
    // clearShownEntry() to show again.
    if (m_districtFromBook) {
        m_regionStr.clear();
        m_regionShown.clear();
        m_selectedAddress = TRVRegionPersistentData();
    }
    m_streetFromBook = false;
    m_districtFromBook = false;
    m_shownDistrictFromBook = false;
    // With these empty, ask() refuses until a new city and position are set.
    m_searchLatitude.clear();
    m_searchLongitude.clear();
    m_searchCity.clear();
    m_answer.clear();
    m_shops.clear();
    m_answered = false;
    // A search under way for the entry's street brings nothing any more.
    begin();
    return forgotten;
}

void TRVShopSearchEngine::clearShownEntry(BookEntry forgotten, ui::Label* region, ui::TextField* street,
                                          QWidget* emptyHistory, ui::TableView* list) const
{
    if (forgotten == BookEntry::None)
        return;
    if (forgotten == BookEntry::StreetAndDistrict)
        showRegion(region, QString());
    else if (forgotten == BookEntry::StreetAndShownDistrict)
        showRegion(region, m_regionShown);
    street->setText(QString());
    emptyHistory->setVisible(history().isEmpty());
    // forgetBookEntry() has already emptied the points, so the reload brings up history rows.
    list->reloadData();
}

void TRVShopSearchEngine::showRegion(ui::Label* label, const QString& name)
{
    label->setText(name.isEmpty() ? TRVLocalizedString("选择地区") : name);
    label->setTextColor(name.isEmpty() ? hintColor() : QColor(Qt::black));
}

bool TRVShopSearchEngine::showsRegion(const ui::Label* label)
{
    // The placeholder text itself marks "no district", so this must stay the same string as in
    // showRegion().
    return label->text() != TRVLocalizedString("选择地区");
}

void TRVShopSearchEngine::setPosition(const QString& latitude, const QString& longitude)
{
    m_searchLatitude = latitude;
    m_searchLongitude = longitude;
}

int TRVShopSearchEngine::begin()
{
    m_tickets.clear();
    // Geocoding answers carry no ticket here, so the number rules them out: once search 4 begins,
    // isCurrent(3) is false.
    return ++m_searchNumber;
}

bool TRVShopSearchEngine::ask(int page, int storeType, int serviceContent)
{
    // Tested before the tickets are cleared, so a refused call leaves an earlier request still
    // awaited.
    if (!TRVShopSearchRules::canAsk(m_searchCity, m_searchLatitude, m_searchLongitude))
        return false;
    TRVShopListInputUIData input;
    input.setCityID(m_searchCity);
    input.setPageNumber(QString::number(page));
    input.setPageSize(QStringLiteral("10"));
    // Without this policy the storeType and serviceContent arguments have no effect.
    if (m_policy.sendsFilter) {
        input.setStoreType(storeType);
        input.setServiceContent(serviceContent);
    }
    input.setLongitude(m_searchLongitude);
    input.setLatitude(m_searchLatitude);
    // Only the latest search's points are shown; the map under the screen
    // asks for points too.
    m_tickets.clear();
    m_tickets.hold(TRVDataControllerManager::getInstance().getShopListByData(&input));
    return true;
}

bool TRVShopSearchEngine::takeAnswer(const TRVOutputUIData* data)
{
    if (!m_tickets.take(data))
        return false;
    const auto* list = TRVDataControllerInterface::recordAs<TRVShopListOutputUIData>(data);
    // The new points replace the old ones whatever page was asked; nothing is appended. A failed
    // answer empties the list yet still counts as answered.
    m_answer = list && list->isSuccess() ? list->results() : QList<TRVShopSummaryItemOutputUIData>();
    m_answered = true;
    showAnswer();
    return true;
}

void TRVShopSearchEngine::setServiceFilter(int serviceCode)
{
    // The choice outlasts the answer: later answers pass through it too, and forgetBookEntry()
    // does not reset it.
    m_serviceFilter = serviceCode;
    showAnswer();
}

void TRVShopSearchEngine::showAnswer()
{
    // Every point passes when no service is chosen: the answer's are shared as they came.
    if (m_serviceFilter == TRVShopRules::AnyService) {
        m_shops = m_answer;
        return;
    }
    m_shops.clear();
    for (const TRVShopSummaryItemOutputUIData& point : m_answer)
        if (TRVShopRules::offersService(point.serviceContent(), m_serviceFilter))
            m_shops.append(point);
}
