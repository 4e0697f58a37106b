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
#include "text/TextField.h"

namespace {
constexpr qreal kShopSearchRegionFontSize = 14;
constexpr qreal kShopSearchSmallestRegionFontSize = 11;
constexpr int kShopSearchRegionLeft = 4;
constexpr int kShopSearchArrowLeft = 82;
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
    made.regionButton->setGeometry(0, 0, 96, Height);
    made.regionLabel = new ui::Label(made.regionButton);
    made.regionLabel->setObjectName(QStringLiteral("regionLabel"));
    made.regionLabel->setFont(ui::Font::system(kShopSearchRegionFontSize));
    made.regionLabel->setTextAlignment(Qt::AlignCenter);
    made.regionLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* arrow = new ui::Label(QStringLiteral("▾"), made.regionButton);
    arrow->setTextColor(TRVShopSearchEngine::hintColor());
    arrow->setGeometry(kShopSearchArrowLeft, 0, 12, Height);
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The district's room ends a text's clearance short of the arrow, which
    // its mark starts; a long district ("聖安多尼堂區") reads whole in a
    // smaller size rather than cut or run up to the arrow.
    made.regionLabel->setGeometry(kShopSearchRegionLeft, 0,
                                  kShopSearchArrowLeft - ui::Screen::textClearance - kShopSearchRegionLeft, Height);
    ui::Label* region = made.regionLabel;
    QObject::connect(region, &ui::Label::textChanged, region, [region] {
        region->setFont(ui::fontFittingWidth(ui::Font::system(kShopSearchRegionFontSize), {region->text()}, region->width(),
                                             kShopSearchSmallestRegionFontSize));
    });
    auto* split = new ui::View(fields);
    split->setBackgroundColor(QColor(220, 220, 220));
    split->setGeometry(96, 10, 1, Height - 20);
    made.descTextField = new ui::TextField(fields);
    made.descTextField->setObjectName(QStringLiteral("descTextField"));
    made.descTextField->setPlaceholderText(TRVLocalizedString("地点/服务点名称"));
    made.descTextField->setGeometry(106, 8, width - 106 - fieldGap, Height - 16);
    made.descTextField->setDelegate(delegate);
    made.addressBookButton = new ui::Button(ui::Button::Type::Custom, fields);
    made.addressBookButton->setObjectName(QStringLiteral("addressBookButton"));
    made.addressBookButton->setImage(ui::Image::named(QStringLiteral("contact")));
    made.addressBookButton->setGeometry(width - bookWidth, 0, bookWidth, Height);
    return made;
}
