// The goods message's rules without widgets: the counted length with its
// emoticons, the limit of 30, the counter, the flags of each way of opening,
// the photo grid's items, where back leads, and the zooming view's limits.
#include "UI/Common/GoodsDetail/TRVGoodsDetailRules.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailShareView.h"
#include "UI/Common/ImagePicker/TRVImageZoomRules.h"
#include "UI/Common/WBTextView/WBTextStorage.h"
#include "UI/Common/WBTextView/WBTextView.h"

#include "TestSupport.h"

#include "controls/ImageView.h"
#include "testing/Snapshot.h"
#include "core/Font.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <cfloat>

namespace {

namespace GoodsRules = TRVGoodsDetailRules;
namespace Zoom = TRVImageZoomRules;

// Built on first use and kept until the program ends, so a storage may refer to it for as long as
// it likes. Only the WBTextStorage test passes this table. The view and the goods rules are given
// none here, so their cases rely on the keys they know by themselves.
const TRVEmoticonKeys& keys()
{
    static const TRVEmoticonKeys table({{QStringLiteral("[微笑]"), QStringLiteral("emoticons/emoticon_smile")},
                                        {QStringLiteral("[OK]"), QStringLiteral("emoticons/emoticon_ok")},
                                        {QStringLiteral("[玫瑰]"), QStringLiteral("emoticons/emoticon_rose")}});
    return table;
}

// Two lengths are compared for each text. In the shown length a picture is one character, in the
// counted length it is two, and all other characters are one in both.
TEST(EmoticonText, AKnownKeyCountsTwoAndAnythingElseCountsEveryCharacter)
{
    const WBTextStorage storage(keys());
    // For example "箱子里是[玫瑰]和书" has six plain characters and one key: 6 + 1 = 7 shown and 6 + 2 = 8
    // counted. In "[微笑][开心][OK]" the middle name is no key and keeps its four characters: 1 + 4 +
    // 1 = 6 and 2 + 4 + 2 = 8.
    const struct
    {
        const char* text;
        int shown;
        int counted;
    } cases[] = {
        {"", 0, 0},
        {"ab[微笑]", 3, 4},
        {"[微笑][微笑]", 2, 4},
        {"[OK]", 1, 2},
        {"[ok]", 4, 4},                 // keys are exact
        {"[开心]", 4, 4},               // a bracketed name that is not a key
        {"[微 笑]", 5, 5},              // a blank is outside the pattern
        {"[[微笑]]", 3, 4},             // the key inside still counts as one picture
        {"[微笑", 3, 3},
        {"箱子里是[玫瑰]和书", 7, 8},
        {"[微笑][开心][OK]", 6, 8},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(storage.displayTextLength(text), c.shown);
        EXPECT_EQ(storage.getDisplayTextLength(text), c.counted);
    }
    // The segments keep the order of the text, and the flag marks those that are pictures.
    EXPECT_EQ(storage.segments(QStringLiteral("a[微笑][玫瑰]b")),
              (QList<WBTextStorage::Segment>{{QStringLiteral("a"), false},
                                             {QStringLiteral("[微笑]"), true},
                                             {QStringLiteral("[玫瑰]"), true},
                                             {QStringLiteral("b"), false}}))
        << "two neighbouring emoticons stay two pictures";
    // isEmoji() is called without a table, so it checks the bracket pattern alone: [abc] passes
    // though it is no key in the table above, and it may stand anywhere in the text. A blank
    // inside the brackets or an empty text fails.
    EXPECT_TRUE(WBTextStorage::isEmoji(QStringLiteral("x[abc]")));
    EXPECT_FALSE(WBTextStorage::isEmoji(QStringLiteral("[a b]")));
    EXPECT_FALSE(WBTextStorage::isEmoji(QString()));
}

TEST(EmoticonText, TheViewDrawsKeysAsPicturesAndGivesTheKeysBackAsText)
{
    WBTextView view;
    // A picture's side is one and a half times the font size: 17 x 1.5 = 25.5 and 15 x 1.5 = 22.5.
    const struct
    {
        qreal font;
        qreal side;
    } sizes[] = {{17, 25.5}, {15, 22.5}};
    for (const auto& c : sizes) {
        SCOPED_TRACE(c.font);
        view.setFont(ui::Font::system(c.font));
        EXPECT_DOUBLE_EQ(view.attachmentSide(), c.side);
    }
    const QString text = QStringLiteral("书[微笑][玫瑰][开心]");
    view.setText(text);
    EXPECT_EQ(view.attachmentCount(), 2) << "two neighbouring emoticons, two pictures; [开心] is no key";
    EXPECT_EQ(view.text(), text) << "the plain text is the keys, not the pictures";
    // The counted length again: one character, two pictures at two each, and the four characters
    // of [开心], 9 in all.
    EXPECT_EQ(view.textLenght(), 1 + 2 + 2 + 4);

    // A selection over both pictures copies both keys.
    QTextCursor cursor = view.textCursor();
    // Positions count each picture as one character. 书 ends at 1 and the two pictures at 2 and 3,
    // so 1 to 3 covers both, although their keys are eight characters long.
    cursor.setPosition(1);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    view.setTextCursor(cursor);
    // The keys are returned and also placed on the clipboard, which the next line reads back.
    EXPECT_EQ(view.copyToPasteboard(), QStringLiteral("[微笑][玫瑰]"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("[微笑][玫瑰]"));

    view.setText(QStringLiteral("plain"));
    EXPECT_EQ(view.attachmentCount(), 0) << "replacing the whole text leaves no old picture behind";
    EXPECT_EQ(view.textLenght(), 5);
}

// The change is judged by the text it would lead to: the given range is replaced first, then the
// result is counted with emoticons as two.
TEST(GoodsDetailRules, EveryChangeIsCheckedAgainstTheLimitOf30)
{
    const QString smile = QStringLiteral("[微笑]");
    const QString twentyNine(29, QLatin1Char('x'));
    // Location and length are positions in the plain text, where [微笑] takes four characters.
    // Fourteen of them end at 56 but count 28, so one more gives exactly 30 and is accepted;
    // fifteen end at 60 and count 30, so the next would give 32. Replacing four of 30 characters
    // by an emoticon gives 26 + 2 = 28.
    const struct
    {
        const char* name;
        QString text;
        int location;
        int length;
        QString replacement;
        bool accepted;
    } cases[] = {
        {"typing up to exactly 30", twentyNine, 29, 0, QStringLiteral("y"), true},
        {"one more than 30", QString(30, QLatin1Char('x')), 30, 0, QStringLiteral("y"), false},
        {"an emoticon on 28 fills it", QString(28, QLatin1Char('x')), 28, 0, smile, true},
        {"an emoticon on 29 is one too many", twentyNine, 29, 0, smile, false},
        {"fifteen emoticons fill the message", smile.repeated(14), 56, 0, smile, true},
        {"a sixteenth is refused", smile.repeated(15), 60, 0, smile, false},
        {"a name that is no key counts its four characters", QString(27, QLatin1Char('x')), 27, 0,
         QStringLiteral("[开心]"), false},
        {"replacing a selection counts the result", QString(30, QLatin1Char('x')), 0, 4, smile, true},
        {"deleting is always allowed", QString(30, QLatin1Char('x')), 29, 1, QString(), true},
        {"a paste over the limit", QStringLiteral("abc"), 3, 0, QString(28, QLatin1Char('z')), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GoodsRules::acceptsChange(c.text, c.location, c.length, c.replacement), c.accepted);
    }
}

TEST(GoodsDetailRules, TheCounterShowsWhatIsLeftAndALongTextIsCutTo30Characters)
{
    // The counter is 30 less the counted length and stops at 0, so 33 characters show "0" and not
    // "-3". The cut goes by plain characters and may split a key: sixteen emoticons are 64
    // characters, and the first 30 are seven whole keys and "[微".
    const struct
    {
        QString text;
        QString counter;
        QString cut;
    } cases[] = {
        {QString(), QStringLiteral("30"), QString()},
        {QStringLiteral("[微笑]"), QStringLiteral("28"), QStringLiteral("[微笑]")},
        {QString(30, QLatin1Char('x')), QStringLiteral("0"), QString(30, QLatin1Char('x'))},
        {QString(33, QLatin1Char('x')), QStringLiteral("0"), QString(30, QLatin1Char('x'))},
        {QStringLiteral("[微笑]").repeated(16), QStringLiteral("0"), QStringLiteral("[微笑]").repeated(16).left(30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(GoodsRules::counterText(c.text), c.counter);
        EXPECT_EQ(GoodsRules::cutToLimit(c.text), c.cut);
        // The cut text also keeps within the limit when counted: the seven keys and two loose
        // characters come to 7 x 2 + 2 = 16.
        EXPECT_LE(GoodsRules::countedLength(GoodsRules::cutToLimit(c.text)), GoodsRules::MaxLength);
    }
}

TEST(GoodsDetailRules, EachWayOfOpeningSetsTheFlags)
{
    using F = GoodsRules::Flags;
    // Status "2" sets the first flag and "3" the second. Status "1" and a missing status set
    // neither, just like a new message. The third flag is off only for a received message.
    const struct
    {
        const char* name;
        F flags;
        F expected;
    } cases[] = {
        {"a new message for an order", GoodsRules::flagsForNewMessage(), F{false, false, true}},
        {"a sent row uploaded", GoodsRules::flagsForSentRow(QStringLiteral("2")), F{true, false, true}},
        {"a sent row whose upload failed", GoodsRules::flagsForSentRow(QStringLiteral("3")), F{false, true, true}},
        {"a sent row uploading", GoodsRules::flagsForSentRow(QStringLiteral("1")), F{false, false, true}},
        {"a sent row without status", GoodsRules::flagsForSentRow(std::nullopt), F{false, false, true}},
        {"a received message", GoodsRules::flagsForReceived(), F{true, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.flags, c.expected);
    }
}

TEST(GoodsDetailRules, TheGridShowsAnAddItemUntilNinePhotosAndBackAsksOnlyWhenSomethingWouldBeLost)
{
    // While editing, the grid holds the chosen photos and the add item, so 8 photos make 9 items,
    // but 9 photos stay 9 because the add item is gone. Without editing, the chosen photos alone
    // are counted, and for an uploaded message the files replace them: 3 chosen and 5 files give
    // 5.
    const struct
    {
        bool uploaded;
        bool editing;
        int chosen;
        int files;
        int items;
    } grid[] = {
        {false, true, 0, 0, 1}, {false, true, 8, 0, 9}, {false, true, 9, 0, 9},
        {false, false, 3, 0, 3}, {true, false, 3, 5, 5}, {true, false, 0, 0, 0},
    };
    for (const auto& c : grid) {
        SCOPED_TRACE(testing::Message() << c.uploaded << c.editing << c.chosen << c.files);
        EXPECT_EQ(GoodsRules::numberOfItems(c.uploaded, c.editing, c.chosen, c.files), c.items);
    }
    // The half point is kept; the side is not rounded to whole points.
    EXPECT_DOUBLE_EQ(GoodsRules::itemSide(320), 67.5);

    using B = GoodsRules::BackAction;
    // Without editing, back simply leaves, whatever the message holds. While editing, a text or a
    // single photo is enough to bring up the draft sheet; with neither there is nothing to keep.
    const struct
    {
        bool editing;
        QString text;
        int photos;
        B action;
    } back[] = {
        {false, QStringLiteral("文字"), 2, B::Pop},
        {true, QString(), 0, B::GiveUp},
        {true, QStringLiteral("书"), 0, B::DraftSheet},
        {true, QString(), 1, B::DraftSheet},
    };
    for (const auto& c : back) {
        SCOPED_TRACE(testing::Message() << c.editing << c.text.toStdString() << c.photos);
        EXPECT_EQ(GoodsRules::backAction(c.editing, c.text, c.photos), c.action);
    }
}

TEST(GoodsDetailShareView, PhotosFillTheFirstFramesInRoundBordersAndPlaceholdersTheRest)
{
    // The frames are worked out from the index and the view's size alone, so they can be checked
    // before a view exists.
    const QRectF first = TRVGoodsDetailShareView::frameRect(0, QSizeF(320, 460));
    EXPECT_NEAR(first.center().x(), 144, 0.5);
    EXPECT_NEAR(first.center().y(), 201, 0.5);
    EXPECT_EQ(first.size(), QSizeF(150, 150));
    EXPECT_EQ(TRVGoodsDetailShareView::frameRect(8, QSizeF(320, 460)).size(), QSizeF(46, 46));

    TRVGoodsDetailOutputUIData message;
    message.setSenderName(QStringLiteral("王先生"));
    // Three files, so frames 0 to 2 are photo frames and the others keep placeholders.
    QList<TRVGoodsDetailImageOutputUIData> files;
    for (int i = 0; i < 3; ++i) {
        TRVGoodsDetailImageOutputUIData file;
        file.setImageUrl(QStringLiteral("http://127.0.0.1:9/none/%1.jpg").arg(i));
        files << file;
    }
    message.setFileList(files);
    TRVGoodsDetailShareView view(message);
    // The same size as is passed to frameRect() in this test; with another one the frames compared
    // below would not match.
    view.resize(320, 460);
    view.show();
    for (int i = 0; i < TRVGoodsDetailShareView::FrameCount; ++i) {
        SCOPED_TRACE(i);
        auto* image = qobject_cast<ui::ImageView*>(view.viewWithTag(TRVGoodsDetailShareView::imageTag(i)));
        ASSERT_NE(image, nullptr);
        const bool photo = i < 3;
        EXPECT_EQ(image->layer().borderWidth, photo ? 3 : 0);
        // A radius of half the width turns the square image into a circle.
        EXPECT_DOUBLE_EQ(image->layer().cornerRadius, photo ? image->width() / 2.0 : 0);
        EXPECT_FALSE(image->image().isNull()) << "a placeholder until a photo arrives";
        // The image's parent carries the frame, so the geometry is compared there, rounded to
        // whole points as widgets need.
        EXPECT_EQ(image->parentWidget()->geometry(), TRVGoodsDetailShareView::frameRect(i, QSizeF(320, 460)).toRect());
    }

    // A photo's ring glows white beyond its frame; a placeholder's does not.
    // The glow is measured against the same picture with the glow taken away,
    // since the placeholders are picked at random and differ from view to view.
    const QImage glowing = view.grab().toImage();
    for (int i = 0; i < TRVGoodsDetailShareView::FrameCount; ++i) {
        SCOPED_TRACE(i);
        const bool photo = i < 3;
        // Only photo frames have this widget, so finding none is the expected result for a
        // placeholder.
        auto* glow = view.findChild<QWidget*>(QStringLiteral("shareFrame%1Shadow").arg(i));
        EXPECT_EQ(glow != nullptr, photo);
        if (!glow)
            continue;
        glow->hide();
        const QImage unlit = view.grab().toImage();
        // Shown again at once, so that in the next round the two pictures differ by a single glow.
        glow->show();
        const QRect frame = TRVGoodsDetailShareView::frameRect(i, QSizeF(320, 460)).toRect();
        // Three points left of the frame at half its height, on ground that the photo itself does
        // not cover.
        const QPoint outside(frame.left() - 3, frame.center().y());
        EXPECT_GT(glowing.pixelColor(outside).lightness() - unlit.pixelColor(outside).lightness(), 10)
            << "the glow lights the ground around the photo";
    }
    EXPECT_TRUE(ui::saveViewPng(&view, testing_support::outputFolder() + QStringLiteral("/goods-share-glow.png")));
}

TEST(ImageZoomRules, LimitsFitTheWholePhotoAndOnlyAZoomablePhotoGoesToTwice)
{
    // The minimum is the smaller of the two ratios of view to photo: for 640 x 480 in 320 x 480
    // they are 0.5 and 1, so 0.5. The maximum is twice that, or the minimum itself if the photo is
    // not zoomable. A small photo is enlarged to fit: 160 x 120 gives 2 and 4. An empty size has
    // no ratio and gives 1 for both.
    const struct
    {
        QSizeF bounds;
        QSizeF image;
        bool zoomable;
        double minimum;
        double maximum;
    } cases[] = {
        {{320, 480}, {640, 480}, true, 0.5, 1.0},
        {{320, 480}, {320, 960}, true, 0.5, 1.0},
        {{320, 480}, {160, 120}, true, 2.0, 4.0},
        {{320, 480}, {640, 480}, false, 0.5, 0.5},
        {{320, 480}, {0, 0}, true, 1.0, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.image.width() << "x" << c.image.height() << " " << c.zoomable);
        const Zoom::Limits limits = Zoom::zoomLimits(c.bounds, c.image, c.zoomable);
        EXPECT_DOUBLE_EQ(limits.minimum, c.minimum);
        EXPECT_DOUBLE_EQ(limits.maximum, c.maximum);
    }
}

TEST(ImageZoomRules, ASizeChangeKeepsTheCentrePointAndTheScaleWithinTheNewLimits)
{
    // A scale at the old minimum is remembered as being at the minimum, not as a number. The
    // second case shows the difference: about 0.5 would be allowed between 0.4 and 0.8, yet 0.4
    // comes back. Any other scale is held within the new limits, so 0.9 becomes 0.8 and 0.7 stays.
    const struct
    {
        const char* name;
        double scale;
        double oldMinimum;
        Zoom::Limits newLimits;
        double restored;
    } scales[] = {
        {"at the minimum: stays at the new minimum", 0.5, 0.5, {0.75, 1.5}, 0.75},
        {"within rounding of the minimum counts as at it", 0.5 + double(FLT_EPSILON) / 2, 0.5, {0.4, 0.8}, 0.4},
        {"zoomed in: kept", 0.9, 0.5, {0.4, 0.8}, 0.8},
        {"zoomed in within the new limits", 0.7, 0.5, {0.4, 1.2}, 0.7},
    };
    for (const auto& c : scales) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(Zoom::restoredScale(Zoom::rememberedScale(c.scale, c.oldMinimum), c.newLimits), c.restored);
    }

    // The offset is the scaled point less half the view, held between 0 and the content's size
    // less the view's. The first case gives 400 - 160 = 240 and 300 - 240 = 60. In the third, 630
    // and 350 are cut back to 800 - 320 = 480 and 600 - 480 = 120. Content smaller than the view
    // has no room to scroll, so the offset is 0.
    const struct
    {
        const char* name;
        QPointF point;
        double scale;
        QSizeF bounds;
        QSizeF content;
        QPointF offset;
    } offsets[] = {
        {"the point goes to the middle", {400, 300}, 1.0, {320, 480}, {800, 600}, {240, 60}},
        {"not before the start", {50, 50}, 1.0, {320, 480}, {800, 600}, {0, 0}},
        {"not past the end", {790, 590}, 1.0, {320, 480}, {800, 600}, {480, 120}},
        {"a content smaller than the view stays at 0", {100, 100}, 0.5, {320, 480}, {100, 100}, {0, 0}},
    };
    for (const auto& c : offsets) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Zoom::restoredOffset(c.point, c.scale, c.bounds, c.content), c.offset);
    }
}

} // namespace
