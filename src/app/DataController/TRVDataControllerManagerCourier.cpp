// The courier family: the courier of a waybill, its rating, flowers, eggs
// and impression tags, and the base of courier picture addresses.
#include "DataController/TRVDataControllerManager.h"

#include "DataController/Courier/DataModel/UI/TRVCourierInputUIData.h"
#include "DataController/Courier/DataModel/UI/TRVCourierOutputUIData.h"
#include "DataController/Courier/TRVCourierDataController.h"
#include "Service/TRVServiceManager.h"

namespace {

using I = TRVDataControllerInterface;

// Makes a missing text an empty one, because the service calls below take plain strings.
QString textOf(const TRVOrderText& text)
{
    return text.value_or(QString());
}

// "1" flowers -> 0, "0" eggs -> 1, "3" a tag -> 2; -1 for anything else.
int evaluationCode(const TRVOrderText& evaluateType)
{
    // The codes do not follow the texts: "1" becomes 0 and "0" becomes 1, so the text must not
    // simply be converted to a number. A missing type reads as empty and ends at -1.
    const QString text = textOf(evaluateType);
    if (text == QLatin1String("1"))
        return 0;
    if (text == QLatin1String("0"))
        return 1;
    if (text == QLatin1String("3"))
        return 2;
    return -1;
}

// "1" gives -> 0, "0" takes back -> 1; 2 for none.
int operationCode(const TRVOrderText& operationType)
{
    // Here too the texts and codes are crossed. The 2 for none is passed on to the service when a
    // tag is sent without an operation.
    const QString text = textOf(operationType);
    if (text == QLatin1String("1"))
        return 0;
    if (text == QLatin1String("0"))
        return 1;
    return 2;
}

} // namespace

// Needs neither record nor member, since the base address is the same request for everyone.
TRVAnswerTicket TRVDataControllerManager::getCourierImageURLPrefix()
{
    const TRVAnswerTicket::Issuing issuing;
    service().getCourierImage();
    return issuing.ticket();
}

// Only broadcasts the record; whoever builds picture addresses has to take the base from it.
void TRVDataControllerManager::TRVHttpService_OnGetCourierImage(const platform::Error& error,
                                                                const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_GetCourierImagePrefixDidFinished,
                    TRVCourierDataController().courierImageURLPrefixDataWithDictionary(result, error));
}

// The direction of the waybill goes as a number, 1 for one sent out and 0 otherwise.
TRVAnswerTicket TRVDataControllerManager::getCourierDetailWithData(const TRVCourierDetailInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().getCourierDetailWithMemberNo(memberNo(), textOf(data->waybillID()), data->isSendOut() ? 1 : 0);
    return issuing.ticket();
}

void TRVDataControllerManager::TRVHttpService_OnGetCourierDetail(const platform::Error& error,
                                                                 const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_GetCourierDetailDidFinished,
                    TRVCourierDataController().courierDetailDataWithDictionary(result, error));
}

// Passes the ratings on as texts. A field left empty is sent as an empty string and does not stop
// the request.
TRVAnswerTicket TRVDataControllerManager::evaluateCourierWithData(const TRVEvaluateCourierInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (!data)
        return issuing.ticket();
    // Almost all of these arguments are plain strings, so the compiler would not notice two of
    // them swapped; the order has to be kept by hand.
    service().reviewCourierWithMemberNo(memberNo(), textOf(data->waybillID()), textOf(data->employID()),
                                        textOf(data->employName()), textOf(data->employImage()),
                                        textOf(data->employManner()), textOf(data->employSpeed()),
                                        textOf(data->employProficiency()), textOf(data->employCooperate()),
                                        textOf(data->content()));
    return issuing.ticket();
}

void TRVDataControllerManager::TRVHttpService_OnReviewCourier(const platform::Error& error,
                                                              const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_EvaluateCourierDidFinished,
                    TRVCourierDataController().evaluateCourierDataWithDictionary(result, error));
}

// Flowers and eggs are given or taken back; a tag is only given, so it alone
// may go without an operation.
TRVAnswerTicket TRVDataControllerManager::sendFlowerEggsWithData(const TRVFlowerEggsInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    // The waybill type is checked before the texts are read, and only 0 and 1 pass. A refused
    // record gives a ticket without a request.
    if (!data || data->waybillType() < 0 || data->waybillType() > 1)
        return issuing.ticket();
    const int evaluation = evaluationCode(data->evaluateType());
    const int operation = operationCode(data->operationType());
    // An unknown evaluation, -1, is refused outright. Flowers without an operation give 0 and 2
    // and are refused; a tag without one gives 2 and 2 and goes out.
    if (evaluation < 0 || (evaluation < 2 && operation == 2))
        return issuing.ticket();
    // The courier's name stands before the id here, the other way round than in
    // reviewCourierWithMemberNo.
    service().sendFlowerEggsWithMemberNo(memberNo(), textOf(data->waybillID()), textOf(data->employName()),
                                         textOf(data->employID()), evaluation, operation, textOf(data->tagID()),
                                         textOf(data->tagName()), data->waybillType());
    return issuing.ticket();
}

// Flowers, eggs and tags share this one answer and broadcast.
void TRVDataControllerManager::TRVHttpService_OnSendFlowersEggs(const platform::Error& error,
                                                                const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_SendFlowerEggsDidFinished,
                    TRVCourierDataController().flowerEggsDataWithDictionary(result, error));
}
