#pragma once

#include <QString>
#include <QStringList>

// How a region writes a place's parts (province, city, county, street
// address) in one line. Empty parts are left out either way.
enum class TRVPlaceStyle
{
    // Chinese names run together as a Chinese address is written
    // ("浙江省杭州市西湖区"); a name in Latin letters is parted from its
    // neighbours by a space ("Zhejiang Hangzhou Xihu District 文三路100号").
    Chinese,
    // Each part parted from the next by ", " ("New York, 350 Fifth Avenue").
    English,
};

QString TRVPlaceText(const QStringList& parts, TRVPlaceStyle style);
// In the style of the region the application is set to: English overseas,
// Chinese in the mainland and in Hong Kong, Macau and Taiwan.
QString TRVPlaceText(const QStringList& parts);
