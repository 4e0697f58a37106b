// Every screen of the Hong Kong, Macau and Taiwan and the overseas regions, in
// the application against the seeded stand-in server, with the region's member
// (or nobody, for the screens of logging in) and the alerts and sheets they
// raise: every label, button, field, title and alert text the app draws of its
// own is in the region's script. An overseas screen shows no Han character; a
// Hong Kong, Macau or Taiwan screen no character whose traditional form always
// differs (a list made once with OpenCC, fixtures/simplified_characters.txt) and
// no simplified text of the string tables whose traditional text differs. What
// the stand-in server sent (names, addresses, routes, messages) is not the
// app's own: it is told apart by asking the server again for what it answered.
#include "ScreenOpenings.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/CodeScan/TRVCodeScanViewController.h"
#include "UI/Common/TRVWebViewController.h"
#include "UI/Mainland/Setup/TRVSettingRegionViewController.h"

#include "collection/CollectionView.h"
#include "collection/CollectionViewCell.h"
#include "controllers/NavigationBar.h"
#include "controllers/TabBarItem.h"
#include "controls/PickerView.h"
#include "handlers/MethodTable.h"
#include "overlays/ChoiceView.h"
#include "server/RequestLog.h"
#include "text/TextField.h"
#include "text/TextView.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <functional>

namespace {

using namespace screen_openings;

// A text the screen draws and where: "Label 'shopNumLabel'".
struct DrawnText
{
    QString text;
    QString where;
};

QString placeOf(const QObject* object)
{
    return QString::fromLatin1(object->metaObject()->className()) + QStringLiteral(" '") +
           object->objectName() + QLatin1Char('\'');
}

// Every text drawn in the window now: labels, button titles, fields' texts and
// placeholders, text views, segments, navigation and tab titles, the rows of
// pickers, and the alerts' and sheets' titles, messages and buttons.
QList<DrawnText> textsDrawn(QWidget* window)
{
    QList<DrawnText> texts;
    const auto add = [&texts](const QString& text, const QObject* from) {
        if (!text.trimmed().isEmpty())
            texts.append({text, placeOf(from)});
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        if (auto* label = qobject_cast<ui::Label*>(widget))
            add(label->text(), label);
        else if (auto* button = qobject_cast<ui::Button*>(widget))
            add(button->currentTitle(), button);
        else if (auto* field = qobject_cast<ui::TextField*>(widget)) {
            add(field->text(), field);
            add(field->placeholderText(), field);
        } else if (auto* textView = qobject_cast<ui::TextView*>(widget))
            add(textView->text(), textView);
        else if (auto* segments = qobject_cast<ui::SegmentedControl*>(widget))
            add(segments->titles().join(QLatin1Char('|')), segments);
        else if (auto* bar = qobject_cast<ui::NavigationBar*>(widget))
            add(bar->title(), bar);
        else if (auto* tabBar = qobject_cast<ui::TabBar*>(widget)) {
            for (const ui::TabBarItem* item : tabBar->items())
                add(item->title(), tabBar);
        } else if (auto* picker = qobject_cast<ui::PickerView*>(widget)) {
            for (int component = 0; component < picker->numberOfComponents(); ++component)
                for (int row = 0; row < picker->numberOfRows(component); ++row)
                    add(picker->titleForRow(row, component), picker);
        }
    }
    for (const ui::ChoiceView* choice : ui::user::choicesOnScreen()) {
        add(choice->title(), choice);
        add(choice->message(), choice);
        for (const QString& title : choice->buttonTitles())
            add(title, choice);
    }
    return texts;
}

// The characters whose every traditional form differs, as OpenCC made them.
const QSet<QChar>& simplifiedCharacters()
{
    static const QSet<QChar> characters = [] {
        QSet<QChar> found;
        QFile file(testing_support::fixture(QStringLiteral("screens/fixtures/simplified_characters.txt")));
        if (!file.open(QIODevice::ReadOnly))
            return found;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1Char('#')))
                continue;
            for (const QChar c : line)
                found.insert(c);
        }
        return found;
    }();
    return characters;
}

