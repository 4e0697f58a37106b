#pragma once

#include <functional>

namespace ui {
class ViewController;
}

// A screen that hands a choice to the screen that opened it and then closes.
// The close runs 0.1 s after the choice (the page utility's delay), and taps
// keep coming meanwhile: a second row, Done twice, Done and then Cancel, the
// back button. Only the first choice goes over, and the close takes the
// choosing screen alone: a screen the user has already left takes nothing
// else with it.
class TRVPickOnce
{
public:
    // Runs `handOver` unless a choice went over before; answers whether it ran.
    // For screens whose opener closes them.
    bool handOver(const std::function<void()>& handOver);
    // The same, then pops `screen` off its stack 0.1 s later.
    bool handOverAndPop(ui::ViewController* screen, const std::function<void()>& handOver);
    // The same, then dismisses the presented `screen` 0.1 s later.
    bool handOverAndDismiss(ui::ViewController* screen, const std::function<void()>& handOver);

    bool isDone() const { return m_done; }

private:
    bool handOverAndClose(ui::ViewController* screen, const std::function<void()>& handOver,
                          void (*close)(ui::ViewController*));

    bool m_done = false;
};
