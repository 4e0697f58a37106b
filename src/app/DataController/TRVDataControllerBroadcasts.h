/*
 * Generates one method per listed name wherever an including file expands the lists with a macro
 * of its own. The listener interface turns a name into an empty virtual method, the facade's
 * header into a final override, and its source into a body that hands the record to
 * handleCallback. Nothing separates the entries, so the macro given as X must bring its own
 * semicolon or body. A name's position has no effect on when it is sent, but a name listed twice
 * would declare one method twice and fail to compile.
 */
#pragma once

// Every one-record broadcast of the data facade, listed once, by family. Each
// X(name) becomes the listeners' method TRVDataController_<name>(record) of
// TRVDataControllerInterface and the facade's relay of the same name; test
// doubles are made from it too. A family that gains an answer adds its name
// here and nowhere else.
//
// The picture answer (TRVDataController_GetImageDidFinishedWithURL) has two
// arguments and stands on its own in TRVDataControllerInterface.

// Settings changes: sent by the facade's setters, with no record.
#define TRV_SETTING_BROADCASTS(X) \
    X(CountryChanged) \
    X(EOrderStatusChanged) \
    X(NotificationStatusChanged) \
    X(SoundStatusChanged) \
    X(ShakeStatusChanged) \
    X(NotificationTypeChanged) \
    X(RegionChanged)

// Sent before an answer's own broadcast when the server says the login is no longer valid.
#define TRV_AUTHORIZE_BROADCASTS(X) X(AuthorizeFaildDidFinished)

// GetAdvertisementImagesDidFinished can be heard twice for one request: first with the cached
// banners, then with the server's.
#define TRV_SYSTEM_BROADCASTS(X) \
    X(GetSystemURLDidFinished) \
    X(GetLanxShareURLDidFinished) \
    X(GetServerTimeDidFinished) \
    X(CheckVersionDidFinished) \
    X(GetAdvertisementImagesDidFinished) \
    X(RegistDeviceDidFinished) \
    X(GetWelcomeImagesDidFinished) \
    X(GiveAdviceDidFinished) \
    X(GetSettingRegionTypeDidFinished)

// One answer for a member's SMS code is heard under two names: GetSecretCaptchaDidFinished, then
// its purpose's own. Operation type 1, for example, ends in GetSecretCaptchaForReBindDidFinished,
// so a listener overriding both must not count it twice.
#define TRV_ACCOUNT_BROADCASTS(X) \
    X(LoginDidFinished) \
    X(LoginByCaptchaDidFinished) \
    X(GetUserInfoDataDidFinished) \
    X(LogoutDidFinished) \
    X(GetRegistCaptchaDidFinished) \
    X(GetRegistCaptchaWithoutPwdDidFinished) \
    X(GetLoginCaptchaWithoutPwdDidFinished) \
    X(GetOrderCaptchaWithoutLoginDidFinished) \
    X(RegistDidFinished) \
    X(RegistByCaptchaDidFinished) \
    X(GetSecretCaptchaDidFinished) \
    X(GetSecretCaptchaForNewBindDidFinished) \
    X(GetSecretCaptchaForReBindDidFinished) \
    X(GetSecretCaptchaForResetPasswordDidFinished) \
    X(ResetPasswordByMailDidFinished) \
    X(ResetPasswordByPhoneDidFinished) \
    X(UpdatePasswordDidFinished) \
    X(BindPhoneDidFinished) \
    X(UpdateNickNameDidFinished) \
    X(OS_RegistDidFinished)

// The request decides which of the two description answers comes: by order when it has an order
// id, otherwise by waybill.
#define TRV_GOODS_BROADCASTS(X) \
    X(UploadGoodsDetailDidFinished) \
    X(GetGoodsDetailByOrderIDDidFinished) \
    X(GetGoodsDetailByWaybillIDDidFinished)

