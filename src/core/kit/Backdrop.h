#pragma once

#include <string>
#include <string_view>

class Node;

/// How a backdrop meets a window of another shape than the layout's. Neither ever stretches it.
enum class BackdropFit {
    /// Grown until it covers the screen, and cropped.
    Cover,
    /// Grown until it is as wide as the screen; in a taller window, what shows above and below it is the screen's own.
    Width,
};

/// A picture of the layout's shape behind the rest of `screen`.
void BuildBackdrop(Node screen, std::string name, std::string_view sprite, BackdropFit fit = BackdropFit::Cover);
