#pragma once

#include "location/Gazetteer.h"

#include <QStringList>

// A chain as the gazetteer's tests write what a place must answer: country/province/city/district
// as the map service names them there ("-": none); a country abroad by its English name.
inline QString gazetteerChainText(const platform::GazetteerChain& chain)
{
    if (chain.country && !chain.province)
        return chain.country->english + QStringLiteral("/-/-/-");
    QStringList parts;
    for (const platform::GazetteerPlace* p : {chain.country, chain.province, chain.city, chain.district})
        parts << (p ? p->name() : QStringLiteral("-"));
    return parts.join(QLatin1Char('/'));
}

// Where a person stood (a WGS-84 position, as a phone gives it), and what it must answer, as
// gazetteerChainText writes it ("" for nothing: out at sea).
struct GazetteerStanding
{
    const char* where;
    double latitude;
    double longitude;
    const char* answer;
};
