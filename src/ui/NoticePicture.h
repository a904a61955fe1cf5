#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace velkars {

class Image;

// Shows a notice's picture, out of the device's cache or from the download bases in turn. The image is hidden until
// the picture is there, and stays so for an empty address or when every attempt fails.
Routine ShowNoticePicture(Ref<Image> image, std::string imgurl, int attempts,
                          std::function<void()> onFailure = nullptr);

}  // namespace velkars
