/*
 * Shows the share picture full size and hands a PNG of it to the share sheet. A tap on the bar
 * button first stores the capture, then brings up the sheet, which gets the bytes through this
 * controller as its delegate; the capture must therefore come first.
 */
#include "UI/Common/GoodsDetail/TRVGoodsDetailShareViewController.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailShareView.h"

#include "controllers/BarButtonItem.h"
#include "controllers/NavigationItem.h"

#include <QBuffer>
#include <QVBoxLayout>

TRVGoodsDetailShareViewController::TRVGoodsDetailShareViewController(const TRVGoodsDetailOutputUIData& goodDetail,
                                                                     QObject* parent)
    : TRVBaseViewController(parent), m_goodDetail(goodDetail)
{
    setObjectName(QStringLiteral("TRVGoodsDetailShareViewController"));
}

void TRVGoodsDetailShareViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    m_view = new TRVGoodsDetailShareView(m_goodDetail, view());
    auto* layout = new QVBoxLayout(view());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    auto* share = ui::BarButtonItem::withTitle(TRVLocalizedString("分享"), [this] { shareButtonTouched(); });
    share->view()->setObjectName(QStringLiteral("shareBarButton"));
    navigationItem()->setRightItem(share);
}

void TRVGoodsDetailShareViewController::takeScreenshoot(QWidget* view)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // The grab includes the child widgets. RGB32 has no alpha channel, so the PNG comes out
    // opaque.
    view->grab().toImage().convertToFormat(QImage::Format_RGB32).save(&buffer, "PNG");
    // Each capture replaces the one before, and mediaDataForShare returns the latest.
    m_screenshoot = data;
}

void TRVGoodsDetailShareViewController::shareButtonTouched()
{
    // Captured again on every tap, so that what is sent is what is on screen;
    // the sheet lies beside the picture, not in it.
    takeScreenshoot(m_view);
    if (!m_shareComponentActionSheet) {
        // The guarded pointer turns null when the sheet is destroyed, and a new one is then built;
        // otherwise the existing sheet is just animated again.
        m_shareComponentActionSheet = (new ShareComponentActionSheet(view()))->buildShareActionSheet();
        m_shareComponentActionSheet->setShareDelegate(this);
        m_shareComponentActionSheet->show();
    }
    m_shareComponentActionSheet->animationOfSelf();
}

QString TRVGoodsDetailShareViewController::shareComponentActionSheet(ShareComponentActionSheet* sheet, int type)
{
    Q_UNUSED(sheet);
    Q_UNUSED(type);
    return QString();
}
