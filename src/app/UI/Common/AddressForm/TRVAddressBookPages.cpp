/*
 * Holds the steps an address book screen shares with others: asking for pages, feeding answers to
 * the paging, building and placing the views, and deleting an entry. It keeps no state; the screen
 * passes its views, paging model and redraw callback in a Loading, and its pending deletion in a
 * Deletion. A load first passes the login check, then shows the loading view, sends the request
 * and gives the model the ticket. The answer comes back later through the screen, which calls in
 * here again to have it taken.
 */
#include "UI/Common/AddressForm/TRVAddressBookPages.h"

#include "DataController/Address/DataModel/UI/TRVAddressBookInputUIData.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookListOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/AddressForm/TRVAddressBookRowCell.h"
#include "UI/Common/AddressForm/TRVAddressBookRows.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/PagedList/TRVEntryChanges.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "overlays/AlertView.h"
#include "table/TableView.h"

namespace TRVAddressBookPages {

// Page numbers travel as text: page 2 of size 5 is sent as "2" and "5". Kind 0 asks the sender
// list, any other kind the receiver list. The input lives on the stack, so it is gone once this
// returns.
TRVAnswerTicket requestPage(const TRVPagedListModel::Request& request)
{
    TRVAddressBookListInputUIData input;
    input.setPageNumber(QString::number(request.page));
    input.setPageSize(QString::number(request.pageSize));
    return request.kind == 0 ? TRVDataControllerManager::getInstance().getSenderAddressBookListWithData(&input)
                             : TRVDataControllerManager::getInstance().getReciverAddressBookListWithData(&input);
}

TRVPagedListModel::Answer answerOf(int book, const TRVAddressBookListOutputUIData& page)
{
    auto answer = TRVPagedListModel::Answer::to(&page);
    // The kind is the book whose callback was heard; the list compares it with the book it shows.
    answer.kind = book;
    answer.success = page.isSuccess();
    answer.isCache = page.isCache();
    answer.page = TRVPagedListModel::number(page.pageNumber());
    answer.totalPage = TRVPagedListModel::number(page.totalPage());
    return answer;
}

TRVPagedListModel::Outcome take(TRVPagedList<TRVAddressBookItemOutputUIData>& list, int book,
                                const TRVAddressBookListOutputUIData& page)
{
    // Cached rows are passed on as they are, without building a list of entries first. Only an
    // answer without them uses the results, where an absent list counts as empty.
    if (page.cachedRows())
        return list.take(answerOf(book, page), page.cachedRows());
    return list.take(answerOf(book, page), page.results().value_or(QList<TRVAddressBookItemOutputUIData>()));
}

void showEntry(TRVAddressBookRowCell* cell, const TRVAddressBookItemOutputUIData& entry, bool isEditMode)
{
    cell->nameLabel()->setText(entry.name().value_or(QString()));
    cell->phoneLabel()->setText(TRVAddressBookRows::phoneText(entry));
    cell->addressLabel()->setText(TRVAddressBookRows::addressText(entry));
    const QString accessory = TRVAddressBookRows::accessoryImageName(entry, isEditMode);
    // Cells are reused, so the picture is written even when there is none; otherwise the previous
    // entry's picture would stay.
    cell->accessoryImageView()->setImage(accessory.isEmpty() ? ui::Image() : ui::Image::named(accessory));
}

Views makeViews(QWidget* root, int book, int editBarHeight)
{
    const int width = root->width();
    auto* table = new ui::TableView(ui::TableView::Style::Plain, root);
    table->setObjectName(QStringLiteral("tableview"));
    table->setSeparatorColor(QColor(200, 199, 204));
    auto* footer = new QWidget;
    footer->resize(width, 1);
    table->setTableFooterView(footer);

    auto* editView = new QWidget(root);
    editView->setObjectName(QStringLiteral("editView"));
    editView->setAutoFillBackground(true);
    QPalette palette = editView->palette();
    palette.setColor(QPalette::Window, Qt::white);
    editView->setPalette(palette);
    auto* editButton = new ui::Button(ui::Button::Type::Custom, editView);
    editButton->setObjectName(QStringLiteral("editButton"));
    editButton->setFont(ui::Font::system(15));
    editButton->setBackgroundColor(TRVColors::kRed);
    editButton->setTitleColor(Qt::white);
    editButton->setTitle(TRVLocalizedString("管理地址簿"));
    // Half the button's height, giving fully rounded ends: a bar of 40 makes a button of 30 in
    // layOutViews and a radius of 15.
    editButton->setCornerRadius((editBarHeight - 10) / 2.0);

    auto* placeholder = new QWidget(root);
    placeholder->setObjectName(QStringLiteral("placeholderView"));
    placeholder->setAutoFillBackground(true);
    // Reuses the bar's palette variable; the bar already has its own copy and stays white.
    palette.setColor(QPalette::Window, TRVBaseViewController::screenBackgroundColor());
    placeholder->setPalette(palette);
    auto* tipImage = new ui::ImageView(ui::Image::named(book == 0 ? QStringLiteral("mylanx_sender_addressbook_none")
                                                                  : QStringLiteral("mylanx_receiver_addressbook_none")),
                                       placeholder);
    // Centred from the root's width at creation: a width of 375 gives x 187 - 40 = 147. The
    // picture ends at y 160, ten above the label.
    tipImage->setGeometry(width / 2 - 40, 80, 80, 80);
    auto* tipLabel = new ui::Label(TRVLocalizedString("暂无地址簿记录"), placeholder);
    tipLabel->setObjectName(QStringLiteral("tipLabel"));
    tipLabel->setTextAlignment(Qt::AlignCenter);
    tipLabel->setTextColor(QColor(109, 109, 114));
    tipLabel->setFont(ui::Font::system(14));
    tipLabel->setGeometry(0, 170, width, 20);
    // Hidden until the screen's refresh decides whether the book is really empty.
    placeholder->hide();
    return {table, editView, editButton, placeholder, tipImage, tipLabel};
}

void layOutViews(QWidget* root, int top, bool isEditMode, int editBarHeight, ui::TableView* table,
                 QWidget* editView, ui::Button* editButton, QWidget* placeholder)
{
    const int width = root->width();
    const int height = root->height();
    // For a root 600 high, top 0 and a bar of 40, the table is 560 high while picking and 600
    // while managing.
    const int bottom = isEditMode ? 0 : editBarHeight;
    table->setGeometry(0, top, width, height - top - bottom);
    editView->setGeometry(0, height - editBarHeight, width, editBarHeight);
    editButton->setGeometry(20, 5, width - 40, editBarHeight - 10);
    placeholder->setGeometry(0, top, width, height - top - bottom);
    // While managing, the table reaches under the bar's place; raising keeps the bar on top, and
    // the screen decides whether it is visible.
    editView->raise();
}


namespace {

void sendPageRequest(const Loading& list, const TRVPagedListModel::Request& request)
{
    // The panel and loading view are set before the request because a cached page may be heard
    // inside requestPage, and its redraw must not be overwritten afterwards. The model gets the
    // ticket only once that call returns.
    list.placeholder->hide();
    list.screen->showLoadingView(true);
    list.model->sent(requestPage(request));
}

// Leaves editing; false (and the logged-out look) when nobody is logged in.
bool readyToLoad(const Loading& list)
{
    // An open swipe is closed before the rows under it can be replaced.
    list.table->setEditing(false, true);
    if (list.screen->DCManager().isLogin())
        return true;
    showLoggedOut(list);
    return false;
}

} // namespace

void showLoggedOut(const Loading& list)
{
    list.placeholder->show();
    list.screen->showLoadingView(false);
    // Ends the waiting, so the model no longer expects a page for the list.
    list.model->stop();
}

void loadFirstPage(const Loading& list)
{
    // When the check fails, it has already shown the logged-out look, so nothing is left to do.
    if (readyToLoad(list))
        sendPageRequest(list, list.model->reload());
}

void loadMorePage(const Loading& list)
{
    if (!readyToLoad(list))
        return;
    // No request can mean two things. If a page is still awaited, nothing is touched, since its
    // answer will end the loading view; otherwise there is nothing to fetch, so the loading view
    // is ended here and the rows redrawn.
    if (const auto request = list.model->loadMore()) {
        sendPageRequest(list, *request);
    } else if (!list.model->waiting()) {
        list.screen->showLoadingView(false);
        list.refresh();
    }
}

void sendDeletion(const Loading& list, TRVPagedList<TRVAddressBookItemOutputUIData>& entries, Deletion& deletion,
                  const QString& id)
{
    // The entry chosen, by its id: a reload since the swipe cannot turn "确定" on another entry.
    if (!entries.itemWithID(id))
        return;
    list.screen->showLoadingView(true);
    deletion.id = id;
    // Hidden before the redraw so that the row disappears at once. The entry is not dropped yet:
    // settle later removes it or shows it again.
    entries.hide(id);
    list.refresh();
    TRVAddressBookDeleteInputUIData input;
    input.setAddressBookID(id);
    // The ticket is what lets takeDeletionAnswer recognise this answer among other screens'
    // deletions.
    deletion.tickets.hold(TRVDataControllerManager::getInstance().deleteAddressBookWithData(&input));
}

void takeDeletionAnswer(const Loading& list, TRVPagedList<TRVAddressBookItemOutputUIData>& entries,
                        Deletion& deletion, TRVEntryChanges& changes, const TRVOutputUIData* data,
                        const std::function<void()>& reload)
{
    // An answer with a foreign ticket changes neither the loading view nor the stored id, as this
    // list's own deletion may still be running.
    if (!deletion.tickets.take(data)) {
        changes.hear(data);
        return;
    }
    list.screen->showLoadingView(false);
    // Copied first because the stored id is cleared before settle needs it.
    const QString id = deletion.id;
    deletion.id.clear();
    // Missing data counts as a failure, so the entry comes back.
    const bool deleted = data && data->isSuccess();
    entries.settle(id, deleted);
    list.refresh();
    if (deleted) {
        // Reading again from page 1 fills the gap the entry left in the server's pages; no message
        // is shown on success.
        reload();
        return;
    }
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVMessageAlert::textOf(data),
                                    TRVLocalizedString("确定"));
    alert->show(list.screen);
}

} // namespace TRVAddressBookPages
