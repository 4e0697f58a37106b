/*
 * Shows a card of fixed notes under a title, with one button that reports to the delegate. All of
 * it is built in viewDidLoad, from the top down: the title, the notes, then the card and button,
 * whose layout depends on the measured height of the notes. The label and button pointers are null
 * until then.
 */
#include "UI/Common/Popup/PreferentialViewController.h"
#include "UI/Common/Popup/TRVRulePopupKit.h"

#include "Common/TRVLocalizedString.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"

#include <QStringList>

PreferentialViewController::PreferentialViewController(QObject* parent)
    : ui::ViewController(parent)
{
}

void PreferentialViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    QWidget* root = view();

    // The content is fixed: the popup's own layout, nothing the owner sets.
    m_titleLabel = TRVRulePopupKit::titleLabel(root, PopupWidth);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setText(TRVLocalizedString("优惠价格说明"));

    m_bodyLabel = new ui::Label(QStringList{
                                    TRVLocalizedString("1. 通过澜迅快运客户端下单寄件，可享受运费优惠。"),
                                    TRVLocalizedString("2. 查询结果为标准运费，仅供参考，实际运费以收派员收取为准。"),
                                    TRVLocalizedString("3. 月结客户按合同约定的价格结算。"),
                                }
                                    .join(QLatin1Char('\n')),
                                root);
    m_bodyLabel->setObjectName(QStringLiteral("bodyLabel"));
    m_bodyLabel->setFont(ui::Font::system(14));
    m_bodyLabel->setTextColor(QColor(80, 80, 80));
    // Font, unlimited lines and word wrap are set before heightForWidth is asked below, since the
    // measured height depends on them.
    m_bodyLabel->setNumberOfLines(0);
    m_bodyLabel->setLineBreak(ui::Label::LineBreak::WordWrap);
    // Aligned to the top, so that when the minimum height applies the spare room falls below the
    // notes.
    m_bodyLabel->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The card grows with its text: the English notes take twice the lines of
    // the Chinese ones, and every line of them must show below the title.
    const int bodyWidth = PopupWidth - 2 * BodyInset;
    // The minimum is 230 - 46 - 58 = 126, which makes a card of 230. Notes 200 high make it 46 +
    // 200 + 58 = 304.
    const int bodyHeight = qMax(MinimumBodyHeight, m_bodyLabel->heightForWidth(bodyWidth));
    m_bodyLabel->setGeometry(BodyInset, BodyTop, bodyWidth, bodyHeight);
    const int height = BodyTop + bodyHeight + FootHeight;
    TRVRulePopupKit::prepareCard(root, PopupWidth, height);

    m_cancelBtn = TRVRulePopupKit::acknowledgeButton(root, PopupWidth, height);
    connect(m_cancelBtn, &ui::Button::clicked, this, [this] { cancelButtonPressed(); });
}

void PreferentialViewController::cancelButtonPressed()
{
    // Without a delegate a press does nothing, and the popup stays up.
    if (m_delegate)
        m_delegate->cancelButtonClicked(this);
}
