/*
 * Shows a courier's photo, name, number, telephone and rating, and offers a call. viewDidLoad does
 * the layout in one go: the name first, since its height pushes the rows down, then the shared
 * columns, then the rows. The country decides what appears: telephone and rating only for CN, a
 * photo address only for CN and TW. photoAddress works without a page, so other pages can use it
 * too.
 */
#include "UI/Mainland/Notification/TRVCourierDetailViewController.h"

#include "Common/TRVDeviceInfo.h"
#include "Common/TRVLocalizedString.h"
#include "Persistence/TRVPersistentManager.h"
#include "Persistence/TRVRegionWritingStyle.h"
#include "UI/Common/CourierReview/TRVCourierReview.h"
#include "UI/Common/RatingView/TRVRatingView.h"
#include "UI/Common/WebImage/TRVWebImage.h"
#include "UI/Common/Shop/TRVCallAlert.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/TextMeasure.h"
#include "core/View.h"

#include <QtMath>

namespace {

// The name's margin on either side.
constexpr int kNameMargin = 20;

// Where the rows of captions and values stand: the captions at 60 and the
// values 70 on, or clear of the widest caption as the region writes it
// ("Staff No.: ", the blank included); the values end at the name's margin.
// A value wider than its room there (a telephone of twenty digits) moves the
// rows left, as far as the name's margin, so that it reads whole.
struct Columns
{
    int caption = 60;
    int value = 130;
    int valueWidth = 0;
};

// Measures in the size 15 font that the rows are drawn in; the two must stay the same. Widths are
// rounded up so that a fraction of a pixel cuts nothing off.
Columns columns(const QStringList& captions, const QStringList& values, int width)
{
    qreal widest = 0;
    for (const QString& text : captions)
        widest = qMax(widest, ui::textAdvance(TRVCaptionText(text), ui::Font::system(15)));
    qreal widestValue = 0;
    for (const QString& text : values)
        widestValue = qMax(widestValue, ui::textAdvance(text, ui::Font::system(15)));
    const int captionWidth = qMax(70, qCeil(widest));
    const int right = width - kNameMargin;
    Columns at;
    // At a width of 320 the right edge is 300. With captions of 70, a value 100 wide leaves the
    // caption at 60; one 200 wide moves it to 30, with the value at 100; one 250 wide would need
    // -20 and stops at the margin, 20.
    at.caption = qBound(kNameMargin, right - qCeil(widestValue) - captionWidth, 60);
    at.value = at.caption + captionWidth;
    at.valueWidth = right - at.value;
    return at;
}

// Passes the text through TRVCaptionText just as columns does, so the measured width fits what is
// drawn.
ui::Label* caption(const QString& text, QWidget* parent, const QRect& frame)
{
    auto* label = new ui::Label(TRVCaptionText(text), parent);
    label->setFont(ui::Font::system(15));
    label->setTextColor(Qt::black);
    label->setGeometry(frame);
    return label;
}

} // namespace

TRVCourierDetailViewController::TRVCourierDetailViewController(const TRVCourierDetailItem& data, QObject* parent)
    : TRVBaseViewController(parent), m_data(data)
{
}

// Gives the base address, a slash and the number, or an empty string for an empty number or a
// country that is unknown or neither CN nor TW. Callers take empty as a sign to use the stock
// picture.
QString TRVCourierDetailViewController::photoAddress(const QString& employeeID)
{
    const QString country = TRVDeviceInfo::getCountryCode().value_or(QString());
    if (employeeID.isEmpty() || (country != QLatin1String("CN") && country != QLatin1String("TW")))
        return QString();
    return QStringLiteral("%1/%2").arg(TRVPersistentManager::getInstance().empUrl(), employeeID);
}

void TRVCourierDetailViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("收派员照片"));
    QWidget* root = view();
    auto* page = new ui::View(root);
    page->setBackgroundColor(QColor(245, 245, 245));
    page->setGeometry(root->rect());

    // An unknown country does not equal "CN", so it hides the telephone and the rating.
    const bool mainland = TRVDeviceInfo::getCountryCode() == QStringLiteral("CN");
    m_imageView = new ui::ImageView(page);
    m_imageView->setObjectName(QStringLiteral("imageView"));
    m_imageView->setGeometry(100, 24, 120, 120);
    m_nameLabel = new ui::Label(m_data.employeeName(), page);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->setFont(ui::Font::system(17));
    m_nameLabel->setTextColor(Qt::black);
    m_nameLabel->setTextAlignment(Qt::AlignCenter);
    // A long name takes the lines it needs between the margins; the rows below move down with it.
    m_nameLabel->setGeometry(kNameMargin, 156, root->width() - 2 * kNameMargin, 24);
    // The height added by further lines, 0 for a short name. With 24 the rows stand at 220, 252
    // and 284 in place of 196, 228 and 260.
    const int below = TRVCourierReview::showName(m_nameLabel, m_data.employeeName(), 24);

    const bool showMobile = mainland && !m_data.mobile().isEmpty();
    // A telephone that will not be shown is passed as empty, so that it cannot push the columns to
    // the left.
    const Columns at =
        columns({TRVLocalizedString("工号"), TRVLocalizedString("电话"), TRVLocalizedString("评分")},
                {m_data.employeeID(), showMobile ? m_data.mobile() : QString()}, root->width());
    const int left = at.value;
    const int valueWidth = at.valueWidth;
    const int captionWidth = left - at.caption;
    m_employeeIDLabel = caption(TRVLocalizedString("工号"), page, QRect(at.caption, 196 + below, captionWidth, 24));
    m_employeeIDContentLabel = new ui::Label(m_data.employeeID(), page);
    m_employeeIDContentLabel->setObjectName(QStringLiteral("employeeIDContentLabel"));
    m_employeeIDContentLabel->setFont(ui::Font::system(15));
    m_employeeIDContentLabel->setTextColor(Qt::black);
    m_employeeIDContentLabel->setGeometry(left, 196 + below, valueWidth, 24);

    m_mobileLabel = caption(TRVLocalizedString("电话"), page, QRect(at.caption, 228 + below, captionWidth, 24));
    m_mobileButton = new ui::Button(ui::Button::Type::Custom, page);
    m_mobileButton->setObjectName(QStringLiteral("mobileButton"));
    m_mobileButton->setBackgroundColor(Qt::transparent);
    m_mobileButton->setGeometry(left, 228 + below, valueWidth, 24);
    m_mobileButton->setContentAlignment(ui::Button::Alignment::Left);
    connect(m_mobileButton, &ui::Button::clicked, this, &TRVCourierDetailViewController::mobileButtonDown);
    if (showMobile) {
        m_mobileButton->setTitle(m_data.mobile());
        QFont underlined = ui::Font::system(15);
        underlined.setUnderline(true);
        m_mobileButton->setFont(underlined);
        m_mobileButton->setTitleColor(QColor(51, 153, 255));
    }
    // Caption and button are hidden together, but the row keeps its room and the rating does not
    // move up.
    m_mobileLabel->setVisible(showMobile);
    m_mobileButton->setVisible(showMobile);

    m_ratingLabel = caption(TRVLocalizedString("评分"), page, QRect(at.caption, 260 + below, captionWidth, 24));
    // Two higher and four taller than its caption, so both are centred on the same line, 272 for a
    // name on one line.
    m_ratingView = new TRVRatingView(QRect(left, 258 + below, 150, 28), page);
    m_ratingView->setObjectName(QStringLiteral("ratingView"));
    m_ratingView->setAmount(5, 1.0, QStringLiteral("deselectStar"), QStringLiteral("selectStar"), nullptr);
    m_ratingView->refreshRating(4.0);
    // Presses pass through the stars, so this page shows a rating but takes none.
    m_ratingView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ratingLabel->setVisible(mainland);
    m_ratingView->setVisible(mainland);

    const QString photo = photoAddress(m_data.employeeID());
    if (photo.isEmpty())
        m_imageView->setImage(ui::Image::named(QStringLiteral("courierImage")));
    else
        TRVWebImage::setImageWithURL(m_imageView, photo, ui::Image::named(QStringLiteral("courierImage")));
}

// Reached from the button, which is visible only when there is a number to call.
void TRVCourierDetailViewController::mobileButtonDown()
{
    TRVCallAlert::offer(this, m_data.mobile(), QString(), m_data.mobile());
}
