/*
 * Uploads goods drafts through the facade to a test server and checks both ends: the records
 * announced to a listener and the requests in the server's log. A draft goes out as a chain of
 * exchanges, first the text and then one for each picture, and each is announced when answered.
 * Further tests cover input that must send nothing, a single step sent without a draft, and the
 * conversion of a reply, which needs no server.
 */
#include "OrderTestSupport.h"

#include "DataController/Goods/DataModel/Persistence/TRVGoodsDetailDraftPersistentData.h"
#include "DataController/Goods/DataModel/UI/TRVGoodsDetailInputUIData.h"
#include "DataController/Goods/DataModel/UI/TRVGoodsDetailOutputUIData.h"
#include "DataController/Goods/TRVGoodsDataController.h"

#include <QImage>

#include <gtest/gtest.h>

using platform::Error;

namespace {

// The steps of an upload are all announced under this one name, so they are told apart by the
// media type and index in the record.
const QString kUploaded = QStringLiteral("UploadGoodsDetailDidFinished");

// EXPECT is used because ASSERT cannot stand in a function that returns a value. A failed save is
// reported, but the path is still returned.
QString pictureFile(const QString& name)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    const QString path = testing_support::homeFolder() + QLatin1Char('/') + name;
    EXPECT_TRUE(image.save(path, "JPEG"));
    return path;
}

// An empty list joins to an empty text, which means no pictures. The draft is only built here, not
// stored, and its media type stays unset.
TRVGoodsDetailDraftPersistentData draftOf(const QString& orderID, const QString& content, const QStringList& pictures)
{
    TRVGoodsDetailDraftPersistentData draft;
    draft.setOrderID(orderID);
    draft.setContent(content);
    draft.setImages(pictures.join(QStringLiteral("##")));
    return draft;
}

class GoodsUpload : public StandInServerTest
{
protected:
    void SetUp() override
    {
        StandInServerTest::SetUp();
        // An upload needs a member: ADraftThatCannotGoSendsNothing logs in as an empty one to show
        // that nothing goes out then.
        logInAs(kSampleMember);
        facade().addObserver(&listener);
    }
    // Picks the uploads out of the log in the order received, so the first one is the text step.
    QList<devserver::ReceivedRequest> uploads()
    {
        QList<devserver::ReceivedRequest> found;
        for (const auto& request : server().requestLog().requests()) {
            if (request.method == QLatin1String("shipment.uploadMedia"))
                found << request;
        }
        return found;
    }

    CapturingListener<TRVGoodsDetailUploadOutputUIData> listener;
};

