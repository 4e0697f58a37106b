/*
 * Sends the courier query for a waybill, copies what the answer holds into the item and fits the
 * name label to its text.
 */
#include "UI/Common/CourierReview/TRVCourierReview.h"

#include "DataController/Courier/DataModel/UI/TRVCourierInputUIData.h"
#include "DataController/Courier/DataModel/UI/TRVCourierOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVGrowingText.h"
#include "UI/Common/CourierReview/TRVCourierDetailItem.h"

#include "controls/Label.h"

namespace TRVCourierReview {

TRVAnswerTicket askCourier(const TRVCourierDetailItem& item)
{
    TRVCourierDetailInputUIData input;
    input.setWaybillID(item.waybillID());
    input.setIsSendOut(item.isSendOut());
    return TRVDataControllerManager::getInstance().getCourierDetailWithData(&input);
}

bool learnCourier(TRVCourierDetailItem& item, const TRVCourierDetailOutputUIData& courier)
{
    // The name is stored before the staff number is checked, so it is kept even when the result is
    // false.
    if (courier.employName())
        item.setEmployeeName(*courier.employName());
    if (!courier.employID())
        return false;
    item.setEmployeeID(*courier.employID());
    return true;
}

int showName(ui::Label* label, const QString& name, int oneLine)
{
    label->setNumberOfLines(0);
    label->setText(name);
    // Measured with the label's current font and width, so both must be set beforehand.
    const int height = TRVGrowingText::height(name, label->font(), label->width(), oneLine);
    label->resize(label->width(), height);
    // A measured height of 60 with a oneLine of 20 answers 40.
    return height - oneLine;
}

} // namespace TRVCourierReview
