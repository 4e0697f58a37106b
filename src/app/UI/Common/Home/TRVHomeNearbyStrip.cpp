/*
 * Shows how many service points are near the user, in a tappable bar with a caption and a number.
 * A location fix enters requestCount(), which shows the loading text, sends the request and keeps
 * its ticket; the answer enters takeAnswer(), which passes it to showCount() if the ticket
 * matches. Whatever changes a text must call layoutTexts() afterwards, because the two labels
 * divide one width between them.
 */
#include "UI/Common/Home/TRVHomeNearbyStrip.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopInputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopListOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Home/TRVHomeRules.h"

#include "core/Font.h"
#include "core/FontFitting.h"
#include "core/TextMeasure.h"

#include <QtMath>

namespace {

constexpr int kStripMargin = 12;
constexpr int kStripGap = 8;
constexpr int kStripFontSize = 17;
constexpr int kStripSmallestFontSize = 12;
// The count's longest text ("网络不给力啊，亲!") in the widest the count may take.
constexpr int kStripCountRoom = 140;

// `label` in the strip's size, or a smaller one where its text is longer than `room`.
void fitText(ui::Label* label, int room)
{
    // Fitting starts from the full size each time, not from the label's present one, so a label
    // shrunk for a long text grows back for a short one.
    const QFont fitted =
        ui::fontFittingWidth(ui::Font::system(kStripFontSize), {label->text()}, room, kStripSmallestFontSize);
    if (label->font() != fitted)
        label->setFont(fitted);
}

} // namespace

TRVHomeNearbyStrip::TRVHomeNearbyStrip(QWidget* content, int top, int width, QObject* context,
                                       TRVAnswerTickets& tickets, const std::function<void()>& tapped)
    : m_tickets(tickets)
{
    m_storeView = new ui::Button(ui::Button::Type::Custom, content);
    m_storeView->setObjectName(QStringLiteral("storeView"));
    m_storeView->setGeometry(0, top, width, Height);
    m_storeView->setBackgroundColor(QColor(59, 59, 59));
    // `context` bounds the connection: `tapped` is no longer called once that object is destroyed.
    QObject::connect(m_storeView, &ui::Button::clicked, context, tapped);
    m_shopLabel = new ui::Label(TRVLocalizedString("附近服务点"), m_storeView);
    m_shopLabel->setObjectName(QStringLiteral("shopLabel"));
    m_shopLabel->setGeometry(12, 0, 200, Height);
    m_shopLabel->setTextColor(QColor(147, 147, 147));
    // Lets a tap on the text reach the button underneath.
    m_shopLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_shopNumLabel = new ui::Label(m_storeView);
    m_shopNumLabel->setObjectName(QStringLiteral("shopNumLabel"));
    m_shopNumLabel->setGeometry(width - 132, 0, 120, Height);
    m_shopNumLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_shopNumLabel->setTextColor(Qt::white);
    m_shopNumLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    layoutTexts();
}

void TRVHomeNearbyStrip::layoutTexts()
{
    const int width = m_storeView->width();
    // The count as wide as its text, the caption the rest: both whole.
    fitText(m_shopNumLabel, kStripCountRoom);
    // Rounded up so that a fraction of a point does not cut the last character. In a strip 320
    // wide, a count 60 wide starts at 248 and leaves the caption 320 - 24 - 60 - 8 = 228, from 12
    // to 240.
    const int count = qMin(kStripCountRoom, qCeil(ui::textAdvance(m_shopNumLabel->text(), m_shopNumLabel->font())));
    m_shopNumLabel->setGeometry(width - kStripMargin - count, 0, count, Height);
    const int room = qMax(0, width - 2 * kStripMargin - count - kStripGap);
    fitText(m_shopLabel, room);
    m_shopLabel->setGeometry(kStripMargin, 0, room, Height);
}

void TRVHomeNearbyStrip::requestCount(const QVariantMap& fix, bool captionLoading)
{
    const QString cityID = fix.value(QStringLiteral("cityID")).toString();
    // Leaves before the loading text is set, as no request would follow to replace it.
    if (cityID.isEmpty())
        return;
    m_shopNumLabel->setText(TRVLocalizedString("加载中..."));
    if (captionLoading)
        m_shopLabel->setText(TRVLocalizedString("加载中..."));
    layoutTexts();
    TRVShopCountInputUIData count;
    // The request takes the city without its first character: "A123" is sent as "123".
    count.setCityID(cityID.mid(1));
    // Six decimals, so 22.5 goes out as "22.500000"; a missing coordinate goes out as zero.
    count.setLatitude(QString::asprintf("%f", fix.value(QStringLiteral("latitude")).toDouble()));
    count.setLongitude(QString::asprintf("%f", fix.value(QStringLiteral("longitude")).toDouble()));
    // Dropped before the new ticket replaces it, so a slow answer for an old place cannot
    // overwrite the newer count.
    m_tickets.forget(m_asked);
    m_asked = m_tickets.hold(TRVDataControllerManager::getInstance().getNearShopCountWithData(&count));
}

void TRVHomeNearbyStrip::takeAnswer(const TRVOutputUIData* data)
{
    if (!m_tickets.take(data))
        return;
    // A record of another shape counts nothing: the strip says it failed.
    const auto* count = dynamic_cast<const TRVShopCountOutputUIData*>(data);
    showCount(count ? *count : TRVShopCountOutputUIData());
}

void TRVHomeNearbyStrip::showCount(const TRVShopCountOutputUIData& count)
{
    // An absent status becomes an empty text, which is not "1" and so reads as a failure.
    const TRVHomeRules::NearbyStrip strip =
        TRVHomeRules::nearbyStrip(count.status().value_or(QString()), count.totalCount().value_or(QString()));
    m_shopNumLabel->setText(strip.numberText);
    // The count stays 0 after a failure, so the caption then falls back to its plain text, which
    // also clears a loading caption.
    m_shopLabel->setText(strip.count > 0 ? TRVLocalizedString("您附近共有%d家澜迅服务点")
                                               .replace(QLatin1String("%d"), QString::number(strip.count))
                                         : TRVLocalizedString("附近服务点"));
    layoutTexts();
}
