/*
 * Exercises record classes that keep themselves in SQLite tables, from a first save to windows of
 * a long list. Records save, find and delete themselves, while the tests look behind them through
 * the database wrapper or through separate connections that play another program. A class's table
 * is made, compared and if need be rebuilt when a record call uses it, so a test can shape the
 * file first and then watch the next call deal with it. The tests count on a documents folder
 * without earlier data. The statement fault hook is static and stays in force until it is cleared.
 */
#include "PersistenceTestRecords.h"

#include "Persistence/TRVDataBaseHelper.h"
#include "Persistence/TRVDatabase.h"
#include "Persistence/TRVPersistentHelper.h"

#include "Folders.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <filesystem>
#include <functional>
#include <map>

namespace {

// The table bears the name of its class, which lets the tests reach it in plain SQL.
const QString kNoteTable = QStringLiteral("TRVTestNotePersistentData");

// The file shared by record classes that name no file of their own. Its folder need not exist yet;
// the first save makes it.
QString defaultDatabasePath()
{
    return platform::Folders::documents() + QStringLiteral("/Persistent/data_persistent.sqlite3");
}

TRVDatabase& defaultDatabase()
{
    return TRVDatabase::at(defaultDatabasePath());
}

// Column name -> declared type, lower case (SQLite reports some type names in capitals).
using ColumnMap = std::map<std::string, std::string>;

// A failed lookup and a missing table both come out as an empty map, so the checks below read
// "empty" as "no such table". The map sorts by name, so comparing two of them says nothing about
// the order of the columns.
ColumnMap columnsOf(TRVDatabase& database, const QString& table)
{
    ColumnMap columns;
    const auto found = TRVDataBaseHelper(database, table).tableColumns();
    for (const TRVColumn& column : found.value_or(TRVColumns()))
        columns[column.name.toStdString()] = column.type.toLower().toStdString();
    return columns;
}

// A table name cannot be a bound parameter, so it is pasted into the text. The result is -1 when
// the table cannot be read, which keeps a failure apart from an empty table.
int rowCount(TRVDatabase& database, const QString& table)
{
    const auto rows = database.query(QStringLiteral("select count(*) as n from %1").arg(table));
    return rows && !rows->isEmpty() ? rows->first().value(QStringLiteral("n")).toInt() : -1;
}

TRVTestNotePersistentData note(const QString& title, const QString& body = {})
{
    TRVTestNotePersistentData record;
    record.setTitle(title);
    record.setBody(body);
    return record;
}

} // namespace

TEST(PersistentData, FirstSaveCreatesFolderFileAndOneColumnPerStoredProperty)
{
    // Were the folder already there, the test could not tell that the save made it.
    ASSERT_FALSE(QFileInfo::exists(platform::Folders::documents() + QStringLiteral("/Persistent")));
    TRVTestNotePersistentData record = note(QStringLiteral("first"));
    ASSERT_TRUE(record.save());

    EXPECT_TRUE(QFileInfo::exists(defaultDatabasePath()));
    const ColumnMap expected{{"id", "integer"},    {"title", "text"},   {"body", "text"},
                             {"count", "integer"}, {"weight", "float"}, {"picture", "blob"}};
    // Booleans, 64-bit integers and read-only properties have no column.
    EXPECT_EQ(columnsOf(defaultDatabase(), kNoteTable), expected);
}

TEST(PersistentData, SaveInsertsTakesTheNewIdAndThenUpdatesThatRow)
{
    TRVTestNotePersistentData record = note(QStringLiteral("memo"), QStringLiteral("first text"));
    record.setCount(-7);
    record.setWeight(2.5f);
    // The explicit length keeps the leading zero byte, which would otherwise end the data at once
    // and leave an empty picture.
    record.setPicture(QByteArray("\x00\x01\xff", 3));
    // Neither this flag nor the big number below has a column. They get values other than their
    // defaults so that the loaded record can show they were not stored.
    record.setPinned(true);
    record.setBigNumber(1349020800000);
    // An id of 0 means "not stored yet". The first save inserts and writes the new id into the
    // record; with that id in place the next save updates the row instead.
    ASSERT_EQ(record.pk(), 0);
    ASSERT_TRUE(record.save());
    const qint64 id = record.pk();
    EXPECT_GT(id, 0);

    record.setBody(QStringLiteral("second text"));
    ASSERT_TRUE(record.save());
    EXPECT_EQ(record.pk(), id);
    EXPECT_EQ(rowCount(defaultDatabase(), kNoteTable), 1);

    const auto loaded = TRVTestNotePersistentData::findFirstBySQL();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->pk(), id);
    EXPECT_EQ(loaded->title(), QStringLiteral("memo"));
    EXPECT_EQ(loaded->body(), QStringLiteral("second text"));
    EXPECT_EQ(loaded->count(), -7);
    EXPECT_FLOAT_EQ(loaded->weight(), 2.5f);
    EXPECT_EQ(loaded->picture(), QByteArray("\x00\x01\xff", 3));
    EXPECT_FALSE(loaded->pinned());
    EXPECT_EQ(loaded->bigNumber(), 0);

    // A record from a find updates its own row in place.
    TRVTestNotePersistentData copy = *loaded;
    // The copy carries the id along, so saving it rewrites the same row and adds none.
    copy.setTitle(QStringLiteral("renamed"));
    ASSERT_TRUE(copy.save());
    EXPECT_EQ(rowCount(defaultDatabase(), kNoteTable), 1);
    EXPECT_EQ(TRVTestNotePersistentData::findFirstBySQL()->title(), QStringLiteral("renamed"));
}

