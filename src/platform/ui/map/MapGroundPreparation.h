#pragma once

#include "core/AfterNextFrame.h"

#include <memory>

namespace ui {

// The reading of the gazetteer whose names the maps' ground shows, started once the first window
// has been painted (see prepareAfterFirstPaint): first the ground's names, from its table of
// places alone, which a map opened sooner reads itself without waiting; then the whole gazetteer,
// which a map asks only for where the user stands or a view without names. Letting this go waits
// for a reading under way (a quick quit crashed when it ran on while the statics it fills and
// reads were destroyed).
using MapGroundPreparation = BackgroundPreparation;

// Called once the environment is final (threads read it) and the application object exists; the
// caller holds what it returns while the application lives.
[[nodiscard]] std::unique_ptr<MapGroundPreparation> prepareMapGroundInBackground();

} // namespace ui
