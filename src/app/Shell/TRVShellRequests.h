#pragma once

#include "Service/TRVAnswerTicket.h"

#include <QString>

// What the shell asks of the data facade: at start-up, after pushes and when
// the tab set is built. Each operation is one facade operation; they are
// listed here so that a test can watch the shell's requests in their order
// and so that the shell needs no change as the facade's families arrive.
class TRVShellRequests
{
public:
    virtual ~TRVShellRequests() = default;

    // The server's URL table.
    virtual void getSystemURL() = 0;
    // The newest version of the application; answered as CheckVersionDidFinished
    // under the ticket handed back, since a settings tab may check at the same time.
    virtual TRVAnswerTicket checkVersion() = 0;
    // Region-database rows changed since the stored version.
    virtual void getIncrementAddresses() = 0;
    virtual void getThreeInOneCities() = 0;
    // This installation's registration id at the push service, for the server.
    virtual void registDevice(const QString& registrationID) = 0;
    // A page of the member's messages of one type (1 to 4).
    virtual void getMessageList(const QString& pageNumber, const QString& pageSize, int messageType) = 0;
    virtual void getSenderAddressBookList(const QString& pageNumber, const QString& pageSize) = 0;
    virtual void getReciverAddressBookList(const QString& pageNumber, const QString& pageSize) = 0;
    virtual void getReceiveWaybillList(const QString& pageNumber, const QString& pageSize,
                                       bool isDelivered) = 0;
    virtual void getSendWaybillList(const QString& pageNumber, const QString& pageSize, bool isDelivered) = 0;
    // Tells the server that the push about waybill `bizID` was seen.
    virtual void markNotificationAsRead(const QString& bizID, const QString& notificationType) = 0;

    // The facade's, unless a test put another in place.
    static TRVShellRequests& shared();
    static void setShared(TRVShellRequests* requests); // nullptr restores the facade's
    class ScopedShared
    {
    public:
        explicit ScopedShared(TRVShellRequests& requests) { setShared(&requests); }
        ~ScopedShared() { setShared(nullptr); }
        ScopedShared(const ScopedShared&) = delete;
        ScopedShared& operator=(const ScopedShared&) = delete;
    };
};

// The requests as the facade serves them.
class TRVFacadeShellRequests final : public TRVShellRequests
{
public:
    void getSystemURL() override;
    TRVAnswerTicket checkVersion() override;
    void getIncrementAddresses() override;
    void getThreeInOneCities() override;
    void registDevice(const QString& registrationID) override;
    void getMessageList(const QString& pageNumber, const QString& pageSize, int messageType) override;
    void getSenderAddressBookList(const QString& pageNumber, const QString& pageSize) override;
    void getReciverAddressBookList(const QString& pageNumber, const QString& pageSize) override;
    void getReceiveWaybillList(const QString& pageNumber, const QString& pageSize, bool isDelivered) override;
    void getSendWaybillList(const QString& pageNumber, const QString& pageSize, bool isDelivered) override;
    void markNotificationAsRead(const QString& bizID, const QString& notificationType) override;
};
