/*
 * Lets a form choose the region of a mobile number. The button opens a boxed table that takes its
 * rows from the region list, and selecting a row closes the box, renames the button and stores the
 * region's code, which the form reads through mobileRegion(). The picker is data source and
 * delegate of its own table.
 */
#include "UI/Common/AccountForm/TRVMobileRegionPicker.h"

#include "UI/Common/AccountForm/TRVAccountFormViews.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/View.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "text/Keyboard.h"

namespace {
const QString kCell = QStringLiteral("cell");
}

TRVMobileRegionPicker::TRVMobileRegionPicker(QWidget* buttonParent, const QRect& buttonFrame, QWidget* listParent,
                                             const QRect& listFrame)
    : QObject(buttonParent)
{
    m_regionButton = new ui::Button(ui::Button::Type::Custom, buttonParent);
    m_regionButton->setObjectName(QStringLiteral("regionButton"));
    m_regionButton->setTitleColor(Qt::black);
    m_regionButton->setContentAlignment(ui::Button::Alignment::Left);
    m_regionButton->setFont(ui::Font::system(15));
    m_regionButton->setGeometry(buttonFrame);
    // The title comes from the first entry of the list while m_mobileRegion starts as "CN" by
    // itself, so the list must not be empty and its first region must be the "CN" one for the two
    // to agree.
    m_regionButton->setTitle(m_regions.first().name);
    m_regionButton->setTitle(m_regions.first().name, ui::Button::State::Highlighted);
    connect(m_regionButton, &ui::Button::clicked, this, [this] { showList(); });

    // A framed box, so that the list stands out from the form it lies over.
    const int listHeight = RowHeight * int(m_regions.size());
    m_listBox = new ui::View(listParent);
    m_listBox->setBackgroundColor(Qt::white);
    m_listBox->setBorder(1, QColor(190, 190, 190));
    // The height of listFrame is not used: the box fits its rows. With four regions listHeight is
    // 4 * 40 = 160, the box is 162 high, and the table sits at (1, 1) inside the one-point border.
    m_listBox->setGeometry(listFrame.x(), listFrame.y(), listFrame.width(), listHeight + 2);
    m_listBox->hide();
    m_regionTableView = new ui::TableView(ui::TableView::Style::Plain, m_listBox);
    m_regionTableView->setObjectName(QStringLiteral("regionTableView"));
    m_regionTableView->setGeometry(1, 1, listFrame.width() - 2, listHeight);
    m_regionTableView->registerCell(kCell, [] { return new ui::TableViewCell(ui::TableViewCell::Style::Value1, kCell); });
    m_regionTableView->setDataSource(this);
    m_regionTableView->setDelegate(this);
}

void TRVMobileRegionPicker::showList()
{
    m_regionTableView->reloadData();
    m_listBox->show();
    // Raised on each opening, because views added to the form later would otherwise lie over the
    // list.
    m_listBox->raise();
    ui::Keyboard::shared().resignWithin(m_listBox->parentWidget());
}

int TRVMobileRegionPicker::numberOfRows(ui::TableView*, int) { return int(m_regions.size()); }

ui::TableViewCell* TRVMobileRegionPicker::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    ui::TableViewCell* cell = table->dequeueReusableCell(kCell);
    // value() gives an empty region for a row outside the list, and the const reference keeps that
    // temporary alive to the end of the method.
    const TRVAccountFormRules::MobileRegion& region = m_regions.value(path.row);
    cell->textLabel()->setText(region.name);
    cell->detailTextLabel()->setText(region.prefix);
    return cell;
}

int TRVMobileRegionPicker::heightForRow(ui::TableView*, const ui::IndexPath&) { return RowHeight; }

void TRVMobileRegionPicker::didSelectRow(ui::TableView*, const ui::IndexPath& path)
{
    // Unlike value(), the index operator below needs a row that exists.
    if (path.row < 0 || path.row >= m_regions.size())
        return;
    const TRVAccountFormRules::MobileRegion& region = m_regions[path.row];
    m_listBox->hide();
    m_regionButton->setTitle(region.name);
    m_regionButton->setTitle(region.name, ui::Button::State::Highlighted);
    m_mobileRegion = region.code;
}
