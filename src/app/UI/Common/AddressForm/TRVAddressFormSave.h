#pragma once

#include "DataController/Common/TRVAnswerTickets.h"
#include "UI/Common/AddressForm/TRVAddressFormEngine.h"

#include <functional>

class TRVBaseViewController;
class TRVOutputUIData;
namespace ui {
class Button;
} // namespace ui

// The save of an address form, the same in every region: "完成" names the
// missing field ("…必填") or sends the entry (a new one, or the change of the
// entry shown) and waits for its own answer, the loading view up and "完成"
// untouchable meanwhile; one save at a time. A refusal is told with the
// server's message, and what was typed stays in the form.
class TRVAddressFormSave
{
public:
    enum class Kind { Added, Updated };

    // A save sent for a member who left ends with the member: the form is
    // ready for another save at once.
    explicit TRVAddressFormSave(TRVBaseViewController* form) : m_form(form)
    {
        m_tickets.onMemberWaitsEnded([this] { setSaving(false); });
    }
    TRVAddressFormSave(const TRVAddressFormSave&) = delete;
    TRVAddressFormSave& operator=(const TRVAddressFormSave&) = delete;

    void setCompleteButton(ui::Button* button) { m_completeButton = button; }
    // Told the ticket of each save sent (the list that opened the form
    // applies that save's answer at once).
    void setSaveSent(std::function<void(TRVAnswerTicket)> sent) { m_saveSent = std::move(sent); }
    bool isSaving() const { return m_tickets.isWaiting(); }

    // True when the entry may be sent: no save of this form's is out and every
    // field the engine asks for is there (else an alert names the missing
    // one); the fields then go into the engine's entry.
    bool ready(TRVAddressFormEngine& engine, const TRVAddressFormEngine::Fields& fields);
    // Sends the entry: the change of the existing one, or a new one.
    void send(const TRVAddressFormEngine& engine, bool existing, const TRVAddressFormEngine::Fields& fields);
    // True for the answer of this form's own save when it stored the entry.
    // Every form hears every save: another form's answer is left alone, and
    // this form's refusal is told under the title of its kind.
    bool saved(Kind kind, const TRVOutputUIData* data);

private:
    void setSaving(bool saving);

    TRVBaseViewController* m_form;
    ui::Button* m_completeButton = nullptr;
    std::function<void(TRVAnswerTicket)> m_saveSent;
    TRVAnswerTickets m_tickets;
};
