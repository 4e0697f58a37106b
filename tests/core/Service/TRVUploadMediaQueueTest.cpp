// The goods-media upload queue end to end: jobs go to the stand-in server
// piece by piece, one job at a time, with real JPEG bytes.
#include "RecordingServiceObserver.h"
#include "ServerMethodTable.h"
#include "ServerRootGuard.h"
#include "TestSupport.h"

#include "Common/TRVImageCompressor.h"
#include "Service/TRVServiceManager.h"
#include "Service/TRVUploadMediaImp.h"
#include "Service/TRVUploadMediaImpDelegate.h"
#include "Service/TRVUploadMediaQueue.h"
#include "Service/TRVUploadMediaQueueDelegate.h"
#include "handlers/Envelope.h"
#include "handlers/MethodTable.h"
#include "server/DevServer.h"
#include "store/Store.h"

#include "UserDefaults.h"

#include <QCryptographicHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using platform::Error;

namespace {

// One call of the queue's delegate, copied whole, so a test can check it after the event loop has
// moved on.
struct Report
{
    Error error;
    QVariantMap result;
    qsizetype requestsSoFar = 0; // pieces the server had received when the report came
};

// Keeps the reports in the order they arrive. The tests index into that order, so it must never be
// sorted or deduplicated.
class RecordingQueueDelegate : public TRVUploadMediaQueueDelegate
{
public:
    std::vector<Report> reports;
    // Starts as a function returning zero because calling an empty std::function throws. SetUp
    // swaps in the real counter.
    std::function<qsizetype()> requestCount = [] { return qsizetype(0); };

