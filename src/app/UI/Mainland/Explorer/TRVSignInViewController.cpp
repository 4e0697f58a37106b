/*
 * Shows a member's points and performs the daily check-in. Appearing requests the status, whose
 * callback fills the total and the button; a tap sends the check-in, whose callback replaces the
 * rule text with the result. Both callbacks claim their answer by ticket, then check its type and
 * that the view is loaded, before touching a widget. The Discover tab keeps this screen between
 * visits, so what is displayed lasts until a new answer or memberDidChange alters it.
 */
#include "UI/Mainland/Explorer/TRVSignInViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Privilege/DataModel/UI/TRVPrivilegeScoreOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Mainland/Explorer/TRVExplorerRules.h"
#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/Base/TRVGrowingText.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Screen.h"
#include "core/TextMeasure.h"
#include "core/View.h"
#include "core/Image.h"

#include <QtMath>

namespace {

void showServerMessage(ui::ViewController* screen, const TRVOutputUIData& data)
{
    TRVMessageAlert::showMessageOf(screen, data);
}

} // namespace

TRVSignInViewController::TRVSignInViewController(QObject* parent)
    : TRVBaseViewController(parent)
{
}

TRVSignInViewController::~TRVSignInViewController() { resignDataControllerListener(); }

void TRVSignInViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("签到送积分"));
    QWidget* root = view();
    const int width = root->width();
    auto* caption = new ui::Label(TRVLocalizedString("可用积分"), root);
    caption->setFont(ui::Font::system(14));
    caption->setTextColor(QColor(109, 109, 114));
    caption->setGeometry(20, 20, 100, 20);
    // The dots stand in until an answer brings the total.
    m_integralLbl = new ui::Label(QStringLiteral("..."), root);
    m_integralLbl->setObjectName(QStringLiteral("integralLbl"));
    m_integralLbl->setTextColor(TRVColors::kRed);
    // The points take the row's whole width (the check-in button begins below
    // it), in large figures; a total of many (the server counts them in 64
    // bits, nineteen digits) takes a smaller size and still reads whole.
    m_integralLbl->setGeometry(20, 42, width - 40, 32);
    TRVGrowingText::fitsItsLine(m_integralLbl, 24, true);

    m_signInBtn = new ui::Button(ui::Button::Type::Custom, root);
    m_signInBtn->setObjectName(QStringLiteral("signInBtn"));
    m_signInBtn->setGeometry(0, 90, width, 160);
    m_signInBtn->setBackgroundColor(QColor(255, 236, 200));
    connect(m_signInBtn, &ui::Button::clicked, this, &TRVSignInViewController::signInBtnPressed);
    // A child of the button, so its coordinates are relative to the button and not to the page.
    m_signInLbl = new ui::Label(m_signInBtn);
    m_signInLbl->setObjectName(QStringLiteral("signInLbl"));
    m_signInLbl->setTextColor(QColor(140, 70, 0));
    // The label is still empty and measures 0, so it gets the full 90 asked for: in a button 320
    // wide it starts at (320 - 90) / 2 = 115.
    placeSignInLabel(90);

    // The coin and the note occupy the same strip as m_infoGroupView (top 265, height 40). They
    // start hidden, and the code that shows one side must hide the other or they overlap.
    m_goldIV = new ui::ImageView(ui::Image::named(QStringLiteral("sign_in_gold")), root);
    m_goldIV->setObjectName(QStringLiteral("goldIV"));
    m_goldIV->setGeometry(20, 265, 40, 40);
    m_goldIV->hide();
    m_noteLbl = new ui::Label(root);
    m_noteLbl->setObjectName(QStringLiteral("noteLbl"));
    m_noteLbl->setFont(ui::Font::system(13));
    m_noteLbl->setNumberOfLines(0);
    m_noteLbl->setGeometry(70, 265, width - 90, 40);
    m_noteLbl->hide();
    // The check-in's result in a white box with rounded corners, its lines
    // clear of the box's edges: hidden until there is one.
    m_desBox = new ui::View(QRect(20, 315, width - 40, 60), root);
    m_desBox->setObjectName(QStringLiteral("desBox"));
    m_desBox->setCornerRadius(4);
    m_desBox->setBackgroundColor(Qt::white);
    m_desBox->hide();
    m_desLbl = new ui::Label(m_desBox);
    m_desLbl->setObjectName(QStringLiteral("desLbl"));
    m_desLbl->setFont(ui::Font::system(13));
    m_desLbl->setNumberOfLines(0);
    // The label is inset within the box on both sides, so its width loses the inset twice.
    constexpr int inset = 2 * ui::Screen::textClearance;
    m_desLbl->setGeometry(inset, 0, m_desBox->width() - 2 * inset, m_desBox->height());
    m_desLbl->hide();
    m_infoGroupView = new QWidget(root);
    m_infoGroupView->setObjectName(QStringLiteral("infoGroupView"));
    m_infoGroupView->setGeometry(20, 265, width - 40, 40);
    auto* rule = new ui::Label(TRVLocalizedString("每日签到可领取积分，连续签到积分更多"), m_infoGroupView);
    rule->setFont(ui::Font::system(13));
    rule->setTextColor(QColor(109, 109, 114));
    rule->setGeometry(0, 0, width - 40, 40);
}

