/*
 * Builds and lays out the parts around a segmented list's table: the band of segments, the table
 * below it, the panel for an empty segment, clear-all buttons and alerts. These are free functions
 * that keep no state; what must follow a resize does so through callbacks registered on the root
 * view. The root needs its size before the first call, and placeTable has to run before
 * emptyPanel, which copies the table's geometry.
 */
#include "UI/Common/PagedList/TRVSegmentedListViews.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Common/TRVOutputUIData.h"
#include "UI/Common/Base/TRVButtonUtility.h"
#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/Base/TRVMessageAlert.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/LayoutOnResize.h"
#include "overlays/AlertView.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"

#include <QPalette>
#include <QPointer>

namespace TRVSegmentedListViews {

void fill(QWidget* view, const QColor& colour)
{
    // A plain child widget doesn't paint its Window colour unless auto-fill is on, so setting the
    // palette alone would show nothing.
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, colour);
    view->setPalette(palette);
}

ui::Button* clearAllBar(QWidget* owner, int width)
{
    auto* button = new ui::Button(ui::Button::Type::Custom, owner);
    // Hidden explicitly, because a child that isn't hidden appears together with its owner, here
    // at the owner's top left corner.
    button->hide();
    button->setObjectName(QStringLiteral("clearButton"));
    button->resize(width, 25);
    button->setTitleColor(QColor(109, 109, 114));
    button->setBackgroundColor(QColor(242, 242, 242));
    button->setFont(ui::Font::system(12));
    button->setTitle(TRVLocalizedString("清空全部"));
    button->setImage(ui::Image::named(QStringLiteral("trash")));
    return button;
}

ui::SegmentedControl* segmentBand(QWidget* root, const QStringList& titles)
{
    // The width is read once, here. With a root 375 wide the segments span 345 from x = 15, and 7
    // above, 30 of control and 7 below fill the 44 of BandHeight.
    const int width = root->width();
    auto* band = new QWidget(root);
    fill(band, Qt::white);
    band->setGeometry(0, 0, width, BandHeight);
    auto* segments = new ui::SegmentedControl(titles, band);
    segments->setObjectName(QStringLiteral("signTypeControl"));
    segments->setTintColor(TRVColors::kRed);
    segments->setBackgroundColor(Qt::white);
    segments->setGeometry(15, 7, width - 30, 30);
    segments->setSelectedIndex(0);
    return segments;
}

void placeTable(ui::TableView* table, QWidget* root, const QColor& background)
{
    table->setObjectName(QStringLiteral("tableview"));
    table->setGeometry(0, BandHeight, root->width(), root->height() - BandHeight);
    // The screen's view may still change its height (under a bar, in a
    // presented stack): the table keeps to its foot, so no row ends out of reach.
    QPointer<ui::TableView> placed(table);
    // The callback hangs on the root and can run after the table has been deleted; the QPointer
    // then reads null and the callback does nothing.
    ui::layoutOnResize(root, [placed, root] {
        if (placed)
            placed->setGeometry(0, BandHeight, root->width(), root->height() - BandHeight);
    });
    table->setSeparatorStyle(ui::TableView::Separator::None);
    table->setBackgroundColor(background);
}

EmptyPanel emptyPanel(QWidget* root, const ui::TableView* table, const QString& name, const QString& tip,
                      const QString& picture)
{
    const int width = root->width();
    EmptyPanel made;
    made.panel = new QWidget(root);
    made.panel->setObjectName(name);
    fill(made.panel, QColor(242, 242, 242));
    // Copied as it is now, so a table not yet placed would give the panel a wrong start.
    made.panel->setGeometry(table->geometry());
    QPointer<QWidget> panel(made.panel);
    QPointer<const ui::TableView> under(table);
    ui::layoutOnResize(root, [panel, under] {
        if (panel && under)
            panel->setGeometry(under->geometry());
    });
    made.picture = new ui::ImageView(ui::Image::named(picture), made.panel);
    // Centred by half the picture's 80: a width of 375 gives x = 187 - 40 = 147. The picture ends
    // at 170, and the tip starts 10 below it.
    made.picture->setGeometry(width / 2 - 40, 90, 80, 80);
    made.tip = new ui::Label(made.panel);
    made.tip->setObjectName(QStringLiteral("tipLabel"));
    made.tip->setFont(ui::Font::system(14));
    made.tip->setTextColor(QColor(109, 109, 114));
    made.tip->setTextAlignment(Qt::AlignCenter);
    made.tip->setText(tip);
    made.tip->setGeometry(0, 180, width, 24);
    made.panel->hide();
    return made;
}

// A failure that brings no message of its own is a failed exchange.
void showFailure(const ui::AlertOwner& screen, const TRVOutputUIData* data)
{
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVMessageAlert::textOf(data),
                                    TRVLocalizedString("确定"));
    alert->show(screen);
}

QString segmentTitle(const QString& title, int count)
{
    // Zero and negative counts both give the bare title.
    return count < 1 ? title : QStringLiteral("%1(%2)").arg(title).arg(count);
}

QWidget* clearAllFooter(QObject* owner, int width, std::function<void()> touched)
{
    // Made without a parent, so its lifetime is tied to the owner by the second connection below.
    auto* footer = new QWidget;
    footer->setObjectName(QStringLiteral("footView"));
    fill(footer, QColor(245, 245, 245));
    footer->resize(width, 50);
    ui::Button* button = TRVButtonUtility::clearFooterButton(footer, TRVLocalizedString("清空全部"));
    button->setObjectName(QStringLiteral("clearButton"));
    // The owner is the connection's context: once it is gone, a click on a footer still on screen
    // no longer runs the callback, which may refer to the owner.
    QObject::connect(button, &ui::Button::clicked, owner, [touched = std::move(touched)] { touched(); });
    // The footer is the context here, so if it is deleted first the connection goes with it. The
    // deletion is deferred to the event loop.
    QObject::connect(owner, &QObject::destroyed, footer, &QObject::deleteLater);
    return footer;
}

void askClearAll(const ui::AlertOwner& screen, ui::AlertViewDelegate* delegate, int tag)
{
    // Cancel is the alert's own button and the confirmation comes in the list of further buttons;
    // a delegate has to tell them apart in that arrangement.
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), QStringLiteral("%1?").arg(TRVLocalizedString("清空全部")),
                                    TRVLocalizedString("取消"), {TRVLocalizedString("确定")}, delegate);
    alert->setTag(tag);
    alert->show(screen);
}

void followEditingState(ui::TableViewCell* cell, int state)
{
    // Any state but StateDefault counts as editing.
    cell->setSelectionStyle(state != ui::TableViewCell::StateDefault ? ui::TableViewCell::SelectionStyle::Default
                                                                     : ui::TableViewCell::SelectionStyle::None);
}

} // namespace TRVSegmentedListViews
