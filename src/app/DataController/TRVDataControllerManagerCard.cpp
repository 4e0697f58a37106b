// The member's monthly-settlement cards: add or change, delete, list. Nothing
// is kept on the device.
#include "DataController/TRVDataControllerManager.h"

#include "DataController/Card/DataModel/UI/TRVCardInputUIData.h"
#include "DataController/Card/DataModel/UI/TRVCardListOutputUIData.h"
#include "DataController/Card/TRVCardDataController.h"
#include "Service/TRVServiceManager.h"

void TRVDataControllerManager::updateCardWithData(const TRVCardItemInputUIData* data)
{
    if (data)
        service().changeMonthlyCardWithMemberNo(memberNo(), data->cardNumber(), data->cardID(), data->memo(),
                                                data->isDefault() == QLatin1String("1"));
}

void TRVDataControllerManager::deleteCardWithData(const TRVCardDeleteInputUIData* data)
{
    if (data)
        service().deleteMonthlyCardWithMemberNo(memberNo(), data->cardID());
}

void TRVDataControllerManager::getCardList()
{
    service().getMonthlyCardsWithMemberNo(memberNo());
}

void TRVDataControllerManager::TRVHttpService_OnChangeMonthlyCard(const platform::Error& error,
                                                                  const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_UpdateCardDidFinished,
                    TRVCardDataController().updateCardWithDictionary(result, error));
}

void TRVDataControllerManager::TRVHttpService_OnDeleteMonthlyCard(const platform::Error& error,
                                                                  const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_DeleteCardDidFinished,
                    TRVCardDataController().deleteCardWithDictionary(result, error));
}

void TRVDataControllerManager::TRVHttpService_OnGetMonthlyCards(const platform::Error& error,
                                                                const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_GetCardListDidFinished,
                    TRVCardDataController().getCardListWithDictionary(result, error));
}
