/*
 * Shows the member's points total above a paged history of changes. headerRefreshing() starts
 * again from the first page and footerRefreshing() asks for the next; both get their request from
 * the model in m_list and send it through getPointDetailForPage(). The model is handed what the
 * data controller returns for that call and later decides whether an answer is its own, so an
 * answer must pass m_list.take() before the screen changes. The table reads its rows straight from
 * m_list. After a change of member the history is asked for again on the next appearance with
 * someone logged in.
 */
#include "UI/Mainland/MyLanx/Points/TRVMyLanxScoreViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Privilege/DataModel/UI/TRVPrivilegeInputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVGrowingText.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/PagedList/TRVPagedListIndicators.h"
#include "UI/Mainland/MyLanx/Points/TRVMyLanxScoreBaseCell.h"
#include "UI/Mainland/MyLanx/Points/TRVMyLanxScorePlanViewController.h"
#include "UI/Common/Base/TRVColors.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "table/TableView.h"

#include <utility>

namespace {
// The two heights fix the layout together: the white panel covers y 0 to 70, the history caption
// starts at 71 and is 34 high, and the table starts at 80 - 10 + 35 = 105, just where the caption
// ends. The one pixel left at 70 parts panel and caption.
constexpr int kTopHeight = 80;
constexpr int kHistoryHeaderHeight = 35;
}

TRVMyLanxScoreViewController::TRVMyLanxScoreViewController(QObject* parent)
    : TRVBaseViewController(parent)
    // A history entry has no id of its own: every entry is kept.
    , m_list(PageSize, [](const TRVPointDetailItemOutputUIData&) { return QString(); },
             TRVPagedListModel::Paging::ByTotal)
{
}

// Resigns before m_list and the indicators are destroyed, as the answer callback uses them.
TRVMyLanxScoreViewController::~TRVMyLanxScoreViewController() { resignDataControllerListener(); }

void TRVMyLanxScoreViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("我的积分"));
    QWidget* root = view();
    const int width = root->width();
    auto* top = new QWidget(root);
    // A plain child QWidget paints no background of its own unless this is set; the Window colour
    // below is the one it then fills with.
    top->setAutoFillBackground(true);
    QPalette palette = top->palette();
    palette.setColor(QPalette::Window, Qt::white);
    top->setPalette(palette);
    top->setGeometry(0, 0, width, kTopHeight - 10);
    m_availableScoreNameLabel = new ui::Label(TRVLocalizedString("我的积分") + QStringLiteral(":"), top);
    m_availableScoreNameLabel->setObjectName(QStringLiteral("availableScoreNameLabel"));
    m_availableScoreNameLabel->setFont(ui::Font::system(15));
    m_availableScoreNameLabel->setGeometry(15, 10, 90, 22);
    m_availableScoreNumLabel = new ui::Label(top);
    m_availableScoreNumLabel->setObjectName(QStringLiteral("availableScoreNumLabel"));
    m_availableScoreNumLabel->setTextColor(TRVColors::kRed);
    m_availableScoreNumLabel->setGeometry(105, 8, width - 120, 26);
    // A total of many figures (the server counts them in 64 bits) takes a
    // smaller size rather than a cut: nineteen digits read whole beside the caption.
    TRVGrowingText::fitsItsLine(m_availableScoreNumLabel, 20, true);
    m_memberPlanButton = new ui::Button(ui::Button::Type::Custom, top);
    m_memberPlanButton->setObjectName(QStringLiteral("memberPlanButton"));
    m_memberPlanButton->setTitle(TRVLocalizedString("澜迅会员积分计划"));
    m_memberPlanButton->setTitleColor(QColor(51, 153, 255));
    m_memberPlanButton->setFont(ui::Font::system(14));
    m_memberPlanButton->setGeometry(15, 38, 160, 24);
    m_memberPlanButton->setContentAlignment(ui::Button::Alignment::Left);
    connect(m_memberPlanButton, &ui::Button::clicked, this, &TRVMyLanxScoreViewController::showScoreRule);

    auto* header = new ui::Label(QStringLiteral("  ") + TRVLocalizedString("积分纪录"), root);
    header->setFont(ui::Font::system(14));
    header->setBackgroundColor(Qt::white);
    header->setGeometry(0, kTopHeight - 9, width, kHistoryHeaderHeight - 1);

    m_tableview = new ui::TableView(ui::TableView::Style::Plain, root);
    m_tableview->setObjectName(QStringLiteral("tableview"));
    // cellForRow() relies on this maker: it casts what it dequeues to TRVMyLanxScoreBaseCell
    // without a check.
    m_tableview->registerCell(TRVMyLanxScoreBaseCell::reuseIdentifier(), [] { return new TRVMyLanxScoreBaseCell; });
    // Rows of one height: laying them out asks none of them, however many there are.
    m_tableview->setUniformRowHeight(RowHeight);
    m_tableview->setDataSource(this);
    m_tableview->setDelegate(this);
    const int tableTop = kTopHeight - 10 + kHistoryHeaderHeight;
    m_tableview->setGeometry(0, tableTop, width, root->height() - tableTop);
    // Needs the table made above and the model of m_list. The callbacks hold this, so the
    // indicators must not outlive the screen; m_indicators owns them.
    m_indicators = std::make_unique<TRVPagedListIndicators>(
        m_tableview, m_list.model(), [this] { headerRefreshing(); }, [this] { footerRefreshing(); });
    // The listener has to be in place before the first page is asked for.
    registDataControllerListener();
    headerRefreshing();
}

void TRVMyLanxScoreViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    // Asked again once someone is logged in, not used up on an appearance to nobody.
    if (m_reloadOnAppear && DCManager().isLogin()) {
        m_reloadOnAppear = false;
        headerRefreshing();
    }
}

// Without a view there is nothing to clear, and viewDidLoad() asks for the first page itself.
void TRVMyLanxScoreViewController::memberDidChange()
{
    if (!isViewLoaded())
        return;
    m_list.model().stop();
    // Cleared by hand because an answer without a total leaves this label alone, and the number of
    // the member before would stay.
    m_availableScoreNumLabel->setText(QString());
    m_tableview->reloadData();
    // Only noted here; viewWillAppear() sends the request, once, when someone is logged in.
    m_reloadOnAppear = true;
}

// Ends the indicators only. The model is not stopped as it is on a change of member.
void TRVMyLanxScoreViewController::viewWillDisappear(bool animated)
{
    TRVBaseViewController::viewWillDisappear(animated);
    m_list.model().endIndicators();
}

// reload() yields a request each time, unlike loadMore(), which may have none to give.
void TRVMyLanxScoreViewController::headerRefreshing() { getPointDetailForPage(m_list.model().reload()); }

// With no further request to send, the loading view ends only if nothing is awaited. While an
// answer is still out, the view stays for the callback to end.
void TRVMyLanxScoreViewController::footerRefreshing()
{
    if (const auto request = m_list.model().loadMore())
        getPointDetailForPage(*request);
    else if (!m_list.model().waiting())
        showLoadingView(false);
}

// The request must come from the model's reload() or loadMore(), since the model is told below
// that it was sent.
void TRVMyLanxScoreViewController::getPointDetailForPage(const TRVPagedListModel::Request& request)
{
    if (!DCManager().isLogin()) {
        // The model has already handed out this request, but nobody is logged in and it will not
        // be sent. Stopping the model keeps it from waiting for an answer that cannot come.
        m_list.model().stop();
        showLoadingView(false);
        return;
    }
    showLoadingView(true);
    TRVPointDetailListInputUIData input;
    input.setPageNumber(QString::number(request.page));
    input.setPageSize(QString::number(request.pageSize));
    input.setPointType(2);
    // Hands the model the result of the call, which ties the coming answer to this request.
    m_list.model().sent(DCManager().getPointDetailListWithData(&input));
}

void TRVMyLanxScoreViewController::TRVDataController_GetPointDetailListDidFinished(const TRVOutputUIData* data)
{
    const auto* page = dynamic_cast<const TRVPointDetailListOutputUIData*>(data);
    if (!page || !isViewLoaded())
        return;
    auto answer = TRVPagedListModel::Answer::to(page);
    // Success is judged by the presence of a page total, which paging by total relies on; an
    // answer without one is passed on as failed.
    answer.success = page->totalPage().has_value();
    answer.readPaging(*page);
    // Entries and paging go in together, so the rows and the model's idea of the next page change
    // in one step.
    const auto outcome = m_list.take(answer, page->results());
    // Returns before the loading view is touched, because the answer that is really awaited may
    // still be out.
    if (outcome == TRVPagedListModel::Outcome::Ignored)
        return;
    showLoadingView(false);
    // A failed page ends the loading view but leaves the total and the table as they were.
    if (outcome == TRVPagedListModel::Outcome::Failed)
        return;
    // An answer may come without the total; the number shown before then stays instead of turning
    // blank.
    if (page->currentTotalPoint())
        m_availableScoreNumLabel->setText(*page->currentTotalPoint());
    m_tableview->reloadData();
}

int TRVMyLanxScoreViewController::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return m_list.count();
}

ui::TableViewCell* TRVMyLanxScoreViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    auto* cell =
        static_cast<TRVMyLanxScoreBaseCell*>(table->dequeueReusableCell(TRVMyLanxScoreBaseCell::reuseIdentifier()));
    // A row with no entry behind it still returns a cell, only unfilled.
    if (const auto item = m_list.itemAt(path.row))
        cell->updateWithData(*item);
    return cell;
}

void TRVMyLanxScoreViewController::showScoreRule()
{
    TRVPageUtility::pushViewController(new TRVMyLanxScorePlanViewController, this, true);
}
