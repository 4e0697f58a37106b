#include "UI/Common/AddressForm/TRVAddressBookPages.h"

#include "DataController/Address/DataModel/UI/TRVAddressBookInputUIData.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookListOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/AddressForm/TRVAddressBookRowCell.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookRows.h"

#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Image.h"

namespace TRVAddressBookPages {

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
    TRVPagedListModel::Answer answer;
    answer.kind = book;
    answer.success = page.status() == QLatin1String("1");
    answer.isCache = page.isCache();
    answer.ticket = page.ticket();
    answer.page = TRVPagedListModel::number(page.pageNumber());
    answer.totalPage = TRVPagedListModel::number(page.totalPage());
    return answer;
}

void showEntry(TRVAddressBookRowCell* cell, const TRVAddressBookItemOutputUIData& entry, bool isEditMode)
{
    cell->nameLabel()->setText(entry.name().value_or(QString()));
    cell->phoneLabel()->setText(TRVAddressBookRows::phoneText(entry));
    cell->addressLabel()->setText(TRVAddressBookRows::addressText(entry));
    const QString accessory = TRVAddressBookRows::accessoryImageName(entry, isEditMode);
    cell->accessoryImageView()->setImage(accessory.isEmpty() ? ui::Image() : ui::Image::named(accessory));
}

} // namespace TRVAddressBookPages
