// Couriers and goods descriptions at the stand-in server.
#include "ShipmentServerTest.h"

#include "store/Store.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QUrl>

namespace {

// Only the member varies; the waybill and type stay fixed. When two cards get different answers,
// the member number is therefore the only cause, which the rating test relies on when it compares
// M1 with M2.
QJsonObject card(const QString& member)
{
    return {{"waybillNo", "612345678901"}, {"memNo", member}, {"type", "R"}};
}

// In this test evaluateType "1" stands for flowers and "3" for a tag, which tagId then names.
// isAdd "1" gives the mark, "0" takes it back and "" leaves the operation open. The courier is
// E1001, whom user.getEmpInfo names for this waybill, so a caller that wants a mismatch must
// overwrite empNo afterwards.
QJsonObject mark(const QString& evaluate, const QString& add, const QString& tag = {})
{
    return {{"waybillNo", "612345678901"},
            {"memNo", "M1"},
            {"empName", "张师傅"},
            {"empNo", "E1001"},
            {"evaluateType", evaluate},
            {"isAdd", add},
            {"tagId", tag},
            {"tagName", ""},
            {"type", "R"}};
}

// Walks the result's tag list and returns the named count of the first entry with this tagId. A
// tag that is not listed gives an empty string, not "0", so a tag missing from the answer fails a
// comparison with "0" instead of passing as an unused tag.
QString tagCount(const QJsonObject& result, const QString& tag, const QString& key)
{
    for (const QJsonValue& entry : result.value("results").toArray()) {
        if (entry.toObject().value("tagId") == tag)
            return entry.toObject().value(key).toString();
    }
    return {};
}

} // namespace

TEST_F(ShipmentServerTest, MarksGivenToACourierCountOnceAndCanBeTakenBack)
{
    // The sample data already holds two flowers and one egg for this courier, none of the flowers
    // from M1. The totals in the step table below are absolute and build on this starting point,
    // so a change to the sample's marks means new numbers there too.
    const QJsonObject before = resultOf("user.getEmpInfo", card("M1"));
    EXPECT_EQ(before.value("empNo"), "E1001");
    EXPECT_EQ(before.value("empName"), "张师傅");
    EXPECT_FALSE(before.value("empTel").toString().isEmpty());
    EXPECT_EQ(before.value("sendFlowersSum"), "2");
    EXPECT_EQ(before.value("breakEggsSum"), "1");
    EXPECT_EQ(before.value("sendFlowers"), "0");
    EXPECT_EQ(before.value("results").toArray().size(), 9);
    EXPECT_EQ(tagCount(before, "T1", "empCount"), "2");

    struct Step
    {
        const char* label;
        QJsonObject params;
        const char* status;
        const char* flowers; // sendFlowersSum afterwards
        const char* mine;    // sendFlowers afterwards
        const char* tagT2;   // T2's memCount afterwards
    };
    // The rows run in order against one server, and each states the totals left by all rows before
    // it. Flowers go from 2 to 3, stay at 3 when repeated and return to 2 when taken back. A tag
    // with an empty operation is switched over, so T2's memCount goes 0, 1, 0, while flowers with
    // an empty operation are refused. The refused rows at the end must leave every total as it
    // was.
    const Step steps[] = {
        {"flowers", mark("1", "1"), "1", "3", "1", "0"},
        {"flowers again", mark("1", "1"), "1", "3", "1", "0"},
        {"a tag without operation", mark("3", "", "T2"), "1", "3", "1", "1"},
        {"the tag again, without operation", mark("3", "", "T2"), "1", "3", "1", "0"},
        {"flowers taken back", mark("1", "0"), "1", "2", "0", "0"},
        {"flowers without operation", mark("1", ""), "0", "2", "0", "0"},
        {"an unknown tag", mark("3", "1", "T99"), "0", "2", "0", "0"},
        {"evaluation type 2", mark("2", "1"), "0", "2", "0", "0"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.label);
        const QJsonObject envelope = ask("user.sendFlowersEggs", s.params);
        EXPECT_EQ(envelope.value("status"), QLatin1String(s.status));
        // The courier is asked for anew after each step, so the totals come from a second method
        // and not from the answer to the mark itself. This also shows that a refused step changed
        // nothing.
        const QJsonObject now = resultOf("user.getEmpInfo", card("M1"));
        EXPECT_EQ(now.value("sendFlowersSum"), QLatin1String(s.flowers));
        EXPECT_EQ(now.value("sendFlowers"), QLatin1String(s.mine));
        EXPECT_EQ(tagCount(now, "T2", "memCount"), QLatin1String(s.tagT2));
        // An accepted mark carries the new flower total in its own result, and this must agree
        // with what the courier query now reports. A refused step has no such total to compare.
        if (*s.status == '1') {
            EXPECT_EQ(envelope.value("result").toObject().value("sendFlowersSum"),
                      now.value("sendFlowersSum"));
        }
    }
    // The mark is otherwise the accepted one from the first step; only the courier number no
    // longer belongs to the waybill.
    QJsonObject wrongCourier = mark("1", "1");
    wrongCourier.insert("empNo", "E1002");
    EXPECT_EQ(ask("user.sendFlowersEggs", wrongCourier).value("errCode"), "003");
}

