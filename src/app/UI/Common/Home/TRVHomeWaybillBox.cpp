/*
 * Runs the waybill number row under the banner, from typing or scanning a number to opening its
 * page. Typed text is filtered through TRVHomeRules, a scanned code arrives by notification, and
 * both end in search(), which opens the page or shows an alert. Beginning or ending an edit goes
 * through setEditing(), which slides the whole body up or down and fades a cover over what lies
 * below the row. All of that movement passes through setTopMargin(), and the margin it keeps is
 * what a resize of the view and the next animation start from.
 */
#include "UI/Common/Home/TRVHomeWaybillBox.h"

#include "Common/TRVDeviceInfo.h"
#include "Common/TRVLocalizedString.h"
#include "Common/TRVNotificationNames.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/CodeScan/TRVCodeScanViewController.h"
#include "UI/Common/Home/TRVHomeRules.h"

#include "NotificationCenter.h"
#include "Scheduler.h"

#include "controllers/BarButtonItem.h"
#include "core/Animation.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/LayoutOnResize.h"
#include "core/Screen.h"
#include "overlays/AlertView.h"

#include <QFontMetricsF>
#include <QtMath>

// The home's view must already have its width, since the row is laid out from it once, here.
// `actions.waybillPage` must be callable, as search() calls it unchecked; `actions.nearShop` may
// be empty.
TRVHomeWaybillBox::TRVHomeWaybillBox(TRVBaseViewController* home, ui::ScrollView* body, int bannerHeight,
                                     const Actions& actions)
    : QObject(home), m_home(home), m_body(body), m_bannerHeight(bannerHeight),
      m_waybillPage(actions.waybillPage)
{
    QWidget* content = body->contentView();
    const int top = bannerHeight;
    const int width = home->view()->width();
    m_waybillView = new ui::View(content);
    m_waybillView->setObjectName(QStringLiteral("waybillView"));
    m_waybillView->setGeometry(0, top, width, RowHeight);
    m_waybillView->setBackgroundColor(Qt::white);

    auto* frame = new ui::View(m_waybillView);
    frame->setObjectName(QStringLiteral("waybillBackgroundView"));
    frame->setGeometry(10, 8, width - 80, 34);
    ui::Layer box;
    box.backgroundColor = QColor(242, 242, 242);
    box.borderWidth = 0.5;
    box.borderColor = QColor(200, 199, 204);
    box.cornerRadius = 4;
    frame->setLayer(box);

    m_waybillTextField = new ui::TextField(frame);
    m_waybillTextField->setObjectName(QStringLiteral("waybillTextField"));
    // The right 51 points belong to the scan button. In a view 320 wide the frame is 240, the
    // field runs from 6 to 189 and the button starts at 189.
    m_waybillTextField->setGeometry(6, 0, frame->width() - 6 - 51, 34);
    m_waybillTextField->setKeyboardType(ui::TextField::KeyboardType::NumberPad);
    m_waybillTextField->setPlaceholderText(TRVLocalizedString("请输入12位运单号"));
    m_waybillTextField->setDelegate(this);

    // The search keeps the keyboard up.
    m_toolbar = new ui::Toolbar;
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    m_toolbar->setGeometry(0, 0, width, ui::Screen::toolbarHeight);
    // The home's own items stay on the left; the flexible space pushes the search to the right
    // end.
    QList<ui::BarButtonItem*> items = actions.leadingToolbarItems;
    items << ui::BarButtonItem::flexibleSpace()
          << ui::BarButtonItem::withTitle(TRVLocalizedString("搜索"), [this] { search(); });
    m_toolbar->setItems(items);
    m_waybillTextField->setInputAccessoryView(m_toolbar);

    m_scanButton = new ui::Button(ui::Button::Type::Custom, frame);
    m_scanButton->setObjectName(QStringLiteral("scanButton"));
    m_scanButton->setGeometry(frame->width() - 51, 0, 51, 34);
    m_scanButton->setImage(ui::Image::named(QStringLiteral("home_waybill_camera")));
    m_scanButton->setImageInsets(QMargins(13, 7, 13, 7));
    // The shared scanner answers by notification, naming the home as the requester.
    connect(m_scanButton, &ui::Button::clicked, this, [this] {
        TRVCodeScanViewController* scanner = TRVCodeScanViewController::shared();
        // Set at each tap, because the scanner is shared and may still carry another screen's
        // name. scanFinished() compares this name.
        scanner->setRequesterClassName(m_home->className());
        TRVPageUtility::pushViewController(scanner, m_home, true);
    });

    m_waybillViewRightButton = new ui::Button(ui::Button::Type::Custom, m_waybillView);
    m_waybillViewRightButton->setObjectName(QStringLiteral("waybillViewRightButton"));
    m_waybillViewRightButton->setGeometry(width - 66, 0, 60, RowHeight);
    // Must come after the geometry is set, because the title's width is capped at the button's.
    setRightButtonEditing(false);
    // `nearShop` is captured by value, as `actions` need not outlive the constructor. The one
    // button has two jobs: it cancels while the field is edited and opens the nearby points
    // otherwise.
    connect(m_waybillViewRightButton, &ui::Button::clicked, this, [this, nearShop = actions.nearShop] {
        if (m_waybillTextField->isEditing())
            m_home->endEditing();
        else if (nearShop)
            nearShop();
    });

    // Over everything below the box while it is edited; a tap ends the editing.
    m_coverView = new ui::Button(ui::Button::Type::Custom, home->view());
    // A child of the home's view, not of the scrolling content, so it does not scroll away with
    // the body.
    m_coverView->setObjectName(QStringLiteral("coverView"));
    m_coverView->setBackgroundColor(Qt::black);
    m_coverView->hide();
    connect(m_coverView, &ui::Button::clicked, this, [this] { m_home->endEditing(); });

    // Needs both the body and the cover, so it comes after they are made.
    setTopMargin(TRVDeviceInfo::statusBarHeight());
    // The navigation bar comes and goes with the pushes: the body follows the view's height.
    ui::layoutOnResize(home->view(), [this] { setTopMargin(m_topMargin); });
    platform::NotificationCenter::defaultCenter().addObserver(
        this, TRVNotificationNames::CodeScanFinished,
        [this](const platform::Notification& notification) { scanFinished(notification); });
}

