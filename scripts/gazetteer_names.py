"""The other names each place of the gazetteer is found by, beside the region database's own three
(simplified, traditional, English), as scripts/make-gazetteer keeps them among a place's aliases.

A screen offers a place in the script or language the phone reads, and a person types it as they
know it; the map services find a place by any of them. So every place is also known by:

- the names its English name gives in brackets ("Nossa Senhora do Carmo (Taipa)": Taipa), as its
  Chinese names already give theirs ("嘉模堂區（氹仔）": 氹仔);
- the names of scripts/gazetteer/other-names.tsv, each with its source: Macau's Portuguese names
  (its parishes, "Freguesia da Sé"), and the names the application's own texts give a place where
  no data does ("澳洲" for Australia);
- every Chinese other name in both scripts: the boundary data writes 花王堂区 (St Anthony's
  parish) in simplified characters only, Taiwan's names in traditional only. Traditional is made
  by OpenCC as the application's HMT texts are (scripts/hmt_script.py, "s2hk"), simplified by
  OpenCC's "t2s".

Needs Debian's `opencc`.
"""
import os
import re
import subprocess

from hmt_script import s2hk

HERE = os.path.dirname(os.path.abspath(__file__))
OTHER_NAMES = os.path.join(HERE, "gazetteer", "other-names.tsv")
CHINESE = re.compile(r"[\u3400-\u9fff\uf900-\ufaff]")


def t2s(text):
    return subprocess.run(["opencc", "-c", "t2s.json"], input=text.encode(), capture_output=True,
                          check=True).stdout.decode()


def converted(names, convert):
    """Each name through one OpenCC run: a name a line."""
    if not names:
        return {}
    out = convert("\n".join(names) + "\n").split("\n")
    assert len(out) >= len(names), "OpenCC keeps one name a line"
    return dict(zip(names, out))


def key_of(place):
    """(country id, province, city, district), as other-names.tsv names a place ("-": none)."""
    chain = []
    while place is not None:
        chain.append(place)
        place = place.parent
    chain.reverse()
    names = [p.sc for p in chain[1:]]
    return (chain[0].id, *(names + ["-"] * (3 - len(names))))


def read_other_names(rows_of):
    """(country, province, city, district) -> the names of other-names.tsv, in the file's order."""
    names = {}
    for country, province, city, district, name, _source in rows_of(OTHER_NAMES):
        found = names.setdefault((country, province, city, district), [])
        if name not in found:
            found.append(name)
    return names


def add_every_name(places, bare, bracketed, rows_of):
    """Keeps every other name of each place among its aliases: its English name's bracketed ones,
    those of other-names.tsv, and each Chinese one in both scripts. A name of the file that some
    other place already goes by, or a row naming no place, stops the script."""
    def names_of(p):
        return [p.sc, p.tc, p.en, bare(p.sc), bare(p.tc), bare(p.en)] + p.aliases

    def keep(place, name):
        if name and name not in names_of(place):
            place.aliases.append(name)

    for p in places:
        for name in bracketed(p.en):
            keep(p, name.strip())

    taken = {}
    for p in places:
        for n in names_of(p):
            taken.setdefault(n, p)
    by_key = {}
    for p in places:
        by_key.setdefault(key_of(p), []).append(p)
    for row, row_names in read_other_names(rows_of).items():
        found = by_key.get(row, [])
        if len(found) != 1:
            raise SystemExit(f"other-names.tsv: {' '.join(row)} is {len(found)} places of the gazetteer")
        place = found[0]
        for n in row_names:
            if taken.get(n, place) is not place:
                raise SystemExit(f"other-names.tsv: {n} of {' '.join(row)} already names {taken[n].sc}")
            keep(place, n)
            taken[n] = place

    chinese = sorted({a for p in places for a in p.aliases if CHINESE.search(a)})
    traditional, simplified = converted(chinese, s2hk), converted(chinese, t2s)
    for p in places:
        for alias in [a for a in p.aliases if a in traditional]:
            keep(p, simplified[alias])
            keep(p, traditional[alias])
