/*
 * Carries the outcome of one order from the form to the result screen and sends the user's next
 * step back. The form keeps one instance for its whole life and writes order data into it through
 * plain setters. Those setters only store the value, so they do not repaint labels that are
 * already on screen. Control returns through the delegate, which gets the screen itself and a page
 * number and decides where to go.
 */
#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailViewController.h"

#include "core/Delegate.h"
#include "core/View.h"

namespace ui {
class Button;
class Label;
class ScrollView;
class View;
} // namespace ui

class SubmitSuccessViewController;

class SubmitSuccedViewDelegate
{
public:
    virtual ~SubmitSuccedViewDelegate() = default;
    // The receiver does the navigation. The order form pops this screen and, for page 2, opens the
    // order details using orderID() of the screen passed in.
    virtual void SuccessViewController(SubmitSuccessViewController* screen, int page) = 0;
};

// The screen after an accepted order: the order number with the booked time
// or the server's message, an offer to add goods photos when the order has
// none, and the way on to the sent list or the terminal print code.
class SubmitSuccessViewController : public TRVBaseViewController, public TRVGoodsDetailViewControllerDelegate
{
    Q_OBJECT
public:
    // The member's order just placed.
    MemberHold memberHold() const override { return MemberHold::OneObject; }
    explicit SubmitSuccessViewController(QObject* parent = nullptr);

    QString orderID() const { return m_orderID; }
    void setOrderID(const QString& id) { m_orderID = id; }
    QString orderMsg() const { return m_orderMsg; }
    void setOrderMsg(const QString& message) { m_orderMsg = message; }
    QString bookTime() const { return m_bookTime; }
    void setBookTime(const QString& time) { m_bookTime = time; }
    unsigned submitType() const { return m_submitType; }
    // The form has no copy of its own: its submitType() reads this value back, so a change here
    // also changes the shipper choice the form works with.
    void setSubmitType(unsigned type) { m_submitType = type; }
    bool isShowAttachmentView() const { return m_isShowAttachmentView; }
    void setIsShowAttachmentView(bool show) { m_isShowAttachmentView = show; }
    void setDelegate(SubmitSuccedViewDelegate* delegate) { m_delegate = delegate; }

    ui::Label* infoLbl() const { return m_infoLbl; }
    ui::Button* searchOrderBtn() const { return m_searchOrderBtn; }
    // Returning a ui::View pointer as a QWidget pointer needs the full class, which is why
    // core/View.h is included on top of the forward declaration.
    QWidget* attachmentView() const { return m_attachmentView; }
    ui::Label* noteLbl() const { return m_noteLbl; }
    ui::Button* photoBtn() const { return m_photoBtn; }
    ui::ScrollView* scrollView() const { return m_scrollView; }

    void photoBtnPressed();
    void searchOrderBtnPressed();
    void goodsDetailViewControllerDidEndEditting(TRVGoodsDetailViewController* screen) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    QString m_orderID;
    QString m_orderMsg;
    QString m_bookTime;
    unsigned m_submitType = 0;
    bool m_isShowAttachmentView = false;
    ui::Delegate<SubmitSuccedViewDelegate> m_delegate;
    // The view pointers start out null, so the getters above return null until the views have been
    // made.
    ui::ScrollView* m_scrollView = nullptr;
    ui::Label* m_titleLbl = nullptr;
    ui::Label* m_infoLbl = nullptr;
    ui::Button* m_searchOrderBtn = nullptr;
    ui::View* m_attachmentView = nullptr;
    ui::Button* m_photoBtn = nullptr;
    ui::Label* m_noteLbl = nullptr;
};
