#pragma once

#include <string>

namespace velkars {

// Opens what "CODE*argument*second" names. False when a lock stopped it and a toast has said so.
bool JumpTo(const std::string& text);

}  // namespace velkars
