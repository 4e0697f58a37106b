/*
 * Turns the answers to the courier requests into the records the screens use. Apart from the
 * rating, which has only the common part, a converter wraps the dictionary in its reply reader,
 * fills the common fields from reply and error, then copies the texts over unchanged. The flower
 * answer and the courier detail share one helper for counts and tags. Only the picture prefix
 * converter also writes to the settings store.
 */
#include "DataController/Courier/TRVCourierDataController.h"

#include "DataController/Courier/DataModel/Service/TRVCourierOutputNetData.h"
#include "DataController/Courier/DataModel/UI/TRVCourierOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"

namespace {

// Works on the two base classes, so the courier detail and its reply pass through it as well. The
// tag list is built afresh in the reply's order and replaces whatever the record held.
void fillCounts(TRVFlowerEggsOutputUIData& record, const TRVFlowerEggsOutputNetData& reply)
{
    QList<TRVFlowerEggsTagOutputUIData> tags;
    for (const TRVFlowerEggsTagOutputNetData& entry : reply.results()) {
        TRVFlowerEggsTagOutputUIData tag;
        tag.setTagID(entry.tagID());
        tag.setTagName(entry.tagName());
        tag.setEmployCount(entry.employCount());
        tag.setMemberCount(entry.memberCount());
        tags << tag;
    }
    record.setResults(tags);
    record.setIsBreakEggs(reply.isBreakEggs());
    record.setIsSendFlowerss(reply.isSendFlowerss());
    record.setBreakEggsCount(reply.breakEggsCount());
    record.setSendFlowersCount(reply.sendFlowersCount());
    record.setIsEvaluate(reply.isEvaluate());
}

} // namespace

// The store is written only when the reply has the text: a present but empty prefix would replace
// the stored one, while an absent one leaves it alone and the returned record holds none.
TRVCourierImagePrefixOutputUIData
TRVCourierDataController::courierImageURLPrefixDataWithDictionary(const QVariantMap& dictionary,
                                                                  const platform::Error& error) const
{
    const TRVCourierImagePrefixOutputNetData reply(dictionary);
    TRVCourierImagePrefixOutputUIData prefix;
    fillCommonFields(prefix, reply, error);
    prefix.setUrlPrefix(reply.urlPrefix());
    // A failed exchange has no prefix: the stored one stays.
    if (reply.urlPrefix())
        TRVPersistentManager::getInstance().setM_courierImageUrlPrefix(*reply.urlPrefix());
    return prefix;
}

// Counts and tags come from the shared helper; only the courier's id, name and telephone are added
// here.
TRVCourierDetailOutputUIData TRVCourierDataController::courierDetailDataWithDictionary(const QVariantMap& dictionary,
                                                                                      const platform::Error& error) const
{
    const TRVCourierDetailOutputNetData reply(dictionary);
    TRVCourierDetailOutputUIData courier;
    fillCommonFields(courier, reply, error);
    fillCounts(courier, reply);
    courier.setEmployID(reply.employID());
    courier.setEmployName(reply.employName());
    courier.setMobile(reply.mobile());
    return courier;
}

// There is no reply reader here, as no field beyond the common ones is taken from the answer.
TRVOutputUIData TRVCourierDataController::evaluateCourierDataWithDictionary(const QVariantMap& dictionary,
                                                                           const platform::Error& error) const
{
    return commonOutput(dictionary, error);
}

TRVFlowerEggsOutputUIData TRVCourierDataController::flowerEggsDataWithDictionary(const QVariantMap& dictionary,
                                                                                const platform::Error& error) const
{
    const TRVFlowerEggsOutputNetData reply(dictionary);
    TRVFlowerEggsOutputUIData counts;
    fillCommonFields(counts, reply, error);
    fillCounts(counts, reply);
    return counts;
}
