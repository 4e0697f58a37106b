#pragma once

// Every concrete screen class of the application, and what the member sweep
// knows of it: the opening of ScreenOpenings that shows it with a member
// logged in and what becomes of it when that member leaves, or why no
// opening does (it cannot hold a member's data).
#include <vector>

namespace screen_openings {

enum class Fate
{
    // It holds one object of the member's and is gone once the member left.
    Closes,
    // It stays (a screen for anyone, or one that resets to the next member).
    Stays,
};

struct ScreenClass
{
    const char* name;
    // The ScreenOpenings case that shows it with a member, or null.
    const char* openedBy;
    Fate fate;
    // Why no opening shows it with a member; null when one does.
    const char* notOpenedBecause = nullptr;
};

const std::vector<ScreenClass>& screenClasses();

} // namespace screen_openings
