// The window's design size, as the module gives it from the shell's layout, and its scale: the
// window is scaled as a whole, by half steps, to about nine tenths of the viewport.
const size = { width: 0, height: 0 };

export function sizeWindow(width, height) {
  size.width = width;
  size.height = height;
  const style = document.documentElement.style;
  style.setProperty('--window-width', `${width}px`);
  style.setProperty('--window-height', `${height}px`);
}

export function fitToViewport() {
  const fit = Math.min(innerWidth * 0.9 / size.width, innerHeight * 0.9 / size.height, 4);
  document.documentElement.style.setProperty('--scale', Math.max(1, Math.floor(fit * 2) / 2));
}