// The three submissions answer under separate names, so a listener can tell a member's plain order
// from one confirmed by code and from a guest's.
#define TRV_ORDER_BROADCASTS(X) \
    X(SubmitOrderDidFinished) \
    X(SubmitOrderByCaptchaDidFinished) \
    X(SubmitOrderByCaptchaWithoutLoginDidFinished) \
    X(GetOrderCaptchaDidFinished) \
    X(GetBookSendTimeListDidFinished) \
    X(GetUnfinishedOrderListDidFinished) \
    X(GetHistoricalOrderListDidFinished) \
    X(ChangeOrderDidFinished) \
    X(DeleteOrderDidFinished) \
    X(GetOrderDetailDidFinished)

// Delivered and undelivered lists have separate names because the record type is the same for
// both; the name tells a listener which list to fill.
#define TRV_WAYBILL_BROADCASTS(X) \
    X(GetReceiveWaybillListDeliveredDidFinished) \
    X(GetReceiveWaybillListUnDeliveredDidFinished) \
    X(GetSendWaybillListDeliveredDidFinished) \
    X(GetSendWaybillListUnDeliveredDidFinished) \
    X(GetSendWaybillOrderListDeliveredDidFinished) \
    X(GetSendWaybillOrderListUnDeliveredDidFinished) \
    X(GetSendWaybillOrderListCancelDidFinished) \
    X(DeleteSendWaybillOrdersDeliveredDidFinished) \
    X(DeleteSendWaybillOrdersUnDeliveredDidFinished) \
    X(DeleteSendWaybillOrdersCancelDidFinished) \
    X(GetBookPickupTimeListDidFinished) \
    X(SearchWaybillDetailDidFinished) \
    X(GetWaybillPrivateDetailDidFinished) \
    X(ForwardWaybillDidFinished) \
    X(CancelForwardWaybillDidFinished) \
    X(DeleteWaybillDidFinished) \
    X(GetWaybillImageDidFinished) \
    X(GetCaptchaOfWaybillImageDidFinished) \
    X(GetWaybillImageByCaptchaDidFinished) \
    X(GetWaybillImageByHomeDidFinished) \
    X(GetWaybillEStubsDidFinished) \
    X(GetWaybillBarcodeDidFinished) \
    X(GetSelfTerminalsPrintDetailDidFinished)

// The HK_ prefix is pasted into the method name, giving
// TRVDataController_HK_ForwardWaybillDidFinished beside
// TRVDataController_ForwardWaybillDidFinished, so neither answer reaches the other's override.
#define TRV_HK_WAYBILL_BROADCASTS(X) \
    X(HK_GetReceiveWaybillListDeliveredDidFinished) \
    X(HK_GetReceiveWaybillListUnDeliveredDidFinished) \
    X(HK_GetBookDeliverTimeListDidFinished) \
    X(HK_GetWaybillPrivateDetailDidFinished) \
    X(HK_ReservePickUpDidFinished) \
    X(HK_GetReservePickUpInfoDidFinished) \
    X(HK_ForwardWaybillDidFinished) \
    X(HK_BookDeliverDidFinished)

// These are answered from the local database inside the requesting call, so a listener must be
// registered and ready before it asks.
#define TRV_REGION_BROADCASTS(X) \
    X(GetAllCountrysDidFinished) \
    X(GetProvincesDidFinished) \
    X(GetCitysDidFinished) \
    X(GetCountiesDidFinished) \
    X(GetCitiesIDDidFinished) \
    X(GetHMTProvincesDidFinished)

// An override must copy the spelling here exactly, as in GetReciverAddressBookListDidFinished; a
// different spelling declares a new method that is never called, unless the override keyword makes
// the compiler reject it.
#define TRV_ADDRESS_BROADCASTS(X) \
    X(AddAddressBookDidFinished) \
    X(UpdateAddressBookDidFinished) \
    X(SetDefaultAddressBookDidFinished) \
    X(DeleteAddressBookDidFinished) \
    X(GetSenderAddressBookListDidFinished) \
    X(GetReciverAddressBookListDidFinished) \
    X(GetIncrementAddressesDidFinished) \
    X(GetThreeInOneCitiesDidFinished)

