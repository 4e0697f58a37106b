#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

class TRVOrderContact;
class TRVOrderItem;

// The "requstParams" object of the three order submissions. It is built on the
// request's own copy of the order, whose null fields take their defaults first,
// so the caller's record never changes.
namespace TRVOrderBody {

// What sets the three submissions apart in their bodies.
struct Variant
{
    bool withValiCode = false;  // "orderValiCode" (the submissions confirmed by an SMS code)
    bool withIsDefault = false; // "isDefault" in both contacts (the submission without login)
};

// `regionCode` is the request's "region_code" header field: a mainland order of
// kind "0" carries no "destInfo".
QVariantMap createOrderItemJson(TRVOrderItem& order, Variant variant, const QString& regionCode);
// An empty object for no contact; otherwise its 13 fields (14 with "isDefault").
QVariantMap createOrderContactJson(std::optional<TRVOrderContact>& contact, Variant variant);

} // namespace TRVOrderBody
