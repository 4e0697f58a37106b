#pragma once

#include <future>

namespace ui {

// Reads the gazetteer whose names the maps' ground shows on a thread of its
// own, so that the first map opened finds it read; a map opened before that
// waits for it. Called once the environment is final (threads read it).
// The caller holds what it returns while the application lives: letting it go
// waits for the reading, which must not run on while the statics it fills and
// reads are destroyed at the program's end (a quick quit crashed that way).
[[nodiscard]] std::future<void> prepareMapGroundInBackground();

} // namespace ui
