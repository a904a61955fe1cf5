#pragma once

#include <memory>
#include <string>

#include "app/popup/PopupWindow.h"
#include "engine/ui/Ui.h"
#include "model/recruit/CharPool.h"
#include "recruit/church/DrawPanelController.h"

namespace velkars {

// What a draw costs and what the player holds, before the draw is asked for.
class PopDrawView : public PopupWindow {
 public:
  void OpenView(const std::shared_ptr<CharPool>& pool, const DrawResCost& cost, bool isFromSettle, int drawCount);

  void Bind(Binder& bind) override;

  int whichCost = -1;  // 0 the pool's item, 1 crystals.
  int drawCount = -1;

 private:
  void Fill(const DrawResCost& cost);
  void OnBtnConfirmClick();
  void OnBtn2StoreClick();
  void OnBtnCancelClick();
  void OnBtnBackClick();
  void Close();

  Ref<Button> BtnConfirm, Btn2Store, BtnCancel, BtnBack;
  Ref<Text> TxtHold, TxtRemain, TxtInfo, TxtTip, TxtCostTip;
  Ref<Image> ImgResIcon;
  std::shared_ptr<CharPool> charPoolData;
  bool isFromSettle = false;
};

// Accepts the novice pool's previewed result, or draws it again.
class PopPreConfirm : public PopupWindow {
 public:
  void OpenPop(bool isReDraw);

  void Bind(Binder& bind) override;

 private:
  void OnAccept();
  void OnReDraw();
  void ClosePop();

  Ref<Button> BtnConfirm, BtnCancel;
  Ref<Text> TxtDec;
  bool isReDraw = false;
};

// A confirmation with an explanation and a tip; its action closes it.
class PopTipInfoPanel : public PopupWindow {
 public:
  void OpenPop(const std::string& info, const std::string& tip, Callback<> confirm);
  void ClosePop();

  void Bind(Binder& bind) override;

 private:
  Ref<Text> TxtInfo, TxtTip;
  Ref<Button> BtnConfirm, BtnCancel;
};

// What choosing a target again costs.
class PopResetCostPanel : public PopupWindow {
 public:
  void OpenPop(const std::string& info, const std::string& tip, const std::string& icon, int held, int remain,
               Callback<> confirm);
  void ClosePop();

  void Bind(Binder& bind) override;

 private:
  Ref<Text> TxtInfo, TxtTip, TxtHold, TxtRemain;
  Ref<Image> ImgResIcon;
  Ref<Button> BtnConfirm, Btn2Store, BtnCancel;
};

// A picture that explains a kind of draw.
class PopSelectPickDec : public PopupWindow {
 public:
  void OpenPop();
  void ClosePop();

  void Bind(Binder& bind) override;

 private:
  Ref<Image> ImgDec;
};

class PopTutoDrawDec : public PopupWindow {
 public:
  void OpenPop();
  void ClosePop();

  void Bind(Binder& bind) override;
};

// Asks the player to open the door of the 3D part.
class CircleCircleController : public Component {
 public:
  void Show();
  void Hide();

  void Bind(Binder& bind) override;

 private:
  void OnBtnNextClick();

  Ref<Button> BtnNext;
};

}  // namespace velkars
