/*
 * Runs a looping, self-turning strip of pictures. An accepted answer refreshes the stored list and
 * rebuilds the pages, and the rebuild starts the timer. Each tick scrolls one step, and the scroll
 * callback moves the dots and jumps back from the trailing copy to the start. Page layout,
 * turning, dots and taps all read the same list, so it has to be replaced before the rebuild.
 */
#include "UI/Common/Banner/TRVBannerCarousel.h"

#include "DataController/TRVDataControllerManager.h"

#include "DataController/Common/TRVOutputUIData.h"
#include "UI/Common/Home/TRVHomeRules.h"
#include "UI/Common/WebImage/TRVWebImage.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/PageControl.h"
#include "core/Image.h"
#include "core/View.h"

#include <QUrl>

TRVBannerCarousel::TRVBannerCarousel(QWidget* parent, const QRect& frame,
                                     std::function<void(const QString&)> openPage)
    : QObject(parent), m_openPage(std::move(openPage)), m_width(frame.width()), m_height(frame.height())
{
    // The views are children of the given parent, not of the carousel. The size is kept at
    // construction, and later pages are laid out from it.
    m_bannerView = new ui::View(parent);
    m_bannerView->setObjectName(QStringLiteral("bannerView"));
    m_bannerView->setGeometry(frame);
    m_bannerScrollView = new ui::ScrollView(m_bannerView);
    m_bannerScrollView->setObjectName(QStringLiteral("bannerScrollView"));
    m_bannerScrollView->setGeometry(0, 0, m_width, m_height);
    m_bannerScrollView->setPagingEnabled(true);
    m_bannerScrollView->setDelegate(this);
    m_bannerPageControl = new ui::PageControl(m_bannerView);
    m_bannerPageControl->setObjectName(QStringLiteral("bannerPageControl"));
    m_bannerPageControl->setGeometry(0, m_height - 20, m_width, 20);
    m_bannerPageControl->setHidesForSinglePage(true);
}

void TRVBannerCarousel::requestBanners()
{
    m_tickets.clear();
    m_tickets.hold(TRVDataControllerManager::getInstance().getAdvertisementImage());
}

void TRVBannerCarousel::takeAnswer(const TRVOutputUIData* data)
{
    if (!m_tickets.takeOrUnasked(data))
        return;
    const auto* images = dynamic_cast<const TRVAdvertisementImagesOutputUIData*>(data);
    if (images && images->isSuccess())
        m_bannerArray = images->adPicUrls();
    // After a failure the earlier list is laid out again, which returns to the first picture and
    // restarts a stopped timer.
    updateBannerScrollView();
}

void TRVBannerCarousel::updateBannerScrollView()
{
    const int n = static_cast<int>(m_bannerArray.size());
    QWidget* content = m_bannerScrollView->contentView();
    const int w = m_width;
    const int h = m_height;
    if (n < 1) {
        if (content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty()) {
            auto* placeholder = new ui::ImageView(ui::Image::named(QStringLiteral("mylanx_top_bg")), content);
            placeholder->setGeometry(0, 0, w, h);
            placeholder->show();
        }
        return;
    }
    m_bannerPageControl->setNumberOfPages(n);
    m_bannerScrollView->setContentOffset(QPointF(0, 0));
    // Only direct children are deleted, since each takes its own descendants with it. A
    // placeholder goes the same way.
    for (QWidget* old : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete old;
    const auto addPage = [&](int page, int record) {
        auto* picture = new ui::ImageView(content);
        picture->setObjectName(QStringLiteral("banner%1").arg(page));
        picture->setGeometry(page * w, 0, w, h);
        TRVWebImage::setImageWithURL(picture, m_bannerArray[record].picUrl(),
                                     ui::Image::named(QStringLiteral("mylanx_top_bg")));
        picture->show();
        // Created after the picture, the button lies above it and receives the taps.
        auto* button = new ui::Button(ui::Button::Type::Custom, content);
        // The tag follows the record, not the page: with three pictures, page 3 shows record 0 and
        // gets tag 1000, as page 0 does.
        const int tag = 1000 * record + 1000;
        button->setObjectName(QStringLiteral("bannerButton%1").arg(page));
        button->setProperty("tag", tag);
        button->setGeometry(page * w, 0, w, h);
        button->show();
        connect(button, &ui::Button::clicked, this, [this, tag] { bannerButtonTouched(tag); });
    };
    for (int i = 0; i < n; ++i)
        addPage(i, i);
    addPage(n, 0); // the copy of the first makes the turn from the last seamless
    m_bannerScrollView->setContentSize(QSize(w * n + w, h));
    // A timer already running keeps its rhythm through a rebuild.
    if (!m_scrollTimer.isActive())
        m_scrollTimer.start(IntervalMs, [this] { showNextBanner(); }, true);
}

void TRVBannerCarousel::showNextBanner()
{
    // Counting from the current offset rather than a stored page respects a swipe made by hand.
    const int next = TRVHomeRules::nextBannerPage(m_bannerScrollView->contentOffset().x(), m_width,
                                                  static_cast<int>(m_bannerArray.size()));
    m_bannerScrollView->setContentOffset(QPointF(next * m_width, 0), true);
}

void TRVBannerCarousel::scrollViewDidScroll(ui::ScrollView* scrollView)
{
    if (scrollView != m_bannerScrollView)
        return;
    const int n = static_cast<int>(m_bannerArray.size());
    const double x = scrollView->contentOffset().x();
    // With three pictures 320 wide, the copy rests at 960. The check on n matters because an empty
    // list would otherwise match at offset 0.
    if (n > 0 && x == double(m_width) * n) {
        scrollView->setContentOffset(QPointF(0, 0));
        m_bannerPageControl->setCurrentPage(0);
        return;
    }
    m_bannerPageControl->setCurrentPage(TRVHomeRules::bannerDot(x, m_width, n));
}

void TRVBannerCarousel::bannerButtonTouched(int tag)
{
    const int index = TRVHomeRules::bannerIndexForTag(tag, static_cast<int>(m_bannerArray.size()));
    if (index < 0)
        return;
    const QString page = m_bannerArray[index].pageUrl();
    // An address without a scheme can still parse as a valid relative one, so the scheme is
    // checked separately.
    const QUrl url(page, QUrl::StrictMode);
    if (page.isEmpty() || !url.isValid() || url.scheme().isEmpty())
        return;
    if (m_openPage)
        m_openPage(page);
}
