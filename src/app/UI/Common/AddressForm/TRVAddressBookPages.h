#pragma once

#include "Service/TRVAnswerTicket.h"
#include "UI/Common/PagedList/TRVPagedListModel.h"

class TRVAddressBookItemOutputUIData;
class TRVAddressBookListOutputUIData;
class TRVAddressBookRowCell;

// The paged address book as every region's list reads it: the page asked of
// the sender (book 0) or receiver (book 1) list, the answer as the paging
// takes it, and the entry shown on its row.
namespace TRVAddressBookPages {

// Asks for the request's page of its book; the cached first page may be heard
// inside the call.
TRVAnswerTicket requestPage(const TRVPagedListModel::Request& request);
// The answer of a page of the book.
TRVPagedListModel::Answer answerOf(int book, const TRVAddressBookListOutputUIData& page);
// Name, number, address and the picture at the row's end (while managing or not).
void showEntry(TRVAddressBookRowCell* cell, const TRVAddressBookItemOutputUIData& entry, bool isEditMode);

} // namespace TRVAddressBookPages
