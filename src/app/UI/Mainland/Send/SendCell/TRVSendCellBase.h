#pragma once

#include "DataController/Waybill/DataModel/UI/TRVSendWaybillOrderSummaryItemOutputUIData.h"

#include "table/TableViewCell.h"

#include <QPointer>

#include <utility>

class TRVBaseViewController;
namespace ui {
class Button;
class ImageView;
class Label;
}

// What the rows of the sent list share: a card with the route (source city,
// arrow, destination), the state with its date, and the button of the goods
// photos and message attached to the order. The list gives each row the
// screen it pushes from (`ownCtl`) and the row's record.
class TRVSendCellBase : public ui::TableViewCell
{
    Q_OBJECT
public:
    using Item = TRVSendWaybillOrderSummaryItemOutputUIData;
    // The step's size on most rows.
    static constexpr qreal StepFontSize = 14;
    // The height of a row `width` wide, `oneLineHeight` high while its step
    // stands on one line, that shows `step` in the system font at
    // `stepFontSize`: the step wraps between its words onto every line it
    // needs, and the row grows by as much. The list
    // asks it for the row's height, and the row lays itself out by it.
    // The route from `from` to `to` above the step takes the lines it needs
    // too (two long places wrap between their words) and the row grows by them.
    static int rowHeight(int oneLineHeight, const QString& step, const QString& from, const QString& to, int width,
                         qreal stepFontSize = StepFontSize);
    // The same for a row of class `Cell` showing `record`.
    template <class Cell> static int rowHeightOf(const Item& record, int width)
    {
        const std::pair<QString, QString> places = placesShown(record);
        return rowHeight(Cell::Height, Cell::stepShown(record), places.first, places.second, width, Cell::StepFontSize);
    }
    // The route's places a row shows for `record`: "未知" for one it lacks.
    static std::pair<QString, QString> placesShown(const Item& record);

    static const QColor& red();
    static const QColor& buttonGrey();
    static const QColor& linkBlue();

    TRVBaseViewController* ownCtl() const { return m_ownCtl; }
    void setOwnCtl(TRVBaseViewController* screen) { m_ownCtl = screen; }
    const TRVSendWaybillOrderSummaryItemOutputUIData& data() const { return m_data; }
    virtual void updateWithData(const TRVSendWaybillOrderSummaryItemOutputUIData& record) = 0;
    // A row of no kind the list knows: nothing of the record a reused cell
    // showed before stays, and no button of the cell opens anything.
    virtual void showNothing();

    ui::Label* titleLabel() const { return m_titleLabel; }
    ui::Label* srcLabel() const { return m_srcLabel; }
    ui::ImageView* arrowImageView() const { return m_arrowImageView; }
    ui::Label* destLabel() const { return m_destLabel; }
    ui::ImageView* routeImageView() const { return m_routeImageView; }
    ui::Label* contentLabel() const { return m_contentLabel; }
    ui::Label* dateLabel() const { return m_dateLabel; }
    ui::Button* uploadButton() const { return m_uploadButton; }
    // The picture the goods button shows (its kind and, once uploaded, the count).
    const QString& uploadImageName() const { return m_uploadImageName; }

    // The goods photos: an alert while they upload, else the goods page of the order.
    void uploadButtonTouched();

protected:
    // `oneLineHeight`: the row's height while its step stands on one line.
    explicit TRVSendCellBase(const QString& reuseIdentifier, int oneLineHeight, qreal stepFontSize = StepFontSize);
    // The card and what stands on it, for the step's lines.
    void layoutSubviews() override;
    // The card, as tall as the route and the step make the row, and what
    // stands on it, `growth` lower under the step than on a row whose route
    // and step stand on one line each: the title, the route, the step with
    // its picture (under the route's last line), time and goods button.
    virtual void layoutCard(int width, int growth);
    // How much lower than on a row of one route line the step stands.
    int routeGrowth() const { return m_routeGrowth; }
    ui::Label* addLabel(qreal fontSize, const QColor& colour);
    ui::Button* addBorderedButton(const QString& title, const QColor& colour);

    // The route line's places; the row lays them out with its step.
    void showRouteLine(const TRVSendWaybillOrderSummaryItemOutputUIData& record);
    // The upload button of the order rows and the not-delivered waybill row.
    void refreshUploadButton(const TRVSendWaybillOrderSummaryItemOutputUIData& record);
    // The delivered waybill row's: shown only once the photos are uploaded.
    void refreshDeliveredUploadButton(const TRVSendWaybillOrderSummaryItemOutputUIData& record);
    void setData(const TRVSendWaybillOrderSummaryItemOutputUIData& record) { m_data = record; }
    void setUploadImage(const QString& name);
    void push(TRVBaseViewController* screen);

    QWidget* m_cardView = nullptr;
    bool m_deliveredUploadRule = false;

private:
    int m_oneLineHeight = 0;
    int m_routeGrowth = 0;
    qreal m_stepFontSize = StepFontSize;
    QPointer<TRVBaseViewController> m_ownCtl;
    TRVSendWaybillOrderSummaryItemOutputUIData m_data;
    ui::Label* m_titleLabel = nullptr;
    ui::Label* m_srcLabel = nullptr;
    ui::ImageView* m_arrowImageView = nullptr;
    ui::Label* m_destLabel = nullptr;
    ui::ImageView* m_routeImageView = nullptr;
    ui::Label* m_contentLabel = nullptr;
    ui::Label* m_dateLabel = nullptr;
    ui::Button* m_uploadButton = nullptr;
    QString m_uploadImageName;
};

// The goods page of an order, for the sender.
TRVBaseViewController* goodsPageForOrder(const QString& orderID, const QString& mediaType, const QString& uploadStatus);
