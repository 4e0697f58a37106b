#include "UI/Mainland/MyLanx/Card/TRVMyCardViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Card/DataModel/UI/TRVCardInputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/MyLanx/Card/TRVMyCardDetailViewController.h"

#include "controllers/NavigationController.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/View.h"
#include "overlays/AlertView.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"

namespace {

const QColor kRed(235, 29, 33);
constexpr int kEditBarHeight = 40;

QString text(const std::optional<QString>& value) { return value.value_or(QString()); }

} // namespace

TRVMyCardViewController::TRVMyCardViewController(int mode, QObject* parent)
    : TRVBaseViewController(parent)
    , m_mode(mode)
    , m_isEditMode(mode == ManageMode)
{
}

TRVMyCardViewController::~TRVMyCardViewController() { resignDataControllerListener(); }

void TRVMyCardViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("管理月结卡号"));
    QWidget* root = view();
    m_tableview = new ui::TableView(ui::TableView::Style::Plain, root);
    m_tableview->setObjectName(QStringLiteral("tableview"));
    m_tableview->setSeparatorColor(QColor(200, 199, 204));
    m_tableview->setDataSource(this);
    m_tableview->setDelegate(this);

    m_editView = new ui::View(QRect(0, root->height() - kEditBarHeight, root->width(), kEditBarHeight), root);
    static_cast<ui::View*>(m_editView)->setBackgroundColor(Qt::white);
    m_editButton = new ui::Button(ui::Button::Type::Custom, m_editView);
    m_editButton->setObjectName(QStringLiteral("editButton"));
    m_editButton->setGeometry(60, 5, root->width() - 120, 30);
    m_editButton->setFont(ui::Font::system(15));
    m_editButton->setBackgroundColor(kRed);
    m_editButton->setTitleColor(Qt::white);
    m_editButton->setTitle(TRVLocalizedString("管理月结卡号"));
    m_editButton->setCornerRadius(15);
    connect(m_editButton, &ui::Button::clicked, this, [this] { editButtonTouched(); });
    addRightBarButton(TRVLocalizedString("添加"), this, [this] { addButtonTouched(); });

    auto* placeholder = new ui::View(root->rect(), root);
    placeholder->setObjectName(QStringLiteral("placeholderView"));
    placeholder->setBackgroundColor(QColor(242, 242, 242));
    auto* tip = new ui::Label(placeholder);
    tip->setObjectName(QStringLiteral("tipLabel"));
    tip->setGeometry(0, 200, root->width(), 30);
    tip->setTextAlignment(Qt::AlignCenter);
    tip->setTextColor(QColor(109, 109, 114));
    tip->setText(TRVLocalizedString("暂无月结卡号记录"));
    placeholder->hide();
    m_placeholderView = placeholder;
    registDataControllerListener();
    refreshUI();
}

void TRVMyCardViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    loadFirstPage();
}

void TRVMyCardViewController::loadFirstPage()
{
    if (DCManager().isLogin()) {
        m_placeholderView->hide();
        showLoadingView(true);
        DCManager().getCardList();
        return;
    }
    m_placeholderView->show();
    showLoadingView(false);
}

void TRVMyCardViewController::refreshUI()
{
    m_placeholderView->setVisible(m_cardList.isEmpty());
    m_tableview->reloadData();
    setTitle(m_isEditMode ? TRVLocalizedString("管理月结卡号") : TRVLocalizedString("选择月结卡号"));
    const int bottom = m_isEditMode ? 0 : kEditBarHeight;
    m_tableview->setGeometry(0, 0, view()->width(), view()->height() - bottom);
    m_editView->setVisible(!m_isEditMode);
}

void TRVMyCardViewController::editButtonTouched()
{
    m_isEditMode = true;
    refreshUI();
}

void TRVMyCardViewController::completeButtonTouched()
{
    m_isEditMode = false;
    refreshUI();
}

