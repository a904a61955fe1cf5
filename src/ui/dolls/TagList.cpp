/*
 * Shows a skill's tags as a column of pictures in a popup that grows with them up to a limit and
 * scrolls beyond it.
 */
#include "ui/dolls/TagList.h"

#include "app/Game.h"
#include "model/skill/Skill.h"

namespace velkars {

REGISTER_COMPONENT(TagList);

void TagList::Bind(Binder& bind) { BIND(bind, TagImage, BackGround, Arrow, TagScroll, Close); }

void TagList::ShowTagList(const Skill* skill, int placement) {
  constexpr float kMaxHeight = 360, kGap = 5, kFrameHeight = 83.71f;
  if (!skill) return;
  if (placement != 0) BackGround->SetAnchoredPosition({21.1f, placement == 1 ? -22.5f : 21.89f});
  backKey_.Take({this, &TagList::Close});
  SetVisible(true);
  const std::vector<std::string> tags = SplitList(skill->Tag);
  float height = 0;
  bool overflows = false;
  for (size_t index = 0; index < TagImage.size(); ++index) {
    Image& image = *TagImage[index];
    image.SetVisible(index < tags.size());
    if (index >= tags.size()) continue;
    image.SetSprite(ResMgr::GetIconOther("SkillTagInfo_" + tags[index]));
    // The native size must be set first, as the height read below depends on the picture.
    image.SetNativeSize();
    const float grown = height + image.GetNode()->Height() + (index > 0 ? kGap : 0);
    // Once a picture passes the limit, the height stops growing: three of 150 give 150, 305, then
    // 460 > 360, so the frame is 305 + 83.71 high and the list scrolls.
    overflows = overflows || grown > kMaxHeight;
    if (!overflows) height = grown;
  }
  BackGround->SetHeight(height + kFrameHeight);
  TagScroll->ScrollToStart();
  TagScroll->SetEnabled(overflows);
  Arrow->SetActive(overflows);
}

void TagList::Close() {
  backKey_.GiveBack();
  SetVisible(false);
}

}  // namespace velkars
