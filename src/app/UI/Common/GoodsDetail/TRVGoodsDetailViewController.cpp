/*
 * Runs one screen as a message editor, a failed upload offered again, or a view of a message
 * fetched from the server; the flags set by the static creators choose between them in reloaData.
 * While editing, the input view holds the text and the hidden output view mirrors it, and counts
 * are taken from the mirror, so it must be synced first. Done saves and uploads at once if an
 * order number is known. Without one the text and photos wait in this object until
 * uploadGoodsDetailWithOrderID brings the number. Ways out go through m_leaving, apart from the
 * pop after that call.
 */
#include "UI/Common/GoodsDetail/TRVGoodsDetailViewController.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVOptionalText.h"
#include "DataController/Goods/DataModel/UI/TRVGoodsDetailInputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/EmoticonKeyboard/TRVEmoticonKeyboardBuilder.h"
#include "UI/Common/GoodsDetail/TRVCameraPickerController.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailRules.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailShareViewController.h"
#include "UI/Common/GoodsDetail/TRVGoodsPhotoCell.h"
#include "UI/Common/PlaceholderTextView/TRVPlaceholderTextView.h"
#include "UI/Common/WBTextView/WBTextView.h"

#include "NotificationCenter.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/Toolbar.h"
#include "core/Font.h"
#include "core/LayoutOnResize.h"
#include "overlays/AlertController.h"
#include "overlays/AlertView.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "text/EmoticonKeyboardView.h"
#include "text/Keyboard.h"
#include "text/TextEditing.h"

namespace Rules = TRVGoodsDetailRules;

namespace {

// The screen's pale texts (the hint, the counter, the sender's caption) lie on its grey ground.
const QColor kGrey = TRVColors::kPaleText;
// Where the message below starts: the sender's line starts there too.
constexpr int kMessageLeft = 15;
// The tip's line over the message, and the gap under its rule.
constexpr int kTipHeight = 20;
constexpr int kTipGap = 6;

} // namespace

TRVGoodsDetailViewController::TRVGoodsDetailViewController(QObject* parent) : TRVBaseViewController(parent)
{
    setObjectName(QStringLiteral("TRVGoodsDetailViewController"));
}

TRVGoodsDetailViewController::~TRVGoodsDetailViewController()
{
    // The observer is registered just while a fetch is waiting, so it is removed here if the
    // screen goes before its answer arrives.
    if (m_fetching)
        DCManager().removeObserver(this);
    // The picker may outlive this screen; without its delegate it can't call back into a destroyed
    // object.
    if (m_cameraPickerController)
        m_cameraPickerController->setDelegate(nullptr);
}

TRVGoodsDetailViewController* TRVGoodsDetailViewController::createDetail()
{
    // With no order yet, nothing is uploaded on Done: the text and photos stay in the editor until
    // the order is placed.
    return createDetailByOrderID(std::nullopt);
}

TRVGoodsDetailViewController* TRVGoodsDetailViewController::createDetailByOrderID(const std::optional<QString>& orderID)
{
    auto* screen = new TRVGoodsDetailViewController;
    // These flags have to be in place before the view loads, since viewDidLoad runs reloaData,
    // which picks the screen's mode from them.
    const Rules::Flags flags = Rules::flagsForNewMessage();
    screen->m_uploadSuccessed = flags.uploadSuccessed;
    screen->m_isReUpload = flags.isReUpload;
    screen->m_isSender = flags.isSender;
    screen->m_orderID = orderID;
    return screen;
}

TRVGoodsDetailViewController* TRVGoodsDetailViewController::showDetailWithOrderID(
    const std::optional<QString>& orderID, const std::optional<QString>& mediaType,
    const std::optional<QString>& uploadStatus)
{
    auto* screen = new TRVGoodsDetailViewController;
    // "2" leads to the server's copy and "3" to the local draft with its re-upload button. With
    // another status, or none, both flags are false and the screen opens as an editor on the
    // order's draft.
    const Rules::Flags flags = Rules::flagsForSentRow(uploadStatus);
    screen->m_uploadSuccessed = flags.uploadSuccessed;
    screen->m_isReUpload = flags.isReUpload;
    screen->m_isSender = flags.isSender;
    screen->m_orderID = orderID;
    screen->m_mediaType = mediaType;
    return screen;
}

