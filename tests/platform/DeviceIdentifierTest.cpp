/*
 * Checks that the device identifier is made once, written to a file and then given back unchanged.
 * It is held both in memory and in that file, so the tests clear the memory copy to force a fresh
 * read, as after a restart. They also switch the home folder, damage the file and ask from several
 * threads at once.
 */
#include "DeviceIdentifier.h"
#include "Folders.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <thread>
#include <vector>

using platform::DeviceIdentifier;

namespace {
// A file that can't be opened reads as empty, so the check on its contents fails without a crash.
QByteArray fileContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

TEST(DeviceIdentifier, SurvivesARestartOfTheProcess)
{
    const QString first = DeviceIdentifier::current();
    EXPECT_FALSE(QUuid::fromString(first).isNull()) << first.toStdString();
    EXPECT_EQ(first, first.toUpper());
    EXPECT_TRUE(fileContents(DeviceIdentifier::filePath()).contains(first.toLatin1()));

    DeviceIdentifier::resetCache(); // what a new process starts with
    EXPECT_EQ(DeviceIdentifier::current(), first);
}

TEST(DeviceIdentifier, EachHomeHasItsOwnAndKeepsIt)
{
    const QString first = DeviceIdentifier::current();
    const QString firstHome = platform::Folders::home();
    QTemporaryDir other;
    platform::Folders::setHome(other.path());
    // The cache isn't reset here, so a remembered identifier must not be handed out for another
    // home.
    const QString second = DeviceIdentifier::current();
    EXPECT_NE(second, first);
    // Puts the home back before the temporary folder is deleted at the end of the test.
    platform::Folders::setHome(firstHome);
    EXPECT_EQ(DeviceIdentifier::current(), first);
}

TEST(DeviceIdentifier, ADamagedFileIsReplacedByAValidIdentifier)
{
    for (const QByteArray& damaged :
         {QByteArray("not-an-identifier"), QByteArray(), QByteArray("\xff\xfe")}) {
        SCOPED_TRACE(damaged.toStdString());
        DeviceIdentifier::resetCache();
        QFile file(DeviceIdentifier::filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        // Closing writes the buffered bytes out, so that current() meets the damaged content.
        file.close();

        const QString fresh = DeviceIdentifier::current();
        EXPECT_FALSE(QUuid::fromString(fresh).isNull());
        // Shows that the replacement was saved: with the memory copy gone, the same value can only
        // come from the file.
        DeviceIdentifier::resetCache();
        EXPECT_EQ(DeviceIdentifier::current(), fresh);
    }
}

TEST(DeviceIdentifier, ThreadsAskingAtOnceAllGetTheSameOne)
{
    DeviceIdentifier::resetCache();
    // With neither a cached value nor a file, the eight threads compete to create the identifier.
    QFile::remove(DeviceIdentifier::filePath());
    // Sized in advance, so each thread writes to its own element and needs no lock. The values are
    // read only after the joins.
    std::vector<QString> seen(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = DeviceIdentifier::current(); });
    for (auto& thread : threads)
        thread.join();
    for (const QString& value : seen)
        EXPECT_EQ(value, seen.front());
    DeviceIdentifier::resetCache();
    // The file must hold the value the threads were given, not one from a thread that lost the
    // race.
    EXPECT_EQ(DeviceIdentifier::current(), seen.front());
}
