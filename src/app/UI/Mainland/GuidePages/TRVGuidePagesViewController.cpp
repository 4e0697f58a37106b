#include "UI/Mainland/GuidePages/TRVGuidePagesViewController.h"

#include "Common/TRVDeviceInfo.h"
#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"

#include "UI/Common/Base/TRVColors.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/PageControl.h"
#include "controllers/StatusBar.h"
#include "controllers/Window.h"
#include "core/Animation.h"
#include "core/Font.h"
#include "core/TextMeasure.h"

#include <QFontMetricsF>

#include <cmath>

namespace {

const QRectF kParcelStart(183, 290, 65.5, 47.5);

// A headline's size: `size`, or smaller down to 16 where its words (the
// English ones are longer) need more lines than the label shows.
QFont headlineFont(const ui::Label* label, int size)
{
    for (; size > 16; --size) {
        const QFont font = ui::Font::system(size);
        const qreal height = ui::measureText(label->text(), font, label->width()).height();
        if (height <= label->height() && qRound(height / QFontMetricsF(font).height()) <= label->numberOfLines())
            break;
    }
    return ui::Font::system(size);
}

} // namespace

void TRVGuidePagesViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    m_set = TRVGuidePageSet::forRegionType(DCManager().regionType());

    m_scroll = new ui::ScrollView(view());
    m_scroll->setObjectName(QStringLiteral("m_scrView"));
    m_scroll->setGeometry(view()->rect());
    m_scroll->setPagingEnabled(true);
    m_scroll->setBounces(false);
    m_scroll->setDelegate(this);

    m_pageControl = new ui::PageControl(view());
    m_pageControl->setObjectName(QStringLiteral("m_welcomePC"));
    m_pageControl->setNumberOfPages(m_set.pageCount);
    m_pageControl->setPageIndicatorTintColor(QColor(200, 200, 200));
    m_pageControl->setCurrentPageIndicatorTintColor(TRVColors::kRed);

    initScrView();

    m_pageControl->setGeometry(0, m_set.pageControlTop(m_tall), view()->width(), 20);
    connect(m_pageControl, &ui::PageControl::valueChanged, this, [this] { scrollToCurrentPage(); });
    m_pageControl->raise();
}

// The pages are pale pictures that cover the whole window, the strip's ground
// too, whether they are the window's root at the first start or shown over the
// tabs again: as on the home, the strip's ground is clear and its time dark on
// the pictures, not the screens' white. The screen under a replay takes its
// light strip and dark ground back when it appears again.
void TRVGuidePagesViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    if (ui::Window* window = this->window() ? this->window() : ui::Window::keyWindow())
        window->statusBar()->setStyle(ui::StatusBar::Style::Dark);
    setStatusBackGroundColor(Qt::transparent);
}

ui::Label* TRVGuidePagesViewController::addCaption(QWidget* page, const QString& text, bool hidden)
{
    auto* caption = new ui::Label(text, page);
    caption->setObjectName(QStringLiteral("caption"));
    caption->setGeometry(20, m_tall ? 420 : 350, 280, 63);
    caption->setNumberOfLines(2);
    caption->setTextAlignment(Qt::AlignCenter);
    caption->setFont(headlineFont(caption, 24));
    caption->setTextColor(Qt::darkGray);
    caption->setVisible(!hidden);
    return caption;
}

void TRVGuidePagesViewController::initScrView()
{
    // The window is the phone's screen here; the desktop's screen is no measure.
    m_width = view()->width();
    m_height = view()->height();
    // A 1136-pixel phone screen is 568 points high, 548 below the status strip.
    m_tall = TRVDeviceInfo::isiPhone5() || m_height >= 548;
    QWidget* content = m_scroll->contentView();

    m_animationView1 = new ui::ImageView(ui::Image::named(m_set.firstPagePicture), content);
    m_animationView1->setObjectName(QStringLiteral("animationView1"));
    m_animationView1->setGeometry(0, 0, m_width, m_height);
    // The mainland's caption, hidden, says more than the others show.
    addCaption(m_animationView1,
               m_set.captionsHidden ? TRVLocalizedString("一键下单，轻松寄件\n收派员照片提前看")
                                    : TRVLocalizedString("一键下单，轻松寄件"),
               m_set.captionsHidden);

    m_animationView2 = new ui::ImageView(ui::Image::named(m_set.parcelPictures.value(0)));
    m_animationView2->setObjectName(QStringLiteral("animationView2"));
    m_animationView2->setGeometry(QRectF(20, 147, 106.5, 209.5).toRect());
    m_package = new ui::ImageView(ui::Image::named(QStringLiteral("introsPackage")));
    m_package->setObjectName(QStringLiteral("packageImageView"));
    m_package->setGeometry(kParcelStart.toRect());

    m_scroll->setContentSize(QSize(m_set.pageCount * m_width, m_height));
    for (int i = 0; i < m_set.pageCount; ++i) {
        auto* page = new ui::ImageView(ui::Image::named(m_set.pagePicture(i)), content);
        page->setObjectName(QStringLiteral("page%1").arg(i));
        page->setGeometry(i * m_width, 0, m_width, m_height);
        const bool last = i == m_set.pageCount - 1;
        if (i == 0) {
            // Page 0 is shown by its own view, which carries the caption.
            page->hide();
            m_animationView1->raise();
        } else if (last) {
            addLastPage(page, i);
        } else if (i == 1) {
            addCaption(page, TRVLocalizedString("绑定手机号\n快件动态持续推送"), m_set.captionsHidden);
            m_animationView2->setParent(page);
            m_package->setParent(page);
            m_animationView2->setVisible(!m_set.captionsHidden);
            m_package->setVisible(!m_set.captionsHidden);
        } else if (i == 2) {
            addCaption(page, TRVLocalizedString("快件上门不在家\n可选服务点代收"), m_set.captionsHidden);
        } else if (i == 3) {
            addCaption(page, TRVLocalizedString("自带地图导航\n服务点轻松达"), false);
        }
    }
}

