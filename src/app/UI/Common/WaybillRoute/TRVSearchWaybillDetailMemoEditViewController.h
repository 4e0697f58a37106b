#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVPickOnce.h"

#include "text/TextView.h"

#include "controls/Label.h"
#include <QPointer>

namespace ui {
class Label;
}

// The member's private note on one waybill number, at most ten characters,
// kept on the device only. "完成" stores it and goes back; the back button
// leaves it as it was.
class TRVSearchWaybillDetailMemoEditViewController : public TRVBaseViewController, public ui::TextViewDelegate
{
    Q_OBJECT
public:
    // Memos are the device's, kept for whoever uses it.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    static constexpr int MemoLimit = 10;

    explicit TRVSearchWaybillDetailMemoEditViewController(const QString& waybillID = QString(),
                                                          QObject* parent = nullptr);

    QString waybillID() const { return m_waybillID; }
    void completeButtonTouched();

    bool shouldChangeText(ui::TextView* view, int location, int length, const QString& replacement) override;

    QWidget* contentView() const { return m_contentView; }
    ui::TextView* textview() const { return m_textview; }
    ui::Label* numLabel() const { return m_numLabel; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    QString m_waybillID;
    QPointer<QWidget> m_contentView;
    QPointer<ui::TextView> m_textview;
    QPointer<ui::Label> m_numLabel;
    // The note is stored once; the screen is closing after it.
    TRVPickOnce m_pick;
};
