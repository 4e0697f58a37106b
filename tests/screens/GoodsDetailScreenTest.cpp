// The goods-message editor as a sender uses it: typing against the limit of
// 30 (emoticon keys included), the draft and its way back, the re-upload
// display, the suggestions, the photo grid with its sources, and a received
// message shown from the server's answer.
#include "ScreenTestSupport.h"
#include "TextClearanceTestSupport.h"
#include "ImagesPickerTestSupport.h"
#include "LongestValues.h"

#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"
#include "Service/details/TRVHttpEngine.h"

#include "DataController/Goods/DataModel/Persistence/TRVGoodsContentHistoryPersistentData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/EmoticonKeyboard/TRVEmoticonKeyPopupView.h"
#include "UI/Common/EmoticonKeyboard/TRVEmoticonKeyboardBuilder.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailViewController.h"
#include "UI/Common/GoodsDetail/TRVGoodsPhotoCell.h"
#include "UI/Common/ImagePicker/TRVAssetsCollectionViewController.h"
#include "UI/Common/ImagePicker/TRVAssetsSupplementaryView.h"
#include "UI/Common/ImagePicker/TRVImagesPreviewController.h"
#include "UI/Common/PlaceholderTextView/TRVPlaceholderTextView.h"
#include "UI/Common/WBTextView/WBTextView.h"

#include "controllers/BarButtonItem.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/Toolbar.h"
#include "overlays/ChoiceView.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "testing/Snapshot.h"
#include "text/EmoticonKeyboardView.h"
#include "text/Keyboard.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTcpServer>

namespace {

using Draft = TRVGoodsDetailDraftPersistentData;

// Turns each delegate call into one string, so a single comparison of the list checks which calls
// came, with what arguments and in what order. A length of 4 with no photos reads "count 4 0".
class RecordingGoodsOpener : public QObject, public TRVGoodsDetailViewControllerDelegate
{
public:
    void goodsDetailViewController(TRVGoodsDetailViewController*, int length, int photos) override
    {
        log << QStringLiteral("count %1 %2").arg(length).arg(photos);
    }
    void goodsDetailViewControllerDidEndEditting(TRVGoodsDetailViewController*) override { log << QStringLiteral("end"); }
    void goodsDetailViewControllerDidCancel(TRVGoodsDetailViewController*) override { log << QStringLiteral("cancel"); }
    // Grows for the whole test. GoogleTest builds a new fixture for each test, so it starts empty;
    // a test that checks two visits in one body has to clear it in between.
    QStringList log;
};

// A plain picture in one colour, so that several photos can be told apart in a grid. QImage leaves
// its pixels uninitialised until they are filled, so the fill is needed for a defined picture.
QImage photo(QColor colour)
{
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Each test starts on a titled root page inside a navigation controller and pushes the editor over
// it. The tests drive the editor through taps and typing where they can, and call its picker
// method or deliver server answers directly where the source of the data is not what is being
// tested.
class GoodsDetailScreenTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The member is set before any page is built, so a screen that asks for the user while it
        // is made finds M100. The upload test passes the same number as its member.
        TRVPersistentManager::getInstance().setM_userID(QStringLiteral("M100"));
        root = new TRVBaseViewController;
        root->setTitle(QStringLiteral("寄件"));
        navigation = new TRVNavigationController(root);
        window->setRootViewController(navigation);
        ui::user::settle();
    }
    void TearDown() override
    {
        // Puts the keyboard away before the base class tears down. The test that closes the window
        // itself has already reset the pointer, so a null window arrives here in that case.
        ui::Keyboard::shared().resignWithin(window.get());
        ScreenTest::TearDown();
    }

