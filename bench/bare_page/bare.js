'use strict';
// Scaled as the page scales its window; each text typed changes one line, as a miss does.
const fit = Math.min(innerWidth * 0.9 / 236, innerHeight * 0.9 / 101, 4);
document.documentElement.style.setProperty('--scale', Math.max(1, Math.floor(fit * 2) / 2));
const field = document.getElementById('typing');
const line = document.getElementById('Label3');
let typed = 0;
field.addEventListener('beforeinput', (event) => {
  event.preventDefault();
  typed += 1;
  line.textContent = `まちがえた数：${typed}`;
});
field.focus();
document.getElementById('Form1').dataset.ready = '';
