#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace platform {
class Error;
}
class TRVOutputNetData;
class TRVOutputUIData;

// Stateless base of the domain data controllers, which turn one server answer
// into the result record a screen receives; one is made per answer.
class TRVDataController
{
public:
    TRVDataController() = default;
    virtual ~TRVDataController() = default;

    // The text a screen shows for an answer: the current region's text for
    // "网络异常" when the exchange failed (an error whose code is not 0), else the
    // server's message when it has one, else "".
    static QString messageDescriptionWithError(const platform::Error& error,
                                               const std::optional<QString>& serverMessage);

    // The string table of a region type: "Mainland" (0), "HMT" (1), "Overseas"
    // (2); none for any other value.
    static std::optional<QString> regionLocalTableForRegionType(int regionType);

protected:
    // The first steps of every converter: the record's status and error code
    // from the reply, its message from the exchange's error and the reply's message.
    static void fillCommonFields(TRVOutputUIData& record, const TRVOutputNetData& reply,
                                 const platform::Error& error);
    // A record of the common fields only, for answers that carry nothing else.
    static TRVOutputUIData commonOutput(const QVariantMap& dictionary, const platform::Error& error);
};
