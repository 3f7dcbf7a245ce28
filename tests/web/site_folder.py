"""The folder of a test's own page, made afresh under the build's folder of modules: the built site
whole, files copied from the tests' folder or from the modules, and pages written."""
import os
import shutil

from page_driver import SITE, engine_named

MODULES = os.environ.get('MOJIPON_WEB_MODULES', '')
HERE = os.path.dirname(os.path.abspath(__file__))
# The page's own script as its index.html loads it, where a test puts its scripts before or after.
VIEW_SCRIPT = '<script type="module" src="view.js"></script>'


def site_folder(name, whole_site=False, tests=(), modules=(), pages=None):
    """The folder `name`, holding every file of the built site if `whole_site`, the named files of
    the tests' folder and of the modules, and each page of `pages` (its name to its text). Each
    engine has its own: the engines' tests run side by side."""
    folder = os.path.join(MODULES, f'{name}-{engine_named()}')
    shutil.rmtree(folder, ignore_errors=True)
    if whole_site:
        shutil.copytree(SITE, folder)
    else:
        os.makedirs(folder)
    for source, names in ((HERE, tests), (MODULES, modules)):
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
