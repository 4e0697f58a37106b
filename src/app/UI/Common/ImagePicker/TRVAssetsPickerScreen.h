#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include "controls/Toolbar.h"

#include <QPointer>

class TRVImagesPickerController;

namespace ui {
class Toolbar;
class Window;
}

// What the album list and the photo grid share inside the photo picker: the
// picker's toolbar at the bottom of the screen, recoloured by the selection
// count, and the empty view shown when there is nothing to show.
class TRVAssetsPickerScreen : public TRVBaseViewController
{
    Q_OBJECT
public:
    // The device's photos, nobody's.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    explicit TRVAssetsPickerScreen(QObject* parent = nullptr);

    TRVImagesPickerController* picker() const;
    ui::Toolbar* toolbar() const { return m_toolbar; }
    // The preview and done buttons take touches and turn blue with a count above 0.
    void toolbarRefresh(int count);
    void setToolbarHidden(bool hidden);
    // The picker's empty view over `content` (none when `show` is false).
    void showNoAssetsView(QWidget* content, bool show);
    // The status strip's time in dark, for the photo screens' pale grounds.
    static void showDarkStatusStrip(ui::Window* window);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The area the screen's list or grid takes above the toolbar.
    QRect contentRect() const;
    virtual void layoutContent() {}

private:
    QPointer<ui::Toolbar> m_toolbar;
    QPointer<QWidget> m_noAssetsView;
};
