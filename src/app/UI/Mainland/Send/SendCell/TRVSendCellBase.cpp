/*
 * Builds and lays out the card that the sent list's rows share, and decides what its upload button
 * shows and opens. A row's height comes from measuring its texts in rowHeight, and layoutSubviews
 * repeats that sum on the texts the labels hold, so list and card agree only while both use the
 * same strings, width and font size. New route or step text asks for a fresh layout. A tap reads
 * the record kept by setData, not the labels, so a row has to store the record it shows.
 */
#include "UI/Mainland/Send/SendCell/TRVSendCellBase.h"

#include "Common/TRVOptionalText.h"
#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/Base/TRVGrowingText.h"
#include "core/Screen.h"
#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailViewController.h"
#include "UI/Common/WaybillRoute/TRVRouteCities.h"
#include "UI/Common/WaybillRoute/TRVWaybillRouteRules.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "overlays/AlertView.h"

#include <QtMath>

namespace {

// The route's places, at the size of every list's route, smaller down to the
// floor where two long ones need it.
constexpr qreal CityTextSize = TRVRouteCities::TextSize;
constexpr int SendRouteLeft = 15;
constexpr int RouteTop = 34;
// The step's room on a row of one line, right of its picture and left of the goods button.
constexpr int StepLineHeight = 22;
// The step starts at 60 and so ends 65 short of the right edge, 15 clear of the goods button,
// which starts at width - 50.
constexpr int StepMargins = 125;

using TRVOptionalText::text;

} // namespace

const QColor& TRVSendCellBase::red()
{
    return TRVColors::kRed;
}

const QColor& TRVSendCellBase::buttonGrey()
{
    // Static because callers get a reference, which has to outlive the call.
    static const QColor colour(109, 109, 114);
    return colour;
}

const QColor& TRVSendCellBase::linkBlue()
{
    static const QColor colour(51, 153, 255);
    return colour;
}

TRVSendCellBase::TRVSendCellBase(const QString& reuseIdentifier, int oneLineHeight, qreal stepFontSize)
    : ui::TableViewCell(ui::TableViewCell::Style::Default, reuseIdentifier),
      m_oneLineHeight(oneLineHeight),
      m_stepFontSize(stepFontSize)
{
    setSelectionStyle(SelectionStyle::None);
    contentView()->setAutoFillBackground(true);
    QPalette page = contentView()->palette();
    page.setColor(QPalette::Window, QColor(245, 245, 245));
    contentView()->setPalette(page);
    // The card, framed in the card-border colour.
    m_cardView = new QWidget(contentView());
    // A plain child widget paints its palette's Window colour only with this on; without it the
    // white would not show.
    m_cardView->setAutoFillBackground(true);
    QPalette card = m_cardView->palette();
    card.setColor(QPalette::Window, Qt::white);
    m_cardView->setPalette(card);

    m_titleLabel = addLabel(15, Qt::black);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_srcLabel = addLabel(CityTextSize, buttonGrey());
    m_arrowImageView = new ui::ImageView(ui::Image::named(QStringLiteral("route_right_arrow")), m_cardView);
    m_destLabel = addLabel(CityTextSize, buttonGrey());
    // Places of more lines or fewer move what stands under them.
    for (ui::Label* place : {m_srcLabel, m_destLabel})
        connect(place, &ui::Label::textChanged, this, [this] { setNeedsLayout(); });
    m_routeImageView = new ui::ImageView(ui::Image::named(QStringLiteral("delivering")), m_cardView);
    m_contentLabel = addLabel(stepFontSize, QColor(60, 60, 60));
    m_contentLabel->setObjectName(QStringLiteral("contentLabel"));
    // The whole step, on as many lines as it takes: the row grows for them.
    m_contentLabel->setNumberOfLines(0);
    // A step of more lines or fewer moves what stands under it.
    connect(m_contentLabel, &ui::Label::textChanged, this, [this] { setNeedsLayout(); });
    m_dateLabel = addLabel(12, QColor(190, 190, 190));
    m_dateLabel->setObjectName(QStringLiteral("dateLabel"));
    m_uploadButton = new ui::Button(ui::Button::Type::Custom, m_cardView);
    m_uploadButton->setObjectName(QStringLiteral("uploadButton"));
    // Hidden until one of the refresh methods has judged a record.
    m_uploadButton->hide();
    connect(m_uploadButton, &ui::Button::clicked, this, &TRVSendCellBase::uploadButtonTouched);
}

