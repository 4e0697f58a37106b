#pragma once

#include "DataController/Common/DataModel/UI/TRVAdvertisementImagesOutputUIData.h"
#include "DataController/Common/TRVAnswerTickets.h"

#include "Scheduler.h"
#include "controls/PageControl.h"
#include "core/View.h"
#include "scroll/ScrollView.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class TRVOutputUIData;

// The advertisement banner of the home tabs: the pictures side by side with a
// copy of the first after the last, so that turning every 3 s from the last
// wraps without a jump, a dot per picture, and a button over each picture
// (tag 1000 × (position + 1), 1000 on the copy) that opens its page. With no
// picture the placeholder shows and nothing turns. Its rules are in TRVHomeRules.
class TRVBannerCarousel : public QObject, public ui::ScrollViewDelegate
{
    Q_OBJECT
public:
    static constexpr qint64 IntervalMs = 3000;

    // Builds the banner view at `frame` in `parent`; `openPage` gets the page
    // address of a tapped picture that has a usable one.
    TRVBannerCarousel(QWidget* parent, const QRect& frame, std::function<void(const QString&)> openPage);

    ui::View* bannerView() const { return m_bannerView; }
    ui::ScrollView* bannerScrollView() const { return m_bannerScrollView; }
    ui::PageControl* bannerPageControl() const { return m_bannerPageControl; }
    const QList<TRVAdvertisementImageItemOutputUIData>& bannerArray() const { return m_bannerArray; }
    bool isTurning() const { return m_scrollTimer.isActive(); }

    // Asks for the pictures again; an answer to an earlier request is no longer awaited.
    void requestBanners();
    // An advertisement answer: a success replaces the pictures; whatever the
    // status, the banner is built again (an empty list keeps what it shows).
    // The server's answer counts only for this banner's latest request; the
    // pictures cached on the device come within the request and name none.
    void takeAnswer(const TRVOutputUIData* data);
    void updateBannerScrollView();
    void showNextBanner();
    void bannerButtonTouched(int tag);
    // Leaving the screen stops the turning; the next answer with pictures starts it again.
    void stop() { m_scrollTimer.stop(); }

    void scrollViewDidScroll(ui::ScrollView* scrollView) override;

private:
    std::function<void(const QString&)> m_openPage;
    QPointer<ui::View> m_bannerView;
    QPointer<ui::ScrollView> m_bannerScrollView;
    QPointer<ui::PageControl> m_bannerPageControl;
    QList<TRVAdvertisementImageItemOutputUIData> m_bannerArray;
    platform::Timer m_scrollTimer;
    TRVAnswerTickets m_tickets;
    int m_width = 0;
    int m_height = 0;
};
