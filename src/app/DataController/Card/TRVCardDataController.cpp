/*
 * Turns card replies into UI records. Update and delete replies need only the common fields, so
 * both go straight through commonOutput; a list reply also has its elements copied one by one.
 */
#include "DataController/Card/TRVCardDataController.h"

#include "DataController/Card/DataModel/Service/TRVCardOutputNetData.h"
#include "DataController/Card/DataModel/UI/TRVCardListOutputUIData.h"

TRVOutputUIData TRVCardDataController::updateCardWithDictionary(const QVariantMap& dictionary,
                                                                const platform::Error& error) const
{
    return commonOutput(dictionary, error);
}

TRVOutputUIData TRVCardDataController::deleteCardWithDictionary(const QVariantMap& dictionary,
                                                                const platform::Error& error) const
{
    return commonOutput(dictionary, error);
}

TRVCardListOutputUIData TRVCardDataController::getCardListWithDictionary(const QVariantMap& dictionary,
                                                                         const platform::Error& error) const
{
    const TRVCardListOutputNetData reply(dictionary);
    TRVCardListOutputUIData list;
    // Runs whatever `error` holds, so a failed exchange has its common fields filled too before
    // the cards are read.
    fillCommonFields(list, reply, error);
    QList<TRVCardItemOutputUIData> cards;
    // A reply without a list gives an empty one here: the loop does not run and the record still
    // gets an empty list.
    for (const TRVCardItemOutputNetData& element : reply.results().value_or(QList<TRVCardItemOutputNetData>())) {
        TRVCardItemOutputUIData card;
        card.setUserID(element.userID());
        card.setCardNumber(element.cardNumber());
        card.setCardID(element.cardID());
        card.setMemo(element.memo());
        card.setIsDefault(element.isDefault());
        cards.append(card);
    }
    list.setResults(cards);
    return list;
}
