#!/usr/bin/python3
"""Builds the region database the application carries (resources/data/lanx_trv_address.sqlite3).

The application copies the file into its documents folder on first use; afterwards only the
server's region changes alter that copy. The rows are real places:

- every mainland province, city and county from npm's administrative-division package
  `china-division` (2.7.0). County-level cities that no prefecture holds (Jiyuan, Xiantao,
  Hainan's and Xinjiang's) are cities of their own, their towns the level below;
- Hong Kong, Macau and Taiwan from the same package's tree, with the two counties Taiwan
  governs off Fujian's coast that the package files under Fujian (Kinmen, 金門縣, and
  Lienchiang, 連江縣, Matsu) moved under Taiwan with their townships as Taiwan's Ministry of
  the Interior lists them (the same townships the gazetteer's boundary data draws). Fuzhou's
  own Lianjiang county (连江县, on the mainland) stays where it is;
- the countries of the region choice (Korea, Japan, Malaysia, the United States,
  Singapore), with the first-level divisions Debian's `iso-codes` names in Chinese.

Ids: countries by their two letters; Hong Kong, Macau and Taiwan's provinces "852", "853",
"886"; mainland provinces and counties by their division codes ("440000", "440305");
mainland cities by their telephone area codes ("010", "0755"), which libphonenumber's
geocoding data (Debian's `python3-phonenumbers`) gives for every "+86 <code>" by city name,
so the codes are matched to the division package's cities by name. One code may serve
several cities ("028": Chengdu, Ziyang and Meishan).

Names: simplified Chinese as the packages give them, traditional Chinese through OpenCC
(Debian's `opencc`: "s2tw" for Taiwan, "s2hk" elsewhere), English in pinyin (npm's
`pinyin-pro`) except where a place has a name of its own in English (below).

Usage: make-region-db.py [NODE_MODULES]; without it, the npm packages of the lockfile beside
this script (package-lock.json) are installed (npm ci) into a temporary folder. Needs node/npm,
opencc, python3-phonenumbers and iso-codes (run it with Debian's /usr/bin/python3, which has
python3-phonenumbers). SQLite writes a change counter into the file's header, so two runs
differ there; `sqlite3 FILE .dump` of both is the same. The licences of every source are in
resources/licences/.
"""
import gettext
import json
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile


TABLES = ["TRVRegionPersistentData_zh_Hans", "TRVRegionPersistentData_zh_Hant", "TRVRegionPersistentData_en"]
COLUMNS = ["country_id", "country_name", "province_id", "province_name", "city_id", "city_name",
           "county_id", "county_name"]

# Mainland province names in English, where the pinyin of the short name is not the name in use.
PROVINCE_EN = {"内蒙古自治区": "Inner Mongolia", "西藏自治区": "Tibet", "陕西省": "Shaanxi"}

# Telephone-data spellings of places the division package names otherwise.
CITY_ALIASES = {"株州市": "株洲市", "襄樊市": "襄阳市", "思茅市": "普洱市"}

# Cities the telephone geocoding data does not name; their area codes are shared with a
# neighbour (Hainan's whole province dials 0898), and Ili's seat Yining dials 0999, not Kuitun's 0992.
AREA_CODES_MISSING = [
    ("安徽", "亳州市", "0558"), ("河南", "济源市", "0391"), ("湖北", "潜江市", "0728"), ("湖北", "天门市", "0728"),
    ("湖北", "仙桃市", "0728"), ("湖北", "神农架林区", "0719"), ("广西", "贵港市", "0775"),
    ("广西", "贺州市", "0774"), ("广西", "来宾市", "0772"), ("广西", "崇左市", "0771"),
    ("甘肃", "嘉峪关市", "0937"), ("甘肃", "金昌市", "0935"), ("新疆", "伊犁哈萨克自治州", "0999"),
    ("新疆", "阿拉尔市", "0997"), ("新疆", "图木舒克市", "0998"), ("新疆", "五家渠市", "0994"),
    ("新疆", "北屯市", "0906"), ("新疆", "铁门关市", "0996"), ("新疆", "双河市", "0909"),
    ("新疆", "可克达拉市", "0999"), ("新疆", "昆玉市", "0903"), ("新疆", "胡杨河市", "0992"),
    ("新疆", "新星市", "0902"), ("新疆", "白杨市", "0901"),
] + [("海南", city, "0898") for city in (
    "三亚市", "三沙市", "儋州市", "五指山市", "琼海市", "文昌市", "万宁市", "东方市", "定安县", "屯昌县", "澄迈县",
    "临高县", "白沙黎族自治县", "昌江黎族自治县", "乐东黎族自治县", "陵水黎族自治县", "保亭黎族苗族自治县",
    "琼中黎族苗族自治县")]

