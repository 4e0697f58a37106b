/*
 * Supplies the widgets and actions that the query tool screens have in common. The instance
 * methods act on the owning screen: they show the hot-line sheet, push the order form or the
 * region picker, and present the price popup, with the dialled number kept between showing the
 * sheet and its click. The remaining builders depend only on their arguments and return widgets
 * for the screen to place. Row heights are worked out with the same measurements as the widgets
 * they hold, so a change to a font or frame must be made on both sides.
 */
#include "UI/Common/QueryTool/TRVQueryToolScaffold.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVNotificationNames.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/AddressPicker/TRVAddressPickerViewController.h"
#include "UI/Common/Base/TRVRegionScreens.h"
#include "UI/Common/Popup/PreferentialViewController.h"

#include "NotificationCenter.h"
#include "controls/Button.h"
#include "controls/PickerView.h"
#include "text/TextField.h"
#include "core/Animation.h"
#include "core/Screen.h"
#include "core/TextMeasure.h"
#include "text/TextView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/View.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "web/UrlOpener.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QtMath>

#include <memory>

// The screen is also the QObject parent, so it deletes this helper and m_screen stays valid for
// the helper's working life.
TRVQueryToolScaffold::TRVQueryToolScaffold(TRVBaseViewController* screen) : QObject(screen), m_screen(screen) {}

void TRVQueryToolScaffold::showHotlineSheet()
{
    // Kept in a member because the click arrives later through clickedButtonAtIndex, which must
    // dial the number the sheet showed.
    m_number = TRVQueryToolRules::hotlineNumber(m_screen->DCManager().hotline());
    auto* sheet = new ui::ActionSheet(TRVLocalizedString("澜迅客服竭诚为您服务"), this, TRVLocalizedString("取消"),
                                      TRVLocalizedString("拨打电话%@").replace(QStringLiteral("%@"), m_number));
    sheet->showInView(m_screen->view());
}

void TRVQueryToolScaffold::clickedButtonAtIndex(ui::ActionSheet*, int buttonIndex)
{
    // Index 0 is the call button; any other index leaves the number undialled.
    if (buttonIndex == 0)
        ui::UrlOpener::shared().open(TRVQueryToolRules::callAddress(m_number));
}

void TRVQueryToolScaffold::openOrderForm(TRVQueryToolRules::OrderForm form)
{
    // Without a login the order form is not opened: the notification is posted and the request is
    // dropped, so the user has to ask for the form again.
    if (!m_screen->DCManager().isLogin()) {
        platform::NotificationCenter::defaultCenter().post(TRVNotificationNames::LoginViewControllerTransfer);
        return;
    }
    int regionType = 0;
    // The reverse of orderFormForRegion: the number indexes the orderForms makers, so their order
    // must stay mainland, HMT, overseas. None returns before the lookup.
    switch (form) {
    case TRVQueryToolRules::OrderForm::Mainland:
        regionType = 0;
        break;
    case TRVQueryToolRules::OrderForm::HMT:
        regionType = 1;
        break;
    case TRVQueryToolRules::OrderForm::Overseas:
        regionType = 2;
        break;
    case TRVQueryToolRules::OrderForm::None:
        return;
    }
    TRVBaseViewController* orderForm = TRVRegionScreens::make(TRVRegionScreens::makers().orderForms[regionType]);
    TRVPageUtility::pushViewController(orderForm, m_screen, true);
}

void TRVQueryToolScaffold::pickRegion(int owner, int moduleType, TRVAddressPickerViewDelegate* delegate,
                                      const std::optional<TRVRegionPersistentData>& otherEnd)
{
    auto* picker = new TRVAddressPickerViewController;
    // The picker is fully set up before it is pushed, so it has its delegate, owner and other end
    // by the time it appears.
    picker->setDelegate(delegate);
    picker->setAddressOwner(owner);
    picker->setModuleType(moduleType);
    picker->setFirstOwnerAddress(otherEnd);
    TRVPageUtility::pushViewController(picker, m_screen, true);
}

