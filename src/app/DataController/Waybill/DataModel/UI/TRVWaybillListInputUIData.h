#pragma once

#include "DataController/Common/TRVInputUIData.h"

#include <QString>

// One page of one of the member's waybill lists: the delivered list, or the
// list of shipments still on their way.
class TRVWaybillListPageInputUIData : public TRVInputUIData
{
public:
    // "1" for the first page.
    const QString& pageNumber() const { return m_pageNumber; }
    void setPageNumber(const QString& pageNumber) { m_pageNumber = pageNumber; }
    const QString& pageSize() const { return m_pageSize; }
    void setPageSize(const QString& pageSize) { m_pageSize = pageSize; }
    bool isDelivered() const { return m_isDelivered; }
    void setIsDelivered(bool isDelivered) { m_isDelivered = isDelivered; }

private:
    QString m_pageNumber;
    QString m_pageSize;
    bool m_isDelivered = false;
};

// The shipments addressed to the member.
class TRVReceiveWaybillListInputUIData : public TRVWaybillListPageInputUIData
{
};

// The shipments the member sent.
class TRVSendWaybillListInputUIData : public TRVWaybillListPageInputUIData
{
};
