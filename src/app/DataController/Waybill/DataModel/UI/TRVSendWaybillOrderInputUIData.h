#pragma once

#include "DataController/Common/TRVInputUIData.h"

#include <QString>
#include <QStringList>

// The mainland sent screen's lists of orders with their waybills, by kind:
// 0 cancelled orders, 1 signed for, 2 not yet signed for. Any other kind is
// refused by the service manager and never answered.

// One page of one list.
class TRVSendWaybillOrderListInputUIData : public TRVInputUIData
{
public:
    // "1" for the first page.
    const QString& pageNumber() const { return m_pageNumber; }
    void setPageNumber(const QString& pageNumber) { m_pageNumber = pageNumber; }
    const QString& pageSize() const { return m_pageSize; }
    void setPageSize(const QString& pageSize) { m_pageSize = pageSize; }
    int isSign() const { return m_isSign; }
    void setIsSign(int isSign) { m_isSign = isSign; }

private:
    QString m_pageNumber;
    QString m_pageSize;
    int m_isSign = 0;
};

// Orders to take out of one list; the single id "-1" clears the whole list.
class TRVSendWaybillOrderDeleteInputUIData : public TRVInputUIData
{
public:
    int isSign() const { return m_isSign; }
    void setIsSign(int isSign) { m_isSign = isSign; }
    const QStringList& orderIDs() const { return m_orderIDs; }
    void setOrderIDs(const QStringList& orderIDs) { m_orderIDs = orderIDs; }

private:
    int m_isSign = 0;
    QStringList m_orderIDs;
};
