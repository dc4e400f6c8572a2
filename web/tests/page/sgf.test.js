import './load-rules.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { readSgf, writeSgf } from '../../page/js/sgf.js';
import { createTree, treeFromMoves, play, goTo, mainMoves, ROOT } from '../../page/js/variation-tree.js';
import { BLACK, WHITE, EMPTY_START, replay } from '../../page/js/game.js';
import { cellName } from '../../page/js/notation.js';
import { shape as treeShape } from './tree-shape.js';

const fixture = (name) => fs.readFileSync(new URL(`./sgf-fixtures/${name}`, import.meta.url), 'utf8');
const xy = (moves) => moves.map((m) => `${m.x},${m.y}`).join(' ');
const shape = (tree) => treeShape(tree, (m) => `${m.x},${m.y}`);

test('match manager files (c-gomoku-cli -sgf) open stone by stone', () => {
  const cases = [
    ['cgc-freestyle-opening.sgf', 0, {
      size: 15, rule: 'freestyle', names: ['pbrain-one', 'pbrain-two'], games: 1,
      result: { colour: BLACK, reason: null, text: 'B+1', termination: 'Black win by five connection' },
      moves: '7,7 8,6 6,8 5,9 8,8 9,9 7,8 8,9 5,8 4,8 9,8',
      times: [undefined, undefined, undefined, 15, 9, 21, 7, 30, 11, 5, 12], won: BLACK,
    }],
    ['cgc-standard-two-games.sgf', 0, {
      size: 20, rule: 'standard', names: ['pbrain-one', 'pbrain-two'], games: 2,
      result: { colour: WHITE, reason: null, text: 'W+1', termination: 'White win by five connection' },
      moves: '10,10 19,19 11,11 19,18 0,19 19,17 19,0 19,16 12,12 19,15',
      times: [0, 140, 96, 133, 87, 120, 101, 118, 99, 125], won: WHITE,
    }],
    ['cgc-standard-two-games.sgf', 1, {
      size: 20, rule: 'standard', names: ['pbrain-two', 'pbrain-one'], games: 2,
      result: { colour: WHITE, reason: null, text: 'W+1', termination: 'White win by time forfeit' },
      moves: '10,10 9,9 11,10 9,10', times: [0, 131, 90, 144], won: null,
    }],
    // The foul that ended the game is not in the file: the game stops before it.
    ['cgc-renju-foul.sgf', 0, {
      size: 15, rule: 'renju', names: ['pbrain-one', 'pbrain-two'], games: 1,
      result: { colour: WHITE, reason: null, text: 'W+1', termination: 'Black play forbidden move - double three' },
      moves: '7,7 8,7 6,8 8,6 6,6 8,8 6,7 6,5 6,9 6,10', times: [2, 41, 38, 52, 47, 60, 33, 29, 44, 51], won: null,
    }],
  ];
  for (const [file, index, want] of cases) {
    const r = readSgf(fixture(file), { index });
    assert.equal(r.error, undefined, file);
    const { game } = r;
    const moves = mainMoves(game.tree);
    assert.deepEqual({ size: game.size, rule: game.rule, names: game.names, result: game.result, games: r.games },
      { size: want.size, rule: want.rule, names: want.names, result: want.result, games: want.games }, file);
    assert.equal(xy(moves), want.moves, `${file} ${index}`);
    assert.deepEqual(moves.map((m) => m.ms), want.times, `${file} ${index}`);
    assert.equal(shape(game.tree), want.moves, 'one line, no variations');
    assert.deepEqual(game.tree.start, EMPTY_START);
    const played = replay(moves, { size: game.size, rule: game.rule });
    assert.equal(played.error, null);
    assert.equal(played.result?.colour ?? null, want.won, `${file} ${index}: the board's own result`);
  }
  assert.equal(mainMoves(readSgf(fixture('cgc-freestyle-opening.sgf')).game.tree)[0].comment, 'opening move');
  assert.equal(readSgf(fixture('cgc-standard-two-games.sgf'), { index: 2 }).error, 'line 1: there is no game 3: the file holds 2');
});

