#pragma once

class TRVGuidePagesViewController;

// Told when the user pressed the button on the last guide page; it is given
// the guide screen, so that whoever showed it can take it away.
class TRVGuidePagesDelegate
{
public:
    virtual ~TRVGuidePagesDelegate() = default;
    virtual void guidePagesLastPagePress(TRVGuidePagesViewController* guidePages) = 0;
};
