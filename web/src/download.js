// The save: where the browser lets a page ask where to save (showSaveFilePicker), its save
// dialog with "Orvenna.ORV" suggested; elsewhere the browser's download under that name. The
// report's bytes are written unchanged either way.

export const REPORT_FILE_NAME = 'Orvenna.ORV';

function downloadReport(bytes) {
  const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = REPORT_FILE_NAME;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  // The download has its own copy once it has started.
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

// Resolves once the report is written, or the user cancelled the dialog.
export async function saveReport(bytes, global = window) {
  if (typeof global.showSaveFilePicker !== 'function') {
    downloadReport(bytes);
    return;
  }
  let file;
  try {
    file = await global.showSaveFilePicker({
      suggestedName: REPORT_FILE_NAME,
      types: [{ description: 'Orvenna', accept: { 'application/x-orvenna-report': ['.ORV'] } }],
    });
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
