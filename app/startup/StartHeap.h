#pragma once

namespace orvenna {

// The window's start allocates a couple of megabytes in small pieces (widgets, the fonts'
// tables, the chart's items), and every fresh page of heap is faulted in the first time it is
// written. On a virtual machine a fault costs microseconds: four hundred of them were a tenth
// of the start. Called before the window is built, this grows the heap once by what the start
// needs and has the system map all of it in one call. It returns whether the pages were
// mapped; where the system cannot (no Linux, glibc or a kernel older than 5.14), the start
// faults its pages in as before.
bool PrepareHeapForTheWindow();

} // namespace orvenna