TRVGoodsDetailViewController* TRVGoodsDetailViewController::showDetailWithWaybillID(
    const std::optional<QString>& waybillID, const std::optional<QString>& mediaType)
{
    auto* screen = new TRVGoodsDetailViewController;
    // A received message counts as uploaded, so the screen fetches it and never opens as an
    // editor. The sender flag is off, which lets updateGoodsDetail show the sender's name.
    const Rules::Flags flags = Rules::flagsForReceived();
    screen->m_uploadSuccessed = flags.uploadSuccessed;
    screen->m_isReUpload = flags.isReUpload;
    screen->m_isSender = flags.isSender;
    screen->m_waybillID = waybillID;
    screen->m_mediaType = mediaType;
    return screen;
}

void TRVGoodsDetailViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    // The order form keeps one editor across its visits: each visit leaves once.
    m_leaving = TRVPickOnce();
    // Its title and bar buttons show, whatever the screen it came from hides.
    if (ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
}

void TRVGoodsDetailViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("寄件口信"));
    // The widgets must exist before reloaData, which fills and shows them.
    setupMainView();
    reloaData();
}

// --- The layout

void TRVGoodsDetailViewController::setupMainView()
{
    QWidget* root = view();

    m_tipLabel =
        new ui::Label(QStringLiteral("  ") + TRVLocalizedString("寄件口信上传失败，请重新上传！"), root);
    m_tipLabel->setObjectName(QStringLiteral("tipLabel"));
    m_tipLabel->setTextColor(Qt::white);
    m_tipLabel->setFont(ui::Font::system(10));
    m_tipLabel->setBackgroundColor(Qt::gray);
    // Stays hidden until it has something to say: the failed upload from loadDraft, or the
    // sender's name from updateGoodsDetail, which restyles this same label.
    m_tipLabel->hide();

    m_line = new QWidget(root);
    // A plain QWidget paints its palette's window colour only with this set; without it the rule
    // wouldn't show.
    m_line->setAutoFillBackground(true);
    QPalette linePalette = m_line->palette();
    linePalette.setColor(QPalette::Window, QColor(200, 199, 204));
    m_line->setPalette(linePalette);

    // Besides showing a message read-only, this view mirrors the input while it is hidden: the
    // counter and the lengths told to the delegate are read from it.
    m_outputTextView = new WBTextView(root);
    m_outputTextView->setObjectName(QStringLiteral("outputTextView"));
    m_outputTextView->setFont(ui::Font::system(17));
    m_outputTextView->setEditable(false);
    m_outputTextView->hide();

    m_inputTextView = new TRVPlaceholderTextView(root);
    m_inputTextView->setObjectName(QStringLiteral("inputTextView"));
    m_inputTextView->setFont(ui::Font::system(17));
    // The three lines of the placeholder fit the 60 points of the view.
    m_inputTextView->setTextInsets(QMargins(0, 2, 0, 0));
    m_inputTextView->setPlaceholderColor(kGrey);
    QString placeholder = TRVLocalizedString("想让他马上看见宝贝吗？留言或者传个宝贝靓照吧！\n需要对方下载AppV6.3哦！最多输入%d字");
    // The limit is put in at run time, so the translated text and the rule can't drift apart.
    m_inputTextView->setPlaceholder(placeholder.replace(QLatin1String("%d"), QString::number(Rules::MaxLength)));
    m_inputTextView->setDelegate(this);

    m_inputCountLabel = new ui::Label(root);
    m_inputCountLabel->setObjectName(QStringLiteral("inputCountLabel"));
    m_inputCountLabel->setTextColor(kGrey);
    m_inputCountLabel->setFont(ui::Font::system(12));
    m_inputCountLabel->setBackgroundColor(Qt::transparent);
    m_inputCountLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_inputCountLabel->hide();

    m_photonCollectionView = new ui::CollectionView(root);
    m_photonCollectionView->setObjectName(QStringLiteral("photonCollectionView"));
    // The grid makes its photo cells through this factory, under the name registered here.
    m_photonCollectionView->registerCell(QStringLiteral("GoodsPhotoCell"), [] { return new TRVGoodsPhotoCell; });
    m_photonCollectionView->setDataSource(this);
    m_photonCollectionView->setDelegate(this);

    m_deleteButton = new ui::Button(root);
    m_deleteButton->setObjectName(QStringLiteral("deleteButton"));
    m_deleteButton->setTitle(TRVLocalizedString("删除"));
    m_deleteButton->setTitleColor(Qt::white);
    m_deleteButton->setFont(ui::Font::system(17));
    m_deleteButton->setBackgroundColor(TRVColors::kRed);
    m_deleteButton->setCornerRadius(15);
    // Deletes the draft and starts over on the same screen; unlike the draft question's delete, it
    // doesn't leave.
    connect(m_deleteButton, &QAbstractButton::clicked, this, [this] { clearGoodsDetail(); });
    m_deleteButton->hide();

    // The screen's views at the points of its design, for the view's size.
    ui::layoutOnResize(root, [this] { layoutViews(); });

    // An opener that put its own way back (the push router's "返回") keeps it.
    if (navigationItem()->leftItems().isEmpty())
        addBackBarButton([this] { backBarButtonTouched(); });
    // Comes after the input view is made, because the toolbar is attached to it.
    setupEmotionKeyboard();
}

