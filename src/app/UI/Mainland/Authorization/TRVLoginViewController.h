#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include <QString>

// The mainland login; the screen that asked for a login may hand it a model text.
// A placeholder until the screen itself is built: the shell already creates it
// under this name.
class TRVLoginViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;

    QString modelStr() const { return m_modelStr; }
    void setModelStr(const QString& model) { m_modelStr = model; }

private:
    QString m_modelStr;
};
