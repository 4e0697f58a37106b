#pragma once

#include "UI/Common/PagedList/TRVRuledView.h"

#include "table/TableViewCell.h"

#include <QColor>
#include <QRect>

#include <functional>
#include <optional>

namespace ui {
class Button;
class ImageView;
class Label;
}

// What both rows of the received list show: the number, the member's memo,
// the latest route step with its time and the goods-picture button. The list
// fills every text, picture and button and receives every tap through blocks.
class TRVReciveCellBase : public ui::TableViewCell
{
    Q_OBJECT
public:
    using Block = std::function<void()>;

    ui::Label* waybillNumLabel() const { return m_waybillNumLabel; }
    // The pen before a memo and the goods button show on few rows: each is made
    // when a row first shows it (or when asked for here), not with every row.
    ui::ImageView* memoImageView();
    // The memo line is made when a row first has a memo (or a text for none) to
    // show: most shipments have none, and their rows leave it out.
    ui::Label* memoLabel();
    ui::Label* statusLabel() const { return m_statusLabel; }
    ui::Label* datetimeLabel() const { return m_datetimeLabel; }
    ui::Button* goodsDetailButton();
    ui::Button* memoEditButton() const { return m_memoEditButton; }
    // The memo, with the pen before it; an empty memo shows neither.
    void setMemo(const QString& memo);
    // The goods button's picture: none yet, or the count of pictures.
    void setGoodsImageCount(qint64 count);
    QString goodsImageName() const { return m_goodsImageName; }
    void setGoodsDetailShown(bool shown);
    bool isGoodsDetailShown() const;

    void setShowMemoEditBlock(Block block) { m_showMemoEditBlock = std::move(block); }
    void setShowGoodsDetailBlock(Block block) { m_showGoodsDetailBlock = std::move(block); }
    void memoEditButtonTouched();
    void goodsDetailButtonTouched();

    // The latest step as a row shows it: the server's words, or
    // "运单状态异常" for a waybill whose state the server does not know.
    static QString latestStepShown(const std::optional<QString>& status, const QString& step);
    // How much higher than its one line the latest step stands when it wraps
    // between its words at `width`: a row that shows it grows by as much.
    static int statusGrowth(const QString& step, int width);
    // The same for a delivered row, whose step has a line `lineHeight` high
    // `width` wide: wrapped, the step's label stands as high as its lines.
    static int statusGrowth(const QString& step, int width, int lineHeight);

protected:
    // The latest step's room on a row of one line.
    static constexpr int StatusLineHeight = 26;

    explicit TRVReciveCellBase(const QString& reuseIdentifier);
    static void run(const Block& block);
    ui::Label* addLabel(qreal fontSize, const QColor& colour);
    QWidget* addLine(QWidget* parent);
    // Where the memo line, the pen and the goods button stand, whether made yet or not.
    void placeMemoLabel(const QRect& place);
    // How wide the memo's text is drawn; nothing while the row has no memo line.
    int memoTextWidth() const;
    void placeMemoImage(const QRect& place);
    void placeGoodsDetailButton(const QRect& place);

    // The row's white body; it paints the rows' thin lines itself.
    TRVRuledView* m_mainView = nullptr;

private:
    QRect m_memoLabelPlace;
    QColor m_memoColour{51, 153, 255};
    QRect m_memoImagePlace;
    QRect m_goodsDetailPlace;
    ui::Label* m_waybillNumLabel = nullptr;
    ui::ImageView* m_memoImageView = nullptr;
    ui::Label* m_memoLabel = nullptr;
    ui::Label* m_statusLabel = nullptr;
    ui::Label* m_datetimeLabel = nullptr;
    ui::Button* m_goodsDetailButton = nullptr;
    ui::Button* m_memoEditButton = nullptr;
    QString m_goodsImageName;
    Block m_showMemoEditBlock;
    Block m_showGoodsDetailBlock;
};

