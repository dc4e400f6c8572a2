// The SGF syntax, whatever the game: a collection of game trees, each a sequence of nodes
// and its variations, a node a set of properties with one value or more. Values keep their
// text (escapes undone, soft line breaks dropped); every part knows the line it starts on.
export class SgfError extends Error {
  constructor(line, why) { super(`line ${line}: ${why}`); }
}

// `text` into its game trees, each { nodes: [{ props, line }], children: [trees], line }, a
// node's props { ID: [{ value, line }] }; throws an SgfError naming the line. Read without
// recursion, so that no nesting is too deep.
export function parseSgf(text) {
  const trees = [];
  const open = [];
  let line = 1;
  let i = text.charCodeAt(0) === 0xfeff ? 1 : 0;
  text = text.replace(/\r\n?/g, '\n');
  const lead = /^\s*/.exec(text.slice(i))[0];
  if (text[i + lead.length] && text[i + lead.length] !== '(') {
    throw new SgfError(1 + (lead.match(/\n/g) || []).length, 'the file does not start with "(;", as SGF does');
  }
  const node = () => {
    const t = open[open.length - 1];
    return t && t.nodes[t.nodes.length - 1];
  };
  while (i < text.length) {
    const c = text[i];
    if (c === '\n') { line++; i++; continue; }
    if (/\s/.test(c)) { i++; continue; }
    if (c === '(') {
      const t = { nodes: [], children: [], line };
      if (open.length && !open[open.length - 1].nodes.length) throw new SgfError(line, 'a variation before any node');
      (open.length ? open[open.length - 1].children : trees).push(t);
      open.push(t);
      i++;
    } else if (c === ')') {
      if (!open.length) throw new SgfError(line, '")" with no "(" open');
      if (!open[open.length - 1].nodes.length) throw new SgfError(line, 'a variation without a node');
      open.pop();
      i++;
    } else if (c === ';') {
      const t = open[open.length - 1];
      if (!t) throw new SgfError(line, '";" after the end of the game');
      if (t.children.length) throw new SgfError(line, 'a node after the variations of its line');
      t.nodes.push({ props: {}, line });
      i++;
    } else if (/[A-Za-z]/.test(c)) {
      if (!node()) throw new SgfError(line, `"${c}" outside a node`);
      const start = i;
      while (i < text.length && /[A-Za-z]/.test(text[i])) i++;
      // Old files spell properties in full, with lower-case letters: AddBlack is AB.
      const id = text.slice(start, i).replace(/[a-z]/g, '');
      if (!id) throw new SgfError(line, `"${text.slice(start, i)}" is not a property name (capital letters)`);
      const at = line;
      const values = [];
      for (;;) {
        while (i < text.length && /\s/.test(text[i])) { if (text[i] === '\n') line++; i++; }
        if (text[i] !== '[') break;
        const from = line;
        let value = '';
        for (i++; i < text.length && text[i] !== ']'; i++) {
          const escaped = text[i] === '\\';
          if (escaped) i++;
          if (i >= text.length) break;
          if (text[i] === '\n') line++;
          // A backslash before a line break is a soft break, which the value leaves out.
          if (!(escaped && text[i] === '\n')) value += text[i];
        }
        if (i >= text.length) throw new SgfError(from, `the value of ${id} has no closing "]"`);
        i++;
        values.push({ value, line: from });
      }
      if (!values.length) throw new SgfError(at, `the property ${id} has no value`);
      const props = node().props;
      props[id] = [...(props[id] || []), ...values];
    } else {
      throw new SgfError(line, `"${c}" where SGF has a node, a property or a variation`);
    }
  }
  if (open.length) throw new SgfError(open[open.length - 1].line, 'the variation opened here is never closed with ")"');
  if (!trees.length) throw new SgfError(line, 'no game in the file');
  return trees;
}
