#pragma once

#include "Service/TRVAnswerTicket.h"

#include <QString>

class TRVCourierDetailItem;
class TRVCourierDetailOutputUIData;
namespace ui {
class Label;
}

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
// Shows `name` on the header's name label (its top and width as placed),
// wrapped between its words onto further lines where one line (`oneLine`
// tall) is too narrow for it: a name at the server's length is read whole,
// not cut at the label's end. Answers how much taller than `oneLine` the label now stands,
// the room the header makes beneath it for the lines below.
int showName(ui::Label* label, const QString& name, int oneLine);

} // namespace TRVCourierReview
