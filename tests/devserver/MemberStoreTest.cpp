// A data folder written before members were kept gains them without losing anything.
#include "TestSupport.h"
#include "seed/Seed.h"
#include "store/Schema.h"
#include "store/Store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>

TEST(MemberStore, AStoreOfTheFirstSchemaGainsTheMemberTablesAndTheSampleMember)
{
    const QString folder = testing_support::homeFolder() + QStringLiteral("/old-store");
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        // What the first release wrote: its one step, a waybill, version 1.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("first-schema"));
        db.setDatabaseName(folder + QStringLiteral("/devserver.sqlite3"));
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        // Only the first step's statements are run, one per exec call, so tables added by later
        // steps are still absent when the store opens this file.
        for (const QString& statement : devserver::schemaSteps().first())
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO waybill (waybillNo) VALUES ('612345678999')")));
        // SQLite starts a new file at user_version 0, so the version has to be written by hand to
        // match the one step applied.
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA user_version = 1")));
        db.close();
    }
    // Qt wants no QSqlDatabase or QSqlQuery left on a connection when it is removed, so this comes
    // after the block that destroys both.
    QSqlDatabase::removeDatabase(QStringLiteral("first-schema"));

    devserver::Store store;
    ASSERT_TRUE(store.open(folder)) << store.errorString().toStdString();
    // The version counts the steps applied, so it has risen from 1 to the size of the list.
    EXPECT_EQ(store.schemaVersion(), devserver::schemaSteps().size());
    ASSERT_TRUE(devserver::seedStore(store));
    // Checked after seeding, so both the upgrade and the sample data must have left the row
    // single.
    const auto kept = store.select(QStringLiteral("SELECT waybillNo FROM waybill WHERE waybillNo = '612345678999'"));
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->size(), 1) << "the older rows are kept";
    for (const char* table : {"member", "address_book", "member_order"})
        EXPECT_FALSE(store.isEmpty(QLatin1String(table))) << table;
}