    TRVGoodsDetailViewController* open(TRVGoodsDetailViewController* screen)
    {
        // The delegate is set before the push, so a call made while the screen appears is logged
        // too. The checks here are EXPECT and not ASSERT because the function returns a value, and
        // GoogleTest's ASSERT macros only compile in functions returning void.
        screen->setDelegate(&opener);
        TRVPageUtility::pushViewController(screen, root, false);
        ui::user::settle();
        EXPECT_EQ(navigation->topViewController(), screen);
        return screen;
    }
    // The order form's editor, which the form keeps across its visits, opened
    // and given a message.
    TRVGoodsDetailViewController* openFormEditor(QObject& form, const QString& message)
    {
        // Made without an order number, as the order is not placed yet. The QObject parent owns
        // the editor, which therefore outlives being popped from the navigation stack and can
        // still be handed the order number afterwards. The form is a local of the test body, so
        // the editor goes with it, before TearDown runs.
        TRVGoodsDetailViewController* made = TRVGoodsDetailViewController::createDetail();
        made->setParent(&form);
        auto* screen = open(made);
        EXPECT_TRUE(startTyping(screen));
        ui::user::type(screen->inputTextView(), message);
        return screen;
    }
    // The order form's editor with a message and two photos picked, the
    // second of which can no longer be read, the keyboard put away.
    TRVGoodsDetailViewController* openWithAPhotoGone(QObject& form)
    {
        auto* screen = openFormEditor(form, QStringLiteral("一箱苹果"));
        // The path names no existing file, so the failure comes when the photo is read for saving
        // and not when it is picked: the selection still counts two.
        const platform::PhotoAsset gone{QUrl::fromLocalFile(QStringLiteral("/nowhere/IMG_0404.JPG")), {}};
        // Calls what the picker would call when it is done, with no picker at all. The selection
        // is thus set without going through the picker's pages.
        screen->imagesPickerController(nullptr, {addPhotos(1).first(), gone});
        ui::user::settle();
        EXPECT_EQ(screen->selectedAssetsArray().size(), 2);
        ui::Keyboard::shared().resignWithin(window.get());
        return screen;
    }
    static QWidget* rightItem(TRVGoodsDetailViewController* screen)
    {
        // A screen may have no right item. The two helpers then answer null and an empty title, so
        // a check fails, or finds the button absent as the sharing test does, instead of crashing.
        ui::BarButtonItem* item = screen->navigationItem()->rightItem();
        return item ? item->view() : nullptr;
    }
    static QString rightTitle(TRVGoodsDetailViewController* screen)
    {
        ui::BarButtonItem* item = screen->navigationItem()->rightItem();
        return item ? item->title() : QString();
    }
    bool startTyping(TRVGoodsDetailViewController* screen)
    {
        return ui::user::tap(screen->inputTextView());
    }
    // Taps the toolbar's "表情" and answers the keyboard on screen.
    ui::EmoticonKeyboardView* switchToEmoticons(TRVGoodsDetailViewController* screen)
    {
        // The button is found by its object name because its title changes with the keyboard
        // shown. The answer is null when the input view is not an emoticon keyboard, so callers
        // assert on it before they use it.
        auto* toggle = screen->toolbar()->findChild<QWidget*>(QStringLiteral("switchKeyboardButton"));
        EXPECT_TRUE(ui::user::tap(toggle));
        ui::user::settle();
        return qobject_cast<ui::EmoticonKeyboardView*>(screen->inputTextView()->inputView());
    }
    static bool tapKey(ui::EmoticonKeyboardView* keyboard, int index)
    {
        // QList::value answers null for an index past the end, which makes the tap fail instead of
        // reading out of range. The touch goes to the key area at the cell's centre, since the
        // area takes the touches for its cells.
        ui::EmoticonKeyCell* cell = keyboard->keyCells().value(index);
        return cell && ui::user::tap(keyboard->keyArea(), cell->geometry().center());
    }
    QStringList choiceTitles() const
    {
        // Each choice reads as title, bar, message. A part that is missing leaves its side of the
        // bar empty, as in "是否删除草稿？|". Comparing the whole list also proves that no second choice
        // is on screen.
        QStringList titles;
        for (ui::ChoiceView* choice : ui::user::choicesOnScreen())
            titles << choice->title() + QLatin1Char('|') + choice->message();
        return titles;
    }
    QList<platform::PhotoAsset> addPhotos(int count)
    {
        // Hues are 40 degrees apart, so nine photos run from 0 to 320 and all differ; a tenth
        // would come back to 0. The names start again at IMG_1000 with each call.
        QList<platform::PhotoAsset> assets;
        for (int i = 0; i < count; ++i)
            assets << kits.photoLibrary.addPhoto(photo(QColor::fromHsv((i * 40) % 360, 180, 220)),
                                                 QStringLiteral("IMG_%1.JPG").arg(1000 + i));
        return assets;
    }
    void saveDraft(const QString& orderID, const QString& content, const QList<platform::PhotoAsset>& assets)
    {
        Draft draft;
        draft.setOrderID(orderID);
        draft.setContent(content);
        bool stored = false;
        // The pictures are reported as stored through the callback, which may come after the call
        // has returned. Waiting for it keeps the draft and the flag, both locals captured or used
        // by that work, alive until then, and lets the caller open a screen that reads the draft.
        draft.updateImagesWithAssets(assets, [&](Draft&) { stored = true; });
        testing_support::waitForEvent([&] { return stored; });
    }
    // What the clearance and contrast checks find of one view of the screen, by its name.
    QStringList textFaultsOf(const char* name)
    {
        // Both checks look at the whole window, and only the faults naming this view are kept. The
        // quotation marks are part of the match, so 'tipLabel' does not also catch a longer name
        // that begins the same way. An empty list means neither check complains of the view.
        QStringList found;
        for (const QString& fault : textsCrowded(window.get()) + textsFaint(window.get())) {
            if (fault.contains(QStringLiteral("'%1'").arg(QLatin1String(name))))
                found << fault;
        }
        return found;
    }
    // The application's server for a while: one that takes requests and never
    // answers (a refused connection would answer first, at a moment of its
    // own), so that only the answers a test hands the screen reach it. Short
    // time-outs end the screen's request soon after the test.
    class SilentServer
    {
    public:
        SilentServer()
        {
            // Without a port, QTcpServer takes a free one, so parallel runs do not collide. The
            // port can be read only after listen. Nothing takes the pending connections or writes
            // to them, which is what keeps the server silent.
            m_server.listen(QHostAddress::LocalHost);
            TRVSystemURLPersistentData::setBuiltInServerRoot(
                QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort()));
            TRVHttpEngine::setTimeouts(1000, 1100);
        }
        ~SilentServer()
        {
            // The settings belong to the whole program and not to one test, so the destructor puts
            // them back even when an ASSERT leaves the test early.
            TRVSystemURLPersistentData::setBuiltInServerRoot(QString());
            TRVHttpEngine::setTimeouts(m_requestTimeout, m_inactivityTimeout);
        }
        // A copy would put the settings back a second time, when the first object might still be
        // in use.
        SilentServer(const SilentServer&) = delete;
        SilentServer& operator=(const SilentServer&) = delete;
        // The constructor cannot fail a test, so each user asserts this first. Without a listening
        // socket the request would be refused, and that answer would reach the screen in the
        // middle of the checks.
        bool listening() const { return m_server.isListening(); }