test('a study with set-up stones, variations, comments and escaped names', () => {
  const { game } = readSgf(fixture('study-variations.sgf'));
  assert.equal(game.rule, 'renju');
  assert.deepEqual(game.names, ['Kato ] Sr.', 'Nakamura']);
  assert.deepEqual(game.tree.start, { first: WHITE, stones: [{ x: 7, y: 7, colour: BLACK }, { x: 8, y: 9, colour: BLACK }, { x: 8, y: 8, colour: WHITE }] });
  assert.equal(shape(game.tree), '9,10 6,6 (5,5 10,11) (9,9 10,10 (11,11) (7,8))');
  assert.equal(mainMoves(game.tree).map((m) => m.comment).join('|'), 'the usual reply||blocks|');
  assert.equal(game.result, null);
  // Opened at the end of the main line, as a record is.
  assert.equal(xy([game.tree.nodes[game.tree.current].move]), '10,11');
});

const file = (body, head = 'GM[4]SZ[15]') => `(;FF[4]${head}${body})`;

test('the properties a root may hold', () => {
  const cases = [
    ['no SZ: 15 x 15', '(;GM[4];B[oo])', { size: 15, moves: '14,14' }],
    ['no GM is read as five in a row', '(;SZ[19];B[ss])', { size: 19, moves: '18,18' }],
    ['RU by number, continuous-game bit ignored', file('', 'GM[4]SZ[15]RU[6]'), { rule: 'renju' }],
    ['RU 8', file('', 'GM[4]SZ[15]RU[8]'), { rule: 'caro' }],
    ['RU by name', file('', 'GM[4]SZ[15]RU[Standard]'), { rule: 'standard' }],
    ['RU gomoku', file('', 'GM[4]SZ[15]RU[gomoku]'), { rule: 'freestyle' }],
    ['without RU, the rule asked for', file(''), { rule: 'caro' }, { rule: 'caro' }],
    ['resign', file('', 'GM[4]SZ[15]RE[W+R]'), { result: { colour: WHITE, reason: 'resign', text: 'W+R' } }],
    ['time', file('', 'GM[4]SZ[15]RE[B+Time]'), { result: { colour: BLACK, reason: 'time', text: 'B+Time' } }],
    ['a draw', file('', 'GM[4]SZ[15]RE[0]'), { result: { draw: true, text: '0' } }],
    ['Draw', file('', 'GM[4]SZ[15]RE[Draw]'), { result: { draw: true, text: 'Draw' } }],
    ['an unknown result is none', file('', 'GM[4]SZ[15]RE[?]'), { result: null }],
    ['set-up counts say who moves', file('AB[aa][bb]AW[cc]'), { first: WHITE, moves: '' }],
    ['set-up in a node of its own', file(';AB[aa]AW[cc];B[bb]'), { first: BLACK, moves: '1,1' }],
    ['CR LF, spaces, lower-case property names of old files', '(;GaMe[4]  SZ[15]\r\n;B [hh]\r\n;W[ii]  \r\n)\r\n', { moves: '7,7 8,8' }],
    ['a soft line break in a comment', file(';B[hh]C[one\\\ntwo]'), { moves: '7,7', comment: 'onetwo' }],
    ['a node with no move is passed over', file(';B[hh];C[think];W[ii]'), { moves: '7,7 8,8' }],
  ];
  for (const [name, text, want, opts] of cases) {
    const r = readSgf(text, opts);
    assert.equal(r.error, undefined, `${name}: ${r.error}`);
    const g = r.game;
    const got = { size: g.size, rule: g.rule, result: g.result, first: g.tree.start.first, moves: xy(mainMoves(g.tree)), comment: mainMoves(g.tree)[0]?.comment };
    for (const key of Object.keys(want)) assert.deepEqual(got[key], want[key], `${name}: ${key}`);
  }
});

