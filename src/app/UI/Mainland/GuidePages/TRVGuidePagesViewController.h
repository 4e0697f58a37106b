#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Mainland/GuidePages/TRVGuidePageSet.h"
#include "UI/Mainland/GuidePages/TRVGuidePagesDelegate.h"

#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/PageControl.h"
#include "core/Delegate.h"
#include "scroll/ScrollView.h"

#include <QPointer>

#include <functional>

// The introduction pages after the first choice of a country (and replayed from
// the settings): full-screen pictures swiped through, the region's set, and a
// "立即体验" button on the last page that only tells the delegate.
class TRVGuidePagesViewController : public TRVBaseViewController, public ui::ScrollViewDelegate
{
    Q_OBJECT
public:
    // Nothing of a member's.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    using TRVBaseViewController::TRVBaseViewController;

    TRVGuidePagesDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(TRVGuidePagesDelegate* delegate) { m_delegate = delegate; }

    ui::ScrollView* m_scrView() const { return m_scroll; }
    ui::PageControl* m_welcomePC() const { return m_pageControl; }
    ui::ImageView* packageImageView() const { return m_package; }
    ui::ImageView* animationView2() const { return m_animationView2; }

    static constexpr int ParcelTurnMs = 300;
    static constexpr int ParcelFlightMs = 2000;

    void scrollToCurrentPage();
    // Plays the parcel's flight when page 1 is shown; each arrival starts it again.
    void animationOfImageView2();
    // Whether the parcel's quarter turn ("animation1") is playing.
    bool isParcelTurning() const;

    void scrollViewDidScroll(ui::ScrollView* scrollView) override;
    void scrollViewWillBeginDragging(ui::ScrollView* scrollView) override;
    void scrollViewDidEndDecelerating(ui::ScrollView* scrollView) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void initScrView();
    ui::Label* addCaption(QWidget* page, const QString& text, bool hidden);
    void addLastPage(QWidget* page, int index);
    void turnParcel();
    quint64 flyParcel(const QRectF& from, const QRectF& to, std::function<void()> landed);

    ui::Delegate<TRVGuidePagesDelegate> m_delegate;
    TRVGuidePageSet m_set;
    QPointer<ui::ScrollView> m_scroll;
    QPointer<ui::PageControl> m_pageControl;
    QPointer<ui::ImageView> m_animationView1;
    QPointer<ui::ImageView> m_animationView2;
    QPointer<ui::ImageView> m_package;
    int m_width = 320;
    int m_height = 568;
    bool m_tall = false;
    bool m_pageControlUsed = false;
    quint64 m_animation1 = 0; // the parcel's turn
    quint64 m_flight = 0;     // the parcel's current leg
};