    private:
        QTcpServer m_server;
        // These initialisers run before the constructor's body, so they hold the time-outs as they
        // were before the short ones were set. Moving the reads after setTimeouts would make the
        // destructor restore the short values.
        const qint64 m_requestTimeout = TRVHttpEngine::requestTimeoutMs();
        const qint64 m_inactivityTimeout = TRVHttpEngine::inactivityTimeoutMs();
    };
    void png(const QString& name)
    {
        // Settles first so that the picture shows the finished layout. The tests here compare
        // nothing with these pictures.
        ui::user::settle();
        ui::saveViewPng(window.get(), testing_support::outputFolder() + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    RecordingGoodsOpener opener;
    TRVBaseViewController* root = nullptr;
    TRVNavigationController* navigation = nullptr;
};

TEST_F(GoodsDetailScreenTest, TypingStopsAt30CountedCharactersWithAnAlert)
{
    auto* screen = open(TRVGoodsDetailViewController::createDetailByOrderID(QStringLiteral("O100")));
    EXPECT_TRUE(screen->isEditMode());
    EXPECT_EQ(screen->title(), QStringLiteral("寄件口信"));
    EXPECT_EQ(screen->inputCountLabel()->text(), QStringLiteral("30"));
    png(QStringLiteral("goods-detail-empty"));

    ASSERT_TRUE(startTyping(screen));
    // Twenty-five characters, the two full-width commas included, so the counter falls from 30 to
    // 5. The five letters that follow bring it to 0: a Latin letter counts the same as a Chinese
    // character, and reaching the limit exactly raises no alert.
    ui::user::type(screen->inputTextView(), QStringLiteral("易碎品请轻放，里面是两本书和一盒茶叶，谢谢快递小哥"));
    EXPECT_EQ(screen->inputCountLabel()->text(), QStringLiteral("5"));
    ui::user::type(screen->inputTextView(), QStringLiteral("ABCDE"));
    EXPECT_EQ(screen->inputCountLabel()->text(), QStringLiteral("0"));
    EXPECT_TRUE(choiceTitles().isEmpty());
    EXPECT_EQ(screen->outputTextView()->text(), screen->inputTextView()->text()) << "the display mirrors the input";

    // The 31st character is the first over the limit. It is refused whole: the text keeps its 30
    // characters, the alert comes up and the input loses the focus.
    ui::user::type(screen->inputTextView(), QStringLiteral("F"));
    EXPECT_EQ(choiceTitles(), QStringList{QStringLiteral("提示|最多只能输入30字")});
    EXPECT_FALSE(screen->inputTextView()->isFirstResponder()) << "the keyboard closes";
    EXPECT_EQ(screen->inputTextView()->text().size(), 30);
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
}

TEST_F(GoodsDetailScreenTest, EmoticonKeysCountTwoAndTheirTapsMeetTheSameLimit)
{
    auto* screen = open(TRVGoodsDetailViewController::createDetailByOrderID(QStringLiteral("O101")));
    ASSERT_TRUE(startTyping(screen));
    ui::user::type(screen->inputTextView(), QStringLiteral("ab"));
    ui::EmoticonKeyboardView* keyboard = switchToEmoticons(screen);
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(screen->toolbar()->items().first()->title(), QStringLiteral("文字"));
    // The keyboard is shared and shows the group chosen last, on any screen: pick the pictures.
    ASSERT_TRUE(ui::user::tap(keyboard->groupButton(0)));
    ASSERT_TRUE(tapKey(keyboard, 0));
    const QString firstKey = keyboard->keyCells().first()->keyItem().textToInput;
    EXPECT_EQ(screen->inputTextView()->text(), QStringLiteral("ab") + firstKey) << "the key text goes in";
    EXPECT_EQ(screen->outputTextView()->attachmentCount(), 1) << "shown as one picture";
    // The length counted is not the length of the string: "ab" is 2 and the picture 2, whatever
    // the number of characters in its key text. 30 - 4 leaves 26.
    EXPECT_EQ(screen->outputTextView()->textLenght(), 4);
    EXPECT_EQ(screen->inputCountLabel()->text(), QStringLiteral("26"));

    // Pressing shows the enlarged key over it; sliding moves it; releasing hides it.
    QWidget* area = keyboard->keyArea();
    // The finger stays down, as the enlarged key shows only during a press. Releasing it then
    // types the key like a tap, so the text is "ab" with two emoticons from here on, a length of
    // 6.
    ASSERT_TRUE(ui::user::touchDown(area, keyboard->keyCells().at(2)->geometry().center()));
    TRVEmoticonKeyPopupView* popup = TRVEmoticonKeyboardBuilder::popupView();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->keyItem().textToInput, keyboard->keyCells().at(2)->keyItem().textToInput);
    png(QStringLiteral("goods-detail-emoticon-keyboard"));
    ui::user::release();
    EXPECT_FALSE(popup->isVisible());
    // The page's delete key rises like the emoticons, over its own cell.
    ui::EmoticonKeyCell* eraser = keyboard->keyCells().last();
    ASSERT_EQ(eraser->keyItem().textToInput, ui::EmoticonKeyboardView::DeleteKeyText);
    const QString beforeErase = screen->inputTextView()->text();
    ASSERT_TRUE(ui::user::touchDown(area, eraser->geometry().center()));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->keyItem().textToInput, ui::EmoticonKeyboardView::DeleteKeyText);
    // The popup's geometry is in its parent's coordinates and the cell's in the key area's, so the
    // cell is mapped over before the two are compared.
    const QRect eraserInWindow(eraser->mapTo(popup->parentWidget(), QPoint(0, 0)), eraser->size());
    EXPECT_EQ(popup->geometry().center().x(), eraserInWindow.center().x()) << "centred on the key";
    EXPECT_EQ(popup->geometry().bottom(), eraserInWindow.bottom()) << "standing on the key's bottom edge";
    ui::user::release();
    EXPECT_FALSE(popup->isVisible());
    // The text ends with the third key's text, typed by the earlier release, so chopping by the
    // first key's size holds because the two key texts are equally long.
    EXPECT_EQ(screen->inputTextView()->text(), beforeErase.chopped(firstKey.size())) << "the key text goes at once";
    ASSERT_TRUE(tapKey(keyboard, 0));

    // The count so far: "ab" and two emoticons make 6, the delete key takes it to 4 and the tap
    // above back to 6. Twenty letters make 26, which leaves 4, room for exactly two more
    // emoticons.
    ui::user::type(screen->inputTextView(), QString(20, QLatin1Char('x')));
    EXPECT_EQ(screen->inputCountLabel()->text(), QStringLiteral("4"));
    ASSERT_TRUE(tapKey(keyboard, 1));
    ASSERT_TRUE(tapKey(keyboard, 1));
    EXPECT_EQ(screen->inputCountLabel()->text(), QStringLiteral("0"));
    EXPECT_TRUE(choiceTitles().isEmpty());
    // Kept at a length of exactly 30, so that the refused tap can be shown to leave no part of the
    // key text behind.
    const QString full = screen->inputTextView()->text();
    // The keyboard's tap is a change like typing: the sixteenth character pair is refused.
    ASSERT_TRUE(ui::user::tap(area, keyboard->keyCells().at(3)->geometry().center()));
    EXPECT_EQ(screen->inputTextView()->text(), full);
    EXPECT_EQ(choiceTitles(), QStringList{QStringLiteral("提示|最多只能输入30字")});
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));

    // The delete key takes a whole key text at once.
    ASSERT_TRUE(startTyping(screen));
    // The alert closed the keyboard, and the tap that brings it back may put the cursor anywhere
    // in the text. Delete works at the cursor, so it is moved to the end, behind the last
    // emoticon. Removing that one frees 2.
    ui::user::pressKey(screen->inputTextView(), Qt::Key_End, Qt::ControlModifier);
    ASSERT_TRUE(ui::user::tap(keyboard->toolButton(ui::EmoticonKeyboardView::ToolButton::Delete)));
    EXPECT_EQ(screen->inputCountLabel()->text(), QStringLiteral("2"));
}

