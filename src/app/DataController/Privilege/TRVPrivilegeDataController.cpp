/*
 * Converts the replies of the privilege requests into result records. Every conversion follows one
 * path: wrap the dictionary in its reader, fill the common fields from reader and error, copy or
 * convert the specific fields, and return the record by value. Plain texts are copied through the
 * shared field lists, list elements go through recordsOf with a fill function, and whole numbers
 * go through wholeNumber. The methods work on locals alone, so none depends on another having run.
 */
#include "DataController/Privilege/TRVPrivilegeDataController.h"

#include "DataController/Privilege/DataModel/Service/TRVPrivilegeOutputNetData.h"
#include "DataController/Privilege/DataModel/UI/TRVOrderPrivilegeOutputUIData.h"
#include "DataController/Privilege/DataModel/UI/TRVPointDetailListOutputUIData.h"
#include "DataController/Privilege/DataModel/UI/TRVPrivilegeCouponsOutputUIData.h"
#include "DataController/Privilege/DataModel/UI/TRVPrivilegeScoreOutputUIData.h"

// Copies a text field of the reply reader into the record of the same name.
#define TRV_COPY_FIELD(name, setter, key) record.setter(reply.name());

namespace {

// A whole-number figure as text: 120.7 gives "120"; absent, null or "" "0".
QString wholeNumber(const std::optional<qint64>& figure)
{
    // A reported 0 and a missing figure both end up as "0", so the record can't tell them apart.
    return QString::number(figure.value_or(0));
}

// One result record per reply element, in reply order; none gives an empty list.
template <class Record, class Reply, class Fill>
QList<Record> recordsOf(const std::optional<QList<Reply>>& replies, Fill fill)
{
    QList<Record> records;
    // value_or returns a list of its own, which the loop keeps alive until it ends. With none it
    // is an empty list, so the body doesn't run and the result has no records.
    for (const Reply& reply : replies.value_or(QList<Reply>())) {
        Record record;
        fill(record, reply);
        records.append(record);
    }
    return records;
}

// Fills one coupon for recordsOf. Texts pass through as they are, none included, while type,
// status and source become numbers by the reader's static converters.
void fillCoupon(TRVPrivilegeCouponsItemOutputUIData& record, const TRVPrivilegeCouponsItemOutputNetData& reply)
{
    using Reply = TRVPrivilegeCouponsItemOutputNetData;
    record.setCouponID(reply.couponID());
    record.setCouponType(Reply::couponTypeWithString(reply.type()));
    // An unknown or missing status counts as 3, expired, so such a coupon is not shown as new.
    record.setCouponStatus(Reply::couponStatusWithString(reply.status()));
    // The source comes from couponType(), not from type(): a reply with type "2" and couponType
    // "SALES_REC" gives coupon type 2 and source 2, each by its own converter.
    record.setSourceOrigin(Reply::sourceTypeWithString(reply.couponType()));
    record.setAcquireTime(reply.acquireTime());
    record.setEffectTime(reply.effectTime());
    record.setEndTime(reply.endTime());
    record.setCheckCode(reply.checkCode());
    record.setAmount(reply.amount());
}

void fillPointEntry(TRVPointDetailItemOutputUIData& record, const TRVPointDetailItemOutputNetData& reply)
{
    // TRV_COPY_FIELD writes to names called record and reply, so the parameters must keep these
    // names. Each expansion ends in its own semicolon, which is why none follows the list.
    TRV_POINT_DETAIL_ITEM_FIELDS(TRV_COPY_FIELD)
}

void fillPartnerPrivilege(TRVOrderPrivilegeItemOutputUIData& record, const TRVOrderPrivilegeItemOutputNetData& reply)
{
    // Copies the same list of fields that declares the record and the reader, so the three can't
    // drift apart.
    TRV_ORDER_PRIVILEGE_FIELDS(TRV_COPY_FIELD)
}

} // namespace

TRVPrivilegeCouponsListOutputUIData
TRVPrivilegeDataController::couponsListDataWithDictionary(const QVariantMap& dictionary,
                                                          const platform::Error& error) const
{
    // The reader has to outlive the calls below, as recordsOf walks a list stored inside it.
    const TRVPrivilegeCouponsListOutputNetData reply(dictionary);
    TRVPrivilegeCouponsListOutputUIData record;
    fillCommonFields(record, reply, error);
    // Only the record type is spelled out; the reader type is deduced from results() and the fill
    // function from the argument.
    record.setCoupons(recordsOf<TRVPrivilegeCouponsItemOutputUIData>(reply.results(), fillCoupon));
    return record;
}

TRVPrivilegeScoreOutputUIData TRVPrivilegeDataController::scoreDataWithDictionary(const QVariantMap& dictionary,
                                                                                  const platform::Error& error) const
{
    const TRVPrivilegeScoreOutputNetData reply(dictionary);
    TRVPrivilegeScoreOutputUIData record;
    fillCommonFields(record, reply, error);
    // The point totals are converted, while the grade name and code are copied and may stay none.
    record.setTotalScore(wholeNumber(reply.totalScore()));
    record.setLevel(reply.level());
    record.setAvailableScore(wholeNumber(reply.availableScore()));
    record.setLevelCode(reply.levelCode());
    // Only the score and the coupon usage conversions take this step. They are also the two whose
    // missing figures turn into "0", which by itself looks like a real zero.
    failMisshapenSuccess(record, reply);
    return record;
}

