#pragma once

#include "DataController/LanxShop/DataModel/UI/TRVShopDetailOutputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopInputUIData.h"

#include <QList>
#include <QPointer>
#include <QRect>

#include <optional>

class QWidget;
namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui

// What the service-point detail screens of every region share: the views a
// point's detail fills, the like and follow buttons, the requests behind them
// and the call. Each screen lays out its own page.
namespace TRVShopDetailFiller {

// The views one detail fills; the service icons and captions come in threes.
struct Views
{
    ui::Label* name = nullptr;
    ui::ImageView* commentIcon = nullptr;
    ui::Label* commentCaption = nullptr;
    ui::ImageView* attentionIcon = nullptr;
    ui::Label* attentionCaption = nullptr;
    QList<ui::ImageView*> serviceIcons;
    QList<ui::Label*> serviceCaptions;
    ui::Label* virtualAddr = nullptr;
    ui::Label* address = nullptr;
    ui::Label* serviceTime = nullptr;
};

// Name, like and follow captions with their counts and icons, the services,
// address code, address and hours.
void fill(const Views& views, const TRVShopDetailOutputUIData& detail);

// An icon and a 13-point grey caption side by side, the whole of it one button.
ui::Button* iconButton(QWidget* parent, const QRect& frame, QPointer<ui::ImageView>& icon,
                       QPointer<ui::Label>& caption);

// The like request for the point, or nothing: a guest is sent to the login
// first, and a point unknown or already liked is not asked.
std::optional<TRVShopCommentInputUIData> likeRequest(const std::optional<TRVShopDetailOutputUIData>& detail);
// The follow (or unfollow) request for the point, or nothing, as for a like.
std::optional<TRVShopAttentionInputUIData> followRequest(const std::optional<TRVShopDetailOutputUIData>& detail);

// Offers to call the point's phone when it has one.
void offerCall(const std::optional<TRVShopDetailOutputUIData>& detail);

} // namespace TRVShopDetailFiller
