/*
 * Checks the parameters that the waybill request records, the Hong Kong ones included, hand over
 * for a request: which keys are there, under which names and with which defaults. Each row of one
 * table fills a record through paramsOf, which reads the dictionary from the record and from its
 * copy. A loop then compares both with the row's single expected map. Whole maps are compared, so
 * a missing key fails a row just as an extra key or a changed value does.
 */
#include "DataController/Waybill/DataModel/Service/TRVSendWaybillOrderDeleteInputNetData.h"
#include "DataController/Waybill/DataModel/Service/TRVWaybillListInputNetData.h"
#include "DataController/Waybill/DataModel/Service/TRVWaybillMemberInputNetData.h"
#include "DataController/Waybill/DataModel/Service/TRVWaybillServiceInputNetData.h"
#include "DataController/WaybillHK/TRVWaybillHKInputNetData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The parameters a record gives, fresh and after a copy.
struct Params
{
    QVariantMap fresh, copied;
};

// Callers must name Record, as it can't be deduced from a lambda passed for a std::function; the
// generic lambdas then get that type for their auto& argument.
template <class Record> Params paramsOf(const std::function<void(Record&)>& fill)
{
    Record record;
    fill(record);
    // The copy is made after fill, so it has the set values to carry. It is held by its base type,
    // so a copy that lost its concrete type would miss that record's keys.
    std::unique_ptr<TRVInputNetData> copy = record.copy();
    return {record.paramsDictionary(), copy->paramsDictionary()};
}

} // namespace

TEST(WaybillRequestParams, EveryKeyIsThereWithItsDefaultAndACopyCarriesEveryField)
{
    struct Case
    {
        const char* name;
        Params params;
        QVariantMap expected;
    };
    const Case cases[] = {
        {"member detail, nothing set",
         paramsOf<TRVWaybillPrivateDetailInputNetData>([](auto&) {}),
         {{"memNo", ""}, {"waybillNo", ""}}},
        {"pickup times",
         paramsOf<TRVBookPickupTimeListInputNetData>([](auto& r) {
             r.setUserID("M1");
             r.setWaybillID("W1");
         }),
         {{"memNo", "M1"}, {"waybillNo", "W1"}}},
        {"forwarding",
         paramsOf<TRVWaybillForwardInputNetData>([](auto& r) {
             // No virtual address and no type are set here, yet both keys are expected with empty
             // texts: an unset field isn't left out.
             r.setUserID("M1");
             r.setWaybillID("W1");
             r.setStoreID("S001");
             r.setStoreName("徐汇店");
             r.setDeptCode("021A");
         }),
         {{"memNo", "M1"}, {"waybillNo", "W1"}, {"store_id", "S001"}, {"store_name", "徐汇店"},
          {"virtualAddr", ""}, {"deptCode", "021A"}, {"type", ""}}},
        {"cancel forwarding", paramsOf<TRVWaybillCancelForwardInputNetData>([](auto&) {}),
         {{"memNo", ""}, {"waybillNo", ""}}},
        {"deletion, nothing set", paramsOf<TRVWaybillDeleteInputNetData>([](auto&) {}),
         {{"memNo", ""}, {"type", "0"}, {"ids", QStringList()}}},
        {"deletion of the sent side",
         paramsOf<TRVWaybillDeleteInputNetData>([](auto& r) {
             // Unset, type is "0", so "1" shows the default being replaced. The IDs stay a list in
             // the order they were set.
             r.setType("1");
             r.setWaybillIDs({"W1", "W2"});
         }),
         {{"memNo", ""}, {"type", "1"}, {"ids", QStringList{"W1", "W2"}}}},
        {"received page",
         paramsOf<TRVReceiveWaybillListInputNetData>([](auto& r) {
             r.setPageNumber("1");
             r.setIsSign("1");
         }),
         {{"memNo", ""}, {"pageNo", "1"}, {"pageSize", ""}, {"isSign", "1"}}},
        {"sent orders page", paramsOf<TRVSendWaybillOrderListInputNetData>([](auto&) {}),
         {{"memNo", ""}, {"pageNo", ""}, {"pageSize", ""}, {"isSign", ""}}},
        {"sent orders deletion, nothing set", paramsOf<TRVSendWaybillOrderDeleteInputNetData>([](auto&) {}),
         {{"memNo", ""}, {"type", "0"}, {"ids", QStringList()}}},
        {"sent orders deletion",
         paramsOf<TRVSendWaybillOrderDeleteInputNetData>([](auto& r) {
             r.setUserID("M1");
             // This record sends the value of setIsSign under the key type, where the received
             // page above sends it as isSign. So "2" replaces the default "0".
             r.setIsSign("2");
             r.setOrderIDs({"-1"});
         }),
         {{"memNo", "M1"}, {"type", "2"}, {"ids", QStringList{"-1"}}}},
        {"Hong Kong delivery days", paramsOf<TRVBookDeliverTimeListInputNetData_HK>([](auto& r) { r.setWaybillID("W1"); }),
         {{"waybillNo", "W1"}}},
        {"Hong Kong forwarding",
         paramsOf<TRVWaybillForwardInputNetData_HK>([](auto& r) {
             r.setUserID("M1");
             r.setWaybillID("W1");
             r.setStoreID("H1001");
             r.setStoreName("旺角服務點");
             r.setVirtualAddr("HK-MK-01");
             // This record has a countryCode key and no type key, the reverse of the forwarding
             // row further up.
             r.setCountryCode("852");
         }),
         {{"memNo", "M1"}, {"waybillNo", "W1"}, {"store_id", "H1001"}, {"store_name", "旺角服務點"},
          {"deptCode", ""}, {"virtualAddr", "HK-MK-01"}, {"countryCode", "852"}}},
        {"Hong Kong delivery booking",
         paramsOf<TRVWaybillBookDeliverInputNetData_HK>([](auto& r) {
             r.setWaybillID("W1");
             r.setBookDeliveryDate("2026-12-14");
             r.setBookDeliveryTimeKey("2");
             r.setBookDeliveryTimeValue("14:00-18:00");
         }),
         {{"memNo", ""}, {"waybillNo", "W1"}, {"bookDeliveryDate", "2026-12-14"}, {"bookDeliveryTimeKey", "2"},
          {"bookDeliveryTimeValue", "14:00-18:00"}, {"countryCode", ""}}},
        {"Hong Kong member detail", paramsOf<TRVWaybillPrivateDetailInputNetData_HK>([](auto& r) { r.setUserID("M1"); }),
         {{"memNo", "M1"}, {"waybillNo", ""}}},
        {"Hong Kong pick-up reservation",
         paramsOf<TRVReservePickUpInputNetData_HK>([](auto& r) {
             r.setUserID("M1");
             r.setWaybillID("W1");
             r.setReserveDate("2026-12-14");
         }),
         {{"memNo", "M1"}, {"waybillNo", "W1"}, {"reserveDate", "2026-12-14"}, {"reserveTimeRange", ""}}},
        {"Hong Kong reservation asked again", paramsOf<TRVReservePickUpInfoInputNetData_HK>([](auto&) {}),
         {{"memNo", ""}, {"waybillNo", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.params.fresh, c.expected);
        // A field that copy() dropped would show its default again, so a row proves the copying of
        // just those fields it sets to something else: a lost deptCode "021A" would read as "".
        EXPECT_EQ(c.params.copied, c.expected);
    }
}
