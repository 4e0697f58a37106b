#pragma once

#include "controls/Button.h"
#include "controls/Label.h"

#include <QPointer>

#include <functional>

class TRVShopCountOutputUIData;

// The dark strip of the home tabs under the waybill box that counts the
// service points near the user; a tap opens the nearby points.
class TRVHomeNearbyStrip
{
public:
    static constexpr int Height = 36;

    TRVHomeNearbyStrip(QWidget* content, int top, int width, QObject* context, const std::function<void()>& tapped);

    ui::Button* storeView() const { return m_storeView; }
    ui::Label* shopLabel() const { return m_shopLabel; }
    ui::Label* shopNumLabel() const { return m_shopNumLabel; }

    // A count answer: "发现%d个", "暂未发现" or "网络不给力啊，亲!" (shown as they
    // stand) and the caption; nothing changes for other statuses.
    void showCount(const TRVShopCountOutputUIData& count);

private:
    QPointer<ui::Button> m_storeView;
    QPointer<ui::Label> m_shopLabel;
    QPointer<ui::Label> m_shopNumLabel;
};