HMT = [
    # (package key, country id, province id, names (sc, en), opencc configuration)
    ("香港特别行政区", "HK", "852", ("香港", "Hong Kong"), "s2hk.json"),
    ("澳门特别行政区", "MC", "853", ("澳门", "Macau"), "s2hk.json"),
    ("台湾省", "TW", "886", ("台湾", "Taiwan"), "s2tw.json"),
]

# Hong Kong's and Macau's places, and Taiwan's cities, have English names of their own.
HMT_EN = {
    "香港岛": "Hong Kong Island", "九龙": "Kowloon", "新界": "New Territories",
    "中西区": "Central and Western", "湾仔区": "Wan Chai", "东区": "Eastern", "南区": "Southern",
    "油尖旺区": "Yau Tsim Mong", "深水埗区": "Sham Shui Po", "九龙城区": "Kowloon City",
    "黄大仙区": "Wong Tai Sin", "观塘区": "Kwun Tong", "葵青区": "Kwai Tsing", "荃湾区": "Tsuen Wan",
    "屯门区": "Tuen Mun", "元朗区": "Yuen Long", "北区": "North", "大埔区": "Tai Po", "沙田区": "Sha Tin",
    "西贡区": "Sai Kung", "离岛区": "Islands",
    "澳门半岛": "Macau Peninsula", "澳门外岛": "Taipa and Coloane", "大堂区": "Sé",
    "望德堂区": "São Lázaro", "风顺堂区": "São Lourenço", "花地玛堂区": "Nossa Senhora de Fátima",
    "圣安多尼堂区": "Santo António", "嘉模堂区（氹仔）": "Nossa Senhora do Carmo (Taipa)",
    "圣方济各堂区（路环）": "São Francisco Xavier (Coloane)",
}
TW_EN = {
    "台北市": "Taipei", "新北市": "New Taipei", "桃园市": "Taoyuan", "台中市": "Taichung",
    "台南市": "Tainan", "高雄市": "Kaohsiung", "基隆市": "Keelung", "新竹市": "Hsinchu City",
    "嘉义市": "Chiayi City", "新竹县": "Hsinchu County", "苗栗县": "Miaoli County",
    "彰化县": "Changhua County", "南投县": "Nantou County", "云林县": "Yunlin County",
    "嘉义县": "Chiayi County", "屏东县": "Pingtung County", "宜兰县": "Yilan County",
    "花莲县": "Hualien County", "台东县": "Taitung County", "澎湖县": "Penghu County",
    "金门县": "Kinmen County", "连江县": "Lienchiang County",
}

# Taiwan's two counties off Fujian's coast, after the package's Taiwan cities so that those keep
# their ids ("88601".."88620"): Kinmen is "88621", Lienchiang "88622".
TW_OUTLYING = [("金门县", ["金城镇", "金湖镇", "金沙镇", "金宁乡", "烈屿乡", "乌坵乡"]),
               ("连江县", ["南竿乡", "北竿乡", "莒光乡", "东引乡"])]
# The mainland rows the package keeps for them: (city, county).
TW_OUTLYING_ON_MAINLAND = {("泉州市", "金门县")}

# The region choice's countries besides the Chinese ones: (id, sc, tc, en).
COUNTRIES = [("KR", "韩国", "韓國", "South Korea"), ("JP", "日本", "日本", "Japan"),
             ("MY", "马来西亚", "馬來西亞", "Malaysia"), ("US", "美国", "美國", "United States"),
             ("SG", "新加坡", "新加坡", "Singapore")]

