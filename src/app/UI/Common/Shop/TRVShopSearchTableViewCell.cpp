/*
 * Shows a search-history entry as a title with its region below, growing the row when the title
 * wraps. A table asks the static `height` for the row's size, and `layoutSubviews` then places the
 * labels; both measure through `textHeight`, so that the space reserved fits the text.
 */
#include "UI/Common/Shop/TRVShopSearchTableViewCell.h"

#include "UI/Common/Base/TRVGrowingText.h"
#include "UI/Common/Shop/TRVShopRules.h"

#include "controls/Label.h"
#include "core/Font.h"

namespace {

// The standard row's frames (its text a line of 21 from 11, the region a line
// of 16 under it, 13 below that), which a taller text keeps above and below.
constexpr int kStandardHeight = TRVShopSearchTableViewCell::StandardHeight;
constexpr int kTextTop = 11;
constexpr int kTextLine = 21;
constexpr int kGap = 1;
constexpr int kRegionLine = 16;
// Must agree with the margins the base class gives the title, or `height` would count lines for
// another width than the label has.
constexpr int kSideMargin = 15;
constexpr int kTextSize = 17;

int textHeight(const QString& text, int width)
{
    return TRVGrowingText::height(text, ui::Font::system(kTextSize), width, kTextLine);
}

} // namespace

int TRVShopSearchTableViewCell::height(const QString& entry, int width)
{
    const int text = textHeight(TRVShopRules::splitHistoryEntry(entry).text, width - 2 * kSideMargin);
    // A title 42 high adds 21 to the standard 62, giving 83; a title of one line stays at 62.
    return qMax(kStandardHeight, kStandardHeight + text - kTextLine);
}

TRVShopSearchTableViewCell::TRVShopSearchTableViewCell()
    : ui::TableViewCell(Style::Subtitle, reuseIdentifier())
{
    textLabel()->setFont(ui::Font::system(kTextSize));
    textLabel()->setNumberOfLines(0);
}

void TRVShopSearchTableViewCell::setHistoryEntry(const QString& entry)
{
    const TRVShopRules::HistoryParts parts = TRVShopRules::splitHistoryEntry(entry);
    textLabel()->setText(parts.text);
    detailTextLabel()->setText(parts.region);
    // Laid at once, so a reused row takes frames for its new text even when its size is unchanged.
    layoutSubviews();
}

void TRVShopSearchTableViewCell::layoutSubviews()
{
    // The base goes first because the title's width and both labels' left edges are read from its
    // layout; a one-line title keeps the base's frames.
    ui::TableViewCell::layoutSubviews();
    ui::Label* text = textLabel();
    const int lines = textHeight(text->text(), text->width());
    if (lines <= kTextLine)
        return;
    text->setGeometry(text->x(), kTextTop, text->width(), lines);
    ui::Label* region = detailTextLabel();
    region->setGeometry(region->x(), kTextTop + lines + kGap, region->width(), kRegionLine);
}
