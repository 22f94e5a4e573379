// The page as an app of the web, when it is served: its manifest (name,
// icons, colours) and the service worker that keeps the site for playing
// offline. Opened from disk the page needs neither, and asks for neither.
(function () {
  'use strict';

  if (window.location.protocol !== 'http:' && window.location.protocol !== 'https:') {
    return;
  }
  const manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = 'manifest.webmanifest';
  document.head.appendChild(manifest);
  if (!('serviceWorker' in navigator)) {
    return;
  }
  // The worker fetches the whole site to keep it: asked for once the page
  // has loaded and the browser is idle, it does not slow the first menu.
  const register = () => {
    navigator.serviceWorker.register('service_worker.js').catch(() => {
      // The page plays on without it; it just will not play offline.
    });
  };
  window.addEventListener('load', () => {
    if (typeof window.requestIdleCallback === 'function') {
      window.requestIdleCallback(register, { timeout: 2000 });
    } else {
      setTimeout(register, 500);
    }
  });
})();
