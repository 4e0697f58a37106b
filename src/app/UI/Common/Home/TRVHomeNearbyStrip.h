#pragma once

#include "DataController/Common/TRVAnswerTickets.h"

#include "controls/Button.h"
#include "controls/Label.h"

#include <QPointer>
#include <QVariant>

#include <functional>

class TRVOutputUIData;
class TRVShopCountOutputUIData;

// The dark strip of the home tabs under the waybill box that counts the
// service points near the user; a tap opens the nearby points.
class TRVHomeNearbyStrip
{
public:
    static constexpr int Height = 36;

    // The strip waits for its answers among the screen's `tickets`.
    TRVHomeNearbyStrip(QWidget* content, int top, int width, QObject* context, TRVAnswerTickets& tickets,
                       const std::function<void()>& tapped);

    ui::Button* storeView() const { return m_storeView; }
    ui::Label* shopLabel() const { return m_shopLabel; }
    ui::Label* shopNumLabel() const { return m_shopNumLabel; }

    // Asks for the count near a location fix (its "cityID", "latitude" and
    // "longitude"), showing "加载中..." in the number, and in the caption too
    // when `captionLoading`; a fix without a city asks nothing. The answer to
    // an earlier fix is no longer awaited.
    void requestCount(const QVariantMap& fix, bool captionLoading);
    // An answer the screen waits for, shown; any other is ignored.
    void takeAnswer(const TRVOutputUIData* data);

    // A count answer: "发现%d个", "暂未发现" or, for any answer that is no
    // success, "网络不给力啊，亲!" (looked up), and the caption.
    void showCount(const TRVShopCountOutputUIData& count);

private:
    // The caption on the left and the count on the right share the strip.
    void layoutTexts();

    QPointer<ui::Button> m_storeView;
    QPointer<ui::Label> m_shopLabel;
    QPointer<ui::Label> m_shopNumLabel;
    TRVAnswerTickets& m_tickets;
    TRVAnswerTicket m_asked;
};
