#pragma once

#include <QString>

// The title of a code button while `second` seconds are left: "09秒后重发",
// "10秒后重发" (a leading 0 below ten), from the region's string table.
QString TRVCountdownTitle(int second);
