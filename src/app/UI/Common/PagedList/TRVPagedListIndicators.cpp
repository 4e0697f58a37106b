#include "UI/Common/PagedList/TRVPagedListIndicators.h"

#include "UI/Common/PagedList/TRVPagedListModel.h"

#include "scroll/LoadMoreFooter.h"
#include "scroll/RefreshHeader.h"
#include "table/TableView.h"

TRVPagedListIndicators::TRVPagedListIndicators(ui::TableView* table, TRVPagedListModel& model,
                                               std::function<void()> pulledDown, std::function<void()> pulledUp)
{
    if (pulledDown)
        table->setRefreshHeader(new ui::RefreshHeader(std::move(pulledDown)));
    table->setLoadMoreFooter(new ui::LoadMoreFooter(std::move(pulledUp)));
    m_header = table->refreshHeader();
    m_footer = table->loadMoreFooter();
    follow(model);
}

void TRVPagedListIndicators::follow(TRVPagedListModel& model)
{
    model.setIndicatorsEnded([header = m_header, footer = m_footer] { endBoth(header, footer); });
}

ui::RefreshHeader* TRVPagedListIndicators::header() const { return m_header; }

ui::LoadMoreFooter* TRVPagedListIndicators::footer() const { return m_footer; }

void TRVPagedListIndicators::end() { endBoth(m_header, m_footer); }

void TRVPagedListIndicators::endBoth(ui::RefreshHeader* header, ui::LoadMoreFooter* footer)
{
    if (header)
        header->endRefreshing();
    if (footer)
        footer->endRefreshing();
}
