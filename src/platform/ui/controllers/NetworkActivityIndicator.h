#pragma once

namespace ui {

// The phone's network-activity mark in the status strip: screens switch it on
// while a page loads and off when it ends. Process-wide, like the phone's.
class NetworkActivityIndicator
{
public:
    static void setVisible(bool visible);
    static bool isVisible();
};

} // namespace ui
