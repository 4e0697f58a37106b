// The shared layers sit beside what builds on them, not under it: a shared
// engine that includes a region's header (or a device utility that includes the
// settings store) would tie every user of it to that one.
#include "ScreenTestSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {

struct LayoutRule
{
    const char* folder;    // under src/app
    const char* forbidden; // what an include there must not name
};

// Every `#include` of the folder's sources that names what it must not, as
// "file:line: include".
QStringList includesBreaking(const LayoutRule& rule)
{
    const QString root = testing_support::fixture(QStringLiteral("../src/app/"));
    const QRegularExpression forbidden(QStringLiteral(R"re(^\s*#\s*include\s*[<"](%1))re")
                                           .arg(QString::fromLatin1(rule.forbidden)));
    QStringList found;
    QDirIterator files(root + QLatin1String(rule.folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            found << path + QLatin1String(": cannot be read");
            continue;
        }
        int line = 0;
        while (!file.atEnd()) {
            const QString text = QString::fromUtf8(file.readLine()).trimmed();
            ++line;
            if (forbidden.match(text).hasMatch())
                found << QStringLiteral("%1:%2: %3").arg(path.mid(root.size())).arg(line).arg(text);
        }
    }
    return found;
}

TEST(SourceLayoutTest, SharedFoldersIncludeNothingOfTheLayersAboveThem)
{
    const LayoutRule rules[] = {
        // The shared screens and engines: a region hands in what they open.
        {"UI/Common", "UI/(Mainland|HKMCTW|Overseas)/"},
        // The device utilities: what they need of the settings (the region's
        // writing style) is handed to them.
        {"Common", "Persistence/"},
    };
    for (const LayoutRule& rule : rules) {
        SCOPED_TRACE(rule.folder);
        ASSERT_TRUE(QDir(testing_support::fixture(QStringLiteral("../src/app/")) + QLatin1String(rule.folder)).exists());
        EXPECT_EQ(includesBreaking(rule), QStringList());
    }
}

} // namespace
