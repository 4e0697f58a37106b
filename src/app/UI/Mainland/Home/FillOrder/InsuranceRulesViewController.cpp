/*
 * Shows one of several rule texts on a small card with a title, a read-only text view and a
 * button. The controls are built once at load and hold no rule text until the screen appears; each
 * appearance then picks the title and text from the current type. Pressing the button only informs
 * the delegate, which decides what happens to the popup.
 */
#include "UI/Mainland/Home/FillOrder/InsuranceRulesViewController.h"
#include "UI/Common/Popup/TRVRulePopupKit.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/QueryTool/TRVQueryToolRules.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "text/TextView.h"

#include <QStringList>
#include <QTextCursor>

namespace {

// Each text is one paragraph of the region table; the popup shows them one per line.
QString insuranceRules()
{
    // Joining with a newline turns each empty entry into a blank line between sections: "a",
    // empty, "b" reads as a, a blank line, then b. The hotline is looked up on each call, so the
    // text carries the number current at that appearance.
    return QStringList{
        TRVLocalizedString("在快递服务过程中，寄件人可对托寄物内容向我司声明价值，并缴纳相应的费用，当货物在运输过程中发生损坏时，我司将按照托运人的声明价值赔偿一定损失。"),
        QString(),
        TRVLocalizedString("适用对象"),
        TRVLocalizedString("中国大陆地区的所有客户。"),
        QString(),
        TRVLocalizedString("如何办理使用"),
        TRVLocalizedString("填写保价金额即为办理保价。"),
        QString(),
        TRVLocalizedString("如何收费"),
        TRVLocalizedString("按声明价值的5‰收取，例如声明价值2000元，收费10元；声明价值1-500元收费1元，501-1000元收费2元。"),
        QString(),
        TRVLocalizedString("如何结算"),
        TRVLocalizedString("保价费与运费一同结算，寄付或到付均可。"),
        QString(),
        TRVLocalizedString("保价服务须知"),
        TRVLocalizedString("1. 声明价值不得超过托寄物的实际价值，最高为20000元。"),
        TRVLocalizedString("2. 中国大陆寄往香港、澳门、台湾、新加坡、韩国、马来西亚、日本及美国的快件不提供保价服务。"),
        TRVLocalizedString("3. 未保价的快件发生损失时，月结客户按实际损失最高赔偿运费的九倍，其他客户最高七倍；已保价的快件按声明价值和损失比例赔偿。"),
        TRVLocalizedString("4. 单票价值超过20000元的快件，请使用本公司的“澜迅稳保”服务。"),
        QString(),
        // The company's one customer-service number, as the member tab names it.
        TRVLocalizedString("客服热线：%1")
            .arg(TRVQueryToolRules::hotlineNumber(TRVDataControllerManager::getInstance().hotline())),
    }
        .join(QLatin1Char('\n'));
}

QString waybillTerms()
{
    return QStringList{
        TRVLocalizedString("1. 特别声明：价值超过20000元的贵重物品须声明价值，未声明的按普通物品赔偿，最高不超过20000元。"),
        TRVLocalizedString("2. 寄件人义务：如实申报托寄物的内容和价值，准确填写收寄双方的姓名、地址和电话；易碎物品须妥善包装，以适应混合运输。"),
        TRVLocalizedString("3. 费用：已派送的到付快件改为寄付须另付服务费；本公司垫付的仓储费及特殊地址费用由客户偿还并加收附加费，收费标准以本公司公布为准。"),
    }
        .join(QLatin1Char('\n'));
}

} // namespace

InsuranceRulesViewController::InsuranceRulesViewController(QObject* parent)
    : ui::ViewController(parent)
{
}

void InsuranceRulesViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    QWidget* root = view();
    TRVRulePopupKit::prepareCard(root, PopupWidth, PopupHeight);

    m_titleLbl = TRVRulePopupKit::titleLabel(root, PopupWidth);
    m_titleLbl->setObjectName(QStringLiteral("titleLbl"));

    m_insuranceTV = new ui::TextView(root);
    m_insuranceTV->setObjectName(QStringLiteral("insuranceTV"));
    // The text is 280 - 24 = 256 wide, which leaves 12 at each side, and 380 - 105 = 275 high. It
    // runs from 45 to 320, so the lowest 60 of the card stays free for the button.
    m_insuranceTV->setGeometry(12, 45, PopupWidth - 24, PopupHeight - 105);
    m_insuranceTV->setEditable(false);
    m_insuranceTV->setFont(ui::Font::system(13));
    m_insuranceTV->setTextColor(QColor(80, 80, 80));

    m_cancelBtn = TRVRulePopupKit::acknowledgeButton(root, PopupWidth, PopupHeight);
    connect(m_cancelBtn, &ui::Button::clicked, this, [this] { cancelButtonPressed(); });
}

// Needs the controls made in viewDidLoad. A type set while the popup is showing changes nothing
// until the next appearance.
void InsuranceRulesViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    switch (m_infoType) {
    case 0:
        m_titleLbl->setText(TRVLocalizedString("保价服务"));
        m_insuranceTV->setText(insuranceRules());
        break;
    case 1:
    case 2: {
        // Terminal printing has no text of its own yet: the store text serves.
        m_titleLbl->setText(m_infoType == 1 ? TRVLocalizedString("终端打印") : TRVLocalizedString("邻舍寄"));
        m_insuranceTV->setText(TRVLocalizedString("亲爱的用户，您好！当您选择“邻舍寄”提交订单后，系统将推送澜迅快运打印单号给您，您只需移步至附近邻舍店，店员协助您打印电子运单，就可以寄递快件了，同时还可以享受2元/票的优惠哦！您还可以免费享受“安址宝*为您私人定制“服务，方便、快捷、省时、省心。"));
        break;
    }
    case 3:
        m_titleLbl->setText(TRVLocalizedString("《快件运单契约条款》"));
        m_insuranceTV->setText(waybillTerms());
        break;
    // An unknown type keeps the title and text of the previous appearance.
    default:
        break;
    }
    // Each appearance starts at the top of the text.
    m_insuranceTV->moveCursor(QTextCursor::Start);
    m_insuranceTV->ensureCursorVisible();
}

// Without a delegate the press has no effect, so the owner must set one for the button to do
// anything.
void InsuranceRulesViewController::cancelButtonPressed()
{
    if (m_delegate)
        m_delegate->cancelButtonClicked(this);
}
