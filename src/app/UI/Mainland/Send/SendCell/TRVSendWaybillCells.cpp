/*
 * Fills the rows of sent waybills, delivered or not. The shared class adds the waybill number and
 * a memo line to the base card, and each subclass writes its own step, date and goods button in
 * updateWithData. A tap on the memo opens the editor for the number in the stored record, so
 * setData has to run for every record shown.
 */
#include "UI/Mainland/Send/SendCell/TRVSendWaybillCells.h"

#include "Common/TRVOptionalText.h"
#include "Common/TRVLocalizedString.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillMemoPersistentData.h"
#include "UI/Common/WaybillRoute/TRVSearchWaybillDetailMemoEditViewController.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"

namespace {
using TRVOptionalText::text;
} // namespace

TRVSendWaybillCell::TRVSendWaybillCell(const QString& reuseIdentifier, int height, qreal numberFontSize,
                                       qreal stepFontSize)
    : TRVSendCellBase(reuseIdentifier, height, stepFontSize)
{
    m_waybillNumLabel = addLabel(numberFontSize, red());
    m_waybillNumLabel->setObjectName(QStringLiteral("waybillNumLabel"));
    // The waybill number takes the card's top line, where the title would stand.
    titleLabel()->hide();
    m_penImageView = new ui::ImageView(ui::Image::named(QStringLiteral("memo_pen")), m_cardView);
    m_penImageView->hide();
    m_commentsButton = new ui::Button(ui::Button::Type::Custom, m_cardView);
    m_commentsButton->setObjectName(QStringLiteral("commentsButton"));
    m_commentsButton->setFont(ui::Font::system(12));
    m_commentsButton->setTitleColor(linkBlue());
    // The button is kept disabled, so this is the colour that is normally seen; it matches the
    // enabled one.
    m_commentsButton->setTitleColor(linkBlue(), ui::Button::State::Disabled);
    m_commentsButton->setContentAlignment(ui::Button::Alignment::Right);
    m_commentsButton->setEnabled(false);
    // Created after the pen and the memo text, so it lies above both siblings and receives their
    // taps.
    m_memoArea = new ui::Button(ui::Button::Type::Custom, m_cardView);
    m_memoArea->setObjectName(QStringLiteral("memoArea"));
    connect(m_memoArea, &ui::Button::clicked, this, &TRVSendWaybillCell::buttonTouchDown);
}

// The number and the memo keep to the card's top line, over the step.
void TRVSendWaybillCell::layoutCard(int width, int growth)
{
    TRVSendCellBase::layoutCard(width, growth);
    m_waybillNumLabel->setGeometry(15, 8, 140, 22);
    m_penImageView->setGeometry(width - 160, 12, 14, 14);
    m_commentsButton->setGeometry(width - 145, 8, 130, 22);
    // Reaches from 5 left of the pen to the right end of the memo text and is taller than both,
    // which makes one larger target.
    m_memoArea->setGeometry(width - 165, 4, 150, 30);
}

void TRVSendWaybillCell::showMemoLine(const TRVSendWaybillOrderSummaryItemOutputUIData& record)
{
    const QString number = text(record.waybillID());
    // The hint to add a memo is only for a record without a waybill number. With a number the
    // stored memo replaces it, and if there is none, both text and pen disappear.
    std::optional<QString> memo = TRVLocalizedString("添加备注");
    if (!number.isEmpty())
        memo = TRVWaybillMemoPersistentData::waybillMemoByWaybillID(number);
    const QString shown = memo.value_or(QString());
    m_penImageView->setVisible(!shown.isEmpty());
    m_commentsButton->setEnabled(true);
    m_commentsButton->setTitle(shown);
    m_commentsButton->setEnabled(false);
}

void TRVSendWaybillCell::showNothing()
{
    // The base handles the shared part; the lines below clear what this class added, so no number
    // or memo of an earlier record remains.
    TRVSendCellBase::showNothing();
    m_waybillNumLabel->setText(QString());
    m_penImageView->hide();
    m_commentsButton->setTitle(QString());
}

void TRVSendWaybillCell::buttonTouchDown()
{
    const QString number = text(data().waybillID());
    // The editor needs a number to work on and a controller to be pushed from; it is created only
    // once both are there.
    if (number.isEmpty() || !ownCtl())
        return;
    push(new TRVSearchWaybillDetailMemoEditViewController(number));
}

TRVSendUnSignedCell::TRVSendUnSignedCell() : TRVSendWaybillCell(reuseIdentifier(), Height, 15, StepFontSize)
{
    contentLabel()->setTextColor(Qt::black);
}

QString TRVSendUnSignedCell::stepShown(const Item& record)
{
    const QString step = TRVOptionalText::routeMessage(record.routeMsg());
    // An empty route message gets a placeholder here, unlike in the delivered row, which leaves
    // its step empty.
    return step.isEmpty() ? TRVLocalizedString("暂无数据") : step;
}

void TRVSendUnSignedCell::updateWithData(const TRVSendWaybillOrderSummaryItemOutputUIData& record)
{
    setData(record);
    waybillNumLabel()->setText(text(record.waybillID()));
    contentLabel()->setText(stepShown(record));
    dateLabel()->setText(text(record.scanDateTime()));
    showMemoLine(record);
    showRouteLine(record);
    refreshUploadButton(record);
}

TRVSendSignedCell::TRVSendSignedCell() : TRVSendWaybillCell(reuseIdentifier(), Height, 17)
{
    // Goes with the refreshDeliveredUploadButton call in updateWithData; the undelivered row uses
    // refreshUploadButton instead.
    m_deliveredUploadRule = true;
    routeImageView()->setImage(ui::Image::named(QStringLiteral("delivered")));
}

QString TRVSendSignedCell::stepShown(const Item& record)
{
    return TRVOptionalText::routeMessage(record.routeMsg());
}

void TRVSendSignedCell::updateWithData(const TRVSendWaybillOrderSummaryItemOutputUIData& record)
{
    setData(record);
    waybillNumLabel()->setText(text(record.waybillID()));
    showMemoLine(record);
    contentLabel()->setText(stepShown(record));
    dateLabel()->setText(text(record.scanDateTime()));
    showRouteLine(record);
    refreshDeliveredUploadButton(record);
}
