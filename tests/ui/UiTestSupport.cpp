// The recording screen's meta object lives here.
#include "UiTestSupport.h"