TEST(PersistentData, AbsentTextAndDataAreStoredEmptyNotNull)
{
    TRVTestNotePersistentData record; // title, body and picture never set
    ASSERT_TRUE(record.save());
    // Asked in SQL because a null and an empty QString compare equal: the record's getters could
    // not show which of the two the file holds.
    const auto rows = defaultDatabase().query(
        QStringLiteral("select title is null as t, body is null as b, picture is null as p, "
                       "length(title) as n from TRVTestNotePersistentData"));
    ASSERT_TRUE(rows && rows->size() == 1);
    EXPECT_EQ(rows->first().value(QStringLiteral("t")).toInt(), 0);
    EXPECT_EQ(rows->first().value(QStringLiteral("b")).toInt(), 0);
    EXPECT_EQ(rows->first().value(QStringLiteral("p")).toInt(), 0);
    EXPECT_EQ(rows->first().value(QStringLiteral("n")).toInt(), 0);

    const auto loaded = TRVTestNotePersistentData::findFirstBySQL();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->title(), QString());
    EXPECT_TRUE(loaded->picture().isEmpty());
}

// Values from users, scans and the server reach SQLite only as bound values.
TEST(PersistentData, ClauseValuesAreBoundWhateverTheyContain)
{
    // Pasted into a statement, the quotes would end a literal early, ":title" repeats the name of
    // the parameter it is bound to, and "%1 %2" would be filled in by a later QString::arg.
    const QStringList hostile{
        QStringLiteral("Xi'an"),         QStringLiteral("' or '1'='1"),
        QStringLiteral("\" or \"\"=\""), QStringLiteral("x'); drop table TRVTestNotePersistentData; --"),
        QStringLiteral(":title"),        QStringLiteral("%1 %2"),
        QStringLiteral("乌鲁木齐'市"),   QStringLiteral("back\\slash"),
    };
    for (const QString& title : hostile) {
        TRVTestNotePersistentData record = note(title, QStringLiteral("kept"));
        ASSERT_TRUE(record.save()) << title.toStdString();
    }
    ASSERT_TRUE(note(QStringLiteral("plain")).save());

    for (const QString& title : hostile) {
        SCOPED_TRACE(title.toStdString());
        const TRVSqlClause byTitle(QStringLiteral("where title == :title"),
                                   {{QStringLiteral("title"), title}});
        const auto found = TRVTestNotePersistentData::findBySQL(byTitle);
        // Exactly one row must match. Taken as SQL, the title "' or '1'='1" would match the whole
        // table.
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found.first().title(), title);
        EXPECT_EQ(TRVTestNotePersistentData::findFirstBySQL(byTitle)->title(), title);
    }

    // Eight hostile titles and "plain" make nine rows. The delete is given the "' or '1'='1" title
    // and may remove that one row only, leaving eight.
    const int before = rowCount(defaultDatabase(), kNoteTable);
    ASSERT_TRUE(TRVTestNotePersistentData::deleteObjectBySQL(
        TRVSqlClause(QStringLiteral("where title == :title"), {{QStringLiteral("title"), hostile.at(1)}})));
    EXPECT_EQ(rowCount(defaultDatabase(), kNoteTable), before - 1);
    EXPECT_EQ(TRVTestNotePersistentData::findBySQL().size(), before - 1);
}

TEST(PersistentData, FailedStatementsAreReportedAsFailures)
{
    ASSERT_TRUE(note(QStringLiteral("a")).save());
    struct Case
    {
        const char* name;
        TRVSqlClause clause;
    };
    const Case cases[] = {
        {"not SQL", TRVSqlClause("where title =")},
        {"unknown column", TRVSqlClause("where nosuchcolumn = 1")},
        {"parameter without a value", TRVSqlClause(QStringLiteral("where title == :title"), {})},
        {"a second statement", TRVSqlClause("where 1; delete from TRVTestNotePersistentData")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(TRVTestNotePersistentData::deleteObjectBySQL(c.clause));
        // A clause that cannot run gives an empty list, the same as a clause that matches nothing,
        // so this result alone does not tell a caller that something failed.
        EXPECT_TRUE(TRVTestNotePersistentData::findBySQL(c.clause).isEmpty());
        EXPECT_FALSE(TRVTestNotePersistentData::findFirstBySQL(c.clause).has_value());
    }
    // The limit that findFirst adds makes a clause with its own limit invalid.
    EXPECT_FALSE(TRVTestNotePersistentData::findFirstBySQL(TRVSqlClause("limit 1")).has_value());
    // In the delete call, either half of "where 1; delete from ..." would empty the table. The
    // surviving row shows that neither half ran.
    EXPECT_EQ(rowCount(defaultDatabase(), kNoteTable), 1);
}

TEST(PersistentData, DeletingByRecordAndByClause)
{
    TRVTestNotePersistentData kept = note(QStringLiteral("kept"));
    TRVTestNotePersistentData gone = note(QStringLiteral("gone"));
    ASSERT_TRUE(kept.save());
    ASSERT_TRUE(gone.save());

    // It has the title of a stored record but no id. Deleting goes by id and not by content, so
    // the stored "kept" has to stay.
    TRVTestNotePersistentData neverStored = note(QStringLiteral("kept"));
    EXPECT_TRUE(neverStored.deleteObject()); // pk 0: nothing to delete, nothing failed
    TRVTestNotePersistentData negative;
    // A negative id is not taken for "not stored yet": the call reports failure, and both rows are
    // still there.
    negative.setPk(-1);
    EXPECT_FALSE(negative.deleteObject());
    EXPECT_EQ(rowCount(defaultDatabase(), kNoteTable), 2);

    EXPECT_TRUE(gone.deleteObject());
    const auto rest = TRVTestNotePersistentData::findBySQL();
    ASSERT_EQ(rest.size(), 1);
    EXPECT_EQ(rest.first().title(), QStringLiteral("kept"));

    EXPECT_TRUE(TRVTestNotePersistentData::deleteAllObject());
    EXPECT_TRUE(TRVTestNotePersistentData::findBySQL().isEmpty());
}

TEST(PersistentData, FindKeepsDatabaseOrderAndTheCallersClause)
{
    // Saved out of alphabetical order, so that the order of insertion, c, a, b, differs from
    // sorting by title in either direction.
    for (const char* title : {"c", "a", "b"})
        ASSERT_TRUE(note(QString::fromLatin1(title)).save());
    QStringList titles;
    for (const auto& record : TRVTestNotePersistentData::findBySQL())
        titles << record.title();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}));

    titles.clear();
    for (const auto& record : TRVTestNotePersistentData::findBySQL(TRVSqlClause("order by title desc")))
        titles << record.title();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")}));
}

