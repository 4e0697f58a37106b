#pragma once

// Ordering is not open in the United States yet: the home's tile says so
// instead of opening the form, logged in or not. The tools' "我要寄件" still
// opens the overseas form there; whether an order is taken is the server's answer.
#include "overlays/AlertOwner.h"

namespace TRVOrderingClosed {

// When the region set takes no orders, tells the person so ("寄件功能即将开启")
// over `asker` and answers true: the caller opens nothing.
bool told(const ui::AlertOwner& asker);

} // namespace TRVOrderingClosed
