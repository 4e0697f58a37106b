#pragma once

#include "overlays/AlertOwner.h"

#include <QString>

// The question before a call: "取消" and "呼叫"; "呼叫" opens "tel://<number>".
// Service points ask with an empty title and the number as message; the
// courier screens with the number as title. Without a number nothing is asked.
// The question is its owner's (the screen that offers the call): it goes,
// unanswered, when that screen leaves, so that nobody calls a number another
// member was shown.
namespace TRVCallAlert {

// Opens "tel://<number>".
void dial(const QString& number);
void offer(const ui::AlertOwner& owner, const QString& title, const QString& message, const QString& number);

} // namespace TRVCallAlert
