/*
 * Lays out a note of fixed size with a title, a picture and a read-only text from top to bottom,
 * and removes it at a touch. The constructor creates the three parts at set positions, then
 * setStyle() fills in the localized wording and the hotline number. The note has no close button:
 * a press on the view itself detaches and deletes it.
 */
#include "UI/Mainland/MyLanx/AddressBook/TRVAnZhiBaoView.h"
#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/QueryTool/TRVQueryToolRules.h"
#include "UI/Common/Base/TRVColors.h"

#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "text/TextView.h"


TRVAnZhiBaoView* TRVAnZhiBaoView::anZhiBaoView() { return new TRVAnZhiBaoView; }

TRVAnZhiBaoView::TRVAnZhiBaoView(const QRect& frame, QWidget* parent) : ui::View(parent)
{
    setBackgroundColor(Qt::white);
    setObjectName(QStringLiteral("anZhiBaoView"));
    setGeometry(QRect(frame.topLeft(), QSize(Width, Height)));
    m_titleLabel = new ui::Label(this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setFont(ui::Font::boldSystem(18));
    m_titleLabel->setTextColor(TRVColors::kRed);
    m_titleLabel->setTextAlignment(Qt::AlignCenter);
    m_titleLabel->setGeometry(0, 14, Width, 26);
    m_imageView = new ui::ImageView(ui::Image::named(QStringLiteral("anzhibao_intro")), this);
    // Centred, with 20 free on each side of 260, and ending at y 200, 10 above the text.
    m_imageView->setGeometry(20, 50, 260, 150);
    m_tipTextView = new ui::TextView(this);
    m_tipTextView->setObjectName(QStringLiteral("tipTextView"));
    m_tipTextView->setReadOnly(true);
    m_tipTextView->setFont(ui::Font::system(14));
    // Comes to 272 x 165, ending at y 375 with 14 left below.
    m_tipTextView->setGeometry(14, 210, Width - 28, Height - 224);
    // Must come last, as it writes into the label and text view created above.
    setStyle();
}

void TRVAnZhiBaoView::setStyle()
{
    m_titleLabel->setText(TRVLocalizedString("安址宝"));
    // Each key stays one literal, as the string tables' scan of the sources reads it.
    // clang-format off
    const QString protects = TRVLocalizedString("安址宝全方位保护您的隐私安全，邻舍店、澜迅营业网点、合作点地址就是您的个人地址！");
    // The number is filled in after the lookup, so a translation has to keep the %1.
    const QString howTo = TRVLocalizedString("下单时详细地址栏填写邻舍、澜迅营业网点的虚拟地址编码即可。虚拟地址编码可在服务点详情里查看，也可咨询店员或致电%1。");
    // clang-format on
    m_tipTextView->setText(QStringLiteral("\t") + protects + QStringLiteral("\t\n") +
                           // The company's one customer-service number, as the member tab names it.
                           howTo.arg(TRVQueryToolRules::hotlineNumber(TRVDataControllerManager::getInstance().hotline())));
}

void TRVAnZhiBaoView::mousePressEvent(QMouseEvent*)
{
    // The popover sees its content go and goes too.
    setParent(nullptr);
    // Deletion waits for the event loop because this handler still runs inside the object. Once
    // detached, the note has no parent left to delete it.
    deleteLater();
}