TRVPointDetailListOutputUIData
TRVPrivilegeDataController::pointDetailListWithDictionary(const QVariantMap& dictionary,
                                                          const platform::Error& error) const
{
    const TRVPointDetailListOutputNetData reply(dictionary);
    TRVPointDetailListOutputUIData record;
    fillCommonFields(record, reply, error);
    // Fills the paging texts and the current point total from "result"; the entries are added
    // separately, because they need a record each.
    TRV_POINT_DETAIL_PAGE_FIELDS(TRV_COPY_FIELD)
    record.setResults(recordsOf<TRVPointDetailItemOutputUIData>(reply.results(), fillPointEntry));
    return record;
}

TRVPrivilegeScoreRuleOutputUIData
TRVPrivilegeDataController::scoreRuleDataWithDictionary(const QVariantMap& dictionary,
                                                        const platform::Error& error) const
{
    const TRVPrivilegeScoreRuleOutputNetData reply(dictionary);
    TRVPrivilegeScoreRuleOutputUIData record;
    fillCommonFields(record, reply, error);
    // The rule text is copied as it came, so a reply without it leaves none in the record, with no
    // default put in.
    record.setRule(reply.rule());
    return record;
}

// Besides the four point figures, sets whether the member has checked in. Only the exact text "1"
// counts: "0", "" and a missing status all compare unequal and give false.
TRVCheckInStatusOutputUIData
TRVPrivilegeDataController::checkInStatusDataWithDictionary(const QVariantMap& dictionary,
                                                            const platform::Error& error) const
{
    const TRVCheckInStatusOutputNetData reply(dictionary);
    TRVCheckInStatusOutputUIData record;
    fillCommonFields(record, reply, error);
    TRV_CHECK_IN_FIELDS(TRV_COPY_FIELD)
    record.setCheckInStatus(reply.signInStatus() == QLatin1String("1"));
    return record;
}

TRVCheckInPointOutputUIData
TRVPrivilegeDataController::checkInPointDataWithDictionary(const QVariantMap& dictionary,
                                                           const platform::Error& error) const
{
    const TRVCheckInPointOutputNetData reply(dictionary);
    TRVCheckInPointOutputUIData record;
    fillCommonFields(record, reply, error);
    // Same four figures as in the status conversion, but no check-in flag is set, since this
    // record has none.
    TRV_CHECK_IN_FIELDS(TRV_COPY_FIELD)
    return record;
}

TRVPrivilegeUsageOfCouponOutputUIData
TRVPrivilegeDataController::usageOfCouponDataWithDictionary(const QVariantMap& dictionary,
                                                            const platform::Error& error) const
{
    const TRVPrivilegeUsageOfCouponOutputNetData reply(dictionary);
    TRVPrivilegeUsageOfCouponOutputUIData record;
    fillCommonFields(record, reply, error);
    // Amount and count are cut to whole numbers here, so a sum of 35.5 is shown as "35"; the
    // figures in the list below keep their text, decimals included.
    record.setTotalAmount(wholeNumber(reply.totalAmount()));
    record.setTotalCount(wholeNumber(reply.totalCount()));
    // The list must not gain the two totals: they are set above by conversion, and this macro
    // copies text only.
    TRV_COUPON_USAGE_TEXT_FIELDS(TRV_COPY_FIELD)
    failMisshapenSuccess(record, reply);
    return record;
}

TRVOrderPrivilegeDetailOutputUIData
TRVPrivilegeDataController::orderPrivilegeDetailWithDictionary(const QVariantMap& dictionary,
                                                               const platform::Error& error) const
{
    const TRVOrderPrivilegeDetailOutputNetData reply(dictionary);
    TRVOrderPrivilegeDetailOutputUIData record;
    fillCommonFields(record, reply, error);
    // Uses the field list of the partner list elements, so a privilege shows the same fields in
    // the list and in detail.
    TRV_ORDER_PRIVILEGE_FIELDS(TRV_COPY_FIELD)
    return record;
}

// The paging texts are passed on as well: the list comes whole, and a screen
// that reads them finds the server's values rather than nothing.
TRVOutSidePrivilegeListOutputUIData
TRVPrivilegeDataController::outSidePrivilegeListWithDictionary(const QVariantMap& dictionary,
                                                               const platform::Error& error) const
{
    const TRVOutSidePrivilegeListOutputNetData reply(dictionary);
    TRVOutSidePrivilegeListOutputUIData record;
    fillCommonFields(record, reply, error);
    // Copied by hand because no shared field list covers these four texts. They are not used to
    // cut or count the results below.
    record.setPageNumber(reply.pageNumber());
    record.setPageSize(reply.pageSize());
    record.setTotalPage(reply.totalPage());
    record.setTotalRecord(reply.totalRecord());
    record.setResults(recordsOf<TRVOrderPrivilegeItemOutputUIData>(reply.results(), fillPartnerPrivilege));
    return record;
}