TEST_F(ShipmentServerTest, ACourierIsRatedOncePerWaybill)
{
    // Only two scores vary. The others are fixed at values the server accepts, so a refusal comes
    // from the speed score or from the state of the waybill. empName and evaluate stay empty even
    // in the accepted call.
    const auto review = [](const QString& speed, const QString& cooperation) {
        return QJsonObject{{"waybillNo", "612345678901"},
                           {"memNo", "M1"},
                           {"empNo", "E1001"},
                           {"empName", ""},
                           {"empImage", "5"},
                           {"empManner", "4"},
                           {"sendSpeed", speed},
                           {"empProficiency", "3"},
                           {"empCooperate", cooperation},
                           {"evaluate", ""}};
    };
    // Scores above 5 are refused, as is an empty speed, whereas the empty cooperation score is
    // accepted further down. Both refusals come before the valid rating because a waybill that has
    // been rated would refuse them for that reason instead.
    EXPECT_EQ(ask("user.empEvaluate", review("6", "")).value("errCode"), "003");
    EXPECT_EQ(ask("user.empEvaluate", review("", "")).value("errCode"), "003");
    // The two refused ratings must not have marked the waybill as rated.
    EXPECT_EQ(resultOf("user.getEmpInfo", card("M1")).value("isEvaluate"), "0");
    EXPECT_EQ(ask("user.empEvaluate", review("5", "")).value("status"), "1");
    EXPECT_EQ(resultOf("user.getEmpInfo", card("M1")).value("isEvaluate"), "1");
    // The scores differ from the first rating, so this shows that a second rating is refused as
    // such and does not replace the first.
    EXPECT_EQ(ask("user.empEvaluate", review("4", "4")).value("status"), "0") << "rated already";
    // The rated flag belongs to the member as well as the waybill: M1's rating leaves M2's view of
    // the same courier unrated.
    EXPECT_EQ(resultOf("user.getEmpInfo", card("M2")).value("isEvaluate"), "0");
}

namespace {

// Encodes a small one-coloured picture in memory. The buffer writes straight into data, so data
// has to outlive it, which the order of declaration ensures. The result is a real JPEG file image,
// as the server refuses photo bytes of another format.
QByteArray jpegPicture(QColor color)
{
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(color);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 100);
    return data;
}

// The upload carries a picture as a JSON array of signed byte values, from -128 to 127. A JPEG
// starts with the bytes FF D8, which become -1 and -40. The cast through signed char keeps this so
// on platforms where plain char is unsigned and would give 255 and 216.
QJsonArray numbersOfBytes(const QByteArray& bytes)
{
    QJsonArray numbers;
    for (const char byte : bytes)
        numbers.append(static_cast<int>(static_cast<signed char>(byte)));
    return numbers;
}

// The checksum covers the decimal text of the numbers joined without separators, not the raw
// bytes: for -1 and -40 the hashed text is "-1-40". The digest is sent as upper-case hex.
QString md5Of(const QJsonArray& numbers)
{
    QByteArray text;
    for (const QJsonValue& n : numbers)
        text += QByteArray::number(n.toInt());
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex().toUpper());
}

// One upload request. A description is sent as a text piece with index "0" and curMediaType "0",
// followed by photos with curMediaType "1" and indexes from "1" up to count. Index and count
// travel as strings, like the other scalar fields.
QJsonObject piece(const QString& order, const QString& type, const QString& cur, const QString& content,
                  const QJsonArray& bytes, const QString& index, const QString& count, const QString& md5)
{
    return {{"orderNo", order},    {"memNo", "M1"},      {"mediaType", type},
            {"curMediaType", cur}, {"content", content}, {"imageBytes", bytes},
            {"index", index},      {"count", count},     {"mediaMd5", md5}};
}

} // namespace

