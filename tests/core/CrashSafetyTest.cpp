// A process killed in the middle of writing leaves its settings and its
// database readable. The test executable runs itself as the writer (the
// disabled test below, chosen by an environment variable) and kills it with
// SIGKILL while it writes in a loop.

#include "PersistenceTestRecords.h"

#include "Persistence/TRVDatabase.h"

#include "Folders.h"
#include "TestSupport.h"
#include "UserDefaults.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <cstdio>

namespace {

// Set only in the writer's environment; its value is the home folder the writer works in.
const char* const kChildHome = "TRV_CRASH_WRITER_HOME";
const QString kPaddingKey = QStringLiteral("CrashPadding");
const QString kRoundKey = QStringLiteral("CrashRound");
constexpr int kPaddingLength = 64 * 1024;
constexpr int kBodyLength = 4096;

// One letter fills the whole text, chosen by i % 26: round 27 gives 'b'. Neighbouring rounds
// differ in letter, so a value mixed from two of them shows when the reader counts its first
// character.
QString padding(int i)
{
    return QString(kPaddingLength, QLatin1Char('a' + i % 26));
}
QString body(int i)
{
    return QString(kBodyLength, QLatin1Char('A' + i % 26));
}

} // namespace

// The writer: runs only when started by the test below.
TEST(CrashSafety, DISABLED_ChildWritesUntilKilled)
{
    const QString home = qEnvironmentVariable(kChildHome);
    if (home.isEmpty())
        GTEST_SKIP()
            << "runs only as the writer of CrashSafety.KilledWriterLeavesSettingsAndDatabaseReadable";
    platform::Folders::setHome(home);
    // There is no end condition: the loop stops when the parent kills the process or when a save
    // fails and aborts it. The parent notices an aborted writer by its state, without waiting out
    // the time limit.
    for (int i = 1;; ++i) {
        // The round number is stored before the row is saved and reported, so the settings can be
        // ahead of the last reported number but not behind it.
        platform::UserDefaults::standard().setString(kRoundKey, QString::number(i));
        platform::UserDefaults::standard().synchronize();
        platform::UserDefaults::standard().setString(kPaddingKey, padding(i));
        platform::UserDefaults::standard().synchronize();
        TRVTestNotePersistentData note;
        note.setTitle(QString::number(i));
        note.setBody(body(i));
        note.setCount(i);
        if (!note.save())
            std::abort();
        // Every tenth round a batch of rows in one transaction, which must land whole or not at all.
        if (i % 10 == 0) {
            // The process id keeps the batches of different writers apart. All rounds share one
            // database and each writer counts from 1, so a bare "batch 10" from two writers would
            // group to 40 rows.
            const QString title =
                QStringLiteral("batch %1-%2").arg(QCoreApplication::applicationPid()).arg(i);
            TRVTestNotePersistentData::inTransaction([i, title] {
                for (int k = 0; k < 20; ++k) {
                    TRVTestNotePersistentData batch;
                    batch.setTitle(title);
                    batch.setBody(body(i));
                    batch.setCount(i);
                    batch.save();
                }
                return true;
            });
        }
        // Printed after the saves and flushed at once, as output to a pipe is buffered: a number
        // the parent reads stands for a row already saved.
        std::printf("written %d\n", i);
        std::fflush(stdout);
    }
}

TEST(CrashSafety, KilledWriterLeavesSettingsAndDatabaseReadable)
{
    // One home for all rounds, so each new writer opens what the killed one before it left behind.
    const QString home = testing_support::homeFolder() + QStringLiteral("/writer");
    int reportedRows = 0;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        QProcess writer;
        testing_support::startTestInOwnProcess(writer, QStringLiteral("CrashSafety.DISABLED_ChildWritesUntilKilled"),
                                               {{kChildHome, home}});
        ASSERT_TRUE(writer.waitForStarted());

        // Kill it at a different point of its loop each round.
        const int target = 5 + 7 * round;
        int written = 0;
        QByteArray output;
        const bool reached = testing_support::waitUntil(
            [&] {
                // The output is collected because a read can end inside a line. A number cut there
                // only reads too low, as 1 for 12, and the next read puts it right.
                output += writer.readAllStandardOutput();
                const auto matches = QRegularExpression(QStringLiteral("written (\\d+)"))
                                         .globalMatch(QString::fromUtf8(output));
                for (auto it = matches; it.hasNext();)
                    written = it.next().captured(1).toInt();
                return written >= target || writer.state() == QProcess::NotRunning;
            },
            60000);
        writer.kill();
        // Waits until the writer is gone, so nothing changes the files while they are checked.
        writer.waitForFinished();
        ASSERT_TRUE(reached);
        ASSERT_GE(written, target) << writer.readAllStandardError().toStdString();
        // A writer starts at 1 and saves one single row a round, so its last number is also its
        // count of single rows.
        reportedRows += written;

        // Settings: the file reads, and each value is whole.
        platform::UserDefaults settings(home + QStringLiteral("/Library/Preferences/defaults.ini"));
        const auto version = settings.string(kRoundKey);
        ASSERT_TRUE(version.has_value());
        EXPECT_GE(version->toInt(), written);
        const auto pad = settings.string(kPaddingKey);
        ASSERT_TRUE(pad.has_value());
        EXPECT_EQ(pad->size(), kPaddingLength);
        EXPECT_EQ(pad->count(pad->front()), kPaddingLength);

        // Database: intact, every row whole, every batch whole, every reported row there.
        TRVDatabase& database =
            TRVDatabase::at(home + QStringLiteral("/Documents/Persistent/data_persistent.sqlite3"));
        const auto check = database.query(QStringLiteral("PRAGMA integrity_check"));
        ASSERT_TRUE(check.has_value());
        EXPECT_EQ(check->first().first().toString(), QStringLiteral("ok"));
        const auto singles = database.query(QStringLiteral(
            "select count(*) as n from TRVTestNotePersistentData where title not like 'batch%'"));
        ASSERT_TRUE(singles.has_value());
        // More rows than reported are fine: the writer may have saved one whose line was not read
        // before the kill.
        EXPECT_GE(singles->first().value(QStringLiteral("n")).toInt(), reportedRows);
        // The writer counts from 1 and its bodies all have the one length, so another length or a
        // count below 1 marks a damaged row.
        const auto torn = database.query(QStringLiteral("select count(*) as n from TRVTestNotePersistentData "
                                                        "where length(body) != :length or count < 1"),
                                         {{QStringLiteral("length"), kBodyLength}});
        ASSERT_TRUE(torn.has_value());
        EXPECT_EQ(torn->first().value(QStringLiteral("n")).toInt(), 0);
        const auto partialBatches = database.query(QStringLiteral(
            "select title, count(*) as n from TRVTestNotePersistentData where title like 'batch%' "
            "group by title having n != 20"));
        ASSERT_TRUE(partialBatches.has_value());
        EXPECT_TRUE(partialBatches->isEmpty());
    }
}