// Moves the body and keeps the cover's top edge just under the waybill row.
void TRVHomeWaybillBox::setTopMargin(double margin)
{
    m_topMargin = margin;
    QWidget* view = m_home->view();
    const int top = qRound(margin);
    // The bottom edge stays at the view's bottom whatever the margin. In a view 568 high, a margin
    // of 20 gives a height of 548 and a margin of -130 gives 698.
    m_body->setGeometry(0, top, view->width(), view->height() - top);
    const int coverTop = top + m_bannerHeight + RowHeight;
    // A view too short to reach below the row gets a cover of no height, not a negative one.
    m_coverView->setGeometry(0, coverTop, view->width(), qMax(0, view->height() - coverTop));
}

bool TRVHomeWaybillBox::shouldChangeCharacters(ui::TextField* field, int location, int length,
                                               const QString& replacement)
{
    if (field != m_waybillTextField)
        return true;
    // Judges the text as it would become, before the field changes; a refused change leaves the
    // field as it was.
    return TRVHomeRules::acceptsWaybillChange(field->text(), location, length, replacement);
}

void TRVHomeWaybillBox::didBeginEditing(ui::TextField* field)
{
    if (field == m_waybillTextField)
        setEditing(true);
}

void TRVHomeWaybillBox::didEndEditing(ui::TextField* field)
{
    if (field == m_waybillTextField)
        setEditing(false);
}

bool TRVHomeWaybillBox::shouldReturn(ui::TextField* field)
{
    if (field != m_waybillTextField)
        return true;
    // Unlike the toolbar's search, the return key gives up the keyboard before the page or the
    // alert appears.
    field->resignFirstResponder();
    search();
    return true;
}

void TRVHomeWaybillBox::search()
{
    const QString number = m_waybillTextField->text();
    // Only the length is tested here; the digits are checked as they are typed. With 11 characters
    // the alert shows and the text stays for correction.
    if (number.size() == TRVHomeRules::kWaybillLength) {
        TRVPageUtility::pushViewController(m_waybillPage(number), m_home, true);
        return;
    }
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVLocalizedString("请输入12位运单号"),
                                    TRVLocalizedString("确定"));
    alert->show(m_home.data());
}

