#pragma once

#include <QString>

// What the phone and nickname forms tell the screen that opened them: the new
// value, as typed, once the server took it.
class TRVUserCreatePhoneDelegate
{
public:
    virtual ~TRVUserCreatePhoneDelegate() = default;
    virtual void userCreatePhoneDidSuccess(const QString& phone) { Q_UNUSED(phone); }
};

class TRVUserChangePhoneDelegate
{
public:
    virtual ~TRVUserChangePhoneDelegate() = default;
    virtual void userChangePhoneDidSuccess(const QString& phone) { Q_UNUSED(phone); }
};

class TRVUserChangeNameDelegate
{
public:
    virtual ~TRVUserChangeNameDelegate() = default;
    virtual void userChangeNameSuccess(const QString& name) { Q_UNUSED(name); }
};