TEST_F(GoodsDetailScreenTest, BackWithNothingLeavesAndBackWithTextAsksToDeleteTheDraft)
{
    auto* empty = open(TRVGoodsDetailViewController::createDetailByOrderID(QStringLiteral("O102")));
    ASSERT_TRUE(ui::user::tap(root->window()->findChild<QWidget*>(QStringLiteral("backBarButton"))));
    // Page changes are put off by DelayMs, so the tests move the clock by that much before they
    // look at the stack. An empty editor leaves without a question, and the opener hears "cancel"
    // with no count before it.
    advance(TRVPageUtility::DelayMs);
    EXPECT_EQ(opener.log, QStringList{QStringLiteral("cancel")});
    EXPECT_EQ(navigation->topViewController(), root);
    Q_UNUSED(empty);

    opener.log.clear();
    auto* screen = open(TRVGoodsDetailViewController::createDetailByOrderID(QStringLiteral("O102")));
    ASSERT_TRUE(startTyping(screen));
    ui::user::type(screen->inputTextView(), QStringLiteral("茶叶"));
    // The button is looked up afresh for each press. Back is pressed twice below, once for each
    // answer to the question, and the first answer must leave the screen and its text as they
    // were.
    auto back = [&] {
        return ui::user::tap(screen->view()->window()->findChild<QWidget*>(QStringLiteral("backBarButton")));
    };
    ASSERT_TRUE(back());
    EXPECT_EQ(choiceTitles(), QStringList{QStringLiteral("是否删除草稿？|")});
    png(QStringLiteral("goods-detail-draft-sheet"));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("取消")));
    advance(TRVPageUtility::DelayMs);
    EXPECT_EQ(navigation->topViewController(), screen) << "取消 stays";
    EXPECT_TRUE(opener.log.isEmpty());

    ASSERT_TRUE(back());
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("删除")));
    advance(TRVPageUtility::DelayMs);
    EXPECT_EQ(opener.log, QStringList{QStringLiteral("cancel")});
    EXPECT_EQ(navigation->topViewController(), root);
    // The same order number served both visits, so this covers the empty editor and the one whose
    // text was deleted.
    EXPECT_FALSE(Draft::getDraftWithOrderID(QStringLiteral("O102"))) << "leaving with back stores nothing";
}

TEST_F(GoodsDetailScreenTest, AFailedUploadShowsTheDraftWithReUploadAndDeleteTurnsItIntoAnEmptyEditor)
{
    const QList<platform::PhotoAsset> assets = addPhotos(2);
    // The draft must be stored under this order number before the screen is made, as the screen
    // fills its text and photos from it.
    saveDraft(QStringLiteral("O103"), QStringLiteral("两本书[微笑]"), assets);

    auto* screen = open(TRVGoodsDetailViewController::showDetailWithOrderID(QStringLiteral("O103"), QStringLiteral("2"),
                                                                            QStringLiteral("3")));
    EXPECT_FALSE(screen->isEditMode());
    EXPECT_TRUE(screen->isReUpload());
    EXPECT_TRUE(screen->tipLabel()->isVisible());
    EXPECT_TRUE(screen->deleteButton()->isVisible());
    EXPECT_EQ(rightTitle(screen), QStringLiteral("重新上传"));
    EXPECT_TRUE(screen->outputTextView()->isVisible());
    EXPECT_EQ(screen->outputTextView()->text(), QStringLiteral("两本书[微笑]"));
    EXPECT_EQ(screen->selectedAssetsArray(), assets) << "the draft's photos, in order";
    ASSERT_EQ(screen->photoCollectionView()->numberOfItems(0), 2) << "no add item while showing";
    for (int i = 0; i < 2; ++i) {
        // The cast is unchecked and relies on the grid holding photo cells alone, which is so
        // while no add item is shown. A missing cell stays null through it and is caught by the
        // assertion.
        auto* cell = static_cast<TRVGoodsPhotoCell*>(screen->photoCollectionView()->cellForItem({0, i}));
        ASSERT_NE(cell, nullptr);
        EXPECT_FALSE(cell->deleteButton()->isVisible());
    }
    png(QStringLiteral("goods-detail-reupload"));

    // A tap on a photo opens the pager on it.
    ASSERT_TRUE(ui::user::tap(screen->photoCollectionView()->cellForItem({0, 1})));
    advance(TRVPageUtility::DelayMs);
    auto* pager = qobject_cast<TRVImagesPreviewController*>(screen->presentedViewController());
    ASSERT_NE(pager, nullptr);
    EXPECT_EQ(pager->pageIndex(), 1);
    // The pager lies over the editor, so it is closed before the editor's own delete button is
    // tapped.
    TRVPageUtility::dismissModalViewController(pager, false);
    advance(TRVPageUtility::DelayMs);

    // One tap does three things, checked below: the stored draft is removed, the text and photos
    // on screen are cleared, and the screen passes from showing to editing, where the grid has its
    // add item again.
    ASSERT_TRUE(ui::user::tap(screen->deleteButton()));
    ui::user::settle();
    EXPECT_TRUE(screen->isEditMode());
    EXPECT_FALSE(screen->isReUpload());
    EXPECT_EQ(rightTitle(screen), QStringLiteral("完成"));
    EXPECT_TRUE(screen->tipLabel()->isVisible()) << "the failure tip stays";
    EXPECT_TRUE(screen->inputTextView()->text().isEmpty());
    EXPECT_TRUE(screen->selectedAssetsArray().isEmpty());
    EXPECT_FALSE(Draft::getDraftWithOrderID(QStringLiteral("O103")));
    EXPECT_EQ(screen->photoCollectionView()->numberOfItems(0), 1) << "only the add item";
}

