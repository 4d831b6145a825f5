// The page served on loopback for the tests in every engine. The files go
// out as the folder holds them (with the types a browser needs), except that
// the page gets one script before all of its own: a recorder of the
// console, which keeps each line with the time since navigation at which it
// was written. Reading the program's console lines through the page itself
// works alike in every engine, also where the driver cannot listen to the
// console (WebKitGTK's WebDriver has no such event).
//
// The server can be stopped and started again on the same port, so that a
// reload without any network is a reload with nothing listening at all.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.ttf': 'font/ttf',
  '.txt': 'text/plain; charset=utf-8', '.json': 'application/json',
};

export const RECORDER = `<script>
(function () {
  var lines = window.ichijiConsole = [];
  ['log', 'info', 'warn', 'error', 'debug'].forEach(function (level) {
    var original = console[level];
    console[level] = function () {
      lines.push({ text: Array.prototype.map.call(arguments, String).join(' '), at: performance.now() });
      return original.apply(console, arguments);
    };
  });
  window.addEventListener('error', function (e) { lines.push({ text: 'page error: ' + e.message, at: performance.now() }); });
})();
</script>`;

export async function startPageServer(folder, port = 0) {
  const root = normalize(folder + sep);
  const handle = async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    let body;
    try {
      body = await readFile(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    if (file.endsWith('index.html')) {
      body = Buffer.from(body.toString('utf8').replace(/<head>/i, m => m + '\n' + RECORDER));
    }
    response.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
                              'Content-Length': body.length });
    response.end(request.method === 'HEAD' ? undefined : body);
  };
  let server = null;
  const listen = () => new Promise((resolve, reject) => {
    server = createServer((q, s) => handle(q, s).catch(() => s.destroy()));
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      port = server.address().port;
      resolve();
    });
  });
  await listen();
  return {
    get url() { return `http://127.0.0.1:${port}/`; },
    // Nothing listens on the port afterwards; open connections are cut.
    stop: () => new Promise(resolve => {
      server.close(() => resolve());
      server.closeAllConnections();
    }),
    start: listen,
  };
}
