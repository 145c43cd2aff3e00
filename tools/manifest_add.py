#!/usr/bin/env python3
"""Adds entries to the asset manifests without reformatting them.

  tools/manifest_add.py sprites NAME '{"w": 16, "h": 16}' [NAME JSON ...]
  tools/manifest_add.py sounds  NAME '{"group": "effects"}' [...]
  tools/manifest_add.py locale  KEY "English" "Español" ... (ten columns, locale order)

The manifests keep one entry per line, so an entry is appended as one line before the closing
brace. A name already present is left alone (and reported), so the call can be repeated. Each call
holds a lock on the file while it reads and writes, and replaces the file whole, so calls made
side by side neither lose entries nor leave a half-written file.
"""
import contextlib
import csv
import fcntl
import io
import json
import os
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FILES = {"sprites": "assets/sprites.json", "sounds": "assets/sounds.json",
         "fonts": "assets/fonts.json", "paths": "assets/paths.json",
         "curves": "assets/curves.json"}


@contextlib.contextmanager
def locked(path):
    """Holds an exclusive lock for the read-change-write of path (the lock file lives in the
    temporary folder, so nothing is left in the tree)."""
    name = "manifest_add." + os.path.abspath(path).replace(os.sep, "_") + ".lock"
    with open(os.path.join(tempfile.gettempdir(), name), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        try:
            yield
        finally:
            fcntl.flock(lock, fcntl.LOCK_UN)


def replace_file(path, text):
    """Writes text to a temporary file beside path, then renames it over path."""
    fd, tmp = tempfile.mkstemp(dir=os.path.dirname(path), prefix=".manifest_add.")
    with os.fdopen(fd, "w", encoding="utf-8", newline="") as f:
        f.write(text)
    os.chmod(tmp, os.stat(path).st_mode & 0o777)  # keep the file's own permissions
    os.replace(tmp, path)


def add_json(kind, pairs):
    path = os.path.join(ROOT, FILES[kind])
    with locked(path):
        add_json_locked(kind, path, pairs)


def add_json_locked(kind, path, pairs):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    present = json.loads(text)
    if not present:
        text = "{\n}\n"
    lines = text.rstrip().split("\n")
    assert lines[-1].strip() == "}", f"{path}: expected the closing brace on its own line"
    body = lines[:-1]
    added = []
    for name, value in pairs:
        if name in present:
            print(f"{kind}: {name} already there")
            continue
        entry = json.loads(value)
        present[name] = entry
        line = f"  {json.dumps(name)}: {json.dumps(entry, ensure_ascii=False)}"
        added.append(line)
    if not added:
        return
    if len(body) > 1 and not body[-1].rstrip().endswith(","):
        body[-1] = body[-1].rstrip() + ","
    body += [l + "," for l in added[:-1]] + [added[-1]]
    replace_file(path, "\n".join(body) + "\n}\n")
    for l in added:
        print(f"{kind}: added {l.strip()}")


def add_locale(row):
    path = os.path.join(ROOT, "assets/locale.csv")
    with locked(path):
        add_locale_locked(path, row)


def add_locale_locked(path, row):
    with open(path, encoding="utf-8", newline="") as f:
        text = f.read()
    rows = [r for r in csv.reader(io.StringIO(text)) if r]
    languages = len(rows[0]) - 1  # the heading row: the key column, then one per language
    if len(row) != languages + 1:
        sys.exit(f"locale: need the key and {languages} lines, got {len(row) - 1}")
    keys = {r[0] for r in rows}
    if row[0] in keys:
        print(f"locale: {row[0]} already there")
        return
    out = io.StringIO()
    csv.writer(out, lineterminator="\n").writerow(row)
    if text and not text.endswith("\n"):
        text += "\n"
    replace_file(path, text + out.getvalue())
    print(f"locale: added {row[0]}")


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    kind = sys.argv[1]
    if kind == "locale":
        add_locale(sys.argv[2:])
    elif kind in FILES:
        args = sys.argv[2:]
        if len(args) % 2:
            sys.exit("give NAME JSON pairs")
        add_json(kind, list(zip(args[0::2], args[1::2])))
    else:
        sys.exit(f"unknown manifest {kind}")


if __name__ == "__main__":
    main()
