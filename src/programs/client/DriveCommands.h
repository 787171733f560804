#pragma once

#include <string>

class Driver;

/// Carries out one line of `quillmoor-drive`'s input. The answer is one line of JSON with "ok", and "error" if not.
std::string Execute(Driver& driver, std::string_view line);
