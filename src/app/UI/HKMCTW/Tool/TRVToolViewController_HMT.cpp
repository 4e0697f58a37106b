/*
 * Shows four tiles in a two by two grid and pushes a new screen when one is tapped. Each tile
 * comes from entry, which returns the button and hands its caption label back through a reference;
 * viewDidLoad places the tiles and connects each to its goTo method. Nothing is passed to the
 * opened screens and no pointer to them is kept.
 */
#include "UI/HKMCTW/Tool/TRVToolViewController_HMT.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/HKMCTW/Tool/Freight/TRVFreightViewController_HMT.h"
#include "UI/Mainland/LanxService/TRVServiceViewController.h"
#include "UI/Mainland/Tool/Rate/TRVRateViewController.h"
#include "UI/Mainland/Tool/TRVRangeViewController.h"
#include "UI/Mainland/Tool/TRVToolViewController.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/View.h"

namespace {
constexpr int kToolHmtTileWidth = 159;
constexpr int kToolHmtTileHeight = 100;
constexpr int kToolHmtGap = 1;
} // namespace

TRVToolViewController_HMT::TRVToolViewController_HMT(QObject* parent) : TRVBaseViewController(parent) {}

// The label is an out parameter: entry creates it as a child of the button, so it is deleted with
// the button and the caller's QPointer then turns null.
ui::Button* TRVToolViewController_HMT::entry(QWidget* parent, const char* name, const QRect& frame, const char* image,
                                             const QString& caption, QPointer<ui::Label>& label, bool pressColour)
{
    auto* button = new ui::Button(ui::Button::Type::Custom, parent);
    button->setObjectName(QString::fromLatin1(name) + QStringLiteral("Btn"));
    button->setGeometry(frame);
    button->setBackgroundColor(Qt::white);
    button->setImage(ui::Image::named(QString::fromLatin1(image)));
    // Keeps the bottom 26 of the tile free of the picture. The caption starts 34 above the lower
    // edge, so in a tile 100 high it covers 66 to 86.
    button->setImageInsets(QMargins(0, 0, 0, 26));
    button->setAdjustsImageWhenHighlighted(false);
    label = new ui::Label(caption, button);
    label->setObjectName(QString::fromLatin1(name) + QStringLiteral("TitleLabel"));
    label->setFont(ui::Font::system(14));
    label->setTextColor(QColor(109, 109, 114));
    label->setTextAlignment(Qt::AlignCenter);
    label->setGeometry(0, frame.height() - 34, frame.width(), 20);
    // Without this the label would take the taps that land on the caption, and the button beneath
    // would miss them.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The service tile passes false and so stays white while held.
    if (pressColour) {
        // Grey while held; white again when let go, inside (after the push) or outside.
        connect(button, &ui::Button::pressed, button,
                [button] { button->setBackgroundColor(TRVToolViewController::pressedColor()); });
        connect(button, &ui::Button::released, button, [button] { button->setBackgroundColor(Qt::white); });
    }
    return button;
}

void TRVToolViewController_HMT::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("工具"));
    // The grid's grey background is what draws the dividing lines: the white tiles leave gaps
    // through which it shows.
    auto* grid = new ui::View(QRect(0, 10, view()->width(), 2 * kToolHmtTileHeight + kToolHmtGap), view());
    grid->setBackgroundColor(QColor(224, 224, 224));
    const auto cell = [](int column, int row) {
        // Column 1 starts at 159 + 2 = 161 and is 160 wide, ending at 321. Row 1 starts at 100 + 1
        // = 101 and ends at 201, the height given to the grid. Change the constants together with
        // that height.
        return QRect(column * (kToolHmtTileWidth + 2 * kToolHmtGap), row * (kToolHmtTileHeight + kToolHmtGap),
                     kToolHmtTileWidth + (column == 0 ? 0 : 1), kToolHmtTileHeight);
    };
    m_freightBtn = entry(grid, "freight", cell(0, 0), "tool_freight", TRVLocalizedString("运费查询"), m_freightTitleLabel, true);
    m_rangeBtn = entry(grid, "range", cell(1, 0), "tool_range", TRVLocalizedString("服务范围"), m_rangeTitleLabel, true);
    m_rateBtn = entry(grid, "rate", cell(0, 1), "tool_rate", TRVLocalizedString("汇率查询"), m_rateTitleLabel, true);
    m_serviceBtn =
        entry(grid, "service", cell(1, 1), "tool_service", TRVLocalizedString("服务介绍"), m_serviceTitleLabel, false);
    connect(m_freightBtn, &ui::Button::clicked, this, &TRVToolViewController_HMT::goToFreightPage);
    connect(m_rangeBtn, &ui::Button::clicked, this, &TRVToolViewController_HMT::goToRangePage);
    connect(m_rateBtn, &ui::Button::clicked, this, &TRVToolViewController_HMT::goToRatePage);
    connect(m_serviceBtn, &ui::Button::clicked, this, &TRVToolViewController_HMT::goToServicePage);
    grid->show();
}

void TRVToolViewController_HMT::goToFreightPage()
{
    TRVPageUtility::pushViewController(new TRVFreightViewController_HMT, this, true);
}

void TRVToolViewController_HMT::goToRangePage()
{
    // This is the shared range screen, not TRVRangeViewController_HMT.
    TRVPageUtility::pushViewController(new TRVRangeViewController, this, true);
}

void TRVToolViewController_HMT::goToRatePage()
{
    TRVPageUtility::pushViewController(new TRVRateViewController, this, true);
}

void TRVToolViewController_HMT::goToServicePage()
{
    TRVPageUtility::pushViewController(new TRVServiceViewController, this, true);
}
