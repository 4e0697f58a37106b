#pragma once

#include <QString>

// One courier and the waybill through which the member met them, handed by
// value to the courier card and the courier review: the receiving screen keeps
// its own copy, so later changes to the sender's record do not reach it.
class TRVCourierDetailItem
{
public:
    QString waybillID() const { return m_waybillID; }
    void setWaybillID(const QString& value) { m_waybillID = value; }
    // True when the member sent the waybill, false when the member received it.
    bool isSendOut() const { return m_isSendOut; }
    void setIsSendOut(bool value) { m_isSendOut = value; }
    QString employeeID() const { return m_employeeID; }
    void setEmployeeID(const QString& value) { m_employeeID = value; }
    QString employeeName() const { return m_employeeName; }
    void setEmployeeName(const QString& value) { m_employeeName = value; }
    QString mobile() const { return m_mobile; }
    void setMobile(const QString& value) { m_mobile = value; }

    bool operator==(const TRVCourierDetailItem&) const = default;

private:
    QString m_waybillID;
    bool m_isSendOut = false;
    QString m_employeeID;
    QString m_employeeName;
    QString m_mobile;
};
