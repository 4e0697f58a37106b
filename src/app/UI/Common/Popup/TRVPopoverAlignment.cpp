/*
 * Turns an alignment number into a start coordinate, or nullopt for an unknown number.
 */
#include "UI/Common/Popup/TRVPopoverAlignment.h"

namespace TRVPopoverAlignment {

std::optional<int> alignedPosition(int alignment, int containerExtent, int contentExtent)
{
    switch (alignment) {
    case 0:
        return 0;
    case 1:
        // 300 and 100 give 100; content larger than its container starts at a negative coordinate.
        return (containerExtent - contentExtent) / 2;
    case 2:
        return containerExtent - contentExtent;
    default:
        return std::nullopt;
    }
}

} // namespace TRVPopoverAlignment
