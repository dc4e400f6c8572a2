// Writes into a built site's sw.js the list of the site's files and a version made from
// their contents, so that a build that changes any file replaces the offline copy.
//   node web/stamp-service-worker.mjs build-web/site
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const site = process.argv[2];
if (!site) { console.error('usage: stamp-service-worker.mjs SITE_DIR'); process.exit(2); }
const worker = path.join(site, 'sw.js');
const files = fs.readdirSync(site, { recursive: true, withFileTypes: true })
  .filter((e) => e.isFile())
  .map((e) => path.relative(site, path.join(e.parentPath ?? e.path, e.name)).split(path.sep).join('/'))
  .filter((f) => f !== 'sw.js')
  .sort();
const hash = crypto.createHash('sha256');
for (const f of files) hash.update(`${f}\0`).update(fs.readFileSync(path.join(site, f))).update('\0');
const version = hash.digest('hex').slice(0, 16);

let text = fs.readFileSync(worker, 'utf8');
for (const [name, value] of [['VERSION', JSON.stringify(version)], ['FILES', JSON.stringify(['./', ...files])]]) {
  const line = new RegExp(`^const ${name} = .*;$`, 'm');
  if (!line.test(text)) { console.error(`stamp-service-worker: no "const ${name} = ...;" line in ${worker}`); process.exit(1); }
  text = text.replace(line, `const ${name} = ${value};`);
}
fs.writeFileSync(worker, text);
console.log(`offline copy ${version}: ${files.length + 1} entries`);
