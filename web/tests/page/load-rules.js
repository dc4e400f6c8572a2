// The brain's rules code as the page loads it: build-web/site/rules.wasm, from web/build.sh.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { loadRules } from '../../page/js/rules.js';

const site = process.env.SITE_DIR || path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../../build-web/site');
await loadRules(fs.readFileSync(path.join(site, 'rules.wasm')));
