#!/usr/bin/env python3
"""Writes the page's service worker: the list of every file in the site folder, and a version
made from their contents. Usage: service_worker.py TEMPLATE SITE_DIR"""
import hashlib
import json
import pathlib
import sys


def main():
    template, site = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    files = sorted(p for p in site.rglob('*') if p.is_file() and p.name != 'sw.js')
    digest = hashlib.sha256()
    for path in files:
        digest.update(path.relative_to(site).as_posix().encode())
        digest.update(path.read_bytes())
    names = ['./'] + [p.relative_to(site).as_posix() for p in files]
    text = (template.read_text()
            .replace('@VERSION@', 'mojipon-' + digest.hexdigest()[:16])
            .replace('@FILES@', json.dumps(names)))
    (site / 'sw.js').write_text(text)


if __name__ == '__main__':
    main()
