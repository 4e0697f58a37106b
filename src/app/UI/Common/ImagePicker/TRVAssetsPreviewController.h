#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/ImagePicker/TRVImageScrollView.h"

#include <QList>
#include <QPointer>

class TRVImagePager;
class TRVImagesPickerController;

namespace ui {
class Button;
class Toolbar;
} // namespace ui

// The chosen photos of the picker, one page each: the check button unchecks
// or re-checks the photo on screen, and done takes the unchecked ones out of
// the selection and completes the picker. A single tap fades the bars.
class TRVAssetsPreviewController : public TRVBaseViewController, public TRVImageItemViewControllerDataSource
{
    Q_OBJECT
public:
    // The device's photos, nobody's.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    static QString tappedNotification();
    // A single tap fades the bars away or back in this time.
    static constexpr int BarsFadeMs = 200;

    explicit TRVAssetsPreviewController(const QList<platform::PhotoAsset>& assets, QObject* parent = nullptr);

    const QList<platform::PhotoAsset>& assets() const { return m_assets; }
    const QList<platform::PhotoAsset>& removedAssets() const { return m_removedAssets; }
    int pageIndex() const;
    void setPageIndex(int index);
    int checkedCount() const;
    QString completeButtonTitle() const;
    bool statusBarHidden() const { return m_statusBarHidden; }
    ui::Button* checkButton() const { return m_checkButton; }
    ui::Button* doneButton() const { return m_doneButton; }
    ui::Toolbar* toolbar() const { return m_toolbar; }
    TRVImagePager* pager() const { return m_pager; }

    void check();
    void complete();

    std::optional<TRVImageItem> imageAtIndex(int index) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    TRVImagesPickerController* picker() const;
    void pageShown(int index);
    void refreshCheckButton();
    void refreshToolbar();
    void toggleBars();
    void updateStatusBarAppearance();
    void layoutViews();

    QList<platform::PhotoAsset> m_assets;
    QList<platform::PhotoAsset> m_removedAssets;
    bool m_statusBarHidden = false;
    int m_pendingIndex = -1;
    quint64 m_barsFade = 0;
    QPointer<ui::Button> m_checkButton;
    ui::Button* m_doneButton = nullptr;
    ui::Toolbar* m_toolbar = nullptr;
    TRVImagePager* m_pager = nullptr;
};
