#include "ReportOfRun.h"

#include <string>

namespace orvenna {

ReportTexts ReportOfRun(const RunTexts& run, const std::optional<CheckOutcome>& check,
                        std::string_view rejectText) {
    ReportTexts texts;
    texts.run = run;
    // The box keeps what was typed even when the check fell back to its default a.
    texts.rejectProb = std::string(rejectText);
    if (check) {
        texts.expR0 = check->r0Text;
        texts.probRecv = check->p0Text;
        texts.gaugeProgress = check->gauge;
    }
    return texts;
}

} // namespace orvenna