int TRVSendCellBase::rowHeight(int oneLineHeight, const QString& step, const QString& from, const QString& to,
                               int width, qreal stepFontSize)
{
    // The one-line height already includes one step line, so that is taken out before the measured
    // step goes in. For a row of 120 whose route grows by 17 and whose step measures 44: 120 - 22
    // + 17 + 44 = 159.
    return oneLineHeight - StepLineHeight + TRVRouteCities::growth(from, to, width - 2 * SendRouteLeft, CityTextSize) +
           TRVGrowingText::height(step, ui::Font::system(stepFontSize), width - StepMargins, StepLineHeight);
}

std::pair<QString, QString> TRVSendCellBase::placesShown(const Item& record)
{
    const QString unknown = TRVLocalizedString("未知");
    const QString source = text(record.sourceCityName());
    const QString destination = text(record.destCityName());
    return {source.isEmpty() ? unknown : source, destination.isEmpty() ? unknown : destination};
}

void TRVSendCellBase::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    // Before the content view has a width, the screen's is used; a width of 0 would make the
    // step's negative.
    const int width = contentView()->width() > 0 ? contentView()->width() : ui::Screen::width;
    const QString from = m_srcLabel->text();
    const QString to = m_destLabel->text();
    // Stored before layoutCard runs, because that gets only the total growth and needs the route's
    // share to place the step.
    m_routeGrowth = TRVRouteCities::growth(from, to, width - 2 * SendRouteLeft, CityTextSize);
    layoutCard(width, rowHeight(m_oneLineHeight, m_contentLabel->text(), from, to, width, m_stepFontSize) -
                          m_oneLineHeight);
}

void TRVSendCellBase::layoutCard(int width, int growth)
{
    // The card starts 8 down and is 8 shorter, so it ends at the row's foot and leaves a grey
    // strip above.
    m_cardView->setGeometry(0, 8, width, m_oneLineHeight - 8 + growth);
    m_titleLabel->setGeometry(15, 8, width - 70, 22);
    TRVRouteCities::place(m_srcLabel, m_arrowImageView, m_destLabel, SendRouteLeft, RouteTop, width - 2 * SendRouteLeft,
                          CityTextSize);
    m_routeImageView->setGeometry(15, 62 + m_routeGrowth, 36, 36);
    // The step moves down by the route's growth and gets taller by its own. With a growth of 39,
    // 17 of it the route's, it starts at 75, is 44 high and ends at 119, just where the date
    // starts (80 + 39).
    m_contentLabel->setGeometry(60, 58 + m_routeGrowth, width - StepMargins, StepLineHeight + growth - m_routeGrowth);
    m_dateLabel->setGeometry(60, 80 + growth, width - StepMargins, 18);
    // Moves with the route only, so it stays level with the picture however long the step is.
    m_uploadButton->setGeometry(width - 50, 62 + m_routeGrowth, 34, 34);
}

ui::Label* TRVSendCellBase::addLabel(qreal fontSize, const QColor& colour)
{
    // The card is the parent and owns the label, so it has to exist before the first call.
    auto* label = new ui::Label(m_cardView);
    label->setFont(ui::Font::system(fontSize));
    label->setTextColor(colour);
    return label;
}

ui::Button* TRVSendCellBase::addBorderedButton(const QString& title, const QColor& colour)
{
    auto* button = new ui::Button(ui::Button::Type::Custom, m_cardView);
    button->setTitle(title);
    button->setTitleColor(colour);
    button->setBorder(1, colour);
    button->setCornerRadius(2);
    button->setFont(ui::Font::system(13));
    return button;
}

void TRVSendCellBase::showRouteLine(const TRVSendWaybillOrderSummaryItemOutputUIData& record)
{
    const std::pair<QString, QString> places = placesShown(record);
    m_srcLabel->setText(places.first);
    m_destLabel->setText(places.second);
}