ETHNIC = re.compile("(朝鲜|苗族|侗族|布依|土家|藏族|羌族|彝族|哈尼|壮族|傣族|白族|景颇|傈僳|回族|蒙古|哈萨克|"
                    "柯尔克孜|满族|畲族|瑶族|黎族|仡佬|水族|佤族|拉祜|纳西|独龙|怒族|普米|撒拉|保安|东乡|"
                    "裕固|土族|达斡尔|鄂温克|鄂伦春|毛南|仫佬|各族|锡伯|塔吉克)")
SUFFIX_EN = [("自治州", " Prefecture"), ("自治县", " County"), ("自治旗", " Banner"), ("联合旗", " United Banner"),
             ("地区", " Prefecture"), ("街道", " Subdistrict"), ("新区", " New Area"), ("矿区", " Mining District"), ("区", " District"),
             ("县", " County"), ("旗", " Banner"), ("盟", " League"), ("镇", " Town"), ("乡", " Township"),
             ("市", "")]
# English names the suffix rule cannot give: "林" mostly belongs to the name ("士林区" is Shilin
# District, "碑林区" Beilin District) and only Shennongjia is a forestry district; "柏" is read "bai"
# in Wanbailin.
PLACE_EN = {"神农架林区": "Shennongjia Forestry District", "万柏林区": "Wanbailin District",
            "中沙群岛的岛礁及其海域": "Zhongsha Islands' Reefs and Waters",
            "县直辖村级区划": "County-administered Villages"}

# Bodies that stand in for a county (development zones, farms, administrations, a national park's
# branch) are named by what they are: run together as pinyin, "海南热带雨林国家公园管理局黎母山分局"
# was one word of 51 letters, wider than the phone. Their names are the kinds below, in English,
# and the names between them, each name's pinyin a word of its own; the longest kind first.
BODY_EN = [
    ("高新技术产业开发区", "Hi-tech Industrial Development Zone"),
    ("高技术产业开发区", "High-tech Industrial Development Zone"),
    ("高新技术产业园区", "Hi-tech Industrial Park"), ("高新技术开发区", "Hi-tech Development Zone"),
    ("经济技术开发区", "Economic and Technological Development Zone"),
    ("经济开发区", "Economic Development Zone"), ("开发区", "Development Zone"),
    ("现代产业园区", "Modern Industrial Park"), ("循环化工园区", "Circular Chemical Industry Park"),
    ("文化旅游创意园区", "Cultural Tourism Creative Park"), ("工业园区", "Industrial Park"),
    ("城乡一体化示范区", "Urban-Rural Integration Demonstration Zone"),
    ("转型综合改革示范区", "Transformation and Comprehensive Reform Demonstration Zone"),
    ("示范区", "Demonstration Zone"),
    ("航空港经济综合实验区", "Airport Economy Comprehensive Experimental Zone"),
    ("综合物流产业聚集区", "Comprehensive Logistics Industry Cluster"),
    ("中国新加坡", "China-Singapore"), ("中新", "China-Singapore"), ("食品区", "Food Zone"),
    ("火炬", "Torch"), ("汽车", "Automotive"), ("稀土", "Rare Earth"),
    ("风景名胜区", "Scenic Area"), ("风景区", "Scenic Area"), ("核心区", "Core Area"), ("新城", "New Town"),
    ("管理区", "Management District"), ("管委会", "Administrative Committee"),
    ("行政委员会", "Administrative Committee"),
    ("热带雨林", "Tropical Rainforest"), ("国家公园", "National Park"), ("管理局", "Administration"),
    ("分局", "Branch"),
    ("地方国营", "Local State-run"), ("国营", "State-run"), ("华侨农场", "Overseas Chinese Farm"),
    ("农场", "Farm"), ("林场", "Forest Farm"), ("渔场", "Fishery"), ("原种场", "Seed Farm"),
    ("畜禽良种场", "Livestock and Poultry Breeding Farm"), ("盐场", "Salt Works"),
    ("林业公司", "Forestry Company"), ("群岛", "Islands"),
]
# The Production and Construction Corps' regiments go by their numbers: "兵团一五二团" is the
# Corps' Regiment 152.
REGIMENT = re.compile("^(兵团)?([〇一二三四五六七八九]+)团(分部)?$")


