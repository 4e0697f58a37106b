/*
 * Builds a courier rating form and runs it through two server requests. Loading the view shows
 * what is already known of the courier and asks for the rest; the answer is merged into m_data,
 * the header is laid out again and the submit button is released. Submitting sends m_data with the
 * four star rows, and closing the alert that reports the result pops the screen. Each request
 * leaves a ticket, and an answer is handled only if its ticket is held here.
 */
#include "UI/HKMCTW/MyLanx/TRVReviewCourierViewController_HMT.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Courier/DataModel/UI/TRVCourierInputUIData.h"
#include "DataController/Courier/DataModel/UI/TRVCourierOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/CourierReview/TRVCourierReview.h"
#include "UI/Common/WebImage/TRVWebImage.h"
#include "UI/Mainland/Notification/TRVCourierDetailViewController.h"

#include "controllers/NavigationController.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/View.h"

#include <cmath>

namespace {

// The courier's header as it stands for a name on one line, and the margin it
// keeps under the staff number (the photo's own) when a long name pushes that
// number down.
constexpr int kHeaderHeight = 100;
constexpr int kHeaderBottom = 10;
constexpr int kNameLine = 24;
constexpr int kEmployeeTop = 52;
// The white header's 100 plus a gap of 10. showEmployee keeps this gap when the header grows.
constexpr int kBodyTop = 110;

ui::Label* reviewHMTCaption(const QString& text, QWidget* parent, const QRect& frame)
{
    // The colon is added here, so the translated captions must not carry one.
    auto* label = new ui::Label(QStringLiteral("%1:").arg(text), parent);
    label->setFont(ui::Font::system(15));
    label->setTextColor(QColor(60, 60, 60));
    label->setGeometry(frame);
    return label;
}

TRVRatingView* reviewHMTStars(QWidget* parent, int y)
{
    auto* stars = new TRVRatingView(QRect(120, y, 150, 28), 5, 1.0, QStringLiteral("deselectStar"),
                                    QStringLiteral("selectStar"), nullptr, parent);
    // Rows start without stars, so a row the member leaves alone is sent as "0".
    stars->refreshRating(0);
    return stars;
}

} // namespace

TRVReviewCourierViewController_HMT::TRVReviewCourierViewController_HMT(const TRVCourierDetailItem& data,
                                                                       QObject* parent)
    : TRVBaseViewController(parent), m_data(data)
{
    // Registered before the view loads, since viewDidLoad already sends the first request.
    registDataControllerListener();
}

TRVReviewCourierViewController_HMT::~TRVReviewCourierViewController_HMT()
{
    // Undoes the constructor's registration, so no answer is delivered to a destroyed screen.
    resignDataControllerListener();
}

