// The member's monthly-settlement cards: add or change, delete, list. Nothing
// is kept on the device.
#include "DataController/TRVDataControllerManager.h"

#include "DataController/Card/DataModel/UI/TRVCardInputUIData.h"
#include "DataController/Card/DataModel/UI/TRVCardListOutputUIData.h"
#include "DataController/Card/TRVCardDataController.h"
#include "Service/TRVServiceManager.h"

// Serves adding and changing alike: both go out as the same request, with the card id passed on as
// the caller set it.
TRVAnswerTicket TRVDataControllerManager::updateCardWithData(const TRVCardItemInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    // The default mark arrives as text and leaves as a boolean: "1" gives true, while "0", an
    // empty or a missing text gives false.
    if (data)
        service().changeMonthlyCardWithMemberNo(memberNo(), data->cardNumber(), data->cardID(), data->memo(),
                                                data->isDefault() == QLatin1String("1"));
    return issuing.ticket();
}

// The card is named by its id, not by its number.
TRVAnswerTicket TRVDataControllerManager::deleteCardWithData(const TRVCardDeleteInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().deleteMonthlyCardWithMemberNo(memberNo(), data->cardID());
    return issuing.ticket();
}

// Takes no record and so has nothing to check. The stored member number goes out as it is, without
// asking isLogin() as getUserInfo does.
TRVAnswerTicket TRVDataControllerManager::getCardList()
{
    const TRVAnswerTicket::Issuing issuing;
    service().getMonthlyCardsWithMemberNo(memberNo());
    return issuing.ticket();
}

// Added and changed cards end in this one broadcast, so a listener that must tell them apart has
// to remember what it asked for.
void TRVDataControllerManager::TRVHttpService_OnChangeMonthlyCard(const platform::Error& error,
                                                                  const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_UpdateCardDidFinished,
                    TRVCardDataController().updateCardWithDictionary(result, error));
}

// Announces the deletion alone; a screen that shows the cards has to call getCardList again.
void TRVDataControllerManager::TRVHttpService_OnDeleteMonthlyCard(const platform::Error& error,
                                                                  const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_DeleteCardDidFinished,
                    TRVCardDataController().deleteCardWithDictionary(result, error));
}

// The full list comes from the server each time, and no cached list is sent ahead of it as with
// the address books.
void TRVDataControllerManager::TRVHttpService_OnGetMonthlyCards(const platform::Error& error,
                                                                const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_GetCardListDidFinished,
                    TRVCardDataController().getCardListWithDictionary(result, error));
}