TEST_F(ShipmentServerTest, KeepsUploadedGoodsAndServesTheirPhotos)
{
    const QByteArray red = jpegPicture(Qt::red);
    const QJsonArray redNumbers = numbersOfBytes(red);
    // A text piece has no image bytes but still carries a checksum, the one of an empty array.
    const QString emptyMd5 = md5Of({});
    // These bytes are sent below with their own correct checksum, so the checksum cannot be the
    // reason for the refusal.
    const QJsonArray notJpeg = numbersOfBytes("GIF89a not a jpeg");
    struct Step
    {
        const char* label;
        QJsonObject params;
        const char* errCode; // "" accepted
    };
    // The order matters. The first row sends a photo that is valid in itself, refused because no
    // text has opened the description yet; the same piece is accepted in the last row. The rows
    // between spoil one aspect each: the checksum, the picture format, an index of 3 with a count
    // of 2, or a number such as 200 that no signed byte can hold.
    const Step steps[] = {
        {"photo before the text",
         piece("O61000002", "2", "1", "易碎", redNumbers, "1", "2", md5Of(redNumbers)), "0"},
        {"text", piece("O61000002", "2", "0", "易碎，轻放", {}, "0", "2", emptyMd5), ""},
        {"text with a wrong checksum", piece("O61000002", "2", "0", "易碎", {}, "0", "2", md5Of(redNumbers)),
         "003"},
        {"photo with a wrong checksum", piece("O61000002", "2", "1", "易碎", redNumbers, "1", "2", emptyMd5),
         "003"},
        {"photo that is no JPEG", piece("O61000002", "2", "1", "易碎", notJpeg, "1", "2", md5Of(notJpeg)),
         "003"},
        {"photo past the count",
         piece("O61000002", "2", "1", "易碎", redNumbers, "3", "2", md5Of(redNumbers)), "003"},
        {"byte value 200",
         piece("O61000002", "2", "1", "易碎", QJsonArray{200}, "1", "2", md5Of(QJsonArray{200})), "003"},
        {"photo 1", piece("O61000002", "2", "1", "易碎", redNumbers, "1", "2", md5Of(redNumbers)), ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.label);
        const QJsonObject envelope = ask("shipment.uploadMedia", s.params);
        if (*s.errCode == '0') {
            EXPECT_EQ(envelope.value("status"), "0");
            continue;
        }
        EXPECT_EQ(envelope.value("errCode").toString(), QLatin1String(s.errCode));
        if (!*s.errCode) {
            EXPECT_EQ(envelope.value("result").toObject().value("orderNo"), "O61000002");
        }
    }

    // Two photos were announced and one was accepted, so the description is still incomplete. It
    // also shows that the refused pieces left no trace and that the shorter text sent along with
    // the photo did not replace the text piece's content.
    const QJsonObject half = resultOf("shipment.queryResourcebyOrderNo",
                                      {{"orderNo", "O61000002"}, {"memNo", "M1"}, {"mediaType", "2"}});
    EXPECT_EQ(half.value("uplodaStatus"), "0") << "one photo of two";
    EXPECT_EQ(half.value("content"), "易碎，轻放");
    EXPECT_EQ(half.value("waybillNo"), "612345678901");
    EXPECT_EQ(half.value("sendUser"), "王先生");
    const QJsonArray images = half.value("imageList").toArray();
    // Must stop the test on failure, because first() below needs a non-empty array.
    ASSERT_EQ(images.size(), 1);
    const QJsonObject image = images.first().toObject();
    EXPECT_EQ(image.value("mediaIndex"), "1");
    // Each field has to be present as a string, though it may be empty; a missing or null value
    // fails isString().
    for (const char* key :
         {"imageName", "imageUrl", "resizeImageUrl", "resizeImageName", "videoName", "videoUrl", "mediaType"})
        EXPECT_TRUE(image.value(QLatin1String(key)).isString()) << key;

    // The photo comes back by its URL exactly as it was sent.
    const QString path = QUrl(image.value("imageUrl").toString()).path();
    // Only the path of the returned URL is used, since the exchange connects to the test server's
    // own port.
    const rawhttp::Reply photo = rawhttp::exchange(port(), rawhttp::request("GET", path.toLatin1()));
    EXPECT_EQ(photo.status, 200);
    EXPECT_EQ(photo.header("Content-Type"), "image/jpeg");
    EXPECT_EQ(photo.body, red);
    // Photo 2 has been announced but not sent, so its address must not be served yet.
    EXPECT_EQ(rawhttp::exchange(port(), rawhttp::request("GET", "/media/O61000002/2.jpg")).status, 404);

    // Completes the set with index 2 of 2. The checks that follow count on this photo, hence the
    // fatal assertion.
    ASSERT_EQ(ask("shipment.uploadMedia",
                  piece("O61000002", "2", "1", "易碎", redNumbers, "2", "2", md5Of(redNumbers)))
                  .value("status"),
              "1");
    // Asks by waybill number and as another member, so the goods are shown to be reachable by both
    // keys and not only by the member who uploaded them.
    const QJsonObject whole = resultOf("shipment.queryResourcebyWaybillNo",
                                       {{"waybillNo", "612345678901"}, {"memNo", "M2"}, {"mediaType", "2"}});
    EXPECT_EQ(whole.value("uplodaStatus"), "1");
    EXPECT_EQ(whole.value("imageList").toArray().size(), 2);
    // The sender's list must reflect the upload as well. The expected values hold only while this
    // order is the first row of M1's list.
    const QJsonObject order = resultOf("waybill.sendwaybillCN",
                                       {{"memNo", "M1"}, {"pageNo", "1"}, {"pageSize", "9"}, {"isSign", "2"}})
                                  .value("results")[0]
                                  .toObject();
    EXPECT_EQ(order.value("imageCount"), "2");
    EXPECT_EQ(order.value("uploadStatus"), "2") << "the sent list's code of photos uploaded";

    // A new text piece starts the description afresh.
    ASSERT_EQ(ask("shipment.uploadMedia", piece("O61000002", "0", "0", "文件", {}, "0", "0", emptyMd5))
                  .value("status"),
              "1");
    // With a count of 0 there is nothing to wait for, so the description is complete at once. The
    // empty image list shows that the two earlier photos went with the old text.
    const QJsonObject fresh = resultOf("shipment.queryResourcebyOrderNo",
                                       {{"orderNo", "O61000002"}, {"memNo", "M1"}, {"mediaType", "0"}});
    EXPECT_TRUE(fresh.value("imageList").toArray().isEmpty());
    EXPECT_EQ(fresh.value("uplodaStatus"), "1");
    // Nothing was uploaded for this order in the test, and a query for it is answered with a
    // failure instead of an empty description.
    EXPECT_EQ(ask("shipment.queryResourcebyOrderNo",
                  {{"orderNo", "O61000001"}, {"memNo", "M1"}, {"mediaType", "0"}})
                  .value("errCode"),
              "002");
}

