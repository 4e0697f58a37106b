#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <initializer_list>

// The argument checks of the service manager's request methods: a text
// argument is valid when it has at least one character.
inline bool isValidate(const QString& text)
{
    return !text.isEmpty();
}
// A list of numbers is valid when it has at least one; empty texts in it pass.
inline bool isValidate(const QStringList& texts)
{
    return !texts.isEmpty();
}
// Every one of several text arguments is valid.
inline bool allValidate(std::initializer_list<QString> texts)
{
    return std::all_of(texts.begin(), texts.end(), [](const QString& text) { return isValidate(text); });
}
