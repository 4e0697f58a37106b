/*
 * Turns general service calls, such as start-up images, server time, version check, freight and
 * exchange rates, into request objects queued on the service manager. A method that takes
 * arguments checks the required ones first; a failed check goes to handleFailedToValid with the
 * delegate callback of that operation, and nothing is queued. Otherwise a request built with this
 * manager is moved into enqueue, which takes over its ownership. The methods return nothing and
 * store nothing themselves, so a caller learns of a refusal through the delegate and not from the
 * call.
 */
#include "Service/TRVServiceManager.h"

#include "Service/TRVGoodsItem.h"
#include "Service/TRVServerCodes.h"
#include "Service/TRVServiceValidation.h"
#include "Service/details/protocolOperation/TRVHttpAdviceRequest.h"
#include "Service/details/protocolOperation/TRVHttpCheckVersionRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetAdvertisementImageRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetCourierImageRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetDeliveryRangeRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetExchangeRateRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetLanxShareUrlRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetServerTimeRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetSystemUrlRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetToolListRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetWelcomeImageRequest.h"
#include "Service/details/protocolOperation/TRVHttpQueryFreightRequest.h"

using S = TRVServiceDelegate;

void TRVServiceManager::getAdvertisementImage()
{
    enqueue(std::make_unique<TRVHttpGetAdvertisementImageRequest>(this));
}

void TRVServiceManager::requestServerTime()
{
    enqueue(std::make_unique<TRVHttpGetServerTimeRequest>(this));
}

void TRVServiceManager::getWelcomeImagesWithCode(const QString& code)
{
    // The check is for presence alone: an empty code is refused, while a single space counts as
    // text and is sent.
    if (!isValidate(code))
        return handleFailedToValid(&S::TRVHttpService_OnGetWelcomeImage);
    enqueue(std::make_unique<TRVHttpGetWelcomeImageRequest>(this, code));
}

void TRVServiceManager::checkVersion()
{
    enqueue(std::make_unique<TRVHttpCheckVersionRequest>(this));
}

void TRVServiceManager::getSystemUrl()
{
    enqueue(std::make_unique<TRVHttpGetSystemUrlRequest>(this));
}

void TRVServiceManager::getLanxShareUrlWithMemberNo(const QString& memberNo, const QString& userName,
                                                    const QString& nickName)
{
    // One empty text among the three is enough to refuse the whole call, so a user without a
    // nickname gets the refusal and no request.
    if (!isValidate(memberNo) || !isValidate(userName) || !isValidate(nickName))
        return handleFailedToValid(&S::TRVHttpService_OnGetLanxShareUrl);
    enqueue(std::make_unique<TRVHttpGetLanxShareUrlRequest>(this, memberNo, userName, nickName));
}

void TRVServiceManager::giveAdviceWithContext(const QString& context, const QString& name,
                                              const QString& mobile, const QString& type)
{
    // Only the advice text is required. Name, mobile and type are passed on as they come, empty or
    // not.
    if (!isValidate(context))
        return handleFailedToValid(&S::TRVHttpService_OnReceiveAdvice);
    enqueue(std::make_unique<TRVHttpAdviceRequest>(this, context, name, mobile, type));
}

void TRVServiceManager::getCourierImage()
{
    enqueue(std::make_unique<TRVHttpGetCourierImageRequest>(this));
}

void TRVServiceManager::queryFreight(const std::optional<TRVGoodsItem>& goodsItem)
{
    // The test for a value must stay first: the short circuit keeps isValid from being called on
    // an empty optional, and the dereference below relies on both tests having passed.
    if (!goodsItem || !goodsItem->isValid())
        return handleFailedToValid(&S::TRVHttpService_OnQueryFreight);
    enqueue(std::make_unique<TRVHttpQueryFreightRequest>(this, *goodsItem));
}

// The request takes the currencies first, the amount after them.
void TRVServiceManager::getExchangeRateWithAmount(const QString& amount, const QString& srcCurrency,
                                                  const QString& destCurrency, const QString& date)
{
    // The amount stays text throughout: "12.50" is neither parsed nor range-checked here, it only
    // has to be non-empty.
    if (!isValidate(amount) || !isValidate(srcCurrency) || !isValidate(destCurrency) || !isValidate(date))
        return handleFailedToValid(&S::TRVHttpService_OnGetExchangeRate);
    enqueue(std::make_unique<TRVHttpGetExchangeRateRequest>(this, srcCurrency, destCurrency, amount, date));
}

// The request takes the country code last.
void TRVServiceManager::getDeliveryRangeWithCountryCode(const QString& countryCode,
                                                        const QString& provinceName, const QString& cityName,
                                                        const QString& postalCode)
{
    // City and postal code are optional: a country code and a province with both of those empty is
    // still queued.
    if (!isValidate(countryCode) || !isValidate(provinceName))
        return handleFailedToValid(&S::TRVHttpService_OnGetDeliveryRange);
    enqueue(std::make_unique<TRVHttpGetDeliveryRangeRequest>(this, provinceName, cityName, postalCode,
                                                             countryCode));
}

// The answer repeats the tool list's code, which tells the lists apart; a refusal the kind as given.
void TRVServiceManager::getToolListWithType(int type)
{
    // Kinds 0 to 5 are accepted, so -1 and 6 are refused. Testing the range first means
    // toolListCode is called only with a kind inside it; a refusal of 6 carries the text "6".
    if (type < 0 || type > 5)
        return handleFailedToValid(&S::TRVHttpService_OnGetToolList, QString::number(type));
    enqueue(std::make_unique<TRVHttpGetToolListRequest>(this, TRVServerCodes::toolListCode(type)));
}
