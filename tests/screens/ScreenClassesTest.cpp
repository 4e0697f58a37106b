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
    // A name for another class (an alias); of a template's instance (a class
    // of its own), or of a class (that class under another name).
    bool isAlias = false;
    bool aliasOfInstance = false;
};

// The names a base list derives from: "public A, B<C, D>, virtual private E"
// gives A, B and E (a struct's bases need no access word).
QStringList baseNames(const QString& list)
{
    QStringList names;
    QString part;
    int depth = 0;
    const auto take = [&names](QString piece) {
        static const QRegularExpression words(QStringLiteral(R"re(\b(?:public|protected|private|virtual)\b)re"));
        piece.remove(words);
        piece = piece.trimmed();
        const qsizetype angle = piece.indexOf(QLatin1Char('<'));
        if (angle >= 0)
            piece.truncate(angle);
        piece = piece.trimmed();
        if (!piece.isEmpty())
            names << piece.section(QStringLiteral("::"), -1);
    };
    for (const QChar ch : list) {
        if (ch == QLatin1Char('<'))
            ++depth;
        else if (ch == QLatin1Char('>'))
            --depth;
        if (ch == QLatin1Char(',') && depth == 0) {
            take(part);
            part.clear();
        } else {
            part += ch;
        }
    }
    take(part);
    return names;
}

// The classes and structs declared in `text` with their bases, templates
// marked, and the aliases ("using A = B<C>;", "typedef B A;") as classes of
// their own deriving from what they name.
void readDeclarations(const QString& text, QHash<QString, Declared>& classes)
{
    static const QRegularExpression declaration(QStringLiteral(
        R"re((template\s*<[^{;]*?>\s*)?\b(?:class|struct)\s+(\w+)\s+(?:final\s+)?:\s*([^{;]+)\{)re"));
    static const QRegularExpression usingAlias(QStringLiteral(R"re(\busing\s+(\w+)\s*=\s*([\w:]+)\s*(<[^;]*>)?\s*;)re"));
    static const QRegularExpression typedefAlias(QStringLiteral(R"re(\btypedef\s+([\w:]+)\s*(<[^;]*>)?\s+(\w+)\s*;)re"));
    for (const QRegularExpressionMatch& match : declaration.globalMatch(text)) {
        Declared declared;
        declared.isTemplate = !match.captured(1).isEmpty();
        declared.bases = baseNames(match.captured(3));
        classes.insert(match.captured(2), declared);
    }
    const auto alias = [&classes](const QString& name, const QString& target, bool ofInstance) {
        // A local alias never hides a class of the same name.
        if (classes.contains(name) && !classes.value(name).isAlias)
            return;
        Declared declared;
        declared.isAlias = true;
        declared.aliasOfInstance = ofInstance;
        declared.bases << target.section(QStringLiteral("::"), -1);
        classes.insert(name, declared);
    };
    for (const QRegularExpressionMatch& match : usingAlias.globalMatch(text))
        alias(match.captured(1), match.captured(2), !match.captured(3).isEmpty());
    for (const QRegularExpressionMatch& match : typedefAlias.globalMatch(text))
        alias(match.captured(3), match.captured(1), !match.captured(2).isEmpty());
}

// The classes declared in the application's sources with their bases, and
// the text of every source (to tell the classes that are made from those
// only derived from).
QHash<QString, Declared> declaredClasses(QString& allSources)
{
    const QString root = testing_support::fixture(QStringLiteral("../src/app/"));
    QHash<QString, Declared> classes;
    QDirIterator files(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        allSources += text;
        readDeclarations(text, classes);
    }
    return classes;
}

// Concrete screen classes: deriving from the base screen, directly, through
// other screen classes, through a template or an alias; a template counts
// when it is made itself ("new T<...>"), and any other class when no other
// screen class derives from it or it is made on its own (under its name or
// an alias of it). An alias of a template's instance is a class of its own;
// an alias of a class is that class.
QSet<QString> concreteScreenClasses(const QHash<QString, Declared>& classes, const QString& sources)
{
    const QString baseScreen = QStringLiteral("TRVBaseViewController");
    std::function<bool(const QString&, int)> isScreen = [&](const QString& name, int depth) {
        if (name == baseScreen)
            return true;
        const auto found = classes.constFind(name);
        if (found == classes.constEnd() || depth > 32)
            return false;
        for (const QString& b : found->bases)
            if (b != name && isScreen(b, depth + 1))
                return true;
        return false;
    };
    QSet<QString> screens;
    QSet<QString> derivedFrom;
    for (auto it = classes.constBegin(); it != classes.constEnd(); ++it) {
        if (it.key() == baseScreen || !isScreen(it.key(), 0))
            continue;
        screens.insert(it.key());
        if (!it->isAlias)
            for (const QString& b : it->bases)
                derivedFrom.insert(b);
    }
    QSet<QString> concrete;
    const auto madeAs = [&sources](const QString& name) {
        return QRegularExpression(QStringLiteral("\\bnew\\s+%1\\b").arg(name)).match(sources).hasMatch();
    };
    for (const QString& name : screens) {
        const Declared declared = classes.value(name);
        if (declared.isAlias) {
            if (declared.aliasOfInstance)
                concrete.insert(name);
            continue;
        }
        bool made = madeAs(name);
        for (auto it = classes.constBegin(); it != classes.constEnd() && !made; ++it)
            made = it->isAlias && !it->aliasOfInstance && it->bases.contains(name) && madeAs(it.key());
        if (made || (!declared.isTemplate && !derivedFrom.contains(name)))
            concrete.insert(name);
    }
    return concrete;
}

QSet<QString> concreteScreenClasses()
{
    QString sources;
    const QHash<QString, Declared> classes = declaredClasses(sources);
    return concreteScreenClasses(classes, sources);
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

// The reading of the sources finds a screen however it is declared: as a
// struct, a class with bases a struct lists without an access word, through a
// template, or under an alias; what is only derived from is not concrete.
TEST(ScreenClassesTest, TheSourcesAreReadForEveryFormOfAScreenClass)
{
    const QString sources = QStringLiteral(R"src(
class TRVBaseViewController : public ui::ViewController {};
class Plain final : public TRVBaseViewController, public Other {};
struct Bare : TRVBaseViewController { };
class Middle : public TRVBaseViewController {};
class Leaf : public Middle {};
template <typename Row, int N>
class Listed : public TRVBaseViewController {};
class FromTemplate : public Listed<int, 2> {};
using Named = Listed<QString, 3>;
typedef Bare OldName;
using Again = Middle;
template <typename T> class MadeDirectly : public Middle {};
void open() { auto* m = new MadeDirectly<int>; auto* a = new Again; }
struct NotAScreen : QObject {};
using NotAScreenEither = NotAScreen;
)src");
    QHash<QString, Declared> classes;
    readDeclarations(sources, classes);
    const QSet<QString> concrete = concreteScreenClasses(classes, sources);
    EXPECT_EQ(concrete, (QSet<QString>{"Plain", "Bare", "Leaf", "FromTemplate", "Named", "MadeDirectly", "Middle"}))
        << "an alias of a class is that class; made under an alias, a class derived from is made";
}