def npm_modules(argv):
    """The pinned packages: those of the lockfile beside this script, installed as it locks them."""
    if len(argv) > 1:
        return argv[1]
    folder = tempfile.mkdtemp(prefix="region-npm-")
    here = os.path.dirname(os.path.abspath(__file__))
    for name in ("package.json", "package-lock.json"):
        shutil.copy(os.path.join(here, name), folder)
    subprocess.run(["npm", "ci", "--silent", "--no-audit", "--no-fund"], cwd=folder, check=True)
    return os.path.join(folder, "node_modules")


def load(modules, name):
    with open(os.path.join(modules, "china-division", "dist", name), encoding="utf-8") as f:
        return json.load(f)


def pinyin_of(modules, names):
    """Pinyin syllables of every name, in one run of node."""
    script = ("const {pinyin} = require(%s); const names = JSON.parse(require('fs').readFileSync(0, 'utf8'));"
              "process.stdout.write(JSON.stringify(names.map(n => pinyin(n, {toneType: 'none', type: 'array'}))));"
              % json.dumps(os.path.join(modules, "pinyin-pro")))
    out = subprocess.run(["node", "-e", script], input=json.dumps(names).encode(), capture_output=True, check=True)
    return dict(zip(names, json.loads(out.stdout)))


def opencc(config, names):
    names = sorted(set(names))
    out = subprocess.run(["opencc", "-c", config], input="\n".join(names).encode(), capture_output=True, check=True)
    converted = out.stdout.decode().split("\n")
    return dict(zip(names, converted[:len(names)]))


def joined_pinyin(syllables):
    """Syllables run together, an apostrophe before a vowel that starts a later one (Xi'an)."""
    text = ""
    for i, s in enumerate(syllables):
        if not re.fullmatch("[a-zü]+", s):
            text += s
            continue
        text += ("'" if i and s[0] in "aeo" and text and text[-1].isalpha() else "") + s
    return text[:1].upper() + text[1:]


def english(name, pinyin, own=None, places=None):
    """A place's English name: its own where it has one, else the pinyin of its name and the
    English word for its kind."""
    if own and name in own:
        return own[name]
    if name in PLACE_EN:
        return PLACE_EN[name]
    return body_english(name, pinyin[name], places or {}) or kind_english(name, pinyin[name])


def kind_english(name, syllables):
    stem, kind = name, ""
    for suffix, word in SUFFIX_EN:
        # A place's own name has two characters at least, so a longer suffix that would leave one
        # is part of the name ("清新区" is Qingxin District, not a new area of "清").
        if name.endswith(suffix) and len(name) - len(suffix) >= min(2, len(suffix)):
            stem, kind = name[: -len(suffix)], word
            break
    cut = ETHNIC.search(stem)
    if cut and cut.start() >= 2:
        stem = stem[: cut.start()]
    return joined_pinyin(syllables[: len(stem)]) + kind


def body_english(name, syllables, places):
    """The English name of a body (BODY_EN, REGIMENT) or of a place whose name begins with its
    city's ("济源市邵原镇" is Jiyuan Shaoyuan Town); None for any other place. `places` maps the
    names of places (stems: "唐山", "河北") to their English names, None where that is the pinyin."""
    regiment = REGIMENT.match(name)
    if regiment:
        number = "".join(str("〇一二三四五六七八九".index(c)) for c in regiment.group(2))
        return " ".join(w for w in ("Corps" if regiment.group(1) else "", "Regiment", number,
                                    "Branch" if regiment.group(3) else "") if w)

    def kind_at(i):
        return next(((t, en) for t, en in BODY_EN if name.startswith(t, i)), None)

    def next_kind(i):
        return next((j for j in range(i, len(name)) if kind_at(j)), len(name))

    def place_at(i):
        """A place's name at i, with its "市", where a kind or a name of two characters or more
        follows it: "东营港" is the port's own name, not Dongying's "港", and "济源市北海街道"
        Jiyuan's Beihai Subdistrict, not a subdistrict of Beihai."""
        for place in sorted((p for p in places if name.startswith(p, i)), key=len, reverse=True):
            end = i + len(place) + (name.startswith("市", i + len(place)))
            own = name[end:next_kind(end)]
            kind = next((k for k, _ in SUFFIX_EN if own.endswith(k) and next_kind(end) == len(name)), "")
            if kind_at(end) or len(own) - len(kind) >= 2:
                return place, end
        return None

    # A body's name ends in its kind ("新城区" is a district, "保定白沟新城" a new town).
    if not any(name.endswith(t) for t, _ in BODY_EN):
        first = place_at(0)
        if not first or not name.startswith("市", len(first[0])):
            return None
    words, part, i = [], 0, 0
    while i < len(name):
        kind = kind_at(i)
        found = place_at(i) if i == part and not kind else None
        if kind:
            if i > part:
                words.append(joined_pinyin(syllables[part:i]))
            words.append(kind[1])
            i = part = i + len(kind[0])
        elif found:
            words.append(places[found[0]] or joined_pinyin(syllables[i:i + len(found[0])]))
            i = part = found[1]
        else:
            i += 1
    if part < len(name):
        words.append(kind_english(name[part:], syllables[part:]))
    return " ".join(words)


