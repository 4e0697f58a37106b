#pragma once

#include "DataController/Card/DataModel/UI/TRVCardListOutputUIData.h"
#include "UI/Common/Base/TRVBaseViewController.h"

#include "text/TextField.h"

#include <functional>
#include <optional>

namespace ui {
class Button;
class Label;
class Switch;
} // namespace ui

// The form that adds (type 0) or changes (type 1) one monthly-settlement card:
// its number (the only required field), a memo and the default flag. "完成"
// sends the card; a stored card closes the form.
class TRVMyCardDetailViewController : public TRVBaseViewController, public ui::TextFieldDelegate
{
    Q_OBJECT
public:
    static constexpr int AddType = 0;
    static constexpr int ChangeType = 1;

    explicit TRVMyCardDetailViewController(int cardEditType = AddType,
                                           std::optional<TRVCardItemOutputUIData> cardData = std::nullopt,
                                           QObject* parent = nullptr);
    ~TRVMyCardDetailViewController() override;

    int cardEditType() const { return m_cardEditType; }
    const TRVCardItemOutputUIData& cardData() const { return m_cardData; }
    ui::TextField* cardTextfield() const { return m_cardTextfield; }
    ui::TextField* memoTextfield() const { return m_memoTextfield; }
    ui::Switch* defaultSwitch() const { return m_defaultSwitch; }
    ui::Button* completeButton() const { return m_completeButton; }

    void submitCard();
    void updateCard();
    void defaultSwitchValueChanged();
    // Told the ticket of each save this form sends (the list that opened it
    // applies that save's answer at once).
    void setSaveSent(std::function<void(TRVAnswerTicket)> sent) { m_saveSent = std::move(sent); }

    void didEndEditing(ui::TextField* field) override;
    bool shouldReturn(ui::TextField* field) override;

    void TRVDataController_UpdateCardDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;
    // A card being changed, and a new one typed for the member's account,
    // are the member's: the form goes with the member, so that what one
    // member typed is never saved to the next one's account.
    MemberHold memberHold() const override { return MemberHold::OneObject; }
    // A new card's save, sent for the member who left, is answered no more: "完成" is back.
    void memberWaitsEnded() override;

private:
    int m_cardEditType;
    TRVCardItemOutputUIData m_cardData;
    std::function<void(TRVAnswerTicket)> m_saveSent;
    // Only the answer to this form's own save moves the form.
    ui::Label* m_cardNameLabel = nullptr;
    ui::TextField* m_cardTextfield = nullptr;
    ui::Label* m_memoNameLabel = nullptr;
    ui::TextField* m_memoTextfield = nullptr;
    ui::Label* m_defaultNameLabel = nullptr;
    ui::Switch* m_defaultSwitch = nullptr;
    ui::Button* m_completeButton = nullptr;
};