// Asks again on every appearance, since the kept screen may show an older status. The widgets stay
// as they are until the answer comes.
void TRVSignInViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    registDataControllerListener();
    answerTickets().hold(DCManager().getCheckStatus());
}

// Returns to the look from before the first answer, so the next member does not see the points or
// result of the last one. The button is enabled again because a successful check-in disables it.
// The label's font and position are left alone; the next status answer sets them.
void TRVSignInViewController::memberDidChange()
{
    // The widgets are created in viewDidLoad, so there is nothing to reset before that.
    if (!isViewLoaded())
        return;
    m_integralLbl->setText(QStringLiteral("..."));
    m_signInLbl->setText(QString());
    m_signInBtn->setBackgroundImage(ui::Image());
    m_signInBtn->setEnabled(true);
    m_goldIV->hide();
    m_noteLbl->hide();
    m_desLbl->hide();
    m_desBox->hide();
    m_infoGroupView->show();
}

// Nothing on the page changes at the tap; the callback draws the result when the server has
// answered.
void TRVSignInViewController::signInBtnPressed()
{
    registDataControllerListener();
    answerTickets().hold(DCManager().earnScoreByCheckin());
}

// The Discover tab asks for the status too: each screen takes only its own.
void TRVSignInViewController::TRVDataController_GetCheckStatusDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return;
    const auto* status = dynamic_cast<const TRVCheckInStatusOutputUIData*>(data);
    if (!status || !isViewLoaded())
        return;
    // A failure shows the server's message and keeps the total and the button as they were.
    if (!status->isSuccess()) {
        showServerMessage(this, *status);
        return;
    }
    m_integralLbl->setText(status->availableScore().value_or(QString()));
    // Text and font must both be set before placeSignInLabel, which measures the one in the other.
    m_signInLbl->setText(TRVExplorerRules::signInButtonText(*status));
    // The finished check-in has a text of two lines, hence the smaller font and the wider minimum
    // of 118. The open one is a single short line, centred with a minimum of 90.
    if (status->checkInStatus()) {
        m_signInLbl->setNumberOfLines(2);
        m_signInLbl->setFont(ui::Font::boldSystem(13));
        m_signInLbl->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        placeSignInLabel(118);
    } else {
        m_signInLbl->setNumberOfLines(1);
        m_signInLbl->setFont(ui::Font::boldSystem(17));
        m_signInLbl->setTextAlignment(Qt::AlignCenter);
        placeSignInLabel(90);
    }
    m_signInBtn->setBackgroundImage(ui::Image::named(QStringLiteral("sign_in_bg")));
}

// The answer carries the new total, so the page is updated without asking for the status again.
void TRVSignInViewController::TRVDataController_EarnScoreByCheckinDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return;
    const auto* points = dynamic_cast<const TRVCheckInPointOutputUIData*>(data);
    if (!points || !isViewLoaded())
        return;
    if (!points->isSuccess()) {
        showServerMessage(this, *points);
        return;
    }
    // A score the server left out becomes an empty string, and the sentences below are then shown
    // with a gap in its place.
    const QString today = points->todayCheckInScore().value_or(QString());
    const QString tomorrow = points->tomorrowCheckInScore().value_or(QString());
    m_integralLbl->setText(points->availableScore().value_or(QString()));
    // The form of arg with several values fills the places in one pass, so a value is not searched
    // for further markers. With 5 and 10 the note reads "今日已签到可领5积分，明日签到可领10积分".
    m_noteLbl->setText(TRVLocalizedString("今日已签到可领%1积分，明日签到可领%2积分").arg(today, tomorrow));
    m_desLbl->setText(
        TRVLocalizedString("您本次成功获得%1积分，明天可领取%2积分。签到最高每天可领取%3积分哦！")
            .arg(today, tomorrow, points->maxCheckInScore().value_or(QString())));
    // The text is cleared so that it does not lie over the success picture.
    m_signInLbl->setText(QString());
    m_signInBtn->setBackgroundImage(ui::Image::named(QStringLiteral("sign_in_success")));
    m_signInBtn->setEnabled(false);
    // The box has to be shown as well as its label: a child stays invisible while its parent is
    // hidden. The rule text then gives up its strip to the coin and the note.
    m_goldIV->show();
    m_noteLbl->show();
    m_desLbl->show();
    m_desBox->show();
    m_infoGroupView->hide();
}

// The button's text sits on the middle of the circle its pictures draw at the centre of the button.
void TRVSignInViewController::placeSignInLabel(int width)
{
    // The points filled in are the server's: a line wider than the design's
    // frame ("明日签到可领10积分" in bold 13) widens it, within the button.
    for (const QString& line : m_signInLbl->text().split(QLatin1Char('\n')))
        width = qMax(width, qCeil(ui::textAdvance(line, m_signInLbl->font())));
    // The upper limit comes last, so it wins over both the requested and the measured width. For
    // example, in a button 320 wide, a request of 118 and a longest line of 150.2 give 151, and
    // the label starts at (320 - 151) / 2 = 84 in whole numbers.
    width = qMin(width, m_signInBtn->width() - 2 * ui::Screen::textClearance);
    // A height of 42 from 58 puts the label's middle at 79, next to the middle of the 160 high
    // button.
    m_signInLbl->setGeometry((m_signInBtn->width() - width) / 2, 58, width, 42);
}
