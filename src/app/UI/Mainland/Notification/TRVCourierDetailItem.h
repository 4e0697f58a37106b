/*
 * Holds three strings exactly as they are set, with no check or trimming; each starts empty, and
 * as the getters return copies, a record changes only through its setters.
 */
#pragma once

#include <QString>

// The courier the courier card shows: number, name and telephone.
class TRVCourierDetailItem
{
public:
    QString employeeID() const { return m_employeeID; }
    void setEmployeeID(const QString& value) { m_employeeID = value; }
    QString employeeName() const { return m_employeeName; }
    void setEmployeeName(const QString& value) { m_employeeName = value; }
    QString mobile() const { return m_mobile; }
    void setMobile(const QString& value) { m_mobile = value; }

private:
    QString m_employeeID;
    QString m_employeeName;
    QString m_mobile;
};