// SendFlowerEggsDidFinished serves flowers, eggs and tags, given or taken back alike.
#define TRV_COURIER_BROADCASTS(X) \
    X(GetCourierImagePrefixDidFinished) \
    X(GetCourierDetailDidFinished) \
    X(EvaluateCourierDidFinished) \
    X(SendFlowerEggsDidFinished)

// The card list arrives whole, so a listener can replace its rows instead of appending a page.
#define TRV_CARD_BROADCASTS(X) \
    X(UpdateCardDidFinished) \
    X(DeleteCardDidFinished) \
    X(GetCardListDidFinished)

// Tool types 0 to 5 share ToolListDidFinished; the name alone doesn't say which type was asked
// for.
#define TRV_TOOL_BROADCASTS(X) \
    X(SearchFreightDidFinished) \
    X(SearchExchangeRateDidFinished) \
    X(SearchScopeDidFinished) \
    X(ToolListDidFinished)

// HMT_GetShopListDidFinished is separate from GetShopListDidFinished, as the two searches have
// their own requests and service callbacks.
#define TRV_SHOP_BROADCASTS(X) \
    X(GetShopListDidFinished) \
    X(GetNearShopCountDidFinished) \
    X(GetMyShopListDidFinished) \
    X(CommentShopDidFinished) \
    X(AttentionShopDidFinished) \
    X(GetShopDetailDidFinished) \
    X(GetTransferDeliveryShopListDidFinished) \
    X(HMT_GetShopListDidFinished)

// Each of the four message types has its own list name, and a first page may come twice on it,
// cached and then from the server.
#define TRV_MESSAGE_BROADCASTS(X) \
    X(GetShipmentMessageListDidFinished) \
    X(GetShipmentOutgoingMessageListDidFinished) \
    X(GetShipmentIncomingMessageListDidFinished) \
    X(GetOtherMessageListDidFinished) \
    X(MarkMessageAsReadDidFinished) \
    X(MarkNotificationAsReadDidFinished) \
    X(DeleteMessageDidFinished) \
    X(GetMessageUnsignedCountDidFinished)

// Check-in has two answers: GetCheckStatusDidFinished for the query and
// EarnScoreByCheckinDidFinished for the act itself.
#define TRV_PRIVILEGE_BROADCASTS(X) \
    X(GetCouponsListDidFinished) \
    X(GetScoreDidFinished) \
    X(GetPointDetailListDidFinished) \
    X(GetScoreRuleDidFinished) \
    X(GetCheckStatusDidFinished) \
    X(EarnScoreByCheckinDidFinished) \
    X(GetUsageOfCouponDidFinished) \
    X(GetOrderPrivilegeDetailDidFinished) \
    X(GetOutSidePrivilegeListDidFinished)

// The interface and the facade expand only this list, so a new family macro must be added here or
// its names produce no methods. X is passed on to each family: with TRV_DECLARE_BROADCAST,
// CountryChanged becomes the virtual method TRVDataController_CountryChanged. Every line but the
// last needs its trailing backslash, or the macro ends early.
#define TRV_DATA_CONTROLLER_BROADCASTS(X) \
    TRV_SETTING_BROADCASTS(X) \
    TRV_AUTHORIZE_BROADCASTS(X) \
    TRV_SYSTEM_BROADCASTS(X) \
    TRV_ACCOUNT_BROADCASTS(X) \
    TRV_GOODS_BROADCASTS(X) \
    TRV_ORDER_BROADCASTS(X) \
    TRV_WAYBILL_BROADCASTS(X) \
    TRV_HK_WAYBILL_BROADCASTS(X) \
    TRV_REGION_BROADCASTS(X) \
    TRV_ADDRESS_BROADCASTS(X) \
    TRV_COURIER_BROADCASTS(X) \
    TRV_CARD_BROADCASTS(X) \
    TRV_TOOL_BROADCASTS(X) \
    TRV_SHOP_BROADCASTS(X) \
    TRV_MESSAGE_BROADCASTS(X) \
    TRV_PRIVILEGE_BROADCASTS(X)
