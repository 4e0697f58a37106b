// A view that draws a text itself draws it through the kit's ui::drawText,
// which notes what it was given and what it shows, so that the checks of every
// settle judge it as they judge a label. A painter's own drawText, static text
// or laid-out document anywhere else would be a text no check reads: only the
// kit's views whose drawn texts their own checks judge draw that way, each
// named here with the check that reads it.
#include "ScreenTestSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace {

struct DrawsItsOwn
{
    const char* file; // under src/
    const char* reason;
};

constexpr DrawsItsOwn kDrawsItsOwn[] = {
    {"platform/ui/core/PaintedText.cpp", "the one way a view draws a text, noting what it drew"},
    {"platform/ui/controls/Label.cpp", "a label's lines and its rich text: labelTextCut, richTextsCut"},
    {"platform/ui/controls/Button.cpp", "a button's title: textsCutOff and dataTextsCut (buttonCut)"},
    {"platform/ui/text/TextField.cpp", "a field's text and hint: fieldCut and hintCut"},
    {"platform/ui/controllers/NavigationBar.cpp", "a bar's title: titleCut"},
    {"platform/ui/controllers/TabBar.cpp", "the tabs' titles: tabTitlesCut"},
    {"platform/ui/controllers/StatusBar.cpp", "the strip's time, read for its contrast: textsFaint"},
    {"platform/ui/controls/SegmentedControl.cpp", "the segments' titles: segmentsCut"},
    {"platform/ui/controls/PickerView.cpp", "a wheel's rows, every row: pickerRowsCut"},
    {"platform/ui/table/TableViewCell.cpp", "the detail button's \"i\", a picture drawn with a font"},
};

bool drawsItsOwn(const QString& file)
{
    return std::any_of(std::begin(kDrawsItsOwn), std::end(kDrawsItsOwn),
                       [&file](const DrawsItsOwn& own) { return file == QLatin1String(own.file); });
}

// Every line of the sources under `folder` (of src/) that draws a text past
// the kit's ui::drawText, as "file:line: code".
QStringList textsDrawnPastTheKit(const QString& folder)
{
    const QString root = testing_support::fixture(QStringLiteral("../src/"));
    // A painter's drawText (not the kit's ui::drawText, called as such or inside
    // the kit's namespace as drawText(painter, ...)), static text, a laid-out
    // paragraph or a document's layout drawn.
    static const QRegularExpression drawing(
        QStringLiteral(R"re((\.|->)drawText\s*\(|drawStaticText\s*\(|draw\s*\(\s*&\s*\w*[pP]ainter)re"));
    QStringList found;
    QDirIterator files(root + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString file = path.mid(root.size());
        if (drawsItsOwn(file))
            continue;
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
            found << file + QLatin1String(": cannot be read");
            continue;
        }
        int line = 0;
        while (!source.atEnd()) {
            const QString code = QString::fromUtf8(source.readLine()).trimmed();
            ++line;
            if (code.startsWith(QLatin1String("//")))
                continue;
            if (drawing.match(code).hasMatch())
                found << QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(code);
        }
    }
    return found;
}

TEST(DrawnTextSourcesTest, EveryViewDrawsItsTextsThroughTheKit)
{
    for (const char* folder : {"app", "platform/ui"}) {
        SCOPED_TRACE(folder);
        ASSERT_TRUE(
            QDir(testing_support::fixture(QStringLiteral("../src/")) + QLatin1String(folder)).exists());
        EXPECT_EQ(textsDrawnPastTheKit(QLatin1String(folder)), QStringList());
    }
    // Each file named still draws its own: a name left over from a moved file would let its successor by.
    for (const DrawsItsOwn& own : kDrawsItsOwn) {
        SCOPED_TRACE(own.file);
        EXPECT_TRUE(
            QFile::exists(testing_support::fixture(QStringLiteral("../src/")) + QLatin1String(own.file)));
    }
}

} // namespace
