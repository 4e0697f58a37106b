#pragma once

#include "Service/TRVAnswerTicket.h"

class TRVCourierDetailItem;
class TRVCourierDetailOutputUIData;

// What the courier reviews of every region do alike: ask who the courier of
// the waybill is, and learn the name and staff number the answer gives. The
// answer is a review's only under the ticket it kept when it asked, or a
// second review would show another courier.
namespace TRVCourierReview {

// Asks for the courier of the item's waybill (received or sent).
TRVAnswerTicket askCourier(const TRVCourierDetailItem& item);
// The name and staff number the answer names go into the item; what it
// leaves out stays. True when it named the staff number.
bool learnCourier(TRVCourierDetailItem& item, const TRVCourierDetailOutputUIData& courier);

} // namespace TRVCourierReview
