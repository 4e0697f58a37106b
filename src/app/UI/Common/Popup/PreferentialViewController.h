#pragma once

#include "UI/Common/Popup/TRVSecondPopupDelegate.h"

#include "controllers/ViewController.h"
#include "core/Delegate.h"

namespace ui {
class Button;
class Label;
} // namespace ui

// The preferential-price popup of the freight tools: a fixed explanation of
// the prices the tool shows. It never closes itself: its button tells the
// owner.
class PreferentialViewController : public ui::ViewController
{
    Q_OBJECT
public:
    static constexpr int PopupWidth = 280;
    // The Chinese notes' height: the least the card is, whatever the region.
    static constexpr int PopupHeight = 230;

    explicit PreferentialViewController(QObject* parent = nullptr);

    void setDelegate(TRVSecondPopupDelegate* delegate) { m_delegate = delegate; }

    ui::Button* cancelBtn() const { return m_cancelBtn; }
    ui::Label* titleLabel() const { return m_titleLabel; }
    ui::Label* bodyLabel() const { return m_bodyLabel; }

    void cancelButtonPressed();

protected:
    void viewDidLoad() override;

private:
    static constexpr int BodyInset = 16;
    static constexpr int BodyTop = 46;
    // Below the notes: a gap and the button (see TRVRulePopupKit).
    static constexpr int FootHeight = 58;
    static constexpr int MinimumBodyHeight = PopupHeight - BodyTop - FootHeight;

    ui::Delegate<TRVSecondPopupDelegate> m_delegate;
    ui::Button* m_cancelBtn = nullptr;
    ui::Label* m_titleLabel = nullptr;
    ui::Label* m_bodyLabel = nullptr;
};