// A shipment not yet delivered, with the self-pickup block: choose a service
// point, or the chosen one with the time left to cancel or change the choice.
class TRVReciveUnSignedCell : public TRVReciveCellBase
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("ReciveUnSignedCell"); }
    static int rowHeightWithStyle(uint style);
    // The height of a row of `style` `width` wide that shows `step` as its
    // latest step, the route from `from` to `to` and, in the styles that show
    // one, the chosen service point `point`.
    static int rowHeight(uint style, const QString& step, const QString& from, const QString& to,
                         const QString& point, int width);

    TRVReciveUnSignedCell();

    uint style() const { return m_style; }
    // 0 no block, 1 the select button, 2 the chosen point, 3 the chosen point
    // with cancel and change; a style above 3 leaves the row as it was.
    void setStyle(uint style);

    ui::Label* leftAddLabel() const { return m_leftAddLabel; }
    ui::Label* rightAddLabel() const { return m_rightAddLabel; }
    ui::ImageView* routeImageView() const { return m_routeImageView; }
    void setRouteImageName(const QString& name);
    QString routeImageName() const { return m_routeImageName; }
    QWidget* servicePointView() const { return m_servicePointView; }
    ui::Label* servicePointLabel() const { return m_servicePointLabel; }
    ui::Label* remainTime() const { return m_remainTime; }
    QWidget* functionView() const { return m_functionView; }
    ui::Button* showServicePointButton() const { return m_showServicePointButton; }
    ui::Button* selectServicePointButton() const { return m_selectServicePointButton; }
    ui::Button* cancelSelectButton() const { return m_cancelSelectButton; }
    ui::Button* changeSelectButton() const { return m_changeSelectButton; }
    // Enabling shows the button in red; disabling greys it and leaves it shown or hidden.
    static void setButtonEnabled(ui::Button* button, bool enabled);

    void setShowServicePointDetailBlock(Block block) { m_showServicePointDetailBlock = std::move(block); }
    void setSelectServicePointBlock(Block block) { m_selectServicePointBlock = std::move(block); }
    void setCancelSelectServicePointBlock(Block block) { m_cancelSelectServicePointBlock = std::move(block); }
    void setChangeSelectServicePointBlock(Block block) { m_changeSelectServicePointBlock = std::move(block); }

protected:
    void layoutSubviews() override;

private:
    // How much higher than its style the row stands for its places and its step.
    static int growth(const QString& step, const QString& from, const QString& to, int width);
    // How much higher than its style's the chosen point's block stands for the point's name.
    static int pointGrowth(uint style, const QString& point, int width);
    ui::Button* addActionButton(QWidget* parent, const QString& title, void (TRVReciveUnSignedCell::*touched)());
    void showServicePointButtonTouched();
    void selectServicePointButtonTouched();
    void cancelSelectButtonTouched();
    void changeSelectButtonTouched();

    uint m_style = 0;
    int m_servicePointHeight = 0;
    int m_functionHeight = 0;
    QString m_routeImageName;
    ui::Label* m_leftAddLabel = nullptr;
    ui::ImageView* m_arrowImageView = nullptr;
    ui::Label* m_rightAddLabel = nullptr;
    ui::ImageView* m_routeImageView = nullptr;
    QWidget* m_servicePointView = nullptr;
    ui::Label* m_servicePointNameLabel = nullptr;
    ui::Label* m_servicePointLabel = nullptr;
    ui::Label* m_tipLabel = nullptr;
    ui::Label* m_remainTime = nullptr;
    ui::Button* m_showServicePointButton = nullptr;
    QWidget* m_functionView = nullptr;
    ui::Button* m_selectServicePointButton = nullptr;
    ui::Button* m_cancelSelectButton = nullptr;
    ui::Button* m_changeSelectButton = nullptr;
    Block m_showServicePointDetailBlock;
    Block m_selectServicePointBlock;
    Block m_cancelSelectServicePointBlock;
    Block m_changeSelectServicePointBlock;
};

// A delivered shipment; highlighted only while the list edits. The latest
// route step ("快件已签收，签收人：…") has a line of its own across the row,
// the time a line below it.
class TRVReciveSignedCell : public TRVReciveCellBase
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("ReciveSignedCell"); }
    // The row's height while its latest step stands on one line.
    static constexpr int RowHeight = 70;
    // The height of a row `width` wide that shows `step` as its latest step.
    static int rowHeight(const QString& step, int width);

    TRVReciveSignedCell();
    void updateWithDictionary(const QVariantMap& dictionary) { Q_UNUSED(dictionary); }

protected:
    void layoutSubviews() override;
    void willTransitionToState(States state) override;
    void didTransitionToState(States state) override;

private:
    int m_line = -1;
};
