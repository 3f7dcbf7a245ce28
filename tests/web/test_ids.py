"""The page's element ids come from one list: every id the script imports names one element of
the built page, every element the page is built with has an id of that list, every id the module
sends as it opens the window names one element, and the style sheet styles no id outside it."""
import unittest

from page_driver import PageTest

# The list as the script imports it, and each id's count of elements in the page.
IMPORTED = """
import('./view.js').then(({ids, labelIds, itemIds}) => {
  const listed = [...Object.values(ids), ...labelIds, ...itemIds];
  const count = (id) => document.querySelectorAll(`[id="${CSS.escape(id)}"]`).length;
  done({names: Object.keys(ids), listed, counts: listed.map(count),
        inPage: [...document.querySelectorAll('[id]')].map((element) => element.id)});
});
"""

# The ids the module sends as it opens the window again (its parts' texts and places), each with
# its count of elements in the page.
SENT = """
const sent = [];
const view = Module.view;
for (const name of ['showPartText', 'placePart']) {
  const draw = view[name];
  view[name] = (id, ...rest) => { sent.push(id); return draw(id, ...rest); };
}
Module._web_open();
return sent.map((id) => [id, document.querySelectorAll(`[id="${CSS.escape(id)}"]`).length]);
"""

# Every id a rule of the page's own style sheet names.
STYLED = """
const sheet = [...document.styleSheets].find((s) => s.href && s.href.endsWith('page.css'));
const ids = new Set();
for (const rule of sheet.cssRules) {
  for (const match of (rule.selectorText || '').matchAll(/#([\\w-]+)/g)) {
    ids.add(match[1]);
  }
}
return [...ids];
"""


class ElementIds(PageTest):
    def imported(self):
        return self.browser.js_async(IMPORTED)

    def test_every_imported_id_names_one_element_and_the_page_has_no_other(self):
        found = self.imported()
        self.assertGreater(len(found['names']), 0)
        for id_, count in zip(found['listed'], found['counts']):
            with self.subTest(id_):
                self.assertEqual(count, 1, f'elements with the id {id_}')
        self.assertEqual(sorted(set(found['inPage'])), sorted(set(found['listed'])))
        self.assertNotIn('@id:', self.js('return document.documentElement.outerHTML'))

    def test_every_id_the_module_sends_names_one_element_of_the_list(self):
        listed = set(self.imported()['listed'])
        sent = self.js(SENT)
        # The window's title and six menu texts, and the four lines' places.
        self.assertEqual(len(sent), 11)
        for id_, count in sent:
            with self.subTest(id_):
                self.assertIn(id_, listed)
                self.assertEqual(count, 1, f'elements with the id {id_}')

    def test_the_style_sheet_styles_only_listed_ids(self):
        styled = self.js(STYLED)
        self.assertIn('Form1', styled)
        self.assertLessEqual(set(styled), set(self.imported()['listed']))


if __name__ == '__main__':
    unittest.main()
