#pragma once

#include <QStringList>

class QLoggingCategory;

namespace platform {

// Where a library loaded at run time is looked for, first to last: the path
// in the environment variable `environmentVariable` (when set), next to the
// program, in ../lib beside the program (an installed layout), and where the
// build put it (`builtPath`).
QStringList moduleCandidates(const char* environmentVariable, const QString& fileName, const QString& builtPath);

// Loads the first of `candidates` that exists and loads, and returns its
// exported function `symbol`; null when none does. Every failure is logged
// under `category`, which is what the caller tells when nothing loads.
void* loadModuleFunction(const QStringList& candidates, const char* symbol, const QLoggingCategory& category);

} // namespace platform
