#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace devserver {

struct Call;
class Store;

// What the handlers of the members' shipments share: the member check, paging,
// and the waybill fields every list and detail shows.

// The failure for a call without a member number.
QJsonObject memberMissing();
// The failure for a parameter that is missing or not understood.
QJsonObject badParameter(const QString& message = QStringLiteral("参数错误"));

struct Paging
{
    int pageNo = 0;
    int pageSize = 0;
    // Page numbers and sizes are decimal texts of at least 1.
    bool isValid() const { return pageNo >= 1 && pageSize >= 1; }
};
Paging pagingOf(const Call& call, const QString& pageKey = QStringLiteral("pageNo"));
// The rows of the page asked for (none past the last page).
QJsonArray pageOf(const QJsonArray& rows, const Paging& paging);
// "pageNo", "pageSize", "totalPage" and "totalRecord" of a page of `total` rows, as texts.
QJsonObject pagingFields(const Paging& paging, qsizetype total);

// The server's clock as the lists carry it: "yyyy-MM-dd HH:mm:ss", local time.
QString serverTime();

// The waybill's row, none when it is unknown (or the store failed: see `failed`).
std::optional<QVariantMap> waybillRow(Store& store, const QString& number, bool* failed = nullptr);
// Its route, oldest step first, each {"address", "routeMsg", "scanDateTime"}.
QJsonArray routeOf(Store& store, const QString& number);
// Its latest step, {"routeMsg", "scanDateTime"} ("" when it has none).
QJsonObject latestStep(Store& store, const QString& number);

// Text values of a row under the given keys (NULL as "").
QJsonObject textFields(const QVariantMap& row, const QStringList& keys);

// The list "ids" of texts a call carries, or none when it is absent, empty or holds anything but texts.
std::optional<QStringList> idsOf(const Call& call);

// A file's bytes as the protocol carries them: one signed 8-bit number per byte.
QJsonArray byteNumbers(const QByteArray& bytes);

// The member's rows of one list ("R" received, "S" sent, "HK" Hong Kong
// received), delivered or not, those the member took off left out, each with
// its waybill's fields, any store delivery or booking ("changeType", "store_id",
// "store_name", "bookDeliveryDate", "bookDeliveryTimeValue") and any pick-up
// reservation ("reserveDate", "reserveTimeRange").
// The member list of a side ("R" received, "S" sent) for the region the
// request names in its "region_code" header: the mainland's (no region too)
// "R" and "S"; Hong Kong receives on "HK" and, with Macau and Taiwan, sends
// on "SHMT"; Macau and Taiwan receive on "RMT"; every other country on "ROS"
// and "SOS".
QString regionList(const Call& call, const QString& side);

std::optional<QList<QVariantMap>> memberListRows(Store& store, const QString& list, const QString& member,
                                                 bool delivered);

// The member's pick-up reservation for a waybill, none when there is none.
std::optional<QVariantMap> reservationOf(Store& store, const QString& member, const QString& waybill);

} // namespace devserver
