// Writes the hash of the page's one inline script into its Content-Security-Policy, in
// place of @SCRIPT_HASH@: the browser then runs that script and nothing else, so even
// markup that reached the page could run no script of its own (no inline handler, no
// other script element, no eval).
//   node web/page/seal_page.mjs LINKED.html SEALED.html
import {createHash} from 'node:crypto';
import {readFileSync, writeFileSync} from 'node:fs';

const [path, sealedPath] = process.argv.slice(2);
const page = readFileSync(path, 'utf8');
const scripts = [...page.matchAll(/<script>([\s\S]*?)<\/script>/g)];
if (scripts.length !== 1 || !page.includes('@SCRIPT_HASH@')) {
  console.error(`${path}: expected one inline script and the @SCRIPT_HASH@ placeholder`);
  process.exit(1);
}
const hash = createHash('sha256').update(scripts[0][1], 'utf8').digest('base64');
writeFileSync(sealedPath, page.replace('@SCRIPT_HASH@', `sha256-${hash}`));
