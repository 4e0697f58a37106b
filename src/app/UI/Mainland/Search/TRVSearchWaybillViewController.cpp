#include "UI/Mainland/Search/TRVSearchWaybillViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillMemoPersistentData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/CodeScan/TRVCodeScanViewController.h"
#include "UI/Mainland/Search/TRVSearchWaybillBaseCell.h"
#include "UI/Mainland/Search/TRVSearchWaybillDetailViewController.h"
#include "UI/Mainland/Search/TRVWaybillInputRules.h"

#include "Kits.h"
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
#include "core/View.h"
#include "speech/SpeechService.h"
#include "table/TableView.h"

namespace {

QWidget* queryFilledView(QWidget* parent, const QColor& colour)
{
    auto* view = new QWidget(parent);
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, colour);
    view->setPalette(palette);
    return view;
}

const QColor kBorderGrey(190, 190, 190);
const QColor kSectionGrey(245, 245, 245);
const QColor kTextGrey(109, 109, 114);

} // namespace

TRVSearchWaybillViewController::TRVSearchWaybillViewController(QObject* parent) : TRVBaseViewController(parent) {}

TRVSearchWaybillViewController::~TRVSearchWaybillViewController()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    if (m_recognizer)
        m_recognizer->setDelegate(nullptr);
}

void TRVSearchWaybillViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("我要查件"));
    QWidget* root = view();
    const int width = root->width();

    // The entry box is a plain view: it passes touches on to the field it holds.
    auto* warper = new ui::View(root);
    warper->setBorder(1, kBorderGrey);
    warper->setCornerRadius(3);
    warper->setBackgroundColor(Qt::white);
    warper->setGeometry(10, 12, width - 100, 40);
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
    m_scanButton->setTitleColor(QColor(235, 29, 33));
    m_scanButton->setGeometry(width - 84, 12, 74, 40);
    connect(m_scanButton, &ui::Button::clicked, this, &TRVSearchWaybillViewController::showScan);

    m_tableview = new ui::TableView(ui::TableView::Style::Plain, root);
    m_tableview->setGeometry(0, 64, width, root->height() - 64);
    m_tableview->registerCell(TRVSearchWaybillBaseCell::reuseIdentifier(),
                              [] { return new TRVSearchWaybillBaseCell; });
    m_tableview->setDataSource(this);
    m_tableview->setDelegate(this);

    registDataControllerListener();

    m_backgroudView = queryFilledView(root, TRVBaseViewController::screenBackgroundColor());
    m_backgroudView->setGeometry(0, 64 + HeaderHeight, width, root->height() - 64 - HeaderHeight);
    m_tipImageView = new ui::ImageView(ui::Image::named(QStringLiteral("search_none")), m_backgroudView);
    m_tipImageView->setGeometry(width / 2 - 40, 60, 80, 80);
    m_tipLabel = new ui::Label(TRVLocalizedString("无查件历史消息,赶紧试试吧"), m_backgroudView);
    m_tipLabel->setTextAlignment(Qt::AlignCenter);
    m_tipLabel->setTextColor(kTextGrey);
    m_tipLabel->setFont(ui::Font::system(14));
    m_tipLabel->setGeometry(0, 150, width, 20);
    m_backgroudView->hide();

    platform::NotificationCenter::defaultCenter().addObserver(
        this, TRVCodeScanViewController::codeScanFinishedNotification(),
        [this](const platform::Notification& notification) { scanCodeFinished(notification); });

    // The two speech buttons and "搜索" are the accessory's own words, not looked up.
    m_toolbar = new ui::Toolbar(root);
    m_toolbar->hide();
    m_toolbar->resize(width, 44);
    auto* mic = ui::BarButtonItem::withImage(ui::Image::named(QStringLiteral("microphone")), [this] { showMic(); });
    auto* tryVoice = ui::BarButtonItem::withTitle(QStringLiteral("试试语音输入吧！"), [this] { showMic(); });
    auto* search = ui::BarButtonItem::withTitle(QStringLiteral("搜索"), [this] { searchButtonTouched(); });
    m_toolbar->setItems({mic, tryVoice, ui::BarButtonItem::flexibleSpace(), search});
    m_waybillTextField->setInputAccessoryView(m_toolbar);

    m_recognizer = platform::Kits::speech().createRecognizer();
    if (m_recognizer)
        m_recognizer->setDelegate(this);
}

void TRVSearchWaybillViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    loadData();
}

void TRVSearchWaybillViewController::viewWillDisappear(bool animated)
{
    TRVBaseViewController::viewWillDisappear(animated);
    if (m_recognizer)
        m_recognizer->cancel();
}

void TRVSearchWaybillViewController::loadData()
{
    m_history = DCManager().queryWaybillHistoryArray();
    m_tableview->reloadData();
    m_backgroudView->setVisible(m_history.isEmpty());
}

TRVCodeScanViewController* TRVSearchWaybillViewController::codeScanViewController()
{
    TRVCodeScanViewController* scanner = TRVCodeScanViewController::shared();
    scanner->setRequesterClassName(className());
    return scanner;
}

void TRVSearchWaybillViewController::showScan()
{
    TRVPageUtility::pushViewController(codeScanViewController(), this, true);
}

void TRVSearchWaybillViewController::scanCodeFinished(const platform::Notification& notification)
{
    if (notification.userInfo.value(QStringLiteral("className")).toString() != className())
        return;
    const QVariantList codes = notification.object.toList();
    if (codes.isEmpty())
        return;
    m_waybillTextField->setText(codes.last().toString());
    updateSearchImage(m_waybillTextField->text());
    searchLater();
}

void TRVSearchWaybillViewController::searchLater()
{
    QPointer<TRVSearchWaybillViewController> self(this);
    platform::after(SearchDelayMs, [self] {
        if (self)
            self->searchButtonTouched();
    }, this);
}

void TRVSearchWaybillViewController::searchButtonTouched()
{
    const QString text = m_waybillTextField->text();
    if (TRVWaybillInputRules::isSearchable(text)) {
        openDetail(text, false);
        return;
    }
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVLocalizedString("请输入12位运单号"),
                                    TRVLocalizedString("确定"));
    alert->show();
}

void TRVSearchWaybillViewController::openDetail(const QString& waybillID, bool animated)
{
    TRVPageUtility::pushViewController(new TRVSearchWaybillDetailViewController(waybillID), this, animated);
}

void TRVSearchWaybillViewController::showMic()
{
    endEditing();
    if (!m_recognizer)
        return;
    m_recognizer->setParameter(QStringLiteral("iat"), platform::SpeechRecognizer::domainKey());
    m_recognizer->setParameter(QStringLiteral("plain"), platform::SpeechRecognizer::resultTypeKey());
    m_recognizer->setParameter(QStringLiteral("0"), platform::SpeechRecognizer::punctuationKey());
    m_recognizer->start();
}

void TRVSearchWaybillViewController::onResults(const QVariantList& results, bool isLast)
{
    Q_UNUSED(isLast);
    if (results.isEmpty())
        return;
    const QVariantMap pieces = results.first().toMap();
    if (pieces.isEmpty())
        return;
    const QString spoken = pieces.lastKey();
    if (spoken.isEmpty())
        return;
    m_waybillTextField->setText(TRVWaybillInputRules::appendSpokenDigits(m_waybillTextField->text(), spoken));
    updateSearchImage(m_waybillTextField->text());
}

void TRVSearchWaybillViewController::onEnd(const platform::Error& error)
{
    Q_UNUSED(error);
    m_waybillTextField->becomeFirstResponder();
}

bool TRVSearchWaybillViewController::shouldChangeCharacters(ui::TextField* field, int location, int length,
                                                            const QString& replacement)
{
    const bool accepted = TRVWaybillInputRules::acceptsDigitEdit(field->text(), location, length, replacement,
                                                                 TRVWaybillInputRules::WaybillLength);
    updateSearchImage(accepted ? TRVWaybillInputRules::edited(field->text(), location, length, replacement)
                               : field->text());
    return accepted;
}

bool TRVSearchWaybillViewController::shouldReturn(ui::TextField* field)
{
    if (TRVWaybillInputRules::isSearchable(field->text()))
        searchLater();
    return true;
}

void TRVSearchWaybillViewController::updateSearchImage(const QString& text)
{
    m_searchImageView->setImage(
        ui::Image::named(text.isEmpty() ? QStringLiteral("search_normal") : QStringLiteral("search_highLight")));
}

int TRVSearchWaybillViewController::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return int(m_history.size());
}