// The message box keeps the design's 60 points unless its placeholder needs
// more (the English one takes five lines): the placeholder shows whole, above
// the counter at the box's bottom, and the photos follow the box.
void TRVGoodsDetailViewController::layoutViews()
{
    QWidget* root = view();
    const int w = root->width();
    const int h = root->height();
    // The failure tip's grey bar runs across; the sender's line starts with the message.
    const int tipLeft = m_tipLabel->isRichText() ? kMessageLeft : 0;
    // In a view 600 high with a plain tip and a short placeholder, top is 20 + 6 = 26 and bottom
    // is 26 + 60 = 86. The rule lies at 20, and the grid starts at 101 and ends at 550, 5 points
    // above the delete button at 555.
    const int top = messageTop();
    m_tipLabel->setGeometry(tipLeft, 0, w - 2 * tipLeft, top - kTipGap);
    m_line->setGeometry(0, top - kTipGap, w, 1);
    const int bottom = messageBottom();
    m_outputTextView->setGeometry(kMessageLeft, top, w - 2 * kMessageLeft, bottom - top);
    m_inputTextView->setGeometry(kMessageLeft, top, w - 2 * kMessageLeft, bottom - top);
    m_inputCountLabel->setGeometry(w - 45, bottom - 10, 40, 10);
    // The counter overlaps the lower edge of the input view and must lie above it to be seen.
    m_inputCountLabel->raise();
    const int gridTop = bottom + 15;
    // On a view too short for the grid the height stops at 0 instead of going negative.
    m_photonCollectionView->setGeometry(10, gridTop, w - 20, qMax(0, h - 45 - 5 - gridTop));
    m_deleteButton->setGeometry((w - 150) / 2, h - 45, 150, 30);
    // The history list is made on first use, so it may not exist yet. It covers the grid from 8
    // points below the message to 10 above the view's bottom.
    if (m_tableView)
        m_tableView->setGeometry(10, bottom + 8, w - 20, qMax(0, h - 18 - bottom));
}

// The tip's bar is one line high; the sender's line, a name of any length,
// takes the lines it wraps onto at its width.
int TRVGoodsDetailViewController::messageTop()
{
    int tip = kTipHeight;
    if (m_tipLabel->isRichText())
        tip = qMax(kTipHeight, m_tipLabel->heightForWidth(view()->width() - 2 * kMessageLeft));
    return tip + kTipGap;
}

int TRVGoodsDetailViewController::messageBottom()
{
    // Must equal the width layoutViews gives the message box, 15 points off each side; at another
    // width the placeholder would wrap differently and its height be wrong.
    const int width = view()->width() - 30;
    return messageTop() + qMax(60, m_inputTextView->placeholderHeight(width));
}

void TRVGoodsDetailViewController::setIsEditMode(bool editMode)
{
    m_isEditMode = editMode;
    // The widgets don't exist before the view is loaded, so until then just the flag is kept.
    if (!isViewLoaded())
        return;
    // Each change of mode hides the button, so a caller that wants it, as loadDraft does for a
    // failed upload, has to show it afterwards.
    m_deleteButton->hide();
    m_inputTextView->setVisible(editMode);
    m_inputTextView->setEditable(editMode);
    m_outputTextView->setVisible(!editMode);
    m_inputCountLabel->setVisible(editMode);
}

// --- Loading

void TRVGoodsDetailViewController::reloaData()
{
    // An uploaded message is shown from the server, and no draft is read for it.
    if (m_uploadSuccessed) {
        setIsEditMode(false);
        getGoodsDetail();
        return;
    }
    setIsEditMode(true);
    // clearGoodsDetail comes through here too, so photos chosen earlier are dropped before the
    // draft brings its own.
    m_selectedAssetsArray.clear();
    m_contentHistoryArray = TRVGoodsContentHistoryPersistentData::getAllContent().value_or(
        QList<TRVGoodsContentHistoryPersistentData>());
    auto* done = ui::BarButtonItem::withTitle(TRVLocalizedString("完成"), [this] { complete(); });
    done->view()->setObjectName(QStringLiteral("doneBarButton"));
    // Set before loadDraft, which puts the re-upload button in its place when the upload had
    // failed.
    navigationItem()->setRightItem(done);
    loadDraft();
}

