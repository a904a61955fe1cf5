#pragma once

#include <string>

namespace velkars {

// Loads the first scene, from which the game starts itself. Settings and the storage folder must be in place.
void StartGame(const std::string& appFolder);
// Lets templates and code read the built-in texts; a downloaded table replaces them later.
void UseBuiltInTexts();
// Connects the model's signals to the layers above it, once its proxies exist.
void WireModel();

}  // namespace velkars
