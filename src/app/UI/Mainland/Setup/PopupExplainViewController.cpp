/*
 * Builds a fixed-size card with an explanatory text above a single button, and passes a press of
 * that button on to the delegate.
 */
#include "UI/Mainland/Setup/PopupExplainViewController.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVColors.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/View.h"

PopupExplainViewController::PopupExplainViewController(QObject* parent)
    : ui::ViewController(parent)
{
}

void PopupExplainViewController::viewDidLoad()
{
    QWidget* root = view();
    // The geometry below depends on this size: 15 on each side of the 250 wide label and button
    // makes 280, and the button ends at 286 of 300.
    root->resize(280, 300);
    // The white card with rounded corners: the layer paints both, where a
    // filled palette would paint a square.
    if (auto* card = qobject_cast<ui::View*>(root)) {
        card->setBackgroundColor(Qt::white);
        card->setCornerRadius(5);
    }
    m_descriptLbl = new ui::Label(
        TRVLocalizedString("电子运单是澜迅快运自2012年3月以来推出的无纸化运单服务。在设置中打开使用电子运单，即可在途讯宝上填写运单信息，收派员上门时直接打印运单，无需填写纸质运单，轻松完成寄件。\n适用地区：北京、上海、广州、深圳。其他地区尚未开通"),
        root);
    m_descriptLbl->setObjectName(QStringLiteral("descriptLbl"));
    m_descriptLbl->setNumberOfLines(0);
    m_descriptLbl->setFont(ui::Font::system(14));
    m_descriptLbl->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Ends at 235, which leaves 15 above the button at 250; a longer text has to fit these 220.
    m_descriptLbl->setGeometry(15, 15, 250, 220);
    m_okBtn = new ui::Button(ui::Button::Type::Custom, root);
    m_okBtn->setObjectName(QStringLiteral("okBtn"));
    m_okBtn->setCornerRadius(3);
    m_okBtn->setBackgroundColor(TRVColors::kRed);
    m_okBtn->setTitleColor(Qt::white);
    m_okBtn->setTitle(TRVLocalizedString("我知道了"));
    m_okBtn->setGeometry(15, 250, 250, 36);
    connect(m_okBtn, &ui::Button::clicked, this, &PopupExplainViewController::okButtonPressed);
}

void PopupExplainViewController::okButtonPressed()
{
    // Without a delegate the press has no effect.
    if (m_delegate.get())
        m_delegate->cancelButtonClicked(this);
}
