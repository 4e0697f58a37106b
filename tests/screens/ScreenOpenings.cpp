/*
 * Holds the tables of screens to open and the steps that bring each one up in a running window,
 * along with the longer openings that several steps share. A case pairs a name with a region, a
 * member state and a function that taps or pushes its way to the screen. The small helpers at the
 * top serve the tables, and the ScreenOpenings methods at the end add stored rows, a place or a
 * filled form first. Steps run in strict order: act, let the window settle, check which controller
 * is on top, then act on it.
 */
#include "ScreenOpenings.h"
#include "FillOrderRows.h"

#include "AddressPickerTestSupport.h"

#include "UI/Common/MyLanx/TRVAccountScreenViewController.h"
#include "UI/Common/ShopSearch/TRVShopSearchEngine.h"
#include "UI/Mainland/Authorization/TRVRegisterSuccessfullyViewController.h"
#include "UI/Mainland/Explorer/TRVExplorerViewController.h"
#include "UI/Mainland/Home/FillOrder/TRVSpiteOrderVerifyViewController.h"
#include "UI/Mainland/Home/TRVFillOrderViewController.h"
#include "UI/Mainland/Home/FillOrder/SubmitSuccessViewController.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookDetailCells.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookDetailViewController.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVUserChangePhoneViewController.h"
#include "UI/Mainland/MyLanx/Card/TRVMyCardViewController.h"
#include "UI/Mainland/MyLanx/Coupons/TRVMyLanxDiscountViewController.h"
#include "UI/Mainland/MyLanx/MySend/TRVMySendDetailViewController.h"
#include "UI/Mainland/MyLanx/Points/TRVMyLanxScoreViewController.h"
#include "UI/Common/MyLanx/TRVMyLanxCells.h"
#include "UI/Mainland/Notification/ReviewCourier/TRVReviewCourierViewController.h"
#include "UI/Mainland/Search/TRVWaybillDetailViewController.h"
#include "UI/Mainland/Send/TRVPrintQRCodeViewController.h"
#include "controllers/PopupPresentation.h"
#include "controls/CheckBox.h"
#include "overlays/Overlay.h"
#include "store/Store.h"

#include <QDateTime>

#include <algorithm>
#include "collection/CollectionView.h"
#include "Common/TRVLocalizedString.h"
#include "DataController/UserInfo/DataModel/UI/TRVLoginInputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/AddressPicker/TRVAddressPickerViewController.h"
#include "UI/Common/CodeScan/TRVCodeScanViewController.h"
#include "UI/Common/FillOrder/TRVFillOrderCells.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailViewController.h"
#include "UI/Common/Popup/TRVPopoverView.h"
#include "UI/Common/TRVWebViewController.h"
#include "UI/HKMCTW/Authorization/BindPhone/TRVUserChangePhoneViewController_HMT.h"
#include "UI/HKMCTW/Authorization/BindPhone/TRVUserCreatePhoneViewController_HMT.h"
#include "UI/HKMCTW/Authorization/ChangeUserInfo/TRVUserChangePWViewController_HMT.h"
#include "UI/HKMCTW/Authorization/FindPassword/TRVFindPWByMailViewController_HMT.h"
#include "UI/HKMCTW/Authorization/FindPassword/TRVFindPWByPhoneViewController_HMT.h"
#include "UI/HKMCTW/Authorization/Login/TRVLoginViewController_HMT.h"
#include "UI/HKMCTW/Authorization/Register/TRVRegisterViewController_HMT.h"
#include "UI/HKMCTW/FillOrder/SubmitSuccessViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopDetails/TRVShopDetailsMapViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopDetails/TRVShopDetailsViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopMap/TRVShopMapViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopTransfer/TRVShopTransferViewController_HK.h"
#include "UI/HKMCTW/Home/SearchWaybill/TRVSearchWaybillDetailViewController_HMT.h"
#include "UI/HKMCTW/Home/TRVWaybillDetailViewController_HK.h"
#include "UI/HKMCTW/Home/TRVWaybillDetailViewController_MT.h"
#include "UI/HKMCTW/LanxService/TRVServiceItemViewController_HMT.h"
#include "UI/HKMCTW/MyLanx/AddressBook/AddressBookDetail/TRVAddressBookDetailViewController_HMT.h"
#include "UI/HKMCTW/MyLanx/AddressBook/TRVAddressBookViewController_HMT.h"
#include "UI/HKMCTW/MyLanx/MyAccount/TRVMyAccountViewContrller_HMT.h"
#include "UI/HKMCTW/MyLanx/MySend/MySendDetail/TRVMySendDetailViewController_HMT.h"
#include "UI/HKMCTW/MyLanx/MySend/TRVMySendViewContrller_HMT.h"
#include "UI/HKMCTW/MyLanx/TRVReviewCourierViewController_HMT.h"
#include "UI/HKMCTW/Tool/Freight/TRVFreightViewController_HMT.h"
#include "UI/HKMCTW/Tool/TRVRangeViewController_HMT.h"
#include "UI/Mainland/Authorization/TRVFindPWByMailViewController.h"
#include "UI/Mainland/LanxService/TRVServiceViewController.h"
#include "UI/Mainland/MyLanx/TRVMyServicePointViewController.h"
#include "UI/Common/CourierReview/TRVCourierDetailItem.h"
#include "UI/Common/WaybillRoute/TRVSearchWaybillDetailMemoEditViewController.h"
#include "UI/Mainland/Setup/TRVAboutViewController.h"
#include "UI/Mainland/Setup/TRVNotificationSettingViewController.h"
#include "UI/Mainland/Setup/TRVSettingRegionViewController.h"
#include "UI/Mainland/Setup/TRVSuggestViewController.h"
#include "UI/Mainland/Tool/Freight/TRVFreightViewController.h"
#include "UI/Mainland/Tool/Rate/TRVRateViewController.h"
#include "UI/Mainland/Tool/TRVRangeViewController.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailShareViewController.h"
#include "UI/Common/ImagePicker/TRVImagesPreviewController.h"
#include "UI/Mainland/Authorization/TRVSetPwdViewController.h"
#include "UI/Mainland/Authorization/TRVSetPwdWithoutCaptchaViewController.h"
#include "UI/Mainland/LanxShop/ShopMap/TRVShopMapViewController.h"
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsMapViewController.h"
#include "UI/Mainland/Notification/CouponDetail/TRVCouponPortViewController.h"
#include "UI/Mainland/Notification/CouponDetail/TRVMerchantCouponDetailViewController.h"
#include "UI/Mainland/Notification/TRVCourierDetailViewController.h"
#include "UI/Common/ServiceList/TRVServiceWebController.h"
#include "UI/Mainland/LanxShop/ShopNear/TRVShopNearViewController.h"
#include "UI/Mainland/LanxShop/ShopSearch/TRVShopSearchViewController.h"
#include "UI/Mainland/LanxShop/ShopTransfer/TRVShopTransferViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVUserChangeNameViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVUserChangePWViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVUserCreatePhoneViewController.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookDetailViewController.h"
#include "UI/Mainland/MyLanx/Card/TRVMyCardDetailViewController.h"
#include "UI/Mainland/MyLanx/Points/TRVMyLanxScorePlanViewController.h"
#include "UI/Overseas/Authorization/ChangeUserInfo/TRVUserChangePWViewController_OS.h"
#include "UI/Overseas/Authorization/Login/TRVLoginViewController_OS.h"
#include "UI/Overseas/Authorization/Register/TRVRegisterViewController_OS.h"
#include "UI/Overseas/MyLanx/AddressBook/TRVAddressBookDetailViewController_OS.h"
#include "UI/Overseas/MyLanx/AddressBook/TRVAddressBookViewController_OS.h"
#include "UI/Overseas/MyLanx/MyAccount/TRVMyAccountViewContrller_OS.h"
#include "UI/Overseas/MyLanx/MySend/TRVMySendDetailViewController_OS.h"
#include "UI/Overseas/MyLanx/MySend/TRVMySendViewContrller_OS.h"
#include "UI/Overseas/TRVWaybillDetailViewController_OS.h"
#include "collection/CollectionView.h"
#include "collection/CollectionViewCell.h"
#include "controllers/NavigationBar.h"
#include "controllers/TabBarItem.h"
#include "controls/PickerView.h"
#include "handlers/MethodTable.h"
#include "overlays/ChoiceView.h"
#include "server/RequestLog.h"
#include "text/TextField.h"
#include "text/TextView.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace screen_openings {

