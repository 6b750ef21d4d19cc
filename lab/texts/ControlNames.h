#pragma once

#include <string_view>
#include <vector>

namespace orvenna {

// The names screen readers read for the lab's controls that carry no text of their own, or
// whose caption stands beside them: the caption without its colon, semicolon, equals sign or
// dashed arrow. Stated once for the window and the page (each shows them in its language);
// the icon buttons and the gauge are named by their hints instead.
struct ControlName {
    std::string_view control; // the control's name in the window and id in the page
    std::string_view name;    // the Russian source, scope "Lab"
};

const std::vector<ControlName>& ControlNames();

// The name of one control, or an empty text when it has none here.
std::string_view ControlNameOf(std::string_view control);

} // namespace orvenna
