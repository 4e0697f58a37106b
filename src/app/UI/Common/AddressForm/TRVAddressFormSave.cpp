/*
 * Gates, sends and settles the save of an address form. The form calls ready() first, which checks
 * the fields and copies them into the engine's entry, then send() with the same fields, and later
 * passes the answers it hears to saved(). The held ticket links the last two steps: while it is
 * out isSaving() is true, and saved() acts on the answer that redeems it.
 */
#include "UI/Common/AddressForm/TRVAddressFormSave.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/AddressForm/TRVAddressBookRows.h"

#include "controls/Button.h"
#include "overlays/AlertView.h"

namespace {

void showSaveAlert(TRVBaseViewController* form, const QString& title, const QString& message)
{
    auto* alert = new ui::AlertView(title, message, TRVLocalizedString("确定"));
    alert->show(form);
}

} // namespace

bool TRVAddressFormSave::ready(TRVAddressFormEngine& engine, const TRVAddressFormEngine::Fields& fields)
{
    if (isSaving())
        return false; // one save at a time
    const TRVAddressFormEngine::Field missing = engine.missingField(fields);
    if (missing != TRVAddressFormEngine::Field::None) {
        showSaveAlert(m_form, TRVLocalizedString("提示"), TRVAddressFormEngine::fieldTitle(missing) + TRVLocalizedString("必填"));
        return false;
    }
    engine.update(fields);
    return true;
}

void TRVAddressFormSave::send(const TRVAddressFormEngine& engine, bool existing,
                              const TRVAddressFormEngine::Fields& fields)
{
    // The record is a local and the facade gets its address, so the pointer is good just until
    // this method returns.
    const TRVAddressBookItemInputUIData data = engine.inputData(existing, fields);
    TRVDataControllerManager& facade = TRVDataControllerManager::getInstance();
    setSaving(true);
    const TRVAnswerTicket sent =
        m_tickets.hold(existing ? facade.updateAddressBookWithData(&data) : facade.addAddressBookWithData(&data));
    if (m_saveSent)
        m_saveSent(sent);
}

bool TRVAddressFormSave::saved(Kind kind, const TRVOutputUIData* data)
{
    if (!m_tickets.take(data))
        return false;
    // The form is released before success is judged, so after a refusal the button works again. A
    // null answer that takes the ticket counts as a refusal.
    setSaving(false);
    if (data && data->isSuccess())
        return true;
    showSaveAlert(m_form, kind == Kind::Added ? TRVLocalizedString("添加地址失败")
                                      : TRVLocalizedString("更新地址失败"),
                  TRVMessageAlert::textOf(data));
    return false;
}

void TRVAddressFormSave::setSaving(bool saving)
{
    m_form->showLoadingView(saving);
    if (m_completeButton)
        m_completeButton->setEnabled(!saving);
}
