/*
 * Runs the feedback form: it builds the controls in code, checks edits as they are typed and sends
 * a request on submission. The chosen type goes into m_inputUIData at once, while text, name and
 * contact are copied there only when the form is submitted. The request's ticket is held in
 * answerTickets(), and the answer handler acts only on data that matches it. The answer's alert
 * then carries a tag that tells the button handler whether to leave the screen.
 */
#include "UI/Mainland/Setup/TRVSuggestViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Mainland/Setup/TRVSuggestRules.h"
#include "UI/Common/Base/TRVColors.h"

#include "controllers/NavigationController.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"

#include <QEvent>
#include <QMouseEvent>

namespace {

// The row takes its width from the parent, so the parent's geometry must be set before this is
// called.
QWidget* whiteRow(QWidget* parent, int y, int height)
{
    auto* row = new QWidget(parent);
    // Without auto-fill a plain child widget would not paint its palette's Window colour.
    row->setAutoFillBackground(true);
    QPalette palette = row->palette();
    palette.setColor(QPalette::Window, Qt::white);
    row->setPalette(palette);
    row->setGeometry(0, y, parent->width(), height);
    return row;
}

ui::Label* rowLabel(const QString& text, QWidget* parent, QRect frame)
{
    auto* label = new ui::Label(text, parent);
    label->setFont(ui::Font::system(17));
    label->setGeometry(frame);
    return label;
}

} // namespace

TRVSuggestViewController::TRVSuggestViewController(QObject* parent)
    : TRVBaseViewController(parent)
{
    setTitle(TRVLocalizedString("意见反馈"));
}

// Undoes the registration made in viewDidLoad(), so that no answer is delivered to a destroyed
// screen.
TRVSuggestViewController::~TRVSuggestViewController() { resignDataControllerListener(); }

void TRVSuggestViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    registKeyboardListener();
    initControls();
    // A form sent without a choice from the list goes out as type 10, the code typeCode() gives
    // the last entry: position 9 plus one.
    m_inputUIData.setType(QStringLiteral("10"));
    registDataControllerListener();
}

