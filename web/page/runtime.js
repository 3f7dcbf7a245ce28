// The settings of the emscripten module, which its script (mojipon.js, run after the page's own
// modules) takes from the global `Module` and fills with the drill's exports.
export const Module = {};