def stem(name):
    for suffix in ("特别行政区", "自治州", "地区", "林区", "盟", "市", "县"):
        if name.endswith(suffix) and len(name) > len(suffix) + 1:
            name = name[: -len(suffix)]
            break
    cut = ETHNIC.search(name)
    if cut and cut.start() >= 2:
        name = name[: cut.start()]
    return name


def province_stem(name):
    return re.sub("(省|市|壮族自治区|回族自治区|维吾尔自治区|自治区)$", "", name)


def area_codes():
    """(province's first two characters, city stem) -> telephone area code ("0755")."""
    from phonenumbers.geodata import GEOCODE_DATA
    codes = {}
    for prefix in sorted(GEOCODE_DATA):
        if not prefix.startswith("86") or len(prefix) > 5 or prefix[2] == "1" and len(prefix) > 4:
            continue
        place = GEOCODE_DATA[prefix].get("zh", "")
        m = re.match("^(.{2,3}?(省|自治区)|内蒙古|广西|西藏|宁夏|新疆)?(.*)$", place)
        province = (m.group(1) or m.group(3))[:2]
        for city in m.group(3).split("、"):
            codes.setdefault((province, stem(CITY_ALIASES.get(city, city))), "0" + prefix[2:])
    codes.update({(p[:2], stem(c)): code for p, c, code in AREA_CODES_MISSING})
    return codes


def mainland_rows(modules, codes):
    provinces = {p["code"]: p["name"] for p in load(modules, "provinces.json")}
    cities = load(modules, "cities.json")
    areas = load(modules, "areas.json")
    streets = load(modules, "streets.json")
    places = []  # (province code, province, city id, city, county id, county)
    unmatched = []

    def city_code(name, province):
        code = codes.get((province[:2], stem(name)))
        if not code:
            unmatched.append(name)
        return code or ""

    for city in cities:
        pcode, province = city["provinceCode"], provinces[city["provinceCode"]]
        own = [a for a in areas if a["cityCode"] == city["code"]]
        if city["name"] in ("市辖区", "县"):
            # The four municipalities: the city is the municipality itself.
            cid = city_code(province, province)
            places += [(pcode, province, cid, province, a["code"], a["name"]) for a in own]
        elif city["name"].endswith("直辖县级行政区划"):
            for a in own:
                cid = city_code(a["name"], province)
                towns = [s for s in streets if s["areaCode"] == a["code"]]
                places += [(pcode, province, cid, a["name"], s["code"], s["name"]) for s in towns]
        else:
            cid = city_code(city["name"], province)
            places += [(pcode, province, cid, city["name"], a["code"], a["name"]) for a in own
                       if (city["name"], a["name"]) not in TW_OUTLYING_ON_MAINLAND]
    if unmatched:
        print("cities without an area code:", " ".join(unmatched), file=sys.stderr)
    return places