QWidget* TRVQueryToolScaffold::sectionHeader(int width, int height, const QRect& labelRect, const QString& text)
{
    // Created without a parent, so whoever receives the header must take it over.
    auto* header = new ui::View;
    header->resize(width, height);
    header->setBackgroundColor(QColor(235, 235, 241));
    auto* label = new ui::Label(text, header);
    label->setObjectName(QStringLiteral("headerLabel"));
    label->setFont(ui::Font::system(14));
    label->setTextColor(QColor(109, 109, 114));
    label->setGeometry(labelRect);
    return header;
}

QWidget* TRVQueryToolScaffold::historyHeader(int width, int height, const QRect& labelRect, const QString& text,
                                             const QObject* receiver, std::function<void()> clear)
{
    QWidget* header = sectionHeader(width, height, labelRect, text);
    auto* button = new ui::Button(ui::Button::Type::Custom, header);
    button->setObjectName(QStringLiteral("clearHistoryButton"));
    // The button stands at 235 to 315 whatever the header's width, so labelRect should end before
    // 235 to stay clear of it.
    button->setGeometry(235, 0, 80, 35);
    button->setTitle(TRVLocalizedString("清空全部"));
    button->setTitleColor(Qt::black);
    button->setFont(ui::Font::system(14));
    button->setContentAlignment(ui::Button::Alignment::Right);
    // The receiver is the connection's context: once it is destroyed Qt drops the connection, and
    // the callback cannot run on a dead screen.
    QObject::connect(button, &ui::Button::clicked, receiver, std::move(clear));
    return header;
}

ui::TableViewCell* TRVQueryToolScaffold::answerCell(int width, int height, const QString& title)
{
    // Finds the largest size from 14 down to 11 whose line spacing fits AnswerLineHeight, falling
    // back to 10. Being static, it is measured once and reused for later cells.
    static const int fitted = [] {
        for (int points = 14; points > 10; --points) {
            if (QFontMetrics(ui::Font::system(points)).lineSpacing() <= AnswerLineHeight)
                return points;
        }
        return 10;
    }();
    ui::TableViewCell* cell = plainCell(width, height);
    ui::Label* text = label(TRVQueryToolRules::answerText(title), QRect(20, 0, 280, height), fitted, cell->contentView());
    text->setObjectName(QStringLiteral("resultLabel"));
    // Integer division: the height must be a whole multiple of AnswerLineHeight, one per line
    // counted by answerLineCount, for all the lines to show.
    text->setNumberOfLines(height / AnswerLineHeight);
    return cell;
}

ui::TableViewCell* TRVQueryToolScaffold::richTextCell(int width, int height, const QString& html,
                                                      QPointer<ui::TextView>& view)
{
    ui::TableViewCell* cell = plainCell(width, height);
    // The caller's QPointer receives the view but does not own it; it turns null when the cell
    // deletes its child.
    view = new ui::TextView(cell->contentView());
    view->setObjectName(QStringLiteral("resultView"));
    view->setGeometry(10, 0, width - 20, height);
    view->setEditable(false);
    view->setBackgroundColor(Qt::transparent);
    view->setFont(ui::Font::system(14));
    view->setHtml(html);
    return cell;
}

ui::PickerView* TRVQueryToolScaffold::bottomPicker(QWidget* root, const QString& name, int height,
                                                   ui::PickerViewDataSource* dataSource, ui::PickerViewDelegate* delegate)
{
    auto* picker = new ui::PickerView(root);
    picker->setObjectName(name);
    // Starts just below the visible area, where slidePicker(up = false) also leaves it; it is out
    // of sight until slid up.
    picker->setGeometry(0, ui::Screen::contentBounds().height(), ui::Screen::contentBounds().width(), height);
    // Qt child widgets do not fill their background by default, so without this the white palette
    // would not be painted and the screen would show through.
    picker->setAutoFillBackground(true);
    QPalette palette = picker->palette();
    palette.setColor(QPalette::Window, Qt::white);
    picker->setPalette(palette);
    picker->setDataSource(dataSource);
    picker->setDelegate(delegate);
    // Loads the rows once both the data source and the delegate are in place.
    picker->reloadAllComponents();
    picker->show();
    return picker;
}