test('bad files are named with their line and reason', () => {
  // Black's open threes across row 7 and down column 7 meet on 7,7 (hh), a double three.
  const foul = 'RU[4];B[fh];W[aa];B[gh];W[ac];B[hf];W[ae];B[hg];W[ag]';
  const cases = [
    ['empty', '', 'line 1: no game in the file'],
    ['not SGF', 'Piskvorky 20x20, 11:11, 0\n10,10,0', 'line 1: the file does not start with "(;", as SGF does'],
    ['Go', '(;FF[4]GM[1]SZ[19])', 'line 1: GM[1] is another game: five in a row is GM[4]'],
    ['a size the page does not play', file('', 'GM[4]SZ[16]'), 'line 1: the board size SZ[16] is not one the page plays (15, 19, 20)'],
    ['a rectangle', file('', 'GM[4]SZ[15:20]'), 'line 1: the board size SZ[15:20] is not one the page plays (15, 19, 20)'],
    ['caro with exact five', file('', 'GM[4]SZ[15]RU[9]'), 'line 1: RU[9], caro with exact five, is not a rule the page plays'],
    ['an unknown rule', file('', 'GM[4]SZ[15]RU[Japanese]'), 'line 1: unknown rule RU[Japanese] (the page plays Freestyle, Standard, Renju, Caro)'],
    ['off the board', file('\n;B[hh]\n;W[pa]'), 'line 3: W[pa] is off the 15 x 15 board'],
    ['a pass', file(';B[hh];W[]'), 'line 1: W[] is a pass, which five in a row does not have'],
    ['not a cell', file(';B[h8]'), 'line 1: B[h8] is not a cell (two letters, column and row)'],
    ['colours out of turn', file(';B[hh]\n;B[ii]'), 'line 2: B[ii] where white is to move'],
    ['a cell played twice', file(';B[hh];W[ii]\n;B[hh]'), 'line 2: B[hh] is on a taken cell'],
    ['on a set-up stone', file('AB[hh];W[hh]'), 'line 1: W[hh] is on a taken cell'],
    ['a move after the five', file(';B[aa];W[ab];B[ba];W[bb];B[ca];W[cb];B[da];W[db];B[ea]\n(;W[eb])(;W[ec])'),
      'line 2: W[eb] comes after the end of the game'],
    ['a foul in a side line', file(`${foul}(;B[ii])\n(;B[hh])`, 'GM[4]SZ[15]'), 'line 2: black may not play B[hh] under renju (double three)'],
    ['a value never closed', '(;GM[4]SZ[15]\nPB[Alice\n\n', 'line 2: the value of PB has no closing "]"'],
    ['a variation never closed', '(;GM[4]SZ[15]\n(;B[hh]\n', 'line 2: the variation opened here is never closed with ")"'],
    ['one ")" too many', file(';B[hh])'), 'line 1: ")" with no "(" open'],
    ['a property without a value', file(';B'), 'line 1: the property B has no value'],
    ['junk between nodes', file(';B[hh] ! ;W[ii]'), 'line 1: "!" where SGF has a node, a property or a variation'],
    ['a node after the variations', '(;GM[4](;B[hh]);W[ii])', 'line 1: a node after the variations of its line'],
    ['a black and a white move in one node', file(';B[hh]W[ii]'), 'line 1: a node with a black and a white move'],
    ['two moves in one node', file(';B[hh][ii]'), 'line 1: a node with two B moves'],
    ['a property name in lower case', file(';b[hh]'), 'line 1: "b" is not a property name (capital letters)'],
    ['RU 11, caro with exact five too', file('', 'GM[4]SZ[15]RU[11]'), 'line 1: RU[11], caro with exact five, is not a rule the page plays'],
    ['set-up after a move', file(';B[hh]\n;AW[ii]'), 'line 2: AW after the first move or in a variation: set-up stones come before both'],
    ['set-up in a variation', file('(;AB[hh])(;AB[ii])'), 'line 1: AB after the first move or in a variation: set-up stones come before both'],
    ['stones taken off', file('AB[hh]AE[hh]'), 'line 1: AE takes stones off, which a set-up the page keeps does not'],
    ['two stones on a cell', file('AB[hh]AW[hh]'), 'line 1: two stones on AW[hh]'],
    ['PL of another colour', file('PL[X]'), 'line 1: PL[X] is neither B nor W'],
    ['white first on the empty board', file(';W[hh];B[ii]'), 'line 1: the set-up cannot be played: white is to move on the empty board, but black moves first'],
    ['a won set-up', file('AB[aa][ba][ca][da][ea]AW[ab][bb][cb][db]'), 'line 1: the set-up cannot be played: black has won already: there is nothing to play'],
  ];
  for (const [name, text, want] of cases) assert.deepEqual(readSgf(text), { error: want }, name);
  // Deep nesting is read without recursion.
  const deep = `(;GM[4]SZ[15]${'(;B[hh]'.repeat(1)}${'(;C[x]'.repeat(100000)}${')'.repeat(100001)})`;
  assert.equal(readSgf(deep).error, undefined);
});

