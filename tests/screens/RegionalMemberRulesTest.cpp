// The member-tab rules outside the mainland: the region's menu, the name row
// and what a summary answer changes.
#include "ScreenTestSupport.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/UserInfo/DataModel/UI/TRVUserInfoOutputUIData.h"
#include "UI/Common/MyLanx/TRVMyLanxRules.h"

namespace MemberRules = TRVMyLanxRules;

namespace {

TEST(RegionalMemberRules, EachRegionHasItsMenu)
{
    // Turns a menu into one string per section, its selectors joined by commas. A single
    // comparison then covers the rows, their order and the section breaks: a section of two rows
    // gives "showMySend,showAddressBook".
    const auto selectors = [](const QList<QList<MemberRules::Row>>& menu) {
        QStringList shown;
        for (const QList<MemberRules::Row>& section : menu) {
            QStringList row;
            for (const MemberRules::Row& item : section)
                row << item.selector;
            shown << row.join(QLatin1Char(','));
        }
        return shown;
    };
    // Region 1 has the service point row, region 2 does not; the telephone row is a section of its
    // own in both.
    EXPECT_EQ(selectors(MemberRules::regionalMenu(1, QStringLiteral("2730-6808"))),
              (QStringList{"showMySend,showAddressBook,showMyServicePoint", "showTelephone"}));
    EXPECT_EQ(selectors(MemberRules::regionalMenu(2, QStringLiteral("1-888-668-6808"))),
              (QStringList{"showMySend,showAddressBook", "showTelephone"}));
    // The number passed in comes back as the title of the telephone row, the first row of the last
    // section.
    EXPECT_EQ(MemberRules::regionalMenu(2, QStringLiteral("1-888-668-6808")).last().first().title,
              QStringLiteral("1-888-668-6808"));
}

TEST(RegionalMemberRules, TheNameRowMasksTheNicknameInHongKongMacauAndTaiwanOnly)
{
    struct Case
    {
        const char* name;
        QString nickname;
        QString phone;
        // True for the Hong Kong, Macau and Taiwan rule, false for overseas. It also decides the
        // fallback: with it set, a missing nickname leaves the row empty even when a phone is
        // known; without it, the masked phone is shown.
        bool mask;
        QString shown;
    };
    // The expected texts fix how much stays visible. Four characters keep one at each end, five
    // keep one and two, and the six of "ab😀cd😀" keep two and one around three asterisks, although
    // they take eight UTF-16 units. The overseas phone of eight digits keeps two and three.
    const Case cases[] = {
        {"a nickname masked", QStringLiteral("香港会员"), QStringLiteral("61234567"), true,
         QStringLiteral("香**员")},
        {"three characters keep the first", QStringLiteral("陳大文"), QString(), true, QStringLiteral("陳**")},
        {"two characters keep the first", QStringLiteral("阿明"), QString(), true, QStringLiteral("阿*")},
        {"one character shows as it is", QStringLiteral("明"), QString(), true, QStringLiteral("明")},
        {"a character outside the basic plane stays whole", QStringLiteral("𠮷野"), QString(), true,
         QStringLiteral("𠮷*")},
        // Four characters and more are masked in their middle, counted in
        // characters: none is cut into half a surrogate pair.
        {"four emoji", QStringLiteral("😀😁😂😃"), QString(), true, QStringLiteral("😀**😃")},
        {"CJK extension characters", QStringLiteral("𠮷野家族"), QString(), true, QStringLiteral("𠮷**族")},
        {"an emoji masked and one kept", QStringLiteral("ab😀cd😀"), QString(), true, QStringLiteral("ab***😀")},
        {"extension characters on both sides of the mask", QStringLiteral("陳𪚥文𠀀明"), QString(), true,
         QStringLiteral("陳**𠀀明")},
        {"no nickname: the row is empty", QString(), QStringLiteral("61234567"), true, QString()},
        {"overseas: the nickname as it is", QStringLiteral("traveller"), QString(), false,
         QStringLiteral("traveller")},
        {"overseas: else the masked phone", QString(), QStringLiteral("61234567"), false,
         QStringLiteral("61***567")},
        {"overseas: nothing empties the row", QString(), QString(), false, QString()},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message; as the check is not fatal, the remaining cases
        // still run.
        SCOPED_TRACE(c.name);
        // Made anew for each case, so no nickname or phone carries over from the one before.
        MemberRules::Member member;
        member.username = c.nickname;
        member.phone = c.phone;
        EXPECT_EQ(MemberRules::regionalDisplayName(member, c.mask), c.shown);
    }
}

TEST(RegionalMemberRules, OnlyASuccessfulSummaryChangesTheMember)
{
    MemberRules::Member member;
    member.username = QStringLiteral("before");
    member.phone = QStringLiteral("61234567");
    // Starts as true so that both halves can be told apart: the failed answer has to leave it, and
    // the successful one has to turn it to false.
    bool validated = true;
    // Carries a status and nothing else. Had its unset fields been copied, the nickname "before"
    // would be lost.
    TRVUserInfoOutputUIData failed;
    failed.setStatus(QStringLiteral("0"));
    MemberRules::applyUserInfo(member, failed, validated);
    EXPECT_EQ(member.username, QStringLiteral("before"));
    EXPECT_TRUE(validated);

    // Applied to the same member, so the new values are seen to replace the old ones.
    TRVUserInfoOutputUIData answer;
    answer.setStatus(QStringLiteral("1"));
    answer.setNickName(QStringLiteral("after"));
    answer.setMobile(QStringLiteral("51234567"));
    answer.setGradeCode(QStringLiteral("V1"));
    // "N" is the answer that clears the flag passed by the caller; the flag is not a field of the
    // member.
    answer.setMobileIsValidation(QStringLiteral("N"));
    MemberRules::applyUserInfo(member, answer, validated);
    EXPECT_EQ(member.username, QStringLiteral("after"));
    EXPECT_EQ(member.phone, QStringLiteral("51234567"));
    EXPECT_EQ(member.gradeCode, QStringLiteral("V1"));
    EXPECT_FALSE(validated);
}

} // namespace
