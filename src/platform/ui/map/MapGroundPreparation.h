#pragma once

namespace ui {

// Reads the gazetteer whose names the maps' ground shows on a thread of its
// own, so that the first map opened finds it read; a map opened before that
// waits for it. Called once the environment is final (threads read it).
void prepareMapGroundInBackground();

} // namespace ui
