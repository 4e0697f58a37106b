#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include <QString>

// The company's service page.
// A placeholder until the screen itself is built: the home screen already
// opens it under this name.
class TRVServiceWebController : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;

    QString titleStr() const { return m_titleStr; }
    void setTitleStr(const QString& title) { m_titleStr = title; }

private:
    QString m_titleStr;
};