void TRVSendCellBase::showNothing()
{
    // With no screen, push discards any page it is given; the blank record keeps a tap from
    // reaching the earlier order.
    m_ownCtl = nullptr;
    m_data = TRVSendWaybillOrderSummaryItemOutputUIData();
    for (ui::Label* label : {m_titleLabel, m_srcLabel, m_destLabel, m_contentLabel, m_dateLabel})
        label->setText(QString());
    m_uploadButton->hide();
}

void TRVSendCellBase::setUploadImage(const QString& name)
{
    m_uploadImageName = name;
    m_uploadButton->setImage(ui::Image::named(name));
    // The pressed state gets the same picture, so both change together when the status does.
    m_uploadButton->setImage(ui::Image::named(name), ui::Button::State::Highlighted);
}

namespace {

QString uploadedImage(const TRVSendWaybillOrderSummaryItemOutputUIData& record)
{
    // Text that is empty or no number converts to 0 and gets the message picture; "3" gives
    // media_uploaded3.
    const int count = text(record.imageCount()).toInt();
    return count != 0 ? QStringLiteral("media_uploaded%1").arg(count) : QStringLiteral("media_message_unread");
}

bool isClosed(const TRVSendWaybillOrderSummaryItemOutputUIData& record)
{
    // Asked both when the button is shown and when it is tapped, so the two agree for rows without
    // the delivered rule.
    const QString status = text(record.waybillStatus());
    return status == QStringLiteral("6") || status == QStringLiteral("7");
}

} // namespace

void TRVSendCellBase::refreshUploadButton(const TRVSendWaybillOrderSummaryItemOutputUIData& record)
{
    // A status other than empty, "0", "1" or "2" falls through to the error picture.
    const QString status = text(record.uploadStatus());
    if (status.isEmpty() || status == QStringLiteral("0"))
        setUploadImage(QStringLiteral("media_upload_inital"));
    else if (status == QStringLiteral("1"))
        setUploadImage(QStringLiteral("media_uploading"));
    else if (status == QStringLiteral("2"))
        setUploadImage(uploadedImage(record));
    else
        setUploadImage(QStringLiteral("media_uploadError"));
    // Set either way on each refresh, since a reused cell may come from a row that had it hidden.
    m_uploadButton->setVisible(!isClosed(record));
}

void TRVSendCellBase::refreshDeliveredUploadButton(const TRVSendWaybillOrderSummaryItemOutputUIData& record)
{
    const bool uploaded = text(record.uploadStatus()) == QStringLiteral("2");
    if (uploaded)
        setUploadImage(uploadedImage(record));
    // When nothing is uploaded the picture keeps its last value, so uploadImageName() describes
    // this row only while the button is visible.
    m_uploadButton->setVisible(uploaded);
}

void TRVSendCellBase::uploadButtonTouched()
{
    const QString status = text(m_data.uploadStatus());
    // This flag has to match the refresh method the row uses. Under it only "2" opens the page,
    // and the waybill's status is not asked.
    if (m_deliveredUploadRule) {
        if (status == QStringLiteral("2"))
            push(goodsPageForOrder(text(m_data.orderID()), text(m_data.mediaType()), status));
        return;
    }
    if (isClosed(m_data))
        return;
    if (status == QStringLiteral("1")) {
        auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVLocalizedString("宝贝图片上传中，请保证网络正常"),
                                        TRVLocalizedString("确定"));
        alert->show(this);
        return;
    }
    // Reached with an empty status, "0", "2" or an unknown one, so a failed upload opens the page
    // too.
    push(goodsPageForOrder(text(m_data.orderID()), text(m_data.mediaType()), status));
}

void TRVSendCellBase::push(TRVBaseViewController* screen)
{
    // The pointer turns null by itself once the screen is destroyed. The page is already built by
    // then, so push takes it over and deletes it when there is nowhere to show it; callers must
    // not use it afterwards.
    if (m_ownCtl)
        TRVPageUtility::pushViewController(screen, m_ownCtl, true);
    else
        delete screen;
}

TRVBaseViewController* goodsPageForOrder(const QString& orderID, const QString& mediaType, const QString& uploadStatus)
{
    return TRVGoodsDetailViewController::showDetailWithOrderID(orderID, mediaType, uploadStatus);
}