def main():
    modules = npm_modules(sys.argv)
    codes = area_codes()
    mainland = mainland_rows(modules, codes)
    hmt_tree = load(modules, "HK-MO-TW.json")
    hmt_tree["台湾省"].update(TW_OUTLYING)

    names = {n for p in mainland for n in (p[1], p[3], p[5])}
    for key, *_ in HMT:
        for city, counties in hmt_tree[key].items():
            names.add(city)
            names.update(counties)
    pinyin = pinyin_of(modules, sorted(names | {stem(n) for n in names} | {province_stem(n) for n in names}))
    hk = opencc("s2hk.json", names | {h[3][0] for h in HMT} | {"中国"})
    tw = opencc("s2tw.json", names)

    # rows[language] = list of eight-field tuples
    rows = [[], [], []]

    def add(ids, sc, tc, en):
        for language, names_ in enumerate((sc, tc, en)):
            rows[language].append((ids[0], names_[0], ids[1], names_[1], ids[2], names_[2], ids[3], names_[3]))

    china = ("中国", hk["中国"], "China")
    # The places a body's name may begin with ("河北唐山芦台经济开发区"), by their names without kind.
    places = {stem(n): None for p in mainland for n in (p[3], p[5]) if len(stem(n)) >= 2}
    places.update({province_stem(p[1]): PROVINCE_EN.get(p[1]) for p in mainland})
    for pcode, province, cid, city, county_id, county in mainland:
        province_en = PROVINCE_EN.get(province) or joined_pinyin(pinyin[province_stem(province)])
        add(("CN", pcode + "0000", cid, county_id),
            (china[0], province, city, county),
            (china[1], hk[province], hk[city], hk[county]),
            (china[2], province_en, english(city, pinyin, places=places),
             english(county, pinyin, places=places)))

    for key, country, province_id, (sc, en), config in HMT:
        # The region's own name as the string tables write it (s2hk: "台灣"), so that screens
        # comparing it with their texts find it; Taiwan's places in Taiwan's forms ("臺中市").
        tc = hk[sc]
        table, own_city, own_county = (tw, TW_EN, {}) if config == "s2tw.json" else (hk, HMT_EN, HMT_EN)
        for ci, (city, counties) in enumerate(hmt_tree[key].items(), start=1):
            city_id = "%s%02d" % (province_id, ci)
            for ki, county in enumerate(counties, start=1):
                add((country, province_id, city_id, "%s%02d" % (city_id, ki)),
                    (sc, sc, city, county), (tc, tc, table[city], table[county]),
                    (en, en, english(city, pinyin, own_city), english(county, pinyin, own_county)))

    subdivisions = json.load(open("/usr/share/iso-codes/json/iso_3166-2.json", encoding="utf-8"))["3166-2"]
    hans = gettext.translation("iso_3166-2", languages=["zh_CN"])
    hant = gettext.translation("iso_3166-2", languages=["zh_TW"])
    for country, sc, tc, en in COUNTRIES:
        named = [s for s in subdivisions if s["code"].startswith(country + "-") and "parent" not in s
                 and hans.gettext(s["name"]) != s["name"]]
        if not named:
            # A country without Chinese names for its divisions stands for its only province.
            add((country, country, "", ""), (sc, sc, "", ""), (tc, tc, "", ""), (en, en, "", ""))
        for s in sorted(named, key=lambda s: s["code"]):
            name_sc = hans.gettext(s["name"])
            name_tc = hant.gettext(s["name"])
            if name_tc == s["name"]:
                name_tc = opencc("s2tw.json", [name_sc])[name_sc]
            add((country, s["code"], "", ""), (sc, name_sc, "", ""), (tc, name_tc, "", ""), (en, s["name"], "", ""))

    here = os.path.dirname(os.path.abspath(__file__))
    target = os.path.join(here, "..", "data", "lanx_trv_address.sqlite3")
    if os.path.exists(target):
        os.remove(target)
    db = sqlite3.connect(target)
    for language, table in enumerate(TABLES):
        columns = ", ".join('"%s" text' % c for c in COLUMNS)
        db.execute('CREATE TABLE "%s" (id integer primary key autoincrement, %s)' % (table, columns))
        db.executemany('INSERT INTO "%s" (%s) VALUES (?, ?, ?, ?, ?, ?, ?, ?)' % (table, ", ".join(COLUMNS)),
                       rows[language])
        # The pickers' first level, one row per province of a country, is found by seeking in it
        # (the application makes the same index in a working copy that lacks it).
        db.execute('CREATE INDEX "%s_province" ON "%s" (country_id, province_id)' % (table, table))
    db.commit()
    db.execute("VACUUM")
    db.close()
    print("%d places in each of the three tables" % len(rows[0]))


if __name__ == "__main__":
    main()
