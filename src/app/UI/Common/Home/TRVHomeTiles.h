#pragma once

#include "UI/Common/Home/TRVHomeRules.h"

#include "controls/Button.h"
#include "core/View.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>


// The six tiles of the regional home tabs, two columns of three: on the left
// "我要寄件", "寄来快件", "澜迅服务"; on the right "我要查件", "寄出快件", "工具".
// The rows take h, floor(h) and ceil(h) of TRVHomeRules::tileHeights, so that
// both columns fill the same height.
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

private:
    QPointer<ui::View> m_functionView;
    QList<QPointer<ui::Button>> m_tiles;
};
