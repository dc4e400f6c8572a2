// Players' names as the page keeps them: one line each (a record gives each a line of its
// own), at most NAME_MAX characters. A manager's record names a brain by its file, as
// pbrain-rapfi.zip; the page shows it without the archive's or the program's extension.
export const NAME_MAX = 40;

export const cleanName = (text) => String(text).replace(/[\s\u0000-\u001f\u007f]+/g, ' ').trim().slice(0, NAME_MAX);

export const shownName = (name) => String(name).replace(/\.(zip|exe)$/i, '');