void TRVGoodsDetailViewController::loadDraft()
{
    const std::optional<TRVGoodsDetailDraftPersistentData> draft =
        TRVGoodsDetailDraftPersistentData::getDraftWithOrderID(m_orderID);
    // Shared by both branches below: a failed upload is offered again even if its draft is no
    // longer found. The button runs the same complete() as Done.
    auto offerReUpload = [this] {
        m_tipLabel->show();
        auto* again = ui::BarButtonItem::withTitle(TRVLocalizedString("重新上传"), [this] { complete(); });
        again->view()->setObjectName(QStringLiteral("reUploadBarButton"));
        navigationItem()->setRightItem(again);
    };
    if (draft) {
        m_goodsDetailDraft = *draft;
        if (m_isReUpload) {
            // A failed message with a draft is shown read-only, to be sent again or deleted. The
            // delete button is shown after the mode change, which hides it.
            setIsEditMode(false);
            m_deleteButton->show();
            offerReUpload();
        }
        // The photos arrive in the callback, so the grid is reloaded there and not together with
        // the text below.
        m_goodsDetailDraft.getAssetsArray([this](const std::optional<QList<platform::PhotoAsset>>& assets) {
            m_selectedAssetsArray = assets.value_or(QList<platform::PhotoAsset>());
            m_photonCollectionView->reloadData();
        });
    } else {
        if (m_isReUpload)
            offerReUpload();
        m_deleteButton->hide();
        // With no stored draft an empty one is set up under this order's number, so that later
        // steps have a draft to fill. Edit mode stays on, even for a failed upload.
        m_goodsDetailDraft = TRVGoodsDetailDraftPersistentData();
        m_goodsDetailDraft.setOrderID(m_orderID.value_or(QString()));
        m_goodsDetailDraft.setContent(QLatin1String(""));
        m_goodsDetailDraft.setImages(QLatin1String(""));
        m_goodsDetailDraft.setAssets(QLatin1String(""));
        m_photonCollectionView->reloadData();
    }
    // Both views get the text before the count, which is read from the output view.
    m_outputTextView->setText(m_goodsDetailDraft.content());
    m_inputTextView->setText(m_goodsDetailDraft.content());
    updateTextCountLabel();
}

void TRVGoodsDetailViewController::getGoodsDetail()
{
    showLoadingView(true);
    m_fetching = true;
    // Registered before the request goes out, so that its answer finds this screen listening.
    DCManager().addObserver(this);
    TRVGoodsDetailInputUIData input;
    input.setOrderID(m_orderID);
    input.setWaybillID(m_waybillID);
    input.setMediaType(m_mediaType);
    // The ticket of this request is kept so that goodsDetailAnswered can tell its answer from one
    // meant for another page.
    answerTickets().hold(DCManager().getGoodsDetailWithData(&input));
}

void TRVGoodsDetailViewController::TRVDataController_GetGoodsDetailByOrderIDDidFinished(const TRVOutputUIData* data)
{
    // Both answers take the same path; whether an order or a waybill was asked for is settled
    // there from the ids.
    goodsDetailAnswered(data);
}

void TRVGoodsDetailViewController::TRVDataController_GetGoodsDetailByWaybillIDDidFinished(const TRVOutputUIData* data)
{
    goodsDetailAnswered(data);
}

void TRVGoodsDetailViewController::goodsDetailAnswered(const TRVOutputUIData* data)
{
    const auto* detail = recordAs<TRVGoodsDetailOutputUIData>(data);
    // Two goods pages can wait at once (one per tab): another page's answer,
    // a failure included, neither ends this page's wait nor shows here.
    if (!m_fetching || !detail || !answerTickets().take(data))
        return;
    showLoadingView(false);
    m_fetching = false;
    // One answer ends the wait, whatever it holds. With the flag cleared, the destructor won't
    // remove the observer a second time.
    DCManager().removeObserver(this);
    // The answer to this page's request, but one that names another order or
    // waybill than this page's is not shown.
    bool ownGoods = true;
    // The order number decides if there is one, else the waybill number. An answer that names no
    // id is accepted: a page for order "A1" takes one with an empty number but drops one naming
    // "A2", without a message.
    if (m_orderID && !m_orderID->isEmpty())
        ownGoods = !detail->orderID() || detail->orderID()->isEmpty() || detail->orderID() == m_orderID;
    else
        ownGoods = !detail->waybillID() || detail->waybillID()->isEmpty() || detail->waybillID() == m_waybillID;
    if (!ownGoods)
        return;
    if (detail->isSuccess()) {
        // Kept as the screen's own copy: updateGoodsDetail and the share screen read it after this
        // answer is done with.
        m_goodsDetailData = *detail;
        updateGoodsDetail();
        return;
    }
    // A page left blank without a word reads as a fault of the phone: the
    // server's reason (none yet, say) is told.
    TRVMessageAlert::showFailureOf(this, detail);
}

