#include "app/controls/KeyboardReach.h"

#include "app/controls/FocusFrame.h"
#include "ui_Main_Form.h"

namespace orvenna {

void LetTheKeyboardReachEverything(Ui::TMainForm& ui) {
    for (QTableWidget* grid : {ui.strgExpRes, ui.strgDistrRes, ui.strgStatVals}) {
        grid->setTabKeyNavigation(false);
    }
    // Boxes without a border show no cursor while read-only, and the chart shows nothing.
    for (QLineEdit* box : {ui.edMaxFreqDif, ui.edMaxDistrDif, ui.edExpR0, ui.edFreeR, ui.edProbRecv,
                           static_cast<QLineEdit*>(ui.edRejectProb)}) {
        ShowFocusFrame(box);
    }
    ShowFocusFrame(ui.chartGraphs, ui.chartGraphs->viewport());
}

} // namespace orvenna
