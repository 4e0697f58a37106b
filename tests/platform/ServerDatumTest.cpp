// The mainland map service's datum, against pairs computed by an independent implementation
// (npm's gcoord 1.0.7, `gcoord.transform([lng, lat], gcoord.WGS84, gcoord.GCJ02)`).
#include "location/ServerDatum.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct DatumPair
{
    const char* where;
    GeoCoordinate wgs84;
    GeoCoordinate gcj02;
};

const DatumPair kDatumPairs[] = {
    {"Tiananmen", {39.9087, 116.3975}, {39.9101035, 116.4037436}},
    {"the Bund", {31.2400, 121.4900}, {31.2380155, 121.4944680}},
    {"Urumqi's Tianshan district", {43.7930, 87.6270}, {43.7942337, 87.6298612}},
    {"Sanya", {18.2528, 109.5119}, {18.2510948, 109.5159843}},
    {"Harbin", {45.8038, 126.5350}, {45.8057815, 126.5410404}},
    {"Lhasa", {29.6500, 91.1000}, {29.6473003, 91.1015683}},
    {"Mohe", {52.9720, 122.5380}, {52.9735142, 122.5450307}},
    {"Futian, Shenzhen", {22.5410, 114.0550}, {22.5382774, 114.0601103}},
};

} // namespace

TEST(ServerDatum, TheShiftAndItsInverseMatchPublishedPairs)
{
    for (const DatumPair& p : kDatumPairs) {
        SCOPED_TRACE(p.where);
        const GeoCoordinate shifted = gcj02FromWgs84(p.wgs84);
        EXPECT_NEAR(shifted.latitude, p.gcj02.latitude, 1e-6);
        EXPECT_NEAR(shifted.longitude, p.gcj02.longitude, 1e-6);
        // The inverse is iterated: the true position to well under a metre.
        EXPECT_LT(distanceInMeters(wgs84FromGcj02(p.gcj02), p.wgs84), 0.2);
        EXPECT_GT(distanceInMeters(p.gcj02, p.wgs84), 100);
    }
}

TEST(ServerDatum, OnlyMainlandPointsAreShiftedOnTheWire)
{
    const struct
    {
        const char* where;
        GeoCoordinate wgs84;
        bool shifted;
    } cases[] = {
        {"Tiananmen", {39.9087, 116.3975}, true},
        {"Hengqin, Zhuhai", {22.1200, 113.5300}, true},
        {"Futian, Shenzhen", {22.5410, 114.0550}, true},
        {"Heixiazi's west, China's since 2008", {48.3650, 134.5000}, true},
        {"Heixiazi's east, Russia's", {48.4000, 134.7500}, false},
        {"Jiegao, Ruili's on the Shweli's south bank", {23.9790, 97.8790}, true},
        {"Muse, south of Jiegao", {23.9700, 97.8800}, false},
        {"Wan Chai station", {22.2776, 114.1730}, false},
        {"the A-Ma Temple, Macau", {22.1862, 113.5310}, false},
        {"Taipei 101", {25.0340, 121.5645}, false},
        {"Nangan, Matsu", {26.1576, 119.9497}, false},
        {"Tokyo station", {35.6812, 139.7671}, false},
        {"the East China Sea", {29.0000, 125.0000}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const GeoCoordinate sent = serverFromWgs84(c.wgs84);
        EXPECT_EQ(sent != c.wgs84, c.shifted);
        if (c.shifted) {
            EXPECT_EQ(sent, gcj02FromWgs84(c.wgs84));
        }
        // What the server answers with comes back to the position it stands for.
        EXPECT_LT(distanceInMeters(wgs84FromServer(sent, c.shifted ? ServerSide::Mainland : ServerSide::Beyond),
                                   c.wgs84),
                  0.2);
    }
}

// Near the border a text reads two ways, and what is known of the point decides; elsewhere the text
// alone does, whatever is said of it.
TEST(ServerDatum, WhatIsKnownOfAPointDecidesOnlyWhereItsTextReadsTwoWays)
{
    const struct
    {
        const char* what;
        GeoCoordinate received;
        ServerSide side;
        GeoCoordinate standing;
    } cases[] = {
        // The Luohu port building's image in the server's datum lies over the river, in Hong Kong.
        {"the Luohu port building", {22.530111, 114.122002}, ServerSide::Mainland, {22.5328, 114.1169}},
        {"a Hong Kong point on the same text", {22.530111, 114.122002}, ServerSide::Beyond, {22.530111, 114.122002}},
        // Far from the line a mainland text reads one way only: a Hong Kong member's followed point in Beijing.
        {"Tiananmen, asked for from Hong Kong", {39.9101035, 116.4037436}, ServerSide::Beyond, {39.9087, 116.3975}},
        {"Taipei 101, asked for from the mainland", {25.0340, 121.5645}, ServerSide::Mainland, {25.0340, 121.5645}},
        {"Tokyo station, asked for from the mainland", {35.6812, 139.7671}, ServerSide::Mainland, {35.6812, 139.7671}},
        {"Wan Chai station, asked for from the mainland", {22.2776, 114.1730}, ServerSide::Mainland, {22.2776, 114.1730}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_LT(distanceInMeters(wgs84FromServer(c.received, c.side), c.standing), 1);
    }
}
