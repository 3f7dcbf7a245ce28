"""The folder of a test's own page, made afresh under the build's folder of modules: files copied
from the built site, from the tests' folder or from the modules, and pages written."""
import os
import shutil

from page_driver import SITE

MODULES = os.environ.get('MOJIPON_WEB_MODULES', '')
HERE = os.path.dirname(os.path.abspath(__file__))


def site_folder(name, site=(), tests=(), modules=(), pages=None):
    """The folder `name`, holding the named files of the built site, of the tests' folder and of
    the modules, and each page of `pages` (its name to its text)."""
    folder = os.path.join(MODULES, name)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for source, names in ((SITE, site), (HERE, tests), (MODULES, modules)):
        for file_name in names:
            shutil.copy(os.path.join(source, file_name), folder)
    for file_name, text in (pages or {}).items():
        with open(os.path.join(folder, file_name), 'w', encoding='utf-8') as page:
            page.write(text)
    return folder


def site_page(replace):
    """The built site's index.html with each (old, new) of `replace` made; each old must be there."""
    with open(os.path.join(SITE, 'index.html'), encoding='utf-8') as page:
        html = page.read()
    for old, new in replace:
        if old not in html:
            raise AssertionError(f'the page has no {old!r} to replace')
        html = html.replace(old, new)
    return html