const said = (r) => r && (r.draw ? 'draw' : `${r.colour} ${r.reason ?? ''}`);

test('written, then read, a game comes back the same, variations and all', () => {
  const c = (x, y, more = {}) => ({ x, y, ...more });
  let branched = treeFromMoves([c(7, 7, { ms: 0 }), c(8, 8, { ms: 1200 }), c(9, 9, { comment: 'a try ] \\ here' }), c(10, 10)]);
  branched = play(play(goTo(branched, branched.nodes[ROOT].children[0]), c(6, 6)), c(5, 5));
  branched = play(goTo(branched, branched.nodes[ROOT].children[0]), c(8, 6));
  const setUp = play(createTree({ stones: [{ x: 0, y: 0, colour: BLACK }, { x: 0, y: 19, colour: BLACK }, { x: 19, y: 19, colour: WHITE }], first: WHITE }), c(10, 10));
  const games = [
    { size: 15, rule: 'renju', tree: branched, names: ['Alice', 'Bob'], result: null },
    { size: 20, rule: 'freestyle', tree: setUp, names: ['', 'quintet'], result: { colour: WHITE, reason: 'time' } },
    { size: 19, rule: 'caro', tree: createTree(), names: ['', ''], result: { draw: true } },
    { size: 15, rule: 'standard', tree: createTree(), names: ['', ''], result: { colour: BLACK, reason: null } },
  ];
  for (const g of games) {
    const text = writeSgf(g);
    const { game, error } = readSgf(text);
    assert.equal(error, undefined, text);
    assert.equal(shape(game.tree), shape(g.tree), text);
    assert.deepEqual(game.tree.start, g.tree.start, text);
    assert.deepEqual(mainMoves(game.tree), mainMoves(g.tree), text);
    assert.deepEqual([game.size, game.rule, game.names], [g.size, g.rule, g.names], text);
    assert.equal(said(game.result), said(g.result), text);
  }
  assert.equal(shape(branched), '7,7 (8,8 9,9 10,10) (6,6 5,5) (8,6)');
  assert.equal(writeSgf(games[0]), '(;FF[4]GM[4]SZ[15]RU[4]PB[Alice]PW[Bob]\n;B[hh]C[0ms]\n(;W[ii]C[1200ms];B[jj]C[a try \\] \\\\ here];W[kk])\n(;W[gg];B[ff])\n(;W[ig]))\n');
  assert.equal(writeSgf(games[1]), '(;FF[4]GM[4]SZ[20]RU[0]PW[quintet]RE[W+T]AB[aa][at]AW[tt]PL[W]\n;W[kk])\n');
  assert.equal(cellName(7, 7, 15), 'h8', 'hh is the centre of 15 x 15, h8');
});
