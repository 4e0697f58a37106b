// The member sweep knows every screen class: each concrete class deriving
// from the base screen, directly or through other screen classes, is shown
// by an opening of ScreenOpenings with a member logged in, or is named with
// the reason it cannot hold a member's data. A new screen class fails here
// until it is one or the other.
#include "ScreenClasses.h"
#include "ScreenOpenings.h"
#include "ScreenTestSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {

using namespace screen_openings;

struct Declared
{
    QStringList bases;
    bool isTemplate = false;
};

// The classes declared in the application's sources with their bases, and
// the text of every source (to tell the classes that are made from those
// only derived from).
QHash<QString, Declared> declaredClasses(QString& allSources)
{
    const QString root = testing_support::fixture(QStringLiteral("../src/app/"));
    static const QRegularExpression declaration(
        QStringLiteral(R"re((template\s*<[^>]*>\s*)?\bclass\s+(\w+)\s+(?:final\s+)?:\s*([^{;]+)\{)re"));
    static const QRegularExpression base(QStringLiteral(R"re((?:public|protected|private)\s+([\w:]+))re"));
    QHash<QString, Declared> classes;
    QDirIterator files(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        allSources += text;
        for (const QRegularExpressionMatch& match : declaration.globalMatch(text)) {
            Declared declared;
            declared.isTemplate = !match.captured(1).isEmpty();
            for (const QRegularExpressionMatch& b : base.globalMatch(match.captured(3)))
                declared.bases << b.captured(1);
            classes.insert(match.captured(2), declared);
        }
    }
    return classes;
}

// Concrete screen classes: deriving from the base screen, no template, and
// either derived from by no other screen class or made on their own.
QSet<QString> concreteScreenClasses()
{
    QString sources;
    const QHash<QString, Declared> classes = declaredClasses(sources);
    const QString baseScreen = QStringLiteral("TRVBaseViewController");
    std::function<bool(const QString&)> isScreen = [&](const QString& name) {
        if (name == baseScreen)
            return true;
        const auto found = classes.constFind(name);
        if (found == classes.constEnd())
            return false;
        for (const QString& b : found->bases)
            if (isScreen(b))
                return true;
        return false;
    };
    QSet<QString> screens;
    QSet<QString> derivedFrom;
    for (auto it = classes.constBegin(); it != classes.constEnd(); ++it) {
        if (it.key() == baseScreen || !isScreen(it.key()))
            continue;
        screens.insert(it.key());
        for (const QString& b : it->bases)
            derivedFrom.insert(b);
    }
    QSet<QString> concrete;
    for (const QString& name : screens) {
        if (classes.value(name).isTemplate)
            continue;
        const QRegularExpression made(QStringLiteral("\\bnew\\s+%1\\b").arg(name));
        if (!derivedFrom.contains(name) || made.match(sources).hasMatch())
            concrete.insert(name);
    }
    return concrete;
}

} // namespace

TEST(ScreenClassesTest, EveryConcreteScreenClassIsOpenedWithAMemberOrSaysWhyItCannotHoldOne)
{
    const QSet<QString> concrete = concreteScreenClasses();
    ASSERT_GT(concrete.size(), 100) << "the sources are read";

    QSet<QString> withAMember;
    for (const std::vector<ScreenCase>* table : {&mainlandScreens(), &regionalScreens()})
        for (const ScreenCase& c : *table)
            if (c.member != Nobody)
                withAMember.insert(QString::fromLatin1(c.name));

    QSet<QString> listed;
    for (const ScreenClass& screen : screenClasses()) {
        const QString name = QString::fromLatin1(screen.name);
        EXPECT_FALSE(listed.contains(name)) << screen.name << " is listed twice";
        listed.insert(name);
        EXPECT_TRUE(concrete.contains(name)) << screen.name << " is no concrete screen class of the sources";
        if (screen.openedBy) {
            EXPECT_TRUE(withAMember.contains(QString::fromLatin1(screen.openedBy)))
                << screen.name << ": " << screen.openedBy << " is no opening with a member";
            EXPECT_EQ(screen.notOpenedBecause, nullptr) << screen.name;
        } else {
            EXPECT_NE(screen.notOpenedBecause, nullptr) << screen.name << " is opened by nothing and says not why";
        }
    }
    for (const QString& name : concrete)
        EXPECT_TRUE(listed.contains(name)) << name.toStdString()
                                           << " is neither opened by the member sweep nor said to hold nothing of a member";
}
