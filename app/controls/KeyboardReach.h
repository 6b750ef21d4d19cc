#pragma once

namespace Ui {
class TMainForm;
}

namespace orvenna {

// The whole window by keyboard: Tab leaves a grid instead of walking its cells (the arrows do
// that), and the controls that show no focus of their own get a frame while they have it.
void LetTheKeyboardReachEverything(Ui::TMainForm& ui);

} // namespace orvenna
