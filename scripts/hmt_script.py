"""Simplified Chinese to the traditional Chinese read in Hong Kong, Macau and Taiwan.

One table serves all three places, so a text takes the forms all three read as
traditional. OpenCC's Hong Kong configuration ("s2hk", Debian's `opencc`) writes some
characters in forms that read as simplified in Taiwan; those are put back to the
common traditional form here. Both generators of traditional texts use this.
"""
import subprocess

# OpenCC's Hong Kong form -> the form Hong Kong, Macau and Taiwan all read.
COMMON_FORMS = {
    "户": "戶",
}


def common_forms(text):
    for hong_kong, common in COMMON_FORMS.items():
        text = text.replace(hong_kong, common)
    return text


def s2hk(text):
    converted = subprocess.run(["opencc", "-c", "s2hk.json"], input=text.encode(), capture_output=True,
                               check=True).stdout.decode()
    return common_forms(converted)
