#include "app/Game.h"
#include "engine/render/Texture.h"
#include "ui/effects/SornBlur.h"

namespace velkars {

// Shows blurred copies of what the scene's cameras draw: the UI's and the models', and at depth 3 the panels' too.
class MapCanvasBlur : public Component {
 public:
  void StartBlur(int layer) {
    if (BlurRoot->IsActive()) return;
    const size_t count = layer > 1 ? std::min<size_t>(layer, Cameras.size()) : 0;
    for (size_t index = 0; index < count; ++index) {
      SornBlur& blur = *Cameras[index];
      if (!blur.tex) blur.SetTargetTexture(Texture::CreateRenderTarget(kWidth, kHeight));
      blur.SetEnabled(true);
      BlurBG.at(index)->SetTexture(blur.tex);
      BlurBG.at(index)->SetVisible(true);
    }
    BlurRoot->SetActive(true);
  }

  void EndBlur() {
    BlurRoot->SetActive(false);
    for (const Ref<RawImage>& picture : BlurBG) picture->SetTexture(nullptr);
  }

 private:
  static constexpr int kWidth = 640, kHeight = 360;

  void Bind(Binder& bind) override { BIND(bind, BlurRoot, Cameras, BlurBG, StartBlur, EndBlur); }

  Ref<Node> BlurRoot;
  std::vector<Ref<SornBlur>> Cameras;
  std::vector<Ref<RawImage>> BlurBG;
};
REGISTER_COMPONENT(MapCanvasBlur);

}  // namespace velkars
