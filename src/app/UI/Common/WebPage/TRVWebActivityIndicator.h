#pragma once

#include "web/WebView.h"

// The web view delegate the web page screens share: the network-activity mark
// is on while a page loads and off once it has loaded or failed. A failed load
// shows nothing else.
class TRVWebActivityIndicator : public ui::WebViewDelegate
{
public:
    ~TRVWebActivityIndicator() override;
    void didStartLoad(ui::WebView* view) override;
    void didFinishLoad(ui::WebView* view) override;
    void didFailLoad(ui::WebView* view, const platform::Error& error) override;

private:
    bool m_on = false;
};
