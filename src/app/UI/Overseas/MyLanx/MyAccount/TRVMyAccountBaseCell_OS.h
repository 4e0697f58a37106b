#pragma once

#include "UI/Common/MyLanx/TRVMyAccountBaseCell.h"

// A row of the overseas account screen: the shared account row, kept under
// its own identifier.
class TRVMyAccountBaseCell_OS : public TRVMyAccountBaseCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("MyAccountBaseCell_OS"); }
    TRVMyAccountBaseCell_OS() { setReuseIdentifier(reuseIdentifier()); }
};
