// The page's countdown under timers that fire early, late and very late, with a clock and timers
// that behave as a browser's do: a timer fires its delay after it was set give or take what the
// case says, and one set from inside a timer with less than 4 ms to wait is held back to 4 ms; the
// last milliseconds waited out on the spot end as the clock reaches the tick.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { LAST_WAIT_MS, LEAD_MS, MAX_WAIT_MS, delayTo, makeCountdown, ticksOwed } from '../../web/page/countdown.js';

const PERIOD = 1000;
const NESTED_MINIMUM_MS = 4;

// `offset(n, delay)` is how far the n-th timer fired (1 is the first), set for `delay` ms, is off
// the time it was set for.
function browser(offset) {
  const clock = { time: 100.25, now() { return this.time; } };
  const pending = new Map();
  let last = 0;
  let fired = 0;
  let inTimer = false;
  const held = [];
  const delays = [];
  const timers = {
    setTimeout(callback, delay) {
      const wait = inTimer ? Math.max(delay, NESTED_MINIMUM_MS) : delay;
      delays.push(delay);
      last += 1;
      pending.set(last, { callback, at: clock.time + wait, delay });
      return last;
    },
    clearTimeout(handle) { pending.delete(handle); },
  };
  const holdUntil = (time) => {
    held.push(time - clock.time);
    clock.time = Math.max(clock.time, time);
  };
  return {
    clock,
    timers,
    holdUntil,
    pending,
    held,
    delays,
    // Fires the next timer, at the time it was set for moved by `offset`.
    fireNext() {
      const [handle, timer] = [...pending].sort((a, b) => a[1].at - b[1].at)[0];
      pending.delete(handle);
      fired += 1;
      clock.time = Math.max(clock.time, timer.at + offset(fired, timer.delay));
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
  }, page.clock, page.timers, page.holdUntil);
  const started = page.clock.now();
  start(PERIOD);
  while (page.pending.size > 0 && ticks.length < until) {
    page.fireNext();
  }
  return { page, ticks, started, start };
}


const errors = (ticks, started) => ticks.map((t, n) => t - (started + (n + 1) * PERIOD));

test('ticks owed count every tick due by now, none before', () => {
  const cases = [
    // [now after the start, ticks owed]
    [0, 0],
    [999.9, 0],
    [PERIOD, 1],
    [1005, 1],
    [3500, 3],
    [59_999.9, 59],
    [60_000, 60],
  ];
  for (const [after, owed] of cases) {
    assert.equal(ticksOwed(100.25, PERIOD, 100.25 + after), owed, `at +${after} ms`);
  }
});

test('the timer is asked for a little before the tick, counted from the start', () => {
  const cases = [
    // [next tick, now after the start, wait]
    [1, 0, MAX_WAIT_MS],
    [2, 1005.4, MAX_WAIT_MS],
    // Nearer than two steps: half the rest, down to the last wait, taken whole.
    [1, PERIOD - LEAD_MS - 150.6, 75],
    [1, PERIOD - LEAD_MS - 2 * LAST_WAIT_MS, LAST_WAIT_MS],
    [1, PERIOD - LEAD_MS - LAST_WAIT_MS, LAST_WAIT_MS],
    [1, PERIOD - LEAD_MS - 3.4, 3],
    // Less than a whole millisecond before the lead: a retry might be held back to 4 ms.
    [1, PERIOD - LEAD_MS - 0.7, 0],
    [1, PERIOD - LEAD_MS - 1.3, 1],
    [1, PERIOD - 1, 0],
    [4, 3950, 24],
    [1, 1200, 0],
  ];
  for (const [next, after, wait] of cases) {
    assert.equal(delayTo(100.25, PERIOD, next, 100.25 + after), wait, `tick ${next} at +${after}`);
  }
});

