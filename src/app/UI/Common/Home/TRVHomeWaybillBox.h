#pragma once

#include "controls/Button.h"
#include "controls/Toolbar.h"
#include "core/View.h"
#include "text/TextField.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class TRVBaseViewController;
namespace ui {
class BarButtonItem;
}

// The waybill box of the home tabs under the banner: a framed 12-digit field
// with the scanner's button inside its right end, and beside it "附近服务点",
// which reads "取消" while the field is edited. The keyboard's bar ends with
// "搜索". While the field is edited the home's body moves up over the banner
// and a cover dims the rest; a tap on the cover ends the editing.
class TRVHomeWaybillBox : public QObject
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 50;
    static constexpr int EditingAnimationMs = 300;
    static constexpr qreal CoverAlpha = 0.3;

    struct Actions
    {
        std::function<void()> search;
        std::function<void()> nearShop;
        // Items before "搜索" on the keyboard's bar.
        QList<ui::BarButtonItem*> leadingToolbarItems;
    };

    // The row at `top` of `content`; the cover over `home`'s view.
    TRVHomeWaybillBox(TRVBaseViewController* home, QWidget* content, int top, ui::TextFieldDelegate* delegate,
                      const Actions& actions);

    ui::View* waybillView() const { return m_waybillView; }
    ui::TextField* waybillTextField() const { return m_waybillTextField; }
    ui::Button* scanButton() const { return m_scanButton; }
    ui::Button* waybillViewRightButton() const { return m_waybillViewRightButton; }
    ui::Toolbar* toolbar() const { return m_toolbar; }
    ui::Button* coverView() const { return m_coverView; }

    // The field began or ended editing: the scanner's button, the right
    // button's words and, over EditingAnimationMs, the body's margin from
    // where it is to `rest` less the banner (editing) or back to `rest`.
    void setEditing(bool editing, double currentMargin, double rest, double bannerHeight,
                    const std::function<void(double)>& setMargin);

private:
    void setRightButtonEditing(bool editing);

    QPointer<TRVBaseViewController> m_home;
    QPointer<ui::View> m_waybillView;
    QPointer<ui::TextField> m_waybillTextField;
    QPointer<ui::Button> m_scanButton;
    QPointer<ui::Button> m_waybillViewRightButton;
    QPointer<ui::Toolbar> m_toolbar;
    QPointer<ui::Button> m_coverView;
    quint64 m_editingAnimation = 0;
};
