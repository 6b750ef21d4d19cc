// Built with AVX2 enabled on x86 (model/CMakeLists.txt), so that the same loops as the other
// paths' compile to 8-lane code here. Nothing in this file may run on a processor without AVX2:
// LaneKernelsFor asks the processor before it hands these loops out.

#include "model/draws/LaneKernels.h"

#if defined(__AVX2__)
#include "model/draws/LaneKernelsLoops.h"
#endif

namespace orvenna {

#if defined(__AVX2__)
const LaneKernels* Avx2LaneKernels() {
    return &kLoopsOn<Avx2Lanes>;
}
#else
const LaneKernels* Avx2LaneKernels() {
    return nullptr;
}
#endif

} // namespace orvenna