TEST(PersistentData, ClassWithoutStoredPropertiesHasNoTable)
{
    // The flag is a boolean and gets no column, which leaves the class nothing to build a table
    // from. Deleting then fails too, instead of succeeding with zero rows.
    TRVTestEmptyPersistentData record;
    record.setFlag(true);
    EXPECT_FALSE(record.save());
    EXPECT_TRUE(TRVTestEmptyPersistentData::findBySQL().isEmpty());
    EXPECT_FALSE(TRVTestEmptyPersistentData::deleteAllObject());
}

TEST(PersistentData, UnusableFolderFailsEveryOperation)
{
    // A plain file where the database folder should be.
    QFile blocker(platform::Folders::documents() + QStringLiteral("/Persistent"));
    // Opening for writing is enough to create the empty file. As long as it bears the folder's
    // name, the folder cannot be made.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    TRVTestNotePersistentData record = note(QStringLiteral("lost"));
    EXPECT_FALSE(record.save());
    // A failed save must not hand out an id; at 0 the record still counts as not stored.
    EXPECT_EQ(record.pk(), 0);
    EXPECT_TRUE(TRVTestNotePersistentData::findBySQL().isEmpty());
    EXPECT_FALSE(TRVTestNotePersistentData::deleteAllObject());
}

TEST(PersistentData, RecordFamilyUsesItsOwnFileAndTheSubclassDeclarationsDecide)
{
    TRVTestPlacePersistentData_en place;
    place.setName(QStringLiteral("Hong Kong"));
    place.setNumericCode(852);
    place.setSpelling(QStringLiteral("HK"));
    ASSERT_TRUE(place.save());
    ASSERT_TRUE(note(QStringLiteral("shared file")).save());
    ASSERT_TRUE(place.save()); // back to the other file

    const QString placesPath =
        platform::Folders::documents() + QStringLiteral("/Persistent/test_places.sqlite3");
    // The value given to setNumericCode lies in a column named code, and the table takes the name
    // of the subclass.
    const ColumnMap expected{{"id", "integer"}, {"name", "text"}, {"code", "integer"}, {"spelling", "text"}};
    EXPECT_EQ(columnsOf(TRVDatabase::at(placesPath), QStringLiteral("TRVTestPlacePersistentData_en")),
              expected);
    // The subclass's table must exist in its own file only, not in the shared one as well.
    EXPECT_TRUE(columnsOf(defaultDatabase(), QStringLiteral("TRVTestPlacePersistentData_en")).empty());

    // Two saves leave one row: the second found its way back to this file and updated by id,
    // although a note had gone to the shared file in between.
    const auto loaded = TRVTestPlacePersistentData_en::findBySQL();
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded.first().name(), QStringLiteral("Hong Kong"));
    EXPECT_EQ(loaded.first().numericCode(), 852);
    EXPECT_EQ(TRVTestNotePersistentData::findBySQL().size(), 1);
}

// --- Tables whose class changed ------------------------------------------------

class PersistentDataRebuild : public testing::Test
{
protected:
    // The table as an older build of the class left it: columns title and obsolete.
    void SetUp() override
    {
        // The folder is made by hand because the old table has to be in the file before a record
        // class first touches it.
        QDir().mkpath(platform::Folders::documents() + QStringLiteral("/Persistent"));
        ASSERT_TRUE(db().update(QStringLiteral("CREATE TABLE TRVTestNotePersistentData(id integer primary "
                                               "key autoincrement,title text,obsolete text)")));
        // The ids 5 and 9 have gaps, so rows that a rebuild numbers anew as 1 and 2 can be told
        // from rows it left alone.
        for (const auto& [id, title] : {std::pair{5, "five"}, std::pair{9, "nine"}}) {
            ASSERT_TRUE(db().update(
                QStringLiteral("insert into TRVTestNotePersistentData (id, title, obsolete) "
                               "values (:id, :title, 'x')"),
                {{QStringLiteral("id"), id}, {QStringLiteral("title"), QString::fromLatin1(title)}}));
        }
    }

    static TRVDatabase& db() { return defaultDatabase(); }
};

TEST_F(PersistentDataRebuild, ChangedPropertiesRebuildTheTableKeepingCommonColumns)
{
    // This find is the first use of the table. It meets a column the class lacks and misses
    // several the class has, so the table is rebuilt before the rows are read.
    const auto rows = TRVTestNotePersistentData::findBySQL();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).title(), QStringLiteral("five"));
    EXPECT_EQ(rows.at(1).title(), QStringLiteral("nine"));
    // A column added by the change is NULL in the carried rows; the rows are numbered anew.
    EXPECT_TRUE(rows.at(0).body().isNull());
    EXPECT_EQ(rows.at(0).pk(), 1);
    EXPECT_EQ(rows.at(1).pk(), 2);
    const auto columns = columnsOf(db(), kNoteTable);
    EXPECT_EQ(columns.count("obsolete"), 0u);
    EXPECT_EQ(columns.count("body"), 1u);
    // The rebuild works through a table of this name. Left behind, it would block the next
    // rebuild, as the leftover test below shows.
    EXPECT_TRUE(columnsOf(db(), QStringLiteral("TEMP_TRVTestNotePersistentData")).empty());

    // Unchanged properties never rebuild: ids stay as they are.
    ASSERT_TRUE(db().update(QStringLiteral("update TRVTestNotePersistentData set id = 40 where id = 2")));
    const auto again = TRVTestNotePersistentData::findBySQL();
    ASSERT_EQ(again.size(), 2);
    EXPECT_EQ(again.at(1).pk(), 40);
}

