#pragma once

#include "UI/Common/Banner/TRVBannerCarousel.h"
#include "UI/Common/Base/TRVBaseViewController.h"

#include <QPointer>

#include <functional>

// What the home tabs of every region share around their own body: a tab's
// home holds nothing of the member and draws its own top under the status
// strip, its banners (`m_carousel`, made by the region's home) take the
// banner answers and stop turning when the home is gone from the screen, a
// tile that needs a member asks for a login without one, and an expired
// login, whichever screen's answer reports it, logs the member out.
class TRVHomeBase : public TRVBaseViewController
{
    Q_OBJECT
public:
    // A tab's home, for anyone.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    ~TRVHomeBase() override;

    void TRVDataController_GetAdvertisementImagesDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_AuthorizeFaildDidFinished(const TRVOutputUIData* data) override;

protected:
    explicit TRVHomeBase(QObject* parent);

    void viewDidDisappear(bool animated) override;
    // The dark status strip, clear over the home's own top.
    void showStatusStrip();
    void push(TRVBaseViewController* screen);
    // Runs `open` for a member; asks for a login otherwise.
    void withMember(const std::function<void()>& open);
    // A tile's action: pushes the screen `make` makes; for a member only.
    template <class Make> std::function<void()> opening(Make make)
    {
        return [this, make] { push(make()); };
    }
    template <class Make> std::function<void()> openingForMember(Make make)
    {
        return [this, make] { withMember([this, make] { push(make()); }); };
    }

    QPointer<TRVBannerCarousel> m_carousel;
};
