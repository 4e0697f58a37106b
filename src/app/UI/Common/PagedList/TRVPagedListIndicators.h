#pragma once

#include <QPointer>

#include <functional>

namespace ui {
class LoadMoreFooter;
class LoadingView;
class RefreshHeader;
class TableView;
} // namespace ui
class TRVPagedListModel;

// Binds a paged list to a table: a pull-down header that runs `pulledDown`
// (none for a list without one, when it is empty),
// a pull-up footer that runs `pulledUp`, and both ended whenever the model
// ends its indicators; so is the screen's full-screen `loading` view, when the
// list shows one while a page is asked. They are held weakly, so the model's
// callback does nothing once the table is gone.
class TRVPagedListIndicators
{
public:
    TRVPagedListIndicators(ui::TableView* table, TRVPagedListModel& model, std::function<void()> pulledDown,
                           std::function<void()> pulledUp, ui::LoadingView* loading = nullptr);

    // Another list shown on the same table (another segment's) ends them too.
    void follow(TRVPagedListModel& model);

    ui::RefreshHeader* header() const;
    ui::LoadMoreFooter* footer() const;
    void end();

private:
    static void endAll(ui::RefreshHeader* header, ui::LoadMoreFooter* footer, ui::LoadingView* loading);

    QPointer<ui::RefreshHeader> m_header;
    QPointer<ui::LoadMoreFooter> m_footer;
    QPointer<ui::LoadingView> m_loading;
};
