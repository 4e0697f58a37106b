#pragma once

#include "DataController/LanxShop/DataModel/UI/TRVShopSummaryItemOutputUIData.h"
#include "DataController/Address/DataModel/Persistence/TRVRegionPersistentData.h"
#include "MapServices/TRVMapDelegate.h"
#include "UI/Common/AddressPicker/TRVAddressPickerViewDelegate.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookViewControllerDelegate.h"
#include "UI/Common/Shop/TRVShopNearTableViewCell.h"
#include "UI/Common/Shop/TRVShopViewController.h"
#include "UI/Common/ShopSearch/TRVShopSearchEngine.h"

#include "Scheduler.h"
#include "overlays/AlertView.h"
#include "table/TableView.h"
#include "table/TableViewDelegate.h"
#include "text/TextField.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>

class TRVMapManager;
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"

// Service points near a place the user names by a region and an address:
// Return geocodes them into a position, reverse-geocodes that into a city and
// asks for the first page of points near it. Until a search has results the
// list shows the last five searches. The region comes from the last located
// position, the shared region picker or an entry of the sender address book. In select mode a chosen point opens
// ready to take a waybill.
class TRVShopSearchViewController : public TRVShopViewController,
                                    public ui::TableViewDataSource,
                                    public ui::TableViewDelegate,
                                    public ui::TextFieldDelegate,
                                    public ui::AlertViewDelegate,
                                    public TRVAddressPickerViewDelegate,
                                    public TRVAddressBookViewControllerDelegate,
                                    public TRVMapDelegate,
                                    public TRVShopNearTableViewCellDelegate
{
    Q_OBJECT
public:
    static constexpr int ClearAlertTag = 500013;
    static constexpr int LoginAlertTag = 500014;
    // Geocoding that has not answered by then is given up.
    static constexpr qint64 GeocodeTimeoutMs = 15000;

    explicit TRVShopSearchViewController(QObject* parent = nullptr);
    ~TRVShopSearchViewController() override;

    // Points are anyone's; an entry taken from the member's address book
    // (its district and street, and the points around it) is the member's.
    MemberHold memberHold() const override { return MemberHold::Resets; }

    void setBSelecteShop(bool select) { m_bSelecteShop = select; }
    void setWaybillID(const QString& waybillID) { m_waybillID = waybillID; }

    ui::Label* regionLabel() const { return m_regionLabel; }
    ui::Button* regionButton() const { return m_regionButton; }
    ui::Button* addressBookButton() const { return m_addressBookButton; }
    ui::TextField* descTextField() const { return m_descTextField; }
    ui::TableView* tableview() const { return m_tableview; }
    QWidget* backgroudView() const { return m_backgroudView; }
    // The history's footer button, "清空全部".
    ui::Button* clearButton();
    QString regionStr() const { return m_search.regionStr(); }
    QString searchCity() const { return m_search.searchCity(); }
    const TRVRegionPersistentData& selectedAddress() const { return m_search.selectedAddress(); }
    const QList<TRVShopSummaryItemOutputUIData>& aryShops() const { return m_search.shops(); }
    QStringList arySearchHistory() const;

    void gotoAddressPicker();
    void gotoAddressBook();
    void buttonTouchDown();
    bool searchShopPages(int page);

    bool shouldReturn(ui::TextField* field) override;
    void clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex) override;
    void didFinishedSelectedAddress(const TRVRegionPersistentData& address, int owner) override;
    void AddressBookViewController(TRVAddressBookViewController* list,
                                   const TRVAddressBookItemOutputUIData& item) override;
    void onGeocodeSearchDone(const platform::GeocodeSearchRequest& request,
                             const platform::GeocodeSearchResponse& response) override;
    void onReGeocodeSearchDone(const platform::ReGeocodeSearchRequest& request,
                               const platform::ReGeocodeSearchResponse& response) override;
    void searchRequestFailed(const platform::Error& error) override;
    void TRVDataController_GetShopListDidFinished(const TRVOutputUIData* data) override;
    void shopNearCellDidSelectedGotoShop(TRVShopNearTableViewCell* cell) override;

    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    bool canEditRow(ui::TableView* table, const ui::IndexPath& path) override;
    void commitEditingStyle(ui::TableView* table, ui::EditingStyle style, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int estimatedHeightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForHeader(ui::TableView* table, int section) override;
    int heightForFooter(ui::TableView* table, int section) override;
    QWidget* viewForHeader(ui::TableView* table, int section) override;
    QWidget* viewForFooter(ui::TableView* table, int section) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void memberDidChange() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void latitudeAndLongitudeByAddress(const QString& address);
    void geocodingFailed();
    void endGeocoding();
    void takeRegion(const TRVRegionPersistentData& region);
    void alert(const QString& title, const QString& message);
    TRVMapManager& mapManager();

    bool m_bSelecteShop = false;
    QString m_waybillID;
    TRVShopSearchEngine m_search;
    std::unique_ptr<TRVMapManager> m_mapManager;
    platform::Timer m_geocodeTimer;
    // What the search under way asked the map search: an earlier search's
    // answers are dropped once another has started.
    QString m_geocodingAddress;
    std::optional<platform::SearchPoint> m_reverseGeocoding;
    QPointer<ui::Label> m_regionLabel;
    QPointer<ui::Button> m_regionButton;
    QPointer<ui::Button> m_addressBookButton;
    QPointer<ui::TextField> m_descTextField;
    QPointer<ui::TableView> m_tableview;
    QPointer<QWidget> m_backgroudView;
    QPointer<ui::Button> m_clearButton;
};
