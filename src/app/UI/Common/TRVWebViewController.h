#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include <QString>

// A web page with a title.
// A placeholder until the screen itself is built: the home screen already
// opens it under this name.
class TRVWebViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    TRVWebViewController(const QString& title, const QString& urlStr, QObject* parent = nullptr)
        : TRVBaseViewController(parent), m_title(title), m_urlStr(urlStr)
    {
    }
    QString urlStr() const { return m_urlStr; }

private:
    QString m_title;
    QString m_urlStr;
};
