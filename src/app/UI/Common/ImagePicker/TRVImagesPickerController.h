#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVPickOnce.h"

#include "core/Delegate.h"
#include "controllers/NavigationController.h"
#include "photos/PhotoLibrary.h"

#include <QList>
#include <QPointer>

class TRVImagesPickerController;

namespace ui {
class BarButtonItem;
class Button;
class NavigationController;
} // namespace ui

// Hears the photo picker. The should-calls answer true unless overridden.
class TRVImagesPickerControllerDelegate
{
public:
    virtual ~TRVImagesPickerControllerDelegate() = default;
    // Done: the chosen photos, in the order they were chosen.
    virtual void imagesPickerController(TRVImagesPickerController* picker,
                                        const QList<platform::PhotoAsset>& assets) = 0;
    virtual void imagesPickerControllerDidCancel(TRVImagesPickerController* picker) { Q_UNUSED(picker); }
    virtual bool imagesPickerController_shouldSelectAsset(TRVImagesPickerController* picker,
                                                          const platform::PhotoAsset& asset)
    {
        Q_UNUSED(picker);
        Q_UNUSED(asset);
        return true;
    }
    virtual void imagesPickerController_didSelectAsset(TRVImagesPickerController* picker,
                                                       const platform::PhotoAsset& asset)
    {
        Q_UNUSED(picker);
        Q_UNUSED(asset);
    }
    virtual bool imagesPickerController_shouldDeselectAsset(TRVImagesPickerController* picker,
                                                            const platform::PhotoAsset& asset)
    {
        Q_UNUSED(picker);
        Q_UNUSED(asset);
        return true;
    }
    virtual void imagesPickerController_didDeselectAsset(TRVImagesPickerController* picker,
                                                         const platform::PhotoAsset& asset)
    {
        Q_UNUSED(picker);
        Q_UNUSED(asset);
    }
    // A grid cell touched: whether it lights up (and so can be chosen by the touch).
    virtual bool imagesPickerController_shouldHighlightAsset(TRVImagesPickerController* picker,
                                                             const platform::PhotoAsset& asset)
    {
        Q_UNUSED(picker);
        Q_UNUSED(asset);
        return true;
    }
    virtual void imagesPickerController_didHighlightAsset(TRVImagesPickerController* picker,
                                                          const platform::PhotoAsset& asset)
    {
        Q_UNUSED(picker);
        Q_UNUSED(asset);
    }
    virtual void imagesPickerController_didUnhighlightAsset(TRVImagesPickerController* picker,
                                                            const platform::PhotoAsset& asset)
    {
        Q_UNUSED(picker);
        Q_UNUSED(asset);
    }
};

// The photo picker: up to nine photos from the photo library, chosen in its
// own navigation stack of albums, an album's grid and a preview of the chosen
// photos. It keeps the selection, announces every change of it, offers the
// toolbar ("预览" and the done button titled with the count) and closes
// itself on done or cancel.
class TRVImagesPickerController : public TRVBaseViewController
{
    Q_OBJECT
public:
    // The device's photos, nobody's.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    static constexpr int MaxSelection = 9;
    static QString selectedAssetsChangedNotification()
    {
        return QStringLiteral("TRVImagesPickerSelectedAssetsChangedNotification");
    }
    // A text of the picker's own string table (the key itself when it has none).
    static QString localizedString(const QString& key);
    // A text of that table with each "%ld" replaced by the next number, in order.
    static QString localizedFormat(const QString& key, const QList<qint64>& numbers);
    // The picker that hosts `screen` in its stack; nullptr when none does.
    static TRVImagesPickerController* pickerOf(const ui::ViewController* screen);
    static QVariant assetsVariant(const QList<platform::PhotoAsset>& assets);

    explicit TRVImagesPickerController(QObject* parent = nullptr);

    platform::PhotoLibrary& assetsLibrary() const;
    // What every album shows of its assets; photos alone unless set otherwise.
    platform::AssetsFilter assetsFilter() const { return m_assetsFilter; }
    void setAssetsFilter(platform::AssetsFilter filter) { m_assetsFilter = filter; }
    void setDelegate(TRVImagesPickerControllerDelegate* delegate) { m_delegate = delegate; }
    TRVImagesPickerControllerDelegate* delegate() const { return m_delegate.get(); }
    bool showsNumberOfAssets() const { return m_showsNumberOfAssets; }
    void setShowsNumberOfAssets(bool shows) { m_showsNumberOfAssets = shows; }
    bool alwaysEnableDoneButton() const { return m_alwaysEnableDoneButton; }
    void setAlwaysEnableDoneButton(bool enable) { m_alwaysEnableDoneButton = enable; }
    ui::NavigationController* childNavigationController() const { return m_navigation; }

    const QList<platform::PhotoAsset>& selectedAssets() const { return m_selectedAssets; }
    void setSelectedAssets(const QList<platform::PhotoAsset>& assets);
    void selectAsset(const platform::PhotoAsset& asset);
    void deselectAsset(const platform::PhotoAsset& asset);
    int countOfSelectedAssets() const { return int(m_selectedAssets.size()); }
    platform::PhotoAsset objectInSelectedAssetsAtIndex(int index) const { return m_selectedAssets.value(index); }
    void insertObjectInSelectedAssetsAtIndex(const platform::PhotoAsset& asset, int index);
    void removeObjectFromSelectedAssetsAtIndex(int index);
    void replaceObjectInSelectedAssetsAtIndex(int index, const platform::PhotoAsset& asset);

    // A new set on each call: "预览", a flexible space and the done button.
    QList<ui::BarButtonItem*> toolbarItems();
    QString completeButtonTitle() const;
    static QString completeButtonTitle(int count);
    ui::BarButtonItem* cancelBarButtonItem();
    QWidget* noAssetsView();

    void preview();
    void complete();
    void dismiss();

    // The look of the preview and done buttons for a selection count.
    static void styleToolbarButton(ui::Button* button, bool active);

protected:
    void viewDidLoad() override;

private:
    void selectionChanged();

    ui::Delegate<TRVImagesPickerControllerDelegate> m_delegate;
    // Done or cancel goes to the delegate once; the picker is closing after it.
    TRVPickOnce m_pick;
    QList<platform::PhotoAsset> m_selectedAssets;
    platform::AssetsFilter m_assetsFilter = platform::AssetsFilter::AllPhotos;
    bool m_showsNumberOfAssets = true;
    bool m_alwaysEnableDoneButton = false;
    QPointer<ui::NavigationController> m_navigation;
};
