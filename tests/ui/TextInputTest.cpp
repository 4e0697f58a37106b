/*
 * Drives text fields, a text view and a search bar with simulated taps, keys and drags, and checks
 * what their delegates are asked and what text results. A key sent through `ui::user` reaches the
 * control, which puts the edit to its delegate before the text changes. The recorders append those
 * calls to a list of strings, so one comparison proves both content and order. Both fields of the
 * fixture share one recorder and the one shared `Keyboard`, so tests clear the list after their
 * opening taps when only later calls matter.
 */
#include "UiTestSupport.h"

#include "controllers/BarButtonItem.h"
#include "controls/Button.h"
#include "controls/Toolbar.h"
#include "core/Font.h"
#include "text/Keyboard.h"
#include "text/SearchBar.h"
#include "text/TextEditing.h"
#include "text/TextField.h"
#include "text/TextView.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "NotificationCenter.h"

#include <QApplication>
#include <QClipboard>

using namespace ui;

namespace {

// Records every question and refuses what `refuse` says no to.
class FieldRecorder : public QObject, public TextFieldDelegate
{
public:
    // Gets the field still holding its old text and the text the edit would give, so a rule can
    // compare the two. While it is empty every change is allowed.
    std::function<bool(TextField*, const QString& after)> allow;
    // Runs after the call is logged, so whatever it sets off, such as moving the keyboard on,
    // comes later in `calls` than the return itself.
    std::function<void(TextField*)> onReturn;
    bool clearAllowed = true;
    bool beginAllowed = true;
    QStringList calls;

    bool shouldBeginEditing(TextField* f) override
    {
        calls << "shouldBegin:" + f->objectName();
        return beginAllowed;
    }
    void didBeginEditing(TextField* f) override { calls << "didBegin:" + f->objectName(); }
    void didEndEditing(TextField* f) override { calls << "didEnd:" + f->objectName(); }
    bool shouldChangeCharacters(TextField* f, int location, int length, const QString& replacement) override
    {
        // The entry reads start, length replaced, new text: `change:1,0,X` inserts X at 1, and
        // `change:1,1,` deletes one character there. The replacement is filled in last, so a
        // percent sign in typed text is not taken for a place marker.
        calls << QStringLiteral("change:%1,%2,%3").arg(location).arg(length).arg(replacement);
        const QString after = applyEdit(f->text(), {location, length, replacement});
        return !allow || allow(f, after);
    }
    bool shouldClear(TextField*) override
    {
        calls << "clear";
        return clearAllowed;
    }
    bool shouldReturn(TextField* f) override
    {
        calls << "return:" + f->objectName();
        if (onReturn)
            onReturn(f);
        return true;
    }
};

class TextInputTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->setRootViewController(root = new ViewController);
        first = makeField(QStringLiteral("first"), 100);
        second = makeField(QStringLiteral("second"), 150);
    }
    // The keyboard is shared by all tests, so a height left over from one would shift the frames
    // seen by the next. The window goes in the base call, while `recorder` is still alive for a
    // last call from the fields.
    void TearDown() override
    {
        Keyboard::shared().setSoftKeyboardHeight(0);
        WindowTest::TearDown();
    }
    TextField* makeField(const QString& name, int y)
    {
        auto* field = new TextField(root->view());
        field->setObjectName(name);
        field->setGeometry(20, y, 280, 36);
        field->setDelegate(&recorder);
        field->show();
        return field;
    }
    ViewController* root = nullptr;
    TextField* first = nullptr;
    TextField* second = nullptr;
    FieldRecorder recorder;
};

