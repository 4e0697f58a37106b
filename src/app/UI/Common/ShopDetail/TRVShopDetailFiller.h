#pragma once

#include "DataController/LanxShop/DataModel/UI/TRVShopDetailOutputUIData.h"

#include "overlays/AlertOwner.h"

#include <QList>
#include <QRect>

#include <optional>

class QWidget;
class TRVAnswerTickets;
class TRVOutputUIData;
namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui

// What the service-point detail screens of every region share: the head of
// the page (name, services, the like and follow buttons), what a point's
// detail fills in, the like and follow requests with their answers, the call
// and the header picture's stretch. Each screen lays out the rest of its page.
namespace TRVShopDetailFiller {

// The views one detail fills; the service icons and captions come in threes.
// The head makes all but the address code, address and hours, which each
// screen places itself.
struct Views
{
    ui::Label* name = nullptr;
    ui::ImageView* commentIcon = nullptr;
    ui::Label* commentCaption = nullptr;
    ui::Button* commentButton = nullptr;
    ui::ImageView* attentionIcon = nullptr;
    ui::Label* attentionCaption = nullptr;
    ui::Button* attentionButton = nullptr;
    QList<ui::ImageView*> serviceIcons;
    QList<ui::Label*> serviceCaptions;
    ui::Label* virtualAddr = nullptr;
    ui::Label* address = nullptr;
    ui::Label* serviceTime = nullptr;
};

// How high the head is; what a page adds starts below it.
constexpr int HeadHeight = 96;

// Builds the head at the top of `body`: the name, the three service places,
// and the like and follow buttons side by side (not yet liked or followed,
// without captions).
Views makeHead(QWidget* body);

// Name, like and follow captions with their counts and icons, the services,
// address code, address and hours.
void fill(const Views& views, const TRVShopDetailOutputUIData& detail);

// The page's texts of data on the lines they need: the name, the address
// code, the hours, the address and `more` (views of `body` that a screen
// fills itself, such as the phone) wrap between their words, each at least
// as high as the page's design gives it, and every view of `body` under one
// that grew moves down by the lines it added. Laid out from the design each
// time, for the texts the views hold now; answers how much `body`'s content
// grew, by which the screen grows the page.
int growForTexts(QWidget* body, const Views& views, const QList<ui::Label*>& more = {});

enum class Reaction { Like, Follow };

// The member who liked or followed the point (or not) left: the detail and
// its views show neither, and the screen takes no like or follow until the
// point's detail is asked again for whoever is stored now.
void forgetReactions(const Views& views, std::optional<TRVShopDetailOutputUIData>& detail);

// Asks the server to like (once) or to follow or unfollow the point, the
// request's ticket held in `tickets`. A guest is sent to the login instead,
// and a point unknown (or already liked) is not asked. Answers whether a
// request went out, for which the screen shows that it waits.
bool react(Reaction reaction, const std::optional<TRVShopDetailOutputUIData>& detail, TRVAnswerTickets& tickets);
// A like or follow answer: none when it is not to one of `tickets`; true when
// it went through (the screen asks the point's detail again, which brings the
// new counts), false when it was refused.
std::optional<bool> reactionAnswered(const TRVOutputUIData* data, TRVAnswerTickets& tickets);

// Offers to call the point's phone when it has one, over the screen that shows it.
void offerCall(const ui::AlertOwner& screen, const std::optional<TRVShopDetailOutputUIData>& detail);

// The 320 x 80 header picture's frame with the page pulled down `pull`
// points: it grows around its centre.
QRect stretchedHeader(int pull);

} // namespace TRVShopDetailFiller