test('timers early, on time or a little late deliver each tick at its due time', () => {
  const cases = [
    // [what each timer does, how far off its due time a tick may arrive]
    ['fires 0.3 ms early', () => -0.3, [0, 0]],
    ['fires on time', () => 0, [0, 0]],
    ['fires 2 ms late, as WebKit\'s do', () => 2, [0, 0]],
    ['fires 0.9 ms early, then 1.2 ms late, in turns', (n) => (n % 2 ? -0.9 : 1.2), [0, 0]],
    // As Firefox's may, the first seconds after a load most often.
    ['fires late by an eighth of its delay', (n, delay) => delay / 8, [0, 0]],
    // Later than the lead: the tick comes with the timer, no later.
    ['fires 5 ms late', () => 5, [0, 5 - LEAD_MS]],
  ];
  for (const [name, offset, [low, high]] of cases) {
    const { page, ticks, started } = run(offset, 60);
    assert.equal(ticks.length, 60, name);
    for (const [n, error] of errors(ticks, started).entries()) {
      assert.ok(error >= low && error <= high + 1e-9, `${name}: tick ${n + 1} off by ${error} ms`);
    }
    // Each timer waits a step at most, and none but the last so little that a browser may hold it
    // back; the last milliseconds are waited out on the spot instead.
    for (const delay of page.delays) {
      assert.ok(delay >= 1 && delay <= MAX_WAIT_MS, `${name}: a timer set for ${delay} ms`);
    }
  }
});

test('a timer 3 s late, as in a hidden tab, delivers every tick owed and keeps the schedule', () => {
  const { ticks, started } = run((n) => (n === 1 ? 2950 : 0), 6);
  const late = started + MAX_WAIT_MS + 2950;
  assert.deepEqual(ticks.slice(0, 3), [late, late, late]);
  for (const [n, error] of errors(ticks, started).slice(3).entries()) {
    assert.equal(error, 0, `tick ${n + 4}`);
  }
});

test('a restart mid-period drops the old schedule and counts from the restart', () => {
  const page = browser(() => 0);
  const ticks = [];
  const start = makeCountdown(() => ticks.push(page.clock.now()), page.clock, page.timers, page.holdUntil);
  const first = page.clock.now();
  start(PERIOD);
  while (ticks.length < 1) {
    page.fireNext();
  }
  page.clock.time = first + 1500;
  start(PERIOD);
  assert.equal(page.pending.size, 1);
  while (ticks.length < 3) {
    page.fireNext();
  }
  assert.deepEqual(ticks, [first + 1000, first + 2500, first + 3500]);
});

test('the last milliseconds are waited out on the spot, never longer than the lead and 1 ms', () => {
  const cases = [
    // [what each timer does, the longest wait on the spot]
    ['fires on time', () => 0, LEAD_MS],
    ['fires 0.9 ms early', () => -0.9, LEAD_MS + 0.9],
    ['fires 1.5 ms late', () => 1.5, LEAD_MS - 1.5],
    ['fires 5 ms late', () => 5, LEAD_MS + 1],
  ];
  for (const [name, offset, longest] of cases) {
    const { page, ticks } = run(offset, 60);
    assert.equal(ticks.length, 60, name);
    assert.ok(page.held.length <= 60, `${name}: waited ${page.held.length} times`);
    for (const wait of page.held) {
      assert.ok(wait <= Math.min(longest, LEAD_MS + 1) + 1e-9, `${name}: waited ${wait} ms`);
    }
  }
});

test('a tick that restarts or stops the countdown ends the ticks of the old one at once', () => {
  // The hidden tab's timer owes three ticks; the second restarts (a new game) or stops (the end).
  for (const period of [PERIOD, 0]) {
    const { page, ticks } = run((n) => (n === 1 ? 2950 : 0), 2, (n, start) => {
      if (n === 2) {
        start(period);
      }
    });
    assert.equal(ticks.length, 2, `restarted with ${period}`);
    const restarted = ticks[1];
    if (period === 0) {
      assert.equal(page.pending.size, 0);
    } else {
      assert.equal(page.pending.size, 1);
      while (ticks.length < 3) {
        page.fireNext();
      }
      assert.deepEqual(ticks.slice(2), [restarted + PERIOD]);
    }
  }
});
