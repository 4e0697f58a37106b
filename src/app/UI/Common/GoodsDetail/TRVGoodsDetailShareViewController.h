#pragma once

#include "DataController/Goods/DataModel/UI/TRVGoodsDetailOutputUIData.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/ShareComponentActionSheet.h"

#include <QByteArray>
#include <QPointer>

class TRVGoodsDetailShareView;

namespace ui {
class BarButtonItem;
}

// The goods message as a share picture; "分享" captures the picture as it is
// on screen and offers it to the share sheet.
class TRVGoodsDetailShareViewController : public TRVBaseViewController, public ShareComponentActionSheetDelegate
{
    Q_OBJECT
public:
    // The goods of one of the member's waybills.
    MemberHold memberHold() const override { return MemberHold::OneObject; }
    explicit TRVGoodsDetailShareViewController(const TRVGoodsDetailOutputUIData& goodDetail, QObject* parent = nullptr);

    TRVGoodsDetailShareView* shareView() const { return m_view; }
    ShareComponentActionSheet* shareComponentActionSheet() const { return m_shareComponentActionSheet; }

    void shareButtonTouched();

    // ShareComponentActionSheetDelegate: the picture alone, no text.
    QString shareComponentActionSheet(ShareComponentActionSheet* sheet, int type) override;
    QByteArray mediaDataForShare() override { return m_screenshoot; }

protected:
    void viewDidLoad() override;

private:
    void takeScreenshoot(QWidget* view);

    TRVGoodsDetailOutputUIData m_goodDetail;
    TRVGoodsDetailShareView* m_view = nullptr;
    QByteArray m_screenshoot;
    QPointer<ShareComponentActionSheet> m_shareComponentActionSheet;
};
