#pragma once

#include "UI/Common/MyLanx/TRVUserPhoneDelegates.h"

// The phone forms of Hong Kong, Macau and Taiwan tell their opener the new
// number as the mainland forms do.
using TRVUserCreatePhoneDelegate_HMT = TRVUserCreatePhoneDelegate;
using TRVUserChangePhoneDelegate_HMT = TRVUserChangePhoneDelegate;