TEST_F(GoodsDetailScreenTest, AfterTheOrderIsSubmittedWithoutAMemberTheDraftIsOnlyStored)
{
    QObject form;
    auto* screen = openFormEditor(form, QStringLiteral("一箱苹果"));
    ASSERT_TRUE(ui::user::tap(rightItem(screen)));
    advance(TRVPageUtility::DelayMs);
    // The count comes before the end, so the opener knows the message's size by the time it learns
    // that editing is over. 一箱苹果 is four characters, with no photos.
    EXPECT_EQ(opener.log, (QStringList{QStringLiteral("count 4 0"), QStringLiteral("end")}));
    EXPECT_FALSE(Draft::getDraftWithOrderID(std::nullopt)) << "Done without an order number stores nothing";
    EXPECT_EQ(navigation->topViewController(), root);

    // The empty member number decides that the message is only stored. The member set for the
    // application in SetUp plays no part in it, as the number is handed over with the order.
    screen->uploadGoodsDetailWithOrderID(QStringLiteral("O104"), QString());
    ui::user::settle();
    const auto stored = Draft::getDraftWithOrderID(QStringLiteral("O104"));
    ASSERT_TRUE(stored) << "stored under the order number";
    EXPECT_EQ(stored->content(), QStringLiteral("一箱苹果"));
    EXPECT_TRUE(TRVGoodsContentHistoryPersistentData::getAllContent()->isEmpty()) << "nothing uploaded, no history";
}

// The order form hands the placed order to its one editor whether or not the
// editor is on screen: the draft is stored, and a screen the user is on stays.
TEST_F(GoodsDetailScreenTest, AnOrderPlacedWhileTheEditorIsNotOnTopClosesNothing)
{
    // Both cases must end the same way: the message is stored and the stack is untouched. They
    // differ in whether the editor is still below the top screen or in no stack at all.
    const struct
    {
        const char* name;
        bool editorLeftFirst; // popped before the screen above came
    } cases[] = {
        {"a screen above the editor", false},
        {"the editor out of every stack", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QObject form;
        auto* screen = openFormEditor(form, QStringLiteral("一箱苹果"));
        ui::Keyboard::shared().resignWithin(window.get());
        if (c.editorLeftFirst) {
            navigation->popViewController(false);
            ui::user::settle();
        }
        auto* above = new TRVBaseViewController;
        // Pushed over whatever is on top, so the stack is root, editor and new screen in the first
        // case, and root and new screen in the second.
        TRVPageUtility::pushViewController(above, navigation->topViewController(), false);
        ui::user::settle();
        const auto before = navigation->viewControllers();

        screen->uploadGoodsDetailWithOrderID(QStringLiteral("O106"), QString());
        // The clock passes both the delay of a page change and the length of a transition. A pop
        // started by the hand-over would be finished by now and show in the stack, where an
        // earlier look could miss it.
        advance(TRVPageUtility::DelayMs);
        advance(ui::Window::TransitionMs);
        EXPECT_EQ(navigation->viewControllers(), before);
        EXPECT_EQ(navigation->topViewController(), above);
        const auto stored = Draft::getDraftWithOrderID(QStringLiteral("O106"));
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->content(), QStringLiteral("一箱苹果"));

        navigation->popToRootViewController(false);
        ui::user::settle();
        // The next case uses the same order number. A draft left here would let its check pass
        // without anything having been stored.
        Draft::deleteCacheWithOrderID(QStringLiteral("O106"));
    }
}

TEST_F(GoodsDetailScreenTest, ASuggestionFillsTheInputAndTheCounter)
{
    // The suggestion comes from another order's message, stored before the editor opens so that
    // the table has a row as soon as typing starts.
    TRVGoodsContentHistoryPersistentData older;
    older.setOrderID(QStringLiteral("O1"));
    older.setContent(QStringLiteral("上次的衣服[微笑]"));
    ASSERT_TRUE(older.update());

    auto* screen = open(TRVGoodsDetailViewController::createDetailByOrderID(QStringLiteral("O105")));
    ASSERT_TRUE(startTyping(screen));
    ui::TableView* table = screen->suggestionTableView();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    ASSERT_EQ(table->numberOfRows(0), 1);
    png(QStringLiteral("goods-detail-suggestions"));
    ASSERT_TRUE(ui::user::tap(table->cellForRow({0, 0})));
    ui::user::settle();
    EXPECT_EQ(screen->inputTextView()->text(), QStringLiteral("上次的衣服[微笑]"));
    // Five characters and one emoticon: 5 + 2 = 7, which leaves 23. The key text has four
    // characters but counts as 2 here too, so a suggestion is measured like typed text.
    EXPECT_EQ(screen->inputCountLabel()->text(), QStringLiteral("23"));
    EXPECT_FALSE(table->isVisible());
}

TEST_F(GoodsDetailScreenTest, TheGridOffersAnAddItemUpToNinePhotosAndTheCameraAddsThroughTheLibrary)
{
    auto* screen = open(TRVGoodsDetailViewController::createDetailByOrderID(QStringLiteral("O106")));
    const QList<platform::PhotoAsset> assets = addPhotos(9);
    // Eight photos leave room for one more, so the grid has nine items and the last, at index 8,
    // is the add item. That is the one tapped below for the choice of sources.
    screen->imagesPickerController(nullptr, assets.mid(0, 8));
    ui::user::settle();
    EXPECT_EQ(screen->photoCollectionView()->numberOfItems(0), 9) << "8 photos and the add item";
    EXPECT_EQ(opener.log.last(), QStringLiteral("count 0 8"));
    png(QStringLiteral("goods-detail-photos"));

    // The camera adds the ninth, through the photo library.
    kits.camera.setPicture(photo(Qt::darkCyan));
    ASSERT_TRUE(ui::user::tap(screen->photoCollectionView()->cellForItem({0, 8})));
    EXPECT_EQ(choiceTitles(), QStringList{QStringLiteral("请选择宝贝照片|")});
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("相机")));
    advance(TRVPageUtility::DelayMs);
    auto* camera = qobject_cast<TRVCameraPickerController*>(screen->presentedViewController());
    ASSERT_NE(camera, nullptr);
    png(QStringLiteral("goods-detail-camera"));
    ASSERT_TRUE(ui::user::tap(camera->shutterButton()));
    advance(TRVPageUtility::DelayMs);
    EXPECT_EQ(screen->presentedViewController(), nullptr) << "the camera closes";
    ASSERT_EQ(screen->selectedAssetsArray().size(), 9);
    // Still nine items, but the ninth is now the camera's photo. The number alone would not tell
    // the difference, hence the check of the selection's size just before.
    EXPECT_EQ(screen->photoCollectionView()->numberOfItems(0), 9) << "no add item with nine";
    EXPECT_EQ(opener.log.last(), QStringLiteral("count 0 9"));

    // Replaces the selection, the camera's photo included, with nine known assets. The comparison
    // after the deletion needs to know exactly which photos are left.
    screen->imagesPickerController(nullptr, assets);
    ui::user::settle();
    ASSERT_TRUE(ui::user::tap(screen->photoCollectionView()->cellForItem({0, 0})));
    advance(TRVPageUtility::DelayMs);
    auto* pager = qobject_cast<TRVImagesPreviewController*>(screen->presentedViewController());
    ASSERT_NE(pager, nullptr) << "with nine, every item is a photo";
    TRVPageUtility::dismissModalViewController(pager, false);
    advance(TRVPageUtility::DelayMs);

    // Deleting a photo shrinks the grid at once; the opener hears of it later.
    const qsizetype heard = opener.log.size();
    auto* first = static_cast<TRVGoodsPhotoCell*>(screen->photoCollectionView()->cellForItem({0, 0}));
    ASSERT_TRUE(ui::user::tap(first->deleteButton()));
    ui::user::settle();
    EXPECT_EQ(screen->selectedAssetsArray(), assets.mid(1));
    EXPECT_EQ(screen->photoCollectionView()->numberOfItems(0), 9) << "8 photos and the add item again";
    EXPECT_EQ(opener.log.size(), heard);
}

