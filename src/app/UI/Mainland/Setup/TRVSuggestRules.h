#pragma once

#include <QString>
#include <QStringList>

// The widget-free rules of the feedback form.
namespace TRVSuggestRules {

constexpr int MaxLength = 300;
constexpr int ContactMaxLengthHMT = 11;

// The prompt the text view shows until the user writes.
QString prompt();
// The ten feedback types; a type is sent as its position plus one.
QStringList typeNames();
QString typeCode(int position);
// "还可输入%d字".
QString remainingText(int remaining);

struct Edit
{
    bool accepted = true;
    int remaining = MaxLength; // what the counter shows after the edit
};
// An edit of the feedback text: refused whole (counter at 0) when it would pass 300
// UTF-16 units with something inserted; else accepted with the room left.
Edit editText(const QString& text, int location, int length, const QString& replacement);
// The contact field takes at most 11 characters in region type 1, any number elsewhere.
bool contactEditAccepted(int regionType, const QString& text, int location, int length, const QString& replacement);

// What is sent as the feedback text: the prompt, never touched, is no feedback.
QString feedbackText(const QString& shown, bool promptShown);

} // namespace TRVSuggestRules
