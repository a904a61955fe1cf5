#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "engine/ui/Pointer.h"
#include "ui/dolls/DollSorting.h"

namespace velkars {

class CanvasGroup;
class CharacterCard;
class DollList;
class Image;
class RecyclingList;
class Text;

// A card of the doll list: the shared doll card with the growth mark, the new mark and the shard overlay.
class CharacterSceneCharacterCard : public Component {
 public:
  void SetItemData(DollPair pair, int index, bool isNew);
  void SetDebrisMask(bool enough, int held, int needed);
  bool ShowsDebris() const;
  // Slides the card in, as the first opening of a list does.
  void Show();
  // As the shop's doll goods show a doll: her initial skin and base stars.
  void SetShopInfo(DollPair pair);

  void Bind(Binder& bind) override;

  Ref<CanvasGroup> CGRoot;
  Ref<Node> TrfNewIcon, TrfRedIcon, RectRoot, DebrisMask, ImgDebrisFinish;
  Ref<CharacterCard> Card;
  Ref<Image> ImgDebris;
  Ref<Text> TxtDebrisCount;
  int index = 0;
  DollPair dollWithArms;
  int DebrisNeedCount = 0, DebrisNowCount = 0;

 private:
  void OnBtnCard();
};

// The first panel of the character scene: the owned dolls six to a row under the player's filter and sort, then a
// section of the dolls whose shards are held. A full shard card synthesises its doll.
class CharacterSelectView : public UIPanel {
 public:
  static constexpr int kCardsPerRow = 6;
  static constexpr int kAnimatedCards = 18;

  void Init();
  void OpenView();
  void CloseView();
  void OnPanelClose() override;

  // Reads the dolls again and shows them where the list stands.
  void UpdateShowCard();
  void OnBtnCharCardClick(CharacterSceneCharacterCard& card);

  // Stepping through the shown list from the doll that was opened, wrapping at both ends.
  std::string GetNextDollId();
  std::string GetLastDollId();
  int GetTempDollCount() const { return static_cast<int>(tempDollWithArmseList.size()); }

  // The filter and sort as stored for the player, or the tutorial's fixed order.
  void InitSort();
  // Stores what a toggle or the sort pop-up changed, a lesson's changes too.
  void SaveSort();

  void Bind(Binder& bind) override;

  std::vector<DollPair> tempDollWithArmseList;        // Shown, in order.
  std::vector<DollPair> tempDebrisDollWithArmseList;  // Not owned, shards held.
  std::string NewCharId;
  int CurrEnterIndex = 0;
  bool IsFirstOpen = true;
  int dollLineCount = 0, debrisLineCount = 0;
  Ref<DollList> Dolls;

 private:
  std::vector<DollPair> InitTempDollWithArms();
  void ShowLists(std::vector<DollPair>& shown);
  void Rebuild();
  Node* OnGetItemByIndex(int index);
  Routine ShowCard();

  void LoadSort();
  // The list's choices as their stored texts, in the order of `kSortKeys`.
  std::vector<std::string> SortTexts() const;

  Ref<RecyclingList> List;
  Ref<Node> TrfNullMask;
  RoutineHandle showCard_;
  // The choices as the list last loaded or stored them.
  std::vector<std::string> savedSort_;
};

// The swipe on the doll picture of the info view that steps to the next or previous doll of the list.
class SlideMoveInput : public Component, public PointerHandler, public DragHandler {
 public:
  static constexpr float offsetTime = 0.1f;
  static constexpr float SlidingDistance = 40;

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;

  bool CanNext = true;  // The picture sets it again once the next doll is shown.

 private:
  Vec2 touchFirst{}, touchSecond{};
  float timer = 0;
  bool CanChange = false;
};

}  // namespace velkars
