// Every listener the running drill has added, so that Exit can leave the page with none.
export const listeners = [];
export const listen = (target, type, handler, options) => {
  target.addEventListener(type, handler, options);
  listeners.push([target, type, handler, options]);
};
