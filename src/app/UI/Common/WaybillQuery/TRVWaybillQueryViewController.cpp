/*
 * Takes a number from the keyboard, the scanner or a history row and hands it to the subclass's
 * openDetail. viewDidLoad builds the views and makes this object the field's delegate, the table's
 * source and delegate, and a listener for scan results; viewWillAppear then loads the history.
 * Table rows, footer and the view for an empty history all follow the count of m_history, so code
 * that changes the stored history must replace m_history and refresh them. Typed edits pass
 * TRVWaybillInputRules before they land, and a delayed search reads the field only when it fires.
 */
#include "UI/Common/WaybillQuery/TRVWaybillQueryViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillMemoPersistentData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVButtonUtility.h"
#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/CodeScan/TRVCodeScanViewController.h"
#include "UI/Common/WaybillQuery/TRVSearchWaybillBaseCell.h"
#include "UI/Common/WaybillQuery/TRVWaybillInputRules.h"

#include "NotificationCenter.h"
#include "Scheduler.h"
#include "controllers/BarButtonItem.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/Toolbar.h"
#include "core/Animation.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/LayoutOnResize.h"
#include "core/TextMeasure.h"
#include "core/View.h"
#include "table/TableView.h"

#include <QtMath>

namespace {

QWidget* queryFilledView(QWidget* parent, const QColor& colour)
{
    auto* view = new QWidget(parent);
    // A plain child widget does not paint its palette's window colour unless this is on.
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, colour);
    view->setPalette(palette);
    return view;
}

const QColor kQueryBorderGrey(190, 190, 190);
const QColor kQuerySectionGrey(245, 245, 245);
const QColor kQueryTextGrey(109, 109, 114);

} // namespace

TRVWaybillQueryViewController::TRVWaybillQueryViewController(int clearAlertTag, QObject* parent)
    : TRVBaseViewController(parent), m_clearAlertTag(clearAlertTag)
{
}

