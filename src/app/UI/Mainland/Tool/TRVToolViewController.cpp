/*
 * Builds the grid of tool tiles and opens a screen for each tap. viewDidLoad creates seven tiles
 * through addTile, which styles a button with its caption, ties it to one of the goTo methods and
 * files both widgets by name. Two tiles share one cell, so the country code decides at the end of
 * viewDidLoad which of them stays visible. Each goTo method creates a new screen and pushes it
 * from this page.
 */
#include "UI/Mainland/Tool/TRVToolViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"
#include "DataController/TRVDataControllerManager.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/TRVWebViewController.h"
#include "UI/HKMCTW/Tool/Freight/TRVFreightViewController_HMT.h"
#include "UI/Mainland/LanxService/TRVServiceViewController.h"
#include "UI/Mainland/Tool/Rate/TRVRateViewController.h"
#include "UI/Mainland/Tool/TRVForbiddenViewController.h"
#include "UI/Mainland/Tool/TRVRangeViewController.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/View.h"
#include "scroll/ScrollView.h"
#include "core/Screen.h"

namespace {
constexpr int kTileWidth = 106;
constexpr int kTileHeight = 100;
constexpr int kGap = 1;
// The step from one cell to the next is the tile size plus the gap: cell(1, 1) starts at x 107, y
// 101. Three columns take 3 * 106 + 2 = 320 pixels. The one-pixel gaps let the grid's grey
// background through as divider lines.
QRect cell(int column, int row) { return QRect(column * (kTileWidth + kGap), row * (kTileHeight + kGap), kTileWidth, kTileHeight); }
} // namespace

TRVToolViewController::TRVToolViewController(QObject* parent) : TRVBaseViewController(parent) {}

QString TRVToolViewController::assistantUrl()
{
    // The two parts are joined as they are, so the server root has to end with a slash.
    return TRVSystemURLPersistentData::builtInServerRoot() + QStringLiteral("mobile/cn/sc/dynamic_functions/time/time.html");
}

// The name is the prefix of both object names and the key in m_tiles and m_captions, so it must be
// unique: a second tile of the same name would replace the first in the maps while both stayed on
// screen. The open argument is a pointer to a member function, called on this page when the button
// is clicked.
ui::Button* TRVToolViewController::addTile(QWidget* parent, const QString& name, const QRect& frame, const char* image,
                                           const QString& caption, void (TRVToolViewController::*open)(), bool pressColour)
{
    auto* button = new ui::Button(ui::Button::Type::Custom, parent);
    button->setObjectName(name + QStringLiteral("Btn"));
    button->setGeometry(frame);
    button->setBackgroundColor(Qt::white);
    button->setImage(ui::Image::named(QString::fromLatin1(image)));
    // The bottom inset moves the picture up, away from the caption.
    button->setImageInsets(QMargins(0, 0, 0, 26));
    button->setAdjustsImageWhenHighlighted(false);
    auto* title = new ui::Label(caption, button);
    title->setObjectName(name + QStringLiteral("TitleLabel"));
    title->setFont(ui::Font::system(14));
    title->setTextColor(QColor(109, 109, 114));
    title->setTextAlignment(Qt::AlignCenter);
    // A caption too long for the tile's one line (an English one) takes a
    // second line above it, under the picture, instead of being cut; its
    // letters keep clear of the dividers and the screen's edge beside the tile,
    // with a pixel more for the smoothing at a glyph's edge ("Customs Help").
    title->setNumberOfLines(2);
    title->setLineBreak(ui::Label::LineBreak::WordWrap);
    const int inset = ui::Screen::textClearance + 1;
    // Measured at the same width the label gets below; with another width the number of lines
    // could differ and the text be cut. One line takes at least 20 pixels.
    const int titleHeight = qMax(20, title->heightForWidth(frame.width() - 2 * inset));
    // The caption grows upwards from a fixed bottom, 14 pixels above the tile's edge: in a tile
    // 100 high, a 20-pixel caption runs from 66 to 86 and a 40-pixel one from 46 to 86.
    title->setGeometry(inset, frame.height() - 14 - titleHeight, frame.width() - 2 * inset, titleHeight);
    // The label lies over the button, so it lets the mouse through and a press on the words counts
    // as a press on the tile.
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (pressColour) {
        // Grey while held; white again when let go, inside (after the push) or outside.
        connect(button, &ui::Button::pressed, button, [button] { button->setBackgroundColor(pressedColor()); });
        connect(button, &ui::Button::released, button, [button] { button->setBackgroundColor(Qt::white); });
    }
    connect(button, &ui::Button::clicked, this, [this, open] { (this->*open)(); });
    m_tiles.insert(name, button);
    m_captions.insert(name, title);
    return button;
}

void TRVToolViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("工具"));
    m_scrollView = new ui::ScrollView(view());
    m_scrollView->setObjectName(QStringLiteral("scrollView"));
    m_scrollView->setGeometry(ui::Screen::contentBounds());
    QWidget* content = m_scrollView->contentView();
    // The grid starts with room for three rows, 302 pixels, and is cut to the two used rows once
    // the tiles are in place.
    auto* grid = new ui::View(QRect(0, 10, view()->width(), 3 * kTileHeight + 2 * kGap), content);
    grid->setBackgroundColor(QColor(224, 224, 224));

    addTile(grid, QStringLiteral("freight"), cell(0, 0), "tool_freight", TRVLocalizedString("运费查询"),
            &TRVToolViewController::goToFreightPage, true);
    addTile(grid, QStringLiteral("range"), cell(1, 0), "tool_range", TRVLocalizedString("服务范围"),
            &TRVToolViewController::goToRangePage, true);
    addTile(grid, QStringLiteral("rate"), cell(2, 0), "tool_rate", TRVLocalizedString("汇率查询"),
            &TRVToolViewController::goToRatePage, true);
    addTile(grid, QStringLiteral("service"), cell(0, 1), "tool_service", TRVLocalizedString("服务介绍"),
            &TRVToolViewController::goToServicePage, false);

    // The two groups hold the forbidden-items and transit-time tiles, which only
    // the mainland and the United States offer; the customs assistant, which
    // the others are offered instead, takes the forbidden-items place.
    addTile(grid, QStringLiteral("assistant"), cell(1, 1), "tool_assistant", TRVLocalizedString("清关助手"),
            &TRVToolViewController::goToAssistantPage, true);
    // Created after the assistant tile and in the same cell, so this group is stacked above it.
    // Its tile is positioned relative to the group, hence the 0, 0 origin, and hiding the group
    // hides the tile with it.
    m_containerView1 = new ui::View(cell(1, 1), grid);
    m_containerView1->setObjectName(QStringLiteral("containerView1"));
    addTile(m_containerView1, QStringLiteral("forbidden"), QRect(0, 0, kTileWidth, kTileHeight), "tool_forbidden",
            TRVLocalizedString("禁寄品"), &TRVToolViewController::goToForbiddenPage, true);
    m_containerView2 = new ui::View(cell(2, 1), grid);
    m_containerView2->setObjectName(QStringLiteral("containerView2"));
    addTile(m_containerView2, QStringLiteral("aging"), QRect(0, 0, kTileWidth, kTileHeight), "tool_aging",
            TRVLocalizedString("时效查询"), &TRVToolViewController::goToAgingPage, true);

    const int country = DCManager().countryCode();
    // Codes 0 and 4 keep both groups and hide the assistant beneath the first. With any other code
    // both groups go, which uncovers the assistant in cell(1, 1) and leaves cell(2, 1) as plain
    // grey background.
    if (country == 0 || country == 4) {
        m_tiles.value(QStringLiteral("forbidden"))->show();
        m_tiles.value(QStringLiteral("aging"))->show();
        m_tiles.value(QStringLiteral("assistant"))->hide();
    } else {
        m_containerView1->hide();
        m_containerView2->hide();
    }
    // Two rows and one gap make 2 * 100 + 1 = 201 pixels. This has to come before the content
    // size, which is worked out from the grid's final geometry.
    grid->resize(grid->width(), 2 * kTileHeight + kGap);
    // QRect::bottom() is top + height - 1, so a grid at y 10 and 201 high gives 210, and the
    // scrolled content is 220 pixels tall.
    m_scrollView->setContentSize(QSize(view()->width(), grid->geometry().bottom() + 10));
    m_scrollView->show();
}

// Opens the TRVFreightViewController_HMT screen for every country, as no country is checked here.
void TRVToolViewController::goToFreightPage()
{
    TRVPageUtility::pushViewController(new TRVFreightViewController_HMT, this, true);
}

void TRVToolViewController::goToRangePage() { TRVPageUtility::pushViewController(new TRVRangeViewController, this, true); }

void TRVToolViewController::goToForbiddenPage()
{
    TRVPageUtility::pushViewController(new TRVForbiddenViewController, this, true);
}

void TRVToolViewController::goToRatePage() { TRVPageUtility::pushViewController(new TRVRateViewController, this, true); }

void TRVToolViewController::goToAgingPage()
{
    // The address is read from the persistent manager on each tap, so a value changed in the
    // meantime is used the next time the page is opened.
    TRVPageUtility::pushViewController(
        new TRVWebViewController(TRVLocalizedString("时效查询"), TRVPersistentManager::getInstance().effectiveTimeUrl()),
        this, true);
}

// Unlike the transit-time page, this address is built from the built-in server root and does not
// come from the persistent manager.
void TRVToolViewController::goToAssistantPage()
{
    TRVPageUtility::pushViewController(new TRVWebViewController(TRVLocalizedString("清关助手"), assistantUrl()), this, true);
}

void TRVToolViewController::goToServicePage()
{
    TRVPageUtility::pushViewController(new TRVServiceViewController, this, true);
}