void TRVQueryToolScaffold::slidePicker(ui::PickerView* picker, bool up, int ms)
{
    // Starting from the present position lets a slide begin without a jump even if an earlier one
    // stopped halfway. With a bottom of 568 and a height of 216, sliding up goes from 568 to 352
    // and passes 460 at t = 0.5.
    const int from = picker->y();
    const int bottom = ui::Screen::contentBounds().height();
    const int to = up ? bottom - picker->height() : bottom;
    // Siblings added after the picker would otherwise cover it.
    picker->raise();
    // The picker may be deleted while the animation runs; the guarded pointer then turns the
    // remaining steps into no-ops.
    QPointer<ui::PickerView> target = picker;
    ui::Animation::start(picker, ms, [target, from, to](qreal t) {
        if (target)
            target->move(target->x(), from + qRound((to - from) * t));
    });
}

ui::Button* TRVQueryToolScaffold::outlinedButton(const QString& title, const QColor& colour, QWidget* parent)
{
    auto* button = new ui::Button(ui::Button::Type::Custom, parent);
    button->setTitle(title);
    button->setTitleColor(colour);
    button->setFont(ui::Font::system(14));
    button->setBackgroundColor(Qt::white);
    button->setCornerRadius(4);
    button->setBorder(1, colour);
    return button;
}

TRVQueryToolScaffold::FootButtons TRVQueryToolScaffold::footButtons(QWidget* root, int width, int footTop)
{
    FootButtons made;
    made.hotline = outlinedButton(TRVLocalizedString("拨打客服电话"), orange(), root);
    made.hotline->setObjectName(QStringLiteral("hotlineBtn"));
    // For a width of 320 the two buttons span 10 to 155 and 165 to 310, leaving 10 at the sides
    // and between them.
    made.hotline->setGeometry(10, footTop + 10, width / 2 - 15, 36);
    made.orderForm = outlinedButton(TRVLocalizedString("我要寄件"), red(), root);
    made.orderForm->setObjectName(QStringLiteral("filloderBtn"));
    made.orderForm->setGeometry(width / 2 + 5, footTop + 10, width / 2 - 15, 36);
    return made;
}

ui::TableView* TRVQueryToolScaffold::list(QWidget* root, const QString& name,
                                          ui::TableViewDataSource* dataSource,
                                          ui::TableViewDelegate* delegate)
{
    auto* table = new ui::TableView(ui::TableView::Style::Plain, root);
    table->setObjectName(name);
    table->setDataSource(dataSource);
    table->setDelegate(delegate);
    // A child added to a parent that is already visible stays hidden until it is shown.
    table->show();
    return table;
}

// The cell has no parent yet: it belongs to the caller until handed to a table or to rowHeightOf.
ui::TableViewCell* TRVQueryToolScaffold::plainCell(int width, int height)
{
    auto* cell = new ui::TableViewCell(ui::TableViewCell::Style::Default,
                                       QStringLiteral("QueryConditionCellIdentifier"));
    cell->resize(width, height);
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    return cell;
}

ui::Button* TRVQueryToolScaffold::queryButton(QWidget* parent, const QRect& frame, bool enabled)
{
    auto* button = new ui::Button(ui::Button::Type::Custom, parent);
    button->setObjectName(QStringLiteral("queryButton"));
    button->setGeometry(frame);
    button->setCornerRadius(5);
    button->setTitle(TRVLocalizedString("查询"));
    button->setTitleColor(Qt::white);
    button->setFont(ui::Font::boldSystem(14));
    // Goes through the shared setter so that the first colour and the enabled state agree, as they
    // do after later changes.
    setQueryButtonEnabled(button, enabled);
    return button;
}

void TRVQueryToolScaffold::setQueryButtonEnabled(ui::Button* button, bool enabled)
{
    // Lets a screen update the state while its button does not exist.
    if (!button)
        return;
    button->setEnabled(enabled);
    button->setBackgroundColor(enabled ? red() : lightGrey());
}

ui::Label* TRVQueryToolScaffold::label(const QString& text, const QRect& frame, int size, QWidget* parent,
                                       const QColor& colour)
{
    auto* made = new ui::Label(text, parent);
    made->setFont(ui::Font::system(size));
    made->setTextColor(colour);
    made->setGeometry(frame);
    return made;
}