// Whichever rebuild statement fails, the transaction takes the earlier ones back.
TEST_F(PersistentDataRebuild, FailedRebuildRollsBackAndLosesNoRow)
{
    // Refusing one kind of statement at a time makes the rebuild fail at a different stage in each
    // round. The save fails in all four rounds, so the rebuild really runs each kind.
    for (const char* failing : {"ALTER TABLE", "CREATE TABLE", "INSERT INTO", "DROP TABLE"}) {
        SCOPED_TRACE(failing);
        const QString prefix = QString::fromLatin1(failing);
        // The hook gets the text of a statement and makes it fail by returning true. It holds its
        // own copy of the prefix.
        TRVDatabase::setStatementFault([prefix](const QString& sql) { return sql.startsWith(prefix); });
        TRVTestNotePersistentData record = note(QStringLiteral("new"));
        const bool saved = record.save();
        const bool found = !TRVTestNotePersistentData::findBySQL().isEmpty();
        // Cleared before the checks, because they query the database as well and the hook would
        // otherwise last into the next round. The two outcomes were put in variables for that
        // reason.
        TRVDatabase::setStatementFault({});
        EXPECT_FALSE(saved);
        // While the table cannot be brought to the class's layout, a find gives no rows at all,
        // not those of the old layout.
        EXPECT_FALSE(found);

        // The old layout must be back in full: obsolete is there, body is not, and the ids 5 and 9
        // show that the rows were not numbered anew.
        const auto columns = columnsOf(db(), kNoteTable);
        EXPECT_EQ(columns.count("obsolete"), 1u);
        EXPECT_EQ(columns.count("body"), 0u);
        EXPECT_TRUE(columnsOf(db(), QStringLiteral("TEMP_TRVTestNotePersistentData")).empty());
        const auto rows =
            db().query(QStringLiteral("select id, title from TRVTestNotePersistentData order by id"));
        ASSERT_TRUE(rows && rows->size() == 2);
        EXPECT_EQ(rows->at(0).value(QStringLiteral("id")).toInt(), 5);
        EXPECT_EQ(rows->at(1).value(QStringLiteral("title")).toString(), QStringLiteral("nine"));
    }
}

TEST_F(PersistentDataRebuild, LeftoverTemporaryTableBlocksTheRebuildUntilItIsGone)
{
    // A table that already has the rebuild's working name stands in its way. The save fails and
    // the two old rows stay untouched.
    ASSERT_TRUE(db().update(QStringLiteral("CREATE TABLE TEMP_TRVTestNotePersistentData(x text)")));
    TRVTestNotePersistentData record = note(QStringLiteral("new"));
    EXPECT_FALSE(record.save());
    EXPECT_EQ(rowCount(db(), kNoteTable), 2);

    ASSERT_TRUE(db().update(QStringLiteral("DROP TABLE TEMP_TRVTestNotePersistentData")));
    // With the name free again, the save first rebuilds the table and then inserts: two carried
    // rows and the new one make three.
    ASSERT_TRUE(record.save());
    EXPECT_EQ(TRVTestNotePersistentData::findBySQL().size(), 3);
}

TEST_F(PersistentDataRebuild, NoColumnInCommonStartsAnEmptyTable)
{
    // After the rename only id is common to table and class, and that alone is not enough to carry
    // a row over. The two old rows are dropped and the class gets an empty table that works.
    ASSERT_TRUE(
        db().update(QStringLiteral("ALTER TABLE TRVTestNotePersistentData RENAME COLUMN title TO heading")));
    EXPECT_TRUE(TRVTestNotePersistentData::findBySQL().isEmpty());
    EXPECT_EQ(columnsOf(db(), kNoteTable).count("title"), 1u);
    EXPECT_TRUE(note(QStringLiteral("after")).save());
}

// --- Changes the records do not make --------------------------------------------

namespace {

// A statement run on the file through a connection of its own, as another
// program (or an older build) would change it.
bool runBehind(const QString& file, const QString& sql)
{
    const QString name = QStringLiteral("behind-the-records");
    bool ran = false;
    {
        // The inner block ends the life of the handle and its query before removeDatabase is
        // called; Qt warns about a connection still in use if one of them is left.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        // The statement runs only if the file could be opened. The temporary query is gone at the
        // end of this line, before the connection closes.
        ran = db.open() && QSqlQuery(db).exec(sql);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ran;
}

// The rows of a table as another program reads them; -1 when it cannot.
int countBehind(const QString& file, const QString& table)
{
    // The name differs from the one in runBehind, since adding a connection under a name in use
    // replaces the earlier one.
    const QString name = QStringLiteral("reading-behind-the-records");
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        QSqlQuery query(db);
        // Opening, running and stepping to the row must all succeed; otherwise the count keeps its
        // -1.
        if (db.open() && query.exec(QStringLiteral("select count(*) from ") + table) && query.next())
            count = query.value(0).toInt();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return count;
}

} // namespace

// The table's columns are compared with the class's once; a change to the table
// made behind the records' back after that is still found and mended.
TEST(PersistentData, ATableChangedAfterItsFirstUseIsCheckedAgain)
{
    TRVTestNotePersistentData first = note(QStringLiteral("first"), QStringLiteral("one"));
    ASSERT_TRUE(first.save());
    // Two uses have passed by now, so the class's comparison with its table is already done when
    // the column is renamed behind it.
    ASSERT_EQ(TRVTestNotePersistentData::findBySQL().size(), 1);
    ASSERT_TRUE(runBehind(defaultDatabasePath(),
                          QStringLiteral("ALTER TABLE TRVTestNotePersistentData RENAME COLUMN body TO old_body")));

    TRVTestNotePersistentData second = note(QStringLiteral("second"), QStringLiteral("two"));
    // The save finds body missing and rebuilds the table first. The first row's text sits in
    // old_body, which the class does not know, so it goes and that row's body becomes NULL.
    ASSERT_TRUE(second.save());
    const auto rows = TRVTestNotePersistentData::findBySQL();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows.at(0).body().isNull()) << "the renamed column is not the class's";
    EXPECT_EQ(rows.at(1).body(), QStringLiteral("two"));
    const auto columns = columnsOf(defaultDatabase(), kNoteTable);
    EXPECT_EQ(columns.count("body"), 1u);
    EXPECT_EQ(columns.count("old_body"), 0u);
}