QJsonObject table(const QString& name)
{
    QFile file(QStringLiteral(":/resources/strings/") + name + QStringLiteral(".json"));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// The pieces of the tables' simplified texts (between their placeholders) that
// their traditional texts write in other characters, one of which no
// traditional text of the table uses ("确定", not "短信", which is "短訊" in
// one text and stays "短信" in others): such a piece on a traditional screen
// is the simplified text shown unconverted, even where each of its characters
// can stand in some traditional phrase.
const QStringList& simplifiedTablePieces()
{
    static const QStringList pieces = [] {
        static const QRegularExpression placeholder(QStringLiteral("%(?:\\d+|l?d|@|s)|\\n"));
        QStringList found;
        const QJsonObject traditional = table(QStringLiteral("HMT"));
        const QJsonObject simplified = table(QStringLiteral("Mainland"));
        QSet<QChar> traditionalCharacters;
        for (auto it = traditional.begin(); it != traditional.end(); ++it)
            for (const QChar c : it.value().toString())
                traditionalCharacters.insert(c);
        for (auto it = simplified.begin(); it != simplified.end(); ++it) {
            const QStringList mine = it.value().toString().split(placeholder);
            const QStringList theirs = traditional.value(it.key()).toString().split(placeholder);
            if (mine.size() != theirs.size())
                continue;
            for (int i = 0; i < mine.size(); ++i) {
                const QString piece = mine[i].trimmed();
                if (piece.size() < 2 || mine[i].size() != theirs[i].size())
                    continue;
                for (int at = 0; at < mine[i].size(); ++at) {
                    if (mine[i][at] != theirs[i][at] && !traditionalCharacters.contains(mine[i][at])) {
                        found << piece;
                        break;
                    }
                }
            }
        }
        return found;
    }();
    return pieces;
}

// What is wrong with a text on a screen of `country`; empty when nothing is.
QString wrongIn(const QString& text, int country)
{
    if (isOverseas(country)) {
        static const QRegularExpression chinese(
            QStringLiteral("[\\x{3000}-\\x{303f}\\x{3400}-\\x{4dbf}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
        const QRegularExpressionMatch match = chinese.match(text);
        return match.hasMatch() ? QStringLiteral("Chinese ") + match.captured() : QString();
    }
    for (const QChar c : text)
        if (simplifiedCharacters().contains(c))
            return QStringLiteral("simplified ") + c;
    for (const QString& piece : simplifiedTablePieces())
        if (text.contains(piece))
            return QStringLiteral("simplified \"") + piece + QLatin1Char('"');
    return QString();
}

class RegionalTextsTest : public ScreenOpenings, public testing::WithParamInterface<ScreenCase>
{
public:
    // Every text of `drawn` that the server did not send is in the script of `country`.
    void expectTextsIn(const QList<DrawnText>& drawn, int country)
    {
        const QSet<QString> fromServer = serverTexts(*server);
        for (const DrawnText& text : drawn) {
            if (fromServer.contains(plain(text.text)))
                continue;
            const QString wrong = wrongIn(text.text, country);
            EXPECT_TRUE(wrong.isEmpty()) << text.where.toStdString() << ": \"" << text.text.toStdString()
                                         << "\" (" << wrong.toStdString() << ")";
        }
    }
};

TEST_P(RegionalTextsTest, EveryTextOfTheAppIsInTheRegionsScript)
{
    const ScreenCase& c = GetParam();
    ASSERT_FALSE(simplifiedCharacters().isEmpty());
    ASSERT_FALSE(simplifiedTablePieces().isEmpty());
    ASSERT_NO_FATAL_FAILURE(launch(c.country));
    ASSERT_NO_FATAL_FAILURE(logInFor(c));
    settleDown();
    ASSERT_NO_FATAL_FAILURE(c.open(*this));
    settleDown();
    saveWindow(QStringLiteral("texts-") + QString::fromLatin1(c.name) + QStringLiteral(".png"));
    const QList<DrawnText> drawn = textsDrawn(delegate->window());
    if (c.drawsTexts) {
        EXPECT_FALSE(drawn.isEmpty()) << "the screen shows its texts";
    } else {
        ASSERT_NE(top<TRVWebViewController>(), nullptr) << "the web page is on top";
    }
    expectTextsIn(drawn, c.country);
}

INSTANTIATE_TEST_SUITE_P(Screens, RegionalTextsTest, testing::ValuesIn(regionalScreens()), CaseName());

class RegionChangeTextsTest : public RegionalTextsTest
{
protected:
    void chooseRegion(const char* place)
    {
        tapTab(3);
        auto* settings = top<TRVSetupViewController>();
        ASSERT_NE(settings, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapRow(settings->settingItemTV(), {0, 0}));
        auto* regions = top<TRVSettingRegionViewController>();
        ASSERT_NE(regions, nullptr);
        ui::CollectionViewCell* chosen = nullptr;
        for (ui::CollectionViewCell* cell : regions->countryCVC()->visibleCells()) {
            auto* label = cell->findChild<ui::Label*>(QStringLiteral("countryLabel"));
            if (label && label->text() == TRVLocalizedString(place))
                chosen = cell;
        }
        ASSERT_NO_FATAL_FAILURE(tap(chosen));
        ASSERT_NO_FATAL_FAILURE(tap(shownButton("rightBarButton")));
        settleAfter(ui::Window::TransitionMs);
        tapTab(0);
    }
};

// The scanner is one for the whole run of the application: made in one
// region, it kept that region's title, tip and buttons in every region the
// member changed to afterwards.
TEST_F(RegionChangeTextsTest, TheScannerSpeaksTheRegionItIsOpenedIn)
{
    ASSERT_NO_FATAL_FAILURE(launch(UnitedStates));
    settleDown();
    ASSERT_NO_FATAL_FAILURE(tapQueryScanner());
    ASSERT_NE(top<TRVCodeScanViewController>(), nullptr);
    expectTextsIn(textsDrawn(delegate->window()), UnitedStates);
    ASSERT_NO_FATAL_FAILURE(tap(shownButton("backBarButton")));
    ASSERT_NO_FATAL_FAILURE(tap(shownButton("backBarButton")));

    ASSERT_NO_FATAL_FAILURE(chooseRegion("香港"));
    auto* home = top<TRVHomeViewController_HMT>();
    ASSERT_NE(home, nullptr) << "the Hong Kong home after the change";
    ASSERT_NO_FATAL_FAILURE(tap(home->scanButton()));
    ASSERT_NE(top<TRVCodeScanViewController>(), nullptr);
    saveWindow(QStringLiteral("texts-scanner-after-region-change.png"));
    expectTextsIn(textsDrawn(delegate->window()), HongKong);
}

} // namespace