    void TRVUploadMediaQueue_OnResult(const Error& error, const QVariantMap& result) override
    {
        // The counter is read at the moment of the report, so requests that arrive later cannot
        // change what a test sees.
        reports.push_back({error, result, requestCount()});
    }
};

// A piece as the server received it.
struct Piece
{
    QString orderNo;
    QString curMediaType;
    QString index;
    QString count;
    QString content;
    // Lets EXPECT_EQ compare whole lists of pieces, order included.
    friend bool operator==(const Piece&, const Piece&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Piece. A
// failed comparison then prints, for example, O1 piece 0 #0/0 "文件" instead of raw bytes.
void PrintTo(const Piece& p, std::ostream* os)
{
    *os << p.orderNo.toStdString() << " piece " << p.curMediaType.toStdString() << " #"
        << p.index.toStdString() << "/" << p.count.toStdString() << " \"" << p.content.toStdString() << '"';
}

// Each test gets its own server, manager, observer and queue, wired together in SetUp. The queue
// is never handed the manager: it has to find it through the shared instance, which is why SetUp
// installs that instance before any test body runs.
class UploadMediaQueueTest : public testing::Test
{
protected:
    void SetUp() override
    {
        devserver::ServerConfig config;
        config.dataDir = testing_support::homeFolder() + QStringLiteral("/devserver");
        config.seed = true;
        server = std::make_unique<devserver::DevServer>(config);
        // A fatal failure in SetUp keeps the test body from running against a server that did not
        // start.
        ASSERT_TRUE(server->start(0)) << server->errorString().toStdString();
        // Made after the start, because the root URL it takes is that of the running server.
        root = std::make_unique<ServerRootGuard>(server->rootUrl());
        // Pins the stored country, so no test depends on what an earlier one left in the defaults.
        // The refusals below are expected to carry region_code "US".
        platform::UserDefaults::standard().setInteger(QStringLiteral("CountryCode"), 4);
        TRVServiceManager::setInstance(&manager);
        manager.addObserver(&observer);
        delegate.requestCount = [this] { return server->requestLog().requests().size(); };
        queue.setDelegate(&delegate);
        // One source is a JPEG and the other a PNG, so the byte test below also covers a photo
        // that has to change format before it travels.
        redPhoto = photoFile(QStringLiteral("red.jpg"), Qt::red, "JPEG");
        bluePhoto = photoFile(QStringLiteral("blue.png"), Qt::blue, "PNG");
    }

    void TearDown() override
    {
        // Requests still under way are given up to ten seconds to end while the manager and the
        // server exist. Only then are their queued events delivered, and only after that is the
        // shared instance cleared. In another order a late answer could meet a manager that is
        // gone.
        manager.httpQueue().waitForDone(10000);
        testing_support::processEvents();
        TRVServiceManager::setInstance(nullptr);
    }

    // Writes a single-colour picture and returns its path. It uses EXPECT rather than ASSERT
    // because a fatal assertion is only allowed in a function returning void.
    static QString photoFile(const QString& name, QColor color, const char* format)
    {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(color);
        const QString path = testing_support::homeFolder() + u'/' + name;
        EXPECT_TRUE(image.save(path, format));
        return path;
    }

    // True as soon as at least this many reports are in, false after the time limit. Surplus
    // reports do not fail it, so tests that need an exact number check the size afterwards.
    bool waitForReports(std::size_t count)
    {
        return testing_support::waitUntil([&] { return delegate.reports.size() >= count; }, 20000);
    }

    // Rebuilds the pieces from the server's log in the order of arrival. A parameter the request
    // lacked becomes a null string, which QString treats as equal to "".
    QList<Piece> piecesReceived() const
    {
        QList<Piece> pieces;
        for (const devserver::ReceivedRequest& r : server->requestLog().requests()) {
            const QVariantMap& p = r.params;
            pieces.append({p.value("orderNo").toString(), p.value("curMediaType").toString(),
                           p.value("index").toString(), p.value("count").toString(),
                           p.value("content").toString()});
        }
        return pieces;
    }

    // The photos the server kept for an order, by index.
    QMap<int, QByteArray> photosKept(const QString& order) const
    {
        // The map sorts by index, so keys() comes out ascending whatever order the rows have.
        QMap<int, QByteArray> photos;
        const auto rows = server->store().select(
            QStringLiteral("SELECT idx, bytes FROM goods_media_file WHERE orderNo = :order"),
            {{"order", order}});
        // A query that fails counts as no photos kept.
        for (const QVariantMap& row : rows.value_or(QList<QVariantMap>()))
            photos.insert(row.value("idx").toInt(), row.value("bytes").toByteArray());
        return photos;
    }

    // Members are destroyed in reverse order: the queue goes before the delegate, the observer and
    // the manager it works with, and the server goes last.
    std::unique_ptr<devserver::DevServer> server;
    std::unique_ptr<ServerRootGuard> root;
    TRVServiceManager manager;
    RecordingServiceObserver observer;
    RecordingQueueDelegate delegate;
    TRVUploadMediaQueue queue;
    QString redPhoto;
    QString bluePhoto;
};

} // namespace

// Runs one job per row through the same queue, so each row after the first also shows that the
// ending before it, failure included, left the queue able to work.
TEST_F(UploadMediaQueueTest, EachJobSendsItsTextThenOnePiecePerPhotoAndEndsOnTheFirstFailure)
{
    struct Case
    {
        const char* label;
        QString order;
        int mediaType;
        QString content;
        QStringList photos; // "red", "blue" or another (missing) file name
        QList<Piece> pieces;
        // The value -1 stands for any code but zero, for rows where the exact code is not fixed.
        int errorCode;               // of the report
        QString errorDomain;         // of the report, when errorCode is not 0
        const char* reportStatus;    // "status" of the report's result
        QList<int> kept;             // photo indexes the server kept
        // Null leaves the server answering normally.
        const char* fault = nullptr; // for the upload method
    };
    const auto piece = [](const QString& order, const char* cur, const char* index, const char* count,
                          const QString& content) {
        return Piece{order, cur, index, count, content};
    };
    // The text piece has index 0 and photos count from 1, while count is the number of photos: O2
    // with two photos sends 0/2, 1/2, 2/2. A photos-only job still sends a text piece, with "-1"
    // as content. In O4 the second photo is missing, so count stays 3, photo 1 is kept, photo 3 is
    // never tried, and the report still carries status "1" from the last good answer. The
    // undecodable answer ends its job with error code 0, and only the empty status shows it.
    const Case cases[] = {
        {"text only", "O1", 0, "文件", {}, {piece("O1", "0", "0", "0", "文件")}, 0, {}, "1", {}},
        {"photos only",
         "O2",
         1,
         {},
         {"red", "blue"},
         {piece("O2", "0", "0", "2", "-1"), piece("O2", "1", "1", "2", ""), piece("O2", "1", "2", "2", "")},
         0,
         {},
         "1",
         {1, 2}},
        {"text and photos",
         "O3",
         2,
         "易碎",
         {"blue"},
         {piece("O3", "0", "0", "1", "易碎"), piece("O3", "1", "1", "1", "易碎")},
         0,
         {},
         "1",
         {1}},
        {"a photo file that is not there",
         "O4",
         1,
         {},
         {"red", "missing.jpg", "blue"},
         {piece("O4", "0", "0", "3", "-1"), piece("O4", "1", "1", "3", "")},
         -40000,
         "TRVUploadMediaImp",
         "1",
         {1}},
        {"an answer that does not decode",
         "O6",
         2,
         "易碎",
         {"red"},
         {piece("O6", "0", "0", "1", "易碎")},
         0,
         {},
         "",
         {},
         "garbage"},
        {"the connection breaks mid-answer",
         "O5",
         2,
         "易碎",
         {"red"},
         {piece("O5", "0", "0", "1", "易碎")},
         -1,
         {},
         "",
         {},
         "half"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The log and the reports start afresh for each row, but the store does not, which is why
        // each row uses its own order number.
        server->requestLog().clear();
        delegate.reports.clear();
        // The fault is written as method=fault, for example shipment.uploadMedia=garbage, and must
        // be in place before the upload starts.
        if (c.fault)
            server->faults().apply(QStringLiteral("shipment.uploadMedia=") + QLatin1String(c.fault));
        QStringList paths;
        for (const QString& photo : c.photos)
            paths.append(photo == u"red" ? redPhoto : photo == u"blue" ? bluePhoto : photo);

        queue.uploadMediaWithMemberNo(kTableMember, c.order, c.mediaType, c.content, paths);
        ASSERT_TRUE(waitForReports(1));
        server->faults().clearAll();
        // Gives a surplus report the chance to arrive before the count of exactly one is checked.
        testing_support::processEvents();

        EXPECT_EQ(piecesReceived(), c.pieces);
        // Fatal, because front() on an empty vector is undefined.
        ASSERT_EQ(delegate.reports.size(), 1u);
        const Report& report = delegate.reports.front();
        if (c.errorCode == -1) {
            EXPECT_NE(report.error.code(), 0);
        } else {
            EXPECT_EQ(report.error.code(), c.errorCode);
            if (c.errorCode) {
                EXPECT_EQ(report.error.domain(), c.errorDomain);
            }
        }
        EXPECT_EQ(report.result.value("status").toString(), QLatin1String(c.reportStatus));
        EXPECT_EQ(photosKept(c.order).keys(), c.kept);
        // Whatever the ending, the job must have left the list and the queue must be idle.
        EXPECT_TRUE(queue.paramArray().isEmpty());
        EXPECT_FALSE(queue.isRunning());
    }
}

// Recomputes bytes, numbers and checksum independently, then compares them with both the stored
// photo and the request as sent.
TEST_F(UploadMediaQueueTest, PhotosTravelAsTheirJpegBytesWithTheChecksumOfTheirNumbers)
{
    queue.uploadMediaWithMemberNo(kTableMember, "O61000002", 1, {}, {redPhoto, bluePhoto});
    ASSERT_TRUE(waitForReports(1));
    ASSERT_EQ(delegate.reports.front().error.code(), 0);
    const QList<devserver::ReceivedRequest> requests = server->requestLog().requests();
    // One text piece and two photos. The photo at position i is therefore requests[i + 1], and the
    // server keeps it under index i + 1.
    ASSERT_EQ(requests.size(), 3);

    const QStringList paths = {redPhoto, bluePhoto};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(paths[i].toStdString());
        // The expected bytes come from decoding the file and compressing it again, not from the
        // file on disk.
        const QByteArray jpeg = TRVImageCompressor::jpegData(QImage(paths[i]), 100);
        // FF D8 opens every JPEG, so this also rules out a match between two empty arrays.
        ASSERT_TRUE(jpeg.startsWith("\xFF\xD8"));
        EXPECT_EQ(photosKept("O61000002").value(i + 1), jpeg) << "the server kept the very bytes";

        // The numbers as they went over the wire, and their checksum, worked out here.
        const QJsonObject sent =
            QJsonDocument::fromJson(requests[i + 1].json.toUtf8()).object().value("requstParams").toObject();
        const QJsonArray numbers = sent.value("imageBytes").toArray();
        ASSERT_EQ(numbers.size(), jpeg.size());
        QByteArray digits;
        for (qsizetype b = 0; b < jpeg.size(); ++b) {
            // Bytes travel as signed numbers: 0xFF becomes -1 and 0xD8 becomes -40. The explicit
            // signed char gives the same result where plain char is unsigned.
            const int expected = static_cast<signed char>(jpeg[b]);
            ASSERT_EQ(numbers[b].toInt(), expected) << "byte " << b;
            // The numbers are joined in decimal with no separator, so FF D8 starts the text as
            // "-1-40". The MD5 is taken over this text, not over the photo's bytes.
            digits += QByteArray::number(expected);
        }
        const QString md5 =
            QString::fromLatin1(QCryptographicHash::hash(digits, QCryptographicHash::Md5).toHex().toUpper());
        EXPECT_EQ(sent.value("mediaMd5").toString(), md5);
    }
    // Every piece's answer reached the observers with what identifies it.
    QStringList indexes;
    for (const HeardAnswer& heard : observer.heard)
        indexes.append(heard.result.value("index").toString() + u'/' +
                       heard.result.value("orderNo").toString());
    EXPECT_EQ(indexes, (QStringList{"0/O61000002", "1/O61000002", "2/O61000002"}));
}

// Queues three good jobs with six refused ones between them, all before the event loop is run by
// the test, then reads the order of events from the reports and the server's log.
TEST_F(UploadMediaQueueTest, JobsRunOneAfterAnotherAndARefusedJobTouchesNone)
{
    queue.uploadMediaWithMemberNo(kTableMember, "OA", 0, "文件", {});
    queue.uploadMediaWithMemberNo(kTableMember, "OB", 1, {}, {redPhoto, bluePhoto});
    // Refused while the first runs: told at once, nothing leaves the list and nothing starts early.
    struct Refusal
    {
        const char* label;
        QString member;
        QString order;
        int mediaType;
        QString content;
        QStringList photos;
    };
    // Each row breaks a single rule, so its refusal has one possible cause. The photos job has the
    // text "x" for that reason.
    const Refusal refusals[] = {
        {"no order", kTableMember, "", 0, "文件", {}},
        {"no member", "", "OX", 0, "文件", {}},
        {"media type 3", kTableMember, "OX", 3, "文件", {}},
        {"text job without text", kTableMember, "OX", 0, "", {}},
        {"photos job without photos", kTableMember, "OX", 1, "x", {}},
        {"text and photos without text", kTableMember, "OX", 2, "", {redPhoto}},
    };
    // A refused job still returns a non-empty identification, so the return value alone does not
    // tell whether it was accepted.
    for (const Refusal& r : refusals)
        EXPECT_FALSE(
            queue.uploadMediaWithMemberNo(r.member, r.order, r.mediaType, r.content, r.photos).isEmpty())
            << r.label;
    queue.uploadMediaWithMemberNo(kTableMember, "OC", 2, "易碎", {bluePhoto});
    // OA, OB and OC. The running job stays at the head of the list until it ends, and the refused
    // ones never entered it.
    EXPECT_EQ(queue.paramArray().size(), 3);
    EXPECT_EQ(queue.paramArray().first().orderNo, "OA");

    ASSERT_TRUE(waitForReports(std::size(refusals) + 3));
    // Shared by both loops: the six refusals come first in the reports, and the three real jobs
    // follow from position 6.
    std::size_t at = 0;
    for (; at < std::size(refusals); ++at) {
        SCOPED_TRACE(refusals[at].label);
        const Report& report = delegate.reports[at];
        EXPECT_EQ(report.error, Error("TRVUploadMediaQueue", -50000, "some params are incorrect"));
        EXPECT_EQ(report.result, (QVariantMap{{"region_code", "US"}}));
        EXPECT_LE(report.requestsSoFar, 1) << "the running job went on alone";
    }
    // Each job's end is told before the next job sends anything.
    const qsizetype sentBefore[] = {1, 4, 6};
    for (qsizetype i = 0; i < 3; ++i, ++at) {
        EXPECT_EQ(delegate.reports[at].error.code(), 0);
        EXPECT_EQ(delegate.reports[at].requestsSoFar, sentBefore[i]);
    }
    const QStringList order = [&] {
        QStringList pieces;
        for (const Piece& p : piecesReceived())
            pieces.append(p.orderNo + u'#' + p.index);
        return pieces;
    }();
    EXPECT_EQ(order, (QStringList{"OA#0", "OB#0", "OB#1", "OB#2", "OC#0", "OC#1"}));
    EXPECT_TRUE(queue.paramArray().isEmpty());
}

TEST_F(UploadMediaQueueTest, AWorkerTakesOnlyTheAnswerToThePieceItWaitsFor)
{
    queue.uploadMediaWithMemberNo(kTableMember, "OM", 2, "易碎", {redPhoto});
    // Before the server's answer to the text piece comes, the observers hear
    // other upload answers: another order's, this order's for another piece,
    // and a refusal of a piece sent by someone else. Each would end the job,
    // or send the photo early, if the worker took it as its own.
    const auto foreign = [&](const QVariantMap& result) {
        manager.TRVHttpService_OnUploadMedia({Error::success(), result});
    };
    foreign({{"status", "0"}, {"orderNo", "OTHER"}, {"curMediaType", "0"}, {"index", "0"}});
    foreign({{"status", "1"}, {"orderNo", "OM"}, {"curMediaType", "1"}, {"index", "1"}});
    // Order and piece type match the awaited piece here, and only the index differs, so all three
    // have to be compared.
    foreign({{"status", "0"}, {"orderNo", "OM"}, {"curMediaType", "0"}, {"index", "1"}});
    // The missing member makes the manager refuse at once, and that refusal is announced to the
    // same observers the worker is among.
    EXPECT_FALSE(manager.uploadMediaWithMemberNo(QString(), "OM", 2, 0, "易碎", {}, 0, 1));
    testing_support::processEvents();
    EXPECT_TRUE(delegate.reports.empty());

    ASSERT_TRUE(waitForReports(1));
    EXPECT_EQ(delegate.reports.front().error.code(), 0);
    // The final report carries the answer to the last piece, here the photo with index 1.
    EXPECT_EQ(delegate.reports.front().result.value("index"), "1");
    EXPECT_EQ(piecesReceived(), (QList<Piece>{{"OM", "0", "0", "1", "易碎"}, {"OM", "1", "1", "1", "易碎"}}));
    EXPECT_EQ(photosKept("OM").keys(), QList<int>{1});
}

// A worker alone, to reach what the queue's own checks never let through.
namespace {
// Keeps every answer instead of only the latest, so a second report for the same job would show in
// the size.
struct WorkerDelegate : TRVUploadMediaImpDelegate
{
    std::vector<TRVHttpAnswer> answers;
    void TRVUploadMediaImp_OnResult(const TRVHttpAnswer& answer) override { answers.push_back(answer); }
};
} // namespace

// The queue would refuse a text-and-photos job without text, so the worker is driven directly. The
// manager then turns down the text piece before anything reaches the server.
TEST_F(UploadMediaQueueTest, APieceTheServiceManagerRefusesEndsTheJobWithItsRefusal)
{
    WorkerDelegate workerDelegate;
    TRVUploadMediaImp worker;
    // Constructing the worker is enough to register it with the shared manager.
    EXPECT_TRUE(manager.isObserver(&worker));
    worker.setDelegate(&workerDelegate);
    worker.setIdentification("42");
    EXPECT_EQ(worker.uploadMediaWithMemberNo(kTableMember, "OR", 2, QString(), {redPhoto}), "42");
    ASSERT_TRUE(testing_support::waitUntil([&] { return !workerDelegate.answers.empty(); }));
    // The code tells who refused: -30000 is the manager here, while the tests above get -40000 for
    // a missing photo file and -50000 from the queue's own check.
    EXPECT_EQ(workerDelegate.answers.front().error.code(), -30000);
    EXPECT_EQ(workerDelegate.answers.front().dictionary, (QVariantMap{{"region_code", "US"}}));
    // No photo was reached, since the text piece has to be answered first.
    EXPECT_EQ(worker.imageIndex(), -1);
    EXPECT_TRUE(server->requestLog().requests().isEmpty());

    // A late answer changes nothing: the job was reported once.
    manager.TRVHttpService_OnUploadMedia(
        {Error::success(), {{"status", "1"}, {"orderNo", "OR"}, {"index", "0"}, {"curMediaType", "0"}}});
    testing_support::processEvents();
    EXPECT_EQ(workerDelegate.answers.size(), 1u);
}

TEST_F(UploadMediaQueueTest, AWorkerLeavesTheObserversWhenItGoes)
{
    // Taken while the worker lives and afterwards only compared, never dereferenced. If the worker
    // stayed registered, the manager would call into a destroyed object at the next answer.
    const TRVServiceDelegate* address = nullptr;
    {
        TRVUploadMediaImp worker;
        address = &worker;
        EXPECT_TRUE(manager.isObserver(address));
    }
    EXPECT_FALSE(manager.isObserver(address));
}
