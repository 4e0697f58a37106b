#pragma once

#include "DataController/Goods/DataModel/UI/TRVGoodsDetailOutputUIData.h"

#include <QRectF>
#include <QWidget>

// The goods message drawn as a picture to share: the airplane badge with
// "收到:<sender>的口信！", the text with its emoticons, up to nine photos in
// round frames scattered over the background, and a two-line advertisement.
class TRVGoodsDetailShareView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int FrameCount = 9;
    // The tag of frame i's image view.
    static int imageTag(int frame) { return 10001 + 10000 * frame; }
    // Frame i in a view of that size: its centre sits at rx/(rx+1) of the
    // width and ry/(ry+1) of the height.
    static QRectF frameRect(int frame, QSizeF viewSize);

    explicit TRVGoodsDetailShareView(const TRVGoodsDetailOutputUIData& goodDetail, QWidget* parent = nullptr);
    static TRVGoodsDetailShareView* shareViewWithGoodDetail(const TRVGoodsDetailOutputUIData& goodDetail);

    const TRVGoodsDetailOutputUIData& goodDetail() const { return m_goodDetail; }
    // The subview of that tag (made by the first drawing).
    QWidget* viewWithTag(int tag) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupImages();

    TRVGoodsDetailOutputUIData m_goodDetail;
    bool m_built = false;
};
