#pragma once

#include <QString>

// The argument checks of the service manager's request methods: a text
// argument is valid when it has at least one character.
inline bool isValidate(const QString& text) { return !text.isEmpty(); }
