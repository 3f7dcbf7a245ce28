'use strict';
// Firefox for the page's tests, driven over WebDriver BiDi by puppeteer-core, which launches it
// with the preferences an automated run needs and a fresh profile of its own. Debian has no
// geckodriver, and Debian 12's Python websockets is asyncio-only: a small bridge to a maintained
// BiDi client is sturdier than a hand-written protocol client.
// One request a line on stdin, {id, op, args}; one answer a line on stdout, {id, value} or
// {id, error}.
const readline = require('readline');
const puppeteer = require('puppeteer-core');

let browser = null;
let page = null;
const pageErrors = [];

// A function body and its arguments as one expression, evaluated in the page (not subject to its
// content security policy, which forbids eval in the page's own scripts).
const call = (body, args) => `(function () { ${body} }).apply(null, ${JSON.stringify(args)})`;
const callAsync = (body, args) =>
  `new Promise((done) => { (function () { ${body} }).apply(null, ${JSON.stringify(args)}.concat([done])); })`;

async function withModifiers(modifiers, action) {
  for (const modifier of modifiers) {
    await page.keyboard.down(modifier);
  }
  await action();
  for (const modifier of [...modifiers].reverse()) {
    await page.keyboard.up(modifier);
  }
}

const ops = {
  async launch({ headless, width, height, scale, prefs }) {
    browser = await puppeteer.launch({
      browser: 'firefox',
      executablePath: '/usr/bin/firefox-esr',
      headless,
      defaultViewport: { width, height, deviceScaleFactor: scale || 1 },
      extraPrefsFirefox: prefs || {},
    });
    [page] = await browser.pages();
    if (!page) {
      page = await browser.newPage();
    }
    // The default viewport reaches only pages opened after the launch, not the first one. A
    // window on a display keeps its own size: set there, the viewport left the document without
    // the focus (document.hasFocus() false), and no key of the input method reached it.
    if (headless) {
      await page.setViewport({ width, height, deviceScaleFactor: scale || 1 });
    }
    page.on('pageerror', (error) => pageErrors.push(String(error && error.message || error)));
    page.on('console', (message) => {
      if (message.type() === 'error') {
        pageErrors.push(message.text());
      }
    });
    return true;
  },
  async get({ url }) {
    await page.goto(url, { waitUntil: 'load' });
    return true;
  },
  js: ({ body, args }) => page.evaluate(call(body, args)),
  jsAsync: ({ body, args }) => page.evaluate(callAsync(body, args)),
  async key({ name, modifiers }) {
    await withModifiers(modifiers, () => page.keyboard.press(name));
    return true;
  },
  async holdKey({ name, repeats }) {
    await page.keyboard.down(name);
    for (let i = 0; i < repeats; i += 1) {
      await page.keyboard.down(name);
    }
    await page.keyboard.up(name);
    return true;
  },
  async type({ text }) {
    await page.keyboard.type(text);
    return true;
  },
  // Firefox inserts one character a command.
  async insert({ text }) {
    for (const character of text) {
      await page.keyboard.sendCharacter(character);
    }
    return true;
  },
  async click({ selector }) {
    await page.click(selector);
    return true;
  },
  async clickAt({ x, y }) {
    await page.mouse.click(x, y);
    return true;
  },
  async pointer({ action, x, y }) {
    if (action === 'down') {
      await page.mouse.move(x, y);
      await page.mouse.down();
    } else {
      await page.mouse.up();
    }
    return true;
  },
  async screenshot({ path }) {
    await page.screenshot({ path });
    return path;
  },
  async elementPng({ selector }) {
    const element = await page.$(selector);
    return Buffer.from(await element.screenshot()).toString('base64');
  },
  title: () => page.title(),
  errors: () => pageErrors.splice(0),
  async quit() {
    if (browser) {
      await browser.close();
      browser = null;
    }
    return true;
  },
};

const input = readline.createInterface({ input: process.stdin });
let queue = Promise.resolve();
input.on('line', (line) => {
  const { id, op, args } = JSON.parse(line);
  queue = queue.then(async () => {
    let answer;
    try {
      const value = await ops[op](args || {});
      answer = { id, value: value === undefined ? null : value };
    } catch (error) {
      answer = { id, error: String(error && error.stack || error) };
    }
    process.stdout.write(`${JSON.stringify(answer)}\n`);
  });
});
input.on('close', () => { queue.then(() => ops.quit()).then(() => process.exit(0)); });
