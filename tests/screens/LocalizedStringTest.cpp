/*
 * Checks the three region string tables, Mainland, HMT and Overseas, against the sources that use
 * them and against wording rules. One test scans the application's source text for look-ups and
 * asks each table for every key found. The next four read the tables from the Qt resources, as raw
 * text or as parsed JSON, and check keys or wording. The last sets the country code in the shared
 * persistent manager and then looks keys up as the application does, so there the code has to be
 * set before the look-up.
 */
#include "ScreenTestSupport.h"

#include "Common/TRVLocalizedString.h"
#include "Persistence/TRVPersistentManager.h"

#include "Resources.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace {

struct KeyUse
{
    // Unescaped, so it can be compared with a table's key as it stands.
    QString key;
    QString file;
};

// Every look-up of the application's sources, found the way a reader finds them.
QList<KeyUse> keysUsedBySources(QStringList* dynamicUses)
{
    // An escaped character is taken as a pair, so \" inside a key does not end it. \s also spans
    // line breaks, so a literal on the line below the bracket is still found.
    static const QRegularExpression literal(
        QStringLiteral(R"re(TRVLocalizedString\(\s*"((?:[^"\\]|\\.)*)"\s*\))re"));
    // Catches a call whose argument is not a literal, such as TRVLocalizedString(name): its key is
    // known only at run time.
    static const QRegularExpression anyCall(QStringLiteral(R"re(TRVLocalizedString\(\s*(?!"))re"));
    QList<KeyUse> uses;
    QDirIterator files(testing_support::fixture(QStringLiteral("../src/app")),
                       {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // The function's own header and source would match anyCall, as a parameter type follows
        // the bracket there.
        if (path.contains(QLatin1String("Common/TRVLocalizedString.")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = literal.globalMatch(text); match.hasNext();) {
            // The key as the compiler reads the literal: a caption's line break is one character.
            QString key = match.next().captured(1);
            key.replace(QLatin1String("\\n"), QLatin1String("\n"));
            key.replace(QLatin1String("\\\""), QLatin1String("\""));
            // A key used in several places is listed for each of them, so a failure names every
            // file concerned.
            uses.append({key, path});
        }
        for (auto match = anyCall.globalMatch(text); match.hasNext();) {
            match.next();
            dynamicUses->append(path);
        }
    }
    return uses;
}

TEST(LocalizedStringTest, EveryKeyTheSourcesLookUpIsInEachRegionTable)
{
    QStringList dynamicUses;
    const QList<KeyUse> uses = keysUsedBySources(&dynamicUses);
    EXPECT_TRUE(dynamicUses.isEmpty()) << "keys must be literals at the call, or the scan cannot see them: "
                                       << dynamicUses.join(QStringLiteral(", ")).toStdString();
    // The check above is an EXPECT, so the literal keys are still tested when a dynamic call was
    // found.
    for (const KeyUse& use : uses) {
        for (const QString& table :
             {QStringLiteral("Mainland"), QStringLiteral("HMT"), QStringLiteral("Overseas")}) {
            // Asks the table directly, because a look-up of an unknown key hands back the key
            // itself and would hide the gap.
            EXPECT_TRUE(platform::Resources::hasLocalizedString(use.key, table))
                << "\"" << use.key.toStdString() << "\" (" << use.file.toStdString() << ") is missing from "
                << table.toStdString();
        }
    }
}

TEST(LocalizedStringTest, EachRegionTableNamesAKeyOnce)
{
    // A JSON reader keeps one of two equal keys, so a second entry silently replaces a translation.
    static const QRegularExpression key(QStringLiteral(R"re(^\s*"((?:[^"\\]|\\.)*)"\s*:)re"),
                                        QRegularExpression::MultilineOption);
    for (const QString& table : {QStringLiteral("Mainland"), QStringLiteral("HMT"), QStringLiteral("Overseas")}) {
        SCOPED_TRACE(table.toStdString());
        QFile file(QStringLiteral(":/resources/strings/") + table + QStringLiteral(".json"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QSet<QString> seen;
        // Works on the raw text, since parsing would already have dropped the double. A key counts
        // only where it opens a line, so the tables have to keep one entry to a line.
        for (auto match = key.globalMatch(QString::fromUtf8(file.readAll())); match.hasNext();) {
            const QString name = match.next().captured(1);
            EXPECT_FALSE(seen.contains(name)) << "\"" << name.toStdString() << "\" twice";
            seen.insert(name);
        }
        // Without this, a table laid out so that the pattern matches nothing would pass.
        EXPECT_FALSE(seen.isEmpty());
    }
}

TEST(LocalizedStringTest, EveryOverseasTextIsEnglish)
{
    // Texts an overseas user reads in Chinese on purpose, each with its reason. Empty today: every
    // name the table holds (the brand, Hong Kong, Macau) has an English form in use.
    const QMap<QString, const char*> keptInChinese{};
    // Covers ideographs and also Chinese punctuation and full-width forms, so an English text with
    // a full-width comma (U+FF0C) fails too.
    static const QRegularExpression chinese(
        QStringLiteral("[\\x{3000}-\\x{303f}\\x{3400}-\\x{4dbf}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    QFile file(QStringLiteral(":/resources/strings/Overseas.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject table = QJsonDocument::fromJson(file.readAll()).object();
    // Text that does not parse gives an empty object, and the loop below would then pass without
    // testing anything.
    ASSERT_FALSE(table.isEmpty());
    for (auto it = table.begin(); it != table.end(); ++it) {
        if (keptInChinese.contains(it.key()))
            continue;
        const QString value = it.value().toString();
        EXPECT_FALSE(value.contains(chinese)) << "\"" << it.key().toStdString() << "\" is \"" << value.toStdString() << "\"";
    }
    // The reverse check: an exemption has to go when its key leaves the table.
    for (auto it = keptInChinese.cbegin(); it != keptInChinese.cend(); ++it)
        EXPECT_TRUE(table.contains(it.key())) << "a kept text no longer in the table: " << it.key().toStdString();
}

// The Chinese tables name the company 澜迅 (澜迅快运 in full); in English it is Lanx (Lanx
// Express), never a second romanisation ("Lanxun", "Lan Xun") that reads as another company.
TEST(LocalizedStringTest, EveryOverseasTextNamesTheCompanyOneWay)
{
    // Matches loosely so that wrong spellings are caught whole: "Lan Xun" and "LANX" are captured
    // and differ from "Lanx", while "Lanx Express" yields just "Lanx". The \b keeps "plan x" out.
    static const QRegularExpression companyName(QStringLiteral("\\bLan[\\s-]*x\\w*"),
                                                QRegularExpression::CaseInsensitiveOption);
    QFile file(QStringLiteral(":/resources/strings/Overseas.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject table = QJsonDocument::fromJson(file.readAll()).object();
    ASSERT_FALSE(table.isEmpty());
    int named = 0;
    for (auto it = table.begin(); it != table.end(); ++it) {
        const QString value = it.value().toString();
        // Counts each mention, so a text naming the company twice adds two.
        for (auto match = companyName.globalMatch(value); match.hasNext(); ++named) {
            EXPECT_EQ(match.next().captured().toStdString(), "Lanx")
                << "\"" << it.key().toStdString() << "\" is \"" << value.toStdString() << "\"";
        }
    }
    EXPECT_GT(named, 0) << "the table no longer names the company at all";
}

TEST(LocalizedStringTest, EveryHongKongMacauTaiwanTextReadsTraditionalInAllThree)
{
    // One table serves Hong Kong, Macau and Taiwan: a character OpenCC writes in Hong
    // Kong's form but Taiwan reads as simplified takes the form all three read.
    struct Form
    {
        // May stand in no text of the table.
        QChar hongKongOnly;
        // Has to stand in at least one text, so add a pair only when the table uses its common
        // form.
        QChar common;
    };
    const Form forms[] = {{QChar(0x6237) /* 户 */, QChar(0x6236) /* 戶 */}};
    QFile file(QStringLiteral(":/resources/strings/HMT.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject table = QJsonDocument::fromJson(file.readAll()).object();
    ASSERT_FALSE(table.isEmpty());
    for (const Form& form : forms) {
        bool commonUsed = false;
        for (auto it = table.begin(); it != table.end(); ++it) {
            const QString value = it.value().toString();
            EXPECT_FALSE(value.contains(form.hongKongOnly))
                << "\"" << it.key().toStdString() << "\" is \"" << value.toStdString() << "\"";
            commonUsed = commonUsed || value.contains(form.common);
        }
        // Shows that the check above still has a subject: if the word left the table, the absence
        // of its other form would prove nothing.
        EXPECT_TRUE(commonUsed) << "the table writes " << QString(form.common).toStdString() << " nowhere";
    }
}

TEST(LocalizedStringTest, TheTableFollowsTheRegion)
{
    ScopedFacade facade;
    struct Case
    {
        int country;
        const char* key;
        const char* expected;
    };
    // Code 4 gives the English text, 0 and 2 the Chinese one. A key that no table holds comes back
    // unchanged, whichever the region.
    const Case cases[] = {
        {0, "返回", "返回"},
        {2, "返回", "返回"},
        {4, "返回", "Back"},
        {0, "no such key", "no such key"},
        {4, "no such key", "no such key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The look-up takes only the key, so the region reaches it through this shared setting.
        TRVPersistentManager::getInstance().setM_countryCode(c.country);
        EXPECT_EQ(TRVLocalizedString(c.key), QString::fromUtf8(c.expected));
    }
}

} // namespace