// A goods message carries pictures: the editor's picker offers the photos of
// the library without its videos, in the grid and in the albums' counts, so
// that no video is chosen only to be left out at upload.
TEST_F(GoodsDetailScreenTest, ThePhotoPickerOffersPhotosAlone)
{
    auto* screen = open(TRVGoodsDetailViewController::createDetailByOrderID(QStringLiteral("O110")));
    const QList<platform::PhotoAsset> photos = addPhotos(3);
    kits.photoLibrary.addVideo(QStringLiteral("VID_1003.MP4"), 8'000);
    // This video has an album to itself, which is why the album is listed with a count of 0:
    // leaving videos out empties the album but does not hide it.
    kits.photoLibrary.addVideo(QStringLiteral("c.mp4"), 8'000, QStringLiteral("视频"));
    TRVImagesPickerController* picker = openGoodsAlbum(screen);
    ASSERT_NE(picker, nullptr);
    TRVAssetsCollectionViewController* grid = pickerGrid(picker);
    ASSERT_NE(grid, nullptr);
    // Asserted because the list is an optional and reading it while empty is undefined behaviour.
    ASSERT_TRUE(grid->assets().has_value());
    EXPECT_EQ(*grid->assets(), photos) << "the saved photos without their video";
    auto* footer = qobject_cast<TRVAssetsSupplementaryView*>(
        grid->collectionView()->supplementaryView(ui::SupplementaryKind::Footer, 0));
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->label()->text(), QStringLiteral("3 张"));
    EXPECT_EQ(albumRows(picker), (QStringList{QStringLiteral("相机胶卷 3"), QStringLiteral("视频 0")}));
    png(QStringLiteral("goods-detail-picker-photos"));

    // Everything the grid offers can be sent.
    for (int item = 0; item < grid->collectionView()->numberOfItems(0); ++item)
        ASSERT_TRUE(ui::user::tap(grid->collectionView()->cellForItem({0, item})));
    ASSERT_TRUE(ui::user::tap(grid->toolbar()->findChild<ui::Button*>(QStringLiteral("pickerDoneButton"))));
    advance(TRVPageUtility::DelayMs);
    // Compares the order as well as the content: the photos were tapped from first to last and
    // must arrive that way.
    EXPECT_EQ(screen->selectedAssetsArray(), photos);
}

TEST_F(GoodsDetailScreenTest, AReceivedMessageShowsTheSenderAndOffersSharingOnlyWithSomethingToShare)
{
    // Text alone is enough to share. With neither text nor photos the right item must not be the
    // sharing one.
    const struct
    {
        const char* name;
        QString content;
        int files;
        bool share;
    } cases[] = {
        {"text and no photos", QStringLiteral("给你寄了[玫瑰]"), 0, true},
        {"neither text nor photos", QString(), 0, false},
    };
    // The screen's own request goes to a server that takes it and never answers, so
    // that only the answers below reach the screen.
    const SilentServer silent;
    ASSERT_TRUE(silent.listening());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* screen = open(TRVGoodsDetailViewController::showDetailWithWaybillID(QStringLiteral("612345678901"),
                                                                                  QStringLiteral("0")));
        EXPECT_TRUE(screen->loadingView()->isVisible());
        // Built by hand and given to the facade below, so the moment it arrives is the test's
        // choice and the loading state can be checked on both sides of it.
        TRVGoodsDetailOutputUIData answer;
        answer.setStatus(QStringLiteral("1"));
        answer.setWaybillID(QStringLiteral("612345678901"));
        answer.setSenderName(QStringLiteral("王小明"));
        answer.setContent(c.content);
        // Another page's answer, for another waybill, is not this screen's.
        TRVGoodsDetailOutputUIData other = answer;
        other.setWaybillID(QStringLiteral("699999999999"));
        facade.facade.handleCallback(&TRVDataControllerInterface::TRVDataController_GetGoodsDetailByWaybillIDDidFinished,
                                     &other);
        EXPECT_FALSE(screen->goodsDetailData().has_value());
        EXPECT_TRUE(screen->loadingView()->isVisible());
        // A stand-in for the ticket of the screen's own request.
        answer.setTicket(screen->answerTickets().hold(TRVAnswerTicket(0x600D0000)));
        facade.facade.handleCallback(&TRVDataControllerInterface::TRVDataController_GetGoodsDetailByWaybillIDDidFinished,
                                     &answer);
        EXPECT_FALSE(screen->loadingView()->isVisible());
        EXPECT_TRUE(screen->tipLabel()->isVisible());
        EXPECT_TRUE(screen->tipLabel()->text().contains(QStringLiteral("寄件人姓名：")));
        EXPECT_TRUE(screen->tipLabel()->text().contains(QStringLiteral("王小明")));
        // It starts where the message does, and its caption reads on the screen's grey.
        EXPECT_EQ(textFaultsOf("tipLabel"), QStringList());
        // Compares two truths, so one line serves both cases. A screen with no right item gives an
        // empty title, which counts as no sharing.
        EXPECT_EQ(rightTitle(screen) == QStringLiteral("分享"), c.share);
        EXPECT_FALSE(screen->inputTextView()->isVisible());
        if (c.share)
            png(QStringLiteral("goods-detail-received"));
        // Each case opens its own screen over the root, so this one leaves first. The clock is
        // moved on for the pop to take place before the next push.
        TRVPageUtility::popViewController(navigation, false);
        advance(TRVPageUtility::DelayMs);
    }
}

