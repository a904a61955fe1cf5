#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace velkars {

class CanvasGroup;
class Image;
class ScrollView;
class Text;
struct CampaignSystemCampaign;
struct CampaignSystemEvent;

// A place for an event on an episode's map. Its own picture only helps whoever lays the map out.
class CampaignSystemCreateEventCtrl : public Component {
 public:
  void Bind(Binder& bind) override;

  std::string EventID;
  Ref<Node> TrfActiveLine, TrfUnActiveLine, Marker;
};

// One event on the map: its kind, its dolls, its grade or its lock.
class CampaignSystemEventItemCtrl : public Component {
 public:
  void SetData(const CampaignSystemEvent& event, CampaignSystemCreateEventCtrl& anchor);
  void OnBtnItemClick();
  void Bind(Binder& bind) override;

  const CampaignSystemEvent* cse = nullptr;

 private:
  void ShowHead(const std::string& dollId, const Ref<Image>& head);

  Ref<Node> TrfSpecialBg, TrfMainBg, TrfZXBg, TrfMainLockBg, TrfZXLockBg, TrfDoll1, TrfDoll2, TrfNoDoll, TrfNoDollZX;
  Ref<Node> TrfAVG, TrfMainEvent, TrfZXEvent, TrfSpecialLock, ImageStateS, ImageStateA, ImageStateB;
  Ref<Image> ImageDoll1Head, ImageDoll2Head;
  Ref<Text> TextEventName;
};

// One episode of the column; a locked one shows its lock.
class CampaignSystemEPItem : public Component {
 public:
  void SetData(const CampaignSystemCampaign& campaign);
  void SetSelected(bool selected);
  bool IsLocked() const;
  void OnBtnItemClick();
  void Bind(Binder& bind) override;

  const CampaignSystemCampaign* campaign = nullptr;

 private:
  Ref<Image> ImageSelected, ImageUnSelected;
  Ref<Node> ImageLock;
  Ref<Text> TextEPName;
};

// The events tab: the system's episodes down the side, the chosen one's map of events beside them.
class SystemEventPanelCtrl : public Component {
 public:
  void Init();
  void OpenPanel();
  void ClosePanel() { SetVisible(false); }
  void OnBtnEPClick(CampaignSystemEPItem& episode);
  void OnValueChanged();
  void Bind(Binder& bind) override;

 private:
  void ClearMap();

  Ref<Image> ImageBg;
  Ref<Node> RectEP, TrfEPRoot, EventMap;
  Ref<CanvasGroup> CGEP, CGEventRoot;
  Ref<ScrollView> ScrollRect;
  std::vector<Ref<CampaignSystemEPItem>> EPItemList;
  std::vector<Ref<CampaignSystemEventItemCtrl>> CampaignSystemEventItemCtrlList;
  Ref<CampaignSystemEPItem> LastCampaignSystemEPItem;
  int LastIndex = 0;
  float valueBg = 0, maxPosBg = 0;
  Tween tween, entrance_;
};

}  // namespace velkars
