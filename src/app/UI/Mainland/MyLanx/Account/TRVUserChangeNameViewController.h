/*
 * Declares the nickname form: the opener gives it the old name and a delegate, viewDidLoad builds
 * the widgets, and submitName and the answer handler read the field.
 */
#pragma once

#include "UI/Mainland/Authorization/TRVUserInfoViewController.h"
#include "UI/Common/MyLanx/TRVUserPhoneDelegates.h"

#include "core/Delegate.h"

#include <QPointer>
#include "controls/Label.h"
#include "text/TextField.h"


// Changes the member's nickname; "完成" on the bar sends it.
class TRVUserChangeNameViewController : public TRVUserInfoViewController
{
    Q_OBJECT
public:
    using TRVUserInfoViewController::TRVUserInfoViewController;

    void setDelegate(TRVUserChangeNameDelegate* delegate) { m_delegate = delegate; }
    QString userOldName() const { return m_userOldName; }
    // Takes effect on screen if called before the view loads; a later call does not change the
    // field.
    void setUserOldName(const QString& name) { m_userOldName = name; }
    ui::TextField* nameTextField() const { return m_txfName; }

    void submitName();
    void TRVDataController_UpdateNickNameDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;

private:
    ui::Delegate<TRVUserChangeNameDelegate> m_delegate;
    QString m_userOldName;
    // QPointer goes null when its widget is destroyed, so these do not own the widgets; they are
    // also null until viewDidLoad has run.
    QPointer<ui::Label> m_lbName;
    QPointer<ui::Label> m_lbMessage;
    QPointer<ui::TextField> m_txfName;
};