// The reads of one operation share one read transaction; a write among them
// still commits by itself and at once, a transaction among them commits or
// rolls back as its block says, and once the operation ends nothing holds the
// file: another program writes to it at once.
TEST(PersistentData, WritesAmongAnOperationsReadsCommitAtOnceAndNothingStaysLocked)
{
    ASSERT_TRUE(note(QStringLiteral("first")).save());
    const QString file = defaultDatabasePath();
    {
        // The session lasts until the closing brace of this block. The insert by another
        // connection further down would meet its lock if anything held the file longer.
        TRVDatabase::Session operation(defaultDatabase());
        ASSERT_EQ(TRVTestNotePersistentData::findBySQL().size(), 1);
        TRVTestNotePersistentData second = note(QStringLiteral("second"));
        ASSERT_TRUE(second.save());
        // A separate connection sees committed rows only. Had the save waited for the session's
        // end, the count here would still be 1.
        EXPECT_EQ(countBehind(file, kNoteTable), 2) << "a save is on disk before the operation ends";
        ASSERT_EQ(TRVTestNotePersistentData::findBySQL().size(), 2);
        EXPECT_FALSE(TRVTestNotePersistentData::inTransaction([] {
            TRVTestNotePersistentData undone = note(QStringLiteral("undone"));
            // The save itself succeeds; it is the false returned by the block that takes the row
            // back, so the next find still sees two rows.
            EXPECT_TRUE(undone.save());
            return false;
        }));
        ASSERT_EQ(TRVTestNotePersistentData::findBySQL().size(), 2);
        EXPECT_TRUE(TRVTestNotePersistentData::inTransaction([] {
            TRVTestNotePersistentData third = note(QStringLiteral("third"));
            return third.save();
        }));
        EXPECT_EQ(countBehind(file, kNoteTable), 3) << "a committed transaction is on disk at once";
        ASSERT_EQ(TRVTestNotePersistentData::findBySQL().size(), 3);
    }
    ASSERT_TRUE(runBehind(file, QStringLiteral("insert into TRVTestNotePersistentData(title) values('behind')")));
    // First, second, third and the row written from outside make four; "undone" must not be among
    // them.
    const auto rows = TRVTestNotePersistentData::findBySQL();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows.last().title(), QStringLiteral("behind"));
}

// A whole file put in the database's place (written beside it and renamed over
// it) is what the next read sees, not the file it replaced.
TEST(PersistentData, AFileRenamedOverTheDatabaseIsReadAnew)
{
    TRVTestNotePersistentData record = note(QStringLiteral("old"));
    ASSERT_TRUE(record.save());
    // Reading before the swap makes sure that the old file is already in use when the new one
    // takes its place.
    ASSERT_EQ(TRVTestNotePersistentData::findFirstBySQL()->title(), QStringLiteral("old"));

    const QString beside = defaultDatabasePath() + QStringLiteral(".new");
    ASSERT_TRUE(QFile::copy(defaultDatabasePath(), beside));
    ASSERT_TRUE(runBehind(beside, QStringLiteral("update TRVTestNotePersistentData set title = 'new'")));
    std::error_code failed;
    // This rename replaces an existing target, which QFile::rename refuses to do. The error_code
    // form reports a failure without throwing.
    std::filesystem::rename(beside.toStdString(), defaultDatabasePath().toStdString(), failed);
    ASSERT_FALSE(failed);

    const auto loaded = TRVTestNotePersistentData::findFirstBySQL();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->title(), QStringLiteral("new"));
    // The record still holds the id it got in the old file. The copy has the same row under that
    // id, so the save updates it and the table keeps one row.
    record.setTitle(QStringLiteral("saved after"));
    ASSERT_TRUE(record.save());
    EXPECT_EQ(rowCount(defaultDatabase(), kNoteTable), 1);
    EXPECT_EQ(TRVTestNotePersistentData::findFirstBySQL()->title(), QStringLiteral("saved after"));
}

// A table first made inside a transaction that is then rolled back is gone
// with it; its next use makes it again, even once another table has brought
// the file's layout counter back to where the table's creation had left it.
TEST(PersistentData, ATableMadeInARolledBackTransactionIsMadeAgainOnItsNextUse)
{
    EXPECT_FALSE(TRVTestNotePersistentData::inTransaction([] {
        TRVTestNotePersistentData undone = note(QStringLiteral("undone"));
        EXPECT_TRUE(undone.save());
        return false;
    }));
    EXPECT_TRUE(columnsOf(defaultDatabase(), kNoteTable).empty());
    // For example, a counter at 0 goes to 1 when the block makes its table, back to 0 with the
    // rollback and to 1 again here. The number alone would then vouch for a table that is gone.
    ASSERT_TRUE(defaultDatabase().update(QStringLiteral("create table other (a text)")));

    TRVTestNotePersistentData kept = note(QStringLiteral("kept"));
    EXPECT_TRUE(kept.save());
    const auto rows = TRVTestNotePersistentData::findBySQL();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().title(), QStringLiteral("kept"));
}

