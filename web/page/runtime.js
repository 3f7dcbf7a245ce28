// The settings of the emscripten module, which its script (mojipon.js, loaded once the window is
// drawn) takes from the global `Module` and fills with the drill's exports.
export const Module = {};