ui::TextField* TRVQueryToolScaffold::placeField(QWidget* parent, const QRect& frame, const QString& placeholder,
                                                const QString& text)
{
    auto* field = new ui::TextField(parent);
    field->setFont(ui::Font::system(14));
    // Disabled because the field displays a chosen place and is not typed into.
    field->setEnabled(false);
    field->setPlaceholderText(placeholder);
    field->setText(text);
    // Grows the field so that a long place name shows whole; placeRowHeight must use the same font
    // size and frame for the row to fit it.
    field->setGeometry(frame.x(), frame.y(), frame.width(),
                       ui::TextField::heightShowingWhole(text, field->font(), frame.size()));
    return field;
}

int TRVQueryToolScaffold::placeRowHeight(int rowHeight, const QRect& frame, const QString& text)
{
    // Adds to the row what the field gains over its frame: if the text needs 50 in a frame 30
    // high, a row of 44 becomes 64.
    return rowHeight + ui::TextField::heightShowingWhole(text, ui::Font::system(14), frame.size()) - frame.height();
}

ui::Button* TRVQueryToolScaffold::infoButton(QWidget* root)
{
    auto* button = new ui::Button(ui::Button::Type::Custom, root);
    button->setObjectName(QStringLiteral("infoBtn"));
    button->setTitle(TRVLocalizedString("优惠价格说明"));
    button->setTitleColor(orange());
    button->setFont(ui::Font::system(13));
    button->setContentAlignment(ui::Button::Alignment::Right);
    return button;
}

void TRVQueryToolScaffold::placeInfoButton(ui::Button* button, int right, int top, int height)
{
    // The right edge stays fixed and longer titles grow to the left: with right at 310, a title
    // needing 180 starts at 130, and one needing 100 gets the minimum of 140 and starts at 170.
    const int width = qMax(140, button->sizeThatFits().width());
    button->setGeometry(right - width, top, width, height);
}

PreferentialViewController* TRVQueryToolScaffold::presentPreferential(TRVSecondPopupDelegate* delegate)
{
    auto* popup = new PreferentialViewController;
    popup->setDelegate(delegate);
    m_screen->presentPopup(popup, ui::PopupAnimation::SlideFromBottom);
    return popup;
}

int TRVQueryToolScaffold::rowHeightOf(ui::TableViewCell* cell)
{
    // Takes ownership and deletes the cell, so pass one built just for measuring, never one a
    // table is using.
    const std::unique_ptr<ui::TableViewCell> made(cell);
    return made->height();
}

int TRVQueryToolScaffold::historyLine(QWidget* content, const QString& caption, const QString& value, int top,
                                       int captionWidth, const QString& name)
{
    // A caption longer than its column in another language ("Postal Code")
    // takes the room up to its value rather than losing its end; the value
    // stops short of the row's chevron.
    constexpr int captionLeft = 20;
    constexpr int valueLeft = 100;
    ui::Label* captionLabel = label(caption, QRect(captionLeft, top, captionWidth, 21), 12, content);
    const int needed = qCeil(ui::textAdvance(caption, captionLabel->font()));
    // The caption widens to what it needs, but at most to 80 less the text clearance, so it cannot
    // run into the value at 100.
    if (needed > captionWidth)
        captionLabel->resize(qMin(needed, valueLeft - ui::Screen::textClearance - captionLeft), 21);
    // At most 200 wide, and less in a narrow row so that the clearance at the right edge is kept.
    const int valueWidth = qMin(200, content->width() - ui::Screen::textClearance - valueLeft);
    ui::Label* valueLabel = label(value, QRect(valueLeft, top, valueWidth, HistoryLineHeight), 12, content);
    valueLabel->setObjectName(name);
    // A value wider than its room (a place's three names in English) goes on
    // below, its first line where a single one stands.
    const qreal lineHeight = QFontMetricsF(valueLabel->font()).height();
    const qreal whole = ui::measureText(value, valueLabel->font(), valueWidth).height();
    // The half pixel absorbs rounding between the two measurements, so a single line is not
    // mistaken for a wrapped one.
    if (whole <= lineHeight + 0.5)
        return HistoryLineHeight;
    valueLabel->setNumberOfLines(0);
    valueLabel->setLineBreak(ui::Label::LineBreak::WordWrap);
    // HistoryLineHeight already covers the first line, so only the extra lines are added: with
    // lines of 15, a value wrapped onto two adds 15. The caller gets this height back to place
    // what follows.
    const int height = qCeil(whole + HistoryLineHeight - lineHeight);
    valueLabel->resize(valueWidth, height);
    return height;
}
