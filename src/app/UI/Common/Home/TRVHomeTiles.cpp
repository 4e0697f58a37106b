/*
 * Builds the six tiles once and places them whenever a home lays itself out. The constructor makes
 * the buttons and ties each to its action, but gives them no position; layout() sorts them into
 * two columns of three and hands these to layoutColumns(), which a home may also call with columns
 * of its own. Tiles are found by object name, so the names given at construction are the keys
 * every column must use.
 */
#include "UI/Common/Home/TRVHomeTiles.h"

#include "Common/TRVLocalizedString.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Image.h"
#include "core/View.h"

#include <QtMath>

TRVHomeTiles::TRVHomeTiles(QWidget* parent, const Actions& actions) : QObject(parent)
{
    struct Tile
    {
        const char* name;
        QString title;
        const char* image;
        // A reference is enough here, as connect() stores its own copy of the function.
        const std::function<void()>& action;
    };
    // In reading order: the left column top to bottom, then the right one.
    const Tile tiles[] = {
        {"fillOrderTile", TRVLocalizedString("我要寄件"), "home_fill_order", actions.fillOrder},
        {"receiveTile", TRVLocalizedString("寄来快件"), "home_receive", actions.receive},
        {"messageTile", TRVLocalizedString("澜迅服务"), "home_service", actions.message},
        {"searchTile", TRVLocalizedString("我要查件"), "home_search", actions.search},
        {"sendTile", TRVLocalizedString("寄出快件"), "home_send", actions.send},
        {"toolTile", TRVLocalizedString("工具"), "home_tool", actions.tool},
    };
    m_functionView = new ui::View(parent);
    m_functionView->setObjectName(QStringLiteral("functionView"));
    m_functionView->setBackgroundColor(QColor(220, 220, 220));
    for (const Tile& tile : tiles) {
        const QString name = QString::fromLatin1(tile.name);
        auto* button = new ui::Button(ui::Button::Type::Custom, m_functionView);
        button->setObjectName(name);
        button->setBackgroundColor(Qt::white);
        button->setImage(ui::Image::named(QString::fromLatin1(tile.image)));
        // Lifts the picture to make room for the title below it.
        button->setImageInsets(QMargins(0, 0, 0, 24));
        auto* title = new ui::Label(tile.title, button);
        title->setObjectName(name + QStringLiteral("Title"));
        title->setTextAlignment(Qt::AlignCenter);
        title->setNumberOfLines(2);
        title->setLineBreak(ui::Label::LineBreak::WordWrap);
        title->setTextColor(QColor(109, 109, 114));
        // The title covers part of the button and would otherwise take its taps.
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(button, &ui::Button::clicked, this, tile.action);
        m_tiles << button;
    }
}

ui::Button* TRVHomeTiles::tile(const QString& name) const
{
    for (const QPointer<ui::Button>& button : m_tiles) {
        // A button destroyed with its parent leaves a null entry, which is passed over.
        if (button && button->objectName() == name)
            return button;
    }
    return nullptr;
}

int TRVHomeTiles::layout(int top, int width, const TRVHomeRules::TileHeights& heights)
{
    const double rows[] = {heights.fillOrder, heights.receive, heights.message};
    Column columns[2];
    // Relies on the order in which the constructor adds the tiles: index 4, "sendTile", falls in
    // column 1, row 1 and takes the receive height.
    for (int i = 0; i < m_tiles.size() && i < 6; ++i)
        columns[i / 3].append({m_tiles.at(i)->objectName(), rows[i % 3]});
    return layoutColumns(top, width, columns[0], columns[1]);
}

int TRVHomeTiles::layoutColumns(int top, int width, const Column& left, const Column& right)
{
    // A width of 320 gives columns of 159 with the right one at 161. An odd width such as 375
    // gives 186 and 189, so the spare point widens the middle gap to 3.
    const int columnWidth = (width - TileGap) / 2;
    int height = 0;
    for (const Column* column : {&left, &right}) {
        const int x = column == &left ? 0 : width - columnWidth;
        double y = 0;
        for (const auto& [name, tileHeight] : *column) {
            ui::Button* button = tile(name);
            // An unknown name takes no room: the next tile moves up into its place.
            if (!button)
                continue;
            // Both edges are rounded, not the height, so errors do not add up. Rows of 83.33, 83
            // and 84 span 0 to 83, 85 to 168 and 170 to 254, with each gap exactly 2.
            const int rowTop = qRound(y);
            button->setGeometry(x, rowTop, columnWidth, qRound(y + tileHeight) - rowTop);
            // A title too long for the tile's one line (an English one) takes a
            // second line above it, under the picture, instead of being cut.
            if (auto* title = button->findChild<ui::Label*>(name + QStringLiteral("Title"))) {
                // The title's bottom stays 6 above the tile's, so a taller title grows upwards.
                const int titleHeight = qMax(24, title->heightForWidth(columnWidth));
                title->setGeometry(0, button->height() - 6 - titleHeight, columnWidth, titleHeight);
            }
            // QRect::bottom() is the last row inside the rectangle, hence the 1.
            height = qMax(height, button->geometry().bottom() + 1);
            y += tileHeight + TileGap;
        }
    }
    // The ground is as high as the taller column, so a shorter one shows grey beneath it.
    m_functionView->setGeometry(0, top, width, height);
    return height;
}
