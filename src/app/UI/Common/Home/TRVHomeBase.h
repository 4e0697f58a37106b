#pragma once

#include "UI/Common/Banner/TRVBannerCarousel.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Home/TRVHomeNearbyStrip.h"
#include "UI/Common/Home/TRVHomeRules.h"
#include "UI/Common/Home/TRVHomeTiles.h"

#include "scroll/ScrollView.h"

#include <QPointer>

#include <functional>
#include <memory>

// What the home tabs of every region share: a tab's home holds nothing of the
// member and draws its own top under the status strip; its scrolling body
// starts with the banners, which take the banner answers and stop turning
// when the home is gone from the screen; the strip counting the service
// points near the user (the mainland and Hong Kong homes) asks at each
// location fix; the six tiles below take what the screen leaves them, and one
// that needs a member asks for a login without one; an expired login,
// whichever screen's answer reports it, logs the member out.
class TRVHomeBase : public TRVBaseViewController
{
    Q_OBJECT
public:
    static constexpr int BannerHeight = 150;
    // Between the block under the banner and the tiles.
    static constexpr int FunctionGap = 10;

    // A tab's home, for anyone.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    ~TRVHomeBase() override;

    void TRVDataController_GetAdvertisementImagesDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_AuthorizeFaildDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetNearShopCountDidFinished(const TRVOutputUIData* data) override;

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

    // The scrolling body with the banners at its top (a tap on one opens its
    // page); the body's content.
    QWidget* buildBody();
    // The nearby strip at `top` of the body's content. Each location fix asks
    // for the count, "加载中..." in the number (and in the caption too when
    // `captionLoading`); a tap runs `tapped`.
    void buildNearbyStrip(int top, bool captionLoading, const std::function<void()>& tapped);
    // Places the tiles below the banner and the `blockHeight` under it, at
    // the heights the screen leaves them, and fits the body's content to them.
    // `place` stands them in the home's own columns; by default they stand in
    // the regional rows (TRVHomeTiles::layout).
    using TilePlacing = std::function<int(int top, int width, const TRVHomeRules::TileHeights& heights)>;
    void layoutTiles(int blockHeight, const TilePlacing& place = {});

    QPointer<ui::ScrollView> m_contentScrollView;
    QPointer<TRVBannerCarousel> m_carousel;
    std::unique_ptr<TRVHomeNearbyStrip> m_strip;
    QPointer<TRVHomeTiles> m_tiles;

private:
    void getUserLocationDidFinished(const QVariant& object, bool captionLoading);
};
