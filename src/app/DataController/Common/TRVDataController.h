#pragma once

#include <QString>

#include <optional>

namespace platform {
class Error;
}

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
};
