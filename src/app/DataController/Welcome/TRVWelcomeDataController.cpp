/*
 * Turns the reply of the welcome-image request into data for the screen. The dictionary is wrapped
 * in a reader, the common fields are filled from that reader and the error, and the images are
 * then copied one by one in reply order.
 */
#include "DataController/Welcome/TRVWelcomeDataController.h"

#include "DataController/Welcome/DataModel/Service/TRVWelcomeOutputNetData.h"
#include "DataController/Welcome/DataModel/UI/TRVWelcomeOutputUIData.h"

TRVWelcomeOutputUIData TRVWelcomeDataController::welcomeImagesWithDictionary(const QVariantMap& dictionary,
                                                                             const platform::Error& error) const
{
    const TRVWelcomeOutputNetData reply(dictionary);
    TRVWelcomeOutputUIData welcome;
    fillCommonFields(welcome, reply, error);
    // Without images the loop does nothing, and the result still carries the common fields.
    QList<TRVWelcomeImageItemOutputUIData> images;
    for (const TRVWelcomeImageItemOutputNetData& image : reply.images()) {
        TRVWelcomeImageItemOutputUIData item;
        item.setCode(image.code());
        item.setBeginTime(image.beginTime());
        item.setEndTime(image.endTime());
        item.setRegionCode(image.regionCode());
        item.setImageUrl(image.imageUrl());
        images.append(item);
    }
    welcome.setImages(images);
    return welcome;
}
