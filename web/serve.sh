#!/usr/bin/env bash
# Installs what is missing, builds the page and serves build-web/site/ on http://127.0.0.1:8020/ (PORT to change it)
# until interrupted. Any static server will do as well: the folder is the whole site.
set -euo pipefail
cd "$(dirname "$0")/.."
port=${PORT:-8020}
[[ $port =~ ^[0-9]+$ ]] && [ "$port" -ge 1 ] && [ "$port" -le 65535 ] || { echo "web/serve.sh: PORT=$port is not a port number" >&2; exit 2; }
# Before the install and the build: a taken port would only show after them.
if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
    echo "web/serve.sh: something already listens on 127.0.0.1:$port; stop it, or choose another port: PORT=8021 web/serve.sh" >&2
    exit 1
fi
tools/install-deps.sh web
web/build.sh
exec node --input-type=module -e '
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
const root = path.resolve(process.argv[1]), port = Number(process.argv[2]);
const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8", ".svg": "image/svg+xml", ".png": "image/png",
  ".json": "application/json", ".webmanifest": "application/manifest+json", ".wasm": "application/wasm", ".ico": "image/x-icon" };
http.createServer((req, res) => {
  let file;
  try { file = path.join(root, decodeURIComponent(new URL(req.url, "http://x").pathname)); } catch { file = ""; }
  if (file.endsWith(path.sep)) file += "index.html";
  fs.readFile(file.startsWith(root + path.sep) ? file : "", (err, data) => {
    if (err) { res.writeHead(404, { "Content-Type": "text/plain" }); res.end("not found\n"); return; }
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream",
                         "Cache-Control": "no-cache" });
    res.end(req.method === "HEAD" ? undefined : data);
  });
}).on("error", (e) => { console.error(`web/serve.sh: ${e.message}`); process.exit(1); })
  .listen(port, "127.0.0.1", () => console.log(`quintet: open http://127.0.0.1:${port}/ (Ctrl-C stops)`));
' build-web/site "$port"
