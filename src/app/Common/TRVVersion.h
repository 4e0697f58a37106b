#pragma once

#include <QString>

// Version texts ("2.9", "2.10.1") as the server and the device write them.
// Every screen and record that compares versions goes through this one
// comparison, so that none of them orders 2.10 before 2.9 as text would.
namespace TRVVersion {

// Compares number by number from the left: -1 when `a` is older than `b`, 0
// when they are the same version, 1 when `a` is newer. Missing numbers count
// as 0 ("2.1" is "2.1.0"); a part reads by its leading digits ("3b" is 3, a
// part without digits is 0); blanks around the text are ignored.
int compare(const QString& a, const QString& b);

} // namespace TRVVersion
