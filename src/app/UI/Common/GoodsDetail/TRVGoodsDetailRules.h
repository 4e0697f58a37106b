#pragma once

#include <QString>

#include <optional>

class WBTextStorage;

// The goods-detail editor's rules, apart from its widgets: the counted
// length of the message and its limit, the counter, how each way of opening
// sets the screen's flags, the photo grid's items, and where "back" leads.
namespace TRVGoodsDetailRules {

inline constexpr int MaxLength = 30;
inline constexpr int MaxPhotos = 9;

// The message's counted length: an emoticon key counts two, other characters one.
int countedLength(const QString& plain);
int countedLength(const QString& plain, const WBTextStorage& storage);
// Whether the text after replacing `length` characters at `location` stays within the limit.
bool acceptsChange(const QString& text, int location, int length, const QString& replacement);
// The remaining characters, never below 0.
QString counterText(const QString& plain);
// A text over the limit cut to its first MaxLength characters (others as they are).
QString cutToLimit(const QString& plain);

struct Flags
{
    bool uploadSuccessed = true;
    bool isReUpload = false;
    bool isSender = true;
    friend bool operator==(const Flags&, const Flags&) = default;
};
// A sender's new message for an order (createDetail, createDetailByOrderID).
Flags flagsForNewMessage();
// A row of the sent list: "2" uploaded (shown from the server), "3" failed (offered again).
Flags flagsForSentRow(const std::optional<QString>& uploadStatus);
// A received message (by waybill).
Flags flagsForReceived();

// The photo grid's items: the server's files once uploaded; while editing the
// chosen photos and an "add" item until MaxPhotos are chosen.
int numberOfItems(bool uploadSuccessed, bool isEditMode, int chosen, int serverFiles);
// The side of a grid item on a view of that width.
double itemSide(double viewWidth);

enum class BackAction
{
    Pop,        // showing, not editing: leave
    DraftSheet, // something typed or chosen: ask whether to delete the draft
    GiveUp      // nothing to lose: tell the delegate and leave
};
BackAction backAction(bool isEditMode, const QString& inputText, int chosenPhotos);

} // namespace TRVGoodsDetailRules
