#pragma once

#include <optional>

// Where a popover's content goes along one axis: 0 at the start, 1 in the
// middle, 2 at the end of the container; any other value leaves it where it is.
namespace TRVPopoverAlignment {

std::optional<int> alignedPosition(int alignment, int containerExtent, int contentExtent);

} // namespace TRVPopoverAlignment