void TRVGoodsDetailViewController::updateGoodsDetail()
{
    const TRVGoodsDetailOutputUIData& detail = *m_goodsDetailData;
    const QString sender = TRVOptionalText::text(detail.senderName());
    // The name is shown to the receiver; a sender looking at an own message doesn't get the line.
    if (!sender.isEmpty() && !m_isSender) {
        m_tipLabel->setTextColor(kGrey);
        m_tipLabel->setFont(ui::Font::boldSystem(12));
        m_tipLabel->setBackgroundColor(Qt::transparent);
        // The name is escaped so that characters such as "<" show as typed. Passing the three
        // values to one arg call fills them in a single pass, so a "%1" within a name is left
        // alone.
        m_tipLabel->setRichText(
            QStringLiteral("<span style=\"color:%1\"> %2</span>"
                           "<span style=\"color:#000000\">%3</span>")
                .arg(kGrey.name(), TRVLocalizedString("寄件人姓名：").toHtmlEscaped(), sender.toHtmlEscaped()));
        m_tipLabel->show();
        // The label's text is now rich, which changes its left edge and perhaps its height, so the
        // message and grid have to be placed again.
        layoutViews();
    }
    const QString content = TRVOptionalText::text(detail.content());
    // An empty content leaves the text views as they were.
    if (!content.isEmpty()) {
        m_outputTextView->setText(content);
        m_inputTextView->setText(content);
    }
    m_deleteButton->hide();
    m_inputTextView->hide();
    if (!detail.fileList().isEmpty())
        m_photonCollectionView->reloadData();
    // Sharing is offered if there is a text or at least one file; otherwise the bar's right side
    // is cleared.
    if (!content.isEmpty() || !detail.fileList().isEmpty()) {
        auto* share =
            ui::BarButtonItem::withTitle(TRVLocalizedString("分享"), [this] { shareGoodsDetail(); });
        share->view()->setObjectName(QStringLiteral("shareBarButton"));
        navigationItem()->setRightItem(share);
    } else {
        navigationItem()->setRightItem(nullptr);
    }
}

// --- The text

bool TRVGoodsDetailViewController::shouldChangeText(ui::TextView* view, int location, int length,
                                                    const QString& replacement)
{
    // Edits in another text view aren't limited here.
    if (view != m_inputTextView)
        return true;
    // Asked before the edit is made: the mirror gets the text as it will be, so the counter is
    // right at once. With 29 plain characters, one more passes and two more are refused whole, not
    // cut.
    if (Rules::acceptsChange(m_inputTextView->text(), location, length, replacement)) {
        m_outputTextView->setText(ui::applyEdit(m_inputTextView->text(), {location, length, replacement}));
        updateTextCountLabel();
        return true;
    }
    // A refused edit leaves the input unchanged, so the mirror is set back to it.
    m_outputTextView->setText(m_inputTextView->text());
    // The keyboard is put away before the alert comes up.
    m_inputTextView->resignFirstResponder();
    (new ui::AlertView(TRVLocalizedString("提示"),
                       TRVLocalizedString("最多只能输入%d字")
                           .replace(QLatin1String("%d"), QString::number(Rules::MaxLength)),
                       TRVLocalizedString("确定")))->show(this);
    return false;
}

void TRVGoodsDetailViewController::didChange(ui::TextView* view)
{
    if (view != m_inputTextView)
        return;
    // Copies the text as it really stands after the change, replacing what shouldChangeText had
    // worked out beforehand.
    m_outputTextView->setText(m_inputTextView->text());
    updateTextCountLabel();
}

void TRVGoodsDetailViewController::updateTextCountLabel()
{
    // Counts the mirror, not the input, so callers sync the output view first. With 12 plain
    // characters it shows 18.
    m_inputCountLabel->setText(Rules::counterText(m_outputTextView->text()));
}

void TRVGoodsDetailViewController::didBeginEditing(ui::TextView* view)
{
    // Earlier messages are suggested only for an empty input, so a text already begun isn't
    // covered by the list.
    if (view == m_inputTextView && m_inputTextView->text().isEmpty() && !m_contentHistoryArray.isEmpty())
        showContentHistory();
}

