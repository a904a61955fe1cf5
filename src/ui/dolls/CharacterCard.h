#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
struct Sprite;
struct TempDollWithArms;
class Text;

// The doll card of every list ("Prefabs/Common/CharacterCard", 160 by 232). Its owner wires BtnCard.
class CharacterCard : public Component {
 public:
  // Show types are the sort keys of the lists; any other shows the stars.
  static constexpr int kShowRemodel = 3, kShowStock = 4, kShowStockToo = 5, kShowFavor = 19, kShowRoguelike = 100;
  static constexpr int kShowJob = 1, kShowUnitType = 2;

  void Init(std::shared_ptr<TempDollWithArms> pair, int showType = 0, int unitOrJob = kShowUnitType);
  void Init_Dollfile(const std::string& armsId);
  // A doll as she is offered, whoever holds her: the first skin of her arms, her base stars and unit type, no level.
  void InitAsOffered(std::shared_ptr<TempDollWithArms> pair);

  virtual void SetShowType(int showType);
  void SetShowUnitTypeAndJob(int unitOrJob);
  void SetStateType();
  void SetShowLv(bool show);
  void SetNewIcon(bool show);
  void SetExpeditionMask(bool show);
  void SetLockedMask(bool locked);

  void SetBasicInfo();
  void SetBasicInfoAlt();  // In the arms' initial skin.
  void SetLevel();
  void SetCount();
  void SetStar();
  void SetBaseStar();
  void SetMop();
  void SetJobType();
  void SetUnitType();
  void SetFavorableNum();
  void SetNumber();

  void Bind(Binder& bind) override;

  Ref<CanvasGroup> RootCG;
  Ref<Node> TrfMainRoot, TrfUnitType, TrfJobType, TrfStateType;
  Ref<Button> BtnCard;
  Ref<Image> ImgCharacter, ImgLevel, ImgLevelBG, ImgCount, ImgMop, ImgStar, ImgType, ImgVariant, ImgBaseStar;
  Ref<Image> ImgNumber, ImgNewIcon, ImgJobIcon, ImgMop_RG, ImgFavorableNum;
  Ref<Node> MarryRoot, LockedMask, SupportMask, ExpeditionMask;
  Ref<Text> TxtName, TxtLevel, TxtH, TxtT, TxtO, TxtNo, TxtStateStr, TxtMop, TxtMop_RG;
  std::vector<std::shared_ptr<Sprite>> BoxSprites, BGSprites, FavorableSprites;
  int index = 0;
  std::shared_ptr<TempDollWithArms> DollWithArms;

 private:
  void ShowSkin(const std::string& skinId);
  void ShowAsCatalogueEntry(int unitOrJob);
};

}  // namespace velkars