void TRVSuggestViewController::initControls()
{
    QWidget* root = view();
    const int width = root->width();
    // The form: type, the caption of the text, the text with its counter, name and contact, submit.
    m_adviseTV = new QWidget(root);
    m_adviseTV->setObjectName(QStringLiteral("adviseTV"));
    m_adviseTV->setGeometry(0, 0, width, root->height());

    m_typeRow = whiteRow(m_adviseTV, 10, 44);
    m_typeRow->setObjectName(QStringLiteral("typeRow"));
    // The row is a plain widget with no click signal, so its taps are caught in eventFilter().
    m_typeRow->installEventFilter(this);
    (new ui::ImageView(ui::Image::named(QStringLiteral("suggest_list_icon")), m_typeRow))->setGeometry(8, 16, 18, 12);
    m_typeLbl = rowLabel(TRVLocalizedString("反馈类型"), m_typeRow, {35, 12, 254, 21});
    m_typeLbl->setObjectName(QStringLiteral("typeLbl"));
    m_arrowIV = new ui::ImageView(ui::Image::named(QStringLiteral("suggest_type_icon_down")), m_typeRow);
    m_arrowIV->setGeometry(290, 18, 15, 9);

    QWidget* caption = whiteRow(m_adviseTV, 55, 44);
    (new ui::ImageView(ui::Image::named(QStringLiteral("suggest_input_icon")), caption))->setGeometry(8, 11, 24, 24);
    rowLabel(TRVLocalizedString("输入评价"), caption, {35, 13, 254, 21});

    QWidget* textRow = new QWidget(m_adviseTV);
    textRow->setGeometry(0, 100, width, 180);
    m_suggestTV = new ui::TextView(textRow);
    m_suggestTV->setObjectName(QStringLiteral("suggestTV"));
    m_suggestTV->setGeometry(8, 10, 304, 160);
    m_suggestTV->setBorder(0.5, QColor(211, 211, 211));
    m_suggestTV->setCornerRadius(2);
    m_suggestTV->setFont(ui::Font::system(15));
    // The prompt is real text in the view, not a placeholder, so m_promptShown has to tell it
    // apart from feedback.
    m_suggestTV->setText(TRVSuggestRules::prompt());
    m_suggestTV->setTextColor(QColor(190, 190, 190));
    m_suggestTV->setDelegate(this);
    // The counter lies over the bottom of the text box: within this row the box spans 10 to 170
    // and the label 145 to 166.
    m_descriptLbl = new ui::Label(TRVSuggestRules::remainingText(TRVSuggestRules::MaxLength), textRow);
    m_descriptLbl->setObjectName(QStringLiteral("descriptLbl"));
    m_descriptLbl->setTextColor(QColor(109, 109, 114));
    m_descriptLbl->setFont(ui::Font::system(15));
    // As wide as the box: the count in words ("300 characters left") is longer
    // than the design's 117 points in English.
    m_descriptLbl->setGeometry(15, 145, m_suggestTV->width() - 14, 21);

    // Both optional fields report to the same delegate, so shouldChangeCharacters() has to tell
    // them apart by pointer.
    auto field = [this](QWidget* row, const char* name) {
        auto* made = new ui::TextField(row);
        made->setObjectName(QString::fromLatin1(name));
        made->setGeometry(95, 7, 200, 30);
        made->setPlaceholderText(TRVLocalizedString("选填"));
        made->setDelegate(this);
        made->setClearButtonMode(ui::TextField::ViewMode::WhileEditing);
        return made;
    };
    QWidget* nameRow = whiteRow(m_adviseTV, 281, 44);
    rowLabel(TRVLocalizedString("姓名"), nameRow, {8, 13, 80, 21});
    m_nameTF = field(nameRow, "nameTF");
    QWidget* contactRow = whiteRow(m_adviseTV, 326, 44);
    rowLabel(TRVLocalizedString("联系方式"), contactRow, {8, 13, 80, 21});
    m_contactTF = field(contactRow, "contactTF");
    if (DCManager().regionType() == 1)
        m_contactTF->setKeyboardType(ui::TextField::KeyboardType::NumberPad);

    m_submitButton = new ui::Button(ui::Button::Type::Custom, m_adviseTV);
    m_submitButton->setObjectName(QStringLiteral("submitButton"));
    m_submitButton->setGeometry(8, 380, 304, 30);
    m_submitButton->setBackgroundColor(TRVColors::kRed);
    m_submitButton->setTitle(TRVLocalizedString("提交"));
    m_submitButton->setTitleColor(Qt::white);
    m_submitButton->setFont(ui::Font::system(17));
    m_submitButton->setCornerRadius(3);
    connect(m_submitButton, &ui::Button::clicked, this, &TRVSuggestViewController::submitSuggest);

    // The list is a child of the root, not of the form, so it can be raised over the form or
    // lowered beneath it. It starts at 55, just below the type row (10 to 54), which therefore
    // stays in reach to close it.
    m_suggestTypeTV = new ui::TableView(ui::TableView::Style::Plain, root);
    m_suggestTypeTV->setObjectName(QStringLiteral("suggestTypeTV"));
    m_suggestTypeTV->setDataSource(this);
    m_suggestTypeTV->setDelegate(this);
    m_suggestTypeTV->setGeometry(0, 55, width, root->height() - 55);
    m_suggestTypeTV->hide();
}

bool TRVSuggestViewController::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true ends the handling of the release here; other events go on to the base class.
    if (watched == m_typeRow && event->type() == QEvent::MouseButtonRelease) {
        toggleTypeList();
        return true;
    }
    return TRVBaseViewController::eventFilter(watched, event);
}

void TRVSuggestViewController::toggleTypeList()
{
    // isHidden() reads the list's own hide state, where isVisible() would also be false whenever a
    // parent is not on screen.
    const bool show = m_suggestTypeTV->isHidden();
    m_suggestTypeTV->setVisible(show);
    if (show)
        m_suggestTypeTV->raise();
    else
        m_suggestTypeTV->lower();
    m_arrowIV->setImage(ui::Image::named(show ? QStringLiteral("suggest_type_icon_up")
                                              : QStringLiteral("suggest_type_icon_down")));
}