TEST_F(GoodsUpload, ADraftIsUploadedStepByStep)
{
    const QString a = pictureFile(QStringLiteral("a.jpg"));
    const QString b = pictureFile(QStringLiteral("b.jpg"));
    // With text and two pictures the types are 0, 1, 1 and the indexes 0, 1, 2, while the count is
    // 2: the text step takes index 0 and is not counted. A draft with pictures only still begins
    // with that step and sends -1 as its text.
    const struct
    {
        const char* name;
        TRVGoodsDetailDraftPersistentData draft;
        QStringList steps;   // curMediaType of each exchange
        QStringList indexes; // index of each exchange
        QString count;
        QString text;
    } cases[] = {
        {"text and two pictures", draftOf(kSampleOrder, QStringLiteral("两件衣服"), {a, b}),
         {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1")},
         {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}, QStringLiteral("2"), QStringLiteral("两件衣服")},
        {"text only", draftOf(kSampleOrder, QStringLiteral("文件"), {}), {QStringLiteral("0")}, {QStringLiteral("0")},
         QStringLiteral("0"), QStringLiteral("文件")},
        {"pictures only", draftOf(kSampleOrder, QString(), {a}), {QStringLiteral("0"), QStringLiteral("1")},
         {QStringLiteral("0"), QStringLiteral("1")}, QStringLiteral("1"), QStringLiteral("-1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log and the listener outlive a case, so both are cleared before the next upload.
        // Otherwise the wait below would be met at once by old records.
        server().requestLog().clear();
        listener.heard.clear();
        listener.records.clear();
        facade().uploadGoodsDetailDraft(c.draft);
        // The wait ends as soon as enough records are there. Events are then processed once more,
        // so that a step too many can still arrive and fail the exact comparisons.
        ASSERT_TRUE(testing_support::waitUntil([&] { return listener.records.size() >= std::size_t(c.steps.size()); }));
        testing_support::processEvents();

        QStringList steps;
        QStringList indexes;
        for (const auto& heard : listener.records) {
            EXPECT_EQ(heard.name, kUploaded);
            EXPECT_EQ(heard.record.status(), QStringLiteral("1")) << heard.record.message()->toStdString();
            EXPECT_EQ(heard.record.mediaCount(), c.count);
            steps << heard.record.curMediaType();
            indexes << heard.record.mediaIndex();
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(indexes, c.indexes);
        const auto sent = uploads();
        ASSERT_EQ(sent.size(), c.steps.size()) << "one exchange per step, no more";
        EXPECT_EQ(sent.first().params.value(QStringLiteral("content")).toString(), c.text);
        EXPECT_EQ(sent.first().params.value(QStringLiteral("orderNo")).toString(), kSampleOrder);
    }

    // What was uploaded last is what the order's description now holds.
    CapturingListener<TRVGoodsDetailOutputUIData> details;
    facade().addObserver(&details);
    TRVGoodsDetailInputUIData query;
    query.setOrderID(kSampleOrder);
    // Both ids are set on purpose. The log must then show the query by order number and none by
    // waybill number.
    query.setWaybillID(QStringLiteral("SF1234567890")); // the order id wins
    facade().getGoodsDetailWithData(&query);
    ASSERT_TRUE(testing_support::waitUntil([&] { return !details.heard.empty(); }));
    const auto detail = details.only(QStringLiteral("GetGoodsDetailByOrderIDDidFinished"));
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->orderID(), kSampleOrder);
    // The last case sent one picture, so one file is expected: the two pictures of the first case
    // must not have been added to it.
    EXPECT_EQ(detail->fileList().size(), 1);
    ASSERT_TRUE(detail->imagesURLArray());
    EXPECT_TRUE(server().requestLog().last(QStringLiteral("shipment.queryResourcebyOrderNo")));
    EXPECT_FALSE(server().requestLog().last(QStringLiteral("shipment.queryResourcebyWaybillNo")));
}

TEST_F(GoodsUpload, ADraftThatCannotGoSendsNothing)
{
    const QString a = pictureFile(QStringLiteral("a.jpg"));
    // In turn: no order id, neither text nor pictures, no member logged in, a query without any
    // id, and null pointers.
    facade().uploadGoodsDetailDraft(draftOf(QString(), QStringLiteral("文件"), {a}));
    facade().uploadGoodsDetailDraft(draftOf(kSampleOrder, QString(), {}));
    logInAs(QString());
    facade().uploadGoodsDetailDraft(draftOf(kSampleOrder, QStringLiteral("文件"), {a}));
    TRVGoodsDetailInputUIData neither;
    facade().getGoodsDetailWithData(&neither);
    facade().getGoodsDetailWithData(nullptr);
    facade().uploadGoodsDetailWithData(nullptr);
    // Anything queued by the calls gets its chance to arrive before the lists are found empty.
    testing_support::processEvents();
    EXPECT_TRUE(listener.heard.empty());
    // The whole log is checked instead of uploads(), which would miss a detail query.
    EXPECT_TRUE(server().requestLog().requests().isEmpty());
}

TEST_F(GoodsUpload, AStepSentDirectlyIsCheckedByTheServiceLayer)
{
    TRVGoodsDetailUploadInputUIData step;
    step.setOrderID(kSampleOrder);
    step.setMediaType(7); // no such media type: refused, and still answered
    step.setCurMediaType(0);
    step.setContent(QStringLiteral("文件"));
    facade().uploadGoodsDetailWithData(&step);
    ASSERT_TRUE(testing_support::waitUntil([&] { return !listener.heard.empty(); }));
    // The refusal is made before anything is sent, so there is no server status to pass on.
    EXPECT_EQ(listener.heard.back().status, std::nullopt);
    EXPECT_TRUE(server().requestLog().requests().isEmpty());

    // The same step is reused: a valid type, an index and a count make it acceptable. The listener
    // is not cleared, so the refusal stays as its first entry and the wait is for two.
    step.setMediaType(0);
    step.setMediaIndex(QStringLiteral("0"));
    step.setMediaCount(QStringLiteral("0"));
    facade().uploadGoodsDetailWithData(&step);
    ASSERT_TRUE(testing_support::waitUntil([&] { return listener.heard.size() == 2; }));
    EXPECT_EQ(listener.heard.back().status, QStringLiteral("1"));
    EXPECT_EQ(uploads().size(), 1);
}

TEST(GoodsDetailConversion, TheStatusIsTheDescriptionsUploadStatus)
{
    // The second file has a null address. It still counts in the file list but must add nothing to
    // the image addresses.
    const QVariantList files{QVariantMap{{QStringLiteral("imageUrl"), QStringLiteral("http://pics.example/1.jpg")},
                                         {QStringLiteral("resizeImageName"), QStringLiteral("t1.jpg")},
                                         {QStringLiteral("mediaIndex"), 1}},
                             QVariantMap{{QStringLiteral("imageUrl"), jsonNull()}}};
    // The reply is built with 1 and the description inside it with 0, so a status of 0 can only
    // come from the description.
    const QVariantMap reply = waybillReply(QStringLiteral("1"), QVariantMap{{QStringLiteral("uplodaStatus"), QStringLiteral("0")},
                                                                            {QStringLiteral("content"), QStringLiteral("书")},
                                                                            {QStringLiteral("imageList"), files}});
    const TRVGoodsDetailOutputUIData detail = TRVGoodsDataController().goodsDetailDataWithDictionary(reply, Error());
    EXPECT_EQ(detail.status(), QStringLiteral("0"));
    EXPECT_EQ(detail.content(), QStringLiteral("书"));
    ASSERT_EQ(detail.fileList().size(), 2);
    EXPECT_EQ(detail.fileList()[0].mediaIndex(), QStringLiteral("1"));
    EXPECT_EQ(detail.fileList()[0].thumbnailName(), std::nullopt) << "not carried over";
    EXPECT_EQ(detail.imagesURLArray(), (QList<QUrl>{QUrl(QStringLiteral("http://pics.example/1.jpg"))}));

    // Here the image list is a text and not a list. The files must come out empty, and the
    // addresses as none, not as an empty list.
    const TRVGoodsDetailOutputUIData none = TRVGoodsDataController().goodsDetailDataWithDictionary(
        waybillReply(QStringLiteral("1"), QVariantMap{{QStringLiteral("imageList"), QStringLiteral("x")}}), Error());
    EXPECT_EQ(none.status(), std::nullopt) << "no upload status: none";
    EXPECT_TRUE(none.fileList().isEmpty());
    EXPECT_FALSE(none.imagesURLArray());
}

} // namespace
