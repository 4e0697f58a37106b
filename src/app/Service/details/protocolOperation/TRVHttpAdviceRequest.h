/*
 * Holds the request's own copies of the feedback texts, so the body can be built on the worker
 * thread after the caller's strings are gone.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "advice": the user's feedback with an optional name and contact.
class TRVHttpAdviceRequest : public TRVHttpRequest
{
public:
    // Four strings in a row: a swapped pair still compiles.
    TRVHttpAdviceRequest(TRVHttpRequestDelegate* target, const QString& context, const QString& name,
                         const QString& mobile, const QString& type);

    const QString& context() const { return m_context; }
    const QString& name() const { return m_name; }
    const QString& mobile() const { return m_mobile; }
    const QString& type() const { return m_type; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_context;
    QString m_name;
    QString m_mobile;
    QString m_type;
};