TRVWaybillQueryViewController::~TRVWaybillQueryViewController()
{
    // The scan observer's lambda captures this, so it has to be removed before the object is gone.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void TRVWaybillQueryViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("我要查件"));
    QWidget* root = view();
    const int width = root->width();

    // The entry box is a plain view: it passes touches on to the field it holds.
    auto* warper = new ui::View(root);
    warper->setBorder(1, kQueryBorderGrey);
    warper->setCornerRadius(3);
    warper->setBackgroundColor(Qt::white);
    // The scan button as wide as its title needs, the box the rest: the hint
    // of the overseas table is long.
    const int scanWidth = qBound(44, qCeil(ui::textAdvance(TRVLocalizedString("扫一扫"), ui::Font::system(15))) + 16, 74);
    // The 26 is both outer margins of 10 and a gap of 6: at width 320 and scanWidth 74 the box is
    // 220 wide and ends at 230, and the button starts at 236.
    warper->setGeometry(10, 12, width - 26 - scanWidth, 40);
    m_waybillWarperView = warper;
    m_searchImageView = new ui::ImageView(ui::Image::named(QStringLiteral("search_normal")), warper);
    m_searchImageView->setGeometry(8, 10, 20, 20);
    m_waybillTextField = new ui::TextField(warper);
    m_waybillTextField->setObjectName(QStringLiteral("waybillTextField"));
    m_waybillTextField->setKeyboardType(ui::TextField::KeyboardType::NumberPad);
    m_waybillTextField->setPlaceholderText(TRVLocalizedString("请输入12位运单号"));
    m_waybillTextField->setGeometry(34, 2, warper->width() - 40, 36);
    m_waybillTextField->setDelegate(this);

    m_scanButton = new ui::Button(ui::Button::Type::Custom, root);
    m_scanButton->setObjectName(QStringLiteral("scanButton"));
    m_scanButton->setTitle(TRVLocalizedString("扫一扫"));
    m_scanButton->setTitleColor(TRVColors::kRed);
    m_scanButton->setGeometry(width - 10 - scanWidth, 12, scanWidth, 40);
    connect(m_scanButton, &ui::Button::clicked, this, &TRVWaybillQueryViewController::showScan);

    m_tableview = new ui::TableView(ui::TableView::Style::Plain, root);
    // Every row one number of one height: a history of thousands lays out as one of ten.
    m_tableview->setUniformRowHeight(RowHeight);
    // Asked here and not in the constructor, where a subclass's override of historyCell would not
    // be reached yet.
    const TRVCellClass row = historyCell();
    m_tableview->registerCell(row.reuseIdentifier, row.make);
    m_tableview->setDataSource(this);
    m_tableview->setDelegate(this);

    registDataControllerListener();

    // Made after the table, so as a later sibling it lies on top of it and covers the rows when
    // shown.
    m_backgroudView = queryFilledView(root, TRVBaseViewController::screenBackgroundColor());
    m_tipImageView = new ui::ImageView(ui::Image::named(QStringLiteral("search_none")), m_backgroudView);
    m_tipImageView->setGeometry(width / 2 - 40, 60, 80, 80);
    m_tipLabel = new ui::Label(TRVLocalizedString("无查件历史消息,赶紧试试吧"), m_backgroudView);
    m_tipLabel->setTextAlignment(Qt::AlignCenter);
    m_tipLabel->setTextColor(kQueryTextGrey);
    m_tipLabel->setFont(ui::Font::system(14));
    m_tipLabel->setGeometry(0, 150, width, 20);
    m_backgroudView->hide();
    // The history reaches down to the screen's foot as the screen stands under its bars, not as
    // it was made: a long history's last rows and its clear button scroll into view.
    const auto placeHistory = [this] {
        const QWidget* screen = view();
        m_tableview->setGeometry(0, 64, screen->width(), screen->height() - 64);
        // Starts below the section header, at 64 + 30 = 94, so the history's title stays visible
        // while the list is empty.
        m_backgroudView->setGeometry(0, 64 + HeaderHeight, screen->width(), screen->height() - 64 - HeaderHeight);
    };
    placeHistory();
    ui::layoutOnResize(root, placeHistory);

    platform::NotificationCenter::defaultCenter().addObserver(
        this, TRVCodeScanViewController::codeScanFinishedNotification(),
        [this](const platform::Notification& notification) { scanCodeFinished(notification); });

    m_toolbar = new ui::Toolbar(root);
    m_toolbar->hide();
    m_toolbar->resize(width, 44);
    QList<ui::BarButtonItem*> items = toolbarLeadingItems();
    // The stretch keeps the region's own items at the left and pushes the search item to the right
    // end.
    items << ui::BarButtonItem::flexibleSpace()
          << ui::BarButtonItem::withTitle(TRVLocalizedString("搜索"), [this] { searchButtonTouched(); });
    m_toolbar->setItems(items);
    m_waybillTextField->setInputAccessoryView(m_toolbar);
}

void TRVWaybillQueryViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    // Done on each appearance, not once in viewDidLoad, so that numbers and memos stored while
    // another screen was in front show up on return.
    loadData();
}

void TRVWaybillQueryViewController::loadData()
{
    // Replaced before the reload, because the table's callbacks count and read their rows from
    // m_history.
    m_history = TRVWaybillQueryHistoryPersistentData::newestFirstRows();
    m_tableview->reloadData();
    m_backgroudView->setVisible(historyCount() == 0);
}

QList<TRVWaybillQueryHistoryPersistentData> TRVWaybillQueryViewController::queryWaybillHistoryArray() const
{
    return m_history ? m_history->all() : QList<TRVWaybillQueryHistoryPersistentData>();
}

TRVCodeScanViewController* TRVWaybillQueryViewController::codeScanViewController()
{
    TRVCodeScanViewController* scanner = TRVCodeScanViewController::shared();
    // The scanner is one shared object, so the requester is named anew each time it is fetched;
    // scanCodeFinished drops results that carry another name.
    scanner->setRequesterClassName(className());
    return scanner;
}

void TRVWaybillQueryViewController::showScan()
{
    TRVPageUtility::pushViewController(codeScanViewController(), this, true);
}

void TRVWaybillQueryViewController::scanCodeFinished(const platform::Notification& notification)
{
    if (notification.userInfo.value(QStringLiteral("className")).toString() != className())
        return;
    const QVariantList codes = notification.object.toList();
    if (codes.isEmpty())
        return;
    // Of several codes the last one is used, and it replaces whatever was typed before.
    m_waybillTextField->setText(codes.last().toString());
    // The icon otherwise changes only in shouldChangeCharacters, so a text set from code updates
    // it by hand.
    updateSearchImage(m_waybillTextField->text());
    searchLater();
}