void TRVGuidePagesViewController::addLastPage(QWidget* page, int index)
{
    auto* motto = new ui::Label(TRVLocalizedString("科技改变生活\n自助便捷人生"), page);
    motto->setGeometry(20, 50, 280, 84);
    motto->setNumberOfLines(2);
    motto->setTextAlignment(Qt::AlignCenter);
    motto->setFont(headlineFont(motto, 26));
    motto->setTextColor(Qt::black);
    auto* name = new ui::Label(TRVLocalizedString("澜迅快运手机客户端"), page);
    name->setGeometry(m_tall ? QRect(20, 280, 280, 84) : QRect(20, 250, 280, 63));
    name->setTextAlignment(Qt::AlignCenter);
    name->setFont(ui::Font::system(17));
    name->setTextColor(Qt::black);

    auto* button = new ui::Button(ui::Button::Type::Custom, m_scroll->contentView());
    button->setObjectName(QStringLiteral("lastPageButton"));
    button->setTitle(TRVLocalizedString("立即体验"));
    button->setTitleColor(Qt::white);
    if (m_set.pictureButton) {
        button->setGeometry(index * m_width + (m_width - 231) / 2, m_height - 150, 231, 42);
        button->setBackgroundImage(ui::Image::named(QStringLiteral("intro_button_nor")).stretchable(8, 8));
        button->setBackgroundImage(ui::Image::named(QStringLiteral("intro_button_sel")).stretchable(8, 8),
                                   ui::Button::State::Highlighted);
        button->setFont(ui::Font::system(16));
    } else {
        motto->hide();
        name->hide();
        button->setGeometry(index * m_width + (m_width - 120) / 2, m_height - 80, 120, 50);
        button->setCornerRadius(4);
        button->setBackgroundColor(QColor(255, 140, 0));
        button->setFont(ui::Font::boldSystem(18));
    }
    connect(button, &ui::Button::clicked, this, [this] {
        if (m_delegate)
            m_delegate->guidePagesLastPagePress(this);
    });
}

void TRVGuidePagesViewController::scrollViewDidScroll(ui::ScrollView* scrollView)
{
    if (m_pageControlUsed)
        return;
    const double width = scrollView->width();
    if (width <= 0)
        return;
    const int page = static_cast<int>(std::floor((scrollView->contentOffset().x() - width / 2) / width)) + 1;
    m_pageControl->setCurrentPage(page);
}

void TRVGuidePagesViewController::scrollViewWillBeginDragging(ui::ScrollView*)
{
    m_pageControlUsed = false;
}

void TRVGuidePagesViewController::scrollViewDidEndDecelerating(ui::ScrollView*)
{
    m_pageControlUsed = false;
    animationOfImageView2();
}

void TRVGuidePagesViewController::scrollToCurrentPage()
{
    const int page = m_pageControl->currentPage();
    m_scroll->scrollRectToVisible(QRect(QPoint(page * m_scroll->width(), 0), m_scroll->size()), true);
    animationOfImageView2();
    m_pageControlUsed = true;
}

void TRVGuidePagesViewController::animationOfImageView2()
{
    if (m_pageControl->currentPage() != 1)
        return;
    turnParcel();
    m_package->setImage(ui::Image::named(QStringLiteral("introsPackage")));
    m_animationView2->setImage(ui::Image::named(m_set.parcelPictures.value(0)));
    // A newer arrival at page 1 starts the flight afresh; the older legs end where they are.
    ui::Animation::cancel(m_flight);
    m_package->setGeometry(kParcelStart.toRect());
    const QRectF stop(40, 80, kParcelStart.width() / 3, kParcelStart.height() / 3);
    m_flight = flyParcel(kParcelStart, stop, [this, stop] {
        m_animationView2->setImage(ui::Image::named(m_set.parcelPictures.value(1)));
        m_flight = flyParcel(stop, QRectF(230, 45, 0, 0), [this] {
            m_animationView2->setImage(ui::Image::named(m_set.parcelPictures.value(2)));
            m_flight = 0;
        });
    });
    // Neither has pictures to play: as on the phone, starting them shows nothing.
    m_animationView2->startAnimating();
    m_package->startAnimating();
}

// A quarter turn in 0.3 s, played once. Like the phone's layer animation it
// leaves the parcel's own turn as it was, so the parcel turns back when it ends.
// A new turn replaces one still playing and starts from where that one is.
void TRVGuidePagesViewController::turnParcel()
{
    ui::Animation::cancel(m_animation1);
    const qreal from = m_package->rotation();
    m_animation1 = ui::Animation::start(
        m_package, ParcelTurnMs, [this, from](qreal t) { m_package->setRotation(from + (M_PI / 2 - from) * t); },
        [this] {
            m_animation1 = 0;
            m_package->setRotation(0);
        },
        ui::Animation::Curve::Linear);
}

bool TRVGuidePagesViewController::isParcelTurning() const
{
    return ui::Animation::isRunning(m_animation1);
}

quint64 TRVGuidePagesViewController::flyParcel(const QRectF& from, const QRectF& to, std::function<void()> landed)
{
    return ui::Animation::start(
        m_package, ParcelFlightMs,
        [this, from, to](qreal t) {
            const QRectF at(from.x() + (to.x() - from.x()) * t, from.y() + (to.y() - from.y()) * t,
                            from.width() + (to.width() - from.width()) * t,
                            from.height() + (to.height() - from.height()) * t);
            m_package->setGeometry(at.toRect());
        },
        std::move(landed));
}
