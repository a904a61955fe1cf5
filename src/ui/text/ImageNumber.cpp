/*
 * Draws a number by giving each digit's picture to an image slot and hiding the slots left over.
 */
#include "ui/text/ImageNumber.h"

#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"

namespace velkars {

REGISTER_COMPONENT(ImageNumber);

void ImageNumber::Bind(Binder& bind) { BIND(bind, NumberImage, NumberSprite); }

void ImageNumber::SetNumber(int number, int ZeroFill, int ShowNull) {
  constexpr size_t kEmptyPicture = 10;
  number_ = number;
  std::vector<size_t> pictures;
  // Only a set of exactly eleven pictures has the empty one, at index 10; with a ShowNull of 2, a
  // zero then shows it twice.
  if (ShowNull >= 1 && number == 0 && NumberSprite.size() == kEmptyPicture + 1) {
    pictures.assign(ShowNull, kEmptyPicture);
  } else {
    // A negative number is drawn as 0, though Number still returns it.
    for (const char digit : std::to_string(std::max(number, 0))) pictures.push_back(digit - '0');
    if (std::ssize(pictures) < ZeroFill) pictures.resize(ZeroFill);
  }
  for (size_t slot = 0; slot < NumberImage.size(); ++slot) {
    NumberImage[slot]->SetVisible(slot < pictures.size());
    if (slot < pictures.size()) NumberImage[slot]->SetSprite(NumberSprite.at(pictures[slot]));
  }
}

}  // namespace velkars
