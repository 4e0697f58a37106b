#pragma once

#include "UI/Common/Home/TRVHomeRules.h"

#include "controls/Button.h"
#include "core/View.h"

#include <QList>
#include <QPair>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>


// The six tiles of the home tabs, in two columns: white buttons with a
// picture and a title under it, on a grey ground that shows between them.
// The regional homes stand them in two columns of three: on the left
// "我要寄件", "寄来快件", "澜迅服务"; on the right "我要查件", "寄出快件", "工具",
// whose rows take h, floor(h) and ceil(h) of TRVHomeRules::tileHeights, so
// that both columns fill the same height (layout()); the mainland home places
// its own columns (layoutColumns()).
class TRVHomeTiles : public QObject
{
    Q_OBJECT
public:
    static constexpr int TileGap = 2;

    struct Tile
    {
        QString name;  // object name of the button, its title label "<name>Title"
        QString title; // looked up by the caller
        QString image;
        std::function<void()> action;
    };

    // `tiles` in reading order: left column top to bottom, then the right one.
    TRVHomeTiles(QWidget* parent, const QList<Tile>& tiles);

    ui::View* functionView() const { return m_functionView; }
    ui::Button* tile(const QString& name) const;
    // Places the tiles at `top`, `width` wide; the height the tiles take.
    int layout(int top, int width, const TRVHomeRules::TileHeights& heights);
    // A column: its tiles from the top, by name, each with its height.
    using Column = QList<QPair<QString, double>>;
    // Places the two columns at `top`, `width` wide, a tile's fractions
    // rounded where the tiles meet; the height the tiles take.
    int layoutColumns(int top, int width, const Column& left, const Column& right);

private:
    QPointer<ui::View> m_functionView;
    QList<QPointer<ui::Button>> m_tiles;
};
