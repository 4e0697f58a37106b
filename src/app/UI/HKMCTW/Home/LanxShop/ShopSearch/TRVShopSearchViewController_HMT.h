#pragma once

#include "DataController/Address/DataModel/Persistence/TRVRegionPersistentData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopSummaryItemOutputUIData.h"
#include "UI/Common/AddressPicker/TRVAddressPickerViewDelegate.h"
#include "UI/HKMCTW/Home/LanxShop/TRVShopViewController_HMT.h"
#include "UI/Common/ShopSearch/TRVShopSearchEngine.h"
#include "UI/Mainland/LanxShop/ShopCell/TRVShopListTableViewCell.h"
#include "UI/Common/AddressForm/TRVRegionalAddressBookViewController.h"

#include "overlays/AlertView.h"
#include "controls/SegmentedControl.h"
#include "core/View.h"
#include "table/TableView.h"
#include "table/TableViewDelegate.h"
#include "text/TextField.h"

#include <QList>
#include <QPointer>

namespace ui {
class Button;
class Label;
class SegmentedControl;
class View;
} // namespace ui

// The service-point search of Hong Kong, Macau and Taiwan: a district (the
// located one, the region picker's, or a saved sender address's) and a place
// or point name, turned into a position by the web geocoding service; the ten
// points nearest it. The last five searches ("<district>$#$<name>", shared
// with the mainland search) show while there is no result; a filter panel
// picks a store type and a service type. In select mode (a Hong Kong
// self-pick-up choice) a point opens its detail to be chosen for the waybill.
class TRVShopSearchViewController_HMT : public TRVShopViewController_HMT,
                                        public ui::TableViewDataSource,
                                        public ui::TableViewDelegate,
                                        public ui::TextFieldDelegate,
                                        public ui::AlertViewDelegate,
                                        public TRVAddressPickerViewDelegate,
                                        public TRVRegionalAddressBookDelegate,
                                        public TRVShopListTableViewCellDelegate
{
    Q_OBJECT
public:
    static constexpr int LoginAlertTag = 41612;

    explicit TRVShopSearchViewController_HMT(QObject* parent = nullptr);
    ~TRVShopSearchViewController_HMT() override;

    // Points are anyone's; an entry taken from the member's address book
    // (its district and street, and the points around it) is the member's.
    MemberHold memberHold() const override { return MemberHold::Resets; }

    void setBSelecteShop(bool select) { m_bSelecteShop = select; }
    bool bSelecteShop() const { return m_bSelecteShop; }
    void setWaybillID(const QString& waybillID) { m_waybillID = waybillID; }
    QString waybillID() const { return m_waybillID; }

    ui::Label* regionLabel() const { return m_regionLabel; }
    ui::Button* regionButton() const { return m_regionButton; }
    ui::Button* addressBookButton() const { return m_addressBookButton; }
    ui::Button* typeButton() const { return m_typeButton; }
    ui::TextField* descTextField() const { return m_descTextField; }
    ui::Label* selectedTypeLabel() const { return m_selectedTypeLabel; }
    ui::TableView* tableview() const { return m_tableview; }
    QWidget* backgroudView() const { return m_backgroudView; }
    ui::View* selectedView() const { return m_selectedView; }
    ui::SegmentedControl* selecteShopTypeASegment() const { return m_typeA; }
    ui::SegmentedControl* selectedShopTypeBSegment() const { return m_typeB; }
    ui::SegmentedControl* selectedShopKindSegment() const { return m_kind; }
    ui::Button* selectedSureTypeButton() const { return m_sureButton; }
    const QList<TRVShopSummaryItemOutputUIData>& aryShops() const { return m_search.shops(); }
    QStringList arySearchHistory() const;
    QString regionStr() const { return m_search.regionStr(); }
    int storeType() const { return m_storeType; }
    int serviceContent() const { return m_serviceContent; }

    // The summary's texts of the two codes (codes outside the tables are "全部").
    static int storeTypeCode(int code);
    static int serviceTypeCode(int code);

    void gotoAddressPicker();
    void gotoAddressBook();
    void pressSelectShopType();
    void pressSelectedSure();
    void setSegmentedSelectedEnd(int storeType, int serviceContent);
    bool searchShopPages(int page);

    bool shouldBeginEditing(ui::TextField* field) override;
    bool shouldReturn(ui::TextField* field) override;
    void clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex) override;
    void didFinishedSelectedAddress(const TRVRegionPersistentData& address, int owner) override;
    void AddressBookViewController(TRVRegionalAddressBookViewController* list,
                                   const TRVAddressBookItemOutputUIData& item) override;
    void shopListCellDidSelectedGotoShop(TRVShopListTableViewCell* cell) override;
    void TRVDataController_GetShopListDidFinished(const TRVOutputUIData* data) override;
    void scrollViewDidScroll(ui::ScrollView* scrollView) override;

    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int estimatedHeightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForHeader(ui::TableView* table, int section) override;
    QWidget* viewForHeader(ui::TableView* table, int section) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void memberDidChange() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void latitudeAndLongitudeByAddress(const QString& address);
    void takeRegion(const TRVRegionPersistentData& region);

    bool m_bSelecteShop = false;
    QString m_waybillID;
    int m_storeType = 0;
    int m_serviceContent = 0;
    TRVShopSearchEngine m_search;
    QPointer<ui::Label> m_regionLabel;
    QPointer<ui::Button> m_regionButton;
    QPointer<ui::Button> m_addressBookButton;
    QPointer<ui::Button> m_typeButton;
    QPointer<ui::TextField> m_descTextField;
    QPointer<ui::Label> m_selectedTypeLabel;
    QPointer<ui::TableView> m_tableview;
    QPointer<QWidget> m_backgroudView;
    QPointer<ui::View> m_selectedView;
    QPointer<ui::SegmentedControl> m_typeA;
    QPointer<ui::SegmentedControl> m_typeB;
    QPointer<ui::SegmentedControl> m_kind;
    QPointer<ui::Button> m_sureButton;
    QPointer<ui::Button> m_cancelButton;
};
