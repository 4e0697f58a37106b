#!/usr/bin/env python3
"""Builds the region database the application carries (resources/data/lanx_trv_address.sqlite3).

The application copies the file into its documents folder on first use and
afterwards only the server's region changes alter that copy, so the shipped
rows are a small, plausible starting set: a few mainland provinces, cities and
districts, Hong Kong, Macau and Taiwan, and one overseas country, in the three
languages the address forms offer. Run it again after changing the rows below.
"""
import os
import sqlite3

# country_id, (sc, tc, en) country, province_id, (names), city_id, (names), county_id, (names)
ROWS = [
    ("CN", ("中国", "中國", "China"), "310000", ("上海市", "上海市", "Shanghai"),
     "310100", ("上海市", "上海市", "Shanghai"), "310101", ("黄浦区", "黃浦區", "Huangpu")),
    ("CN", ("中国", "中國", "China"), "310000", ("上海市", "上海市", "Shanghai"),
     "310100", ("上海市", "上海市", "Shanghai"), "310115", ("浦东新区", "浦東新區", "Pudong")),
    ("CN", ("中国", "中國", "China"), "440000", ("广东省", "廣東省", "Guangdong"),
     "440100", ("广州市", "廣州市", "Guangzhou"), "440106", ("天河区", "天河區", "Tianhe")),
    ("CN", ("中国", "中國", "China"), "440000", ("广东省", "廣東省", "Guangdong"),
     "440300", ("深圳市", "深圳市", "Shenzhen"), "440304", ("福田区", "福田區", "Futian")),
    ("CN", ("中国", "中國", "China"), "440000", ("广东省", "廣東省", "Guangdong"),
     "440300", ("深圳市", "深圳市", "Shenzhen"), "440305", ("南山区", "南山區", "Nanshan")),
    # A city without districts: its row carries no county.
    ("CN", ("中国", "中國", "China"), "440000", ("广东省", "廣東省", "Guangdong"),
     "441900", ("东莞市", "東莞市", "Dongguan"), "", ("", "", "")),
    ("CN", ("中国", "中國", "China"), "110000", ("北京市", "北京市", "Beijing"),
     "110100", ("北京市", "北京市", "Beijing"), "110105", ("朝阳区", "朝陽區", "Chaoyang")),
    ("HK", ("香港", "香港", "Hong Kong"), "810000", ("香港", "香港", "Hong Kong"),
     "810100", ("香港岛", "香港島", "Hong Kong Island"), "810101", ("中西区", "中西區", "Central and Western")),
    ("HK", ("香港", "香港", "Hong Kong"), "810000", ("香港", "香港", "Hong Kong"),
     "810300", ("新界", "新界", "New Territories"), "810308", ("沙田区", "沙田區", "Sha Tin")),
    ("MC", ("澳门", "澳門", "Macau"), "820000", ("澳门", "澳門", "Macau"),
     "820100", ("澳门半岛", "澳門半島", "Macau Peninsula"), "820101", ("花地玛堂区", "花地瑪堂區", "Fatima")),
    ("TW", ("台湾", "台灣", "Taiwan"), "710000", ("台湾", "台灣", "Taiwan"),
     "710100", ("台北市", "台北市", "Taipei"), "710101", ("中正区", "中正區", "Zhongzheng")),
    ("US", ("美国", "美國", "United States"), "US-CA", ("加利福尼亚州", "加利福尼亞州", "California"),
     "US-CA-LA", ("洛杉矶", "洛杉磯", "Los Angeles"), "", ("", "", "")),
]

TABLES = ["TRVRegionPersistentData_zh_Hans", "TRVRegionPersistentData_zh_Hant", "TRVRegionPersistentData_en"]
COLUMNS = ["country_id", "country_name", "province_id", "province_name", "city_id", "city_name",
           "county_id", "county_name"]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = os.path.join(here, "..", "data", "lanx_trv_address.sqlite3")
    if os.path.exists(target):
        os.remove(target)
    db = sqlite3.connect(target)
    for language, table in enumerate(TABLES):
        columns = ", ".join('"%s" text' % c for c in COLUMNS)
        db.execute('CREATE TABLE "%s" (id integer primary key autoincrement, %s)' % (table, columns))
        for country, cn, province, pn, city, ctn, county, cyn in ROWS:
            values = (country, cn[language], province, pn[language], city, ctn[language], county, cyn[language])
            db.execute('INSERT INTO "%s" (%s) VALUES (?, ?, ?, ?, ?, ?, ?, ?)' % (table, ", ".join(COLUMNS)), values)
    db.commit()
    db.execute("VACUUM")
    db.close()


if __name__ == "__main__":
    main()