void TRVGoodsDetailViewController::showContentHistory()
{
    if (!m_tableView) {
        m_tableView = new ui::TableView(ui::TableView::Style::Plain, view());
        m_tableView->setObjectName(QStringLiteral("contentHistoryTableView"));
        m_tableView->setDataSource(this);
        m_tableView->setDelegate(this);
        const int w = view()->width();
        const int bottom = messageBottom();
        // The same place as in layoutViews, which skips the list until it exists and so hasn't
        // placed it yet.
        m_tableView->setGeometry(10, bottom + 8, w - 20, qMax(0, view()->height() - 18 - bottom));
    }
    // Reloaded at each showing, as reloaData may have read a new history since.
    m_tableView->reloadData();
    m_tableView->show();
    // The list shares its area with the photo grid and must lie above it.
    m_tableView->raise();
}

int TRVGoodsDetailViewController::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return int(m_contentHistoryArray.size());
}

ui::TableViewCell* TRVGoodsDetailViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    ui::TableViewCell* cell = table->dequeueReusableCell(QStringLiteral("Cell"));
    if (!cell)
        cell = new ui::TableViewCell(ui::TableViewCell::Style::Default, QStringLiteral("Cell"));
    // For a row outside the list, value() gives a default entry instead of failing.
    cell->textLabel()->setText(m_contentHistoryArray.value(path.row).content());
    return cell;
}

void TRVGoodsDetailViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    const QString content = m_contentHistoryArray.value(path.row).content();
    // Editing is ended before the picked message is set. didEndEditing can then hide the list, and
    // what it copies and cuts is the old input, not the picked text.
    view()->setFocus();
    ui::Keyboard::shared().resignWithin(view());
    m_inputTextView->setText(content);
}

void TRVGoodsDetailViewController::didEndEditing(ui::TextView* view)
{
    // Acts just while the history list is up; otherwise the text has been kept in step by
    // didChange.
    if (view != m_inputTextView || !m_tableView || m_tableView->isHidden())
        return;
    m_outputTextView->setText(m_inputTextView->text());
    // The length is measured on the mirror, then the cut text is written back to the input so that
    // both views hold the same.
    if (m_outputTextView->textLenght() > Rules::MaxLength) {
        m_outputTextView->setText(Rules::cutToLimit(m_outputTextView->text()));
        m_inputTextView->setText(m_outputTextView->text());
    }
    m_tableView->hide();
}

// --- The keyboard

void TRVGoodsDetailViewController::setupEmotionKeyboard()
{
    // Runs at load and after each keyboard switch: the toolbar is built once, and later calls only
    // refresh the title of its left button.
    if (!m_toolbar) {
        m_toolbar = new ui::Toolbar;
        m_toolbar->setObjectName(QStringLiteral("goodsDetailKeyboardToolbar"));
        m_toolbar->resize(view()->width(), 44);
        auto* toggle = ui::BarButtonItem::withTitle(QString(), [this] { switchKeyboard(); });
        toggle->view()->setObjectName(QStringLiteral("switchKeyboardButton"));
        auto* done = ui::BarButtonItem::withTitle(TRVLocalizedString("完成"), [this] {
            view()->setFocus();
            endEditing();
        });
        done->view()->setObjectName(QStringLiteral("endEditingButton"));
        // The toggle must stay first, because its title is set below through items().first().
        m_toolbar->setItems({toggle, ui::BarButtonItem::flexibleSpace(), done});
    }
    if (!m_inputTextView->inputAccessoryView())
        m_inputTextView->setInputAccessoryView(m_toolbar);
    // The left button names the keyboard a tap switches to.
    const bool emoticons = m_inputTextView->inputView() != nullptr;
    m_toolbar->items().first()->setTitle(emoticons ? TRVLocalizedString("文字") : TRVLocalizedString("表情"));
}

void TRVGoodsDetailViewController::switchKeyboard()
{
    if (m_inputTextView->isFirstResponder()) {
        // An input view of its own means the emoticon keyboard is up; null stands for the ordinary
        // one.
        const bool emoticons = m_inputTextView->inputView() != nullptr;
        m_inputTextView->setInputView(emoticons ? nullptr : TRVEmoticonKeyboardBuilder::sharedEmoticonsKeyboard());
    } else {
        // From outside the text the button opens straight onto the emoticons: the view is chosen
        // first, then the input takes focus.
        m_inputTextView->setInputView(TRVEmoticonKeyboardBuilder::sharedEmoticonsKeyboard());
        m_inputTextView->becomeFirstResponder();
    }
    // Brings the button's title in line with the keyboard now in use.
    setupEmotionKeyboard();
}

