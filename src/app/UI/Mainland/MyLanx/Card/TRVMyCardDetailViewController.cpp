/*
 * Builds and runs the form for one monthly-settlement card. viewDidLoad lays out three rows and
 * fills them from m_cardData, the copy of the card that edits are written back to. The text fields
 * reach that copy through updateCard, the switch through defaultSwitchValueChanged. submitCard
 * checks the number, sends the copy and holds a ticket for the answer; the update handler takes
 * only an answer matching that ticket, then closes the form or reports the failure. While a save
 * is awaited, no second one is sent.
 */
#include "UI/Mainland/MyLanx/Card/TRVMyCardDetailViewController.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVOptionalText.h"
#include "DataController/Card/DataModel/UI/TRVCardInputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/Base/TRVPageUtility.h"

#include "controllers/BarButtonItem.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/Switch.h"
#include "core/Font.h"
#include "core/View.h"
#include "overlays/AlertView.h"
#include "text/Keyboard.h"

namespace {

const QColor kDetailNameText(109, 109, 114);
const QColor kDetailValueText(41, 47, 60);
// Rows, labels, fields and separators are all placed from this height: the container is 3 * 45 =
// 135 high, with rows starting at 0, 45 and 90.
constexpr int kRowHeight = 45;

using TRVOptionalText::text;

// Stands in for a card when the constructor is given none. The flag is text, "0" or "1", as the
// switch writes it and submitCard sends it; the card ID is not set here.
TRVCardItemOutputUIData blankCard()
{
    TRVCardItemOutputUIData card;
    card.setCardNumber(QString());
    card.setMemo(QString());
    card.setIsDefault(QStringLiteral("0"));
    return card;
}

// A field's name as the form shows it: "月结卡号:".
QString detailNamed(const QString& title) { return QStringLiteral("%@:").replace(QStringLiteral("%@"), title); }

// The label is 43 high at y 1, which leaves a pixel free above and below for the separators. It
// lands in the first row, so callers move it for the others.
ui::Label* nameLabel(QWidget* row, const QString& name, const QString& title)
{
    ui::Label* label = TRVAccountFormViews::fieldLabel(row, title, QRect(15, 1, 100, kRowHeight - 2));
    label->setObjectName(name);
    label->setTextColor(kDetailNameText);
    label->setFont(ui::Font::system(15));
    return label;
}

} // namespace

// Without a card the form starts from blankCard(), whatever the type. The views do not exist yet;
// viewDidLoad copies m_cardData into them.
TRVMyCardDetailViewController::TRVMyCardDetailViewController(int cardEditType,
                                                             std::optional<TRVCardItemOutputUIData> cardData,
                                                             QObject* parent)
    : TRVBaseViewController(parent)
    , m_cardEditType(cardEditType)
    , m_cardData(cardData ? *cardData : blankCard())
{
}

TRVMyCardDetailViewController::~TRVMyCardDetailViewController() { resignDataControllerListener(); }

void TRVMyCardDetailViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    // Each type other than AddType counts as a change, here and in the failure message.
    setTitle(m_cardEditType != AddType ? TRVLocalizedString("编辑月结卡号") : TRVLocalizedString("新增月结卡号"));
    QWidget* root = view();
    const int width = root->width();
    auto* rows = new ui::View(root);
    rows->setBackgroundColor(Qt::white);
    rows->setGeometry(0, 15, width, 3 * kRowHeight);
    // Four lines at y 0, 45, 90 and 134. The last would fall at 135, just outside the 135-high
    // container, so qMin pulls it up one pixel. The outer two start at the edge, the inner two at
    // 15 in line with the names.
    for (int line = 0; line <= 3; ++line)
        TRVAccountFormViews::separator(rows, QRect(line == 0 || line == 3 ? 0 : 15, qMin(line * kRowHeight, 3 * kRowHeight - 1),
                                                   width, 1));

    m_cardNameLabel = nameLabel(rows, QStringLiteral("cardNameLabel"), detailNamed(TRVLocalizedString("月结卡号")));
    m_cardTextfield = TRVAccountFormViews::field(rows, QStringLiteral("cardTextfield"), TRVLocalizedString("输入月结卡号"),
                                                 QRect(115, 1, width - 130, kRowHeight - 2));
    m_memoNameLabel = nameLabel(rows, QStringLiteral("memoNameLabel"), detailNamed(TRVLocalizedString("卡号备注")));
    m_memoNameLabel->move(15, kRowHeight + 1);
    m_memoTextfield = TRVAccountFormViews::field(rows, QStringLiteral("memoTextfield"), TRVLocalizedString("输入备注信息"),
                                                 QRect(115, kRowHeight + 1, width - 130, kRowHeight - 2));
    m_defaultNameLabel = nameLabel(rows, QStringLiteral("defaultNameLabel"), TRVLocalizedString("设为默认"));
    m_defaultNameLabel->move(15, 2 * kRowHeight + 1);
    m_defaultSwitch = new ui::Switch(rows);
    m_defaultSwitch->setObjectName(QStringLiteral("defaultSwitch"));
    // Ends 15 short of the right edge and is centred in the third row: a switch 31 high would
    // stand at 90 + (45 - 31) / 2 = 97.
    m_defaultSwitch->move(width - 15 - m_defaultSwitch->width(), 2 * kRowHeight + (kRowHeight - m_defaultSwitch->height()) / 2);
    connect(m_defaultSwitch, &ui::Switch::valueChanged, this, [this] { defaultSwitchValueChanged(); });

    for (ui::TextField* field : {m_cardTextfield, m_memoTextfield}) {
        field->setTextColor(kDetailValueText);
        field->setFont(ui::Font::system(15));
        field->setDelegate(this);
    }

    ui::BarButtonItem* done = addRightBarButton(TRVLocalizedString("完成"), this, [this] { submitCard(); });
    // The cast gives null if the bar item's view is not a ui::Button, so each use of
    // m_completeButton checks it first.
    m_completeButton = qobject_cast<ui::Button*>(done->customView());

    m_cardTextfield->setText(text(m_cardData.cardNumber()));
    m_memoTextfield->setText(text(m_cardData.memo()));
    m_defaultSwitch->setOn(text(m_cardData.isDefault()) == QLatin1String("1"));
    registDataControllerListener();
}