void TRVMyCardViewController::addButtonTouched()
{
    TRVPageUtility::pushViewController(new TRVMyCardDetailViewController(TRVMyCardDetailViewController::AddType),
                                       this, true);
}

void TRVMyCardViewController::deleteCardWithIndex(int row)
{
    if (row < 0 || row >= m_cardList.size())
        return;
    // The card is remembered by its id, not by its row.
    TRVCardDeleteInputUIData request;
    request.setCardID(text(m_cardList[row].cardID()));
    showLoadingView(true);
    DCManager().deleteCardWithData(&request);
}

void TRVMyCardViewController::TRVDataController_GetCardListDidFinished(const TRVOutputUIData* data)
{
    const auto* list = recordAs<TRVCardListOutputUIData>(data);
    showLoadingView(false);
    // A failure keeps the cards on screen: an answer that could not tell is no
    // empty list, and "no cards" would be what it did not say.
    if (!list || list->status() != QLatin1String("1"))
        return;
    m_cardList = list->results();
    if (m_mode == PickMode && m_delegate)
        completeButtonTouched();
    refreshUI();
}

void TRVMyCardViewController::TRVDataController_UpdateCardDidFinished(const TRVOutputUIData* data)
{
    showLoadingView(false);
    if (data && data->status() == QLatin1String("1"))
        loadFirstPage();
}

void TRVMyCardViewController::TRVDataController_DeleteCardDidFinished(const TRVOutputUIData* data)
{
    showLoadingView(false);
    if (data && data->status() == QLatin1String("1")) {
        loadFirstPage();
        return;
    }
    // The server's message as it came.
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), data && data->message() ? *data->message() : QString(),
                                    TRVLocalizedString("确定"));
    alert->show();
}

int TRVMyCardViewController::numberOfSections(ui::TableView*) { return m_cardList.isEmpty() ? 0 : 1; }

int TRVMyCardViewController::numberOfRows(ui::TableView*, int) { return int(m_cardList.size()); }

ui::TableViewCell* TRVMyCardViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    ui::TableViewCell* cell = table->dequeueReusableCell(QStringLiteral("CardCell"));
    if (!cell)
        cell = new ui::TableViewCell(ui::TableViewCell::Style::Subtitle, QStringLiteral("CardCell"));
    const TRVCardItemOutputUIData& card = m_cardList.value(path.row);
    const bool isDefault = text(card.isDefault()) == QLatin1String("1");
    cell->textLabel()->setText(TRVLocalizedString("月结卡号") + QStringLiteral("：") + text(card.cardNumber()));
    cell->textLabel()->setTextColor(isDefault ? kRed : QColor(60, 60, 60));
    cell->detailTextLabel()->setText(TRVLocalizedString("备注") + QStringLiteral("：") + text(card.memo()));
    return cell;
}

bool TRVMyCardViewController::canEditRow(ui::TableView*, const ui::IndexPath&) { return m_isEditMode; }

void TRVMyCardViewController::commitEditingStyle(ui::TableView* table, ui::EditingStyle style,
                                                 const ui::IndexPath& path)
{
    if (style == ui::EditingStyle::Delete && m_isEditMode)
        deleteCardWithIndex(path.row);
    table->setEditing(false);
}

int TRVMyCardViewController::heightForRow(ui::TableView*, const ui::IndexPath&) { return 50; }

void TRVMyCardViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    if (path.row < 0 || path.row >= m_cardList.size())
        return;
    if (m_isEditMode) {
        if (!table->isEditing())
            TRVPageUtility::pushViewController(
                new TRVMyCardDetailViewController(TRVMyCardDetailViewController::ChangeType, m_cardList[path.row]),
                this, true);
        return;
    }
    if (m_delegate)
        m_delegate->myCardViewController(this, m_cardList[path.row]);
    if (ui::NavigationController* navigation = navigationController())
        TRVPageUtility::popViewController(navigation, true);
}
