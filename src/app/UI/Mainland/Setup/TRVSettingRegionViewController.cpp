/*
 * Shows nine country tiles and keeps the tapped one's code in m_selectedCountryCode until the user
 * confirms. The constructor starts from the stored country, a tap changes only the member and
 * redraws the tiles, and done() writes it to DCManager. What follows depends on the first-start
 * flag: either the delegate is told, or m_pick stores the code and pops the screen.
 */
#include "UI/Mainland/Setup/TRVSettingRegionViewController.h"

#include "UI/Common/Base/TRVColors.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "Persistence/TRVPersistentManager.h"

#include "collection/CollectionViewCell.h"
#include "controllers/NavigationItem.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Screen.h"
#include "core/TextMeasure.h"
#include "core/View.h"

namespace {

const QString kCellIdentifier = QStringLiteral("CountryCellIdentifier_");

const QColor kOther(109, 109, 114);
// Has to equal the length of both country lists, which are read by tile number.
constexpr int kTiles = 9;

} // namespace

TRVSettingRegionViewController::TRVSettingRegionViewController(QObject* parent)
    : TRVBaseViewController(parent)
{
    navigationItem()->setTitle(TRVLocalizedString("设置所在区域"));
    m_countryArray = {TRVLocalizedString("中国大陆"), TRVLocalizedString("台湾"),     TRVLocalizedString("香港"),
                      TRVLocalizedString("澳门"),     TRVLocalizedString("韩国"),     TRVLocalizedString("日本"),
                      TRVLocalizedString("马来西亚"), TRVLocalizedString("美国"),     TRVLocalizedString("新加坡")};
    // Runs parallel to the names above, in display order rather than code order: tile 4 is 韩国 with
    // code 6, tile 5 is 日本 with code 5 and tile 7 is 美国 with code 4. Move a name and its code
    // together.
    m_countryCodeArray = {0, 1, 2, 3, 6, 5, 7, 4, 8};
    m_selectedCountryCode = DCManager().countryCode();
}

void TRVSettingRegionViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    addRightBarButton(TRVLocalizedString("完成"), this, [this] { done(); });

    m_countryCVC = new ui::CollectionView(view());
    m_countryCVC->setObjectName(QStringLiteral("countryCVC"));
    m_countryCVC->setGeometry(view()->rect());
    // Three tiles in a row need 3 * 96 + 2 * 5 between them + 2 * 5 at the sides = 308. The frame,
    // label and mark in cellForItem are laid out for this same 96 by 100.
    m_countryCVC->setItemSize(QSize(96, 100));
    m_countryCVC->setSectionInset(QMargins(5, 5, 5, 5));
    m_countryCVC->setMinimumInteritemSpacing(5);
    m_countryCVC->setMinimumLineSpacing(5);
    for (int i = 0; i < kTiles; ++i) {
        // With an identifier per tile, a reused cell comes back only to the tile number it was
        // registered for.
        const QString identifier = kCellIdentifier + QString::number(i);
        m_countryCVC->registerCell(identifier, [identifier] { return new ui::CollectionViewCell(identifier); });
    }
    m_countryCVC->setDataSource(this);
    m_countryCVC->setDelegate(this);
}

void TRVSettingRegionViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    if (m_countryCVC)
        m_countryCVC->reloadData();
}

int TRVSettingRegionViewController::numberOfItems(ui::CollectionView*, int)
{
    return kTiles;
}

ui::CollectionViewCell* TRVSettingRegionViewController::cellForItem(ui::CollectionView* view,
                                                                     const ui::IndexPath& path)
{
    const int n = path.row;
    ui::CollectionViewCell* cell = view->dequeueReusableCell(kCellIdentifier + QString::number(n));
    QWidget* content = cell->contentView();
    // A reused cell still holds the label and perhaps the mark of its last showing. Without this
    // they would pile up, and a tile no longer chosen would keep its mark.
    for (ui::Label* old : content->findChildren<ui::Label*>(Qt::FindDirectChildrenOnly))
        delete old;
    for (ui::ImageView* old : content->findChildren<ui::ImageView*>(Qt::FindDirectChildrenOnly))
        delete old;
    const bool chosen = m_countryCodeArray.value(n) == m_selectedCountryCode;
    const QColor colour = chosen ? TRVColors::kRed : kOther;

    // The frame is made once and kept, only its border colour changing. As the older sibling it
    // stays beneath the label and mark added after it.
    auto* frame = content->findChild<ui::View*>(QStringLiteral("tileFrame"));
    if (!frame) {
        frame = new ui::View(content);
        frame->setObjectName(QStringLiteral("tileFrame"));
        frame->setGeometry(0, 0, 96, 100);
    }
    ui::Layer layer;
    layer.backgroundColor = Qt::white;
    layer.borderWidth = 1;
    layer.borderColor = colour;
    frame->setLayer(layer);

    const QString name = m_countryArray.value(n);
    auto* label = new ui::Label(name, content);
    label->setObjectName(QStringLiteral("countryLabel"));
    // The name keeps clear of the tile's border: one too wide for a line within
    // it ("Hong Kong") takes the label's second line, and a word too wide for
    // a line ("Singapore") a smaller size, a pixel short of the label's width
    // for the smoothing at its letters' edges.
    constexpr int inset = ui::Screen::textClearance + 1;
    label->setGeometry(inset, 30, 96 - 2 * inset, 42);
    label->setTextAlignment(Qt::AlignCenter);
    label->setNumberOfLines(2);
    QString widest;
    // A line can break only between words here, so the widest single word decides the font size. A
    // name without spaces counts as one word.
    for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (ui::textAdvance(word, ui::Font::system(17)) > ui::textAdvance(widest, ui::Font::system(17)))
            widest = word;
    }
    label->setFont(ui::Font::systemFitting(17, widest, label->width() - 2));
    label->setTextColor(colour);
    label->show();
    if (chosen) {
        auto* mark = new ui::ImageView(ui::Image::named(QStringLiteral("setting_region_selected")), content);
        mark->setObjectName(QStringLiteral("selectedMark"));
        // Sits flush in the bottom right corner: 49 + 47 = 96 and 62 + 38 = 100.
        mark->setGeometry(49, 62, 47, 38);
        mark->show();
    }
    return cell;
}

void TRVSettingRegionViewController::didSelectItem(ui::CollectionView* view, const ui::IndexPath& path)
{
    m_selectedCountryCode = m_countryCodeArray.value(path.row);
    // Redraws the tiles so that the former choice loses its red border and mark as the new one
    // gains them.
    view->reloadData();
}

void TRVSettingRegionViewController::done()
{
    // No tile has a code above 8, so this can stop only a stored code taken over by the
    // constructor and never changed by a tap.
    if (m_selectedCountryCode > 11)
        return;
    if (TRVPersistentManager::getInstance().m_isFirstStartUp()) {
        // Stored before the delegate is told, so that whatever it opens next already finds the new
        // country.
        DCManager().setCountryCode(m_selectedCountryCode);
        if (m_delegate)
            m_delegate->finishedSettingCountry();
        return;
    }
    m_pick.handOverAndPop(this, [this] { DCManager().setCountryCode(m_selectedCountryCode); });
}
