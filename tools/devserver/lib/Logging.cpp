/*
 * Defines the category once; other sources share it through the header.
 */
#include "Logging.h"

Q_LOGGING_CATEGORY(lcDevServer, "trelvo.devserver")