// A clause's rows are counted as findBySQL would yield them, also where the count
// is taken another way: a clause grouped by one column counts its groups, the
// rows without a value (NULL) one group, the empty text another.
TEST(PersistentData, CountsTheRowsAClauseYieldsGroupedOrNot)
{
    // Saving a record makes the folder and the file, so that plain SQL can add a table that
    // belongs to no record class.
    ASSERT_TRUE(note(QStringLiteral("makes the file")).save());
    TRVDatabase& database = defaultDatabase();
    ASSERT_TRUE(database.update(QStringLiteral("create table grouped (id integer primary key autoincrement, kind text, book text)")));
    // Eleven rows. Kind a has seven, with the books 1, 1, 2, two empty texts and two NULLs; kind b
    // has three, kind c one.
    const QList<std::pair<QString, QVariant>> rows{
        {"a", "1"}, {"a", "1"}, {"a", "2"}, {"a", ""}, {"a", ""}, {"a", QVariant()}, {"a", QVariant()},
        {"b", "1"}, {"b", "3"}, {"b", QVariant()}, {"c", "4"}};
    for (const auto& [kind, book] : rows) {
        // NULL goes in as written (a bound null text would be stored empty).
        const QString value = book.isNull() ? QStringLiteral("null") : QStringLiteral("'%1'").arg(book.toString());
        ASSERT_TRUE(database.update(QStringLiteral("insert into grouped(kind, book) values(:kind, %1)").arg(value),
                                    {{QStringLiteral("kind"), kind}}));
    }
    struct Case
    {
        const char* text;
        QVariantMap values;
        qint64 rows;
    };
    // The expected numbers follow from the rows above. SQL's count(distinct book) skips NULL and
    // would give 3 for the first case, where the clause yields 4 groups. With "having count(*) >
    // 1" the lone book 2 drops out, which leaves 1, the empty text and NULL: 3.
    const QList<Case> cases{
        {"where kind == :kind group by book", {{"kind", "a"}}, 4},        // "1", "2", "", NULL
        {"where kind == :kind group by book", {{"kind", "b"}}, 3},        // "1", "3", NULL
        {"where kind == :kind group by book", {{"kind", "c"}}, 1},        // no NULL among them
        {"where kind == :kind group by book", {{"kind", "none"}}, 0},     // no row at all
        {"WHERE kind == :kind or kind == 'c' GROUP BY \"book\"", {{"kind", "b"}}, 4},
        {"where kind == :kind and (book is null or book not in ('1')) group by book", {{"kind", "a"}}, 3},
        {"group by book", {}, 6},                                          // "1" to "4", "", NULL
        {"group by kind", {}, 3},
        {"where kind == :kind group by book having count(*) > 1", {{"kind", "a"}}, 3},
        {"where kind == :kind group by kind, book", {{"kind", "a"}}, 4},
        {"where kind == :kind", {{"kind", "a"}}, 7},
        {"", {}, 11},
    };
    TRVDataBaseHelper table(database, QStringLiteral("grouped"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TRVSqlClause clause(QString::fromUtf8(c.text), c.values);
        // The helper answers an optional here, so a clause that fails cannot pass for one that
        // yields zero rows. What it yields is the measure for the count below.
        const auto yielded = table.findBySQL(clause);
        ASSERT_TRUE(yielded);
        EXPECT_EQ(yielded->size(), c.rows);
        EXPECT_EQ(table.countBySQL(clause), std::optional<qint64>(c.rows));
    }
}

// --- Indexes a class declares ---------------------------------------------------

namespace {

const QString kStopTable = QStringLiteral("TRVTestStopPersistentData");

// The indexes of the table, by name, each with its columns in order.
std::map<std::string, std::string> indexesOf(TRVDatabase& database, const QString& table)
{
    std::map<std::string, std::string> indexes;
    const auto names = database.query(
        QStringLiteral("select name from sqlite_master where type == 'index' and tbl_name == :table"),
        {{QStringLiteral("table"), table}});
    for (const TRVDatabase::Row& index : names.value_or(TRVDatabase::Rows())) {
        const QString name = index.value(QStringLiteral("name")).toString();
        QStringList columns;
        const auto info = database.query(QStringLiteral("PRAGMA index_info(\"%1\")").arg(name));
        for (const TRVDatabase::Row& column : info.value_or(TRVDatabase::Rows()))
            columns << column.value(QStringLiteral("name")).toString();
        indexes[name.toStdString()] = columns.join(u',').toStdString();
    }
    return indexes;
}

bool saveStop(const char* line, const char* stop)
{
    // Each call builds a new record without an id, so equal values are inserted as a further row
    // and do not update an earlier one.
    TRVTestStopPersistentData row;
    row.setLine(QString::fromUtf8(line));
    row.setStop(QString::fromUtf8(stop));
    return row.save();
}

} // namespace

TEST(PersistentDataIndexes, TheDeclaredIndexIsMadeOnceAndRowsComeInTheirRowOrder)
{
    for (const auto& [line, stop] :
         {std::pair{"2", "b"}, {"1", "z"}, {"2", "a"}, {"1", "a"}, {"2", "b"}, {"1", "a"}})
        ASSERT_TRUE(saveStop(line, stop));
    const std::map<std::string, std::string> expected{
        {"TRVTestStopPersistentData_by_line_stop", "line,stop"}};
    EXPECT_EQ(indexesOf(defaultDatabase(), kStopTable), expected);

    // A clause that fixes the index's columns reads through it, in the order a scan gives.
    QStringList stops;
    for (const TRVTestStopPersistentData& row : TRVTestStopPersistentData::findBySQL(
             TRVSqlClause(QStringLiteral("where line == '2' and stop == 'b'"))))
        stops << QString::number(row.pk()) + row.stop();
    EXPECT_EQ(stops, QStringList({"1b", "5b"}));
    const auto ids = TRVTestStopPersistentData::findIDsBySQL(
        TRVSqlClause(QStringLiteral("where line == '1' and stop == 'a'")));
    EXPECT_EQ(ids, QList<qint64>({4, 6}));
    // The reads in between must not have made a second index or changed the first.
    EXPECT_EQ(indexesOf(defaultDatabase(), kStopTable), expected);
}

TEST(PersistentDataIndexes, ARebuiltTableGetsItsIndexAgain)
{
    // The table as an older build of the class left it: no index, a column since dropped.
    QDir().mkpath(platform::Folders::documents() + QStringLiteral("/Persistent"));
    TRVDatabase& db = defaultDatabase();
    ASSERT_TRUE(db.update(QStringLiteral("CREATE TABLE TRVTestStopPersistentData(id integer primary key "
                                         "autoincrement,line text,stop text,obsolete text)")));
    ASSERT_TRUE(
        db.update(QStringLiteral("insert into TRVTestStopPersistentData (line, stop) values ('7', 'x')")));

    // The extra column makes this find rebuild the table. In SQLite an index goes when its table
    // is dropped, so a rebuild has to make the declared index for the new table too.
    const auto rows = TRVTestStopPersistentData::findBySQL();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().stop(), QStringLiteral("x"));
    EXPECT_EQ(indexesOf(db, kStopTable),
              (std::map<std::string, std::string>{{"TRVTestStopPersistentData_by_line_stop", "line,stop"}}));
}

