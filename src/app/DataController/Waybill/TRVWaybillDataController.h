#pragma once

#include "DataController/Common/TRVDataController.h"

#include <QVariantMap>

class TRVWaybillRouteDetailOutputUIData;

// Converters of the waybill family's answers; one is made per answer. Every
// record carries the reply's status and error code and the message to show
// ("网络异常" when the exchange failed), and the reply's fields as sent.
class TRVWaybillDataController : public TRVDataController
{
public:
    // The route query: the waybill's texts and its steps in the server's
    // order, each step's message without mark-up, blanks and tabs.
    TRVWaybillRouteDetailOutputUIData waybillDetailDataWithDictionary(const QVariantMap& dictionary,
                                                                      const platform::Error& error) const;
};
