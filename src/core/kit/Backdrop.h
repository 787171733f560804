#pragma once

#include <string>
#include <string_view>

class Node;

/// A picture of the layout's shape that covers `screen`. In a window of another shape it is cropped, not stretched.
void BuildBackdrop(Node screen, std::string name, std::string_view sprite);
