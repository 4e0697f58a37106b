#pragma once

class SubmitSuccessViewController_HMT;

// The order form behind the submitted screen of Hong Kong, Macau, Taiwan and
// overseas. Both regional forms adopt it and hand themselves to the screen they
// push; the screen goes back to the form or on to the order's detail by itself
// and sends nothing through it.
class SubmitSuccedViewDelegate_HMT
{
public:
    virtual ~SubmitSuccedViewDelegate_HMT() = default;
    virtual void SuccessViewController(SubmitSuccessViewController_HMT* screen, int popToOtherPage) = 0;
};