ui::TableViewCell* TRVSearchWaybillViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    auto* cell = static_cast<TRVSearchWaybillBaseCell*>(
        table->dequeueReusableCell(TRVSearchWaybillBaseCell::reuseIdentifier()));
    const TRVWaybillQueryHistoryPersistentData& row = m_history.at(path.row);
    cell->waybillNumLabel()->setText(row.waybillID());
    cell->datetimeLabel()->setText(row.datetime());
    cell->memosLabel()->setText(TRVWaybillMemoPersistentData::waybillMemoByWaybillID(row.waybillID()).value_or(QString()));
    return cell;
}

bool TRVSearchWaybillViewController::canEditRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    Q_UNUSED(path);
    return true;
}

void TRVSearchWaybillViewController::commitEditingStyle(ui::TableView* table, ui::EditingStyle style,
                                                        const ui::IndexPath& path)
{
    if (style != ui::EditingStyle::Delete || path.row < 0 || path.row >= m_history.size())
        return;
    const QString waybillID = m_history.at(path.row).waybillID();
    if (waybillID.isEmpty())
        return;
    m_history.removeAt(path.row);
    TRVWaybillQueryHistoryPersistentData::deleteWaybillQueryHistoryWithIDs({waybillID});
    table->deleteRows({path});
    m_backgroudView->setVisible(m_history.isEmpty());
    ui::setAlpha(m_backgroudView, 0);
    QPointer<QWidget> background = m_backgroudView;
    ui::Animation::start(m_backgroudView, FadeInMs, [background](qreal t) {
        if (background)
            ui::setAlpha(background, t);
    });
}

int TRVSearchWaybillViewController::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    Q_UNUSED(path);
    return RowHeight;
}

int TRVSearchWaybillViewController::heightForHeader(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return HeaderHeight;
}

int TRVSearchWaybillViewController::heightForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return m_history.isEmpty() ? 0 : FooterHeight;
}

QWidget* TRVSearchWaybillViewController::viewForHeader(ui::TableView* table, int section)
{
    Q_UNUSED(section);
    auto* header = new ui::ImageView;
    header->setBackgroundColor(kSectionGrey);
    header->setBorder(1, kBorderGrey);
    header->resize(table->width(), HeaderHeight);
    auto* label = new ui::Label(TRVLocalizedString("查件历史"), header);
    label->setObjectName(QStringLiteral("historyHeaderLabel"));
    label->setFont(ui::Font::system(12));
    label->setTextColor(kTextGrey);
    label->setGeometry(15, 0, 100, HeaderHeight);
    return header;
}

QWidget* TRVSearchWaybillViewController::viewForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return m_history.isEmpty() ? nullptr : footView();
}

QWidget* TRVSearchWaybillViewController::footView()
{
    if (m_footView)
        return m_footView;
    QWidget* foot = queryFilledView(nullptr, kSectionGrey);
    foot->resize(m_tableview->width(), FooterHeight);
    auto* clear = new ui::Button(ui::Button::Type::Custom, foot);
    clear->setObjectName(QStringLiteral("clearHistoryButton"));
    clear->setImage(ui::Image::named(QStringLiteral("address_deleted_normal")));
    clear->setTitle(TRVLocalizedString("清空搜索历史"));
    clear->setTitleColor(kTextGrey);
    clear->setFont(ui::Font::system(12));
    clear->setGeometry(foot->rect());
    connect(clear, &ui::Button::clicked, this, &TRVSearchWaybillViewController::clearButtonTouched);
    // The table lends the footer out and takes it back; this screen keeps it.
    foot->setParent(m_tableview);
    m_footView = foot;
    return foot;
}

void TRVSearchWaybillViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    if (path.row >= 0 && path.row < m_history.size())
        openDetail(m_history.at(path.row).waybillID(), true);
}

void TRVSearchWaybillViewController::clearButtonTouched()
{
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVLocalizedString("清空全部") + QStringLiteral("?"),
                                    TRVLocalizedString("取消"), {TRVLocalizedString("确定")}, this);
    alert->setTag(ClearAlertTag);
    alert->show();
}

void TRVSearchWaybillViewController::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    if (alert->tag() != ClearAlertTag || buttonIndex != 1)
        return;
    TRVPersistentManager::getInstance().clearQueryWaybillHistoryCaches();
    loadData();
}