void TRVWaybillQueryViewController::searchLater()
{
    // The screen may be closed within the 200 ms; the guarded pointer is then null and nothing is
    // searched. The text is not captured, so an edit made during the wait still counts.
    QPointer<TRVWaybillQueryViewController> self(this);
    platform::after(SearchDelayMs, [self] {
        if (self)
            self->searchButtonTouched();
    }, this);
}

void TRVWaybillQueryViewController::searchButtonTouched()
{
    const QString text = m_waybillTextField->text();
    // Eleven characters or an empty field fall through to the alert; only a length of exactly
    // twelve opens the page.
    if (TRVWaybillInputRules::isSearchable(text)) {
        openDetail(text, false);
        return;
    }
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVLocalizedString("请输入12位运单号"),
                                    TRVLocalizedString("确定"));
    alert->show(this);
}

bool TRVWaybillQueryViewController::shouldChangeCharacters(ui::TextField* field, int location, int length,
                                                            const QString& replacement)
{
    const bool accepted = TRVWaybillInputRules::acceptsDigitEdit(field->text(), location, length, replacement,
                                                                 TRVWaybillInputRules::WaybillLength);
    // This runs before the edit lands, so the field still holds the old text and the icon is set
    // from the text to come. Deleting the only digit of "1" gives an empty result and the normal
    // icon; a refused edit keeps the icon of the present text.
    updateSearchImage(accepted ? TRVWaybillInputRules::edited(field->text(), location, length, replacement)
                               : field->text());
    return accepted;
}

bool TRVWaybillQueryViewController::shouldReturn(ui::TextField* field)
{
    // A text of another length is passed over without a word here; the alert belongs to
    // searchButtonTouched.
    if (TRVWaybillInputRules::isSearchable(field->text()))
        searchLater();
    return true;
}

void TRVWaybillQueryViewController::updateSearchImage(const QString& text)
{
    m_searchImageView->setImage(
        ui::Image::named(text.isEmpty() ? QStringLiteral("search_normal") : QStringLiteral("search_highLight")));
}

int TRVWaybillQueryViewController::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return historyCount();
}

TRVCellClass TRVWaybillQueryViewController::historyCell() const
{
    return TRVCellClass::of<TRVSearchWaybillBaseCell>();
}

ui::TableViewCell* TRVWaybillQueryViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    // The cast relies on historyCell naming TRVSearchWaybillBaseCell or a class derived from it;
    // an override must keep to that. The identifier must also be the one registered in
    // viewDidLoad.
    auto* cell = static_cast<TRVSearchWaybillBaseCell*>(
        table->dequeueReusableCell(historyCell().reuseIdentifier));
    const TRVWaybillQueryHistoryPersistentData* row = m_history ? m_history->at(path.row) : nullptr;
    const QString waybillID = row ? row->waybillID() : QString();
    // All three labels are written each time, with empty text where there is no row, because a
    // reused cell still holds the texts of its last one.
    cell->waybillNumLabel()->setText(waybillID);
    cell->datetimeLabel()->setText(row ? row->datetime() : QString());
    // The memo is not part of the history row: it is looked up by number as the cell is filled,
    // and a number without a memo gives an empty label.
    cell->memosLabel()->setText(waybillID.isEmpty() ? QString()
                                                    : TRVWaybillMemoPersistentData::waybillMemoByWaybillID(waybillID).value_or(QString()));
    return cell;
}

bool TRVWaybillQueryViewController::canEditRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    Q_UNUSED(path);
    return true;
}

