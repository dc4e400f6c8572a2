// Positions the solver's tests share, from the solver's bench games: moves from black in
// protocol x,y.
export const xy = (text) => text.split(' ').map((p) => { const [x, y] = p.split(',').map(Number); return { x, y }; });

// quintet-solve's README example: black to move wins by g8 h8 g10 g11* g6.
export const FOURS = { moves: xy('3,7 2,7 4,7 0,14 5,7 14,14 6,6 0,0 6,8 14,0'), size: 15, rule: 'freestyle' };
// A renju game at move 45, white to move: a VCF of 6 through a four black cannot stop.
export const RENJU_45 = { moves: xy('9,9 10,9 10,10 11,11 8,8 11,9 11,8 7,8 7,7 6,6 10,8 11,7 9,8 12,8 9,7 9,10 9,5 9,6 10,6 11,5 6,10 7,9 8,6 6,8 10,4 11,3 10,5 10,7 11,6 6,4 6,7 8,7 10,3 10,2 9,4 8,3 8,5 7,6 12,1 11,2 7,5 6,5 11,4 8,4 9,2'), size: 15, rule: 'renju' };
// A standard game at move 10, black to move: a VCT of 6 with up to eight defences a turn.
export const THREES = { moves: xy('7,7 6,6 7,6 7,5 5,7 8,7 7,8 8,4 8,8 9,8'), size: 15, rule: 'standard' };
