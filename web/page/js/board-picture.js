// A picture of the board as it is shown, for sharing: the stones, the last move and a
// winning line, with the move numbers and the edge names when the board shows them, in
// the board's colours on the page's background, and a caption under it; as a PNG. What
// is only for play on the page (the brain's candidates, a hint, renju's crosses, the threat
// marks, the cursor, a tap preview) is left out.
const LEFT_OUT = '.overlay, .chosen-tag, .hint-mark, .fouls, .threats, .hover, .cursor, .hits, .preview-bands, .preview';
// The computed styles that draw the board, written onto the copy, which has no style sheet.
const DRAWN = ['fill', 'fill-opacity', 'stroke', 'stroke-width', 'stroke-opacity', 'stroke-dasharray', 'stroke-linecap',
  'font-family', 'font-size', 'font-weight', 'font-variant-numeric', 'opacity', 'filter', 'visibility'];
const NS = 'http://www.w3.org/2000/svg';
const CAPTION_FONT = 13;
const LINE = 18;

// A gradient the page names by its address: the copy has the same one, by its id alone.
const ownUrl = (value) => value.replace(/url\("?[^#")]*#([^")]+)"?\)/g, 'url(#$1)');

// The caption's parts (joined by " · ") in lines of at most `chars` characters.
function lines(parts, chars) {
  const out = [];
  for (const part of parts) {
    const last = out.length ? out[out.length - 1] : null;
    if (last !== null && `${last} · ${part}`.length <= chars) out[out.length - 1] = `${last} · ${part}`;
    else out.push(part);
  }
  return out;
}

// The board `svg` as a PNG blob, `scale` pixels to its unit, with `caption` (a list of parts) under it.
export async function boardPicture(svg, { caption = [], scale = 2 } = {}) {
  const copy = svg.cloneNode(true);
  const from = [svg, ...svg.querySelectorAll('*')];
  const to = [copy, ...copy.querySelectorAll('*')];
  from.forEach((e, i) => {
    const cs = getComputedStyle(e);
    to[i].setAttribute('style', DRAWN.map((k) => `${k}:${ownUrl(cs.getPropertyValue(k))}`).join(';'));
  });
  for (const e of copy.querySelectorAll(LEFT_OUT)) e.remove();

  const [, , w, h] = svg.getAttribute('viewBox').split(' ').map(Number);
  const page = getComputedStyle(document.body);
  const said = lines(caption, Math.floor(w / (CAPTION_FONT * 0.55)));
  const height = h + (said.length ? said.length * LINE + 8 : 0);
  const back = document.createElementNS(NS, 'rect');
  Object.entries({ x: 0, y: 0, width: w, height, fill: page.backgroundColor }).forEach(([k, v]) => back.setAttribute(k, v));
  copy.insertBefore(back, copy.firstChild);
  said.forEach((text, i) => {
    const t = document.createElementNS(NS, 'text');
    Object.entries({ x: 6, y: h + 4 + (i + 1) * LINE - 5, fill: page.color, style: `font: ${CAPTION_FONT}px ${page.fontFamily}` })
      .forEach(([k, v]) => t.setAttribute(k, v));
    t.textContent = text;
    copy.appendChild(t);
  });
  copy.setAttribute('viewBox', `0 0 ${w} ${height}`);
  copy.setAttribute('width', w * scale);
  copy.setAttribute('height', height * scale);
  copy.removeAttribute('class');

  const url = URL.createObjectURL(new Blob([new XMLSerializer().serializeToString(copy)], { type: 'image/svg+xml' }));
  try {
    const img = new Image();
    img.src = url;
    await img.decode();
    const canvas = document.createElement('canvas');
    canvas.width = Math.round(w * scale);
    canvas.height = Math.round(height * scale);
    canvas.getContext('2d').drawImage(img, 0, 0, canvas.width, canvas.height);
    return await new Promise((resolve, reject) => canvas.toBlob((b) => (b ? resolve(b) : reject(new Error('no picture'))), 'image/png'));
  } finally {
    URL.revokeObjectURL(url);
  }
}
