"""The texts the page's tests expect the page to show, as the program words them."""

IDLE_LETTER = '？'
HIT_PREFIX, MISS_PREFIX, TIME_PREFIX, SECONDS_SUFFIX = '正解数：', 'まちがえた数：', 'のこり時間：', '秒'
IDLE_LINES = [IDLE_LETTER, HIT_PREFIX, MISS_PREFIX, TIME_PREFIX]
TITLE = 'モジポン Ver0.04'
ABOUT_TITLE, ABOUT_FIRST_LINE = 'バージョン情報', 'モジポンVer 0.04'
SUMMARY_TITLE = '終了'
ENDED, AGAIN = 'モジポンは終了しました。', 'もう一度はじめる'


def hits(n):
    return f'{HIT_PREFIX}{n}'


def misses(n):
    return f'{MISS_PREFIX}{n}'


def seconds_left(n):
    return f'{TIME_PREFIX}{n}{SECONDS_SUFFIX}'
