// The page's countdown. Each tick is due a whole number of periods after the start, so that a
// late timer never moves the next one. A timer that fires late (a hidden tab's are held back to
// once a second or once a minute) delivers every tick owed by then, so that the game still ends a
// minute after Start.

// A timer can fire a fraction of a millisecond before the clock reaches the time it was set for
// (the engines round the delay down to whole milliseconds), and a retry set from a chain of timers
// is held back to 4 ms. A tick due within this much is therefore delivered at once.
export const EARLY_MS = 1.5;

// How many ticks are owed `now`, counting every tick due by then or within EARLY_MS of it.
export function ticksOwed(start, period, now) {
  return Math.max(0, Math.floor((now - start + EARLY_MS) / period));
}

// How long to wait `now` for tick number `next` (1 is the first), in the whole milliseconds a
// timer takes: rounded to the nearest, so that the tolerance above covers the early side.
export function delayTo(start, period, next, now) {
  return Math.max(0, Math.round(start + next * period - now));
}

// A countdown that calls `tick` once for each tick; `clock` gives the time in milliseconds and
// `timers` sets and clears the timers (the page's own by default, a test's stand-ins otherwise).
export function makeCountdown(tick, clock = performance, timers = globalThis) {
  const state = { period: 0, start: 0, delivered: 0, handle: 0, generation: 0 };
  function schedule() {
    state.handle = timers.setTimeout(deliver,
      delayTo(state.start, state.period, state.delivered + 1, clock.now()));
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