void TRVReviewCourierViewController_HMT::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("评价收派员"));
    QWidget* root = view();
    const int width = root->width();
    auto* page = new ui::View(root);
    page->setBackgroundColor(QColor(245, 245, 245));
    page->setGeometry(root->rect());

    m_employeeView = new ui::View(page);
    ui::View* employeeView = m_employeeView;
    employeeView->setObjectName(QStringLiteral("employeeView"));
    employeeView->setBackgroundColor(Qt::white);
    employeeView->setGeometry(0, 0, width, kHeaderHeight);
    m_imageView = new ui::ImageView(employeeView);
    m_imageView->setObjectName(QStringLiteral("imageView"));
    m_imageView->setGeometry(15, 10, 80, 80);
    m_nameLabel = new ui::Label(employeeView);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->setFont(ui::Font::boldSystem(17));
    m_nameLabel->setGeometry(110, 18, width - 125, kNameLine);
    m_employeeLabel = new ui::Label(employeeView);
    m_employeeLabel->setObjectName(QStringLiteral("employeeLabel"));
    m_employeeLabel->setFont(ui::Font::system(14));
    m_employeeLabel->setTextColor(QColor(109, 109, 114));
    m_employeeLabel->setGeometry(110, kEmployeeTop, width - 125, 22);

    // The ratings and the button under the header, moved down as one where a
    // long name makes the header taller.
    m_body = new QWidget(page);
    m_body->setGeometry(0, kBodyTop, width, root->height() - kBodyTop);
    auto* ratingView = new ui::View(m_body);
    ratingView->setObjectName(QStringLiteral("ratingView"));
    ratingView->setBackgroundColor(Qt::white);
    ratingView->setGeometry(0, 0, width, 230);
    reviewHMTCaption(TRVLocalizedString("评分"), ratingView, QRect(15, 10, 100, 28));
    m_reivewRatingView = reviewHMTStars(ratingView, 10);
    m_reivewRatingView->setObjectName(QStringLiteral("reivewRatingView"));
    m_reivewRatingView->refreshRating(4);
    // Mouse events pass through this row, so the member cannot change its four stars.
    m_reivewRatingView->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Each entry points at the member to fill, so one loop builds the four rows. Their order on
    // screen is the order here and should stay that of ratingViews().
    const struct
    {
        QString caption;
        QPointer<TRVRatingView>* view;
        const char* name;
    } rows[] = {
        {TRVLocalizedString("职业形象"), &m_imageRatingView, "imageRatingView"},
        {TRVLocalizedString("服务态度"), &m_attitudeRatingView, "attitudeRatingView"},
        {TRVLocalizedString("上门速度"), &m_speedRatingView, "speedRatingView"},
        {TRVLocalizedString("收派服务"), &m_serviceRatingView, "serviceRatingView"},
    };
    // The rows start at 60, 102, 144 and 186; the last, 28 high, ends at 214 and so fits the 230
    // of the panel. A fifth would start at 228 and need a taller panel and a lower button.
    int y = 60;
    for (const auto& row : rows) {
        reviewHMTCaption(row.caption, ratingView, QRect(15, y, 100, 28));
        *row.view = reviewHMTStars(ratingView, y);
        (*row.view)->setObjectName(QString::fromLatin1(row.name));
        y += 42;
    }

    m_button = new ui::Button(ui::Button::Type::Custom, m_body);
    m_button->setObjectName(QStringLiteral("button"));
    m_button->setTitle(TRVLocalizedString("提交"));
    m_button->setTitleColor(Qt::white);
    m_button->setBackgroundColor(TRVColors::kRed);
    m_button->setCornerRadius(5);
    // Positions in m_body count from its top: 360 - 110 = 250, which is 20 below the rating panel.
    m_button->setGeometry(15, 360 - kBodyTop, width - 30, 40);
    connect(m_button, &ui::Button::clicked, this, &TRVReviewCourierViewController_HMT::buttonTouchDown);

    m_imageView->setBackgroundColor(Qt::transparent);
    m_imageView->setImage(ui::Image::named(QStringLiteral("courierImage")));
    // Shows what the caller passed in while the request is still running. It moves m_body and the
    // labels, so it has to come after they are made.
    showEmployee();

    // Locked until the courier is known, because the rating is sent with the staff number and name
    // from m_data.
    m_button->setEnabled(false);
    showLoadingView(true);
    answerTickets().hold(TRVCourierReview::askCourier(m_data));
}

QList<TRVRatingView*> TRVReviewCourierViewController_HMT::ratingViews() const
{
    return {m_imageRatingView, m_attitudeRatingView, m_speedRatingView, m_serviceRatingView};
}

