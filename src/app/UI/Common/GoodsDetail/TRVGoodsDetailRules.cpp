/*
 * Settles the goods editor's limits, flags, item counts and way back from plain values, keeping no
 * state between calls.
 */
#include "UI/Common/GoodsDetail/TRVGoodsDetailRules.h"

#include "UI/Common/WBTextView/WBTextStorage.h"

#include "text/TextEditing.h"

#include <algorithm>

namespace TRVGoodsDetailRules {

int countedLength(const QString& plain, const WBTextStorage& storage)
{
    return storage.getDisplayTextLength(plain);
}

int countedLength(const QString& plain)
{
    return countedLength(plain, WBTextStorage());
}

bool acceptsChange(const QString& text, int location, int length, const QString& replacement)
{
    // The limit is tested on the text as it would stand after the edit, so swapping one plain
    // character for another still passes at a count of exactly 30.
    return countedLength(ui::applyEdit(text, {location, length, replacement})) <= MaxLength;
}

QString counterText(const QString& plain)
{
    return QString::number(std::max(0, MaxLength - countedLength(plain)));
}

QString cutToLimit(const QString& plain)
{
    return countedLength(plain) > MaxLength ? plain.left(MaxLength) : plain;
}

Flags flagsForNewMessage()
{
    return {false, false, true};
}

Flags flagsForSentRow(const std::optional<QString>& uploadStatus)
{
    // An absent status equals neither string, so both flags stay false and the sender gets the
    // plain editor.
    return {uploadStatus == QStringLiteral("2"), uploadStatus == QStringLiteral("3"), true};
}

Flags flagsForReceived()
{
    return {true, false, false};
}

int numberOfItems(bool uploadSuccessed, bool isEditMode, int chosen, int serverFiles)
{
    if (uploadSuccessed)
        return serverFiles;
    // While editing, 3 chosen photos give 4 items, the last being "add"; 9 chosen give 9.
    if (isEditMode)
        return chosen < MaxPhotos ? chosen + 1 : chosen;
    return chosen;
}

double itemSide(double viewWidth)
{
    return (viewWidth - 50) / 4;
}

BackAction backAction(bool isEditMode, const QString& inputText, int chosenPhotos)
{
    if (!isEditMode)
        return BackAction::Pop;
    return !inputText.isEmpty() || chosenPhotos > 0 ? BackAction::DraftSheet : BackAction::GiveUp;
}

} // namespace TRVGoodsDetailRules
