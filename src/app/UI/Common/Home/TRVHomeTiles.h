#pragma once

#include "UI/Common/Home/TRVHomeRules.h"

#include "controls/Button.h"
#include "core/View.h"

#include <QList>
#include <QObject>
#include <QPair>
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

    // What each tile opens.
    struct Actions
    {
        std::function<void()> fillOrder; // "我要寄件"
        std::function<void()> receive;   // "寄来快件"
        std::function<void()> message;   // "澜迅服务"
        std::function<void()> search;    // "我要查件"
        std::function<void()> send;      // "寄出快件"
        std::function<void()> tool;      // "工具"
    };

    // The buttons are named "fillOrderTile", "receiveTile", "messageTile",
    // "searchTile", "sendTile" and "toolTile", their title labels "<name>Title".
    TRVHomeTiles(QWidget* parent, const Actions& actions);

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
