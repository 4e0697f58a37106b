#pragma once

#include "controls/Button.h"
#include "controls/Label.h"
#include "text/TextField.h"

#include <QPointer>
#include <QWidget>

#include <functional>

// The form that unlocks a signature picture with an SMS code: a mobile
// number, the code sent to it and the line that shows why it was refused.
// The code button needs 11 characters of number, the submit button also 6 of code.
class TRVSearchWaybillImageAuthorizeView : public QWidget
{
    Q_OBJECT
public:
    static TRVSearchWaybillImageAuthorizeView* waybillImageAuthorizeView(QWidget* parent = nullptr);

    ui::TextField* mobileTextField() const { return m_mobileTextField; }
    ui::TextField* codeTextField() const { return m_codeTextField; }
    ui::Label* errorLabel() const { return m_errorLabel; }
    ui::Button* codeButton() const { return m_codeButton; }
    ui::Button* submitButton() const { return m_submitButton; }

    void setCodeAction(std::function<void()> action) { m_codeAction = std::move(action); }
    void setSubmitAction(std::function<void()> action) { m_submitAction = std::move(action); }
    // The code request was refused: the code button may be used again.
    void resetCodeButton();

private:
    explicit TRVSearchWaybillImageAuthorizeView(QWidget* parent);
    void codeButtonTouched();
    void submitButtonTouched();

    QPointer<ui::TextField> m_mobileTextField;
    QPointer<ui::TextField> m_codeTextField;
    QPointer<ui::Label> m_errorLabel;
    QPointer<ui::Button> m_codeButton;
    QPointer<ui::Button> m_submitButton;
    std::function<void()> m_codeAction;
    std::function<void()> m_submitAction;
};
