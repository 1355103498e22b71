// The page installs its worker once the game has loaded, so the files are kept for play
// without a network and the page can be installed as an app. Browsers allow a worker only
// on https and on this machine's own addresses; elsewhere the page simply plays online.
'use strict';

window.addEventListener('load', () => {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  navigator.serviceWorker.register('service-worker.js').catch((error) => {
    console.warn('Finwater cannot be kept for play without a network: ' + error);
  });
});
