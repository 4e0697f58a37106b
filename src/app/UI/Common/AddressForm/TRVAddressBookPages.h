#pragma once

#include "DataController/Common/TRVAnswerTickets.h"
#include "Service/TRVAnswerTicket.h"
#include "UI/Common/PagedList/TRVPagedListModel.h"

#include <functional>
#include <tuple>

class QWidget;
class TRVBaseViewController;
namespace ui {
class Button;
class ImageView;
class Label;
class TableView;
} // namespace ui

class TRVAddressBookItemOutputUIData;
class TRVAddressBookListOutputUIData;
class TRVAddressBookRowCell;
class TRVEntryChanges;
class TRVOutputUIData;

// The paged address book as every region's list reads it: the page asked of
// the sender (book 0) or receiver (book 1) list, the answer as the paging
// takes it, and the entry shown on its row.
namespace TRVAddressBookPages {

// Asks for the request's page of its book; the cached first page may be heard
// inside the call.
TRVAnswerTicket requestPage(const TRVPagedListModel::Request& request);
// The answer of a page of the book.
TRVPagedListModel::Answer answerOf(int book, const TRVAddressBookListOutputUIData& page);
// Gives the list a page of the book; a cached page's entries are read as their rows show.
TRVPagedListModel::Outcome take(TRVPagedList<TRVAddressBookItemOutputUIData>& list, int book,
                                const TRVAddressBookListOutputUIData& page);
// Name, number, address and the picture at the row's end (while managing or not).
void showEntry(TRVAddressBookRowCell* cell, const TRVAddressBookItemOutputUIData& entry, bool isEditMode);

// The book's views on the root, in this order: the table, the bar under it
// with its "管理地址簿" button, and the panel of an empty book (its picture
// and "暂无地址簿记录", shown by the screen).
using Views = std::tuple<ui::TableView*, QWidget*, ui::Button*, QWidget*, ui::ImageView*, ui::Label*>;
Views makeViews(QWidget* root, int book, int editBarHeight);
// The table and the panel from top down to the bar; managing, the table covers the bar.
void layOutViews(QWidget* root, int top, bool isEditMode, int editBarHeight, ui::TableView* table,
                 QWidget* editView, ui::Button* editButton, QWidget* placeholder);


// A book's list as its screen shows it: the screen (for its loading view), the
// table, the panel over an empty book or nobody logged in, the paging, and
// what redraws the rows.
struct Loading
{
    TRVBaseViewController* screen;
    ui::TableView* table;
    QWidget* placeholder;
    TRVPagedListModel* model;
    std::function<void()> refresh;
};
// Nobody logged in: the panel shows, nothing is awaited and the indicators end.
void showLoggedOut(const Loading& list);
// Page 1 (first load, pull-down, a change elsewhere), or the next page (pull-up),
// asked of the server; logged out, neither is asked.
void loadFirstPage(const Loading& list);
void loadMorePage(const Loading& list);

// The deletion of one entry of the book, by the entry's id, from the
// confirmation's "确定" to its answer.
struct Deletion
{
    QString id; // the entry whose deletion was sent
    // That deletion, until answered or the member changed.
    TRVAnswerTickets tickets{TRVAnswerTickets::Holding::ForTheMember};
};
// Hides the entry while the server deletes it, under the loading view;
// nothing when the book no longer has it.
void sendDeletion(const Loading& list, TRVPagedList<TRVAddressBookItemOutputUIData>& entries, Deletion& deletion,
                  const QString& id);
// The answer of a deletion. This list's own: the entry goes and `reload`
// reads the book again, or it shows again and the server's message is told.
// Another screen's deletion is left to `changes` (the book reads its first
// page when it next appears), and this list's own deletion still waits.
void takeDeletionAnswer(const Loading& list, TRVPagedList<TRVAddressBookItemOutputUIData>& entries,
                        Deletion& deletion, TRVEntryChanges& changes, const TRVOutputUIData* data,
                        const std::function<void()>& reload);

} // namespace TRVAddressBookPages