void TRVWaybillQueryViewController::commitEditingStyle(ui::TableView* table, ui::EditingStyle style,
                                                        const ui::IndexPath& path)
{
    if (style != ui::EditingStyle::Delete || !m_history)
        return;
    const TRVWaybillQueryHistoryPersistentData* row = m_history->at(path.row);
    // The number is copied out because row comes from m_history, which is replaced below and may
    // take the row with it.
    const QString waybillID = row ? row->waybillID() : QString();
    if (waybillID.isEmpty())
        return;
    TRVWaybillQueryHistoryPersistentData::deleteWaybillQueryHistoryWithIDs({waybillID});
    // Read again from the table, which no longer holds the number: a window at a time, as it opened.
    m_history = TRVWaybillQueryHistoryPersistentData::newestFirstRows();
    // The store and m_history are already without the number when the table drops its row. The
    // other way round, numberOfRows would still count the deleted row.
    table->deleteRows({path});
    m_backgroudView->setVisible(historyCount() == 0);
    // Set to nothing at once, so the view does not flash at full strength before the fade begins.
    // While rows remain it is hidden and the fade shows nothing.
    ui::setAlpha(m_backgroudView, 0);
    // The fade may outlast the screen, so its steps hold a guarded pointer and not the member.
    QPointer<QWidget> background = m_backgroudView;
    ui::Animation::start(m_backgroudView, FadeInMs, [background](qreal t) {
        if (background)
            ui::setAlpha(background, t);
    });
}

int TRVWaybillQueryViewController::heightForHeader(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return HeaderHeight;
}

int TRVWaybillQueryViewController::heightForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    // Goes with viewForFooter: an empty history has neither height nor view for the footer, and so
    // no clear button.
    return historyCount() == 0 ? 0 : FooterHeight;
}

QWidget* TRVWaybillQueryViewController::viewForHeader(ui::TableView* table, int section)
{
    Q_UNUSED(section);
    // Built anew for each request and handed over without a parent, unlike the footer, which
    // footView keeps.
    auto* header = new ui::ImageView;
    header->setBackgroundColor(kQuerySectionGrey);
    header->setBorder(1, kQueryBorderGrey);
    header->resize(table->width(), HeaderHeight);
    auto* label = new ui::Label(TRVLocalizedString("查件历史"), header);
    label->setObjectName(QStringLiteral("historyHeaderLabel"));
    label->setFont(ui::Font::system(12));
    label->setTextColor(kQueryTextGrey);
    label->setGeometry(15, 0, 100, HeaderHeight);
    return header;
}

QWidget* TRVWaybillQueryViewController::viewForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return historyCount() == 0 ? nullptr : footView();
}

QWidget* TRVWaybillQueryViewController::footView()
{
    // Reuse also keeps the clear button connected once. Should the footer be destroyed, the
    // guarded pointer turns null and the next call builds another.
    if (m_footView)
        return m_footView;
    QWidget* foot = queryFilledView(nullptr, kQuerySectionGrey);
    // Takes its width from the table, so viewDidLoad must have run before the first call.
    foot->resize(m_tableview->width(), FooterHeight);
    ui::Button* clear = TRVButtonUtility::clearFooterButton(foot, TRVLocalizedString("清空搜索历史"));
    clear->setObjectName(QStringLiteral("clearHistoryButton"));
    connect(clear, &ui::Button::clicked, this, &TRVWaybillQueryViewController::clearButtonTouched);
    // The table lends the footer out and takes it back; this screen keeps it.
    foot->setParent(m_tableview);
    m_footView = foot;
    return foot;
}

void TRVWaybillQueryViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    // A path with no row behind it is ignored. The number goes straight to openDetail, without the
    // length check that typed text passes.
    if (const TRVWaybillQueryHistoryPersistentData* row = m_history ? m_history->at(path.row) : nullptr)
        openDetail(row->waybillID(), true);
}

void TRVWaybillQueryViewController::clearButtonTouched()
{
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVLocalizedString("清空全部") + QStringLiteral("?"),
                                    TRVLocalizedString("取消"), {TRVLocalizedString("确定")}, this);
    // The tag is how clickedButtonAtIndex knows this question from other alerts that report to the
    // same delegate.
    alert->setTag(m_clearAlertTag);
    alert->show(this);
}

void TRVWaybillQueryViewController::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    // Index 1 is the confirm title, listed after the cancel title; any other button leaves the
    // history as it is.
    if (alert->tag() != m_clearAlertTag || buttonIndex != 1)
        return;
    TRVPersistentManager::getInstance().clearQueryWaybillHistoryCaches();
    // m_history still stands for the rows as they were before the clearing, so it is fetched
    // again; with a count of 0 the footer goes and the empty view appears.
    loadData();
}
