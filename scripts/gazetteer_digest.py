"""The record that proves the committed gazetteer without remaking it (resources/gazetteer/made-from.txt).

A remake takes minutes on one core; the record takes a second to check. scripts/make-gazetteer writes
it after every remake whose output it keeps or has found equal to the committed one: a SHA-256 line
for each file that shapes the bytes (the script and every module of ours it loaded, every file under
scripts/gazetteer/ with the npm lockfile that pins the packages' contents, the region database) and
for each file it makes, then the versions of the tools that cut and convert (GEOS, NumPy, Shapely,
OpenCC, iso-codes). `scripts/make-gazetteer --check` reads the record made now against the committed
one: where they are equal the committed files are what the script made from these inputs with these
tools, and nothing is remade; where any line differs (a script, an input, an output or a tool) it
names the lines and remakes the whole file to compare it byte for byte, as it always did. `--full`
remakes whatever the record says.
"""
import hashlib
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
RECORD = os.path.join(ROOT, "resources", "gazetteer", "made-from.txt")
HEADER = ("# Written by scripts/make-gazetteer: what the files beside it were made from, checked by\n"
          "# scripts/make-gazetteer --check (which remakes them whenever a line here differs). Do not edit.\n")


def _sha256(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def _our_modules():
    """The script itself and each module it imported from this folder (found as loaded, so a module added
    later is counted without a list to keep)."""
    paths = {os.path.abspath(sys.argv[0])}
    for module in list(sys.modules.values()):
        path = getattr(module, "__file__", None)
        if path and os.path.dirname(os.path.abspath(path)) == HERE:
            paths.add(os.path.abspath(path))
    return paths


def _pinned_inputs(region_db):
    paths = {os.path.abspath(region_db)}
    for folder, dirs, files in os.walk(os.path.join(HERE, "gazetteer")):
        dirs[:] = [d for d in dirs if not d.startswith(".") and d != "node_modules"]
        paths.update(os.path.join(folder, f) for f in files if not f.startswith("."))
    return paths


def _tools():
    import numpy
    import shapely
    geos = getattr(shapely, "geos_version_string", None)
    if geos is None:
        from shapely.geos import geos_version_string as geos
    lines = [f"geos {geos}", f"numpy {numpy.__version__}", f"shapely {shapely.__version__}"]
    for package in ("opencc", "libopencc-data", "iso-codes"):
        installed = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], capture_output=True, text=True)
        lines.append(f"{package} {installed.stdout if installed.returncode == 0 else 'not installed'}")
    return lines


def record_now(region_db, outputs):
    """The record of the files as they are now, with the tools installed now."""
    lines = []
    for path in sorted(_our_modules() | _pinned_inputs(region_db)):
        lines.append(f"input {_sha256(path)} {os.path.relpath(path, ROOT)}")
    for path in sorted(os.path.abspath(p) for p in outputs):
        lines.append(f"made {_sha256(path)} {os.path.relpath(path, ROOT)}")
    lines += [f"tool {line}" for line in _tools()]
    return HEADER + "\n".join(lines) + "\n"


def differences(region_db, outputs):
    """The lines in which the committed record and the files now differ; empty when the record holds."""
    now = record_now(region_db, outputs).splitlines()
    try:
        with open(RECORD, encoding="utf-8") as f:
            committed = f.read().splitlines()
    except FileNotFoundError:
        return [f"no record at {os.path.relpath(RECORD, ROOT)}"]
    return ([f"now:       {line}" for line in now if line not in committed]
            + [f"committed: {line}" for line in committed if line not in now])


def write(region_db, outputs):
    with open(RECORD, "w", encoding="utf-8") as f:
        f.write(record_now(region_db, outputs))
