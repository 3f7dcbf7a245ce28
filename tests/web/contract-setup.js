'use strict';
// Watches the page as the contract's harness reads it: each label's changes in the document, and
// the next box, whose title and text go to the harness before its OK is clicked.
window.contract = { changes: [0, 0, 0, 0], results: [], done: false };
Module.onRuntimeInitialized = () => {};
document.addEventListener('DOMContentLoaded', () => {
  ['Label1', 'Label2', 'Label3', 'Label4'].forEach((id, index) => {
    new MutationObserver((records) => { window.contract.changes[index] += records.length; })
      .observe(document.getElementById(id), { childList: true, characterData: true, subtree: true });
  });
});
window.contract.watchNextBox = () => {
  const observer = new MutationObserver(() => {
    const box = document.querySelector('dialog[open]');
    if (!box) {
      return;
    }
    observer.disconnect();
    const title = box.querySelector('.boxTitle').textContent;
    const text = box.querySelector('.boxText').textContent;
    setTimeout(() => {
      Module.ccall('contract_box_open', null, ['string', 'string'], [title, text]);
      box.querySelector('.boxOk').click();
    }, 50);
  });
  observer.observe(document.body, { childList: true, subtree: true, attributes: true });
};
