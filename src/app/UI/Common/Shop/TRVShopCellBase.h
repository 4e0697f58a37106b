#pragma once

#include "DataController/LanxShop/DataModel/UI/TRVShopSummaryItemOutputUIData.h"

#include "table/TableViewCell.h"

#include <QList>
#include <QPointer>

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"

// What the two service-point rows share: the card with picture, name,
// address, distance, up to three service icons, and the "到这里去" and "电话"
// buttons. A row places calls itself; the route goes to its screen.
class TRVShopCellBase : public ui::TableViewCell
{
    Q_OBJECT
public:
    const TRVShopItemOutputUIData& dataShopinfo() const { return m_dataShopinfo; }
    void setDataShopinfo(const TRVShopItemOutputUIData& data);

    QWidget* mainView() const { return m_mainView; }
    ui::ImageView* shopImageView() const { return m_shopImageView; }
    ui::Label* shopNameLabel() const { return m_shopNameLabel; }
    QList<ui::ImageView*> shopContentImageViews() const { return m_contentImageViews; }
    ui::Label* distanceLabel() const { return m_distanceLabel; }
    ui::Label* shopAddressLabel() const { return m_shopAddressLabel; }
    ui::Button* gotoButton() const { return m_gotoButton; }
    ui::Button* callButton() const { return m_callButton; }

    void callButtonTouched();

    // How many points a row grows beyond its one-line height for a point's
    // name, address and distance as the row shows them: the name wraps between
    // its words beside the distance, the address below the icons, and what
    // stands under each moves down by the lines it adds. A name and an
    // address of one line each, as most are, are measured without wrapping.
    static int growth(const QString& name, const QString& address, const QString& distance);
    // The address a row shows of `data`: its own, or `none` when it has none.
    static QString shownAddress(const TRVShopItemOutputUIData& data, const QString& none);

protected:
    TRVShopCellBase(const QString& reuseIdentifier, int rowHeight, const QColor& cardColour);
    virtual QString emptyAddressText() const = 0;
    // The distance text of the record (empty: no distance shown, never a reused row's).
    virtual QString distanceText(const TRVShopItemOutputUIData& data) const = 0;
    virtual void routeTouched() = 0;

private:
    void initUIStyle(const QColor& cardColour);
    void layoutForTexts();

    int m_rowHeight = 0;
    QList<QWidget*> m_bar;

    TRVShopItemOutputUIData m_dataShopinfo;
    QPointer<QWidget> m_mainView;
    QPointer<ui::ImageView> m_shopImageView;
    QPointer<ui::Label> m_shopNameLabel;
    QList<ui::ImageView*> m_contentImageViews;
    QPointer<ui::Label> m_distanceLabel;
    QPointer<ui::Label> m_shopAddressLabel;
    QPointer<ui::Button> m_gotoButton;
    QPointer<ui::Button> m_callButton;
};
