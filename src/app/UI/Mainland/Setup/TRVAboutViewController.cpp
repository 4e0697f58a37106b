/*
 * Fills the about screen once, when its view loads: a logo, the product name, the installed
 * version and a read-only description, stacked from top to bottom by fixed offsets. Nothing is
 * stored or fetched beyond the version that TRVDeviceInfo reports.
 */
#include "UI/Mainland/Setup/TRVAboutViewController.h"

#include "Common/TRVDeviceInfo.h"
#include "Common/TRVLocalizedString.h"

#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "text/TextView.h"

#include <QTextCursor>

TRVAboutViewController::TRVAboutViewController(QObject* parent)
    : TRVBaseViewController(parent)
{
}

void TRVAboutViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("关于"));
    QWidget* root = view();
    const int width = root->width();
    auto* logo = new ui::ImageView(ui::Image::named(QStringLiteral("about_logo")), root);
    // Half the logo's 60 is taken from the middle, so on a view 320 wide it spans 130 to 190.
    logo->setGeometry(width / 2 - 30, 15, 60, 60);
    m_nameLbl = new ui::Label(TRVLocalizedString("澜迅快运"), root);
    m_nameLbl->setObjectName(QStringLiteral("nameLbl"));
    m_nameLbl->setFont(ui::Font::boldSystem(17));
    m_nameLbl->setTextAlignment(Qt::AlignCenter);
    m_nameLbl->setGeometry(0, 80, width, 22);
    // The %@ mark is not one that QString::arg fills, so it is replaced as plain text; a
    // translation has to keep it for the version to appear.
    m_verLbl = new ui::Label(TRVLocalizedString("版本号：v%@").replace(QStringLiteral("%@"), TRVDeviceInfo::clientVersion()),
                             root);
    m_verLbl->setObjectName(QStringLiteral("verLbl"));
    m_verLbl->setFont(ui::Font::system(13));
    m_verLbl->setTextColor(QColor(109, 109, 114));
    m_verLbl->setTextAlignment(Qt::AlignCenter);
    m_verLbl->setGeometry(0, 104, width, 18);
    m_desTV = new ui::TextView(root);
    m_desTV->setObjectName(QStringLiteral("desTV"));
    m_desTV->setEditable(false);
    m_desTV->setFont(ui::Font::system(13));
    m_desTV->setText(TRVLocalizedString("澜迅快运移动客户端是澜迅快运基于iOS操作系统开发的个人快件管理软件，向客户提供自助下单、查件、订单管理、服务点查询、运费查询等一站式掌上便捷快件服务。\n\n主要功能\n\n•     下单寄件：自动保存寄件人和收件人地址，常用地址寄件，一键选择。\n\n•     收派员照片主动推送：寄件收件更安心。\n\n•     电子运单：北京、上海、广州、深圳用户下单后，收派员收件时主动打印电子运单，告别手写运单。\n\n•     绑定手机号：快件状态持续推送。\n\n•     服务点：查询及关注，还可地图导航；快件寄来时，手机轻松选择服务点代收。\n\n•     查件：扫描运单条码或输入运单号查件\n\n•    工具：可进行运费计算、收送范围查询、禁寄品查询\n\n•    我的澜迅：查看积分、优惠券\n\n更多澜迅APP功能等您来发现。。。"));
    // Starts below the version line and ends 10 above the bottom: with a height of 480 it is 340
    // tall and stops at 470.
    m_desTV->setGeometry(10, 130, width - 20, root->height() - 140);
    // The description reads from its beginning.
    m_desTV->moveCursor(QTextCursor::Start);
    m_desTV->ensureCursorVisible();
}
