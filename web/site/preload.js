// Served, the page asks for the game's script and wasm at once, while
// xterm.js and the page's own scripts still load, so the first menu comes
// sooner. Opened from disk it loads the single-file build instead, later,
// and asks for neither (a page from disk cannot fetch the wasm).
(function () {
  'use strict';

  if (window.location.protocol !== 'http:' && window.location.protocol !== 'https:') {
    return;
  }
  const wanted = [
    { href: 'cricket_streamed.wasm', as: 'fetch', type: 'application/wasm' },
    { href: 'cricket_streamed.js', as: 'script' },
  ];
  for (const { href, as, type } of wanted) {
    const link = document.createElement('link');
    link.rel = 'preload';
    link.href = href;
    link.as = as;
    if (type !== undefined) {
      // As the page's own fetch of it asks: same-origin, without credentials.
      link.type = type;
      link.crossOrigin = 'anonymous';
    }
    document.head.appendChild(link);
  }
})();