// The rule looks at the old length first: at five characters a sixth may come, at six only an edit
// that shortens the text passes. Typing `12345678` therefore stops at `123456`, as the seventh key
// would give seven characters.
TEST_F(TextInputTest, TheDelegateSeesEveryChangeAndARefusedOneLeavesTheText)
{
    // A six-character code: longer texts are refused, deleting is always allowed.
    recorder.allow = [](TextField* f, const QString& after) { return f->text().size() < 6 || after.size() < f->text().size(); };
    struct Case
    {
        const char* name;
        QString typed;
        int backspaces;
        QString expected;
    };
    // In the third case the seventh digit is refused, so two backspaces leave four of six. The
    // last text holds three UTF-16 units, one for the letter and two for the emoji, and a single
    // backspace has to take both halves.
    const Case cases[] = {
        {"within the limit", "1234", 0, "1234"},
        {"beyond the limit", "12345678", 0, "123456"},
        {"deleting at the limit", "1234567", 2, "1234"},
        {"a pair of surrogates is one character", QStringLiteral("a😀"), 1, "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        first->setText(QString());
        ASSERT_TRUE(ui::user::tap(first));
        ui::user::type(first, c.typed);
        for (int i = 0; i < c.backspaces; ++i)
            ui::user::pressKey(first, Qt::Key_Backspace);
        EXPECT_EQ(first->text(), c.expected);
    }
    recorder.calls.clear();
    first->setText(QStringLiteral("abc"));
    EXPECT_TRUE(recorder.calls.isEmpty()) << "text set from code asks no one";
    // From `abc` with the caret at 1, X gives `aXbc`, the first backspace deletes X at 1, and the
    // second deletes the letter a at 0, leaving `bc`.
    first->setCursorPosition(1);
    ui::user::type(first, QStringLiteral("X"));
    ui::user::pressKey(first, Qt::Key_Backspace);
    ui::user::pressKey(first, Qt::Key_Backspace);
    EXPECT_EQ(recorder.calls, (QStringList{"change:1,0,X", "change:1,1,", "change:0,1,"}));
    EXPECT_EQ(first->text(), QStringLiteral("bc"));
}

TEST_F(TextInputTest, SelectionsPasteAndCutGoThroughTheDelegate)
{
    ASSERT_TRUE(ui::user::tap(first));
    first->setText(QStringLiteral("hello world"));
    first->setSelection(0, 5);
    // The field turns the newline of the clipboard into a space, and the delegate is asked about
    // the text already converted, `bye now`, not about the raw clipboard.
    QApplication::clipboard()->setText(QStringLiteral("bye\nnow"));
    ui::user::pressKey(first, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(first->text(), QStringLiteral("bye now world"));
    EXPECT_EQ(recorder.calls.last(), QStringLiteral("change:0,5,bye now"));
    first->setSelection(8, 5);
    ui::user::pressKey(first, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(first->text(), QStringLiteral("bye now "));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("world"));

    recorder.allow = [](TextField*, const QString&) { return false; };
    first->selectAll();
    ui::user::pressKey(first, Qt::Key_V, Qt::ControlModifier);
    ui::user::pressKey(first, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(first->text(), QStringLiteral("bye now ")) << "refused paste; undo would go round the delegate";
}

TEST_F(TextInputTest, DigitKeyboardsTypeOnlyTheirKeys)
{
    struct Case
    {
        TextField::KeyboardType type;
        QString expected;
    };
    // The same string is typed each time, and keys a keyboard lacks are dropped one by one while
    // the rest still go in. The phone pad keeps the plus and the star; the decimal pad keeps the
    // point but neither of those.
    const Case cases[] = {{TextField::KeyboardType::NumberPad, "860755123"},
                          {TextField::KeyboardType::PhonePad, "+860755*123"},
                          {TextField::KeyboardType::DecimalPad, "860755.123"},
                          {TextField::KeyboardType::Default, "+86-0755*a.123"}};
    ASSERT_TRUE(ui::user::tap(first));
    for (const Case& c : cases) {
        first->setText(QString());
        first->setKeyboardType(c.type);
        ui::user::type(first, QStringLiteral("+86-0755*a.123"));
        EXPECT_EQ(first->text(), c.expected);
    }
}

TEST_F(TextInputTest, ADelegateMayRewriteTheFieldWhileItIsAsked)
{
    // As the account forms do: put the would-be text in, look, put the old text and caret back.
    class Rewriter : public TextFieldDelegate
    {
    public:
        // Returning true lets the field make the edit itself, so it has to work on the text and
        // caret just restored here. Typing b after a logs `ab` and also ends as `ab`, not `abb`.
        bool shouldChangeCharacters(TextField* f, int location, int length, const QString& replacement) override
        {
            const QString old = f->text();
            const int caret = f->cursorPosition();
            f->setText(applyEdit(old, {location, length, replacement}));
            seen << f->text();
            f->setText(old);
            f->setCursorPosition(caret);
            return true;
        }
        QStringList seen;
    } rewriter;
    first->setDelegate(&rewriter);
    ASSERT_TRUE(ui::user::tap(first));
    ui::user::type(first, QStringLiteral("ab"));
    ui::user::pressKey(first, Qt::Key_Backspace);
    // Two letters and a backspace make three questions. The two `setText` calls inside each answer
    // add none, or the delegate would call itself without end.
    EXPECT_EQ(rewriter.seen, (QStringList{"a", "ab", "a"}));
    EXPECT_EQ(first->text(), QStringLiteral("a"));
    EXPECT_EQ(first->cursorPosition(), 1);
    // `rewriter` ends with this test body while the field lives until TearDown, so the field must
    // not keep pointing to it.
    first->setDelegate(&recorder);
}

TEST_F(TextInputTest, TheClearButtonAsksFirst)
{
    first->setClearButtonMode(TextField::ViewMode::WhileEditing);
    ASSERT_TRUE(ui::user::tap(first));
    ui::user::type(first, QStringLiteral("13800138000"));
    ASSERT_TRUE(first->clearButton()->isVisible());
    recorder.clearAllowed = false;
    // True although the delegate refuses: the result tells whether the touch reached the button,
    // not whether the text was cleared.
    EXPECT_TRUE(ui::user::tap(first->clearButton()));
    EXPECT_EQ(first->text(), QStringLiteral("13800138000"));
    recorder.clearAllowed = true;
    ASSERT_TRUE(ui::user::tap(first->clearButton()));
    EXPECT_TRUE(first->text().isEmpty());
    EXPECT_FALSE(first->clearButton()->isVisible()) << "nothing left to clear";
    EXPECT_EQ(recorder.calls.filter("clear").size(), 2);
}

TEST_F(TextInputTest, ReturnMovesTheKeyboardToTheNextField)
{
    // The first field gives up the keyboard before the second takes it, and this order is what
    // puts `didEnd:first` ahead of `shouldBegin:second` in the list below.
    recorder.onReturn = [this](TextField* f) {
        if (f == first) {
            f->resignFirstResponder();
            second->becomeFirstResponder();
        }
    };
    int exits = 0;
    QObject::connect(first, &TextField::editingDidEndOnExit, [&] { ++exits; });
    ASSERT_TRUE(ui::user::tap(first));
    recorder.calls.clear();
    ui::user::pressKey(first, Qt::Key_Return);
    EXPECT_EQ(recorder.calls, (QStringList{"return:first", "didEnd:first", "shouldBegin:second", "didBegin:second"}));
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(second->isFirstResponder());
    EXPECT_EQ(Keyboard::shared().firstResponder(), second);

    recorder.calls.clear();
    ASSERT_TRUE(ui::user::tap(first));
    // A direct tap runs in another order than the hand-over above: the new field is asked while
    // the old one is still being edited, and the old one ends only after a yes.
    EXPECT_EQ(recorder.calls, (QStringList{"shouldBegin:first", "didEnd:second", "didBegin:first"}));

    recorder.beginAllowed = false;
    root->endEditing();
    EXPECT_EQ(Keyboard::shared().firstResponder(), nullptr);
    ASSERT_TRUE(ui::user::tap(second));
    EXPECT_FALSE(second->isFirstResponder()) << "the delegate said no";
    EXPECT_FALSE(ui::user::hasKeyboard(second)) << "keys typed now do not reach it";
}

TEST_F(TextInputTest, KeyboardNotificationsCarryTheFramesOfTheDockedViews)
{
    QStringList heard;
    QObject listener;
    platform::NotificationCenter::defaultCenter().addObserver(&listener, {}, [&](const platform::Notification& n) {
        if (!n.name.startsWith(QLatin1String("Keyboard")))
            return;
        const QRect end = n.userInfo.value(Keyboard::FrameEndKey).toRect();
        // Cuts the eight letters of `Keyboard` and the ending, which leaves entries such as
        // `WillShow:308+260`: top edge, then height.
        heard << QStringLiteral("%1:%2+%3").arg(n.name.mid(8).replace("Notification", "")).arg(end.y()).arg(end.height());
    });
    Keyboard::shared().setSoftKeyboardHeight(216);
    auto* bar = new Toolbar;
    int searches = 0;
    bar->setItems({BarButtonItem::flexibleSpace(), BarButtonItem::withTitle(QStringLiteral("搜索"), [&] { ++searches; })});
    first->setInputAccessoryView(bar);

    first->becomeFirstResponder();
    // The frame joins the keyboard and its accessory bar: 216 plus 44 for the bar is 260, and in a
    // window 568 high that puts the top at 308.
    EXPECT_EQ(heard, (QStringList{"WillShow:308+260", "WillChangeFrame:308+260", "DidShow:308+260"}));
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->mapTo(window.get(), QPoint()), QPoint(0, 308));
    ASSERT_TRUE(ui::user::tap(bar->items().last()->view()));
    EXPECT_EQ(searches, 1);
    EXPECT_TRUE(first->isFirstResponder()) << "the accessory bar keeps the keyboard";

    heard.clear();
    second->becomeFirstResponder();
    EXPECT_EQ(heard.first(), QStringLiteral("WillShow:352+216")) << "no accessory on the second field";
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(bar->parentWidget(), first) << "the field keeps its accessory";

    heard.clear();
    second->resignFirstResponder();
    // A hidden keyboard keeps its height and has its top at 568, the window's lower edge.
    EXPECT_EQ(heard, (QStringList{"WillHide:568+216", "WillChangeFrame:568+216", "DidHide:568+216"}));
    EXPECT_FALSE(Keyboard::shared().isShown());
}

TEST_F(TextInputTest, SecureEntryHidesTheTextButKeepsIt)
{
    first->setSecureTextEntry(true);
    ASSERT_TRUE(ui::user::tap(first));
    ui::user::type(first, QStringLiteral("s3cret"));
    EXPECT_EQ(first->text(), QStringLiteral("s3cret"));
    EXPECT_EQ(first->displayText().size(), 6);
    EXPECT_FALSE(first->displayText().contains(QStringLiteral("s3")));
}

TEST_F(TextInputTest, ATooLongTextShowsItsStartWhileNotEditedAndAllOfItWhileEdited)
{
    const QString place = QStringLiteral("Zhejiang Hangzhou Xihu District Wensan Road 100");
    // The same start in a field it fits: the long field must draw these pixels where it begins.
    second->setText(QStringLiteral("Zhejiang"));
    first->setText(place);
    ui::user::settle();
    ASSERT_TRUE(first->showsElided());
    EXPECT_FALSE(second->showsElided());
    // As wide as the word itself and as high as the field. Both fields have the same size and font
    // and neither is being edited, so the same start gives the same pixels; a text scrolled to its
    // end would put other letters here.
    const QRect start(0, 0, first->fontMetrics().horizontalAdvance(QStringLiteral("Zhejiang")), first->height());
    EXPECT_EQ(first->grab(start).toImage(), second->grab(start).toImage()) << "the start shows, not the end";

    ASSERT_TRUE(ui::user::tap(first));
    EXPECT_FALSE(first->showsElided()) << "while edited the whole text scrolls as usual";
    EXPECT_EQ(first->text(), place) << "the text itself is never cut";
    ASSERT_TRUE(ui::user::tap(second));
    EXPECT_TRUE(first->showsElided());
    first->setText(QStringLiteral("Zhejiang"));
    EXPECT_FALSE(first->showsElided()) << "a text that fits is drawn as it is";
}

class ViewRecorder : public TextViewDelegate
{
public:
    bool shouldChangeText(TextView*, int location, int length, const QString& replacement) override
    {
        calls << QStringLiteral("change:%1,%2,%3").arg(location).arg(length).arg(replacement == "\n" ? "\\n" : replacement);
        // Refuses only an edit that is exactly one newline, and only once `refuseReturn` is set; a
        // longer text with a newline in it would pass.
        return replacement != QLatin1String("\n") || !refuseReturn;
    }
    void didChange(TextView* v) override { calls << "didChange:" + v->text(); }
    bool refuseReturn = false;
    QStringList calls;
};

TEST_F(TextInputTest, TextViewAsksAboutEveryChangeIncludingTheReturnKey)
{
    auto* view = new TextView(root->view());
    view->setGeometry(20, 250, 280, 100);
    view->show();
    ViewRecorder recorder;
    view->setDelegate(&recorder);
    view->setText(QStringLiteral("set"));
    EXPECT_TRUE(recorder.calls.isEmpty());
    ASSERT_TRUE(ui::user::tap(view));
    ui::user::type(view, QStringLiteral("!\n"));
    // The caret stands after `set` at 3, so the mark goes in at 3 and the return at 4. Each
    // question is followed by its `didChange` before the next key.
    EXPECT_EQ(recorder.calls, (QStringList{"change:3,0,!", "didChange:set!", "change:4,0,\\n", "didChange:set!\n"}));
    recorder.refuseReturn = true;
    ui::user::pressKey(view, Qt::Key_Return);
    EXPECT_EQ(view->text(), QStringLiteral("set!\n"));
    EXPECT_TRUE(view->isFirstResponder());
}

// A text that is only read and longer than its view scrolls under a finger,
// as on the phone, and selects nothing; one that fits takes touches as before.
TEST_F(TextInputTest, AReadOnlyTextLongerThanItsViewScrollsUnderAFinger)
{
    auto* view = new TextView(root->view());
    view->setGeometry(20, 250, 280, 100);
    view->setEditable(false);
    view->setText(QStringList(40, QStringLiteral("一行")).join(QLatin1Char('\n')));
    view->show();
    ui::user::settle();
    QScrollBar* bar = view->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    ASSERT_EQ(bar->value(), 0) << "a text only read shows from its start";
    // From y 90 up to 20 is 70 pixels, and the bar moves by the same 70. The drag back covers 80,
    // ten more than there is to undo, so it must stop at 0.
    ASSERT_TRUE(ui::user::drag(view, QPoint(140, 90), QPoint(140, 20)));
    EXPECT_EQ(bar->value(), 70) << "the text follows the finger up";
    EXPECT_FALSE(view->textCursor().hasSelection());
    ASSERT_TRUE(ui::user::drag(view, QPoint(140, 10), QPoint(140, 90)));
    EXPECT_EQ(bar->value(), 0) << "and back down, no further than its top";
    // Each drag covers 76 pixels, so twenty reach 1520 at most. That has to exceed the bar's
    // maximum; with more lines or a larger font the loop needs more steps.
    for (int step = 0; step < 20; ++step)
        ASSERT_TRUE(ui::user::drag(view, QPoint(140, 88), QPoint(140, 12)));
    EXPECT_EQ(bar->value(), bar->maximum()) << "its last line comes into view";
}

TEST_F(TextInputTest, TextViewMeasuresTheHeightItsTextNeeds)
{
    const QFont font = TextView().font();
    const int one = TextView::measureHeight(QStringLiteral("一行"), font, 280);
    const int many = TextView::measureHeight(QString(200, QChar(0x5b57)), font, 280);
    const int narrow = TextView::measureHeight(QString(200, QChar(0x5b57)), font, 140);
    EXPECT_GT(one, 16);
    EXPECT_GT(many, one * 4);
    EXPECT_GT(narrow, many);
}

// The measure makes no view: it must still give the height a view of that text lays out.
TEST_F(TextInputTest, TextViewMeasuresWhatAViewOfTheTextLaysOut)
{
    // Each text strains another part of line layout: nothing at all, wrapping without spaces, an
    // empty line between paragraphs, tabs, a word wider than the view, mixed scripts with an
    // emoji, and spaces before a final newline.
    const QString texts[] = {
        QString(),
        QStringLiteral("一行"),
        QString(200, QChar(0x5b57)),
        QStringLiteral("快件已到達香港，可選擇預約派送時間或到服務點自取。\n\n請於三日內處理。"),
        QStringLiteral("\tIndented paragraph with words long enough to wrap, then\tanother\ttab."),
        QStringLiteral("Supercalifragilisticexpialidocious-and-an-even-longer-word-without-any-space-in-it"),
        QStringLiteral("混合 mixed 文字 with 😀 emoji 和 numbers 1234567890 "),
        QStringLiteral("trailing spaces     \n"),
    };
    for (const QFont& font : {Font::system(13), Font::system(17), Font::boldSystem(15)}) {
        for (const QString& text : texts) {
            for (const int width : {300, 140, 40}) {
                TextView view;
                view.setFont(font);
                view.setText(text);
                EXPECT_EQ(TextView::measureHeight(text, font, width), view.heightForWidth(width))
                    << qPrintable(text) << " at " << width << " in " << qPrintable(font.toString());
            }
        }
    }
}

// A paragraph indented with tabs starts a stop of the phone's in per tab, and
// its next lines start at the view's edge: Qt's own stops, 80 pixels apart,
// pushed a note's first line a quarter of the way across the screen.
TEST_F(TextInputTest, ATabIndentsAParagraphByThePhonesStops)
{
    struct Case
    {
        const char* indent;
        qreal start;
    };
    for (const Case& c : {Case{"\t", TextView::TabInterval}, Case{"\t\t", 2 * TextView::TabInterval}}) {
        SCOPED_TRACE(c.indent);
        TextView view;
        view.setText(QString::fromLatin1(c.indent) + QString(40, QChar(0x5b57)));
        view.document()->setTextWidth(270);
        const QTextLayout* layout = view.document()->begin().layout();
        ASSERT_GE(layout->lineCount(), 2);
        const int indent = int(qstrlen(c.indent));
        // `indent` counts the tabs, so it is also the index of the first character after them;
        // with two tabs its x has to be twice `TabInterval`. The second line is measured at its
        // own first character.
        EXPECT_NEAR(layout->lineAt(0).cursorToX(indent), c.start, 0.5) << "the first line starts its stops in";
        EXPECT_NEAR(layout->lineAt(1).cursorToX(layout->lineAt(1).textStart()), 0, 0.5) << "the next at the edge";
    }
}

TEST_F(TextInputTest, SearchBarReportsTypingSearchAndCancel)
{
    class BarRecorder : public SearchBarDelegate
    {
    public:
        void textDidBeginEditing(SearchBar* bar) override
        {
            calls << "begin";
            bar->setShowsCancelButton(true);
        }
        void textDidChange(SearchBar*, const QString& text) override { calls << "text:" + text; }
        void searchButtonClicked(SearchBar* bar) override
        {
            calls << "search:" + bar->text();
            bar->resignFirstResponder();
        }
        void cancelButtonClicked(SearchBar* bar) override
        {
            calls << "cancel";
            bar->setShowsCancelButton(false);
        }
        QStringList calls;
    } barRecorder;
    // A stack object with a parent: it is destroyed before the parent view and leaves its child
    // list, so it is not deleted twice. `barRecorder` is declared earlier and so outlives it.
    SearchBar bar(root->view());
    bar.setGeometry(0, 300, 320, 44);
    bar.setDelegate(&barRecorder);
    bar.show();
    ASSERT_TRUE(ui::user::tap(&bar));
    ASSERT_TRUE(bar.cancelButton()->isVisible());
    ui::user::type(&bar, QStringLiteral("南山"));
    ui::user::pressKey(&bar, Qt::Key_Return);
    // The search has already given up the keyboard, so this tap shows that cancel works without
    // it. The list holds no second `begin`, so the tap does not restart editing.
    ASSERT_TRUE(ui::user::tap(bar.cancelButton()));
    EXPECT_EQ(barRecorder.calls, (QStringList{"begin", "text:南", "text:南山", "search:南山", "cancel"}));
    EXPECT_FALSE(bar.isFirstResponder());
    EXPECT_FALSE(bar.cancelButton()->isVisible());
}

} // namespace
