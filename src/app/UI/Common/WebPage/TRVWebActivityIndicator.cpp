#include "UI/Common/WebPage/TRVWebActivityIndicator.h"

#include "controllers/NetworkActivityIndicator.h"

// A screen that goes while its page loads takes its mark with it.
TRVWebActivityIndicator::~TRVWebActivityIndicator()
{
    if (m_on)
        ui::NetworkActivityIndicator::setVisible(false);
}

void TRVWebActivityIndicator::didStartLoad(ui::WebView*)
{
    m_on = true;
    ui::NetworkActivityIndicator::setVisible(true);
}

void TRVWebActivityIndicator::didFinishLoad(ui::WebView*)
{
    m_on = false;
    ui::NetworkActivityIndicator::setVisible(false);
}

void TRVWebActivityIndicator::didFailLoad(ui::WebView*, const platform::Error&)
{
    m_on = false;
    ui::NetworkActivityIndicator::setVisible(false);
}