TEST(PersistentDataIndexes, AnIndexThatCannotBeMadeFailsTheOperationLikeTheTable)
{
    // Only the index statement is refused. The save must still fail as a whole, although nothing
    // stops the table itself from being made.
    TRVDatabase::setStatementFault(
        [](const QString& sql) { return sql.startsWith(QLatin1String("CREATE INDEX")); });
    EXPECT_FALSE(saveStop("1", "a"));
    TRVDatabase::setStatementFault({});
    EXPECT_TRUE(saveStop("1", "a"));
    // One row in the end: the failed save left none behind, and the next one made up for the
    // missing index.
    EXPECT_EQ(TRVTestStopPersistentData::findBySQL().size(), 1);
}

TEST(PersistentDataIndexes, TheIdsOfAClauseComeBackExactlyInItsOrder)
{
    ASSERT_TRUE(saveStop("1", "a"));
    TRVDatabase& db = defaultDatabase();
    // Row ids beyond a double's exact range, and one below zero, as an import might leave them.
    for (const char* id : {"9007199254740993", "-3", "12"})
        ASSERT_TRUE(db.update(
            QStringLiteral("insert into TRVTestStopPersistentData (id, line, stop) values (%1, '1', 'a')")
                .arg(QLatin1String(id))));
    // 9007199254740993 is 2 to the power of 53 plus 1, the first whole number a double cannot
    // hold; on a way through a double it would come back ending in 992. The stops are all equal,
    // so "id desc" decides: the large id, 12, 1, then -3.
    EXPECT_EQ(TRVTestStopPersistentData::findIDsBySQL(
                  TRVSqlClause(QStringLiteral("where line == '1' order by stop, id desc"))),
              QList<qint64>({9007199254740993LL, 12, 1, -3}));
    EXPECT_EQ(TRVTestStopPersistentData::findIDsBySQL(TRVSqlClause(QStringLiteral("where line == '9'"))),
              QList<qint64>());
}

// A list reads the rows it shows by their ids, a window at a time; every column
// of every kind comes back as it was saved, a NULL text (a row written before
// its column existed) as the null text, and each window in the order of its ids.
TEST(PersistentData, RowsReadByTheirIdsMapEveryColumnAsSaved)
{
    QList<qint64> ids;
    for (int i = 0; i < 40; ++i) {
        TRVTestNotePersistentData record = note(QStringLiteral("标题%1").arg(i), i % 3 ? QStringLiteral("正文 %1").arg(i) : QString());
        // The values follow from i, so a mixed-up row or column shows. For i = 33 the count is
        // 131, the weight 8.25 and the picture a single byte of value 33; when i is divisible by 4
        // the picture is empty.
        record.setCount(i * 7 - 100);
        record.setWeight(0.25f * float(i));
        record.setPicture(QByteArray(i % 4, char(i)));
        ASSERT_TRUE(record.save());
        ids.append(record.pk());
    }
    // As a row left by an older layout holds it: no text at all.
    ASSERT_TRUE(defaultDatabase().update(QStringLiteral("update %1 set body = NULL where id = :id").arg(kNoteTable),
                                         {{QStringLiteral("id"), ids.at(20)}}));

    struct Window
    {
        const char* name;
        QList<qint64> asked;
        QList<int> shown; // the saved rows that come back, in their order
    };
    // The id 999999 belongs to no row. It is passed over without leaving a gap, and the others
    // come back in the order asked for, 33, 20, 21, not sorted by id.
    const Window windows[] = {
        {"the first page", ids.mid(0, 16), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"a later page, out of order, with a row gone", {ids.at(33), ids.at(20), 999999, ids.at(21)}, {33, 20, 21}},
        {"an empty page", {}, {}},
    };
    for (const Window& window : windows) {
        SCOPED_TRACE(window.name);
        const QList<TRVTestNotePersistentData> read = TRVTestNotePersistentData::findByIDs(window.asked);
        ASSERT_EQ(read.size(), window.shown.size());
        for (qsizetype at = 0; at < read.size(); ++at) {
            // The window names its rows by the i they were saved with, from which the expected
            // values are worked out again.
            const int i = window.shown.at(at);
            SCOPED_TRACE(i);
            const TRVTestNotePersistentData& row = read.at(at);
            EXPECT_EQ(row.pk(), ids.at(i));
            EXPECT_EQ(row.title(), QStringLiteral("标题%1").arg(i));
            // Row 20 was saved with a body, since 20 % 3 is 2, and lost it to the update above. It
            // needs isNull(), because comparing with an empty text would also succeed for a null
            // one.
            if (i == 20) {
                EXPECT_TRUE(row.body().isNull());
            } else {
                EXPECT_EQ(row.body(), i % 3 ? QStringLiteral("正文 %1").arg(i) : QString(""));
            }
            EXPECT_EQ(row.count(), i * 7 - 100);
            EXPECT_FLOAT_EQ(row.weight(), 0.25f * float(i));
            EXPECT_EQ(row.picture(), QByteArray(i % 4, char(i)));
            EXPECT_FALSE(row.pinned()) << "not a column";
        }
    }
}

