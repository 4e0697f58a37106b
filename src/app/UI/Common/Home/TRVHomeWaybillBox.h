#pragma once

#include "controls/Button.h"
#include "controls/Toolbar.h"
#include "core/View.h"
#include "scroll/ScrollView.h"
#include "text/TextField.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class TRVBaseViewController;
namespace platform {
struct Notification;
}
namespace ui {
class BarButtonItem;
}

// The waybill box of the home tabs under the banner: a framed 12-digit field
// with the scanner's button inside its right end, and beside it "附近服务点",
// which reads "取消" while the field is edited. The keyboard's bar ends with
// "搜索". While the field is edited the home's body moves up over the banner
// and a cover dims the rest; a tap on the cover ends the editing.
//
// The box is its field's delegate and places the home's body: it keeps the
// body's distance from the top (the status strip's height at rest) whatever
// the view's height. A search opens the region's page for a number of 12
// characters and says "请输入12位运单号" otherwise; a number the shared scanner
// read for this home fills the field and is searched ScanSearchDelayMs later,
// when the scanner has left.
class TRVHomeWaybillBox : public QObject, public ui::TextFieldDelegate
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 50;
    static constexpr int EditingAnimationMs = 300;
    static constexpr qreal CoverAlpha = 0.3;
    static constexpr qint64 ScanSearchDelayMs = 1200;

    struct Actions
    {
        // The region's page for a number of 12 characters.
        std::function<TRVBaseViewController*(const QString& number)> waybillPage;
        std::function<void()> nearShop;
        // Items before "搜索" on the keyboard's bar.
        QList<ui::BarButtonItem*> leadingToolbarItems;
    };

    // The row under the banner (`bannerHeight` high) of `body`, the home's
    // scrolling body; the cover over `home`'s view.
    TRVHomeWaybillBox(TRVBaseViewController* home, ui::ScrollView* body, int bannerHeight,
                      const Actions& actions);

    ui::View* waybillView() const { return m_waybillView; }
    ui::TextField* waybillTextField() const { return m_waybillTextField; }
    ui::Button* scanButton() const { return m_scanButton; }
    ui::Button* waybillViewRightButton() const { return m_waybillViewRightButton; }
    ui::Toolbar* toolbar() const { return m_toolbar; }
    ui::Button* coverView() const { return m_coverView; }
    // The body's distance from the top: the status strip's height, or less
    // while the box is edited and the body moves up over the banner.
    double topMargin() const { return m_topMargin; }

    // The keyboard bar's "搜索" and the return key.
    void search();

    void didBeginEditing(ui::TextField* field) override;
    void didEndEditing(ui::TextField* field) override;
    bool shouldChangeCharacters(ui::TextField* field, int location, int length,
                                const QString& replacement) override;
    bool shouldReturn(ui::TextField* field) override;

private:
    void setRightButtonEditing(bool editing);
    // The field began or ended editing: the scanner's button, the right
    // button's words and, over EditingAnimationMs, the body's margin from
    // where it is to the rest less the banner (editing) or back to the rest.
    void setEditing(bool editing);
    void setTopMargin(double margin);
    void scanFinished(const platform::Notification& notification);

    QPointer<TRVBaseViewController> m_home;
    QPointer<ui::ScrollView> m_body;
    const int m_bannerHeight;
    const std::function<TRVBaseViewController*(const QString&)> m_waybillPage;
    QPointer<ui::View> m_waybillView;
    QPointer<ui::TextField> m_waybillTextField;
    QPointer<ui::Button> m_scanButton;
    QPointer<ui::Button> m_waybillViewRightButton;
    QPointer<ui::Toolbar> m_toolbar;
    QPointer<ui::Button> m_coverView;
    quint64 m_editingAnimation = 0;
    double m_topMargin = 0;
};
