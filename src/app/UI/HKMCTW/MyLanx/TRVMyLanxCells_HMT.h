#pragma once

#include "UI/Common/MyLanx/TRVMyLanxCells.h"

// The rows of the Hong Kong, Macau and Taiwan member tab: the shared rows,
// each kept under its own identifier.

class TRVMyLanxLoginCell_HMT : public TRVMyLanxLoginCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("MyLanxLoginCell_HMT"); }
    TRVMyLanxLoginCell_HMT() { setReuseIdentifier(reuseIdentifier()); }
};

class TRVMyLanxUserInfoCell_HMT : public TRVMyLanxUserInfoCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("MyLanxUserInfoCell_HMT"); }
    TRVMyLanxUserInfoCell_HMT() { setReuseIdentifier(reuseIdentifier()); }
};

class TRVMyLanxBaseCell_HMT : public TRVMyLanxBaseCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("MyLanxBaseCell_HMT"); }
    TRVMyLanxBaseCell_HMT() { setReuseIdentifier(reuseIdentifier()); }
};
