#pragma once

#include <QString>

// The question before a call: "取消" and "呼叫"; "呼叫" opens "tel://<number>".
// Service points ask with an empty title and the number as message; the
// courier screens with the number as title. Without a number nothing is asked.
namespace TRVCallAlert {

// Opens "tel://<number>".
void dial(const QString& number);
void offer(const QString& title, const QString& message, const QString& number);

} // namespace TRVCallAlert