namespace {

// What a list reads as it opens: its count, the ids of its first rows and those rows.
struct NoteWindow
{
    // This value stays when the paging cannot be set up, so a failure does not look like an empty
    // table.
    qsizetype count = -1;
    QStringList titles;
    QList<qint64> ids;
};

NoteWindow readNoteWindow()
{
    NoteWindow window;
    // The empty clause takes in the whole table. The count comes with the paging object, the ids
    // are then read by position, here the first three, and the rows are fetched by those ids.
    const std::optional<TRVPagedIDs> paged = TRVTestNotePersistentData::pagedIDsBySQL({});
    if (!paged)
        return window;
    window.count = paged->count;
    // Reading the ids can fail on its own; the window then has its count but no titles.
    window.ids = paged->read(0, 3).value_or(QList<qint64>());
    for (const TRVTestNotePersistentData& row : TRVTestNotePersistentData::findByIDs(window.ids))
        window.titles << row.title();
    return window;
}

} // namespace

// A list opened again over a file nobody wrote since (its other tab and back,
// the screen left and opened again) reads its count, window of ids and rows
// without a statement; whatever changed the file in between, through the
// records or as another file renamed over it, the next read shows.
TEST(PersistentData, AListsWindowReadAgainRunsNoStatementUntilTheFileChanges)
{
    struct Case
    {
        const char* name;
        // It gets the ids the first window showed, so a case can change a row by its place without
        // knowing its number.
        std::function<void(const QList<qint64>& shown)> between;
        qsizetype count;
        QStringList titles;
        bool unchanged; // read again from what the first read kept
    };
    // Each case begins with the rows a to e. Deleting the first shown row lowers the count to 4
    // and moves the window on to b, c, d. In the first case a full read in between must not
    // disturb what was kept.
    const QList<Case> cases{
        {"only reads in between",
         [](const QList<qint64>&) { EXPECT_EQ(TRVTestNotePersistentData::findBySQL().size(), 5); }, 5,
         {"a", "b", "c"}, true},
        {"a shown row saved anew",
         [](const QList<qint64>& shown) {
             // The row is read back so that it carries its id and the save updates it. A failing
             // ASSERT leaves only this lambda; the checks after the call still run.
             QList<TRVTestNotePersistentData> rows = TRVTestNotePersistentData::findByIDs({shown.at(1)});
             ASSERT_EQ(rows.size(), 1);
             rows.first().setTitle(QStringLiteral("B"));
             ASSERT_TRUE(rows.first().save());
         },
         5, {"a", "B", "c"}, false},
        {"a shown row deleted",
         [](const QList<qint64>& shown) {
             ASSERT_TRUE(TRVTestNotePersistentData::deleteObjectBySQL(
                 TRVSqlClause(QStringLiteral("where id = :id"), {{QStringLiteral("id"), shown.first()}})));
         },
         4, {"b", "c", "d"}, false},
        {"another file renamed over it",
         [](const QList<qint64>& shown) {
             const QString beside = defaultDatabasePath() + QStringLiteral(".new");
             // QFile::copy does not overwrite, so a file left beside the database has to go first.
             QFile::remove(beside);
             ASSERT_TRUE(QFile::copy(defaultDatabasePath(), beside));
             ASSERT_TRUE(runBehind(beside, QStringLiteral("update TRVTestNotePersistentData set title = 'C' "
                                                          "where id = %1")
                                               .arg(shown.at(2))));
             std::error_code failed;
             std::filesystem::rename(beside.toStdString(), defaultDatabasePath().toStdString(), failed);
             ASSERT_FALSE(failed);
         },
         5, {"a", "b", "C"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the first round no record has been saved yet, so this call has to succeed without
        // one.
        ASSERT_TRUE(TRVTestNotePersistentData::deleteAllObject());
        for (const char* title : {"a", "b", "c", "d", "e"})
            ASSERT_TRUE(note(QString::fromLatin1(title)).save());
        // The first reading fills whatever is kept for later; the second, after the change, is the
        // one under test.
        const NoteWindow first = readNoteWindow();
        ASSERT_EQ(first.count, 5);
        ASSERT_EQ(first.titles, QStringList({"a", "b", "c"}));
        c.between(first.ids);

        QStringList statements;
        // Here the hook only listens: returning false lets the statement run while its text is
        // noted. It refers to a list local to this round, so it must be cleared before the round
        // ends.
        TRVDatabase::setStatementFault([&statements](const QString& sql) {
            statements << sql;
            return false;
        });
        const NoteWindow again = readNoteWindow();
        TRVDatabase::setStatementFault({});
        EXPECT_EQ(again.count, c.count);
        EXPECT_EQ(again.titles, c.titles);
        // Only the unchanged case asks for silence: with no statement run, the count, ids and rows
        // can have come only from what the first reading kept. The others are judged by their
        // results, however many statements they take.
        if (c.unchanged) {
            EXPECT_TRUE(statements.isEmpty()) << statements.join(QStringLiteral("; ")).toStdString();
        }
    }
}
