/*
 * Looks the share URL up in the reply's result on each call; the key's capital L matters, as map
 * keys are case-sensitive.
 */
#pragma once

#include "DataController/Common/TRVOutputNetData.h"

// The reply of "qubix.getLanxShareUrl": {"result": {"LanxShareUrl"}}.
class TRVLanxShareOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    std::optional<QString> url() const { return textWithResultDicKey(QStringLiteral("LanxShareUrl")); }
};
