// What the native brain's end-to-end and hostile-input tests feed it over
// pipes, as whole inputs. `search: true` marks inputs that make it search;
// they get generous clocks ahead of them so that no turn runs out of time.
const lines = (...ls) => ls.map((l) => l + '\r\n').join('');
const tenMB = 'x'.repeat(10 << 20);
const digits40 = '1234567890123456789012345678901234567890';
const about = 'ABOUT\r\n';

export default [
  // A game over pipes: a first move, the opponent's moves, a refused size, a restart.
  {
    name: 'plays_a_game', search: true,
    input: lines('ABOUT', 'START 20', 'INFO timeout_turn 1000', 'INFO timeout_match 0',
                 'INFO max_memory 83886080', 'BEGIN',
                 ...['9,10', '11,11', '3,17', '15,2'].flatMap((m) => ['INFO time_left 100000', 'TURN ' + m]),
                 'START 19', 'START 20', 'TURN 0,0', 'END'),
  },
  { name: 'carriage_return_alone', input: 'START 20\r' + '\nABOUT\n' },
  { name: 'end_of_input_in_board_mode', input: 'START 20\r\nBOARD\r\n5,5,1' },
  { name: 'ten_megabyte_line', input: tenMB + '\r\n' + about },
  { name: 'ten_megabyte_turn', search: true, input: 'TURN 1' + '0'.repeat(10 << 20) + '\r\n' + about },
  {
    name: 'ten_megabytes_of_separators_in_board_mode',
    input: lines('START 20', 'BOARD', ' ,'.repeat(5 << 20), 'DONE') + about,
  },
  {
    name: 'nul_and_control_bytes', search: true,
    input: lines('START 20', 'AB\0OUT', '\x04', '\x01\x02\x1b[2J\x7f\b\t', 'TURN\0 1,1', 'TURN \t3,\t4') + about,
  },
  { name: 'bytes_above_127', input: lines('START 20', '\xff\xfe\x80', 'ABOU\xc3\xa9', 'TURN \xc3\xa9,5') + about },
  {
    name: 'only_separators', search: true,
    input: lines('   ,, , ,', 'START 20', 'BOARD', ' , ,, ,', ',,,', 'DONE', 'TURN  , ,') + about,
  },
  {
    name: 'forty_digit_numbers',
    input: lines('START 20', `TURN ${digits40},${digits40}`, `TURN 0000000000000000000000000000000000000005,-${digits40}`,
                 'TURN 0000000000000000000000000000000000000005,0000000000000000000000000000000000000005',
                 'INFO timeout_turn ' + digits40, 'INFO timeout_match -' + digits40) + about,
  },
  {
    name: 'coordinates_at_the_32_bit_limits', search: true,
    input: lines('START 20', 'TURN 2147483647,-2147483648', 'TURN -2147483648,2147483647', 'TURN 2147483646,0',
                 'TURN -1,-1', 'TURN 4294967295,0', 'TURN 4294967296,4294967296', 'BOARD',
                 '2147483647,2147483647,1', '-2147483648,5,2', '5,-2147483648,1', '2147483647,-1,2',
                 '-2147483648,-2147483648,2', 'DONE') + about,
  },
  {
    name: 'negative_and_odd_owners',
    input: lines('START 20', 'BOARD', '5,5,-1', '5,5,-2', '6,6,-2147483648', '7,7,$FFFFFFFE', '8,8,0', '8,8,3',
                 'DONE') + about,
  },
  {
    name: 'thousands_of_stones_on_one_cell', search: true,
    input: lines('START 20', 'BOARD') + '9,9,1\r\n9,9,2\r\n'.repeat(5000) + 'DONE\r\n' + about,
  },
  {
    name: 'start_after_a_half_finished_board', search: true,
    input: lines('START 20', 'BOARD', '5,5,1', '6,6,2', 'START 20', '7,7,2', 'DONE', 'TURN 10,10') + about,
  },
  { name: 'input_stops_in_the_middle_of_a_line', input: lines('START 20', 'BOARD', '5,5,1') + 'DO' },
  { name: 'last_line_without_terminator_still_counts', search: true, input: lines('START 20', 'BOARD', '5,5,1') + 'DONE' },
  { name: 'input_stops_in_the_middle_of_a_long_line', input: 'START 20\r\n' + tenMB },
  { name: 'no_input_at_all', input: '' },
].map((c) => ({ ...c, input: Buffer.from(c.input, 'latin1') }));