// The name, the staff number, and the photo where the country shows one.
void TRVReviewCourierViewController_HMT::showEmployee()
{
    // A name too long for one line takes the lines it needs; the staff number
    // moves down beneath it, and the header grows only when it no longer
    // holds the two.
    const int grown = TRVCourierReview::showName(m_nameLabel, m_data.employeeName(), kNameLine);
    // Set from the constant and not from the present position, so a second call does not add the
    // growth twice.
    m_employeeLabel->move(m_employeeLabel->x(), kEmployeeTop + grown);
    // QRect's bottom() is the last row inside, hence the + 1. With one line the number ends at 52
    // + 22 = 74, and 74 + 10 stays under 100, so the header keeps its height. If the name grows by
    // 24, the number ends at 98, the header becomes 108 and the body moves from 110 to 118.
    const int header = qMax(kHeaderHeight, m_employeeLabel->geometry().bottom() + 1 + kHeaderBottom);
    m_employeeView->resize(m_employeeView->width(), header);
    m_body->move(0, kBodyTop + header - kHeaderHeight);
    // Without a staff number the caption stands alone with its colon.
    m_employeeLabel->setText(m_data.employeeID().isEmpty()
                                 ? QStringLiteral("%1:").arg(TRVLocalizedString("工号"))
                                 : QStringLiteral("%1:  %2").arg(TRVLocalizedString("工号"), m_data.employeeID()));
    const QString photo = TRVCourierDetailViewController::photoAddress(m_data.employeeID());
    // With no address the placeholder set in viewDidLoad stays.
    if (!photo.isEmpty())
        TRVWebImage::setImageWithURL(m_imageView, photo, ui::Image::named(QStringLiteral("courierImage")));
}

void TRVReviewCourierViewController_HMT::TRVDataController_GetCourierDetailDidFinished(const TRVOutputUIData* data)
{
    // An answer whose ticket is not held here leaves the screen, its loading view included, as it
    // was.
    if (!answerTickets().take(data))
        return;
    showLoadingView(false);
    // After a failure the button stays disabled, so no rating can be submitted from this screen.
    if (data->isSuccess()) {
        m_button->setEnabled(true);
    } else {
        auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVMessageAlert::textOf(data),
                                        TRVLocalizedString("确定"), {}, this);
        alert->setTag(CourierFailureAlertTag);
        alert->show(this);
    }
    // Checked apart from success: a failed answer that still carries a courier record updates the
    // header too, and one without a record leaves m_data unchanged.
    const auto* courier = recordAs<TRVCourierDetailOutputUIData>(data);
    if (!courier)
        return;
    // The merge comes first, as showEmployee reads m_data and not the answer.
    TRVCourierReview::learnCourier(m_data, *courier);
    showEmployee();
}

void TRVReviewCourierViewController_HMT::buttonTouchDown()
{
    TRVEvaluateCourierInputUIData input;
    input.setWaybillID(m_data.waybillID());
    input.setEmployID(m_data.employeeID());
    input.setEmployName(m_data.employeeName());
    // A rating goes out as a whole number in text, cut and not rounded: 3.7 becomes "3".
    const auto mark = [](TRVRatingView* stars) { return QString::number(int(std::trunc(stars->rating()))); };
    input.setEmployImage(mark(m_imageRatingView));
    input.setEmployManner(mark(m_attitudeRatingView));
    input.setEmploySpeed(mark(m_speedRatingView));
    input.setEmployProficiency(mark(m_serviceRatingView));
    // The ticket held here is what lets the evaluation's answer through later.
    answerTickets().hold(DCManager().evaluateCourierWithData(&input));
    showLoadingView(true);
}

void TRVReviewCourierViewController_HMT::TRVDataController_EvaluateCourierDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return;
    showLoadingView(false);
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVMessageAlert::textOf(data),
                                    TRVLocalizedString("确定"), {}, this);
    // The tag is what clickedButtonAtIndex uses to tell this alert from the one for a failed
    // courier request.
    alert->setTag(EvaluateAlertTag);
    alert->show(this);
}

void TRVReviewCourierViewController_HMT::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    Q_UNUSED(buttonIndex);
    // Closing the courier failure alert leaves the member on the screen. Without a navigation
    // controller there is nothing to pop.
    if (alert->tag() == EvaluateAlertTag && navigationController())
        navigationController()->popViewController(true);
}
