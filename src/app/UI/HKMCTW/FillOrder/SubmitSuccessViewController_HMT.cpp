/*
 * Tells the member that an order was accepted and offers the way back to the form or on to the
 * order's detail. The views are built once in viewDidLoad, while the message is composed in
 * viewWillAppear from m_orderID and m_bookTime. Both values must therefore be set before the
 * screen appears; a change made while it is showing is seen only at the next appearance. The order
 * number is also what the detail screen is opened with.
 */
#include "UI/HKMCTW/FillOrder/SubmitSuccessViewController_HMT.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/Home/FillOrder/TRVFillOrderCompanions.h"

#include "controllers/NavigationController.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"

namespace {
} // namespace

SubmitSuccessViewController_HMT::SubmitSuccessViewController_HMT(QObject* parent) : TRVBaseViewController(parent) {}

void SubmitSuccessViewController_HMT::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("提交订单成功"));
    QWidget* root = view();
    const int width = root->width();
    m_payIV = new ui::ImageView(root);
    m_payIV->setObjectName(QStringLiteral("payIV"));
    m_payIV->hide();
    m_titleLbl = new ui::Label(root);
    m_titleLbl->setObjectName(QStringLiteral("titleLbl"));
    m_titleLbl->setGeometry(20, 30, width - 40, 30);
    m_titleLbl->setFont(ui::Font::boldSystem(20));
    m_titleLbl->setTextColor(TRVColors::kRed);
    m_titleLbl->setTextAlignment(Qt::AlignCenter);
    m_titleLbl->setText(TRVLocalizedString("订单提交成功！"));
    m_infoLbl = new ui::Label(root);
    m_infoLbl->setObjectName(QStringLiteral("infoLbl"));
    m_infoLbl->setGeometry(20, 72, width - 40, 80);
    m_infoLbl->setFont(ui::Font::system(14));
    m_infoLbl->setTextColor(QColor(60, 60, 60));
    m_infoLbl->setNumberOfLines(0);
    // Both buttons share size and red border; `filled` swaps the other two colours, white on red
    // or red on white. The pointers and the width are captured by value. At y 170 and 222 with
    // height 40, the buttons stand 12 apart.
    const auto button = [root, width](const char* name, const QString& title, int y, bool filled) {
        auto* made = new ui::Button(ui::Button::Type::Custom, root);
        made->setObjectName(QString::fromLatin1(name));
        made->setGeometry(20, y, width - 40, 40);
        made->setCornerRadius(4);
        made->setFont(ui::Font::system(15));
        made->setBackgroundColor(filled ? TRVColors::kRed : Qt::white);
        made->setTitleColor(filled ? Qt::white : TRVColors::kRed);
        made->setBorder(1, TRVColors::kRed);
        made->setTitle(title);
        return made;
    };
    m_fillOrderBtn = button("fillOrderBtn", TRVLocalizedString("继续下单"), 170, false);
    m_searchOrderBtn = button("searchOrderBtn", TRVLocalizedString("查看订单"), 222, true);
    connect(m_fillOrderBtn, &ui::Button::clicked, this, &SubmitSuccessViewController_HMT::fillOrderBtnPressed);
    connect(m_searchOrderBtn, &ui::Button::clicked, this, &SubmitSuccessViewController_HMT::searchOrderBtnPressed);
}

void SubmitSuccessViewController_HMT::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    // An empty booking time selects the sentence with one "%@", filled at once. Otherwise the text
    // keeps both of its marks until the branch below.
    const QString text = m_bookTime.isEmpty()
                             ? TRVLocalizedString("您的订单已提交成功，订单号：%@，我们已通知收派员上门收件，请静心等候。")
                                   .replace(QStringLiteral("%@"), m_orderID)
                             : TRVLocalizedString("您的订单已提交成功，订单号：%@，预约上门取件时间：%@");
    if (m_bookTime.isEmpty()) {
        m_infoLbl->setText(text);
    } else {
        // The number first, then the time; neither is read for a further "%@".
        const int first = int(text.indexOf(QStringLiteral("%@")));
        // The search resumes 2 further on, the length of "%@", so it finds the next mark and not
        // the first again. The looked-up text must hold both marks, the number's before the
        // time's.
        const int second = int(text.indexOf(QStringLiteral("%@"), first + 2));
        // For a text "A%@B%@C", first is 1 and second is 4: left(1) gives "A", mid(3, 1) gives "B"
        // and mid(6) gives "C", with the number and the time set between them.
        m_infoLbl->setText(text.left(first) + m_orderID + text.mid(first + 2, second - first - 2) + m_bookTime +
                           text.mid(second + 2));
    }
    m_payIV->hide();
    m_searchOrderBtn->setTitle(TRVLocalizedString("查看订单"));
}

void SubmitSuccessViewController_HMT::fillOrderBtnPressed()
{
    // Outside a navigation stack there is nothing to pop and the press does nothing. Otherwise one
    // step back uncovers the screen below.
    if (ui::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

void SubmitSuccessViewController_HMT::searchOrderBtnPressed()
{
    const int region = DCManager().regionType();
    // Detail screens are asked for only in regions 1 and 2; in any other the press has no effect.
    if (region != 1 && region != 2)
        return;
    // A null result means there is no screen to push, and this one stays as it is.
    if (TRVBaseViewController* detail = TRVFillOrderCompanions::makeSendDetailScreen(region, m_orderID))
        TRVPageUtility::pushViewController(detail, this, true);
}
