#pragma once

// Ordering is not open in the United States yet: every way to an order form
// there (the home's tile, the tools' "我要寄件") says so instead, logged in or not.
namespace TRVOrderingClosed {

// When the region set takes no orders, tells the person so ("寄件功能即将开启")
// and answers true: the caller opens nothing.
bool told();

} // namespace TRVOrderingClosed