namespace {

// Builds a courier that carries nothing but its waybill number. The rating screens take it as it
// is, while storedCourierOf starts from it and adds the name, number and phone from the server's
// store. The text is read as Latin-1, which suits digits; a caller must not pass Chinese text
// here.
TRVCourierDetailItem courierOfWaybill(const char* waybill)
{
    TRVCourierDetailItem courier;
    courier.setWaybillID(QString::fromLatin1(waybill));
    return courier;
}

// On a point search that took an entry of the member's book: another
// district from the region picker, then the search made with the entry's
// street left in the field (stored in the search history).
template <class Search>
void searchInAnotherDistrict(ScreenOpenings& t, Search* search, std::initializer_list<const char*> places)
{
    // Needs a search that has already taken an entry of the book, for the street it left in the
    // field is what gets searched below. An empty field would turn the case into a different one,
    // so it stops here.
    ASSERT_FALSE(search->descTextField()->text().isEmpty()) << "the entry's street is in the field";
    t.tap(search->regionButton());
    // The picker comes up after the page delay and then slides in, so both times are waited out
    // before the top controller is asked for. Asked earlier, the top could still be the search and
    // the null check below would fail.
    t.settleAfter(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    t.settleDown();
    auto* picker = t.top<TRVAddressPickerViewController>();
    ASSERT_NE(picker, nullptr);
    // The places go from the wide one to the narrow one, each tapped on the list that the tap
    // before it led to. With {"上海市", "徐汇区"} the first tap picks the city and the second a district
    // in it. Settling after each tap lets the next list arrive before its place is looked for.
    for (const char* place : places) {
        address_picker::tapPlace(picker, place);
        t.settleDown();
    }
    // The last place ends the picking, and the way back takes the same delay and transition as the
    // way in. The check that follows compares with the very search object it started from, so a
    // second search screen of the same class would not pass.
    t.settleAfter(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    ASSERT_EQ(t.top<Search>(), search);
    // The tap puts the person in the field before the Return key is sent to it, as it would happen
    // by hand. Nothing is typed in between, so the search is made with the entry's street under
    // the newly picked district.
    ASSERT_TRUE(ui::user::tap(search->descTextField()));
    ui::user::pressKey(search->descTextField(), Qt::Key_Return);
    t.settleDown();
    // A failed check in here leaves this helper alone and not the function that called it. Callers
    // therefore wrap the call in ASSERT_NO_FATAL_FAILURE when they must not go on after a failure.
    ASSERT_FALSE(TRVShopSearchEngine::history().isEmpty()) << "the search is in the history";
}

// The first entry of the member's sender book, opened to be changed.
TRVAddressBookDetailViewController* openFirstBookEntry(ScreenOpenings& t)
{
    // The argument 0 asks for the sender book; the receiver book's case below passes 1. The row
    // tapped next is the first of the list, so the member that the case runs with needs at least
    // one sender entry.
    t.push(new TRVAddressBookViewController(0));
    t.tapListRow(0);
    // The function returns a pointer, and gtest's ASSERT macros work only in functions that return
    // void, so no check can stand here. Callers compare the result with null before they use it.
    return t.top<TRVAddressBookDetailViewController>();
}

// A tile of the mainland's Discover tab: the share page, the check-in.
void tapDiscoverTile(ScreenOpenings& t, int item)
{
    // The tab is opened first because the tile belongs to the collection view of the controller
    // that the tab brings to the top. Item 0 is the share page and item 1 the check-in, both in
    // section 0.
    t.tapTab(2);
    auto* discover = t.top<TRVExplorerViewController>();
    ASSERT_NE(discover, nullptr);
    t.tap(discover->explorerCV()->cellForItem({0, item}));
}

// The points or the coupons from the mainland member tab's second row.
void tapScoreButton(ScreenOpenings& t, ui::Button* (TRVMyLanxScoreCell::*button)() const)
{
    // The button is passed as a pointer to a getter of the cell, so one helper serves both the
    // points and the coupons. A further button of that cell needs no new helper, only another
    // getter of the same signature.
    t.tapTab(t.memberTab());
    auto* tab = t.top<TRVMemberTabViewController>();
    ASSERT_NE(tab, nullptr);
    // Row {0, 1} is the second row of the first section. The cast gives null both when there is no
    // cell and when the row holds a cell of another class, so the check after it catches a changed
    // order of rows too.
    auto* score = qobject_cast<TRVMyLanxScoreCell*>(tab->tableview()->cellForRow({0, 1}));
    ASSERT_NE(score, nullptr);
    // The brackets around score->*button are needed: a call binds tighter than ->*, so without
    // them the line would try to call the pointer itself and would not compile.
    t.tap((score->*button)());
}

} // namespace

// Lists the mainland's screens. The flags at the end of a case are given by position, so a case
// that sets the last one has to spell out the one before it as well, as in "true, true"; cases
// that name neither take the defaults. The openings capture nothing and receive the ScreenOpenings
// they act on, so a controller is made when its case runs and not when the table is built.
const std::vector<ScreenCase>& mainlandScreens()
{
    // The table is built on the first call and lives until the program ends, so references to it
    // and to its cases stay valid. Being local to the function, it can also be asked for while
    // other files' static objects are still being set up.
    static const std::vector<ScreenCase> screens = {
        // The tabs and the home's tiles, as a person taps them.
        {"MainlandHome", Mainland, Regional, [](ScreenOpenings&) {}},
        {"MainlandMessages", Mainland, Regional, [](ScreenOpenings& t) { t.tapTab(1); }},
        {"MainlandDiscover", Mainland, Regional, [](ScreenOpenings& t) { t.tapTab(2); }},
        {"MainlandMemberTab", Mainland, Regional, [](ScreenOpenings& t) { t.tapTab(3); }},
        {"MainlandSettings", Mainland, Regional, [](ScreenOpenings& t) { t.tapTab(4); }},
        {"MainlandOrderForm", Mainland, Regional, [](ScreenOpenings& t) { t.tapTile("fillOrderTile"); }},
        {"MainlandReceived", Mainland, Regional, [](ScreenOpenings& t) { t.tapTile("receiveTile"); }},
        {"MainlandSent", Mainland, Regional, [](ScreenOpenings& t) { t.tapTile("sendTile"); }},
        {"MainlandQuery", Mainland, Regional, [](ScreenOpenings& t) { t.tapTile("searchTile"); }},
        {"MainlandTools", Mainland, Regional, [](ScreenOpenings& t) { t.tapTile("toolTile"); }},
        {"MainlandReceivedRow", Mainland, Regional, [](ScreenOpenings& t) { t.tapFirstRowOf("receiveTile"); }},
        {"MainlandSentOrder", Mainland, Regional, [](ScreenOpenings& t) { t.tapFirstRowOf("sendTile"); }},
        {"MainlandMessage", Mainland, Regional, [](ScreenOpenings& t) { t.tapMessage(0, 0); }},
        {"MainlandSharePage", Mainland, Regional, [](ScreenOpenings& t) { tapDiscoverTile(t, 0); }, false},
        {"MainlandCheckIn", Mainland, Regional, [](ScreenOpenings& t) { tapDiscoverTile(t, 1); }},
        {"MainlandAccountFromTheMemberTab", Mainland, Regional, [](ScreenOpenings& t) { t.tapMemberRow(0); }},
        {"MainlandPoints", Mainland, Regional,
         [](ScreenOpenings& t) { tapScoreButton(t, &TRVMyLanxScoreCell::scoreButton); }},
        {"MainlandCoupons", Mainland, Regional,
         [](ScreenOpenings& t) { tapScoreButton(t, &TRVMyLanxScoreCell::discountButton); }},

        // The member's screens deeper in their flows.
        {"MainlandChangePhone", Mainland, Regional,
         [](ScreenOpenings& t) { t.push(new TRVUserChangePhoneViewController); }},
        {"MainlandAddressBook", Mainland, Regional,
         [](ScreenOpenings& t) { t.push(new TRVAddressBookViewController(0)); }},
        {"MainlandReceiverBook", Mainland, Regional,
         [](ScreenOpenings& t) { t.push(new TRVAddressBookViewController(1)); }},
        {"MainlandCards", Mainland, Regional, [](ScreenOpenings& t) { t.push(new TRVMyCardViewController); }},
        {"MainlandFollowedPoints", Mainland, Regional,
         [](ScreenOpenings& t) { t.push(new TRVMyServicePointViewController); }},
        {"MainlandOrder", Mainland, Regional,
         [](ScreenOpenings& t) { t.push(new TRVMySendDetailViewController(QStringLiteral("900000000004"))); }},
        {"MainlandWaybill", Mainland, Regional,
         [](ScreenOpenings& t) { t.push(new TRVWaybillDetailViewController(QStringLiteral("612345678904"), 0)); }},
        {"MainlandCourierRating", Mainland, Regional,
         [](ScreenOpenings& t) { t.push(new TRVReviewCourierViewController(courierOfWaybill("612345678904"))); }},
        {"MainlandOrderPlaced", Mainland, Regional, [](ScreenOpenings& t) { t.push(new SubmitSuccessViewController); }},
        {"MainlandPrintCode", Mainland, Regional,
         [](ScreenOpenings& t) {
             // The order number is set before the push, so the page already knows its order when
             // it comes into the window. Keep that sequence for any controller here that gets its
             // data through setters and not its constructor.
             auto* print = new TRVPrintQRCodeViewController;
             print->setOrderId(QStringLiteral("900000000007"));
             t.push(print);
         }},
        // A received shipment whose sender described its goods (a text and a photo).
        {"MainlandGoodsMessage", Mainland, Regional,
         [](ScreenOpenings& t) {
             // showDetailWithWaybillID hands back a controller, and despite its name the case
             // still has to push it to bring it into the window.
             t.push(TRVGoodsDetailViewController::showDetailWithWaybillID(QStringLiteral("612345678905"),
                                                                          QStringLiteral("1")));
         }},

        // The member sweep's further screens: the account and entry forms,
        // the service points, the public page, the goods message's share
        // page and photo, and what a push about a waybill opens.
        {"MainlandChangePassword", Mainland, Regional,
         [](ScreenOpenings& t) { t.push(new TRVUserChangePWViewController); }},
        {"MainlandChangeName", Mainland, Regional,
         [](ScreenOpenings& t) { t.push(new TRVUserChangeNameViewController); }},
        {"MainlandBindPhone", Mainland, Regional,
         [](ScreenOpenings& t) { t.push(new TRVUserCreatePhoneViewController); }},
        {"MainlandSetPassword", Mainland, Regional, [](ScreenOpenings& t) { t.push(new TRVSetPwdViewController); }},
        {"MainlandSetPasswordWithoutCode", Mainland, Regional,
         [](ScreenOpenings& t) { t.push(new TRVSetPwdWithoutCaptchaViewController); }},
        {"MainlandNewAddress", Mainland, Regional,
         [](ScreenOpenings& t) { t.push(new TRVAddressBookDetailViewController(0, 0)); }},
        {"MainlandAddressChange", Mainland, Regional,
         [](ScreenOpenings& t) { ASSERT_NE(openFirstBookEntry(t), nullptr); }},
        // The device's contacts over an entry being changed ("选择联系人").
        {"MainlandAddressChangeContacts", Mainland, Regional,
         [](ScreenOpenings& t) {
             // openFirstBookEntry may come back without an entry, so the pointer is checked before
             // the cell's button is read from it. The contacts appear only after the page delay
             // and the transition, which is why the wait stands between the tap and the last
             // check.
             auto* entry = openFirstBookEntry(t);
             ASSERT_NE(entry, nullptr);
             t.tap(entry->nameMobeilCell()->addressBookButton());
             t.settleAfter(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
             // The contacts are presented over the entry and not pushed after it. They are
             // therefore looked for on the entry itself, where a push would be seen by asking for
             // the top controller.
             ASSERT_NE(entry->presentedViewController(), nullptr) << "the contacts are shown";
         }},
        {"MainlandNewCard", Mainland, Regional, [](ScreenOpenings& t) { t.push(new TRVMyCardDetailViewController); }},
        // What the member's screens raise over the window: the number kind
        // chooser ("手机 / 固话") of an entry being changed, the private-address
        // note of a new entry, the photo sheet of an order's goods message.
        {"MainlandAddressChangeNumberKind", Mainland, Regional,
         [](ScreenOpenings& t) {
             // The entry is opened from the book, so the chooser is raised over a form that
             // already holds an address. The final check makes the case fail when the tap raises
             // nothing, instead of passing with the plain form in view.
             auto* entry = openFirstBookEntry(t);
             ASSERT_NE(entry, nullptr);
             t.tap(entry->nameMobeilCell()->mobileTitleButton());
             ASSERT_NE(t.raisedOver(entry), nullptr) << "the chooser is up";
         },
         true, true},
        {"MainlandNewAddressNote", Mainland, Regional,
         [](ScreenOpenings& t) {
             // The pointer is kept because it is needed twice after the push: for the button that
             // raises the note, and for asking what is raised over this very controller.
             auto* entry = new TRVAddressBookDetailViewController(0, 0);
             t.push(entry);
             t.tap(entry->anZhiBaoButton());
             ASSERT_NE(t.raisedOver(entry), nullptr) << "the note is up";
         },
         true, true},
        {"MainlandGoodsPhotoSheet", Mainland, Regional,
         [](ScreenOpenings& t) {
             // The goods of a member's order whose photos did not go up: they are chosen again.
             auto* goods = TRVGoodsDetailViewController::showDetailWithOrderID(
                 QStringLiteral("900000000004"), QStringLiteral("1"), QStringLiteral("3"));
             // The goods page is pushed before its photo collection is read, so the items are
             // counted on a page that is in the window.
             t.push(goods);
             ui::CollectionView* photos = goods->photoCollectionView();
             // Guards the index in the next line. With no items at all, the count minus one would
             // be -1, and the case would ask for a cell that cannot exist.
             ASSERT_GT(photos->numberOfItems(0), 0);
             // The add item stands after the photos, so it is always the last one: with four items
             // it is index 3. Taking the index from the count keeps the case right when the number
             // of stored photos changes.
             t.tap(photos->cellForItem({0, photos->numberOfItems(0) - 1})); // the add item
             ASSERT_NE(t.raisedOver(goods), nullptr) << "the photo sheet is up";
         },
         true, true},
        {"MainlandRepeatOrderCheck", Mainland, Regional, [](ScreenOpenings& t) { t.openRepeatOrderCheck(); }},
        // What a registration shows once the new member is stored.
        {"MainlandRegistered", Mainland, Regional,
         [](ScreenOpenings& t) {
             // The phone number and the code are handed over before the push, in place of the
             // registration that would have supplied them. The case opens the page directly and
             // registers nobody.
             auto* registered = new TRVRegisterSuccessfullyViewController;
             registered->setMobile(QStringLiteral("13800138000"));
             registered->setCaptcha(QStringLiteral("123456"));
             t.push(registered);
         }},
        {"MainlandSelfPickUp", Mainland, Regional,
         [](ScreenOpenings& t) { t.push(new TRVShopTransferViewController); }},
        // The map's points near the member, and the list of them its bar opens.
        {"MainlandNearbyPoints", Mainland, Regional,
         [](ScreenOpenings& t) {
             // A failure inside the opening would end only that method. The wrapper ends this case
             // as well, so the steps below never look for the bar button on a map that did not
             // open.
             ASSERT_NO_FATAL_FAILURE(t.openPointMapInZhangjiang());
             // The map finishes its setup after this delay, so the bar button is looked for once
             // the time has passed. The list is then checked by its class, since a tap that leads
             // nowhere would leave the map on top.
             t.settleAfter(TRVShopMapViewController::SetupDelayMs);
             t.tap(t.shownButton("nearShopBarButton"));
             ASSERT_NE(t.top<TRVShopNearViewController>(), nullptr);
         }},
        {"MainlandPointMap", Mainland, Regional, [](ScreenOpenings& t) { t.openPointMapInZhangjiang(); }},
        {"MainlandPointSearch", Mainland, Regional,
         [](ScreenOpenings& t) { t.push(new TRVShopSearchViewController); }},
        {"MainlandPoint", Mainland, Regional,
         [](ScreenOpenings& t) { t.push(new TRVShopDetailsViewController(QStringLiteral("S1001"))); }},
        {"MainlandTracking", Mainland, Regional,
         [](ScreenOpenings& t) { t.push(new TRVSearchWaybillDetailViewController(QStringLiteral("612345678901"))); }},
        {"MainlandGoodsSharePage", Mainland, Regional,
         [](ScreenOpenings& t) { t.push(new TRVGoodsDetailShareViewController(TRVGoodsDetailOutputUIData())); }, false},
        {"MainlandGoodsPhoto", Mainland, Regional,
         [](ScreenOpenings& t) {
             // The goods page goes in first because the photo preview is presented over it. The
             // preview takes a list of photos; a list of one is enough for the screen to be shown.
             auto* goods = TRVGoodsDetailViewController::showDetailWithWaybillID(QStringLiteral("612345678901"),
                                                                                QStringLiteral("1"));
             t.push(goods);
             t.presentOver(goods, new TRVImagesPreviewController({t.libraryPhoto()}));
         }},
        {"MainlandPointSearchFromTheBook", Mainland, Regional,
         [](ScreenOpenings& t) {
             // The same search object has to survive the trip to the book and back. It is kept in
             // a variable and compared with the top controller after the entry is picked, which
             // proves that the choice returned to this search and did not open another.
             auto* search = new TRVShopSearchViewController;
             t.push(search);
             t.tap(search->addressBookButton());
             t.tapListRow(0);
             // Picking the entry leads back to the search after the page delay and the transition.
             // Without this wait the top controller could still be the book when it is compared.
             t.settleAfter(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
             ASSERT_EQ(t.top<TRVShopSearchViewController>(), search);
             // The entry's street stays in the field under another district, and is searched.
             ASSERT_NO_FATAL_FAILURE(searchInAnotherDistrict(t, search, {"上海市", "徐汇区"}));
         }},
        {"MainlandPointRouteMap", Mainland, Regional,
         [](ScreenOpenings& t) { t.push(new TRVShopDetailsMapViewController); }},
        {"MainlandCourierCard", Mainland, Regional,
         [](ScreenOpenings& t) { t.push(new TRVCourierDetailViewController(t.storedCourierOf("612345678904"))); }},
        // The card of a courier message, its call asked and left unanswered:
        // nobody may call the courier of the member who left from it.
        {"MainlandCourierCardCall", Mainland, Regional,
         [](ScreenOpenings& t) {
             // The courier comes from the store and not just from the waybill number, since the
             // card's call button concerns the courier's phone. The case ends with the question
             // still open over the card, which the last check confirms.
             auto* card = new TRVCourierDetailViewController(t.storedCourierOf("612345678904"));
             t.push(card);
             t.tap(card->mobileButton());
             ASSERT_NE(t.raisedOver(card), nullptr) << "the call question is up";
         },
         true, true},
        {"MainlandCouponPort", Mainland, Regional, [](ScreenOpenings& t) { t.push(new TRVCouponPortViewController); }},
        {"MainlandMerchantCoupon", Mainland, Regional,
         [](ScreenOpenings& t) { t.push(new TRVMerchantCouponDetailViewController); }},
        {"MainlandServicePage", Mainland, Regional,
         [](ScreenOpenings& t) { t.push(new TRVServiceWebController); }, false},
        {"MainlandPointsPlan", Mainland, Regional,
         [](ScreenOpenings& t) { t.push(new TRVMyLanxScorePlanViewController); }},
        {"MainlandTwoPushedWaybills", Mainland, Regional,
         [](ScreenOpenings& t) {
             // The order of the two pushes is part of the case: the second arrives while the
             // screen of the first is still open. Nothing is closed in between.
             t.viewWaybillPush("612345678901");
             t.viewWaybillPush("612345678904");
         }},
    };
    return screens;
}

// Lists the screens of Hong Kong, Macau, Taiwan and the overseas regions, in the same form as the
// mainland's table. Cases marked Nobody show the logged-out tabs, the logins, the registrations
// and the password forms. The three cases that find a parcel by its number in the received list
// run as Holding. Some screens appear twice, once pushed directly and once reached by taps, so
// that the way to them is covered as well as the screen.
const std::vector<ScreenCase>& regionalScreens()
{
    // Built once, on the first call, and kept until the program ends. A new case needs a name not
    // used by another, so that a failure points to one screen.
    static const std::vector<ScreenCase> screens = {
    // The tabs, as a person taps them.
    {"HongKongHome", HongKong, Regional,
     [](ScreenOpenings& t) {
         // The place is given first, so the home already knows where it stands when its waybill
         // box is tapped. HongKongHomeNothingNear leaves this step out and opens the home with no
         // place set and nobody logged in.
         t.locateInHongKong();
         auto* home = t.top<TRVHomeViewController_HMT>();
         ASSERT_NE(home, nullptr);
         t.tap(home->waybillTextField()); // the box's cover and its keyboard bar
     }},
    {"HongKongHomeNothingNear", HongKong, Nobody, [](ScreenOpenings&) {}},
    {"HongKongMessages", HongKong, Regional, [](ScreenOpenings& t) { t.tapTab(1); }},
    {"HongKongMemberTab", HongKong, Regional, [](ScreenOpenings& t) { t.tapTab(2); }},
    {"HongKongMemberTabLoggedOut", HongKong, Nobody, [](ScreenOpenings& t) { t.tapTab(2); }},
    {"HongKongSettings", HongKong, Regional, [](ScreenOpenings& t) { t.tapTab(3); }},
    {"HongKongShareSucceeded", HongKong, Regional, [](ScreenOpenings& t) { t.shareSucceeds(); }},
    {"OverseasHome", UnitedStates, Regional, [](ScreenOpenings&) {}},
    {"OverseasMessages", UnitedStates, Regional, [](ScreenOpenings& t) { t.tapTab(1); }},
    {"OverseasMemberTab", UnitedStates, Regional, [](ScreenOpenings& t) { t.tapTab(2); }},
    {"OverseasMemberTabLoggedOut", UnitedStates, Nobody, [](ScreenOpenings& t) { t.tapTab(2); }},
    {"OverseasSettings", UnitedStates, Regional, [](ScreenOpenings& t) { t.tapTab(3); }},
    {"OverseasShareSucceeded", UnitedStates, Regional, [](ScreenOpenings& t) { t.shareSucceeds(); }},

    // The home's tiles and strip.
    {"HongKongOrderForm", HongKong, Regional, [](ScreenOpenings& t) { t.tapTile("fillOrderTile"); }},
    {"HongKongOrderFormCurrencies", HongKong, Regional,
     [](ScreenOpenings& t) {
         // The form is opened through the home's tile and then checked by class, because the
         // currency button is read from it in the next step. A tile that led elsewhere would be
         // reported here.
         t.tapTile("fillOrderTile");
         auto* form = t.top<TRVRegionalOrderFormViewController>();
         ASSERT_NE(form, nullptr);
         t.tap(form->currencyButton());
     }},
    {"HongKongOrderFormMissingFields", HongKong, Regional,
     [](ScreenOpenings& t) {
         // Submits right after opening, with no field filled in by the case, and ends with
         // whatever the form shows in answer. No check on a result is made, so the case covers the
         // look of that answer and not its wording.
         t.tapTile("fillOrderTile");
         auto* form = t.top<TRVRegionalOrderFormViewController>();
         ASSERT_NE(form, nullptr);
         t.tap(form->submitBtn());
     }},
    {"HongKongReceived", HongKong, Regional, [](ScreenOpenings& t) { t.tapTile("receiveTile"); }},
    {"MacauReceived", Macau, Regional, [](ScreenOpenings& t) { t.tapTile("receiveTile"); }},
    {"TaiwanReceived", Taiwan, Regional, [](ScreenOpenings& t) { t.tapTile("receiveTile"); }},
    {"HongKongServices", HongKong, Regional, [](ScreenOpenings& t) { t.tapTile("messageTile"); }},
    {"HongKongQuery", HongKong, Regional, [](ScreenOpenings& t) { t.tapTile("searchTile"); }},
    {"HongKongSent", HongKong, Regional, [](ScreenOpenings& t) { t.tapTile("sendTile"); }},
    {"HongKongTools", HongKong, Regional, [](ScreenOpenings& t) { t.tapTile("toolTile"); }},
    {"HongKongNearby", HongKong, Regional,
     [](ScreenOpenings& t) {
         // The place is set before the tap on the home's store strip. Set afterwards, the list of
         // nearby points could open for no place or for another one.
         t.standInMongKok(); // among the Hong Kong points, which the list shows
         auto* home = t.top<TRVHomeViewController_HMT>();
         ASSERT_NE(home, nullptr);
         t.tap(home->storeView());
     }},
    {"HongKongPickUpTimes", HongKong, Regional, [](ScreenOpenings& t) { t.openPickUpTimes(); }},
    {"MacauPickUpTimes", Macau, Regional, [](ScreenOpenings& t) { t.openPickUpTimes(); }},
    {"TaiwanPickUpTimes", Taiwan, Regional, [](ScreenOpenings& t) { t.openPickUpTimes(); }},
    {"OverseasOrderingNotOpenInTheUnitedStates", UnitedStates, Regional,
     [](ScreenOpenings& t) { t.tapTile("fillOrderTile"); }},
    {"OverseasOrderForm", Japan, Regional, [](ScreenOpenings& t) { t.tapTile("fillOrderTile"); }},
    {"OverseasOrderFormMissingFields", Japan, Regional,
     [](ScreenOpenings& t) {
         // The form is opened in Japan because the same tile in the United States leads to the
         // case above, where ordering is not open. An overseas case that needs the form has to
         // choose its region with this in mind.
         t.tapTile("fillOrderTile");
         auto* form = t.top<TRVRegionalOrderFormViewController>();
         ASSERT_NE(form, nullptr);
         t.tap(form->submitBtn());
     }},
    {"OverseasReceived", UnitedStates, Regional, [](ScreenOpenings& t) { t.tapTile("receiveTile"); }},
    {"OverseasServices", UnitedStates, Regional, [](ScreenOpenings& t) { t.tapTile("messageTile"); }},
    {"OverseasQuery", UnitedStates, Regional, [](ScreenOpenings& t) { t.tapTile("searchTile"); }},
    {"OverseasSent", UnitedStates, Regional, [](ScreenOpenings& t) { t.tapTile("sendTile"); }},
    {"OverseasTools", UnitedStates, Regional, [](ScreenOpenings& t) { t.tapTile("toolTile"); }},

    // Logging in, registering and finding a password.
    {"HongKongLogin", HongKong, Nobody, [](ScreenOpenings& t) { t.push(new TRVLoginViewController_HMT); }},
    {"HongKongRegistration", HongKong, Nobody,
     [](ScreenOpenings& t) { t.push(new TRVRegisterViewController_HMT); }},
    {"HongKongPasswordByPhone", HongKong, Nobody,
     [](ScreenOpenings& t) { t.push(new TRVFindPWByPhoneViewController_HMT); }},
    {"HongKongPasswordByMail", HongKong, Nobody,
     [](ScreenOpenings& t) { t.push(new TRVFindPWByMailViewController_HMT); }},
    {"OverseasLogin", UnitedStates, Nobody,
     [](ScreenOpenings& t) { t.push(new TRVLoginViewController_OS); }},
    {"OverseasRegistration", UnitedStates, Nobody,
     [](ScreenOpenings& t) { t.push(new TRVRegisterViewController_OS); }},
    {"OverseasPasswordByMail", UnitedStates, Nobody,
     [](ScreenOpenings& t) { t.push(new TRVFindPWByMailViewController); }},

    // The member's screens.
    {"HongKongAccount", HongKong, Regional,
     [](ScreenOpenings& t) { t.push(new TRVMyAccountViewContrller_HMT); }},
    {"HongKongBindPhone", HongKong, Regional,
     [](ScreenOpenings& t) { t.push(new TRVUserCreatePhoneViewController_HMT); }},
    {"HongKongChangePhone", HongKong, Regional,
     [](ScreenOpenings& t) { t.push(new TRVUserChangePhoneViewController_HMT); }},
    {"HongKongChangePassword", HongKong, Regional,
     [](ScreenOpenings& t) { t.push(new TRVUserChangePWViewController_HMT); }},
    {"HongKongAddressBook", HongKong, Regional,
     [](ScreenOpenings& t) { t.push(new TRVAddressBookViewController_HMT(0)); }},
    {"HongKongAddressForm", HongKong, Regional,
     [](ScreenOpenings& t) { t.push(new TRVAddressBookDetailViewController_HMT(0, 0)); }},
    {"HongKongOrders", HongKong, Regional, [](ScreenOpenings& t) { t.push(new TRVMySendViewContrller_HMT); }},
    {"HongKongOrder", HongKong, Regional,
     [](ScreenOpenings& t) {
         // The order number names an order that the server's test data has to hold for this
         // region. The overseas case below uses a number of its own, so the two do not share an
         // order.
         t.push(new TRVMySendDetailViewController_HMT(QStringLiteral("910000000002")));
     }},
    {"HongKongFollowedPoints", HongKong, Regional,
     [](ScreenOpenings& t) { t.push(new TRVMyServicePointViewController); }},
    {"OverseasAccount", UnitedStates, Regional,
     [](ScreenOpenings& t) { t.push(new TRVMyAccountViewContrller_OS); }},
    {"OverseasChangePassword", UnitedStates, Regional,
     [](ScreenOpenings& t) { t.push(new TRVUserChangePWViewController_OS); }},
    {"OverseasAddressBook", UnitedStates, Regional,
     [](ScreenOpenings& t) { t.push(new TRVAddressBookViewController_OS(0)); }},
    {"OverseasAddressForm", UnitedStates, Regional,
     [](ScreenOpenings& t) { t.push(new TRVAddressBookDetailViewController_OS(0, 0)); }},
    {"OverseasOrders", UnitedStates, Regional,
     [](ScreenOpenings& t) { t.push(new TRVMySendViewContrller_OS); }},
    {"OverseasOrder", UnitedStates, Regional,
     [](ScreenOpenings& t) {
         t.push(new TRVMySendDetailViewController_OS(QStringLiteral("920000000002")));
     }},

    // Waybills.
    {"HongKongTracking", HongKong, Regional,
     [](ScreenOpenings& t) {
         t.push(new TRVSearchWaybillDetailViewController_HMT(QStringLiteral("812345678901")));
     }},
    {"HongKongWaybill", HongKong, Regional,
     [](ScreenOpenings& t) {
         t.push(new TRVWaybillDetailViewController_HK(QStringLiteral("812345678902"), 0));
     }},
    // The delivered waybill's signed receipt ("簽收底單", "查看") over the window.
    {"HongKongWaybillSignature", HongKong, Regional,
     [](ScreenOpenings& t) {
         // The popover has to belong to this detail, so the controller is kept for the checks
         // after the tap.
         auto* detail = new TRVWaybillDetailViewController_HK(QStringLiteral("812345678902"), 0);
         t.push(detail);
         t.tap(detail->signImageButton());
         t.settleDown();
         // This check has to come before the comparison below. If the detail had no popover and
         // nothing were raised, both sides would be null and the comparison alone would pass.
         ASSERT_NE(detail->signaturePopover(), nullptr);
         ASSERT_EQ(t.raisedOver(detail), detail->signaturePopover()) << "the receipt is up, the detail's";
     },
     true, true},
    {"MacauWaybill", Macau, Regional,
     [](ScreenOpenings& t) {
         t.push(new TRVWaybillDetailViewController_MT(QStringLiteral("812345678914"), 0));
     }},
    {"HongKongCourierRating", HongKong, Regional,
     [](ScreenOpenings& t) { t.push(new TRVReviewCourierViewController_HMT(courierOfWaybill("812345678902"))); }},
    {"HongKongWaybillMemo", HongKong, Regional,
     [](ScreenOpenings& t) {
         t.push(new TRVSearchWaybillDetailMemoEditViewController(QStringLiteral("812345678901")));
     }},
    // A shipment from the mainland whose sender described its goods (a text and three photos).
    {"HongKongGoodsMessage", HongKong, Regional,
     [](ScreenOpenings& t) {
         t.push(TRVGoodsDetailViewController::showDetailWithWaybillID(QStringLiteral("612345678909"),
                                                                      QStringLiteral("1")));
     }},
    {"OverseasGoodsMessage", UnitedStates, Regional,
     [](ScreenOpenings& t) {
         t.push(TRVGoodsDetailViewController::showDetailWithWaybillID(QStringLiteral("612345678902"),
                                                                      QStringLiteral("1")));
     }},
    {"OverseasWaybill", UnitedStates, Regional,
     [](ScreenOpenings& t) {
         t.push(new TRVWaybillDetailViewController_OS(QStringLiteral("612345678902")));
     }},

    // Service points and self-pick-up.
    {"HongKongPointMap", HongKong, Regional,
     [](ScreenOpenings& t) { t.push(new TRVShopMapViewController_HMT); }},
    {"HongKongPointSearch", HongKong, Regional,
     [](ScreenOpenings& t) { t.push(new TRVShopSearchViewController_HMT); }},
    {"HongKongPoint", HongKong, Regional,
     [](ScreenOpenings& t) { t.push(new TRVShopDetailsViewController_HMT(QStringLiteral("S2001"))); }},
    {"HongKongSelfPickUp", HongKong, Regional,
     [](ScreenOpenings& t) { t.push(new TRVShopTransferViewController_HK); }},
    {"HongKongPlacePicker", HongKong, Regional,
     [](ScreenOpenings& t) { t.push(new TRVAddressPickerViewController); }},

    // Tools and services.
    {"HongKongFreight", HongKong, Regional,
     [](ScreenOpenings& t) { t.push(new TRVFreightViewController_HMT); }},
    {"HongKongRange", HongKong, Regional, [](ScreenOpenings& t) { t.push(new TRVRangeViewController_HMT); }},
    {"HongKongServiceItem", HongKong, Regional,
     [](ScreenOpenings& t) { t.push(new TRVServiceItemViewController_HMT); }},
    {"HongKongOrderPlaced", HongKong, Regional,
     [](ScreenOpenings& t) { t.push(new SubmitSuccessViewController_HMT); }},
    // An order placed for real: the sender from the member's book, a weight, 提交.
    {"OverseasOrderPlaced", Japan, Regional,
     [](ScreenOpenings& t) {
         // Begins with the sender already on the form and then supplies the weight, in contrast to
         // the missing-fields case, which submits a form nobody has filled. The form is null when
         // that preparation did not succeed.
         TRVRegionalOrderFormViewController* form = t.orderFormWithASender();
         ASSERT_NE(form, nullptr);
         // The row is found by its field and not by its position, so moving rows on the form
         // leaves this step intact. The tap before the typing moves the input to that field.
         ui::TextField* weight = form->cell(TRVRegionalOrderFormViewController::Field::Weight)->contentTF;
         t.tap(weight);
         ui::user::type(weight, QStringLiteral("3"));
         // Checked before the tap because a disabled button would swallow it. The case would then
         // fail later, at the search for the success page, with the real cause hidden.
         ASSERT_TRUE(form->submitBtn()->isEnabled());
         t.tap(form->submitBtn());
         t.settleAfter(TRVPageUtility::DelayMs);
         // The success page alone does not prove that an order was made, as HongKongOrderPlaced
         // pushes the same page with no order behind it. The order number shows that this one was
         // placed.
         auto* placed = t.top<SubmitSuccessViewController_HMT>();
         ASSERT_NE(placed, nullptr);
         ASSERT_FALSE(placed->orderID().isEmpty());
     }},
    {"OverseasFreight", UnitedStates, Regional,
     [](ScreenOpenings& t) { t.push(new TRVFreightViewController); }},
    {"OverseasRange", UnitedStates, Regional, [](ScreenOpenings& t) { t.push(new TRVRangeViewController); }},
    {"OverseasRate", UnitedStates, Regional, [](ScreenOpenings& t) { t.push(new TRVRateViewController); }},
    {"OverseasServiceList", UnitedStates, Regional,
     [](ScreenOpenings& t) { t.push(new TRVServiceViewController); }},

    // The settings' screens.
    {"HongKongRegionSetting", HongKong, Regional,
     [](ScreenOpenings& t) { t.push(new TRVSettingRegionViewController); }},
    {"HongKongNotificationSetting", HongKong, Regional,
     [](ScreenOpenings& t) { t.push(new TRVNotificationSettingViewController); }},
    {"HongKongFeedback", HongKong, Regional, [](ScreenOpenings& t) { t.push(new TRVSuggestViewController); }},
    {"HongKongAbout", HongKong, Regional, [](ScreenOpenings& t) { t.push(new TRVAboutViewController); }},
    {"OverseasRegionSetting", UnitedStates, Regional,
     [](ScreenOpenings& t) { t.push(new TRVSettingRegionViewController); }},
    {"OverseasNotificationSetting", UnitedStates, Regional,
     [](ScreenOpenings& t) { t.push(new TRVNotificationSettingViewController); }},
    {"OverseasFeedback", UnitedStates, Regional,
     [](ScreenOpenings& t) { t.push(new TRVSuggestViewController); }},
    {"OverseasAbout", UnitedStates, Regional, [](ScreenOpenings& t) { t.push(new TRVAboutViewController); }},

    // Reached from the homes, the tools, the member tab and the settings by
    // taps alone: the scanners, the banners' and tools' web pages, the nearby
    // points' detail and maps, the Hong Kong received list's time pickers, the
    // hot line, the version check and the guide pages.
    {"HongKongScanner", HongKong, Regional,
     [](ScreenOpenings& t) {
         // The scanner is reached through the button of the regional home. The home is checked
         // first, since the button is read from it.
         auto* home = t.top<TRVHomeViewController_HMT>();
         ASSERT_NE(home, nullptr);
         t.tap(home->scanButton());
     }},
    {"HongKongQueryScanner", HongKong, Regional, [](ScreenOpenings& t) { t.tapQueryScanner(); }},
    {"OverseasQueryScanner", UnitedStates, Regional, [](ScreenOpenings& t) { t.tapQueryScanner(); }},
    {"HongKongBannerPage", HongKong, Regional, [](ScreenOpenings& t) { t.tapBanner(); }, false},
    {"OverseasBannerPage", UnitedStates, Regional, [](ScreenOpenings& t) { t.tapBanner(); }, false},
    {"OverseasForbiddenPages", UnitedStates, Regional, [](ScreenOpenings& t) { t.tapTool("forbidden"); }},
    {"OverseasForbiddenPagesUnreachable", UnitedStates, Regional,
     [](ScreenOpenings& t) {
         // The server method has to be cut off before the tool is tapped. Done the other way
         // round, the list could already have been answered and the case would show the same page
         // as OverseasForbiddenPages.
         t.unreachable("qubix.toolServerList");
         t.tapTool("forbidden");
     }},
    {"OverseasTransitTimePage", UnitedStates, Regional, [](ScreenOpenings& t) { t.tapTool("aging"); }},
    {"OverseasCustomsAssistantPage", Japan, Regional, [](ScreenOpenings& t) { t.tapTool("assistant"); }},
    {"OverseasToolsFreight", UnitedStates, Regional, [](ScreenOpenings& t) { t.tapTool("freight"); }},
    {"HongKongToolsRange", HongKong, Regional, [](ScreenOpenings& t) { t.tapTool("range"); }},
    {"HongKongToolsRate", HongKong, Regional, [](ScreenOpenings& t) { t.tapTool("rate"); }},
    {"HongKongToolsServices", HongKong, Regional, [](ScreenOpenings& t) { t.tapTool("service"); }},
    {"HongKongNearbyPoint", HongKong, Regional, [](ScreenOpenings& t) { t.openNearbyPoint(); }},
    {"HongKongNearbyPointMap", HongKong, Regional,
     [](ScreenOpenings& t) {
         // Opening the nearby point is a chain of steps with checks of its own. The wrapper ends
         // the case when one of them fails, so the bar button is not looked for on the wrong
         // screen.
         ASSERT_NO_FATAL_FAILURE(t.openNearbyPoint());
         t.tap(t.shownButton("rightBarButton"));
         ASSERT_NE(t.top<TRVShopDetailsMapViewController_HMT>(), nullptr);
     }},
    {"HongKongNearbyPointRoute", HongKong, Regional,
     [](ScreenOpenings& t) {
         // Starts from the same nearby point as the map case but leaves by the route button.
         // Nothing is checked after the tap, so the case accepts whatever the route button opens.
         ASSERT_NO_FATAL_FAILURE(t.openNearbyPoint());
         t.tap(t.shownButton("routeButton"));
     }},
    {"HongKongNearbyPointsOnTheMap", HongKong, Regional,
     [](ScreenOpenings& t) {
         t.standInMongKok();
         auto* home = t.top<TRVHomeViewController_HMT>();
         ASSERT_NE(home, nullptr);
         t.tap(home->storeView());
         // The list adds its bar buttons after a delay of its own. Waiting for it here means that
         // the map button is there to be tapped below.
         t.settleAfter(TRVShopNearViewController_HMT::BarButtonsDelayMs);
         auto* list = t.top<TRVShopNearViewController_HMT>();
         ASSERT_NE(list, nullptr);
         // The map is opened from the list, so it has not yet been given a place when it appears.
         // The position is therefore sent after the map is confirmed on top, and not only at the
         // start of the case.
         t.tap(list->mapButton());
         ASSERT_NE(t.top<TRVShopMapViewController_HMT>(), nullptr);
         t.fixInMongKok(); // the map places its points at the first fix
     }},
    {"HongKongReceivedHeldShipments", HongKong, Holding, [](ScreenOpenings& t) { t.tapTile("receiveTile"); }},
    // The received list's time wheels for one of the member's parcels, over the window.
    {"HongKongPickUpTimePicker", HongKong, Holding,
     [](ScreenOpenings& t) { t.tapReceived("812345678906", &TRVReciveUnSignedCell_HK::bookSeekTimeButton); }, true,
     true},
    {"HongKongDeliveryTimePicker", HongKong, Holding,
     [](ScreenOpenings& t) { t.tapReceived("812345678904", &TRVReciveUnSignedCell_HK::bookDeliveryTimeButton); },
     true, true},
    {"HongKongReceivedRow", HongKong, Holding, [](ScreenOpenings& t) { t.tapFirstRowOf("receiveTile"); }},
    {"MacauReceivedRow", Macau, Regional, [](ScreenOpenings& t) { t.tapFirstRowOf("receiveTile"); }},
    {"HongKongSentRow", HongKong, Regional, [](ScreenOpenings& t) { t.tapFirstRowOf("sendTile"); }},
    {"OverseasReceivedRow", UnitedStates, Regional, [](ScreenOpenings& t) { t.tapFirstRowOf("receiveTile"); }},
    {"OverseasSentRow", UnitedStates, Regional, [](ScreenOpenings& t) { t.tapFirstRowOf("sendTile"); }},
    {"HongKongDeliveryMessage", HongKong, Regional, [](ScreenOpenings& t) { t.tapMessage(0, 0); }},
    {"HongKongSignedMessage", HongKong, Regional, [](ScreenOpenings& t) { t.tapMessage(0, 1); }},
    {"HongKongPickUpMessage", HongKong, Regional, [](ScreenOpenings& t) { t.tapMessage(0, 2); }},
    {"HongKongPhotoMessage", HongKong, Regional, [](ScreenOpenings& t) { t.tapMessage(0, 3); }},
    {"HongKongOtherMessage", HongKong, Regional, [](ScreenOpenings& t) { t.tapMessage(1, 0); }},
    {"OverseasDeliveryMessage", UnitedStates, Regional, [](ScreenOpenings& t) { t.tapMessage(0, 0); }},
    {"OverseasSignedMessage", UnitedStates, Regional, [](ScreenOpenings& t) { t.tapMessage(0, 1); }},
    {"OverseasPickUpMessage", UnitedStates, Regional, [](ScreenOpenings& t) { t.tapMessage(0, 2); }},
    {"OverseasPhotoMessage", UnitedStates, Regional, [](ScreenOpenings& t) { t.tapMessage(0, 3); }},
    {"OverseasOtherMessage", UnitedStates, Regional, [](ScreenOpenings& t) { t.tapMessage(1, 0); }},
    {"HongKongOrderFormFreight", HongKong, Regional, [](ScreenOpenings& t) { t.tapOrderForm(&TRVRegionalOrderFormViewController::freightBtn); }},
    {"HongKongOrderFormRange", HongKong, Regional, [](ScreenOpenings& t) { t.tapOrderForm(&TRVRegionalOrderFormViewController::rangeBtn); }},
    {"HongKongOrderFormForbidden", HongKong, Regional, [](ScreenOpenings& t) { t.tapOrderForm(&TRVRegionalOrderFormViewController::forbiddenBtn); }},
    {"OverseasOrderFormForbidden", Japan, Regional, [](ScreenOpenings& t) { t.tapOrderForm(&TRVRegionalOrderFormViewController::forbiddenBtn); }},
    {"HongKongFreightInformation", HongKong, Regional,
     [](ScreenOpenings& t) {
         // Comes through the tools, so the freight page opens as a person reaches it. The class is
         // checked before the information button is read from the page.
         t.tapTool("freight");
         auto* freight = t.top<TRVFreightViewController_HMT>();
         ASSERT_NE(freight, nullptr);
         t.tap(freight->infoBtn());
     }},
    {"HongKongFreightWithoutWeight", HongKong, Regional,
     [](ScreenOpenings& t) {
         // Asks for a price with no weight entered. The tap on the query button is the last step,
         // so the case shows how the page answers an incomplete query.
         t.tapTool("freight");
         auto* freight = t.top<TRVFreightViewController_HMT>();
         ASSERT_NE(freight, nullptr);
         t.tap(freight->queryButton());
     }},
    {"HongKongFreightHotline", HongKong, Regional,
     [](ScreenOpenings& t) {
         t.tapTool("freight");
         auto* freight = t.top<TRVFreightViewController_HMT>();
         ASSERT_NE(freight, nullptr);
         t.tap(freight->hotlineBtn());
     }},
    {"OverseasFreightWithoutWeight", UnitedStates, Regional,
     [](ScreenOpenings& t) {
         // The tools lead to the _HMT freight page in the United States too, which is why this
         // case looks for that class. OverseasFreight pushes TRVFreightViewController instead, so
         // the two cases cover different screens.
         t.tapTool("freight");
         auto* freight = t.top<TRVFreightViewController_HMT>();
         ASSERT_NE(freight, nullptr);
         t.tap(freight->queryButton());
     }},
    {"HongKongPointSearchFilter", HongKong, Regional,
     [](ScreenOpenings& t) {
         // The next line uses the top controller at once, so the opening must have succeeded. The
         // wrapper stops the case otherwise, before a missing search page could be used.
         ASSERT_NO_FATAL_FAILURE(t.openPointSearch());
         t.tap(t.top<TRVShopSearchViewController_HMT>()->typeButton());
     }},
    {"HongKongPointSearchDistricts", HongKong, Regional,
     [](ScreenOpenings& t) {
         ASSERT_NO_FATAL_FAILURE(t.openPointSearch());
         t.tap(t.top<TRVShopSearchViewController_HMT>()->regionButton());
     }},
    {"HongKongPointSearchAddresses", HongKong, Regional,
     [](ScreenOpenings& t) {
         ASSERT_NO_FATAL_FAILURE(t.openPointSearch());
         t.tap(t.top<TRVShopSearchViewController_HMT>()->addressBookButton());
     }},
    {"HongKongSelfPickUpChoice", HongKong, Holding,
     [](ScreenOpenings& t) {
         // The button belongs to one parcel's cell, so the parcel is named by its waybill number
         // and the button by its getter. The case needs the Holding state and a parcel with this
         // number in the list.
         ASSERT_NO_FATAL_FAILURE(
             t.tapReceived("812345678901", &TRVReciveUnSignedCell_HK::selectServicePointButton));
         // Makes sure that the row tapped next belongs to the pick-up page. Without it, a failed
         // change of screen would have the tap land on a row of the received list.
         ASSERT_NE(t.top<TRVShopTransferViewController_HK>(), nullptr);
         t.tapListRow(0);
     }},
    {"HongKongLoginFromTheMemberTab", HongKong, Nobody, [](ScreenOpenings& t) { t.tapMemberRow(0); }},
    {"HongKongRegistrationFromTheLogin", HongKong, Nobody,
     [](ScreenOpenings& t) {
         // With nobody logged in, the first row of the member tab leads to the login; for a
         // logged-in member the same row opens the account. This case therefore depends on Nobody
         // as its member state.
         ASSERT_NO_FATAL_FAILURE(t.tapMemberRow(0));
         t.tap(t.shownButton("rightBarButton"));
     }},
    {"HongKongPasswordResetFromTheLogin", HongKong, Nobody,
     [](ScreenOpenings& t) {
         // The forgotten-password button is found by its name among the buttons on show, so the
         // login has to be in view first. A failure on the way to it ends the case here.
         ASSERT_NO_FATAL_FAILURE(t.tapMemberRow(0));
         t.tap(t.shownButton("m_btnForgetPW"));
     }},
    {"OverseasLoginFromTheMemberTab", UnitedStates, Nobody, [](ScreenOpenings& t) { t.tapMemberRow(0); }},
    {"OverseasRegistrationFromTheLogin", UnitedStates, Nobody,
     [](ScreenOpenings& t) {
         ASSERT_NO_FATAL_FAILURE(t.tapMemberRow(0));
         t.tap(t.shownButton("rightBarButton"));
     }},
    {"OverseasPasswordResetFromTheLogin", UnitedStates, Nobody,
     [](ScreenOpenings& t) {
         ASSERT_NO_FATAL_FAILURE(t.tapMemberRow(0));
         t.tap(t.shownButton("m_btnForgetPW"));
     }},
    {"HongKongAccountFromTheMemberTab", HongKong, Regional, [](ScreenOpenings& t) { t.tapMemberRow(0); }},
    {"OverseasAccountFromTheMemberTab", UnitedStates, Regional, [](ScreenOpenings& t) { t.tapMemberRow(0); }},
    // The member tab's hotline sheet, which the tab takes away as it resets for the next member.
    {"HongKongHotline", HongKong, Regional, [](ScreenOpenings& t) { t.tapHotline(); }, true, true},
    {"OverseasHotline", UnitedStates, Regional, [](ScreenOpenings& t) { t.tapHotline(); }, true, true},
    {"HongKongVersionCheck", HongKong, Regional, [](ScreenOpenings& t) { t.tapSetting(1, 1); }},
    {"OverseasVersionCheck", UnitedStates, Regional, [](ScreenOpenings& t) { t.tapSetting(1, 1); }},
    {"HongKongGuidePages", HongKong, Regional, [](ScreenOpenings& t) { t.tapSetting(2, 1); }},
    {"OverseasGuidePages", UnitedStates, Regional, [](ScreenOpenings& t) { t.tapSetting(2, 2); }},

    // The member sweep's further screens: the account and entry forms of
    // the regions, Macau's and Taiwan's screens beyond their received
    // lists, and what a push about a waybill opens, two at a time.
    {"HongKongAddressChange", HongKong, Regional,
     [](ScreenOpenings& t) {
         // Opens an entry to be changed through the book's first row, where HongKongAddressForm
         // pushes an empty form. The check on the class tells the two ways apart: without it, a
         // tap with no effect would leave the book in view and pass.
         t.push(new TRVAddressBookViewController_HMT(0));
         t.tapListRow(0);
         ASSERT_NE(t.top<TRVAddressBookDetailViewController_HMT>(), nullptr);
     }},
    {"OverseasAddressChange", UnitedStates, Regional,
     [](ScreenOpenings& t) {
         t.push(new TRVAddressBookViewController_OS(0));
         t.tapListRow(0);
         ASSERT_NE(t.top<TRVAddressBookDetailViewController_OS>(), nullptr);
     }},
    {"HongKongNotificationSettingDetail", HongKong, Regional,
     [](ScreenOpenings& t) { t.push(new TRVNotificationDetailViewController); }},
    {"HongKongPointSearchFromTheBook", HongKong, Regional,
     [](ScreenOpenings& t) {
         // Follows the mainland's case of the same kind, but reaches the search by taps. The
         // helper is a template over the search class, which is how both searches can share its
         // steps.
         ASSERT_NO_FATAL_FAILURE(t.openPointSearch());
         auto* search = t.top<TRVShopSearchViewController_HMT>();
         t.tap(search->addressBookButton());
         t.tapListRow(0);
         t.settleAfter(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
         ASSERT_EQ(t.top<TRVShopSearchViewController_HMT>(), search);
         ASSERT_NO_FATAL_FAILURE(searchInAnotherDistrict(t, search, {"上海市", "靜安區"}));
     }},
    {"TaiwanReceivedRow", Taiwan, Regional, [](ScreenOpenings& t) { t.tapFirstRowOf("receiveTile"); }},
    {"TaiwanSent", Taiwan, Regional, [](ScreenOpenings& t) { t.tapTile("sendTile"); }},
    {"TaiwanMessages", Taiwan, Regional, [](ScreenOpenings& t) { t.tapTab(1); }},
    {"TaiwanMemberTab", Taiwan, Regional, [](ScreenOpenings& t) { t.tapTab(2); }},
    {"TaiwanAccount", Taiwan, Regional, [](ScreenOpenings& t) { t.tapMemberRow(0); }},
    {"TaiwanOrderForm", Taiwan, Regional, [](ScreenOpenings& t) { t.tapTile("fillOrderTile"); }},
    {"MacauSent", Macau, Regional, [](ScreenOpenings& t) { t.tapTile("sendTile"); }},
    {"MacauMessages", Macau, Regional, [](ScreenOpenings& t) { t.tapTab(1); }},
    {"MacauMemberTab", Macau, Regional, [](ScreenOpenings& t) { t.tapTab(2); }},
    {"MacauAccount", Macau, Regional, [](ScreenOpenings& t) { t.tapMemberRow(0); }},
    {"MacauOrderForm", Macau, Regional, [](ScreenOpenings& t) { t.tapTile("fillOrderTile"); }},
    {"MacauTwoPushedWaybills", Macau, Regional,
     [](ScreenOpenings& t) {
         // Both numbers are waybills of this region, and the second push comes while the first
         // one's screen is still open. Hong Kong and the overseas case do the same with numbers of
         // their own.
         t.viewWaybillPush("812345678914");
         t.viewWaybillPush("812345678915");
     }},
    {"HongKongTwoPushedWaybills", HongKong, Regional,
     [](ScreenOpenings& t) {
         t.viewWaybillPush("812345678902");
         t.viewWaybillPush("812345678903");
     }},
    {"OverseasTwoPushedWaybills", UnitedStates, Regional,
     [](ScreenOpenings& t) {
         t.viewWaybillPush("712345678901");
         t.viewWaybillPush("712345678903");
     }},
    };
    return screens;
}

// Gives the courier of a waybill as the server has it stored, for the cases that show a courier
// card. The waybill leads to an employee number through waybill_courier, and that number leads to
// the courier's row. When the query fails or finds no row, the result still carries the waybill
// number but no name, employee number or phone.
TRVCourierDetailItem ScreenOpenings::storedCourierOf(const char* waybill) const
{
    TRVCourierDetailItem courier = courierOfWaybill(waybill);
    // The waybill number is bound as a parameter and not pasted into the query's text, so it needs
    // no quoting. With more than one courier on a waybill, the first row returned is taken, as the
    // query sets no order.
    const auto rows = server->store().select(
        QStringLiteral("SELECT c.* FROM waybill_courier w JOIN courier c ON c.empNo = w.empNo WHERE w.waybillNo = :waybill"),
        {{QStringLiteral("waybill"), QString::fromLatin1(waybill)}});
    // Both tests are needed, in this order: the first asks whether the query gave a result, the
    // second whether the result has a row. Calling first() on an empty list is not allowed.
    if (rows && !rows->isEmpty()) {
        courier.setEmployeeID(rows->first().value(QStringLiteral("empNo")).toString());
        courier.setEmployeeName(rows->first().value(QStringLiteral("empName")).toString());
        courier.setMobile(rows->first().value(QStringLiteral("empTel")).toString());
    }
    return courier;
}

// Opens the mainland's point map and then gives it a position, so that it has a place around which
// to show points. The position comes after the push because the map has to be open to receive it.
// A failure on the way ends this method, and callers that go on with the map wrap the call to stop
// as well.
void ScreenOpenings::openPointMapInZhangjiang()
{
    push(new TRVShopMapViewController);
    ASSERT_NO_FATAL_FAILURE(shop_testing::settleAt(kits, {31.205711, 121.586095}, QStringLiteral("021")));
    settleDown();
}

// Opens the mainland order form from the home and fills in its two parties from the member's book,
// each chosen by its full name. It ends with the form on top again, ready for the remaining
// fields. Both names must already stand in the right book, the sender's or the receiver's, before
// this is called; a caller that adds entries has to store them first.
void ScreenOpenings::openOrderFormWithParties(const QString& sender, const QString& receiver)
{
    tapTile("fillOrderTile");
    auto* form = top<TRVFillOrderViewController>();
    ASSERT_NE(form, nullptr);
    // The form may come up with a note lying over it. It is looked for by its object name, and
    // when there is none the search gives null and the form is used straight away.
    if (auto* note = form->view()->findChild<ui::Overlay*>(QStringLiteral("transparentView"))) {
        // A point near the corner is tapped, so that the tap lands on the overlay and not on what
        // it shows in its middle. The fade is waited out, since a note still on its way out could
        // take the next tap meant for the form.
        ASSERT_TRUE(ui::user::tap(note, QPoint(5, 5)));
        settleAfter(ui::Overlay::FadeMs);
    }
    // The sender comes first and the receiver second. Each name is tied to its row here, so the
    // loop below can treat both the same way.
    const std::pair<TRVFillOrderRules::Row, QString> parties[] = {{TRVFillOrderRules::Row::Sender, sender},
                                                                  {TRVFillOrderRules::Row::Receiver, receiver}};
    for (const auto& [kind, name] : parties) {
        // Tapping a party's row opens the address book for that party. The book is fetched anew in
        // each round, because the one used for the sender is gone once the form is back on top.
        ASSERT_NO_FATAL_FAILURE(tap(fillOrderRow(form, kind)));
        auto* book = top<TRVAddressBookViewController>();
        ASSERT_NE(book, nullptr);
        // Stays -1 until the name is found, which also keeps the loop running. For a name in
        // section 2, sections 0 and 1 are looked through, found becomes 2, and the loop ends
        // before section 3 is touched.
        int found = -1;
        for (int section = 0; section < book->tableview()->numberOfSections() && found < 0; ++section) {
            // Entries stand one to a section, so row 0 of each is enough. The row is scrolled into
            // view and the window settled before its cell is asked for; a row with no cell simply
            // counts as having no labels.
            book->tableview()->scrollToRow({section, 0}, ui::TableView::ScrollPosition::Top);
            ui::user::settle();
            const QWidget* cell = book->tableview()->cellForRow({section, 0});
            const QList<ui::Label*> labels = cell ? cell->findChildren<ui::Label*>() : QList<ui::Label*>();
            // A name of its own for the lambda: clang 14 cannot capture a structured binding.
            const QString& wanted = name;
            // The whole text of a label has to match, so a name that only contains the wanted one
            // is passed over. When two entries bear the same name, the first in the book is
            // chosen.
            if (std::any_of(labels.begin(), labels.end(), [&wanted](const ui::Label* l) { return l->text() == wanted; }))
                found = section;
        }
        // Reports the missing name itself, which is more use than a later failure on the form. It
        // also keeps -1 from being used as a section in the tap below.
        ASSERT_GE(found, 0) << name.toStdString() << " is in the book";
        ASSERT_NO_FATAL_FAILURE(tapRow(book->tableview(), {found, 0}));
        settleAfter(TRVPageUtility::DelayMs);
        // The entry's choice must lead back to the same form, not to a new one. The next round
        // taps a row of this form, so it would act on a stale screen if the book were still open.
        ASSERT_EQ(top<TRVFillOrderViewController>(), form);
    }
}

// Brings up the check that the server asks for when a sender has ordered repeatedly. It stores a
// sender entry and five orders with that sender's phone, then places one more order through the
// form as a person would. The stored rows have to be in place before the book and the form are
// opened, because the sender is picked by name from the book and the server judges the order by
// what it has stored.
void ScreenOpenings::openRepeatOrderCheck()
{
    // The member's number is looked up by the login name, so no fixed number is needed here. When
    // there is no such member, value(0) gives an empty map and the text stays empty, which the
    // check below reports.
    const QString memNo = serverRows(QStringLiteral("SELECT memNo FROM member WHERE userName = '13800138000'"))
                              .value(0)
                              .value(QStringLiteral("memNo"))
                              .toString();
    ASSERT_FALSE(memNo.isEmpty());
    // One moment is taken for the entry and the five orders alike, so they all count as made just
    // now. The form runs from year to second, so such texts sort in the order of time.
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QVariantMap values{{QStringLiteral("memNo"), memNo}, {QStringLiteral("now"), now}};
    // The type 'S' puts the entry into the sender book, where openOrderFormWithParties will look
    // for it by name. Its phone number has to stay the same as the contactTel in the orders below,
    // for that is what ties the new order to the stored ones.
    ASSERT_TRUE(server->store().exec(
        QStringLiteral("INSERT INTO address_book (memNo, addressType, fullname, mobile, countryName, countryCode,"
                       " provinceName, provinceId, cityName, cityId, countyName, countyId, address, isDefault,"
                       " regionCode, createTm, modifiedTm, lastUseTime) VALUES (:memNo, 'S', '王五', '13700137000',"
                       " '中国', '1', '上海市', '310000', '上海市', '310100', '浦东新区', '310115', '世纪大道1号', '0',"
                       " 'CN', :now, :now, :now)"),
        values));
    // Gives the orders the numbers 870000000000 to 870000000004. The base does not fit into 32
    // bits, so the literal takes a wider type and the sum is made in that type. The numbers must
    // not be in the store already if order numbers are unique there.
    for (int n = 0; n < 5; ++n) {
        // A fresh copy for each order, so the shared member number and time stay as they are and
        // only the order number differs.
        QVariantMap order = values;
        order.insert(QStringLiteral("no"), QString::number(870000000000 + n));
        // The order's sender is kept as JSON text, and only its phone number is given. A failed
        // insert stops here, since with fewer orders stored the server might accept the new one
        // without asking for the check.
        ASSERT_TRUE(server->store().exec(
            QStringLiteral("INSERT INTO member_order (orderNo, memNo, orderTm, sendInfo) VALUES (:no, :memNo, :now,"
                           " '{\"contactTel\":\"13700137000\"}')"),
            order));
    }
    // The receiver is the member's own first, whatever its name.
    const QString receiver = serverRows(QStringLiteral("SELECT fullname FROM address_book WHERE memNo = :memNo"
                                                       " AND addressType = 'R' ORDER BY userAddressId"),
                                        {{QStringLiteral("memNo"), memNo}})
                                 .value(0)
                                 .value(QStringLiteral("fullname"))
                                 .toString();
    // An empty name means that the member has no entry of type 'R'. Stopping here says so plainly,
    // where the search through the book would fail later for an empty text.
    ASSERT_FALSE(receiver.isEmpty());
    // Sets both parties before anything else on the form. When it succeeds it leaves the form on
    // top, which is why the next line can take the top controller as the form.
    ASSERT_NO_FATAL_FAILURE(openOrderFormWithParties(QStringLiteral("王五"), receiver));
    auto* form = top<TRVFillOrderViewController>();
    const auto rowOf = [form](TRVFillOrderRules::Row kind) { return fillOrderRow(form, kind); };
    TRVFillOrderCell* goods = rowOf(TRVFillOrderRules::Row::Goods);
    ASSERT_NE(goods, nullptr);
    // The goods text is one of the things the form wants before it lets the order go. The field is
    // tapped before the typing, so that the text goes where a person would have put it.
    ASSERT_TRUE(ui::user::tap(goods->contentTF));
    ui::user::type(goods->contentTF, QStringLiteral("文件"));
    ui::TableView* table = form->fillOrderTV();
    // Scrolls to the end, where the terms box and the submit button can be reached. With 900 px of
    // content in a 500 px table the offset is 400; content shorter than the table would give a
    // negative value, which qMax turns into 0.
    table->setContentOffset(QPointF(0, qMax(0, table->contentSize().height() - table->height())));
    ui::user::settle();
    // The terms are agreed to last, and the submit button is then checked to be enabled. If a
    // field the form needs were still empty, the case would stop at that check and not wait in
    // vain for the server.
    ASSERT_NO_FATAL_FAILURE(tap(form->termsCBV()));
    ASSERT_TRUE(form->submitBtn()->isEnabled());
    ASSERT_NO_FATAL_FAILURE(tap(form->submitBtn()));
    // The server's answer comes in its own time, so the popup is polled for instead of waiting a
    // fixed while. Settling inside the condition lets the window handle the answer between two
    // looks. Comparing with spiteVC makes sure that it is this check that came up and not some
    // other popup.
    ASSERT_TRUE(testing_support::waitUntil([form] {
        ui::user::settle();
        return form->popupViewController() == form->spiteVC();
    })) << "the server asks for the check";
    // The popup is set as soon as it starts to appear. Waiting out its animation leaves it
    // standing still and in its final place for whoever looks at the window next.
    settleAfter(ui::PopupPresentation::DurationMs);
}

} // namespace screen_openings
