#pragma once

#include <QLoggingCategory>

// Everything the stand-in server reports goes to standard error under this category.
Q_DECLARE_LOGGING_CATEGORY(lcDevServer)
