// The protocol exchange: the lines sent to the brain and received, drawn while the panel is open.
export function createLogPanel($, page) {
  const { st } = page;
  let shownVersion = -1;

  function render(force = false) {
    const s = st.session;
    if ((!$('log-panel').open && !force) || shownVersion === s.logVersion) return;
    shownVersion = s.logVersion;
    const pre = $('log');
    const atEnd = pre.scrollTop + pre.clientHeight >= pre.scrollHeight - 4;
    const arrow = { send: '→', recv: '←', note: '·' };
    pre.textContent = s.log.map((e) => `${(e.at / 1000).toFixed(3).padStart(8)} ${arrow[e.dir]} ${e.text}${e.repeat > 1 ? `  ×${e.repeat}` : ''}`).join('\n');
    if (atEnd) pre.scrollTop = pre.scrollHeight;
  }

  $('log-panel').addEventListener('toggle', () => render(true));
  // Lines stream in between renders.
  return { render: () => render(), tick: () => render() };
}
