#pragma once

#include "DataController/Common/TRVDataController.h"

#include <QVariantMap>

class TRVGoodsDetailOutputUIData;
class TRVGoodsDetailUploadOutputUIData;

// Converters of the goods family's answers; one is made per answer.
class TRVGoodsDataController : public TRVDataController
{
public:
    // One upload step's answer, with the step's codes as the service layer
    // copied them into it ("" or "0" when missing).
    TRVGoodsDetailUploadOutputUIData uploadGoodsDetailDataWithDictionary(const QVariantMap& dictionary,
                                                                         const platform::Error& error) const;
    // A goods description; its status is the description's upload status.
    TRVGoodsDetailOutputUIData goodsDetailDataWithDictionary(const QVariantMap& dictionary,
                                                             const platform::Error& error) const;
};
