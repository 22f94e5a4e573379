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
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('service_worker.js').catch(() => {
      // The page plays on without it; it just will not play offline.
    });
  }
})();