// One search a scan, once the scanner has left.
void TRVHomeWaybillBox::scanFinished(const platform::Notification& notification)
{
    // An answer meant for another requester, or one that carries no result, leaves the field
    // alone.
    if (notification.userInfo.value(QStringLiteral("className")).toString() != m_home->className() ||
        notification.object.isNull())
        return;
    const QVariantList codes = notification.object.toList();
    if (codes.isEmpty())
        return;
    // When one scan yields several codes the last one counts, and it replaces whatever was typed.
    m_waybillTextField->setText(codes.last().toString());
    // search() reads the field when the delay ends, not now.
    platform::after(
        ScanSearchDelayMs, [this] { search(); }, this);
}

void TRVHomeWaybillBox::setRightButtonEditing(bool editing)
{
    ui::Button* button = m_waybillViewRightButton;
    if (editing) {
        button->setFont(ui::Font::system(15));
        button->setTitle(TRVLocalizedString("取消"));
        // The same button serves both states, so the picture and insets of the resting look must
        // be cleared here.
        button->setImage(ui::Image());
        button->setImageInsets(QMargins());
        button->setTitleInsets(QMargins());
    } else {
        const QString title = TRVLocalizedString("附近服务点");
        const ui::Image pin = ui::Image::named(QStringLiteral("home_waybill_location"));
        button->setFont(ui::Font::system(10));
        button->setTitle(title);
        button->setImage(pin);
        // The pin centred above the title. This kit moves a picture or title by the
        // whole difference of its insets (the phone by half of it) and sets the
        // two side by side, so each moves half the other's width towards the middle.
        const int titleWidth =
            qMin(button->width(), qCeil(QFontMetricsF(ui::Font::system(10)).horizontalAdvance(title)));
        // A title 60 wide moves the pin 30 to the right, and a pin 16 wide moves the title 8 to
        // the left. The 5 lifts the pin and the 12 lowers the title.
        button->setImageInsets(QMargins(titleWidth / 2, 0, 0, 5));
        button->setTitleInsets(QMargins(0, 12, pin.size().width() / 2, 0));
    }
    button->setTitleColor(QColor(190, 190, 190));
}

void TRVHomeWaybillBox::setEditing(bool editing)
{
    m_scanButton->setVisible(!editing);
    setRightButtonEditing(editing);
    // Two animations running at once would both set the margin and pull the body to and fro.
    ui::Animation::cancel(m_editingAnimation);
    const double rest = TRVDeviceInfo::statusBarHeight();
    // Starts from where the body is now, so an edit ended halfway through the slide turns back
    // without a jump.
    const double fromMargin = m_topMargin;
    // Raised by the banner's height, the body puts the row where the banner was: with a rest of 20
    // and a banner of 150 the margin goes to -130, and the row lands at 20, just under the status
    // strip.
    const double toMargin = editing ? rest - m_bannerHeight : rest;
    const qreal fromAlpha = editing ? 0 : CoverAlpha;
    const qreal toAlpha = editing ? CoverAlpha : 0;
    // Set before the cover is shown, so it does not flash up at an earlier opacity.
    ui::setAlpha(m_coverView, fromAlpha);
    m_coverView->show();
    m_coverView->raise();
    // The callbacks may run after the box is destroyed; the guarded pointer turns them into
    // no-ops.
    QPointer<TRVHomeWaybillBox> self(this);
    m_editingAnimation = ui::Animation::start(
        this, EditingAnimationMs,
        [self, fromMargin, toMargin, fromAlpha, toAlpha](qreal t) {
            if (!self)
                return;
            // Halfway from 20 to -130 the margin is -55. The cover's place follows it, while its
            // opacity is set separately.
            self->setTopMargin(fromMargin + (toMargin - fromMargin) * t);
            ui::setAlpha(self->m_coverView, fromAlpha + (toAlpha - fromAlpha) * t);
        },
        [self, editing] {
            if (!self)
                return;
            // Forgets the finished animation, so the next setEditing() does not try to cancel it.
            self->m_editingAnimation = 0;
            // Fading alone is not enough: a fully clear cover left in place would still take the
            // taps meant for the tiles.
            if (!editing)
                self->m_coverView->hide();
        });
}
