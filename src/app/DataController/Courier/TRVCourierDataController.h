#pragma once

#include "DataController/Common/TRVDataController.h"

#include <QVariantMap>

class TRVCourierDetailOutputUIData;
class TRVCourierImagePrefixOutputUIData;
class TRVFlowerEggsOutputUIData;

// Converters of the courier family's answers; one is made per answer.
class TRVCourierDataController : public TRVDataController
{
public:
    // The prefix, which the settings store also keeps from now on.
    TRVCourierImagePrefixOutputUIData courierImageURLPrefixDataWithDictionary(const QVariantMap& dictionary,
                                                                              const platform::Error& error) const;
    // The courier with the counts and the tags in the server's order.
    TRVCourierDetailOutputUIData courierDetailDataWithDictionary(const QVariantMap& dictionary,
                                                                 const platform::Error& error) const;
    // The rating was taken, or not: the answer's status only.
    TRVOutputUIData evaluateCourierDataWithDictionary(const QVariantMap& dictionary,
                                                      const platform::Error& error) const;
    // The counts and tags after flowers, eggs or a tag were given or taken back.
    TRVFlowerEggsOutputUIData flowerEggsDataWithDictionary(const QVariantMap& dictionary,
                                                           const platform::Error& error) const;
};
