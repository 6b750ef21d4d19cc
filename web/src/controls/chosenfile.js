// A file the user chose or dropped, read for the core: its name with its bytes, or with the
// browser's reason when it could not be read.

// Only the first `size` bytes are read: as much as a report can be and one byte more is enough
// for the core to refuse a larger file as too large.
export async function readChosenFile(file, size = file.size) {
  try {
    return { name: file.name, bytes: new Uint8Array(await file.slice(0, size).arrayBuffer()) };
  } catch (error) {
    return { name: file.name, reason: String(error?.message ?? error) };
  }
}
