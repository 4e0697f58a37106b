#pragma once

#include "DataController/Common/TRVInputUIData.h"

#include <QString>

// The user's feedback: its category, the text, and who sends it.
class TRVAdviceInputUIData : public TRVInputUIData
{
public:
    const QString& type() const { return m_type; }
    void setType(const QString& type) { m_type = type; }
    const QString& context() const { return m_context; }
    void setContext(const QString& context) { m_context = context; }
    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    // How to reach the sender.
    const QString& mobile() const { return m_mobile; }
    void setMobile(const QString& mobile) { m_mobile = mobile; }

private:
    QString m_type;
    QString m_context;
    QString m_name;
    QString m_mobile;
};
