"""A whole game in the page, in real time: hits, misses, ticks, the About box opened before the
end, the summary over it at 60 s, and the window back at idle once the summary is closed."""
import time
import unittest

from page_support import PageTest
from selenium.webdriver.common.keys import Keys


class WholeGame(PageTest):
    def test_a_minute_with_the_summary_over_the_about_box(self):
        self.assertEqual(self.lines(), ['？', '正解数：', 'まちがえた数：', 'のこり時間：'])
        letter = self.start()
        started = time.monotonic()
        self.assertEqual(self.lines()[1:], ['正解数：0', 'まちがえた数：0', 'のこり時間：60秒'])
        self.assertFalse(self.item_listed('K2'))
        self.assertTrue(self.item_listed('K3'))

        self.type_text(letter.lower())
        self.wait_until(lambda: self.line('Label2') == '正解数：1')
        wrong = '1'
        self.type_text(wrong)
        self.wait_until(lambda: self.line('Label3') == 'まちがえた数：1')
        self.wait_until(lambda: self.line('Label4') == 'のこり時間：58秒', timeout=5)

        # About late in the game; the countdown goes on under it and the summary comes over it.
        self.wait_until(lambda: self.line('Label4') == 'のこり時間：3秒', timeout=65)
        self.choose('M_Help', 'M_Ver')
        self.wait_until(lambda: len(self.boxes()) == 1)
        self.wait_until(lambda: len(self.boxes()) == 2, timeout=10)
        ended = time.monotonic() - started
        self.assertGreaterEqual(ended, 59.8)
        self.assertLess(ended, 61.5)
        self.assertEqual(self.boxes()[-1], ('終了', '正解数：1\nまちがえた数：1'))
        self.assertEqual(self.line('Label4'), 'のこり時間：0秒')
        # Under the summary no key and no command reaches the game, which returns to idle only
        # once the player has closed the box.
        shown = self.line('Label1')
        self.cdp('Input.insertText', text=shown.lower() + '1')
        self.js("document.getElementById('K3').click(); document.getElementById('K2').click()")
        self.key('F10', key_code=121)
        self.key('ArrowDown', key_code=40)
        time.sleep(0.2)
        self.assertEqual(self.lines(), [shown, '正解数：1', 'まちがえた数：1', 'のこり時間：0秒'])
        self.assertEqual(len(self.boxes()), 2)
        self.assertTrue(self.js("return document.getElementById('K1Menu').hidden"))

        self.driver.switch_to.active_element.send_keys(Keys.RETURN)
        self.wait_until(lambda: len(self.boxes()) == 1)
        self.assertEqual(self.boxes()[0][0], 'バージョン情報')
        self.assertEqual(self.lines(), ['？', '正解数：', 'まちがえた数：', 'のこり時間：'])
        self.assertTrue(self.item_listed('K2'))
        self.assertFalse(self.item_listed('K3'))
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.wait_until(lambda: self.boxes() == [])
        self.assertEqual(self.js('return document.activeElement.id'), 'typing')



class Abort(PageTest):
    def test_abort_stops_the_game_without_a_summary(self):
        self.start()
        self.type_text('1')
        self.wait_until(lambda: self.line('Label3') == 'まちがえた数：1')
        self.choose('K1', 'K3')
        self.wait_until(lambda: self.line('Label1') == '？')
        self.assertEqual(self.lines(), ['？', '正解数：', 'まちがえた数：', 'のこり時間：'])
        self.assertTrue(self.item_listed('K2'))
        time.sleep(1.3)  # a tick would be due by now
        self.assertEqual(self.line('Label4'), 'のこり時間：')
        self.assertEqual(self.boxes(), [])


if __name__ == '__main__':
    unittest.main()