// The sender's line, a caption and the sender's name in rich text, stood in a
// frame of one line 20 high: a name at the longest a member can have took a
// second line, clipped above and below. The line is as high as its lines at
// its width, and the message starts under it.
TEST_F(GoodsDetailScreenTest, AReceivedMessageShowsTheLongestSenderWholeAboveTheMessage)
{
    const SilentServer silent;
    ASSERT_TRUE(silent.listening());
    // A Chinese and an English name differ in the width of their characters and in where a line
    // may break, so each gets a screen of its own.
    for (const auto script : {longest_values::Script::Simplified, longest_values::Script::English}) {
        const QString sender = longest_values::longestPersonName(script);
        SCOPED_TRACE(sender.toStdString());
        auto* screen = open(TRVGoodsDetailViewController::showDetailWithWaybillID(QStringLiteral("612345678901"),
                                                                                  QStringLiteral("0")));
        TRVGoodsDetailOutputUIData answer;
        answer.setStatus(QStringLiteral("1"));
        answer.setWaybillID(QStringLiteral("612345678901"));
        answer.setSenderName(sender);
        answer.setContent(QStringLiteral("给你寄了[玫瑰]"));
        answer.setTicket(screen->answerTickets().hold(TRVAnswerTicket(0x600D0001)));
        facade.facade.handleCallback(&TRVDataControllerInterface::TRVDataController_GetGoodsDetailByWaybillIDDidFinished,
                                     &answer);
        ui::user::settle();
        const ui::Label* tip = screen->tipLabel();
        ASSERT_TRUE(tip->isVisible());
        ASSERT_TRUE(tip->isRichText());
        // The label holds rich text, in which characters such as & and < stand escaped. Searching
        // for the plain name would miss one that contains them.
        EXPECT_TRUE(tip->text().contains(sender.toHtmlEscaped()));
        // Asks the label how high its text is at the width it was given. A frame lower than that
        // would cut off lines.
        EXPECT_LE(tip->heightForWidth(tip->width()), tip->height()) << "every line of the sender's in its frame";
        EXPECT_GE(tip->x(), 15);
        // QRect::right() is the last column inside the rectangle, x + width - 1, hence the extra
        // 1. With a view 320 wide the last column may be 304 at most, which leaves 15 free. The
        // bottom edge below is counted the same way.
        EXPECT_LE(tip->geometry().right(), screen->view()->width() - 15 - 1);
        EXPECT_GE(screen->outputTextView()->y(), tip->geometry().bottom() + 1) << "the message under the sender";
        EXPECT_EQ(textFaultsOf("tipLabel"), QStringList());
        png(QStringLiteral("goods-detail-longest-sender"));
        TRVPageUtility::popViewController(navigation, false);
        advance(TRVPageUtility::DelayMs);
    }
}

TEST_F(GoodsDetailScreenTest, ThePlaceholderFadesWithTheTextAndCodeTextIsReportedAsTyping)
{
    auto* screen = open(TRVGoodsDetailViewController::createDetailByOrderID(QStringLiteral("O108")));
    TRVPlaceholderTextView* input = screen->inputTextView();
    ASSERT_NE(input->placeHolderLabel(), nullptr);
    EXPECT_DOUBLE_EQ(input->placeholderAlpha(), 1.0);
    EXPECT_EQ(input->placeHolderLabel()->font().pixelSize(), 15) << "two points under the 17-point text";
    EXPECT_EQ(input->placeHolderLabel()->width(), input->width() - 16);
    // The hint and the counter read on the screen's grey.
    EXPECT_TRUE(screen->inputCountLabel()->isVisible());
    EXPECT_EQ(textFaultsOf("placeHolderLabel") + textFaultsOf("inputCountLabel"), QStringList());

    ASSERT_TRUE(startTyping(screen));
    ui::user::type(input, QStringLiteral("书"));
    // Half the fade must give a value strictly between the ends, which a jump to 0 would not. A
    // further full FadeMs then goes past the end, so the final value can be compared exactly.
    advance(TRVPlaceholderTextView::FadeMs / 2);
    EXPECT_GT(input->placeholderAlpha(), 0.0);
    EXPECT_LT(input->placeholderAlpha(), 1.0) << "it fades";
    advance(TRVPlaceholderTextView::FadeMs);
    EXPECT_DOUBLE_EQ(input->placeholderAlpha(), 0.0);
    // Removes the only character, and the hint comes back because the text is empty again.
    ui::user::pressKey(input, Qt::Key_Backspace);
    advance(TRVPlaceholderTextView::FadeMs);
    EXPECT_DOUBLE_EQ(input->placeholderAlpha(), 1.0);

    // Text put in by code reaches the delegate once, as typing would: the counter follows.
    struct Counting : ui::TextViewDelegate
    {
        int changes = 0;
        void didChange(ui::TextView*) override { ++changes; }
    } counting;
    // A view outside any screen, so the count shows what the text view itself reports, with no
    // screen in between. It is declared after its delegate and so destroyed before it.
    TRVPlaceholderTextView alone;
    alone.setDelegate(&counting);
    alone.setText(QStringLiteral("一箱苹果"));
    EXPECT_EQ(counting.changes, 1);
    // Replaces the text with two emoticons, 2 x 2 = 4, which leaves 26. The counter can only
    // follow if the change made by code reached the screen's delegate.
    input->setText(QStringLiteral("[微笑][微笑]"));
    EXPECT_EQ(screen->inputCountLabel()->text(), QStringLiteral("26"));
}

