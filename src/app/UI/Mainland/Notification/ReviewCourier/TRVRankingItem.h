#pragma once

#include <QByteArray>

// One tag while the nine are ranked: how often it was given and its id (UTF-8).
// Made for one ranking and dropped at its end.
struct TRVRankingItem
{
    int count = 0;
    QByteArray tagId;
};
