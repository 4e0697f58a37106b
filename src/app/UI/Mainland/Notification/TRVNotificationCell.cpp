/*
 * Draws one message row and works out how much room its title needs. updateWithData fills the
 * labels and picks colours and icon through setRead; setContentHeight then hands in the text
 * height, which the cell does not measure itself, and lays the row out. The title's width depends
 * on the time text beside it, so both titleGrowth, which the table's row height uses, and
 * layoutSubviews go through the same helpers and must stay in step.
 */
#include "UI/Mainland/Notification/TRVNotificationCell.h"

#include "UI/Common/Base/TRVGrowingText.h"
#include "UI/Mainland/Notification/TRVMessageRules.h"

#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/Screen.h"
#include "core/TextMeasure.h"

#include <QtMath>

namespace {

const QColor kReadGrey(190, 190, 190);
constexpr char kNewRowIcon[] = "notification_unread";
constexpr int kTitleLeft = 38;
constexpr int kTitleTop = 5;
constexpr int kTitleLineHeight = 20;
constexpr int kMessageTextTop = 30;

QFont titleFont() { return ui::Font::system(15); }
QFont timeFont() { return ui::Font::system(12); }

// The right edge stands 15 points inside the row: width - 125 + 110 is width - 15.
QRect timeFrame(int width) { return QRect(width - 125, 5, 110, 20); }

// A long title ends before the time's first figure, clear of it, not where the
// time's frame begins: the time stands right-aligned in its frame.
int titleWidth(const QString& timeText, int width)
{
    const QRect time = timeFrame(width);
    const int timeLeft = time.x() + time.width() - qCeil(ui::textAdvance(timeText, timeFont()));
    // The smaller of two limits wins. In a row 320 wide the first gives 162; a time 90 wide starts
    // at 305 - 90 = 215, so the second gives 177 less twice the clearance. With a short time text
    // the first limit decides.
    return qMin(width - kTitleLeft - 120, timeLeft - 2 * ui::Screen::textClearance - kTitleLeft);
}

int titleHeight(const QString& title, const QString& timeText, int width)
{
    return TRVGrowingText::height(title, titleFont(), titleWidth(timeText, width), kTitleLineHeight);
}

} // namespace

int TRVNotificationCell::titleGrowth(const QString& title, const QString& timeText, int width)
{
    return titleHeight(title, timeText, width) - kTitleLineHeight;
}

TRVNotificationCell::TRVNotificationCell()
    : ui::TableViewCell(Style::Default, reuseIdentifier())
{
    QWidget* content = contentView();
    m_imageView = new ui::ImageView(content);
    m_imageView->setObjectName(QStringLiteral("imageView"));
    m_imageView->setGeometry(15, 7, 16, 16);
    showIcon(QString::fromLatin1(kNewRowIcon));
    m_titleLabel = new ui::Label(content);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setFont(titleFont());
    m_titleLabel->setNumberOfLines(0);
    m_timeLabel = new ui::Label(content);
    m_timeLabel->setObjectName(QStringLiteral("timeLabel"));
    m_timeLabel->setFont(timeFont());
    m_timeLabel->setTextColor(kReadGrey);
    m_timeLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_descriptionLabel = new ui::Label(content);
    m_descriptionLabel->setObjectName(QStringLiteral("descriptionLabel"));
    m_descriptionLabel->setFont(ui::Font::system(15));
    m_descriptionLabel->setNumberOfLines(0);
    m_descriptionLabel->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Made after the labels, since layoutSubviews takes a non-null separator as the sign that all
    // the child views exist.
    m_separator = new QWidget(content);
    m_separator->setProperty("tag", SeparatorTag);
    m_separator->setAutoFillBackground(true);
    QPalette palette = m_separator->palette();
    palette.setColor(QPalette::Window, QColor(220, 220, 220));
    m_separator->setPalette(palette);
}

void TRVNotificationCell::updateWithData(const TRVMessageItemOutputUIData& message, int countryCode)
{
    // Kept before setRead runs below, because setRead takes the type and country for the icon from
    // these fields.
    m_data = message;
    m_countryCode = countryCode;
    setBackgroundColor(Qt::white);
    m_titleLabel->setText(message.title().value_or(QString()));
    m_titleLabel->setTextColor(Qt::black);
    m_descriptionLabel->setText(message.content().value_or(QString()));
    m_descriptionLabel->setTextColor(Qt::black);
    m_timeLabel->setText(TRVMessageRules::timeText(message.createTime().value_or(QString())));
    // A message without a read mark looks as a new row does: a reused row
    // would otherwise keep the icon of the message it showed before.
    const QString isRead = message.isRead().value_or(QString());
    // "0" and text that is no number show as unread, any other number as read.
    if (!isRead.isEmpty())
        setRead(isRead.toInt() != 0);
    else
        showIcon(QString::fromLatin1(kNewRowIcon));
}

void TRVNotificationCell::showIcon(const QString& name)
{
    m_iconName = name;
    m_imageView->setImage(ui::Image::named(name));
}

void TRVNotificationCell::setRead(bool read)
{
    const QColor color = read ? kReadGrey : QColor(Qt::black);
    m_titleLabel->setTextColor(color);
    m_descriptionLabel->setTextColor(color);
    m_descriptionLabel->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QString type = m_data ? m_data->messageType().value_or(QString()) : QString();
    // Without a message the country goes in as -1, which leads to the "other_message_" icons
    // whatever the type.
    showIcon(TRVMessageRules::iconName(type, m_data ? m_countryCode : -1, read));
}

void TRVNotificationCell::setContentHeight(int height)
{
    m_contentHeight = height;
    // Laid out at once, so the new height takes effect even where the cell's own size stays the
    // same.
    layoutSubviews();
    update();
}

void TRVNotificationCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    if (!m_separator) // the base lays out while it is being made
        return;
    const int w = width();
    const int h = height();
    m_timeLabel->setGeometry(timeFrame(w));
    const int title = titleHeight(m_titleLabel->text(), m_timeLabel->text(), w);
    m_titleLabel->setGeometry(kTitleLeft, kTitleTop, titleWidth(m_timeLabel->text(), w), title);
    // The text moves down by the title's further lines: a title 40 high puts it at 30 + 40 - 20 =
    // 50, and a title of one line leaves it at 30.
    m_descriptionLabel->setGeometry(15, kMessageTextTop + title - kTitleLineHeight, w - 30, m_contentHeight);
    m_separator->setGeometry(8, h - 2, w - 16, 1);
    m_separator->raise();
}
