// The save: the browser's download of the report's bytes, unchanged, under one name.

export const REPORT_FILE_NAME = 'Orvenna.ORV';

export function downloadReport(bytes) {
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
