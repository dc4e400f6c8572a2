// A copy button: it says what it did for a moment, then shows `label` again. Where the
// clipboard is refused, `fallback()` copies another way and returns what the button says.
export async function copyText(button, text, label, fallback) {
  let said = 'Copied';
  try { await navigator.clipboard.writeText(text); } catch { said = fallback(); }
  button.textContent = said;
  setTimeout(() => { button.textContent = label; }, 1500);
}