TEST_F(GoodsDetailScreenTest, TheTextEmoticonsStandInKeysOf80By47WithoutGaps)
{
    auto* screen = open(TRVGoodsDetailViewController::createDetailByOrderID(QStringLiteral("O109")));
    ASSERT_TRUE(startTyping(screen));
    ui::EmoticonKeyboardView* keyboard = switchToEmoticons(screen);
    ASSERT_NE(keyboard, nullptr);
    ASSERT_TRUE(ui::user::tap(keyboard->groupButton(1)));
    // The cells belong to the group on show and are replaced when another group is chosen, so this
    // list is used only up to the switch back to the pictures.
    const QList<ui::EmoticonKeyCell*> keys = keyboard->keyCells();
    ASSERT_GE(keys.size(), 3);
    EXPECT_EQ(keys.at(0)->geometry(), QRect(0, 0, 80, 47));
    EXPECT_EQ(keys.at(1)->geometry().left(), 80) << "no gap between keys";
    EXPECT_EQ(keys.last()->keyItem().textToInput, ui::EmoticonKeyboardView::DeleteKeyText) << "every page ends with delete";
    // The text keys stand on a grid; the segments meet at the divider of a
    // normal left and a selected right segment, and the other way round.
    const auto keysAt = [keyboard](QPoint point) {
        // Reads one pixel of a picture of the keyboard as drawn. The points are given in the key
        // area's coordinates and mapped, as the area need not start at the keyboard's corner.
        return keyboard->grab().toImage().pixelColor(keyboard->keyArea()->mapTo(keyboard, point));
    };
    // A key is 80 wide, so column 79 is the last of the first key, where the line is drawn, and
    // column 40 is its middle. Row 3 lies near the top edge.
    const QColor gridLine = keysAt(QPoint(79, 3));
    const QColor insideKey = keysAt(QPoint(40, 3));
    EXPECT_LT(gridLine.lightness() + 10, insideKey.lightness()) << "the grid between two keys";
    ASSERT_NE(keyboard->groupDivider(0), nullptr);
    EXPECT_EQ(keyboard->groupDivider(0)->image(), ui::Image::named(QStringLiteral("keyboard_segment_normal_selected")));
    png(QStringLiteral("goods-detail-text-emoticons"));

    // A press in the text group shows no enlarged key.
    ASSERT_TRUE(ui::user::touchDown(keyboard->keyArea(), keys.at(0)->geometry().center()));
    TRVEmoticonKeyPopupView* popup = TRVEmoticonKeyboardBuilder::popupView();
    // The popup may not have been made yet when no picture key was pressed before, so null counts
    // as not shown.
    EXPECT_TRUE(!popup || !popup->isVisible());
    ui::user::release();
    EXPECT_EQ(screen->inputTextView()->text(), keys.at(0)->keyItem().textToInput) << "typed as it stands";
    // A text emoticon counts by its characters, unlike a picture, which counts 2 whatever its key
    // text. One of five characters would leave 25.
    EXPECT_EQ(screen->inputCountLabel()->text(), QString::number(30 - keys.at(0)->keyItem().textToInput.size()));

    // Back to the pictures (whose keys replace the text keys): no grid, the other divider.
    ASSERT_TRUE(ui::user::tap(keyboard->groupButton(0)));
    EXPECT_EQ(keyboard->groupDivider(0)->image(), ui::Image::named(QStringLiteral("keyboard_segment_selected_normal")));
    // The same two points as before now have one colour, so the line went with the text group.
    EXPECT_EQ(keysAt(QPoint(79, 3)), keysAt(QPoint(40, 3))) << "no grid behind pictures";
}

} // namespace

// A photo that can no longer be read is left out of the message the order
// gets; the sender is told how many, whether the message goes up (a member) or
// is only stored (an order without a member yet).
TEST_F(GoodsDetailScreenTest, APhotoThatCannotBeSavedIsLeftOutAndTheSenderIsTold)
{
    // The member number alone parts the two ways: empty means stored only. The alert and the
    // stored draft must be the same in both.
    const struct
    {
        const char* name;
        const char* orderID;
        const char* userID;
    } cases[] = {{"stored only", "O108", ""}, {"uploaded", "O109", "M100"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QObject form;
        TRVGoodsDetailViewController* screen = nullptr;
        // The variable is declared outside because the macro runs its statement in a block of its
        // own. The test stops here if the helper fails fatally, before the pointer is used.
        ASSERT_NO_FATAL_FAILURE(screen = openWithAPhotoGone(form));

        screen->uploadGoodsDetailWithOrderID(QString::fromLatin1(c.orderID), QString::fromLatin1(c.userID));
        // The pictures are written on workers; the alert follows their last one.
        testing_support::waitForEvent([] {
            ui::user::settle();
            return !ui::user::choicesOnScreen().isEmpty();
        });
        // The choice has no title, so the text begins with the bar. Of the two photos picked one
        // is unreadable, hence 1.
        EXPECT_EQ(choiceTitles(), QStringList{QStringLiteral("|有1张照片未能保存，已略去")});
        png(QStringLiteral("goods-detail-photo-left-out-") + QString::fromLatin1(c.orderID));
        ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
        const auto stored = Draft::getDraftWithOrderID(QString::fromLatin1(c.orderID));
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->getImagesArray().size(), 1) << "the readable photo is kept";
        advance(TRVPageUtility::DelayMs);
        navigation->popToRootViewController(false);
        ui::user::settle();
        // Other tests use these order numbers too, so the draft is removed and cannot be taken for
        // theirs.
        Draft::deleteCacheWithOrderID(QString::fromLatin1(c.orderID));
    }
}

// The order form keeps its editor, whose photos are written on workers: when
// the application's window has gone before the last is written (the
// application closing on a placed order), the note of a photo left out has no
// window to be told in and opens none of its own, which nobody would close.
TEST_F(GoodsDetailScreenTest, APhotoLeftOutAfterTheWindowHasGoneOpensNoWindowOfItsOwn)
{
    QObject form;
    TRVGoodsDetailViewController* screen = nullptr;
    ASSERT_NO_FATAL_FAILURE(screen = openWithAPhotoGone(form));

    screen->uploadGoodsDetailWithOrderID(QStringLiteral("O108"), QString());
    // Closed straight after the hand-over, before the event loop runs again, so the result of the
    // writing finds no window. The editor is owned by the form and is still there to receive it.
    window.reset();
    // The draft is stored as the last picture is written, and the note follows at once.
    testing_support::waitForEvent([] {
        ui::user::settle();
        return Draft::getDraftWithOrderID(QStringLiteral("O108")).has_value();
    });
    // The wait ends with the draft stored, but the note comes after that. One more round lets a
    // window it might open appear before the search below.
    ui::user::settle();
    const auto stored = Draft::getDraftWithOrderID(QStringLiteral("O108"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->getImagesArray().size(), 1) << "the readable photo is kept";
    // Collects class names instead of a count, so that a failure says which window was opened.
    QStringList shown;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            shown << QString::fromLatin1(widget->metaObject()->className());
    EXPECT_EQ(shown, QStringList()) << "no window of the note's own";
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());
    Draft::deleteCacheWithOrderID(QStringLiteral("O108"));
}
