#pragma once

#include <memory>

namespace ui {

// The reading of the gazetteer whose names the maps' ground shows, on a thread of its own of low
// priority (niceness 10), started once the first window has been painted: the start-up's first frame does
// not share the processor with it, and the first map opened after that finds it read (a map opened
// sooner reads it itself). Letting this go waits for a reading under way, which must not run on
// while the statics it fills and reads are destroyed at the program's end (a quick quit crashed
// that way).
class MapGroundPreparation
{
public:
    virtual ~MapGroundPreparation() = default;
    // True once the reading has begun (after the first paint).
    virtual bool started() const = 0;
};

// Called once the environment is final (threads read it) and the application object exists; the
// caller holds what it returns while the application lives.
[[nodiscard]] std::unique_ptr<MapGroundPreparation> prepareMapGroundInBackground();

} // namespace ui