int TRVSuggestViewController::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return int(TRVSuggestRules::typeNames().size());
}

ui::TableViewCell* TRVSuggestViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    auto* cell = new ui::TableViewCell;
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    cell->textLabel()->setText(TRVSuggestRules::typeNames().value(path.row));
    cell->textLabel()->setFont(ui::Font::system(17));
    cell->textLabel()->setTextAlignment(Qt::AlignCenter);
    return cell;
}

void TRVSuggestViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    m_inputUIData.setType(TRVSuggestRules::typeCode(path.row));
    m_typeLbl->setText(TRVSuggestRules::typeNames().value(path.row));
    // The list is open when one of its rows is tapped, so the toggle closes it and turns the arrow
    // down again.
    toggleTypeList();
}

void TRVSuggestViewController::didBeginEditing(ui::TextView* view)
{
    // Only the prompt gives way: what the user wrote stays when the field is tapped again.
    if (!m_promptShown)
        return;
    // Nothing sets this back to true, so a text the user empties stays empty and the prompt does
    // not return.
    m_promptShown = false;
    view->setText(QString());
    view->setTextColor(Qt::black);
}

bool TRVSuggestViewController::shouldChangeText(ui::TextView* view, int location, int length,
                                                const QString& replacement)
{
    // The view still holds the text from before the edit. With 290 characters, inserting 5 sets
    // the counter to 5; inserting 20 is refused and sets it to 0.
    const auto edit = TRVSuggestRules::editText(view->text(), location, length, replacement);
    m_descriptLbl->setText(TRVSuggestRules::remainingText(edit.remaining));
    return edit.accepted;
}

bool TRVSuggestViewController::shouldChangeCharacters(ui::TextField* field, int location, int length,
                                                      const QString& replacement)
{
    if (field != m_contactTF)
        return true;
    if (TRVSuggestRules::contactEditAccepted(DCManager().regionType(), field->text(), location, length, replacement))
        return true;
    // A refused edit also ends the editing of the contact field; the name field has no limit and
    // never gets here.
    field->resignFirstResponder();
    return false;
}

bool TRVSuggestViewController::shouldReturn(ui::TextField* field)
{
    field->resignFirstResponder();
    return true;
}

void TRVSuggestViewController::submitSuggest()
{
    // Editing is ended first, so this holds for both ways on, the alert and the request.
    endEditing();
    const QString feedback = TRVSuggestRules::feedbackText(m_suggestTV->text(), m_promptShown);
    // Nothing to send is said as such: the request would be refused before it
    // left, and its "网络异常" would blame a network that is up.
    if (feedback.trimmed().isEmpty()) {
        TRVMessageAlert::show(this, TRVLocalizedString("请填写反馈内容"), this)->setTag(FailedAlertTag);
        return;
    }
    showLoadingView(true);
    // The text goes out as it was typed: trimming serves only the emptiness test above.
    m_inputUIData.setContext(feedback);
    m_inputUIData.setName(m_nameTF->text());
    m_inputUIData.setMobile(m_contactTF->text());
    // The ticket must be held for the answer to be recognised; without it the handler would return
    // early and the loading view would stay up.
    answerTickets().hold(DCManager().giveAdviceWithData(&m_inputUIData));
}

void TRVSuggestViewController::TRVDataController_GiveAdviceDidFinished(const TRVOutputUIData* data)
{
    // An answer that is not to this form's own request must neither take down its loading view nor
    // raise an alert here.
    if (!answerTickets().take(data))
        return;
    showLoadingView(false);
    ui::AlertView* alert = TRVMessageAlert::showMessageOf(this, *data, this);
    // Only a feedback the server took closes the form; after a failure what was typed stays to be sent again.
    alert->setTag(data->isSuccess() ? SentAlertTag : FailedAlertTag);
}

void TRVSuggestViewController::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    Q_UNUSED(buttonIndex);
    // Without a navigation controller there is nothing to pop, and the alert simply closes.
    if (alert->tag() == SentAlertTag && navigationController())
        navigationController()->popViewController(true);
}
