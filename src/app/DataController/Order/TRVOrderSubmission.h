#pragma once

#include "Service/TRVOrderItem.h"

#include <optional>

class TRVOrderItemInputUIData;

// The step every order submission shares: the form's record checked and
// copied into the service layer's order record.
namespace TRVOrderSubmission {

enum class Kind { LoggedIn, ByCaptcha, WithoutLogin };

// None when orderType is outside 0..3 or payMethod outside 1..3: such an order
// is dropped without a request. Otherwise a new order record whose texts are
// the form's (nothing trimmed or checked), memberNo the stored member number
// (none while nobody is logged in), payMethod 3 sent as "4", and, only
// without login, the sender's isDefault as "1"/"0". The form's record is not
// changed.
std::optional<TRVOrderItem> orderItemFromInput(const TRVOrderItemInputUIData& input, Kind kind);

} // namespace TRVOrderSubmission
