#pragma once

#include "DataController/Common/TRVInputUIData.h"
#include "DataController/Common/TRVRecordField.h"

#include <QString>

// The records of the login screens. Texts go to the server as typed: the
// facade neither trims nor checks them (the service manager refuses empty ones).

// `username` is the mobile number or the e-mail address.
class TRVLoginInputUIData : public TRVInputUIData
{
    TRV_RECORD_FIELD(QString, username, setUsername)
    TRV_RECORD_FIELD(QString, password, setPassword)
};

// `username` is the mobile number the login SMS code went to.
class TRVLoginByCaptchaInputUIData : public TRVInputUIData
{
    TRV_RECORD_FIELD(QString, username, setUsername)
    TRV_RECORD_FIELD(QString, captcha, setCaptcha)
};

// Logging out needs nothing but the stored member; no operation takes this record.
class TRVLogoutInputUIData : public TRVInputUIData
{
};
