// A classic script, run before the page's modules. Opened as a file, the page cannot start
// its brain (browsers load neither modules nor workers from file://), so it says so and
// how to serve it. Served, it starts the brain's worker, which loads while the modules do,
// registers the service worker that keeps the site for offline play, and offers a reload
// when a newer build is ready. It also sets the theme.
(function () {
  // The theme: light, dark, or the system's (the default), as chosen on the page and kept.
  var media = window.matchMedia('(prefers-color-scheme: dark)');
  var theme = 'system';
  try { theme = localStorage.getItem('quintet.theme') || 'system'; } catch (e) { /* storage refused */ }
  function applyTheme() {
    document.documentElement.dataset.theme = theme === 'system' ? (media.matches ? 'dark' : 'light') : theme;
  }
  window.quintetTheme = function (choice) { theme = choice; applyTheme(); };
  media.addEventListener('change', applyTheme);
  applyTheme();

  function notice(id, html) {
    const p = document.createElement('div');
    p.id = id;
    p.className = 'env-notice';
    p.setAttribute('role', 'alert');
    p.innerHTML = html;
    document.querySelector('header').after(p);
    return p;
  }

  // Any address but a web server's: file://, or content:// as a phone opens a download.
  if (location.protocol !== 'http:' && location.protocol !== 'https:') {
    document.addEventListener('DOMContentLoaded', function () {
      notice('file-notice',
        '<p><strong>This page has to be served, not opened as a file.</strong> Browsers do not start ' +
        'the brain, which runs in a Web Worker, from a <code>file://</code> page.</p>' +
        '<p>From the project folder, run <code>web/serve.sh</code> and open ' +
        '<code>http://127.0.0.1:8020/</code>. Or serve this folder with any static web server, ' +
        'for example <code>python3 -m http.server 8000</code> run in it, and open ' +
        '<code>http://127.0.0.1:8000/</code>.</p>');
      document.getElementById('brain-name').textContent = 'The brain is not loaded: the page is not served.';
      document.getElementById('status-text').textContent = 'Not started.';
      document.body.classList.add('unserved');
    });
    return;
  }

  // The brain loads beside the page's modules; main.js takes it, with what it has said.
  try {
    var early = { worker: new Worker('brain-worker.js'), lines: [], error: null };
    early.worker.onmessage = function (e) { early.lines.push(e.data); };
    early.worker.onerror = function (e) { e.preventDefault(); early.error = e.message || 'the brain could not be loaded'; };
    window.quintetEarlyBrain = early;
  } catch (e) { /* main.js starts one of its own */ }

  // Service workers need a secure context: https, or http on this machine.
  if (!('serviceWorker' in navigator)) return;
  const sw = navigator.serviceWorker;
  // A newer build, stored beside the one on screen, waits for the person to reload.
  function offer(waiting) {
    if (!sw.controller || document.getElementById('update-notice')) return;
    const p = notice('update-notice', '<p>A newer build of this page is ready. ' +
      '<button type="button" class="small">Reload</button> to use it.</p>');
    p.querySelector('button').addEventListener('click', function () {
      sw.addEventListener('controllerchange', function () { location.reload(); });
      waiting.postMessage('take over');
    });
  }
  // Once the page has loaded, so that storing the copy does not delay the brain's start.
  window.addEventListener('load', function () {
    sw.register('sw.js').then(function (registration) {
      function watch(worker) {
        if (!worker) return;
        if (worker.state === 'installed') offer(worker);
        else worker.addEventListener('statechange', function () { if (worker.state === 'installed') offer(worker); });
      }
      watch(registration.waiting);
      watch(registration.installing);
      registration.addEventListener('updatefound', function () { watch(registration.installing); });
    }).catch(function (e) {
      console.warn('quintet: no offline copy: ' + e.message);
    });
  });
})();
