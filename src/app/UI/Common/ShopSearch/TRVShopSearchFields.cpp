#include "UI/Common/ShopSearch/TRVShopSearchFields.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/ShopSearch/TRVShopSearchEngine.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/FontFitting.h"
#include "core/Image.h"
#include "core/Screen.h"
#include "core/View.h"
#include "core/WordBreaks.h"
#include "text/TextField.h"

#include <QFontMetricsF>

namespace {
constexpr qreal kShopSearchRegionFontSize = 14;
constexpr qreal kShopSearchSmallestRegionFontSize = 11;
constexpr int kShopSearchRegionLeft = 4;
// The district's room as designed (its arrow at 82, the split at 96), and the
// most it takes for a name whose word is wider.
constexpr int kShopSearchRegionRoom = 82 - ui::Screen::textClearance - kShopSearchRegionLeft;
constexpr int kShopSearchWidestRegionRoom = 180;
constexpr int kShopSearchArrowWidth = 12;
constexpr int kShopSearchArrowRight = 2;
constexpr int kShopSearchFieldGap = 10;
// The district's lines keep a text's clearance from the line's top, right
// under the navigation bar, and from its foot: two at the most.
constexpr int kShopSearchRegionTextHeight = TRVShopSearchFields::Height - 2 * ui::Screen::textClearance;
constexpr int kShopSearchMostRegionLines = 2;
} // namespace

TRVShopSearchFields TRVShopSearchFields::make(QWidget* root, int width, int bookWidth, int fieldGap,
                                              ui::TextFieldDelegate* delegate)
{
    TRVShopSearchFields made;
    auto* fields = new ui::View(root);
    fields->setBackgroundColor(Qt::white);
    fields->setGeometry(0, 0, width, Height);
    made.regionButton = new ui::Button(ui::Button::Type::Custom, fields);
    made.regionButton->setObjectName(QStringLiteral("regionButton"));
    made.regionLabel = new ui::Label(made.regionButton);
    made.regionLabel->setObjectName(QStringLiteral("regionLabel"));
    made.regionLabel->setFont(ui::Font::system(kShopSearchRegionFontSize));
    made.regionLabel->setTextAlignment(Qt::AlignCenter);
    made.regionLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    made.regionLabel->setNumberOfLines(0);
    auto* arrow = new ui::Label(QStringLiteral("▾"), made.regionButton);
    arrow->setTextColor(TRVShopSearchEngine::hintColor());
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* split = new ui::View(fields);
    split->setBackgroundColor(QColor(220, 220, 220));
    made.descTextField = new ui::TextField(fields);
    made.descTextField->setObjectName(QStringLiteral("descTextField"));
    made.descTextField->setPlaceholderText(TRVLocalizedString("地点/服务点名称"));
    made.descTextField->setDelegate(delegate);
    made.addressBookButton = new ui::Button(ui::Button::Type::Custom, fields);
    made.addressBookButton->setObjectName(QStringLiteral("addressBookButton"));
    made.addressBookButton->setImage(ui::Image::named(QStringLiteral("contact")));
    made.addressBookButton->setGeometry(width - bookWidth, 0, bookWidth, Height);

    // The line laid out with a district's room `room` wide: the arrow after
    // it, the split after the button, the keyword field in what is left.
    ui::Label* region = made.regionLabel;
    ui::Button* button = made.regionButton;
    ui::TextField* field = made.descTextField;
    const auto layOut = [=](int room) {
        const int arrowLeft = kShopSearchRegionLeft + room + ui::Screen::textClearance;
        const int buttonWidth = arrowLeft + kShopSearchArrowWidth + kShopSearchArrowRight;
        button->setGeometry(0, 0, buttonWidth, Height);
        region->setGeometry(kShopSearchRegionLeft, 0, room, Height);
        arrow->setGeometry(arrowLeft, 0, kShopSearchArrowWidth, Height);
        split->setGeometry(buttonWidth, 10, 1, Height - 20);
        field->setGeometry(buttonWidth + kShopSearchFieldGap, 8, width - buttonWidth - kShopSearchFieldGap - fieldGap,
                           Height - 16);
    };
    layOut(kShopSearchRegionRoom);
    // The user must read which district the search will use. A long one
    // ("聖方濟各堂區（路環）") takes a second line, parted between its words or
    // at its bracket, in a smaller size where it must; one whose word is wider
    // than the room at the least size ("积石山保安族东乡族撒拉族自治县") widens
    // the room, and the keyword field gives way.
    QObject::connect(region, &ui::Label::textChanged, region, [=] {
        const QFont font = ui::Font::system(kShopSearchRegionFontSize);
        const QStringList texts{region->text()};
        int room = kShopSearchRegionRoom;
        QFont fitted =
            ui::fontFittingLines(font, texts, room, kShopSearchRegionTextHeight, kShopSearchSmallestRegionFontSize);
        const auto whole = [&] {
            const int lines = qBound(1, int(kShopSearchRegionTextHeight / QFontMetricsF(fitted).height()),
                                     kShopSearchMostRegionLines);
            return ui::wrapsWhole(region->text(), fitted, room, lines);
        };
        while (!whole() && room < kShopSearchWidestRegionRoom) {
            room += 2;
            fitted =
                ui::fontFittingLines(font, texts, room, kShopSearchRegionTextHeight, kShopSearchSmallestRegionFontSize);
        }
        region->setFont(fitted);
        layOut(room);
    });
    return made;
}
