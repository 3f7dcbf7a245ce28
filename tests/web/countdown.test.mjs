// The page's countdown under timers that fire early, late and very late, with a clock and timers
// that behave as a browser's do: a timer fires its delay after it was set give or take what the
// case says, and one set from inside a timer with less than 4 ms to wait is held back to 4 ms.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { EARLY_MS, delayTo, makeCountdown, ticksOwed } from '../../web/page/countdown.js';

const PERIOD = 1000;
const NESTED_MINIMUM_MS = 4;

// `offset(n)` is how far the n-th timer fired (1 is the first) is off the time it was set for.
function browser(offset) {
  const clock = { time: 100.25, now() { return this.time; } };
  const pending = new Map();
  let last = 0;
  let fired = 0;
  let inTimer = false;
  const timers = {
    setTimeout(callback, delay) {
      const wait = inTimer ? Math.max(delay, NESTED_MINIMUM_MS) : delay;
      last += 1;
      pending.set(last, { callback, at: clock.time + wait });
      return last;
    },
    clearTimeout(handle) { pending.delete(handle); },
  };
  return {
    clock,
    timers,
    pending,
    fired: () => fired,
    // Fires the next timer, at the time it was set for moved by `offset`.
    fireNext() {
      const [handle, timer] = [...pending].sort((a, b) => a[1].at - b[1].at)[0];
      pending.delete(handle);
      fired += 1;
      clock.time = Math.max(clock.time, timer.at + offset(fired));
      inTimer = true;
      try {
        timer.callback();
      } finally {
        inTimer = false;
      }
    },
  };
}

function run(offset, until, onTick = () => {}) {
  const page = browser(offset);
  const ticks = [];
  const start = makeCountdown(() => {
    ticks.push(page.clock.now());
    onTick(ticks.length, start, page);
  }, page.clock, page.timers);
  const started = page.clock.now();
  start(PERIOD);
  while (page.pending.size > 0 && ticks.length < until) {
    page.fireNext();
  }
  return { page, ticks, started, start };
}

const errors = (ticks, started) => ticks.map((t, n) => t - (started + (n + 1) * PERIOD));

test('ticks owed count every tick due by now or within the early margin', () => {
  const cases = [
    // [now after the start, ticks owed]
    [0, 0],
    [998, 0],
    [PERIOD - EARLY_MS, 1],
    [999.7, 1],
    [1005, 1],
    [3500, 3],
    [59_999.7, 60],
  ];
  for (const [after, owed] of cases) {
    assert.equal(ticksOwed(100.25, PERIOD, 100.25 + after), owed, `at +${after} ms`);
  }
});

test('the wait for a tick is counted from the start, not from the last timer', () => {
  const cases = [
    // [next tick, now after the start, wait]
    [1, 0, 1000],
    [2, 1005, 995],
    [2, 999.7, 1000],
    [4, 3500, 500],
    [1, 1200, 0],
  ];
  for (const [next, after, wait] of cases) {
    assert.equal(delayTo(100.25, PERIOD, next, 100.25 + after), wait, `tick ${next} at +${after}`);
  }
});

test('timers on time, early or a little late deliver each tick at its due time', () => {
  const cases = [
    // [what each timer does, how far off its due time a tick may arrive: a timer's whole
    // milliseconds leave half a millisecond either way]
    ['fires 0.3 ms early', () => -0.3, [-EARLY_MS, 0.5]],
    ['fires on time', () => 0, [-0.5, 0.5]],
    ['fires 5 ms late', () => 5, [4.5, 5.5]],
    ['fires 0.9 ms early, then 1.2 ms late, in turns', (n) => (n % 2 ? -0.9 : 1.2), [-EARLY_MS, 1.7]],
  ];
  for (const [name, offset, [low, high]] of cases) {
    const { page, ticks, started } = run(offset, 60);
    assert.equal(ticks.length, 60, name);
    for (const [n, error] of errors(ticks, started).entries()) {
      assert.ok(error >= low && error <= high, `${name}: tick ${n + 1} off by ${error} ms`);
    }
    // One timer a tick: no retry was needed, so none was held back.
    assert.equal(page.fired(), 60, name);
  }
});

test('a timer 2.5 s late, as in a hidden tab, delivers every tick owed and keeps the schedule', () => {
  const { ticks, started } = run((n) => (n === 1 ? 2500 : 0), 6);
  assert.deepEqual(ticks.slice(0, 3), [started + 3500, started + 3500, started + 3500]);
  for (const [n, error] of errors(ticks, started).slice(3).entries()) {
    assert.ok(Math.abs(error) <= EARLY_MS, `tick ${n + 4} off by ${error} ms`);
  }
});

test('a restart mid-period drops the old schedule and counts from the restart', () => {
  const page = browser(() => 0);
  const ticks = [];
  const start = makeCountdown(() => ticks.push(page.clock.now()), page.clock, page.timers);
  const first = page.clock.now();
  start(PERIOD);
  page.fireNext();
  page.clock.time = first + 1500;
  start(PERIOD);
  assert.equal(page.pending.size, 1);
  page.fireNext();
  page.fireNext();
  assert.deepEqual(ticks, [first + 1000, first + 2500, first + 3500]);
});

test('a tick that restarts or stops the countdown ends the ticks of the old one at once', () => {
  // The hidden tab's timer owes three ticks; the second restarts (a new game) or stops (the end).
  for (const period of [PERIOD, 0]) {
    const { page, ticks, started } = run((n) => (n === 1 ? 2500 : 0), 2, (n, start) => {
      if (n === 2) {
        start(period);
      }
    });
    assert.equal(ticks.length, 2, `restarted with ${period}`);
    if (period === 0) {
      assert.equal(page.pending.size, 0);
    } else {
      assert.equal(page.pending.size, 1);
      page.fireNext();
      assert.deepEqual(ticks.slice(2), [started + 3500 + PERIOD]);
    }
  }
});