// --- Completion, upload and leaving

void TRVGoodsDetailViewController::complete()
{
    // Done tapped again before the close lands would upload and report twice.
    m_leaving.handOverAndPop(this, [this] {
        m_goodsDetailDraft.setOrderID(m_orderID.value_or(QString()));
        m_goodsDetailDraft.setContent(m_inputTextView->text());
        // Synced before the lengths are read, both for the count told to the delegate and for the
        // test that ends this step.
        m_outputTextView->setText(m_inputTextView->text());
        // Without an order number nothing is stored or sent here; uploadGoodsDetailWithOrderID
        // does it once the order exists.
        if (m_orderID && !m_orderID->isEmpty()) {
            // The history entry takes its text from the draft, so the content has to be set before
            // this call.
            saveContent();
            upload();
        }
        // The count is reported even when it is zero, whereas the end of editing is reported only
        // if something was typed or chosen.
        tellCountChanged();
        if (TRVGoodsDetailViewControllerDelegate* d = m_delegate.get();
            d && (m_outputTextView->textLenght() > 0 || !m_selectedAssetsArray.isEmpty()))
            d->goodsDetailViewControllerDidEndEditting(this);
    });
}

void TRVGoodsDetailViewController::tellCountChanged()
{
    // Passes on the counted text length and the number of photos, in that order. Without a
    // delegate nothing happens.
    if (TRVGoodsDetailViewControllerDelegate* d = m_delegate.get())
        d->goodsDetailViewController(this, m_outputTextView->textLenght(), int(m_selectedAssetsArray.size()));
}

void TRVGoodsDetailViewController::saveContent()
{
    TRVGoodsContentHistoryPersistentData history;
    history.setOrderID(m_orderID.value_or(QString()));
    // Reads the draft rather than the input view, so this works for an editor whose view was never
    // loaded.
    history.setContent(m_goodsDetailDraft.content());
    history.update();
}

// Photos that could not be read or written are left out of the draft: the
// sender learns how many, on whatever screen is up by then.
void TRVGoodsDetailViewController::tellPhotosLeftOut(const TRVGoodsDetailDraftPersistentData& draft)
{
    // Works from the draft alone and touches no member of the screen, so it can also run after the
    // screen is gone.
    const qsizetype missing = draft.failedAssets().size();
    if (missing == 0)
        return;
    TRVMessageAlert::show(ui::ApplicationAlert::Notice, TRVLocalizedString("有%d张照片未能保存，已略去")
                              .replace(QStringLiteral("%d"), QString::number(missing)));
}

void TRVGoodsDetailViewController::upload()
{
    // The callback holds a guarded pointer, as the screen may be closed and destroyed before the
    // photos are written.
    QPointer<TRVGoodsDetailViewController> self(this);
    // The keys of the message being sent: the order form's editor is free for
    // the next order before the photos are written.
    const QString orderID = m_orderID.value_or(QString());
    const QString waybillID = m_waybillID.value_or(QString());
    // Sending has to wait for this callback: the draft handed to it has its images updated and
    // lists the photos that failed.
    m_goodsDetailDraft.updateImagesWithAssets(
        m_selectedAssetsArray, [self, orderID, waybillID](TRVGoodsDetailDraftPersistentData& draft) {
            tellPhotosLeftOut(draft);
            // The upload goes on whether or not the screen is still there.
            TRVDataControllerManager::getInstance().uploadGoodsDetailDraft(draft);
            // With the screen gone both keys are posted as empty strings, so a listener must
            // accept empty values.
            const QVariantMap keys{{QStringLiteral("orderID"), self ? orderID : QString()},
                                   {QStringLiteral("waybillID"), self ? waybillID : QString()}};
            platform::NotificationCenter::defaultCenter().post(beginUploadingNotification(), keys);
        });
}

