/*
 * Installs the pull controls on a table and hands the model a callback that ends them together
 * with the loading view. The callback and end() both go through endAll, which skips whatever is
 * absent or already destroyed.
 */
#include "UI/Common/PagedList/TRVPagedListIndicators.h"

#include "UI/Common/PagedList/TRVPagedListModel.h"

#include "overlays/LoadingView.h"
#include "scroll/LoadMoreFooter.h"
#include "scroll/RefreshHeader.h"
#include "table/TableView.h"

TRVPagedListIndicators::TRVPagedListIndicators(ui::TableView* table, TRVPagedListModel& model,
                                               std::function<void()> pulledDown, std::function<void()> pulledUp,
                                               ui::LoadingView* loading)
    : m_loading(loading)
{
    if (pulledDown)
        table->setRefreshHeader(new ui::RefreshHeader(std::move(pulledDown)));
    table->setLoadMoreFooter(new ui::LoadMoreFooter(std::move(pulledUp)));
    // Read back from the table, so without a `pulledDown` the header is whatever the table already
    // has, possibly none.
    m_header = table->refreshHeader();
    m_footer = table->loadMoreFooter();
    follow(model);
}

void TRVPagedListIndicators::follow(TRVPagedListModel& model)
{
    // The weak pointers are copied in rather than `this`, so the callback may outlive this object.
    model.setIndicatorsEnded(
        [header = m_header, footer = m_footer, loading = m_loading] { endAll(header, footer, loading); });
}

ui::RefreshHeader* TRVPagedListIndicators::header() const { return m_header; }

ui::LoadMoreFooter* TRVPagedListIndicators::footer() const { return m_footer; }

void TRVPagedListIndicators::end() { endAll(m_header, m_footer, m_loading); }

void TRVPagedListIndicators::endAll(ui::RefreshHeader* header, ui::LoadMoreFooter* footer, ui::LoadingView* loading)
{
    if (header)
        header->endRefreshing();
    if (footer)
        footer->endRefreshing();
    if (loading)
        loading->removeFromHost();
}
