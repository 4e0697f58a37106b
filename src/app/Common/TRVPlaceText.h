#pragma once

#include <QString>
#include <QStringList>

// A place's parts (province, city, county, street address) as one line. Chinese
// names run together as a Chinese address is written ("浙江省杭州市西湖区"); a
// name in Latin letters is parted from its neighbours by a space ("Zhejiang
// Hangzhou Xihu District 文三路100号"). Empty parts are left out.
QString TRVPlaceText(const QStringList& parts);
