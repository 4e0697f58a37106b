#pragma once

#include "UI/Common/AddressPicker/TRVAddressPickerRules.h"
#include "UI/Common/AddressPicker/TRVAddressPickerViewDelegate.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVPickOnce.h"

#include "collection/CollectionView.h"
#include "controls/Button.h"
#include "controls/SegmentedControl.h"
#include "core/Delegate.h"
#include "text/SearchBar.h"

#include <QPointer>

#include <optional>

// The one screen through which every other screen lets the user choose a
// region: a country, then a province, a city and a county, from the local
// region database. The caller sets the delegate, the module and (where it
// needs them) the owner tag and the other end's region before pushing it;
// at the last level the module and tab allow, the delegate hears the chosen
// region and the picker pops itself. Its rules live in TRVAddressPickerRules.
class TRVAddressPickerViewController : public TRVBaseViewController,
                                       public ui::CollectionViewDataSource,
                                       public ui::CollectionViewDelegate,
                                       public ui::SearchBarDelegate
{
    Q_OBJECT
public:
    // The places of the region, nobody's.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    // Callers, by module: 0 the address-book editors (no tabs, the device's
    // country), 1 the freight query (three tabs; owner 0 origin, 1 destination),
    // 2 the delivery range (three tabs), 3 the service-point search (no overseas tab).
    enum ModuleType { AddressBookModule = 0, FreightModule = 1, RangeModule = 2, ServicePointModule = 3 };

    explicit TRVAddressPickerViewController(QObject* parent = nullptr);
    ~TRVAddressPickerViewController() override;

    TRVAddressPickerViewDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(TRVAddressPickerViewDelegate* delegate) { m_delegate = delegate; }
    int addressOwner() const { return m_addressOwner; }
    void setAddressOwner(int owner) { m_addressOwner = owner; }
    int moduleType() const { return m_moduleType; }
    void setModuleType(int module) { m_moduleType = module; }
    const std::optional<TRVRegionPersistentData>& firstOwnerAddress() const { return m_firstOwnerAddress; }
    void setFirstOwnerAddress(const std::optional<TRVRegionPersistentData>& address) { m_firstOwnerAddress = address; }

    const TRVAddressPickerRules& rules() const { return m_rules; }
    ui::CollectionView* addressCV() const { return m_addressCV; }
    ui::SegmentedControl* regionSC() const { return m_regionSC; }
    ui::SearchBar* searchBar() const { return m_searchBar; }
    ui::Button* hotCityBtn() const { return m_hotCityBtn; }
    ui::Button* provinceBtn() const { return m_provinceBtn; }
    ui::Button* cityBtn() const { return m_cityBtn; }

    void valueChanged();
    void hotCityBtnPressed();
    void provinceBtnPressed();
    void cityBtnPressed();

    // Collection view
    int numberOfSections(ui::CollectionView* view) override;
    int numberOfItems(ui::CollectionView* view, int section) override;
    ui::CollectionViewCell* cellForItem(ui::CollectionView* view, const ui::IndexPath& path) override;
    QWidget* viewForSupplementary(ui::CollectionView* view, ui::SupplementaryKind kind, int section) override;
    QSize referenceSizeForHeader(ui::CollectionView* view, int section) override;
    std::optional<QMargins> insetForSection(ui::CollectionView* view, int section) override;
    QSize sizeForItem(ui::CollectionView* view, const ui::IndexPath& path) override;
    void didSelectItem(ui::CollectionView* view, const ui::IndexPath& path) override;

    // Search bar: it only shows and hides its cancel button.
    void textDidBeginEditing(ui::SearchBar* bar) override;
    void searchButtonClicked(ui::SearchBar* bar) override;
    void cancelButtonClicked(ui::SearchBar* bar) override;

    // Region answers, heard inside the request
    void TRVDataController_GetProvincesDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetHMTProvincesDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetCitysDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetCountiesDidFinished(const TRVOutputUIData* data) override;

    void backBarButtonTouched() override;

protected:
    void viewDidLoad() override;

private:
    void ask(TRVAddressPickerRules::Query query, const TRVRegionInputUIData& data);
    void reload();
    void layoutViews();
    void finishIfDone();
    ui::Button* makeHeaderButton(const QString& name, void (TRVAddressPickerViewController::*action)());
    // Puts `button` on `header` at `x` titled `title` (or takes it off for none),
    // as wide as its title needs and at most `room`; answers where it ends.
    int placeButton(ui::Button* button, QWidget* header, const std::optional<QString>& title, int x, int room);
    QString shownItemText(const ui::IndexPath& path) const;

    ui::Delegate<TRVAddressPickerViewDelegate> m_delegate;
    int m_addressOwner = 0;
    int m_moduleType = 0;
    std::optional<TRVRegionPersistentData> m_firstOwnerAddress;
    TRVAddressPickerRules m_rules;
    // One region goes to the delegate; the picker is closing after it.
    TRVPickOnce m_pick;

    QPointer<ui::SearchBar> m_searchBar;
    QPointer<ui::SegmentedControl> m_regionSC;
    QPointer<ui::CollectionView> m_addressCV;
    QPointer<ui::Button> m_hotCityBtn;
    QPointer<ui::Button> m_provinceBtn;
    QPointer<ui::Button> m_cityBtn;
};
