/*
 * Hands a data-controller answer to the paged list, with its paging and points, and returns the
 * list's outcome.
 */
#include "UI/Common/Shop/TRVShopListPage.h"

#include "DataController/TRVDataControllerInterface.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopListOutputUIData.h"

TRVPagedListModel::Outcome TRVShopListPage::take(List& list, const TRVOutputUIData* data)
{
    const auto* page = TRVDataControllerInterface::recordAs<TRVShopListOutputUIData>(data);
    const std::optional<TRVPagedListModel::Request> waiting = list.model().waiting();
    auto answer = TRVPagedListModel::Answer::to(data);
    // A null `page` counts as a failure like an unsuccessful one; either way the list gets no
    // rows.
    answer.success = page && page->isSuccess();
    if (answer.success) {
        answer.readPaging(*page);
        if (!answer.page && waiting)
            answer.page = waiting->page;
    }
    return list.take(answer, answer.success ? page->results() : QList<TRVShopSummaryItemOutputUIData>());
}