// Copies only the two texts. The default flag is left out because defaultSwitchValueChanged stores
// it as soon as the switch moves.
void TRVMyCardDetailViewController::updateCard()
{
    m_cardData.setCardNumber(m_cardTextfield->text());
    m_cardData.setMemo(m_memoTextfield->text());
}

void TRVMyCardDetailViewController::defaultSwitchValueChanged()
{
    m_cardData.setIsDefault(m_defaultSwitch->isOn() ? QStringLiteral("1") : QStringLiteral("0"));
}

void TRVMyCardDetailViewController::didEndEditing(ui::TextField*) { updateCard(); }

// Return in the number field goes on to the memo, and return in the memo saves, but both only once
// a number is typed. With the number empty, true is returned and neither step is taken.
bool TRVMyCardDetailViewController::shouldReturn(ui::TextField* field)
{
    if (field == m_cardTextfield && !m_cardTextfield->text().isEmpty()) {
        ui::Keyboard::shared().makeFirstResponder(m_memoTextfield);
        return false;
    }
    if (field == m_memoTextfield && !m_cardTextfield->text().isEmpty()) {
        ui::Keyboard::shared().resignWithin(view());
        submitCard();
        return false;
    }
    return true;
}

void TRVMyCardDetailViewController::submitCard()
{
    ui::Keyboard::shared().resignWithin(view());
    // Reads the fields again right before the check and the request, so what is sent does not
    // depend on didEndEditing having been called.
    updateCard();
    if (m_cardTextfield->text().isEmpty()) {
        auto* alert = new ui::AlertView(TRVLocalizedString("提示"),
                                        TRVLocalizedString("月结卡号") + TRVLocalizedString("必填"),
                                        TRVLocalizedString("确定"));
        alert->show(this);
        return;
    }
    // Disabling the button is not enough to prevent a second save: return in the memo field calls
    // submitCard directly.
    if (answerTickets().isWaiting())
        return; // the save sent before is still on its way
    TRVCardItemInputUIData request;
    request.setCardID(text(m_cardData.cardID()));
    request.setCardNumber(text(m_cardData.cardNumber()));
    request.setMemo(text(m_cardData.memo()));
    request.setIsDefault(text(m_cardData.isDefault()));
    showLoadingView(true);
    if (m_completeButton)
        m_completeButton->setEnabled(false);
    // The ticket is held first and then passed on, so this form and the screen that opened it can
    // both recognise the same answer.
    const TRVAnswerTicket sent = answerTickets().hold(DCManager().updateCardWithData(&request));
    if (m_saveSent)
        m_saveSent(sent);
}

// submitCard disables the button, and the only other place that enables it is the answer handler,
// which does nothing for an answer whose ticket is no longer held.
void TRVMyCardDetailViewController::memberWaitsEnded()
{
    if (m_completeButton)
        m_completeButton->setEnabled(true);
}

void TRVMyCardDetailViewController::TRVDataController_UpdateCardDidFinished(const TRVOutputUIData* data)
{
    // Another card form's save is not this one's.
    if (!answerTickets().take(data))
        return;
    showLoadingView(false);
    if (m_completeButton)
        m_completeButton->setEnabled(true);
    // Success closes the form. On failure it stays open with the typed values, and the button
    // enabled above allows another try.
    if (TRVAccountFormViews::succeeded(data)) {
        TRVPageUtility::popViewController(navigationController(), true);
        return;
    }
    TRVAccountFormViews::showAnswer(this, m_cardEditType != AddType ? TRVLocalizedString("修改月结卡号失败")
                                                              : TRVLocalizedString("添加月结卡号失败"),
                                    data);
}
