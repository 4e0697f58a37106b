#pragma once

#include "DataController/LanxShop/DataModel/UI/TRVShopSummaryItemOutputUIData.h"
#include "UI/Common/PagedList/TRVPagedListModel.h"

class TRVOutputUIData;

// A page of service points as a paged list of them takes it: only the page
// the list asked for is added (an answer that names no page is taken for
// the awaited one), and a failed page is asked again on the next pull, the
// page count kept.
namespace TRVShopListPage {

using List = TRVPagedList<TRVShopSummaryItemOutputUIData>;

TRVPagedListModel::Outcome take(List& list, const TRVOutputUIData* data);

} // namespace TRVShopListPage
