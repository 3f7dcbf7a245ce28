// The page's countdown. Each tick is due a whole number of periods after the start, so that a
// late timer never moves the next one. A timer that fires late (a hidden tab's are held back to
// once a second or once a minute) delivers every tick owed by then, so that the game still ends a
// minute after Start.

// Timers are not precise enough for a tick: their delay is whole milliseconds, WebKit's fire a
// millisecond or two late, and a timer can fire a fraction of a millisecond before the clock
// reaches its time, when a retry set from a chain of timers is held back to 4 ms. So the timer is
// asked to fire this much before the tick is due, and the last milliseconds are waited out on
// the spot. Prompt tasks (posted messages) would keep the thread free meanwhile, but after them
// Firefox fired the next timers some 17 ms late, several times a minute.
export const LEAD_MS = 2;

// Firefox fires a timer late by up to a share of its delay (seen: 120 ms for most of a second,
// 3-5 ms for 94 ms), the first seconds after a load most often. So no timer waits longer than
// MAX_WAIT_MS, and as the tick nears each waits half the rest, down to LAST_WAIT_MS: the last
// timer is short and so is its share. Some fifteen wakes a second, during a game only.
export const MAX_WAIT_MS = 100;
export const LAST_WAIT_MS = 8;

// How many ticks are owed `now`.
export function ticksOwed(start, period, now) {
  return Math.max(0, Math.floor((now - start) / period));
}

// How long a timer should wait `now` for tick number `next` (1 is the first), in the whole
// milliseconds a timer takes, on the way to LEAD_MS before the tick is due; 0 when no more than a
// millisecond past the lead is left, to be waited out on the spot.
export function delayTo(start, period, next, now) {
  const wait = start + next * period - LEAD_MS - now;
  if (wait <= 1) {
    return 0;
  }
  return Math.round(wait <= LAST_WAIT_MS ? wait : Math.min(MAX_WAIT_MS, wait / 2));
}

// A countdown that calls `tick` once for each tick; `clock` gives the time in milliseconds,
// `timers` sets and clears the timers and `holdUntil` waits out the last milliseconds (the page's
// own by default, a test's stand-ins otherwise).
export function makeCountdown(tick, clock = performance, timers = globalThis,
  holdUntil = (time) => { while (clock.now() < time) { /* at most LEAD_MS + 1 ms */ } }) {
  const state = { period: 0, start: 0, delivered: 0, handle: 0, generation: 0 };
  function schedule() {
    const next = state.delivered + 1;
    const wait = delayTo(state.start, state.period, next, clock.now());
    if (wait > 0) {
      state.handle = timers.setTimeout(deliver, wait);
    } else {
      holdUntil(state.start + next * state.period);
      deliver();
    }
  }
  // A tick may restart or stop the countdown (the last one opens the summary box and ends the
  // game): then the ticks of the old generation stop at once.
  function deliver() {
    const generation = state.generation;
    const owed = ticksOwed(state.start, state.period, clock.now());
    while (state.delivered < owed && generation === state.generation) {
      state.delivered += 1;
      tick();
    }
    if (generation === state.generation) {
      schedule();
    }
  }
  // Starts the countdown afresh with ticks every `period` ms; 0 stops it.
  return function start(period) {
    timers.clearTimeout(state.handle);
    state.generation += 1;
    state.period = period;
    state.delivered = 0;
    if (period !== 0) {
      state.start = clock.now();
      schedule();
    }
  };
}
