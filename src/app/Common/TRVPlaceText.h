#pragma once

#include <QString>
#include <QStringList>

#include "Common/TRVWritingStyle.h"

// A place's parts (province, city, county, street address) in one line; empty
// parts are left out. Chinese names run together as a Chinese address is
// written ("浙江省杭州市西湖区"); a name in Latin letters is parted from its
// neighbours by a space ("Zhejiang Hangzhou Xihu District 文三路100号"). In
// English each part is parted from the next by ", " ("New York, 350 Fifth Avenue").
QString TRVPlaceText(const QStringList& parts, TRVWritingStyle style);
