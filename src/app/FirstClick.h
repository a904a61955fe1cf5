#pragma once

namespace velkars {

// Features that show a mark until they are first opened. The numbers are bits of the player data "i_FC".
enum class FirstClick {
  CharacterSceneBtnArmsUp,
  CharacterSceneBtnDollsUp,
  CharacterSceneBtnDogFoot,
  CharacterSceneBtnCt,
  CharacterSceneBtnSuit,
  CharacterJob1,
  CharacterJob2,
  CharacterJob3,
  CharacterJob4,
  CharacterJob5,
  CharacterJob6,
  CharacterJob7,
  CharacterJob8,
  CharacterJob9,
  CharacterJob10,
  CharacterJob11,
  CharacterJob12,
  CharacterJob13,
  CharacterJob14,
  CharacterJob15,
  CharacterJob16,
  CharacterJob17,
  HomeBtnFactory,
  HomeBtnGallery,
  HomeBtnWarehouse,
  HomeBtnTraining,
  MapBtnRandom,
  BtnDaily1,
  BtnDaily2,
  BtnDaily3,
  BtnDaily4,
  UseAutoMode,
  UseQuickSpeed,
  FirstBattleMNZ,
  FirstBattleSL,
  HomeBtnCity,
  PassScene,
  PassSceneNew,
};
static_assert(static_cast<int>(FirstClick::PassSceneNew) == 37);

}  // namespace velkars
