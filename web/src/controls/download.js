// The save: where the browser lets a page ask where to save (showSaveFilePicker), its save
// dialog with the file's name suggested; elsewhere the browser's download under that name. The
// bytes are written unchanged either way.

export const REPORT_FILE_NAME = 'Orvenna.ORV';

const REPORT_FILE = {
  name: REPORT_FILE_NAME,
  description: 'Orvenna',
  accept: { 'application/x-orvenna-report': ['.ORV'] },
};

function download(bytes, name) {
  const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  // The download has its own copy once it has started.
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

// Resolves once the file is written, or the user cancelled the dialog: the name suggested, and
// the description and types of the dialog's filter.
export async function saveFile(bytes, { name, description, accept }, global = window) {
  if (typeof global.showSaveFilePicker !== 'function') {
    download(bytes, name);
    return;
  }
  let file;
  try {
    file = await global.showSaveFilePicker({ suggestedName: name, types: [{ description, accept }] });
  } catch (error) {
    if (error?.name === 'AbortError') {
      return;
    }
    throw error;
  }
  const writable = await file.createWritable();
  await writable.write(bytes);
  await writable.close();
}

// The report under `name`, or the page's usual name.
export function saveReport(bytes, name = REPORT_FILE_NAME, global = window) {
  return saveFile(bytes, { ...REPORT_FILE, name }, global);
}
