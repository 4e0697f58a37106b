#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

namespace ui {
class Button;
class ImageView;
class Label;
class View;
} // namespace ui

// "签到送积分": the member's points, whether today's check-in is done, and the
// check-in itself. After a successful check-in the button shows its success
// picture and takes no more touches while the screen lives.
class TRVSignInViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    MemberHold memberHold() const override { return MemberHold::Resets; }
    explicit TRVSignInViewController(QObject* parent = nullptr);
    ~TRVSignInViewController() override;

    ui::Label* integralLbl() const { return m_integralLbl; }
    ui::Label* signInLbl() const { return m_signInLbl; }
    ui::Button* signInBtn() const { return m_signInBtn; }
    ui::Label* noteLbl() const { return m_noteLbl; }
    ui::Label* desLbl() const { return m_desLbl; }
    ui::ImageView* goldIV() const { return m_goldIV; }
    QWidget* infoGroupView() const { return m_infoGroupView; }

    void signInBtnPressed();
    void TRVDataController_GetCheckStatusDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_EarnScoreByCheckinDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The points and the check-in of the member who left go; the screen
    // looks as before any status came.
    void memberDidChange() override;

private:
    void placeSignInLabel(int width);
    ui::Label* m_integralLbl = nullptr;
    ui::Label* m_signInLbl = nullptr;
    ui::Button* m_signInBtn = nullptr;
    ui::Label* m_noteLbl = nullptr;
    ui::Label* m_desLbl = nullptr;
    ui::View* m_desBox = nullptr;
    ui::ImageView* m_goldIV = nullptr;
    QWidget* m_infoGroupView = nullptr;
};
