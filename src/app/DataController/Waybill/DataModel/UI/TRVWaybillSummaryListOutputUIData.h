#pragma once

#include "DataController/Waybill/DataModel/Persistence/TRVWaybillPersistentData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillPageOutputUIData.h"

#include <QStringList>

#include <algorithm>
#include <optional>

// One page of a member's received or sent waybill list, entries of kind
// Item; entries whose deletion is pending are left out. A page built from
// the list cache has isCache true.
template <class Item> class TRVWaybillSummaryListOutputUIData : public TRVWaybillPageOutputUIData<Item>
{
public:
    bool isCache() const { return m_isCache; }
    void setIsCache(bool isCache) { m_isCache = isCache; }

    // Replaces the cached rows of the list kind (1 delivered, 0 not; nothing
    // for another kind) on this side and in the current country with the
    // first `length` entries, whole or not at all. Storing always starts with
    // the first entry: `location` is not read. An empty page leaves the kind
    // without rows.
    void cacheResultsWithRange(int location, int length, int kind) const
    {
        Q_UNUSED(location);
        const std::optional<TRVSqlClause> rows =
            TRVWaybillPersistentData::cacheClauseWithType(kind, Item::kSentSide ? 1 : 0);
        if (!rows)
            return;
        TRVWaybillPersistentData::replaceBySQL(*rows, this->results().mid(0, std::max(length, 0)),
                                               [](const Item& item) { return item.save(); });
    }

protected:
    // The shortest waybill row is 50 points: a 568-point screen shows at most
    // twelve, all read with the page.
    static constexpr qsizetype ScreenfulOfRows = 12;

    // The cached page of a list kind (0 or 1), pending deletions left out:
    // none when the kind has no rows. Its status is "1"; its pageSize counts
    // the rows found, also those left out. Its entries are cached rows, read
    // as a list shows them.
    template <class List>
    static std::optional<List> cachedPage(int kind, const QString& pageNumber, const QStringList& pending)
    {
        if (static_cast<unsigned>(kind) >= 2)
            return std::nullopt;
        // The count, the ids of the first rows and those rows in one read of the
        // file: a list shows them as soon as it takes the page.
        return TRVWaybillPersistentData::inOneRead([&]() -> std::optional<List> {
            const int side = Item::kSentSide ? 1 : 0;
            std::optional<TRVPagedIDs> shown = TRVWaybillPersistentData::findCacheRowIDsWithType(kind, side, pending);
            const std::optional<TRVPagedIDs> found =
                pending.isEmpty() ? shown : TRVWaybillPersistentData::findCacheRowIDsWithType(kind, side);
            if (!shown || !found || found->count == 0)
                return std::nullopt;
            List page;
            page.setStatus(QStringLiteral("1"));
            page.setPageNumber(pageNumber);
            page.setPageSize(QString::number(found->count));
            page.setTotalPage(QStringLiteral("0"));
            page.setIsCache(true);
            page.setCachedRows(TRVCachedRows<Item>::template of<TRVWaybillPersistentData>(
                std::move(*shown), [](const TRVWaybillPersistentData& row) { return Item::fromCacheRow(row); },
                ScreenfulOfRows));
            // A list written anew while its rows are read gives them new row ids: a waybill shows once.
            page.cachedRows()->setKeyOf([](const Item& item) { return item.waybillID().value_or(QString()); });
            page.cachedRows()->at(0);
            return page;
        });
    }

private:
    bool m_isCache = false;
};
