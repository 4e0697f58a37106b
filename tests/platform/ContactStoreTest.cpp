/*
 * Checks that an address book file, in vCard or JSON form, turns into a list of contacts with
 * names and labelled phone numbers. The parser is first given text directly, then a store reads
 * real files in the test's home folder, including missing, changed and broken ones. A last test
 * covers the fake store, which hands back the contacts it was given.
 */
#include "TestSupport.h"
#include "contacts/FileContactStore.h"
#include "fakes/FakeContactStore.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace platform;

namespace {

// Opening for writing empties the file first, so a second call replaces the content. The file is
// closed on return, so a store reading afterwards sees all of it.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(FileContactStore, ReadsVCardsAsAddressBooksExportThem)
{
    // The first card ends its lines with CRLF and the others with LF, and the phone types come
    // both as TYPE=CELL and as a bare HOME, so one text covers the forms of versions 3.0 and 2.1.
    const QString cards = QString::fromUtf8("BEGIN:VCARD\r\n"
                                            "VERSION:3.0\r\n"
                                            "N:张;三;丰;;\r\n"
                                            "FN:张三丰\r\n"
                                            "TEL;TYPE=CELL,VOICE:+86 138-1234-5678\r\n"
                                            "item1.TEL;type=WORK:010 6552\r\n"
                                            " 9988\r\n" // folded onto the line before
                                            "END:VCARD\r\n"
                                            "BEGIN:VCARD\n"
                                            "VERSION:2.1\n"
                                            "N:O\\;Neil;Mary\\, Ann;;;\n"
                                            "TEL;HOME:0755-8888 0000\n"
                                            "TEL:\n" // an empty number is no number
                                            "END:VCARD\n"
                                            "BEGIN:VCARD\n"
                                            "FN:Front Desk\n"
                                            "END:VCARD\n"
                                            "TEL:13900000000\n"); // outside any card
    const QList<Contact> contacts = FileContactStore::parseVCards(cards);
    // Three cards give three contacts. The phone line after the last card must not create a fourth
    // or join the third.
    ASSERT_EQ(contacts.size(), 3);

    // The N line gives last, first and middle name in that order, separated by semicolons.
    EXPECT_EQ(contacts[0].lastName, QStringLiteral("张"));
    EXPECT_EQ(contacts[0].firstName, QStringLiteral("三"));
    EXPECT_EQ(contacts[0].middleName, QStringLiteral("丰"));
    ASSERT_EQ(contacts[0].phones.size(), 2);
    EXPECT_EQ(contacts[0].phones[0].number, QStringLiteral("+86 138-1234-5678"));
    // The label is in lower case, and of CELL,VOICE only the first is used.
    EXPECT_EQ(contacts[0].phones[0].label, QStringLiteral("cell"));
    // Joining a folded line drops the line break and the one space that marks the fold, so "010
    // 6552" and " 9988" become "010 65529988". The "item1." in front of TEL is ignored.
    EXPECT_EQ(contacts[0].phones[1].number, QStringLiteral("010 65529988"));
    EXPECT_EQ(contacts[0].phones[1].label, QStringLiteral("work"));
    EXPECT_NE(contacts[0].phones[0].identifier, contacts[0].phones[1].identifier);

    // An escaped semicolon or comma is part of the name. Splitting at it would give the last name
    // "O" and move the other parts along by one.
    EXPECT_EQ(contacts[1].lastName, QStringLiteral("O;Neil"));
    EXPECT_EQ(contacts[1].firstName, QStringLiteral("Mary, Ann"));
    ASSERT_EQ(contacts[1].phones.size(), 1);
    EXPECT_EQ(contacts[1].phones[0].label, QStringLiteral("home"));

    // Without an N line the whole display name becomes the first name.
    EXPECT_EQ(contacts[2].firstName, QStringLiteral("Front Desk"));
    EXPECT_TRUE(contacts[2].phones.isEmpty());
    EXPECT_NE(contacts[0].identifier, contacts[1].identifier);
}

TEST(FileContactStore, ReadsItsFileAsVCardsOrJson)
{
    const QString home = testing_support::homeFolder();
    FileContactStore standard;                  // home/Contacts.vcf
    EXPECT_TRUE(standard.contacts().isEmpty()); // no file: an empty address book
    write(home + QStringLiteral("/Contacts.vcf"),
          "BEGIN:VCARD\nN:Li;Lei;;;\nTEL;CELL:13800000000\nEND:VCARD\n");
    // The same store object found nothing before, so contacts() has to look at the file again when
    // called and not only at construction.
    ASSERT_EQ(standard.contacts().size(), 1);
    EXPECT_EQ(standard.contacts()[0].phones[0].number, QStringLiteral("13800000000"));

    // The ending is in capitals on purpose: the choice of JSON must not depend on its case.
    const QString json = home + QStringLiteral("/people.JSON");
    write(
        json.toUtf8(),
        R"([{"firstName":"Mei","lastName":"Han","phones":[{"label":"mobile","number":"139 0000 0000"},{"number":""}]},
                             {"firstName":"Lone"}, "not a person"])");
    FileContactStore fromJson(json);
    const QList<Contact> contacts = fromJson.contacts();
    // The text entry that isn't an object still takes a place, as a contact with empty fields. The
    // phone with an empty number is dropped, which leaves Han with one.
    ASSERT_EQ(contacts.size(), 3);
    EXPECT_EQ(contacts[0].lastName, QStringLiteral("Han"));
    ASSERT_EQ(contacts[0].phones.size(), 1);
    EXPECT_EQ(contacts[0].phones[0].label, QStringLiteral("mobile"));
    EXPECT_TRUE(contacts[1].phones.isEmpty());
    EXPECT_TRUE(contacts[2].firstName.isEmpty());

    write(json.toUtf8(), "{broken");
    // Broken JSON gives an empty list and not the contacts read a moment ago.
    EXPECT_TRUE(fromJson.contacts().isEmpty());

    qputenv("TRELVO_CONTACTS", json.toUtf8());
    EXPECT_EQ(FileContactStore::fromEnvironment()->path(), json);
    qunsetenv("TRELVO_CONTACTS");
}

TEST(FakeContactStore, AnswersWhatTheTestGives)
{
    fakes::FakeContactStore store;
    EXPECT_TRUE(store.contacts().isEmpty());
    // The fields are filled by position, so a change in the order of the struct's members would
    // need a change here. In the inner list the number comes last.
    store.setContacts({{QStringLiteral("1"),
                        QStringLiteral("San"),
                        {},
                        QStringLiteral("Zhang"),
                        {{QStringLiteral("0"), QStringLiteral("cell"), QStringLiteral("13812345678")}}}});
    ASSERT_EQ(store.contacts().size(), 1);
    EXPECT_EQ(store.contacts()[0].phones[0].number, QStringLiteral("13812345678"));
}