// A received row's camera badge promises goods the member can open: every
// sample row marked uploaded has its description on the server, with as many
// pictures as the badge counts, each one served.
TEST_F(ShipmentServerTest, EveryRowMarkedUploadedHasItsGoods)
{
    // The rows are read straight from the store and not through a list method, so each marked row
    // is covered whichever member it belongs to.
    const auto rows = server().store().select(
        QStringLiteral("SELECT waybillNo, imageCount FROM member_waybill WHERE uploadStatus = '1'"));
    ASSERT_TRUE(rows.has_value());
    // Without this check an empty selection would skip the loop and the test would pass without
    // having looked at anything.
    ASSERT_FALSE(rows->isEmpty()) << "the sample has photographed goods";
    for (const QVariantMap& row : *rows) {
        const QString waybill = row.value(QStringLiteral("waybillNo")).toString();
        // The pictures are checked with non-fatal expectations, so one run can report several bad
        // rows; the trace tells which waybill each failure belongs to.
        SCOPED_TRACE(waybill.toStdString());
        const QJsonObject goods = resultOf("shipment.queryResourcebyWaybillNo",
                                           {{"waybillNo", waybill}, {"memNo", "100000001"}, {"mediaType", "1"}});
        EXPECT_EQ(goods.value("waybillNo"), waybill);
        EXPECT_EQ(goods.value("uplodaStatus"), "1");
        EXPECT_FALSE(goods.value("content").toString().isEmpty());
        const QJsonArray pictures = goods.value("imageList").toArray();
        EXPECT_EQ(pictures.size(), row.value(QStringLiteral("imageCount")).toInt()) << "as many as the badge says";
        for (const QJsonValue& picture : pictures) {
            const QUrl url(picture.toObject().value("imageUrl").toString());
            const rawhttp::Reply photo = rawhttp::exchange(port(), rawhttp::request("GET", url.path().toLatin1()));
            EXPECT_EQ(photo.status, 200) << url.toString().toStdString();
            // An image that cannot be decoded is null and has width 0, so this proves that the
            // body is a readable picture and not just any answer with status 200.
            EXPECT_GT(QImage::fromData(photo.body).width(), 0);
        }
    }
}