void TRVGoodsDetailViewController::uploadGoodsDetailWithOrderID(const QString& orderID, const QString& userID)
{
    // An order placed without a goods message has nothing to attach; the
    // editor stays free for the next order.
    if (m_selectedAssetsArray.isEmpty() && (!isViewLoaded() || m_inputTextView->text().isEmpty()))
        return;
    if (m_goodsDetailDraft.orderID().isEmpty() && m_orderID && !m_orderID->isEmpty())
        TRVGoodsDetailDraftPersistentData::deleteCacheWithoutOrderID();
    // Set before saveContent and upload, which both read the member and not the argument.
    m_orderID = orderID;
    m_goodsDetailDraft.setOrderID(orderID);
    // The order form may hold an editor that was never opened. It has no text views, so the
    // draft's content is left as it is.
    if (isViewLoaded()) {
        m_goodsDetailDraft.setContent(m_inputTextView->text());
        m_outputTextView->setText(m_inputTextView->text());
    }
    // With either id empty, the photos are still written into the draft, but there is no history
    // entry and no upload.
    if (!orderID.isEmpty() && !userID.isEmpty()) {
        saveContent();
        upload();
    } else {
        m_goodsDetailDraft.updateImagesWithAssets(m_selectedAssetsArray, &tellPhotosLeftOut);
    }
    // The message now belongs to the placed order. The form keeps this editor,
    // with what was typed and chosen, for its next order: kept under the placed
    // order's number, its next Done would send the next order's photos in place
    // of the placed order's, and clearing it would delete the placed order's
    // pictures while their upload may still read them.
    m_orderID.reset();
    // A fresh draft without a number takes over the typed text. The chosen photos remain in
    // m_selectedAssetsArray, which isn't cleared here.
    m_goodsDetailDraft = TRVGoodsDetailDraftPersistentData();
    m_goodsDetailDraft.setOrderID(QString());
    m_goodsDetailDraft.setContent(isViewLoaded() ? m_inputTextView->text() : QString());
    m_goodsDetailDraft.setImages(QString());
    m_goodsDetailDraft.setAssets(QString());
    popSelf();
}

// The order form calls on its editor when an order is placed, on screen or
// not: a screen the user has gone on to stays.
void TRVGoodsDetailViewController::popSelf()
{
    TRVPageUtility::popViewControllerOnTop(this, true);
}

void TRVGoodsDetailViewController::backBarButtonTouched()
{
    // Already leaving: a draft question now would outlive the screen.
    if (m_leaving.isDone())
        return;
    // A read-only message pops at once. An editor with one photo and no text asks about the draft,
    // and an empty one gives up without asking.
    switch (Rules::backAction(m_isEditMode, m_inputTextView->text(), int(m_selectedAssetsArray.size()))) {
    case Rules::BackAction::Pop:
        // Nothing is handed over: the delegate isn't told when a message was merely looked at.
        m_leaving.handOverAndPop(this, {});
        break;
    case Rules::BackAction::DraftSheet:
        showSaveDraftActionSheet();
        break;
    case Rules::BackAction::GiveUp:
        giveup();
        break;
    }
}

void TRVGoodsDetailViewController::showSaveDraftActionSheet()
{
    // The draft takes the current text before the question is put, so it matches the input
    // whichever answer follows.
    m_goodsDetailDraft.setOrderID(m_orderID.value_or(QString()));
    m_goodsDetailDraft.setContent(m_inputTextView->text());
    m_outputTextView->setText(m_inputTextView->text());
    // The answer may come after the screen has been destroyed, hence the guarded pointer and the
    // check in the action.
    QPointer<TRVGoodsDetailViewController> self(this);
    ui::AlertController sheet(TRVLocalizedString("是否删除草稿？"), QString(),
                              ui::AlertController::Style::Alert);
    sheet.addAction(TRVLocalizedString("取消"), ui::AlertController::ActionStyle::Cancel);
    sheet.addAction(TRVLocalizedString("删除"), ui::AlertController::ActionStyle::Destructive, [self] {
        if (!self)
            return;
        // The draft is cleared before leaving, since giveup pops the screen. Cancel has no action,
        // so the editor stays open as it was.
        self->clearGoodsDetail();
        self->giveup();
    });
    sheet.show(view());
}

void TRVGoodsDetailViewController::giveup()
{
    // Goes through m_leaving like Done, so that a second tap during the pop doesn't report the
    // cancel twice.
    m_leaving.handOverAndPop(this, [this] {
        if (TRVGoodsDetailViewControllerDelegate* d = m_delegate.get())
            d->goodsDetailViewControllerDidCancel(this);
    });
}

void TRVGoodsDetailViewController::clearGoodsDetail()
{
    TRVGoodsDetailDraftPersistentData::deleteCacheWithOrderID(m_orderID);
    // Cleared before the reload, because loadDraft reads it: the screen then comes back as an
    // empty editor and not as a failed upload.
    m_isReUpload = false;
    reloaData();
}

void TRVGoodsDetailViewController::shareGoodsDetail()
{
    // There is nothing to share until a successful answer has been stored. The share screen keeps
    // its own copy of the data.
    if (!m_goodsDetailData)
        return;
    TRVPageUtility::pushViewController(new TRVGoodsDetailShareViewController(*m_goodsDetailData), this, true);
}
